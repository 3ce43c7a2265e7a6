/*
 * Keeps a movement's items, payment terms and calculation switches in keyed collections, links
 * each one back to the movement as it is added, and totals the items. RecalculaTodosItens drives
 * the calculator of each item; the calculators come back here through the item's link for the
 * switches, the products total and the invoice totals. Items and switches must therefore be added
 * before a recalculation. The tax totals add up what the calculators filed in the items, so they
 * are current only after it.
 */
#include <domain/movimentacao/cDPMovimentacao.h>

#include <string>

#include <core/ProtegeChamada.h>

#include <domain/FilhoLigado.h>
#include <domain/pedidos/cDPPedidoCompra.h>

cDPMovimentacao::cDPMovimentacao() = default;
cDPMovimentacao::~cDPMovimentacao() = default;

namespace {

// Adding and looking up a switch both build the key here and must keep doing so. A group valued 10
// and a switch valued 3 give "103".
std::string ChaveParametro(eTipoTributo grupo, eTipoParametroCalculo tipo) {
    return std::to_string(ValorEnum(grupo)) + std::to_string(ValorEnum(tipo));
}

}  // namespace

std::shared_ptr<cDPMovimentacao> cDPMovimentacao::EuMesmo() const {
    // Gives a null pointer when no shared_ptr owns the movement, as during construction, so
    // children can be linked only once it is held by one. The cast is needed because a const
    // method sees itself as const.
    return std::const_pointer_cast<cDPMovimentacao>(weak_from_this().lock());
}

std::shared_ptr<cDPNotasFiscais> cDPMovimentacao::DPNotas() const {
    return prop::FilhoLigadoNaLeitura(notas_, EuMesmo(), &cDPNotasFiscais::DPMovimentacao);
}

void cDPMovimentacao::DPNotas(std::shared_ptr<cDPNotasFiscais> notas) {
    prop::TrocaFilhoLigado(notas_, std::move(notas), EuMesmo(), &cDPNotasFiscais::DPMovimentacao);
}

// The key is a text fixed at this moment: changing the product code, Ordem or Identificador
// afterwards does not move the item to another key.
void cDPMovimentacao::AdicioneItem(const std::shared_ptr<cDPItemMovimentacao>& item, const std::string& chave) {
    item->Movimentacao.LigaAoPai(EuMesmo());
    ItemMovimentacao()->Add(rt::Variant(item), rt::Variant(chave));
}

// Allows one line per product, as a second item with the same code repeats the key.
void cDPMovimentacao::AdicioneItemMovimentacao(const std::shared_ptr<cDPItemMovimentacao>& ItemMovimentacao) {
    AdicioneItem(ItemMovimentacao, prop::Definido(ItemMovimentacao).cDPProduto()->Codigo);
}

void cDPMovimentacao::AdicioneItemMovimentacaoPeloIdentificador(
    const std::shared_ptr<cDPItemMovimentacao>& ItemMovimentacao) {
    // Items that still have the default Identificador of 0 share the key "0", so only one of them
    // fits.
    AdicioneItem(ItemMovimentacao, std::to_string(prop::Definido(ItemMovimentacao).Identificador));
}

void cDPMovimentacao::AdicioneItemMovimentacaoDuplicidadeGrade(
    const std::shared_ptr<cDPItemMovimentacao>& ItemMovimentacao) {
    const auto& item = prop::Definido(ItemMovimentacao);
    AdicioneItem(ItemMovimentacao, item.cDPProduto()->Codigo + "_" + std::to_string(item.Ordem));
}

void cDPMovimentacao::RemoveItemMovimentacao(const std::shared_ptr<cDPItemMovimentacao>& ItemMovimentacao) {
    auto& item = prop::Definido(ItemMovimentacao);
    // Looks for the plain product code, the key used by AdicioneItemMovimentacao. When Remove
    // fails, the error leaves before the unlink and the item keeps its movement.
    this->ItemMovimentacao()->Remove(rt::Variant(item.cDPProduto()->Codigo));
    item.Movimentacao(nullptr);
}

void cDPMovimentacao::AdicioneItemPrazos(const std::shared_ptr<cDPPrazos>& cDPPrazo) {
    ProtegeChamada("cDPMovimentacao - AdicioneItemPrazos", [&] {
        prop::Definido(cDPPrazo).Movimentacao.LigaAoPai(EuMesmo());
        // The number of days is the key, so a movement holds one term for each: 30 days is filed
        // under "30".
        ColecaoPrazos()->Add(rt::Variant(cDPPrazo), rt::Variant(std::to_string(cDPPrazo->Prazo)));
    });
}

void cDPMovimentacao::AdicioneParametrosCalculo(const std::shared_ptr<::cDPParametrosCalculo>& cDPParametrosCalculo) {
    ProtegeChamada("cDPMovimentacao - AdicioneParametrosCalculo", [&] {
        auto& parametro = prop::Definido(cDPParametrosCalculo);
        parametro.cDPMovimentacao.LigaAoPai(EuMesmo());
        // The key is read from the parameter now, so its tax kind and switch kind must be set
        // before it is added.
        PararametrosCalculo()->Add(rt::Variant(cDPParametrosCalculo),
                                   rt::Variant(ChaveParametro(parametro.DPTributo()->tipoTributo,
                                                              parametro.TipoParametroCalculo)));
    });
}

// A missing switch, a failure and a stored 0 all read as 0, which the calculators take as off.
rt::Variant cDPMovimentacao::ObtenhaValorParamCalculo(eTipoTributo tipoTributo,
                                                      eTipoParametroCalculo TipoParamCalculo) {
    return ProtegeChamada("CDPItemPedido  - ObtenhaValorParamCalculo", rt::Variant(int16_t{0}), [&] {
        const rt::Variant* achado = PararametrosCalculo()->Find(ChaveParametro(tipoTributo, TipoParamCalculo));
        if (!achado) return rt::Variant(int16_t{0});
        return rt::Variant(prop::Definido(achado->AsObject<::cDPParametrosCalculo>()).Valor);
    });
}

std::shared_ptr<cDPItemMovimentacao> cDPMovimentacao::ObtenhaItemPeloCodigoDoProduto(
    const std::string& strCodigoProduto) {
    return ProtegeChamada("cDPMovimentacao - ObtenhaItemPeloCodigoDoProduto", std::shared_ptr<cDPItemMovimentacao>(), [&] {
        // Walks the items instead of using the key, because an item may be filed under its
        // Identificador or with Ordem added. Without a match, or after a failure, the result is a
        // null pointer.
        for (const rt::Variant& v : *ItemMovimentacao()) {
            auto item = v.AsObject<cDPItemMovimentacao>();
            if (prop::Definido(item).cDPProduto()->Codigo == strCodigoProduto) return item;
        }
        return std::shared_ptr<cDPItemMovimentacao>();
    });
}

// One item whose product has ControleLote equal to 1 is enough. A failure also answers false.
bool cDPMovimentacao::VerificaProdutosTemControleLote() {
    return ProtegeChamada("cDPMovimentacao  - VerificaProdutosTemControleLote", false, [&] {
        for (const rt::Variant& v : *ItemMovimentacao())
            if (prop::Definido(v.AsObject<cDPItemMovimentacao>()).cDPProduto()->ControleLote == 1) return true;
        return false;
    });
}

// True as soon as one product has a lot; it does not tell whether the others have theirs.
bool cDPMovimentacao::VerificaseHouveLancLotes() {
    return ProtegeChamada("cDPMovimentacao  - VerificaseHouveLancLotes", false, [&] {
        for (const rt::Variant& v : *ItemMovimentacao())
            if (prop::Definido(v.AsObject<cDPItemMovimentacao>()).cDPProduto()->colLotes()->Count() > 0) return true;
        return false;
    });
}

// The total lives outside the guarded block so that it survives a failure. Rounding once at the
// end matters: two items of 0.004 add up to 0.008 and give 0.01, while rounding each first would
// give 0.
template <class Valor>
rt::Currency cDPMovimentacao::SomaItens(const char* origem, Valor valor) {
    rt::Currency total;
    ProtegeChamada(origem, [&] {
        for (const rt::Variant& v : *ItemMovimentacao()) total += valor(prop::Definido(v.AsObject<cDPItemMovimentacao>()));
        total = total.Round(2);
    });
    return total;
}

// An item without the figure counts as 0. The origin text names the public method in an error
// report.
rt::Currency cDPMovimentacao::SomaTributo(const char* origem, eTipoTributo tipo) {
    return SomaItens(origem, [tipo](cDPItemMovimentacao& item) {
        return item.ObtenhaValorTributo(tipo, eTipoValor::Valor).ToCurrency();
    });
}

// Also serves the calculators as the base for apportioning on a purchase order, and as the
// starting point of the base for other screens.
rt::Currency cDPMovimentacao::ObtemTotalProdutos() {
    return SomaItens("cDPMovimentacao  - ObtemTotalProdutos", [](cDPItemMovimentacao& i) { return i.SubTotal; });
}

rt::Currency cDPMovimentacao::ObtemTotalQuantidade() {
    return SomaItens("cDPMovimentacao  - ObtemTotalQuantidade", [](cDPItemMovimentacao& i) { return i.Quantidade; });
}

rt::Currency cDPMovimentacao::ObtemTotalDespesasAcessorias() {
    return SomaItens("cDPMovimentacao  - ObtemTotalDespesasAcessorias",
                     [](cDPItemMovimentacao& i) { return i.DespesasAcessorias; });
}

rt::Currency cDPMovimentacao::ObtemTotalPeso() {
    return SomaItens("cDPMovimentacao  - ObtemTotalPeso",
                     [](cDPItemMovimentacao& i) { return i.cDPProduto()->PesoLiquido * i.Quantidade; });
}

rt::Currency cDPMovimentacao::ObtemTotalICMS() {
    return SomaTributo("cDPMovimentacao  - ObtemTotalICMS", eTipoTributo::ICMS);
}

// Adds the bases as filed, which for an item with a reduction is the reduced one.
rt::Currency cDPMovimentacao::ObtemTotalBCICMS() {
    return SomaTributo("cDPMovimentacao  - ObtemTotalBCICMS", eTipoTributo::BaseCalculoIcms);
}

// An item's amount can be negative and then lowers this total.
rt::Currency cDPMovimentacao::ObtemTotalICMSSubst() {
    return SomaTributo("cDPMovimentacao  - ObtemTotalICMSSubst", eTipoTributo::IcmsSubstituicao);
}

rt::Currency cDPMovimentacao::ObtemTotalBCICMSSubst() {
    return SomaTributo("cDPMovimentacao  - ObtemTotalBCICMSSubst", eTipoTributo::BaseCalculoSubstituicao);
}

rt::Currency cDPMovimentacao::ObtemTotalIPI() {
    return SomaTributo("cDPMovimentacao  - ObtemTotalIPI", eTipoTributo::IPI);
}

rt::Variant cDPMovimentacao::RecalculaTodosItens(uint8_t bytTipoCalculoCusto) {
    ProtegeChamada("cDPMovimentacao  - RecalculaTodosItens", [&] {
        for (const rt::Variant& v : *ItemMovimentacao()) {
            auto item = v.AsObject<cDPItemMovimentacao>();
            auto calculo = prop::Definido(item).DPItemMovEntrada();
            // The calculator reads its item through this link, so it is set before the first step.
            calculo->DPItensMovimentacao(item);
            // These four depend on each other in this order. Each guards itself, so a failure in
            // one is reported there and the next still runs on what is stored. None of them
            // changes SubTotal, which must be up to date beforehand and keeps the products total
            // the same for every item.
            calculo->CalculaRateio();
            calculo->CalculaTributacao();
            calculo->SomaTotalporItem();
            calculo->CalculaCustos(bytTipoCalculoCusto);
        }
    });
    return {};
}

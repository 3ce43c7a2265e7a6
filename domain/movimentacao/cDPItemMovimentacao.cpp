/*
 * Keeps the tax values of a movement line and works out its discount, net value and subtotal. Tax
 * values sit in the Tributo collection under a key made of tax kind and value kind;
 * AdicioneTributo writes them and ObtenhaValorTributo reads them. ObtemDadosPropTributacao fills
 * them, with the fiscal codes, from the matching rule of the billing form. The Calcula methods
 * work on the line's own fields and build on each other: discount first, then net value, then
 * subtotal.
 */
#include <domain/movimentacao/cDPItemMovimentacao.h>

#include <string>

#include <core/ProtegeChamada.h>
#include <core/cErros.h>

#include <domain/FilhoLigado.h>
#include <domain/faturamento/cDPPropTributacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pessoas/cDPPessoa.h>

cDPItemMovimentacao::cDPItemMovimentacao() = default;
cDPItemMovimentacao::~cDPItemMovimentacao() = default;

namespace {

// Reader and writer must both build the key here, or lookups miss. Kind 4 with value kind 2 gives
// "42".
std::string ChaveTributo(eTipoTributo tipo, eTipoValor valor) {
    return std::to_string(ValorEnum(tipo)) + std::to_string(ValorEnum(valor));
}

}  // namespace

// Null unless a shared_ptr owns the line. The const cast lets the const getters hand their child a
// mutable parent.
std::shared_ptr<cDPItemMovimentacao> cDPItemMovimentacao::EuMesmo() const {
    return std::const_pointer_cast<cDPItemMovimentacao>(weak_from_this().lock());
}

std::shared_ptr<cDPItemMovimentoEntrada> cDPItemMovimentacao::DPItemMovEntrada() const {
    return prop::FilhoLigadoNaLeitura(calculo_, EuMesmo(), &cDPItemMovimentoEntrada::DPItensMovimentacao);
}

void cDPItemMovimentacao::DPItemMovEntrada(std::shared_ptr<cDPItemMovimentoEntrada> calculo) {
    prop::TrocaFilhoLigado(calculo_, std::move(calculo), EuMesmo(), &cDPItemMovimentoEntrada::DPItensMovimentacao);
}

std::shared_ptr<cDPItemPedidoCompra> cDPItemMovimentacao::DPItemPedidoCompra() const {
    return prop::FilhoLigadoNaLeitura(itemPedido_, EuMesmo(), &cDPItemPedidoCompra::DPItemMovimentacao);
}

void cDPItemMovimentacao::DPItemPedidoCompra(std::shared_ptr<cDPItemPedidoCompra> itemPedido) {
    prop::TrocaFilhoLigado(itemPedido_, std::move(itemPedido), EuMesmo(), &cDPItemPedidoCompra::DPItemMovimentacao);
}

rt::Variant cDPItemMovimentacao::ObtenhaValorTributo(eTipoTributo tipoTributo, eTipoValor TipoValor) {
    return ProtegeChamada("CDPItemPedido  - ObtenhaValorTributo", rt::Variant(int16_t{0}), [&] {
        const rt::Variant* achado = Tributo()->Find(ChaveTributo(tipoTributo, TipoValor));
        // A tax that was not stored reads as integer 0, while a stored one answers its Valor.
        if (!achado) return rt::Variant(int16_t{0});
        return rt::Variant(prop::Definido(achado->AsObject<cDPValorTributo>()).Valor);
    });
}

void cDPItemMovimentacao::AdicioneTributo(const std::shared_ptr<cDPValorTributo>& cDPValorTributos) {
    ProtegeChamada("CDPItemPedido  - AdicioneTributo", [&] {
        const auto& tributo = *prop::Definido(cDPValorTributos).Tributo();
        const std::string chave = ChaveTributo(tributo.tipoTributo, tributo.TipoValor);
        auto colecao = Tributo();
        // The old entry goes first, so a key holds one value: storing 5 and then 7 for the same
        // tax leaves only 7.
        if (colecao->Exists(chave)) colecao->Remove(rt::Variant(chave));
        colecao->Add(rt::Variant(cDPValorTributos), rt::Variant(chave));
    });
}

void cDPItemMovimentacao::PreencheValorTributacao(eTipoTributo tipoTributo, eTipoValor TipoValor, rt::Currency Valor) {
    ProtegeChamada("cDPItemPedido  - PreencheValorTributacao", [&] {
        auto figura = std::make_shared<cDPValorTributo>();
        figura->Empresa = Movimentacao()->Empresa()->Codigo;
        // Both kinds must be set before AdicioneTributo, which builds the key from them.
        figura->Tributo()->tipoTributo = tipoTributo;
        figura->Tributo()->TipoValor = TipoValor;
        figura->Valor = Valor;
        AdicioneTributo(figura);
    });
}

bool cDPItemMovimentacao::ObtemDadosPropTributacao(const std::shared_ptr<::cDPPessoa>& cDPPessoa) {
    return ProtegeChamada("cDPItemPedido  - ObtemDadosPropTributacao", false, [&] {
        const auto movimentacao = Movimentacao();
        const auto forma = movimentacao->DPFormaFaturamento();
        forma->ObtemColecaoPropTributacao();
        // The key joins the person's state, the product's tax group and the billing form's code
        // with dots, for example "SP.3.12".
        const std::string chave = prop::Definido(cDPPessoa).DPCidade()->Estado + "." +
                                  std::to_string(cDPProduto()->CodGrupoTributacao) + "." +
                                  std::to_string(forma->Codigo);
        const rt::Variant* achada = forma->colPropTributacao()->Find(chave);
        if (!achada) {
            // Without a rule the user is warned and the line keeps the taxes and codes it had.
            cErros().Alerta(std::string("Tributação não encontrada para este produto ") + '\r' +
                                "Verifique seu cadastro de tributação associado a este produto",
                            0);
            return false;
        }
        const auto& regra = prop::Definido(achada->AsObject<cDPPropTributacao>());
        PreencheValorTributacao(eTipoTributo::PIS, eTipoValor::Percentual, regra.AliquotaPIS);
        PreencheValorTributacao(eTipoTributo::COFINS, eTipoValor::Percentual, regra.AliquotaCOFINS);
        CFOP = std::to_string(regra.CodigoCFOP);
        // Regime 1 takes the rule's CST alone; others get the goods' origin in front, so origin
        // "0" and CST "60" give "060".
        CST = movimentacao->Empresa()->TipoRegTributario == 1 ? regra.CST : regra.OrigemMercadoria + regra.CST;
        PreencheValorTributacao(eTipoTributo::IVA, eTipoValor::Percentual, regra.Iva);
        CSTPIS = regra.CSTPIS;
        CstCofins = regra.CstCofins;
        CSTIPI = regra.CSTIPI;
        return true;
    });
}

void cDPItemMovimentacao::CalculaValorDesconto() {
    // 10 percent of a gross value of 200 gives 20.
    ValorDesconto = rt::Currency::FromDouble((PercDesconto * ValorBruto) / 100.0);
}

void cDPItemMovimentacao::CalculaPercDesconto() {
    // A zero gross value leaves PercDesconto as it was and avoids the division by zero. Otherwise
    // 20 off 200 gives 10.
    if ((ValorDesconto > rt::Currency() || ValorBruto > rt::Currency()) && ValorBruto != rt::Currency())
        PercDesconto = rt::Currency::FromDouble(ValorDesconto / ValorBruto * 100);
}

// Uses the stored ValorDesconto, so refresh that first: 200 less 20 gives 180.
void cDPItemMovimentacao::CalculaValorLiquido() { ValorLiquido = ValorBruto - ValorDesconto; }

// Gross, discount and net are per unit; only here does the quantity enter, so 180 times 3 gives
// 540.
void cDPItemMovimentacao::CalculaSubtotal() { SubTotal = ValorLiquido * Quantidade; }

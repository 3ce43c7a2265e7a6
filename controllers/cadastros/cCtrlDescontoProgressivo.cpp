/*
 * Handles progressive discounts in tiers by product quantity and tiers by sale value: it checks
 * typed tiers, asks before writing and leaves reads and writes to the mapper from Mapa. The caller
 * first runs one of the two ValidaCampos methods, since no save calls them. SalvarDescontoValor
 * shows the mapper's answer itself, while the product saves and the delete return it for the
 * caller to show. A null answer from a write can mean that the user said No or that there was no
 * mapper.
 */
#include <controllers/cadastros/cCtrlDescontoProgressivo.h>

#include <controllers/cadastros/MostraRetorno.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapDescontoProgressivo.h>
#include <domain/produtos/cDPDescontoProgressivoProduto.h>
#include <domain/produtos/cDPDescontoProgressivoValor.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <array>
#include <functional>

COM_REGISTER_CLASS(cCtrlDescontoProgressivo, "Mirtox.cCtrlDescontoProgressivo");

namespace {
// Asks for a mapper on each call and may hand back null, so callers test the result before using
// it.
std::shared_ptr<cIMapDescontoProgressivo> Mapa() {
    return cCrdCadastros().CrieMapDescontoProgressivo();
}

// A percentage or amount that the screen typed counts as set only when it
// survives as currency: 0,00004 is no discount.
bool Zero(double valor) {
    // Both sides are currency; comparing the double with 0.0 would let 0.00004 pass as set.
    return rt::Currency::FromDouble(valor) == rt::Currency();
}

// One check of a tier: how to read a number from the collection item, and the text shown when that
// number is zero. Because the reading is a function, ValidaPassos can serve both tier types
// without knowing either.
struct Teste {
    std::function<double(const rt::Variant&)> valor;
    const char* mensagem;
};

// The tiers in key order "0" .. count-1; the first failing test alerts.
bool ValidaPassos(const std::shared_ptr<rt::Collection>& passos, const std::array<Teste, 2>& testes) {
    // Runs both tests on one tier before it moves to the next. With quantity 10 at 5% and quantity
    // 20 at 0%, tier "0" passes both, tier "1" passes on quantity and stops at the percentage, so
    // a single message appears.
    cErros erros;
    // Without this test an empty collection would skip the loop below and be reported as valid.
    if (!passos || passos->Count() == 0) {
        erros.Alerta("Nenhum item lançado, confira os seus dados!", 48);
        return false;
    }
    for (int32_t i = 0; i < passos->Count(); ++i) {
        // The index is turned into text so that it is looked up as a key, "0" for the first tier,
        // and not as a number. The caller must therefore key the tiers without gaps.
        const rt::Variant& passo = passos->Item(rt::Variant(std::to_string(i)));
        for (const Teste& t : testes) {
            if (Zero(t.valor(passo))) {
                erros.Alerta(t.mensagem, 48);
                return false;
            }
        }
    }
    return true;
}

// Reads one double field of a tier, chosen by member pointer: Campo<P>(v, &P::Quantidade) gives
// the quantity of a product tier.
template <class T>
double Campo(const rt::Variant& v, double T::*campo) {
    auto passo = v.AsObject<T>();
    // An item of another type casts to null; raising here gives a clear error in place of a null
    // dereference on the next line.
    if (!passo) rt::Raise(rt::errnum::TypeMismatch, "Item da coleção não é um desconto progressivo.");
    return (*passo).*campo;
}

bool QuerSalvar() {
    // Anything but No counts as consent, so the test is against vbNo.
    return cErros().Confirma("Deseja salvar estes registros?") != dlg::vbNo;
}

// aproximada: the smallest tier at or above the quantity; otherwise the
// largest at or below it.
std::shared_ptr<cDPDescontoProgressivoProduto> PassoPorQuantidade(std::string produto, int32_t unidade, bool secundaria,
                                                                  rt::Currency fator, rt::Currency quantidade,
                                                                  bool aproximada) {
    // With tiers at 10, 20 and 50 and a quantity of 15, aproximada true asks for the tier at 20
    // and false for the one at 10. The choice itself is made by the mapper.
    auto mapa = Mapa();
    return mapa ? mapa->ObtenhaDescontoProgressivoPorProdutoQuantidade(produto, unidade, secundaria, fator, quantidade,
                                                                       aproximada)
                : nullptr;
}

// After the question; the answer is the screen's to show.
std::shared_ptr<cDPRetorno> SalvaPassosDeProduto(std::shared_ptr<rt::Collection>& passos, bool buscaChave) {
    // The question comes before a mapper is created, so a No costs no further work. buscaChave is
    // the only difference between the single and the mass save.
    if (!QuerSalvar()) return nullptr;
    auto mapa = Mapa();
    return mapa ? mapa->SalvarDescontoProgressivoProduto(passos, buscaChave) : nullptr;
}

// Tells which product filters need a numeric condition. The names are compared exactly, accents
// included, so they must match the texts that the screen sends.
bool EhCodigo(const std::string& filtro) {
    return filtro == "Código" || filtro == "Código Fornecedor" || filtro == "Fabricante";
}
}  // namespace

std::shared_ptr<cDPRetorno> cCtrlDescontoProgressivo::SalvarDescontoValor(
    std::shared_ptr<rt::Collection>& colDescontoProgressivoValor) {
    return ProtegeChamada(Origem("SalvarDescontoValor"), std::shared_ptr<cDPRetorno>(), [&] {
        // The lambda declares no return type, so its returns must agree on one; a typed null
        // pointer is returned for No, where a bare nullptr would not compile beside the other
        // return.
        std::shared_ptr<cDPRetorno> r;
        if (!QuerSalvar()) return r;
        auto mapa = Mapa();
        r = mapa ? mapa->CriarDescontoValor(colDescontoProgressivoValor) : nullptr;
        retorno_cadastro::MostraRetorno(r, {});
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlDescontoProgressivo::SalvarDescontoProduto(
    std::shared_ptr<rt::Collection>& colDescontoProgressivo) {
    // With false, no stored key is looked up for the tiers before they are saved.
    return ProtegeChamada(Origem("SalvarDescontoProduto"), std::shared_ptr<cDPRetorno>(),
                          [&] { return SalvaPassosDeProduto(colDescontoProgressivo, false); });
}

std::shared_ptr<cDPRetorno> cCtrlDescontoProgressivo::SalvarDescontoProdutoEmMassa(
    std::shared_ptr<rt::Collection>& colDescontoProgressivo) {
    // The key of each product's stored tier is looked up, so a repeated
    // mass save updates instead of duplicating.
    return ProtegeChamada(Origem("SalvarDescontoProdutoEmMassa"), std::shared_ptr<cDPRetorno>(),
                          [&] { return SalvaPassosDeProduto(colDescontoProgressivo, true); });
}

std::shared_ptr<cDPRetorno> cCtrlDescontoProgressivo::ExcluirDescontoProduto(
    std::shared_ptr<rt::Collection>& colDescontoProgressivoValor) {
    return ProtegeChamada(Origem("ExcluirDescontoProduto"), std::shared_ptr<cDPRetorno>(), [&] {
        std::shared_ptr<cDPRetorno> r;
        // Adds "(s)" to both words only for more than one item: three items ask "deste(s)
        // registro(s)", one item asks "deste registro". A null collection is worded like a single
        // item.
        const std::string s = colDescontoProgressivoValor && colDescontoProgressivoValor->Count() > 1 ? "(s)" : "";
        if (cErros().Confirma("Confirma a exclusão deste" + s + " registro" + s + " ?") == dlg::vbNo) return r;
        auto mapa = Mapa();
        // r is still null at this point and stands for the missing mapper, which keeps the type of
        // both returns the same.
        return mapa ? mapa->ExcluirDescontoProgressivoProduto(colDescontoProgressivoValor) : r;
    });
}

std::shared_ptr<rt::Collection> cCtrlDescontoProgressivo::ObtenhaTodosDescontoProgressivoValor() {
    return ProtegeChamada(Origem("ObtenhaTodosDescontoProgressivoValor"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = Mapa();
        // Gives null, not an empty collection, when there is no mapper;
        // ObtenhaProdutosDescontoProgressivo differs in this.
        return mapa ? mapa->ObtenhaTodosDescontoProgressivoValor() : nullptr;
    });
}

std::shared_ptr<rt::Collection> cCtrlDescontoProgressivo::ObtenhaDescontoProgressivoPorProduto(
    std::string strCodigoProduto, int32_t lngCodigoUnidade, bool bolUnidadeSecundaria, rt::Currency curFatorConversao) {
    return ProtegeChamada(Origem("ObtenhaDescontoProgressivoPorProduto"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = Mapa();
        return mapa ? mapa->ObtenhaDescontoProgressivoPorProduto(strCodigoProduto, lngCodigoUnidade,
                                                                 bolUnidadeSecundaria, curFatorConversao)
                    : nullptr;
    });
}

std::shared_ptr<cDPDescontoProgressivoProduto> cCtrlDescontoProgressivo::ObtenhaDescontoProgressivoPorQtdeAproximada(
    std::string strCodigoProduto, int32_t lngCodigoUnidade, bool bolUnidadeSecundaria, rt::Currency curFatorConversao,
    rt::Currency curQuantidade) {
    return ProtegeChamada(Origem("ObtenhaDescontoProgressivoPorQtdeAproximada"),
                          std::shared_ptr<cDPDescontoProgressivoProduto>(), [&] {
                              // The final true asks for the tier at or above the quantity, the
                              // next one a buyer could reach.
                              return PassoPorQuantidade(strCodigoProduto, lngCodigoUnidade, bolUnidadeSecundaria,
                                                        curFatorConversao, curQuantidade, true);
                          });
}

std::shared_ptr<cDPDescontoProgressivoProduto> cCtrlDescontoProgressivo::ObtenhaDescontoProgressivoPorQtdeInferior(
    std::string strCodigoProduto, int32_t lngCodigoUnidade, bool bolUnidadeSecundaria, rt::Currency curFatorConversao,
    rt::Currency curQuantidade) {
    return ProtegeChamada(Origem("ObtenhaDescontoProgressivoPorQtdeInferior"),
                          std::shared_ptr<cDPDescontoProgressivoProduto>(), [&] {
                              // The final false asks for the tier at or below the quantity, the
                              // one already reached.
                              return PassoPorQuantidade(strCodigoProduto, lngCodigoUnidade, bolUnidadeSecundaria,
                                                        curFatorConversao, curQuantidade, false);
                          });
}

std::shared_ptr<cDPDescontoProgressivoValor> cCtrlDescontoProgressivo::ObtenhaDescontoProgressivoPorTotalDaVenda(
    rt::Currency curTotalDaVenda, bool bolBuscarValorInferior) {
    return ProtegeChamada(
        Origem("ObtenhaDescontoProgressivoPorTotalDaVenda"), std::shared_ptr<cDPDescontoProgressivoValor>(), [&] {
            auto mapa = Mapa();
            // Here the caller chooses the direction itself, through bolBuscarValorInferior, and
            // the answer is a tier by sale value, not by product.
            return mapa ? mapa->ObtenhaDescontoProgressivoPorTotalDaVenda(curTotalDaVenda, bolBuscarValorInferior)
                        : nullptr;
        });
}

std::shared_ptr<rt::Collection> cCtrlDescontoProgressivo::ObtenhaProdutosDescontoProgressivo(std::string strFiltro,
                                                                                             std::string strCondicao) {
    return ProtegeChamada(Origem("ObtenhaProdutosDescontoProgressivo"), std::shared_ptr<rt::Collection>(), [&] {
        // Returned for a blank condition, a code that is not numeric, a missing mapper and a null
        // answer, so each return of this lambda yields a collection.
        auto vazia = std::make_shared<rt::Collection>();
        if (rt::Trim(strCondicao).empty()) {
            cErros().Alerta("Preencha o campo condição para efetuar a pesquisa!", 48);
            return vazia;
        }
        // With the filter "Fabricante" the condition "abc" is refused here; under a filter that
        // EhCodigo does not list, the same text goes to the mapper.
        if (EhCodigo(strFiltro) && !rt::IsNumeric(rt::Variant(strCondicao))) {
            cErros().Alerta("Código inválido!", 48);
            return vazia;
        }
        auto mapa = Mapa();
        // Trimming served only the blank test above; the mapper gets the condition as it was
        // typed.
        auto produtos = mapa ? mapa->ObtenhaProdutosDescontoProgressivo(strFiltro, strCondicao) : nullptr;
        return produtos ? produtos : vazia;
    });
}

bool cCtrlDescontoProgressivo::ValidaCamposDescontoProgressivoValor(
    const std::shared_ptr<rt::Collection>& colDescontoProgressivoValor) {
    using V = cDPDescontoProgressivoValor;
    return ProtegeChamada(Origem("ValidaCamposDescontoProgressivoValor"), false, [&] {
        // The order of the two tests decides the message: a tier with both numbers at zero is
        // reported for its sale value, not for its discount.
        return ValidaPassos(colDescontoProgressivoValor,
                            {Teste{[](const rt::Variant& v) { return Campo<V>(v, &V::Valor); },
                                   "Valor da venda R$ não definido! Confira os seus dados."},
                             Teste{[](const rt::Variant& v) { return Campo<V>(v, &V::PercentualDesconto); },
                                   "Desconto não definido! Confira os seus dados."}});
    });
}

bool cCtrlDescontoProgressivo::ValidaCamposDescontoProgressivoProduto(
    const std::shared_ptr<rt::Collection>& colDescontoProgressivoProduto) {
    using P = cDPDescontoProgressivoProduto;
    return ProtegeChamada(Origem("ValidaCamposDescontoProgressivoProduto"), false, [&] {
        // The same walk as for sale-value tiers, with the quantity in place of the value. A
        // collection holding the other tier type raises a type mismatch in Campo.
        return ValidaPassos(colDescontoProgressivoProduto,
                            {Teste{[](const rt::Variant& v) { return Campo<P>(v, &P::Quantidade); },
                                   "Quantidade da venda não definida! Confira os seus dados."},
                             Teste{[](const rt::Variant& v) { return Campo<P>(v, &P::PercentualDesconto); },
                                   "Desconto não definido! Confira os seus dados."}});
    });
}

/*
 * Answers the questions of the address dialog by asking mappers created anew for each call, and
 * checks the finished choice without showing anything itself. The lookups share one pattern: run
 * under ProtegeChamada with a null pointer as fallback, create the mapper, and give up with null
 * if there is none. The price list lookups add a step that turns null or an empty collection into
 * a single placeholder list. ValidaCampos needs no mapper and works on the object it is given
 * alone.
 */
#include <controllers/estoque/cCtrlSelecaoEnderecoEstoque.h>

#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapEnderecoEstoque.h>
#include <domain/interfaces/cIMapListaPreco.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPListaPreco.h>
#include <domain/produtos/cDPPrecoProdutoLista.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/produtos/cDPSelecaoEnderecoEstoque.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlSelecaoEnderecoEstoque, "Mirtox.cCtrlSelecaoEnderecoEstoque");

namespace {

// Both public address lookups end here and differ in the two flags alone: (true, false) for
// entries, (false, true) for exits. The third flag stays false in both.
std::shared_ptr<rt::Collection> EnderecosPorTipo(bool entrada, bool saida) {
    auto mapa = cCrdCadastros().CrieMapEnderecoEstoque();
    bool outras = false;
    return mapa ? mapa->ObterRegistrosPorTipoMovimento(entrada, saida, outras) : nullptr;
}

// A sale may always go on without a list: the dialog offers "SEM LISTA".
std::shared_ptr<rt::Collection> OuSemLista(std::shared_ptr<rt::Collection> listas) {
    // Null and an empty collection are treated alike, so callers of the list lookups can take the
    // first entry without testing, unless the call failed and they got the null fallback.
    if (listas && listas->Count() > 0) return listas;
    auto semLista = std::make_shared<rt::Collection>();
    auto lista = std::make_shared<cDPListaPreco>();
    // Code 0 sets the placeholder's code explicitly, so the caller gets a normal list object and
    // needs no special case for showing it.
    lista->Codigo = 0;
    lista->Descricao = "SEM LISTA";
    semLista->Add(rt::Variant(rt::ObjectPtr(lista)), rt::Variant(std::string("1")));
    return semLista;
}

} // namespace

std::shared_ptr<rt::Collection> cCtrlSelecaoEnderecoEstoque::ObtenhaEnderecosEstoqueEntrada() {
    return ProtegeChamada(Origem("ObtenhaEnderecosEstoqueEntrada"), std::shared_ptr<rt::Collection>(),
                          [&] { return EnderecosPorTipo(true, false); });
}

std::shared_ptr<rt::Collection> cCtrlSelecaoEnderecoEstoque::ObtenhaEnderecosEstoqueSaida() {
    return ProtegeChamada(Origem("ObtenhaEnderecosEstoqueSaida"), std::shared_ptr<rt::Collection>(),
                          [&] { return EnderecosPorTipo(false, true); });
}

std::shared_ptr<cDPSaldoEnderecoEstoque> cCtrlSelecaoEnderecoEstoque::ObtenhaSaldoDoProdutoNoEnderecoEstoque(
    std::string& strCodigoProduto, int32_t& lngCodigoEnderecoEstoque) {
    return ProtegeChamada(Origem("ObtenhaSaldoDoProdutoNoEnderecoEstoque"), std::shared_ptr<cDPSaldoEnderecoEstoque>(),
                          [&]() -> std::shared_ptr<cDPSaldoEnderecoEstoque> {
                              auto mapa = cCrdCadastros().CrieMapEnderecoEstoque();
                              // The mapper takes the address as a Variant, so the integer is
                              // wrapped first.
                              rt::Variant endereco(lngCodigoEnderecoEstoque);
                              return mapa ? mapa->ObterSaldoEnderecoEstoque(strCodigoProduto, endereco) : nullptr;
                          });
}

std::shared_ptr<rt::Collection> cCtrlSelecaoEnderecoEstoque::ObtenhaListaPrecoPorEnderecoEstoqueEProduto(
    std::string& strCodigoProduto, int32_t& lngCodigoEnderecoEstoque) {
    return ProtegeChamada(Origem("ObtenhaListaPrecoPorEnderecoEstoqueEProduto"), std::shared_ptr<rt::Collection>(),
                          [&] {
                              auto mapa = cCrdCadastros().CrieMapListaPreco();
                              // A null mapper still passes through OuSemLista and gives the
                              // placeholder, not null.
                              return OuSemLista(mapa ? mapa->ObtenhaListaPrecoPorEnderecoEstoqueProduto(
                                                           lngCodigoEnderecoEstoque, strCodigoProduto)
                                                     : nullptr);
                          });
}

std::shared_ptr<rt::Collection> cCtrlSelecaoEnderecoEstoque::ObtenhaListaPrecoPorProduto(
    std::string& strCodigoProduto) {
    return ProtegeChamada(Origem("ObtenhaListaPrecoPorProduto"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = cCrdCadastros().CrieMapListaPreco();
        return OuSemLista(mapa ? mapa->ObtenhaListaPrecoPorProduto(strCodigoProduto) : nullptr);
    });
}

std::shared_ptr<cDPPrecoProdutoLista> cCtrlSelecaoEnderecoEstoque::ObterPrecoDaListaPorProduto(
    std::string& strCodigoProduto, int32_t& lngCodigoListaPreco) {
    return ProtegeChamada(Origem("ObterPrecoDaListaPorProduto"), std::shared_ptr<cDPPrecoProdutoLista>(),
                          [&]() -> std::shared_ptr<cDPPrecoProdutoLista> {
                              auto mapa = cCrdCadastros().CrieMapListaPreco();
                              // Here null is handed on as it is: a price has no placeholder as the
                              // lists do.
                              return mapa ? mapa->ObterPrecoDaListaPorProduto(lngCodigoListaPreco, strCodigoProduto)
                                          : nullptr;
                          });
}

std::shared_ptr<cDPRetorno> cCtrlSelecaoEnderecoEstoque::ValidaCampos(
    std::shared_ptr<cDPSelecaoEnderecoEstoque>& objeto, bool& bolRegrasDeVendas, bool& bolEstoqueNegativo) {
    return ProtegeChamada(Origem("ValidaCampos"), std::shared_ptr<cDPRetorno>(), [&] {
        // A null choice is raised as an error, so it ends in ProtegeChamada's fallback and not in
        // a message of the result.
        if (!objeto) rt::Raise(rt::errnum::ObjectNotSet);
        const auto& s = *objeto;
        auto r = std::make_shared<cDPRetorno>();
        // The first failing check decides the message. With the sales rules on, a zero quantity is
        // not refused as unfilled but compared with the movement: Quantidade 5 against
        // QuantidadeMovimento 8 is refused, unless bolEstoqueNegativo is true. With the sales
        // rules off, any quantity other than zero passes, whatever QuantidadeMovimento holds.
        if (s.DPEnderecoEstoque()->Codigo == 0)
            r->Mensagem = "Selecione um endereço de estoque!";
        else if (s.Quantidade == 0 && !bolRegrasDeVendas)
            r->Mensagem = "Preencha o campo quantidade!";
        else if (bolRegrasDeVendas && !bolEstoqueNegativo && s.Quantidade < s.QuantidadeMovimento)
            r->Mensagem = "Quantidade informada superior a Quantidade disponível!";
        // Success is derived from the empty message, so a new check needs to set Mensagem and
        // nothing else.
        r->Resultado = r->Mensagem.empty();
        return r;
    });
}

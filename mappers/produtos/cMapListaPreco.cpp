#include <mappers/produtos/cMapListaPreco.h>

#include <rt/Convert.h>

#include <mappers/frame/Campos.h>

#include <domain/produtos/cDPListaPreco.h>
#include <domain/produtos/cDPListaPrecoCliente.h>
#include <domain/produtos/cDPPrecoProdutoLista.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

#include <optional>

COM_REGISTER_CLASS(cMapListaPreco, "Jarnel.cMapListaPreco");

namespace {

constexpr const char* kChave = "pk_lista_precos";

const cColecaoMetaDados& CamposPesquisa() {
    static const cColecaoMetaDados campos = [] {
        cColecaoMetaDados c;
        c.Adicione("nom_lista_precos", "LP.nom_lista_precos", "tb_lista_precos", eTipodeDados::Alfanumerico, 0);
        c.Adicione(kChave, "LP.pk_lista_precos", "tb_lista_precos", eTipodeDados::Numerico, 1);
        return c;
    }();
    return campos;
}

bool PalavraDePadrao(const std::string& criterio) {
    for (const char* p : {"Contém", "Inicia", "Inicia com", "Começa com", "Termina", "Termina com"})
        if (criterio == p) return true;
    return false;
}

}  // namespace

cMapListaPreco::cMapListaPreco() : cMapeador("cMapListaPreco", Nivel::Proprio) {
    DispatchMember("ObtenhaListaPrecoCliente", [this](std::vector<rt::Variant>& args) {
        RequireArgumentCount(args, 3);
        return rt::Variant(
            rt::ObjectPtr(ObtenhaListaPrecoCliente(rt::CStr(args[0]), rt::CStr(args[1]), rt::CStr(args[2]))));
    });
}

std::shared_ptr<rt::Collection> cMapListaPreco::ListasDoProduto(const std::string& produto,
                                                                std::optional<int32_t> endereco) {
    std::string sql =
        "SELECT LP.pk_lista_precos, LP.nom_lista_precos, LP.des_observacao FROM tb_lista_precos LP INNER JOIN "
        "tb_preco_produto_lista PPL ON LP.pk_lista_precos = PPL.fk_lista_precos";
    if (endereco)
        sql += " INNER JOIN tb_ligacao_listaprecos LLP ON LLP.fk_listaprecos = LP.pk_lista_precos";
    sql += " WHERE PPL.fk_produto = " + cUtlGeral::TextoCitado(produto);
    if (endereco) sql += " AND LLP.fk_endereco_estoque = " + std::to_string(*endereco);
    auto rs = Consulta(sql + " GROUP BY LP.nom_lista_precos, LP.des_observacao, LP.pk_lista_precos ORDER BY "
                             "LP.pk_lista_precos");
    if (!rs) return nullptr;
    return ColecaoPorPosicao(*rs, [](ado::Recordset& r) {
        auto lista = std::make_shared<cDPListaPreco>();
        lista->Codigo = campo::Longo(r, "pk_lista_precos");
        lista->Descricao = campo::Texto(r, "nom_lista_precos");
        lista->Observacao = campo::Texto(r, "des_observacao");
        return rt::ObjectPtr(lista);
    });
}

std::shared_ptr<rt::Collection> cMapListaPreco::ObtenhaListaPrecoPorProduto(std::string& strCodigoProduto) {
    return Protege("cIMapListaPreco_ObtenhaListaPrecoPorProduto", std::shared_ptr<rt::Collection>(),
                   [&] { return ListasDoProduto(strCodigoProduto, std::nullopt); });
}

std::shared_ptr<rt::Collection> cMapListaPreco::ObtenhaListaPrecoPorEnderecoEstoqueProduto(
    int32_t& lngCodigoEnderecoEstoque, std::string& strCodigoProduto) {
    return Protege("cIMapListaPreco_ObtenhaListaPrecoPorEnderecoEstoqueProduto", std::shared_ptr<rt::Collection>(),
                   [&] { return ListasDoProduto(strCodigoProduto, lngCodigoEnderecoEstoque); });
}

std::shared_ptr<cDPPrecoProdutoLista> cMapListaPreco::ObterPrecoDaListaPorProduto(int32_t& lngCodigoListaPreco,
                                                                                 std::string& strCodigoProduto) {
    return Protege("cIMapListaPreco_ObterPrecoDaListaPorProduto", std::shared_ptr<cDPPrecoProdutoLista>(),
                   [&]() -> std::shared_ptr<cDPPrecoProdutoLista> {
                       auto rs = Consulta(
                           "SELECT LP.pk_lista_precos AS CodigoListaPreco, LP.nom_lista_precos AS "
                           "DescricaoListaPreco, PPL.fk_produto, PPL.val_preco_varejo, PPL.val_markup_varejo, "
                           "PPL.val_preco_atacado, PPL.val_markup_atacado FROM tb_preco_produto_lista PPL INNER JOIN "
                           "tb_lista_precos LP ON LP.pk_lista_precos = PPL.fk_lista_precos WHERE PPL.fk_produto = " +
                               cUtlGeral::TextoCitado(strCodigoProduto) +
                               " AND PPL.fk_lista_precos = " + std::to_string(lngCodigoListaPreco),
                           1);
                       if (!rs) return nullptr;
                       auto preco = std::make_shared<cDPPrecoProdutoLista>();
                       if (!rs->Eof()) {
                           preco->DPListaPreco()->Codigo = campo::Longo(*rs, "CodigoListaPreco");
                           preco->DPListaPreco()->Descricao = campo::Texto(*rs, "DescricaoListaPreco");
                           preco->DPProduto()->Codigo = campo::Texto(*rs, "fk_produto");
                           preco->PrecoVarejo = campo::Duplo(*rs, "val_preco_varejo");
                           preco->MarkupVarejo = campo::Duplo(*rs, "val_markup_varejo");
                           preco->PrecoAtacado = campo::Duplo(*rs, "val_preco_atacado");
                           preco->MarkupAtacado = campo::Duplo(*rs, "val_markup_atacado");
                       }
                       rs->Close();
                       return preco;
                   });
}

std::shared_ptr<rt::Collection> cMapListaPreco::ObtenhaListaPrecoCliente(const std::string& strDescricao,
                                                                        const std::string& strCampo,
                                                                        const std::string& strCriterio) {
    return Protege("ObtenhaListaPrecoCliente", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       const bool chave = strCampo == kChave;
                       if (chave && PalavraDePadrao(strCriterio))
                           rt::Raise(rt::errnum::InvalidProcedureCall,
                                     "A pesquisa pelo código da lista não aceita o critério " + strCriterio + ".");
                       // The name compares as typed (letter case included), "Maior" and
                       // "Menor" as text; the key as a number.
                       cColecaoMetaDados::RegrasCriterio regras;
                       regras.SensivelCaixa = true;
                       regras.MaiorMenorComoTexto = !chave;
                       return BuscaPorCriterio(
                           CamposPesquisa(), chave ? kChave : "nom_lista_precos", strCriterio, strDescricao, regras,
                           "SELECT LP.pk_lista_precos, LP.nom_lista_precos FROM tb_lista_precos LP", nullptr,
                           "LP.pk_lista_precos", [](ado::Recordset& rs) {
                               auto lista = std::make_shared<cDPListaPrecoCliente>();
                               lista->Codigo = campo::Longo(rs, "pk_lista_precos");
                               lista->Descricao = campo::Texto(rs, "nom_lista_precos");
                               return rt::ObjectPtr(lista);
                           });
                   });
}

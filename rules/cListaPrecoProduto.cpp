/*
 * Reads, writes and removes the prices of one product on one list. Chave joins the list number
 * passed in with the FkProduto the object holds, so FkProduto must be set before a read, update or
 * delete; Incluir uses no key and takes both from the fields. The methods cover different columns:
 * the insert writes markups and discounts too, the update leaves out the markups, and the read
 * brings only the prices and the key.
 */
#include <rules/cListaPrecoProduto.h>

#include <rules/EntidadePorCodigo.h>
#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mdl_Controle.h>

#include <core/cUtlGeral.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cListaPrecoProduto, "Lorvan.cListaPrecoProduto");

using namespace entidade;

namespace {
constexpr std::string_view kTabelaListaPrecoProduto = "tb_preco_produto_lista";
}

std::string cListaPrecoProduto::Chave(int32_t lista) const {
    return "fk_lista_precos = " + std::to_string(lista) + " AND fk_produto = " + cUtlGeral::TextoCitado(FkProduto);
}

bool cListaPrecoProduto::LocalizarCodigo(int32_t, int32_t pSequencia) {
    return mdl_Controle::ProtegeEntidade("cListaPrecoProduto - LocalizarCodigo", false, [&] {
        Colunas colunas{{"val_preco_varejo", &ValPrecoVarejo},
                        {"val_preco_atacado", &ValPrecoAtacado},
                        {"fk_produto", &FkProduto},
                        {"fk_lista_precos", &FkListaPrecos}};
        return LeLinha(lorvan::Conexao(), SqlSelect(colunas, kTabelaListaPrecoProduto, " WHERE " + Chave(pSequencia)),
                       colunas, Copia::Tolerante);
    });
}

bool cListaPrecoProduto::Incluir() {
    return IncluiLinha("cListaPrecoProduto - Incluir", kTabelaListaPrecoProduto,
                       {{"val_preco_varejo", &ValPrecoVarejo},
                        {"val_preco_atacado", &ValPrecoAtacado},
                        {"val_markup_varejo", &ValMarkupVarejo},
                        {"val_markup_atacado", &ValMarkupAtacado},
                        {"fk_produto", &FkProduto},
                        {"fk_lista_precos", &FkListaPrecos},
                        {"desconto_max_varejo", &DescontoMaxVarejo},
                        {"desconto_max_atacado", &DescontoMaxAtacado}},
                       Empresa);
}

// The list in the condition is pSequencia, the one written is FkListaPrecos: with 3 and 5 the
// product's row moves from list 3 to list 5. The product itself cannot change here, since
// FkProduto serves as both key and new value. Set the discounts before the call, because
// LocalizarCodigo does not load them and this writes what the fields hold.
bool cListaPrecoProduto::Alterar(int32_t pEmpresa, int32_t pSequencia) {
    return mdl_Controle::ProtegeEntidade("cListaPrecoProduto - Alterar", false, [&] {
        Colunas colunas{{"val_preco_varejo", &ValPrecoVarejo},   {"val_preco_atacado", &ValPrecoAtacado},
                        {"fk_produto", &FkProduto},             {"fk_lista_precos", &FkListaPrecos},
                        {"desconto_max_varejo", &DescontoMaxVarejo}, {"desconto_max_atacado", &DescontoMaxAtacado}};
        // The discounts keep their decimals, as the insert writes them.
        return lorvan::AlteraComReplicacao(SqlUpdate(kTabelaListaPrecoProduto, colunas, Chave(pSequencia)), pEmpresa,
                                           false);
    });
}

bool cListaPrecoProduto::Excluir(int32_t pEmpresa, int32_t pSequencia) {
    return lorvan::AlteraComReplicacao("DELETE FROM tb_preco_produto_lista WHERE " + Chave(pSequencia), pEmpresa, false,
                                       true, true);
}

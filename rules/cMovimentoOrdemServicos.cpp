/*
 * Inserts one part or service of a service order into movimento_ordem_servicos. The item's code is
 * offered to callers as an integer but held as text in codItem_, and the insert takes that text
 * directly without going through the getter. The caller fills FkCabecalho and the other fields
 * first, since Incluir looks nothing up and writes what the object holds.
 */
#include <rules/cMovimentoOrdemServicos.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>

#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMovimentoOrdemServicos, "Lorvan.cMovimentoOrdemServicos");

using namespace entidade;

// An empty text means no code was set and reads as 0; testing for it first keeps CLng from being
// given a text with no digits.
int32_t cMovimentoOrdemServicos::CodItem() const {
    return codItem_.empty() ? 0 : rt::CLng(rt::Variant(codItem_));
}

// Setting 0 stores the text "0", which the getter cannot tell from an unset code, though the
// insert can: one gives cod_item "0", the other an empty text. Setting 45 stores "45", with no
// padding or leading zeros.
void cMovimentoOrdemServicos::CodItem(int32_t valor) { codItem_ = std::to_string(valor); }

bool cMovimentoOrdemServicos::Incluir() {
    return ProtegeComCaixa("Erro na Inclusão dos Itens - Verifique Seus Dados", "\r", "Atenção!", [&] {
        // No pk_codigo is among the columns, so unlike the items of quotes and returns, this one
        // is saved without a number from the caller. The link to the order is
        // fk_movimento_cabecalho_servicos, with store and order number written beside it.
        const entidade::Colunas colunas{{"fk_movimento_cabecalho_servicos", &FkCabecalho},
                                        {"empresa", &Empresa},
                                        {"numero_servico", &NumeroServico},
                                        {"ordem", &Ordem},
                                        {"cod_item", &codItem_},
                                        {"nome_item", &NomeItem},
                                        {"unidade", &Unidade},
                                        {"quantidade", &Quantidade},
                                        {"preco_unitario", &PrecoUnitario},
                                        {"desconto", &Desconto},
                                        {"preco_liquido", &PrecoLiquido},
                                        {"sub_total", &SubTotal},
                                        {"opcao", &Opcao},
                                        {"outros", &Outros},
                                        {"impresso", &Impresso},
                                        {"marca", &Marca},
                                        {"localizacao", &Localizacao},
                                        {"qtde_estornada", &QtdeEstornada},
                                        {"status", &Status},
                                        {"placa", &Placa},
                                        {"preco_promocao", &PrecoPromocao},
                                        {"codigo_barras", &CodigoBarras},
                                        {"adicionado_execucao", &AdicionadoEmAndamento},
                                        {"alterado_execucao", &AlteradoEmAndamento},
                                        {"qtd_alterada", &QuantidadeAlterada}};
        return lorvan::AlteraComReplicacao(SqlInsert("movimento_ordem_servicos", colunas), Empresa, false);
    });
}

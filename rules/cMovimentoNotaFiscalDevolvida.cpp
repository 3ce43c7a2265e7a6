/*
 * Inserts one returned invoice item as a row of movimento_nota_fiscal_devolvida and draws numbers
 * for such rows. The two methods are not linked: ProximoPkCodigo returns a number without storing
 * it, and Incluir writes whatever PkCodigo holds, so the caller puts the number in the field
 * between the two calls. Incluir pairs column names with the object's fields, SqlInsert turns the
 * pairs into a statement, and AlteraComReplicacao executes it for the store in Empresa.
 */
#include <rules/cMovimentoNotaFiscalDevolvida.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>

#include <com/Registry.h>

// The text is the name the class is registered under, so code that creates it by name depends on
// this exact spelling.
COM_REGISTER_CLASS(cMovimentoNotaFiscalDevolvida, "Lorvan.cMovimentoNotaFiscalDevolvida");

using namespace entidade;

bool cMovimentoNotaFiscalDevolvida::Incluir() {
    // Building the list and the statement happens inside the lambda too, so an error raised there
    // meets the same handling as one from the database.
    return ProtegeComCaixa("Erro na inclusão do registro!", "\n", "Inclusão Produtos Devolvidos", [&] {
        // Each pair holds the address of a field, so the list must not outlive this object.
        // Swapping two fields of the same type still compiles and puts values in the wrong
        // columns. Some names differ from their column: perc_icms_subst takes AliqSubst and
        // num_retorno_consignacao takes RetConsignacao.
        const Colunas colunas{{"empresa", &Empresa},
                              {"data_de_emissao", &DataEmissao},
                              {"numero", &Numero},
                              {"serie", &Serie},
                              {"codigo_do_grupo", &CodigoGrupo},
                              {"codigo_do_produto", &CodigoProduto},
                              {"servico_produto", &ServicoProduto},
                              {"unidade", &Unidade},
                              {"nome_do_produto", &NomeProduto},
                              {"quantidade", &Quantidade},
                              {"valor_unitario", &ValorUnitario},
                              {"codigo_da_aliquota", &CodigoAliquota},
                              {"valor_total", &ValorTotal},
                              {"porcentagem_do_icms", &PorcentagemIcms},
                              {"valor_icms", &ValorIcms},
                              {"desconto_produto", &DescontoProduto},
                              {"codigo_do_vendedor", &CodigoVendedor},
                              {"codigo_do_cliente", &CodigoCliente},
                              {"base_calculo_icms", &BaseCalculoIcms},
                              {"preco_custo", &PrecoCusto},
                              {"preco_ipi", &PrecoIpi},
                              {"codificacao_fiscal", &CodificacaoFiscal},
                              {"codificacao_fiscal_devolvida", &CodificacaoFiscalDevolvida},
                              {"outros", &Outros},
                              {"influencia_estoque", &InfluenciaEstoque},
                              {"codigo_fiscal_nacional", &CodigoFiscalNacional},
                              {"preco_pis", &PrecoPis},
                              {"preco_cofins", &PrecoCofins},
                              {"preco_custo_medio", &PrecoCustoMedio},
                              {"locacao", &Locacao},
                              {"base_calc_substituicao", &BaseCalcSubstituicao},
                              {"valor_icms_substituicao", &ValorIcmsSubstituicao},
                              {"sequencia", &Sequencia},
                              {"sequencia_devolvida", &SequenciaDevolvida},
                              {"outras_despesas", &OutrasDespesas},
                              {"perc_icms_subst", &AliqSubst},
                              {"perc_red_icms_subst", &RedICMSSubst},
                              {"perc_red_icms", &RedICMS},
                              {"cst", &CST},
                              {"num_retorno_consignacao", &RetConsignacao},
                              {"codigo_barras", &CodigoBarras},
                              {"pk_codigo", &PkCodigo},
                              {"fator_conversao", &FatorConversao}};
        // Empresa serves twice, as the empresa column and as the store given to the replication
        // call, so it must be set before Incluir.
        return lorvan::AlteraComReplicacao(SqlInsert("movimento_nota_fiscal_devolvida", colunas), Empresa, false);
    });
}

int32_t cMovimentoNotaFiscalDevolvida::ProximoPkCodigo(int32_t) {
    return lorvan::ProximaSequenciaPrefixada("movimento_nota_fiscal_devolvida_codigo_seq");
}

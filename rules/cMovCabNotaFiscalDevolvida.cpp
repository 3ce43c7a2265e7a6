/*
 * Inserts the header of a returned invoice as one row of
 * movimento_cabecalho_nota_fiscal_devolvida. Incluir pairs the table's columns with the object's
 * fields, adds the current time, builds the insert and runs it with replication. It numbers
 * nothing itself: the caller fills the fields first, Sequencia among them, for which
 * ProximaSequencia supplies a number.
 */
#include <rules/cMovCabNotaFiscalDevolvida.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/cMovimentoCabecalhoSaida.h>

#include <com/Registry.h>
#include <rt/Format.h>

// COM clients create the class by this text, so changing it breaks them even when the C++ name
// stays.
COM_REGISTER_CLASS(cMovCabNotaFiscalDevolvida, "Lorvan.cMovCabNotaFiscalDevolvida");

using namespace entidade;

// Values go in as the fields hold them, with no check or calculation here: totals, taxes and
// customer data must be complete before the call.
bool cMovCabNotaFiscalDevolvida::Incluir() {
    // The lambda covers the building of the SQL as well as its execution, so a failure in either
    // falls under the same message.
    return ProtegeComCaixa("Erro na inclusão do registro!", "\n", "Inclusão Dados Devolvidos", [&] {
        // Taken from the clock when the insert is built, so the column data holds the moment of
        // recording, while the two issue dates come from the caller's fields. The text form keeps
        // the time of day.
        std::string data = rt::Format(rt::Variant(rt::Now()), "yyyy-mm-dd hh:mm:ss");
        // The list holds addresses, not values, so the local data must stay alive until SqlInsert
        // has run. Some columns differ in name from their fields, such as custo_medio from
        // TotalCustoMedio and modelo_nf from ModeloNota, so pairs cannot be checked by name alone.
        const Colunas colunas{{"empresa", &Empresa},
                              {"data_de_emissao", &DataEmissao},
                              {"numero_nf", &NumeroNf},
                              {"serie_nf", &SerieNf},
                              {"tipo_cliente", &TipoCliente},
                              {"venda", &Venda},
                              {"tipo_do_documento", &TipoDocumento},
                              {"forma_pagamento", &FormaPagamento},
                              {"codigo_do_cliente", &CodigoCliente},
                              {"nome_do_cliente", &NomeCliente},
                              {"pessoa", &Pessoa},
                              {"cgc", &Cgc},
                              {"inscricao_estadual", &InscricaoEstadual},
                              {"endereco", &Endereco},
                              {"bairro", &Bairro},
                              {"cidade", &Cidade},
                              {"uf", &Uf},
                              {"cep", &Cep},
                              {"telefone", &Telefone},
                              {"codigo_do_vendedor", &CodigoVendedor},
                              {"nome_do_vendedor", &NomeVendedor},
                              {"valor_total_produtos", &ValorTotalProdutos},
                              {"base_calculo_do_icms", &BaseCalculoIcms},
                              {"valor_do_icms", &ValorIcms},
                              {"base_calculo_substituicao_icms", &BaseCalculoSubstituicaoIcms},
                              {"valor_icms_substituicao", &ValorIcmsSubstituicao},
                              {"frete", &Frete},
                              {"outras_despesas", &OutrasDespesas},
                              {"valor_do_desconto_produtos", &ValorDescontoProdutos},
                              {"total_da_nota", &TotalNota},
                              {"total_custo", &TotalCusto},
                              {"total_custo_cont", &TotalCustoCont},
                              {"total_ipi", &TotalIpi},
                              {"contribuinte", &Contribuinte},
                              {"numero_movimento_caixa_devolvida", &NumeroMovimentoCaixaDevolvida},
                              {"data_emissao_devolvida", &DataEmissaoDevolvida},
                              {"emissao_dev", &EmissaoDev},
                              {"outros", &Outros},
                              {"tipo_caixa", &TipoCaixa},
                              {"codigo_cidade", &CodigoCidade},
                              {"codigo_regiao", &CodigoRegiao},
                              {"codigo_grupo_cliente", &CodigoGrupoCliente},
                              {"codigo_rota", &CodigoRota},
                              {"codigo_conveniado", &CodigoConveniado},
                              {"tmk", &TMK},
                              {"total_pis", &TotalPis},
                              {"total_cofins", &TotalCofins},
                              {"custo_medio", &TotalCustoMedio},
                              {"custo_medio_cont", &TotalCustoMedioCont},
                              {"sequencia", &Sequencia},
                              {"cod_tabela_preco", &CodTabelaPreco},
                              {"cod_venda_pocket", &CodVendaPocket},
                              {"cod_cad_pocket", &CodCadPocket},
                              {"cod_id_venda_pocket", &CodIdVendaPocket},
                              {"modelo_nf", &ModeloNota},
                              {"fk_forma_faturamento", &FormaFaturamento},
                              {"troca_mercadoria", &TrocaMercadoria},
                              {"valor_total_impostos", &TotalImpostos},
                              {"data", &data},
                              {"id_nfe", &IdNfe}};
        // Empresa serves twice, as a column of the row and as the store handed to the replication.
        return lorvan::AlteraComReplicacao(SqlInsert("movimento_cabecalho_nota_fiscal_devolvida", colunas), Empresa,
                                           false);
    });
}

// The number comes from cMovimentoCabecalhoSaida, so a change to its numbering changes this one
// too. A fresh object is asked, which receives none of this object's fields, and the result is
// only returned: the caller must store it in Sequencia before Incluir.
int32_t cMovCabNotaFiscalDevolvida::ProximaSequencia() { return cMovimentoCabecalhoSaida().ProximaSequencia(); }

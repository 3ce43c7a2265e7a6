/*
 * Writes, deletes and numbers one item row of an incoming invoice. The number takes a path through
 * the host: ProximoPkCodigo returns it, the host passes it to PkCodigo as text, and Incluir writes
 * it as pk_codigo. The item is tied to its header by Sequencia and the document columns, which
 * have to be set to the header's values before Incluir. The register check belongs to the header's
 * insert and is not repeated here. Excluir shares the header's delete function and differs only in
 * the table.
 */
#include <rules/cMovNotaFiscalEntrada.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/cMovCabNotaFiscalEntrada.h>
#include <rules/mdl_Controle.h>

#include <core/cUtlGeral.h>

#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMovNotaFiscalEntrada, "Lorvan.cMovNotaFiscalEntrada");

using namespace entidade;

// Reads "0" until a number has been set, as the field starts at zero.
std::string cMovNotaFiscalEntrada::PkCodigo() const { return std::to_string(pkCodigo_); }

// The conversion runs before the assignment, so a text that raises leaves the earlier number in
// place.
void cMovNotaFiscalEntrada::PkCodigo(std::string_view valor) { pkCodigo_ = rt::CLng(rt::Variant(std::string(valor))); }

// bolSeparacao only chooses the table and is not changed. An exception in the body goes to the
// guard, which gets the label naming this method.
bool cMovNotaFiscalEntrada::Incluir(bool& bolSeparacao) {
    return mdl_Controle::ProtegeEntidade(" cMovNotaFiscalEntrada - Incluir", false, [&] {
        // The fields are written as the host set them: ValorTotal is not checked against
        // Quantidade times ValorUnitario, so the host must keep them consistent. pk_codigo comes
        // from the private field, and an item whose PkCodigo was not set would be written with
        // number 0. checa_lote is listed here, but its SQL text is given separately below.
        const Colunas colunas{{"empresa", &Empresa},
                              {"data_de_entrada", &DataEntrada},
                              {"codigo_do_fornecedor", &CodigoFornecedor},
                              {"numero", &Numero},
                              {"serie", &Serie},
                              {"tipo_do_documento", &TipoDocumento},
                              {"codigo_do_grupo", &CodigoGrupo},
                              {"codigo_do_produto", &CodigoProduto},
                              {"codigo_fornecedor", &CodigoFornecedor},
                              {"unidade", &Unidade},
                              {"nome_do_produto", &NomeProduto},
                              {"quantidade", &Quantidade},
                              {"valor_bruto", &ValorBruto},
                              {"porc_desconto", &PorcDesconto},
                              {"valor_unitario", &ValorUnitario},
                              {"valor_total", &ValorTotal},
                              {"porcentagem_do_ipi", &PorcentagemIpi},
                              {"valor_do_ipi", &ValorIpi},
                              {"perc_icms", &PercIcms},
                              {"base_calculo_icms", &BaseCalculoIcms},
                              {"valor_icms", &ValorIcms},
                              {"preco_custo", &PrecoCusto},
                              {"preco_custo_medio", &PrecoCustoMedio},
                              {"codigo_da_aliquota", &CodigoAliquota},
                              {"codificacao_fiscal", &CodificacaoFiscal},
                              {"reducao_icms", &ReducaoIcms},
                              {"outros", &Outros},
                              {"influencia_estoque", &InfluenciaEstoque},
                              {"garantia_produto", &GarantiaProduto},
                              {"base_calculo_subst", &BaseCalcSubstituicao},
                              {"icms_substituicao", &IcmsSubstituicao},
                              {"outras_despesas", &OutrasDespesas},
                              {"checa_lote", &checalote},
                              {"industria_revenda", &IndustriaRevenda},
                              {"desconto_pe", &DescontoPe},
                              {"sequencia", &Sequencia},
                              {"perc_icms_subst", &AliqICMSSubst},
                              {"perc_red_icms_subst", &RedICMSSubst},
                              {"cst", &CST},
                              {"perc_red_icms", &RedICMS},
                              {"preco_pis", &PrecoPis},
                              {"preco_cofins", &PrecoCofins},
                              {"base_calculo_importacao", &BCImportacao},
                              {"despesas_aduaneiras", &DespAduaneiras},
                              {"imposto_importacao", &ImpostoImportacao},
                              {"valor_iof", &ValorIOF},
                              {"codigo_barras", &CodigoBarras},
                              {"pk_codigo", &pkCodigo_},
                              {"fator_conversao", &FatorConversao},
                              {"valor_iva", &ValorIva}};
        // Both tables take the same column list, so a column added to one has to exist in the
        // other as well. std::to_string turns the byte checalote into digits before it is quoted:
        // 1 becomes the text "1", not the character of code 1.
        return lorvan::AlteraComReplicacao(
            SqlInsert(bolSeparacao ? "movimento_nota_fiscal_entrada_tmp" : "movimento_nota_fiscal_entrada", colunas,
                      {{"checa_lote", cUtlGeral::TextoCitado(std::to_string(checalote))}}),
            Empresa, false);
    });
}

bool cMovNotaFiscalEntrada::Excluir(int32_t pEmpresa, const rt::Date& pDataEntrada, int32_t pNumero,
                                    const std::string& pSerie, int32_t pCodigoFornecedor) {
    // Has to receive the same five values as the header's delete, or the two would act on
    // different documents. Neither delete calls the other, so the caller runs both to remove a
    // whole invoice.
    return ExcluiNotaEntrada("movimento_nota_fiscal_entrada", pEmpresa, pDataEntrada, pNumero, pSerie,
                             pCodigoFornecedor);
}

int32_t cMovNotaFiscalEntrada::ProximoPkCodigo(int32_t) {
    // The number is only returned: pkCodigo_ stays as it was until the host passes the number to
    // PkCodigo. A number taken and then not used is not given back here.
    return lorvan::ProximaSequenciaPrefixada("movimento_nota_fiscal_entrada_codigo_seq");
}

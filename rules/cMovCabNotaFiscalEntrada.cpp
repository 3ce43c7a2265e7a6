/*
 * Writes, deletes and numbers the header row of an incoming invoice. Incluir turns the object's
 * fields into one INSERT text before any write, then hands EscritaAuditada the audit fields and a
 * lambda that does the writing. For a final entry the lambda checks the registers, inserts,
 * records the replication and links the entry as effective; a conference entry goes to the _tmp
 * table and skips the check and the link. Sequencia is written as it stands, so the host stores
 * the result of ProximaSequencia in it first. The item class shares the delete, passing its own
 * table.
 */
#include <rules/cMovCabNotaFiscalEntrada.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mFuncoesDiversas.h>

#include <core/cUtlGeral.h>

#include <ado/Connection.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>

COM_REGISTER_CLASS(cMovCabNotaFiscalEntrada, "Lorvan.cMovCabNotaFiscalEntrada");

using namespace entidade;

namespace entidade {

// The table name goes into the SQL as it is, without quoting, so callers pass a fixed literal: the
// header's Excluir and the items' Excluir each name their own table.
bool ExcluiNotaEntrada(std::string_view tabela, int32_t empresa, const rt::Date& dataEntrada, int32_t numero,
                       const std::string& serie, int32_t codigoFornecedor) {
    try {
        // All five conditions are needed to single out one document: two suppliers can both issue
        // number 1500 of the same series, and without codigo_do_fornecedor the delete would take
        // both. The numbers go in as digits; the series is text and goes through TextoCitado.
        return lorvan::AlteraComReplicacao(
            "DELETE FROM " + std::string(tabela) + " WHERE empresa = " + std::to_string(empresa) +
                " AND data_de_entrada = " + mFuncoesDiversas::FormataDataSql(dataEntrada) +
                " AND numero = " + std::to_string(numero) + " AND serie = " + cUtlGeral::TextoCitado(serie) +
                " AND codigo_do_fornecedor = " + std::to_string(codigoFornecedor),
            empresa, false, true, true);
    } catch (const std::exception&) {
        // An exception ends in the same false as a delete that found no rows, and no box is shown
        // here, so the caller decides what to tell the user.
        return false;
    }
}

} // namespace entidade

// The supplier and the billing form an invoice names (0 names none) are
// stored only while they exist, read FOR SHARE in the invoice's unit: one
// deleted meanwhile fails the invoice, and its delete, coming later, waits
// for the invoice and then finds it.
void cMovCabNotaFiscalEntrada::ExigeCadastros(ado::Connection& conexao) const {
    // One row per register to check. The end of the message is held per row because the Portuguese
    // participle agrees with the noun: cadastrado for the supplier, cadastrada for the billing
    // form.
    struct Cadastro {
        const char* tabela;
        int32_t codigo;
        const char* nome;
        const char* ausente;
    };
    // TipoDocumento holds the code of the billing form here, so it is looked up in
    // forma_faturamento.
    const Cadastro cadastros[] = {{"fornecedor", CodigoFornecedor, "Fornecedor ", " não cadastrado."},
                                  {"forma_faturamento", TipoDocumento, "Forma de faturamento ", " não cadastrada."}};
    // The supplier comes first and the first missing code raises, so when both are missing only
    // the supplier is named. Supplier 77, if absent, gives "Fornecedor 77 não cadastrado."
    for (const Cadastro& c : cadastros)
        if (!CadastroExiste(conexao, c.tabela, c.codigo))
            rt::Raise(rt::errnum::InvalidProcedureCall, c.nome + std::to_string(c.codigo) + c.ausente);
}

// The reference parameters are only read here; nothing is handed back through them.
bool cMovCabNotaFiscalEntrada::Incluir(bool& bolSeparacao, std::string& strTela, int32_t& lngCodigoUsuario,
                                       std::string& strNomeUsuario) {
    try {
        // Kept in a named local because the column list below takes the address of a string, which
        // has to stay alive until SqlInsert has run.
        std::string data = rt::Format(rt::Variant(rt::Now()), "yyyy-mm-dd hh:mm:ss");
        // Pairs each column with the address of its field; some names differ, as quantidade takes
        // Volume and fk_codigo_importacao takes CodigoDI. Two columns get their SQL text from the
        // second list given to SqlInsert. nf_complementar goes through std::to_string, which turns
        // the byte 1 into the digit "1" and not into the character of code 1. codigo_situacao_sped
        // goes through CLng, so "06" is written as 6.
        const Colunas colunas{{"empresa", &Empresa},
                              {"data_de_entrada", &DataEntrada},
                              {"data_de_emissao", &DataEmissao},
                              {"numero", &Numero},
                              {"serie", &Serie},
                              {"modelo_nf", &ModeloNf},
                              {"tipo_do_documento", &TipoDocumento},
                              {"codificacao_fiscal", &CodificacaoFiscal},
                              {"codigo_do_fornecedor", &CodigoFornecedor},
                              {"nome_fornecedor", &NomeFornecedor},
                              {"uf", &Uf},
                              {"cgc", &Cgc},
                              {"inscricao_estadual", &InscricaoEstadual},
                              {"valor_total_produtos", &ValorTotalProdutos},
                              {"base_calculo_do_icms", &BaseCalculoIcms},
                              {"valor_do_icms", &ValorIcms},
                              {"base_calculo_substituicao_icms", &BaseCalculoSubstituicaoIcms},
                              {"valor_icms_substituicao", &ValorIcmsSubstituicao},
                              {"valor_ipi", &ValorIpi},
                              {"frete", &Frete},
                              {"frete_conhecimento", &FreteConhecimento},
                              {"seguro", &Seguro},
                              {"outras_despesas", &OutrasDespesas},
                              {"valor_do_desconto", &ValorDesconto},
                              {"total_da_nota", &TotalNota},
                              {"total_custo", &TotalCusto},
                              {"numero_movimento_caixa", &NumeroMovimentoCaixa},
                              {"impresso_nf", &ImpressoNf},
                              {"imposto_retido", &ImpostoRetido},
                              {"atualiza_custo", &AtualizaCusto},
                              {"codigo_transportadora", &CodigoTransportadora},
                              {"placa", &Placa},
                              {"uf_placa", &UfPlaca},
                              {"tipo_frete", &TipoFrete},
                              {"observacoes", &Observacoes},
                              {"usuario", &Usuario},
                              {"calculo_nota", &CalculoNota},
                              {"atualiza_carteira", &AtualizaCarteira},
                              {"atualiza_caixa", &AtualizaCaixa},
                              {"tipo_caixa", &TipoCaixa},
                              {"data_caixa", &DataCaixa},
                              {"data_chegada", &DataChegada},
                              {"sequencia", &Sequencia},
                              {"total_pis", &TotalPis},
                              {"total_cofins", &TotalCofins},
                              {"total_importacao", &TotalImportacao},
                              {"quantidade", &Volume},
                              {"especie", &Especie},
                              {"peso_bruto", &PesoBruto},
                              {"peso_liquido", &PesoLiquido},
                              {"fk_codigo_importacao", &CodigoDI},
                              {"conta_consumo", &ContaConsumo},
                              {"fk_codigo_conta_consumo", &CodigoContaConsumo},
                              {"chave_acesso_nfe", &ChaveAcesso},
                              {"nf_complementar", &NotaComplementar},
                              {"valor_total_impostos", &TotalImpostos},
                              {"codigo_situacao_sped", &CodigoSituacaoDocumento},
                              {"data", &data},
                              {"prazo_medio", &PrazoMedio},
                              {"id_nfe", &IdNfe},
                              {"fornecedor_simples_nacional", &FornecedorSimplesNacional}};
        // The situation code is a number: a text that is not one stops here,
        // before anything is written.
        const std::string sql = SqlInsert(
            bolSeparacao ? "movimento_cabecalho_nota_fiscal_entrada_tmp" : "movimento_cabecalho_nota_fiscal_entrada",
            colunas,
            {{"nf_complementar", cUtlGeral::TextoCitado(std::to_string(NotaComplementar))},
             {"codigo_situacao_sped", std::to_string(rt::CLng(rt::Variant(CodigoSituacaoDocumento)))}});
        // Built before the unit starts, so a failure while formatting leaves nothing written. The
        // mask gives the total two decimals and at least one digit before them.
        const std::string historico =
            std::string(bolSeparacao ? "Inclusão de entrada em conferência: " : "Inclusão da Nota Fiscal de Entrada: ") +
            std::to_string(Numero) + ", Valor R$: " + rt::Format(rt::Variant(TotalNota), "##,###,##0.00") + " - " +
            NomeFornecedor + ",Data de Entrada: " + rt::CStr(rt::Variant(DataEntrada)) + " Seq." +
            std::to_string(Sequencia);
        // Held once so that the register check, the header insert and the link row run on the same
        // connection, and the shared locks of the check cover the insert.
        auto& conexao = lorvan::Conexao();
        // The audit fields go in the order user code, user name, text and screen. The Aviso
        // parameter stays unnamed because no branch here sets a message of its own.
        return EscritaAuditada(conexao, {std::to_string(lngCodigoUsuario), strNomeUsuario, historico, strTela},
                               [&](Aviso&) {
                                   // Must come before the insert, so that the supplier and the
                                   // billing form are already locked when the header naming them
                                   // is written. A conference entry may name ones that are not
                                   // registered yet.
                                   if (!bolSeparacao) ExigeCadastros(conexao);
                                   // Fewer than one row means the header was not stored, and the
                                   // lambda stops before a replication row is made for it.
                                   if (lorvan::Executa(conexao, sql) < 1) return false;
                                   // Records the very text that was executed, so the replicated
                                   // header carries the same data moment as this one.
                                   if (!mFuncoesDiversas::GravaReplicacao(sql, Empresa)) return false;
                                   // Links the final entry by store and Sequencia, the same values
                                   // the header was just written with: store 2 and sequence 15
                                   // give VALUES (2, 15). A conference entry is not in the final
                                   // table and gets no link.
                                   if (!bolSeparacao)
                                       lorvan::ExecutaAuxiliar(
                                           conexao, "INSERT INTO tb_movimentacoes_fiscais_efetivadas (fk_empresa, "
                                                    "fk_entrada) VALUES (" +
                                                        std::to_string(Empresa) + ", " + std::to_string(Sequencia) +
                                                        ")");
                                   return true;
                               });
    } catch (const std::exception& e) {
        // A situation code that is not a number also ends here, before the connection has been
        // asked for.
        CaixaSimples("Erro na atualização da cabeçalho da nota " + Descricao(e));
        return false;
    }
}

// Works from its arguments alone; the object's own fields play no part. The items are in another
// table and need their own call, cMovNotaFiscalEntrada::Excluir, with the same five values.
bool cMovCabNotaFiscalEntrada::Excluir(int32_t pEmpresa, const rt::Date& pDataEntrada, int32_t pNumero,
                                       const std::string& pSerie, int32_t pCodigoFornecedor) {
    // Replicated under the store of the invoice, as its items are.
    return ExcluiNotaEntrada("movimento_cabecalho_nota_fiscal_entrada", pEmpresa, pDataEntrada, pNumero, pSerie,
                             pCodigoFornecedor);
}

int32_t cMovCabNotaFiscalEntrada::ProximaSequencia() {
    const auto& estado = lorvan::Estado();
    // Passes the function Conexao, not a connection, so a failure to get one happens inside the
    // helper, which can still answer with its box and the final 1. The number is returned and not
    // stored in Sequencia.
    return ProximoNumeroComCaixa(lorvan::Conexao, "movimento_cabecalho_nota_fiscal_entrada_sequencia_seq",
                                 estado.central, estado.sequenciaCentral, 1);
}

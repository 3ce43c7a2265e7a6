#include <rules/cContasPagas.h>

#include <rules/Amarracao.h>
#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mFuncoesDiversas.h>

#include <core/cUtlGeral.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Format.h>

COM_REGISTER_CLASS(cContasPagas, "Lorvan.cContasPagas");

using namespace entidade;

namespace {

constexpr std::string_view kTabelaContasPagas = "contas_pagas";
constexpr std::string_view kSequenciaContasPagas = "contas_pagas_sequencia_seq";

std::string NumeroInteiroContasPagas(double v) {
    return std::to_string(rt::CLng(rt::Variant(v)));
}

} // namespace

entidade::Colunas cContasPagas::Colunas() {
    return {
        {"empresa", &Empresa},
        {"sequencia", &Sequencia},
        {"numero_do_documento", &NumeroDocumento},
        {"codigo", &codigo},
        {"nome", &Nome},
        {"tipo_documento", &TipoDocumento},
        {"nome_documento", &NomeDocumento},
        {"data_de_entrada", &DataEntrada},
        {"data_de_emissao", &DataEmissao},
        {"data_do_vencimento", &DataVencimento},
        {"data_da_baixa", &DataBaixa},
        {"valor_a_pagar", &ValorAPagar},
        {"valor_pago", &ValorPago},
        {"valor_restante", &ValorRestante},
        {"valor_juros", &ValorJuros},
        {"codigo_portador", &CodigoPortador},
        {"nome_portador", &NomePortador},
        {"numero_da_conta", &NumeroConta},
        {"nome_conta", &NomeConta},
        {"numero_nf", &NumeroNf},
        {"serie_nf", &SerieNf},
        {"perdidos", &Perdidos},
        {"observacoes", &Observacoes},
        {"desconto", &Desconto},
        {"seq_contas_apagar", &SeqContasApagar},
        {"cod_custo", &CodCusto},
        {"codigo_usuario", &CodUsuario},
        {"data", &Data, true},  // read straight as a date: a NULL is a copy error
        {"hora", &Hora},
        {"tipo_pessoa", &TipoPessoa},
    };
}

bool cContasPagas::LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia) {
    return LeLinhaComCaixa(
        lorvan::Conexao,
        SqlSelect(Colunas(), kTabelaContasPagas,
                  " WHERE empresa = " + std::to_string(pEmpresa) + " AND sequencia = " + std::to_string(pSequencia)),
        Colunas(), Copia::Estrita);
}

int32_t cContasPagas::ProximaSequencia(int32_t) {
    return lorvan::ProximaSequenciaPrefixada(kSequenciaContasPagas);
}

bool cContasPagas::Incluir(std::string_view strTela) {
    return ComRetentativa(retentativa_, [&] { return IncluirUmaVez(strTela); }, lorvan::EmTransacao);
}

bool cContasPagas::IncluirUmaVez(std::string_view strTela) {
    auto& conexao = lorvan::Conexao();
    Sequencia = lorvan::NumeroDaSequencia(kSequenciaContasPagas);
    const std::string sql = SqlInsert(
        kTabelaContasPagas, Colunas(),
        {{"numero_nf", cUtlGeral::TextoCitado(NumeroInteiroContasPagas(NumeroNf))},
         {"hora", cUtlGeral::TextoCitado(rt::Format(rt::Variant(rt::CDate(rt::Variant(Hora))), "hh:mm:ss"))}});
    const std::string historico = "Inclusão do título pago: " + NumeroDocumento + ", Valor R$: " +
                                  ValorHistorico(ValorPago) + " - " + Nome + ", Seq." + std::to_string(Sequencia);
    return EscritaAuditada(conexao, {std::to_string(CodUsuario), "", historico, std::string(strTela)},
                           [&](Aviso& aviso) {
                               // The supplier is stored only while it exists.
                               if (!CadastroExiste(conexao, "fornecedor", codigo)) {
                                   aviso.Define("Erro na inclusão do registro");
                                   return false;
                               }
                               if (lorvan::Executa(conexao, sql) < 1) return false;
                               if (!mFuncoesDiversas::GravaReplicacao(sql, Empresa)) return false;
                               if (amarracao::Persistir(amarracao::Titulo::Pago, Empresa, Sequencia, TipoDocumento,
                                                        "cContasAPagar  - PersistirRelacaoAmarracao"))
                                   return true;
                               aviso.Define("Erro na inclusão do registro");
                               return false;
                           });
}

bool cContasPagas::Alterar(int32_t pEmpresa, int32_t pSequencia, std::string_view strTela) {
    return ProtegeComCaixa("Erro na alteração do registro!", "\n", "Alteração Contas Pagas", [&] {
        auto& conexao = lorvan::Conexao();
        const std::string sql =
            SqlUpdate(kTabelaContasPagas, Colunas(),
                      "empresa = " + std::to_string(pEmpresa) + "   AND sequencia = " + std::to_string(pSequencia),
                      {{"numero_nf", NumeroInteiroContasPagas(NumeroNf)}});
        const std::string historico = "Alteração do título pago: " + NumeroDocumento + ", Valor R$: " +
                                      ValorHistorico(ValorPago) + " - " + Nome + ", Seq." + std::to_string(pSequencia);
        return EscritaAuditada(conexao, {std::to_string(CodUsuario), "", historico, std::string(strTela)},
                               [&](Aviso& aviso) {
                                   if (!CadastroExiste(conexao, "fornecedor", codigo)) {
                                       aviso.Define("Não foi possível atualizar o registro!");
                                       return false;
                                   }
                                   const int64_t linhas = lorvan::Executa(conexao, sql);
                                   if (linhas > 0 && !mFuncoesDiversas::GravaReplicacao(sql, Empresa)) return false;
                                   if (linhas > 0 &&
                                       amarracao::Atualizar(amarracao::Titulo::Pago, Empresa, Sequencia, TipoDocumento,
                                                            "cContasAPagar  - AtualizarRelacaoAmarracao"))
                                       return true;
                                   aviso.Define("Não foi possível atualizar o registro!");
                                   return false;
                               });
    });
}

bool cContasPagas::Excluir(int32_t pEmpresa, int32_t pSequencia, int32_t lngCodUsuario,
                           const rt::Variant& strNomeUsuario, std::string_view strTela,
                           std::string_view strNumeroDocumento, std::string_view strNome, std::string_view strValor,
                           int32_t lngCodigoTipoDeDocumento) {
    return ProtegeComCaixa("Erro na Exclusão do Registro!", "\r", "Atenção!'", [&] {
        auto& conexao = lorvan::Conexao();
        const std::string historico = "Exclusão do título pago: " + std::string(strNumeroDocumento) + ", Valor R$: " +
                                      ValorHistorico(strValor) + " - " + std::string(strNome) + ", Seq." +
                                      std::to_string(pSequencia);
        return EscritaAuditada(
            conexao, {std::to_string(lngCodUsuario), rt::CStr(strNomeUsuario), historico, std::string(strTela)},
            [&](Aviso& aviso) {
                if (!amarracao::Excluir(amarracao::Titulo::Pago, pEmpresa, pSequencia, lngCodigoTipoDeDocumento,
                                        amarracao::Exclusao::ComTipoExigida,
                                        "cContasAPagar  - ExcluirRelacaoAmarracao")) {
                    aviso.Define("Não foi possível desbloquear o registro!", "Atenção", dlg::vbCritical);
                    return false;
                }
                const std::string sql = "DELETE FROM contas_pagas WHERE empresa = " + std::to_string(pEmpresa) +
                                        " AND sequencia = " + std::to_string(pSequencia);
                if (lorvan::Executa(conexao, sql) < 1) {
                    // The link row removed above comes back with the unit.
                    aviso.Define("Registro não localizado para Exclusão!\r", "Atenção!'", dlg::vbCritical);
                    return false;
                }
                return mFuncoesDiversas::GravaReplicacao(sql, pEmpresa);
            });
    });
}

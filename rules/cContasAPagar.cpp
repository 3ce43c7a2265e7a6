#include <rules/cContasAPagar.h>

#include <rules/Amarracao.h>
#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mFuncoesDiversas.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>

#include <cmath>

COM_REGISTER_CLASS(cContasAPagar, "Lorvan.cContasAPagar");

using namespace entidade;

namespace {

constexpr std::string_view kTabelaContasAPagar = "contas_apagar";
constexpr std::string_view kSequenciaContasAPagar = "contas_apagar_sequencia_seq";

std::string NumeroInteiro(double v) { return std::to_string(rt::CLng(rt::Variant(v))); }

} // namespace

entidade::Colunas cContasAPagar::Colunas() {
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
        {"data_prorrogacao", &DataProrrogacao},
        {"data_previsao", &DataPrevisao},
        {"valor", &valor},
        {"desconto", &Desconto},
        {"valor_juros", &ValorJuros},
        {"valor_restante", &ValorRestante},
        {"codigo_portador", &CodigoPortador},
        {"nome_portador", &NomePortador},
        {"numero_da_conta", &NumeroConta},
        {"nome_conta", &NomeConta},
        {"numero_nf", &NumeroNf},
        {"serie_nf", &SerieNf},
        {"perdidos", &Perdidos},
        {"observacoes", &Observacoes},
        {"codigo_usuario", &CodigoUsuario},
        {"nome_usuario", &NomeUsuario},
        {"data", &Data},
        {"time", &Time},
        {"cod_custo", &CodCusto},
        {"tipo_pessoa", &TipoPessoa},
    };
}

bool cContasAPagar::LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia) {
    return LeLinhaComCaixa(
        lorvan::Conexao,
        SqlSelect(Colunas(), kTabelaContasAPagar,
                  " WHERE sequencia = " + std::to_string(pSequencia) + " AND empresa = " + std::to_string(pEmpresa)),
        Colunas(), Copia::Estrita);
}

bool cContasAPagar::ExisteDocumento(std::string_view pCondicao) {
    return LeLinha(lorvan::Conexao(), SqlSelect(Colunas(), kTabelaContasAPagar, " WHERE " + std::string(pCondicao)),
                   Colunas(), Copia::Estrita);
}

int32_t cContasAPagar::ProximaSequencia(int32_t) {
    return lorvan::ProximaSequenciaPrefixada(kSequenciaContasAPagar);
}

bool cContasAPagar::Incluir(std::string_view fSequencia, std::string_view strTela) {
    // A number that is no number fails at once: trying it again would fail
    // the same way.
    int32_t numero = 0;
    try {
        numero = rt::CLng(rt::Variant(std::string(fSequencia)));
    } catch (const rt::Error& e) {
        CaixaErro(retentativa_.texto + "\n" + e.Description(), retentativa_.titulo);
        return false;
    }
    retentativa_.numeroDaSequencia = numero == 0;
    bool primeira = true;
    return ComRetentativa(
        retentativa_,
        [&] {
            const int32_t n = primeira || numero > 0 ? numero : 0;
            primeira = false;
            return IncluirUmaVez(n, strTela);
        },
        lorvan::EmTransacao);
}

bool cContasAPagar::IncluirUmaVez(int32_t fSequencia, std::string_view strTela) {
    auto& conexao = lorvan::Conexao();
    Sequencia = fSequencia != 0 ? fSequencia : lorvan::NumeroDaSequencia(kSequenciaContasAPagar);
    const std::string sql = SqlInsert(kTabelaContasAPagar, Colunas(), {{"numero_nf", NumeroInteiro(NumeroNf)}});
    const std::string historico = "Inclusão do título a Pagar: " + NumeroDocumento + ", Valor R$: " +
                                  ValorHistorico(valor) + " - " + Nome + ", Seq." + std::to_string(Sequencia);
    return EscritaAuditada(conexao, {std::to_string(CodigoUsuario), NomeUsuario, historico, std::string(strTela)},
                           [&](Aviso& aviso) {
                               // The supplier is stored only while it exists.
                               if (!CadastroExiste(conexao, "fornecedor", codigo)) {
                                   aviso.Define("Erro na inclusão do registro");
                                   return false;
                               }
                               if (lorvan::Executa(conexao, sql) < 1) return false;
                               if (!mFuncoesDiversas::GravaReplicacao(sql, Empresa)) return false;
                               if (amarracao::Persistir(amarracao::Titulo::Pagar, Empresa, Sequencia, TipoDocumento,
                                                        "cContasAPagar  - PersistirRelacaoAmarracao"))
                                   return true;
                               aviso.Define("Erro na inclusão do registro");
                               return false;
                           });
}

bool cContasAPagar::Alterar(int32_t pSequencia, std::string_view strTela) {
    return ProtegeComCaixa("Erro na alteração do registro", "\n", "Alteração Contas a Pagar!", [&] {
        auto& conexao = lorvan::Conexao();
        const std::string sql =
            SqlUpdate(kTabelaContasAPagar, Colunas(),
                      "sequencia = " + std::to_string(pSequencia) + " AND empresa = " + std::to_string(Empresa),
                      {{"numero_nf", NumeroInteiro(NumeroNf)}});
        const std::string historico = "Alteração do título: " + NumeroDocumento + ", Valor R$: " +
                                      ValorHistorico(valor) + " - " + Nome + ", Seq." + std::to_string(Sequencia);
        return EscritaAuditada(
            conexao, {std::to_string(CodigoUsuario), NomeUsuario, historico, std::string(strTela)}, [&](Aviso& aviso) {
                if (!CadastroExiste(conexao, "fornecedor", codigo)) {
                    aviso.Define("Não foi possível atualizar o registro!");
                    return false;
                }
                const int64_t linhas = lorvan::Executa(conexao, sql);
                if (linhas > 0 && !mFuncoesDiversas::GravaReplicacao(sql, Empresa)) return false;
                // The link row is looked for under the properties' key.
                if (linhas > 0 && amarracao::Atualizar(amarracao::Titulo::Pagar, Empresa, Sequencia, TipoDocumento,
                                                       "cContasAPagar  - AtualizarRelacaoAmarracao"))
                    return true;
                aviso.Define("Não foi possível atualizar o registro!");
                return false;
            });
    });
}

bool cContasAPagar::Excluir(int32_t lngSequencia, int32_t pEmpresa, int32_t lngCodUsuario,
                            const rt::Variant& strNomeUsuario, std::string_view strTela,
                            std::string_view strNumeroDocumento, std::string_view strNome, std::string_view strValor,
                            int32_t lngCodigoTipoDeDocumento) {
    return ProtegeComCaixa("Erro na Exclusão do Registro!", "\r", "Atenção", [&] {
        auto& conexao = lorvan::Conexao();
        const std::string historico = "Exclusão do título a Pagar: " + std::string(strNumeroDocumento) +
                                      ", Valor R$: " + ValorHistorico(strValor) + " - " + std::string(strNome) +
                                      " Seq: " + std::to_string(lngSequencia);
        return EscritaAuditada(
            conexao, {std::to_string(lngCodUsuario), rt::CStr(strNomeUsuario), historico, std::string(strTela)},
            [&](Aviso& aviso) {
                if (!amarracao::Excluir(amarracao::Titulo::Pagar, pEmpresa, lngSequencia, lngCodigoTipoDeDocumento,
                                        amarracao::Exclusao::ComTipo, "cContasAPagar  - ExcluirRelacaoAmarracao")) {
                    aviso.Define("Não foi possível desbloquear o registro!", "Atenção", dlg::vbCritical);
                    return false;
                }
                const std::string sql = "DELETE FROM contas_apagar WHERE empresa = " + std::to_string(pEmpresa) +
                                        " AND sequencia = " + std::to_string(lngSequencia);
                if (lorvan::Executa(conexao, sql) < 1) {
                    aviso.Define("Título Não Localizado para Exclusão!", "Atenção", dlg::vbCritical);
                    return false;
                }
                return mFuncoesDiversas::GravaReplicacao(sql, pEmpresa);
            });
    });
}

bool cContasAPagar::AlterarSintetico(std::string_view pCondicao, std::string_view pEmpresa, int32_t pSequencia) {
    const int32_t empresa = rt::CLng(rt::Variant(std::string(pEmpresa)));
    return lorvan::AlteraComReplicacao("UPDATE contas_apagar SET " + std::string(pCondicao) + " WHERE empresa = " +
                                           std::to_string(empresa) + " AND sequencia = " + std::to_string(pSequencia),
                                       empresa, false);
}

bool cContasAPagar::InsertExclusão(std::string_view pCondicao, int32_t pEmpresa) {
    return lorvan::AlteraComReplicacao(
        // Sequences repeat per store: only the given store's titles are archived.
        "INSERT INTO contas_apagar_exclusao SELECT * FROM contas_apagar WHERE empresa = " + std::to_string(pEmpresa) +
            " AND (" + std::string(pCondicao) + ")",
        pEmpresa, false);
}

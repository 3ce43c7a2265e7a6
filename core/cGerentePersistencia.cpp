#include <core/cGerentePersistencia.h>

#include <core/ConexaoAvulsa.h>
#include <core/InstrucoesEnviadas.h>
#include <core/ProtegeChamada.h>
#include <core/ReplicacaoSql.h>
#include <core/UnidadeConexao.h>
#include <core/cConn.h>
#include <core/cDPDadosConexao.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cPilha.h>
#include <core/cUtlGeral.h>

#include <ado/Connection.h>
#include <ado/ExecuteEach.h>
#include <ado/Recordset.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr std::string_view kOrigemNaoQuery = "cGeerentePersistencia - ExecutaNaoQuery";

// A box of a writer: shown when a box service exists; without one the False
// result still tells the caller.
void MostraCaixa(const std::string& texto, int botoes, std::string_view titulo) {
    SemFalhaDeCaixa([&] { dlg::MsgBox(texto, botoes, titulo); });
}

std::string TextoInsert(std::string_view tabela, std::string_view campos, std::string_view valores) {
    std::string statement = "INSERT INTO ";
    statement += tabela;
    statement += " (";
    statement += campos;
    statement += ") VALUES (";
    statement += valores;
    statement += ")";
    return statement;
}

[[noreturn]] void SemConexao() {
    rt::Raise(rt::errnum::ObjectNotSet, "Não há conexão com o banco de dados");
}

} // namespace

cGerentePersistencia::cGerentePersistencia() {
    pilha_ = Prps().Pilha();
    dadosConexao_ = Prps().DadosConexao();
}

cGerentePersistencia::~cGerentePersistencia() = default;

cGerentePrpsCompartilhadas& cGerentePersistencia::Prps() {
    if (!prps_) prps_ = std::make_unique<cGerentePrpsCompartilhadas>();
    return *prps_;
}

std::shared_ptr<ado::Recordset> cGerentePersistencia::Registro() {
    if (!registro_) registro_ = std::make_shared<ado::Recordset>();
    return registro_;
}

std::shared_ptr<cConn> cGerentePersistencia::Conexao() {
    if (!conexao_) conexao_ = std::make_shared<cConn>();
    return conexao_;
}

void cGerentePersistencia::SetConexao(std::shared_ptr<cConn> conexao) { conexao_ = std::move(conexao); }

bool cGerentePersistencia::TemConexao() { return conexao_ && conexao_->Connection(); }

void cGerentePersistencia::AbrirConexao(bool bolEmpilhar) {
    if (bolEmpilhar) {
        if (!pilha_) rt::Raise(rt::errnum::ObjectNotSet, "Contador de conexões não compartilhado");
        pilha_->Push("");
    }
    if (auto publicado = Prps().ConexaoAtiva()) {
        // A connection handed in to this manager while another one is
        // published (a journal put on the entities' connection) stays its
        // own: switching back would split its caller's transaction.
        if (conexao_ && conexao_ != publicado && conexao_->UtilizaConexaoGlobal()) return;
        conexao_ = std::move(publicado);
        RetomaConexao();
        return;
    }
    if (!dadosConexao_) rt::Raise(rt::errnum::ObjectNotSet, "Dados de conexão não compartilhados");
    auto holder = Conexao();
    holder->Conectar(dadosConexao_->StringConexao());
    Prps().CompartilharObj(PropriedadesCompartilhadas::conexaoAtiva, holder);
    empresa_ = Prps().EmpresaLogada();
}

void cGerentePersistencia::RetomaConexao() {
    // Nothing is sent again: a statement the lost connection cut was
    // reported failed; only the next one goes out on the new connection.
    if (!dadosConexao_ || conexao_->UtilizaConexaoGlobal()) return;
    const auto& atual = conexao_->Connection();
    if (atual && (atual->InTransaction() || !atual->Lost())) return;
    conexao_->Conectar(dadosConexao_->StringConexao());
}

void cGerentePersistencia::FechaConexao() {
    if (!pilha_) rt::Raise(rt::errnum::ObjectNotSet, "Contador de conexões não compartilhado");
    pilha_->Pop();
    if (!pilha_->PilhaVazia()) return;
    auto holder = Conexao();
    if (holder->UtilizaConexaoGlobal()) return;
    if (dadosConexao_ && dadosConexao_->ExtraNet) return;
    holder->FechaConexao();
    registro_.reset();
    // Only the holder that is published may take the shared connection down:
    // a manager with a holder of its own closing it would split the
    // transaction of everyone else in two.
    auto publicado = Prps().ConexaoAtiva();
    if (!publicado || publicado == holder) Prps().CompartilharObj(PropriedadesCompartilhadas::conexaoAtiva, nullptr);
}

void cGerentePersistencia::FechaConexaoExtranet() {
    if (dadosConexao_) dadosConexao_->ExtraNet = false;
    FechaConexao();
}

int64_t cGerentePersistencia::Executa(std::string_view query) {
    if (!TemConexao()) SemConexao();
    GravadorInstrucoes::Anota(query);
    long linhas = 0;
    conexao_->Connection()->Execute(query, &linhas, ado::adCmdText | ado::adExecuteNoRecords);
    return linhas;
}

int16_t cGerentePersistencia::ExecutaNaoQuery(std::string_view query) {
    return ProtegeChamada(kOrigemNaoQuery, int16_t{0}, [&]() -> int16_t {
        AbrirConexao(false);
        if (!TemConexao()) return 0;
        const int64_t linhas = Executa(query);
        // More rows than a 16-bit count holds is still a success.
        if (linhas > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
        return static_cast<int16_t>(linhas);
    });
}

std::shared_ptr<ado::Recordset> cGerentePersistencia::AbreRegistro(std::string_view query, int32_t lngQtdReg) {
    std::string texto(query);
    // On a line of its own: a query that ends in a "--" comment is still
    // limited.
    if (lngQtdReg > 0) texto += "\nLIMIT " + std::to_string(lngQtdReg);
    GravadorInstrucoes::Anota(texto);
    auto registro = Registro();
    registro->SetCursorLocation(ado::adUseClient);
    registro->Open(texto, conexao_->Connection(), ado::adOpenForwardOnly, ado::adLockReadOnly,
                   ado::adOptionUnspecified);
    return registro;
}

std::shared_ptr<ado::Recordset> cGerentePersistencia::ExecutaQuery(std::string_view query, int32_t lngQtdReg) {
    return ProtegeChamada("cGerentePersistencia - ExecutaQuery", std::shared_ptr<ado::Recordset>(),
                          [&]() -> std::shared_ptr<ado::Recordset> {
                              AbrirConexao(false);
                              if (!TemConexao()) return nullptr;
                              return AbreRegistro(query, lngQtdReg);
                          });
}

std::shared_ptr<ado::Recordset> cGerentePersistencia::AbreConsulta(std::string_view query, int32_t lngQtdReg) {
    AbrirConexao(false);
    if (!TemConexao()) SemConexao();
    return AbreRegistro(query, lngQtdReg);
}

std::shared_ptr<ado::Recordset> cGerentePersistencia::ConsultaComParametros(std::string_view query,
                                                                          const std::vector<std::string>& parametros) {
    AbrirConexao(false);
    if (!TemConexao()) SemConexao();
    return conexao_->Connection()->Execute(query, parametros);
}

bool cGerentePersistencia::GravaLinhasReplicacao(std::string_view statement, int32_t Empresa, bool bolGravaReplCad) {
    if (!GravaReplicacao(statement, Empresa)) return false;
    if (bolGravaReplCad && !GravaReplicacaoCadastro(statement, Empresa)) return false;
    return true;
}

bool cGerentePersistencia::ReplicacaoDevida(int32_t Empresa, bool bolGravaReplCad) {
    return bolGravaReplCad || (Prps().UtilizaReplicacao() && Empresa > 0);
}

bool cGerentePersistencia::EmUnidade(const std::function<bool()>& corpo) {
    AbrirConexao(false);
    if (!TemConexao()) return false;
    const std::shared_ptr<ado::Connection> conexao = conexao_->Connection();
    return ExecutaEmUnidade(*conexao, corpo);
}

namespace {

// A change and its replication row sent in one text, inside a unit: true
// when the change hit a row. A refusal by the server leaves incerto set
// (which of the two was refused is not known), with the error not reported.
bool ExecutaJuntoDaLinha(cGerentePersistencia& g, const std::string& statement, int32_t Empresa, bool& incerto) {
    const std::string linha = replicacao::SqlLinhaReplicacao(Empresa, statement);
    const int16_t alteradas = ProtegeChamada(kOrigemNaoQuery, int16_t{0}, [&]() -> int16_t {
        g.AbrirConexao(false);
        const std::shared_ptr<ado::Connection> conexao = g.Conexao()->Connection();
        if (!conexao) return 0;
        GravadorInstrucoes::Anota(statement);
        GravadorInstrucoes::Anota(linha);
        std::vector<long> linhas;
        try {
            // The line break ends a "--" comment the change may close with.
            ado::ExecuteEach(*conexao, statement + "\n;\n" + linha, linhas);
        } catch (const rt::Error& e) {
            // A lost connection, a lock or a deadlock are the change's own
            // (the row insert takes no lock another station holds), and a
            // lost unit must not be sent again: reported as before.
            if (e.Number() != ado::kErrProvider || conexao->Lost()) throw;
            incerto = true;
            return 0;
        }
        if (linhas.size() != 2 || linhas[1] < 1) {
            incerto = true;  // sent apart, the row that did not go in is reported
            return 0;
        }
        return static_cast<int16_t>(std::clamp<long>(linhas[0], 0, std::numeric_limits<int16_t>::max()));
    });
    return !incerto && alteradas >= 1;
}

}  // namespace

bool cGerentePersistencia::ExecutaComReplicacao(const std::string& statement, int32_t Empresa, bool bolGravaReplCad) {
    // A change whose replication rows did not go in must not stay: the other
    // stores would never get it, and the retry would hit its own key.
    if (!ReplicacaoDevida(Empresa, bolGravaReplCad)) return ExecutaNaoQuery(statement) >= 1;
    // The usual change, one statement with the one row of Replicacao, goes
    // with its row in a single round trip to the server (two statements
    // sent apart would make three with the unit's own).
    if (!bolGravaReplCad && statement.find(';') == std::string::npos) {
        bool incerto = false;
        const bool feito = EmUnidade([&] { return ExecutaJuntoDaLinha(*this, statement, Empresa, incerto); });
        if (!incerto) return feito;
        // The server refused one of the two, and the unit is undone: sent
        // apart, they tell which, and each failure is reported as its own.
    }
    return EmUnidade([&] {
        if (ExecutaNaoQuery(statement) < 1) return false;
        return GravaLinhasReplicacao(statement, Empresa, bolGravaReplCad);
    });
}

bool cGerentePersistencia::InserirRecordset(std::string_view pTabela, std::string_view pCampos,
                                            std::string_view pValores, int32_t Empresa, bool bolGravaReplCad) {
    return ProtegeComCaixa("Inserir Registro", false, [&] {
        std::string statement;
        if (!rt::Trim(pCampos).empty()) {
            statement = TextoInsert(pTabela, pCampos, pValores);
        } else if (!rt::Trim(pTabela).empty()) {
            statement = "INSERT INTO ";
            statement += pTabela;
            statement += " ";
            statement += pValores;
        } else {
            statement = std::string(pValores);
        }
        return ExecutaComReplicacao(statement, Empresa, bolGravaReplCad);
    }, "Erro na Atualização do Registro\n");
}

std::optional<int64_t> cGerentePersistencia::InserirRetornandoChave(std::string_view pTabela,
                                                                   std::string_view pCampos,
                                                                   std::string_view pValores,
                                                                   std::string_view colunaChave, int32_t Empresa,
                                                                   bool bolGravaReplCad) {
    return ProtegeComCaixa("Inserir Registro", std::optional<int64_t>(), [&]() -> std::optional<int64_t> {
        cUtlGeral::ExigeIdentificador(pTabela);
        cUtlGeral::ExigeIdentificador(colunaChave);
        const std::string statement = TextoInsert(pTabela, pCampos, pValores) + " RETURNING " + std::string(colunaChave);
        std::optional<int64_t> chave;
        auto insere = [&] {
            chave = ProtegeChamada(kOrigemNaoQuery, std::optional<int64_t>{}, [&]() -> std::optional<int64_t> {
                AbrirConexao(false);
                if (!TemConexao()) return std::nullopt;
                auto rs = conexao_->Connection()->Execute(statement);
                if (!rs || rs->State() != ado::adStateOpen) return std::nullopt;
                std::optional<int64_t> lida;
                if (!rs->Eof()) {
                    const rt::Variant v = (*rs)(0L);
                    if (!v.IsNull() && !v.IsEmpty()) lida = static_cast<int64_t>(rt::CDbl(v));
                }
                rs->Close();
                return lida;
            });
            return chave.has_value();
        };
        // The other stores replay the insert with the key this store gave:
        // their own next serial would leave every row that names the key
        // pointing at nothing, or at another row of theirs.
        auto replicado = [&] { return replicacao::SqlInsertComChave(pTabela, pCampos, pValores, colunaChave, *chave); };
        const bool feito = ReplicacaoDevida(Empresa, bolGravaReplCad)
                               ? EmUnidade([&] {
                                     return insere() && GravaLinhasReplicacao(replicado(), Empresa, bolGravaReplCad);
                                 })
                               : insere();
        if (!feito) return std::nullopt;
        return chave;
    }, "Erro na Atualização do Registro\n");
}

bool cGerentePersistencia::AlterarRecordset(std::string_view pTabela, std::string_view pCamposAlterar,
                                            std::string_view pCondicao, int32_t Empresa, bool bolGravaReplCad) {
    return ProtegeChamada("cGerentePersistencia - AlterarRecordset", false, [&] {
        std::string statement;
        if (!pCamposAlterar.empty()) {
            statement = "UPDATE ";
            statement += pTabela;
            statement += " SET ";
            statement += pCamposAlterar;
            statement += " WHERE ";
            statement += pCondicao;
        } else {
            statement = std::string(pCondicao);
        }
        return ExecutaComReplicacao(statement, Empresa, bolGravaReplCad);
    });
}

bool cGerentePersistencia::DeleteSintetico(std::string_view strTabela, std::string_view strCondicao,
                                           int32_t lngEmpresa, bool bolRetornaResposta, bool bolGravaReplCad) {
    return ProtegeChamada("cGerentePersistencia - DeleteSintetico", false, [&] {
        std::string statement = "DELETE FROM ";
        statement += strTabela;
        statement += " WHERE ";
        statement += strCondicao;

        // The replication rows are written before the DELETE runs, and the
        // two must stand or fall together: a row without its DELETE would
        // make the other stores delete what this store kept.
        int64_t linhas = 0;
        const bool feito = EmUnidade([&] {
            if (!GravaLinhasReplicacao(statement, lngEmpresa, bolGravaReplCad)) return false;
            try {
                linhas = Executa(statement);
            } catch (const rt::Error& e) {
                cErros().ValidaErros(e, kOrigemNaoQuery);
                return false;
            }
            return true;
        });
        if (!feito) return false;
        return bolRetornaResposta ? linhas > 0 : true;
    });
}

bool cGerentePersistencia::FalhaDeReplicacao(const std::exception& e, bool cadastro) {
    MostraCaixa(std::string("Erro na Atualização da Tabela Replicação \n") + e.what(), dlg::vbCritical,
                "Atualiza Replicação");
    // The error row goes into the writer's own table, on a short connection
    // of its own: the change it failed for is undone with its unit, the
    // record of the failure stays. When even that fails the False result
    // still tells the builder.
    ExecutaEmConexaoAvulsa(replicacao::SqlLinhaErroReplicacao(cadastro, e.what()));
    return false;
}

bool cGerentePersistencia::GravaReplicacao(std::string_view sqlQuery, int32_t Empresa) {
    try {
        if (!(Prps().UtilizaReplicacao() && Empresa > 0)) return true;
        AbrirConexao(false);
        if (Executa(replicacao::SqlLinhaReplicacao(Empresa, sqlQuery)) < 1)
            rt::Raise(rt::errnum::InvalidProcedureCall, "A linha de replicação não foi gravada");
        return true;
    } catch (const std::exception& e) {
        return FalhaDeReplicacao(e, false);
    }
}

bool cGerentePersistencia::GravaReplicacaoCadastro(std::string_view sqlQuery, int32_t Empresa) {
    try {
        AbrirConexao(false);
        if (Executa(replicacao::SqlLinhaReplicacaoCadastro(Empresa, sqlQuery)) < 1)
            rt::Raise(rt::errnum::InvalidProcedureCall, "A linha de replicação de cadastro não foi gravada");
    } catch (const std::exception& e) {
        return FalhaDeReplicacao(e, true);
    }
    return GravaReplicacaoEmpresaDestino(sqlQuery, Empresa);
}

bool cGerentePersistencia::GravaReplicacaoEmpresaDestino(std::string_view statement, int32_t Empresa) {
    return ProtegeComCaixa("Lorvan", false, [&] {
        const auto tabela = replicacao::TabelaDoInsert(statement);
        if (!tabela) return true;
        const auto coluna = verificaCampoEmpresa(*tabela);
        if (!coluna) return false;  // unknown whether the row was due: not a success
        if (coluna->empty()) return true;
        if (Executa(replicacao::SqlLinhaEmpresaDestino(Empresa, *tabela, *coluna)) < 1)
            rt::Raise(rt::errnum::InvalidProcedureCall, "A linha da empresa de destino não foi gravada");
        return true;
    });
}

std::optional<std::string> cGerentePersistencia::verificaCampoEmpresa(std::string_view tabela) {
    return ProtegeComCaixa("verificaCampoEmpresa", std::optional<std::string>(), [&]() -> std::optional<std::string> {
        if (!TemConexao()) SemConexao();
        return replicacao::CampoEmpresa(*conexao_->Connection(), tabela);
    });
}

rt::Variant cGerentePersistencia::BeginTrans() {
    AbrirConexao(false);
    if (!TemConexao()) SemConexao();
    conexao_->Connection()->BeginTrans();
    return {};
}

rt::Variant cGerentePersistencia::CommitTrans() {
    if (!TemConexao()) SemConexao();
    conexao_->Connection()->CommitTrans();
    return {};
}

rt::Variant cGerentePersistencia::RollbackTrans() {
    if (!TemConexao()) SemConexao();
    conexao_->Connection()->RollbackTrans();
    return {};
}

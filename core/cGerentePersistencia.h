#pragma once
// The one road to the database. Every instance works over the one shared
// connection of the process (its holder published under key "2"); the
// shared nesting counter (key "8") decides when that connection closes.
//
// The builders take SQL fragments already written with the literal
// procedures of cUtlGeral (which quote texts and double their quotes) and
// add only the keywords; after a change they write its replication rows.

#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ado {
class Connection;
class Recordset;
} // namespace ado

class cConn;
class cPilha;
class cDPDadosConexao;
class cGerentePrpsCompartilhadas;

class cGerentePersistencia : public rt::Object {
public:
    // Takes the nesting counter (key "8") and the connection data (key "0");
    // opens nothing and adds no nesting level.
    cGerentePersistencia();
    ~cGerentePersistencia() override;

    int32_t Empresa() const { return empresa_; }
    void SetEmpresa(int32_t valor) { empresa_ = valor; }

    // This instance's one recordset (empty and closed before any query).
    std::shared_ptr<ado::Recordset> Registro();

    std::shared_ptr<cConn> Conexao();
    void SetConexao(std::shared_ptr<cConn> conexao);

    // Makes the shared connection available; bolEmpilhar also adds a level.
    void AbrirConexao(bool bolEmpilhar);
    // Removes one level and closes the shared connection when allowed.
    void FechaConexao();
    // Leaves extranet mode (for every holder of the connection data), then
    // acts as FechaConexao.
    void FechaConexaoExtranet();

    // Rows affected (at most 32767 are reported), 0 on failure.
    int16_t ExecutaNaoQuery(std::string_view query);
    // The instance's recordset opened on the query ("LIMIT n" appended on a
    // line of its own when lngQtdReg > 0), or nullptr when there is no
    // connection or it failed.
    std::shared_ptr<ado::Recordset> ExecutaQuery(std::string_view query, int32_t lngQtdReg = 0);
    // The same query, but a failure (no connection included) reaches the
    // caller instead of being reported here: for procedures of the core that
    // report their failures once, under their own origin.
    std::shared_ptr<ado::Recordset> AbreConsulta(std::string_view query, int32_t lngQtdReg = 0);
    // A query on the shared connection with texts bound, in order, to its
    // "?" markers; a recordset of its own, failures reach the caller. Only
    // for a call whose values must never appear in a statement text (and so
    // in a server log line): a password handed to a server function.
    // Changes are written with literals, which the replication rows repeat.
    std::shared_ptr<ado::Recordset> ConsultaComParametros(std::string_view query,
                                                          const std::vector<std::string>& parametros);

    // The change and its replication rows are one unit: a savepoint inside
    // the caller's transaction, a transaction of their own outside one. A
    // change whose rows cannot be written is undone and answers False.
    bool AlterarRecordset(std::string_view pTabela, std::string_view pCamposAlterar,
                          std::string_view pCondicao, int32_t Empresa, bool bolGravaReplCad);
    bool InserirRecordset(std::string_view pTabela, std::string_view pCampos,
                          std::string_view pValores, int32_t Empresa, bool bolGravaReplCad);
    // The INSERT with "RETURNING colunaChave": the key the database gave this
    // very row (never the highest of the table, which may be another
    // workstation's), and the replication rows written in the same unit with
    // the insert as it ran, the key it was given among its columns (so the
    // rows that name the key find it in every store). Nothing when no row went in, its key came
    // back Null or its rows could not be written (the change is undone).
    std::optional<int64_t> InserirRetornandoChave(std::string_view pTabela, std::string_view pCampos,
                                                  std::string_view pValores, std::string_view colunaChave,
                                                  int32_t Empresa, bool bolGravaReplCad);
    // The replication rows are written in the same unit as the DELETE: a
    // DELETE that fails leaves none behind and answers False.
    bool DeleteSintetico(std::string_view strTabela, std::string_view strCondicao, int32_t lngEmpresa,
                         bool bolRetornaResposta, bool bolGravaReplCad);

    // The Replicacao row of a change, when the store replicates (key "3" > 0)
    // and Empresa > 0. False when such a row was due and did not go in.
    bool GravaReplicacao(std::string_view sqlQuery, int32_t Empresa);
    // The replicacao_cadastros row, and for an INSERT into a table with a
    // company column the row that remaps that column for the receiving store.
    bool GravaReplicacaoCadastro(std::string_view sqlQuery, int32_t Empresa);

    // Not counted or nested; the result is always empty.
    rt::Variant CommitTrans();
    rt::Variant BeginTrans();
    rt::Variant RollbackTrans();

private:
    bool GravaReplicacaoEmpresaDestino(std::string_view statement, int32_t Empresa);
    // The table's company column, "" when it has none; nullopt when the
    // catalog could not be read (the box is shown).
    std::optional<std::string> verificaCampoEmpresa(std::string_view tabela);

    // Runs a statement on the shared connection and lets its error through;
    // returns the rows affected.
    int64_t Executa(std::string_view query);
    // The replication rows of one change; false when one was due and did not
    // go in.
    bool GravaLinhasReplicacao(std::string_view statement, int32_t Empresa, bool bolGravaReplCad);
    bool ExecutaComReplicacao(const std::string& statement, int32_t Empresa, bool bolGravaReplCad);
    // Runs corpo as one unit on the shared connection (a savepoint inside an
    // open transaction, else a transaction of its own): kept when it answers
    // true, undone when it answers false or raises.
    bool EmUnidade(const std::function<bool()>& corpo);
    // True when a change must leave replication rows.
    bool ReplicacaoDevida(int32_t Empresa, bool bolGravaReplCad);
    // The published holder with no connection (the first connect failed) or
    // with one the server dropped connects again, unless a transaction was
    // open on it: that save is lost and must fail whole.
    void RetomaConexao();
    std::shared_ptr<ado::Recordset> AbreRegistro(std::string_view query, int32_t lngQtdReg);
    // The box and the error row of a replication writer that failed.
    bool FalhaDeReplicacao(const std::exception& e, bool cadastro);
    bool TemConexao();
    cGerentePrpsCompartilhadas& Prps();

    int32_t empresa_ = 0;
    std::shared_ptr<cConn> conexao_;
    std::shared_ptr<ado::Recordset> registro_;
    std::shared_ptr<cPilha> pilha_;
    std::shared_ptr<cDPDadosConexao> dadosConexao_;
    std::unique_ptr<cGerentePrpsCompartilhadas> prps_;
};

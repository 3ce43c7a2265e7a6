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
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    // The instance's recordset opened on the query (" LIMIT n" appended when
    // lngQtdReg > 0), or nullptr when there is no connection or it failed.
    std::shared_ptr<ado::Recordset> ExecutaQuery(std::string_view query, int32_t lngQtdReg = 0);

    bool AlterarRecordset(std::string_view pTabela, std::string_view pCamposAlterar,
                          std::string_view pCondicao, int32_t Empresa, bool bolGravaReplCad);
    bool InserirRecordset(std::string_view pTabela, std::string_view pCampos,
                          std::string_view pValores, int32_t Empresa, bool bolGravaReplCad);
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

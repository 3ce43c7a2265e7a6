#pragma once
// The public face of the entities' connection: one connection for the whole
// process, apart from the persistence core's, shared by every cConexao and
// every entity class. It opens and closes that connection, hands it out,
// runs statements and recordsets on it, builds inserts, updates and deletes
// that also write their replication rows, and offers the three transaction
// calls (which cover only this connection, never the core's).
//
// Each builder runs its change and its replication rows as one unit (a
// savepoint inside the caller's transaction, a transaction of its own
// outside one): a change whose rows could not be written is undone and
// answers false, so no store keeps a change the others never get.
//
// The connection closes when the last live cConexao is released (or at
// once with FechaConexaoGeral): a mapper releasing its own cConexao must not
// break the connection that the host and every other holder still use.

#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ado {
class Connection;
class Recordset;
} // namespace ado

class cConexao : public rt::Object {
public:
    cConexao();
    ~cConexao() override;
    cConexao(const cConexao&) = delete;
    cConexao& operator=(const cConexao&) = delete;

    void FechaConexaoGeral();
    std::shared_ptr<ado::Connection> RetornaConexaoAtiva();
    // Opens the shared connection (replacing one held before). A
    // reconnection waits 3 seconds first and keeps the replication state
    // read before; a first opening reads it, and answers false (closed)
    // when it cannot: replication must never be silently off.
    bool AbreConexao(std::string_view pNomeSGDB, std::string_view pStringConexao, bool& pReconexao);
    std::shared_ptr<ado::Connection> ObterConexaoAtiva();
    rt::Variant CommitTrans();
    rt::Variant BeginTrans();
    rt::Variant RollbackTrans();
    rt::Variant Execute(std::string_view sqlQuery);
    bool DeleteSintetico(std::string_view pTabela, std::string_view pCondicao, int32_t Empresa, bool bolGravaReplCad);
    std::shared_ptr<ado::Recordset> GeraRecordset(std::string_view pString, int16_t pQtdRegistro);
    bool AlterarRecordset(std::string_view pTabela, std::string_view pCamposAlterar, std::string_view pCondicao,
                          int32_t Empresa, bool bolGravaReplCad);
    bool InserirRecordset(std::string_view pTabela, std::string_view pCampos, std::string_view pValores,
                          int32_t Empresa, bool bolGravaReplCad);
    bool InserirRecordsetII(std::string_view pTabela, std::string_view pCampos, std::string_view pValores,
                            std::string_view pCondicao, std::string_view pTabelaII, int32_t Empresa,
                            bool bolGravaReplCad);
    // Errors reach the caller.
    bool InserirRecordsetIII(std::string_view pTabela, std::string_view pCampos, std::string_view pValores,
                             int32_t pEmpresa, bool bolGravaReplCad);
    bool CreateTable(std::string_view pTabela, std::string_view pCampos);
    bool InserirRecordsetIV(std::string_view pTabela, std::string_view pValores, int32_t Empresa, bool bolGravaReplCad);
    bool InserirRecordsetV(std::string_view pTabela, std::string_view pValores, int32_t Empresa, bool bolGravaReplCad);
    bool AlterarRecordsetI(std::string_view pTabela, std::string_view pCamposAlterar, int32_t Empresa,
                           bool bolGravaReplCad);
    rt::Variant BuscaDadosReplicacao(uint8_t& central, int16_t& Sequencia);
};

namespace lorvan {

// A change and its replication rows as one unit on the entity connection;
// false (undone) when the change touched no row or a row was not written.
// bolEhExclusao: a delete, whose rows go first and which succeeds
// whatever it removed.
// bolExigeLinha: a delete that must remove a row (undone when it removed none).
bool AlteraComReplicacao(std::string statement, int32_t empresa, bool bolGravaReplCad, bool bolEhExclusao = false,
                         bool bolExigeLinha = false);

// The next key of an entity's sequence with the store's prefix of the
// replication state; raises when it cannot be made (inside an insert).
int32_t NumeroDaSequencia(std::string_view sequencia);
// The public numbering method: after the plain box, the default number
// (the prefix followed by 1).
int32_t ProximaSequenciaPrefixada(std::string_view sequencia);

} // namespace lorvan

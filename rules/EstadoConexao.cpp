/*
 * Keeps the single EstadoConexao of the process and runs statements for the entities. Conexao()
 * hands out the connection only while it is open, and Executa and Abre leave their text in the
 * shared buffer, which ExecutaAuxiliar does not touch.
 */
#include <rules/EstadoConexao.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <rt/Error.h>

namespace lorvan {

EstadoConexao& Estado() {
    static EstadoConexao estado;
    return estado;
}

ado::Connection& Conexao() {
    auto& c = Estado().conexao;
    // The pointer is tested first, since there is no connection before the first opening.
    if (!c || c->State() != ado::adStateOpen)
        rt::Raise(rt::errnum::ObjectNotSet, "A conexão das regras de negócio não está aberta");
    return *c;
}

bool EmTransacao() {
    const auto& c = Estado().conexao;
    return c && c->InTransaction();
}

void FechaConexao() noexcept {
    auto& c = Estado().conexao;
    try {
        if (c) c->Close();
    } catch (...) {
    }
    // Outside the try, so the connection is dropped even when Close raises.
    c.reset();
}

int64_t Executa(ado::Connection& conexao, std::string sql) {
    // Stored before running, so a statement that raises is still the one found in the buffer.
    Estado().sql = sql;
    long linhas = 0;
    conexao.Execute(sql, &linhas, ado::adCmdText | ado::adExecuteNoRecords);
    return linhas;
}

int64_t ExecutaAuxiliar(ado::Connection& conexao, const std::string& sql) {
    long linhas = 0;
    conexao.Execute(sql, &linhas, ado::adCmdText | ado::adExecuteNoRecords);
    return linhas;
}

std::shared_ptr<ado::Recordset> Abre(ado::Connection& conexao, std::string sql, int32_t limite) {
    if (limite > 0) sql += " LIMIT " + std::to_string(limite);
    Estado().sql = sql;
    auto rs = std::make_shared<ado::Recordset>();
    rs->SetCursorLocation(ado::adUseClient);
    rs->Open(sql, conexao, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adOptionUnspecified);
    return rs;
}

} // namespace lorvan

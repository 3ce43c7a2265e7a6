#include <core/UnidadeConexao.h>

#include <ado/Connection.h>
#include <rt/Error.h>

#include <string_view>

bool ExecutaEmUnidade(ado::Connection& conexao, const std::function<bool()>& corpo) {
    const bool transacaoPropria = !conexao.InTransaction();
    auto executa = [&](std::string_view sql) {
        conexao.Execute(sql, nullptr, ado::adCmdText | ado::adExecuteNoRecords);
    };
    if (transacaoPropria)
        conexao.BeginTrans();
    else
        executa("SAVEPOINT unidade_alteracao");
    auto desfaz = [&] {
        try {
            if (transacaoPropria)
                conexao.RollbackTrans();
            else
                executa("ROLLBACK TO SAVEPOINT unidade_alteracao");
        } catch (const rt::Error&) {
            // A lost connection has discarded the unit already.
        }
    };
    bool mantida = false;
    try {
        mantida = corpo();
    } catch (...) {
        desfaz();
        throw;
    }
    if (!mantida) {
        desfaz();
        return false;
    }
    if (transacaoPropria)
        conexao.CommitTrans();
    else
        executa("RELEASE SAVEPOINT unidade_alteracao");
    return true;
}

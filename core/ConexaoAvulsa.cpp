/*
 * Runs one statement on a short-lived connection, turning failures into false. The overload
 * without a connection string takes it from the shared data and delegates to the other.
 */
#include <core/ConexaoAvulsa.h>

#include <core/cDPDadosConexao.h>
#include <core/cGerentePrpsCompartilhadas.h>

#include <ado/Connection.h>

bool ExecutaEmConexaoAvulsa(std::string_view sql) noexcept {
    try {
        auto dados = cGerentePrpsCompartilhadas().DadosConexao();
        if (!dados) return false;
        return ExecutaEmConexaoAvulsa(sql, dados->StringConexao());
    } catch (...) {
        return false;
    }
}

bool ExecutaEmConexaoAvulsa(std::string_view sql, std::string_view stringConexao) noexcept {
    try {
        ado::Connection conexao;
        conexao.Open(stringConexao);
        long linhas = 0;
        conexao.Execute(sql, &linhas, ado::adCmdText | ado::adExecuteNoRecords);
        conexao.Close();
        // The result rests on the affected rows: an UPDATE that matches nothing gives false, just
        // like a failed one.
        return linhas > 0;
    } catch (const std::exception&) {
        return false;
    }
}

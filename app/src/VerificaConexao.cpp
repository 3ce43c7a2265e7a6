#include "VerificaConexao.h"

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Error.h>

namespace host {

namespace {

std::string PrimeiroValor(ado::Connection& conexao, const char* sql) {
    ado::Recordset registro;
    registro.Open(sql, conexao, ado::adOpenForwardOnly, ado::adLockReadOnly);
    std::string valor = rt::CStr(registro(0L));
    registro.Close();
    return valor;
}

}  // namespace

// Through the data-access layer, as the persistence core connects: the same
// handling of the connection text (the password in braces, the driver's
// logs off), so a connection this check accepts is one the system makes.
ResultadoConexao VerificarConexao(const std::string& stringConexao) {
    ResultadoConexao r;
    try {
        ado::Connection conexao;
        conexao.Open(stringConexao);
        r.versaoServidor = PrimeiroValor(conexao, "SHOW server_version");
        r.tabelas = rt::CLng(rt::Variant(PrimeiroValor(
            conexao, "SELECT count(*) FROM information_schema.tables WHERE table_schema = 'public' AND "
                     "table_type = 'BASE TABLE'")));
        conexao.Close();
        r.conectado = true;
    } catch (const rt::Error& e) {
        r.mensagem = e.Description().empty() ? "erro sem diagnóstico do driver" : e.Description();
    }
    return r;
}

}  // namespace host

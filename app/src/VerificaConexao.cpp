#include "VerificaConexao.h"

#include <sql.h>
#include <sqlext.h>

#include <memory>

namespace host {

namespace {

struct Handle {
    SQLSMALLINT tipo;
    SQLHANDLE valor = SQL_NULL_HANDLE;
    Handle(SQLSMALLINT t, SQLHANDLE pai) : tipo(t) { SQLAllocHandle(tipo, pai, &valor); }
    ~Handle() {
        if (valor != SQL_NULL_HANDLE) SQLFreeHandle(tipo, valor);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

std::string Diagnostico(const Handle& h) {
    std::string texto;
    SQLCHAR estado[6] = {}, mensagem[1024] = {};
    SQLINTEGER nativo = 0;
    SQLSMALLINT tamanho = 0;
    for (SQLSMALLINT i = 1; SQLGetDiagRec(h.tipo, h.valor, i, estado, &nativo, mensagem, sizeof mensagem, &tamanho) ==
                            SQL_SUCCESS;
         ++i) {
        if (!texto.empty()) texto += " ";
        texto += "[" + std::string(reinterpret_cast<char*>(estado)) + "] " + reinterpret_cast<char*>(mensagem);
    }
    return texto.empty() ? "erro sem diagnóstico do driver" : texto;
}

bool Valor(const Handle& dbc, const char* sql, std::string& valor, std::string& erro) {
    Handle stmt(SQL_HANDLE_STMT, dbc.valor);
    if (!SQL_SUCCEEDED(SQLExecDirect(stmt.valor, (SQLCHAR*)sql, SQL_NTS)) || !SQL_SUCCEEDED(SQLFetch(stmt.valor))) {
        erro = Diagnostico(stmt);
        return false;
    }
    char texto[256] = {};
    SQLLEN tamanho = 0;
    SQLGetData(stmt.valor, 1, SQL_C_CHAR, texto, sizeof texto, &tamanho);
    valor = texto;
    return true;
}

}  // namespace

ResultadoConexao VerificarConexao(const std::string& stringConexao) {
    ResultadoConexao r;
    Handle env(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    SQLSetEnvAttr(env.valor, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    Handle dbc(SQL_HANDLE_DBC, env.valor);
    SQLSetConnectAttr(dbc.valor, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(10), 0);
    SQLRETURN rc = SQLDriverConnect(dbc.valor, nullptr, (SQLCHAR*)stringConexao.c_str(), SQL_NTS, nullptr, 0,
                                    nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        r.mensagem = Diagnostico(dbc);
        return r;
    }
    std::string tabelas;
    if (Valor(dbc, "SHOW server_version", r.versaoServidor, r.mensagem) &&
        Valor(dbc,
              "SELECT count(*) FROM information_schema.tables WHERE table_schema = 'public' AND "
              "table_type = 'BASE TABLE'",
              tabelas, r.mensagem)) {
        r.conectado = true;
        r.tabelas = std::stol(tabelas);
    }
    SQLDisconnect(dbc.valor);
    return r;
}

}  // namespace host

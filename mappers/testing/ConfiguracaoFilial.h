#pragma once
// The workstation settings file of the tests that reach a branch database:
// one settings row, under the branch's company code, with its server, port,
// user, password (kept in the stored shift form), database and store
// number. The test target links SQLite.

#include <mappers/configuracao/cMapParametrosMDB.h>

#include <core/cUtlGeral.h>

#include <rt/Strings.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace configuracao_filial {

// The stored form of a password (the core's reversible shift).
inline std::string Guardada(const std::string& senha) {
    std::string r;
    for (unsigned char c : senha) r += rt::Chr(32 + ((c - 32 + cUtlGeral::DeslocamentoSenha()) % 224));
    return r;
}

// Replaces the settings file by one holding the branch's row only.
inline void Escreve(int32_t empresa, const std::string& ip, const std::string& porta, const std::string& usuario,
                    const std::string& senha, const std::string& banco, const std::string& loja) {
    std::filesystem::remove(cMapParametrosMDB::ArquivoConfiguracao());
    std::filesystem::create_directories(cMapParametrosMDB::ArquivoConfiguracao().parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(cMapParametrosMDB::ArquivoConfiguracao().c_str(), &db), SQLITE_OK);
    auto texto = [](const std::string& s) { return "'" + rt::Replace(s, "'", "''") + "'"; };
    const std::string sql =
        "CREATE TABLE tab_config (codigo INTEGER PRIMARY KEY, diretorio TEXT, Usuario TEXT, Senha TEXT, "
        "\"Banco de Dados\" TEXT, Bd_Config TEXT, impressora_pedido TEXT, impressora_notas TEXT, "
        "impressora_estoquista TEXT, impressora_fatura TEXT, impressora_orcamento TEXT, "
        "impressora_boleto_venda TEXT, conexao_filial TEXT, tipo_bd INTEGER, Caixa INTEGER, "
        "tipo_tarvo INTEGER, tinta_pedido INTEGER, Porta TEXT, master INTEGER, imp_codigo_barra TEXT, "
        "impressora_nota_servico TEXT, caixa_faturamento INTEGER, fundo_personalizado TEXT, "
        "tipo_conexao INTEGER, impressora_padrao TEXT, jato_tinta_padrao TEXT, impressao_pdf INTEGER, "
        "impressora_nfce_padrao TEXT, envia_direto_impressora_nfce BOOLEAN);"
        "INSERT INTO tab_config VALUES (" + std::to_string(empresa) + ", " + texto(ip) + ", " + texto(usuario) +
        ", " + texto(Guardada(senha)) + ", " + texto(banco) + ", '', NULL, NULL, NULL, NULL, NULL, NULL, " +
        texto(loja) + ", 1, 1, 0, 0, " + texto(porta) + ", 0, '', NULL, 0, '', 1, NULL, NULL, 0, '0', 0);";
    char* erro = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erro);
    const std::string mensagem = erro ? erro : "";
    sqlite3_free(erro);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << mensagem;
}

}  // namespace configuracao_filial

#pragma once
// The statement texts of the replication rows, shared by the persistence
// manager and by the business-rule entities, which run them on their own
// connection. Apart from the catalog lookup, only text is built here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ado { class Connection; }

namespace replicacao {

// INSERT INTO Replicacao (empresa,descricao,status,time) VALUES ('<empresa>','<statement, quotes doubled>','A',(SELECT LOCALTIMESTAMP))
std::string SqlLinhaReplicacao(int32_t empresa, std::string_view statement);
// The same row in replicacao_cadastros (time column "tempo").
std::string SqlLinhaReplicacaoCadastro(int32_t empresa, std::string_view statement);
// The error row of a writer that failed: company '0', "Erro:" and the
// description (double quotes removed, single quotes doubled).
std::string SqlLinhaErroReplicacao(bool cadastro, std::string_view descricaoErro);

// The text another store replays for an insert whose key this store's
// database gave: "INSERT INTO <tabela> (<colunaChave>, <campos>) VALUES
// (<chave>, <valores>)", so the rows that name the key find it there too.
std::string SqlInsertComChave(std::string_view tabela, std::string_view campos, std::string_view valores,
                              std::string_view colunaChave, int64_t chave);

// The table of an INSERT: the statement must begin with INSERT (after
// leading blanks, any letter case) followed by INTO; the name runs up to the
// next blank or "(". nullopt for any other statement.
std::optional<std::string> TabelaDoInsert(std::string_view statement);

// The catalog query whose first row's column "coluna" is the company column
// of the table (of several, the alphabetically first).
std::string SqlCampoEmpresa(std::string_view tabela);

// Runs SqlCampoEmpresa on the connection: the column, or "" when the table
// has none. Errors reach the caller (it cannot tell whether a row is due).
std::string CampoEmpresa(ado::Connection& conexao, std::string_view tabela);

// The row that moves the company column of a registration insert from the
// sending company to the receiving one (empresa_destino/empresa_origem are
// written literally).
std::string SqlLinhaEmpresaDestino(int32_t empresa, std::string_view tabela, std::string_view coluna);

// Doubles every single quote.
std::string DobraAspas(std::string_view texto);

} // namespace replicacao

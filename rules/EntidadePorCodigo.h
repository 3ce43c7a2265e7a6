#pragma once
// The four methods of the entity classes whose row is identified by a key
// the caller gives (pk_codigo alone, or a store and pk_codigo): handler
// style, a failure goes to the entity error handler with the method's
// origin and answers false.

#include <rules/EntidadeComum.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace entidade {

// Column-tolerant read of the first row of the condition.
bool LocalizaOnde(std::string_view origem, std::string_view tabela, const Colunas& colunas,
                  std::string_view condicao);
bool IncluiLinha(std::string_view origem, std::string_view tabela, const Colunas& colunas, int32_t empresa,
                 const Substituicoes& substituicoes = {});
// Every column given, the key included, in the rows of the condition; the
// text columns named in datasDeTexto hold a date and are written as its day.
bool AlteraOnde(std::string_view origem, std::string_view tabela, const Colunas& colunas, std::string_view condicao,
                int32_t empresa, const std::vector<std::string_view>& datasDeTexto = {});
bool ExcluiOnde(std::string_view origem, std::string_view tabela, std::string_view condicao, int32_t empresa);

// The same for the row pk_codigo = codigo.
bool LocalizaPorCodigo(std::string_view origem, std::string_view tabela, const Colunas& colunas, int32_t codigo);
bool AlteraPorCodigo(std::string_view origem, std::string_view tabela, const Colunas& colunas, int32_t codigo,
                     int32_t empresa);
bool ExcluiPorCodigo(std::string_view origem, std::string_view tabela, int32_t codigo, int32_t empresa);

// The date literal of a text that holds a date and time: 'yyyy-mm-dd', the
// time dropped; Null for "00:00:00" (a text property with no date) and for
// "Null" (the insert's mark of no date). Another text raises 13.
std::string LiteralDataDoTexto(const std::string& texto);

} // namespace entidade

#pragma once
// The four methods of the entity classes whose row is identified by
// pk_codigo alone, set by the caller (no numbering, no store column):
// handler style, a failure goes to the entity error handler with the
// method's origin and answers false.

#include <rules/EntidadeComum.h>

#include <cstdint>
#include <string_view>

namespace entidade {

// Column-tolerant read of the row pk_codigo = codigo.
bool LocalizaPorCodigo(std::string_view origem, std::string_view tabela, const Colunas& colunas, int32_t codigo);
bool IncluiLinha(std::string_view origem, std::string_view tabela, const Colunas& colunas, int32_t empresa);
// Every column, the key included, in the row pk_codigo = codigo.
bool AlteraPorCodigo(std::string_view origem, std::string_view tabela, const Colunas& colunas, int32_t codigo,
                     int32_t empresa);
bool ExcluiPorCodigo(std::string_view origem, std::string_view tabela, int32_t codigo, int32_t empresa);

} // namespace entidade

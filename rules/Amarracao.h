#pragma once
// The document-kind link of a title in tb_tipo_documento_titulo: one row per
// title, with its store, one kind column and one title column. The four
// title classes write it with the same statements; each passes its origin
// text for the entity error handler (the handler style: a failure is
// reported there and answers false).

#include <cstdint>
#include <string_view>

namespace amarracao {

enum class Titulo {
    Receber,   // fk_tipo_documento_receber, fk_titulo_receber
    Recebido,  // fk_tipo_documento_receber, fk_titulo_recebido
    Pagar,     // fk_tipo_documento_pagar, fk_titulo_pagar
    Pago,      // fk_tipo_documento_pagar, fk_titulo_pago
};

// The link row of a new title and its replication row.
bool Persistir(Titulo titulo, int32_t empresa, int32_t numero, int32_t tipo, std::string_view origem);
// The kind of the title's link row; false when there is none.
bool Atualizar(Titulo titulo, int32_t empresa, int32_t numero, int32_t tipo, std::string_view origem);

enum class Exclusao {
    SemTipo,          // by store and title; no row is no obstacle
    ComTipo,          // by store, kind and title; no row is no obstacle
    ComTipoExigida,   // by store, kind and title; the row must be there
};
bool Excluir(Titulo titulo, int32_t empresa, int32_t numero, int32_t tipo, Exclusao exclusao,
             std::string_view origem);

} // namespace amarracao

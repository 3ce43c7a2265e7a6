#pragma once
// What the printouts of a sale document and of an incoming invoice share
// for each printed line: the statements of the size-and-colour grid, of the
// stock addresses and of the traceability records (each document names its
// own condition), and the rows of the grid, lots,
// stock addresses and traceability as their data objects.

#include <rt/Object.h>

#include <string>
#include <string_view>

namespace ado {
class Recordset;
}

namespace subitens {

// The grid lines (tamanho, quantidade, cor) of the product whose literal is
// produto on the document that condicaoDocumento names over mesg (a
// parenthesised condition when it has an OR); lines of quantity 0 are left
// out.
std::string SqlGrade(std::string_view condicaoDocumento, std::string_view produto);
// The traceability records (identificador, descricao, quantidade) of the
// document lines that condicaoDocumento names over RMD.
std::string SqlRastreabilidade(std::string_view condicaoDocumento);
// The stock addresses (pk_endereco_estoque, descricao) of the document line
// that condicaoDocumento names over MEE, each once, with quantidade: the
// balance there of the product whose literal is produto in the store whose
// literal is empresa (0 where the address holds none).
std::string SqlEnderecos(std::string_view condicaoDocumento, std::string_view produto, std::string_view empresa);

// One row as its data object.
rt::ObjectPtr LinhaGrade(ado::Recordset& rs);             // cDPItemMovimentacaoGrade
rt::ObjectPtr LinhaLote(ado::Recordset& rs);              // cDPLote
rt::ObjectPtr LinhaEndereco(ado::Recordset& rs);          // cDPSaldoEnderecoEstoque
rt::ObjectPtr LinhaRastreabilidade(ado::Recordset& rs);   // cDPRastreabilidade

}  // namespace subitens

#pragma once
// The PIS/COFINS report of the invoices, shared by the outgoing and the
// incoming sides: two parts joined by UNION ALL (documents and their
// returns), each grouped per invoice, CFOP, product and tax situation, over
// the aliases MCNFS (header), MNFS (item), MI (tax situation) and PD
// (product) that the caller's condition uses.

#include <core/cUtlGeral.h>

#include <domain/relatorios/LinhasRelatorio.h>

#include <ado/Recordset.h>
#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>
#include <string>

class dtoRelPisCofins;

namespace piscofins {

struct Parte {
    std::string cabecalho;      // the header table
    std::string itens;          // the item table
    std::string numeroNota;     // the item's invoice-number column
    std::string data;           // the date the period applies to
    std::string chaveImposto;   // the movimento_impostos column that names the item
    std::string condicaoPropria;  // the part's own test ("MCNFS.saida_dev = 'S'"), or none
};

// The statement of both parts (the condition "PD.codificacao_fiscal <> ''"
// when the caller's is empty; the CST filters only when their collections
// hold codes).
// The documents of one store (empresa) only: the other stores of the
// database number theirs alike.
std::string Consulta(dtoRelPisCofins& dto, cUtlGeral& utl, int32_t empresa, const Parte& documentos,
                     const Parte& devolucoes);
// The cDPItemMovimentacao of the statement's current row.
rt::ObjectPtr ItemDaLinha(ado::Recordset& rs);
// Every row as a cDPItemMovimentacao under "1", "2", ...; True when there
// was one. The recordset is closed.
bool Preenche(ado::Recordset& rs, rt::Collection& colecao);
// The statement's rows made as the report prints them, from a cursor of
// their own (the count read here).
std::shared_ptr<LinhasRelatorio> Linhas(const std::string& sql);

}  // namespace piscofins

#pragma once
// A store database holds every store's rows, with the same codes wherever
// numbering restarts per store, so a statement over a store's table names
// the store in its condition and in every join of two store tables on such
// a number. The few that read several stores on purpose are listed here,
// each with the behaviour that asks for it, and their statements carry the
// mark of their entry (MarcaVariasLojas): the store check
// (core/verificacao) lets a marked statement read other stores' rows and
// fails on any other statement that does. The registrations the stores
// share, one code space for the whole database, are listed here too: their
// store column only records where a row was made, and the check leaves
// them alone.

#include <string>
#include <string_view>
#include <vector>

enum class VariasLojas {
    RelatorioFinanceiro,
    ExtratoFinanceiro,
    InadimplenciaPorFaixa,
    CreditoDoCliente,
    MetaVendasAntigo,
    CobrancaAutomaticaEnviados,
};

struct LeituraDeVariasLojas {
    VariasLojas qual;
    std::string_view chave;   // the mark's name: [a-z_]
    std::string_view porque;  // the behaviour that asks for it
};

struct CadastroCompartilhado {
    std::string_view tabela;
    std::string_view porque;
};

// Every statement that spans several stores on purpose, one entry each.
const std::vector<LeituraDeVariasLojas>& LeiturasDeVariasLojas();

// The shared registrations (tables whose codes are one for every store).
const std::vector<CadastroCompartilhado>& CadastrosCompartilhados();

// The comment a statement of that entry begins with, "/* varias_lojas:<chave> */ ".
std::string MarcaVariasLojas(VariasLojas qual);

// The entry whose mark `sql` carries first, or nullptr for none (or a mark
// no entry has: the check names it).
const LeituraDeVariasLojas* LeituraMarcada(std::string_view sql);

#pragma once
// The registration a report screen's search filter names ("Produto: 15 -|-
// PORCA"): the first row the registration lookup finds for the typed text,
// or the row the user chooses in the registration's lookup screen.
//
//     auto achado = pesquisa_cadastro::PeloTexto({K::ConsultaProduto, "Código", "Igual", "15", true});
//     if (achado.codigo.empty()) achado = pesquisa_cadastro::PelaConsulta(K::ConsultaProduto);
//
// Both raise when the creators give no lookup; the screen traps it under
// its own procedure's name.

#include <core/Enumeracoes.h>

#include <rt/Variant.h>

#include <string>
#include <utility>

namespace pesquisa_cadastro {

struct Achado {
    std::string codigo;  // empty: nothing found or chosen
    std::string descricao;
    bool pelaConsulta = false;  // chosen in the lookup screen
};

struct Busca {
    eConsultaCadastro consulta{};
    std::string campo;  // the lookup's search field ("Código", "Razão Social"...)
    std::string criterio;
    std::string filtro;  // the typed text
    bool texto = false;  // searched as text
};

// The first row found.
Achado PeloTexto(const Busca& busca);
// The lookup screen's choice (inactive registrations left out); closed
// without one: nothing.
Achado PelaConsulta(eConsultaCadastro consulta);

// The code and description of a row of the registration lookup: a
// product, a supplier (its person's company name), an employee (its
// person's trade name), a billing form, a participant group or a product
// group; any other row: nothing.
std::pair<std::string, std::string> DoCadastro(const rt::Variant& linha);

// "######0": a numeric code without its leading zeros, any other as it is.
std::string CodigoMostrado(const std::string& codigo);

} // namespace pesquisa_cadastro

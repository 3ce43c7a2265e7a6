#pragma once
// A product's balances per stock address in a suite grid: one row per
// balance in the order the controller gives them (the collection's keys "1"
// to "n"), with the address code, its description and the balance through
// the store's stock mask in the grid's first three columns. Every screen
// that lists a product's balances per address fills its grid here.
//
//     cCtrlConsultaSalEndEstoque ctrl;
//     std::string codigo = "P1";
//     saldos_endereco::PreencheGrade(ufgListagemEnderecos, ctrl.ObterSaldosEnderecoEstoque(codigo),
//                                    parametros->FormatoDecimalEstoque);

#include <ui/Grid.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

namespace saldos_endereco {

// Empties the grid and fills it; without a collection (the controller
// failed and reported it) the grid stays empty. Redrawn once at the end.
void PreencheGrade(ui::Grid& grade, const std::shared_ptr<rt::Collection>& saldos, const std::string& mascaraEstoque);

}  // namespace saldos_endereco

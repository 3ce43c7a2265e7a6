#pragma once
// Products are written by other programs too: a product may have no group,
// or a group code no group is registered under. The reads that join the
// groups by a left join keep such a product, its group columns Null; a
// group field searched with nothing typed ("Contém", "Começa com" or
// "Termina com" an empty text) would still drop it by comparing Null, so
// such a search is taken for no condition at all.

#include <core/cCondicao.h>

#include <rt/Strings.h>

#include <memory>

namespace grupo_sem_texto {

// True when c is a pattern with nothing typed on a column of the group
// (alias GP).
inline bool TodosOsGrupos(const std::shared_ptr<const cCondicao>& c) {
    using Op = cCondicao::Operador;
    return c && c->Forma() == cCondicao::Tipo::Comparacao && rt::LCase(c->Coluna()).rfind("gp.", 0) == 0 &&
           (c->Op() == Op::Contem || c->Op() == Op::ComecaCom || c->Op() == Op::TerminaCom) && c->Valor().empty();
}

}  // namespace grupo_sem_texto

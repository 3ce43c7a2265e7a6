#pragma once
// What the incoming-invoice reports share about their supplier groups: a
// group per row of codigo, nome_fantasia and cgc, and the result made of
// the groups that got at least one line, renumbered "1", "2", ... in order.

#include <mappers/frame/Campos.h>

#include <ado/Recordset.h>
#include <rt/Collection.h>
#include <rt/Variant.h>

#include <memory>
#include <string>

namespace entradas {

// The groups of rs (closed after the walk), keyed "1", "2", ...
template <class Grupo>
std::shared_ptr<rt::Collection> GruposDeFornecedores(ado::Recordset& rs) {
    auto grupos = std::make_shared<rt::Collection>();
    for (; !rs.Eof(); rs.MoveNext()) {
        auto g = std::make_shared<Grupo>();
        g->Codigo = campo::Longo(rs, "codigo");
        g->Nome = campo::Texto(rs, "nome_fantasia");
        g->CPF = campo::Texto(rs, "cgc");
        grupos->Add(rt::Variant(rt::ObjectPtr(g)), rt::Variant(std::to_string(grupos->Count() + 1)));
    }
    rs.Close();
    return grupos;
}

// Each group filled by preenche (its lines); only those with a line kept.
template <class Grupo, class Preenche>
std::shared_ptr<rt::Collection> ComLinhas(const rt::Collection& grupos, Preenche&& preenche) {
    auto resultado = std::make_shared<rt::Collection>();
    for (int32_t i = 1; i <= grupos.Count(); ++i) {
        auto grupo = grupos.ItemAs<Grupo>(rt::Variant(i));
        preenche(*grupo);
        if (grupo->Itens->Count() > 0)
            resultado->Add(rt::Variant(rt::ObjectPtr(grupo)), rt::Variant(std::to_string(resultado->Count() + 1)));
    }
    return resultado;
}

}  // namespace entradas

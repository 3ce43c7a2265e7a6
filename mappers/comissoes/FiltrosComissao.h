#pragma once
// The report filters of the commission screens (cDPFiltroRelatorio: a
// criterion word, the screen's column label, a value and a second value)
// as terms of one structured condition. Each statement names the labels it
// can take and the column each reads there ("Municipio" is the header's
// city, "MN.data_de_emissao" the movement date of an adjustment); a label
// the statement does not name is refused.

#include <core/cCondicao.h>

#include <rt/Collection.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace comissoes {

enum class TipoColuna { Texto, Numero, Data };

struct ColunaFiltro {
    ColunaFiltro(std::string rotulo_, std::string coluna_, TipoColuna tipo_, std::string grupoPor_ = {})
        : rotulo(std::move(rotulo_)), coluna(std::move(coluna_)), tipo(tipo_), grupoPor(std::move(grupoPor_)) {}

    std::string rotulo;  // as the screen writes it: "PD.descricao"
    // In the statement: "pd.descricao"; empty for a label the statement
    // takes and ignores (what only a sold item has, in an adjustments part).
    std::string coluna;
    TipoColuna tipo = TipoColuna::Texto;
    // Not empty: the column is the group's name, read through the group
    // table tied to this movement column (the statement has no join of it).
    std::string grupoPor;
};
using ColunasFiltro = std::vector<ColunaFiltro>;

enum class Modo {
    Todos,    // every word; "Maior", "Menor" and "Igual" against a quoted value
    SoEntre,  // "Entre" only, the other words add nothing
    Avulsa,   // every word, "Maior" and "Menor" on a number column against a number (a value that is
              // none is refused)
};

// The filters in collection order, each one AND term; a word other than
// "Contém", "Inicia", "Começa com", "Termina", "Maior", "Menor", "Igual"
// and "Entre" adds nothing, and so does an empty value. In Avulsa, a
// label in ignorados' prefixes adds nothing. A label the statement does
// not take raises; a value the condition builder refuses gives nothing
// (the builder has reported it).
std::shared_ptr<cCondicao> Condicao(const rt::Collection& filtros, const ColunasFiltro& colunas, Modo modo,
                                    const std::vector<std::string>& ignorados = {});

// " AND " + the condition, or "" when it is empty.
std::string E(const std::shared_ptr<const cCondicao>& condicao);

}  // namespace comissoes

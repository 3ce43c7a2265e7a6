/*
 * Turns the filter rows of a report into one condition joined by AND, and that condition into text
 * to append to a WHERE. Condicao walks the rows, drops those that add nothing, finds the column
 * for each remaining label and hands both to Termo, which picks the comparison from the criterion
 * word and the column type. Two results must be kept apart: an empty condition restricts nothing,
 * while a null one means a term was refused.
 */
#include <mappers/comissoes/FiltrosComissao.h>

#include <core/cColecaoMetaDados.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <rt/Error.h>

#include <algorithm>
#include <string_view>

namespace comissoes {

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// These words go to CondicaoCriterio as text patterns whatever the column type. The match is
// exact, accents and case included, so "contém" is not recognised.
bool Padrao(std::string_view palavra) {
    return palavra == "Contém" || palavra == "Inicia" || palavra == "Começa com" || palavra == "Termina";
}

bool Conhecida(std::string_view palavra) {
    return Padrao(palavra) || palavra == "Maior" || palavra == "Menor" || palavra == "Igual" || palavra == "Entre";
}

// The screens write a date bound as the date literal ('2025-03-01'); the
// condition quotes it itself.
std::string SemAspas(std::string valor) {
    if (valor.size() >= 2 && valor.front() == '\'' && valor.back() == '\'') return valor.substr(1, valor.size() - 2);
    return valor;
}

eTipodeDados TipoDoCampo(TipoColuna tipo) {
    switch (tipo) {
        case TipoColuna::Numero: return eTipodeDados::Numerico;
        case TipoColuna::Data: return eTipodeDados::Data;
        default: return eTipodeDados::Alfanumerico;
    }
}

std::shared_ptr<cCondicao> Termo(const ColunaFiltro& c, const cDPFiltroRelatorio& f, Modo modo) {
    const bool data = c.tipo == TipoColuna::Data;
    const std::string valor = data ? SemAspas(f.Condicao) : f.Condicao;
    const std::string valor2 = data ? SemAspas(f.CondicaoSecundaria) : f.CondicaoSecundaria;
    // Tested after the quotes are gone, so a date bound of '' counts as empty too. Returning
    // before the group wrapping below keeps a blank filter from becoming an EXISTS that drops
    // rows.
    if (valor.empty()) return std::make_shared<cCondicao>();
    std::shared_ptr<cCondicao> termo;
    if (Padrao(f.Criterio)) {
        // ILIKE, a typed % or _ matching only itself, a number or date
        // column read as text.
        cColecaoMetaDados campos;
        campos.Adicione(c.rotulo, c.coluna, "", TipoDoCampo(c.tipo), 0);
        termo = campos.CondicaoCriterio(c.rotulo, f.Criterio, valor, cColecaoMetaDados::RegrasCriterio{});
    } else if (f.Criterio == "Entre") {
        termo = cColecaoMetaDados::CondicaoFixa(c.coluna, Op::Entre, data ? Como::Data : Como::Texto, valor, valor2);
    } else if (f.Criterio == "Igual") {
        termo = cColecaoMetaDados::CondicaoFixa(c.coluna, Op::Igual, data ? Como::Data : Como::Texto, valor);
    } else {
        // Only "Maior" and "Menor" get here, because Condicao has already dropped the words
        // outside Conhecida. A word added there without its own branch would be compared as
        // "Menor".
        const Op op = f.Criterio == "Maior" ? Op::Maior : Op::Menor;
        // A name compared as a number would refuse every value.
        const Como como = data                                                  ? Como::Data
                          : modo == Modo::Avulsa && c.tipo == TipoColuna::Numero ? Como::Numero
                                                                                 : Como::Texto;
        termo = cColecaoMetaDados::CondicaoFixa(c.coluna, op, como, valor);
    }
    // A refused term goes back as null, unwrapped. With grupoPor set the term is tested inside the
    // EXISTS, so c.coluna must be a column visible there.
    if (!termo || c.grupoPor.empty()) return termo;
    return cColecaoMetaDados::CondicaoExiste("tb_cadastro_comissao_grupo_participantes", "ccg",
                                             {{"ccg.pk_grupo_participante", c.grupoPor}}, termo);
}

}  // namespace

std::shared_ptr<cCondicao> Condicao(const rt::Collection& filtros, const ColunasFiltro& colunas, Modo modo,
                                    const std::vector<std::string>& ignorados) {
    auto condicao = std::make_shared<cCondicao>();
    for (int32_t i = 1; i <= filtros.Count(); ++i) {
        auto f = filtros.ItemAs<cDPFiltroRelatorio>(rt::Variant(i));
        if (!f || !Conhecida(f->Criterio)) continue;
        // This skip and the next come before the label lookup, so a row dropped by them does not
        // raise even when its label is unknown.
        if (modo == Modo::SoEntre && f->Criterio != "Entre") continue;
        if (modo == Modo::Avulsa &&
            std::any_of(ignorados.begin(), ignorados.end(),
                        [&](const std::string& prefixo) { return f->Filtro.rfind(prefixo, 0) == 0; }))
            continue;
        const auto coluna = std::find_if(colunas.begin(), colunas.end(),
                                         [&](const ColunaFiltro& c) { return c.rotulo == f->Filtro; });
        if (coluna == colunas.end())
            rt::Raise(rt::errnum::InvalidProcedureCall, "Filtro não aceito por este relatório: " + f->Filtro);
        if (coluna->coluna.empty()) continue;
        auto termo = Termo(*coluna, *f, modo);
        // One refused term voids the whole condition; going on without it would widen the report.
        if (!termo) return nullptr;
        condicao = cCondicao::E(condicao, termo);
    }
    return condicao;
}

std::string E(const std::shared_ptr<const cCondicao>& condicao) {
    if (!condicao || condicao->Vazia()) return std::string();
    return " AND " + condicao->Sql();
}

}  // namespace comissoes

/*
 * Turns a field, an operator and a typed value into a cCondicao tree that later writes itself as
 * SQL. The field list, filled by Adicione, is the shared state: screens reach a field by position
 * or label, and its ValorPersistencia becomes the column. Comparisons are assembled in Nova after
 * the entry points have checked names and normalised values, because Nova checks neither. Errors
 * raised inside ProtegeChamada end as an empty result for the caller, so a null condition means
 * failure while an empty one means no restriction. Orderings are added last, on a copy of the
 * finished condition.
 */
#include <core/cColecaoMetaDados.h>

#include <core/ErroValorDigitado.h>
#include <core/ProtegeChamada.h>
#include <core/TextoNumerico.h>
#include <core/cUtlGeral.h>

#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <algorithm>

cColecaoMetaDados::cColecaoMetaDados() = default;
cColecaoMetaDados::~cColecaoMetaDados() = default;

void cColecaoMetaDados::Adicione(const std::string& strValorVisao, const std::string& strValorPersistencia,
                                 const std::string& strEntidade, eTipodeDados enTipoDados, int32_t lngPosicao) {
    // Positions may be skipped: adding at 0 and then at 3 leaves 1 and 2 as null pointers, which
    // is why the lookups here test the pointer before reading a field. Adding at 1 after that
    // leaves just positions 0 and 1, so fields should be added in ascending order.
    ProtegeChamada("cColecaoMetaDados - Adicione", [&] {
        // Must come before the resize: a negative position cast to size_t would become a huge
        // size.
        if (lngPosicao < 0) rt::Raise(rt::errnum::SubscriptOutOfRange);
        auto campo = std::make_shared<cDPMetaDados>();
        campo->ValorVisao = strValorVisao;
        campo->ValorPersistencia = strValorPersistencia;
        campo->Entidade = strEntidade;
        campo->TipodeDados = enTipoDados;
        metaDados_.resize(static_cast<size_t>(lngPosicao) + 1);
        metaDados_[static_cast<size_t>(lngPosicao)] = std::move(campo);
    });
}

// The branches compare the decimal text of the eTipodeDados value, so renumbering that enum would
// silently send values through the wrong branch. A kind without a branch gets its text back
// unchanged.
std::string cColecaoMetaDados::FormataCamposdaPesquisa(const std::string& strTipoCampo, std::string& strValorcondicao) {
    return ProtegeChamada("cColecaoMetaDados - FormataCamposdaPesquisa", std::string(), [&] {
        cUtlGeral utl;
        if (strTipoCampo == "4") {
            if (!rt::IsDate(rt::Variant(strValorcondicao))) strValorcondicao = "00:00:00";
            // Catches both the replacement made just above and a typed "00:00:00", so midnight
            // alone counts as no date.
            if (strValorcondicao == "00:00:00") return std::string("Null");
            // Going through dd/mm/yyyy drops any time of day before the date is formatted for SQL.
            std::string data = rt::Format(rt::Variant(rt::CDate(rt::Variant(strValorcondicao))), "dd/mm/yyyy");
            std::string literal = rt::CStr(utl.FormataData(rt::Variant(data)));
            // The quotes are removed because the condition quotes its value itself when it writes
            // the SQL; leaving them would quote the date twice.
            return rt::Replace(literal, "'", "");
        }
        if (strTipoCampo == "5") {
            rt::Variant valor(strValorcondicao);
            return rt::CStr(utl.fValidaValor2(valor));
        }
        if (strTipoCampo == "2") return cUtlGeral::TextoNumeroLido(strValorcondicao);
        return strValorcondicao;
    });
}

namespace {

// Error for a request that names an unknown field, criterion or option. A value that cannot be
// read as its kind raises TypeMismatch in the two helpers below instead.
constexpr int32_t kErroCondicao = rt::errnum::InvalidProcedureCall;

// The filter as a number literal (regional format accepted: "1.234,5"),
// or error 13 with the words the user reads.
std::string NumeroDoFiltro(std::string_view filtro) {
    const std::string t = rt::Trim(filtro);
    if (!texto_numerico::Numerico(t))
        rt::Raise(rt::errnum::TypeMismatch, "O valor informado para a pesquisa não é um número: " + t);
    // True for digits alone or a minus followed by at least one digit, so "007" and "-12" qualify
    // while "1.234" does not and is converted by the regional rules.
    const bool inteiro = std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
                         (t.size() > 1 && t[0] == '-' &&
                          std::all_of(t.begin() + 1, t.end(), [](char c) { return c >= '0' && c <= '9'; }));
    // Whole numbers keep their text exactly, leading zeros and length included, without passing
    // through a decimal conversion.
    if (inteiro) return t;
    // When the SQL is written, NumeroLiteral accepts just an optional minus, digits and a single
    // point, so a regional form such as "1.234,5" cannot be stored as typed.
    std::string d = cUtlGeral::LiteralDecimal(rt::Variant(rt::CDec(rt::Variant(t))));
    return d;
}

// A date as typed, or as the date literal a report screen writes ('2024-03-01').
std::string DataDoFiltro(std::string_view filtro) {
    std::string t = rt::Trim(filtro);
    // The length test keeps a lone quote from being taken as both the opening and the closing one.
    // '2024-03-01' loses its first and last character and goes on as 2024-03-01.
    if (t.size() >= 2 && t.front() == '\'' && t.back() == '\'') t = t.substr(1, t.size() - 2);
    if (!rt::IsDate(rt::Variant(t))) rt::Raise(rt::errnum::TypeMismatch, "O valor informado para a pesquisa não é uma data: " + t);
    cUtlGeral utl;
    // Returned without quotes because a Data comparison is quoted when its SQL is written.
    return rt::Replace(rt::CStr(utl.FormataData(rt::Variant(rt::CDate(rt::Variant(t))))), "'", "");
}

} // namespace

// Column and values are stored as given, so callers must have validated them first: the column
// later goes into the SQL bare. valor2 matters only for Entre.
std::shared_ptr<cCondicao> cColecaoMetaDados::Nova(std::string coluna, cCondicao::Operador op,
                                                   cCondicao::Comparacao como, std::string valor, std::string valor2) {
    auto c = std::make_shared<cCondicao>();
    // A pattern with nothing in it restricts nothing: written as LIKE '%%'
    // it would still leave out every row whose column is Null (a product
    // with no brand, a group the product's code names but no row holds), and
    // the reads that join a table only for the columns a condition names
    // would join it for nothing.
    const bool padrao = op == cCondicao::Operador::Contem || op == cCondicao::Operador::ComecaCom ||
                        op == cCondicao::Operador::TerminaCom;
    // Only a truly empty value counts here; a pattern of blanks is kept as a real one unless the
    // caller clears it first, as PelaOpcao does.
    if (padrao && valor.empty()) return c;
    // Setting the form is what turns the default, empty condition into one that restricts rows.
    c->forma_ = cCondicao::Tipo::Comparacao;
    c->coluna_ = std::move(coluna);
    c->operador_ = op;
    c->comparacao_ = como;
    c->valor_ = std::move(valor);
    c->valor2_ = std::move(valor2);
    return c;
}

// The label must match exactly, case and accents included, and the first match wins when two
// fields share a label.
std::shared_ptr<cDPMetaDados> cColecaoMetaDados::CampoPeloRotulo(std::string_view strRotulo) const {
    for (const auto& m : metaDados_)
        if (m && m->ValorVisao == strRotulo) return m;
    return nullptr;
}

// Common path of the numbered options. It has no ProtegeChamada of its own, so its errors are
// handled by the one in the calling method.
std::shared_ptr<cCondicao> cColecaoMetaDados::PelaOpcao(const std::string& coluna, eTipodeDados tipo, int16_t intOpcao,
                                                        std::string_view strValor, bool formata) const {
    // Indexed directly by intOpcao, so the order must follow the Operador enum: option 2 is Maior
    // in both. A new option needs an entry here and a new upper bound in the range tests that use
    // Diferente.
    static constexpr cCondicao::Operador operadores[] = {
        cCondicao::Operador::Contem, cCondicao::Operador::ComecaCom, cCondicao::Operador::Maior,
        cCondicao::Operador::Menor,  cCondicao::Operador::Igual,     cCondicao::Operador::Diferente,
    };
    if (intOpcao < 0 || intOpcao > Diferente)
        rt::Raise(kErroCondicao, "Critério de pesquisa desconhecido: " + std::to_string(intOpcao));
    std::string valor(strValor);
    // "Contém" or "Começa com" and nothing typed (blanks alone) is no
    // condition, whatever the field's kind: a blank read as a number would be
    // 0 and a first search would list only the codes holding a 0.
    const bool todos = (intOpcao == Contem || intOpcao == ComecaCom) && rt::Trim(valor).empty();
    // Blanks become a truly empty value, the case in which Nova answers the empty condition.
    if (todos) valor.clear();
    if (formata && !todos) {
        std::string tipoTexto = std::to_string(static_cast<int32_t>(tipo));
        // A temporary formatter is needed because this method is const and FormataCamposdaPesquisa
        // is not; that method uses no field list, so an empty one serves.
        cColecaoMetaDados formatador;
        valor = formatador.FormataCamposdaPesquisa(tipoTexto, valor);
    }
    // The value is put in capitals and the column is compared as stored. Option 1 with "abc" on
    // column nome gives cast(nome as character varying) LIKE 'ABC%'.
    return Nova(coluna, operadores[intOpcao], cCondicao::Comparacao::TextoMaiusculas, std::move(valor), {});
}

std::string cColecaoMetaDados::ValidaCriteriosTelaPesquisa(const std::string& strCampo, int16_t intOpcao,
                                                           std::string_view strCondicao) {
    return ProtegeChamada("cColecaoMetaDados - ValidaCriteriosTelaPesquisa", std::string(), [&] {
        // An unknown option answers empty text here, before PelaOpcao would raise an error for it.
        if (intOpcao < 0 || intOpcao > Diferente) return std::string();
        const bool daLista = std::any_of(metaDados_.begin(), metaDados_.end(),
                                         [&](const auto& m) { return m && m->ValorPersistencia == strCampo; });
        // The column is written into the SQL unquoted, so a name that is not one of the listed
        // columns must at least pass as a plain identifier.
        if (!daLista) cUtlGeral::ExigeIdentificador(strCampo);
        // With formata false the kind passed is not used. Option 4 with "abc" on nome gives nome =
        // 'ABC'.
        return PelaOpcao(strCampo, eTipodeDados::Alfanumerico, intOpcao, strCondicao, false)->Sql();
    });
}

std::shared_ptr<cCondicao> cColecaoMetaDados::CondicaoOpcao(int32_t intIndiceCampo, int16_t intOpcao,
                                                            std::string_view strValor) const {
    // A typed date that is none would be written as Null ("= 'NULL'", "LIKE
    // '%NULL%'"): the search would fail or list nothing without saying why.
    // It goes to the caller untrapped, so no search runs without the
    // condition the user asked for.
    const cDPMetaDados* campo = intIndiceCampo >= 0 && static_cast<size_t>(intIndiceCampo) < metaDados_.size()
                                    ? metaDados_[static_cast<size_t>(intIndiceCampo)].get()
                                    : nullptr;
    // A bad position or option skips this check on purpose of order: the guarded part below raises
    // its own error for it and answers null.
    if (campo && campo->TipodeDados == eTipodeDados::Data && intOpcao >= 0 && intOpcao <= Diferente) {
        const std::string t = rt::Trim(strValor);
        // Same exemption as in PelaOpcao; the two tests must stay alike, or a blank "list
        // everything" search on a date field would be refused here.
        const bool todos = (intOpcao == Contem || intOpcao == ComecaCom) && t.empty();
        if (!todos && !rt::IsDate(rt::Variant(t)))
            rt::Raise(kErroValorDigitado, t.empty() ? "Informe a data para a pesquisa por \"" + campo->ValorVisao +
                                                          "\" (dd/mm/aaaa)."
                                                    : "O valor informado para a pesquisa por \"" +
                                                          campo->ValorVisao + "\" não é uma data: " + t +
                                                          "\r\n\r\nInforme a data como dd/mm/aaaa.");
    }
    return ProtegeChamada("cColecaoMetaDados - CondicaoOpcao", std::shared_ptr<cCondicao>(), [&] {
        // The position is tested again because the pointer above is also null for an unknown
        // field, and a skipped position holds no object.
        if (intIndiceCampo < 0 || static_cast<size_t>(intIndiceCampo) >= metaDados_.size() ||
            !metaDados_[static_cast<size_t>(intIndiceCampo)])
            rt::Raise(kErroCondicao, "Campo de pesquisa desconhecido: " + std::to_string(intIndiceCampo));
        const auto& campo = metaDados_[static_cast<size_t>(intIndiceCampo)];
        return PelaOpcao(campo->ValorPersistencia, campo->TipodeDados, intOpcao, strValor, true);
    });
}

std::shared_ptr<cCondicao> cColecaoMetaDados::CondicaoCriterio(std::string_view strRotulo, std::string_view strCriterio,
                                                               std::string_view strFiltro, const RegrasCriterio& regras,
                                                               std::string_view strFiltro2) const {
    return ProtegeChamada("cColecaoMetaDados - CondicaoCriterio", std::shared_ptr<cCondicao>(), [&] {
        using Op = cCondicao::Operador;
        using Como = cCondicao::Comparacao;
        // Nothing typed: no condition on the field, whatever was chosen.
        if (strFiltro.empty()) return std::make_shared<cCondicao>();

        const auto campo = CampoPeloRotulo(strRotulo);
        if (!campo) rt::Raise(kErroCondicao, "Campo de pesquisa desconhecido: " + std::string(strRotulo));

        struct Palavra {
            std::string_view palavra;
            Op op;
        };
        static constexpr Palavra palavras[] = {
            {"Contém", Op::Contem},          {"Inicia", Op::ComecaCom},      {"Inicia com", Op::ComecaCom},
            {"Começa com", Op::ComecaCom},   {"Termina", Op::TerminaCom},    {"Termina com", Op::TerminaCom},
            {"Maior", Op::Maior},            {"Menor", Op::Menor},           {"Igual", Op::Igual},
            {"Diferente", Op::Diferente},    {"Entre", Op::Entre},
        };
        // The word must match exactly, accents and capitals included; "contém" is an unknown
        // criterion.
        const auto achada = std::find_if(std::begin(palavras), std::end(palavras),
                                         [&](const Palavra& p) { return p.palavra == strCriterio; });
        if (achada == std::end(palavras))
            rt::Raise(kErroCondicao, "Critério de pesquisa desconhecido: " + std::string(strCriterio));
        const Op op = achada->op;

        // Applies to patterns and to text equality. The other text comparisons below use
        // Como::Texto whatever this rule says.
        const Como texto = regras.SensivelCaixa ? Como::Texto : Como::TextoSemCaixa;
        const auto tipo = campo->TipodeDados;
        const bool campoNumerico = tipo == eTipodeDados::Numerico || tipo == eTipodeDados::Valor;
        const bool campoData = tipo == eTipodeDados::Data;
        const std::string& coluna = campo->ValorPersistencia;
        const std::string filtro(strFiltro);

        switch (op) {
            case Op::Contem:
            case Op::ComecaCom:
            case Op::TerminaCom: {
                auto c = Nova(coluna, op, texto, filtro, {});
                // LIKE works on text, so number and date columns are cast first. By default
                // "Contém" with 12 on a numeric codigo gives maiusculas(cast(codigo as character
                // varying)) LIKE '%12%'.
                c->colunaComoTexto_ = campoNumerico || campoData;
                return c;
            }
            case Op::Maior:
            case Op::Menor:
                if (regras.MaiorMenorComoTexto) return Nova(coluna, op, Como::Texto, filtro, {});
                if (campoData) return Nova(coluna, op, Como::Data, DataDoFiltro(filtro), {});
                // Reached by text fields too: unless the rules ask for text, "Maior" on one still
                // demands a numeric filter and raises an error otherwise.
                return Nova(coluna, op, Como::Numero, NumeroDoFiltro(filtro), {});
            case Op::Entre:
                // Both ends go through the same conversion, so either one being invalid fails the
                // whole condition. BETWEEN includes both ends.
                if (campoData) return Nova(coluna, op, Como::Data, DataDoFiltro(filtro), DataDoFiltro(strFiltro2));
                if (campoNumerico)
                    return Nova(coluna, op, Como::Numero, NumeroDoFiltro(filtro), NumeroDoFiltro(strFiltro2));
                return Nova(coluna, op, Como::Texto, filtro, std::string(strFiltro2));
            default: break;
        }
        // "Igual" and "Diferente".
        if (campoData) return Nova(coluna, op, Como::Data, DataDoFiltro(filtro), {});
        bool numero = false;
        switch (regras.Igual) {
            // Only this rule can reach NumeroDoFiltro with text that is no number, which then
            // raises an error; SoCodigo and SeNumerico test the filter first and fall back to
            // text.
            case RegrasCriterio::IgualNumerico::PeloTipo: numero = campoNumerico; break;
            case RegrasCriterio::IgualNumerico::SoCodigo: numero = campo->ValorVisao == "Código" && texto_numerico::Numerico(filtro); break;
            case RegrasCriterio::IgualNumerico::SeNumerico: numero = texto_numerico::Numerico(filtro); break;
            case RegrasCriterio::IgualNumerico::Nunca: numero = false; break;
        }
        if (numero) return Nova(coluna, op, Como::Numero, NumeroDoFiltro(filtro), {});
        // With the default rules "abc" on nome gives maiusculas(nome) LIKE 'ABC', with typed
        // wildcards escaped so that it still means equality.
        return Nova(coluna, op, texto, filtro, {});
    });
}

std::shared_ptr<cCondicao> cColecaoMetaDados::CondicaoFixa(std::string_view strColuna, cCondicao::Operador operador,
                                                           cCondicao::Comparacao comparacao, std::string_view strValor,
                                                           std::string_view strValor2) {
    return ProtegeChamada("cColecaoMetaDados - CondicaoFixa", std::shared_ptr<cCondicao>(), [&] {
        // No field list backs this column, so its name is checked here before it can reach the
        // SQL.
        cUtlGeral::ExigeIdentificador(strColuna);
        std::string v(strValor), v2(strValor2);
        if (comparacao == cCondicao::Comparacao::Numero) {
            v = NumeroDoFiltro(v);
            // The second value is converted only for Entre; for other operators it is usually
            // empty and would be rejected as a number.
            if (operador == cCondicao::Operador::Entre) v2 = NumeroDoFiltro(v2);
        } else if (comparacao == cCondicao::Comparacao::Data) {
            v = DataDoFiltro(v);
            if (operador == cCondicao::Operador::Entre) v2 = DataDoFiltro(v2);
        }
        return Nova(std::string(strColuna), operador, comparacao, std::move(v), std::move(v2));
    });
}

std::shared_ptr<cCondicao> cColecaoMetaDados::CondicaoExiste(
    std::string_view tabela, std::string_view alias, const std::vector<std::pair<std::string, std::string>>& ligacao,
    const std::shared_ptr<const cCondicao>& dentro) {
    return ProtegeChamada("cColecaoMetaDados - CondicaoExiste", std::shared_ptr<cCondicao>(), [&] {
        cUtlGeral::ExigeIdentificador(tabela);
        cUtlGeral::ExigeIdentificador(alias);
        // Without a tie the subquery would have nothing after its WHERE, and nothing would bind it
        // to the outer row.
        if (ligacao.empty()) rt::Raise(rt::errnum::InvalidProcedureCall, "Existe sem ligação");
        // Both sides of each tie are written bare into the SQL, hence the check on every name.
        for (const auto& [a, b] : ligacao) {
            cUtlGeral::ExigeIdentificador(a);
            cUtlGeral::ExigeIdentificador(b);
        }
        auto c = std::make_shared<cCondicao>();
        c->forma_ = cCondicao::Tipo::Existe;
        // An Existe reuses the comparison's members: coluna_ holds the table and valor_ the alias.
        // Table itens, alias i, tie i.pedido = p.codigo and an inner i.qtd > 5 give EXISTS (SELECT
        // 1 FROM itens i WHERE i.pedido = p.codigo AND (i.qtd > 5)).
        c->coluna_ = std::string(tabela);
        c->valor_ = std::string(alias);
        c->ligacao_ = ligacao;
        // The inner condition is shared, not copied. A null one leaves just the ties, and an empty
        // one is skipped when the SQL is written.
        if (dentro) c->partes_.push_back(dentro);
        return c;
    });
}

// The column name is not checked here; Ordenada takes it from the field list and OrdenadaFixa
// validates it.
std::shared_ptr<cCondicao> cColecaoMetaDados::ComOrdem(const std::shared_ptr<const cCondicao>& condicao,
                                                       std::string coluna, bool descendente) {
    // Copies the top node so the caller's condition keeps its own ordering; the parts below stay
    // shared. A null condition becomes an empty one that carries only the ordering.
    auto r = condicao ? std::make_shared<cCondicao>(*condicao) : std::make_shared<cCondicao>();
    // Appended last, so earlier orderings take precedence: nome, then codigo descending, gives
    // ORDER BY nome, codigo DESC.
    r->ordem_.push_back({std::move(coluna), descendente});
    return r;
}

std::shared_ptr<cCondicao> cColecaoMetaDados::Ordenada(const std::shared_ptr<const cCondicao>& condicao,
                                                       std::string_view strRotulo, bool descendente) const {
    return ProtegeChamada("cColecaoMetaDados - Ordenada", std::shared_ptr<cCondicao>(), [&] {
        const auto campo = CampoPeloRotulo(strRotulo);
        // An unknown label yields null rather than the condition without ordering, so the caller
        // must keep its original if it still needs it.
        if (!campo) rt::Raise(kErroCondicao, "Campo de ordenação desconhecido: " + std::string(strRotulo));
        return ComOrdem(condicao, campo->ValorPersistencia, descendente);
    });
}

std::shared_ptr<cCondicao> cColecaoMetaDados::OrdenadaFixa(const std::shared_ptr<const cCondicao>& condicao,
                                                           std::string_view strColuna, bool descendente) {
    return ProtegeChamada("cColecaoMetaDados - OrdenadaFixa", std::shared_ptr<cCondicao>(), [&] {
        // OrderBy writes the name into the statement as it stands, so it must be a plain
        // identifier.
        cUtlGeral::ExigeIdentificador(strColuna);
        return ComOrdem(condicao, std::string(strColuna), descendente);
    });
}

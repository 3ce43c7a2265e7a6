#include <core/cCondicao.h>

#include <core/cColecaoMetaDados.h>
#include <core/cUtlGeral.h>

#include <rt/Error.h>
#include <rt/Strings.h>

#include <algorithm>

cCondicao::~cCondicao() = default;

namespace {

// A typed % or _ (and the escape itself) match only themselves: PostgreSQL
// takes the backslash as the default LIKE escape.
std::string SemCuringas(std::string_view valor) {
    std::string r;
    r.reserve(valor.size());
    for (char c : valor) {
        if (c == '\\' || c == '%' || c == '_') r += '\\';
        r += c;
    }
    return r;
}

// Numbers were checked by the builder; the text is checked again here so
// that nothing but a number literal can reach the statement bare.
const std::string& NumeroLiteral(const std::string& n) {
    std::size_t i = (!n.empty() && n[0] == '-') ? 1 : 0;
    bool digito = false, ponto = false;
    for (; i < n.size(); ++i) {
        if (n[i] >= '0' && n[i] <= '9') digito = true;
        else if (n[i] == '.' && !ponto) ponto = true;
        else rt::Raise(rt::errnum::TypeMismatch, "Valor numérico inválido na condição de pesquisa.");
    }
    if (!digito) rt::Raise(rt::errnum::TypeMismatch, "Valor numérico inválido na condição de pesquisa.");
    return n;
}

// Whether a condition's text is already bracketed as a whole: an Ou of two or
// more parts, or an E / Ou holding just one such.
bool EntreParenteses(const cCondicao& c) {
    if (c.Forma() != cCondicao::Tipo::E && c.Forma() != cCondicao::Tipo::Ou) return false;
    const cCondicao* unica = nullptr;
    size_t partes = 0;
    for (const auto& p : c.Partes())
        if (p && !p->Vazia()) {
            unica = p.get();
            ++partes;
        }
    if (partes == 1) return EntreParenteses(*unica);
    return c.Forma() == cCondicao::Tipo::Ou && partes > 1;
}

// A part's text as a term of the whole: bracketed once, never twice.
std::string Termo(const cCondicao& c) { return EntreParenteses(c) ? c.Sql() : "(" + c.Sql() + ")"; }

const char* Simbolo(cCondicao::Operador op) {
    switch (op) {
        case cCondicao::Operador::Maior: return " > ";
        case cCondicao::Operador::Menor: return " < ";
        case cCondicao::Operador::MaiorOuIgual: return " >= ";
        case cCondicao::Operador::MenorOuIgual: return " <= ";
        case cCondicao::Operador::Diferente: return " <> ";
        default: return " = ";
    }
}

bool EhPadrao(cCondicao::Operador op) {
    return op == cCondicao::Operador::Contem || op == cCondicao::Operador::ComecaCom ||
           op == cCondicao::Operador::TerminaCom;
}

std::string Padrao(cCondicao::Operador op, const std::string& valor) {
    const std::string v = SemCuringas(valor);
    switch (op) {
        case cCondicao::Operador::Contem: return "%" + v + "%";
        case cCondicao::Operador::ComecaCom: return v + "%";
        default: return "%" + v;
    }
}

} // namespace

bool cCondicao::Vazia() const {
    if (forma_ == Tipo::Vazia) return true;
    if (forma_ == Tipo::Comparacao || forma_ == Tipo::Existe) return false;
    return std::all_of(partes_.begin(), partes_.end(), [](const auto& p) { return !p || p->Vazia(); });
}

std::string cCondicao::SqlComparacao() const {
    if (operador_ == Operador::Nulo) return coluna_ + " IS NULL";
    const std::string col = colunaComoTexto_ ? "cast(" + coluna_ + " as character varying)" : coluna_;
    std::string literal;
    std::string literal2;
    switch (comparacao_) {
        case Comparacao::Numero:
            literal = NumeroLiteral(valor_);
            if (operador_ == Operador::Entre) literal2 = NumeroLiteral(valor2_);
            break;
        case Comparacao::TextoMaiusculas:
            literal = cUtlGeral::TextoCitado(EhPadrao(operador_) ? Padrao(operador_, rt::UCase(valor_))
                                                                 : rt::UCase(valor_));
            literal2 = cUtlGeral::TextoCitado(rt::UCase(valor2_));
            break;
        default:
            literal = cUtlGeral::TextoCitado(EhPadrao(operador_) ? Padrao(operador_, valor_) : valor_);
            literal2 = cUtlGeral::TextoCitado(valor2_);
            break;
    }
    if (operador_ == Operador::Entre) return col + " BETWEEN " + literal + " AND " + literal2;
    switch (comparacao_) {
        case Comparacao::TextoMaiusculas:
            if (EhPadrao(operador_)) return "cast(" + col + " as character varying) LIKE " + literal;
            return col + Simbolo(operador_) + literal;
        case Comparacao::TextoSemCaixa: {
            // Both sides in capitals, the column by the database's
            // maiusculas() (which folds the accented letters itself, whatever
            // the database's ctype) and the value here: "laticí" finds
            // "LATICÍNIOS", accents still count.
            const std::string dobrada = "maiusculas(" + col + ")";
            if (EhPadrao(operador_))
                return dobrada + " LIKE " + cUtlGeral::TextoCitado(Padrao(operador_, rt::UCase(valor_)));
            if (operador_ == Operador::Igual)
                return dobrada + " LIKE " + cUtlGeral::TextoCitado(SemCuringas(rt::UCase(valor_)));
            if (operador_ == Operador::Diferente)
                return dobrada + " NOT LIKE " + cUtlGeral::TextoCitado(SemCuringas(rt::UCase(valor_)));
            return col + Simbolo(operador_) + literal;
        }
        case Comparacao::Texto:
            if (EhPadrao(operador_)) return col + " LIKE " + literal;
            return col + Simbolo(operador_) + literal;
        case Comparacao::Numero:
        case Comparacao::Data:
            if (EhPadrao(operador_)) rt::Raise(rt::errnum::InvalidProcedureCall, "Critério de texto em campo numérico.");
            return col + Simbolo(operador_) + literal;
    }
    return std::string();
}

// The text is one term wherever a statement writes it: beside "<term> AND "
// an OR written bare would be read as "(<term> AND a) OR b", so an Ou of two
// or more parts carries its own brackets. AND binds tighter than OR, so a
// comparison, an E and an EXISTS need none.
std::string cCondicao::Sql() const {
    switch (forma_) {
        case Tipo::Vazia: return std::string();
        case Tipo::Comparacao: return SqlComparacao();
        case Tipo::Existe: {
            std::string r = "EXISTS (SELECT 1 FROM " + coluna_ + " " + valor_ + " WHERE ";
            for (size_t i = 0; i < ligacao_.size(); ++i)
                r += (i ? " AND " : "") + ligacao_[i].first + " = " + ligacao_[i].second;
            for (const auto& p : partes_)
                if (p && !p->Vazia()) r += " AND " + Termo(*p);
            return r + ")";
        }
        case Tipo::E:
        case Tipo::Ou: {
            std::vector<const cCondicao*> partes;
            for (const auto& p : partes_)
                if (p && !p->Vazia()) partes.push_back(p.get());
            if (partes.size() == 1) return partes.front()->Sql();
            std::string r;
            for (const cCondicao* p : partes) {
                if (!r.empty()) r += forma_ == Tipo::E ? " AND " : " OR ";
                r += Termo(*p);
            }
            return forma_ == Tipo::Ou && !r.empty() ? "(" + r + ")" : r;
        }
    }
    return std::string();
}

std::shared_ptr<cCondicao> cCondicao::Junta(Tipo forma, const std::shared_ptr<const cCondicao>& a,
                                            const std::shared_ptr<const cCondicao>& b) {
    auto r = std::make_shared<cCondicao>();
    r->forma_ = forma;
    if (a) r->partes_.push_back(a);
    if (b) r->partes_.push_back(b);
    if (a) r->ordem_ = a->ordem_;
    if (r->ordem_.empty() && b) r->ordem_ = b->ordem_;
    return r;
}

std::shared_ptr<cCondicao> cCondicao::E(const std::shared_ptr<const cCondicao>& a,
                                        const std::shared_ptr<const cCondicao>& b) {
    return Junta(Tipo::E, a, b);
}

std::shared_ptr<cCondicao> cCondicao::Ou(const std::shared_ptr<const cCondicao>& a,
                                         const std::shared_ptr<const cCondicao>& b) {
    return Junta(Tipo::Ou, a, b);
}

std::string cCondicao::OrderBy() const {
    std::string r;
    for (const auto& o : ordem_) {
        r += r.empty() ? " ORDER BY " : ", ";
        r += o.coluna;
        if (o.descendente) r += " DESC";
    }
    return r;
}

bool cCondicao::UsaSomente(const cColecaoMetaDados& campos, const std::vector<std::string>& extras) const {
    const auto lista = campos.MetaDados();
    auto conhecida = [&](const std::string& coluna) {
        if (std::find(extras.begin(), extras.end(), coluna) != extras.end()) return true;
        return std::any_of(lista.begin(), lista.end(),
                           [&](const auto& m) { return m && m->ValorPersistencia == coluna; });
    };
    for (const auto& o : ordem_)
        if (!conhecida(o.coluna)) return false;
    if (forma_ == Tipo::Comparacao) return conhecida(coluna_);
    // The table of an Existe and its ties are the builder's own.
    return std::all_of(partes_.begin(), partes_.end(),
                       [&](const auto& p) { return !p || p->UsaSomente(campos, extras); });
}

bool cCondicao::UsaColuna(std::string_view coluna) const {
    if (forma_ == Tipo::Comparacao) return rt::LCase(coluna_) == rt::LCase(coluna);
    return std::any_of(partes_.begin(), partes_.end(), [&](const auto& p) { return p && p->UsaColuna(coluna); });
}

std::shared_ptr<cCondicao> cCondicao::SemColuna(std::string_view coluna) const {
    if (forma_ == Tipo::Comparacao && rt::LCase(coluna_) == rt::LCase(coluna)) return std::make_shared<cCondicao>();
    auto r = std::make_shared<cCondicao>(*this);
    for (auto& p : r->partes_)
        if (p) p = p->SemColuna(coluna);
    return r;
}

std::shared_ptr<cCondicao> cCondicao::ComColuna(std::string_view de, std::string_view para) const {
    cUtlGeral::ExigeIdentificador(para);
    auto r = std::make_shared<cCondicao>(*this);
    if (forma_ == Tipo::Comparacao && rt::LCase(coluna_) == rt::LCase(de)) r->coluna_ = std::string(para);
    for (auto& p : r->partes_)
        if (p) p = p->ComColuna(de, para);
    return r;
}

#pragma once
// A search condition as it travels from a screen or controller to a mapper:
// never SQL text, always column, operator and value. Only the condition
// builder (cColecaoMetaDados) makes one, taking the column from a mapper's
// own search-field list (or a fixed column the mapper names), the operator
// from the fixed criterion words and options, and keeping the value as the
// user typed it; the mapper turns it into SQL with Sql(), where every value
// becomes a literal through the core's one quoting procedure.
//
//     cColecaoMetaDados campos;                    // filled by the mapper
//     auto c = campos.CondicaoCriterio("Descrição", "Contém", "d'agua");
//     "WHERE " + c->Sql()       // MC.descricao ILIKE '%d''agua%'
//
// Conditions combine with E / Ou; an ordering from the same list travels
// with them (OrderBy()).

#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class cColecaoMetaDados;

class cCondicao : public rt::Object {
public:
    // Out of line: inline, its members' destruction was compiled again in
    // every unit that drops one.
    ~cCondicao() override;

    enum class Operador : uint8_t {
        Contem,      // the value anywhere
        ComecaCom,   // value + '%'
        TerminaCom,  // '%' + value
        Maior,
        Menor,
        MaiorOuIgual,
        MenorOuIgual,
        Igual,
        Diferente,
        Entre,       // between the value and the second value
        Nulo,        // the column is null (no value)
    };

    // How the column meets the value.
    enum class Comparacao : uint8_t {
        // The value in capitals against the column as text, case-sensitive:
        // cast(col as character varying) LIKE 'V%' for the pattern operators,
        // col = 'V' (quoted) for the others.
        TextoMaiusculas,
        // Case folded on both sides, accents kept: maiusculas(col) LIKE
        // 'V%' with the value in capitals (exact match: LIKE without
        // wildcards); the database function folds whatever its ctype.
        TextoSemCaixa,
        Texto,          // LIKE and =, case-sensitive
        Numero,         // a number literal
        Data,           // a date literal 'yyyy-mm-dd'
    };

    enum class Tipo : uint8_t { Vazia, Comparacao, E, Ou, Existe };

    // An empty condition (no restriction): Sql() is "".
    cCondicao() = default;

    Tipo Forma() const { return forma_; }
    bool Vazia() const;

    // The parts of a single comparison (for the mapper that must check them).
    const std::string& Coluna() const { return coluna_; }
    Operador Op() const { return operador_; }
    Comparacao ComoCompara() const { return comparacao_; }
    const std::string& Valor() const { return valor_; }
    const std::string& Valor2() const { return valor2_; }
    const std::vector<std::shared_ptr<const cCondicao>>& Partes() const { return partes_; }

    // The SQL of the condition, every value a literal; "" when empty.
    std::string Sql() const;

    // Both / either; an empty side is left out. The ordering of the left
    // side is kept.
    static std::shared_ptr<cCondicao> E(const std::shared_ptr<const cCondicao>& a,
                                        const std::shared_ptr<const cCondicao>& b);
    static std::shared_ptr<cCondicao> Ou(const std::shared_ptr<const cCondicao>& a,
                                         const std::shared_ptr<const cCondicao>& b);

    // The builder's operations on a finished condition, for a query that
    // reads it over other tables: whether a comparison names the column
    // (letter case aside), the condition without the comparisons on it, and
    // the condition with them on another column. The original is kept.
    bool UsaColuna(std::string_view coluna) const;
    std::shared_ptr<cCondicao> SemColuna(std::string_view coluna) const;
    std::shared_ptr<cCondicao> ComColuna(std::string_view de, std::string_view para) const;

    // The ordering (columns from the builder's list): " ORDER BY a, b DESC",
    // or "" when none was chosen.
    std::string OrderBy() const;
    struct Ordem {
        std::string coluna;
        bool descendente = false;
    };
    const std::vector<Ordem>& Ordenacao() const { return ordem_; }

    // True when every column of the condition and of its ordering is one the
    // list offers (the ValorPersistencia of one of its fields) or one of the
    // mapper's own fixed columns given in extras.
    bool UsaSomente(const cColecaoMetaDados& campos, const std::vector<std::string>& extras = {}) const;

private:
    friend class cColecaoMetaDados;

    Tipo forma_ = Tipo::Vazia;
    std::string coluna_;
    Operador operador_ = Operador::Igual;
    Comparacao comparacao_ = Comparacao::Texto;
    std::string valor_;
    std::string valor2_;
    bool colunaComoTexto_ = false;  // a pattern on a number or date column
    std::vector<std::shared_ptr<const cCondicao>> partes_;
    std::vector<Ordem> ordem_;
    // Existe: the table (coluna_), its alias (valor_) and the column pairs
    // that tie its rows to the outer query.
    std::vector<std::pair<std::string, std::string>> ligacao_;

    static std::shared_ptr<cCondicao> Junta(Tipo forma, const std::shared_ptr<const cCondicao>& a,
                                            const std::shared_ptr<const cCondicao>& b);
    std::string SqlComparacao() const;
};

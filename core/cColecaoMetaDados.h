#pragma once
// The searchable fields of an entity, and the one builder of the search
// conditions (cCondicao): the mappers describe their fields here, and the
// user's field, operator and value become a condition whose column is one
// of these fields, whose operator is one of the fixed words or options and
// whose value is written as a literal only when the mapper asks for its
// SQL. New operators are added here, not written again elsewhere.
//
// A pattern ("Contém", "Começa com", "Termina com") with nothing to match
// is no condition: every builder below then answers an empty condition
// (cCondicao::Vazia(), Sql() ""), which leaves no row out, Null columns
// included, and drops out of an E / Ou.
//
// A builder that cannot make the condition (a field not in the list, an
// unknown criterion, a number that is none) reports it under its origin
// and answers no condition (nullptr); the caller then searches nothing.

#include <core/Enumeracoes.h>
#include <core/cCondicao.h>
#include <core/cDPMetaDados.h>

#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class cColecaoMetaDados : public rt::Object {
public:
    // Out of line: inline, its members' construction and destruction were
    // compiled again in every unit that makes or drops one.
    cColecaoMetaDados();
    ~cColecaoMetaDados() override;

    // Operators of ValidaCriteriosTelaPesquisa (intOpcao).
    enum Operador : int16_t {
        Contem = 0,
        ComecaCom = 1,
        Maior = 2,
        Menor = 3,
        Igual = 4,
        Diferente = 5,
    };

    // The array is resized to 0..lngPosicao keeping what it had (a smaller
    // position cuts it) and the new field stored at lngPosicao.
    void Adicione(const std::string& strValorVisao, const std::string& strValorPersistencia,
                  const std::string& strEntidade, eTipodeDados enTipoDados, int32_t lngPosicao);
    // A copy of the array (the same objects); unset positions are empty.
    std::vector<std::shared_ptr<cDPMetaDados>> MetaDados() const { return metaDados_; }

    // The typed value as the field's kind writes it in SQL (strTipoCampo is
    // the decimal text of eTipodeDados). A date that is not one becomes
    // "00:00:00" in the caller's variable and gives Null.
    std::string FormataCamposdaPesquisa(const std::string& strTipoCampo, std::string& strValorcondicao);
    // One condition on strCampo, as SQL text; the value, in capitals, is
    // always a quoted literal ("" for a pattern with nothing typed). strCampo must be the column of one of the
    // fields or a plain column name (CondicaoOpcao is the structured form).
    std::string ValidaCriteriosTelaPesquisa(const std::string& strCampo, int16_t intOpcao,
                                            std::string_view strCondicao);

    // --- The condition builder ---

    // Option 0..5 of the lookup screens (Operador) on the field at position
    // intIndiceCampo; the value as the user typed it, formatted here by the
    // field's kind (FormataCamposdaPesquisa) and compared in capitals.
    // "Contém" or "Começa com" with nothing typed (blanks alone) gives the
    // empty condition: the lookup lists every registration.
    std::shared_ptr<cCondicao> CondicaoOpcao(int32_t intIndiceCampo, int16_t intOpcao,
                                             std::string_view strValor) const;

    // How a mapper reads the criterion words (see CondicaoCriterio).
    struct RegrasCriterio {
        bool SensivelCaixa = false;  // LIKE and = instead of ILIKE
        enum class IgualNumerico : uint8_t {
            PeloTipo,    // number for a Numerico or Valor field, text otherwise
            SoCodigo,    // number only for the field "Código" with a numeric filter
            SeNumerico,  // number whenever the filter is one
            Nunca,       // always text
        } Igual = IgualNumerico::PeloTipo;
        bool MaiorMenorComoTexto = false;  // "Maior"/"Menor" compare as text
    };

    // The criterion words of the search screens ("Contém", "Inicia",
    // "Inicia com", "Começa com", "Termina", "Termina com", "Maior",
    // "Menor", "Igual", "Diferente", "Entre") on the field whose label is
    // strRotulo. An empty filter gives an empty condition (no restriction).
    // "Entre" takes its second value from strFiltro2. "Maior" and "Menor"
    // compare numbers (dates for a Data field) unless the rules say text.
    std::shared_ptr<cCondicao> CondicaoCriterio(std::string_view strRotulo, std::string_view strCriterio,
                                                std::string_view strFiltro, const RegrasCriterio& regras,
                                                std::string_view strFiltro2 = {}) const;
    std::shared_ptr<cCondicao> CondicaoCriterio(std::string_view strRotulo, std::string_view strCriterio,
                                                std::string_view strFiltro) const {
        return CondicaoCriterio(strRotulo, strCriterio, strFiltro, RegrasCriterio{});
    }

    // A condition on one of the mapper's own fixed columns (a plain column
    // name, optionally with its alias: "MC.codigo"), such as the key of a
    // lookup by code. A number comparison takes only a number.
    static std::shared_ptr<cCondicao> CondicaoFixa(std::string_view strColuna, cCondicao::Operador operador,
                                                   cCondicao::Comparacao comparacao, std::string_view strValor,
                                                   std::string_view strValor2 = {});

    // The rows of another table tied to the outer query exist and meet
    // dentro: EXISTS (SELECT 1 FROM tabela alias WHERE a = b ... AND dentro).
    // Every name must be a plain column or table name.
    static std::shared_ptr<cCondicao> CondicaoExiste(std::string_view tabela, std::string_view alias,
                                                     const std::vector<std::pair<std::string, std::string>>& ligacao,
                                                     const std::shared_ptr<const cCondicao>& dentro);

    // The condition with the ordering by the field of that label added
    // (an ordering chosen from the list; the condition itself unchanged).
    std::shared_ptr<cCondicao> Ordenada(const std::shared_ptr<const cCondicao>& condicao, std::string_view strRotulo,
                                        bool descendente = false) const;
    // The same by one of the mapper's fixed columns.
    static std::shared_ptr<cCondicao> OrdenadaFixa(const std::shared_ptr<const cCondicao>& condicao,
                                                   std::string_view strColuna, bool descendente = false);

    // The field with that label, or none.
    std::shared_ptr<cDPMetaDados> CampoPeloRotulo(std::string_view strRotulo) const;

private:
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados_;

    // The only places a comparison is made.
    static std::shared_ptr<cCondicao> Nova(std::string coluna, cCondicao::Operador op, cCondicao::Comparacao como,
                                           std::string valor, std::string valor2);
    static std::shared_ptr<cCondicao> ComOrdem(const std::shared_ptr<const cCondicao>& condicao, std::string coluna,
                                               bool descendente);
    std::shared_ptr<cCondicao> PelaOpcao(const std::string& coluna, eTipodeDados tipo, int16_t intOpcao,
                                         std::string_view strValor, bool formata) const;
};

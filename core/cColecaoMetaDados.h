#pragma once
// The searchable fields of an entity, and the one builder of the search
// conditions of the lookup screens: the mappers describe their fields here
// and the controllers turn the user's field, operator and value into SQL
// with ValidaCriteriosTelaPesquisa. New operators are added to it, not
// written again elsewhere.

#include <core/Enumeracoes.h>
#include <core/cDPMetaDados.h>

#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class cColecaoMetaDados : public rt::Object {
public:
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
    // One condition on strCampo (a column or expression the mapper wrote);
    // the value, in capitals, is always a quoted literal.
    std::string ValidaCriteriosTelaPesquisa(const std::string& strCampo, int16_t intOpcao,
                                            std::string_view strCondicao);

private:
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados_;
};

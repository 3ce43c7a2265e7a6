#pragma once
// Holders (banco: the store's cash boxes and bank accounts that receive and
// pay titles): the holder lookup over BC with its search-field list, the
// default holder, the bank account of a holder, and the fee table of the
// finance companies. One level of the shared connection for the object's
// life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapBancos.h>

#include <cstdint>
#include <memory>
#include <vector>

class cMapBanco : public cMapeador, public cIMapBancos {
public:
    cMapBanco();

    // The fee rows of one row (lngCodigo > 0), else of one holder
    // (lngCodBanco > 0), else all, each under the text of its pk_codigo.
    // True when at least one row was read.
    bool ObtenhaDadosFinanceira(std::shared_ptr<rt::Collection>& colColecao, int32_t lngCodigo,
                                int32_t lngCodBanco = 0) override;
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    // No inactive filter; cDPPortador keyed "1", "2", ...
    bool ObtemDadosPortador(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) override;
    // Codigo and NomeBanco of the first holder marked portador_padrao 1;
    // nothing when none is.
    std::shared_ptr<cDPPortador> ObterPortadorPadrao() override;
    // The bank account of holder dtoParcelamento.CodigoPortador with its
    // bank; an empty account when the holder has none.
    std::shared_ptr<cDPContaCorrente> ObterDadosContaCorrente(
        std::shared_ptr<dtoParcelamentoBaixaPagar>& dtoParcelamento) override;
};

#pragma once
// The tax-calculation parameters: the catalog (tb_parametro_calculo with the
// tax kinds of tb_tributo, written outside the system) and a movement's
// marks on it (tb_parametro_calculo_movimentacao). Made by
// cCrdMovimento.CrieMapParametrosCalculo for the order screen's catalog, and
// by the movement-header mapper, which hands it the order mapper's manager
// during a save (gPersistencia).

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapParametrosCalculo.h>

#include <memory>

class cCondicao;

class cMapParametroCalculo : public cMapeador, public cIMapParametrosCalculo {
public:
    cMapParametroCalculo();

    bool ExcluirRelMovimentacao(const std::shared_ptr<cDPMovimentacao>& DPMovimentacao) override;
    // A Boolean: every mark of PararametrosCalculo inserted; on a change the
    // movement's marks are deleted first.
    rt::Variant PersisteDadosRelacMovimentacao(std::shared_ptr<cDPMovimentacao>& DPMovimentacao,
                                               bool bolAlterar) override;
    // The movement's marks, or the whole catalog with its default marks when
    // it has none. Always False (callers ignore it).
    bool ObtemDadosParamRelMovimentacao(std::shared_ptr<cDPMovimentacao>& DPMovimentacao) override;
    // Codigo > 0: that parameter; no condition: every parameter; else the
    // caller's condition, over the columns of the two tables. The condition
    // used is written back. True when a parameter was found.
    bool ObtemDadosParamCalculo(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) override;

private:
    bool ObtemParamCalculo(rt::Collection& colecao, const std::shared_ptr<const cCondicao>& condicao);
};

#pragma once
// The sendings of receivables to automatic billing (tb_cobrancaautomatica):
// recorded in one transaction, removed per title and store, listed with the
// titles they sent, and the search fields of that list. One level of the
// shared connection for the object's life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapEnvioCobrancaAut.h>

#include <memory>
#include <vector>

class cMapEnvioCobrancaAut : public cMapeador, public cIMapEnvioCobrancaAut {
public:
    cMapEnvioCobrancaAut();

    // One row per title of the collection (keyed by the text of each title's
    // IDFinanceiro), dated by the clock, not by the objects. On a failure
    // everything is rolled back and "Inconsistência na atualização dos
    // dados" shown.
    bool Salvar(const std::shared_ptr<rt::Collection>& colEnvioCobr) override;
    bool Excluir(const std::shared_ptr<cDPEnvioCobrancaAut>& DPEnvioCobAut) override;
    // The titles sent, ordered by the client's trade name; each title once,
    // also when it was sent more than once. An empty condition lists every
    // store.
    bool ObtemDadosTitulosEnviadoCobrancaAut(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) override;
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
};

#pragma once
// The delinquency-band controller of the band screen and the report filter:
// include, change and delete each after a Yes/No/Cancel question (only Yes
// goes on) with the outcome shown; the definitions read back, and one
// definition completed with the open receivables of each band.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cDPFaixaPeriodoInadimplencia;
class cDPMetaDados;

class cCtrlTelaFaixaPeriodo : public rt::Object {
public:
    // The screen has no search: nothing is done and the answer is false.
    bool AtualizaGrid(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                      std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado,
                      std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo, std::string& strCodGrupoPesq);
    std::shared_ptr<rt::Collection> retornaColecaoFaixaPeriodo();
    bool alterar(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo);
    bool Excluir(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo);
    bool incluir(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo);
    // colPeriodosFaixa: per band, the count and sum of the open receivables
    // whose extended due date falls in it.
    void obtenhaDPFaixaPeriodoCompleto(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo);
    std::shared_ptr<cDPFaixaPeriodoInadimplencia> retornaDPFaixaPeriodoPreenchido(
        std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo);
};

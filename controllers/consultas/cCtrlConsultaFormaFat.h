#pragma once
// The lookup controller of consulta_faturamento (the lookup family's shape,
// cCtrlConsultaFamilia): the billing forms of one direction ("E" incoming,
// "S" outgoing; empty: both), inactive ones when the request asks for them.

#include <controllers/consultas/cCtrlConsultaFamilia.h>

#include <string>

class cCtrlConsultaFormaFat : public cCtrlConsultaFamilia {
public:
    cCtrlConsultaFormaFat();

    std::string strEntradaSaida;

protected:
    void CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                          std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) override;
    bool BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) override;
};

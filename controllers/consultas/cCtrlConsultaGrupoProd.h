#pragma once
// The lookup controller of consulta_grupo (the lookup family's shape,
// cCtrlConsultaFamilia): a status keeps the search to the groups of that
// status (0: any).

#include <controllers/consultas/cCtrlConsultaFamilia.h>

#include <cstdint>

class cCtrlConsultaGrupoProd : public cCtrlConsultaFamilia {
public:
    cCtrlConsultaGrupoProd();

    uint8_t bytStatus = 0;

protected:
    void CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                          std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) override;
    bool BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) override;
};

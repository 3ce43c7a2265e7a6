#pragma once
// The lookup controller of consulta_cliente (the lookup family's shape, cCtrlConsultaFamilia).

#include <controllers/consultas/cCtrlConsultaFamilia.h>

class cCtrlConsultaCliente : public cCtrlConsultaFamilia {
public:
    cCtrlConsultaCliente();

protected:
    void CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                          std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) override;
    bool BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) override;
};

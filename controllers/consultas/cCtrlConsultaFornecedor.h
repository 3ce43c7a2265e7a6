#pragma once
// The supplier lookup controller the host uses (the lookup family's shape, cCtrlConsultaFamilia).

#include <controllers/consultas/cCtrlConsultaFamilia.h>

class cCtrlConsultaFornecedor : public cCtrlConsultaFamilia {
public:
    cCtrlConsultaFornecedor();

protected:
    void CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                          std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) override;
    bool BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) override;
};

#pragma once
// The lookup controller of consulta_produtos (the lookup family's shape,
// cCtrlConsultaFamilia). The product status its screen hands over is
// accepted and not used: the mapper lists products of every status.

#include <controllers/consultas/cCtrlConsultaFamilia.h>

#include <cstdint>

class cCtrlConsultaProdutos : public cCtrlConsultaFamilia {
public:
    cCtrlConsultaProdutos();

    uint8_t bytStatus = 0;

protected:
    void CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                          std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) override;
    bool BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) override;
};

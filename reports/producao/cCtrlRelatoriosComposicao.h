#pragma once
// Prints the technical sheet of a product for the host: asks the
// composition mapper for the product's stages and shows the shared
// instance of ar_ComposicaoProduto modal. Creator and mapper stay in the
// object for the next call. The answer is False in every case.
//
// A mapper that fails reports it and hands back nothing: then nothing is
// shown. Any other failure is reported under
// " cCtrlRelatoriosComposicao - ImprimeActive".

#include <creators/cCrdRelatorios.h>
#include <domain/interfaces/cICtrlRelatoriosComposicao.h>

#include <memory>

class cIMapRelatoriosComposicaoProduto;

class cCtrlRelatoriosComposicao : public cICtrlRelatoriosComposicao {
public:
    bool ImprimeActive(std::shared_ptr<cDPComposicaoDados>& DPFiltros,
                       std::shared_ptr<cDPEmpresas>& DPEmpresa) override;

private:
    std::unique_ptr<cCrdRelatorios> criador_;
    std::shared_ptr<cIMapRelatoriosComposicaoProduto> mapa_;
};

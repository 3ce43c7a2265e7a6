#pragma once
// The ABC(D) curve filter's controller: its searchable fields, the checks of
// the request and the start of the calculation. The product mapper is made
// when the controller is and kept, so that the screen's progress timer asks
// the mapper that is calculating.
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>

#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cCrdCadastros;
class cIMapProduto;
class dtoTelaRelCurvaABCD;

class cCtrlRelCurvaABCProd : public rt::Object {
public:
    cCtrlRelCurvaABCProd();
    ~cCtrlRelCurvaABCProd() override;

    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);
    // A Boolean: the period given and in order, the four classes adding up to 100.
    rt::Variant ValidaObjeto(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaCurva);
    bool Imprimir(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaRelCurva);
    // Not trapped: a failure reaches the screen's timer.
    void RetornaDadosProgressBar(int32_t& lngTotalRegistro, int32_t& lngRegistro, std::string& strDescBarra);

private:
    std::shared_ptr<cCrdCadastros> criador_;
    std::shared_ptr<cIMapProduto> mapa_;
};

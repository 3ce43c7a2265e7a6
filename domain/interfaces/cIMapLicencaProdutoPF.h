#pragma once
// Contract of cMapLicencaProdutoPF (Jarnel), made by
// cCrdCadastros.CrieMapLicencaProdutoPF. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>

#include <rt/Object.h>

class cDPLicencaProdutoPF;

class cIMapLicencaProdutoPF : public virtual rt::Object {
public:
    virtual bool obtemProdutosControladosPorLicenca(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF) {
        return false;
    }
    virtual bool Salvar(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF) { return false; }
    virtual bool buscaProdutoControladoPF(std::shared_ptr<cDPLicencaProdutoPF>& DPProdutoPF) { return false; }
    virtual bool verificaExistenciaRegistro(std::shared_ptr<cDPLicencaProdutoPF>& DPProdutoPF) { return false; }
    virtual bool Excluir(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF) { return false; }
};

#pragma once
// Contract of cMapLinhaProduto (Jarnel), made by
// cCrdCadastros.CrieMapLinhaProdutos. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <rt/Object.h>

class cColecaoMetaDados;
class cDPMetaDados;
class dtoTelaLinhaProduto;
class dtoTelasConsulta;

class cIMapLinhaProduto : public virtual rt::Object {
public:
    virtual bool ObtemDadosLinhaProduto(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) { return false; }
    virtual bool Excluir(const std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProduto) { return false; }
    virtual bool Salvar(std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProduto) { return false; }
    virtual bool ChamaExclusaoRegistro(const std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProduto) { return false; }
    virtual bool PersistiDadosRelLinhaProduto(const std::string& strCodProduto, int32_t& lngCodLinhaProd,
                                              int32_t lngEmpresa) {
        return false;
    }
    virtual bool ApagaRelLinhaProduto(const std::string& strCodProduto, int32_t lngEmpresa) { return false; }
    virtual void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                       std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
};

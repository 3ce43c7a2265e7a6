#pragma once
// Contract of cMapCadastroTributacao (Jarnel), made by
// cCrdCadastros.CrieMapCadTributacao. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <rt/Collection.h>
#include <rt/Object.h>

class cColecaoMetaDados;
class cDPCadastroTributacao;
class cDPMetaDados;
class dtoTelasConsulta;

class cIMapCadTributacao : public virtual rt::Object {
public:
    virtual bool ObtemDadosCadTributacao(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, bool bolOrdemAlf = false,
                                         bool bolAtivos = false) {
        return false;
    }
    virtual bool Excluir(int16_t& intCodigo, int32_t& lngEmpresa, std::string& strNome) { return false; }
    virtual bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar, int32_t& lngEmpresa) {
        return false;
    }
    virtual bool IniciaExclusao(int16_t intCodigo, int32_t lngEmpresa, const std::string& strNome) { return false; }
    virtual void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                       std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool validaInativarExcluir(std::shared_ptr<cDPCadastroTributacao>& DPCadastroTributacao) { return false; }
};

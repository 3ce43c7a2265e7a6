#pragma once
// Contract of the person mapper (suppliers, employees, manufacturers,
// carriers). Creatable; every member does nothing and answers the empty
// value of its result. The mapper overrides all.

#include <memory>
#include <string>
#include <vector>

#include <rt/Object.h>

class cColecaoMetaDados;
class cDPFabricante;
class cDPFuncionario;
class cDPMetaDados;
class cDPPessoa;
class cDPTransportadora;
class cDPfornecedor;
class dtoTelasConsulta;

class cIMapPessoa : public virtual rt::Object {
public:
    using MetaDados = std::vector<std::shared_ptr<cDPMetaDados>>;

    virtual bool ObtemDadosFuncionario(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons, const std::string& strCategoria = {}) {
        return false;
    }
    virtual void PreencheComboPesquisaFuncionario(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                  MetaDados& cDPMetaDado) {}
    virtual bool ObtemDadosFornecedor(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) { return false; }
    virtual bool ObtemDadosFabricante(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) { return false; }
    virtual void PreencheComboPesquisaFornecedor(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                 MetaDados& cDPMetaDado) {}
    virtual void PreencheComboPesquisaFabricante(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                 MetaDados& cDPMetaDado) {}
    // The Preenche... members look the role up by its Codigo and, when found,
    // replace the caller's reference with the fully filled record.
    virtual bool PreencheDPFornecedor(std::shared_ptr<cDPfornecedor>& DPFornecedor, bool bolBuscaInativo = false) {
        return false;
    }
    virtual bool PreencheDPFuncionario(std::shared_ptr<cDPFuncionario>& DPFuncionario) { return false; }
    virtual bool PreencheDPFabricante(std::shared_ptr<cDPFabricante>& DPFabricante, bool bolBuscaInativo = false) {
        return false;
    }
    virtual void PreencheComboPesquisaTransportadora(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                     MetaDados& cDPMetaDado) {}
    virtual bool ObtemDadosTransportadora(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) { return false; }
    virtual bool PreencheDPTransportadora(std::shared_ptr<cDPTransportadora>& DPTransportadora,
                                          bool bolBuscaInativo = false) {
        return false;
    }
    virtual std::shared_ptr<cDPPessoa> SalvarCadastroPessoaSimplificado(rt::ObjectPtr& DPCadastro) { return nullptr; }
};

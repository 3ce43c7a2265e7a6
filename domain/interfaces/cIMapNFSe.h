#pragma once
// Contract of cMapNFSe (Jarnel), made by cCrdMovimento.CrieMapNFSe. Creatable:
// every member does nothing and answers the empty value of its result, so a
// caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/interfaces/RefOpcional.h>
#include <domain/relatorios/LinhasRelatorio.h>

class cDPEmailNFSe;
class cDPEmissaoNFSe;
class cDPTemplateEmail;
class cDPTemplateNFSe;

class cIMapNFSe : public virtual rt::Object {
public:
    virtual int32_t ObterNumeroNota(int32_t& lngCodigo) { return 0; }
    virtual int32_t ObterStatus(int32_t& lngCodigo) { return 0; }
    virtual std::shared_ptr<cDPEmissaoNFSe> Obter(int32_t& lngCodigo) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterClientes(std::string& strCampo, std::string& strCriterio,
                                                          std::string& strFiltro) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterRegistros(std::string& strCampo, std::string& strCriterio,
                                                           std::string& strFiltro,
                                                           RefOpcional<rt::Variant> strDataInicial = {},
                                                           RefOpcional<rt::Variant> strDataFinal = {},
                                                           RefOpcional<std::string> strStatus = {}) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPEmissaoNFSe> ObterDPTomador(int32_t& lngCodigo) { return nullptr; }
    virtual bool InserirAlterarTemplatePadrao(std::shared_ptr<cDPTemplateNFSe>& dpTemplate) { return false; }
    virtual bool InserirAlterarTemplateEmail(std::shared_ptr<cDPTemplateEmail>& dpTemplate) { return false; }
    virtual bool InserirAlterarTemplateCliente(std::shared_ptr<cDPTemplateNFSe>& dpTemplate) { return false; }
    virtual std::shared_ptr<cDPTemplateNFSe> ObterTemplatePadrao() { return nullptr; }
    virtual std::shared_ptr<cDPTemplateEmail> ObterTemplateEmail() { return nullptr; }
    virtual std::shared_ptr<cDPEmailNFSe> ObterConfiguracaoEmail(int32_t& lngMovimentacao, int32_t& lngCodigoCliente) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterNotasEmitidas(std::string& strDataInicial, std::string& strDataFinal,
                                                               int32_t& lngCodigoCliente) {
        return nullptr;
    }
    // The same invoices as they print; an object that only makes the
    // collection hands that.
    virtual std::shared_ptr<LinhasRelatorio> ObterLinhasNotasEmitidas(std::string& strDataInicial,
                                                                      std::string& strDataFinal,
                                                                      int32_t& lngCodigoCliente) {
        auto notas = ObterNotasEmitidas(strDataInicial, strDataFinal, lngCodigoCliente);
        return notas ? std::make_shared<LinhasDaColecao>(std::move(notas)) : nullptr;
    }
    virtual bool InserirNFSe(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) { return false; }
    virtual bool AlterarNFSe(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) { return false; }
};

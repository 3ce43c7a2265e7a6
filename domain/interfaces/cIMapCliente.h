#pragma once
// Contract of the client mapper. The class itself is creatable: every member
// does nothing and answers the empty value of its result, so a caller that
// gets no implementing object can still call it. The mapper overrides all.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Object.h>

class cColecaoMetaDados;
class cCondicao;
class cDPCliente;
class cDPMetaDados;
class cDPParametrosAdicionaisCliente;
class dtoTelaFaturamentoCliente;
class dtoTelasConsulta;

class cIMapCliente : public virtual rt::Object {
public:
    virtual bool ObtemDadoCliente(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) { return false; }
    // Looks the client up by DPCliente->Codigo; when found, replaces the
    // caller's reference with the fully filled client.
    virtual bool PreencheDPCliente(std::shared_ptr<cDPCliente>& DPCliente, bool bolBuscaInativo = false) { return false; }
    virtual bool MontaConsultaFormaFaturamentoCliente(std::shared_ptr<dtoTelaFaturamentoCliente>& dtoTela) { return false; }
    virtual bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool bolAlterar) { return false; }
    // The listing's condition travels as the structured condition of the
    // search builder, never as SQL text.
    virtual bool ObtenhaDadosParaDtoRelatorioCliente(std::shared_ptr<rt::Collection>& colColecao,
                                                     int16_t& intTipoAgrupamento, int16_t intTipoOrdem,
                                                     std::shared_ptr<cCondicao>& Condicao,
                                                     std::string& strTipoAgrupamento,
                                                     const std::string& strDefinicaoAgrupamento, bool bolRazaoFantasia,
                                                     bool* bolAtividades = nullptr) {
        return false;
    }
    // The same rows as the listing prints them (dtoRelatorioPessoa); an
    // object that only fills the collection hands that.
    virtual std::shared_ptr<LinhasRelatorio> LinhasDaListagemClientes(int16_t intTipoAgrupamento, int16_t intTipoOrdem,
                                                                      std::shared_ptr<cCondicao>& Condicao,
                                                                      const std::string& strTipoAgrupamento,
                                                                      const std::string& strDefinicaoAgrupamento,
                                                                      bool bolRazaoFantasia, bool bolAtividades) {
        auto colecao = std::make_shared<rt::Collection>();
        std::string tipo = strTipoAgrupamento;
        ObtenhaDadosParaDtoRelatorioCliente(colecao, intTipoAgrupamento, intTipoOrdem, Condicao, tipo,
                                            strDefinicaoAgrupamento, bolRazaoFantasia, &bolAtividades);
        return std::make_shared<LinhasDaColecao>(std::move(colecao));
    }
    virtual void PreencheComboPesquisaCliente(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                              std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual std::shared_ptr<rt::Collection> obtenhaEmailsCliente(int32_t& lngCodigoCliente) { return nullptr; }
    virtual std::string ObterEmailsCliente(int32_t& lngCodigoCliente) { return {}; }
    virtual std::string ObterDocumentosComLimiteCredito(int32_t& lngEmpresa) { return {}; }
    virtual double ObterCreditoRestante(int32_t& lngCodigo, int32_t& lngEmpresa) { return 0; }
    virtual std::shared_ptr<rt::Collection> ObterTitulosCredito(int32_t& lngCodigo, int32_t& lngEmpresa) { return nullptr; }
    virtual bool VerificarExistenciaSaldoCredito(int32_t& lngCodigo, int32_t& lngEmpresa) { return false; }
    virtual std::string ObterContaContabilCliente(std::string& strCliente, int16_t& intEmpresa) { return {}; }
    virtual std::shared_ptr<cDPCliente> ObterCliente(int32_t& lngCodigo) { return nullptr; }
    virtual std::shared_ptr<cDPParametrosAdicionaisCliente> ObterParametrosAdicionais(int32_t& lngCodigoCliente) {
        return nullptr;
    }
    virtual bool InserirParametrosAdicionais(std::shared_ptr<cDPParametrosAdicionaisCliente>& cDPParametros) {
        return false;
    }
    virtual bool ExcluirParametrosAdicionais(int32_t& lngCodigoCliente, int32_t& lngCodigoEmpresa) { return false; }
};

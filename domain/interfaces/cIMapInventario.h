/*
 * Covers the stock-count cycle: loading, saving and deleting a count, closing or reopening it, and
 * the checks on dates, neighbouring counts and accounting use that surround those steps. The calls
 * keep no state in this type, so nothing here enforces an order between a check and the action it
 * guards; the caller has to sequence them. Default answers are false, an empty string, a null
 * pointer or a default-constructed date.
 */
#pragma once
// Contract of cMapInventario (Jarnel), made by cCrdMovimento.CrieMapInventario.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <core/Enumeracoes.h>

#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/interfaces/RefOpcional.h>

class cColecaoMetaDados;
class cDPFechamentoEstoqueContabil;
class cDPInventario;
class cDPMetaDados;
class dtoTelaEncInventario;

class cIMapInventario : public virtual rt::Object {
public:
    virtual bool ObtemDadosInventario(std::shared_ptr<cDPInventario>& DPInventario) { return false; }
    virtual bool ExcluirInventario(const std::shared_ptr<cDPInventario>& DPInventario) { return false; }
    // bolAlterar is a non-const reference, so a literal true does not compile; the caller needs a
    // variable, which an override may change.
    virtual bool SalvarInventario(const std::shared_ptr<cDPInventario>& DPInventario, bool& bolAlterar) {
        return false;
    }
    // A default rt::Date comes back when there is no answer, so a caller must recognise that value
    // before using it as a month and year.
    virtual rt::Date RetornaMesAnoUltimoInventarioFechado(int32_t lngEmpresa,
                                                          RefOpcional<eTipoSituacaoFechInventario> eStatus = {}) {
        return {};
    }
    // Both counters are outputs that this body leaves untouched. Initialise them before the call,
    // and check the total before dividing: 0 of 0 has no percentage.
    virtual void RetornaDadosProgressBar(int32_t& lngRegistroTotal, int32_t& lngRegistroUn) {}
    virtual bool VerificaEncerramento(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) { return false; }
    virtual void PreencheComboPesquisaInventario(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                 std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    // The default false reads as "the earlier count is not closed", while false from
    // VerificaSeExisteInventarioPosterior reads as "no later count exists". The same default value
    // can therefore stop one check and let the other pass.
    virtual bool VerificaSeInventarioAnteriorEstaFechado(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) {
        return false;
    }
    virtual bool FecharReabrirInventario(const std::shared_ptr<cDPInventario>& DPInventario) { return false; }
    virtual bool VerificaSeExisteInventarioPosterior(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) {
        return false;
    }
    virtual std::string MensagemInventarioAberto(int32_t lngEmpresa) { return {}; }
    virtual bool verificaDataPosteriorAoUltimoInventario(rt::Date& dtaData, int32_t& lngEmpresa) { return false; }
    virtual std::string ObterCodigoProdutoFormatado(std::string& strCodigo) { return {}; }
    virtual std::shared_ptr<cDPFechamentoEstoqueContabil> ObterValoresFechamentoEstoque(int32_t& lngInventario,
                                                                                        std::string& strData) {
        return nullptr;
    }
    virtual bool VerificarUtilizacaoContabil() { return false; }
    virtual bool VerificarFechamentoContabil(int32_t& lngInventario, std::string& strData) { return false; }
};

/*
 * Puts the lookup, save, delete and check operations for billing-form records, plus a lookup of
 * standard accounts, behind one virtual interface. Callers work through the base type, and an
 * overriding object supplies the real behaviour at run time. Results travel both through the
 * return value and through non-const reference arguments that an override may write. The bodies
 * here write none of those arguments, so a caller's variables keep whatever they held before the
 * call.
 */
#pragma once
// Contract of cMapFormaFaturamento (Jarnel), made by
// cCrdCadastros.CrieMapFormaFaturamento. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/interfaces/RefOpcional.h>

class cColecaoMetaDados;
class cCondicao;
class cDPContasPadrao;
class cDPFormaFaturamento;
class cDPMetaDados;

class cIMapFormaFaturamento : public virtual rt::Object {
public:
    // Trailing arguments can be dropped from the right; to give bolInativos alone, pass {} for the
    // three defaulted ones before it. Defaults of a virtual call come from the static type of the
    // caller's pointer, so an override should repeat the same ones.
    virtual bool BuscaDadosFormaFaturamento(int32_t& lngPKCodigo, bool& bolPreencheVetor,
                                            RefOpcional<std::shared_ptr<rt::Collection>> colColecao = {},
                                            RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {},
                                            const std::string& strEntradaSaida = {},
                                            RefOpcional<bool> bolInativos = {}) {
        return false;
    }
    // intCodigo, bytPadraoPDV and bytTransferenciaCredito come by value, so an override cannot
    // hand a result back through them as it can through the reference arguments around them.
    virtual bool PreencheObjeto(std::shared_ptr<rt::Collection>& colColecao, int16_t intCodigo,
                                std::string& strDescricao, uint8_t& bytInfluenciaEstoque, uint8_t& bytDigitacaoGrade,
                                uint8_t& bytUtilizaPrecoCusto, uint8_t& bytTransito, std::string& strEntradaSaida,
                                uint8_t& bytContrapartida, uint8_t& bytInativo, int32_t& lngEmpresa,
                                std::string& strTipoCliente, uint8_t& bytTipoDevolucao,
                                std::string& strMensagemRetencao, std::string& strMensagemReducao,
                                std::string& strMensagemPadrao, std::string& strMensagemIsento, uint8_t bytPadraoPDV,
                                uint8_t bytTransferenciaCredito, int16_t& intOperacaoInterEstadual) {
        return false;
    }
    // The code is 16 bits wide here but 32 in BuscaDadosFormaFaturamento. An int32_t variable does
    // not bind to int16_t&, and narrowing 40000 to fit would give -25536.
    virtual bool Excluir(int16_t& intCodigo, int32_t& lngEmpresa, std::string& strNome) { return false; }
    virtual bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar) { return false; }
    virtual bool VerificaAlteracao(int16_t& intEmpresa, int16_t& intCodigo, uint8_t& bytBaixaEstoque,
                                   uint8_t& bytTransito) {
        return false;
    }
    virtual bool PreencheDPFormaFaturamento(std::shared_ptr<cDPFormaFaturamento>& CDPFormaFatu) { return false; }
    virtual bool VerificaSeJaExistePadraoPDVMarcado(int32_t lngCodigo) { return false; }
    virtual void PreencheComboPesquisaFormaFat(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual std::shared_ptr<cDPFormaFaturamento> BuscaDadosFormaFaturamentoAtualizador(int32_t& lngPKCodigo) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPContasPadrao> ObterContasPadrao(int16_t& intForma,
                                                               RefOpcional<int32_t> lngCondicao = {}) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPFormaFaturamento> ObterFormaFaturamento(int32_t& lngCodigo) { return nullptr; }
};

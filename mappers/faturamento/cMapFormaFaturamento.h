#pragma once
// The billing forms (the kind of operation a movement carries out) with
// their default ledger accounts. Raises one level of the shared connection
// for its life. Codes 1 and 2 are the system's own forms: never deleted.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/RefOpcional.h>
#include <domain/interfaces/cIMapFormaFaturamento.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cMapFormaFaturamento : public cMapeador, public cIMapFormaFaturamento {
public:
    cMapFormaFaturamento();

    // The forms of strCondicao (over FF.codigo, FF.descricao and the form's
    // own switches; none: the form lngPKCodigo), of strEntradaSaida when
    // given, active ones unless bolInativos; read only with bolPreencheVetor.
    bool BuscaDadosFormaFaturamento(int32_t& lngPKCodigo, bool& bolPreencheVetor,
                                    RefOpcional<std::shared_ptr<rt::Collection>> colColecao = {},
                                    RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {},
                                    const std::string& strEntradaSaida = {},
                                    RefOpcional<bool> bolInativos = {}) override;
    bool PreencheObjeto(std::shared_ptr<rt::Collection>& colColecao, int16_t intCodigo, std::string& strDescricao,
                        uint8_t& bytInfluenciaEstoque, uint8_t& bytDigitacaoGrade, uint8_t& bytUtilizaPrecoCusto,
                        uint8_t& bytTransito, std::string& strEntradaSaida, uint8_t& bytContrapartida,
                        uint8_t& bytInativo, int32_t& lngEmpresa, std::string& strTipoCliente,
                        uint8_t& bytTipoDevolucao, std::string& strMensagemRetencao, std::string& strMensagemReducao,
                        std::string& strMensagemPadrao, std::string& strMensagemIsento, uint8_t bytPadraoPDV,
                        uint8_t bytTransferenciaCredito, int16_t& intOperacaoInterEstadual) override;
    // After the question: not a system form, not in use, then the form, its
    // accounts and the audit row in one transaction.
    bool Excluir(int16_t& intCodigo, int32_t& lngEmpresa, std::string& strNome) override;
    // Every form with its accounts and audit row in one transaction; a form
    // without Contas, or an account statement that fails, fails the save.
    bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar) override;
    bool VerificaAlteracao(int16_t& intEmpresa, int16_t& intCodigo, uint8_t& bytBaixaEstoque,
                           uint8_t& bytTransito) override;
    bool PreencheDPFormaFaturamento(std::shared_ptr<cDPFormaFaturamento>& CDPFormaFatu) override;
    bool VerificaSeJaExistePadraoPDVMarcado(int32_t lngCodigo) override;
    void PreencheComboPesquisaFormaFat(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                       std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    std::shared_ptr<cDPFormaFaturamento> BuscaDadosFormaFaturamentoAtualizador(int32_t& lngPKCodigo) override;
    std::shared_ptr<cDPContasPadrao> ObterContasPadrao(int16_t& intForma, RefOpcional<int32_t> lngCondicao = {}) override;
    std::shared_ptr<cDPFormaFaturamento> ObterFormaFaturamento(int32_t& lngCodigo) override;

private:
    bool PersisteDadosnaTabela(cDPFormaFaturamento& forma, bool bolAlterar);
    bool InserirContasPadrao(const std::shared_ptr<cDPContasPadrao>& contas, int16_t codigo, int32_t empresa);
    // True, after "Registro com movimentação no sistema!", when an invoice
    // header of the company or one of its payment conditions uses the form.
    bool VerificaMovimentacao(int32_t empresa, int32_t codigo);
    // The same question without the box.
    bool EmMovimento(int32_t empresa, int32_t codigo);
    // The account rows of a form removed; False only when the statement failed.
    bool ExcluiContas(int32_t codigo);
};

#pragma once
// The accounting closings of the store: for a period, per ledger account,
// the balance carried from the latest earlier valid closing, the credits
// and debits of the journal lines of the period and the final balance,
// stored as one closing (tb_fechamento_contabil) with its items
// (tb_fechamento_contabil_item). A closing is never deleted: removing it
// marks it replaced, and only closed, not replaced closings count.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapFechamentoContabil.h>

#include <cstdint>
#include <memory>
#include <string>

class cMapFechamentoContabil : public cMapeador, public cIMapFechamentoContabil {
public:
    cMapFechamentoContabil();

    std::shared_ptr<rt::Collection> PesquisaFechamentosContabeis(uint8_t& bytOpcao, std::string& strCriterio,
                                                                 std::string& strData) override;
    std::string ObtenhaDataUltimoFechamento(std::string& strData) override;
    int32_t ObtenhaFechamentoContabilPorData(std::string& strDataInicial, std::string& strDataFinal) override;
    bool PossuiLancamentoEstoqueNoPeriodo(std::string& strDataInicial, std::string& strDataFinal) override;
    std::shared_ptr<rt::Collection> ObtenhaFechamentoContabeisSuperiorDataInicial(std::string& strDataInicial) override;
    std::shared_ptr<cDPRetorno> Criar(std::shared_ptr<cDPFechamentoContabil>& objeto) override;
    std::shared_ptr<cDPRetorno> ExcluirFechamentoContabil(int32_t& lngPkFechamentoContabil, std::string& strDataInicial,
                                                          std::string& strDataFinal) override;
    std::shared_ptr<cDPRetorno> PersistiLogNaoAtualizarFechamentosPosteriores(
        std::shared_ptr<cDPFechamentoContabil>& objeto) override;

private:
    // The next key; a key that cannot be read raises (never key 0).
    int32_t ObtemCodigoFechamentoContabil();
    // The replication row of each stored item of the closing.
    bool ReplicaItens(int32_t chave, int32_t empresa);
    std::shared_ptr<cDPFechamentoContabil> PreencherDominioProblema(ado::Recordset& rs);
    // The valid closings of the logged-in company matching the condition.
    std::shared_ptr<rt::Collection> Fechamentos(const std::string& condicao, const std::string& ordem, int32_t limite);
};

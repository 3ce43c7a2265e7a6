#pragma once
// The accounting closing screen's controller: the next period proposed, the
// checks of a period, the closing created (replacing the one of the same
// period and, when the user agrees, rebuilding every later one so that its
// balances follow), the search and the delete, which marks a closing
// replaced. The closing mapper of the proposals, the checks and the search
// is kept for the controller's life; the save and the delete ask the
// creator for a new one.
//
// Dates cross to the mapper as "dd/mm/yyyy" texts.
#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>

class cCrdMovimento;
class cDPFechamentoContabil;
class cDPRetorno;
class cIMapFechamentoContabil;

class cCtrlFechamentoContabil : public rt::Object {
public:
    cCtrlFechamentoContabil();
    ~cCtrlFechamentoContabil() override;

    // Nothing when the user does not confirm or a failure was reported.
    std::shared_ptr<cDPRetorno> Salvar(const std::shared_ptr<cDPFechamentoContabil>& objeto);
    bool ValidaCampos(std::shared_ptr<cDPFechamentoContabil>& objeto);
    std::string ObtemDataInicialFechamentoContabil();
    std::string ObtemDataFinalFechamentoContabil();
    // strCriterio "Igual", "Maior" or "Menor" compares the date chosen by
    // bytOpcao (2 initial, 3 final, 4 closing) with strData; bytOpcao 0 lists
    // the latest 12, any other value all.
    std::shared_ptr<rt::Collection> PesquisaFechamentoContabeis(uint8_t& bytOpcao, std::string& strCriterio,
                                                                std::string& strData);
    // bolExibirMensagem true asks first and shows the outcome.
    std::shared_ptr<cDPRetorno> ExcluirFechamentoContabil(int32_t& lngPkFechamentoContabil, std::string& strDataInicial,
                                                          std::string& strDataFinal,
                                                          const rt::Variant& bolExibirMensagem);

private:
    cIMapFechamentoContabil& Mapa();
    // Creates the closing of `objeto`'s period, then marks `anterior` (the
    // valid closing it replaces, 0 for none) replaced; a failed marking
    // marks the new one replaced again, so the period keeps one valid
    // closing. The answer of the failing step, or the creation's.
    std::shared_ptr<cDPRetorno> Substitui(cIMapFechamentoContabil& mapa, std::shared_ptr<cDPFechamentoContabil> objeto,
                                          int32_t anterior);

    std::shared_ptr<cCrdMovimento> criador_;
    std::shared_ptr<cIMapFechamentoContabil> mapa_;
};

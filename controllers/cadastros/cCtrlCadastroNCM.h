#pragma once
// The NCM controller of the NCM screen and its lookup: the checks (the
// screen calls them before the save), the save after one question, the
// delete and the searches. The mapper builds the outcome of a write; the
// controller shows it.
//
//     cCtrlCadastroNCM ctrl;
//     if (ctrl.ValidaCampos(ncm, novo)) {
//         auto r = ctrl.Salvar(ncm, novo);   // nothing when the user said No
//     }

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPNCM;
class cDPRetorno;

class cCtrlCadastroNCM : public rt::Object {
public:
    ~cCtrlCadastroNCM() override;

    // The first failing check shows its text: the NCM, the description,
    // the gate of a new NCM.
    bool ValidaCampos(const std::shared_ptr<cDPNCM>& objeto, bool bolInclusao);
    // "Confirma Inclusão?" / "Confirma Alteração?"; the mapper's answer,
    // shown; nothing for No.
    std::shared_ptr<cDPRetorno> Salvar(const std::shared_ptr<cDPNCM>& objeto, bool bolInclusao);
    // A key of 0 or less is refused; otherwise the mapper's answer, shown.
    bool Excluir(const std::shared_ptr<cDPNCM>& objeto);
    // strFiltro "NCM" or "Descrição"; a blank condition is refused. Always
    // a collection, keyed "0", "1", ...
    std::shared_ptr<rt::Collection> ObtenhaNCM(const std::string& strFiltro, const std::string& strCondicao,
                                               int32_t lngQtdeRegistros);
    std::shared_ptr<cDPNCM> BuscaRegistroPorNCM(const std::string& strNCM);
    std::shared_ptr<cDPNCM> ObterRegistro(int32_t lngPkNCM);
};

#pragma once
// The service-type controller of the service-type screen and its lookup: the checks (the
// screen calls them before the save), the save after one question, the
// delete and the searches. The mapper builds the outcome of a write; the
// controller shows it.
//
//     cCtrlTipoServico ctrl;
//     if (ctrl.ValidaCampos(tipo, novo)) {
//         auto r = ctrl.Salvar(tipo, novo);   // nothing when the user said No
//     }

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPTipoServico;
class cDPRetorno;

class cCtrlTipoServico : public rt::Object {
public:
    ~cCtrlTipoServico() override;

    // The first failing check shows its text: the service-list code,
    // the description, the gate of a new service type.
    bool ValidaCampos(const std::shared_ptr<cDPTipoServico>& objeto, bool bolInclusao);
    // "Confirma Inclusão?" / "Confirma Alteração?"; the mapper's answer,
    // shown; nothing for No.
    std::shared_ptr<cDPRetorno> Salvar(const std::shared_ptr<cDPTipoServico>& objeto, bool bolInclusao);
    // A key of 0 or less is refused; otherwise the mapper's answer, shown.
    bool Excluir(const std::shared_ptr<cDPTipoServico>& objeto);
    // strFiltro the field searched; a blank condition is refused. Always
    // a collection, keyed "0", "1", ...
    std::shared_ptr<rt::Collection> ObtenhaListaServico(const std::string& strFiltro, const std::string& strCondicao,
                                               int32_t lngQtdeRegistros);
    std::shared_ptr<cDPTipoServico> BuscaRegistroPorCodigoListaServico(const std::string& strCodigoServico);
    std::shared_ptr<cDPTipoServico> ObterRegistro(int32_t lngPkListaServico);
};

#include <controllers/relatorios/cCtrlRelFinanceiro.h>

#include <core/ProtegeChamada.h>

#include <com/Dispatch.h>
#include <com/Registry.h>
#include <rt/Variant.h>

COM_REGISTER_CLASS(cCtrlRelFinanceiro, "Mirtox.cCtrlRelFinanceiro");

bool cCtrlRelFinanceiro::PreencheComboPOS(std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada("cCtrlRelFinanceiro - PreencheComboPOS", false, [&] {
        auto lancamentos = com::CreateObject("Quorvel.cCtrlLancMistoFinanceiro");
        // The outside class fills the list it is handed; one that answers
        // with a list of its own has that one replace the caller's.
        auto lista = colColecao ? colColecao : std::make_shared<rt::Collection>();
        const rt::Variant resposta =
            com::CallByName(lancamentos, "PreencheColecaoPOS", {rt::Variant(rt::ObjectPtr(lista))});
        if (resposta.IsObject())
            if (auto devolvida = std::dynamic_pointer_cast<rt::Collection>(resposta.AsObject<rt::Object>()))
                lista = devolvida;
        colColecao = lista;
        return true;
    });
}

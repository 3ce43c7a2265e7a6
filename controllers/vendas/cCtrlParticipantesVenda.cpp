/*
 * Adds employees to a sale's participant collection and loads recorded participants through a
 * mapper. The same type serves as the sale being edited and as each entry in its collection.
 * LancaParticipante and obtenhaColecaoParticipantes run their bodies inside ProtegeChamada, which
 * receives false as the fallback argument.
 */
#include <controllers/vendas/cCtrlParticipantesVenda.h>

#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdMovimento.h>
#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/interfaces/cIMapParticipantesVenda.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cCtrlParticipantesVenda, "Mirtox.cCtrlParticipantesVenda");

bool cCtrlParticipantesVenda::LancaParticipante(std::shared_ptr<cDPParticipantesVenda>& DPPartcVenda) {
    return ProtegeChamada("cCtrlParticipantesVenda - LancaParticipante", false, [&] {
        if (!DPPartcVenda) rt::Raise(rt::errnum::ObjectNotSet);
        auto& venda = *DPPartcVenda;
        // The employee code as text is the collection key, so it decides what counts as a
        // duplicate.
        const std::string chave = std::to_string(venda.DPFuncionario()->Codigo);
        if (rt::CBool(cUtlGeral().KeyExistis(venda.colParticipantes(), chave))) {
            dlg::MsgBox("Participante já lançado na grade", dlg::vbCritical, "Atenção!");
            return false;
        }
        auto participante = std::make_shared<cDPParticipantesVenda>();
        participante->DPEmpresa(venda.DPEmpresa());
        participante->DPFuncionario(venda.DPFuncionario());
        participante->IDOrcamento = venda.IDOrcamento;
        venda.colParticipantes()->Add(rt::Variant(rt::ObjectPtr(participante)), rt::Variant(chave));
        // Has to follow the hand-over to the participant above. The duplicate path returns
        // earlier, so there the employee stays on the sale.
        venda.DPFuncionario(nullptr);
        return true;
    });
}

bool cCtrlParticipantesVenda::RetiraParticipante(std::shared_ptr<cDPParticipantesVenda>&) { return false; }

bool cCtrlParticipantesVenda::obtenhaColecaoParticipantes(std::shared_ptr<cDPParticipantesVenda>& DPParticipante) {
    return ProtegeChamada("cCtrlParticipantesVenda - obtenhaColecaoParticipantes", false, [&] {
        auto mapa = cCrdMovimento().CrieMapParticipantesVenda();
        // A missing mapper gives False without the query being tried.
        return mapa && mapa->ObtemParticipantesVenda(DPParticipante);
    });
}

#pragma once
// The people who take part in a sale (a quote or an order): a participant
// enters the list once, and the participants recorded for a quote are read
// back in their recorded order.
//
//     cCtrlParticipantesVenda ctrl;
//     venda->DPFuncionario()->Codigo = 7;
//     ctrl.LancaParticipante(venda);   // venda->colParticipantes has "7"; DPFuncionario starts blank again

#include <rt/Object.h>

#include <memory>

class cDPParticipantesVenda;

class cCtrlParticipantesVenda : public rt::Object {
public:
    bool LancaParticipante(std::shared_ptr<cDPParticipantesVenda>& DPPartcVenda);
    // Nothing in the system removes a participant this way: no effect, False.
    bool RetiraParticipante(std::shared_ptr<cDPParticipantesVenda>& DPParticVenda);
    bool obtenhaColecaoParticipantes(std::shared_ptr<cDPParticipantesVenda>& DPParticipante);
};

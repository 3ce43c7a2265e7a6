// The participants of a sale: each employee enters the list once, the next
// entry starts blank, and the recorded participants come back in order.
#include <controllers/vendas/cCtrlParticipantesVenda.h>

#include <mappers/testing/MapeadoresTest.h>

#include <domain/comissao/cDPParticipantesVenda.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>

#include <string>

namespace {

class ParticipantesVendaTest : public MapeadoresTest {
protected:
    cCtrlParticipantesVenda ctrl;
};

TEST_F(ParticipantesVendaTest, ParticipanteUmaVezSo) {
    // One entry object serves the whole test: only the employee code changes between calls, while
    // the quote and company stay as set here.
    auto venda = std::make_shared<cDPParticipantesVenda>();
    venda->IDOrcamento = 31;
    venda->DPEmpresa()->Codigo = 3;
    for (int32_t codigo : {7, 8}) {
        venda->DPFuncionario()->Codigo = codigo;
        EXPECT_TRUE(ctrl.LancaParticipante(venda));
        EXPECT_EQ(venda->DPFuncionario()->Codigo, 0) << "the next entry starts blank";
    }
    // Employee 7 is already in the list from the loop, so this third entry is the duplicate.
    venda->DPFuncionario()->Codigo = 7;
    // The box has to be announced before the call that shows it.
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.LancaParticipante(venda));
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Participante já lançado na grade");
    EXPECT_EQ(caixas->LastBox().title, "Atenção!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);
    EXPECT_EQ(venda->DPFuncionario()->Codigo, 7) << "a refused entry stays for the user to change";

    ASSERT_EQ(venda->colParticipantes()->Count(), 2);
    // The lookup goes by key, the employee's code as text. It can't be a position, since the list
    // holds two entries.
    auto sete = venda->colParticipantes()->ItemAs<cDPParticipantesVenda>(rt::Variant("7"));
    EXPECT_EQ(sete->DPFuncionario()->Codigo, 7);
    // The listed participant keeps the quote and company of the entry it was made from, and its
    // employee code outlives the blanking of that entry.
    EXPECT_EQ(sete->IDOrcamento, 31);
    EXPECT_EQ(sete->DPEmpresa()->Codigo, 3);

    EXPECT_FALSE(ctrl.RetiraParticipante(venda));
    EXPECT_EQ(venda->colParticipantes()->Count(), 2);
}

TEST_F(ParticipantesVendaTest, ParticipantesGravadosNaOrdem) {
    // Only the first two rows belong to company 3 and quote 31, and they go in with ordem 2 before
    // ordem 1. Employee 9 differs by quote and employee 5 by company, so a lookup ignoring either
    // filter would bring in an extra code.
    Db().Exec("DELETE FROM movimento_tecnicos; INSERT INTO movimento_tecnicos (empresa, originado, ordem, cod_tecnico, "
              "fk_movcaborcamento) VALUES (3, 1, 2, 8, 31), (3, 1, 1, 12, 31), (3, 2, 1, 9, 32), (4, 3, 1, 5, 31)");
    auto venda = std::make_shared<cDPParticipantesVenda>();
    venda->IDOrcamento = 31;
    venda->DPEmpresa()->Codigo = 3;
    EXPECT_TRUE(ctrl.obtenhaColecaoParticipantes(venda));
    std::string codigos;
    // Joining the codes checks membership and order at once: insertion order would give "8 12 ".
    for (const rt::Variant& v : *venda->colParticipantes())
        codigos += std::to_string(v.AsObject<cDPParticipantesVenda>()->DPFuncionario()->Codigo) + " ";
    EXPECT_EQ(codigos, "12 8 ");
}

} // namespace

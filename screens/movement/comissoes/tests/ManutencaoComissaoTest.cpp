// The commission split of a sale item and of a standalone entry, opened
// through the movement display over the real commission tables: the split
// saved whole (shares computed again so a correct split is not refused by
// its rounding), the refusals in order, the lookups, the standalone
// entry's checks, the stored share deleted only on Yes.
#include <screens/movement/tests/ComissaoTelasTest.h>

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/comissoes/GradeParticipantesComissao.h>
#include <screens/movement/comissoes/Movimento_comissao_manutencao.h>

#include <domain/comissao/cDPMovimentoComissaoParticipante.h>

#include <dlg/Dialogs.h>
#include <rt/Locale.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using TelaManutencaoComissao = Movimento_comissao_manutencao;
using namespace grade_comissao;

// Each test hands Abre a script that acts on the open dialog, then checks the tables or the
// returned item once the dialog has closed. Checks inside the script see the state before closing,
// those after it the final one.
class ManutencaoComissaoTest : public ComissaoTelasTest {
protected:
    // The dialog through the display on the item, the script run while it
    // is shown, then closed with "Sair"; the item the display hands back.
    std::shared_ptr<cDPVendaItem> Abre(std::shared_ptr<cDPVendaItem> item, bool avulso,
                                       const std::function<void(TelaManutencaoComissao&)>& script) {
        // The script is registered before the display is called, because the call shows the dialog
        // modally and returns after it has closed. The click on "Sair" comes last, so a script
        // need not close the dialog itself.
        telas->ExpectModal<TelaManutencaoComissao>("Movimento_comissao_manutencao", [&](TelaManutencaoComissao& t) {
            script(t);
            ui::user::Click(t.ubtSair);
        });
        return cDisplayMovimentos().ChamaTelaManutencaoComissaoParticipantes(item, avulso);
    }
    // A participant looked up by code and added at that percentage.
    static void Adiciona(TelaManutencaoComissao& t, const std::string& codigo, const std::string& percentual) {
        // Enter runs the lookup that fills the participant's name; setting the text alone would
        // not. The commission value must already be valid and above zero, or the add is refused.
        Enter(t.utxtIdParticipante, codigo);
        t.utxtPercentualParticipacao.SetText(percentual);
        ui::user::Click(t.ubtAdicionarDefinicao);
    }
    // The last cell is the stored key, 0 for a share not saved yet. Decimal commas mix with the
    // separators: "6,BRUNO LIMA,33,33,3,333,0" reads as 6, BRUNO LIMA, 33,33 percent, value 3,333,
    // key 0.
    static std::string Divisao(const TelaManutencaoComissao& t) {
        return Grade(t.uGradeParticipantes, {kId, kParticipante, kPercentual, kValor, kIdMovComPart});
    }
};

TEST_F(ManutencaoComissaoTest, ThirdsOfTenAndOfTenCentsMoreBothSaveTheLastShareTakingTheRest) {
    // 10,00 split by three added participants.
    Ok();
    // This item has no stored split, so all three shares are new.
    auto item = Abre(Item(2), false, [&](TelaManutencaoComissao& t) {
        EXPECT_EQ(t.utxtValorComissao.Text(), "10");
        Adiciona(t, "6", "33,33");
        Adiciona(t, "7", "33,33");
        Adiciona(t, "9", "33,34");
        // The shares add up without a remainder here: 3,333 + 3,333 + 3,334 = 10.
        EXPECT_EQ(Divisao(t), "6,BRUNO LIMA,33,33,3,333,0|7,CAIO NUNES,33,33,3,333,0|9,EVA ROCHA,33,34,3,334,0");
        ui::user::PressKey(t, ui::vbKeyF1);
        EXPECT_EQ(Caixas(), "Movimento comissão atualizado com sucesso! (64)");
        // Shown again from the saved movement: every row with its key.
        EXPECT_EQ(Grade(t.uGradeParticipantes, {kIdMovComPart}).find("|0"), std::string::npos);
        // The search for "|0" covers the second and third rows. The first key has no "|" before
        // it, so its first digit is checked on its own.
        EXPECT_NE(Grade(t.uGradeParticipantes, {kIdMovComPart}).substr(0, 1), "0");
    });
    EXPECT_EQ(Partes(2), "6,33.33,3.333|7,33.33,3.333|9,33.34,3.334");
    // The caller's item holds the saved split, keys included.
    auto partes = item->DPMovimentoComissao()->ColecaoComissaoParticipante();
    // Stops the test on a wrong count, since the third element is read next.
    ASSERT_EQ(partes->Count(), 3);
    EXPECT_GT(partes->ItemAs<cDPMovimentoComissaoParticipante>(rt::Variant(3))->Identificador, 0);

    // 10,01: the stored halves edited in the grid, a third added. Each
    // share as typed would be 3,336333; rounded they miss 10,01 by 0,0001.
    caixas->Clear();
    Ok();
    Abre(Item(1), false, [&](TelaManutencaoComissao& t) {
        EXPECT_EQ(Divisao(t), "6,BRUNO LIMA,50,5,005,11|7,CAIO NUNES,50,5,005,12");
        // Both edits lower the stored halves, leaving 66,66 percent until the third participant
        // brings the sum to 100.
        EXPECT_TRUE(ui::user::EditCell(t.uGradeParticipantes, 0, kPercentual, "33,33"));
        EXPECT_TRUE(ui::user::EditCell(t.uGradeParticipantes, 1, kPercentual, "33,33"));
        Adiciona(t, "9", "33,34");
        ui::user::Click(t.ubSalvar);
        EXPECT_EQ(Caixas(), "Movimento comissão atualizado com sucesso! (64)");
    });
    // The first two shares are rounded to 3,3363 and make 6,6726. The last one takes what is left
    // of 10,01, which is 3,3374, where its own percentage would give 3,3373 and leave the sum at
    // 10,0099.
    EXPECT_EQ(Partes(1), "6,33.33,3.3363|7,33.33,3.3363|9,33.34,3.3374");
    // Keys 11 and 12 are still there, so the edited shares were updated in place and not deleted
    // and inserted anew.
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_comissao_participante WHERE fk_movimento_comissao = 1 AND "
                    "pk_movimento_comissao_participante IN (11, 12)"),
              "2");
}

// The stored shares are shown with the decimal comma whatever the regional
// settings: written with a dot, "5.005" would read back as five thousand
// and five, and the save would store that.
TEST_F(ManutencaoComissaoTest, StoredSharesShownUnderADotSettingSaveBackAsTheyWere) {
    // Lasts until the end of the test, so it covers filling the grid, reading it back and saving.
    rt::ScopedLocale pontoDecimal(rt::Locale::EnUS());
    Ok();
    Abre(Item(1), false, [&](TelaManutencaoComissao& t) {
        // The text must be the very one shown under the Brazilian setting, with 5,005 as each
        // value.
        EXPECT_EQ(Divisao(t), "6,BRUNO LIMA,50,5,005,11|7,CAIO NUNES,50,5,005,12");
        ui::user::PressKey(t, ui::vbKeyF1);
        EXPECT_EQ(Caixas(), "Movimento comissão atualizado com sucesso! (64)");
    });
    // Both shares are unchanged in the table after a save that edited nothing.
    EXPECT_EQ(Partes(1), "6,50,5.005|7,50,5.005");
}

TEST_F(ManutencaoComissaoTest, AnIncompleteSplitIsRefusedAndNothingIsStored) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> linhas;
        const char* mensagem;
    };
    // The sums lie one hundredth below and one above 100, so neither may pass as rounding. The
    // empty split has its own message instead of the one about the sum.
    for (const Caso& c :
         {Caso{"vazia", {}, "Deve haver ao menos um participante na comissão da venda!"},
          Caso{"99,99", {{"6", "50"}, {"7", "49,99"}}, "A soma dos percentuais de participação deve ser igual a 100!"},
          Caso{"100,01", {{"6", "50"}, {"7", "50,01"}}, "A soma dos percentuais de participação deve ser igual a 100!"}}) {
        SCOPED_TRACE(c.nome);
        caixas->Clear();
        Ok();
        Abre(Item(2), false, [&](TelaManutencaoComissao& t) {
            for (const auto& [codigo, percentual] : c.linhas) Adiciona(t, codigo, percentual);
            // Taken just before the save, to show that a refusal also leaves the typed rows in the
            // grid for correction.
            const std::string antes = Divisao(t);
            ui::user::PressKey(t, ui::vbKeyF1);
            EXPECT_EQ(Caixas(), std::string(c.mensagem) + " (48)");
            EXPECT_EQ(Divisao(t), antes);
        });
        // Item 2 starts without shares, so an empty result means the refused save wrote none.
        EXPECT_EQ(Partes(2), "");
    }
}

TEST_F(ManutencaoComissaoTest, AddingChecksTheParticipantThenThePercentageThenTheCommission) {
    struct Caso {
        const char* codigo;
        const char* percentual;
        const char* comissao;
        const char* mensagem;
    };
    // Each case spoils one of the three inputs and leaves the other two valid, so the message must
    // name exactly that one. An empty code and code 0 are refused alike.
    for (const Caso& c : {Caso{"", "10", "7", "Participante inválido!"}, Caso{"0", "10", "7", "Participante inválido!"},
                          Caso{"6", "0", "7", "Percentual de participação inválido!"},
                          Caso{"6", "10", "0", "Valor da comissão inválido!"}}) {
        SCOPED_TRACE(c.mensagem);
        caixas->Clear();
        Ok();
        bool avulso = true;
        // Opened as a standalone entry, since the commission box cannot be edited on a sale item.
        // This script closes with F2, where Abre would click "Sair".
        telas->ExpectModal<TelaManutencaoComissao>("Movimento_comissao_manutencao", [&](TelaManutencaoComissao& t) {
            t.utxtValorComissao.SetText(c.comissao);
            t.utxtIdParticipante.SetText(c.codigo);
            t.utxtPercentualParticipacao.SetText(c.percentual);
            ui::user::Click(t.ubtAdicionarDefinicao);
            // A refused add must leave no row behind.
            EXPECT_EQ(t.uGradeParticipantes.DataRowCount(), 0);
            ui::user::PressKey(t, ui::vbKeyF2);
        });
        // A new item for each case, so nothing is carried over from the one before.
        auto item = std::make_shared<cDPVendaItem>();
        cDisplayMovimentos().ChamaTelaManutencaoComissaoParticipantes(item, avulso);
        EXPECT_EQ(Caixas(), std::string(c.mensagem) + " (48)");
    }
}

// The numeric boxes drop what cannot be typed, so these texts arrive
// pasted; in the grid they are typed. Refused, each is named with nothing
// added, changed or stored.
TEST_F(ManutencaoComissaoTest, TypedSharesAndCommissionAreReadAsABrazilianWritesThem) {
    // The common end of the message. The cases put the caption and the refused text before it, and
    // "(48)" is how Caixas writes the box's style.
    const std::string invalido =
        "\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os milhares: 1.234,56). (48)";
    struct Caso {
        const char* digitado;
        std::string caixas;  // "" when accepted
    };
    // The accepted text has to come last, as the refused ones expect an empty grid. "12.5" fails
    // because a dot may only part groups of three digits; "12,5" gives 12,5 percent of 10, a share
    // of 1,25.
    const Caso partes[] = {
        {"12.5", "% Participação: \"12.5" + invalido},
        {"1.2.3", "% Participação: \"1.2.3" + invalido},
        {"101", "% Participação: valor maior que o permitido (máximo 100). (48)"},
        {"-1", "% Participação: o valor não pode ser negativo. (48)"},
        {"12,5", ""},
    };
    // These edit the row added above, so a refused text must leave 12,5 and 1,25 in place. The
    // accepted "100" comes last again and turns the share into 10.
    const Caso celulas[] = {
        {"50.5", "Perc. Participação: \"50.5" + invalido},
        {"1,2,3", "Perc. Participação: \"1,2,3" + invalido},
        {"100", ""},
    };
    Ok();
    Abre(Item(2), false, [&](TelaManutencaoComissao& t) {
        for (const Caso& c : partes) {
            SCOPED_TRACE(c.digitado);
            caixas->Clear();
            // An answer is queued only where a message is expected.
            if (!c.caixas.empty()) Ok();
            Adiciona(t, "6", c.digitado);
            EXPECT_EQ(Caixas(), c.caixas);
            EXPECT_EQ(Divisao(t), c.caixas.empty() ? "6,BRUNO LIMA,12,5,1,25,0" : "");
        }
        for (const Caso& c : celulas) {
            SCOPED_TRACE(c.digitado);
            caixas->Clear();
            if (!c.caixas.empty()) Ok();
            // EditCell returns false when the grid refuses the text, which must go together with a
            // message.
            EXPECT_EQ(ui::user::EditCell(t.uGradeParticipantes, 0, kPercentual, c.digitado), c.caixas.empty());
            EXPECT_EQ(Caixas(), c.caixas);
            EXPECT_EQ(Divisao(t), c.caixas.empty() ? "6,BRUNO LIMA,100,10,0" : "6,BRUNO LIMA,12,5,1,25,0");
        }
        // A commission pasted as "10.5" is named at the save: nothing split nor stored.
        t.utxtValorComissao.SetText("10.5");
        caixas->Clear();
        Ok();
        ui::user::PressKey(t, ui::vbKeyF1);
        EXPECT_EQ(Caixas(), "Valor Comissão: \"10.5" + invalido);
        EXPECT_EQ(Divisao(t), "6,BRUNO LIMA,100,10,0");
    });
    EXPECT_EQ(Partes(2), "");
}

TEST_F(ManutencaoComissaoTest, LookupsFillTheBoxesAndAnUnknownCodeLeavesThemAsTheyWere) {
    Abre(std::make_shared<cDPVendaItem>(), true, [&](TelaManutencaoComissao& t) {
        // Enter looks the code up and fills the name beside it.
        Enter(t.utxtIdGrupoParticipante, "2");
        EXPECT_EQ(t.utxtIdGrupoParticipante.Text() + "/" + t.utxtNomeGrupoParticipante.Text(), "2/LOJA NORTE");
        // Group 99 does not exist. The earlier name stays and no message is raised, as the check
        // on the boxes below shows.
        Enter(t.utxtIdGrupoParticipante, "99");
        EXPECT_EQ(t.utxtNomeGrupoParticipante.Text(), "LOJA NORTE");
        Enter(t.utxtIdParticipante, "7");
        EXPECT_EQ(t.utxtNomeParticipante.Text(), "CAIO NUNES");
        EXPECT_TRUE(caixas->Boxes().empty());
        // A code past 32 bits is named; nothing is looked up.
        for (auto [caixa, nome] : {std::pair{&t.utxtIdGrupoParticipante, "Grupo de participante"},
                                   std::pair{&t.utxtIdParticipante, "Participante"}}) {
            caixas->Clear();
            Ok();
            Enter(*caixa, "12345678901234567890");
            EXPECT_EQ(Caixas(), std::string(nome) + ": valor maior que o permitido (máximo 2.147.483.647). (48)");
        }
        // Both names from the earlier lookups survive the refused codes.
        EXPECT_EQ(t.utxtNomeGrupoParticipante.Text() + "/" + t.utxtNomeParticipante.Text(), "LOJA NORTE/CAIO NUNES");
    });
}

TEST_F(ManutencaoComissaoTest, OnlyTheSplitCanBeChangedOnASaleItemAndEverythingOnAStandaloneEntry) {
    const rt::ScopedClock relogio{rt::Now()};  // the screen's today and the expected one, midnight or not
    // Gives one digit per control in the order of the list, 1 for enabled. The expected strings
    // depend on that order, so a control added to the list shifts the digits after it.
    auto estados = [](TelaManutencaoComissao& t) {
        std::string r;
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &t.utxtNotaFiscal, &t.udpDataEmissao, &t.utxtIdGrupoParticipante, &t.utxtNomeGrupoParticipante,
                 &t.utxtCodigoProduto, &t.utxtNomeProduto, &t.utxtUnidade, &t.utxtQuantidade, &t.utxtValorTotal,
                 &t.utxtValorComissao, &t.utxtPercComissao, &t.utxtValorUnitario, &t.utxtIdParticipante,
                 &t.utxtPercentualParticipacao, &t.ubtAdicionarDefinicao, &t.uGradeParticipantes, &t.ubSalvar,
                 &t.ubtSair})
            r += c->Enabled() ? "1" : "0";
        return r;
    };
    Abre(Item(1), false, [&](TelaManutencaoComissao& t) {
        // The first twelve, all header boxes, are closed. The last six are open: participant,
        // percentage, add button, grid, save and exit.
        EXPECT_EQ(estados(t), "000000000000111111");
        EXPECT_EQ(t.lblProduto.Caption(), "Produto");
        // The commission agrees with the other boxes: 1 percent of 1001 is 10,01.
        EXPECT_EQ(t.utxtNotaFiscal.Text() + "|" + t.udpDataEmissao.Text() + "|" + t.utxtIdGrupoParticipante.Text() +
                      "|" + t.utxtNomeGrupoParticipante.Text() + "|" + t.utxtCodigoProduto.Text() + "|" +
                      t.utxtNomeProduto.Text() + "|" + t.utxtQuantidade.Text() + "|" + t.utxtValorTotal.Text() +
                      "|" + t.utxtPercComissao.Text() + "|" + t.utxtValorComissao.Text(),
                  "501|10/03/2025|1|LOJA CENTRO|P1|PARAFUSO|10|1001|1|10,01");
    });
    Abre(std::make_shared<cDPVendaItem>(), true, [&](TelaManutencaoComissao& t) {
        // The single 0 is the twelfth control, the unit value, which stays closed on a standalone
        // entry too.
        EXPECT_EQ(estados(t), "111111111110111111");
        EXPECT_EQ(t.lblProduto.Caption(), "Descrição do movimento");
        EXPECT_EQ(t.udpDataEmissao.Value(), rt::Variant(rt::Today()));
        // Invoice and commission start at 0, while the description starts empty and must be filled
        // in before a save.
        EXPECT_EQ(t.utxtNotaFiscal.Text() + "|" + t.utxtValorComissao.Text() + "|" + t.utxtNomeProduto.Text(), "0|0|");
    });
}

TEST_F(ManutencaoComissaoTest, AStandaloneEntryIsCheckedSavedAsAnAdjustmentAndTheNextOneKeepsTheParticipants) {
    // Two answers for the two refusals below. The one for the successful save is queued later,
    // after the list is cleared.
    Ok(2);
    Abre(std::make_shared<cDPVendaItem>(), true, [&](TelaManutencaoComissao& t) {
        t.utxtPercComissao.SetText("2");
        t.utxtValorTotal.SetText("400");
        // Enter in the commission value puts percentage x total there.
        t.utxtValorComissao.SetText("5");
        Adiciona(t, "6", "60");
        Adiciona(t, "7", "40");
        // Computed from the commission of 5 at the moment of adding: 60 percent is 3 and 40
        // percent is 2.
        EXPECT_EQ(Grade(t.uGradeParticipantes, {kValor}), "3|2");
        // The 5 typed here is replaced by 2 percent of 400, which is 8. The shares in the grid
        // must follow at once, becoming 4,8 and 3,2.
        Enter(t.utxtValorComissao, "5");
        EXPECT_EQ(t.utxtValorComissao.Text(), "8");
        EXPECT_EQ(Grade(t.uGradeParticipantes, {kValor}), "4,8|3,2");

        // The missing group is named before the missing description, and each refusal puts the
        // focus on the box to fill.
        ui::user::Click(t.ubSalvar);  // no group
        EXPECT_EQ(t.ActiveControl(), &t.utxtIdGrupoParticipante);
        t.utxtIdGrupoParticipante.SetText("1");
        ui::user::Click(t.ubSalvar);  // no description
        EXPECT_EQ(t.ActiveControl(), &t.utxtNomeProduto);
        EXPECT_EQ(Caixas(), "Você não informou o grupo de participantes! (48) | "
                            "Você não informou uma descrição para o lançamento! (48)");
        t.utxtNomeProduto.SetText("ACERTO DE MARÇO");
        t.udpDataEmissao.SetValue(rt::Variant(rt::DateSerial(2025, 3, 20)));
        caixas->Clear();
        Ok();
        ui::user::Click(t.ubSalvar);
        EXPECT_EQ(Caixas(), "Movimento comissão atualizado com sucesso! (64)");
        // A new entry: the header cleared, the participants kept.
        EXPECT_EQ(t.utxtIdGrupoParticipante.Text() + "|" + t.utxtNomeProduto.Text() + "|" + t.utxtValorComissao.Text(),
                  "||0");
        // The percentages stay as well as the participants, so the next entry starts from the same
        // split.
        EXPECT_EQ(Grade(t.uGradeParticipantes, {kId, kPercentual}), "6,60|7,40");
    });
    // The tables start with five movements, so a key above 5 picks out the new one. The dialog's
    // group, value, percentage and date are stored, and fk_item_venda is NULL because no sale item
    // stands behind the entry.
    EXPECT_EQ(Linhas("SELECT fk_empresa, fk_grupo_participante, tipo_movimento, valor_comissao::float8, "
                     "percentual_comissao::float8, data_movimento, fk_item_venda FROM tb_movimento_comissao "
                     "WHERE pk_movimento_comissao > 5"),
              "3,1,3,8,2,2025-03-20,<NULL>");
    // The stored shares are those computed from 8, not from the 5 first typed.
    EXPECT_EQ(Linhas("SELECT p.fk_participante, p.valor_comissao_participante::float8 FROM "
                     "tb_movimento_comissao_participante p JOIN tb_movimento_comissao m ON "
                     "m.pk_movimento_comissao = p.fk_movimento_comissao WHERE m.pk_movimento_comissao > 5 ORDER BY 1"),
              "6,4.8|7,3.2");
}

TEST_F(ManutencaoComissaoTest, GroupZeroIsRefusedByTheControllerWithItsMessage) {
    // Two boxes come up for one save: the controller's refusal, then the screen's notice that the
    // commission was not posted.
    Ok(2);
    Abre(std::make_shared<cDPVendaItem>(), true, [&](TelaManutencaoComissao& t) {
        t.utxtValorComissao.SetText("7");
        // A filled-in 0 gets past the screen's check for a missing group, so the refusal has to
        // come from further down.
        t.utxtIdGrupoParticipante.SetText("0");
        t.utxtNomeProduto.SetText("ACERTO");
        Adiciona(t, "6", "100");
        ui::user::Click(t.ubSalvar);
        // The typed participant is kept after the refusal.
        EXPECT_EQ(t.uGradeParticipantes.DataRowCount(), 1);
    });
    EXPECT_EQ(Caixas(), "Grupo de participantes inválido! (48) | Houve um problema ao gerar a comissão dos "
                        "participantes, \r\na comissão não será lançada! (48)");
    // Still the five movements from the start: the failed save left no header row without its
    // shares.
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_comissao"), "5");
}

TEST_F(ManutencaoComissaoTest, DeletingAStoredShareAsksAndOnlyYesDeletesItAtOnce) {
    Abre(Item(1), false, [&](TelaManutencaoComissao& t) {
        // No and Cancel must act alike, with both rows still in the grid after each.
        for (int resposta : {dlg::vbNo, dlg::vbCancel}) {
            caixas->ExpectMsgBox(resposta);
            ui::user::DeleteRow(t.uGradeParticipantes, 0);
            EXPECT_EQ(t.uGradeParticipantes.DataRowCount(), 2);
        }
        // The table is read as well, as a row could stay on screen and still be deleted in the
        // database.
        EXPECT_EQ(Partes(1), "6,50,5.005|7,50,5.005");
        caixas->ExpectMsgBox(dlg::vbYes);
        // Yes deletes from the table right away, without a save. The remaining share keeps its 50
        // percent, so the stored split stays at half until the rest is given out and saved.
        ui::user::DeleteRow(t.uGradeParticipantes, 0);
        EXPECT_EQ(Divisao(t), "7,CAIO NUNES,50,5,005,12");
        EXPECT_EQ(Partes(1), "7,50,5.005");
        // A row not stored goes without a question.
        Adiciona(t, "9", "50");
        // Row 1 is the participant just added, whose key is 0.
        ui::user::DeleteRow(t.uGradeParticipantes, 1);
        EXPECT_EQ(t.uGradeParticipantes.DataRowCount(), 1);
    });
    // One box each for No, Cancel and Yes; the unsaved row added none.
    ASSERT_EQ(caixas->Boxes().size(), 3u);
    const auto pergunta = caixas->Boxes().front();
    EXPECT_EQ(pergunta.prompt, "Excluir comissão desse participante?");
    EXPECT_EQ(pergunta.title, "Alerta!");
    EXPECT_EQ(pergunta.ButtonSet(), dlg::vbYesNoCancel);
}

}  // namespace

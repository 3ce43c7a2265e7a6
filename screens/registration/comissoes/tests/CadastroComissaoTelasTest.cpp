// The commission registration screens over the real commission tables: the
// function and the group handed back through the registration display, the
// seller lookup, the definition's lines loaded by group or by
// differentiated commission, the share computed and checked, the lines
// added, deleted and saved.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <core/Enumeracoes.h>
#include <domain/comissao/cDPComissaoFuncaoParticipante.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <screens/registration/comissoes/cadastro_comissao_definicao.h>
#include <screens/registration/comissoes/cadastro_comissao_funcao_participante.h>
#include <screens/registration/comissoes/cadastro_comissao_grupo_participante.h>
#include <screens/registration/consultas/frm_consulta_cadastros.h>
#include <screens/registration/frame/cDisplayCadastros.h>

#include <dlg/Dialogs.h>
#include <rt/Currency.h>
#include <rt/Strings.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>

namespace {

class CadastroComissaoTelasTest : public TelasCadastroTest {
protected:
    // The base fixture is set up first and these rows go on top. The inserts into the commission
    // tables name no columns, so they follow the tables' column order; a definition line reads as
    // code, group, participant, percentage and differentiated commission, the order Definicoes
    // selects.
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // Group 1 holds two lines; group 2 none; the differentiated
        // commission 7 one line whose participant is the employee 6.
        Db().Exec("DELETE FROM tb_cadastro_comissao_funcao_participante; DELETE FROM tb_cadastro_comissao_participante; "
                  "DELETE FROM tb_cadastro_comissao_grupo_participantes; DELETE FROM tb_cadastro_comissao_definicao; "
                  "INSERT INTO funcionario (codigo, nome) VALUES (5, 'ANA SOUZA'), (6, 'BRUNO LIMA'); "
                  "INSERT INTO tb_cadastro_comissao_funcao_participante VALUES (1, 'VENDEDOR', 0); "
                  "INSERT INTO tb_cadastro_comissao_participante VALUES (5, 1, 'ANA SOUZA', 0), "
                  "(6, 1, 'BRUNO LIMA', 0); "
                  "INSERT INTO tb_cadastro_comissao_grupo_participantes VALUES (1, 5, 'LOJA CENTRO'), "
                  "(2, 6, 'LOJA NORTE'); "
                  "INSERT INTO tb_cadastro_comissao_definicao VALUES (10, 1, 5, 60, 0), (11, 1, 6, 40, 0), "
                  "(20, 2, 6, 100, 7)");
    }
    // Opens the definition screen with both values already in its fields, so they are there when
    // it is first shown. The zeros stand for opening it with no differentiated commission and no
    // general percentage. It is modeless so that the test goes on running beside it.
    std::shared_ptr<cadastro_comissao_definicao> Definicao(int32_t diferenciada = 0, int geral = 0) {
        auto t = ui::New<cadastro_comissao_definicao>();
        t->lngIdComissaoDiferenciada = diferenciada;
        t->curPercComissaoGeral = rt::Currency(geral);
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // The text is put in whole, not typed, and the key is sent to the parent form. Focus has to be
    // set before the key, as that is what makes this box the one to receive it.
    static void Enter(ui::TextBox& caixa, const std::string& texto) {
        caixa.SetText(texto);
        caixa.SetFocus();
        ui::user::PressKey(caixa.Parent(), ui::vbKeyReturn);
    }
    // Rows come out parted by "|" and columns by ",". The cast to float8 drops the trailing zeros
    // of a stored decimal, so a share of 60 reads as "60" in the expected text.
    std::string Definicoes() {
        return Linhas("SELECT pk_definicao, fk_grupo_participante, fk_participante, percentual_participacao::float8, "
                      "fk_comissao_diferenciada FROM tb_cadastro_comissao_definicao ORDER BY 1");
    }
    // Writes the grid as one string, such as "5,ANA SOUZA,60,10": participant code, name, share
    // and definition code, with "|" between rows. An empty grid gives "", and a definition code of
    // 0 marks a line not stored yet.
    static std::string Grade(const cadastro_comissao_definicao& t) {
        std::string r;
        const auto& g = t.uGradeDefinicao;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) {
            if (!r.empty()) r += "|";
            for (int c : {cadastro_comissao_definicao::kId, cadastro_comissao_definicao::kParticipante,
                          cadastro_comissao_definicao::kPercentual, cadastro_comissao_definicao::kIdDefinicao})
                r += (c == cadastro_comissao_definicao::kId ? "" : ",") + g.CellText(l, c);
        }
        return r;
    }
};

// Runs the screen three ways: saved with F1, left with nothing saved, and saved by the button. The
// keys here differ from those of the group screen: F1 saves, F2 clears and F3 leaves.
TEST_F(CadastroComissaoTelasTest, TheFunctionScreenHandsBackTheFunctionSavedOrAnEmptyOne) {
    struct Caso {
        const char* nome;  // nullptr: left without saving
        bool porTecla;
    };
    for (const Caso& c : {Caso{"GERENTE", true}, Caso{nullptr, true}, Caso{"CAIXA", false}}) {
        SCOPED_TRACE(c.nome ? c.nome : "sem gravar");
        caixas->Clear();
        telas->ExpectModal<cadastro_comissao_funcao_participante>(
            "cadastro_comissao_funcao_participante", [&](cadastro_comissao_funcao_participante& t) {
                EXPECT_EQ(t.utxtIdentificador.Text(), "0");
                EXPECT_FALSE(t.utxtIdentificador.Enabled());
                if (c.nome) {
                    // Typed in lower case, so the capitals expected below show that the box itself
                    // converts them.
                    ui::user::Type(t.utxtNomeFuncaoParticipante, rt::LCase(c.nome));
                    // The answer is queued before the key, since the message opens while the key
                    // is still being handled.
                    caixas->ExpectMsgBox();
                    if (c.porTecla)
                        ui::user::PressKey(t, ui::vbKeyF1);
                    else
                        ui::user::Click(t.ubSalvar);
                    EXPECT_EQ(t.utxtNomeFuncaoParticipante.Text(), c.nome);
                    EXPECT_NE(t.utxtIdentificador.Text(), "0");
                }
                ui::user::PressKey(t, ui::vbKeyF3);
                EXPECT_FALSE(t.IsLoaded());
            });
        // The modal script above runs inside this call, which returns after the screen has closed.
        auto funcao = cDisplayCadastros().CadastroComissaoFuncaoParticipantes();
        ASSERT_TRUE(funcao);
        // Leaving without a save still hands back an object, with an empty name and code 0, so the
        // opener has to look at the code and not at the pointer.
        EXPECT_EQ(funcao->NomeFuncao, c.nome ? c.nome : "");
        if (c.nome) {
            EXPECT_EQ(Caixas(), "Função de participante salvo com sucesso! (64)");
            EXPECT_EQ(Valor("SELECT nome_funcao_participante FROM tb_cadastro_comissao_funcao_participante WHERE "
                            "pk_funcao_participante = " + std::to_string(funcao->Identificador)),
                      c.nome);
        } else {
            EXPECT_EQ(funcao->Identificador, 0);
        }
    }
    // F2 clears, as its label says.
    auto t = ui::New<cadastro_comissao_funcao_participante>();
    t->Show(ui::Modality::Modeless);
    // The code box is disabled to the user, so the test sets it directly to give F2 something to
    // clear.
    t->utxtIdentificador.SetText("3");
    ui::user::Type(t->utxtNomeFuncaoParticipante, "X");
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(t->utxtIdentificador.Text() + "/" + t->utxtNomeFuncaoParticipante.Text(), "0/");
}

// Takes one screen through the seller lookup, the search and the clearing, then opens a second one
// through the registration display to see what the opener receives. On this screen F1 searches, F2
// saves, F3 clears and F4 leaves.
TEST_F(CadastroComissaoTelasTest, TheGroupScreenLooksTheSellerUpAndHandsBackTheGroupSaved) {
    auto t = ui::New<cadastro_comissao_grupo_participante>();
    t->Show(ui::Modality::Modeless);
    Enter(t->utxtIdVendedor, "6");
    EXPECT_EQ(t->utxtIdVendedor.Text() + "/" + t->utxtNomeVendedor.Text(), "6/BRUNO LIMA");
    // A code naming no seller leaves the boxes as they were.
    Enter(t->utxtIdVendedor, "99");
    EXPECT_EQ(t->utxtIdVendedor.Text() + "/" + t->utxtNomeVendedor.Text(), "99/BRUNO LIMA");
    // No code: the lookup of sellers; left without a choice, nothing changes.
    telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", [&](frm_consulta_cadastros& f) {
        EXPECT_EQ(f.eConsulta, eConsultaCadastro::ConsultaVendedor);
        ui::user::CloseWindow(f);
    });
    // The dialog's script must be queued before this Enter, because the empty code opens the
    // lookup at once.
    Enter(t->utxtIdVendedor, "");
    EXPECT_EQ(t->utxtIdVendedor.Text() + "/" + t->utxtNomeVendedor.Text(), "/BRUNO LIMA");
    telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", [&](frm_consulta_cadastros& f) {
        // Narrows the list to ANA, picks its first row and confirms; the code then comes from the
        // list, as the box was empty.
        ui::user::Type(f.utxtCondicao, "ANA");
        ui::user::Click(f.ubBuscar);
        ui::user::ClickCell(f.ufgListagem, f.ufgListagem.RowBase(), 0);
        ui::user::Click(f.ubEscolher);
    });
    Enter(t->utxtIdVendedor, "");
    EXPECT_EQ(t->utxtIdVendedor.Text() + "/" + t->utxtNomeVendedor.Text(), "5/ANA SOUZA");

    // F1 picks a stored group and shows it whole.
    telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", [&](frm_consulta_cadastros& f) {
        EXPECT_EQ(f.eConsulta, eConsultaCadastro::ConsultaCadastroComissaoGrupoParticipante);
        ui::user::Type(f.utxtCondicao, "NORTE");
        ui::user::Click(f.ubBuscar);
        ui::user::ClickCell(f.ufgListagem, f.ufgListagem.RowBase(), 0);
        ui::user::Click(f.ubEscolher);
    });
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(t->utxtIdentificador.Text() + "/" + t->utxtNomeGrupoParticipante.Text() + "/" + t->utxtIdVendedor.Text() +
                  "/" + t->utxtNomeVendedor.Text(),
              "2/LOJA NORTE/6/BRUNO LIMA");
    // The object follows the boxes after a search, and after F3 below it is back to code 0.
    EXPECT_EQ(t->DPGrupoParticipante->Identificador, 2);
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(t->utxtIdentificador.Text() + "/" + t->utxtNomeGrupoParticipante.Text() + "/" + t->utxtIdVendedor.Text(),
              "0//");
    EXPECT_EQ(t->DPGrupoParticipante->Identificador, 0);
    t->Unload();

    telas->ExpectModal<cadastro_comissao_grupo_participante>(
        "cadastro_comissao_grupo_participante", [&](cadastro_comissao_grupo_participante& g) {
            // The name is typed in lower case and expected back as "LOJA SUL", both in the object
            // and in the table.
            ui::user::Type(g.utxtNomeGrupoParticipante, "loja sul");
            Enter(g.utxtIdVendedor, "5");
            // Queued ahead of F2, as the save's message waits for an answer before the key
            // returns.
            Responde(dlg::vbOK);
            ui::user::PressKey(g, ui::vbKeyF2);
            ui::user::PressKey(g, ui::vbKeyF4);
        });
    auto grupo = cDisplayCadastros().CadastroComissaoGrupoParticipante();
    ASSERT_TRUE(grupo);
    EXPECT_EQ(grupo->Identificador, 3);
    EXPECT_EQ(grupo->NomeGrupoParticipante + "/" + std::to_string(grupo->IdVendedorPrincipal) + "/" + grupo->NomeVendedor,
              "LOJA SUL/5/ANA SOUZA");
    EXPECT_EQ(Linhas("SELECT fk_vendedor_principal, nome_grupo_participantes FROM "
                     "tb_cadastro_comissao_grupo_participantes WHERE pk_grupo_participante = 3"),
              "5,LOJA SUL");
}

// A code past 32 bits typed into a lookup box is named with the focus back
// on it, and no lookup is opened; never the overflow report.
TEST_F(CadastroComissaoTelasTest, ALookupCodePastItsColumnIsNamedAndNothingIsLookedUp) {
    // The tail shared by the three messages; each case puts the name of its own field in front.
    const std::string maior = ": valor maior que o permitido (máximo 2.147.483.647).";
    auto grupo = ui::New<cadastro_comissao_grupo_participante>();
    grupo->Show(ui::Modality::Modeless);
    auto definicao = Definicao();
    struct Caso {
        ui::Form* tela;
        ui::TextBox* caixa;
        ui::TextBox* nome;  // the box the lookup fills, left as it was
        const char* mensagem;
    };
    // The cases hold plain pointers into the two screens, which stay alive because grupo and
    // definicao own them until the test ends.
    const Caso casos[] = {
        {grupo.get(), &grupo->utxtIdVendedor, &grupo->utxtNomeVendedor, "Vendedor Principal"},
        {definicao.get(), &definicao->utxtIdGrupoParticipante, &definicao->utxtNomeGrupoParticipante,
         "Grupo de participante"},
        {definicao.get(), &definicao->utxtIdParticipante, &definicao->utxtNomeParticipante, "Participante"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        caixas->Clear();
        // A marker in the name box: a lookup that ran after all would replace or empty it, and the
        // last check would notice.
        c.nome->SetText("ANTES");
        caixas->ExpectMsgBox();
        // Twenty digits are past even a signed 64-bit number, so the text has to be judged before
        // a conversion to one.
        Enter(*c.caixa, "12345678901234567890");
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem + maior);
        EXPECT_EQ(c.tela->ActiveControl(), c.caixa);
        EXPECT_EQ(c.nome->Text(), "ANTES");
    }
}

// The group's seller is a whole number of 32 bits: blank, letters, "12.5"
// or 20 digits are named at the save, nothing stored; never the error report
// of a conversion.
TEST_F(CadastroComissaoTelasTest, TheGroupSaveNamesASellerThatIsNoCodeAndStoresNothing) {
    struct Caso {
        const char* digitado;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"", "Vendedor Principal: informe um valor."},
        {"abc", NaoENumero("Vendedor Principal", "abc")},
        {"12.5", NaoENumero("Vendedor Principal", "12.5")},
        {"12345678901234567890", "Vendedor Principal: valor maior que o permitido (máximo 2.147.483.647)."},
    };
    const char* grupos = "SELECT * FROM tb_cadastro_comissao_grupo_participantes ORDER BY 1";
    // The table as it stood before the attempts. Comparing it after each case shows a row added as
    // well as one altered.
    const std::string antes = Linhas(grupos);
    auto t = ui::New<cadastro_comissao_grupo_participante>();
    t->Show(ui::Modality::Modeless);
    // The name is filled in, which leaves the seller as the one box at fault.
    t->utxtNomeGrupoParticipante.SetText("LOJA SUL");
    // The same screen serves all the cases, so this also shows that a refused save leaves it ready
    // for another try.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        caixas->Clear();
        t->utxtIdVendedor.SetText(c.digitado);
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF2);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        // The focus goes back to the box named in the message, so the user can retype it directly.
        EXPECT_EQ(t->ActiveControl(), &t->utxtIdVendedor);
        EXPECT_EQ(Linhas(grupos), antes);
    }
}

TEST_F(CadastroComissaoTelasTest, AGroupCodeLoadsItsLinesOrEmptiesTheGrid) {
    Db().Exec("DELETE FROM tb_cadastro_comissao_definicao WHERE fk_grupo_participante = 2");
    auto t = Definicao();
    EXPECT_EQ(t->utxtIdGrupoParticipante.Text(), "0");
    Enter(t->utxtIdGrupoParticipante, "1");
    EXPECT_EQ(t->utxtNomeGrupoParticipante.Text(), "LOJA CENTRO");
    EXPECT_EQ(Grade(*t), "5,ANA SOUZA,60,10|6,BRUNO LIMA,40,11");
    // The definition code is hidden from the user, yet CellText still reads it, which is how Grade
    // can show it.
    EXPECT_FALSE(t->uGradeDefinicao.ColumnVisible(cadastro_comissao_definicao::kIdDefinicao));
    EXPECT_EQ(t->uGradeDefinicao.ColumnFormat(cadastro_comissao_definicao::kPercentual), "##,###,##0.00000");
    Enter(t->utxtIdGrupoParticipante, "2");
    EXPECT_EQ(t->utxtNomeGrupoParticipante.Text(), "LOJA NORTE");
    // Group 1's two lines have to go when a group without lines is entered; leaving them would
    // show them under the wrong group.
    EXPECT_EQ(Grade(*t), "");
}

// The share is the participant's percentage divided by the general one, times 100: 0,5 of 2 gives
// 25 and 2 of 5 gives 40. For 1 of 3 the result is kept to four decimals, 33,3333, and shown with
// five, "33,33330".
TEST_F(CadastroComissaoTelasTest, TheShareIsTheParticipantsPartOfTheGeneralCommission) {
    struct Caso {
        const char* geral;
        const char* participante;
        const char* participacao;  // the box afterwards
        const char* caixa;         // the refusal, when one
    };
    const Caso casos[] = {
        {"2", "0,5", "25,00000", ""},
        {"5", "2", "40,00000", ""},
        {"3", "1", "33,33330", ""},  // four decimals, as it is stored
        {"0", "1", "12,5", "Percentual da comissão geral inválido! (48)"},
        {"", "1", "12,5", "Percentual da comissão geral inválido! (48)"},
        {"2", "", "12,5", "Percentual da comissão do participante inválido! (48)"},
    };
    auto t = Definicao();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.participante) + " de " + c.geral);
        caixas->Clear();
        // A share left from before, so a refused calculation can be seen to leave the box alone.
        t->utxtPercentualParticipacao.SetText("12,5");
        t->utxtPercentualComissaoGeral.SetText(c.geral);
        // A message is queued just for the cases that expect one; an empty text means the
        // calculation goes through in silence.
        if (*c.caixa) caixas->ExpectMsgBox();
        Enter(t->utxtPercentualParticipante, c.participante);
        EXPECT_EQ(Caixas(), c.caixa);
        EXPECT_EQ(t->utxtPercentualParticipacao.Text(), c.participacao);
    }
}

// Each case spoils one box and leaves the other two good, so the message can be traced to that
// box. A blank participant and a participant 0 are refused alike.
TEST_F(CadastroComissaoTelasTest, PlusChecksTheLineInOrderAndAppendsItUnsaved) {
    struct Caso {
        const char* participante;
        const char* participacao;
        const char* grupo;
        const char* caixa;
    };
    const Caso casos[] = {
        {"", "25", "1", "Participante inválido! (48)"},
        {"0", "25", "1", "Participante inválido! (48)"},
        {"5", "0", "1", "Percentual de participação inválido! (48)"},
        {"5", "25", "0", "Grupo de participante inválido! (48)"},
    };
    auto t = Definicao();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa);
        caixas->Clear();
        t->utxtIdParticipante.SetText(c.participante);
        t->utxtPercentualParticipacao.SetText(c.participacao);
        t->utxtIdGrupoParticipante.SetText(c.grupo);
        caixas->ExpectMsgBox();
        ui::user::Click(t->ubtAdicionarDefinicao);
        EXPECT_EQ(Caixas(), c.caixa);
        // A refused line must not reach the grid.
        EXPECT_EQ(t->uGradeDefinicao.DataRowCount(), 0);
    }
    caixas->Clear();
    t->utxtIdGrupoParticipante.SetText("2");
    Enter(t->utxtIdParticipante, "5");
    t->utxtPercentualComissaoGeral.SetText("4");
    // 1 of a general 4 gives the 25,00000 that the grid line carries below.
    Enter(t->utxtPercentualParticipante, "1");
    ui::user::Click(t->ubtAdicionarDefinicao);
    EXPECT_EQ(Caixas(), "");
    // The last cell is 0 because adding puts the line in the grid without storing it.
    EXPECT_EQ(Grade(*t), "5,ANA SOUZA,25,00000,0");
    // The participant's boxes are emptied and the share goes to "0", ready for the next line.
    EXPECT_EQ(t->utxtIdParticipante.Text() + "/" + t->utxtNomeParticipante.Text() + "/" +
                  t->utxtPercentualParticipacao.Text(),
              "//0");
}

TEST_F(CadastroComissaoTelasTest, DeleteTakesAStoredLineAtOnceUnlessRefusedAndAnUnsavedOneJustGoes) {
    auto t = Definicao();
    Enter(t->utxtIdGrupoParticipante, "1");
    // A third line with definition code 0, the same mark a line added on the screen carries before
    // a save.
    t->uGradeDefinicao.AddRow({"", "6", "BRUNO LIMA", "10", "0"});
    // Rows count from 0 here. The row is clicked to make it current and the grid takes the focus,
    // so that Delete reaches it.
    auto apaga = [&](int linha) {
        ui::user::ClickCell(t->uGradeDefinicao, linha, cadastro_comissao_definicao::kParticipante);
        t->uGradeDefinicao.SetFocus();
        ui::user::PressKey(*t, ui::vbKeyDelete);
    };
    apaga(2);  // not stored: no question to the controller
    EXPECT_EQ(Caixas(), "");
    EXPECT_EQ(Grade(*t), "5,ANA SOUZA,60,10|6,BRUNO LIMA,40,11");

    // Makes deletes on this table fail, to see what the screen does when the store refuses.
    Falha("tb_cadastro_comissao_definicao", "DELETE");
    caixas->ExpectInputBox("").ExpectMsgBox();
    apaga(1);
    // The line stays in the grid, since it is still in the table.
    EXPECT_EQ(Grade(*t), "5,ANA SOUZA,60,10|6,BRUNO LIMA,40,11");
    SemFalha();
    caixas->Clear();
    caixas->ExpectMsgBox();
    apaga(0);
    EXPECT_EQ(Caixas(), "Definição do participante Excluída com sucesso! (64)");
    EXPECT_EQ(Grade(*t), "6,BRUNO LIMA,40,11");
    // Gone from the table already, though nothing was saved.
    t->Unload();
    EXPECT_EQ(Definicoes(), "11,1,6,40,0|20,2,6,100,7");
}

TEST_F(CadastroComissaoTelasTest, SavingTwiceStoresEachLineOnce) {
    auto t = Definicao();
    Enter(t->utxtIdGrupoParticipante, "1");
    t->uGradeDefinicao.SetCellText(0, cadastro_comissao_definicao::kPercentual, "55");
    t->utxtIdParticipante.SetText("5");
    t->utxtNomeParticipante.SetText("ANA SOUZA");
    t->utxtPercentualParticipacao.SetText("5");
    ui::user::Click(t->ubtAdicionarDefinicao);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        caixas->Clear();
        Responde(dlg::vbOK);
        ui::user::PressKey(*t, ui::vbKeyF2);
        EXPECT_EQ(Caixas(), "Definição do participante salva com sucesso! (64)");
        EXPECT_EQ(Definicoes(), "10,1,5,55,0|11,1,6,40,0|20,2,6,100,7|21,1,5,5,0");
        EXPECT_EQ(Grade(*t), "5,ANA SOUZA,55,10|6,BRUNO LIMA,40,11|5,ANA SOUZA,5,21");
    }
}

TEST_F(CadastroComissaoTelasTest, ADifferentiatedCommissionOpensWithItsLinesAndItsGeneralPercentage) {
    struct Caso {
        int32_t diferenciada;
        const char* grupo;
        const char* grade;
    };
    for (const Caso& c : {Caso{7, "2", "6,BRUNO LIMA,100,20"}, Caso{8, "0", ""}}) {
        SCOPED_TRACE(c.diferenciada);
        rt::Currency geral(3);
        int32_t diferenciada = c.diferenciada;
        telas->ExpectModal<cadastro_comissao_definicao>(
            "cadastro_comissao_definicao", [&](cadastro_comissao_definicao& t) {
                EXPECT_EQ(t.utxtIdGrupoParticipante.Text(), c.grupo);
                EXPECT_EQ(Grade(t), c.grade);
                EXPECT_EQ(t.utxtPercentualComissaoGeral.Text(), "3,00000");
                // A line added here belongs to the commission.
                t.utxtIdGrupoParticipante.SetText("2");
                t.utxtIdParticipante.SetText("5");
                t.utxtPercentualParticipacao.SetText("50");
                ui::user::Click(t.ubtAdicionarDefinicao);
                Responde(dlg::vbOK);
                ui::user::PressKey(t, ui::vbKeyF2);
                ui::user::PressKey(t, ui::vbKeyF4);
            });
        cDisplayCadastros().CadastroComissaoDefinicao(diferenciada, geral);
        // The seeds hold no line of participant 5 under a differentiated commission, so the one
        // row counted is the line added in the dialog.
        EXPECT_EQ(Valor("SELECT count(*) FROM tb_cadastro_comissao_definicao WHERE fk_participante = 5 AND "
                        "fk_comissao_diferenciada = " + std::to_string(c.diferenciada)),
                  "1");
    }
}

// Opens the group screen twice from the "+" button: left with F4 it must change nothing, and after
// a save it must bring the new group back.
TEST_F(CadastroComissaoTelasTest, TheGroupPlusShowsTheGroupSavedThereAndNothingWhenLeft) {
    auto t = Definicao();
    Enter(t->utxtIdGrupoParticipante, "1");
    telas->ExpectModal<cadastro_comissao_grupo_participante>(
        "cadastro_comissao_grupo_participante",
        [&](cadastro_comissao_grupo_participante& g) { ui::user::PressKey(g, ui::vbKeyF4); });
    ui::user::Click(t->ubtAdicionarGrupoParticipante);
    EXPECT_EQ(t->utxtIdGrupoParticipante.Text() + "/" + t->utxtNomeGrupoParticipante.Text(), "1/LOJA CENTRO");
    telas->ExpectModal<cadastro_comissao_grupo_participante>(
        "cadastro_comissao_grupo_participante", [&](cadastro_comissao_grupo_participante& g) {
            ui::user::Type(g.utxtNomeGrupoParticipante, "LOJA OESTE");
            // The seller's code is set without Enter, so the save itself has to look the seller
            // up.
            g.utxtIdVendedor.SetText("6");
            Responde(dlg::vbOK);
            ui::user::PressKey(g, ui::vbKeyF2);
            ui::user::PressKey(g, ui::vbKeyF4);
        });
    ui::user::Click(t->ubtAdicionarGrupoParticipante);
    EXPECT_EQ(t->utxtIdGrupoParticipante.Text() + "/" + t->utxtNomeGrupoParticipante.Text(), "3/LOJA OESTE");
    // F3 empties it all.
    ui::user::PressKey(*t, ui::vbKeyF3);
    // Group and general percentage both return to "0"; nothing follows the last slash because the
    // grid is empty.
    EXPECT_EQ(t->utxtIdGrupoParticipante.Text() + "/" + t->utxtPercentualComissaoGeral.Text() + "/" + Grade(*t), "0/0/");
}

// The group the "+" hands back is read as Enter reads a group typed: the
// grid lists that group's own lines (none, for a new one), so a save stores
// the new group's line and leaves group 1's where they were. A line added to
// group 1 and not saved goes with group 1's lines, as it does at Enter. Left
// without a group, the dialog changes nothing and says nothing.
TEST_F(CadastroComissaoTelasTest, TheGroupPlusListsTheGroupsOwnLinesAndASaveLeavesTheGroupShownBefore) {
    auto t = Definicao();
    Enter(t->utxtIdGrupoParticipante, "1");
    Enter(t->utxtIdParticipante, "6");
    t->utxtPercentualParticipacao.SetText("10");
    ui::user::Click(t->ubtAdicionarDefinicao);
    // The starting point both dialogs are measured against: two stored lines and a third, with
    // code 0, not saved.
    ASSERT_EQ(Grade(*t), "5,ANA SOUZA,60,10|6,BRUNO LIMA,40,11|6,BRUNO LIMA,10,0");

    caixas->Clear();
    telas->ExpectModal<cadastro_comissao_grupo_participante>(
        "cadastro_comissao_grupo_participante",
        [&](cadastro_comissao_grupo_participante& g) { ui::user::PressKey(g, ui::vbKeyF4); });
    ui::user::Click(t->ubtAdicionarGrupoParticipante);
    EXPECT_EQ(Caixas(), "");
    EXPECT_EQ(t->utxtIdGrupoParticipante.Text() + "/" + t->utxtNomeGrupoParticipante.Text(), "1/LOJA CENTRO");
    // Giving up the dialog keeps even the unsaved line.
    EXPECT_EQ(Grade(*t), "5,ANA SOUZA,60,10|6,BRUNO LIMA,40,11|6,BRUNO LIMA,10,0");

    telas->ExpectModal<cadastro_comissao_grupo_participante>(
        "cadastro_comissao_grupo_participante", [&](cadastro_comissao_grupo_participante& g) {
            ui::user::Type(g.utxtNomeGrupoParticipante, "LOJA OESTE");
            g.utxtIdVendedor.SetText("6");
            Responde(dlg::vbOK);
            ui::user::PressKey(g, ui::vbKeyF2);
            ui::user::PressKey(g, ui::vbKeyF4);
        });
    ui::user::Click(t->ubtAdicionarGrupoParticipante);
    EXPECT_EQ(t->utxtIdGrupoParticipante.Text() + "/" + t->utxtNomeGrupoParticipante.Text(), "3/LOJA OESTE");
    // The new group has no lines, and the unsaved line of group 1 is gone with the stored ones.
    EXPECT_EQ(Grade(*t), "");

    Enter(t->utxtIdParticipante, "5");
    t->utxtPercentualParticipacao.SetText("100");
    ui::user::Click(t->ubtAdicionarDefinicao);
    caixas->Clear();
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Caixas(), "Definição do participante salva com sucesso! (64)");
    EXPECT_EQ(Definicoes(), "10,1,5,60,0|11,1,6,40,0|20,2,6,100,7|21,3,5,100,0");
    EXPECT_EQ(Grade(*t), "5,ANA SOUZA,100,21");
}

}  // namespace

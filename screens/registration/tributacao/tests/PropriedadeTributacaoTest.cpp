// The tax-property screen over the real tax tables: a new property
// preselected from its opener and cleared on the third rate (or the first
// of a shorter list), a stored property shown by its key, the function keys
// acting only while their button is enabled, "Reaproveitar" and the run
// through every state, a box that holds no number stopping the save, and
// the message markers.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/tributacao/cadastro_propriedade_tributacao.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>

namespace {

// Fixture shared by the tests below: it seeds known tax tables, opens the screen the way its
// opener does, and turns message boxes into one comparable string.
class PropriedadeTributacaoTest : public TelasCadastroTest {
protected:
    // The base set-up runs first because the next lines use the inherited empresa and Db(). The
    // state PR matters later: the run through the states stores no row for the company's own
    // state.
    void SetUp() override {
        TelasCadastroTest::SetUp();
        empresa->Estado = "PR";
        // Keys are written out so that tests can refer to them. The order of the rates matters
        // too: code 3 (18) is the third entry, and codes 2 and 4 both hold 12 under different
        // names.
        Db().Exec("DELETE FROM tb_propriedades_tributacao; DELETE FROM tb_mensagem_tributacao; "
                  "DELETE FROM forma_faturamento; DELETE FROM tb_cadastro_tributacao; DELETE FROM aliquota; "
                  "DELETE FROM empresas WHERE codigo = 3; "
                  "INSERT INTO empresas (codigo, nome, estado, nota_fiscal_eletronica) VALUES (3, 'LOJA', 'PR', '0'); "
                  "INSERT INTO forma_faturamento (codigo, descricao) VALUES (1, 'VENDA'), (2, 'TRANSFERENCIA'); "
                  "INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (3, 'TRIBUTADO'), (4, 'ISENTO'); "
                  "INSERT INTO aliquota (codigo, nome, aliquota_do_imposto, empresa) VALUES (1, '7', 7, 3), "
                  "(2, '12', 12, 3), (3, '18', 18, 3), (4, 'ICMS 12%', 12, 3)");
    }
    // A chave of 0 opens a new property and a stored key opens that row. The three fields are set
    // before Show because the screen is already filled when Show returns. Modeless lets the test
    // go on and drive the open screen.
    std::shared_ptr<cadastro_propriedade_tributacao> Abre(int32_t chave, const char* faturamento = "VENDA",
                                                          const char* estado = "SP") {
        auto t = ui::New<cadastro_propriedade_tributacao>();
        t->lngIDPropTributacao = chave;
        t->strFaturamento = faturamento;
        t->strEstado = estado;
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // The fields every check asks for, an interstate sale.
    static void Preenche(cadastro_propriedade_tributacao& t, const char* cfop = "6102") {
        // 6102 is an interstate code; the keys test later switches to 5102, an intrastate one.
        // Rates are typed with a decimal comma, as the screen's reader expects.
        t.cbo_cfop.UserChoose(cfop);
        t.cbo_origem.UserChoose("0");
        t.cbo_situacaoicms.UserChoose("00");
        t.cbo_situacaopis.UserChoose("01");
        t.txt_aliquotapis.SetText("1,65");
        t.cbo_situacaocofins.UserChoose("01");
        t.txt_aliquotacofins.SetText("7,60");
    }
    // The boxes a key or a click showed, "|"-separated, answered in turn:
    // "s" Yes, "n" No, "o" OK.
    std::string Caixas(const std::function<void()>& acao, const std::string& respostas) {
        // Earlier boxes are dropped first, so the result holds only what this action showed. An
        // empty result means that no box appeared.
        caixas->Clear();
        // Answers are queued before the action because the boxes come up while it runs. "so"
        // queues Yes for the question, then OK for the closing message; a letter other than s or n
        // counts as OK.
        for (char r : respostas) caixas->ExpectMsgBox(r == 's' ? dlg::vbYes : r == 'n' ? dlg::vbNo : dlg::vbOK);
        acao();
        std::string r;
        for (const auto& b : caixas->Boxes()) r += (r.empty() ? "" : "|") + b.prompt;
        return r;
    }
    // string_agg over no rows gives NULL, which coalesce turns into "", so an empty table compares
    // as an empty string. A state stored twice would appear twice, so duplicates show up in the
    // comparison.
    std::string Estados() {
        return Linhas("SELECT coalesce(string_agg(estado, ',' ORDER BY estado), '') FROM tb_propriedades_tributacao");
    }
};

TEST_F(PropriedadeTributacaoTest, ANewPropertyIsPreselectedAndClearedOnTheThirdRate) {
    // The billing form is passed in lower case on purpose: the entry stored as VENDA must still be
    // found.
    auto t = Abre(0, "venda", "SP");
    EXPECT_EQ(t->Caption(), "Cadastro de Propriedades de Tributação");
    EXPECT_EQ(t->cbo_formafaturamento.Text(), "VENDA");
    EXPECT_EQ(t->sas_estado.Text(), "SP-São Paulo");
    EXPECT_FALSE(t->sas_estado.Enabled());
    EXPECT_EQ(t->lbl_codigoestado.Caption(), "35");
    // The 27 federative units plus EX make 28 entries. The run test relies on the same total.
    EXPECT_EQ(t->sas_estado.ListCount(), 28);
    EXPECT_EQ(t->sas_estado.List(5) + " " + t->sas_estado.List(6), "DF-Destrito Federal CE-Ceará");
    for (ui::ComboBox* c : {&t->cbo_aliquotaicms, &t->cbo_AliquotaICMSDestino, &t->cbo_aliquotaicmssubst,
                            &t->cbo_red_cupom}) {
        SCOPED_TRACE(c->Name());
        EXPECT_EQ(c->ListCount(), 4);
        EXPECT_EQ(c->Text(), "18,00");
    }
    EXPECT_EQ(t->ActiveControl(), &t->cbo_cfop);
    EXPECT_FALSE(t->ubLancarParaTodos.Enabled());
    t->Unload();

    // Two rates: the first entry, and the clearing goes on to the end.
    Db().Exec("DELETE FROM aliquota WHERE codigo > 2");
    // With only codes 1 and 2 left there is no third rate to select, so the boxes fall back to the
    // first, 7.
    t = Abre(0, "TRANSFERENCIA", "MG");
    EXPECT_EQ(t->cbo_aliquotaicms.Text(), "7,00");
    EXPECT_EQ(t->txtMensagemICMSDesonerado.Text(), "");
    EXPECT_EQ(t->lbl_codigoestado.Caption(), "31");
    EXPECT_EQ(t->cbo_formafaturamento.Text(), "TRANSFERENCIA");
}

TEST_F(PropriedadeTributacaoTest, AStoredPropertyIsShownByItsKey) {
    Db().Exec("INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, "
              "fk_cadastrotributacao, estado, codigo_cfop, origem_mercadoria, cst, cst_pis, cst_cofins, "
              "reducao_baseicms, aliquota_icms_destino, codigo_natureza_receita, iva) VALUES "
              "(1, 3, 1, 3, 'RJ', '6102', '0', '00', '05', '01', 0, 12, 101, 40), "
              "(2, 3, 2, 4, 'MG', '6108', '0', '20', '09', '09', 10, 7, NULL, 0)");
    // Abre still passes SP as the opener's state, so the RJ expected below can only come from the
    // stored row.
    auto t = Abre(1);
    EXPECT_TRUE(t->Alterando());
    EXPECT_TRUE(t->ubLancarParaTodos.Enabled());
    EXPECT_EQ(t->cbo_formafaturamento.Text(), "VENDA");
    EXPECT_EQ(t->cbo_tributacaoproduto.Text(), "TRIBUTADO");
    EXPECT_EQ(t->sas_estado.Text(), "RJ-Rio de Janeiro");
    EXPECT_EQ(t->lbl_codigoestado.Caption(), "33");
    EXPECT_EQ(t->cbo_cfop.Codigo(), "6102");
    EXPECT_EQ(t->txt_iva.Text(), "40,00");
    EXPECT_FALSE(t->cbo_red_cupom.Enabled());  // no base reduction
    // Two rates are worth 12, code 2 and code 4. The stored 12 is shown as the later one, by its
    // name.
    EXPECT_EQ(t->cbo_AliquotaICMSDestino.Text(), "ICMS 12%");
    EXPECT_EQ(t->sas_naturezareceita.Tabela(), 24);
    EXPECT_EQ(t->sas_naturezareceita.Codigo(), "101");
    // The revenue-nature table follows the PIS code.
    struct Caso {
        const char* cst;
        int tabela;
    } casos[] = {{"09", 28}, {"01", 23}, {"05", 24}};
    // The property opened on PIS code 05, so the first choice, 09, is a real change and clears
    // 101. The last choice returns to 05 and table 24, yet the old code must not come back.
    for (const auto& c : casos) {
        t->cbo_situacaopis.UserChoose(c.cst);
        EXPECT_EQ(t->sas_naturezareceita.Tabela(), c.tabela) << c.cst;
        EXPECT_EQ(t->sas_naturezareceita.Codigo(), "");
    }
    t->Unload();

    // The opposite case: a base reduction of 10 enables the box, a NULL revenue nature shows as
    // empty, and PIS code 09 selects table 28.
    t = Abre(2);
    EXPECT_TRUE(t->cbo_red_cupom.Enabled());
    EXPECT_EQ(t->sas_naturezareceita.Codigo(), "");
    EXPECT_EQ(t->sas_naturezareceita.Tabela(), 28);
}

TEST_F(PropriedadeTributacaoTest, KeysActOncePerPressAndOnlyWhileTheirButtonIsEnabled) {
    auto t = Abre(0);
    Preenche(*t);
    // F3 before the first save: its button is disabled.
    EXPECT_EQ(Caixas([&] { ui::user::PressKey(*t, ui::vbKeyF3); }, ""), "");
    // The first F1 inserts and leaves the screen editing the new row, so the second asks about an
    // alteration. The count of 1 below proves that it updated the row and did not add another.
    EXPECT_EQ(Caixas([&] { ui::user::PressKey(*t, ui::vbKeyF1); }, "so"),
              "Confirma Inclusão?|Dados Atualizados com sucesso!");
    EXPECT_EQ(Caixas([&] { ui::user::PressKey(*t, ui::vbKeyF1); }, "so"),
              "Confirma Alteração?|Dados Atualizados com sucesso!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_propriedades_tributacao"), "1");
    // An empty revenue nature is stored as no code.
    EXPECT_EQ(Linhas("SELECT codigo_natureza_receita IS NULL FROM tb_propriedades_tributacao"), "t");
    EXPECT_TRUE(t->ubLancarParaTodos.Enabled());
    EXPECT_FALSE(t->sas_estado.Enabled());

    // An intrastate CFOP locks the run through the states.
    ui::user::Focus(t->cbo_cfop);
    t->cbo_cfop.UserChoose("5102");
    // Focus moves to another box before the check, so the CFOP has been both chosen and left by
    // then.
    ui::user::Focus(t->txt_iva);
    EXPECT_FALSE(t->ubLancarParaTodos.Enabled());
    EXPECT_EQ(Caixas([&] { ui::user::PressKey(*t, ui::vbKeyF3); }, ""), "");

    t->ubReaproveitar.SetEnabled(false);
    EXPECT_EQ(Caixas([&] { ui::user::PressKey(*t, ui::vbKeyF2); }, ""), "");
    t->ubReaproveitar.SetEnabled(true);
    EXPECT_EQ(Caixas([&] { ui::user::PressKey(*t, ui::vbKeyF2); }, "s"), "Desejar reaproveitar lançamento");
    // The screen is back in inclusion mode with the state unlocked, so the next save adds a row
    // for another state.
    EXPECT_FALSE(t->Alterando());
    EXPECT_TRUE(t->sas_estado.Enabled());
}

TEST_F(PropriedadeTributacaoTest, ReaproveitarAndTheRunThroughEveryState) {
    auto t = Abre(0);
    Preenche(*t);
    Caixas([&] { ui::user::Click(t->ubSalvar); }, "so");
    Caixas([&] { ui::user::Click(t->ubReaproveitar); }, "s");
    ui::user::ChooseItem(t->sas_estado, "RJ-Rio de Janeiro");
    EXPECT_EQ(t->lbl_codigoestado.Caption(), "33");
    EXPECT_EQ(Caixas([&] { ui::user::Click(t->ubSalvar); }, "so"), "Confirma Inclusão?|Dados Atualizados com sucesso!");
    EXPECT_EQ(Estados(), "RJ,SP");

    // From RJ for a company in PR: every state but RJ, PR and EX; SP is
    // already there, so the run stops at it with AC to RS stored.
    EXPECT_EQ(Caixas([&] { ui::user::Click(t->ubLancarParaTodos); }, "so"),
              "Deseja lançar estas informações para todos estados?|"
              "Registro já inseridos com estes dados altere Estado ou Tributação dos Produtos");
    // 25 of the 27 units: PR is skipped as the company's state, and TO comes after SP, where the
    // run stopped. Rows stored before the stop are kept.
    EXPECT_EQ(Estados(), "AC,AL,AM,AP,BA,CE,DF,ES,GO,MA,MG,MS,MT,PA,PB,PE,PI,RJ,RN,RO,RR,RS,SC,SE,SP");

    Db().Exec("DELETE FROM tb_propriedades_tributacao WHERE estado <> 'SP'");
    auto s = Abre(0);
    Preenche(*s);
    Caixas([&] { ui::user::Click(s->ubSalvar); }, "o");  // SP exists: refused, no question
    s->Unload();
    Db().Exec("DELETE FROM tb_propriedades_tributacao");
    // The refused screen was unloaded and the table emptied, so this run meets no existing row and
    // can reach the end of the list.
    s = Abre(0);
    Preenche(*s);
    Caixas([&] { ui::user::Click(s->ubSalvar); }, "so");
    EXPECT_EQ(Caixas([&] { ui::user::Click(s->ubLancarParaTodos); }, "so"),
              "Deseja lançar estas informações para todos estados?|Registros salvos com sucesso!");
    // 28 list entries less SP, PR and EX leave 25; with the SP row saved first, the table holds
    // 26.
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_propriedades_tributacao WHERE estado NOT IN ('SP')"), "25");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_propriedades_tributacao WHERE estado IN ('PR', 'EX', 'NC')"), "0");
    // The run leaves the state box on the last entry it walked, although no row is stored for EX.
    EXPECT_EQ(s->sas_estado.Text(), "EX-Exterior");

    // A No changes nothing.
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::Click(s->ubLancarParaTodos);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_propriedades_tributacao"), "26");
}

TEST_F(PropriedadeTributacaoTest, AnExistingStateStopsTheRunThere) {
    Db().Exec("INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, "
              "fk_cadastrotributacao, estado, codigo_cfop) VALUES (9, 3, 1, 3, 'MG', '6102')");
    auto t = Abre(0);
    Preenche(*t);
    Caixas([&] { ui::user::Click(t->ubSalvar); }, "so");
    EXPECT_EQ(Caixas([&] { ui::user::PressKey(*t, ui::vbKeyF3); }, "so"),
              "Deseja lançar estas informações para todos estados?|"
              "Registro já inseridos com estes dados altere Estado ou Tributação dos Produtos");
    // The ten units from AC to MA were stored by the run, MG is the row planted above and SP the
    // one saved first. Nothing after MG was reached.
    EXPECT_EQ(Estados(), "AC,AL,AM,AP,BA,CE,DF,ES,GO,MA,MG,SP");
}

TEST_F(PropriedadeTributacaoTest, ABoxThatIsNoNumberStopsTheSaveAndTheRun) {
    auto t = Abre(0);
    Preenche(*t);
    // The text starts with the quote that closes the rejected value, so each case adds only the
    // label, the opening quote and what was typed.
    const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    // Named by the strict reader, the focus back on the box; no question after it.
    const std::pair<ui::TextBox*, std::pair<const char*, std::string>> recusas[] = {
        {&t->txt_iva, {"1,2x", "IVA(%): \"1,2x" + invalido}},
        {&t->txt_iva, {"12.5", "IVA(%): \"12.5" + invalido}},
        {&t->txt_aliquotapis, {"101", "Alíquota PIS (%): valor maior que o permitido (máximo 100)."}},
        {&t->txtaliquotafcp, {"-1", "Alíquota FCP(%): o valor não pode ser negativo."}},
    };
    // The first two values cannot be read: 12.5 uses the dot, which only separates thousands. The
    // last two are numbers outside the permitted range, and each gets its own message.
    for (const auto& [caixa, caso] : recusas) {
        SCOPED_TRACE(caso.first);
        const std::string antes = caixa->Text();
        caixa->SetText(caso.first);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::Click(t->ubSalvar);
        EXPECT_EQ(caixas->LastBox().prompt, caso.second);
        EXPECT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(Estados(), "");
        // The good value goes back so that the next case has a single bad box and its message
        // cannot come from this one.
        caixa->SetText(antes);
    }

    // A valid save comes first because the run's button is disabled until the property is stored.
    t->txt_iva.SetText("40");
    Caixas([&] { ui::user::Click(t->ubSalvar); }, "so");
    t->txt_iva.SetText("1,2x");
    caixas->Clear();
    // Unlike the save, the run asks its question before it reads the boxes, so Yes is queued ahead
    // of the refusal.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t->ubLancarParaTodos);
    EXPECT_EQ(caixas->LastBox().prompt, "IVA(%): \"1,2x" + invalido);
    EXPECT_EQ(caixas->Boxes().size(), 2u);  // no final box
    EXPECT_EQ(Estados(), "SP");
    // The stored rate is still the 40 saved earlier; the unreadable text never reached the row.
    EXPECT_EQ(Linhas("SELECT iva FROM tb_propriedades_tributacao"), "40.0000");
}

TEST_F(PropriedadeTributacaoTest, MessageMarkersAreAppended) {
    auto t = Abre(0);
    ui::user::SelectTab(t->utPainelAbado, 3);
    t->txtMensagemICMSDesonerado.SetText("Total:");
    ui::user::ChooseItem(t->cboVariaveisPreDefinidas, "Valor Total da Nota");
    ui::user::Click(t->ubAdicionar);
    // The chosen description is turned into its marker and added after the existing text, with one
    // space between them.
    EXPECT_EQ(t->txtMensagemICMSDesonerado.Text(), "Total: &TotalNota&");
    ui::user::ChooseItem(t->cboVariaveisPreDefinidas, "Dedução Imposto Dispensado");
    ui::user::Click(t->ubAdicionar);
    EXPECT_EQ(t->txtMensagemICMSDesonerado.Text(), "Total: &TotalNota& &DeducaoImposto&");
}

}  // namespace

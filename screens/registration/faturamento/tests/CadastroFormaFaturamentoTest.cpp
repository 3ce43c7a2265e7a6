// The billing-form screen over the real tables: the empty opening and a
// stored form shown by its code, the check-box rules (by click and by
// AtualizaTela), the save and its clearing, the per-state tax-property list
// with the modal tax-property screen, and the ledger-accounts panel with a
// stubbed chart search.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/consultas/consulta_faturamento.h>
#include <screens/registration/faturamento/cadastro_faturamento.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/mdl_migrado.h>
#include <screens/registration/tributacao/cadastro_propriedade_tributacao.h>

#include <domain/faturamento/dtoFormaFaturamento.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>
#include <vector>

namespace {

// The chart search: answers the code it was given, or nothing.
class BuscaPlano : public cIChamadorPontoNet {
public:
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarCadastro(eConsultaCadastroNet& eTipo) override {
        tipo = static_cast<int>(eTipo);
        ++chamadas;
        if (codigo.empty()) return nullptr;
        auto r = std::make_shared<cDPRetornoConsultaCadastro>();
        r->Codigo = codigo;
        return r;
    }
    std::string codigo;
    int tipo = 0, chamadas = 0;
};

// The lookup with its opener reachable, as its "new" action calls it.
class ConsultaAberta : public consulta_faturamento {
public:
    using consulta_faturamento::ChamaTelaNovo;
};

class CadastroFormaFaturamentoTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("DELETE FROM forma_faturamento; DELETE FROM tb_forma_faturamento_conta; "
                  "DELETE FROM tb_propriedades_tributacao; DELETE FROM tb_cadastro_tributacao; "
                  "DELETE FROM condicao_pagamento; DELETE FROM plano_conta; DELETE FROM aliquota; "
                  "INSERT INTO aliquota (codigo, nome, aliquota_do_imposto, empresa) VALUES (1, '18', 18, 3); "
                  "INSERT INTO forma_faturamento (codigo, descricao, padraopdv, entrada_saida, influencia_estoque, "
                  "transito, tipo_cliente, operacao_com_combustivel, mensagem_padrao, empresa) VALUES "
                  "(7, 'COMPRA COMBUSTIVEL', 0, 'A', 0, 1, '2', 'S', 'MSG', 3), "
                  "(8, 'VENDA', 0, 'S', 1, 0, '1', 'N', '', 3); "
                  "INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (3, 'TRIBUTADO'), (4, 'ISENTO'); "
                  "INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, "
                  "fk_cadastrotributacao, estado, codigo_cfop, reducao_baseicms) VALUES "
                  "(1, 3, 7, 3, 'SP', '1102', 10), (2, 3, 7, 4, 'SP', '1403', 0); "
                  "INSERT INTO plano_conta (conta, nome, natureza, conta_reduzida, conta_mestre, empresa) VALUES "
                  "('1.1.01', 'CAIXA', 'D', 11, 0, 3), ('1.1', 'DISPONIVEL', 'D', 10, 1, 3), "
                  "('3.1.01', 'VENDAS', 'C', 31, 0, 3); "
                  "INSERT INTO tb_forma_faturamento_conta (fk_conta, fk_forma_faturamento, empresa, tipo_conta) "
                  "VALUES ('3.1.01', 7, 3, 'Vendas a Prazo'), ('1.1.01', 7, 3, 'Vendas a Vista')");
    }
    std::shared_ptr<cadastro_faturamento> Abre(int32_t codigo = 0) {
        auto t = ui::New<cadastro_faturamento>();
        t->lngCodigo = codigo;
        t->Show(ui::Modality::Modeless);
        return t;
    }
    std::string Ultima() { return caixas->Boxes().empty() ? "" : caixas->LastBox().prompt; }
    static std::string Tipos(const ui::ComboBox& c) {
        std::string r;
        for (int i = 0; i < c.ListCount(); ++i) r += (r.empty() ? "" : ",") + c.List(i);
        return r;
    }
};

TEST_F(CadastroFormaFaturamentoTest, AnEmptyOpeningAndAStoredFormShownByItsCode) {
    auto t = Abre();
    EXPECT_EQ(t->Caption(), "Cadastro de Formas de Faturamento");
    EXPECT_EQ(t->SSTab.TabCaption(2), "Contas Contábeis ");
    EXPECT_EQ(t->txt_codigo.Text(), "0");
    EXPECT_EQ(t->txt_descricao.Text(), "");
    EXPECT_TRUE(t->chk_influencia.IsChecked());
    EXPECT_FALSE(t->chk_VerificaCombustivel.IsChecked());
    EXPECT_EQ(t->cbo_tipo_cliente.Text(), "1 - Consumidor ");
    EXPECT_EQ(t->grd_tributacao.DataRowCount() + t->grdOutlookCFOP.DataRowCount(), 0);
    EXPECT_FALSE(t->Alterando());
    // Activated again after another window: nothing is cleared, each state is listed once.
    t->txt_descricao.SetText("EM DIGITACAO");
    auto outra = ui::New<frm_help>();
    outra->Show(ui::Modality::Modeless);
    t->Show(ui::Modality::Modeless);
    EXPECT_EQ(t->txt_descricao.Text(), "EM DIGITACAO");
    EXPECT_EQ(t->cbo_estado.ListCount(), 29);
    outra->Unload();
    t->Unload();

    t = Abre(7);
    EXPECT_TRUE(t->Alterando());
    EXPECT_EQ(t->txt_codigo.Text(), "7");
    EXPECT_EQ(t->txt_descricao.Text(), "COMPRA COMBUSTIVEL");
    EXPECT_TRUE(t->chk_entradas.IsChecked());
    EXPECT_TRUE(t->chk_saidas.IsChecked());
    EXPECT_TRUE(t->chk_contrapartida.Enabled());
    EXPECT_TRUE(t->chk_VerificaCombustivel.IsChecked());
    EXPECT_TRUE(t->chk_transito.IsChecked());
    EXPECT_FALSE(t->chk_influencia.IsChecked());
    EXPECT_EQ(t->cbo_tipo_cliente.Text(), "2 - Contribuinte");
    EXPECT_EQ(t->txt_mensagempadrao.Text(), "MSG");
    EXPECT_EQ(t->lngCodigo, 0);
    // The accounts in their display order; the type list offers the others.
    EXPECT_EQ(ColunaDaGrade(t->ufgListagemContas, t->ufgListagemContas.ColBase()), "Vendas a Vista,Vendas a Prazo");
    EXPECT_EQ(Tipos(t->ucbTipoConta), "Compras,Devolução,Devolução de Compras,Outras Saídas,Outras Entradas");
    // Two operation natures, each described.
    const auto& cfop = t->grdOutlookCFOP;
    EXPECT_EQ(ColunaDaGrade(cfop, cfop.ColumnIndex("CFOP")), "1102,1403");
    for (int l = cfop.RowBase(); l < cfop.RowBase() + cfop.DataRowCount(); ++l)
        EXPECT_FALSE(cfop.CellText(l, "Descrição").empty());
    t->Unload();

    t = Abre(8);
    EXPECT_FALSE(t->chk_VerificaCombustivel.IsChecked());
    EXPECT_FALSE(t->chk_entradas.IsChecked());
    EXPECT_TRUE(t->chk_saidas.IsChecked());
    EXPECT_FALSE(t->chk_contrapartida.Enabled());
}

TEST_F(CadastroFormaFaturamentoTest, TheCheckBoxRules) {
    auto t = Abre();
    struct Caso {
        const char* nome;
        std::function<void(cadastro_faturamento&)> passo;
        bool influencia, transito, credito, creditoHabilitado, contrapartidaHabilitada;
    };
    const Caso casos[] = {
        {"transit ticked", [](auto& f) { f.chk_transito.UserToggle(); }, false, true, false, false, false},
        {"exit without stock enables credit", [](auto& f) { f.chk_saidas.UserToggle(); f.chk_influencia.UserToggle(); f.chk_influencia.UserToggle(); },
         false, false, false, true, false},
        {"credit ticked", [](auto& f) { f.chk_transfCreditoICMS.UserToggle(); }, false, false, true, true, false},
        {"transit unticked restores stock, clears credit",
         [](auto& f) { f.chk_transito.UserToggle(); f.chk_transito.UserToggle(); }, true, false, false, false, false},
        {"entries enable counter-entry", [](auto& f) { f.chk_entradas.UserToggle(); f.chk_contrapartida.UserToggle(); },
         true, false, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.passo(*t);
        EXPECT_EQ(t->chk_influencia.IsChecked(), c.influencia);
        EXPECT_EQ(t->chk_transito.IsChecked(), c.transito);
        EXPECT_EQ(t->chk_transfCreditoICMS.IsChecked(), c.credito);
        EXPECT_EQ(t->chk_transfCreditoICMS.Enabled(), c.creditoHabilitado);
        EXPECT_EQ(t->chk_contrapartida.Enabled(), c.contrapartidaHabilitada);
    }
    EXPECT_TRUE(t->chk_contrapartida.IsChecked());
    t->chk_entradas.UserToggle();
    EXPECT_FALSE(t->chk_contrapartida.IsChecked());
    EXPECT_FALSE(t->chk_contrapartida.Enabled());
}

TEST_F(CadastroFormaFaturamentoTest, ANewFormSavedClearsAStoredOneStays) {
    auto t = Abre();
    t->chk_entradas.UserToggle();
    ui::user::ChooseItem(t->cbo_tipo_cliente, 2);
    t->txt_descricao.SetFocus();
    t->txt_descricao.SetText("devolucao de venda");
    caixas->ExpectMsgBox(dlg::vbYes);
    caixas->ExpectMsgBox(dlg::vbOK);
    ASSERT_TRUE(t->Salvar());
    EXPECT_EQ(t->Dto()->Descricao, "devolucao de venda");
    EXPECT_FALSE(t->Dto()->Alteracao);
    EXPECT_EQ(Linhas("SELECT descricao || '|' || entrada_saida || '|' || tipo_cliente FROM forma_faturamento "
                     "WHERE codigo NOT IN (7, 8)"),
              "DEVOLUCAO DE VENDA|E|3");
    EXPECT_EQ(t->txt_codigo.Text(), "0");
    EXPECT_EQ(t->txt_descricao.Text(), "");
    t->Unload();

    t = Abre(8);
    t->txt_mensagemisento.SetText("Isento conforme lei");
    caixas->ExpectMsgBox(dlg::vbYes);
    caixas->ExpectMsgBox(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_TRUE(t->Dto()->Alteracao);
    EXPECT_EQ(Linhas("SELECT mensagem_isento FROM forma_faturamento WHERE codigo = 8"), "Isento conforme lei");
    EXPECT_EQ(t->txt_codigo.Text(), "8");
}

// The code box takes typing: a code that is no whole number, or past the
// form's column, is named with the focus back on it, never the error report
// of a conversion, and nothing is stored.
TEST_F(CadastroFormaFaturamentoTest, ACodeThatIsNoneOrPastItsColumnIsNamedAndNothingIsStored) {
    struct Caso {
        const char* digitado;
        std::string recusa;
    };
    const Caso casos[] = {
        {"", "Código: informe um valor."},
        {"abc", NaoENumero("Código", "abc")},
        {"12.5", NaoENumero("Código", "12.5")},
        {"12,5", "Código: informe um número inteiro."},
        {"32768", "Código: valor maior que o permitido (máximo 32.767)."},
        {"12345678901234567890", "Código: valor maior que o permitido (máximo 32.767)."},
    };
    const char* formas = "SELECT codigo, descricao FROM forma_faturamento ORDER BY codigo";
    const std::string antes = Linhas(formas);
    auto t = Abre(8);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        caixas->Clear();
        t->txt_codigo.SetText(c.digitado);
        caixas->ExpectMsgBox();
        EXPECT_FALSE(t->Salvar());
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(Ultima(), c.recusa);
        EXPECT_EQ(t->ActiveControl(), &t->txt_codigo);
        EXPECT_EQ(Linhas(formas), antes);
    }
}

// A code past the form's column wraps onto another form's code when cut to
// it (65543 and -65529 onto 7): listing a state's tax properties, adding
// one and deleting the form refuse it by name with the focus back, so form
// 7's properties are never listed, and never removed as a user would remove
// a listed row.
TEST_F(CadastroFormaFaturamentoTest, ACodePastItsColumnNeverReachesAnotherFormsTaxProperties) {
    struct Caso {
        const char* digitado;
        std::string recusa;
    };
    const Caso casos[] = {
        {"65543", "Código: valor maior que o permitido (máximo 32.767)."},
        {"-65529", "Código: o valor não pode ser negativo."},
    };
    const std::string gravado = "SELECT 'P', pk_codigo::text, fk_formafaturamento::text FROM tb_propriedades_tributacao "
                                "UNION ALL SELECT 'F', codigo::text, descricao FROM forma_faturamento ORDER BY 1, 2";
    const std::string antes = Linhas(gravado);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        auto t = Abre(8);
        ui::user::SelectTab(t->SSTab, 1);
        t->txt_codigo.SetText(c.digitado);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::ChooseItem(t->cbo_estado, "SP");
        EXPECT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(Ultima(), c.recusa);
        EXPECT_EQ(t->ActiveControl(), &t->txt_codigo);
        const auto& g = t->grd_tributacao;
        EXPECT_EQ(g.DataRowCount(), 0);
        if (g.DataRowCount() > 0) {  // what a user would then remove
            caixas->Clear();
            ui::user::ClickCell(t->grd_tributacao, g.RowBase(), g.ColumnIndex("Tributação"));
            caixas->ExpectMsgBox(dlg::vbYes);
            caixas->ExpectMsgBox(dlg::vbOK);
            ui::user::Click(t->ubRemover);
        }
        EXPECT_EQ(Linhas(gravado), antes);
        for (ui::CommandButton* b : {&t->ubAdicionar, &t->btnExcluir}) {
            SCOPED_TRACE(b->Name());
            ui::user::SelectTab(t->SSTab, 1);  // the refusal brought the code's page forward
            caixas->Clear();
            caixas->ExpectMsgBox();
            ui::user::Click(*b);
            ASSERT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_EQ(Ultima(), c.recusa);
            EXPECT_EQ(t->ActiveControl(), &t->txt_codigo);
        }
        EXPECT_EQ(Linhas(gravado), antes);
        t->Unload();
    }
}

TEST_F(CadastroFormaFaturamentoTest, TheTaxPropertiesOfAState) {
    auto t = Abre();
    ui::user::SelectTab(t->SSTab, 1);
    caixas->ExpectMsgBox(dlg::vbOK);  // the controller finds nothing for a new form
    ui::user::ChooseItem(t->cbo_estado, 1);
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbOK);
    ui::user::Click(t->ubAdicionar);
    EXPECT_EQ(Ultima(), "Escolha uma forma de faturamento para lançamento da tributação");
    t->Unload();

    t = Abre(7);
    ui::user::SelectTab(t->SSTab, 1);
    EXPECT_EQ(t->cbo_estado.ListCount(), 29);
    EXPECT_EQ(t->cbo_estado.List(0) + t->cbo_estado.List(28), "NCEX");
    // No state chosen: nothing opens.
    ui::user::Click(t->ubAdicionar);
    ui::user::ChooseItem(t->cbo_estado, "SP");
    const auto& g = t->grd_tributacao;
    EXPECT_EQ(ColunaDaGrade(g, g.ColumnIndex("Tributação")), "ISENTO,TRIBUTADO");
    EXPECT_EQ(ColunaDaGrade(g, g.ColumnIndex("Redução(%)")), "0,0000,10,0000");

    // An added property is listed once the modal screen closes.
    std::string estado, forma;
    telas->ExpectModal<cadastro_propriedade_tributacao>(
        "cadastro_propriedade_tributacao", [&](cadastro_propriedade_tributacao& p) {
            estado = p.strEstado;
            forma = p.strFaturamento;
            Db().Exec("INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, "
                      "fk_cadastrotributacao, estado, codigo_cfop) VALUES (3, 3, 7, 3, 'SP', '1949')");
            p.Unload();
        });
    ui::user::Click(t->ubAdicionar);
    EXPECT_EQ(estado + "|" + forma, "SP|COMPRA COMBUSTIVEL");
    EXPECT_EQ(ColunaDaGrade(g, g.ColumnIndex("CFOP")), "1403,1102,1949");

    // Removing each row; the last leaves the list empty.
    for (int i = 0; i < 3; ++i) {
        ui::user::ClickCell(t->grd_tributacao, g.RowBase(), g.ColumnIndex("Tributação"));
        caixas->ExpectMsgBox(dlg::vbYes);
        caixas->ExpectMsgBox(dlg::vbOK);
        ui::user::Click(t->ubRemover);
    }
    EXPECT_EQ(g.DataRowCount(), 0);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_propriedades_tributacao"), "0");
}

// A stored form shown and its code box changed to another form's code: the
// boxes still hold the shown form, so F6 would have written them over the
// other form (of the same stock and transit flags, the only check there) and
// F4 removed the other form. Both are refused naming the shown form's code,
// the focus on the code box, and no form changes.
TEST_F(CadastroFormaFaturamentoTest, ACodeChangedOverAShownFormNeitherSavesNorDeletesAnother) {
    Db().Exec("INSERT INTO forma_faturamento (codigo, descricao, padraopdv, entrada_saida, influencia_estoque, "
              "transito, tipo_cliente, operacao_com_combustivel, mensagem_padrao, empresa) VALUES "
              "(9, 'VENDA A PRAZO', 0, 'S', 1, 0, '1', 'N', 'PRAZO', 3)");
    const std::string gravadas = "SELECT codigo, descricao, mensagem_padrao FROM forma_faturamento ORDER BY 1";
    const std::string antes = Linhas(gravadas);
    const struct {
        int tecla;
        const char* recusa;
    } casos[] = {
        {ui::vbKeyF6, "O Código não é mais o da forma de faturamento mostrada (8): nada foi gravado!"},
        {ui::vbKeyF4, "O Código não é mais o da forma de faturamento mostrada (8): nada foi excluído!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recusa);
        auto t = Abre(8);
        ui::user::Focus(t->txt_codigo);
        t->txt_codigo.SetText("");
        ui::user::Type(t->txt_codigo, "9");
        ui::user::Focus(t->txt_descricao);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, c.tecla);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(Ultima(), c.recusa);
        EXPECT_EQ(t->ActiveControl(), &t->txt_codigo);
        EXPECT_EQ(Linhas(gravadas), antes);
        EXPECT_EQ(t->txt_descricao.Text(), "VENDA");
        t->Unload();
    }
}

// The code box changed after a state's list was filled: the rows listed are
// still the other form's, so Remover takes none of them; it says so and
// lists the typed form's, whose row then goes as any listed row does.
TEST_F(CadastroFormaFaturamentoTest, RemoverAfterTheCodeWasChangedTakesNoRowOfTheFormListedBefore) {
    Db().Exec("INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, "
              "fk_cadastrotributacao, estado, codigo_cfop) VALUES (5, 3, 8, 3, 'SP', '5102')");
    const std::string gravadas = "SELECT pk_codigo, fk_formafaturamento FROM tb_propriedades_tributacao ORDER BY 1";
    auto t = Abre(7);
    ui::user::SelectTab(t->SSTab, 1);
    ui::user::ChooseItem(t->cbo_estado, "SP");
    const auto& g = t->grd_tributacao;
    ASSERT_EQ(ColunaDaGrade(g, g.ColumnIndex("CFOP")), "1403,1102");
    ui::user::SelectTab(t->SSTab, 0);
    ui::user::Focus(t->txt_codigo);
    t->txt_codigo.SetText("");
    ui::user::Type(t->txt_codigo, "8");
    ui::user::SelectTab(t->SSTab, 1);
    ui::user::ClickCell(t->grd_tributacao, g.RowBase(), g.ColumnIndex("Tributação"));
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubRemover);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(Ultima(), "A lista mostrava as tributações de outra forma de faturamento: nenhuma foi removida. "
                        "Confira a lista e selecione novamente!");
    EXPECT_EQ(Linhas(gravadas), "1,7|2,7|5,8");
    EXPECT_EQ(ColunaDaGrade(g, g.ColumnIndex("CFOP")), "5102");

    ui::user::ClickCell(t->grd_tributacao, g.RowBase(), g.ColumnIndex("Tributação"));
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes);
    caixas->ExpectMsgBox(dlg::vbOK);
    ui::user::Click(t->ubRemover);
    EXPECT_EQ(Linhas(gravadas), "1,7|2,7");
    EXPECT_EQ(g.DataRowCount(), 0);
}

TEST_F(CadastroFormaFaturamentoTest, TheLedgerAccounts) {
    auto busca = std::make_shared<BuscaPlano>();
    com::ScopedClassRegistration registro{"Nubrel.cChamadorDotNet", [busca] { return rt::ObjectPtr(busca); }};
    auto t = Abre();
    ui::user::SelectTab(t->SSTab, 2);
    auto conta = [&](const char* numero) {
        t->utxtContaContabil.SetText(numero);
        t->utxtContaContabil.SetFocus();
        ui::user::PressKey(*t, ui::vbKeyReturn);
    };
    auto adiciona = [&](bool recusa = true) {
        caixas->Clear();
        if (recusa) caixas->ExpectMsgBox(dlg::vbOK);
        ui::user::Click(t->bAdicionarConta);
        return Ultima();
    };
    EXPECT_EQ(Tipos(t->ucbTipoConta), "Vendas a Prazo,Vendas a Vista,Compras,Devolução,Devolução de Compras,"
                                      "Outras Saídas,Outras Entradas");
    EXPECT_EQ(adiciona(), "Nenhuma conta selecionada!");
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbOK);
    conta("9.9.99");
    EXPECT_EQ(Ultima(), "Registro não encontrado");
    EXPECT_EQ(adiciona(), "Nenhuma conta selecionada!");

    // A synthetic account is refused for "Compras".
    ui::user::ChooseItem(t->ucbTipoConta, "Compras");
    conta("1.1");
    EXPECT_EQ(t->utxtDescricaoContaContabil.Text(), "DISPONIVEL");
    EXPECT_EQ(adiciona(), "A conta deve ser analítica!");
    EXPECT_EQ(t->utxtContaContabil.Text(), "");

    // One account kept current serves every type.
    conta("1.1.01");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(adiciona(false), "") << i;
    EXPECT_EQ(t->ucbTipoConta.ListCount(), 0);
    EXPECT_EQ(adiciona(), "Nenhum tipo de conta definido!");

    // Delete gives the type back in its place.
    const int terceira = t->ufgListagemContas.RowBase() + 2;
    const std::string tipo = t->ufgListagemContas.CellText(terceira, t->ufgListagemContas.ColBase());
    EXPECT_EQ(tipo, "Vendas a Vista");
    ui::user::DeleteRow(t->ufgListagemContas, terceira);
    EXPECT_EQ(Tipos(t->ucbTipoConta), tipo);

    // An empty box opens the chart search; a cancel keeps the focus there.
    t->utxtContaContabil.SetText("");
    t->utxtContaContabil.SetFocus();
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(busca->tipo, 10);
    EXPECT_EQ(t->ActiveControl(), &t->utxtContaContabil);
    busca->codigo = "3.1.01";
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->utxtDescricaoContaContabil.Text(), "VENDAS");
    EXPECT_EQ(t->ActiveControl(), &t->bAdicionarConta);
    EXPECT_EQ(busca->chamadas, 2);
}

// "+" adds the account the box shows, however the box was left: one typed
// over the account found is looked up first, one that names nothing is
// refused by the lookup with nothing added, and an empty box (the add
// empties it) adds the current account again. The form stores what was added.
TEST_F(CadastroFormaFaturamentoTest, PlusAddsTheAccountTheBoxShows) {
    auto t = Abre(8);
    ui::user::SelectTab(t->SSTab, 2);
    auto& g = t->ufgListagemContas;
    struct Caso {
        const char* digitado;
        bool enter;
        const char* caixas;  // the messages, in order
        const char* contas;  // the grid's accounts afterwards
    };
    const Caso casos[] = {
        {"1.1.01", true, "", "1.1.01"},
        {"3.1.01", false, "", "1.1.01,3.1.01"},
        {"9.9.99", false, "Registro não encontrado", "1.1.01,3.1.01"},
        {"", false, "Nenhuma conta selecionada!", "1.1.01,3.1.01"},  // the refused lookup left no account
        {"1.1", false, "A conta deve ser analítica!", "1.1.01,3.1.01"},
        {"3.1.01", false, "", "1.1.01,3.1.01,3.1.01"},
        {"", false, "", "1.1.01,3.1.01,3.1.01,3.1.01"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + (c.enter ? " Enter" : " Tab"));
        ui::user::ChooseItem(t->ucbTipoConta, t->ucbTipoConta.List(0));
        t->utxtContaContabil.SetFocus();
        ui::user::Type(t->utxtContaContabil, c.digitado);
        caixas->Clear();
        if (*c.caixas) caixas->ExpectMsgBox(dlg::vbOK);
        if (c.enter) ui::user::PressKey(*t, ui::vbKeyReturn);
        ui::user::Click(t->bAdicionarConta);
        EXPECT_EQ(Ultima(), c.caixas);
        EXPECT_EQ(ColunaDaGrade(g, g.ColumnIndex("Conta")), c.contas);
        EXPECT_EQ(t->utxtContaContabil.Text(), "");
        EXPECT_EQ(t->utxtDescricaoContaContabil.Text(), "");
    }
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes);
    caixas->ExpectMsgBox(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Linhas("SELECT tipo_conta || '=' || fk_conta FROM tb_forma_faturamento_conta "
                     "WHERE fk_forma_faturamento = 8 ORDER BY 1"),
              "Compras=3.1.01|Devolução=3.1.01|Vendas a Prazo=1.1.01|Vendas a Vista=3.1.01");

    // With no Enter yet, an account typed is looked up and added.
    t->Unload();
    t = Abre();
    ui::user::SelectTab(t->SSTab, 2);
    t->utxtContaContabil.SetFocus();
    ui::user::Type(t->utxtContaContabil, "1.1.01");
    caixas->Clear();
    ui::user::Click(t->bAdicionarConta);
    EXPECT_EQ(Ultima(), "");
    EXPECT_EQ(ColunaDaGrade(t->ufgListagemContas, t->ufgListagemContas.ColumnIndex("Conta")), "1.1.01");
}

// Kept as the screen always did: clearing leaves the shown form's accounts
// in their grid, so the new form saved next carries them.
// A new form saved from the accounts page, as a clerk who ends there
// presses F6: a code a stored form already has is named before anything is
// asked (never the database's refusal of the duplicate key), a refusal of
// the checks brings the first page back with the focus on its box (never
// the error report of a focus on a hidden page), and a free code typed is
// the new form's, its account stored with it.
TEST_F(CadastroFormaFaturamentoTest, ANewFormSavedFromTheAccountsPageIsNamedOrStoredNeverAnErrorReport) {
    struct Caso {
        const char* codigo;
        const char* descricao;
        std::vector<int> respostas;  // the answers to the boxes, in order
        const char* caixas;          // their messages, in order
        bool gravada;
        ui::TextBox cadastro_faturamento::*foco;  // after a refusal
    };
    const Caso casos[] = {
        {"7", "compra consignada", {dlg::vbOK},
         "O Código 7 já é o da forma de faturamento COMPRA COMBUSTIVEL: nada foi gravado! "
         "Informe 0 para uma forma nova.",
         false, &cadastro_faturamento::txt_codigo},
        {"0", "", {dlg::vbOK}, "Informe a Descrição do Documento", false, &cadastro_faturamento::txt_descricao},
        {"12", "compra consignada", {dlg::vbYes, dlg::vbOK}, "Confirma Inclusão?|Dados Atualizados com sucesso!", true,
         nullptr},
    };
    const char* formas = "SELECT codigo, descricao, entrada_saida FROM forma_faturamento ORDER BY codigo";
    const std::string antes = Linhas(formas);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        auto t = Abre();
        ui::user::Focus(t->txt_codigo);
        t->txt_codigo.SetText("");
        ui::user::Type(t->txt_codigo, c.codigo);
        ui::user::Focus(t->txt_descricao);
        ui::user::Type(t->txt_descricao, c.descricao);
        t->chk_entradas.UserToggle();
        ui::user::SelectTab(t->SSTab, 2);
        ui::user::Focus(t->utxtContaContabil);
        ui::user::Type(t->utxtContaContabil, "3.1.01");
        caixas->Clear();
        ui::user::Click(t->bAdicionarConta);
        ASSERT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
        for (int resposta : c.respostas) caixas->ExpectMsgBox(resposta);
        ui::user::PressKey(*t, ui::vbKeyF6);
        std::string vistas;
        for (const auto& caixa : caixas->Boxes()) vistas += (vistas.empty() ? "" : "|") + caixa.prompt;
        EXPECT_EQ(vistas, c.caixas);
        if (c.gravada) {
            EXPECT_EQ(Linhas("SELECT descricao || ',' || entrada_saida FROM forma_faturamento WHERE codigo = 12"),
                      "COMPRA CONSIGNADA,E");
            EXPECT_EQ(Linhas("SELECT fk_conta, tipo_conta FROM tb_forma_faturamento_conta "
                             "WHERE fk_forma_faturamento = 12"),
                      "3.1.01,Vendas a Prazo");
        } else {
            EXPECT_EQ(Linhas(formas), antes);
            EXPECT_EQ(t->SSTab.Tab(), 0);
            EXPECT_EQ(t->ActiveControl(), &((*t).*c.foco));
            EXPECT_EQ(t->txt_codigo.Text(), c.codigo);
        }
        t->Unload();
    }
}

TEST_F(CadastroFormaFaturamentoTest, CancelarKeepsTheAccountRowsForTheNextForm) {
    auto t = Abre(7);
    ui::user::Click(t->btnCancelar);
    EXPECT_EQ(t->txt_codigo.Text(), "0");
    EXPECT_EQ(ColunaDaGrade(t->ufgListagemContas, t->ufgListagemContas.ColBase()), "Vendas a Vista,Vendas a Prazo");
    t->chk_saidas.UserToggle();
    t->txt_descricao.SetFocus();
    t->txt_descricao.SetText("outra venda");
    caixas->ExpectMsgBox(dlg::vbYes);
    caixas->ExpectMsgBox(dlg::vbOK);
    ASSERT_TRUE(t->Salvar());
    EXPECT_EQ(Linhas("SELECT tipo_conta || '=' || fk_conta FROM tb_forma_faturamento_conta FFC JOIN forma_faturamento F "
                     "ON F.codigo = FFC.fk_forma_faturamento WHERE F.descricao = 'OUTRA VENDA' ORDER BY 1"),
              "Vendas a Prazo=3.1.01|Vendas a Vista=1.1.01");
}

TEST_F(CadastroFormaFaturamentoTest, HelpEscapeAndTheSortOfTheTaxProperties) {
    auto t = Abre(7);
    // F1 shows the help whatever the buttons.
    telas->ExpectModal<frm_help>("frm_help", [](frm_help& h) { h.Unload(); });
    ui::user::PressKey(*t, ui::vbKeyF1);
    // Esc on "+" goes back to the account box.
    ui::user::SelectTab(t->SSTab, 2);
    t->bAdicionarConta.SetFocus();
    ui::user::PressKey(*t, ui::vbKeyEscape);
    EXPECT_EQ(t->ActiveControl(), &t->utxtContaContabil);

    // A title click sorts the state's list by that column, a second one the other way.
    ui::user::SelectTab(t->SSTab, 1);
    ui::user::ChooseItem(t->cbo_estado, "SP");
    const auto& g = t->grd_tributacao;
    struct Clique {
        const char* coluna;
        const char* cfops;
    };
    for (const Clique& c : {Clique{"CFOP", "1102,1403"}, Clique{"CFOP", "1403,1102"}, Clique{"Tributação", "1403,1102"},
                            Clique{"Redução(%)", "1403,1102"}, Clique{"Redução(%)", "1102,1403"}}) {
        ui::user::ClickHeader(t->grd_tributacao, g.ColumnIndex(c.coluna));
        EXPECT_EQ(ColunaDaGrade(g, g.ColumnIndex("CFOP")), c.cfops) << c.coluna;
    }
}

TEST_F(CadastroFormaFaturamentoTest, OpenedByTheDisplayAndTheLookup) {
    telas->ExpectModal<cadastro_faturamento>("cadastro_faturamento", [](cadastro_faturamento& f) {
        EXPECT_EQ(f.txt_codigo.Text(), "0");
        f.Unload();
    });
    cDisplayCadastros().CadastroFormaFaturamento();
    telas->ExpectModal<cadastro_faturamento>("cadastro_faturamento", [](cadastro_faturamento& f) {
        EXPECT_EQ(f.txt_descricao.Text(), "VENDA");
        f.Unload();
    });
    ui::New<ConsultaAberta>()->ChamaTelaNovo("8", 1);
}

}  // namespace

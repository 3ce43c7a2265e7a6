// The financial report screen as its user works it: the defaults, the mode
// switch, the grouping and condition rules, the option interlocks, the date
// check, and the search filters over the real lookups (clients and product
// groups in the database), values typed by hand and lines deleted.
#include "FinanceiroTest.h"

#include <reports/financeiro/frm_relatorios_financeiro.h>

#include <ui/Input.h>
#include <ui/Keys.h>

namespace {

// Reads the entries in display order through the control's own interface, so one comparison checks
// both the content and the order of a list.
std::vector<std::string> Itens(const ui::ListControl& lista) {
    std::vector<std::string> v;
    for (int i = 0; i < lista.ListCount(); ++i) v.push_back(lista.List(i));
    return v;
}

// The collections hold Variants; turning each into text keeps a code such as "01" comparable with
// its leading zero and shows a value just as it is stored, "1234.50".
std::vector<std::string> TextosDaLista(const rt::Collection& c) {
    std::vector<std::string> v;
    for (const rt::Variant& x : c) v.push_back(rt::CStr(x));
    return v;
}

// Gives each test its own freshly shown form, so no filter line, option or grouping left by one
// test reaches the next.
class TelaFinanceiro : public FinanceiroTest {
protected:
    // The base fixture goes first because the form is built and shown on top of what it prepares.
    void SetUp() override {
        FinanceiroTest::SetUp();
        tela = ui::New<frm_relatorios_financeiro>();
        tela->Show();
    }
    // Undoes SetUp in reverse: the form is unloaded while the base fixture still stands. The two
    // conditions cover a SetUp that stopped before the form existed and a form that is already
    // unloaded.
    void TearDown() override {
        if (tela && tela->IsLoaded()) tela->Unload();
        FinanceiroTest::TearDown();
    }
    // A search as the user runs it: kind, field, criterion, text, Enter.
    void Busca(const char* pesquisa, const char* campo, const char* criterio, const char* texto) {
        // The order of the three choices matters, since each list depends on the one before it:
        // the kind fills the fields, and the criteria follow from there. For "Cliente", "Código"
        // opens with "Igual", "Maior" and "Menor", while "Razão Social" is searched with "Contém".
        ui::user::ChooseItem(tela->ucbFIPesquisarPor, pesquisa);
        ui::user::ChooseItem(tela->ucbFICampo, campo);
        ui::user::ChooseItem(tela->ucbFICriterio, criterio);
        // The key press below is given to the form and not to a control, so the focus must already
        // be in the condition box for Enter to mean a search.
        ui::user::Focus(tela->utxtFICondicao);
        ui::user::Type(tela->utxtFICondicao, texto);
        ui::user::PressKey(*tela, ui::vbKeyReturn);
    }
    // Returns the states in the order the boxes are passed, so a whole group is compared at once
    // and a second box left ticked by mistake shows up as well as a missing one.
    std::vector<bool> Marcas(std::initializer_list<ui::CheckBox*> caixas) {
        std::vector<bool> v;
        for (auto* c : caixas) v.push_back(c->IsChecked());
        return v;
    }
    // Finds the boxes by walking the form's controls instead of naming them, so a check box added
    // to the form later falls under the check of the defaults without a change here.
    std::vector<ui::CheckBox*> TodasAsMarcas() {
        std::vector<ui::CheckBox*> v;
        for (ui::Control* c : tela->Controls())
            if (auto* m = dynamic_cast<ui::CheckBox*>(c)) v.push_back(m);
        return v;
    }
    std::shared_ptr<frm_relatorios_financeiro> tela;
};

// These are the values that the mode switch and the restore button are later expected to bring
// back, so a changed default has to be changed in those tests too.
TEST_F(TelaFinanceiro, OpensInReceivablesModeWithTheDefaults) {
    EXPECT_EQ(tela->Caption(), "Relatórios Financeiro");
    EXPECT_EQ(tela->Modo(), 1);
    EXPECT_EQ(tela->ucbFIReferencia.Text(), "Geral");
    // The parentheses around the vector are needed: the preprocessor does not see braces as
    // grouping, and the commas between the entries would split the macro's arguments. A list of
    // one entry does without them.
    EXPECT_EQ(Itens(tela->ucbFIReferencia), (std::vector<std::string>{"Geral", "Data", "Tipo Documento", "Cliente",
                                                                       "Ponto Locação", "Grupo de Produtos"}));
    EXPECT_EQ(tela->ucbFITipo.Text(), "Analítico");
    // Under "Geral" the type is fixed, so a test that wants "Sintético" must first choose a
    // grouping that unlocks it.
    EXPECT_FALSE(tela->ucbFITipo.Enabled());
    EXPECT_EQ(tela->ucbFICondicaoTitulo.Text(), "Pendentes");
    EXPECT_EQ(tela->ucbFIPeriodo.Text(), "Vencimento");
    EXPECT_EQ(tela->udpFIDataInicial.Text(), "15/03/2024");
    EXPECT_EQ(tela->udpFIDataFinal.Text(), "15/03/2024");
    EXPECT_EQ(Itens(tela->ucbFIPesquisarPor),
              (std::vector<std::string>{"Cliente", "Vendedor", "Região", "Conveniado", "Numero Nota",
                                        "Tipo de Documento", "Portador", "Cidade", "Usuário", "Valor"}));
    EXPECT_EQ(tela->TipoConsulta(), eConsultaCadastro::ConsultaCliente);
    EXPECT_EQ(tela->ucbFICampo.Text(), "Código");
    EXPECT_EQ(Itens(tela->ucbFICriterio), (std::vector<std::string>{"Igual", "Maior", "Menor"}));
    EXPECT_TRUE(tela->chkFIpesquisanormal.IsChecked());
    // One box alone starts ticked. The loop covers the rest, those of the hidden payables group
    // included, and prints the name of the box that fails, since the line is the same for all of
    // them.
    for (ui::CheckBox* c : TodasAsMarcas())
        if (c != &tela->chkFIpesquisanormal) {
            EXPECT_FALSE(c->IsChecked()) << c->Name();
        }
    EXPECT_TRUE(tela->ugbFiltrosContasReceber.Visible());
    EXPECT_FALSE(tela->ugbFiltrosContasPagar.Visible());
    EXPECT_FALSE(tela->chkFIdadospagamento.Visible());
    EXPECT_EQ(tela->ucbFIRelacaoPontoLocacao.Text(), "Geral");
    // The pair of colours tells which mode is active: after the switch to payables the same two
    // numbers are expected the other way round.
    EXPECT_EQ(tela->ubFITitulosReceber.BackColor(), 11298816);
    EXPECT_EQ(tela->ubFITitulosPagar.BackColor(), 11698954);
    // A negative top places the panel above the visible area of the form, so it is kept out of
    // sight by its position.
    EXPECT_LT(tela->ugbAguarde.Top(), 0);
    EXPECT_EQ(tela->TipoRelatorio(), 0);
}

// Leaves traces in the filter list, in the options of the receivables mode and in the grouping,
// then switches mode and expects none of them to survive.
TEST_F(TelaFinanceiro, AModeSwitchResetsBothOptionGroupsAndTheFilterList) {
    ui::user::ChooseItem(tela->ucbFIPesquisarPor, "Valor");
    tela->utxtFICondicao.SetText("10,00");
    ui::user::Focus(tela->utxtFICondicao);
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    // An assertion that stops the test: had the line never got in, the zero counts after the
    // switch would hold without proving anything.
    ASSERT_EQ(tela->lblFIPesquisa.ListCount(), 1);
    ui::user::Click(tela->chkFIendereco);
    ui::user::Click(tela->chkFIapenasvenda);
    ui::user::ChooseItem(tela->ucbFIReferencia, "Data");

    ui::user::Click(tela->ubFITitulosPagar);
    EXPECT_EQ(tela->Modo(), 2);
    EXPECT_EQ(tela->lblFIPesquisa.ListCount(), 0);
    // The visible lines and the collection of values are two separate stores. Clearing just the
    // list box would leave a filter the user can no longer see.
    EXPECT_EQ(tela->Lista("Valores")->Count(), 0);
    EXPECT_FALSE(tela->chkFIendereco.IsChecked());
    // The reset does not simply untick everything: this box is ticked by default and must come
    // back ticked.
    EXPECT_TRUE(tela->chkFIpesquisanormal.IsChecked());
    EXPECT_FALSE(tela->chkFIapenasvenda.IsChecked());
    EXPECT_FALSE(tela->ugbFiltrosContasReceber.Visible());
    EXPECT_TRUE(tela->ugbFiltrosContasPagar.Visible());
    EXPECT_EQ(Itens(tela->ucbFIReferencia), (std::vector<std::string>{"Geral", "Data", "Tipo Documento", "Fornecedor",
                                                                       "Transportadora", "Funcionário"}));
    EXPECT_EQ(tela->ucbFIReferencia.Text(), "Geral");
    EXPECT_EQ(Itens(tela->ucbFIPesquisarPor),
              (std::vector<std::string>{"Fornecedor", "Transportadora", "Funcionário", "Centro de Custo",
                                        "Conta Contabil", "Tipo de Documento", "Portador", "Cidade", "Usuário", "Valor"}));
    // Refilling the search list also selects its first entry, and the kind of search has to follow
    // that selection without a click from the user.
    EXPECT_EQ(tela->TipoConsulta(), eConsultaCadastro::ConsultaFornecedor);
    EXPECT_EQ(tela->ubFITitulosPagar.BackColor(), 11298816);
    EXPECT_EQ(tela->ubFITitulosReceber.BackColor(), 11698954);

    // The way back is checked with an option of the payables group, which must not stay ticked
    // once its group is hidden.
    ui::user::Click(tela->uchkApenasTransportadoras);
    ui::user::Click(tela->ubFITitulosReceber);
    EXPECT_FALSE(tela->uchkApenasTransportadoras.IsChecked());
    EXPECT_EQ(tela->Modo(), 1);
}

// Covers two effects of the grouping: which type it forces or leaves open, and whether product
// groups can be searched at all.
TEST_F(TelaFinanceiro, TheGroupingRulesOfTypeAndTheProductGroupSearch) {
    struct Caso {
        const char* referencia;
        const char* tipo;
        bool tipoHabilitado;
    };
    // The order of the rows carries part of the test. "Tipo Documento" forces "Sintético", so the
    // "Geral" that follows proves that "Analítico" is put back and locked, and not just left over
    // from the opening; "Data" and "Cliente" then show the type unlocked.
    for (Caso c : {Caso{"Tipo Documento", "Sintético", false}, Caso{"Geral", "Analítico", false},
                   Caso{"Data", "Analítico", true}, Caso{"Cliente", "Analítico", true}}) {
        SCOPED_TRACE(c.referencia);
        ui::user::ChooseItem(tela->ucbFIReferencia, c.referencia);
        EXPECT_EQ(tela->ucbFITipo.Text(), c.tipo);
        EXPECT_EQ(tela->ucbFITipo.Enabled(), c.tipoHabilitado);
    }
    // "Tipo Documento" forced "Sintético", which took "Observação/Borderô" away.
    ui::user::ChooseItem(tela->ucbFIReferencia, "Tipo Documento");
    EXPECT_FALSE(tela->chkFIobservacao.Enabled());

    // Product groups are searched only under their grouping; the lines go
    // when the grouping changes, the client's stays.
    ui::user::ChooseItem(tela->ucbFIReferencia, "Grupo de Produtos");
    // The extra entry goes to the end of the search list, after "Valor", which is why the last
    // entry is enough to tell whether it is there.
    EXPECT_EQ(Itens(tela->ucbFIPesquisarPor).back(), "Grupo de Produtos");
    Busca("Grupo de Produtos", "Código", "Igual", "01");
    Busca("Grupo de Produtos", "Código", "Igual", "02");
    Busca("Cliente", "Código", "Igual", "12");
    // The three searches fill one list in the order they were made, each line starting with its
    // own label. That label is "Grupo Produto", not the "Grupo de Produtos" of the search entry.
    EXPECT_EQ(Itens(tela->lblFIPesquisa),
              (std::vector<std::string>{"Grupo Produto: 01 -|- BEBIDAS", "Grupo Produto: 02 -|- LIMPEZA",
                                        "Cliente: 12 -|- MERCADO SILVA LTDA"}));
    // The collection keeps the bare codes, without the label and the name shown in the line.
    EXPECT_EQ(TextosDaLista(*tela->Lista("GrupoProduto")), (std::vector<std::string>{"01", "02"}));
    ui::user::ChooseItem(tela->ucbFIReferencia, "Data");
    // Only the two product group lines may go. A removal that cleared the whole list, or that
    // worked by position, would lose the client's line or keep a wrong one.
    EXPECT_EQ(Itens(tela->lblFIPesquisa), std::vector<std::string>{"Cliente: 12 -|- MERCADO SILVA LTDA"});
    EXPECT_EQ(tela->Lista("GrupoProduto")->Count(), 0);
    // The client's code must outlive the change together with its line, so that list and
    // collection still agree.
    EXPECT_EQ(TextosDaLista(*tela->Lista("Clientes")), std::vector<std::string>{"12"});
    EXPECT_EQ(Itens(tela->ucbFIPesquisarPor).back(), "Valor");
}

// Follows the condition from "Pendentes" to "Baixados" and back, then changes the period alone, to
// tell the two influences on the same check box apart.
TEST_F(TelaFinanceiro, ThePeriodsAndOptionsFollowTheCondition) {
    ui::user::ChooseItem(tela->ucbFICondicaoTitulo, "Baixados");
    EXPECT_EQ(Itens(tela->ucbFIPeriodo), (std::vector<std::string>{"Vencimento", "Entrada", "Emissão", "Baixa"}));
    EXPECT_EQ(tela->ucbFIPeriodo.Text(), "Vencimento");
    EXPECT_TRUE(tela->chkFIdadospagamento.Visible());
    EXPECT_TRUE(tela->chkFIbaixa_devolucao.Visible());
    // The period is still "Vencimento" here, so it is the condition that switches this box off. It
    // needs both: pending titles and the due date.
    EXPECT_FALSE(tela->uchkFIJuntarDataProrrogada.IsChecked());
    EXPECT_FALSE(tela->uchkFIJuntarDataProrrogada.Enabled());

    // Ticked while visible so that the return to "Pendentes" has something to clear: an option
    // that is hidden but still ticked would go on counting without the user seeing it.
    ui::user::Click(tela->chkFIdadospagamento);
    ui::user::ChooseItem(tela->ucbFICondicaoTitulo, "Pendentes");
    EXPECT_EQ(Itens(tela->ucbFIPeriodo), (std::vector<std::string>{"Vencimento", "Entrada", "Emissão", "Remessa",
                                                                    "Alteração", "Prorrogado"}));
    EXPECT_FALSE(tela->chkFIdadospagamento.Visible());
    EXPECT_FALSE(tela->chkFIdadospagamento.IsChecked());
    EXPECT_FALSE(tela->chkFIbaixa_devolucao.Visible());
    // Payment data blocks this box while it is ticked, so clearing the one on the way back must
    // also release the other.
    EXPECT_TRUE(tela->chkFIobservacao.Enabled());
    // The box is ticked again by the form itself, not merely enabled.
    EXPECT_TRUE(tela->uchkFIJuntarDataProrrogada.IsChecked());

    // "Juntar data ao prorrogado" belongs to the due date only.
    ui::user::ChooseItem(tela->ucbFIPeriodo, "Emissão");
    EXPECT_FALSE(tela->uchkFIJuntarDataProrrogada.IsChecked());
    EXPECT_FALSE(tela->uchkFIJuntarDataProrrogada.Enabled());
    ui::user::ChooseItem(tela->ucbFIPeriodo, "Vencimento");
    // Going back to the due date restores the tick too, although it was the form and not the user
    // that took it away.
    EXPECT_TRUE(tela->uchkFIJuntarDataProrrogada.IsChecked());
    EXPECT_TRUE(tela->uchkFIJuntarDataProrrogada.Enabled());
}

TEST_F(TelaFinanceiro, OptionInterlocks) {
    auto& t = *tela;
    // The order of this list gives the positions in the vectors below: 0 is the normal search, 1
    // all options, 3 credit only. Elements must share one pointer type, or the braced list could
    // not be deduced.
    const auto opcoes = {&t.chkFIpesquisanormal, &t.chkFItodasopcao,       &t.chkFIapenasdevolucao,
                         &t.chkFIapenascredito,  &t.chkFIapenasdescontado, &t.chkFIapenasvenda,
                         &t.chkFIapenastitulo};
    ui::user::Click(t.chkFIapenascredito);
    EXPECT_EQ(Marcas(opcoes), (std::vector<bool>{false, false, false, true, false, false, false}));
    ui::user::Click(t.chkFIapenascredito);  // a click on the one chosen keeps it chosen
    EXPECT_EQ(Marcas(opcoes), (std::vector<bool>{false, false, false, true, false, false, false}));
    // Choosing another box moves the single tick from position 3 to position 1, so the group
    // behaves like option buttons.
    ui::user::Click(t.chkFItodasopcao);
    EXPECT_EQ(Marcas(opcoes), (std::vector<bool>{false, true, false, false, false, false, false}));

    // Ticked before the condition changes, so that the interlock has to take an existing tick away
    // as well as disable the box.
    ui::user::Click(t.chkFIobservacao);
    ui::user::ChooseItem(t.ucbFICondicaoTitulo, "Baixados");
    ui::user::Click(t.chkFIdadospagamento);
    EXPECT_FALSE(t.chkFIobservacao.IsChecked());
    EXPECT_FALSE(t.chkFIobservacao.Enabled());
    // Releasing the block enables the box but is not expected to tick it again; the test ticks it
    // anew before the next interlock.
    ui::user::Click(t.chkFIdadospagamento);
    EXPECT_TRUE(t.chkFIobservacao.Enabled());

    // The type can be changed only under a grouping that unlocks it; under "Geral" the choice of
    // "Sintético" below would not be open to the user.
    ui::user::ChooseItem(t.ucbFIReferencia, "Data");
    ui::user::Click(t.chkFIobservacao);
    ui::user::ChooseItem(t.ucbFITipo, "Sintético");
    EXPECT_FALSE(t.chkFIobservacao.IsChecked());
    EXPECT_FALSE(t.chkFIobservacao.Enabled());
    ui::user::ChooseItem(t.ucbFITipo, "Analítico");
    EXPECT_TRUE(t.chkFIobservacao.Enabled());

    ui::user::Click(t.ubFITitulosPagar);
    // The first three boxes exclude one another, while the fourth is independent of them.
    const auto apenas = {&t.uchkApenasFornecedores, &t.uchkApenasTransportadoras, &t.uchkApenasFuncionarios,
                         &t.uchkApenasRecebiveis};
    ui::user::Click(t.uchkApenasRecebiveis);
    ui::user::Click(t.uchkApenasFornecedores);
    ui::user::Click(t.uchkApenasFuncionarios);
    // Traced in order: receivables alone gives {false, false, false, true}, suppliers add the
    // first position, and employees move that tick to the third. The fourth stays ticked
    // throughout.
    EXPECT_EQ(Marcas(apenas), (std::vector<bool>{false, false, true, true}));
    ui::user::Click(t.uchkApenasTransportadoras);
    EXPECT_EQ(Marcas(apenas), (std::vector<bool>{false, true, false, true}));
}

// Each row sets both dates, runs the check and compares the message and the control that gets the
// focus.
TEST_F(TelaFinanceiro, TheDateCheckNamesTheFirstFaultAndFocusesItsBox) {
    struct Caso {
        const char* inicial;
        const char* final_;
        const char* mensagem;  // nullptr: passes
        ui::Control* foco;
    };
    // The table points at controls of the live form, so it has to be built inside the test. With
    // both dates empty only the initial one is reported. A two-digit year, "15/03/20", is refused.
    // A period of a single day passes: the start is refused only when it falls after the end, as
    // 16/03 does against 15/03.
    const Caso casos[] = {
        {"", "15/03/2024", "Data Inicial vazia!", &tela->udpFIDataInicial},
        {"01/03/2024", "", "Data Final vazia!", &tela->udpFIDataFinal},
        {"", "", "Data Inicial vazia!", &tela->udpFIDataInicial},
        // A date typed that is none is no empty date.
        {"31/02/2024", "15/03/2024", "Data Inicial não é uma data válida!", &tela->udpFIDataInicial},
        {"01/03/2024", "31/02/2024", "Data Final não é uma data válida!", &tela->udpFIDataFinal},
        {"01/03/2024", "15/03/20", "Data Final não é uma data válida!", &tela->udpFIDataFinal},
        {"16/03/2024", "15/03/2024", "Data inicial deve ser menor que Data final!", &tela->udpFIDataInicial},
        {"15/03/2024", "15/03/2024", nullptr, nullptr},
        {"01/03/2024", "31/03/2024", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.inicial) + " / " + c.final_);
        tela->udpFIDataInicial.SetText(c.inicial);
        tela->udpFIDataFinal.SetText(c.final_);
        // Moves the focus to a control no row expects, so a focus left over from the row before
        // cannot make the last check pass.
        ui::user::Focus(tela->ucbFICampo);
        // Empties the record of message boxes, so a passing row can prove that it raised none.
        caixas->Clear();
        // Announced before the call, and only for rows that should fail, so a box raised by a
        // valid period is not expected.
        if (c.mensagem) caixas->ExpectMsgBox();
        EXPECT_EQ(tela->ValidaCampos(), c.mensagem == nullptr);
        if (!c.mensagem) {
            EXPECT_TRUE(caixas->Boxes().empty());
            continue;
        }
        const auto caixa = caixas->LastBox();
        EXPECT_EQ(caixa.prompt, c.mensagem);
        EXPECT_EQ(caixa.title, "Atenção!");
        EXPECT_EQ(caixa.Icon(), 48);
        EXPECT_EQ(tela->ActiveControl(), c.foco);
    }
}

// Also checks that each kind offers at least one field to search by.
TEST_F(TelaFinanceiro, EachSearchEntryNamesItsKind) {
    using K = eConsultaCadastro;
    struct Caso {
        int modo;
        const char* pesquisa;
        K tipo;
    };
    // The payables rows cover only the entries that mode does not share with receivables;
    // "Portador" or "Cidade", found in both lists, are checked once. Rows of one mode stay
    // together, so the form is switched once.
    const Caso casos[] = {
        {1, "Cliente", K::ConsultaCliente},          {1, "Vendedor", K::ConsultaVendedor},
        {1, "Região", K::ConsultaRegiao},            {1, "Conveniado", K::ConsultaConveniado},
        {1, "Numero Nota", K::ConsultaNota},         {1, "Tipo de Documento", K::ConsultaDocumento},
        {1, "Portador", K::ConsultaPortador},        {1, "Cidade", K::ConsultaCidade},
        {1, "Usuário", K::ConsultaUsuario},          {1, "Valor", K::ConsultaValor},
        {2, "Fornecedor", K::ConsultaFornecedor},    {2, "Transportadora", K::ConsultaTransportadora},
        {2, "Funcionário", K::ConsultaFuncionario},  {2, "Centro de Custo", K::ConsultaCentroCusto},
        {2, "Conta Contabil", K::ConsultaContaContabil},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pesquisa);
        // Clicked only when the mode differs, because a switch resets the lists and options.
        if (tela->Modo() != c.modo) ui::user::Click(c.modo == 1 ? tela->ubFITitulosReceber : tela->ubFITitulosPagar);
        ui::user::ChooseItem(tela->ucbFIPesquisarPor, c.pesquisa);
        EXPECT_EQ(tela->TipoConsulta(), c.tipo);
        EXPECT_GT(tela->ucbFICampo.ListCount(), 0);
    }
    // Product groups cannot be a row of the table: their entry exists only after the grouping has
    // been chosen.
    ui::user::Click(tela->ubFITitulosReceber);
    ui::user::ChooseItem(tela->ucbFIReferencia, "Grupo de Produtos");
    ui::user::ChooseItem(tela->ucbFIPesquisarPor, "Grupo de Produtos");
    EXPECT_EQ(tela->TipoConsulta(), K::ConsultaGrupoProduto);
    // A product group is searched with text criteria, unlike the client's code, which offers
    // comparisons.
    EXPECT_EQ(Itens(tela->ucbFICriterio), (std::vector<std::string>{"Contém", "Inicia", "Termina", "Igual"}));
}

TEST_F(TelaFinanceiro, AValueIsABrazilianNumberAndDeleteTakesItOut) {
    ui::user::ChooseItem(tela->ucbFIPesquisarPor, "Valor");
    EXPECT_EQ(Itens(tela->ucbFICriterio), std::vector<std::string>{"Igual"});
    // The comma is the decimal sign and the dot separates thousands: "1234,5" becomes 1234.50, and
    // "2.000" is two thousand, not two.
    Busca("Valor", "Número", "Igual", "1234,5");
    Busca("Valor", "Número", "Igual", "2.000");
    EXPECT_EQ(Itens(tela->lblFIPesquisa),
              (std::vector<std::string>{"Item de Valor: 1.234,50", "Item de Valor: 2.000,00"}));
    // What is shown and what is kept differ in format: the line reads "1.234,50", while the
    // collection holds "1234.50", with a decimal point and no thousands separator.
    EXPECT_EQ(TextosDaLista(*tela->Lista("Valores")), (std::vector<std::string>{"1234.50", "2000.00"}));
    EXPECT_EQ(tela->utxtFICondicao.Text(), "");

    // Each text breaks the number in its own way: letters, a second comma, a dot not followed by
    // three digits, and a currency sign.
    for (const char* recusado : {"abc", "12,3,4", "1.23", "R$ 10"}) {
        SCOPED_TRACE(recusado);
        caixas->ExpectMsgBox();
        Busca("Valor", "Número", "Igual", recusado);
        EXPECT_EQ(caixas->LastBox().prompt, "Valor inválido! Informe um número como 1.234,50.");
        EXPECT_EQ(tela->lblFIPesquisa.ListCount(), 2);
        // Clears the refused text, so the next one starts from an empty box.
        tela->utxtFICondicao.SetText("");
    }

    // Takes out the first of two values, so the test can tell the deletion of the selected line
    // from the deletion of the last one.
    ui::user::ChooseItem(tela->lblFIPesquisa, 0);
    ui::user::Focus(tela->lblFIPesquisa);
    ui::user::PressKey(*tela, ui::vbKeyDelete);
    EXPECT_EQ(Itens(tela->lblFIPesquisa), std::vector<std::string>{"Item de Valor: 2.000,00"});
    EXPECT_EQ(TextosDaLista(*tela->Lista("Valores")), std::vector<std::string>{"2000.00"});
    // Delete with no line selected does nothing.
    tela->lblFIPesquisa.SetListIndex(-1);
    // The focus is still on the list from the deletion above, so only the missing selection keeps
    // the key from removing the remaining line.
    ui::user::PressKey(*tela, ui::vbKeyDelete);
    EXPECT_EQ(tela->lblFIPesquisa.ListCount(), 1);
}

TEST_F(TelaFinanceiro, RegistrationsFoundBecomeLinesOnceAndTheirCodesGoToTheirKindsList) {
    // Two clients by a part of the name, then one by its code.
    Busca("Cliente", "Razão Social", "Contém", "PADARIA");
    // A client the first search did not find, so it adds a third line to the two from the part of
    // the name.
    Busca("Cliente", "Código", "Igual", "12");
    EXPECT_EQ(tela->lblFIPesquisa.ListCount(), 3);
    EXPECT_EQ(tela->lblFIPesquisa.List(2), "Cliente: 12 -|- MERCADO SILVA LTDA");
    caixas->ExpectMsgBox();
    Busca("Cliente", "Código", "Igual", "12");
    EXPECT_EQ(caixas->LastBox().prompt, "O Cliente de código: 12 já foi adicionado!");
    // A registration already in the list is reported with icon 64, the other refusals here with
    // 48, so the two cases stay distinct.
    EXPECT_EQ(caixas->LastBox().Icon(), 64);
    EXPECT_EQ(tela->lblFIPesquisa.ListCount(), 3);
    // The refused duplicate must not reach the collection either, where no line would show it.
    EXPECT_EQ(tela->Lista("Clientes")->Count(), 3);

    caixas->ExpectMsgBox();
    Busca("Cliente", "Código", "Igual", "99");
    EXPECT_EQ(caixas->LastBox().prompt, "Cliente não foi encontrado!");
    EXPECT_EQ(caixas->LastBox().Icon(), 48);

    // An empty condition is refused before any search.
    caixas->ExpectMsgBox();
    Busca("Cliente", "Código", "Igual", "");
    EXPECT_EQ(caixas->LastBox().prompt, "Campo de pesquisa vazio!");
    // The focus goes back to the empty box, so the user can type at once.
    EXPECT_EQ(tela->ActiveControl(), &tela->utxtFICondicao);

    // A search waits for sound dates.
    tela->udpFIDataInicial.SetText("");
    caixas->ExpectMsgBox();
    // The search itself would be valid, so the empty date is the only thing that can refuse it,
    // and its message must come first.
    Busca("Cliente", "Código", "Igual", "13");
    EXPECT_EQ(caixas->LastBox().prompt, "Data Inicial vazia!");
    EXPECT_EQ(tela->lblFIPesquisa.ListCount(), 3);

    // Deleting a client's line takes its code out.
    const int linha = tela->lblFIPesquisa.IndexOfText("Cliente: 12 -|- MERCADO SILVA LTDA");
    // The line is looked up by its text, so the deletion does not depend on the order in which the
    // searches filled the list.
    ui::user::ChooseItem(tela->lblFIPesquisa, linha);
    ui::user::Focus(tela->lblFIPesquisa);
    ui::user::PressKey(*tela, ui::vbKeyDelete);
    const auto restantes = TextosDaLista(*tela->Lista("Clientes"));
    EXPECT_EQ(std::count(restantes.begin(), restantes.end(), "12"), 0);
    // The two clients found by name remain, so the deletion took out one code and not the whole
    // kind.
    EXPECT_EQ(restantes.size(), 2u);
}

// Changes one thing of each sort in the payables mode, then checks that the button restores the
// defaults without going back to receivables.
TEST_F(TelaFinanceiro, RestoreDefaultsEmptiesEverythingInTheCurrentMode) {
    ui::user::Click(tela->ubFITitulosPagar);
    // Chosen first because it unlocks the type, which "Geral" would keep at "Analítico".
    ui::user::ChooseItem(tela->ucbFIReferencia, "Fornecedor");
    ui::user::ChooseItem(tela->ucbFITipo, "Sintético");
    ui::user::Click(tela->uchkApenasRecebiveis);
    tela->udpFIDataInicial.SetText("01/01/2024");
    ui::user::Click(tela->ubFILimpar);
    EXPECT_EQ(tela->Modo(), 2);
    EXPECT_EQ(tela->ucbFIReferencia.Text(), "Geral");
    EXPECT_EQ(tela->ucbFITipo.Text(), "Analítico");
    EXPECT_FALSE(tela->uchkApenasRecebiveis.IsChecked());
    EXPECT_EQ(tela->udpFIDataInicial.Text(), "15/03/2024");
    EXPECT_TRUE(tela->ucbFICampo.Enabled());
    EXPECT_TRUE(tela->ucbFICriterio.Enabled());
}

} // namespace

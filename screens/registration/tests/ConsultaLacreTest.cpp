// The seal lookup over the real seal tables: the check boxes' interlocks,
// the filters they give (alone, combined and both of a pair), the search bar,
// the service-order pick that hands back two fields of the caller's seal,
// the authorization button's messages, and the display members that open it.
#include "TelasCadastroTest.h"

#include <controllers/consultas/cCtrlTelaConsultaLacre.h>
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/produtos/cDPAutorizacaoLacre.h>
#include <domain/produtos/dtoLacre.h>
#include <domain/resultados/dtoTelasConsulta.h>
#include <screens/registration/cDisplayCadastros.h>
#include <screens/registration/consulta_lacre.h>

#include <rt/Collection.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>
#include <vector>

namespace {

// Drives the seal lookup screen as a clerk would, over five seeded seals, and compares box states,
// grid contents and messages with literal expectations. SetUp writes the seals, Abre opens a
// screen on them, and the tests click, type and read the grid back as short strings. One test goes
// past the screen to its controller, and others come in through cDisplayCadastros, where a modal
// screen is driven by a callback registered beforehand. The expected lists depend on the seeded
// rows, so a change to a row must be carried into them.
class ConsultaLacreTest : public TelasCadastroTest {
protected:
    // Seal identifiers run from 1 to 5 and seal numbers from 1001 to 1005, so a test can tell one
    // from the other. The link tables refer to the identifier: (4, 5) and (4, 901, 3) make seal
    // 1004 both linked to employee 5 and used in order 901. The inserts into tb_lacre and
    // tb_lacre_funcionario name no columns and so depend on the tables' column order.
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // 1001 free; 1002 with employee 5; 1003 used without an employee;
        // 1004 with employee 5 and used; 1005 with employee 6.
        Db().Exec(
            "DELETE FROM tb_lacre_servico; DELETE FROM tb_lacre_funcionario; DELETE FROM tb_lacre; "
            "DELETE FROM tb_autorizacao_lacre; DELETE FROM movimento_cabecalho_servicos; DELETE FROM cliente; "
            "INSERT INTO funcionario (codigo, nome) VALUES (5, 'TECNICO CINCO'), (6, 'TECNICO SEIS'); "
            "INSERT INTO cliente (codigo, razao_social) VALUES (40, 'OFICINA DO BAIRRO'); "
            "INSERT INTO movimento_cabecalho_servicos (empresa, numero_servico, codigo_cliente) VALUES (3, 900, 40), "
            "(3, 901, 40); "
            "INSERT INTO tb_autorizacao_lacre (pk_autorizacao, codigo_autorizacao, quantidade, numero_inicial, "
            "numero_final) VALUES (1, 'AUT-1', 5, 1001, 1005); "
            "INSERT INTO tb_lacre VALUES (1, 1, 1001), (2, 1, 1002), (3, 1, 1003), (4, 1, 1004), (5, 1, 1005); "
            "INSERT INTO tb_lacre_funcionario VALUES (2, 5), (4, 5), (5, 6); "
            "INSERT INTO tb_lacre_servico (fk_lacre, fk_servico, fk_empresa) VALUES (3, 900, 3), (4, 901, 3)");
    }

    // Both fields are set between creation and Show because the screen acts on them as it opens:
    // with pelaOS true, "not used" is already ticked when this returns. Modeless lets Show return
    // at once and leaves the open form to the test.
    std::shared_ptr<consulta_lacre> Abre(bool pelaOS = false, int32_t funcionario = 0) {
        auto t = ui::New<consulta_lacre>();
        t->bolPesquisaPelaOS = pelaOS;
        t->lngCodigoFuncionario = funcionario;
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Finds the column by its key, so moving columns in the grid does not disturb the tests. The
    // result is comma-joined in row order, and empty for a grid without rows.
    static std::string Numeros(const consulta_lacre& t) {
        return ColunaDaGrade(t.gradeLacre, t.gradeLacre.ColumnIndex("NumeroLacre"));
    }
    // The boxes as "vinculados,não vinculados,utilizados,não utilizados" and
    // whether "não vinculados" can be clicked.
    static std::string Caixas(const consulta_lacre& t) {
        return std::to_string(t.chk_apenasVinculados.Value()) + "," + std::to_string(t.chk_apenasNaoVinculados.Value()) +
               "," + std::to_string(t.chk_apenasUtilizados.Value()) + "," +
               std::to_string(t.chk_apenasNaoUtilizados.Value()) +
               (t.chk_apenasNaoVinculados.Enabled() ? " livre" : " travado");
    }
    // The letters are case-sensitive: 'N' is "not linked" and 'n' is "not used". The default
    // branch also takes any other letter. The reference points into the form, so it is good only
    // while the form lives.
    static ui::CheckBox& Caixa(consulta_lacre& t, char letra) {
        switch (letra) {
        case 'V': return t.chk_apenasVinculados;
        case 'N': return t.chk_apenasNaoVinculados;
        case 'U': return t.chk_apenasUtilizados;
        default: return t.chk_apenasNaoUtilizados;
        }
    }
};

// Traced for "nU": the first click ticks "not used"; the second ticks "used", unticks "not used",
// ticks "linked" and locks "not linked", giving "1,0,1,0 travado". "Un" goes the other way: "used"
// is unticked and the lock released, but "linked" stays ticked.
TEST_F(ConsultaLacreTest, CheckBoxInterlocks) {
    // Clicks from a fresh screen, V linked, N not linked, U used, n not used.
    struct Caso {
        const char* cliques;
        const char* caixas;
    } casos[] = {
        {"", "0,0,0,0 livre"},
        {"V", "1,0,0,0 livre"},
        {"VN", "0,1,0,0 livre"},
        {"NV", "1,0,0,0 livre"},
        {"NU", "1,0,1,0 travado"},
        {"nU", "1,0,1,0 travado"},
        {"Un", "1,0,0,1 livre"},
        // Unchecking "used" leaves "not linked" locked until "not used" is checked.
        {"UU", "1,0,0,0 travado"},
        {"UUn", "1,0,0,1 livre"},
        {"VV", "0,0,0,0 livre"},
        {"nn", "0,0,0,0 livre"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cliques);
        auto t = Abre();
        // Clicks go through the user-input helper so that the boxes' own handlers run. An empty
        // string clicks nothing and so checks the opening state. Each case has its own screen,
        // since the result depends on every click before it.
        for (const char* l = c.cliques; *l; ++l) ui::user::Click(Caixa(*t, *l));
        EXPECT_EQ(Caixas(*t), c.caixas);
        t->Unload();
    }
    auto os = Abre(true, 5);
    EXPECT_EQ(Caixas(*os), "0,0,0,1 livre");
}

TEST_F(ConsultaLacreTest, LoadsTheSealFieldsAndGrid) {
    auto t = Abre();
    EXPECT_EQ(t->Caption(), "Consulta lacre");
    EXPECT_EQ(t->gradeLacre.Name(), "gradeLacre");
    std::vector<std::string> campos;
    for (int i = 0; i < t->cbo_campo.ListCount(); ++i) campos.push_back(t->cbo_campo.List(i));
    EXPECT_EQ(campos, (std::vector<std::string>{"Numero do lacre", "Funcionario", "Cliente", "Numero O. S.",
                                                "Codigo Autorização"}));
    EXPECT_EQ(t->cbo_criterio.ListCount(), 6);
    std::vector<std::string> botoes;
    // Toolbar buttons count from 1, unlike the field list above, which counts from 0.
    for (int i = 1; i <= t->Toolbar1.ButtonCount(); ++i) botoes.push_back(t->Toolbar1.Button(i).Caption());
    EXPECT_EQ(botoes, (std::vector<std::string>{"Novo", "Vincular", "Autorização", "Pesquisar", "Limpa Tela", "Sair"}));
    EXPECT_EQ(t->gradeLacre.RowTextColumn(), -1);
}

// Two cases need care. "UV" ends with "used" alone, because U ticks "linked" as well and V then
// unticks it, so 1003, used but without an employee, comes back beside 1004. "n" keeps 1002 and
// 1005, since being linked to an employee does not make a seal used.
TEST_F(ConsultaLacreTest, FiltersOfTheBoxesAndTheSearchBar) {
    struct Caso {
        const char* cliques;
        const char* campo;
        const char* valor;
        const char* lacres;
    } casos[] = {
        {"", "Numero do lacre", "", "1001,1002,1003,1004,1005"},
        {"V", "Numero do lacre", "", "1002,1004,1005"},
        {"N", "Numero do lacre", "", "1001,1003"},
        {"U", "Numero do lacre", "", "1004"},  // used checks linked too
        {"UV", "Numero do lacre", "", "1003,1004"},  // linked unchecked again: every used seal
        {"n", "Numero do lacre", "", "1001,1002,1005"},
        {"Vn", "Numero do lacre", "", "1002,1005"},
        {"Nn", "Numero do lacre", "", "1001"},
        {"", "Funcionario", "cinco", "1002,1004"},
        {"", "Cliente", "oficina", "1003,1004"},
        {"", "Numero do lacre", "100", "1001,1002,1003,1004,1005"},
        {"V", "Numero do lacre", "1005", "1005"},
        {"", "Funcionario", "o'brien", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cliques) + " " + c.campo + " " + c.valor);
        auto t = Abre();
        for (const char* l = c.cliques; *l; ++l) ui::user::Click(Caixa(*t, *l));
        ui::user::ChooseItem(t->cbo_campo, c.campo);
        // This criterion matches part of a value in either letter case: "cinco" finds TECNICO
        // CINCO, and "100" finds all five numbers. The "o'brien" case shows that an apostrophe in
        // the typed text gives an empty result and does not break the search.
        ui::user::ChooseItem(t->cbo_criterio, "contém");
        ui::user::Type(t->txt_condicao, c.valor);
        ui::user::ClickButton(t->Toolbar1, "Pesquisar");
        // The whole string is compared, so the order of the rows counts as well as which seals are
        // found.
        EXPECT_EQ(Numeros(*t), c.lacres);
        // No row is selected after a search.
        EXPECT_FALSE(t->gradeLacre.IsDataRow(t->gradeLacre.SelectedRow()));
        t->Unload();
    }
}

// The controller is called directly because the screen's interlocks never leave both boxes of a
// pair ticked. With all four flags set, "used" and "linked" win and only 1004 satisfies both. With
// pelaOS true, the search is narrowed to the employee: 5 has 1002 and 1004, "not used" then drops
// 1004, and 7 has none.
TEST_F(ConsultaLacreTest, ControllerGivesUsedAndLinkedPrecedenceWhenBothOfAPairAreTicked) {
    struct Caso {
        int16_t vinculados, utilizados, naoVinculados, naoUtilizados;
        bool pelaOS;
        int32_t funcionario;
        const char* lacres;
    } casos[] = {
        {0, 1, 0, 1, false, 0, "1003,1004"},
        {1, 0, 1, 0, false, 0, "1002,1004,1005"},
        {1, 1, 1, 1, false, 0, "1004"},
        {0, 0, 0, 0, true, 5, "1002,1004"},
        {0, 0, 0, 1, true, 5, "1002"},
        {0, 0, 0, 0, true, 7, ""},
    };
    cCtrlTelaConsultaLacre ctrl;
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
    // Fills both lists once; the searches below share them.
    ctrl.PreencheComboPesquisa(campos, metaDados);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lacres);
        // A new request for each case, because the seals found are read from the request's own
        // collection.
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->IndexCampo = 0;
        pedido->Criterio = 0;
        // The result is false in the empty case and in those that find seals alike, so it does not
        // tell whether there were any; the collection's count does.
        EXPECT_FALSE(ctrl.obtemDadosLacre(campos, metaDados, pedido, "", c.vinculados, c.utilizados, c.naoVinculados,
                                          c.naoUtilizados, c.pelaOS, c.funcionario));
        std::string r;
        for (int32_t i = 1; i <= pedido->colecao()->Count(); ++i)
            r += (i > 1 ? "," : "") + std::to_string(pedido->colecao()->ItemAs<dtoLacre>(rt::Variant(i))->NumeroLacre);
        EXPECT_EQ(r, c.lacres);
    }
    auto daOS = ctrl.obtemLacresDaOS(901);
    ASSERT_TRUE(daOS);
    ASSERT_EQ(daOS->Count(), 1);
    EXPECT_EQ(daOS->ItemAs<dtoLacre>(rt::Variant(1))->NumeroLacre, 1004);
    // The argument is the seal's identifier, not its number: 3 is seal 1003, which belongs to
    // authorization 1.
    auto autorizacao = ctrl.preencheDPAutorizacaoPeloIdentificadorDoLacre(3);
    ASSERT_TRUE(autorizacao);
    EXPECT_EQ(autorizacao->CodigoAutorizacao, "AUT-1");
}

TEST_F(ConsultaLacreTest, ServiceOrderPickFillsTwoFieldsOfTheCallersSeal) {
    auto lacre = std::make_shared<dtoLacre>();
    lacre->Observacao = "DO CHAMADOR";
    lacre->NumeroOS = 77;
    // A second pointer to the same object, to show later that the pick filled the caller's seal in
    // place and did not put another in its stead.
    const auto original = lacre;
    // Registered before the lookup is opened, because the modal call returns only after this
    // callback has closed the screen. Employee 5 with "not used" ticked leaves just 1002, so the
    // first data row is the one to pick.
    telas->ExpectModal<consulta_lacre>("consulta_lacre", [](consulta_lacre& t) {
        EXPECT_TRUE(t.chk_apenasNaoUtilizados.IsChecked());
        ui::user::ClickButton(t.Toolbar1, "Pesquisar");
        ASSERT_EQ(Numeros(t), "1002");
        ui::user::DoubleClickCell(t.gradeLacre, t.gradeLacre.RowBase(), t.gradeLacre.ColumnIndex("NumeroLacre"));
        EXPECT_FALSE(t.IsLoaded());
    });
    EXPECT_TRUE(cDisplayCadastros().PesquisaLacrePelaOS(lacre, 5, 123));
    EXPECT_EQ(lacre, original);
    EXPECT_EQ(lacre->IdentificadorLacre, 2);
    EXPECT_EQ(lacre->NumeroLacre, 1002);
    EXPECT_EQ(lacre->Observacao, "DO CHAMADOR");
    EXPECT_EQ(lacre->NumeroOS, 77);

    // Closed without a double click: the caller's seal as it was.
    auto intacto = std::make_shared<dtoLacre>();
    telas->ExpectModal<consulta_lacre>("consulta_lacre", [](consulta_lacre& t) {
        ui::user::ClickButton(t.Toolbar1, "Pesquisar");
        ui::user::ClickButton(t.Toolbar1, "Sair");
    });
    // True also when nothing was picked, so a caller has to look at the seal itself; here its
    // identifier and number are still 0.
    EXPECT_TRUE(cDisplayCadastros().PesquisaLacrePelaOS(intacto, 5, 123));
    EXPECT_EQ(intacto->IdentificadorLacre, 0);
    EXPECT_EQ(intacto->NumeroLacre, 0);
}

TEST_F(ConsultaLacreTest, DoubleClickOutsideAServiceOrderPickDoesNothing) {
    auto t = Abre();
    ui::user::ClickButton(t->Toolbar1, "Pesquisar");
    ui::user::DoubleClickCell(t->gradeLacre, t->gradeLacre.RowBase(), t->gradeLacre.ColumnIndex("NumeroLacre"));
    EXPECT_TRUE(t->IsLoaded());
    // The screen's own seal pointer stays empty: outside a service-order pick, the double click
    // neither stores a seal nor closes the form.
    EXPECT_FALSE(t->dtoLacre);
    // Escape in the field list does not close this screen either, nor do the function keys.
    ui::user::Focus(t->cbo_campo);
    ui::user::Keystroke(*t, ui::vbKeyEscape);
    ui::user::Keystroke(*t, ui::vbKeyF10);
    EXPECT_TRUE(t->IsLoaded());
}

TEST_F(ConsultaLacreTest, ClearingKeepsTheSearchBarAndTheBoxes) {
    auto t = Abre();
    ui::user::Click(t->chk_apenasVinculados);
    ui::user::ChooseItem(t->cbo_campo, "Funcionario");
    ui::user::Type(t->txt_condicao, "CINCO");
    ui::user::ClickButton(t->Toolbar1, "Pesquisar");
    // Stops the test if the search found nothing, as the empty grid expected after clearing would
    // then prove nothing.
    ASSERT_EQ(Numeros(*t), "1002,1004");
    ui::user::ClickButton(t->Toolbar1, "Limpa Tela");
    EXPECT_EQ(t->gradeLacre.DataRowCount(), 0);
    EXPECT_EQ(t->txt_condicao.Text(), "CINCO");
    EXPECT_EQ(t->cbo_campo.Text(), "Funcionario");
    EXPECT_TRUE(t->chk_apenasVinculados.IsChecked());
}

TEST_F(ConsultaLacreTest, AuthorizationButtonMessagesThenSearchesAgain) {
    auto t = Abre();
    // Announced before the click, because the box comes up inside it. Opening the screen does not
    // search, so the grid is still empty and the button has its message to show.
    caixas->ExpectMsgBox();
    ui::user::ClickButton(t->Toolbar1, "Autorização");
    EXPECT_EQ(caixas->LastBox().prompt, "Não há informação na grade!");
    EXPECT_EQ(caixas->LastBox().Icon(), 64);
    // It searches again at the end: the grid now holds the seals.
    EXPECT_EQ(Numeros(*t), "1001,1002,1003,1004,1005");
}

TEST_F(ConsultaLacreTest, DisplayMembersOpenTheLookup) {
    struct Caso {
        const char* membro;
        std::function<void()> chama;
        bool modal;
    } casos[] = {
        {"CadastroLacre(1)", [] { cDisplayCadastros().CadastroLacre(1); }, true},
        {"CadastroLacre(0)", [] { cDisplayCadastros().CadastroLacre(0); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.membro);
        bool mostrada = false;
        // Only the modal call needs a callback, which must also close the screen or the call would
        // not return. The modeless one returns with the form open, so it is found by its caption
        // and unloaded here.
        if (c.modal)
            telas->ExpectModal<consulta_lacre>("consulta_lacre", [&](consulta_lacre& t) {
                mostrada = true;
                EXPECT_FALSE(t.bolPesquisaPelaOS);
                ui::user::ClickButton(t.Toolbar1, "Sair");
            });
        c.chama();
        if (!c.modal) {
            auto* aberta = ui::FindOpenForm("Consulta lacre");
            ASSERT_NE(aberta, nullptr);
            mostrada = true;
            aberta->Unload();
        }
        EXPECT_TRUE(mostrada);
    }
    // A caller without a seal object gets one, filled by the pick.
    std::shared_ptr<dtoLacre> nenhum;
    telas->ExpectModal<consulta_lacre>("consulta_lacre", [](consulta_lacre& t) {
        ui::user::ClickButton(t.Toolbar1, "Pesquisar");
        ui::user::DoubleClickCell(t.gradeLacre, t.gradeLacre.RowBase(), t.gradeLacre.ColumnIndex("NumeroLacre"));
    });
    // The pointer is passed empty and comes back holding a new seal. Employee 6 has only 1005, so
    // the first row is known.
    EXPECT_TRUE(cDisplayCadastros().PesquisaLacrePelaOS(nenhum, 6, 0));
    ASSERT_TRUE(nenhum);
    EXPECT_EQ(nenhum->NumeroLacre, 1005);
}

}  // namespace

// The seal lookup and seal screens over the real seal tables. The lookup:
// the check boxes' interlocks, the filters they give (alone, combined and
// both of a pair), the search bar, the service-order pick that hands back
// two fields of the caller's seal, the authorization button's messages, and
// the display members that open it. The authorization screen: the range
// from first number and quantity, the refused quantities, the last number
// the save writes, a second "Salvar" that stores nothing, and the deletion
// view refused for a batch in use. The link screen: the seals each mode
// lists, ticked seals linked and unlinked, its checks and question, and the
// grid emptied when the mode or the technician changes.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <controllers/consultas/cCtrlTelaConsultaLacre.h>
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/produtos/cDPAutorizacaoLacre.h>
#include <domain/produtos/dtoLacre.h>
#include <domain/resultados/dtoTelasConsulta.h>
#include <screens/registration/cadastros/cadastro_lacre.h>
#include <screens/registration/cadastros/frm_vincula_lacre.h>
#include <screens/registration/consultas/consulta_lacre.h>
#include <screens/registration/frame/cDisplayCadastros.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>
#include <vector>

namespace {

// Runs the lookup and its two companion screens on one small set of seals in which linked and used
// seals overlap, so that each filter gives a different list. The two fixtures further down derive
// from this one and inherit its rows, its way of opening the lookup and its grid reader. Tests act
// through toolbar clicks, check boxes and keys, then read the grid or query the tables. Message
// boxes are announced on caixas, with their answer where one matters, and modal screens on telas,
// before the action that opens them.
class ConsultaLacreTest : public TelasCadastroTest {
protected:
    // Deletes from the dependent tables up to those they refer to: uses and links, then seals,
    // then authorizations, and orders before customers. The inserts run the other way. Seal keys 1
    // to 5 stand for numbers 1001 to 1005, so a test that passes key 3 means seal 1003.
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

    // The two fields are set before Show, because the screen prepares itself from them on loading.
    // In service-order mode "não utilizados" starts ticked and the list is limited to the seals of
    // funcionario.
    std::shared_ptr<consulta_lacre> Abre(bool pelaOS = false, int32_t funcionario = 0) {
        auto t = ui::New<consulta_lacre>();
        t->bolPesquisaPelaOS = pelaOS;
        t->lngCodigoFuncionario = funcionario;
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // The seal numbers in grid order, joined with commas; an empty grid gives an empty text.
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
    // The default branch serves 'n', but it also takes a mistyped letter, which would then click
    // "não utilizados" without any error.
    static ui::CheckBox& Caixa(consulta_lacre& t, char letra) {
        switch (letra) {
        case 'V': return t.chk_apenasVinculados;
        case 'N': return t.chk_apenasNaoVinculados;
        case 'U': return t.chk_apenasUtilizados;
        default: return t.chk_apenasNaoUtilizados;
        }
    }
};

TEST_F(ConsultaLacreTest, CheckBoxInterlocks) {
    // Clicks from a fresh screen, V linked, N not linked, U used, n not used.
    struct Caso {
        // One letter per click, in order, and a repeated letter clicks the box again. For "NU", N
        // ticks "não vinculados"; U then ticks "utilizados", moves the tick from "não vinculados"
        // to "vinculados" and locks the former, which gives "1,0,1,0 travado".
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
        // A new screen for each case, as the lock depends on the clicks made before.
        auto t = Abre();
        for (const char* l = c.cliques; *l; ++l) ui::user::Click(Caixa(*t, *l));
        EXPECT_EQ(Caixas(*t), c.caixas);
        t->Unload();
    }
    // A service-order pick starts with "não utilizados" ticked, since it looks for a seal still to
    // be used.
    auto os = Abre(true, 5);
    EXPECT_EQ(Caixas(*os), "0,0,0,1 livre");
}

TEST_F(ConsultaLacreTest, LoadsTheSealFieldsAndGrid) {
    auto t = Abre();
    EXPECT_EQ(t->Caption(), "Consulta lacre");
    EXPECT_EQ(t->gradeLacre.Name(), "gradeLacre");
    std::vector<std::string> campos;
    for (int i = 0; i < t->cbo_campo.ListCount(); ++i) campos.push_back(t->cbo_campo.List(i));
    // The order matters beyond display: the controller test below passes field index 0 and means
    // "Numero do lacre".
    EXPECT_EQ(campos, (std::vector<std::string>{"Numero do lacre", "Funcionario", "Cliente", "Numero O. S.",
                                                "Codigo Autorização"}));
    // All six criteria are there on loading, before any field is chosen.
    EXPECT_EQ(t->cbo_criterio.ListCount(), 6);
    std::vector<std::string> botoes;
    // Toolbar buttons count from 1, while the entries of a list box count from 0.
    for (int i = 1; i <= t->Toolbar1.ButtonCount(); ++i) botoes.push_back(t->Toolbar1.Button(i).Caption());
    EXPECT_EQ(botoes, (std::vector<std::string>{"Novo", "Vincular", "Autorização", "Pesquisar", "Limpa Tela", "Sair"}));
    EXPECT_EQ(t->gradeLacre.RowTextColumn(), -1);
}

TEST_F(ConsultaLacreTest, FiltersOfTheBoxesAndTheSearchBar) {
    // The boxes and the condition narrow the list together. For "Nn", the unlinked seals 1001 and
    // 1003 meet the unused 1001, 1002 and 1005, which leaves 1001. An empty valor adds no
    // restriction. "cinco" finds TECNICO CINCO, so case is ignored, and "o'brien" has to travel
    // through the query as plain text and find nobody.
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
        // "contém" matches part of the value, which is why "100" brings back all five seals.
        ui::user::ChooseItem(t->cbo_criterio, "contém");
        ui::user::Type(t->txt_condicao, c.valor);
        ui::user::ClickButton(t->Toolbar1, "Pesquisar");
        EXPECT_EQ(Numeros(*t), c.lacres);
        // No row is selected after a search.
        EXPECT_FALSE(t->gradeLacre.IsDataRow(t->gradeLacre.SelectedRow()));
        t->Unload();
    }
}

TEST_F(ConsultaLacreTest, ControllerGivesUsedAndLinkedPrecedenceWhenBothOfAPairAreTicked) {
    struct Caso {
        // In the order in which obtemDadosLacre takes them. Clicks on the screen untick the
        // opposite box, so a pair ticked together is only reached by calling the controller
        // directly. With all four set, linked and used win and only 1004 is both. Employee 7 has
        // no seals and gives an empty list.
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
    // Fills campos and metaDados, which each search below takes as input, so it has to run first.
    ctrl.PreencheComboPesquisa(campos, metaDados);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lacres);
        // A new request for each case, because the seals found are collected inside it.
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->IndexCampo = 0;
        pedido->Criterio = 0;
        // The result is false even when seals are found, so it says nothing about matches; the
        // rows have to be read from the request.
        EXPECT_FALSE(ctrl.obtemDadosLacre(campos, metaDados, pedido, "", c.vinculados, c.utilizados, c.naoVinculados,
                                          c.naoUtilizados, c.pelaOS, c.funcionario));
        std::string r;
        // The collection counts from 1, so the loop runs up to and including Count.
        for (int32_t i = 1; i <= pedido->colecao()->Count(); ++i)
            r += (i > 1 ? "," : "") + std::to_string(pedido->colecao()->ItemAs<dtoLacre>(rt::Variant(i))->NumeroLacre);
        EXPECT_EQ(r, c.lacres);
    }
    auto daOS = ctrl.obtemLacresDaOS(901);
    ASSERT_TRUE(daOS);
    ASSERT_EQ(daOS->Count(), 1);
    // Service order 901 used the seal with key 4, which is number 1004.
    EXPECT_EQ(daOS->ItemAs<dtoLacre>(rt::Variant(1))->NumeroLacre, 1004);
    // The argument is the key of a seal, not of an authorization: seal 3 belongs to authorization
    // 1, whose code is AUT-1.
    auto autorizacao = ctrl.preencheDPAutorizacaoPeloIdentificadorDoLacre(3);
    ASSERT_TRUE(autorizacao);
    EXPECT_EQ(autorizacao->CodigoAutorizacao, "AUT-1");
}

TEST_F(ConsultaLacreTest, ServiceOrderPickFillsTwoFieldsOfTheCallersSeal) {
    auto lacre = std::make_shared<dtoLacre>();
    // These two values are not part of the pick and serve to show that it leaves the rest of the
    // object alone.
    lacre->Observacao = "DO CHAMADOR";
    lacre->NumeroOS = 77;
    // A second pointer to the same object. Comparing it afterwards shows that the caller's seal
    // was filled in place and not swapped for another.
    const auto original = lacre;
    telas->ExpectModal<consulta_lacre>("consulta_lacre", [](consulta_lacre& t) {
        EXPECT_TRUE(t.chk_apenasNaoUtilizados.IsChecked());
        ui::user::ClickButton(t.Toolbar1, "Pesquisar");
        // Employee 5 has 1002 and 1004, but 1004 is used, so the box ticked on opening leaves just
        // 1002.
        ASSERT_EQ(Numeros(t), "1002");
        ui::user::DoubleClickCell(t.gradeLacre, t.gradeLacre.RowBase(), t.gradeLacre.ColumnIndex("NumeroLacre"));
        // The double click both picks the seal and closes the screen.
        EXPECT_FALSE(t.IsLoaded());
    });
    EXPECT_TRUE(cDisplayCadastros().PesquisaLacrePelaOS(lacre, 5, 123));
    EXPECT_EQ(lacre, original);
    // The key and the number are the two fields the pick writes.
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
    // Also true when the user leaves without picking. A caller cannot tell the two apart by the
    // result and has to look at the seal, whose key stays 0 here.
    EXPECT_TRUE(cDisplayCadastros().PesquisaLacrePelaOS(intacto, 5, 123));
    EXPECT_EQ(intacto->IdentificadorLacre, 0);
    EXPECT_EQ(intacto->NumeroLacre, 0);
}

TEST_F(ConsultaLacreTest, DoubleClickOutsideAServiceOrderPickDoesNothing) {
    auto t = Abre();
    ui::user::ClickButton(t->Toolbar1, "Pesquisar");
    ui::user::DoubleClickCell(t->gradeLacre, t->gradeLacre.RowBase(), t->gradeLacre.ColumnIndex("NumeroLacre"));
    EXPECT_TRUE(t->IsLoaded());
    // The screen's own seal stays null, because only a service-order pick takes the double-clicked
    // row.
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
    ASSERT_EQ(Numeros(*t), "1002,1004");
    ui::user::ClickButton(t->Toolbar1, "Limpa Tela");
    // "Limpa Tela" empties only the grid; the condition, the field and the ticked box stay, so the
    // same search can be run again.
    EXPECT_EQ(t->gradeLacre.DataRowCount(), 0);
    EXPECT_EQ(t->txt_condicao.Text(), "CINCO");
    EXPECT_EQ(t->cbo_campo.Text(), "Funcionario");
    EXPECT_TRUE(t->chk_apenasVinculados.IsChecked());
}

TEST_F(ConsultaLacreTest, AuthorizationButtonMessagesThenSearchesAgain) {
    auto t = Abre();
    // No search has run yet, so the grid is empty and the button has no seal whose authorization
    // it could open.
    caixas->ExpectMsgBox();
    ui::user::ClickButton(t->Toolbar1, "Autorização");
    EXPECT_EQ(caixas->LastBox().prompt, "Não há informação na grade!");
    // 64 is the information icon.
    EXPECT_EQ(caixas->LastBox().Icon(), 64);
    // It searches again at the end: the grid now holds the seals.
    EXPECT_EQ(Numeros(*t), "1001,1002,1003,1004,1005");
}

TEST_F(ConsultaLacreTest, DisplayMembersOpenTheLookup) {
    struct Caso {
        // Only names the case in the trace of a failure.
        const char* membro;
        std::function<void()> chama;
        // Decides how the test waits. A modal call needs its handler beforehand and returns after
        // the screen is closed, while a modeless one returns with the form still open.
        bool modal;
    } casos[] = {
        {"CadastroLacre(1)", [] { cDisplayCadastros().CadastroLacre(1); }, true},
        {"CadastroLacre(0)", [] { cDisplayCadastros().CadastroLacre(0); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.membro);
        // Set by the handler or by the modeless branch, so that a call which opens nothing fails
        // the check at the end.
        bool mostrada = false;
        if (c.modal)
            telas->ExpectModal<consulta_lacre>("consulta_lacre", [&](consulta_lacre& t) {
                mostrada = true;
                EXPECT_FALSE(t.bolPesquisaPelaOS);
                ui::user::ClickButton(t.Toolbar1, "Sair");
            });
        c.chama();
        if (!c.modal) {
            // Found by caption and unloaded here, since the modeless call left it open.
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
    EXPECT_TRUE(cDisplayCadastros().PesquisaLacrePelaOS(nenhum, 6, 0));
    // The pointer went in null and is passed by reference, so the call can set it. Employee 6 has
    // one seal, 1005, and that is the one picked.
    ASSERT_TRUE(nenhum);
    EXPECT_EQ(nenhum->NumeroLacre, 1005);
}

// Adds the authorization screen to the same seals. Authorization 1 already holds 1001 to 1005, so
// the ranges stored by these tests start elsewhere, such as 1000 to 1009 under a code of their
// own.
class CadastroLacreTest : public ConsultaLacreTest {
protected:
    std::shared_ptr<cadastro_lacre> AbreCadastro(std::shared_ptr<cDPAutorizacaoLacre> autorizacao = nullptr) {
        auto t = ui::New<cadastro_lacre>();
        t->DPAutorizacao = std::move(autorizacao);
        // Read from the form's field, because the parameter is already null after the move.
        // Passing an authorization thus opens the deletion view, and passing none opens an empty
        // screen for a new one.
        t->bolExcluir = t->DPAutorizacao != nullptr;
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // The boxes typed as a user does: Enter in the quantity computes the last number.
    static void Preenche(cadastro_lacre& t, const char* codigo, const char* inicial, const char* quantidade) {
        ui::user::Type(t.txt_codigoAutorizacao, codigo);
        t.msk_dataEmissao.SetText("05/03/2026");
        ui::user::Type(t.txt_lacreInicial, inicial);
        // The box holds "0" on a cleared screen, so it is emptied before the quantity is typed.
        t.txt_quantidade.SetText("");
        ui::user::Type(t.txt_quantidade, quantidade);
        ui::user::PressKey(t, ui::vbKeyReturn);
    }
    // The authorization stored under the code as "first-last qty date" and its seal numbers.
    std::string Gravado(const char* codigo) {
        // The code goes between plain quotes, so the codes used in these tests must contain no
        // apostrophe.
        const std::string c = std::string("'") + codigo + "'";
        // Two queries joined by a blank. For a code that is not stored the first gives no row and
        // the second an empty text, which leaves the single " " that the tests take as nothing
        // stored. The cast fixes two decimals, so 10 reads as 10.00.
        return Linhas("SELECT numero_inicial || '-' || numero_final || ' ' || quantidade::numeric(10,2) || ' ' || "
                      "to_char(data_cadastro, 'DD/MM/YYYY') FROM tb_autorizacao_lacre WHERE codigo_autorizacao = " + c) +
               " " +
               Linhas("SELECT coalesce(string_agg(numero_lacre::text, ',' ORDER BY numero_lacre), '') FROM tb_lacre l JOIN "
                      "tb_autorizacao_lacre a ON a.pk_autorizacao = l.fk_autorizacaolacre WHERE a.codigo_autorizacao = " + c);
    }
    // The caption has to be one the toolbar has, as the button found is used straight away.
    bool Habilitado(const cadastro_lacre& t, const char* botao) { return t.Toolbar1.ButtonByCaption(botao)->Enabled(); }
};

TEST_F(CadastroLacreTest, EnterInTheQuantityComputesTheLastNumber) {
    // The last number is the first plus the quantity less one: 1000 with 10 gives 1009, and 500
    // with 1 gives 500 itself. In "1.000" the dot separates thousands, so 1 with 1.000 ends at
    // 1000.
    struct Caso {
        const char* inicial;
        const char* quantidade;
        const char* final;
    } casos[] = {
        {"1000", "10", "1009"},
        {"500", "1", "500"},
        {"1000", "0", "777"},    // left as it was
        {"1000", "2,5", "777"},  // no whole quantity: no range, and the box keeps what was typed
        {"1", "1.000", "1000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quantidade);
        auto t = AbreCadastro();
        // A value that none of the cases computes, so that a last number left untouched can be
        // told from a new one.
        t->txt_lacreFinal.SetText("777");
        Preenche(*t, "AUT-9", c.inicial, c.quantidade);
        EXPECT_EQ(t->txt_lacreFinal.Text(), c.final);
        // Enter moves on to the last number even when no range could be computed.
        EXPECT_EQ(t->ActiveControl(), &t->txt_lacreFinal);
        // The typed text stays as it is; "1.000" is not rewritten as 1000.
        EXPECT_EQ(t->txt_quantidade.Text(), c.quantidade);
        t->Unload();
    }
}

TEST_F(CadastroLacreTest, SaveStoresOneSealPerNumberOfTheRange) {
    // Each row is one attempt on a fresh screen. The refused ones mostly type a last number of
    // 4001, so that the quantity or the first number is what gets refused and not an empty last
    // number.
    struct Caso {
        const char* codigo;
        const char* inicial;
        const char* quantidade;
        const char* finalDigitado;  // nullptr: as Enter left it
        const char* recusa;         // nullptr: stored
        const char* gravado;        // " ": nothing stored
    } casos[] = {
        {"AUT-10", "1000", "10", nullptr, nullptr,
         "1000-1009 10.00 05/03/2026 1000,1001,1002,1003,1004,1005,1006,1007,1008,1009"},
        {"AUT-11", "500", "1", nullptr, nullptr, "500-500 1.00 05/03/2026 500"},
        // A typed last number that disagrees with the quantity is rewritten from the range.
        {"AUT-12", "3000", "3", "3020", nullptr, "3000-3002 3.00 05/03/2026 3000,3001,3002"},
        {"AUT-13", "4000", "0", nullptr, "Informe um quantidade válida!", " "},
        {"AUT-14", "4000", "2,5", "4001", "Informe um quantidade válida!", " "},
        {"AUT-15", "4000", "-2", "4001", "Informe um quantidade válida!", " "},
        {"AUT-16", "4000", "dez", "4001", "Informe um quantidade válida!", " "},
        // Not as a Brazilian writes it: never 125 seals.
        {"AUT-18", "4000", "12.5", "4001", "Informe um quantidade válida!", " "},
        {"AUT-19", "4000", "1.2.3", "4001", "Informe um quantidade válida!", " "},
        {"AUT-17", "", "5", "4001", "Informe o número do lacre inicial!", " "},
        {"", "4000", "5", nullptr, "Informe o código de autorização!", " "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.quantidade);
        auto t = AbreCadastro();
        Preenche(*t, c.codigo, c.inicial, c.quantidade);
        // Comes after the Enter inside Preenche and so replaces the computed number. For AUT-12,
        // Enter gives 3002 and 3020 is put over it, yet the save goes by first number and quantity
        // and stores 3000 to 3002.
        if (c.finalDigitado) t->txt_lacreFinal.SetText(c.finalDigitado);
        if (c.recusa) {
            // A refusal is a single box; the question whether to save is not reached.
            caixas->ExpectMsgBox();
            ui::user::ClickButton(t->Toolbar1, "Salvar");
            EXPECT_EQ(caixas->LastBox().prompt, c.recusa);
            EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
            // The button stays enabled after a refusal, so the user can correct the box and try
            // again.
            EXPECT_TRUE(Habilitado(*t, "Salvar"));
        } else {
            // Two boxes in the order they appear: the question, answered with Yes, and then the
            // outcome.
            caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
            ui::user::ClickButton(t->Toolbar1, "Salvar");
            // The last but one box. Earlier cases leave theirs in the list, so it is addressed
            // from the end and not by a fixed index.
            EXPECT_EQ(caixas->Boxes().end()[-2].prompt, "Confirma inclusão do cadastro?");
            EXPECT_EQ(caixas->LastBox().prompt, "Cadastro incluido com sucesso!");
        }
        // Run for refusals too, where it must give the single blank.
        EXPECT_EQ(Gravado(c.codigo), c.gravado);
        t->Unload();
    }
}

TEST_F(CadastroLacreTest, AfterASaveSalvarStoresNothingUntilTheScreenIsCleared) {
    auto t = AbreCadastro();
    EXPECT_EQ(t->txt_identificador.Text(), "0");
    EXPECT_FALSE(t->txt_identificador.Enabled());
    // There is nothing to delete on a screen opened without an authorization.
    EXPECT_FALSE(Habilitado(*t, "Excluir"));
    Preenche(*t, "AUT-20", "7000", "2");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::ClickButton(t->Toolbar1, "Salvar");
    EXPECT_FALSE(Habilitado(*t, "Salvar"));
    // The button is disabled by now. No box is announced for this click, and the two counts that
    // follow show that it neither stored the batch again nor added seals.
    ui::user::ClickButton(t->Toolbar1, "Salvar");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_autorizacao_lacre WHERE codigo_autorizacao = 'AUT-20'"), "1");
    // First number 7000 with quantity 2 gives the seals 7000 and 7001.
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_lacre WHERE numero_lacre IN (7000, 7001)"), "2");

    ui::user::ClickButton(t->Toolbar1, "Limpar Tela");
    // Clearing ends the stored state and allows the next save.
    EXPECT_TRUE(Habilitado(*t, "Salvar"));
    EXPECT_EQ(t->txt_codigoAutorizacao.Text() + t->txt_lacreInicial.Text() + t->txt_lacreFinal.Text(), "");
    // Clearing sets the quantity to "0", while the other boxes checked become empty.
    EXPECT_EQ(t->txt_quantidade.Text(), "0");

    // A No at the question writes nothing.
    Preenche(*t, "AUT-21", "8000", "2");
    // One box only: after a No there is no outcome to report.
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::ClickButton(t->Toolbar1, "Salvar");
    EXPECT_EQ(Gravado("AUT-21"), " ");
}

TEST_F(CadastroLacreTest, DeletionViewRefusesABatchInUseAndDeletesAFreeOne) {
    // Authorization 1 has used and linked seals; 2 has two free ones.
    Db().Exec("INSERT INTO tb_autorizacao_lacre (pk_autorizacao, codigo_autorizacao, data_cadastro, quantidade, "
              "numero_inicial, numero_final) VALUES (2, 'AUT-2', '2026-03-05', 2, 2001, 2002); "
              "INSERT INTO tb_lacre VALUES (6, 2, 2001), (7, 2, 2002)");
    cCtrlTelaConsultaLacre ctrl;

    // Key 3 is a seal of authorization 1, so the screen opens on AUT-1 with all of its seals, not
    // on that seal alone.
    auto emUso = AbreCadastro(ctrl.preencheDPAutorizacaoPeloIdentificadorDoLacre(3));
    EXPECT_EQ(emUso->txt_codigoAutorizacao.Text(), "AUT-1");
    EXPECT_FALSE(Habilitado(*emUso, "Salvar"));
    EXPECT_TRUE(Habilitado(*emUso, "Excluir"));
    caixas->ExpectMsgBox();  // the controller's refusal, no question
    ui::user::ClickButton(emUso->Toolbar1, "Excluir");
    // One box in all, so the refusal came without the question being asked first.
    EXPECT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Não é possível excluir esta autorização pois exitem lacres utilizados!");
    // The batch stays whole: its free seal 1001 is not deleted either.
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_lacre WHERE fk_autorizacaolacre = 1"), "5");
    emUso->Unload();

    // Seal key 6 is number 2001, the first seal of authorization 2.
    auto livre = AbreCadastro(ctrl.preencheDPAutorizacaoPeloIdentificadorDoLacre(6));
    EXPECT_EQ(livre->txt_identificador.Text(), "2");
    EXPECT_EQ(livre->msk_dataEmissao.Text(), "05/03/2026");
    EXPECT_EQ(livre->txt_lacreInicial.Text() + "-" + livre->txt_lacreFinal.Text(), "2001-2002");
    EXPECT_EQ(livre->txt_quantidade.Text(), "2");
    // A No leaves both the authorization and its seals, which the next check reads back.
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::ClickButton(livre->Toolbar1, "Excluir");
    EXPECT_EQ(Gravado("AUT-2"), "2001-2002 2.00 05/03/2026 2001,2002");
    // Yes to the question, then the box with the outcome.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::ClickButton(livre->Toolbar1, "Excluir");
    EXPECT_EQ(caixas->LastBox().prompt, "Cadastro excluido com sucesso!");
    // The single blank shows that the seals went together with their authorization.
    EXPECT_EQ(Gravado("AUT-2"), " ");
    // Cleared for a new authorization.
    EXPECT_EQ(livre->txt_identificador.Text(), "0");
    EXPECT_TRUE(Habilitado(*livre, "Salvar"));
    EXPECT_FALSE(Habilitado(*livre, "Excluir"));
}

TEST_F(CadastroLacreTest, TheLookupOpensTheScreenEmptyOrOnTheSealsAuthorization) {
    auto t = Abre();
    // Registered before the click on "Novo", which opens the screen modally and returns only after
    // "Sair".
    telas->ExpectModal<cadastro_lacre>("cadastro_lacre", [](cadastro_lacre& c) {
        EXPECT_FALSE(c.bolExcluir);
        EXPECT_EQ(c.txt_identificador.Text(), "0");
        ui::user::ClickButton(c.Toolbar1, "Sair");
    });
    ui::user::ClickButton(t->Toolbar1, "Novo");
    ASSERT_EQ(Numeros(*t), "1001,1002,1003,1004,1005");  // searched again

    // The third data row, seal 1003. A search leaves no row selected, so the button would have no
    // seal to work on without this click.
    ui::user::ClickCell(t->gradeLacre, t->gradeLacre.RowBase() + 2, t->gradeLacre.ColumnIndex("NumeroLacre"));
    telas->ExpectModal<cadastro_lacre>("cadastro_lacre", [](cadastro_lacre& c) {
        EXPECT_TRUE(c.bolExcluir);
        EXPECT_EQ(c.txt_codigoAutorizacao.Text(), "AUT-1");
        // The whole range of the batch is shown, although just one of its seals was clicked.
        EXPECT_EQ(c.txt_lacreInicial.Text() + "-" + c.txt_lacreFinal.Text(), "1001-1005");
        ui::user::ClickButton(c.Toolbar1, "Sair");
    });
    ui::user::ClickButton(t->Toolbar1, "Autorização");
}

// Adds the link screen, with one technician and three free seals, so that ticking some of them can
// be told from ticking all.
class VinculoLacreTest : public ConsultaLacreTest {
protected:
    void SetUp() override {
        // Has to run first: the updates need employees 5 and 6, and the new seals belong to
        // authorization 1, all of which it inserts.
        ConsultaLacreTest::SetUp();
        // 5 is a technician; 6 is of another category. 1006 and 1007 are free too.
        Db().Exec("UPDATE funcionario SET categoria = '1' WHERE codigo = 5; "
                  "UPDATE funcionario SET categoria = '2' WHERE codigo = 6; "
                  "INSERT INTO tb_lacre VALUES (6, 1, 1006), (7, 1, 1007)");
    }
    // Opens in "Vincular" mode with no technician and an empty grid.
    std::shared_ptr<frm_vincula_lacre> AbreVinculo() {
        auto t = ui::New<frm_vincula_lacre>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // The counterpart of Numeros for the grid of this screen.
    static std::string Grade(const frm_vincula_lacre& t) {
        return ColunaDaGrade(t.gradeLacre, t.gradeLacre.ColumnIndex("NumeroLacre"));
    }
    // The rows' marks, "x" ticked and "-" not.
    static std::string Marcas(const frm_vincula_lacre& t) {
        std::string r;
        // The tick is an icon and not text, so it is recognized by its picture. The image list
        // counts from 1 and the cell's icon from 0, hence the minus one in the comparison.
        const int marca = t.gradeLacre.ColumnIndex("Selecionar");
        for (int l = t.gradeLacre.RowBase(); l < t.gradeLacre.RowBase() + t.gradeLacre.DataRowCount(); ++l)
            r += t.gradeLacre.CellIcon(l, marca) == t.ilsIcons.Index("CHECK") - 1 ? "x" : "-";
        return r;
    }
    // Finds the row by its seal number and clicks its mark, which turns the tick on or off. A
    // number that is not in the grid clicks nothing and raises no error, so check Marcas or the
    // stored links afterwards.
    static void Marca(frm_vincula_lacre& t, const std::string& numero) {
        for (int l = t.gradeLacre.RowBase(); l < t.gradeLacre.RowBase() + t.gradeLacre.DataRowCount(); ++l)
            if (t.gradeLacre.CellText(l, t.gradeLacre.ColumnIndex("NumeroLacre")) == numero)
                ui::user::ClickCell(t.gradeLacre, l, t.gradeLacre.ColumnIndex("Selecionar"));
    }
    // Enter starts the lookup that fills in the name. If the employee is not accepted a message
    // appears, which the caller has to announce first.
    static void Funcionario(frm_vincula_lacre& t, const char* codigo) {
        t.txt_codigoFuncionario.SetText("");
        ui::user::Type(t.txt_codigoFuncionario, codigo);
        ui::user::PressKey(t, ui::vbKeyReturn);
    }
    // One "seal:employee" text per link, sorted as text, so "1001:5" means that seal 1001 is with
    // employee 5.
    std::string Vinculos() {
        return Linhas("SELECT l.numero_lacre || ':' || v.fk_funcionario FROM tb_lacre_funcionario v JOIN tb_lacre l ON "
                      "l.pk_lacre = v.fk_lacre ORDER BY 1");
    }
    // The boxes a save shows, "|"-separated.
    std::string Salva(frm_vincula_lacre& t, int resposta) {
        // Drops earlier boxes so that the text returned holds only those of this save.
        caixas->Clear();
        caixas->ExpectMsgBox(resposta);
        // Only a Yes leads to a second box with the outcome; after a No the question is the last
        // one.
        if (resposta == dlg::vbYes) caixas->ExpectMsgBox();
        ui::user::ClickButton(t.Toolbar1, "Salvar");
        std::string r;
        for (const auto& b : caixas->Boxes()) r += (r.empty() ? "" : "|") + b.prompt;
        return r;
    }
};

TEST_F(VinculoLacreTest, TickedSealsAreLinkedToTheTechnicianThenUnlinked) {
    auto t = AbreVinculo();
    EXPECT_EQ(t->Caption(), "Vincular / desvincular lacres");
    EXPECT_TRUE(t->opt_vincular.Value());
    EXPECT_EQ(t->gradeLacre.ColumnHeaderImage(t->gradeLacre.ColumnIndex("Selecionar")), t->ilsIcons.Index("CHECKHEADER"));
    // Free seals need no technician to be listed.
    ui::user::ClickButton(t->Toolbar1, "Carregar");
    // Free means neither linked nor used. Seal 1003 has no employee but is used, so it is not
    // listed.
    EXPECT_EQ(Grade(*t), "1001,1006,1007");
    EXPECT_EQ(Marcas(*t), "---");
    Marca(*t, "1001");
    // Ticked out of grid order on purpose; the marks are read by row, so the result is still
    // "x-x".
    Marca(*t, "1007");
    Marca(*t, "1006");
    Marca(*t, "1006");  // ticked and unticked again
    EXPECT_EQ(Marcas(*t), "x-x");
    EXPECT_EQ(Grade(*t), "1001,1006,1007");  // a click on a mark edits no text

    Funcionario(*t, "5");
    EXPECT_EQ(t->txt_nomeFuncionario.Text(), "TECNICO CINCO");
    EXPECT_EQ(Grade(*t), "1001,1006,1007");  // "Vincular"'s free seals stay for any technician
    EXPECT_EQ(Salva(*t, dlg::vbYes), "Deseja vincular  os lacres selecionados?|Lacres vinculados com sucesso!");
    // Only the ticked 1001 and 1007 gained a link. 1006 was shown but not ticked, and the links
    // from SetUp are unchanged.
    EXPECT_EQ(Vinculos(), "1001:5|1002:5|1004:5|1005:6|1007:5");
    // The saved seals no longer fit the list, so the grid is emptied and the focus returns to the
    // code box for the next technician.
    EXPECT_EQ(t->gradeLacre.DataRowCount(), 0);
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigoFuncionario);

    // The technician's code stays through the save and the change of mode, so his seals can be
    // loaded without typing it again.
    ui::user::Click(t->opt_desvincular);
    ui::user::ClickButton(t->Toolbar1, "Carregar");
    EXPECT_EQ(Grade(*t), "1001,1002,1007");  // his unused seals: 1004 is used
    Marca(*t, "1001");
    Marca(*t, "1002");
    EXPECT_EQ(Salva(*t, dlg::vbYes), "Deseja desvincular  os lacres selecionados?|Lacres desvinculados com sucesso!");
    // 1007 was listed but not ticked and keeps its link, while 1002, linked since SetUp, loses it.
    EXPECT_EQ(Vinculos(), "1004:5|1005:6|1007:5");
}

TEST_F(VinculoLacreTest, ChecksBeforeTheQuestionAndNothingTicked) {
    auto t = AbreVinculo();
    // The first two cases load seals, so only the employee is missing, and "0" counts as none. The
    // third has an employee but no rows, which brings out the check on the grid.
    struct Caso {
        const char* codigo;
        bool carrega;
        const char* caixa;
    } casos[] = {
        {"", true, "Informe um Funcionário!"},
        {"0", true, "Informe um Funcionário!"},
        {"5", false, "Não há itens na grade!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Each case starts from a cleared screen, so rows loaded by the case before cannot hide
        // the message about the empty grid.
        ui::user::ClickButton(t->Toolbar1, "Limpar Tela");
        // Set without Enter, so no lookup runs; the save checks go by the code alone.
        t->txt_codigoFuncionario.SetText(c.codigo);
        if (c.carrega) ui::user::ClickButton(t->Toolbar1, "Carregar");
        caixas->ExpectMsgBox();
        ui::user::ClickButton(t->Toolbar1, "Salvar");
        EXPECT_EQ(caixas->LastBox().prompt, c.caixa);
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    }

    // Nothing ticked still asks; the controller then writes nothing and says so.
    ui::user::ClickButton(t->Toolbar1, "Carregar");
    // Technician 5 is still in the box from the last case, so the checks pass and only the missing
    // ticks are left to fail.
    EXPECT_EQ(Salva(*t, dlg::vbYes), "Deseja vincular  os lacres selecionados?|Inconsistência ao salvar os dados!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);
    // After a failed save the rows stay, unlike after a successful one.
    EXPECT_EQ(Grade(*t), "1001,1006,1007");
    // A No writes nothing either.
    Marca(*t, "1006");
    EXPECT_EQ(Salva(*t, dlg::vbNo), "Deseja vincular  os lacres selecionados?");
    // Exactly the links of SetUp: neither the save without ticks nor the No changed them.
    EXPECT_EQ(Vinculos(), "1002:5|1004:5|1005:6");
}

TEST_F(VinculoLacreTest, TheGridFollowsTheModeAndTheTechnician) {
    auto t = AbreVinculo();
    // Meant for "Carregar" below. In "Desvincular" mode the list is that of one technician, so
    // loading without one is refused, whereas "Vincular" lists its free seals for nobody in
    // particular.
    caixas->ExpectMsgBox();
    ui::user::Click(t->opt_desvincular);
    ui::user::ClickButton(t->Toolbar1, "Carregar");
    EXPECT_EQ(caixas->LastBox().prompt, "Informe um Técnico válido!");
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigoFuncionario);

    Funcionario(*t, "5");
    ui::user::ClickButton(t->Toolbar1, "Carregar");
    // Technician 5 also has 1004, but it is used and cannot be unlinked.
    EXPECT_EQ(Grade(*t), "1002");
    // Another technician's code: his seals are not the ones shown.
    caixas->ExpectMsgBox();
    Funcionario(*t, "6");  // not a technician: the lookup empties both boxes
    EXPECT_EQ(caixas->LastBox().prompt, "Funcionário não localizado ou inativo no sistema!");
    EXPECT_EQ(t->txt_codigoFuncionario.Text() + t->txt_nomeFuncionario.Text(), "");
    // The rows belonged to the technician before and must not stay on screen without him.
    EXPECT_EQ(t->gradeLacre.DataRowCount(), 0);

    Funcionario(*t, "5");
    ui::user::ClickButton(t->Toolbar1, "Carregar");
    ASSERT_EQ(Grade(*t), "1002");
    // The two modes list different seals, so a change of mode empties the grid. It is tried here
    // towards "Vincular" and a few steps later the other way.
    ui::user::Click(t->opt_vincular);
    EXPECT_EQ(t->gradeLacre.DataRowCount(), 0);
    ui::user::ClickButton(t->Toolbar1, "Carregar");
    ui::user::Click(t->opt_desvincular);
    EXPECT_EQ(t->gradeLacre.DataRowCount(), 0);

    ui::user::ClickButton(t->Toolbar1, "Limpar Tela");
    // Clearing also goes back to the mode in which the screen opens.
    EXPECT_TRUE(t->opt_vincular.Value());
    EXPECT_EQ(t->txt_codigoFuncionario.Text() + t->txt_nomeFuncionario.Text(), "");
}

TEST_F(VinculoLacreTest, TheLookupOpensItThenSearchesAgain) {
    auto t = Abre();
    telas->ExpectModal<frm_vincula_lacre>("frm_vincula_lacre", [](frm_vincula_lacre& v) {
        EXPECT_TRUE(v.opt_vincular.Value());
        // The handler has to close the modal screen so that the lookup can go on.
        ui::user::ClickButton(v.Toolbar1, "Sair");
    });
    ui::user::ClickButton(t->Toolbar1, "Vincular");
    // No search was run before the click, so these rows come from the one the lookup makes after
    // the link screen closes. The list includes 1006 and 1007, which this fixture added.
    EXPECT_EQ(Numeros(*t), "1001,1002,1003,1004,1005,1006,1007");
}

}  // namespace

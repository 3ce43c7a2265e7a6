// The products of a client's controlled-product licence over the real
// licence tables: the list read by the client's code (also one above the
// 16-bit range), the no-products message, a product found by its code or
// through the picker, added and removed with the list read again.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/produtos/cadastro_cliente_licenca_pf_produtos.h>
#include <domain/cadastros/cDPLicencaProdutoPF.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>

namespace {

// Opens the licence's product screen on freshly seeded tables and compares the grid, the entry
// boxes, the message boxes and the link table with fixed strings. Tela gives the screen its client
// before showing it, Enter hands it a product code, and Grade and Vinculos flatten the grid and
// the stored links into text. Grid and table are read apart, so a list that was not read again
// after a change shows up as a difference between them. An expected box or modal has to be
// announced before the step that raises it, because the screen raises it while that step is still
// running.
class LicencaProdutoPFTest : public TelasCadastroTest {
protected:
    // Client 40000 holds licence 1 with product 101; client 50000 licence 2
    // without products. 200 is a product that is not controlled.
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // The link rows hold the key of the controlled-product row, not the product code: (1, 1)
        // ties licence 1 to key 1, which is product '101'. Adding '102' to licence 2 must
        // therefore store 2,2. Product '200' gets no controlled row, so a lookup in the product
        // table alone would wrongly find it.
        Db().Exec("TRUNCATE tb_cliente_licenca_pf_produtos, tb_cliente_licenca_pf, tb_produto_controlado_pf; "
                  "DELETE FROM produto; "
                  "INSERT INTO produto (codigo, subcodigo, descricao) VALUES ('101', 1, 'ACIDO SULFURICO'), "
                  "('102', 2, 'ACETONA'), ('200', 3, 'ARROZ'); "
                  "INSERT INTO tb_produto_controlado_pf (pk_codigo, fk_produto) VALUES (1, '101'), (2, '102'); "
                  "INSERT INTO tb_cliente_licenca_pf (pk_codigo, fk_cliente, licenca_pf) VALUES (1, 40000, 'PF-1'), "
                  "(2, 50000, 'PF-2'); "
                  "INSERT INTO tb_cliente_licenca_pf_produtos VALUES (1, 1)");
    }
    // The client is set before Show because opening the screen already reads the list. The licence
    // text "PF" equals neither seeded licence, yet the tests expect licence 1 or 2, so the client
    // decides which one is found.
    std::shared_ptr<cadastro_cliente_licenca_pf_produtos> Tela(int32_t cliente, const char* mensagem = nullptr) {
        auto t = ui::New<cadastro_cliente_licenca_pf_produtos>();
        t->DPLicencaProdutoPF->DPCliente()->Codigo = cliente;
        t->DPLicencaProdutoPF->Licenca = "PF";
        // The text passed in mensagem is not compared, it just says that a box will come up during
        // Show. The caller checks the wording afterwards through Caixas().
        if (mensagem) caixas->ExpectMsgBox();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Return goes to the form and not to the box, so the focus must be on the code box first for
    // the screen to treat it as the end of the code. What follows depends on the code: a
    // description, a refusal box or the picker.
    static void Enter(cadastro_cliente_licenca_pf_produtos& t, const std::string& codigo) {
        t.txt_codigoProduto.SetText(codigo);
        t.txt_codigoProduto.SetFocus();
        ui::user::PressKey(t, ui::vbKeyReturn);
    }
    static std::string Grade(const cadastro_cliente_licenca_pf_produtos& t) {
        const auto& g = t.grdLicencaProdutosPF;
        std::string r;
        // RowBase is the first data row, so the loop runs over DataRowCount rows from there and an
        // empty grid gives "". One row reads "1,101,ACIDO SULFURICO", and further rows would
        // follow after "|".
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            r += (r.empty() ? "" : "|") + g.CellText(l, "IDProduto") + "," + g.CellText(l, "Codigo") + "," +
                 g.CellText(l, "Descricao");
        return r;
    }
    // Reads the links of both licences, so a change that touched the other client's licence would
    // show too. The sort on both columns keeps the text stable, for example "1,1|2,2".
    std::string Vinculos() {
        return Linhas("SELECT fk_clientelicencapf, fk_tbprodutocontroladopf FROM tb_cliente_licenca_pf_produtos "
                      "ORDER BY 1, 2");
    }
};

TEST_F(LicencaProdutoPFTest, AClientAbove32767OpensItsLicenceThroughTheDisplay) {
    int32_t cliente = 40000;
    std::string licenca = "PF-1", razao = "QUIMICA SUL LTDA";
    // The handler runs inside the display call further down and has to close the screen itself,
    // here with "Sair", or that call would not return.
    telas->ExpectModal<cadastro_cliente_licenca_pf_produtos>(
        "cadastro_cliente_licenca_pf_produtos", [&](cadastro_cliente_licenca_pf_produtos& t) {
            EXPECT_EQ(t.Caption(), "Relação de Produtos Por Licença PF");
            EXPECT_EQ(t.txt_codigoCliente.Text() + "/" + t.txt_clienteLicencaPF.Text() + "/" + t.txt_nomeCliente.Text(),
                      "40000/PF-1/QUIMICA SUL LTDA");
            EXPECT_EQ(Grade(t), "1,101,ACIDO SULFURICO");
            EXPECT_EQ(t.grdLicencaProdutosPF.BackColor(), ui::RGB(233, 237, 244));
            EXPECT_FALSE(t.bolOpcao);
            EXPECT_EQ(t.ActiveControl(), &t.txt_codigoProduto);
            EXPECT_FALSE(t.cmd_adicionar.Enabled() || t.cmd_excluir.Enabled());
            ui::user::ClickButton(t.Toolbar1, "Imprimir");  // no action
            EXPECT_TRUE(t.IsLoaded());
            ui::user::ClickButton(t.Toolbar1, "Sair");
        });
    EXPECT_TRUE(cDisplayCadastros().cadastroLicencaProdutoPF(cliente, licenca, razao));
    EXPECT_EQ(Caixas(), "");
}

TEST_F(LicencaProdutoPFTest, ALicenceWithoutProductsSaysSoAndTakesItsFirstProduct) {
    auto t = Tela(50000, "sem produtos");
    EXPECT_EQ(Caixas(), "Não foram encontrados produtos para esta licença! (48)");
    EXPECT_EQ(Grade(*t), "");
    // The licence key is known even though its list came back empty. The first product added below
    // needs it for its link row.
    EXPECT_EQ(t->IdLicenca(), 2);
    // Caixas() joins the boxes collected so far, so the no-products message must be dropped before
    // the save message can be compared alone.
    caixas->Clear();
    Enter(*t, "102");
    EXPECT_EQ(t->txt_descricaoProduto.Text(), "ACETONA");
    EXPECT_TRUE(t->cmd_adicionar.Enabled());
    EXPECT_EQ(t->ActiveControl(), &t->cmd_adicionar);
    caixas->ExpectMsgBox();
    ui::user::Click(t->cmd_adicionar);
    EXPECT_EQ(Caixas(), "Registro Salvo com Sucesso! (64)");
    EXPECT_EQ(Grade(*t), "2,102,ACETONA");
    EXPECT_EQ(Vinculos(), "1,1|2,2");
    EXPECT_EQ(t->txt_codigoProduto.Text(), "");
    EXPECT_FALSE(t->cmd_adicionar.Enabled());

    // The same product again is refused and the list stays.
    caixas->Clear();
    // The code is accepted again at entry and the add button can be clicked. The duplicate is
    // refused at the add, before a second 2,2 link is stored.
    Enter(*t, "102");
    caixas->ExpectMsgBox();
    ui::user::Click(t->cmd_adicionar);
    EXPECT_EQ(Caixas(), " Produto já inserido para esta licença! (48)");
    EXPECT_EQ(Vinculos(), "1,1|2,2");
    EXPECT_EQ(Grade(*t), "2,102,ACETONA");
}

TEST_F(LicencaProdutoPFTest, ACodeThatIsNoControlledProductIsRefusedAndLettersOpenThePicker) {
    auto t = Tela(40000);
    caixas->ExpectMsgBox();
    Enter(*t, "200");
    EXPECT_EQ(Caixas(), "Código não localizado no cadastro de produtos controlados PF! (48)");
    // A lone "/" means that both boxes are empty: the refused code is wiped as well, and the focus
    // stays there for another try.
    EXPECT_EQ(t->txt_codigoProduto.Text() + "/" + t->txt_descricaoProduto.Text(), "/");
    EXPECT_FALSE(t->cmd_adicionar.Enabled());
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigoProduto);

    bool abriu = false;
    // The picker is closed without choosing a product. The flag proves that the handler ran, since
    // a picker that did not open would leave the grid unchanged too.
    telas->ExpectModal("consulta_produtos", [&](ui::Form& f) {
        abriu = true;
        ui::user::CloseWindow(f);
    });
    caixas->Clear();
    Enter(*t, "ACE");
    EXPECT_TRUE(abriu);
    EXPECT_EQ(Caixas(), "");
    // The picker's closing did not read the list again.
    EXPECT_FALSE(t->bolOpcao);
    EXPECT_EQ(Grade(*t), "1,101,ACIDO SULFURICO");
}

TEST_F(LicencaProdutoPFTest, ADoubleClickedRowCanOnlyBeRemovedAndTheLastOneGoneSaysSo) {
    auto t = Tela(40000);
    ui::user::DoubleClickCell(t->grdLicencaProdutosPF, t->grdLicencaProdutosPF.RowBase(), 2);
    EXPECT_EQ(t->txt_codigoProduto.Text() + "/" + t->txt_descricaoProduto.Text(), "101/ACIDO SULFURICO");
    EXPECT_FALSE(t->txt_codigoProduto.Enabled());
    EXPECT_TRUE(t->cmd_excluir.Enabled());
    EXPECT_FALSE(t->cmd_adicionar.Enabled());
    EXPECT_TRUE(t->Toolbar1.ButtonByCaption("Limpar")->Enabled());
    // "Limpar" gives the selection up without removing the product, which is why the row has to be
    // double-clicked again before "Excluir" can be used.
    ui::user::ClickButton(t->Toolbar1, "Limpar");
    EXPECT_TRUE(t->txt_codigoProduto.Enabled());
    EXPECT_EQ(t->txt_codigoProduto.Text(), "");
    EXPECT_FALSE(t->cmd_excluir.Enabled());

    ui::user::DoubleClickCell(t->grdLicencaProdutosPF, t->grdLicencaProdutosPF.RowBase(), 2);
    // Two boxes come from one click: the removal is confirmed, then the list is read again and,
    // with 101 gone, reports that it is empty.
    caixas->ExpectMsgBox().ExpectMsgBox();
    ui::user::Click(t->cmd_excluir);
    EXPECT_EQ(Caixas(), "Registro Excluido com Sucesso! (64) | Não foram encontrados produtos para esta licença! (48)");
    EXPECT_EQ(Grade(*t), "");
    EXPECT_EQ(Vinculos(), "");
    EXPECT_TRUE(t->txt_codigoProduto.Enabled());
}

}  // namespace

// The three progressive-discount screens over the real discount mapper:
// the leave-field checks of all three, the search with the mass apply, save
// and delete, the tiers of one product and unit, and the table by sale total.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/consultas/consulta_desconto_progressivo_produto.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/produtos/cadastro_desconto_progressivo_produto.h>
#include <screens/registration/produtos/cadastro_desconto_progressivo_valor.h>

#include <domain/produtos/cDPDescontoProgressivoProduto.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>

namespace {

// Boxes are queued on caixas before the action that raises them, and the result is read from the
// grid and from the table. ColunaDaGrade joins one column's cells with commas, and amounts also
// use a decimal comma, so "10,000,10,000,0" is three cells: 10,000, then 10,000, then 0.
class DescontoProgressivoTelasTest : public TelasCadastroTest {
protected:
    // Both tier tables restart their identity because several tests compare keys: the first tier a
    // test inserts must get key 1. The other tables are emptied from the linking ones down to
    // produto, then filled again. Every row that carries a company uses store 3.
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // A1 sold by the unit and, through its bar code, by the box of 12;
        // B2 by the unit only.
        Db().Exec("TRUNCATE tb_desconto_progressivo_produto, tb_desconto_progressivo_valor RESTART IDENTITY; "
                  "DELETE FROM tb_unidadesecundaria_codigobarras; DELETE FROM tb_unidade_secundaria; "
                  "DELETE FROM codigo_barras; DELETE FROM cadastro_unidades; DELETE FROM produto; "
                  "DELETE FROM log_senhas; DELETE FROM dados_impressora; "
                  "INSERT INTO dados_impressora (fk_empresa, decimal_estoque) VALUES (3, 3); "
                  "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'UNIDADE', 'UN'), "
                  "(2, 'CAIXA', 'CX'); "
                  "INSERT INTO produto (codigo, subcodigo, descricao, codigo_unidade, marca, inativo) VALUES "
                  "('A1', 1, 'ARROZ', 1, 'TIO', 0), ('B2', 2, 'FEIJAO', 1, 'KI', 0); "
                  "INSERT INTO tb_unidade_secundaria (pk_codigo, fk_unidade_secundaria, fk_unidade, fator_conversao) "
                  "VALUES (1, 2, 1, 12); INSERT INTO tb_unidadesecundaria_codigobarras (fk_produto, "
                  "fk_unidade_secundaria, fk_codigo_barras, fk_empresa) VALUES ('A1', 1, '789', 3)");
    }
    // The stored product tiers as "product:unit:secondary:quantity:discount".
    std::string Passos() {
        // The casts to float8 drop trailing zeros, so a stored quantity prints as 10. One tier
        // reads "A1,1,f,10,5", rows are joined by a bar, and an empty table gives "". False sorts
        // before true, so a product's own unit comes before its secondary one.
        return Linhas("SELECT fk_produto, fk_unidade, unidade_secundaria, quantidade::float8, "
                      "percentual_desconto::float8 FROM tb_desconto_progressivo_produto "
                      "ORDER BY fk_produto, unidade_secundaria, quantidade");
    }
    // Taking the focus runs the leave check of the box that had it, so a refusal expected there
    // must be queued before this call. SelectAll makes the typed text replace a formatted value
    // such as "0,000". The focus stays in campo, whose own check waits for the next move.
    static void Digita(ui::TextBox& campo, const std::string& texto) {
        ui::user::Focus(campo);
        campo.SelectAll();
        ui::user::Type(campo, texto);
    }
    // Shown modeless so that Show returns and the test can go on driving the screen, also with
    // several open at once.
    template <class T>
    std::shared_ptr<T> Abre() {
        auto t = ui::New<T>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Builds by hand the data object that tells the detail screen which product and unit to show.
    // With secundaria at 0 it is the product's own unit, code 1, "UN". Any other value goes into
    // both unit codes, with "CX" and a factor of 12 fixed, so only code 2 agrees with the rows of
    // SetUp. The description is "ARROZ" for any code, B2 included.
    std::shared_ptr<cadastro_desconto_progressivo_produto> AbreDetalhe(const char* codigo, int32_t secundaria = 0) {
        auto t = ui::New<cadastro_desconto_progressivo_produto>();
        auto d = std::make_shared<cDPDescontoProgressivoProduto>();
        d->DPProduto()->Codigo = codigo;
        d->DPProduto()->Descricao = "ARROZ";
        d->DPProduto()->DPUnidade()->Codigo = secundaria ? secundaria : 1;
        d->DPProduto()->DPUnidade()->Unidade = secundaria ? "CX" : "UN";
        if (secundaria) {
            d->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo = secundaria;
            d->DPUnidadeSecundaria()->FatorConversao = rt::Currency::FromDouble(12);
        }
        // Has to be in place before Show: callers read the loaded tiers as soon as this method
        // returns.
        t->dpDescontoProgressivoProduto = d;
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // The mass screen with "Nome" contains "A": A1 UN, A1 CX, B2 UN.
    std::shared_ptr<consulta_desconto_progressivo_produto> Pesquisa() {
        auto t = Abre<consulta_desconto_progressivo_produto>();
        // The filter combo is left at its initial choice. Both ARROZ and FEIJAO contain an "A",
        // which gives the fixed rows 0, 1 and 2 that the tests address by index.
        Digita(t->utxtCondicao, "A");
        ui::user::Click(t->ubPesquisar);
        return t;
    }
    // A click toggles the check box in column 0, so calling this twice on one row takes the mark
    // off again.
    static void Marca(ui::Grid& g, int linha) { ui::user::ClickCell(g, linha, 0); }
    // Needs at least one marked row, otherwise the button answers with another message. Only the
    // success box is queued, so the three values must also pass the leave checks that run as the
    // focus moves on.
    void Aplica(consulta_desconto_progressivo_produto& t, const char* qtd, const char* desc, const char* apres) {
        Digita(t.utxtQuantidadeVenda, qtd);
        Digita(t.utxtPercentualDesconto, desc);
        Digita(t.utxtPercentualApresentacao, apres);
        caixas->ExpectMsgBox();
        ui::user::Click(t.ubAplicar);
        EXPECT_EQ(caixas->LastBox().prompt, "Valores aplicados com sucesso!");
    }
};

// One table over the three screens: what each amount box refuses when the
// user leaves it; a refusal leaves "0" and keeps the focus.
TEST_F(DescontoProgressivoTelasTest, ChecagensAoSairDosCampos) {
    auto massa = Abre<consulta_desconto_progressivo_produto>();
    auto detalhe = AbreDetalhe("B2");
    auto valor = Abre<cadastro_desconto_progressivo_valor>();
    struct Caso {
        const char* nome;
        ui::Form* tela;
        ui::TextBox* campo;
        // Takes the focus to force the leave check; it sits on the same screen as campo.
        ui::Control* outro;
        const char* digitado;
        const char* mensagem;  // nullptr: accepted
    };
    // The limits differ by box and screen: quantity 0 is refused on the mass screen and accepted
    // on the detail one, while a presentation percentage of 0 passes on all three. The percentages
    // tried, -5 and 101, lie on either side of 0 to 100.
    const Caso casos[] = {
        {"massa qtd 0", massa.get(), &massa->utxtQuantidadeVenda, &massa->utxtCondicao, "0", "Quantidade inválida!"},
        {"detalhe qtd 0", detalhe.get(), &detalhe->txt_QuantidadeVenda, &detalhe->txt_PercentualApresentacao, "0",
         nullptr},
        {"massa desc -5", massa.get(), &massa->utxtPercentualDesconto, &massa->utxtCondicao, "-5",
         "Percentual inválido!"},
        {"massa desc 101", massa.get(), &massa->utxtPercentualDesconto, &massa->utxtCondicao, "101",
         "Percentual inválido!"},
        {"detalhe desc -5", detalhe.get(), &detalhe->txt_PercentualDesconto, &detalhe->txt_QuantidadeVenda, "-5",
         "Percentual inválido!"},
        {"detalhe desc 101", detalhe.get(), &detalhe->txt_PercentualDesconto, &detalhe->txt_QuantidadeVenda, "101",
         "Percentual inválido!"},
        {"valor desc -5", valor.get(), &valor->txt_PercentualDesconto, &valor->txt_ValorVenda, "-5",
         "Percentual inválido!"},
        {"valor desc 101", valor.get(), &valor->txt_PercentualDesconto, &valor->txt_ValorVenda, "101",
         "Percentual inválido!"},
        {"massa apres -5", massa.get(), &massa->utxtPercentualApresentacao, &massa->utxtCondicao, "-5",
         "Percentual inválido!"},
        {"massa apres 0", massa.get(), &massa->utxtPercentualApresentacao, &massa->utxtCondicao, "0", nullptr},
        {"detalhe apres 0", detalhe.get(), &detalhe->txt_PercentualApresentacao, &detalhe->txt_QuantidadeVenda, "0",
         nullptr},
        {"valor apres 0", valor.get(), &valor->txt_PercentualApresentacao, &valor->txt_ValorVenda, "0", nullptr},
        {"valor total -1", valor.get(), &valor->txt_ValorVenda, &valor->txt_PercentualDesconto, "-1",
         "Valor da venda inválido!"},
        // Twenty digits are no amount: refused as the box refuses any
        // other, never an overflow on the way out.
        {"massa qtd 20 dígitos", massa.get(), &massa->utxtQuantidadeVenda, &massa->utxtCondicao,
         "12345678901234567890", "Quantidade inválida!"},
        {"detalhe desc 20 dígitos", detalhe.get(), &detalhe->txt_PercentualDesconto, &detalhe->txt_QuantidadeVenda,
         "12345678901234567890", "Percentual inválido!"},
        {"valor total 20 dígitos", valor.get(), &valor->txt_ValorVenda, &valor->txt_PercentualDesconto,
         "12345678901234567890", "Valor da venda inválido!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The three screens are open together, so the one under test must be active before its
        // boxes take the focus.
        ui::user::Activate(*c.tela);
        Digita(*c.campo, c.digitado);
        // Boxes pile up over the whole table, so each case compares with the count taken just
        // before it.
        const auto antes = caixas->Boxes().size();
        if (c.mensagem) caixas->ExpectMsgBox();
        ui::user::Focus(*c.outro);
        // Stops the test if the count is off. Neighbouring cases share a message, so without this
        // a missing box could go unnoticed: LastBox would still show "Percentual inválido!" from
        // the case before.
        ASSERT_EQ(caixas->Boxes().size(), antes + (c.mensagem ? 1 : 0)) << c.nome;
        if (c.mensagem) {
            EXPECT_EQ(caixas->LastBox().prompt, c.mensagem) << c.nome;
            EXPECT_EQ(c.campo->Text(), "0") << c.nome;
            EXPECT_EQ(c.tela->ActiveControl(), c.campo) << c.nome;
            // 1 is accepted by every box in the table, so the focus can move on without a second
            // message and the next case starts with no refusal pending.
            Digita(*c.campo, "1");  // the box cannot be left before
            ui::user::Focus(*c.outro);
        } else {
            EXPECT_NE(c.tela->ActiveControl(), c.campo) << c.nome;
        }
    }
    // These two boxes last received an accepted "0", and leaving them formatted it: three decimals
    // for the quantity, two for the presentation percentage. A refusal leaves a bare "0" instead.
    EXPECT_EQ(detalhe->txt_QuantidadeVenda.Text(), "0,000");
    EXPECT_EQ(massa->utxtPercentualApresentacao.Text(), "0,00");
}

TEST_F(DescontoProgressivoTelasTest, PesquisaPorCodigoComLetras) {
    auto t = Abre<consulta_desconto_progressivo_produto>();
    ui::user::ChooseItem(t->ucboFiltro, "Código");
    Digita(t->utxtCondicao, "AB");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubPesquisar);
    EXPECT_EQ(caixas->LastBox().prompt, "Código inválido!");
    // The screen has just been opened and has listed nothing before, so zero rows shows that the
    // refused text led to no listing.
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 0);
}

// The tiers are store 3's, and store 7 buys the same products from others:
// a search by supplier or manufacturer lists what store 3 buys from them.
TEST_F(DescontoProgressivoTelasTest, PesquisaPorFornecedorOuFabricanteDaLoja) {
    // Supplier 5 serves A1 to store 3 and B2 to store 7, so searching for 5 must give A1 alone,
    // twice because it has a unit row and a box row. Manufacturer 8 is the mirror case: B2 for
    // store 3, A1 for store 7, so only B2 may appear.
    Db().Exec("DELETE FROM fornecedor_produtos; DELETE FROM fabricante_produtos; "
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
              "('A1', 3, 5, 1), ('B2', 3, 6, 1), ('B2', 7, 5, 1); "
              "INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante, principal) VALUES "
              "('B2', 3, 8, 1), ('A1', 7, 8, 1)");
    const struct {
        const char *filtro, *codigo, *produtos;
    } casos[] = {{"Código Fornecedor", "5", "A1,A1"}, {"Código Fornecedor", "6", "B2"}, {"Fabricante", "8", "B2"}};
    auto t = Abre<consulta_desconto_progressivo_produto>();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.filtro) + " " + c.codigo);
        ui::user::ChooseItem(t->ucboFiltro, c.filtro);
        Digita(t->utxtCondicao, c.codigo);
        ui::user::Click(t->ubPesquisar);
        EXPECT_EQ(ColunaDaGrade(t->ufgListagem, 1), c.produtos);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(DescontoProgressivoTelasTest, AplicarEmTodosESalvarUmPassoPorProdutoEUnidade) {
    auto t = Pesquisa();
    auto& g = t->ufgListagem;
    // The rest of the test addresses rows by index, so a different listing ends it here.
    ASSERT_EQ(ColunaDaGrade(g, 1), "A1,A1,B2");
    // The box row carries its conversion factor after the description, which tells the two A1 rows
    // apart; column 6 holds the same factor as a number.
    EXPECT_EQ(ColunaDaGrade(g, 2), "ARROZ,ARROZ | 12,FEIJAO");
    EXPECT_EQ(ColunaDaGrade(g, 6), "1,12,1");
    // A row without an applied tier shows a bare 0, while an applied one shows the formatted
    // "10,000".
    EXPECT_EQ(ColunaDaGrade(g, 7), "0,0,0");
    EXPECT_FALSE(t->ubSalvar.Visible());
    EXPECT_FALSE(t->lblF6.Visible());
    // F6 is tied to the save, which is hidden until something is applied; no box is queued because
    // the key must do nothing here.
    ui::user::PressKey(*t, ui::vbKeyF6);  // idle: no box

    caixas->ExpectMsgBox();
    ui::user::Click(t->ubAplicar);
    EXPECT_EQ(caixas->LastBox().prompt, "Selecione um item na grade!");

    Marca(g, 0);
    Marca(g, 1);
    Aplica(*t, "10", "5", "2");
    EXPECT_TRUE(t->ubSalvar.Visible());
    EXPECT_EQ(ColunaDaGrade(g, 7), "10,000,10,000,0");
    EXPECT_EQ(ColunaDaGrade(g, 8), "5,00000,5,00000,0");

    // A row marked after the apply holds no tier: refused, nothing stored.
    Marca(g, 2);
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(caixas->LastBox().prompt, "Quantidade da venda não definida! Confira os seus dados.");
    // Rows 0 and 1 are marked and hold valid tiers, yet neither is stored: one marked row without
    // a quantity refuses the whole save.
    EXPECT_EQ(Passos(), "");

    // The second click takes the mark off row 2; left on, the save would be refused again.
    Marca(g, 2);
    // The first box is the question, answered Yes; the second reports the result.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Passos(), "A1,1,f,10,5|A1,2,t,10,5");
    EXPECT_EQ(ColunaDaGrade(g, 7), "10,000,10,000,0");  // the grid stays

    // The second apply changes only the rows marked then.
    Marca(g, 0);
    // The save left rows 0 and 1 marked, so the click above unmarked row 0. With this one, rows 1
    // and 2 are marked: 20 goes to those two and row 0 keeps its 10.
    Marca(g, 2);
    Aplica(*t, "20", "7", "3");
    EXPECT_EQ(ColunaDaGrade(g, 7), "10,000,20,000,20,000");
    EXPECT_EQ(ColunaDaGrade(g, 9), "2,00,3,00,3,00");

    // A new search hides "Salvar" again.
    ui::user::Click(t->ubPesquisar);
    EXPECT_FALSE(t->ubSalvar.Visible());
    // A1 has stored tiers of 10 by now, but the new listing shows 0: this grid holds the values
    // being applied, not the stored ones.
    EXPECT_EQ(ColunaDaGrade(g, 7), "0,0,0");
}

TEST_F(DescontoProgressivoTelasTest, ExcluirTodosOsPassosOuSoAQuantidadeAplicada) {
    // A1 has two tiers by the unit and one by the box, B2 two by the unit, so a delete that
    // reaches too far, into another unit or quantity, shows up in Passos.
    Db().Exec("INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, "
              "fator_conversao, quantidade, percentual_desconto, percentual_apresentacao) VALUES "
              "(3, 'A1', 1, false, 1, 10, 3, 0), (3, 'A1', 1, false, 1, 20, 6, 0), (3, 'A1', 2, true, 12, 2, 4, 0), "
              "(3, 'B2', 1, false, 1, 5, 2, 0), (3, 'B2', 1, false, 1, 15, 4, 0)");
    auto t = Pesquisa();
    auto& g = t->ufgListagem;
    // F5 works at once, before any apply.
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF5);
    EXPECT_EQ(caixas->LastBox().prompt, "Selecione um item na grade!");

    Marca(g, 0);  // A1 by the unit, never applied: all its tiers
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF5);
    // Both unit tiers of A1, 10 and 20, are gone; its box tier of 2 belongs to another row of the
    // grid and stays.
    EXPECT_EQ(Passos(), "A1,2,t,2,4|B2,1,f,5,2|B2,1,f,15,4");

    // A1 by the unit has no stored tiers left, so the outcome below rests on row 2 alone.
    Marca(g, 0);
    Marca(g, 2);  // B2 applied at 5: only that quantity
    Aplica(*t, "5", "1", "0");
    // After No there is no result box, so just one is queued. The marks and the applied quantity
    // survive, which lets the next F5 ask again for the same rows.
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::PressKey(*t, ui::vbKeyF5);
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma a exclusão deste registro ?");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF5);
    EXPECT_EQ(Passos(), "A1,2,t,2,4|B2,1,f,15,4");
}

TEST_F(DescontoProgressivoTelasTest, DetalheDeProdutoSemPassosEUnidadeSecundariaApartada) {
    auto vazio = AbreDetalhe("B2");
    EXPECT_EQ(vazio->ufgListagem.DataRowCount(), 0);
    EXPECT_EQ(vazio->txt_codigo.Text(), "B2");
    // An empty product still gets formatted zeros, with three decimals for the quantity, five for
    // the discount and two for the presentation percentage.
    EXPECT_EQ(vazio->txt_QuantidadeVenda.Text(), "0,000");
    EXPECT_EQ(vazio->txt_PercentualDesconto.Text(), "0,00000");
    EXPECT_EQ(vazio->txt_PercentualApresentacao.Text(), "0,00");
    vazio->Unload();

    // The same product gets a tier in its own unit and one in the box, so each opening below must
    // list only one of them: 10 for the unit, 2 for the box.
    Db().Exec("INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, "
              "fator_conversao, quantidade, percentual_desconto, percentual_apresentacao) VALUES "
              "(3, 'A1', 1, false, 1, 10, 3, 1), (3, 'A1', 2, true, 12, 2, 4, 0)");
    auto principal = AbreDetalhe("A1");
    EXPECT_EQ(ColunaDaGrade(principal->ufgListagem, 1), "10,000");
    EXPECT_EQ(ColunaDaGrade(principal->ufgListagem, 2), "3,00000");
    principal->Unload();
    auto caixa = AbreDetalhe("A1", 2);
    EXPECT_EQ(ColunaDaGrade(caixa->ufgListagem, 1), "2,000");
    EXPECT_EQ(caixa->txt_unidade.Text(), "CX");
}

TEST_F(DescontoProgressivoTelasTest, DetalheAdicionaAtualizaMantendoAChaveESalva) {
    Db().Exec("INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, "
              "fator_conversao, quantidade, percentual_desconto, percentual_apresentacao) VALUES "
              "(3, 'A1', 1, false, 1, 10, 3, 1)");
    auto t = AbreDetalhe("A1");
    auto& g = t->ufgListagem;
    // Column 4 holds the stored key, which is 1 after the identity restart; a row not saved yet
    // shows 0 there.
    ASSERT_EQ(ColunaDaGrade(g, 4), "1");

    Digita(t->txt_QuantidadeVenda, "20");
    // A discount of 0 passes the leave check, with no box queued for it, and is refused only by
    // the button, which sends the focus back to the box.
    Digita(t->txt_PercentualDesconto, "0");
    caixas->ExpectMsgBox();
    ui::user::Click(t->cmdAdicionar);
    EXPECT_EQ(caixas->LastBox().prompt, "Informe o percentual do desconto!");
    EXPECT_EQ(t->ActiveControl(), &t->txt_PercentualDesconto);
    Digita(t->txt_PercentualDesconto, "6");
    Digita(t->txt_PercentualApresentacao, "0");
    ui::user::Click(t->cmdAdicionar);
    // The new tier goes after the existing rows; sorting by quantity happens only when the grid is
    // loaded.
    EXPECT_EQ(ColunaDaGrade(g, 1), "10,000,20,000");
    EXPECT_EQ(ColunaDaGrade(g, 4), "1,0");

    // The stored row changed keeps its key, so the save updates it.
    ui::user::DoubleClickCell(g, 0, 1);
    EXPECT_EQ(t->cmdAdicionar.Caption(), "Atualizar");
    Digita(t->txt_PercentualDesconto, "4");
    ui::user::Click(t->cmdAdicionar);
    EXPECT_EQ(t->cmdAdicionar.Caption(), "Adicionar");
    EXPECT_EQ(ColunaDaGrade(g, 4), "1,0");
    EXPECT_EQ(ColunaDaGrade(g, 2), "4,00000,6,00000");

    // Marks just the new row, yet the save below also writes the changed discount of row 0, so
    // saving covers the whole grid. The mark is there to show that the reload clears it.
    Marca(g, 1);
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    // Key 1 is still the tier of 10, now at 4 %, and the new tier of 20 got key 2: the changed row
    // was updated in place, not inserted again.
    EXPECT_EQ(Linhas("SELECT pk_desconto_progressivo_produto, quantidade::float8, percentual_desconto::float8 "
                     "FROM tb_desconto_progressivo_produto ORDER BY 1"),
              "1,10,4|2,20,6");
    // Reloaded from the stored tiers (highest quantity first), unchecked.
    EXPECT_EQ(ColunaDaGrade(g, 4), "2,1");
    EXPECT_EQ(ColunaDaGrade(g, 0), "False,False");
}

TEST_F(DescontoProgressivoTelasTest, DetalheDeleteEGradeVazia) {
    Db().Exec("INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, "
              "fator_conversao, quantidade, percentual_desconto, percentual_apresentacao) VALUES "
              "(3, 'A1', 1, false, 1, 10, 3, 1)");
    auto t = AbreDetalhe("A1");
    auto& g = t->ufgListagem;
    Digita(t->txt_QuantidadeVenda, "5");
    Digita(t->txt_PercentualDesconto, "1");
    ui::user::Click(t->cmdAdicionar);
    // The deletes below depend on this order: row 0 is stored under key 1, row 1 is new with key
    // 0.
    ASSERT_EQ(ColunaDaGrade(g, 4), "1,0");

    ui::user::DeleteRow(g, 1);  // never saved: no question
    EXPECT_EQ(ColunaDaGrade(g, 4), "1");
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::DeleteRow(g, 0);  // stored: the question, No keeps it
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma a exclusão deste registro ?");
    EXPECT_EQ(ColunaDaGrade(g, 4), "1");
    EXPECT_EQ(Passos(), "A1,1,f,10,3");

    // One box only: deleting a row asks but reports nothing afterwards. The stored tier goes at
    // once, before any save.
    caixas->ExpectMsgBox(dlg::vbYes);
    ui::user::DeleteRow(g, 0);
    EXPECT_EQ(g.DataRowCount(), 0);
    EXPECT_EQ(Passos(), "");
    // With an empty grid the save refuses straight away, without asking for confirmation first.
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(caixas->LastBox().prompt, "Nenhum item lançado, confira os seus dados!");
}

TEST_F(DescontoProgressivoTelasTest, TabelaPorTotalDaVenda) {
    Db().Exec("INSERT INTO tb_desconto_progressivo_valor (fk_empresa, valor, percentual_desconto, "
              "percentual_apresentacao) VALUES (3, 100, 2, 1), (3, 300, 5, 3), (3, 200, 4, 2)");
    auto t = Abre<cadastro_desconto_progressivo_valor>();
    auto& g = t->ufgListagem;
    // The rows were inserted as 100, 300, 200; the screen loads them with the highest total first.
    EXPECT_EQ(ColunaDaGrade(g, 1), "300,00,200,00,100,00");

    // A text that is no number reaches "Adicionar" only from code.
    ui::user::Focus(t->txt_PercentualDesconto);
    // The focus is already on the other box, so the click does not run the leave check of this one
    // and the text meets the button's own check. The wording proves which check answered:
    // "inválida" here, "inválido" when leaving the box.
    t->txt_ValorVenda.SetText("abc");
    caixas->ExpectMsgBox();
    ui::user::Click(t->cmdAdicionar);
    EXPECT_EQ(caixas->LastBox().prompt, "Valor da venda inválida!");
    EXPECT_EQ(t->ActiveControl(), &t->txt_ValorVenda);
    // The refusal put the focus in this box, so a number has to be back in it before the focus
    // moves on.
    t->txt_ValorVenda.SetText("0,00");

    // No question is queued although the row is stored: this screen only notes the removal until
    // the save.
    ui::user::DeleteRow(g, 1);  // 200 leaves the grid only
    EXPECT_EQ(ColunaDaGrade(g, 1), "300,00,100,00");
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(caixas->LastBox().prompt, "Deseja salvar estes registros?");
    // After No the table still has its three rows, while the grid goes on showing two.
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_desconto_progressivo_valor"), "3");

    Digita(t->txt_ValorVenda, "150");
    Digita(t->txt_PercentualDesconto, "3");
    ui::user::Click(t->cmdAdicionar);
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF6);
    // One save carries out both pending changes: 200 is removed and 150 inserted.
    EXPECT_EQ(Linhas("SELECT valor::float8 FROM tb_desconto_progressivo_valor ORDER BY valor"), "100|150|300");
    t->Unload();
    auto de_novo = Abre<cadastro_desconto_progressivo_valor>();
    EXPECT_EQ(ColunaDaGrade(de_novo->ufgListagem, 1), "300,00,150,00,100,00");
}

// Both tier screens, three tiers on screen, the middle one loaded for
// editing: a Delete elsewhere in the grid leaves "Atualizar" on that tier,
// a Delete of the tier itself ends the edit. The product screen deletes a
// stored tier at once, the sale-total screen with the next save.
TEST_F(DescontoProgressivoTelasTest, DeleteDuranteAEdicaoNaoDesviaOAtualizar) {
    Db().Exec("INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, "
              "fator_conversao, quantidade, percentual_desconto, percentual_apresentacao) VALUES "
              "(3, 'A1', 1, false, 1, 30, 9, 0), (3, 'A1', 1, false, 1, 20, 6, 0), (3, 'A1', 1, false, 1, 10, 3, 0); "
              "INSERT INTO tb_desconto_progressivo_valor (fk_empresa, valor, percentual_desconto, "
              "percentual_apresentacao) VALUES (3, 300, 9, 0), (3, 200, 6, 0), (3, 100, 3, 0)");
    // Load the middle tier, delete the first, type 7 % and press the button.
    auto corre = [&](auto& t, bool perguntaAoApagar) {
        auto& g = t.ufgListagem;
        ui::user::DoubleClickCell(g, 1, 1);
        ASSERT_EQ(t.cmdAdicionar.Caption(), "Atualizar");
        if (perguntaAoApagar) caixas->ExpectMsgBox(dlg::vbYes);
        // The tier in edit moves from row 1 to row 0. An edit remembered by row number would now
        // write over the last tier, 10 on one screen and 100 on the other.
        ui::user::DeleteRow(g, 0);
        EXPECT_EQ(t.cmdAdicionar.Caption(), "Atualizar");
        Digita(t.txt_PercentualDesconto, "7");
        ui::user::Click(t.cmdAdicionar);
        // Two rows left means the button changed the loaded tier; adding one would give three.
        EXPECT_EQ(g.DataRowCount(), 2);
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        ui::user::PressKey(t, ui::vbKeyF6);
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    };

    auto produto = AbreDetalhe("A1");
    // The keys follow the insert order: 30 has key 1, 20 has key 2 and 10 has key 3.
    ASSERT_EQ(ColunaDaGrade(produto->ufgListagem, 1), "30,000,20,000,10,000");
    corre(*produto, true);
    // The tier of 20 changed under its own key; the one of 10 untouched.
    EXPECT_EQ(Linhas("SELECT pk_desconto_progressivo_produto, quantidade::float8, percentual_desconto::float8 "
                     "FROM tb_desconto_progressivo_produto ORDER BY quantidade DESC"),
              "2,20,7|3,10,3");

    auto valor = Abre<cadastro_desconto_progressivo_valor>();
    ASSERT_EQ(ColunaDaGrade(valor->ufgListagem, 1), "300,00,200,00,100,00");
    caixas->Clear();
    corre(*valor, false);
    // The tier of 300 left the table with the save inside corre, together with the change of 200
    // to 7 %.
    EXPECT_EQ(Linhas("SELECT valor::float8, percentual_desconto::float8 FROM tb_desconto_progressivo_valor "
                     "ORDER BY valor DESC"),
              "200,7|100,3");

    // The tier in edit deleted: the button adds again, nothing is overwritten.
    caixas->Clear();
    // The save reloaded the product grid, so row 0 is now the tier of 20 and row 1 the tier of 10.
    ui::user::DoubleClickCell(produto->ufgListagem, 1, 1);
    caixas->ExpectMsgBox(dlg::vbYes);
    ui::user::DeleteRow(produto->ufgListagem, 1);
    EXPECT_EQ(produto->cmdAdicionar.Caption(), "Adicionar");
    // The boxes still hold the values loaded from the deleted tier, so the same 10 comes back as a
    // new row with key 0 while 20 keeps key 2.
    ui::user::Click(produto->cmdAdicionar);
    EXPECT_EQ(ColunaDaGrade(produto->ufgListagem, 1), "20,000,10,000");
    EXPECT_EQ(ColunaDaGrade(produto->ufgListagem, 4), "2,0");
    // The marked tiers deleted by Excluir reload the grid: the edit ends too.
    ui::user::DoubleClickCell(produto->ufgListagem, 1, 1);
    // The marked row is not the one in edit. Excluir removes the stored 20, and the reload drops
    // the unsaved 10, so the edit has no row left to go back to.
    Marca(produto->ufgListagem, 0);
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(*produto, ui::vbKeyF5);
    EXPECT_EQ(produto->cmdAdicionar.Caption(), "Adicionar");
    EXPECT_EQ(Passos(), "");

    ui::user::Activate(*valor);
    ui::user::DoubleClickCell(valor->ufgListagem, 0, 1);
    ui::user::DeleteRow(valor->ufgListagem, 0);
    EXPECT_EQ(valor->cmdAdicionar.Caption(), "Adicionar");
    // The 200 returns behind the 100, in order of entry, since nothing has reloaded this grid.
    ui::user::Click(valor->cmdAdicionar);
    EXPECT_EQ(ColunaDaGrade(valor->ufgListagem, 1), "100,00,200,00");
}

TEST_F(DescontoProgressivoTelasTest, DetalheAbertoRecarregaParaOutraLinha) {
    Db().Exec("INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, "
              "fator_conversao, quantidade, percentual_desconto, percentual_apresentacao) VALUES "
              "(3, 'A1', 1, false, 1, 10, 3, 1), (3, 'B2', 1, false, 1, 7, 2, 0)");
    auto t = Pesquisa();
    ui::user::DoubleClickCell(t->ufgListagem, 0, 1);
    auto detalhe = t->TelaDetalhe();
    ASSERT_TRUE(detalhe && detalhe->IsLoaded());
    EXPECT_EQ(detalhe->txt_codigo.Text(), "A1");
    EXPECT_EQ(ColunaDaGrade(detalhe->ufgListagem, 1), "10,000");
    // The detail screen came to the front, so the search screen must be active again before its
    // grid is used.
    ui::user::Activate(*t);
    ui::user::DoubleClickCell(t->ufgListagem, 2, 1);
    // The same form object is filled again, so the product it saves under must change along with
    // what it shows.
    EXPECT_EQ(t->TelaDetalhe(), detalhe);
    EXPECT_EQ(detalhe->txt_codigo.Text(), "B2");
    EXPECT_EQ(ColunaDaGrade(detalhe->ufgListagem, 1), "7,000");
    // Its save goes under B2, whatever it was opened for first.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(*detalhe, ui::vbKeyF6);
    // Had the save kept the first product, the tier of 7 would appear under A1; each product still
    // has just its own tier.
    EXPECT_EQ(Passos(), "A1,1,f,10,3|B2,1,f,7,2");
}

TEST_F(DescontoProgressivoTelasTest, MembrosDoDisplay) {
    cDisplayCadastros display;
    // The handler is registered before the call because a modal screen holds its caller until it
    // closes; unloading it here lets the call return.
    telas->ExpectModal("cadastro_desconto_progressivo_valor", [](ui::Form& f) {
        EXPECT_TRUE(f.IsShownModally());
        f.Unload();
    });
    display.CadastroDescontoProgressivoValor();
    struct Caso {
        std::function<void()> chama;
        const char* legenda;
    };
    // The wrapping lambdas give the members one signature; InativacaoProdutos also returns a
    // result, which is checked on both calls.
    const Caso casos[] = {
        {[&] { display.ConsultaDescontoProgressivoProduto(); }, "Desconto progressivo - Por Produto"},
        {[&] { EXPECT_TRUE(display.InativacaoProdutos()); }, "Liberações/Bloqueios de Produtos"},
    };
    for (const auto& c : casos) {
        c.chama();
        ui::Form* tela = ui::FindOpenForm(c.legenda);
        ASSERT_NE(tela, nullptr) << c.legenda;
        EXPECT_FALSE(tela->IsShownModally()) << c.legenda;
        c.chama();  // shown again: the same screen comes forward
        // Comparing pointers shows that the second call created no other form with that caption in
        // its place.
        EXPECT_EQ(ui::FindOpenForm(c.legenda), tela) << c.legenda;
    }
}

}  // namespace

// The own-consumption entry over the real product, stock, inventory and
// consumption tables: the two modes, the product lookup, the quantity and
// launch checks, the save and delete checks, and a save and a delete that
// move the stock.
#include "ConsumoTest.h"

#include <dlg/Dialogs.h>
#include <testsupport/TwoStores.h>
#ifdef HOLVEX_COM_QT
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>
#endif

namespace {

constexpr const char* kEncerrado =
    "O inventário para este período já foi encerrado!\rFaça manutenção do inventário antes de continuar!";

class MovimentoConsumoTest : public ConsumoTest {
protected:
    static bool Habilitado(movimento_consumo& t, const char* botao) { return t.Toolbar1.ButtonByKey(botao)->Enabled(); }
};

TEST_F(MovimentoConsumoTest, ANewMovementShowsTheUserAndOnlyItsSave) {
    auto t = AbreEntrada();
    EXPECT_EQ(t->txt_codigoResponsavel.Text(), "5");
    EXPECT_EQ(t->txt_nomeResponsavel.Text(), "MARTA");
    EXPECT_EQ(t->txt_identificador.Text(), "");
    EXPECT_EQ(t->msk_dataEmissao.Text(), "__/__/____");
    EXPECT_TRUE(Habilitado(*t, "Salvar"));
    EXPECT_FALSE(Habilitado(*t, "Excluir"));
    EXPECT_FALSE(Habilitado(*t, "Imprimir"));
    EXPECT_TRUE(t->fraItens.Enabled());
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Enter on the code: an empty one opens the lookup of consumption products;
// a code of no consumption product (or no choice) is reported with what was
// typed. The name found before goes as soon as another code is typed: it
// is no name of that code.
TEST_F(MovimentoConsumoTest, TheProductIsFoundAmongConsumptionProducts) {
    auto t = AbreEntrada();
    Escreve(t->txt_codigoProduto, "C1");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->txt_nomeProduto.Text(), "PRODUTO C1");
    EXPECT_EQ(t->txt_unidade.Text(), "UN");
    EXPECT_EQ(t->lbl_informacaoQuantidade.Caption(), "Quantidade Disponível: 10,0000");
    EXPECT_EQ(t->ActiveControl(), &t->txt_quantidade);

    struct Caso {
        const char* digitado;
        const char* escolhido;  // in the lookup; nullptr: none
        const char* mensagem;
    } casos[] = {
        {"R1", nullptr, "Produto Código: R1 não localizado como Consumo!"},
        {"", nullptr, "Produto Código:  não localizado como Consumo!"},
        {"", "R1", "Produto Código:  não localizado como Consumo!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        lookups->produto.reset();
        if (c.escolhido) lookups->Escolhe(c.escolhido);
        const int antes = lookups->chamadas;
        Escreve(t->txt_codigoProduto, c.digitado);
        caixas->ExpectMsgBox();
        ui::user::Keystroke(*t, ui::vbKeyReturn);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_EQ(lookups->chamadas - antes, std::string(c.digitado).empty() ? 1 : 0);
        EXPECT_EQ(t->txt_nomeProduto.Text(), "");
        EXPECT_EQ(t->ActiveControl(), &t->txt_codigoProduto);
    }
    EXPECT_EQ(lookups->tipoPedido, "C");
    lookups->Escolhe("12");
    Escreve(t->txt_codigoProduto, "");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->txt_codigoProduto.Text(), "12");
    EXPECT_EQ(t->txt_nomeProduto.Text(), "PRODUTO 12");
}

// Enter on the quantity accepts only a number above zero; the launch
// refuses an empty quantity and one of zero or less (a negative one would
// put stock back), and a code already in the grid, but not one that only
// contains or is contained in another.
TEST_F(MovimentoConsumoTest, QuantityAndLaunchChecks) {
    auto t = AbreEntrada();
    Escreve(t->txt_codigoProduto, "C1");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    for (const char* q : {"0", "abc", "-2", "", "12.5", "1.2.3"}) {
        SCOPED_TRACE(q);
        Escreve(t->txt_quantidade, q);
        caixas->ExpectMsgBox();
        ui::user::Keystroke(*t, ui::vbKeyReturn);
        EXPECT_EQ(caixas->LastBox().prompt, "Informe uma quantidade válida para o produto!");
        EXPECT_EQ(t->ActiveControl(), &t->txt_quantidade);
    }
    Escreve(t->txt_quantidade, "2");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->ActiveControl(), &t->cmd_lancar);

    struct Caso {
        const char* quantidade;
        const char* mensagem;
    } recusas[] = {
        {"", "Informe uma quantidade válida!"},
        {"0", "Dados Inválidos para o lançamento do produto!"},  // "0,0000" once the field is left
        {"-2", "Dados Inválidos para o lançamento do produto!"},
        {"-0,5", "Dados Inválidos para o lançamento do produto!"},
        // Not Brazilian numbers: never 125 or 123 taken out of the stock.
        {"12.5", "Informe uma quantidade válida!"},
        {"1.2.3", "Informe uma quantidade válida!"},
        {"abc", "Informe uma quantidade válida!"},
    };
    for (const auto& c : recusas) {
        SCOPED_TRACE(c.quantidade);
        Escreve(t->txt_codigoProduto, "C1");
        ui::user::Keystroke(*t, ui::vbKeyReturn);
        caixas->ExpectMsgBox();
        Escreve(t->txt_quantidade, c.quantidade);
        ui::user::Click(t->cmd_lancar);
        if (std::string(c.quantidade) == "0") {
            EXPECT_EQ(t->txt_quantidade.Text(), "0,0000");
        }
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_EQ(t->gradeProdutos.DataRowCount(), 0);
    }

    Lanca(*t, "12", "3");
    caixas->ExpectMsgBox();
    Lanca(*t, "12", "4");
    EXPECT_EQ(caixas->LastBox().prompt, "Produto código: 12 já lançado na grade!");
    Lanca(*t, "123", "1,5");
    Lanca(*t, "C1", "2");
    EXPECT_EQ(Codigos(t->gradeProdutos), "12=3,0000|123=1,5000|C1=2,0000|");
    EXPECT_EQ(t->txt_codigoProduto.Text(), "");
    EXPECT_EQ(t->lbl_informacaoQuantidade.Caption(), "");
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigoProduto);
    // One row removed of three: the next launch is the new third row.
    ui::user::DeleteRow(t->gradeProdutos, t->gradeProdutos.RowBase() + 1);
    // A code of no consumption product, or one typed over the product found
    // and not looked up, launches nothing: the launch looks it up first.
    caixas->ExpectMsgBox().ExpectMsgBox();
    Lanca(*t, "R1", "1");
    EXPECT_EQ(caixas->LastBox().prompt, "Produto Código: R1 não localizado como Consumo!");
    Escreve(t->txt_codigoProduto, "123");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    Escreve(t->txt_codigoProduto, "R1");
    Escreve(t->txt_quantidade, "1");
    caixas->ExpectMsgBox();
    ui::user::Click(t->cmd_lancar);
    EXPECT_EQ(caixas->LastBox().prompt, "Produto Código: R1 não localizado como Consumo!");
    EXPECT_EQ(Codigos(t->gradeProdutos), "12=3,0000|C1=2,0000|");
}

// The checks before a save, in order; a filled date that names no day is
// refused like an empty one; the inventory's month and earlier months are
// refused, the next passes.
TEST_F(MovimentoConsumoTest, SaveChecks) {
    auto t = AbreEntrada();
    struct Caso {
        const char* data;
        bool comItem;
        const char* inventarios;
        const char* mensagem;  // the last box; nullptr: the save question came
    } casos[] = {
        {"", true, "", "Informe a data de emissão!"},
        {"31022024", true, "", "Informe a data de emissão!"},
        {"1506", true, "", "Informe a data de emissão!"},
        {"21062024", true, "", "Data de emissão maior que a data atual!"},
        {"20062024", false, "", "Não existem produtos lançados!"},
        {"20062024", true, "", nullptr},
        {"15052024", true, "(1, '2024-05-01', 1)", kEncerrado},
        {"30042024", true, "(1, '2024-05-01', 1)", kEncerrado},
        {"01062024", true, "(1, '2024-05-01', 1)", nullptr},
        {"31052024", true, "(1, '2024-04-01', 2), (2, '2024-05-01', 2)", kEncerrado},
        {"01062024", true, "(1, '2024-04-01', 2), (2, '2024-05-01', 2)", nullptr},
    };
    Lanca(*t, "C1", "2");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.data) + " " + c.inventarios);
        Db().Exec("DELETE FROM tb_inventario");
        if (*c.inventarios)
            Db().Exec("INSERT INTO tb_inventario (pk_inventario, data_inventario, situacao, fk_empresa) SELECT k, "
                      "d::date, s, 3 FROM (VALUES " + std::string(c.inventarios) + ") v(k, d, s)");
        if (!c.comItem) ui::user::DeleteRow(t->gradeProdutos, t->gradeProdutos.RowBase());
        Data(*t, c.data);
        caixas->Clear();
        caixas->ExpectMsgBox(c.mensagem ? dlg::vbOK : dlg::vbNo);
        ui::user::PressKey(*t, ui::vbKeyF6);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem ? c.mensagem : "Deseja salvar o Movimento Consumo?");
        if (!c.comItem) Lanca(*t, "C1", "2");
    }
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_movimentacao_consumo"), "0");
}

// Store 4's movement 50 (replicated here with its items and stock) is not
// opened from store 3: the screen shows no movement, and the delete is
// refused before it could give store 4's quantity to store 3's stock.
TEST_F(MovimentoConsumoTest, AnotherStoresMovementIsNotOpenedNorDeleted) {
    testsupport::CopyStoreRows(Db(), "estoque", 3, 4);
    Db().Exec("INSERT INTO tb_movimentacao_consumo (pk_movimentacaoconsumo, fk_empresa, fk_usuario, data_emissao, "
              "observacao) VALUES (50, 4, 7, '2024-06-10', 'DA LOJA 4'); INSERT INTO tb_item_movimentacaoconsumo "
              "(pk_item, fk_movimentacaoconsumo, fk_produto, quantidade) VALUES (500, 50, 'C1', 3)");
    testsupport::StoreChangeRecorder loja4(Db(), {"tb_movimentacao_consumo", "estoque"}, 4);
    auto v = AbreEntrada(50);
    EXPECT_EQ(v->txt_observacoes.Text(), "");
    EXPECT_EQ(v->msk_dataEmissao.Text(), "__/__/____");
    EXPECT_EQ(v->gradeProdutos.DataRowCount(), 0);
    caixas->ExpectMsgBox();
    ui::user::PressKey(*v, ui::vbKeyF4);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Informe a data de emissão!");
    EXPECT_DOUBLE_EQ(EstoqueDe("C1"), 10);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_item_movimentacaoconsumo WHERE fk_movimentacaoconsumo = 50"), "1");
    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
}

// A save takes the quantities out of stock, prints the slip marked as the
// first emission with the movement's new number and clears the screen; the
// movement viewed is printed again and deleted, which puts the stock back
// and leaves its responsible on the cleared screen.
TEST_F(MovimentoConsumoTest, SaveThenViewPrintAgainAndDelete) {
    Movimento(40, "2024-06-01", 7, "ANTIGO", "");
    auto t = AbreEntrada();
    Data(*t, "20062024");
    Escreve(t->txt_observacoes, "limpeza da loja");
    ui::user::Focus(t->txt_codigoProduto);
    EXPECT_EQ(t->txt_observacoes.Text(), "LIMPEZA DA LOJA");
    Lanca(*t, "C1", "2,5");
    Lanca(*t, "12", "4");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::ClickButton(t->Toolbar1, "Salvar");
    EXPECT_EQ(caixas->LastBox().prompt, "Movimento Consumo salvo com sucesso!");
    EXPECT_DOUBLE_EQ(EstoqueDe("C1"), 7.5);
    EXPECT_DOUBLE_EQ(EstoqueDe("12"), 46);
    ASSERT_EQ(impressao->impressos.size(), 1u);
    EXPECT_EQ(impressao->impressos[0], std::make_pair(41, true));
    EXPECT_EQ(Linhas("SELECT fk_usuario || ' ' || data_emissao || ' ' || observacao FROM tb_movimentacao_consumo "
                     "WHERE pk_movimentacaoconsumo = 41"),
              "5 2024-06-20 LIMPEZA DA LOJA");
    EXPECT_EQ(t->gradeProdutos.DataRowCount(), 0);
    EXPECT_EQ(t->msk_dataEmissao.Text(), "__/__/____");
    EXPECT_EQ(t->txt_observacoes.Text(), "");
    EXPECT_EQ(t->ActiveControl(), &t->msk_dataEmissao);
    t->Unload();

    auto v = AbreEntrada(41);
    EXPECT_EQ(v->msk_dataEmissao.Text(), "20/06/2024");
    EXPECT_EQ(v->txt_observacoes.Text(), "LIMPEZA DA LOJA");
    EXPECT_EQ(Codigos(v->gradeProdutos), "C1=2,5000|12=4,0000|");
    EXPECT_FALSE(Habilitado(*v, "Salvar"));
    EXPECT_TRUE(Habilitado(*v, "Excluir"));
    EXPECT_TRUE(Habilitado(*v, "Imprimir"));
    EXPECT_FALSE(v->fraIdentificacao.Enabled());
    EXPECT_FALSE(v->fraItens.Enabled());
    ui::user::PressKey(*v, ui::vbKeyF6);  // no save in view mode
    EXPECT_FALSE(ui::user::DeleteRow(v->gradeProdutos, v->gradeProdutos.RowBase()));
    EXPECT_EQ(v->gradeProdutos.DataRowCount(), 2);
    ui::user::ClickButton(v->Toolbar1, "Imprimir");
    ASSERT_EQ(impressao->impressos.size(), 2u);
    EXPECT_EQ(impressao->impressos[1], std::make_pair(41, false));

    // Viewed under another responsible: the delete keeps that one shown.
    Db().Exec("UPDATE tb_movimentacao_consumo SET fk_usuario = 7 WHERE pk_movimentacaoconsumo = 41");
    v->Unload();
    v = AbreEntrada(41);
    EXPECT_EQ(v->txt_nomeResponsavel.Text(), "JOAO");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(*v, ui::vbKeyF4);
    EXPECT_EQ(caixas->LastBox().prompt, "Movimento Consumo excluido com sucesso!");
    EXPECT_DOUBLE_EQ(EstoqueDe("C1"), 10);
    EXPECT_DOUBLE_EQ(EstoqueDe("12"), 50);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_movimentacao_consumo WHERE pk_movimentacaoconsumo = 41"), "0");
    EXPECT_TRUE(v->bolInserir);
    EXPECT_TRUE(Habilitado(*v, "Salvar"));
    EXPECT_EQ(v->txt_codigoResponsavel.Text(), "7");
    EXPECT_EQ(v->txt_nomeResponsavel.Text(), "JOAO");
    EXPECT_EQ(v->txt_identificador.Text(), "");
    EXPECT_EQ(v->gradeProdutos.DataRowCount(), 0);
}

#ifdef HOLVEX_COM_QT
// A new movement as a real window, two products launched and the third
// found with its available quantity: one picture in the build's screenshots/.
TEST_F(MovimentoConsumoTest, ANewMovementWithItsItemsIsPictured) {
    uiqt::test::PicturePlatform janelas;
    auto t = AbreEntrada();
    Data(*t, "20062024");
    Escreve(t->txt_observacoes, "limpeza da loja");
    Lanca(*t, "C1", "2,5");
    Lanca(*t, "12", "4");
    Escreve(t->txt_codigoProduto, "C1");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    janelas.ProcessEvents();
    EXPECT_EQ(t->gradeProdutos.DataRowCount(), 2);
    EXPECT_EQ(t->lbl_informacaoQuantidade.Caption(), "Quantidade Disponível: 10,0000");
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, PastaFiguras() / "movimento_consumo.png"));
    t->Unload();
    janelas.ProcessEvents();
    EXPECT_TRUE(caixas->Boxes().empty());
}
#endif

}  // namespace

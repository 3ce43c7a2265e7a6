// Numbers typed into the inventory count row, read strictly: what a
// counter's slip ("12.5" for 12,5) used to turn into ten times the stock is
// refused with a message that names the box, the focus back on it, and
// nothing launched or stored.
#include "InventarioTelaTest.h"

#include <dlg/Dialogs.h>
#include <ui/Keys.h>

#include <string>
#include <vector>

namespace {

const std::string kInvalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para separar "
                              "os milhares: 1.234,56).";

class NumerosDigitadosInventarioTest : public InventarioTelaTest {
protected:
    void SetUp() override {
        InventarioTelaTest::SetUp();
        Produto("P1", 1);
        InventarioComCustos(7, "2024-03-01", 1, "('P1', 10, 2, 1.5)");
    }
    // "quantity;cost;average" of the stored item.
    std::string Item() {
        return Linhas("SELECT quantidade::numeric(19,3) || ';' || preco_de_custo::numeric(19,4) || ';' || "
                      "preco_custo_medio::numeric(19,4) FROM tb_item_inventario WHERE fk_inventario = 7");
    }
};

// Each row: the box, what is typed into it (the others keep what the grid
// gave them), then the stored item, or the message and nothing stored.
TEST_F(NumerosDigitadosInventarioTest, TabelaDeValoresDigitados) {
    enum Caixa { Quantidade, Custo, Medio };
    struct Caso {
        Caixa caixa;
        const char* digitado;
        const char* gravado;  // nullptr: refused
        std::string mensagem;
    };
    const Caso casos[] = {
        {Quantidade, "1.234,56", "1234.560;2.0000;1.5000", ""},
        {Quantidade, "1234,56", "1234.560;2.0000;1.5000", ""},
        {Quantidade, "1.234", "1234.000;2.0000;1.5000", ""},
        {Quantidade, "12,5", "12.500;2.0000;1.5000", ""},
        {Quantidade, "12", "12.000;2.0000;1.5000", ""},
        {Custo, "3,1234", "10.000;3.1200;1.5000", ""},  // the store keeps costs in 2 places
        {Medio, "1.000,5", "10.000;2.0000;1000.5000", ""},
        {Quantidade, "12.5", nullptr, "Quantidade: \"12.5" + kInvalido},
        {Quantidade, "2.50", nullptr, "Quantidade: \"2.50" + kInvalido},
        {Quantidade, "1.2.3", nullptr, "Quantidade: \"1.2.3" + kInvalido},
        {Quantidade, "1,2,3", nullptr, "Quantidade: \"1,2,3" + kInvalido},
        {Quantidade, "12a", nullptr, "Quantidade: \"12a" + kInvalido},
        {Quantidade, "NaN", nullptr, "Quantidade: \"NaN" + kInvalido},
        {Quantidade, "-1", nullptr, "Quantidade: o valor não pode ser negativo."},
        {Quantidade, "12345678901234567890", nullptr,
         "Quantidade: valor maior que o permitido (máximo 922.337.203.685.477,5807)."},
        {Custo, "2.5", nullptr, "Custo: \"2.5" + kInvalido},
        {Custo, "-0,01", nullptr, "Custo: o valor não pode ser negativo."},
        {Medio, "1e20", nullptr, "Custo Médio: \"1e20" + kInvalido},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        Db().Exec("UPDATE tb_item_inventario SET quantidade = 10, preco_de_custo = 2, preco_custo_medio = 1.5; "
                  "DELETE FROM conserta_estoque");
        auto tela = ui::New<Tela>();
        tela->Show();
        Busca(*tela, 3, 2024);
        Filtra(*tela);
        ui::user::Focus(tela->grdprodutos);
        ui::user::PressKey(*tela, ui::vbKeyReturn);
        ui::TextBox* const caixas_[] = {&tela->txt_quantidade, &tela->txt_custo, &tela->txt_customedio};
        ui::TextBox& caixa = *caixas_[c.caixa];
        ui::user::Focus(caixa);
        caixa.SetText("");
        ui::user::Type(caixa, c.digitado);
        if (c.gravado) {
            ui::user::Click(tela->ubLancar);
            caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
            ui::user::Click(tela->cmd_ok);
            EXPECT_EQ(Caixas(), (std::vector<std::string>{"Confirma alteração do inventário?",
                                                          "Inventário salvo com sucesso!"}));
            EXPECT_EQ(Item(), c.gravado);
        } else {
            // Refused on the way out of the box: "Lançar" is never pressed.
            caixas->ExpectMsgBox();
            ui::user::Click(tela->ubLancar);
            EXPECT_EQ(Caixas(), std::vector<std::string>{c.mensagem});
            EXPECT_EQ(tela->ActiveControl(), &caixa);
            EXPECT_EQ(caixa.Text(), c.digitado);
            EXPECT_EQ(tela->Requisicao()->DPInventario()->colConsertaEstoque()->Count(), 0);
            EXPECT_EQ(Item(), "10.000;2.0000;1.5000");
            EXPECT_EQ(Linhas("SELECT count(*) FROM conserta_estoque"), "0");
        }
        tela->Unload();
    }
}

}  // namespace

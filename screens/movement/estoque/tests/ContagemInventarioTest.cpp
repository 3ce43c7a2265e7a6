// Counting on the inventory screen: a product of the grid taken into the
// count row, its count and costs typed and launched, and the inventory
// saved, read back from the real tables.
#include "InventarioTelaTest.h"

#include <domain/estoque/cDPConsertaEstoque.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/cDPItemInventario.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPProduto.h>

#include <dlg/Dialogs.h>
#include <ui/Keys.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSalvar = "Confirma alteração do inventário?";
constexpr const char* kSalvo = "Inventário salvo com sucesso!";

// March open: P1 counted 10 at cost 2,00 (average 1,50), P2 counted 4.
class ContagemInventarioTest : public InventarioTelaTest {
protected:
    void SetUp() override {
        InventarioTelaTest::SetUp();
        Produto("P1", 1);
        Produto("P2", 2);
        InventarioComCustos(7, "2024-03-01", 1, "('P1', 10, 2, 1.5), ('P2', 4, 3, 3)");
    }
    std::shared_ptr<Tela> Carrega(int mes = 3) {
        auto tela = Abre();
        Busca(*tela, mes, 2024);
        Filtra(*tela);
        return tela;
    }
    void Salva(Tela& tela) {
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        ui::user::Click(tela.cmd_ok);
        EXPECT_EQ(Caixas(), (std::vector<std::string>{kSalvar, kSalvo}));
    }
    std::shared_ptr<cDPConsertaEstoque> Pendente(Tela& tela, const std::string& codigo) {
        auto pendentes = tela.Requisicao()->DPInventario()->colConsertaEstoque();
        return pendentes->Exists(codigo) ? pendentes->ItemAs<cDPConsertaEstoque>(rt::Variant(codigo)) : nullptr;
    }
    // "product=quantity;cost;average" of the stored items of inventory 7.
    std::string Itens() {
        return Linhas("SELECT fk_produto || '=' || quantidade::numeric(19,1) || ';' || preco_de_custo::numeric(19,2) "
                      "|| ';' || preco_custo_medio::numeric(19,2) FROM tb_item_inventario WHERE fk_inventario = 7 "
                      "ORDER BY 1");
    }
    // "code: before -> now (change) on date" of the stored adjustments.
    std::string Ajustes() {
        return Linhas("SELECT codigo || ': ' || quantidade_anterior::numeric(19,1) || ' -> ' || "
                      "quantidade_atual::numeric(19,1) || ' (' || quantidade::numeric(19,1) || ') em ' || "
                      "to_char(data_emissao, 'DD/MM/YYYY') || ' ' || motivo FROM conserta_estoque ORDER BY 1");
    }
};

TEST_F(ContagemInventarioTest, QuantidadeDigitadaComMilharEVirgula) {
    auto tela = Carrega();
    ui::user::Focus(tela->grdprodutos);
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->lbl_codproduto.Text(), "P1");
    EXPECT_EQ(tela->txt_quantidade.Text(), "10,000");
    EXPECT_EQ(tela->txt_custo.Text(), "2,00");
    EXPECT_EQ(tela->ActiveControl(), &tela->txt_quantidade);
    EXPECT_EQ(tela->txt_quantidade.BackColor(), ui::RGB(255, 255, 0));
    tela->txt_quantidade.SetText("");
    ui::user::Type(tela->txt_quantidade, "1.234,5");
    ui::user::PressKey(*tela, ui::vbKeyReturn);  // to the cost
    EXPECT_EQ(tela->txt_quantidade.Text(), "1.234,500");
    EXPECT_EQ(tela->txt_quantidade.BackColor(), ui::vbWindowBackground);
    EXPECT_EQ(tela->ActiveControl(), &tela->txt_custo);
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->ActiveControl(), &tela->ubLancar);
    ui::user::Click(tela->ubLancar);
    auto ajuste = Pendente(*tela, "P1");
    ASSERT_TRUE(ajuste);
    EXPECT_EQ(ajuste->DPProduto()->DPEstoque()->Quantidade, rt::Currency::Parse("1234.5"));
    EXPECT_EQ(ajuste->QuantidadeAlterada, rt::Currency::Parse("1224.5"));
    EXPECT_EQ(Grade(*tela), "P1=1.234,500;2,00;1,50|P2=4,000;3,00;3,00");
    EXPECT_EQ(tela->lbl_codproduto.Text(), "");
    EXPECT_EQ(tela->ActiveControl(), &tela->grdprodutos);
}

// A double click on a grid row takes its product into the count row, as
// Enter does.
TEST_F(ContagemInventarioTest, DuploCliqueNumaLinhaTomaOProdutoComoOEnter) {
    auto tela = Carrega();
    auto& g = tela->grdprodutos;
    ui::user::DoubleClickCell(g, g.RowBase() + 1, g.ColBase());
    EXPECT_EQ(tela->lbl_codproduto.Text(), "P2");
    EXPECT_EQ(tela->txt_quantidade.Text(), "4,000");
    EXPECT_EQ(tela->ActiveControl(), &tela->txt_quantidade);
}

// Enter forward and Esc back along the search and the count row.
TEST_F(ContagemInventarioTest, EnterEEscPelosCampos) {
    auto tela = Carrega();
    struct Passo {
        ui::Control* de;
        int tecla;
        ui::Control* para;
    };
    const Passo passos[] = {
        {&tela->cbo_campo, ui::vbKeyReturn, &tela->cbo_criterio},
        {&tela->cbo_criterio, ui::vbKeyReturn, &tela->txt_condicao},
        {&tela->cbo_criterio, ui::vbKeyEscape, &tela->cbo_campo},
        {&tela->txt_condicao, ui::vbKeyEscape, &tela->cbo_criterio},
        {&tela->txt_quantidade, ui::vbKeyEscape, &tela->txt_condicao},
        {&tela->txt_custo, ui::vbKeyReturn, &tela->txt_customedio},
        {&tela->txt_custo, ui::vbKeyEscape, &tela->txt_quantidade},
        {&tela->txt_customedio, ui::vbKeyReturn, &tela->ubLancar},
        {&tela->txt_customedio, ui::vbKeyEscape, &tela->txt_custo},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.de->Name() + " " + std::to_string(p.tecla));
        ui::user::Focus(*p.de);
        ui::user::PressKey(*tela, p.tecla);
        EXPECT_EQ(tela->ActiveControl(), p.para);
    }
    // The search value: yellow with the focus; trimmed, in capitals and
    // white once left.
    ui::user::Focus(tela->txt_condicao);
    EXPECT_EQ(tela->txt_condicao.BackColor(), ui::RGB(255, 255, 0));
    ui::user::Type(tela->txt_condicao, " parafuso ");
    ui::user::Focus(tela->cbo_campo);
    EXPECT_EQ(tela->txt_condicao.Text(), "PARAFUSO");
    EXPECT_EQ(tela->txt_condicao.BackColor(), ui::vbWhite);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ContagemInventarioTest, SegundoLancamentoSubstituiEIgualDaZero) {
    auto tela = Carrega();
    Lanca(*tela, "P1", "8");
    Lanca(*tela, "P1", "10");  // the loaded count again
    EXPECT_EQ(tela->Requisicao()->DPInventario()->colConsertaEstoque()->Count(), 1);
    auto ajuste = Pendente(*tela, "P1");
    ASSERT_TRUE(ajuste);
    EXPECT_EQ(ajuste->QuantidadeAnterior, rt::Currency::Parse("10"));
    EXPECT_EQ(ajuste->QuantidadeAlterada, rt::Currency());
    Salva(*tela);
    EXPECT_EQ(Ajustes(), "P1: 10.0 -> 10.0 (0.0) em 31/03/2024 ACERTO DE INVENTÁRIO");
}

TEST_F(ContagemInventarioTest, LancamentosRecusados) {
    {
        SCOPED_TRACE("sem produto tomado");
        auto tela = Carrega();
        caixas->ExpectMsgBox();
        ui::user::Click(tela->ubLancar);
        EXPECT_EQ(caixas->LastBox().prompt, "Selecione um produto na grid!");
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
        EXPECT_EQ(tela->ActiveControl(), &tela->grdprodutos);
        caixas->Clear();
        tela->Unload();
    }
    {
        SCOPED_TRACE("sem o direito");
        Direito(false);
        auto tela = Carrega();
        caixas->ExpectMsgBox();
        Lanca(*tela, "P1", "8");
        EXPECT_EQ(Caixas(), std::vector<std::string>{
                                "Lançamento não Disponível para alteração!\r Sujeito a Fiscalização e Multa do Sintegra"});
        EXPECT_EQ(tela->Requisicao()->DPInventario()->colConsertaEstoque()->Count(), 0);
        EXPECT_EQ(tela->txt_quantidade.Text(), "8,000");  // kept, with the focus on it
        EXPECT_EQ(tela->ActiveControl(), &tela->txt_quantidade);
        tela->Unload();
        Direito(true);
    }
    {
        SCOPED_TRACE("inventário fechado");
        Db().Exec("UPDATE tb_inventario SET situacao = 2");
        auto tela = Carrega();
        caixas->ExpectMsgBox();
        Lanca(*tela, "P1", "8");
        EXPECT_EQ(Caixas(), std::vector<std::string>{"Inventário já fechado não disponível para alteração"});
        EXPECT_EQ(tela->ActiveControl(), &tela->txt_quantidade);
        EXPECT_EQ(tela->Requisicao()->DPInventario()->colConsertaEstoque()->Count(), 0);
        caixas->ExpectMsgBox();
        ui::user::Click(tela->cmd_ok);
        EXPECT_EQ(Caixas(), std::vector<std::string>{"Inventário já fechado não disponível para alteração"});
    }
}

// A blank count keeps the item's count; the costs typed beside it apply,
// as the grid shows them.
TEST_F(ContagemInventarioTest, QuantidadeEmBrancoMantemAContagem) {
    auto tela = Carrega();
    Lanca(*tela, "P1", "", "2,50", "1,75");
    EXPECT_EQ(Grade(*tela), "P1=10,000;2,50;1,75|P2=4,000;3,00;3,00");
    Salva(*tela);
    EXPECT_EQ(Itens(), "P1=10.0;2.50;1.75|P2=4.0;3.00;3.00");
    EXPECT_EQ(Ajustes(), "P1: 10.0 -> 10.0 (0.0) em 31/03/2024 ACERTO DE INVENTÁRIO");
}

// A brand searched with nothing typed is no condition: P2, which has no
// brand, is listed with P1 and its count is adjusted like any other; a
// brand typed still lists its own products alone.
TEST_F(ContagemInventarioTest, MarcaSemTextoListaEAjustaOProdutoSemMarca) {
    Db().Exec("UPDATE produto SET marca = 'TUPY' WHERE codigo = 'P1'");
    auto tela = Carrega();
    for (const char* criterio : {"contém", "começa com"}) {
        SCOPED_TRACE(criterio);
        Filtra(*tela, "", "Marca", criterio);
        EXPECT_EQ(Grade(*tela), "P1=10,000;2,00;1,50|P2=4,000;3,00;3,00");
    }
    Lanca(*tela, "P2", "6");
    Salva(*tela);
    EXPECT_EQ(Ajustes(), "P2: 4.0 -> 6.0 (2.0) em 31/03/2024 ACERTO DE INVENTÁRIO");
    EXPECT_EQ(Itens(), "P1=10.0;2.00;1.50|P2=6.0;3.00;3.00");
    Filtra(*tela, "tu", "Marca");
    EXPECT_EQ(Grade(*tela), "P1=10,000;2,00;1,50");
}

// Saved twice, the change is stored once; a save right after "Buscar"
// updates the inventory's one header.
TEST_F(ContagemInventarioTest, SalvarDuasVezesGravaUmaVez) {
    auto tela = Carrega();
    Lanca(*tela, "P1", "8");
    Salva(*tela);
    EXPECT_EQ(tela->Requisicao()->DPInventario()->colConsertaEstoque()->Count(), 0);
    Salva(*tela);
    EXPECT_EQ(Ajustes(), "P1: 10.0 -> 8.0 (-2.0) em 31/03/2024 ACERTO DE INVENTÁRIO");
    EXPECT_EQ(Itens(), "P1=8.0;2.00;1.50|P2=4.0;3.00;3.00");
    EXPECT_EQ(Linhas("SELECT alterado FROM tb_item_inventario WHERE fk_produto = 'P1'"), "1");
    tela->Unload();

    auto outra = Abre();
    Busca(*outra, 3, 2024);
    Salva(*outra);
    EXPECT_EQ(Linhas("SELECT pk_inventario || ' ' || situacao FROM tb_inventario"), "7 1");
    // A month without inventory is no inventory to save.
    caixas->ExpectMsgBox();
    Busca(*outra, 2, 2024);
    caixas->ExpectMsgBox();
    ui::user::Click(outra->cmd_ok);
    EXPECT_EQ(Caixas(), (std::vector<std::string>{"Inventário não localizado para este período!",
                                                  "Inventário não localizado para este período!"}));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_inventario"), "1");
}

// A save answered "Não", or one that fails and is rolled back, changes
// neither the loaded count nor the launch: the next launch of the product
// still starts from the stored count, and its save records the whole change.
TEST_F(ContagemInventarioTest, SalvarRecusadoOuDesfeitoGuardaAContagemCarregada) {
    struct Caso {
        const char* nome;
        bool falha;  // answered Yes, the save fails; else answered No
    };
    for (const Caso& c : {Caso{"Não", false}, Caso{"falha desfeita", true}}) {
        SCOPED_TRACE(c.nome);
        auto tela = Carrega();
        auto carregado = [&] {
            auto item = tela->Requisicao()->DPInventario()->ItemInventario()->ItemAs<cDPItemInventario>(
                rt::Variant("7P1"));
            return std::pair(item->Quantidade, item->PrecoCusto);
        };
        using Par = std::pair<rt::Currency, rt::Currency>;
        Lanca(*tela, "P1", "15", "2,50");
        if (c.falha) {
            Falha("conserta_estoque", "INSERT");
            caixas->ExpectMsgBox(dlg::vbYes).ExpectInputBox("").ExpectMsgBox();  // the question, the report, the notice
        } else {
            caixas->ExpectMsgBox(dlg::vbNo);
        }
        ui::user::Click(tela->cmd_ok);
        EXPECT_EQ(Caixas().front(), kSalvar);
        SemFalha();
        EXPECT_EQ(Ajustes(), "");
        EXPECT_EQ(Itens(), "P1=10.0;2.00;1.50|P2=4.0;3.00;3.00");
        EXPECT_EQ(carregado(), Par(rt::Currency::Parse("10"), rt::Currency::Parse("2")));
        auto ajuste = Pendente(*tela, "P1");
        ASSERT_TRUE(ajuste);
        EXPECT_EQ(ajuste->QuantidadeAnterior, rt::Currency::Parse("10"));
        EXPECT_EQ(ajuste->DPProduto()->DPEstoque()->Quantidade, rt::Currency::Parse("15"));

        Lanca(*tela, "P1", "16");  // the cost launched before stays with the product
        Salva(*tela);
        EXPECT_EQ(Ajustes(), "P1: 10.0 -> 16.0 (6.0) em 31/03/2024 ACERTO DE INVENTÁRIO");
        EXPECT_EQ(Itens(), "P1=16.0;2.50;1.50|P2=4.0;3.00;3.00");
        EXPECT_EQ(carregado(), Par(rt::Currency::Parse("16"), rt::Currency::Parse("2.5")));
        tela->Unload();
        Db().Exec("DELETE FROM conserta_estoque; UPDATE tb_item_inventario SET quantidade = 10, preco_de_custo = 2, "
                  "alterado = '0' WHERE fk_produto = 'P1'");
    }
}

TEST_F(ContagemInventarioTest, AjusteDeFevereiroBissextoNoDia29) {
    InventarioComCustos(8, "2024-02-01", 1, "('P1', 3, 2, 2)");
    auto tela = Carrega(2);
    Lanca(*tela, "P1", "5");
    Salva(*tela);
    EXPECT_EQ(Ajustes(), "P1: 3.0 -> 5.0 (2.0) em 29/02/2024 ACERTO DE INVENTÁRIO");
    EXPECT_EQ(Linhas("SELECT responsavel FROM conserta_estoque"), "5");
}

// A save that fails after the adjustments were written is rolled back
// whole, and the launched counts stay for the next try.
TEST_F(ContagemInventarioTest, SalvarQueFalhaGuardaOsLancamentos) {
    auto tela = Carrega();
    Lanca(*tela, "P1", "8");
    Lanca(*tela, "P2", "1");
    // The second write of an item already marked as changed fails.
    Db().Exec("CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF OLD.alterado = '1' THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER falha_injetada BEFORE UPDATE ON tb_item_inventario FOR EACH ROW EXECUTE FUNCTION "
              "falha_injetada()");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectInputBox("").ExpectMsgBox();  // the question, the report, the notice
    ui::user::Click(tela->cmd_ok);
    caixas->Clear();
    EXPECT_EQ(Ajustes(), "");
    EXPECT_EQ(Itens(), "P1=10.0;2.00;1.50|P2=4.0;3.00;3.00");
    EXPECT_EQ(tela->Requisicao()->DPInventario()->colConsertaEstoque()->Count(), 2);
    SemFalha();
    Salva(*tela);
    EXPECT_EQ(Ajustes(), "P1: 10.0 -> 8.0 (-2.0) em 31/03/2024 ACERTO DE INVENTÁRIO|"
                         "P2: 4.0 -> 1.0 (-3.0) em 31/03/2024 ACERTO DE INVENTÁRIO");
}

}  // namespace

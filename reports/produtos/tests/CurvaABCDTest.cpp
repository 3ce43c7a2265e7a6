// The ABC(D) curve screen and layout. The screen as the report display
// opens it, with the clock fixed on 15 March 2024: its controls, the class
// boxes, the filter list and the checks before the calculation; then the
// calculation on the real database over six products sold in March (P1
// best, P6 least), its progress, and a second print with a bad date that
// must change nothing. The layout on rows built by hand.
#include "RelatoriosProdutosTest.h"

#include <reports/produtos/ar_curvaabcprodutos.h>
#include <reports/produtos/lst_curva_abcd.h>

#include <core/cCondicao.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapProduto.h>
#include <core/cObjetoDinamico.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

#include <dlg/ScriptedDialogs.h>
#include <rt/MessageLoop.h>

#include <functional>
#include <map>
#include <regex>

namespace {

class CurvaABCD : public RelatoriosProdutosTest {
protected:
    void SetUp() override {
        RelatoriosProdutosTest::SetUp();
        telas->StartClock(rt::DateFromParts(2024, 3, 15, 9, 0, 0));
        Db().Exec(
            "DELETE FROM produto; DELETE FROM grupo; DELETE FROM estoque; DELETE FROM tb_dados_produto; "
            "DELETE FROM curva_abcd_tmp; DELETE FROM movimento_cabecalho_nota_fiscal_saida; "
            "DELETE FROM movimento_nota_fiscal_saida; DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; "
            "DELETE FROM movimento_nota_fiscal_devolvida; DELETE FROM movimento_cabecalho_nota_fiscal_entrada; "
            "DELETE FROM movimento_nota_fiscal_entrada; "
            "UPDATE dados_impressora SET decimal_estoque = 3 WHERE fk_empresa = 3; "
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'GERAL');");
        // Product Pi sold once on 10 March for (7 - i) x 100, cost 50 a unit.
        for (int i = 1; i <= 6; ++i) {
            const std::string p = "'P" + std::to_string(i) + "'", s = std::to_string(i);
            Db().Exec("INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, marca, inativo) VALUES (" + p +
                      ", " + s + ", 'PRODUTO " + s + "', '01', " + (i <= 2 ? "'COCA-COLA'" : "'OUTRA'") + ", 0);"
                      "INSERT INTO tb_dados_produto (fk_empresa, fk_produto) VALUES (3, " + p + ");"
                      "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) VALUES (3, " + p + ", " +
                      std::to_string(i * 10) + ");"
                      "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, "
                      "saida_dev, venda) VALUES (3, " + s + ", '2024-03-10', 'S', 'V');"
                      "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
                      "codigo_do_produto, quantidade, valor_total, preco_custo) VALUES (" + s + ", 3, " + s +
                      ", '2024-03-10', " + p + ", 2, " + std::to_string((7 - i) * 100) + ", 50)");
        }
    }
    lst_curva_abcd& Abre() {
        display->ChamaTelaRelCurvaABCProdutos(0);
        auto* t = dynamic_cast<lst_curva_abcd*>(ui::FindOpenForm("Curva ABCD - Produtos"));
        EXPECT_NE(t, nullptr);
        return *t;
    }
    static void Data(ui::DateBox& caixa, const char* texto) {
        caixa.SetText("");
        caixa.SetText(texto);
    }
    static void Periodo(lst_curva_abcd& t) {
        Data(t.msk_data_i, "01/03/2024");
        Data(t.msk_data_f, "31/03/2024");
    }
    // "Imprimir", and the preview it opened (none: nothing).
    rpt::Viewer* Imprime(lst_curva_abcd& t) {
        const size_t antes = Previas().size();
        ui::user::ClickButton(t.Toolbar1, "Imprimir");
        return Previas().size() > antes ? UltimaPrevia() : nullptr;
    }
    std::string Classes() {
        std::string r;
        for (auto& l : Db().Query("SELECT COALESCE(curva_abc, '-') FROM tb_dados_produto WHERE fk_empresa = 3 "
                                  "ORDER BY fk_produto"))
            r += l[0].value_or("?");
        return r;
    }

    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

TEST_F(CurvaABCD, TheScreenOpensWithItsKindsAndDefaults) {
    auto& t = Abre();
    EXPECT_EQ(t.msk_data_i.Text(), "15/03/2024");
    EXPECT_EQ(t.msk_data_f.Text(), "15/03/2024");
    EXPECT_EQ(t.ActiveControl(), &t.msk_data_i);
    EXPECT_EQ(t.cbo_analise.Text(), "Faturamento");
    ASSERT_EQ(t.cbo_selecionar.ListCount(), 6);
    const Textos tipos{"Por Grupo", "Por Produto", "Por Marca", "Por Fornecedor", "Por Vendedor", "Por Cliente"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(t.cbo_selecionar.List(i), tipos[i]);
        EXPECT_EQ(t.cbo_selecionar.ItemData(i), i);
    }
    EXPECT_EQ(t.cbo_selecionar.ListIndex(), 0);
    EXPECT_TRUE(t.opt_selecao.Value());
    EXPECT_EQ(t.lbl_total_classes.Caption(), "100 %");
    EXPECT_TRUE(t.chk_produtos_vendas.IsChecked() && t.chk_devolucao.IsChecked() && t.chk_impostos.IsChecked());
    EXPECT_FALSE(t.chk_outras_saidas.IsChecked() || t.chk_estoque.IsChecked());
    EXPECT_TRUE(t.cmd_adiciona.Visible());
    EXPECT_FALSE(t.txt_produto.Visible());
    EXPECT_FALSE(t.Timer.Enabled());
}

// The display shows the screen with the modality it is given and keeps it
// for the layout.
TEST_F(CurvaABCD, TheDisplayOpensTheScreenWithItsModality) {
    uint8_t modalidade = 0;
    telas->ExpectModal("Curva ABCD - Produtos", [&](ui::Form& f) {
        modalidade = dynamic_cast<lst_curva_abcd&>(f).bytModalRel;
        f.Unload();
    });
    display->ChamaTelaRelCurvaABCProdutos(1);
    EXPECT_EQ(modalidade, 1);
}

// Classes that do not add up to 100 show the sum in red and are refused at
// the print; an emptied box becomes "0".
TEST_F(CurvaABCD, TheClassBoxesShowTheirSum) {
    auto& t = Abre();
    Periodo(t);
    t.txt_classe_D.SetText("10");
    EXPECT_EQ(t.lbl_total_classes.Caption(), "90 %");
    EXPECT_EQ(t.lbl_total_classes.ForeColor(), ui::vbRed);
    caixas->ExpectMsgBox();
    EXPECT_EQ(Imprime(t), nullptr);
    EXPECT_EQ(caixas->LastBox().prompt, "Soma das Classes Não Equivalente a 100%");
    EXPECT_EQ(Classes(), "------");
    t.txt_classe_D.SetText("");
    EXPECT_EQ(t.txt_classe_D.Text(), "0");
    EXPECT_EQ(t.lbl_total_classes.Caption(), "80 %");
    t.txt_classe_A.SetText("40");
    EXPECT_EQ(t.lbl_total_classes.Caption(), "100 %");
    EXPECT_EQ(t.lbl_total_classes.ForeColor(), ui::vbBlack);
}

// The final date before the initial one is refused by the controller; a box
// that holds no date stops the print at the screen.
TEST_F(CurvaABCD, ThePeriodIsCheckedBeforeTheCalculation) {
    auto& t = Abre();
    Data(t.msk_data_i, "10/03/2024");
    Data(t.msk_data_f, "09/03/2024");
    caixas->ExpectMsgBox().ExpectMsgBox();
    EXPECT_EQ(Imprime(t), nullptr);
    EXPECT_EQ(caixas->LastBox().prompt, "Data final deve ser maior ou igual a 10/03/2024.");
    Data(t.msk_data_f, "31/02/2024");
    EXPECT_EQ(Imprime(t), nullptr);
    EXPECT_EQ(caixas->LastBox().prompt, "Informe a data final.");
    EXPECT_EQ(t.ActiveControl(), &t.msk_data_f);
    EXPECT_EQ(Classes(), "------");
    EXPECT_FALSE(t.Timer.Enabled());
}

// Entries: " Inicial e Final" keeps a range's two ends; a brand typed in
// lower case is listed alone in capitals and filtered whole; giving the
// focus to the kind empties the list; the lookups of the other kinds.
TEST_F(CurvaABCD, TheFilterListByKind) {
    auto& t = Abre();
    Periodo(t);
    ui::user::Click(t.opt_inicial_final);
    for (const char* c : {"01", "02", "03"}) {
        lookups->Escolhe(c, "GRUPO " + std::string(c));
        ui::user::Click(t.cmd_adiciona);
    }
    ASSERT_EQ(t.list_filtros.ListCount(), 1);
    EXPECT_EQ(t.list_filtros.List(0), "03 - GRUPO 03");

    ui::user::Focus(t.cbo_selecionar);
    EXPECT_EQ(t.list_filtros.ListCount(), 0);
    ui::user::ChooseItem(t.cbo_selecionar, "Por Marca");
    EXPECT_FALSE(t.cmd_adiciona.Visible());
    EXPECT_TRUE(t.txt_produto.Visible());
    ui::user::PressKey(t, ui::vbKeyReturn);  // Enter on the kind: to the brand box
    EXPECT_EQ(t.ActiveControl(), &t.txt_produto);
    ui::user::Click(t.opt_selecao);
    ui::user::Type(t.txt_produto, "coca-cola");
    ui::user::PressKey(t, ui::vbKeyReturn);
    ASSERT_EQ(t.list_filtros.ListCount(), 1);
    EXPECT_EQ(t.list_filtros.List(0), "COCA-COLA");
    EXPECT_EQ(t.txt_produto.Text(), "");
    ui::user::PressKey(t, ui::vbKeyReturn);  // an empty box adds nothing
    EXPECT_EQ(t.list_filtros.ListCount(), 1);
    auto* v = Imprime(t);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(t.Requisicao()->CondicaoProdutos);
    EXPECT_EQ(t.Requisicao()->CondicaoProdutos->Sql(), "PD.marca = 'COCA-COLA'");
    EXPECT_EQ(v->Doc().Page(0).Texts("txt_codigo"), (Textos{"P1", "P2"}));
    ui::user::CloseWindow(*v);
    // A brand is no range end: " Inicial e Final" keeps every brand typed.
    ui::user::Click(t.opt_inicial_final);
    for (const char* m : {"alfa", "beta", "gama"}) {
        ui::user::Focus(t.txt_produto);
        ui::user::Type(t.txt_produto, m);
        ui::user::PressKey(t, ui::vbKeyReturn);
    }
    ASSERT_EQ(t.list_filtros.ListCount(), 3);
    EXPECT_EQ(t.list_filtros.List(0), "ALFA");
    EXPECT_EQ(t.list_filtros.List(2), "GAMA");

    // Supplier, seller and client lookups start from the typed code.
    struct Caso {
        const char* tipo;
        const char* codigo;
    } casos[] = {{"Por Fornecedor", "7"}, {"Por Vendedor", "8"}, {"Por Cliente", "9"}};
    for (const Caso& c : casos) {
        ui::user::Focus(t.cbo_selecionar);
        ui::user::ChooseItem(t.cbo_selecionar, c.tipo);
        EXPECT_TRUE(t.cmd_adiciona.Visible());
        lookups->Escolhe(c.codigo, "PESSOA");
        ui::user::Click(t.cmd_adiciona);
        EXPECT_EQ(lookups->codigoPedido, 0) << c.tipo;
        ASSERT_EQ(t.list_filtros.ListCount(), 1) << c.tipo;
        EXPECT_EQ(t.list_filtros.List(0), std::string(c.codigo) + " - PESSOA");
    }
    ui::user::ChooseItem(t.list_filtros, 0);
    ui::user::PressKey(t, ui::vbKeyDelete);
    EXPECT_EQ(t.list_filtros.ListCount(), 0);
}

// Enter and Escape along the chain, its ends doing nothing; the quantity
// box takes digits only; a class box is yellow while it has the focus.
TEST_F(CurvaABCD, KeysAndFocusColours) {
    auto& t = Abre();
    std::vector<ui::Control*> cadeia{&t.msk_data_i,   &t.msk_data_f,   &t.cbo_analise, &t.txt_classe_A,
                                     &t.txt_classe_B, &t.txt_classe_C, &t.txt_classe_D};
    for (size_t i = 1; i < cadeia.size(); ++i) {
        ui::user::PressKey(t, ui::vbKeyReturn);
        EXPECT_EQ(t.ActiveControl(), cadeia[i]) << i;
    }
    EXPECT_EQ(t.txt_classe_D.BackColor(), ui::RGB(255, 255, 0));
    ui::user::PressKey(t, ui::vbKeyReturn);
    EXPECT_EQ(t.ActiveControl(), &t.txt_classe_D);
    for (size_t i = cadeia.size() - 1; i > 0; --i) {
        ui::user::PressKey(t, ui::vbKeyEscape);
        EXPECT_EQ(t.ActiveControl(), cadeia[i - 1]) << i;
    }
    EXPECT_EQ(t.txt_classe_D.BackColor(), ui::vbWindowBackground);
    ui::user::PressKey(t, ui::vbKeyEscape);
    EXPECT_EQ(t.ActiveControl(), &t.msk_data_i);
    EXPECT_TRUE(t.IsLoaded());
    ui::user::Type(t.txt_quantidadeprod, "1a2-");
    EXPECT_EQ(t.txt_quantidadeprod.Text(), "12");
}

// A real calculation by revenue: the rows under their classes, the classes
// written; the ticks of the 5 ms timer show the calculation's phase and its
// percentage; a second print and the closing are refused while it runs;
// afterwards the timer is off, the bar at 0 and the status empty.
TEST_F(CurvaABCD, ThePrintCalculatesShowsItsProgressAndTheRows) {
    auto& t = Abre();
    Periodo(t);
    std::vector<std::pair<std::string, float>> leituras;
    int cedidas = 0;
    rt::ScopedYieldHook cede([&] {
        telas->Advance(10);
        leituras.emplace_back(t.lbl_status.Caption(), t.barra.Value());
        if (++cedidas == 2) {
            ui::user::ClickButton(t.Toolbar1, "Imprimir");
            ui::user::CloseWindow(t);
        }
    });
    auto* v = Imprime(t);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Previas().size(), 1u);
    EXPECT_TRUE(t.IsLoaded());
    EXPECT_EQ(Classes(), "ABBCCD");
    bool fase = false;
    for (const auto& [status, valor] : leituras)
        if (status == "Obtendo Dados do Cálculo para Relatório" && valor > 0 && valor <= 100) fase = true;
    EXPECT_TRUE(fase);
    EXPECT_FALSE(t.Timer.Enabled());
    EXPECT_EQ(t.Timer.Interval(), 0);
    EXPECT_EQ(t.barra.Value(), 0);
    EXPECT_EQ(t.lbl_status.Caption(), "");

    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(v->Caption(), "Curva ABCD - Produto");
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Relatório Curva ABCD"});
    EXPECT_EQ(p.Texts("txt_classe"), (Textos{"A", "B", "C", "D"}));
    EXPECT_EQ(p.Texts("txt_codigo"), (Textos{"P1", "P2", "P3", "P4", "P5", "P6"}));
    EXPECT_EQ(p.Texts("txt_vlr_pago"), (Textos{"600,00", "500,00", "400,00", "300,00", "200,00", "100,00"}));
    EXPECT_EQ(p.Texts("txt_qtd_saida_total"), Textos(6, "2,000"));
    EXPECT_EQ(p.Texts("txt_ult_saida"), Textos(6, "10/03/2024"));
    EXPECT_EQ(p.Texts("txt_total_classe_vlr_pago"), (Textos{"600,00", "900,00", "500,00", "100,00"}));
    EXPECT_EQ(p.Texts("txt_total_vlr_pago"), Textos{"2.100,00"});
    EXPECT_EQ(p.Texts("txt_total_qtd_saida_total"), Textos{"12,000"});
    // The filters of the header: the tagged controls with a value.
    EXPECT_NE(p.Texts("lbl_filtro").at(0).find("Data Inicial:"), std::string::npos);
}

// The screen hands its company to the calculation. Another store of the
// database sold the same products under the same sequences, also P7, which
// this store only keeps, and received P1 on the day this store did, on a
// later document: the curve, its totals and the last entry are this
// store's, and P7 is a product this store did not sell.
TEST_F(CurvaABCD, TheOtherStoresSalesAndEntriesStayOut) {
    Db().Exec("INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, inativo) VALUES "
              "('P7', 7, 'PRODUTO 7', '01', 0); "
              "INSERT INTO tb_dados_produto (fk_empresa, fk_produto) VALUES (3, 'P7'); "
              "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) VALUES (3, 'P7', 1); "
              "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, data_de_entrada, numero) "
              "VALUES (3, 1, '2024-03-02', 1), (4, 2, '2024-03-02', 2); "
              "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, data_de_entrada, "
              "codigo_do_produto, quantidade) VALUES (1, 3, 1, '2024-03-02', 'P1', 7), "
              "(2, 4, 2, '2024-03-02', 'P1', 99)");
    CopiaParaOutraLoja({"movimento_cabecalho_nota_fiscal_saida", "tb_dados_produto", "estoque"});
    CopiaParaOutraLoja("movimento_nota_fiscal_saida", {"pk_codigo"});
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, saida_dev, "
              "venda) VALUES (4, 7, '2024-03-10', 'S', 'V'); "
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
              "codigo_do_produto, quantidade, valor_total, preco_custo) VALUES (7, 4, 7, '2024-03-10', 'P7', 5, 5000, "
              "1)");
    auto& t = Abre();
    Periodo(t);
    ui::user::Click(t.chk_produtos_vendas);
    auto* v = Imprime(t);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Classes(), "ABBCCDD");
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("txt_codigo"), (Textos{"P1", "P2", "P3", "P4", "P5", "P6", "P7"}));
    EXPECT_EQ(p.Texts("txt_vlr_pago"), (Textos{"600,00", "500,00", "400,00", "300,00", "200,00", "100,00", "0,00"}));
    EXPECT_EQ(p.Texts("txt_total_vlr_pago"), Textos{"2.100,00"});
    EXPECT_EQ(p.Texts("txt_total_qtd_saida_total"), Textos{"12,000"});
    EXPECT_EQ(p.Texts("txt_qtd_ult_entrada").at(0), "7,000");
}

// Amounts the selling program left empty count as 0 and a cost it left
// empty as one of 0: the profit printed for each product with such a line.
TEST_F(CurvaABCD, ALineWithoutCostOrValueKeepsItsProductsProfit) {
    Db().Exec(
        // P1 sold for 82,58 without a cost; P3 without a value, cost 50.
        "UPDATE movimento_nota_fiscal_saida SET valor_total = 82.58, preco_custo = NULL "
        "WHERE codigo_do_produto = 'P1'; "
        "UPDATE movimento_nota_fiscal_saida SET valor_total = NULL WHERE codigo_do_produto = 'P3'; "
        // P2 (500,00, cost 50) came back once for 100,00 without a cost or taxes.
        "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, venda) VALUES "
        "(3, 50, '2024-03-12', 'V'); "
        "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, data_de_emissao, "
        "codigo_do_produto, quantidade, valor_total, preco_custo, valor_icms, preco_pis, preco_cofins) VALUES "
        "(50, 3, 50, '2024-03-12', 'P2', 1, 100, NULL, NULL, NULL, NULL)");
    auto& t = Abre();
    Periodo(t);
    auto* v = Imprime(t);
    ASSERT_NE(v, nullptr);
    const rpt::Page p = v->Doc().Page(0);
    const Textos codigos = p.Texts("txt_codigo"), lucros = p.Texts("txt_lucratividade");
    ASSERT_EQ(codigos.size(), lucros.size());
    std::map<std::string, std::string> lucro;
    for (size_t i = 0; i < codigos.size(); ++i) lucro[codigos[i]] = lucros[i];
    const std::pair<const char*, const char*> casos[] = {
        {"P1", "82,58"},   // 82,58 - 0,001
        {"P2", "350,00"},  // 500,00 - 50,00 - (100,00 - 0,001)
        {"P3", "-50,00"},  // 0 - 50,00
        {"P4", "250,00"},  // untouched: 300,00 - 50,00
    };
    for (const auto& [codigo, esperado] : casos) EXPECT_EQ(lucro[codigo], esperado) << codigo;
}

// By supplier: store 3 buys P1 and P3 from supplier 7, store 4 buys P2 from
// it; the rows printed are those store 3 buys from it.
TEST_F(CurvaABCD, TheSupplierFilterKeepsTheStoresOwnTies) {
    Db().Exec("DELETE FROM fornecedor_produtos; "
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
              "('P1', 3, 7, 1), ('P3', 3, 7, 1), ('P2', 4, 7, 1), ('P2', 3, 9, 1)");
    auto& t = Abre();
    Periodo(t);
    ui::user::ChooseItem(t.cbo_selecionar, "Por Fornecedor");
    lookups->Escolhe("7", "PESSOA");
    ui::user::Click(t.cmd_adiciona);
    ASSERT_EQ(t.list_filtros.ListCount(), 1);
    auto* v = Imprime(t);
    ASSERT_NE(v, nullptr);
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("txt_codigo"), (Textos{"P1", "P3"}));
    EXPECT_EQ(p.Texts("txt_total_vlr_pago"), Textos{"1.000,00"});
}

// By supplier, over store 3's ties: P1 from 7 and 8, P2 from 7, P3 from 8,
// P6 from 9, P5 from 99 (registered nowhere); P4 from no one (store 4 buys
// it from 7). Omitting 7 leaves out P2 alone; a selection or a range leaves
// out P4 and P5; P1 prints once, its sales counted once.
TEST_F(CurvaABCD, TheSupplierFilterKeepsAProductWithNoTieAndCountsItOnce) {
    Db().Exec("DELETE FROM fornecedor_produtos; "
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
              "('P1', 3, 7, 1), ('P1', 3, 8, 0), ('P2', 3, 7, 1), ('P3', 3, 8, 1), ('P6', 3, 9, 1), "
              "('P5', 3, 99, 1), ('P4', 4, 7, 1)");
    struct Caso {
        ui::OptionButton lst_curva_abcd::*opcao;
        Textos entradas;
        Textos codigos;
        Textos valores;
        const char* total;
    };
    const Caso casos[] = {
        {&lst_curva_abcd::opt_omitir, {"7 - PESSOA"}, {"P1", "P3", "P4", "P5", "P6"},
         {"600,00", "400,00", "300,00", "200,00", "100,00"}, "1.600,00"},
        {&lst_curva_abcd::opt_selecao, {"7 - PESSOA", "8 - PESSOA"}, {"P1", "P2", "P3"},
         {"600,00", "500,00", "400,00"}, "1.500,00"},
        {&lst_curva_abcd::opt_inicial_final, {"8 - PESSOA", "9 - PESSOA"}, {"P1", "P3", "P6"},
         {"600,00", "400,00", "100,00"}, "1.100,00"},
    };
    auto& t = Abre();
    Periodo(t);
    ui::user::ChooseItem(t.cbo_selecionar, "Por Fornecedor");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        ui::user::Click(t.*c.opcao);
        t.list_filtros.Clear();
        for (const std::string& e : c.entradas) t.list_filtros.AddItem(e);
        auto* v = Imprime(t);
        ASSERT_NE(v, nullptr);
        const rpt::Page p = v->Doc().Page(0);
        EXPECT_EQ(p.Texts("txt_codigo"), c.codigos);
        EXPECT_EQ(p.Texts("txt_vlr_pago"), c.valores);
        EXPECT_EQ(p.Texts("txt_qtd_saida_total"), Textos(c.codigos.size(), "2,000"));
        EXPECT_EQ(p.Texts("txt_total_vlr_pago"), Textos{c.total});
        ui::user::CloseWindow(*v);
    }
}

// Products of equal measure rank by their code, in the classes written and
// in the rows printed, so that each class heads its rows once and a second
// print is the first again. By quantity: Q01, Q03 ... Q09 sold 3, P1 ... P6
// 2 and Q02 ... Q10 1, sixteen products in classes of 3, 5, 5 and 3, each
// boundary inside a tie.
TEST_F(CurvaABCD, EqualValuesRankByCodeAcrossTheClassBoundaries) {
    for (int i = 1; i <= 10; ++i) {
        const std::string q = (i < 10 ? "'Q0" : "'Q") + std::to_string(i) + "'", s = std::to_string(100 + i);
        Db().Exec("INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, inativo) VALUES (" + q + ", " + s +
                  ", 'PRODUTO " + s + "', '01', 0);"
                  "INSERT INTO tb_dados_produto (fk_empresa, fk_produto) VALUES (3, " + q + ");"
                  "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) VALUES (3, " + q + ", 1);"
                  "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, "
                  "saida_dev, venda) VALUES (3, " + s + ", '2024-03-10', 'S', 'V');"
                  "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
                  "codigo_do_produto, quantidade, valor_total, preco_custo) VALUES (" + s + ", 3, " + s +
                  ", '2024-03-10', " + q + ", " + (i % 2 ? "3" : "1") + ", 100, 50)");
    }
    auto& t = Abre();
    Periodo(t);
    ui::user::ChooseItem(t.cbo_analise, "Quantidade");
    std::string primeira;
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        auto* v = Imprime(t);
        ASSERT_NE(v, nullptr);
        // P1 ... P6, then Q01 ... Q10.
        EXPECT_EQ(Classes(), "BBBCCC" "ACACADBDBD");
        const rpt::Page p = v->Doc().Page(0);
        EXPECT_EQ(p.Texts("txt_classe"), (Textos{"A", "B", "C", "D"}));
        EXPECT_EQ(p.Texts("txt_codigo"), (Textos{"Q01", "Q03", "Q05", "Q07", "Q09", "P1", "P2", "P3", "P4", "P5",
                                                 "P6", "Q02", "Q04", "Q06", "Q08", "Q10"}));
        const std::string paginas = PaginasImpressas(v->Doc());
        if (vez == 1)
            primeira = paginas;
        else
            EXPECT_EQ(paginas, primeira);
        ui::user::CloseWindow(*v);
    }
}

// A quantity of products sets the classes to 100, 0, 0, 0 and lists that
// many products, all in class A; with the stock shown the last column is
// the stock in the stock format.
TEST_F(CurvaABCD, AQuantityOfProductsPutsThemAllInClassA) {
    auto& t = Abre();
    Periodo(t);
    ui::user::Type(t.txt_quantidadeprod, "5");
    ui::user::Click(t.chk_estoque);
    auto* v = Imprime(t);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(t.txt_classe_A.Text(), "100");
    EXPECT_EQ(t.txt_classe_D.Text(), "0");
    EXPECT_EQ(Classes(), "AAAAAA");
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("txt_classe"), Textos{"A"});
    EXPECT_EQ(p.Texts("txt_codigo"), (Textos{"P1", "P2", "P3", "P4", "P5"}));
    EXPECT_EQ(p.Texts("lbl_perc_classe"), Textos{"Estoque"});
    EXPECT_EQ(p.Texts("txt_perc_classe"), (Textos{"10,000", "20,000", "30,000", "40,000", "50,000"}));
    EXPECT_TRUE(p.Texts("txt_perc_geral").empty());
}

// A second print whose date box holds no date prints nothing and leaves
// every class as it was: the request of the first print is never
// calculated again.
TEST_F(CurvaABCD, ABadDateOnASecondPrintChangesNoClass) {
    auto& t = Abre();
    Periodo(t);
    auto* v = Imprime(t);
    ASSERT_NE(v, nullptr);
    ui::user::CloseWindow(*v);
    Db().Exec("UPDATE tb_dados_produto SET curva_abc = 'X'");
    caixas->Clear();
    Data(t.msk_data_i, "99/99/2024");
    caixas->ExpectMsgBox();
    EXPECT_EQ(Imprime(t), nullptr);
    EXPECT_EQ(caixas->LastBox().prompt, "Informe a data inicial.");
    EXPECT_EQ(Classes(), "XXXXXX");
    EXPECT_FALSE(t.Timer.Enabled());
}

// The layout on rows built by hand.
class LayoutCurva : public RelatoriosTest {
protected:
    std::shared_ptr<dtoTelaRelCurvaABCD> Pedido() {
        auto dto = std::make_shared<dtoTelaRelCurvaABCD>();
        dto->DPParamSistema = std::make_shared<cDPParametrosSistema>();
        dto->DPParamSistema->FormatoDecimalEstoque = "#,##0.000";
        return dto;
    }
    static void Linha(dtoTelaRelCurvaABCD& dto, const char* classe, const char* codigo, double qtd, double valor,
                      double lucro, const char* geral, const char* daClasse, const char* estoque) {
        auto l = dto.MontaObjetoCurvaABC();
        auto at = [&](const char* nome, rt::Variant v) { l->Propriedades()->Item(nome)->Valor = std::move(v); };
        at("Classe", rt::Variant(classe));
        at("CodigoProduto", rt::Variant(codigo));
        at("Descricao", rt::Variant(std::string("PRODUTO ") + codigo));
        at("UltEntrada", rt::Variant(rt::DateSerial(2024, 2, 20)));
        at("QtdUltEntrada", rt::Variant(qtd * 2));
        at("QtdSaidaTotal", rt::Variant(qtd));
        at("ValorPago", rt::Variant(valor));
        at("Lucratividade", rt::Variant(lucro));
        at("PercGeral", rt::Variant(geral));
        at("PercClasse", rt::Variant(daClasse));
        at("QtdEstoque", rt::Variant(estoque));
        dto.colItensCurva()->Add(rt::Variant(rt::ObjectPtr(l)), rt::Variant(codigo));
    }
};

TEST_F(LayoutCurva, ClassSumsAndTheStockVariant) {
    for (const bool estoque : {false, true}) {
        SCOPED_TRACE(estoque);
        auto dto = Pedido();
        dto->ApresentaEstoque = estoque;
        Linha(*dto, "A", "X1", 3, 500, 100, "50,00", "62,50", "1,500");
        Linha(*dto, "A", "X2", 1.5, 300, 60, "30,00", "37,50", "2,000");
        Linha(*dto, "B", "X3", 0.25, 200, -10, "20,00", "100,00", "0,000");
        auto layout = rpt::New<ar_curvaabcprodutos>();
        layout->dtoTelaCurvaAVC = dto;
        const rpt::Document doc = rpt::Run(*layout);
        const rpt::Page p = doc.Page(0);
        EXPECT_EQ(p.Texts("lbl_classe"), (Textos{"CLASSE:", "CLASSE:"}));
        EXPECT_EQ(p.Texts("txt_classe"), (Textos{"A", "B"}));
        EXPECT_EQ(p.Texts("lbl_total_classe"), (Textos{"Valor Total Da Classe:", "Valor Total Da Classe:"}));
        EXPECT_EQ(p.Texts("txt_qtd_saida_total"), (Textos{"3,000", "1,500", "0,250"}));
        EXPECT_EQ(p.Texts("txt_total_classe_qtd_saida_total"), (Textos{"4,500", "0,250"}));
        EXPECT_EQ(p.Texts("txt_total_classe_vlr_pago"), (Textos{"800,00", "200,00"}));
        EXPECT_EQ(p.Texts("txt_total_classe_lucratividade"), (Textos{"160,00", "-10,00"}));
        EXPECT_EQ(p.Texts("txt_ult_entrada"), Textos(3, "20/02/2024"));
        EXPECT_EQ(p.Texts("txt_preco_medio"), Textos(3, "0,00"));
        EXPECT_EQ(p.Texts("lbl_total"), Textos{"Valor Total:"});
        EXPECT_EQ(p.Texts("txt_total_vlr_pago"), Textos{"1.000,00"});
        EXPECT_EQ(p.Texts("txt_total_qtd_saida_total"), Textos{"4,750"}) << "the class lines' decimals";
        EXPECT_EQ(p.Texts("txt_total_lucratividade"), Textos{"150,00"});
        if (!estoque) {
            EXPECT_EQ(p.Texts("lbl_perc_classe"), Textos{"%Classe"});
            EXPECT_EQ(p.Texts("txt_perc_geral"), (Textos{"50,00", "30,00", "20,00"}));
            EXPECT_EQ(p.Texts("txt_total_classe_perc_geral"), (Textos{"80,00", "20,00"}));
            EXPECT_EQ(p.Texts("txt_total_classe_perc_classe"), (Textos{"100,00", "100,00"}));
            continue;
        }
        EXPECT_EQ(p.Texts("lbl_perc_classe"), Textos{"Estoque"});
        EXPECT_EQ(p.Texts("txt_perc_classe"), (Textos{"1,500", "2,000", "0,000"}));
        for (const char* oculto : {"lbl_perc_geral", "txt_perc_geral", "txt_total_classe_perc_geral",
                                   "txt_total_classe_perc_classe"})
            EXPECT_TRUE(p.Texts(oculto).empty()) << oculto;
        for (const auto& item : p.Items)
            if (item.Control == "txt_perc_classe") {
                EXPECT_EQ(item.Width, 1559);
                EXPECT_EQ(item.Left - doc.Settings.LeftMargin, 13748);
            }
    }
}

TEST_F(LayoutCurva, NoRowsPrintTheHeadersOnly) {
    auto layout = rpt::New<ar_curvaabcprodutos>();
    layout->dtoTelaCurvaAVC = Pedido();
    const rpt::Page p = rpt::Run(*layout).Page(0);
    EXPECT_EQ(p.Texts("lbl_codigo"), Textos{"Código"});
    EXPECT_EQ(p.Texts("lbl_descricao"), Textos{"Descrição do produto"});
    EXPECT_TRUE(p.Texts("txt_codigo").empty());
    EXPECT_EQ(p.Texts("lbl_total"), Textos{"Valor Total:"});
}


// The real product mapper behind the screen, its rows streamed as the
// screen asks (seen before the first is read), made first into the
// request's collection, or cut by the test as the row numbered cortaEm is
// asked for.
class CurvaPeloMapa : public cIMapProduto {
public:
    explicit CurvaPeloMapa(std::shared_ptr<cIMapProduto> real) : real_(std::move(real)) {}
    void PreencheComboCurvaABCD(std::shared_ptr<cColecaoMetaDados>& campos,
                                std::vector<std::shared_ptr<cDPMetaDados>>& tipos) override {
        real_->PreencheComboCurvaABCD(campos, tipos);
    }
    void RetornaDadosProgressBar(int32_t& total, int32_t& atual, std::string& texto) override {
        real_->RetornaDadosProgressBar(total, atual, texto);
    }
    bool IniciaCalculoCurvaABC(std::shared_ptr<dtoTelaRelCurvaABCD>& dto) override {
        if (materializado) dto->LinhasEmFluxo = false;
        const bool ok = real_->IniciaCalculoCurvaABC(dto);
        emFluxo = dto->Linhas != nullptr;
        contadas = dto->Linhas ? dto->Linhas->Count() : -1;
        if (dto->Linhas && corta) dto->Linhas = std::make_shared<LinhasCortadas>(dto->Linhas, cortaEm, corta);
        return ok;
    }

    bool materializado = false;
    std::function<void()> corta;
    int32_t cortaEm = 0;
    bool emFluxo = false;
    int32_t contadas = -1;

private:
    std::shared_ptr<cIMapProduto> real_;
};

// Read in blocks of 2, so that the six products cross three blocks' ends.
class CurvaEmFluxo : public CurvaABCD {
protected:
    void SetUp() override {
        CurvaABCD::SetUp();
        LinhasPorBloco(2);
        auto real = cCrdCadastros().CrieMapProduto();
        ASSERT_NE(real, nullptr);
        mapa = std::make_shared<CurvaPeloMapa>(real);
        registro = std::make_unique<com::ScopedClassRegistration>("Jarnel.cMapProduto",
                                                                 [m = mapa] { return rt::ObjectPtr(m); });
    }
    void TearDown() override {
        registro.reset();
        LinhasPorBloco(0);
        CurvaABCD::TearDown();
    }

    std::shared_ptr<CurvaPeloMapa> mapa;
    std::unique_ptr<com::ScopedClassRegistration> registro;
};

// The streamed rows print the pages the collection printed: the classes,
// the shares of the whole and of the class, the stock variant and a
// quantity of products (its limit in the statement); the count is known
// before the first row.
TEST_F(CurvaEmFluxo, StreamedRowsPrintThePagesTheCollectionPrinted) {
    struct Caso {
        const char* nome;
        const char* quantidade;  // typed in the quantity box; empty for all
        bool estoque;
        int32_t linhas;
    };
    const Caso casos[] = {
        {"the classes and their shares", "", false, 6},
        {"four products with the stock", "4", true, 4},
    };
    auto& t = Abre();
    Periodo(t);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.quantidade) ui::user::Type(t.txt_quantidadeprod, c.quantidade);
        if (c.estoque) ui::user::Click(t.chk_estoque);
        mapa->materializado = false;
        auto* v = Imprime(t);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(mapa->emFluxo);
        EXPECT_EQ(mapa->contadas, c.linhas);
        const std::string fluxo = PaginasImpressas(v->Doc());
        ui::user::CloseWindow(*v);

        mapa->materializado = true;
        v = Imprime(t);
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(mapa->emFluxo);
        EXPECT_EQ(fluxo, PaginasImpressas(v->Doc()));
        Textos codigos = v->Doc().Page(0).Texts("txt_codigo");
        EXPECT_EQ(static_cast<int32_t>(codigos.size()), c.linhas);
        ui::user::CloseWindow(*v);
    }
}

// Rows that stop coming mid-way (the cursor's server session ended as the
// third is asked for, blocks of one) show no preview and the failure, not
// a shorter curve with smaller totals.
TEST_F(CurvaEmFluxo, RowsThatStopComingShowNoPreview) {
    LinhasPorBloco(1);
    mapa->corta = [&] { EncerraCursores(); };
    mapa->cortaEm = 3;
    auto& t = Abre();
    Periodo(t);
    caixas->Clear();
    caixas->ExpectInputBox("");  // the error report's request for what the user was doing
    EXPECT_EQ(Imprime(t), nullptr);
    EXPECT_TRUE(Previas().empty());
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    const std::string& texto = caixas->LastBox().prompt;
    EXPECT_TRUE(std::regex_search(texto, std::regex("A leitura do relatório foi interrompida na linha [3-6] de 6: "
                                                    "a conexão com o banco de dados foi perdida\\.")))
        << texto;
    EXPECT_EQ(Classes(), "ABBCCD");
}

} // namespace

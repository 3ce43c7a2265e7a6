// The stock-taking report as its user works it: the screen's lists, the
// brand box and the lookups, then the report printed from one closed
// stock-taking of four items in two groups on the real database; a request
// that does not fill prints nothing, and a store without stock-takings
// cannot print.
#include <reports/tests/RelatoriosTest.h>

#include <reports/estoque/ar_RelatorioBalanco.h>
#include <reports/estoque/lst_balanco.h>

#include <com/Registry.h>
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/estoque/cDPBalanco.h>
#include <domain/estoque/dtoRelBalanco.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapBalanco.h>
#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

Textos ItensBalanco(const ui::ListControl& lista) {
    Textos v;
    for (int i = 0; i < lista.ListCount(); ++i) v.push_back(lista.List(i));
    return v;
}

// The lookups answer the record the test set, as a pick.
class CadastrosEscolhidos : public cIDisplayCadastros {
public:
    bool ConsultaProdutos(bool, RefOpcional<std::shared_ptr<cDPProduto>> p, bool, const std::string&) override {
        marcaRecebida = p() ? p()->Marca : "?";
        p() = produto;
        return true;
    }
    bool ConsultaGrupoProduto(bool, RefOpcional<std::shared_ptr<cDPGrupo>> g) override {
        g() = grupo;
        return true;
    }
    bool ConsultaFabricante(bool, RefOpcional<std::shared_ptr<cDPFabricante>> f, bool) override {
        f() = fabricante;
        return true;
    }
    std::string ConsultaFornecedor(RefOpcional<std::shared_ptr<cDPfornecedor>> f) override {
        f() = fornecedor;
        return fornecedor ? std::to_string(fornecedor->Codigo) : std::string();
    }
    std::shared_ptr<cDPProduto> produto;
    std::shared_ptr<cDPGrupo> grupo;
    std::shared_ptr<cDPFabricante> fabricante;
    std::shared_ptr<cDPfornecedor> fornecedor;
    std::string marcaRecebida;
};

class RelatorioBalanco : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        Db().Exec(
            "UPDATE dados_impressora SET decimal_estoque = 3 WHERE fk_empresa = 3; "
            "DELETE FROM tb_balanco; DELETE FROM tb_item_balanco; DELETE FROM tb_item_contagem_balanco; "
            "DELETE FROM tb_contagem_balanco; DELETE FROM produto; DELETE FROM estoque; DELETE FROM grupo; "
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'FERRAGENS'), ('02', 'BEBIDAS'); "
            "INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo, marca, codigo_barras) VALUES "
            "('A', 1, 'ARRUELA', 'UN', '01', 'TUPY', '7890001'), ('B', 2, 'BUCHA', 'PC', '01', 'TUPY', '7890002'), "
            "('C', 3, 'REFRIGERANTE', 'LT', '02', 'COCA-COLA', '7890003'), "
            "('D', 4, 'COCADA', 'UN', '02', 'COCA', '7890004'); "
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES "
            "(3, 'A', '01', 12.5), (3, 'B', '01', 5), (3, 'C', '02', 5), (3, 'D', '02', 4); "
            "INSERT INTO tb_balanco (pk_balanco, fk_empresa, descricao, data_inicial, data_final, situacao) VALUES "
            "(7, 3, 'BALANÇO ANUAL', '2024-03-01', '2024-03-02', 2), (8, 3, 'BALANÇO ABERTO', '2024-03-10', NULL, 1), "
            "(9, 1, 'OUTRA LOJA', '2024-03-11', NULL, 1); "
            "INSERT INTO tb_item_balanco (pk_itembalanco, fk_empresa, fk_balanco, fk_produto, estoque_do_dia, "
            "contagem_total, diferenca_estoque) VALUES "
            "(1, 3, 7, 'A', 10, 12.5, 2.5), (2, 3, 7, 'B', 5, 5, 0), (3, 3, 7, 'C', 8, 5, -3), (4, 3, 7, 'D', 4, 4, 0)");
    }
    void TearDown() override {
        if (tela && tela->IsLoaded()) tela->Unload();
        RelatoriosTest::TearDown();
    }
    void Abre() {
        tela = ui::New<lst_balanco>();
        tela->Show();
    }
    // The preview opened last, and how many are open.
    rpt::Viewer* UltimaPrevia(int* quantas = nullptr) {
        rpt::Viewer* v = nullptr;
        int n = 0;
        for (ui::Form* f : ui::OpenForms())
            if (auto* p = dynamic_cast<rpt::Viewer*>(f)) {
                v = p;
                ++n;
            }
        if (quantas) *quantas = n;
        return v;
    }
    void Imprime() { ui::user::ClickButton(tela->Toolbar1, "Imprimir"); }
    void Escolhe(ui::ComboBox& combo, const char* texto) { ui::user::ChooseItem(combo, texto); }
    void DigitaMarca(const std::string& marca) {
        ui::user::Focus(tela->txt_produto);
        ui::user::Type(tela->txt_produto, marca);
        ui::user::Keystroke(*tela, ui::vbKeyReturn);
    }

    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
    std::shared_ptr<lst_balanco> tela;
};

TEST_F(RelatorioBalanco, OpensOnTheStoresStockTakingsNewestFirst) {
    Abre();
    EXPECT_EQ(tela->Caption(), "Relatório de Balanço");
    EXPECT_EQ(ItensBalanco(tela->cbo_balancosexecutados),
              (Textos{"BALANÇO ABERTO 10/03/2024 - ", "BALANÇO ANUAL 01/03/2024 - 02/03/2024"}));
    EXPECT_EQ(tela->cbo_balancosexecutados.ListIndex(), 0);
    EXPECT_EQ(tela->cbo_balancosexecutados.ItemData(0), 8);
    EXPECT_EQ(tela->cbo_balancosexecutados.ItemData(1), 7);
    EXPECT_EQ(ItensBalanco(tela->cbo_selecionar),
              (Textos{"Por Produto", "Por Grupo", "Nome Marca", "Por Fabricante", "Por Fornecedor"}));
    EXPECT_EQ(tela->cbo_selecionar.ListIndex(), 0);
    EXPECT_EQ(ItensBalanco(tela->cboAgrupador), (Textos{"Nenhum", "Por Grupo", "Por Marca"}));
    EXPECT_EQ(tela->cboAgrupador.ListIndex(), 0);
    EXPECT_TRUE(tela->opt_selecao.Value());
    EXPECT_FALSE(tela->chk_alteracao.IsChecked());
    EXPECT_TRUE(tela->cmd_adiciona.Visible());
    EXPECT_FALSE(tela->txt_produto.Visible());
    Textos botoes;
    for (int i = 1; i <= tela->Toolbar1.ButtonCount(); ++i) botoes.push_back(tela->Toolbar1.Button(i).Caption());
    EXPECT_EQ(botoes, (Textos{"Imprimir", "Imprimi Cópia de Acerto Financeiro", "   Ajuda   ", "Sair"}));
    EXPECT_TRUE(tela->Toolbar1.ButtonByCaption("Imprimir")->Enabled());

    // Only the brand kind shows the brand box in the place of the button.
    for (const char* tipo : {"Nome Marca", "Por Fornecedor", "Nome Marca", "Por Produto"}) {
        SCOPED_TRACE(tipo);
        Escolhe(tela->cbo_selecionar, tipo);
        const bool marca = std::string(tipo) == "Nome Marca";
        EXPECT_EQ(tela->txt_produto.Visible(), marca);
        EXPECT_EQ(tela->cmd_adiciona.Visible(), !marca);
    }
}

TEST_F(RelatorioBalanco, TheBrandBoxAndTheLookupsFillTheList) {
    auto display = std::make_shared<CadastrosEscolhidos>();
    com::ScopedClassRegistration registro("Fenrow.cDisplayCadastros", [display] { return rt::ObjectPtr(display); });
    Abre();
    Escolhe(tela->cbo_selecionar, "Nome Marca");
    DigitaMarca("   ");
    EXPECT_EQ(tela->list_filtros.ListCount(), 0);
    tela->txt_produto.SetText("");
    DigitaMarca("coca-cola");
    EXPECT_EQ(ItensBalanco(tela->list_filtros), Textos{"COCA-COLA"});
    EXPECT_EQ(tela->txt_produto.Text(), "");
    ui::user::Keystroke(*tela, ui::vbKeyEscape);
    EXPECT_EQ(tela->ActiveControl(), &tela->cbo_selecionar);

    // Each lookup adds "code - text"; a third entry over " Inicial e Final"
    // starts the list again.
    ui::user::ChooseItem(tela->list_filtros, 0);
    ui::user::Focus(tela->list_filtros);
    ui::user::Keystroke(*tela, ui::vbKeyDelete);
    EXPECT_EQ(tela->list_filtros.ListCount(), 0);
    display->produto = std::make_shared<cDPProduto>();
    display->produto->Codigo = "A";
    display->produto->Descricao = "ARRUELA";
    display->grupo = std::make_shared<cDPGrupo>();
    display->grupo->Codigo = "01";
    display->grupo->Nome = "FERRAGENS";
    display->fabricante = std::make_shared<cDPFabricante>();
    display->fabricante->Codigo = 4;
    display->fabricante->DPPessoa()->RazaoSocial = "METALURGICA";
    display->fornecedor = std::make_shared<cDPfornecedor>();
    display->fornecedor->Codigo = 12;
    display->fornecedor->DPPessoa()->RazaoSocial = "DISTRIBUIDORA SUL";
    struct Caso {
        const char* tipo;
        const char* entrada;
    };
    for (const Caso& c : {Caso{"Por Produto", "A - ARRUELA"}, Caso{"Por Grupo", "01 - FERRAGENS"},
                          Caso{"Por Fabricante", "4 - METALURGICA"}, Caso{"Por Fornecedor", "12 - DISTRIBUIDORA SUL"}}) {
        SCOPED_TRACE(c.tipo);
        tela->list_filtros.Clear();
        Escolhe(tela->cbo_selecionar, c.tipo);
        ui::user::Click(tela->cmd_adiciona);
        EXPECT_EQ(ItensBalanco(tela->list_filtros), Textos{c.entrada});
    }
    EXPECT_EQ(display->marcaRecebida, "");
    ui::user::Click(tela->opt_inicial_final);
    tela->list_filtros.Clear();
    for (int i = 0; i < 3; ++i) ui::user::Click(tela->cmd_adiciona);
    EXPECT_EQ(ItensBalanco(tela->list_filtros), Textos{"12 - DISTRIBUIDORA SUL"});
    // A lookup left without a pick adds nothing.
    display->fornecedor.reset();
    ui::user::Click(tela->cmd_adiciona);
    EXPECT_EQ(tela->list_filtros.ListCount(), 1);
}

TEST_F(RelatorioBalanco, PrintsTheChosenStockTakingInTheStockFormat) {
    Abre();
    Escolhe(tela->cbo_balancosexecutados, "BALANÇO ANUAL 01/03/2024 - 02/03/2024");
    Imprime();
    rpt::Viewer* v = UltimaPrevia();
    ASSERT_NE(v, nullptr);
    rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Relatório de Balanço"});
    EXPECT_EQ(p.Texts("Codigo"), (Textos{"A", "B", "C", "D"}));
    EXPECT_EQ(p.Texts("CodigoBarras"), (Textos{"7890001", "7890002", "7890003", "7890004"}));
    EXPECT_EQ(p.Texts("UN"), (Textos{"UN", "PC", "LT", "UN"}));
    EXPECT_EQ(p.Texts("Estoque"), (Textos{"10,000", "5,000", "8,000", "4,000"}));
    // The count is the stock before it plus the difference.
    EXPECT_EQ(p.Texts("Contagem"), (Textos{"12,500", "5,000", "5,000", "4,000"}));
    EXPECT_EQ(p.Texts("Diferenca"), (Textos{"2,500", "0,000", "-3,000", "0,000"}));
    EXPECT_EQ(p.Texts("txtTotalItens"), Textos{"4"});
    EXPECT_EQ(p.Texts("txt_nomeagrupador"), Textos{""});

    // Only the changed quantities.
    ui::user::Click(tela->chk_alteracao);
    Imprime();
    p = UltimaPrevia()->Doc().Page(0);
    EXPECT_EQ(p.Texts("Codigo"), (Textos{"A", "C"}));
    EXPECT_EQ(p.Texts("txtTotalItens"), Textos{"2"});
}

TEST_F(RelatorioBalanco, GroupedByGroupEachGroupHeadedAndCounted) {
    Abre();
    Escolhe(tela->cbo_balancosexecutados, "BALANÇO ANUAL 01/03/2024 - 02/03/2024");
    Escolhe(tela->cboAgrupador, "Por Grupo");
    Imprime();
    rpt::Viewer* v = UltimaPrevia();
    ASSERT_NE(v, nullptr);
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("txt_nomeagrupador"), (Textos{"01 - FERRAGENS", "02 - BEBIDAS"}));
    EXPECT_EQ(p.Texts("txt_tipoagrupamento"), (Textos{"Por Grupo", "Por Grupo"}));
    EXPECT_EQ(p.Texts("lblEstoque"), (Textos{"Est.Ant.Balanço", "Est.Ant.Balanço"}));
    EXPECT_EQ(p.Texts("Codigo"), (Textos{"A", "B", "C", "D"}));
    EXPECT_EQ(p.Texts("txtTotalItens"), (Textos{"2", "2"}));
    EXPECT_EQ(p.Texts("lblTotalItens"), (Textos{"Total de Itens:", "Total de Itens:"}));
}

// A brand with a dash is filtered whole: "COCA-COLA" does not bring "COCA".
TEST_F(RelatorioBalanco, ABrandIsFilteredWhole) {
    Abre();
    Escolhe(tela->cbo_balancosexecutados, "BALANÇO ANUAL 01/03/2024 - 02/03/2024");
    Escolhe(tela->cbo_selecionar, "Nome Marca");
    DigitaMarca("coca-cola");
    Escolhe(tela->cboAgrupador, "Por Marca");
    Imprime();
    rpt::Viewer* v = UltimaPrevia();
    ASSERT_NE(v, nullptr);
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("Descricao"), Textos{"REFRIGERANTE"});
    EXPECT_EQ(p.Texts("txt_nomeagrupador"), Textos{"COCA-COLA"});
}

// The search kinds of a scripted mapper, one of them on a column no
// condition can be made of; the loads it was asked for recorded.
class BalancoRoteirizado : public cIMapBalanco {
public:
    bool ObtemBalanco(std::shared_ptr<dtoTelasConsulta>& dto) override {
        auto b = std::make_shared<cDPBalanco>();
        b->IDBalanco = 7;
        b->Descricao = "BALANÇO ANUAL";
        dto->colecao()->Add(rt::Variant(rt::ObjectPtr(b)), rt::Variant("7"));
        return true;
    }
    void PreencheCBOPesqRelBalanco(std::shared_ptr<cColecaoMetaDados>&,
                                   std::vector<std::shared_ptr<cDPMetaDados>>& definicoes) override {
        for (const auto& [visao, coluna] : {std::pair<const char*, const char*>{"Por Produto", "PD.codigo"},
                                            {"Quebrado", "PD.codigo; DELETE"}}) {
            auto m = std::make_shared<cDPMetaDados>();
            m->ValorVisao = visao;
            m->ValorPersistencia = coluna;
            definicoes.push_back(m);
        }
    }
    bool ConcatenaDadosRelBalanco(std::shared_ptr<dtoRelBalanco>& rel) override {
        ++(*cargas);
        return true;
    }
    std::shared_ptr<int> cargas = std::make_shared<int>(0);
};

TEST_F(RelatorioBalanco, ARequestThatDoesNotFillPrintsNothing) {
    auto mapa = std::make_shared<BalancoRoteirizado>();
    com::ScopedClassRegistration registro("Jarnel.cMapBalanco", [mapa] { return rt::ObjectPtr(mapa); });
    Abre();
    tela->list_filtros.AddItem("A - ARRUELA");
    Imprime();
    int previas = 0;
    UltimaPrevia(&previas);
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(*mapa->cargas, 1);

    Escolhe(tela->cbo_selecionar, "Quebrado");
    caixas->ExpectInputBox("");
    Imprime();
    UltimaPrevia(&previas);
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(*mapa->cargas, 1);
}

TEST_F(RelatorioBalanco, AStoreWithoutStockTakingsCannotPrint) {
    Db().Exec("DELETE FROM tb_balanco WHERE fk_empresa = 3");
    Abre();
    EXPECT_EQ(tela->cbo_balancosexecutados.ListCount(), 0);
    EXPECT_FALSE(tela->Toolbar1.ButtonByCaption("Imprimir")->Enabled());
    EXPECT_EQ(tela->PreenchedtoRelBalanco(), nullptr);
}

} // namespace

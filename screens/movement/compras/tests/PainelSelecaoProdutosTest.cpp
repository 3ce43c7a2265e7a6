// The selection panel of the purchase analysis against the real product
// search: what each list finds, how entries are added and removed, and
// when "Pesquisar" may be pressed.
#include "AnaliseComprasTest.h"

#include <domain/pessoas/cDPPessoa.h>

#include <functional>

namespace {

class PainelSelecaoProdutosTest : public AnaliseComprasTest {
public:
    void SetUp() override {
        AnaliseComprasTest::SetUp();
        Produto("10", "PARAFUSO", 5, "fk_marca = 3, codigo_grupo = '01'");
        Produto("11", "PORCA", 5, "fk_marca = 5, codigo_grupo = '02'");
        Produto("12", "ARRUELA", 5, "fk_marca = 9, referencia = 'AB'");
        Produto("13", "PINO", 5, "fk_marca = 12, referencia = 'AB-12'");
        Produto("14", "REBITE", 5, "referencia = 'O''BRIEN'");
        Db().Exec("INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('01', 'FERRAGENS', 3, 1), "
                  "('02', 'FIXADORES', 3, 1); "
                  "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, codfornecedor, "
                  "principal) VALUES ('11', 3, 41, 'F-11', 1), ('12', 3, 42, 'F-12', 1)");
    }

    static std::shared_ptr<cDPProduto> P(const std::string& codigo, const std::string& descricao = "X") {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = codigo;
        p->Descricao = descricao;
        return p;
    }
    void AdicionaProduto(Tela& t, const std::string& codigo) {
        cadastros->produto = P(codigo);
        ui::user::Click(t.painel.cmd_adiciona);
    }
    void AdicionaMarca(Tela& t, int32_t marca) {
        cadastros->marca = marca;
        ui::user::Click(t.painel.cmd_adiciona);
    }
    static std::string Entradas(const Tela& t) {
        std::string r;
        for (int i = 0; i < t.painel.list_filtros.ListCount(); ++i) r += t.painel.list_filtros.List(i) + "|";
        return r;
    }
    static bool PesquisarHabilitado(const Tela& t) { return t.Toolbar1.ButtonByCaption("Pesquisar")->Enabled(); }
};

// Each list, as the user builds it, against the codes the search finds.
TEST_F(PainelSelecaoProdutosTest, EachListFindsTheProductsItStandsFor) {
    struct Caso {
        const char* nome;
        std::function<void(PainelSelecaoProdutosTest&, Tela&)> monta;
        const char* codigos;
    };
    const Caso casos[] = {
        {"produtos 10 e 12 por seleção",
         [](auto& f, Tela& t) {
             f.AdicionaProduto(t, "10");
             f.AdicionaProduto(t, "12");
         },
         "10|12|"},
        {"marcas 3 a 9 em intervalo",
         [](auto& f, Tela& t) {
             ui::user::ChooseItem(t.painel.cbo_selecionar, Painel::PorMarca);
             ui::user::Click(t.painel.opt_inicial_final);
             f.AdicionaMarca(t, 3);
             f.AdicionaMarca(t, 9);
         },
         "10|11|12|"},
        {"uma só entrada em intervalo vai dela a ela mesma",
         [](auto& f, Tela& t) {
             ui::user::ChooseItem(t.painel.cbo_selecionar, Painel::PorMarca);
             ui::user::Click(t.painel.opt_inicial_final);
             f.AdicionaMarca(t, 5);
         },
         "11|"},
        {"omitir o produto 10",
         [](auto& f, Tela& t) {
             ui::user::Click(t.painel.opt_omitir);
             f.AdicionaProduto(t, "10");
         },
         "11|12|13|14|"},
        {"nenhuma opção escolhida: todos a partir de '0'",
         [](auto& f, Tela& t) {
             f.AdicionaProduto(t, "10");
             t.painel.opt_selecao.SetValue(false);
         },
         "10|11|12|13|14|"},
        {"lista vazia: nenhuma restrição",
         [](auto& f, Tela& t) {
             f.AdicionaProduto(t, "10");
             ui::user::Focus(t.painel.cbo_selecionar);  // empties the list; the button stays enabled
         },
         "10|11|12|13|14|"},
        {"aspas num valor digitado", [](auto&, Tela& t) { Digita(t, Painel::PorReferencia, {"o'brien"}); }, "14|"},
        {"um hífen no valor digitado faz parte dele", [](auto&, Tela& t) { Digita(t, Painel::PorReferencia, {"AB-12"}); },
         "13|"},
        {"grupo 02 junta a tabela de grupos",
         [](auto& f, Tela& t) {
             ui::user::ChooseItem(t.painel.cbo_selecionar, Painel::PorGrupo);
             auto g = std::make_shared<cDPGrupo>();
             g->Codigo = "02";
             g->Nome = "FIXADORES";
             f.cadastros->grupo = g;
             ui::user::Click(t.painel.cmd_adiciona);
         },
         "11|"},
        {"código do fornecedor digitado junta os fornecedores",
         [](auto&, Tela& t) { Digita(t, Painel::PorCodProdFornecedor, {"f-12"}); }, "12|"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto t = Abre();
        c.monta(*this, *t);
        Pesquisa(*t);
        EXPECT_EQ(Codigos(t->grdprodutos), c.codigos);
        t->Unload();
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Entries: "code - description" from a lookup, the typed text in capitals;
// a third value of a range starts a new range, typed kinds append.
TEST_F(PainelSelecaoProdutosTest, EntriesAndTheRangeRule) {
    auto t = Abre();
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorMarca);
    ui::user::Click(t->painel.opt_inicial_final);
    for (int32_t marca : {3, 5, 9}) AdicionaMarca(*t, marca);
    EXPECT_EQ(Entradas(*t), "9 - CORTA|");
    Digita(*t, Painel::PorModelo, {"m1", "m2", "m3"});
    EXPECT_EQ(Entradas(*t), "M1|M2|M3|");
    // Blank text adds nothing.
    Digita(*t, Painel::PorModelo, {"   "});
    EXPECT_EQ(Entradas(*t), "");
    // A lookup closed without a choice adds nothing and leaves the button off.
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorProduto);
    cadastros->produto.reset();
    const int antes = cadastros->chamadas;
    ui::user::Click(t->painel.cmd_adiciona);
    EXPECT_EQ(cadastros->chamadas, antes + 1);
    EXPECT_EQ(Entradas(*t), "");
    EXPECT_FALSE(PesquisarHabilitado(*t));
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The kind decides whether the button or the text box shows and whether the
// range may be chosen; a range chosen before products stays in force.
TEST_F(PainelSelecaoProdutosTest, TheKindShowsTheButtonOrTheTextBox) {
    auto t = Abre();
    EXPECT_TRUE(t->painel.cmd_adiciona.Visible());
    EXPECT_FALSE(t->painel.txt_produto.Visible());
    EXPECT_FALSE(t->painel.opt_inicial_final.Enabled());
    for (int tipo = 0; tipo <= Painel::PorLocalizacao2; ++tipo) {
        SCOPED_TRACE(tipo);
        ui::user::ChooseItem(t->painel.cbo_selecionar, tipo);
        const bool digitado = tipo >= Painel::PorCodProdFornecedor;
        EXPECT_EQ(t->painel.cmd_adiciona.Visible(), !digitado);
        EXPECT_EQ(t->painel.txt_produto.Visible(), digitado);
        EXPECT_EQ(t->painel.opt_inicial_final.Enabled(), tipo != Painel::PorProduto);
    }
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorMarca);
    ui::user::Click(t->painel.opt_inicial_final);
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorProduto);
    EXPECT_TRUE(t->painel.opt_inicial_final.Value());
    AdicionaProduto(*t, "11");
    AdicionaProduto(*t, "13");
    Pesquisa(*t);
    EXPECT_EQ(Codigos(t->grdprodutos), "11|12|13|");
}

// "Pesquisar": off at load and while a lookup runs, on when an entry comes,
// off again when one is deleted; F5 acts only while it is on.
TEST_F(PainelSelecaoProdutosTest, PesquisarFollowsTheEntries) {
    auto t = Abre();
    EXPECT_FALSE(PesquisarHabilitado(*t));
    ui::user::PressKey(*t, ui::vbKeyF5);
    EXPECT_EQ(t->grdprodutos.DataRowCount(), 0);
    AdicionaProduto(*t, "10");
    EXPECT_TRUE(PesquisarHabilitado(*t));
    ui::user::PressKey(*t, ui::vbKeyF5);
    EXPECT_EQ(Codigos(t->grdprodutos), "10|");
    AdicionaProduto(*t, "12");
    // Delete with nothing chosen does nothing; with an entry chosen removes it.
    ui::user::Focus(t->painel.list_filtros);
    t->painel.list_filtros.SetListIndex(-1);
    ui::user::PressKey(*t, ui::vbKeyDelete);
    EXPECT_EQ(Entradas(*t), "10 - X|12 - X|");
    EXPECT_TRUE(PesquisarHabilitado(*t));
    ui::user::ChooseItem(t->painel.list_filtros, 0);
    ui::user::PressKey(*t, ui::vbKeyDelete);
    EXPECT_EQ(Entradas(*t), "12 - X|");
    EXPECT_FALSE(PesquisarHabilitado(*t));
    ui::user::PressKey(*t, ui::vbKeyF5);
    EXPECT_EQ(Codigos(t->grdprodutos), "10|");
    // The remaining entry still counts for the next search.
    t->Toolbar1.ButtonByCaption("Pesquisar")->SetEnabled(true);
    ui::user::PressKey(*t, ui::vbKeyF5);
    EXPECT_EQ(Codigos(t->grdprodutos), "12|");
}

// A brand code the lookup hands back that no brand has: the brand mapper's
// message, and nothing added.
TEST_F(PainelSelecaoProdutosTest, AnUnknownBrandIsReportedAndNotAdded) {
    auto t = Abre();
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorMarca);
    caixas->ExpectMsgBox();
    AdicionaMarca(*t, 99);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Marca do produto não localizado ou inativo no sistema!");
    EXPECT_EQ(Entradas(*t), "");
    EXPECT_FALSE(PesquisarHabilitado(*t));
    // Code 0 (no brand chosen) reads nothing.
    AdicionaMarca(*t, 0);
    EXPECT_EQ(caixas->Boxes().size(), 1u);
}

// Suppliers and manufacturers: the entry is the code and the company name;
// the search joins the store's link of the kind (store 7 buys 10 from 42
// and 14 from 7, and 12 from 42 as well).
TEST_F(PainelSelecaoProdutosTest, SuppliersAndManufacturersJoinTheirLinks) {
    Db().Exec("INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante, principal) VALUES "
              "('13', 3, 7, 1), ('14', 7, 7, 1); "
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, codfornecedor, principal) "
              "VALUES ('10', 7, 42, 'X-10', 1), ('12', 7, 42, 'X-12', 1)");
    auto t = Abre();
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorFornecedor);
    auto f = std::make_shared<cDPfornecedor>();
    f->Codigo = 42;
    f->DPPessoa()->RazaoSocial = "ALFA";
    cadastros->fornecedor = f;
    ui::user::Click(t->painel.cmd_adiciona);
    EXPECT_EQ(Entradas(*t), "42 - ALFA|");
    Pesquisa(*t);
    EXPECT_EQ(Codigos(t->grdprodutos), "12|");
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorFabricante);
    auto fa = std::make_shared<cDPFabricante>();
    fa->Codigo = 7;
    fa->DPPessoa()->RazaoSocial = "FABRIL";
    cadastros->fabricante = fa;
    ui::user::Click(t->painel.cmd_adiciona);
    EXPECT_EQ(Entradas(*t), "7 - FABRIL|");
    Pesquisa(*t);
    EXPECT_EQ(Codigos(t->grdprodutos), "13|");
}

}  // namespace

// What the result rows open and what they put into the order: the detail
// screens of F2, F3, F4 and F6 with what each receives, Enter and double
// click through the item dialog on a copy of the order item, and the
// quick analysis of one order product.
#include "AnaliseComprasTest.h"

#include <screens/movement/TelasMovimento.h>

#include <core/cCondicao.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/faturamento/dtoTelaLancTributacaoProd.h>

#include <functional>

namespace {

class AcoesLinhaAnaliseTest : public AnaliseComprasTest {
public:
    void SetUp() override {
        AnaliseComprasTest::SetUp();
        Produto("70", "PARAFUSO 1/4", 5, "", "qtde_sugestao_compras = 12, curva_abc = 'A'");
        Produto("71", "PORCA 1/4", 5, "", "curva_abc = 'A'");
        trocas.push_back(std::make_unique<telas_movimento::TrocaTela>(
            "frm_dadoscompraproduto", [] { return ui::New<face::frm_dadoscompraproduto>(); }));
        trocas.push_back(std::make_unique<telas_movimento::TrocaTela>(
            "frm_consultapedidoscompraemaberto", [] { return ui::New<face::frm_consultapedidoscompraemaberto>(); }));
        trocas.push_back(std::make_unique<telas_movimento::TrocaTela>(
            "frm_loteporproduto", [] { return ui::New<face::frm_loteporproduto>(); }));
        trocas.push_back(std::make_unique<telas_movimento::TrocaTela>(
            "frm_fabforndosprodutos", [] { return ui::New<face::frm_fabforndosprodutos>(); }));
        trocas.push_back(std::make_unique<telas_movimento::TrocaTela>(
            "frm_movimento_dados_produto", [] { return ui::New<face::frm_movimento_dados_produto>(); }));
    }
    void TearDown() override {
        trocas.clear();
        AnaliseComprasTest::TearDown();
    }
    // The screen after a search of both products, row of 70 selected.
    std::shared_ptr<Tela> Pesquisada() {
        auto t = Abre();
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = "70";
        cadastros->produto = p;
        ui::user::Click(t->painel.cmd_adiciona);  // "Pesquisar" on,
        ui::user::Focus(t->painel.cbo_selecionar);  // the list emptied: every product
        Pesquisa(*t);
        ui::user::ClickCell(t->grdprodutos, Linha(t->grdprodutos, "70"), 2);
        return t;
    }
    // The dialog as the buyer leaves it: the quantity typed, confirmed or not.
    void Dialogo(double quantidade, bool confirma, std::shared_ptr<cDPItemMovimentacao>* recebido = nullptr) {
        telas->ExpectModal<face::frm_movimento_dados_produto>(
            "frm_movimento_dados_produto", [=](face::frm_movimento_dados_produto& d) {
                auto item = d.dtoTelaLanc->ItemMovimento;
                if (recebido) *recebido = item;
                item->Quantidade = rt::Currency::FromDouble(quantidade);
                d.bolConfirmado = confirma;
                d.Hide();
            });
    }
    static std::string Itens(const cDPMovimentacao& mov) {
        std::string r;
        for (const auto& e : *mov.ItemMovimentacao()) {
            auto i = e.AsObject<cDPItemMovimentacao>();
            r += i->cDPProduto()->Codigo + "=" + rt::CStr(rt::Variant(i->Quantidade)) + "|";
        }
        return r;
    }
    std::vector<std::unique_ptr<telas_movimento::TrocaTela>> trocas;
};

// F2, F3, F4 and F6 on a product row: each screen modal, with what it
// receives; with no product row selected none opens and Enter adds nothing.
// (A group row of the grouping area is never the selected row: a click on
// it leaves the selection where it was.)
TEST_F(AcoesLinhaAnaliseTest, TheKeysOpenTheDetailScreensOfTheRowsProduct) {
    struct Caso {
        int tecla;
        const char* tela;
        std::function<std::string(ui::Form&)> recebido;
        const char* esperado;
    };
    auto t = Pesquisada();
    auto* analise = t.get();
    const std::string topo = std::to_string(t->grdprodutos.Height());
    const Caso casos[] = {
        {ui::vbKeyF2, "frm_dadoscompraproduto",
         [](ui::Form& f) {
             auto& s = dynamic_cast<face::frm_dadoscompraproduto&>(f);
             return s.lbl_descricao.Caption() + "|" + std::to_string(s.Top()) + "|" + s.dtoTelaCompras->Condicao->Sql();
         },
         "70 - PARAFUSO 1/4|TOPO|MN.codigo_do_produto = '70'"},
        {ui::vbKeyF3, "frm_consultapedidoscompraemaberto",
         [analise](ui::Form& f) {
             auto& s = dynamic_cast<face::frm_consultapedidoscompraemaberto&>(f);
             const bool mesma = s.dtoTelaAnalise->DPMovimentacao()->Empresa() ==
                                analise->Requisicao()->DPMovimentacao()->Empresa();
             return s.lbl_descricao.Caption() + "|" + std::to_string(s.Top()) + "|" +
                    s.dtoTelaAnalise->Condicao->Sql() + "|" + (mesma ? "mesma empresa" : "outra empresa");
         },
         "70 - PARAFUSO 1/4|TOPO|IM.fk_produto = '70'|mesma empresa"},
        {ui::vbKeyF4, "frm_loteporproduto",
         [](ui::Form& f) {
             auto& s = dynamic_cast<face::frm_loteporproduto&>(f);
             return s.lbl_descricao.Caption() + "|" + s.strCodProduto + "|" + s.strSequencia + "|" + s.strStatus;
         },
         "PARAFUSO 1/4|70||"},
        {ui::vbKeyF6, "frm_fabforndosprodutos",
         [](ui::Form& f) {
             auto& s = dynamic_cast<face::frm_fabforndosprodutos&>(f);
             return s.DPProduto->Codigo + "|" + s.DPProduto->Descricao + "|" + std::to_string(s.DPProduto->Empresa);
         },
         "70|PARAFUSO 1/4|3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tela);
        std::string visto;
        telas->ExpectModal(c.tela, [&](ui::Form& f) {
            visto = c.recebido(f);
            f.Hide();
        });
        t->grdprodutos.SetFocus();
        ui::user::Keystroke(*t, c.tecla);
        std::string esperado = c.esperado;
        if (auto p = esperado.find("TOPO"); p != std::string::npos) esperado.replace(p, 4, topo);
        EXPECT_EQ(visto, esperado);
    }
    // A search that finds nothing: no row carries a code.
    Digita(*t, Painel::PorReferencia, {"NENHUMA"});
    Pesquisa(*t);
    ASSERT_EQ(t->grdprodutos.DataRowCount(), 0);
    t->grdprodutos.SetFocus();
    for (int tecla : {ui::vbKeyF2, ui::vbKeyF3, ui::vbKeyF4, ui::vbKeyF6, ui::vbKeyReturn})
        ui::user::Keystroke(*t, tecla);
    ui::user::DoubleClick(t->grdprodutos);
    EXPECT_EQ(Itens(*t->Requisicao()->DPMovimentacao()), "");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Enter and double click put the product into the order through the
// dialog, which edits a copy: a cancel leaves the order exactly as it was.
TEST_F(AcoesLinhaAnaliseTest, OnlyAConfirmationChangesTheOrder) {
    auto t = Pesquisada();
    auto mov = t->Requisicao()->DPMovimentacao();
    // New item, cancelled: nothing added.
    std::shared_ptr<cDPItemMovimentacao> recebido;
    Dialogo(3, false, &recebido);
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    ASSERT_TRUE(recebido);
    EXPECT_EQ(recebido->cDPProduto(), t->Requisicao()->Produtos()->ItemAs<cDPProduto>(rt::Variant("70")));
    EXPECT_EQ(recebido->Movimentacao(), mov);
    EXPECT_EQ(Itens(*mov), "");
    // Confirmed: in the order.
    Dialogo(3, true);
    ui::user::DoubleClick(t->grdprodutos);
    ui::user::ClickCell(t->grdprodutos, Linha(t->grdprodutos, "71"), 2);
    Dialogo(4, true);
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(Itens(*mov), "70=3|71=4|");
    // Existing item changed in the dialog, then cancelled: unchanged, in its place.
    auto antes = mov->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant("70"));
    ui::user::ClickCell(t->grdprodutos, Linha(t->grdprodutos, "70"), 2);
    Dialogo(9, false, &recebido);
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_NE(recebido, antes);
    EXPECT_EQ(Itens(*mov), "70=3|71=4|");
    EXPECT_EQ(mov->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant("70")), antes);
    // Confirmed: moved to the end with its new quantity; at 0: out.
    Dialogo(5, true);
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(Itens(*mov), "71=4|70=5|");
    Dialogo(0, true);
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(Itens(*mov), "71=4|");
}

// Opened for one order product: the search of that product runs at once,
// the list holding it alone, and F7 does not run it again.
TEST_F(AcoesLinhaAnaliseTest, OpenedForOneOrderProductItIsSearchedAtOnce) {
    auto t = ui::New<Tela>();
    auto item = std::make_shared<cDPItemMovimentacao>();
    item->cDPProduto()->Codigo = "71";
    item->cDPProduto()->Descricao = "PORCA 1/4";
    t->Requisicao()->DPMovimentacao()->AdicioneItemMovimentacao(item);
    t->Requisicao()->CodProdutoConsRapida = "71";
    t->Show(ui::Modality::Modeless);
    EXPECT_EQ(Codigos(t->grdprodutos), "71|");
    ASSERT_EQ(t->painel.list_filtros.ListCount(), 1);
    EXPECT_EQ(t->painel.list_filtros.List(0), "71 - PORCA 1/4");
    EXPECT_EQ(t->Requisicao()->CodProdutoConsRapida, "");
    ui::user::Keystroke(*t, ui::vbKeyF7);
    EXPECT_EQ(t->painel.list_filtros.ListCount(), 0);
    EXPECT_EQ(Codigos(t->grdprodutos), "71|");
}

}  // namespace

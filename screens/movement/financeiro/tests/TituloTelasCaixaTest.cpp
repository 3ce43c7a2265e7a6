// The heading of each cash screen and dialog stands in the window's left
// margin, where its first column of controls starts, not on the window's
// very edge (the species row dialog draws a header bar instead: see its
// picture's test).
#include "TelasCaixaTest.h"

#include <screens/movement/financeiro/frm_consulta_contas_receber.h>
#include <screens/movement/financeiro/frm_fechamento_caixa_conciliado.h>
#include <screens/movement/financeiro/frm_fechamento_contabil.h>
#include <screens/movement/financeiro/frm_importaMovimentoCaixaFilial.h>
#include <screens/movement/financeiro/frm_parcelamentoBaixaPagar.h>
#include <screens/movement/financeiro/frm_resumo_funrural.h>
#include <screens/movement/financeiro/frm_trans_especies_caixa.h>

#include <ui/Controls.h>
#include <ui/Form.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>

namespace {

class TituloTelasCaixaTest : public TelasCaixaTest {};

// The control's left edge in the window, through the frames that hold it.
int EsquerdaNaJanelaCaixa(const ui::Control& c) {
    int x = c.Left();
    for (const ui::Control* p = c.Container(); p; p = p->Container()) x += p->Left();
    return x;
}

// The leftmost edge of the window's shown controls, the heading and the
// frames themselves apart.
int MargemDosControles(const ui::Form& tela, const ui::Control& titulo) {
    int margem = INT_MAX;
    for (const ui::Control* c : tela.Controls()) {
        if (c == &titulo || !c->IsVisual() || !c->Visible() || dynamic_cast<const ui::Frame*>(c)) continue;
        margem = std::min(margem, EsquerdaNaJanelaCaixa(*c));
    }
    return margem;
}

template <class T>
std::function<std::shared_ptr<ui::Form>()> CriaTelaCaixa() {
    return [] { return ui::New<T>(); };
}

TEST_F(TituloTelasCaixaTest, EachHeadingStartsAtTheLeftMarginOfTheWindowsControls) {
    const struct {
        const char* tela;
        std::function<std::shared_ptr<ui::Form>()> cria;
    } telas[] = {{"frm_consulta_contas_receber", CriaTelaCaixa<frm_consulta_contas_receber>()},
                 {"frm_fechamento_caixa_conciliado", CriaTelaCaixa<frm_fechamento_caixa_conciliado>()},
                 {"frm_fechamento_contabil", CriaTelaCaixa<frm_fechamento_contabil>()},
                 {"frm_importaMovimentoCaixaFilial", CriaTelaCaixa<frm_importaMovimentoCaixaFilial>()},
                 {"frm_parcelamentoBaixaPagar", CriaTelaCaixa<frm_parcelamentoBaixaPagar>()},
                 {"frm_resumo_funrural", CriaTelaCaixa<frm_resumo_funrural>()},
                 {"frm_trans_especies_caixa", CriaTelaCaixa<frm_trans_especies_caixa>()}};
    for (const auto& t : telas) {
        SCOPED_TRACE(t.tela);
        auto tela = t.cria();
        const ui::Control* titulo = nullptr;
        for (const ui::Control* c : tela->Controls())
            if (c->Name() == "lblTitulo") titulo = c;
        ASSERT_NE(titulo, nullptr);
        EXPECT_GT(titulo->Left(), 0);
        EXPECT_GT(titulo->Top(), 0);
        EXPECT_EQ(EsquerdaNaJanelaCaixa(*titulo), MargemDosControles(*tela, *titulo));
        tela->Unload();
    }
}

}  // namespace

// The report centre: each family button opens a new instance of its screen
// (stand-ins here, entered in the centre's table as the screens enter
// themselves), keeps none, and closing the centre leaves them open; a
// family whose screen is not in this build says so.
#include "RelatoriosTest.h"

#include <reports/frm_central_relatorios.h>

#include <ui/Input.h>

#include <string>

namespace {

class frm_relatorios_vendas_substituta : public ui::Form {
public:
    frm_relatorios_vendas_substituta() : Form("frm_relatorios_vendas", "Gastiq") { SetCaption("Relatórios de Vendas"); }
};

using frm_central_relatoriosTest = RelatoriosTest;

int Abertas(const std::string& nome) {
    int n = 0;
    for (ui::Form* f : ui::OpenForms("Gastiq")) n += f->FormName() == nome;
    return n;
}

TEST_F(frm_central_relatoriosTest, VendasTwiceOpensTwoScreensThatOutliveTheCentre) {
    frm_central_relatorios::Familia vendas("frm_relatorios_vendas",
                                           [] { return ui::New<frm_relatorios_vendas_substituta>(); });
    auto central = ui::New<frm_central_relatorios>();
    central->Show();
    EXPECT_EQ(central->ubVendas.Caption(), "Vendas");
    ui::user::Click(central->ubVendas);
    ui::user::Click(central->ubVendas);
    EXPECT_EQ(Abertas("frm_relatorios_vendas"), 2);
    ui::user::Click(central->ubFechar);
    EXPECT_FALSE(central->IsLoaded());
    EXPECT_EQ(Abertas("frm_relatorios_vendas"), 2);
}

TEST_F(frm_central_relatoriosTest, EachFamilyButtonOpensItsScreen) {
    auto central = ui::New<frm_central_relatorios>();
    central->Show();
    // Every family's screen is built: each opens, modeless, one more per press.
    struct Construida {
        ui::CommandButton* botao;
        const char* legenda;
        const char* tela;
        const char* titulo;
    };
    for (const Construida& c :
         {Construida{&central->ubFinanceiro, "Financeiro", "frm_relatorios_financeiro", "Relatórios Financeiro"},
          Construida{&central->ubEstoque, "Estoque", "frm_relatorios_estoque", "Relatórios de Estoque"},
          Construida{&central->ubCompras, "Compras", "frm_relatorios_compras", "Relatórios de Compras"},
          Construida{&central->ubFluxoCaixa, "Fluxo de Caixa", "frm_relatorios_fluxo_caixa",
                     "Relatórios de Fluxo de Caixa"},
          Construida{&central->ubServicos, "Serviços", "frm_relatorios_servico", "Relatórios de Serviços"},
          Construida{&central->ubMetas, "Metas", "frm_relatorios_metas", "Relatórios de Metas"}}) {
        SCOPED_TRACE(c.tela);
        EXPECT_EQ(c.botao->Caption(), c.legenda);
        ui::user::Click(*c.botao);
        ui::Form* aberta = ui::FindOpenForm(c.titulo);
        ASSERT_NE(aberta, nullptr);
        EXPECT_EQ(aberta->FormName(), c.tela);
        EXPECT_FALSE(aberta->IsShownModally());
    }
    EXPECT_TRUE(central->IsLoaded());
    central->Unload();
}

} // namespace

// Captions that name a row of controls, read from the real windows (Qt,
// offscreen): each word stands over (or a key's name under) the control it
// names, on a label of its own.
#ifdef FENROW_COM_QT
#include <mappers/testing/MapeadoresTest.h>

#include <domain/empresa/cDPEmpresas.h>
#include <screens/registration/cadastros/cadastro_pos.h>
#include <screens/registration/cadastros/frm_vincula_lacre.h>
#include <screens/registration/consultas/consulta_cidades.h>
#include <screens/registration/consultas/consulta_gerenciador_tef.h>
#include <screens/registration/consultas/consulta_planocontas.h>
#include <screens/registration/pessoas/cadastro_fornecedor.h>
#include <screens/registration/pessoas/cadastro_grupo_cliente.h>
#include <screens/registration/produtos/cadastro_linha_produto.h>

#include <ui/Form.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/Captions.h>
#include <uiqt/testing/PicturePlatform.h>

#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using uiqt::test::CaptionOver;
using uiqt::test::CaptionUnder;

class LegendasTelasCadastroTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        auto empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        prps.CompartilharObj("5", empresa);
    }

    // The screen shown modeless, its picture kept in screenshots/.
    template <class Tela>
    void Mostra(Tela& tela, const char* figura) {
        tela.Show(ui::Modality::Modeless);
        telas.ProcessEvents();
        const char* raiz = std::getenv("PROJECT_BINARY_DIR");
        const auto pasta = std::filesystem::path(raiz ? raiz : ".") / "screenshots";
        std::filesystem::create_directories(pasta);
        EXPECT_TRUE(uiqt::SaveFormPicture(tela, pasta / figura)) << figura;
    }

    uiqt::test::PicturePlatform telas;
};

// The three boxes side by side, "Campo", "Critério" and "Condição" each over
// its own box: with the toolbar (chart of accounts), with the button panel
// (cities) and on the TEF managers' own screen.
template <class Tela>
void BarraDePesquisa(Tela& t) {
    const QWidget* campo = uiqt::WidgetOf(t.cbo_campo);
    const QWidget* criterio = uiqt::WidgetOf(t.cbo_criterio);
    const QWidget* condicao = uiqt::WidgetOf(t.txt_condicao);
    ASSERT_TRUE(campo && criterio && condicao);
    EXPECT_EQ(criterio->y(), campo->y()) << t.Caption();
    EXPECT_EQ(condicao->y(), campo->y()) << t.Caption();
    EXPECT_GT(criterio->x(), campo->x() + campo->width()) << t.Caption();
    EXPECT_GT(condicao->x(), criterio->x() + criterio->width()) << t.Caption();
    EXPECT_EQ(CaptionOver(t, "Campo", t.cbo_campo, &t.cbo_criterio), "") << t.Caption();
    EXPECT_EQ(CaptionOver(t, "Critério", t.cbo_criterio, &t.txt_condicao), "") << t.Caption();
    EXPECT_EQ(CaptionOver(t, "Condição", t.txt_condicao), "") << t.Caption();
    // The grid starts under the bar, not over it.
    const QWidget* grade = uiqt::WidgetOf(t.grdOutlook);
    ASSERT_NE(grade, nullptr);
    EXPECT_GT(grade->y(), campo->y() + campo->height()) << t.Caption();
}

TEST_F(LegendasTelasCadastroTest, TheLookupSearchBarHasEachWordOverItsBox) {
    auto cidades = ui::New<consulta_cidades>();
    Mostra(*cidades, "consulta_cidades.png");
    BarraDePesquisa(*cidades);
    auto contas = ui::New<consulta_planocontas>();
    Mostra(*contas, "consulta_planocontas.png");
    BarraDePesquisa(*contas);
    // Under the toolbar, with a caption's room between them.
    const QWidget* barra = uiqt::WidgetOf(contas->Toolbar1);
    ASSERT_NE(barra, nullptr);
    EXPECT_GE(uiqt::WidgetOf(contas->cbo_campo)->y(), barra->y() + barra->height() + 16);
    cidades->Unload();
    contas->Unload();
    auto tef = ui::New<consulta_gerenciador_tef>();
    Mostra(*tef, "consulta_gerenciador_tef.png");
    BarraDePesquisa(*tef);
    tef->Unload();
}

TEST_F(LegendasTelasCadastroTest, TheSupplierButtonsHaveEachKeyUnderItsButton) {
    auto t = ui::New<cadastro_fornecedor>();
    Mostra(*t, "cadastro_fornecedor_teclas.png");
    const struct {
        const char* tecla;
        const ui::CommandButton& botao;
    } teclas[] = {{"F1", t->ubPesquisar}, {"F2", t->ubInserir}, {"F3", t->ubAlterar}, {"F4", t->ubExcluir},
                  {"F5", t->ubCancelar},  {"F6", t->ubSalvar},  {"F7", t->ubSair}};
    for (const auto& k : teclas) EXPECT_EQ(CaptionUnder(*t, k.tecla, k.botao), "");
    t->Unload();
}

// A code and a description side by side, each caption over its box.
TEST_F(LegendasTelasCadastroTest, CodeAndDescriptionCaptionsStandOverTheirBoxes) {
    auto linha = ui::New<cadastro_linha_produto>();
    Mostra(*linha, "cadastro_linha_produto_legendas.png");
    EXPECT_EQ(CaptionOver(*linha, "Código", linha->txt_codigo, &linha->txt_descricao), "");
    EXPECT_EQ(CaptionOver(*linha, "Descrição", linha->txt_descricao), "");
    linha->Unload();
    auto pos = ui::New<cadastro_pos>();
    Mostra(*pos, "cadastro_pos_legendas.png");
    EXPECT_EQ(CaptionOver(*pos, "Código", pos->txt_codigo, &pos->txt_descricao), "");
    EXPECT_EQ(CaptionOver(*pos, "Descrição", pos->txt_descricao), "");
    pos->Unload();
    auto lacre = ui::New<frm_vincula_lacre>();
    Mostra(*lacre, "frm_vincula_lacre_legendas.png");
    EXPECT_EQ(CaptionOver(*lacre, "Código", lacre->txt_codigoFuncionario, &lacre->txt_nomeFuncionario), "");
    EXPECT_EQ(CaptionOver(*lacre, "Funcionário", lacre->txt_nomeFuncionario), "");
    lacre->Unload();
    auto grupo = ui::New<cadastro_grupo_cliente>();
    Mostra(*grupo, "cadastro_grupo_cliente_legendas.png");
    EXPECT_EQ(CaptionOver(*grupo, "Código", grupo->txt_codigo, &grupo->txt_descricao), "");
    EXPECT_EQ(CaptionOver(*grupo, "Descrição do Grupo", grupo->txt_descricao), "");
    grupo->Unload();
}

}  // namespace
#endif

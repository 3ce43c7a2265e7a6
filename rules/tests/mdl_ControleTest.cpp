// The entities' error handler and machine helpers.
#include "EntidadesFixture.h"

#include <rules/mdl_Controle.h>

#include <fstream>

namespace {

// Plays the screen for mdl_Controle: the answers are set by the test beforehand, and what was
// asked for is kept for checking afterwards.
class Tela : public EsperaGravada {
public:
    std::pair<int32_t, int32_t> TamanhoTela() override { return tamanho; }
    int32_t MostraMenu(int64_t, int32_t, int32_t, const std::vector<ItemMenu>& itens) override {
        menu = itens;
        return escolha;
    }
    bool PoeJanelaSobre(std::string_view titulo, int32_t esquerda, int32_t topo, int32_t largura,
                        int32_t altura) override {
        posta = {std::string(titulo), esquerda, topo, largura, altura};
        return janelaAberta;
    }
    void EsperaFechar(std::string_view titulo) override {
        // What the user sees while the other window is up.
        desabilitadaDurante = fundo && !fundo->Enabled();
        // Raised after the form's state has been noted, so a failing wait still tells whether the
        // form was disabled.
        if (falhaAoEsperar) rt::Raise(rt::errnum::InvalidProcedureCall, "janela perdida");
    }
    std::pair<int32_t, int32_t> tamanho{800, 600};
    std::vector<ItemMenu> menu;
    int32_t escolha = 0;
    struct Posta {
        std::string titulo;
        int32_t esquerda = 0, topo = 0, largura = 0, altura = 0;
        bool operator==(const Posta&) const = default;
    };
    Posta posta;
    bool janelaAberta = true, falhaAoEsperar = false, desabilitadaDurante = false;
    // Not owned: the test keeps the form alive. While it is null, desabilitadaDurante comes out
    // false.
    ui::Form* fundo = nullptr;
};

class ControleEntidades : public EntidadesTest {
protected:
    void SetUp() override {
        EntidadesTest::SetUp();
        tela = std::make_shared<Tela>();
        // The test keeps its own pointer to the object it registers, so it can change the answers
        // between calls.
        DefineServicos(tela);
    }
    std::shared_ptr<Tela> tela;
};

TEST_F(ControleEntidades, TheHandlerReportsWithTheWholeOriginAndPassesOverAnOpenObject) {
    // The text before the dots has 46 characters and the 34 dots bring it to 80, a length that
    // must reach both the box and the log uncut.
    const std::string origem = "cMovimentoCabecalhoOrcamento - RetornaReserva " + std::string(34, '.');
    ASSERT_EQ(origem.size(), 80u);
    // What the user types here ends up in logi_atividade.
    caixas->ExpectInputBox("estava salvando");
    mdl_Controle::ValidaErros(rt::Error(-2147467259, "[XX000] falha inesperada"), origem);
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: " + origem), std::string::npos);
    EXPECT_EQ(Valor("SELECT logi_empresa || '|' || logi_origem || '|' || logi_atividade FROM loginconsistencia"),
              "3|" + origem + "|estava salvando");

    // An object already open, or a lost server: nothing shown, nothing logged.
    mdl_Controle::ValidaErros(rt::Error(3705, "O objeto está aberto."), "cConexao - AbreConexao");
    // This has the same number as the error logged above, so it is the message text that marks a
    // lost server and keeps it quiet.
    mdl_Controle::ValidaErros(rt::Error(-2147467259, "Could not send Query to backend"), "cGrupo - Alterar");
    EXPECT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(Linhas("loginconsistencia"), 1);

    // With no company logged in the row still goes in, under company 0.
    prps.CompartilharItem("1", "");
    caixas->ExpectInputBox("");
    mdl_Controle::ValidaErros(rt::Error(5, "x"), "cGrupo - Alterar");
    EXPECT_EQ(Valor("SELECT logi_empresa FROM loginconsistencia WHERE logi_origem = 'cGrupo - Alterar'"), "0");
}

TEST_F(ControleEntidades, ScreenSizeMenuAndFiles) {
    struct Caso {
        int32_t largura, altura;
        int16_t esperado;
    };
    // At a width of 1280 the height decides: 600 gives 3, 720 gives 4 and 768 gives 5.
    for (const Caso& c : {Caso{800, 600, 1}, Caso{1024, 768, 2}, Caso{1280, 600, 3}, Caso{1280, 720, 4},
                          Caso{1280, 768, 5}, Caso{1366, 768, 6}}) {
        tela->tamanho = {c.largura, c.altura};
        EXPECT_EQ(mdl_Controle::BuscaResolucao(), c.esperado) << c.largura << "x" << c.altura;
    }

    tela->escolha = 1;
    // Of the four items the last has an unknown type and is dropped, leaving three. "Excluir" gets
    // command 3, its place counted from 1 with the separator included, and its type is read in any
    // case.
    EXPECT_EQ(mdl_Controle::ExibeMenuPopup(0, 10, 20, {"Abrir|TEXTO", "-|SEPARADOR", "Excluir|desabilitado", "x|OUTRO"}), 1);
    ASSERT_EQ(tela->menu.size(), 3u);
    EXPECT_EQ(tela->menu[2].texto, "Excluir");
    EXPECT_EQ(tela->menu[2].tipo, "DESABILITADO");
    EXPECT_EQ(tela->menu[2].comando, 3);

    // An empty folder is the system folder.
    std::ofstream(pasta / "Ajuda.chm") << "x";
    EXPECT_TRUE(mdl_Controle::ExisteArquivo("Ajuda.chm", ""));
    EXPECT_FALSE(mdl_Controle::ExisteArquivo("Nada.chm", ""));
    EXPECT_FALSE(mdl_Controle::ValidaIntegracaoPontoNET());

    // Text after the address is refused with an error, not passed on with it.
    EXPECT_THROW(mdl_Controle::ExecutarPing("1.2.3.4; rm -rf /"), rt::Error);
    EXPECT_TRUE(mdl_Controle::ObtemProcessoWindows("Lorvan_tests"));
    EXPECT_FALSE(mdl_Controle::ObtemProcessoWindows("nao_existe_processo"));
}

// The other window goes over the form, in pixels, and the form behind waits
// disabled until it closes; with no such window nothing changes, and a
// failure while waiting leaves the form usable.
TEST_F(ControleEntidades, ExibeTelaPutsTheWindowOverTheFormAndDisablesTheOtherUntilItCloses) {
    auto sobre = ui::New<ui::Form>("frm_movimento");
    sobre->Move(1500, 3000, 6000, 4500);
    auto fundo = ui::New<ui::Form>("frm_principal");
    tela->fundo = fundo.get();

    // The form is measured in twips, 15 to a pixel here: 1500, 3000, 6000 and 4500 become 100,
    // 200, 400 and 300.
    mdl_Controle::ExibeTela(rt::Variant("Consulta de Preços"), *sobre, fundo.get());
    EXPECT_EQ(tela->posta, (Tela::Posta{"Consulta de Preços", 100, 200, 400, 300}));
    EXPECT_TRUE(tela->desabilitadaDurante);
    EXPECT_TRUE(fundo->Enabled());

    tela->janelaAberta = false;
    // Cleared because the first call left it true; otherwise the check below would see the old
    // value.
    tela->desabilitadaDurante = false;
    mdl_Controle::ExibeTela(rt::Variant("Nenhuma"), *sobre, fundo.get());
    EXPECT_FALSE(tela->desabilitadaDurante);
    EXPECT_TRUE(fundo->Enabled());

    tela->janelaAberta = true;
    // The wait fails after the form behind was disabled. ExibeTela must enable it again and report
    // the error itself, with its origin spelled as below, or the user would be left with a dead
    // form.
    tela->falhaAoEsperar = true;
    caixas->ExpectInputBox("");
    mdl_Controle::ExibeTela(rt::Variant("Consulta de Preços"), *sobre, fundo.get());
    EXPECT_NE(caixas->LastBox().prompt.find("mdl_contrle - ExibeTela"), std::string::npos);
    EXPECT_TRUE(fundo->Enabled());

    // Without a form to disable.
    tela->falhaAoEsperar = false;
    // The form behind is optional, and leaving it out must not stop the window from being placed.
    mdl_Controle::ExibeTela(rt::Variant("Consulta de Preços"), *sobre);
    EXPECT_EQ(tela->posta.largura, 400);
}

} // namespace

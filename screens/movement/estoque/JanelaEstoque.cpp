/*
 * Lays out the stock dialogs and loads what they need. The layout helpers work in twips and build
 * on one another: the window with a title strip is the plain borderless one plus a bar, and the
 * field with a description is the plain captioned field widened. They read the form's caption, so
 * it has to be set before they run. The dialog base class forwards key presses to the bound
 * function keys and moves the focus on key release.
 */
#include <screens/movement/estoque/JanelaEstoque.h>

#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>

namespace janela_estoque {

void DialogoEstoque::Form_KeyDown(int& KeyCode, int Shift) { teclas_.Handle(KeyCode, Shift); }

// The veto is asked before the focus moves; a dialog whose field refused the input returns true
// there and the release ends here. The base version returns false, so by default the focus helper
// gets the key.
void DialogoEstoque::Form_KeyUp(int& KeyCode, int Shift) {
    if (FicaNoCampo(KeyCode)) return;
    mdl_migrado::MudarFocoComponente(*this, KeyCode, Shift);
}

// The caption is copied here once, so a later SetCaption on the form does not reach the label. The
// title keeps 120 twips free on both sides: in a window 4440 wide it is 4200.
void SemBorda(ui::Form& form, ui::Label& titulo, int largura, int altura) {
    titulo.SetCaption(form.Caption());
    titulo.SetFontBold(true);
    titulo.SetFontSize(12);
    titulo.Move(120, 60, largura - 240, 375);
    form.Move(0, 0, largura, altura);
    // Window() is read into a local copy, so the change takes effect through SetWindow.
    ui::WindowLook janela = form.Window();
    janela.showInTaskbar = false;
    form.SetWindow(janela);
    painel_rodape::JanelaSemBorda(form);
}

void SemBordaComBarra(ui::Form& form, ui::Label& barra, ui::Label& titulo, int largura, int altura) {
    SemBorda(form, titulo, largura, altura);
    barra.SetCaption(form.Caption());
    painel_rodape::BarraDeTitulo(barra, largura);
    // SemBorda has put the title at 60, where the strip now lies. Moved to 420 and 375 high it
    // ends at 795, above the first row at kSobBarra (900).
    titulo.SetTop(420);
}

void Rotulado(ui::Label& rotulo, std::string legenda, ui::Control& campo, int esquerda, int topo, int largura) {
    rotulo.SetCaption(std::move(legenda));
    rotulo.Move(esquerda, topo, largura, 255);
    campo.Move(esquerda, topo + 255, largura, 315);
}

void RotuladoComDescricao(ui::Label& rotulo, std::string legenda, ui::Control& codigo, ui::Control& descricao,
                          int esquerda, int topo, int largura, int larguraDescricao) {
    Rotulado(rotulo, std::move(legenda), codigo, esquerda, topo, largura);
    descricao.Move(esquerda + largura + 60, topo + 255, larguraDescricao, 315);
    // Rotulado has just made the caption as wide as the code box, so the widening must follow it.
    // With largura 1000 and larguraDescricao 3000 at esquerda 240, the description starts at 1300
    // and the caption becomes 4060 wide.
    rotulo.SetWidth(largura + 60 + larguraDescricao);
}

void BotaoComTecla(ui::CommandButton& botao, std::string legenda, ui::Label& tecla, std::string nomeTecla,
                   int esquerda) {
    botao.SetCaption(std::move(legenda));
    botao.Move(esquerda, 75, 1500, 330);
    tecla.SetCaption(std::move(nomeTecla));
    tecla.SetAlignment(ui::Alignment::Center);
    tecla.Move(esquerda, 405, 1500, 195);
}

// empresa is overwritten in any case: it is null when the company could not be read, but stays set
// when just the parameters failed. Test the returned pointer, not empresa, before using the
// parameters.
std::shared_ptr<cDPParametrosSistema> ParametrosDaLoja(std::shared_ptr<cDPEmpresas>& empresa) {
    auto carregador = cCrdCadastros().CrieUtilitariosCadastros();
    empresa = carregador ? carregador->CarregaDominioProblemaEmpresa() : nullptr;
    if (!empresa) return nullptr;
    auto parametros = cCrdCadastros().CrieUtilitariosCadastros();
    return parametros ? parametros->CarregaDominioProblemaParametrosSistema(empresa) : nullptr;
}

}  // namespace janela_estoque

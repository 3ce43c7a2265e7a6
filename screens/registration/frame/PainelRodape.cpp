/*
 * Lays out and colours a form's header, body and footer panel, and sets the footer's row of
 * buttons with a key label under each. Declara builds that row from a list of buttons, hands it to
 * Dispoe for placing, then ties each button's click and, if asked, its function key to one shared
 * action.
 */
#include <screens/registration/frame/PainelRodape.h>

#include <screens/registration/frame/mdl_migrado.h>

#include <ui/Keys.h>
#include <ui/Types.h>

namespace painel_rodape {

namespace {
constexpr ui::Color kAzul = ui::RGB(51, 102, 153);
constexpr int kCabecalho = 420, kPainel = 900;
}  // namespace

void Aplica(ui::Form& form, ui::Frame& cabecalho, ui::Label& titulo, ui::Frame& principal, ui::Frame& painel,
            int largura, int altura) {
    // The parts stack without gaps: with altura 3000 the body starts at 420 and the panel at 3420,
    // ending at 4320, while the form is 4740 high.
    form.Move(0, 0, largura, kCabecalho + altura + kPainel + 420);
    // The three parts span the window, whose inside may be wider than the
    // form (a margin past its widest control).
    for (ui::Control* parte : {static_cast<ui::Control*>(&cabecalho), static_cast<ui::Control*>(&principal),
                               static_cast<ui::Control*>(&painel)})
        parte->SetSpansWidth(true);
    cabecalho.SetBackColor(kAzul);
    cabecalho.Move(0, 0, largura, kCabecalho);
    titulo.SetBackColor(kAzul);
    titulo.SetForeColor(ui::vbWhite);
    titulo.SetFontBold(true);
    // Starting at 120 and 240 narrower than the form, the title keeps an equal margin on both
    // sides.
    titulo.Move(120, 90, largura - 240, 255);
    principal.SetBackColor(ui::vbWhite);
    principal.Move(0, kCabecalho, largura, altura);
    // The panel fills the window down too: no strip of the window's margin
    // under it.
    painel.SetSpansHeight(true);
    painel.SetBackColor(kAzul);
    painel.Move(0, kCabecalho + altura, largura, kPainel);
}

void BarraDeTitulo(ui::Label& titulo, int largura) {
    titulo.SetBackColor(kAzul);
    titulo.SetForeColor(ui::vbWhite);
    titulo.SetFontBold(true);
    titulo.SetAlignment(ui::Alignment::Center);
    titulo.SetSpansWidth(true);
    titulo.Move(0, 0, largura, 360);
}

void JanelaSemBorda(ui::Form& form) {
    mdl_migrado::JanelaFixaCentrada(form, 0);
    // The look is read after the call above has set it, so that only the control box changes and
    // the rest is written back as it was.
    ui::WindowLook janela = form.Window();
    janela.controlBox = false;
    form.SetWindow(janela);
    for (ui::Control* c : form.Controls()) c->SetLibrary(ui::ControlLibrary::Suite);
}

void Dispoe(const std::vector<BotaoRotulado>& botoes, const Fileira& fileira) {
    int x = fileira.x;
    for (const BotaoRotulado& b : botoes) {
        b.botao.SetCaption(b.legenda);
        b.botao.Move(x, 120, fileira.largura, 420);
        b.tecla.SetCaption(b.rotulo);
        b.tecla.Move(x, fileira.topoRotulo, fileira.largura, 255);
        // When not centred, the label keeps whatever alignment it already had.
        if (fileira.centrada) b.tecla.SetAlignment(ui::Alignment::Center);
        // With x 120, width 1200 and a gap of 100, the second button lands at 1420.
        x += fileira.largura + fileira.intervalo;
    }
}

void Dispoe(std::initializer_list<BotaoRotulado> botoes, int x) {
    Fileira fileira;
    fileira.x = x;
    Dispoe(std::vector<BotaoRotulado>(botoes), fileira);
}

void Declara(ui::Form& form, ui::Frame& painel, int topo, std::vector<Botao> botoes, int largura,
             ui::FunctionKeys& teclasDaTela, Teclas teclas, Protecao protege) {
    painel.SetSpansWidth(true);
    painel.Move(0, topo, form.Width(), 900);
    std::vector<BotaoRotulado> fileira;
    for (const Botao& b : botoes) {
        b.botao->SetLibrary(ui::ControlLibrary::Suite);
        // The label is counted from F1, so a key of vbKeyF1 + 4 reads "F5".
        fileira.push_back({*b.botao, *b.rotulo, b.legenda, "F" + std::to_string(b.tecla - ui::vbKeyF1 + 1)});
    }
    Dispoe(fileira, {.x = 120, .largura = largura, .intervalo = 100, .topoRotulo = 570, .centrada = true});
    for (Botao& b : botoes) {
        const std::string rotina = std::string(b.legenda) + "_Click";
        // Everything is captured by copy, since the click and the key run after this call has
        // returned and botoes is gone. The action goes through protege with a routine name made
        // from the caption, "Salvar" giving "Salvar_Click".
        auto acao = [protege, rotina, faz = b.acao] { protege(rotina, faz); };
        b.botao->Click = acao;
        // Sempre binds the key by itself, Disponivel binds it together with its button, and any
        // other value leaves only the click.
        if (teclas == Teclas::Sempre)
            teclasDaTela.Bind(b.tecla, acao);
        else if (teclas == Teclas::Disponivel)
            teclasDaTela.Bind(b.tecla, *b.botao, acao);
    }
}

}  // namespace painel_rodape

#include <screens/registration/VisualPainelRodape.h>

#include <screens/registration/mdl_migrado.h>

#include <ui/Types.h>

namespace visual_rodape {

namespace {
constexpr ui::Color kAzul = ui::RGB(51, 102, 153);
constexpr int kCabecalho = 420, kPainel = 900;
}  // namespace

void Aplica(ui::Form& form, ui::Frame& cabecalho, ui::Label& titulo, ui::Frame& principal, ui::Frame& painel,
            int largura, int altura) {
    form.Move(0, 0, largura, kCabecalho + altura + kPainel + 420);
    cabecalho.SetBackColor(kAzul);
    cabecalho.Move(0, 0, largura, kCabecalho);
    titulo.SetBackColor(kAzul);
    titulo.SetForeColor(ui::vbWhite);
    titulo.SetFontBold(true);
    titulo.Move(120, 90, largura - 240, 255);
    principal.SetBackColor(ui::vbWhite);
    principal.Move(0, kCabecalho, largura, altura);
    painel.SetBackColor(kAzul);
    painel.Move(0, kCabecalho + altura, largura, kPainel);
}

void JanelaSemBorda(ui::Form& form) {
    mdl_migrado::JanelaFixaCentrada(form, 0);
    ui::WindowLook janela = form.Window();
    janela.controlBox = false;
    form.SetWindow(janela);
    for (ui::Control* c : form.Controls()) c->SetLibrary(ui::ControlLibrary::Suite);
}

}  // namespace visual_rodape

#include <screens/registration/frame/frm_help.h>

#include <string>

namespace {

constexpr const char* kTeclas[] = {"F1 - Ajuda",           "F2 - Novo Registro",        "F3 - Altera Registro",
                                   "F4 - Exclui Registro", "F5 - Pesquisa",             "F6 - Salva Registro",
                                   "F7 - Cancela",         "F8 - Visualisa Relatório",  "F9 - Imprime Relatório",
                                   "F10 - Sair"};

} // namespace

frm_help::frm_help()
    : Form("frm_help", "Fenrow"),
      lblTecla{{{this, "lblTecla1", Frame1}, {this, "lblTecla2", Frame1}, {this, "lblTecla3", Frame1},
                {this, "lblTecla4", Frame1}, {this, "lblTecla5", Frame1}, {this, "lblTecla6", Frame1},
                {this, "lblTecla7", Frame1}, {this, "lblTecla8", Frame1}, {this, "lblTecla9", Frame1},
                {this, "lblTecla10", Frame1}}} {
    SetCaption("Ajuda");
    ui::WindowLook janela = Window();
    janela.controlBox = false;
    janela.minButton = false;
    janela.maxButton = false;
    janela.showInTaskbar = false;
    janela.borderStyle = 3;
    janela.startUpPosition = 2;
    SetWindow(janela);
    Move(0, 0, 4200, 5400);

    Frame1.Move(120, 60, 3960, 4560);
    lblTitulo.SetCaption("Ajuda");
    lblTitulo.SetFontBold(true);
    lblTitulo.Move(240, 240, 3480, 255);
    lblSubtitulo.SetCaption("Informações Sobre Teclas de Atalho");
    lblSubtitulo.Move(240, 540, 3480, 255);
    for (size_t i = 0; i < lblTecla.size(); ++i) {
        lblTecla[i].SetCaption(kTeclas[i]);
        lblTecla[i].Move(360, 900 + static_cast<int>(i) * 300, 3360, 255);
    }
    // Two lines in one label, as the box has always shown it.
    lblEsc.SetCaption("ESC - Retorna Campo\r\nAnterior");
    lblEsc.Move(360, 3900, 3360, 495);

    Command1.SetCaption("&Fechar");
    Command1.Move(1440, 4740, 1335, 375);
    Command1.Click = [this] { Unload(); };
}

void frm_help::Mostra(ui::Modality modalidade) { ui::New<frm_help>()->Show(modalidade); }

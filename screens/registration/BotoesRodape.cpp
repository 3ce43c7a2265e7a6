/*
 * Lays a panel's buttons out from left to right with their key labels beneath, then ties the click
 * and, depending on the key mode, the function key to one shared action run through the caller's
 * trap.
 */
#include <screens/registration/BotoesRodape.h>

#include <ui/Keys.h>

namespace botoes_rodape {

void Declara(ui::Form& form, ui::Frame& painel, int topo, std::vector<Botao> botoes, int largura,
             ui::FunctionKeys& teclasDaTela, Teclas teclas, Protecao protege) {
    painel.Move(0, topo, form.Width(), 900);
    int x = 120;
    for (Botao& b : botoes) {
        b.botao->SetCaption(b.legenda);
        b.botao->SetLibrary(ui::ControlLibrary::Suite);
        b.botao->Move(x, 120, largura, 420);
        // Key codes are consecutive: vbKeyF1 + 4 gives "F5".
        b.rotulo->SetCaption("F" + std::to_string(b.tecla - ui::vbKeyF1 + 1));
        b.rotulo->Move(x, 570, largura, 255);
        b.rotulo->SetAlignment(ui::Alignment::Center);
        x += largura + 100;
        const std::string rotina = std::string(b.legenda) + "_Click";
        // Captures copies, because the handlers outlive this call and its by-value list.
        auto acao = [protege, rotina, faz = b.acao] { protege(rotina, faz); };
        b.botao->Click = acao;
        if (teclas == Teclas::Sempre)
            teclasDaTela.Bind(b.tecla, acao);
        else if (teclas == Teclas::Disponivel)
            teclasDaTela.Bind(b.tecla, *b.botao, acao);
    }
}

}  // namespace botoes_rodape

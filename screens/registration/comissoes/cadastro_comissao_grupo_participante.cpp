/*
 * Moves one commission group between the boxes, the controller and DPGrupoParticipante, the object
 * an opener reads. A search brings a stored group in through PreencherTela; a save goes the other
 * way, from checked boxes to a new object, then the controller, then back with the code stored.
 * The code box is disabled and holds "0" until one of the two puts a code in it, so its text
 * decides which group a save is about. LimparTela returns both the boxes and the object to the
 * empty state.
 */
#include <screens/registration/comissoes/cadastro_comissao_grupo_participante.h>

#include <controllers/comissoes/cCtrlCadastroComissao.h>
#include <core/ProtegeChamada.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/resultados/cDPRetorno.h>

#include <controllers/NumeroDigitado.h>
#include <screens/registration/frame/NumeroNaCaixa.h>

#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cstdint>

namespace {

// The group's code ("0" for a new one) and its main seller's: whole numbers
// of 32 bits, the seller required.
numero_digitado::Campo CampoCodigoGrupo() { return numero_digitado::Inteiro("Código", 0, INT32_MAX); }
numero_digitado::Campo CampoVendedorGrupo() { return numero_digitado::Inteiro("Vendedor Principal", 0, INT32_MAX); }
// Gives 0 when the reader has no value for the text, so a blank and a refused text look alike
// here. SalvarCadastro therefore checks the same boxes against the same fields before this result
// is used. The field's maximum, INT32_MAX, is what keeps the cast within range.
int32_t Lido(const ui::TextBox& caixa, const numero_digitado::Campo& campo) {
    const auto lido = numero_digitado::Le(caixa.Text(), campo);
    return lido.valor ? static_cast<int32_t>(lido.valor->ToInt64()) : 0;
}

}  // namespace

cadastro_comissao_grupo_participante::cadastro_comissao_grupo_participante()
    : cTelaComissao("cadastro_comissao_grupo_participante", "Cadastro de Grupo de Participante", Painel::ComPesquisa,
                    6000, 1500),
      DPGrupoParticipante(std::make_shared<cDPComissaoGrupoParticipante>()) {
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);
    lblIdentificador.SetCaption("Código");
    lblIdentificador.Move(120, 120, 1200, 255);
    utxtIdentificador.Move(120, 360, 1200, 315);
    utxtIdentificador.SetEnabled(false);
    utxtIdentificador.SetText("0");
    lblNomeGrupoParticipante.SetCaption("Grupo de Participante");
    lblNomeGrupoParticipante.Move(1440, 120, 4400, 255);
    utxtNomeGrupoParticipante.Move(1440, 360, 4400, 315);
    lblVendedor.SetCaption("Vendedor Principal");
    lblVendedor.Move(120, 780, 4000, 255);
    utxtIdVendedor.Move(120, 1020, 1200, 315);
    utxtIdVendedor.SetAlignment(ui::Alignment::Right);
    utxtNomeVendedor.Move(1440, 1020, 4400, 315);
    utxtNomeVendedor.SetEnabled(false);
    Maiusculas({&utxtIdentificador, &utxtNomeGrupoParticipante, &utxtIdVendedor, &utxtNomeVendedor});

    utxtIdVendedor.KeyPress = [this](int& KeyAscii) {
        ProtegeChamada(Origem("utxtIdVendedor_KeyPress"), [&] {
            // Keys other than Enter go on to the box unchanged; Enter is set to 0 first, so it is
            // used up by the lookup.
            if (KeyAscii != ui::vbKeyReturn) return;
            KeyAscii = 0;
            vendedor_.Procura();
        });
    };
}

void cadastro_comissao_grupo_participante::PrimeiraAtivacao() {
    utxtIdentificador.SetText("0");
    utxtNomeGrupoParticipante.SetText("");
}

void cadastro_comissao_grupo_participante::LimparTela() {
    ProtegeChamada(Origem("LimparTela"), [&] {
        // A new object replaces the old one instead of being emptied in place, so whoever still
        // holds the earlier pointer keeps its group.
        DPGrupoParticipante = std::make_shared<cDPComissaoGrupoParticipante>();
        utxtIdentificador.SetText("0");
        for (ui::TextBox* t : {&utxtNomeGrupoParticipante, &utxtIdVendedor, &utxtNomeVendedor}) t->SetText("");
    });
}

void cadastro_comissao_grupo_participante::Pesquisar() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        auto grupo = Ctrl().PesquisarCadastroComissaoGrupoParticipante();
        // A null result and a group with code 0 both count as nothing chosen, and the screen stays
        // as it was.
        if (grupo && grupo->Identificador > 0) PreencherTela(*grupo);
    });
}

void cadastro_comissao_grupo_participante::PreencherTela(const cDPComissaoGrupoParticipante& grupo) {
    ProtegeChamada(Origem("PreencherTela"), [&] {
        utxtIdentificador.SetText(std::to_string(grupo.Identificador));
        utxtNomeGrupoParticipante.SetText(grupo.NomeGrupoParticipante);
        utxtIdVendedor.SetText(std::to_string(grupo.IdVendedorPrincipal));
        utxtNomeVendedor.SetText(grupo.NomeVendedor);
        // The object gets its own copy, so the argument may be a short-lived one, as the local in
        // Pesquisar is.
        DPGrupoParticipante = std::make_shared<cDPComissaoGrupoParticipante>(grupo);
    });
}

std::shared_ptr<cDPComissaoGrupoParticipante>
cadastro_comissao_grupo_participante::PreencheObjeotoComissaoGrupoParticipante() {
    return ProtegeChamada(Origem("PreencheObjeotoComissaoGrupoParticipante"),
                          std::shared_ptr<cDPComissaoGrupoParticipante>(), [&] {
                              auto grupo = std::make_shared<cDPComissaoGrupoParticipante>();
                              grupo->Identificador = Lido(utxtIdentificador, CampoCodigoGrupo());
                              grupo->NomeGrupoParticipante = utxtNomeGrupoParticipante.Text();
                              grupo->IdVendedorPrincipal = Lido(utxtIdVendedor, CampoVendedorGrupo());
                              grupo->NomeVendedor = utxtNomeVendedor.Text();
                              return grupo;
                          });
}

// The checks stop at the first refusal: the code, then the seller's number, then the seller's
// confirmation. With "abc" as seller the second one ends the save, and vendedor_ is not asked
// about a text that is no number.
void cadastro_comissao_grupo_participante::SalvarCadastro() {
    ProtegeChamada(Origem("SalvarCadastro"), [&] {
        // A code or seller that is no whole number, or past 32 bits, is
        // named here, never the error report of a conversion.
        if (!numero_caixa::Le(utxtIdentificador, CampoCodigoGrupo()).Aceita() ||
            !numero_caixa::Le(utxtIdVendedor, CampoVendedorGrupo()).Aceita() || !vendedor_.Confirmado())
            return;
        auto grupo = PreencheObjeotoComissaoGrupoParticipante();
        if (!grupo) return;
        auto r = Ctrl().SalvarCadastroComissaoGrupoParticipantes(grupo);
        // Without a successful result the boxes and DPGrupoParticipante keep what they had, so the
        // user can correct and save again.
        if (!r || !r->Resultado) return;
        // The code goes into the box so that a second save carries it, and not the "0" of a new
        // group.
        utxtIdentificador.SetText(std::to_string(r->CodigoRegistro));
        auto salvo = std::make_shared<cDPComissaoGrupoParticipante>(*grupo);
        salvo->Identificador = r->CodigoRegistro;
        DPGrupoParticipante = salvo;
    });
}

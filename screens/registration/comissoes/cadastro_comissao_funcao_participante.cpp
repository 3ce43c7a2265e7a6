/*
 * Records one participant function and leaves the saved one in DPFuncao for the opener. A save
 * builds an object from the two boxes, sends it to the controller and, if that succeeds, shows the
 * key returned and replaces DPFuncao. The key box links one save to the next: it keeps that key
 * until the screen is cleared, so a further save is sent under the same key.
 */
#include <screens/registration/comissoes/cadastro_comissao_funcao_participante.h>

#include <controllers/comissoes/cCtrlCadastroComissao.h>
#include <core/ProtegeChamada.h>
#include <domain/comissao/cDPComissaoFuncaoParticipante.h>
#include <domain/resultados/cDPRetorno.h>

#include <rt/Convert.h>
#include <rt/Strings.h>

// DPFuncao starts as an empty object, so the opener gets a valid pointer even when the screen
// closes without a save.
cadastro_comissao_funcao_participante::cadastro_comissao_funcao_participante()
    : cTelaComissao("cadastro_comissao_funcao_participante", "Cadastro de função do participante", Painel::SemPesquisa,
                    5400, 1200),
      DPFuncao(std::make_shared<cDPComissaoFuncaoParticipante>()) {
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);
    lblIdentificador.SetCaption("Código");
    lblIdentificador.Move(120, 120, 1200, 255);
    utxtIdentificador.Move(120, 360, 1200, 315);
    utxtIdentificador.SetEnabled(false);
    utxtIdentificador.SetText("0");
    lblNomeFuncaoParticipante.SetCaption("Função do participante");
    lblNomeFuncaoParticipante.Move(1440, 120, 3800, 255);
    utxtNomeFuncaoParticipante.Move(1440, 360, 3800, 315);
    utxtNomeFuncaoParticipante.SetMaxLength(100);  // what the name column holds
    Maiusculas({&utxtIdentificador, &utxtNomeFuncaoParticipante});
}

void cadastro_comissao_funcao_participante::PrimeiraAtivacao() { LimparTela(); }

// Resets the boxes but not DPFuncao: a function already saved still goes back to the opener after
// a clear.
void cadastro_comissao_funcao_participante::LimparTela() {
    ProtegeChamada(Origem("LimparTela"), [&] {
        utxtIdentificador.SetText("0");
        utxtNomeFuncaoParticipante.SetText("");
    });
}

std::shared_ptr<cDPComissaoFuncaoParticipante>
cadastro_comissao_funcao_participante::PreencheObjetoTipoGrupoPersonalizado() {
    return ProtegeChamada(Origem("PreencheObjetoTipoGrupoPersonalizado"),
                          std::shared_ptr<cDPComissaoFuncaoParticipante>(), [&] {
                              auto funcao = std::make_shared<cDPComissaoFuncaoParticipante>();
                              // The box is disabled and receives only "0" or a key returned by a
                              // save, so the text converted here is a number.
                              funcao->Identificador = rt::CLng(rt::Variant(rt::Trim(utxtIdentificador.Text())));
                              funcao->NomeFuncao = utxtNomeFuncaoParticipante.Text();
                              return funcao;
                          });
}

void cadastro_comissao_funcao_participante::SalvarTipoGrupoPersonalizado() {
    ProtegeChamada(Origem("SalvarTipoGrupoPersonalizado"), [&] {
        auto funcao = PreencheObjetoTipoGrupoPersonalizado();
        if (!funcao) return;
        auto r = Ctrl().SalvarCadastroComissaoFuncaoParticipante(funcao);
        // A refused save changes neither the key shown nor DPFuncao, and the typed name stays for
        // another try.
        if (!r || !r->Resultado) return;
        utxtIdentificador.SetText(std::to_string(r->CodigoRegistro));
        // A new object joins the key returned with the name that was sent, since funcao was built
        // with the key from before the save.
        auto salva = std::make_shared<cDPComissaoFuncaoParticipante>();
        salva->Identificador = r->CodigoRegistro;
        salva->NomeFuncao = funcao->NomeFuncao;
        DPFuncao = salva;
    });
}

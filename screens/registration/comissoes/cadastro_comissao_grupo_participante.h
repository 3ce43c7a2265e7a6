#pragma once
// A group of commission participants with its main seller. "Pesquisar"
// picks a stored group in the lookup, Enter in the seller code looks the
// seller up (the lookup of sellers for an empty code); the controller shows
// the save's messages. The group shown or saved goes back to the opener in
// DPGrupoParticipante.

#include <screens/registration/frame/CodigoComNome.h>
#include <screens/registration/frame/cTelaComissao.h>

#include <memory>

class cDPComissaoGrupoParticipante;

class cadastro_comissao_grupo_participante : public cTelaComissao {
public:
    cadastro_comissao_grupo_participante();

    std::shared_ptr<cDPComissaoGrupoParticipante> DPGrupoParticipante;

    ui::Label lblIdentificador{this, "lblIdentificador", fraPrincipal};
    ui::TextBox utxtIdentificador{this, "utxtIdentificador", fraPrincipal};
    ui::Label lblNomeGrupoParticipante{this, "lblNomeGrupoParticipante", fraPrincipal};
    ui::TextBox utxtNomeGrupoParticipante{this, "utxtNomeGrupoParticipante", fraPrincipal};
    ui::Label lblVendedor{this, "lblVendedor", fraPrincipal};
    ui::TextBox utxtIdVendedor{this, "utxtIdVendedor", fraPrincipal};
    ui::TextBox utxtNomeVendedor{this, "utxtNomeVendedor", fraPrincipal};

    void LimparTela() override;
    void PreencherTela(const cDPComissaoGrupoParticipante& grupo);

protected:
    void PrimeiraAtivacao() override;
    void Pesquisar() override;
    void Salvar() override { SalvarCadastro(); }

private:
    void SalvarCadastro();
    // The main seller typed and not looked up is looked up before the save.
    CodigoComNome vendedor_{*this, utxtIdVendedor, utxtNomeVendedor,
                            [this] { return ConsultarVendedorDaCaixa(utxtIdVendedor, utxtNomeVendedor,
                                                                     "Vendedor Principal"); },
                            CodigoComNome::kVendedorNaoLocalizado};
    std::shared_ptr<cDPComissaoGrupoParticipante> PreencheObjeotoComissaoGrupoParticipante();
};

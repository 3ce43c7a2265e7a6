#pragma once
// A function commission participants can have. The controller shows the
// save's messages; the function saved goes back to the opener in DPFuncao
// (an empty one, key 0, when nothing was saved). F1 saves, F2 clears, F3
// leaves, as the labels under the buttons say.

#include <screens/registration/frame/cTelaComissao.h>

#include <memory>

class cDPComissaoFuncaoParticipante;

class cadastro_comissao_funcao_participante : public cTelaComissao {
public:
    cadastro_comissao_funcao_participante();

    std::shared_ptr<cDPComissaoFuncaoParticipante> DPFuncao;

    ui::Label lblIdentificador{this, "lblIdentificador", fraPrincipal};
    ui::TextBox utxtIdentificador{this, "utxtIdentificador", fraPrincipal};
    ui::Label lblNomeFuncaoParticipante{this, "lblNomeFuncaoParticipante", fraPrincipal};
    ui::TextBox utxtNomeFuncaoParticipante{this, "utxtNomeFuncaoParticipante", fraPrincipal};

    void LimparTela() override;

protected:
    void PrimeiraAtivacao() override;
    void Salvar() override { SalvarTipoGrupoPersonalizado(); }

private:
    void SalvarTipoGrupoPersonalizado();
    std::shared_ptr<cDPComissaoFuncaoParticipante> PreencheObjetoTipoGrupoPersonalizado();
};

#pragma once
// The definition of a participant group's commission, or of one
// differentiated commission's: which participants take which share of the
// commission. The grid is the working copy: nothing is stored before
// "Salvar", except a stored line deleted by the Delete key, which goes at
// once. After a save the grid's lines carry the keys they were stored
// under, so saving again updates them instead of inserting them twice.
//
//     auto tela = ui::New<cadastro_comissao_definicao>();
//     tela->lngIdComissaoDiferenciada = 12;            // 0: a group's definition
//     tela->curPercComissaoGeral = rt::Currency::FromDouble(2);
//     tela->Show(ui::Modality::Modal);

#include <screens/registration/frame/CodigoComNome.h>
#include <screens/registration/frame/cTelaComissao.h>

#include <ui/Grid.h>

#include <rt/Collection.h>
#include <rt/Currency.h>

#include <cstdint>
#include <memory>

class cadastro_comissao_definicao : public cTelaComissao {
public:
    cadastro_comissao_definicao();

    int32_t lngIdComissaoDiferenciada = 0;
    rt::Currency curPercComissaoGeral;

    ui::Label lblGrupoParticipante{this, "lblGrupoParticipante", fraPrincipal};
    ui::TextBox utxtIdGrupoParticipante{this, "utxtIdGrupoParticipante", fraPrincipal};
    ui::TextBox utxtNomeGrupoParticipante{this, "utxtNomeGrupoParticipante", fraPrincipal};
    ui::CommandButton ubtAdicionarGrupoParticipante{this, "ubtAdicionarGrupoParticipante", fraPrincipal};
    ui::Label lblParticipante{this, "lblParticipante", fraPrincipal};
    ui::TextBox utxtIdParticipante{this, "utxtIdParticipante", fraPrincipal};
    ui::TextBox utxtNomeParticipante{this, "utxtNomeParticipante", fraPrincipal};
    ui::Label lblPercentualComissaoGeral{this, "lblPercentualComissaoGeral", fraPrincipal};
    ui::TextBox utxtPercentualComissaoGeral{this, "utxtPercentualComissaoGeral", fraPrincipal};
    ui::Label lblPercentualParticipante{this, "lblPercentualParticipante", fraPrincipal};
    ui::TextBox utxtPercentualParticipante{this, "utxtPercentualParticipante", fraPrincipal};
    ui::Label lblPercentualParticipacao{this, "lblPercentualParticipacao", fraPrincipal};
    ui::TextBox utxtPercentualParticipacao{this, "utxtPercentualParticipacao", fraPrincipal};
    ui::CommandButton ubtAdicionarDefinicao{this, "ubtAdicionarDefinicao", fraPrincipal};
    ui::Grid uGradeDefinicao{this, "uGradeDefinicao", ui::GridFamily::Data, fraPrincipal};

    // The grid's columns.
    enum Coluna { kSel, kId, kParticipante, kPercentual, kIdDefinicao };

    void LimparTela() override;
    void PreencherTela(const std::shared_ptr<rt::Collection>& colecao);
    // Whether the group was found (its stored lines then fill the grid).
    bool ConsultarGrupoParticipante(int32_t lngId);
    bool ValidarDefinicao();
    void AdicionarDadosDaTelaNaGrade();
    void PreencherGradeDefinicao(const std::shared_ptr<rt::Collection>& colColecao);
    std::shared_ptr<rt::Collection> PreencherColecaoComDadosDaGrade();
    void CalcularPercentualParticipacao();

protected:
    void PrimeiraAtivacao() override;
    void Pesquisar() override;
    void Salvar() override { SalvarCadastro(); }

private:
    void SalvarCadastro();
    void AdicionarGrupoParticitante();
    void ExcluirLinha(int linha);
    bool ValidarCalculoPercentualParticipacao();

    // The group and the participant typed and not looked up are looked up
    // before "+" or the save takes them.
    CodigoComNome grupo_{*this, utxtIdGrupoParticipante, utxtNomeGrupoParticipante,
                         [this] {
                             const auto codigo = CodigoDaCaixa(utxtIdGrupoParticipante, "Grupo de participante");
                             return codigo && ConsultarGrupoParticipante(*codigo);
                         },
                         CodigoComNome::kGrupoNaoLocalizado};
    CodigoComNome participante_{*this, utxtIdParticipante, utxtNomeParticipante,
                                [this] {
                                    return ConsultarVendedorDaCaixa(utxtIdParticipante, utxtNomeParticipante,
                                                                    "Participante");
                                },
                                CodigoComNome::kVendedorNaoLocalizado};
};

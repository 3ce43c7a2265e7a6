#pragma once
// The split of one commission among its participants, in two modes. For a
// sold or returned item (bolAvulso false) the item and its commission are
// shown read only and only the split may change; the caller's item carries
// the saved split. A standalone entry (bolAvulso true) is a manual
// adjustment of no sale: date, participant group, description, total,
// percentage and commission are typed, then the split; after each save a
// new entry starts with the participants kept in the grid.
//
// The split is saved only whole: at least one participant, percentages of
// exactly 100 and shares that add up to the commission. With the
// percentages at 100 the save computes each share again (four decimals,
// half to even, the last taking the rest), so a correct split is never
// refused by its rounding. A stored share deleted with the Delete key goes
// at once, after the question.
//
//     bool avulso = false;
//     item = cDisplayMovimentos().ChamaTelaManutencaoComissaoParticipantes(item, avulso);

#include <screens/movement/FacesTelas.h>
#include <screens/registration/frame/CodigoComNome.h>
#include <screens/registration/frame/cTelaComissao.h>

#include <ui/Controls.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <rt/Collection.h>
#include <rt/Currency.h>

#include <memory>
#include <string>

class cCtrlCadastroComissao;
class cCtrlMovimentoComissao;
class cDPMovimentoComissao;

class Movimento_comissao_manutencao : public face::Movimento_comissao_manutencao {
public:
    Movimento_comissao_manutencao();
    ~Movimento_comissao_manutencao() override;

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Frame ugbDados{this, "ugbDados"};
    ui::Label lblNotaFiscal{this, "lblNotaFiscal", ugbDados};
    ui::TextBox utxtNotaFiscal{this, "utxtNotaFiscal", ugbDados};
    ui::Label lblDataEmissao{this, "lblDataEmissao", ugbDados};
    ui::DateBox udpDataEmissao{this, "udpDataEmissao", ugbDados};
    ui::Label lblGrupoParticipante{this, "lblGrupoParticipante", ugbDados};
    ui::TextBox utxtIdGrupoParticipante{this, "utxtIdGrupoParticipante", ugbDados};
    ui::TextBox utxtNomeGrupoParticipante{this, "utxtNomeGrupoParticipante", ugbDados};
    ui::Label lblProduto{this, "lblProduto", ugbDados};
    ui::TextBox utxtCodigoProduto{this, "utxtCodigoProduto", ugbDados};
    ui::TextBox utxtNomeProduto{this, "utxtNomeProduto", ugbDados};
    ui::Label lblUnidade{this, "lblUnidade", ugbDados};
    ui::TextBox utxtUnidade{this, "utxtUnidade", ugbDados};
    ui::Label lblValorUnitario{this, "lblValorUnitario", ugbDados};
    ui::TextBox utxtValorUnitario{this, "utxtValorUnitario", ugbDados};
    ui::Label lblQuantidade{this, "lblQuantidade", ugbDados};
    ui::TextBox utxtQuantidade{this, "utxtQuantidade", ugbDados};
    ui::Label lblValorTotal{this, "lblValorTotal", ugbDados};
    ui::TextBox utxtValorTotal{this, "utxtValorTotal", ugbDados};
    ui::Label lblPercComissao{this, "lblPercComissao", ugbDados};
    ui::TextBox utxtPercComissao{this, "utxtPercComissao", ugbDados};
    ui::Label lblValorComissao{this, "lblValorComissao", ugbDados};
    ui::TextBox utxtValorComissao{this, "utxtValorComissao", ugbDados};
    ui::Frame ugbParticipantes{this, "ugbParticipantes"};
    ui::Label lblParticipante{this, "lblParticipante", ugbParticipantes};
    ui::TextBox utxtIdParticipante{this, "utxtIdParticipante", ugbParticipantes};
    ui::TextBox utxtNomeParticipante{this, "utxtNomeParticipante", ugbParticipantes};
    ui::Label lblPercentualParticipacao{this, "lblPercentualParticipacao", ugbParticipantes};
    ui::TextBox utxtPercentualParticipacao{this, "utxtPercentualParticipacao", ugbParticipantes};
    ui::CommandButton ubtAdicionarDefinicao{this, "ubtAdicionarDefinicao", ugbParticipantes};
    ui::Grid uGradeParticipantes{this, "uGradeParticipantes", ui::GridFamily::Data, ugbParticipantes};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::CommandButton ubtSair{this, "ubtSair", ugbPainel};
    ui::Label lblF1{this, "lblF1", ugbPainel};
    ui::Label lblF2{this, "lblF2", ugbPainel};

    void PreencherTelaInicial();
    void PreencherGradeParticipantes(const rt::Collection& partes);
    // Whether the code typed was found.
    bool PreencherGrupoParticipante();
    bool ConsultarVendedor();
    bool ValidarAdicaoParticipante();
    void AdicionarItemComissaoParticipante();
    void RecalcularComissaoParticipantes();
    bool ValidarSomaDasParticipacoes();
    bool ValidarCamposParaComissaoAvulsa();
    void AtualizarObjetoComDadosDaTela();
    std::shared_ptr<rt::Collection> ObterColecaoDaGrade();
    void Salvar();

protected:
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const { return FormName() + " - " + rotina; }
    cCtrlMovimentoComissao& Ctrl();
    // With the percentages at exactly 100, every share computed again from
    // the commission box, the last taking the rest.
    void RepartirComissao();
    void ExcluirParticipante(int linha);
    // False when the typed share is refused (the edit is then cancelled).
    bool AposEdicao(int linha, int coluna, const std::string& texto);

    std::shared_ptr<cDPMovimentoComissao> movimento_;
    bool carregado_ = false;
    std::unique_ptr<cCtrlMovimentoComissao> ctrl_;
    ui::FunctionKeys teclas_;
    // The group and the participant typed and not looked up are looked up
    // before "+" or the save takes them.
    CodigoComNome grupo_{*this, utxtIdGrupoParticipante, utxtNomeGrupoParticipante,
                         [this] { return PreencherGrupoParticipante(); }, CodigoComNome::kGrupoNaoLocalizado};
    CodigoComNome participante_{*this, utxtIdParticipante, utxtNomeParticipante,
                                [this] { return ConsultarVendedor(); }, CodigoComNome::kVendedorNaoLocalizado};
};

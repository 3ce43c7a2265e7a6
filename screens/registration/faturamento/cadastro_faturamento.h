#pragma once
// The billing forms (operation kinds) of the store: description, person
// type, stock and cost behaviour, direction, the four invoice messages, the
// default ledger accounts per account type and, per destination state, the
// tax properties (edited in the tax-property screen). Everything is read,
// checked and saved through cCtrlFormaFaturamento.
//
//     auto tela = ui::New<cadastro_faturamento>();
//     tela->lngCodigo = 7;                 // show this form; 0 starts a new one
//     tela->Show(ui::Modality::Modal);

#include <screens/registration/frame/CodigoComNome.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace rt {
class Collection;
}
class cCtrlFormaFaturamento;
class cDPContaContabil;
class cDPContasPadrao;
class cDPEmpresas;
class dtoFormaFaturamento;

class cadastro_faturamento : public ui::Form {
public:
    cadastro_faturamento();
    ~cadastro_faturamento() override;

    int32_t lngCodigo = 0;

    ui::TabStrip SSTab{this, "SSTab"};
    // Configuração Principal
    ui::Label lblCodigo{this, "lblCodigo", SSTab.Page(0)};
    ui::TextBox txt_codigo{this, "txt_codigo", SSTab.Page(0)};
    ui::Label lblDescricao{this, "lblDescricao", SSTab.Page(0)};
    ui::TextBox txt_descricao{this, "txt_descricao", SSTab.Page(0)};
    ui::Label lblTipoCliente{this, "lblTipoCliente", SSTab.Page(0)};
    ui::ComboBox cbo_tipo_cliente{this, "cbo_tipo_cliente", SSTab.Page(0)};
    ui::Frame USGroupBox1{this, "USGroupBox1", SSTab.Page(0)};
    ui::CheckBox chk_operacaoInterEstadual{this, "chk_operacaoInterEstadual", USGroupBox1};
    ui::CheckBox chk_digitacao{this, "chk_digitacao", USGroupBox1};
    ui::CheckBox chk_influencia{this, "chk_influencia", USGroupBox1};
    ui::CheckBox chk_custo{this, "chk_custo", USGroupBox1};
    ui::CheckBox chk_transito{this, "chk_transito", USGroupBox1};
    ui::CheckBox chk_contrapartida{this, "chk_contrapartida", USGroupBox1};
    ui::CheckBox chk_inativo{this, "chk_inativo", USGroupBox1};
    ui::CheckBox chk_padraopdv{this, "chk_padraopdv", USGroupBox1};
    ui::CheckBox chk_transfCreditoICMS{this, "chk_transfCreditoICMS", USGroupBox1};
    ui::Frame USGroupBox2{this, "USGroupBox2", SSTab.Page(0)};
    ui::CheckBox chk_VerificaCombustivel{this, "chk_VerificaCombustivel", USGroupBox2};
    ui::CheckBox chk_saidas{this, "chk_saidas", USGroupBox2};
    ui::CheckBox chk_entradas{this, "chk_entradas", USGroupBox2};
    ui::Label lblMensagemPadrao{this, "lblMensagemPadrao", SSTab.Page(0)};
    ui::TextBox txt_mensagempadrao{this, "txt_mensagempadrao", SSTab.Page(0)};
    ui::Label lblMensagemReducao{this, "lblMensagemReducao", SSTab.Page(0)};
    ui::TextBox txt_mensagemreducao{this, "txt_mensagemreducao", SSTab.Page(0)};
    ui::Label lblMensagemIsento{this, "lblMensagemIsento", SSTab.Page(0)};
    ui::TextBox txt_mensagemisento{this, "txt_mensagemisento", SSTab.Page(0)};
    ui::Label lblMensagemRetencao{this, "lblMensagemRetencao", SSTab.Page(0)};
    ui::TextBox txt_mensagemretencao{this, "txt_mensagemretencao", SSTab.Page(0)};
    ui::Frame fraCFOP{this, "fraCFOP", SSTab.Page(0)};
    ui::Grid grdOutlookCFOP{this, "grdOutlookCFOP", ui::GridFamily::Data, fraCFOP};
    // Configuração Por Estado
    ui::Frame USGroupBox3{this, "USGroupBox3", SSTab.Page(1)};
    ui::Label lblEstado{this, "lblEstado", USGroupBox3};
    ui::ComboBox cbo_estado{this, "cbo_estado", USGroupBox3};
    ui::CommandButton ubAdicionar{this, "ubAdicionar", USGroupBox3};
    ui::CommandButton ubEditar{this, "ubEditar", USGroupBox3};
    ui::CommandButton ubRemover{this, "ubRemover", USGroupBox3};
    ui::Frame Frame4{this, "Frame4", SSTab.Page(1)};
    ui::Grid grd_tributacao{this, "grd_tributacao", ui::GridFamily::Data, Frame4};
    // Contas Contábeis
    ui::Label lblTipoConta{this, "lblTipoConta", SSTab.Page(2)};
    ui::ComboBox ucbTipoConta{this, "ucbTipoConta", SSTab.Page(2)};
    ui::Label lblContaContabil{this, "lblContaContabil", SSTab.Page(2)};
    ui::TextBox utxtContaContabil{this, "utxtContaContabil", SSTab.Page(2)};
    ui::TextBox utxtDescricaoContaContabil{this, "utxtDescricaoContaContabil", SSTab.Page(2)};
    ui::CommandButton bAdicionarConta{this, "bAdicionarConta", SSTab.Page(2)};
    ui::Grid ufgListagemContas{this, "ufgListagemContas", ui::GridFamily::Flex, SSTab.Page(2)};

    ui::Panel pnlBotoes{this, "pnlBotoes"};
    ui::CommandButton btnSalvar{this, "btnSalvar", pnlBotoes};
    ui::CommandButton btnCancelar{this, "btnCancelar", pnlBotoes};
    ui::CommandButton btnExcluir{this, "btnExcluir", pnlBotoes};
    ui::CommandButton btnSair{this, "btnSair", pnlBotoes};

    // The record routines.
    void LimpaTela();
    void AtualizaTela(const std::shared_ptr<rt::Collection>& colColecao);
    bool PreencheObjetoDP(const std::shared_ptr<rt::Collection>& colColecao);
    bool PreencheDtoTela();
    bool Salvar();
    void Excluir();

    // The per-state panel.
    void AdicionarPropriedade();
    void ObtemTelaPropTributacao();
    void RemoverPropriedade();

    // The accounts panel.
    // Whether the account was found (it is then the current account).
    bool PreencherContaContabil(const std::string& strConta);
    void BuscarContaContabil();
    void AdicioanrConta();
    void PreencherComboTipo();
    bool VerificarContaGrade(const std::string& strTipo) const;
    std::shared_ptr<cDPContasPadrao> ObterContasPadrao();

    bool Alterando() const noexcept { return bolAlterar_; }
    const std::shared_ptr<dtoFormaFaturamento>& Dto() const noexcept { return dto_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlFormaFaturamento& Controlador();
    int32_t CodigoEmpresa() const;
    // The typed code; none when refused (told by name, the focus back on the box).
    std::optional<int16_t> CodigoTela();
    // False, told how (nada: what was not done) with the focus on the code
    // box, when a stored form is shown and the box names another since.
    bool DaFormaMostrada(const char* nada);
    bool CodigoLivreParaNova();
    void CarregaOperacaoCombustivel();
    void FormataGridCFOP();
    void FormataGridPropTributacao();
    void PreencheComboEstado();
    void AtualizaGridTributacao();
    void PreencheGridPropTributacao(const std::shared_ptr<rt::Collection>& colColecao);
    void PreencheGridOCXCFOP(const std::shared_ptr<rt::Collection>& colColecao);
    void PreencherContas(const std::shared_ptr<cDPContasPadrao>& contas);
    void InserirContaGrade(const std::string& strTipo, const cDPContaContabil& conta);
    std::shared_ptr<cDPContaContabil> ObterConta(const std::string& strTipo);

    std::unique_ptr<cCtrlFormaFaturamento> ctrl_;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<dtoFormaFaturamento> dto_;
    // The account the last lookup found: "+" adds it while the account box
    // is empty (the add empties it); an account typed there is looked up
    // first.
    std::shared_ptr<cDPContaContabil> contaAtual_;
    CodigoComNome conta_{*this, utxtContaContabil, utxtDescricaoContaContabil,
                         [this] { return PreencherContaContabil(utxtContaContabil.Text()); }};
    ui::FunctionKeys teclas_;
    bool bolAlterar_ = false;
    bool reativacao_ = false;
    int16_t mostrada_ = 0;  // the code of the stored form shown
    // The billing form and state whose tax properties the list shows: the
    // code box may have been changed since, and a listed row removed only
    // while it still names them.
    std::optional<std::pair<int16_t, std::string>> listagem_;
};

#pragma once
// One tax property: the taxes that apply to one product tax group invoiced
// with one billing form to one destination state (CFOP, origin, ICMS and its
// substitution, FCP, PIS, COFINS, IPI, the revenue-nature code and the
// invoice message), saved through cCtrlPropTributacao, which checks, asks
// and tells. "Reaproveitar" turns the property on screen into a new one for
// another state; "Lançar para todos" stores it for every other state.
//
// F1 to F4 act once per press, and only while their button is enabled, so
// the property can never be sent to every state before it was saved. A box
// that holds no number stops the save (or the run through the states)
// before anything reaches the controller.
//
//     auto tela = ui::New<cadastro_propriedade_tributacao>();
//     tela->strFaturamento = "VENDA";     // a new property of this form and state
//     tela->strEstado = "SP";
//     tela->lngIDPropTributacao = 0;      // or the key of a stored one
//     tela->Show(ui::Modality::Modal);

#include <controllers/NumeroDigitado.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class Collection;
}
class cCtrlPropTributacao;
class cDPEmpresas;
class cDPPropTributacao;

class cadastro_propriedade_tributacao : public ui::Form {
public:
    cadastro_propriedade_tributacao();
    ~cadastro_propriedade_tributacao() override;

    std::string strFaturamento;
    std::string strEstado;
    int32_t lngIDPropTributacao = 0;

    ui::Frame fraDados{this, "fraDados"};
    ui::Label lblFormaFaturamento{this, "lblFormaFaturamento", fraDados};
    ui::ComboBox cbo_formafaturamento{this, "cbo_formafaturamento", fraDados};
    ui::Label lblEstado{this, "lblEstado", fraDados};
    ui::ComboBox sas_estado{this, "sas_estado", fraDados};
    ui::Label lbl_codigoestado{this, "lbl_codigoestado", fraDados};
    ui::Label lblTributacao{this, "lblTributacao", fraDados};
    ui::ComboBox cbo_tributacaoproduto{this, "cbo_tributacaoproduto", fraDados};
    ui::Label lblCfop{this, "lblCfop", fraDados};
    ui::CodePicker cbo_cfop{this, "cbo_cfop", fraDados};
    ui::Label lblOrigem{this, "lblOrigem", fraDados};
    ui::CodePicker cbo_origem{this, "cbo_origem", fraDados};
    ui::Label lblNaturezaReceita{this, "lblNaturezaReceita", fraDados};
    ui::CodePicker sas_naturezareceita{this, "sas_naturezareceita", fraDados};

    ui::TabStrip utPainelAbado{this, "utPainelAbado", fraDados};
    // ICMS/ISS
    ui::Label lblSituacaoIcms{this, "lblSituacaoIcms", utPainelAbado.Page(0)};
    ui::CodePicker cbo_situacaoicms{this, "cbo_situacaoicms", utPainelAbado.Page(0)};
    ui::Frame fraIcmsNormal{this, "fraIcmsNormal", utPainelAbado.Page(0)};
    ui::Label lblAliquotaIcms{this, "lblAliquotaIcms", fraIcmsNormal};
    ui::ComboBox cbo_aliquotaicms{this, "cbo_aliquotaicms", fraIcmsNormal};
    ui::Label lblReducaoIcms{this, "lblReducaoIcms", fraIcmsNormal};
    ui::TextBox txt_reducaoicms{this, "txt_reducaoicms", fraIcmsNormal};
    ui::Label lblRedCupom{this, "lblRedCupom", fraIcmsNormal};
    ui::ComboBox cbo_red_cupom{this, "cbo_red_cupom", fraIcmsNormal};
    ui::Label lblAliquotaFcp{this, "lblAliquotaFcp", fraIcmsNormal};
    ui::TextBox txtaliquotafcp{this, "txtaliquotafcp", fraIcmsNormal};
    ui::Label lblAliquotaDestino{this, "lblAliquotaDestino", fraIcmsNormal};
    ui::ComboBox cbo_AliquotaICMSDestino{this, "cbo_AliquotaICMSDestino", fraIcmsNormal};
    ui::CheckBox chkCalcularICMSCompartilhado{this, "chkCalcularICMSCompartilhado", fraIcmsNormal};
    ui::CheckBox uchkDescontoIcmsDesonerado{this, "uchkDescontoIcmsDesonerado", fraIcmsNormal};
    ui::Frame ugbSubstituicao{this, "ugbSubstituicao", utPainelAbado.Page(0)};
    ui::Label lblAliquotaSubst{this, "lblAliquotaSubst", ugbSubstituicao};
    ui::ComboBox cbo_aliquotaicmssubst{this, "cbo_aliquotaicmssubst", ugbSubstituicao};
    ui::Label lblReducaoSubst{this, "lblReducaoSubst", ugbSubstituicao};
    ui::TextBox txt_reducaosubstituicao{this, "txt_reducaosubstituicao", ugbSubstituicao};
    ui::Label lblIva{this, "lblIva", ugbSubstituicao};
    ui::TextBox txt_iva{this, "txt_iva", ugbSubstituicao};
    ui::CheckBox chk_calculadifaliquotasubst{this, "chk_calculadifaliquotasubst", ugbSubstituicao};
    ui::Label lblPctIcmsInterno{this, "lblPctIcmsInterno", ugbSubstituicao};
    ui::TextBox txt_PctICMSInterno{this, "txt_PctICMSInterno", ugbSubstituicao};
    // PIS/COFINS
    ui::Label lblSituacaoPis{this, "lblSituacaoPis", utPainelAbado.Page(1)};
    ui::CodePicker cbo_situacaopis{this, "cbo_situacaopis", utPainelAbado.Page(1)};
    ui::Label lblAliquotaPis{this, "lblAliquotaPis", utPainelAbado.Page(1)};
    ui::TextBox txt_aliquotapis{this, "txt_aliquotapis", utPainelAbado.Page(1)};
    ui::Label lblSituacaoCofins{this, "lblSituacaoCofins", utPainelAbado.Page(1)};
    ui::CodePicker cbo_situacaocofins{this, "cbo_situacaocofins", utPainelAbado.Page(1)};
    ui::Label lblAliquotaCofins{this, "lblAliquotaCofins", utPainelAbado.Page(1)};
    ui::TextBox txt_aliquotacofins{this, "txt_aliquotacofins", utPainelAbado.Page(1)};
    // IPI
    ui::Label lblSituacaoIpi{this, "lblSituacaoIpi", utPainelAbado.Page(2)};
    ui::CodePicker cbo_situacaoipi{this, "cbo_situacaoipi", utPainelAbado.Page(2)};
    ui::CheckBox chk_calculaipi{this, "chk_calculaipi", utPainelAbado.Page(2)};
    ui::CheckBox chk_incluiipibase{this, "chk_incluiipibase", utPainelAbado.Page(2)};
    // Mensagem
    ui::TextBox txtMensagemICMSDesonerado{this, "txtMensagemICMSDesonerado", utPainelAbado.Page(3)};
    ui::Label lblVariaveis{this, "lblVariaveis", utPainelAbado.Page(3)};
    ui::ComboBox cboVariaveisPreDefinidas{this, "cboVariaveisPreDefinidas", utPainelAbado.Page(3)};
    ui::CommandButton ubAdicionar{this, "ubAdicionar", utPainelAbado.Page(3)};

    ui::Panel pnlBotoes{this, "pnlBotoes"};
    ui::CommandButton ubSalvar{this, "ubSalvar", pnlBotoes};
    ui::CommandButton ubReaproveitar{this, "ubReaproveitar", pnlBotoes};
    ui::CommandButton ubLancarParaTodos{this, "ubLancarParaTodos", pnlBotoes};
    ui::CommandButton ubSair{this, "ubSair", pnlBotoes};

    // The record routines.
    void LimpaTela();
    void PreencheCboAliquotas();
    // False when a box held no number (reported): the object is then not to be saved.
    bool PreencheObjetoDP();
    void AtualizaTela(const std::shared_ptr<rt::Collection>& colecao);
    void LancarTodosEstados();
    bool Salvar();
    void Reaproveitar();

    bool Alterando() const noexcept { return bolAlterar_; }
    const std::shared_ptr<cDPPropTributacao>& Propriedade() const noexcept { return propriedade_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlPropTributacao& Controlador();
    void PreencheEstados();
    void PreencheComboFaturamento();
    void PreencheComboTributacao();
    void PreencheComboMensagem();
    void PesquisarPropriedade();
    void DefinirUFCombo(const std::string& uf);
    void RecarregaNaturezaReceita();
    void RegraCFOP();
    void FormataNumero(ui::TextBox& campo, const char* formato, bool restauraCor);
    numero_digitado::Campo CampoDaTaxa(const ui::TextBox& caixa) const;

    std::unique_ptr<cCtrlPropTributacao> ctrl_;
    std::shared_ptr<cDPPropTributacao> propriedade_;
    std::shared_ptr<cDPEmpresas> empresa_;
    ui::FunctionKeys teclas_;
    bool bolAlterar_ = false;
    bool carregandoEstados_ = false;
    bool reativacao_ = false;
};

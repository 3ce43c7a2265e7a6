#pragma once
// The electronic fiscal-document settings of the logged-in store: the
// common data, the NF-e, NFC-e (with its offline contingency), NFS-e and
// MDF-e settings, the sending e-mail account and the internet proxy, read
// and saved whole through cCtrlCadConfiguracaoDocFiscal. The screen shows
// the stored settings read-only; "Alterar" (F3) starts editing (with the
// defaults of a first record when the store has none), "Salvar" (F6) checks
// the contingency fields and saves, "Cancelar" (F5) shows the stored
// settings again, "Sair" (F7) closes. Each key acts as its button, only
// while the button is enabled.
//
// The two passwords are write-only: never shown, an untouched box keeps the
// stored password, a typed one replaces it. The technical responsible named
// in the NF-e and the host of the city's NFS-e page are installation
// settings (cDPConfiguracaoInstalacao), not typed here.

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlCadConfiguracaoDocFiscal;
class cDPConfiguracaoDocumentoFiscal;

class frm_cadastro_configuracao_docfiscal : public ui::Form {
public:
    frm_cadastro_configuracao_docfiscal();
    ~frm_cadastro_configuracao_docfiscal() override;

    ui::TabStrip utInformacoesPrincipais{this, "utInformacoesPrincipais"};
    // Documentos: the principal data.
    ui::Frame ugbInformacoesPrincipais{this, "ugbInformacoesPrincipais", utInformacoesPrincipais.Page(0)};
    ui::Label lblPlataformaEmissao{this, "lblPlataformaEmissao", ugbInformacoesPrincipais};
    ui::ComboBox ucbPlataformaEmissao{this, "ucbPlataformaEmissao", ugbInformacoesPrincipais};
    ui::Label lblUF{this, "lblUF", ugbInformacoesPrincipais};
    ui::ComboBox ucbUF{this, "ucbUF", ugbInformacoesPrincipais};
    ui::Label lblFusoHorario{this, "lblFusoHorario", ugbInformacoesPrincipais};
    ui::ComboBox ucbFusoHorario{this, "ucbFusoHorario", ugbInformacoesPrincipais};
    ui::Label lblChaveParceiro{this, "lblChaveParceiro", ugbInformacoesPrincipais};
    ui::TextBox utxtChaveParceiro{this, "utxtChaveParceiro", ugbInformacoesPrincipais};
    ui::Label lblChaveComunicacao{this, "lblChaveComunicacao", ugbInformacoesPrincipais};
    ui::TextBox utxtChaveComunicacao{this, "utxtChaveComunicacao", ugbInformacoesPrincipais};
    ui::TabStrip utDocumentosFiscais{this, "utDocumentosFiscais", utInformacoesPrincipais.Page(0)};
    // NF-e
    ui::Frame ugbPainelNFe{this, "ugbPainelNFe", utDocumentosFiscais.Page(0)};
    ui::Label lblAmbiente{this, "lblAmbiente", ugbPainelNFe};
    ui::ComboBox ucbAmbiente{this, "ucbAmbiente", ugbPainelNFe};
    ui::Label lblVersao{this, "lblVersao", ugbPainelNFe};
    ui::TextBox utxtVersao{this, "utxtVersao", ugbPainelNFe};
    ui::Label lblProtocoloSeguranca{this, "lblProtocoloSeguranca", ugbPainelNFe};
    ui::ComboBox ucbProtocoloSeguranca{this, "ucbProtocoloSeguranca", ugbPainelNFe};
    ui::Label lblTimeout{this, "lblTimeout", ugbPainelNFe};
    ui::TextBox utxtTimeout{this, "utxtTimeout", ugbPainelNFe};
    ui::CheckBox chkImprimirNomeFantasiaEmitente{this, "chkImprimirNomeFantasiaEmitente", ugbPainelNFe};
    ui::CheckBox chkInformarResponsavelTecnico{this, "chkInformarResponsavelTecnico", ugbPainelNFe};
    ui::CheckBox chkDanfeValorLiquido{this, "chkDanfeValorLiquido", ugbPainelNFe};
    ui::Frame usgDadosPlataformaLocal{this, "usgDadosPlataformaLocal", ugbPainelNFe};
    ui::Label lblLogo{this, "lblLogo", usgDadosPlataformaLocal};
    ui::TextBox utxtLogo{this, "utxtLogo", usgDadosPlataformaLocal};
    ui::CommandButton usbProcurarLogo{this, "usbProcurarLogo", usgDadosPlataformaLocal};
    ui::Label lblNumeroSerieCertificado{this, "lblNumeroSerieCertificado", usgDadosPlataformaLocal};
    ui::TextBox utxtNumeroSerieCertificado{this, "utxtNumeroSerieCertificado", usgDadosPlataformaLocal};
    ui::CommandButton usbBuscarCertificado{this, "usbBuscarCertificado", usgDadosPlataformaLocal};
    ui::Label lblTipoCertificado{this, "lblTipoCertificado", usgDadosPlataformaLocal};
    ui::ComboBox ucbTipoCertificado{this, "ucbTipoCertificado", usgDadosPlataformaLocal};
    // NFC-e
    ui::Frame ugbPainelNFCe{this, "ugbPainelNFCe", utDocumentosFiscais.Page(1)};
    ui::Label lblAmbienteNFCe{this, "lblAmbienteNFCe", ugbPainelNFCe};
    ui::ComboBox ucbAmbienteNFCe{this, "ucbAmbienteNFCe", ugbPainelNFCe};
    ui::Label lblVersaoNFCe{this, "lblVersaoNFCe", ugbPainelNFCe};
    ui::TextBox utxtVersaoNFCe{this, "utxtVersaoNFCe", ugbPainelNFCe};
    ui::Label lblNumeroNFCe{this, "lblNumeroNFCe", ugbPainelNFCe};
    ui::TextBox utxtNumeroNFCe{this, "utxtNumeroNFCe", ugbPainelNFCe};
    ui::Label lblModeloNFCe{this, "lblModeloNFCe", ugbPainelNFCe};
    ui::TextBox utxtModeloNFCe{this, "utxtModeloNFCe", ugbPainelNFCe};
    ui::Label lblSerieNFCe{this, "lblSerieNFCe", ugbPainelNFCe};
    ui::TextBox utxtSerieNFCe{this, "utxtSerieNFCe", ugbPainelNFCe};
    ui::TabStrip usgDadosSefaz{this, "usgDadosSefaz", ugbPainelNFCe};
    ui::Label lblIdToken{this, "lblIdToken", usgDadosSefaz.Page(0)};
    ui::TextBox utxtIdToken{this, "utxtIdToken", usgDadosSefaz.Page(0)};
    ui::Label lblCSC{this, "lblCSC", usgDadosSefaz.Page(0)};
    ui::TextBox utxtCSC{this, "utxtCSC", usgDadosSefaz.Page(0)};
    ui::CheckBox uchkContigenciaOffline{this, "uchkContigenciaOffline", usgDadosSefaz.Page(1)};
    ui::Label lblDataHoraAtivacao{this, "lblDataHoraAtivacao", usgDadosSefaz.Page(1)};
    ui::TextBox utxtDataHoraAtivacaoContingencia{this, "utxtDataHoraAtivacaoContingencia", usgDadosSefaz.Page(1)};
    ui::Label lblJustificativa{this, "lblJustificativa", usgDadosSefaz.Page(1)};
    ui::TextBox utxtJustificativaContingenciaNFCe{this, "utxtJustificativaContingenciaNFCe", usgDadosSefaz.Page(1)};
    ui::CheckBox uchkImpressaoResumida{this, "uchkImpressaoResumida", ugbPainelNFCe};
    ui::Label lblDesativarContingencia{this, "lblDesativarContingencia", ugbPainelNFCe};
    // NFS-e
    ui::Frame ugbPainelNFSe{this, "ugbPainelNFSe", utDocumentosFiscais.Page(2)};
    ui::Label lblAmbienteNFSe{this, "lblAmbienteNFSe", ugbPainelNFSe};
    ui::ComboBox ucbAmbienteNFSe{this, "ucbAmbienteNFSe", ugbPainelNFSe};
    ui::Label lblVersaoNFSe{this, "lblVersaoNFSe", ugbPainelNFSe};
    ui::TextBox utxtVersaoNFSe{this, "utxtVersaoNFSe", ugbPainelNFSe};
    ui::Label lblTimeOutNFSe{this, "lblTimeOutNFSe", ugbPainelNFSe};
    ui::TextBox txtTimeOutNFSe{this, "txtTimeOutNFSe", ugbPainelNFSe};
    ui::Label lblURLRetorno{this, "lblURLRetorno", ugbPainelNFSe};
    ui::TextBox utxtURLRetorno{this, "utxtURLRetorno", ugbPainelNFSe};
    ui::CommandButton ubCadastroServico{this, "ubCadastroServico", ugbPainelNFSe};
    ui::Frame ugbAliquotas{this, "ugbAliquotas", ugbPainelNFSe};
    ui::Label lblAliquotaPIS{this, "lblAliquotaPIS", ugbAliquotas};
    ui::TextBox utxtAliquotaPIS{this, "utxtAliquotaPIS", ugbAliquotas};
    ui::Label lblAliquotaCOFINS{this, "lblAliquotaCOFINS", ugbAliquotas};
    ui::TextBox utxtAliquotaCOFINS{this, "utxtAliquotaCOFINS", ugbAliquotas};
    ui::Label lblAliquotaINSS{this, "lblAliquotaINSS", ugbAliquotas};
    ui::TextBox utxtAliquotaINSS{this, "utxtAliquotaINSS", ugbAliquotas};
    ui::Label lblAliquotaIR{this, "lblAliquotaIR", ugbAliquotas};
    ui::TextBox utxtAliquotaIR{this, "utxtAliquotaIR", ugbAliquotas};
    ui::Label lblAliquotaCSLL{this, "lblAliquotaCSLL", ugbAliquotas};
    ui::TextBox utxtAliquotaCSLL{this, "utxtAliquotaCSLL", ugbAliquotas};
    ui::Label lblAliquotaISS{this, "lblAliquotaISS", ugbAliquotas};
    ui::TextBox utxtAliquotaISS{this, "utxtAliquotaISS", ugbAliquotas};
    // MDF-e
    ui::Label lblAmbienteMDFe{this, "lblAmbienteMDFe", utDocumentosFiscais.Page(3)};
    ui::ComboBox ucbAmbienteMDFe{this, "ucbAmbienteMDFe", utDocumentosFiscais.Page(3)};
    ui::Label lblVersaoMDFe{this, "lblVersaoMDFe", utDocumentosFiscais.Page(3)};
    ui::TextBox utxtVersaoMDFe{this, "utxtVersaoMDFe", utDocumentosFiscais.Page(3)};
    ui::Label lblNumeroMDFe{this, "lblNumeroMDFe", utDocumentosFiscais.Page(3)};
    ui::TextBox utxtNumeroMDFe{this, "utxtNumeroMDFe", utDocumentosFiscais.Page(3)};
    ui::Label lblModeloMDFe{this, "lblModeloMDFe", utDocumentosFiscais.Page(3)};
    ui::TextBox utxtModeloMDFe{this, "utxtModeloMDFe", utDocumentosFiscais.Page(3)};
    ui::Label lblSerieMDFe{this, "lblSerieMDFe", utDocumentosFiscais.Page(3)};
    ui::TextBox utxtSerieMDFe{this, "utxtSerieMDFe", utDocumentosFiscais.Page(3)};
    ui::Frame usgDadosMDFe{this, "usgDadosMDFe", utDocumentosFiscais.Page(3)};
    ui::Label lblTipoEmissaoMDFe{this, "lblTipoEmissaoMDFe", usgDadosMDFe};
    ui::ComboBox ucbTipoEmissaoMDFe{this, "ucbTipoEmissaoMDFe", usgDadosMDFe};
    ui::Label lblTipoEmitenteMDFe{this, "lblTipoEmitenteMDFe", usgDadosMDFe};
    ui::ComboBox ucbTipoEmitenteMDFe{this, "ucbTipoEmitenteMDFe", usgDadosMDFe};
    ui::Label lblRNTRC{this, "lblRNTRC", usgDadosMDFe};
    ui::TextBox utxtRNTRC{this, "utxtRNTRC", usgDadosMDFe};
    // E-mail / Proxy
    ui::Frame ugbInformacoesEmail{this, "ugbInformacoesEmail", utInformacoesPrincipais.Page(1)};
    ui::Label lblNomeExibicao{this, "lblNomeExibicao", ugbInformacoesEmail};
    ui::TextBox utxtNomeExibicao{this, "utxtNomeExibicao", ugbInformacoesEmail};
    ui::Label lblServidorSMTP{this, "lblServidorSMTP", ugbInformacoesEmail};
    ui::TextBox utxtServidorSMTP{this, "utxtServidorSMTP", ugbInformacoesEmail};
    ui::Label lblEmail{this, "lblEmail", ugbInformacoesEmail};
    ui::TextBox utxtEmail{this, "utxtEmail", ugbInformacoesEmail};
    ui::Label lblSenha{this, "lblSenha", ugbInformacoesEmail};
    ui::TextBox utxtSenha{this, "utxtSenha", ugbInformacoesEmail};
    ui::Label lblPorta{this, "lblPorta", ugbInformacoesEmail};
    ui::TextBox utxtPorta{this, "utxtPorta", ugbInformacoesEmail};
    ui::Label lblSSL{this, "lblSSL", ugbInformacoesEmail};
    ui::ComboBox ucbSSL{this, "ucbSSL", ugbInformacoesEmail};
    ui::CheckBox chkEnviarCopiaOculta{this, "chkEnviarCopiaOculta", ugbInformacoesEmail};
    ui::Frame ugbInformacoesProxy{this, "ugbInformacoesProxy", utInformacoesPrincipais.Page(1)};
    ui::Label lblProxyHost{this, "lblProxyHost", ugbInformacoesProxy};
    ui::TextBox utxtProxyHost{this, "utxtProxyHost", ugbInformacoesProxy};
    ui::Label lblUsuarioProxy{this, "lblUsuarioProxy", ugbInformacoesProxy};
    ui::TextBox utxtUsuarioProxy{this, "utxtUsuarioProxy", ugbInformacoesProxy};
    ui::Label lblSenhaProxy{this, "lblSenhaProxy", ugbInformacoesProxy};
    ui::TextBox utxtSenhaProxy{this, "utxtSenhaProxy", ugbInformacoesProxy};
    ui::Label lblProxyPorta{this, "lblProxyPorta", ugbInformacoesProxy};
    ui::TextBox utxtProxyPorta{this, "utxtProxyPorta", ugbInformacoesProxy};
    // The buttons with their keys.
    ui::Frame ugbBotoes{this, "ugbBotoes"};
    ui::CommandButton ubAlterar{this, "ubAlterar", ugbBotoes};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbBotoes};
    ui::CommandButton ubCancelar{this, "ubCancelar", ugbBotoes};
    ui::CommandButton ubSair{this, "ubSair", ugbBotoes};
    ui::Label lblF3{this, "lblF3", ugbBotoes};
    ui::Label lblF6{this, "lblF6", ugbBotoes};
    ui::Label lblF5{this, "lblF5", ugbBotoes};
    ui::Label lblF7{this, "lblF7", ugbBotoes};

    // The record routines.
    void PopularUcbUF();
    void PreencherTela();
    void PreencherTelaComValoresPadrao();
    void AtivarAlteracao(bool bolAtivar);
    bool ValidarCampos();
    void Salvar();

    // The key of the settings shown (0 while the store has none).
    int32_t PKCodigo() const noexcept { return pkCodigo_; }

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlCadConfiguracaoDocFiscal& Controlador();
    void PopularListas();
    void HabilitarCamposContigenciaNFCe(bool bolHabilitar);
    std::shared_ptr<cDPConfiguracaoDocumentoFiscal> MontaConfiguracao();
    void ubAlterar_Click();
    void ubSalvar_Click();
    void ubCancelar_Click();
    void ProcurarLogo();
    void BuscarCertificado();
    void LigaFoco();

    std::unique_ptr<cCtrlCadConfiguracaoDocFiscal> ctrl_;
    int32_t pkCodigo_ = 0;
    // The stored passwords (never in their boxes) and whether the user typed
    // in a box since the settings were shown.
    std::string senhaEmail_, senhaProxy_;
    bool senhaEmailDigitada_ = false, senhaProxyDigitada_ = false;
    bool mostrando_ = false;
    ui::FunctionKeys teclas_;
};

// The small help of the return address of the city's NFS-e page.
class frm_help_retorno_municipio : public ui::Form {
public:
    frm_help_retorno_municipio();

    ui::Frame fraURL{this, "fraURL"};
    ui::Label lblTexto{this, "lblTexto", fraURL};
    ui::Label lblMarcacoes{this, "lblMarcacoes", fraURL};
    ui::Label lblIM{this, "lblIM", fraURL};
    ui::Label lblNota{this, "lblNota", fraURL};
    ui::Label lblChave{this, "lblChave", fraURL};
    ui::Label lblExemplo{this, "lblExemplo", fraURL};
    ui::CommandButton ubSair{this, "ubSair"};
    ui::Label lblF8{this, "lblF8"};

protected:
    void Form_KeyDown(int& KeyCode, int Shift) override;
};

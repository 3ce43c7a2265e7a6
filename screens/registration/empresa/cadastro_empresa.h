#pragma once
// The companies (stores) of the system on three pages: identity, address,
// contact and logo; the electronic-invoice settings; the tax regime, the
// SPED data and the replication settings. A function-key screen (enabled
// variant): viewing locks the three pages, editing unlocks them. It opens
// on the logged-in company and saves through cCtrlCadastroEmpresas, which
// checks, asks and answers with its own boxes.
//
// An update hands the controller what the screen does not show (the quote,
// invoice and RPS counters, the check dates, ...) as the company shown had
// them, so altering a company never resets its numbering; a new company
// gets the initial values.
//
//     ui::DefaultInstance<cadastro_empresa>().Show(ui::Modality::Modeless);

#include <screens/registration/frame/cTelaCadastroTeclas.h>

#include <dlg/FileDialogs.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class cCtrlCadastroEmpresas;
class cDPEmpresas;
class cDPParametrosSistema;

class cadastro_empresa : public cTelaCadastroTeclas {
public:
    cadastro_empresa();
    ~cadastro_empresa() override;

    // The record routines.
    void PreencheTela(const std::shared_ptr<cDPEmpresas>& empresa);
    void LimpaTela();
    bool PreencheObjeto(std::shared_ptr<cDPEmpresas>& empresa);
    void HabilitaEdicao(bool editar);

    // The screen's state, for what the user cannot see.
    bool Alterando() const noexcept { return bolAlterar_; }
    const std::shared_ptr<cDPEmpresas>& EmpresaExibida() const noexcept { return exibida_; }
    int32_t OrcamentoAnterior() const noexcept { return lOrcamentoAnt_; }

    ui::TabStrip USTab{this, "USTab"};
    ui::Frame frm_dados{this, "frm_dados", USTab.Page(0)};
    ui::Frame frm_documentofiscal{this, "frm_documentofiscal", USTab.Page(1)};
    ui::Frame frm_tributacao{this, "frm_tributacao", USTab.Page(2)};

    // "Informações Principais"
    ui::Label lbl_codigo{this, "lbl_codigo", frm_dados};
    ui::TextBox txt_codigo{this, "txt_codigo", frm_dados};
    ui::Label lbl_loja{this, "lbl_loja", frm_dados};
    ui::TextBox txt_loja{this, "txt_loja", frm_dados};
    ui::Label lbl_nome{this, "lbl_nome", frm_dados};
    ui::TextBox txt_nome{this, "txt_nome", frm_dados};
    ui::Label lbl_fantasia{this, "lbl_fantasia", frm_dados};
    ui::TextBox txt_fantasia{this, "txt_fantasia", frm_dados};
    ui::Label lbl_logradouro{this, "lbl_logradouro", frm_dados};
    ui::TextBox txtlogradouro{this, "txtlogradouro", frm_dados};
    ui::Label lbl_numero{this, "lbl_numero", frm_dados};
    ui::TextBox txtnumero{this, "txtnumero", frm_dados};
    ui::Label lbl_complemento{this, "lbl_complemento", frm_dados};
    ui::TextBox txtComplemento{this, "txtComplemento", frm_dados};
    ui::Label lbl_bairro{this, "lbl_bairro", frm_dados};
    ui::TextBox txt_bairro{this, "txt_bairro", frm_dados};
    ui::Label lbl_cidade{this, "lbl_cidade", frm_dados};
    ui::TextBox txt_cod_cidade{this, "txt_cod_cidade", frm_dados};
    ui::TextBox txt_cidade{this, "txt_cidade", frm_dados};
    ui::Label lbl_uf{this, "lbl_uf", frm_dados};
    ui::ComboBox cbo_uf{this, "cbo_uf", frm_dados};
    ui::Label lbl_cep{this, "lbl_cep", frm_dados};
    ui::MaskEdBox msk_cep{this, "msk_cep", frm_dados};
    ui::Label lbl_cnpj{this, "lbl_cnpj", frm_dados};
    ui::MaskEdBox msk_cgc{this, "msk_cgc", frm_dados};
    ui::CommandButton usbConsultaCNPJReceita{this, "usbConsultaCNPJReceita", frm_dados};
    ui::Label lbl_inscricao_estadual{this, "lbl_inscricao_estadual", frm_dados};
    ui::TextBox txt_inscricao_estadual{this, "txt_inscricao_estadual", frm_dados};
    ui::Label lbl_insc_municipal{this, "lbl_insc_municipal", frm_dados};
    ui::TextBox txt_insc_municipal{this, "txt_insc_municipal", frm_dados};
    ui::Label lbl_insc_junta{this, "lbl_insc_junta", frm_dados};
    ui::TextBox txt_insc_junta{this, "txt_insc_junta", frm_dados};
    ui::Frame fraContato{this, "fraContato", frm_dados};
    ui::Label lbl_contato{this, "lbl_contato", fraContato};
    ui::TextBox txtcontato{this, "txtcontato", fraContato};
    ui::Label lbl_telefone{this, "lbl_telefone", fraContato};
    ui::MaskEdBox msktelefone{this, "msktelefone", fraContato};
    ui::Label lbl_fax{this, "lbl_fax", fraContato};
    ui::MaskEdBox mskfax{this, "mskfax", fraContato};
    ui::Label lbl_email{this, "lbl_email", fraContato};
    ui::TextBox txt_email{this, "txt_email", fraContato};
    ui::Label lbl_site{this, "lbl_site", fraContato};
    ui::TextBox txt_site{this, "txt_site", fraContato};
    ui::Frame ugbImagem{this, "ugbImagem", frm_dados};
    ui::PictureBox foto{this, "foto", ugbImagem};
    ui::CommandButton cmd_adicionar{this, "cmd_adicionar", ugbImagem};
    ui::CommandButton cmd_remover{this, "cmd_remover", ugbImagem};
    ui::TextBox Text1{this, "Text1", ugbImagem};
    dlg::CommonDialog chamaarquivo;

    // "Informações Documento Fiscal"
    ui::CheckBox chk_Nfe{this, "chk_Nfe", frm_documentofiscal};
    ui::Frame ugbInformacoesNFe{this, "ugbInformacoesNFe", frm_documentofiscal};
    ui::Label lbl_modelo{this, "lbl_modelo", ugbInformacoesNFe};
    ui::TextBox txt_modelo{this, "txt_modelo", ugbInformacoesNFe};
    ui::Label lbl_serie{this, "lbl_serie", ugbInformacoesNFe};
    ui::TextBox txt_serie{this, "txt_serie", ugbInformacoesNFe};
    ui::Label lbl_contingencia{this, "lbl_contingencia", ugbInformacoesNFe};
    ui::ComboBox CmbContigencia{this, "CmbContigencia", ugbInformacoesNFe};
    ui::Label lbl_serie_scan{this, "lbl_serie_scan", ugbInformacoesNFe};
    ui::TextBox txtSerieScan{this, "txtSerieScan", ugbInformacoesNFe};
    ui::Label lbl_numero_scan{this, "lbl_numero_scan", ugbInformacoesNFe};
    ui::TextBox txtNumeroNFeSCAN{this, "txtNumeroNFeSCAN", ugbInformacoesNFe};
    ui::Label lbl_iest{this, "lbl_iest", ugbInformacoesNFe};
    ui::TextBox txtIEST{this, "txtIEST", ugbInformacoesNFe};
    ui::CheckBox chk_NFSEletronica{this, "chk_NFSEletronica", frm_documentofiscal};
    ui::Frame ugbInformacoesNFSe{this, "ugbInformacoesNFSe", frm_documentofiscal};
    ui::Label lbl_regime_especial{this, "lbl_regime_especial", ugbInformacoesNFSe};
    ui::SuiteComboBox cbo_RegimeEspecialTributacao{this, "cbo_RegimeEspecialTributacao", ugbInformacoesNFSe};
    ui::Label lbl_optante_sn{this, "lbl_optante_sn", ugbInformacoesNFSe};
    ui::SuiteComboBox ucbOptanteSN{this, "ucbOptanteSN", ugbInformacoesNFSe};
    ui::Label lbl_inc_cult{this, "lbl_inc_cult", ugbInformacoesNFSe};
    ui::SuiteComboBox ucbIncCult{this, "ucbIncCult", ugbInformacoesNFSe};
    ui::Label lbl_cmc{this, "lbl_cmc", ugbInformacoesNFSe};
    ui::TextBox utxtCmc{this, "utxtCmc", ugbInformacoesNFSe};
    ui::Label lbl_codigo_tributario{this, "lbl_codigo_tributario", ugbInformacoesNFSe};
    ui::TextBox utxtCodigoTributarioMunicipio{this, "utxtCodigoTributarioMunicipio", ugbInformacoesNFSe};

    // "Informações Tributação"
    ui::Label lbl_atividade{this, "lbl_atividade", frm_tributacao};
    ui::ComboBox cboAtividadeEmpresa{this, "cboAtividadeEmpresa", frm_tributacao};
    ui::Frame frm_TARE{this, "frm_TARE", frm_tributacao};
    ui::CheckBox chk_optante_tare{this, "chk_optante_tare", frm_TARE};
    ui::Label lbl_observacao_tare{this, "lbl_observacao_tare", frm_TARE};
    ui::TextBox txt_observacao_tare{this, "txt_observacao_tare", frm_TARE};
    ui::Label lbl_obs_cliente_tare{this, "lbl_obs_cliente_tare", frm_TARE};
    ui::TextBox txt_obs_cliente_tare{this, "txt_obs_cliente_tare", frm_TARE};
    ui::Frame Frame3{this, "Frame3", frm_tributacao};
    ui::Label lbl_cnae{this, "lbl_cnae", Frame3};
    ui::TextBox txtCnae{this, "txtCnae", Frame3};
    ui::Label lbl_dolar{this, "lbl_dolar", Frame3};
    ui::TextBox txt_dolar{this, "txt_dolar", Frame3};
    ui::Label lbl_numero_ip{this, "lbl_numero_ip", Frame3};
    ui::TextBox txt_numero_ip{this, "txt_numero_ip", Frame3};
    ui::Label lbl_porta{this, "lbl_porta", Frame3};
    ui::TextBox txt_porta{this, "txt_porta", Frame3};
    ui::CheckBox chk_enviacadastro{this, "chk_enviacadastro", Frame3};
    ui::Frame frm_replicador{this, "frm_replicador", Frame3};
    ui::CheckBox chk_central{this, "chk_central", frm_replicador};
    ui::Label lbl_sequencia{this, "lbl_sequencia", frm_replicador};
    ui::TextBox txt_sequencia{this, "txt_sequencia", frm_replicador};
    ui::Frame frm_dadossped{this, "frm_dadossped", frm_tributacao};
    ui::Label lbl_incidencia{this, "lbl_incidencia", frm_dadossped};
    ui::ComboBox cbo_incidenciatributaria{this, "cbo_incidenciatributaria", frm_dadossped};
    ui::Label lbl_apropriacao{this, "lbl_apropriacao", frm_dadossped};
    ui::ComboBox cbo_indicadorapropriacaocredito{this, "cbo_indicadorapropriacaocredito", frm_dadossped};
    ui::Frame Frame1{this, "Frame1", frm_tributacao};
    ui::Label lbl_regime{this, "lbl_regime", Frame1};
    ui::SuiteComboBox cbcRegimeTributario{this, "cbcRegimeTributario", Frame1};
    ui::Label lbl_perc_simples{this, "lbl_perc_simples", Frame1};
    ui::TextBox txt_perc_simples{this, "txt_perc_simples", Frame1};
    ui::Label lbl_perc_iss_simples{this, "lbl_perc_iss_simples", Frame1};
    ui::TextBox txt_perc_iss_simples{this, "txt_perc_iss_simples", Frame1};

protected:
    void Pesquisar() override;
    void Inserir() override;
    void Alterar() override;
    void Excluir() override;
    void Cancelar() override;
    void CancelarPelaTecla() override;
    void Salvar() override;
    void AoAlternarEdicao(bool editando) override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    cCtrlCadastroEmpresas& Controlador();
    void Gravar();
    void ExcluirEmpresa();
    void CarregaEmpresaLogada();
    void PopularListas();
    void Desenha();
    void LigaEventos();

    void ModoTrabalhoNF();
    void HabilitaDesabilitaDadosSpeed();
    void HabilitarConsultaCNPJNaReceita();
    void ConsultaCNPJReceita();
    void BuscaCidade();
    // The company's city as the save stores it: 0 for an empty box (a
    // company with no city); a code typed is held to the city it names
    // through the same lookup as Enter, which fills the name and state. A
    // code that names no city, or is no number, is refused: nothing.
    std::optional<int32_t> CidadeParaGravar();
    void AdicionaImagem();
    void FormataDocumento();
    void MascaraTelefone(ui::MaskEdBox& campo, const std::string& digitos);
    int ObterIndiceAtividadeEmpresa(const std::string& codigo) const;
    int32_t CodigoEmpresaLogada() const;
    // One step of showing a company, trapped on its own.
    void Etapa(const std::function<void()>& corpo);

    std::unique_ptr<cCtrlCadastroEmpresas> ctrl_;
    std::shared_ptr<cDPEmpresas> logada_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::shared_ptr<cDPEmpresas> exibida_;
    bool bolAlterar_ = false;
    int32_t lOrcamentoAnt_ = 0;
    // Once another company was shown, the replication frame stays hidden
    // until the screen closes.
    bool replicadorOculto_ = false;
};

#pragma once
// The supplier registration screen (table fornecedor): browse or edit, new
// or stored supplier, the Enter-key lookups of city, group and ledger
// account, and the save that writes the supplier, its ledger account, their
// replication rows and the audit row in one transaction.
//
// Everything that may wait for the user (the field checks, the supervisor
// dialog, the confirmation and the ledger-account questions) runs before
// the transaction begins; inside it the screen only reads and writes, and
// any box about a refusal is shown after the rollback.
//
//     auto tela = ui::DefaultInstance<cadastro_fornecedor>();
//     tela->Show();                      // modeless; F2 new, Salvar saves

#include <screens/registration/frame/CodigoComNome.h>

#include <controllers/NumeroDigitado.h>
#include <domain/Propriedades.h>

#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ado {
class Recordset;
}
class cDPEmpresas;
class cDPParametrosSistema;
class cDPfornecedor;
class cGerentePersistencia;

class cadastro_fornecedor : public ui::Form {
public:
    cadastro_fornecedor();
    ~cadastro_fornecedor() override;

    // Code of the supplier to show at the next activation ("0" or empty: none).
    std::string strCodigo = "0";
    // The screen completes a supplier read from an incoming NF-e.
    bool bolCadastroPeloXMLEntrada = false;
    std::shared_ptr<cDPfornecedor> DPFornecedor;

    // 1: a new supplier; 2: a stored supplier shown.
    uint8_t ModoRegistro() const noexcept { return modo_; }

    // The record routines.
    bool Salvar();
    bool ValidaCampos();
    bool ExisteDuplicataReceber(int32_t x_codigo);
    bool ExcluirRegistro();
    void LimpaTela();
    void HabilitaEdicao(bool editar);

    // The code stays reachable while the record area is locked (browse).
    ui::Label lbl_codigo{this, "lbl_codigo"};
    ui::TextBox txt_codigo{this, "txt_codigo"};
    ui::TabStrip SSTab1{this, "SSTab1"};
    ui::Frame frm_dados{this, "frm_dados", SSTab1.Page(0)};
    ui::Frame frm_dados_1{this, "frm_dados_1", SSTab1.Page(1)};
    ui::Frame frm_dados_2{this, "frm_dados_2", SSTab1.Page(2)};

    ui::Frame gb_pessoa_fornecedor{this, "gb_pessoa_fornecedor", frm_dados};
    ui::Label lbl_tipo_cliente{this, "lbl_tipo_cliente", gb_pessoa_fornecedor};
    ui::ComboBox cbo_tipo_cliente{this, "cbo_tipo_cliente", gb_pessoa_fornecedor};
    ui::Label lbl_identidade{this, "lbl_identidade", gb_pessoa_fornecedor};
    ui::TextBox txt_identidade{this, "txt_identidade", gb_pessoa_fornecedor};
    ui::Label lbl_orgao_emissor{this, "lbl_orgao_emissor", gb_pessoa_fornecedor};
    ui::TextBox txt_orgao_emissor{this, "txt_orgao_emissor", gb_pessoa_fornecedor};
    ui::Label lbl_cgc{this, "lbl_cgc", gb_pessoa_fornecedor};
    ui::MaskEdBox msk_cgc{this, "msk_cgc", gb_pessoa_fornecedor};
    ui::CommandButton usbConsultaCNPJReceita{this, "usbConsultaCNPJReceita", gb_pessoa_fornecedor};
    ui::Label lbl_tipo_ie{this, "lbl_tipo_ie", gb_pessoa_fornecedor};
    ui::ComboBox cboTipoIE{this, "cboTipoIE", gb_pessoa_fornecedor};
    ui::Label lbl_inscricao_estadual{this, "lbl_inscricao_estadual", gb_pessoa_fornecedor};
    ui::TextBox txt_inscricao_estadual{this, "txt_inscricao_estadual", gb_pessoa_fornecedor};
    ui::Label lbl_razao_social{this, "lbl_razao_social", gb_pessoa_fornecedor};
    ui::TextBox txt_razao_social{this, "txt_razao_social", gb_pessoa_fornecedor};
    ui::Label lbl_fantasia{this, "lbl_fantasia", gb_pessoa_fornecedor};
    ui::TextBox txt_fantasia{this, "txt_fantasia", gb_pessoa_fornecedor};

    ui::Frame gb_endereco_fornecedor{this, "gb_endereco_fornecedor", frm_dados};
    ui::Label lbl_endereco{this, "lbl_endereco", gb_endereco_fornecedor};
    ui::TextBox txt_endereco{this, "txt_endereco", gb_endereco_fornecedor};
    ui::Label lbl_bairro{this, "lbl_bairro", gb_endereco_fornecedor};
    ui::TextBox txt_bairro{this, "txt_bairro", gb_endereco_fornecedor};
    ui::Label lbl_cidade{this, "lbl_cidade", gb_endereco_fornecedor};
    ui::TextBox txt_codigo_cidade{this, "txt_codigo_cidade", gb_endereco_fornecedor};
    ui::TextBox txt_cidade{this, "txt_cidade", gb_endereco_fornecedor};
    ui::Label lbl_uf{this, "lbl_uf", gb_endereco_fornecedor};
    ui::TextBox cbo_uf{this, "cbo_uf", gb_endereco_fornecedor};
    ui::Label lbl_pais{this, "lbl_pais", gb_endereco_fornecedor};
    ui::TextBox txt_pais{this, "txt_pais", gb_endereco_fornecedor};
    ui::Label lbl_postal{this, "lbl_postal", gb_endereco_fornecedor};
    ui::TextBox txt_postal{this, "txt_postal", gb_endereco_fornecedor};
    ui::Label lbl_cep{this, "lbl_cep", gb_endereco_fornecedor};
    ui::MaskEdBox msk_cep{this, "msk_cep", gb_endereco_fornecedor};
    ui::Label lbl_telefone{this, "lbl_telefone", gb_endereco_fornecedor};
    ui::MaskEdBox msk_telefone{this, "msk_telefone", gb_endereco_fornecedor};
    ui::Label lbl_fax{this, "lbl_fax", gb_endereco_fornecedor};
    ui::MaskEdBox msk_fax{this, "msk_fax", gb_endereco_fornecedor};
    ui::Label lbl_fone1{this, "lbl_fone1", gb_endereco_fornecedor};
    ui::MaskEdBox msk_Fone1{this, "msk_Fone1", gb_endereco_fornecedor};
    ui::Label lbl_ponto_referencia{this, "lbl_ponto_referencia", gb_endereco_fornecedor};
    ui::TextBox txt_ponto_referencia{this, "txt_ponto_referencia", gb_endereco_fornecedor};

    ui::Frame gb_outros_fornecedor{this, "gb_outros_fornecedor", frm_dados};
    ui::Label lbl_codigo_grupo{this, "lbl_codigo_grupo", gb_outros_fornecedor};
    ui::TextBox txt_codigo_grupo{this, "txt_codigo_grupo", gb_outros_fornecedor};
    ui::Label lbl_grupo{this, "lbl_grupo", gb_outros_fornecedor};
    ui::Label lbl_conta_contabil{this, "lbl_conta_contabil", gb_outros_fornecedor};
    ui::TextBox txt_conta_contabil{this, "txt_conta_contabil", gb_outros_fornecedor};
    ui::Label lbl_juros{this, "lbl_juros", gb_outros_fornecedor};
    ui::TextBox txt_juros{this, "txt_juros", gb_outros_fornecedor};
    ui::Label lbl_prazoentrega{this, "lbl_prazoentrega", gb_outros_fornecedor};
    ui::TextBox txt_prazoentrega{this, "txt_prazoentrega", gb_outros_fornecedor};
    ui::Label lbl_data_cadastro{this, "lbl_data_cadastro", gb_outros_fornecedor};
    ui::MaskEdBox msk_data_cadastro{this, "msk_data_cadastro", gb_outros_fornecedor};
    ui::Label lbl_data_alteracao{this, "lbl_data_alteracao", gb_outros_fornecedor};
    ui::MaskEdBox msk_data_alteracao{this, "msk_data_alteracao", gb_outros_fornecedor};
    ui::CheckBox chk_eventual{this, "chk_eventual", gb_outros_fornecedor};
    ui::CheckBox chk_inativo{this, "chk_inativo", gb_outros_fornecedor};
    ui::CheckBox chkHeLaboratorio{this, "chkHeLaboratorio", gb_outros_fornecedor};

    ui::Frame USGroupBox{this, "USGroupBox", frm_dados_1};
    ui::TextBox txt_observacoes{this, "txt_observacoes", USGroupBox};
    ui::Frame Frame{this, "Frame", frm_dados_1};
    ui::Label lbl_icms{this, "lbl_icms", Frame};
    ui::TextBox txt_ICMS{this, "txt_ICMS", Frame};
    ui::Label lbl_icms_subst{this, "lbl_icms_subst", Frame};
    ui::TextBox txt_icms_subst{this, "txt_icms_subst", Frame};
    ui::CheckBox chk_reducao_invertido{this, "chk_reducao_invertido", Frame};
    ui::CheckBox uchkRetemFunRural{this, "uchkRetemFunRural", Frame};
    ui::Label lbl_funrural{this, "lbl_funrural", Frame};
    ui::TextBox utxtAliqFunRural{this, "utxtAliqFunRural", Frame};

    ui::Frame ugbEmails{this, "ugbEmails", frm_dados_2};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Flex, ugbEmails};
    ui::CommandButton ubEmail{this, "ubEmail", ugbEmails};
    ui::CommandButton ubAtualizarEmails{this, "ubAtualizarEmails", ugbEmails};
    ui::Label lbl_site{this, "lbl_site", ugbEmails};
    ui::TextBox txt_site{this, "txt_site", ugbEmails};
    ui::Frame ugbContatos{this, "ugbContatos", frm_dados_2};
    ui::TextBox txt_contatos{this, "txt_contatos", ugbContatos};

    ui::Panel pnlBotoes{this, "pnlBotoes"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", pnlBotoes};
    ui::CommandButton ubInserir{this, "ubInserir", pnlBotoes};
    ui::CommandButton ubAlterar{this, "ubAlterar", pnlBotoes};
    ui::CommandButton ubExcluir{this, "ubExcluir", pnlBotoes};
    ui::CommandButton ubCancelar{this, "ubCancelar", pnlBotoes};
    ui::CommandButton ubSalvar{this, "ubSalvar", pnlBotoes};
    ui::CommandButton ubSair{this, "ubSair", pnlBotoes};
    // Each button's key, under it.
    ui::Label lblF1{this, "lblF1", pnlBotoes};
    ui::Label lblF2{this, "lblF2", pnlBotoes};
    ui::Label lblF3{this, "lblF3", pnlBotoes};
    ui::Label lblF4{this, "lblF4", pnlBotoes};
    ui::Label lblF5{this, "lblF5", pnlBotoes};
    ui::Label lblF6{this, "lblF6", pnlBotoes};
    ui::Label lblF7{this, "lblF7", pnlBotoes};

    ui::Timer timerHoraData{this, "timerHoraData"};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    // What the save decided before its transaction about the ledger account.
    struct PlanoConta {
        bool novaConta = false;      // make a new account under prefixo
        std::string prefixo;         // digits the new account is searched under
        std::string grupo;           // digits it must begin with ("" when none)
        bool reativar = false;       // a stored supplier's inactive account
        std::string conta;           // the number of the company's account to reactivate
    };

    void Pesquisar();
    void Inserir();
    void Alterar();
    void Excluir();
    void CarregaAtivacao();
    void AtualTela(ado::Recordset& r);
    void PreencherEmails();
    void PreencheTelaPeloXmlEntrada();
    void FormatadadosCampoCGC();
    void HabilitarConsultaCNPJNaReceita();
    void ConsultaCNPJReceita();
    // The box's phone (its text, or the one given) in the mask for its digits.
    void MascaraTelefone(ui::MaskEdBox& campo);
    void MascaraTelefone(ui::MaskEdBox& campo, const std::string& telefone);
    void FocoTelefone(ui::MaskEdBox& campo);
    void txt_codigo_KeyPress(int& k);
    void txt_codigo_cidade_KeyPress(int& k);
    void txt_codigo_grupo_KeyPress(int& k);
    // The city and the group of the code typed, as Enter looks them up;
    // whether one was found.
    bool BuscaCidade();
    bool BuscaGrupo();
    void txt_razao_social_KeyPress(int& k);
    void txt_conta_contabil_KeyPress(int& k);
    void msk_cgc_LostFocus();
    void NumeroComDuasCasas(ui::TextBox& campo);
    numero_digitado::Campo CampoDaTaxa(const ui::TextBox& campo) const;

    // Whether the supplier has titles, invoices, quotations or orders;
    // nothing when the check itself failed (reported).
    std::optional<bool> TemMovimento(int32_t x_codigo);
    bool ValidaContaContabil();
    bool ValidaAlteracaoCPF();
    // The save in three steps: the question, the account step (its checks
    // and questions, before the transaction: for a stored supplier, whether
    // its account is missing or inactive) and the unit that writes the
    // account and the supplier together, or neither.
    bool ConfirmaGravacao(bool novo);
    bool DecideContaContabil(bool novo, PlanoConta& plano);
    bool GravaEmUmaTransacao(bool novo, const PlanoConta& plano);
    // The account step's checks and questions for a new account.
    bool PreparaPlanoConta(PlanoConta& plano);
    // Inside the transaction: the account row (or its reactivation); a
    // refusal is put in erro for the box after the rollback.
    bool GravaPlanoConta(const PlanoConta& plano, std::optional<std::string>& erro);
    bool GravaFornecedor(std::optional<std::string>& erro);

    std::string Digitos(const std::string& texto) const;
    // A phone box's digits as stored: a box that still holds only the area
    // code the city lookup wrote into it holds no phone, and stores none.
    std::string Telefone(const ui::MaskEdBox& campo) const;
    std::string ContaMascarada(const std::string& digitos) const;
    std::string TipoPessoa() const;
    int32_t Empresa() const;
    bool ReplicaCadastro() const;
    cGerentePersistencia& Gerente();

    // Enter and Esc along the screen's chains: the focus goes to the first
    // box along the chain that can take it (a box of a tab page not shown,
    // or a disabled one, is passed over); none, and it stays.
    using Cadeia = std::map<const ui::Control*, ui::Control*>;
    static void SegueCadeia(const Cadeia& cadeia, const ui::Control& de);
    // A field the screen sends the user to (a refused value, Inserir): its
    // tab page shown first, so the focus can reach it from any page.
    void MostraEFoca(ui::Control& campo);
    Cadeia avanco_, recuo_;

    ui::FunctionKeys keys_;
    uint8_t modo_ = 1;
    bool reativando_ = false;
    // The area code the city lookup last wrote into the phone boxes ("011").
    std::string dddPreenchido_;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::unique_ptr<cGerentePersistencia> gerente_;
    bool conexaoAberta_ = false;
    // A city or group typed and not looked up is looked up before the
    // save; Enter's lookup of the city also writes the postcode and the area
    // code of a new supplier's phones, the save's does not.
    bool buscaNaEntrada_ = true;
    CodigoComNome cidade_{*this, txt_codigo_cidade, txt_cidade, [this] { return BuscaCidade(); }};
    CodigoComNome grupo_{*this, txt_codigo_grupo, lbl_grupo, [this] { return BuscaGrupo(); }};
};

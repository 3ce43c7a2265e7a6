/*
 * Searches, edits, saves and deletes one supplier, together with its account in the chart of
 * accounts. modo_ drives the screen: LimpaTela sets 1 for a new supplier and AtualTela sets 2 for
 * a stored one, while strCodigo names the supplier CarregaAtivacao is to load. Salvar confirms the
 * lookups, runs ValidaCampos, asks its questions, and lets DecideContaContabil fill a PlanoConta
 * before GravaEmUmaTransacao writes account and supplier together. The writing steps pass the new
 * code and account number to each other through the text boxes. Database work goes through the one
 * manager that Gerente() creates.
 */
#include <screens/registration/pessoas/cadastro_fornecedor.h>

#include <controllers/cadastros/cCtrlCadCidades.h>
#include <core/ProtegeChamada.h>
#include <core/TransacaoPersistencia.h>
#include <core/TravaCadastro.h>
#include <core/cErros.h>
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cMapLogSenhas.h>
#include <core/cUtlGeral.h>
#include <core/cUtlPessoa.h>
#include <creators/cCrdChamadoDotNet.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/cadastros/dtoConsultaCNPJReceita.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPGrupoPessoa.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/LeituraCampos.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/frame/Senha.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>
#include <screens/registration/frame/frm_help.h>

#include <ado/Recordset.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTela = "Cadastro de Fornecedor";
constexpr const char* kMascaraCNPJFornecedor = "##.###.###/####-##";
constexpr const char* kMascaraTelefone = "(###)#####-####";
constexpr const char* kMascaraData = "##/##/#### ##:##:##";
// What an empty date box shows: it must match kMascaraData place by place, with "_" for each
// digit.
constexpr const char* kDataVazia = "__/__/____ __:__:__";
constexpr const char* kFormatoValorFornecedor = "##,###,##0.00";

std::string Origem(const char* rotina) { return std::string("Cadastro de Fornecedores - ") + rotina; }

// Text that is not a number counts as 0, so callers can treat a blank and "0" alike and the
// conversion never meets text it cannot read.
double Valor(const std::string& texto) { return numero_caixa::Numerico(texto) ? rt::CDbl(rt::Variant(texto)) : 0.0; }

// In these formats "nn" is the minute, because "mm" is the month. DataHora is for the screen and
// DataHoraSql for the values written to the tables.
std::string DataHora(const rt::Date& d) { return rt::Format(rt::Variant(d), "dd/mm/yyyy hh:nn:ss"); }
std::string DataHoraSql(const rt::Date& d) { return rt::Format(rt::Variant(d), "yyyy-mm-dd hh:nn:ss"); }

// A LIKE pattern that matches texts beginning with prefixo, whatever it holds.
std::string PadraoComeco(const std::string& prefixo) {
    std::string r;
    for (char c : prefixo) {
        if (c == '%' || c == '_' || c == '\\') r += '\\';
        r += c;
    }
    return r + "%";
}

// One column of the supplier row, its value already a SQL literal.
struct Coluna {
    const char* nome;
    std::string valor;
};

} // namespace

// Lays out the controls and attaches their handlers. It touches no database: company, parameters
// and connection come later in Form_Load, so whatever depends on them starts hidden or empty here.
cadastro_fornecedor::cadastro_fornecedor() : Form("cadastro_fornecedor", "Fenrow") {
    SetCaption("Cadastro de Fornecedores");
    // The form sees keys before the focused control does; without this F1 to F7 would not reach
    // Form_KeyDown while the user is typing in a box.
    SetKeyPreview(true);
    for (ui::Control* c : Controls())
        if (c != &SSTab1 && c != &timerHoraData) c->SetLibrary(ui::ControlLibrary::Suite);

    SSTab1.AddTab("Dados Principais");
    SSTab1.AddTab("Dados Adicionais");
    SSTab1.AddTab("Contatos/E-mails");
    // The three groups of the first page side by side, so the whole screen
    // fits a workstation's display.
    gb_pessoa_fornecedor.Move(120, 120, 5700, 6300);
    gb_endereco_fornecedor.Move(5940, 120, 5700, 6300);
    gb_outros_fornecedor.Move(11760, 120, 5700, 6300);
    gb_pessoa_fornecedor.SetCaption("Dados da pessoa:");
    gb_endereco_fornecedor.SetCaption("Dados do endereço:");
    gb_outros_fornecedor.SetCaption("Outros dados:");
    USGroupBox.SetCaption("Observações");
    ugbEmails.SetCaption("E-mails");
    ugbContatos.SetCaption("Contatos");

    const std::pair<ui::Label*, const char*> rotulos[] = {
        {&lbl_codigo, "Código"},           {&lbl_tipo_cliente, "Tipo de Pessoa"},
        {&lbl_identidade, "Identidade"},   {&lbl_orgao_emissor, "Orgão Emissor"},
        {&lbl_cgc, "CPF/CNPJ"},            {&lbl_tipo_ie, "Tipo de IE"},
        {&lbl_inscricao_estadual, "Inscrição Estadual"},
        {&lbl_razao_social, "Razão Social"}, {&lbl_fantasia, "Nome Fantasia"},
        {&lbl_endereco, "Endereço"},       {&lbl_bairro, "Bairro"},
        {&lbl_cidade, "Cidade"},           {&lbl_uf, "Estado"},
        {&lbl_pais, "País"},               {&lbl_postal, "Caixa Postal"},
        {&lbl_cep, "CEP"},                 {&lbl_telefone, "Telefone"},
        {&lbl_fax, "Fax"},                 {&lbl_fone1, "Dados"},
        {&lbl_ponto_referencia, "Ponto de referência"},
        {&lbl_codigo_grupo, "Grupo"},      {&lbl_conta_contabil, "Conta Contábil"},
        {&lbl_juros, "% Juros"},           {&lbl_prazoentrega, "Prazo Entrega (dias)"},
        {&lbl_data_cadastro, "Cadastro"},  {&lbl_data_alteracao, "Alteração"},
        {&lbl_icms, "Red.ICMS %"},         {&lbl_icms_subst, "Icms Subs. %"},
        {&lbl_funrural, "FunRural %"},     {&lbl_site, "Site"},
    };
    for (auto [rotulo, texto] : rotulos) rotulo->SetCaption(texto);

    cbo_tipo_cliente.SetStyle(ui::ComboStyle::DropDownList);
    cboTipoIE.SetStyle(ui::ComboStyle::DropDownList);
    txt_cidade.SetEnabled(false);
    lbl_grupo.SetEnabled(false);
    lbl_grupo.SetWidth(3000);
    msk_cep.SetMask("##.###-###");
    msk_cep.SetMaxLength(10);
    // The phone mask has 15 characters, brackets and dash included: 1 + 3 + 1 + 5 + 1 + 4. The
    // maximum length must follow if the mask changes.
    for (ui::MaskEdBox* m : {&msk_telefone, &msk_fax, &msk_Fone1}) {
        m->SetMask(kMascaraTelefone);
        m->SetMaxLength(15);
    }
    msk_data_cadastro.SetMask(kMascaraData);
    msk_data_alteracao.SetMask(kMascaraData);
    txt_codigo_grupo.SetMaxLength(20);
    txt_observacoes.SetMaxLength(2000);
    txt_observacoes.SetMultiLine(true);
    txt_contatos.SetMaxLength(2000);
    txt_contatos.SetMultiLine(true);
    chk_eventual.SetCaption("Fornecedor Eventual");
    chk_inativo.SetCaption("Inativo");
    chkHeLaboratorio.SetCaption("Fornecedor Laboratório");
    // Stays hidden unless Form_Load finds product traceability switched on in the system
    // parameters.
    chkHeLaboratorio.SetVisible(false);
    chk_reducao_invertido.SetCaption("Cálculo de Redução Invertido");
    uchkRetemFunRural.SetCaption("Reter FunRural");
    utxtAliqFunRural.SetEnabled(false);
    usbConsultaCNPJReceita.SetCaption("Consulta CNPJ");
    usbConsultaCNPJReceita.SetToolTipText("Consultar CNPJ na Receita Federal");
    // Shown later by HabilitarConsultaCNPJNaReceita, once the document box holds a valid CNPJ.
    usbConsultaCNPJReceita.SetVisible(false);
    ufgListagem.SetHeaderDefinition("<E-mail|<Tipo");
    ubEmail.SetCaption("Cadastrar E-mail");
    ubAtualizarEmails.SetPicture("atualizar");

    // The buttons side by side, each with its key's name under it.
    painel_rodape::Dispoe({{ubPesquisar, lblF1, "Pesquisar", "F1"},
                           {ubInserir, lblF2, "Inserir", "F2"},
                           {ubAlterar, lblF3, "Alterar", "F3"},
                           {ubExcluir, lblF4, "Excluir", "F4"},
                           {ubCancelar, lblF5, "Cancelar", "F5"},
                           {ubSalvar, lblF6, "Salvar", "F6"},
                           {ubSair, lblF7, "Sair", "F7"}},
                          {.x = 120, .largura = 1320, .intervalo = 90, .topoRotulo = 570, .centrada = true});
    timerHoraData.SetInterval(1000);

    // --- Buttons and keys ---
    ubPesquisar.Click = [this] { Pesquisar(); };
    ubInserir.Click = [this] { Inserir(); };
    ubAlterar.Click = [this] { Alterar(); };
    ubExcluir.Click = [this] { Excluir(); };
    ubCancelar.Click = [this] {
        HabilitaEdicao(false);
        LimpaTela();
    };
    // Editing ends only after a successful save; a refused one leaves the fields open, so the user
    // can correct them and try again.
    ubSalvar.Click = [this] {
        if (Salvar()) HabilitaEdicao(false);
    };
    ubSair.Click = [this] { Unload(); };
    ubAtualizarEmails.Click = [this] { PreencherEmails(); };
    ubEmail.Click = [this] {
        ProtegeChamada(Origem("ubEmail_Click"), [&] {
            // Extra e-mails are linked to the supplier's code, and a new supplier has none until
            // its first save.
            if (rt::Trim(txt_codigo.Text()).empty()) {
                cErros().Alerta("É necessário concluir a inclusão do fornecedor para cadastrar emails adicionais");
                return;
            }
            if (auto ponte = cCrdChamadoDotNet().CrieChamadorPontoNet()) {
                int32_t codigo = rt::CLng(rt::Variant(txt_codigo.Text()));
                ponte->AbrirTelaEmailFornecedor(codigo);
            }
        });
    };
    usbConsultaCNPJReceita.Click = [this] { ConsultaCNPJReceita(); };
    // A new supplier has no code until it is saved: F6 saves only a stored one.
    keys_.Bind(ui::vbKeyF1, ubPesquisar, [this] { Pesquisar(); })
        .Bind(ui::vbKeyF2, ubInserir, [this] { Inserir(); })
        .Bind(ui::vbKeyF3, ubAlterar, [this] { Alterar(); })
        .Bind(ui::vbKeyF4, ubExcluir, [this] { Excluir(); })
        .Bind(ui::vbKeyF5, ubCancelar, [this] { HabilitaEdicao(false); })
        .Bind(ui::vbKeyF6, ubSalvar,
              [this] {
                  if (rt::Trim(txt_codigo.Text()).empty()) return;
                  Salvar();
                  HabilitaEdicao(false);
              })
        .Bind(ui::vbKeyF7, ubSair, [this] { Unload(); });
    SSTab1.KeyDown = [this](int& k, int) {
        if (k == ui::vbKeyF1) frm_help::Mostra();
    };
    // While a supplier is new, both dates run as a clock, refreshed every 1000 ms. A loaded one
    // has modo_ 2, so its stored dates stay as read. The save takes its own time and does not read
    // these boxes.
    timerHoraData.Tick = [this] {
        if (modo_ != 1) return;
        const std::string agora = DataHora(rt::Now());
        msk_data_cadastro.SetText(agora);
        msk_data_alteracao.SetText(agora);
    };

    // --- Focus movement: Enter forward, Esc back ---
    auto avanca = [this](ui::Control& de, ui::Control& para) {
        avanco_[&de] = &para;
        de.KeyPress = [this, &de](int& k) {
            if (k != ui::vbKeyReturn) return;
            k = 0;
            SegueCadeia(avanco_, de);
        };
    };
    // The same for Esc, on KeyDown instead of KeyPress, so that one box can carry both handlers
    // without one replacing the other.
    auto recua = [this](ui::Control& de, ui::Control& para) {
        recuo_[&de] = &para;
        de.KeyDown = [this, &de](int& k, int) {
            if (k != ui::vbKeyEscape) return;
            k = 0;
            SegueCadeia(recuo_, de);
        };
    };
    // Boxes missing as a starting point here, such as legal name, city, group and account, have
    // KeyPress handlers of their own further down, which do a lookup before the focus moves on.
    avanca(txt_identidade, txt_orgao_emissor);
    avanca(txt_orgao_emissor, msk_cgc);
    avanca(msk_cgc, cboTipoIE);
    avanca(txt_inscricao_estadual, txt_razao_social);
    avanca(txt_fantasia, txt_endereco);
    avanca(txt_endereco, txt_bairro);
    avanca(txt_bairro, txt_codigo_cidade);
    avanca(txt_pais, txt_postal);
    avanca(txt_postal, msk_cep);
    avanca(msk_cep, msk_telefone);
    avanca(msk_telefone, msk_fax);
    avanca(msk_fax, msk_Fone1);
    avanca(msk_Fone1, txt_ponto_referencia);
    avanca(txt_ponto_referencia, txt_codigo_grupo);
    avanca(txt_prazoentrega, txt_ICMS);
    avanca(txt_site, txt_juros);
    avanca(txt_juros, txt_prazoentrega);
    avanca(msk_data_cadastro, msk_data_alteracao);
    avanca(msk_data_alteracao, txt_ICMS);
    avanca(txt_ICMS, txt_icms_subst);
    avanca(txt_icms_subst, cbo_tipo_cliente);
    // The way back is not the forward path reversed: msk_cgc is entered from txt_orgao_emissor but
    // goes back to cbo_tipo_cliente, since only kind "1" starts at the identity boxes.
    recua(txt_identidade, cbo_tipo_cliente);
    recua(txt_orgao_emissor, txt_identidade);
    recua(msk_cgc, cbo_tipo_cliente);
    recua(txt_inscricao_estadual, msk_cgc);
    recua(txt_razao_social, msk_cgc);
    recua(txt_fantasia, txt_razao_social);
    recua(txt_endereco, txt_fantasia);
    recua(txt_bairro, txt_endereco);
    recua(txt_codigo_cidade, txt_bairro);
    recua(txt_pais, txt_codigo_cidade);
    recua(txt_postal, txt_codigo_cidade);
    recua(msk_cep, txt_postal);
    recua(msk_telefone, txt_postal);
    recua(msk_fax, msk_telefone);
    recua(msk_Fone1, msk_fax);
    recua(txt_ponto_referencia, msk_Fone1);
    recua(txt_codigo_grupo, txt_ponto_referencia);
    recua(txt_conta_contabil, txt_ICMS);
    recua(txt_juros, txt_site);
    recua(txt_prazoentrega, txt_juros);
    recua(txt_site, txt_codigo_grupo);
    recua(msk_data_cadastro, txt_site);
    recua(msk_data_alteracao, msk_data_cadastro);
    recua(txt_ICMS, txt_juros);
    recua(txt_icms_subst, txt_ICMS);
    txt_observacoes.KeyDown = [this](int& k, int) {
        if (k != ui::vbKeyEscape) return;
        k = 0;
        // The page is changed first: the target sits on another tab, and a control on a hidden
        // page cannot take the focus.
        SSTab1.SetTab(0);
        txt_conta_contabil.SetFocus();
    };
    txt_contatos.KeyDown = [this](int& k, int) {
        if (k != ui::vbKeyEscape) return;
        k = 0;
        SSTab1.SetTab(1);
        txt_observacoes.SetFocus();
    };
    for (ui::TextBox* t : {&txt_razao_social, &txt_fantasia, &txt_identidade, &txt_orgao_emissor,
                           &txt_inscricao_estadual, &txt_endereco, &txt_bairro, &txt_codigo_cidade, &txt_pais,
                           &txt_ponto_referencia, &txt_codigo_grupo, &txt_conta_contabil, &txt_juros,
                           &txt_prazoentrega, &txt_ICMS, &txt_icms_subst, &txt_site})
        t->GotFocus = [t] { t->SelectAll(); };
    for (ui::MaskEdBox* m : {&msk_data_cadastro, &msk_data_alteracao, &msk_cgc})
        m->GotFocus = [m] { m->SelectAll(); };
    msk_cep.GotFocus = [this] { msk_cep.SetSelStart(0); };
    for (ui::TextBox* t : {&txt_fantasia, &txt_endereco, &txt_bairro, &txt_orgao_emissor, &txt_codigo_cidade})
        t->LostFocus = [t] { t->SetText(rt::UCase(t->Text())); };
    // For a supplier not loaded from the table, each exit from this box copies the legal name over
    // the trade name. With modo_ 2 the stored trade name is left alone.
    txt_razao_social.LostFocus = [this] {
        txt_razao_social.SetText(rt::UCase(txt_razao_social.Text()));
        if (modo_ != 2) txt_fantasia.SetText(txt_razao_social.Text());
    };

    // --- Person kind, document and state registration ---
    cbo_tipo_cliente.GotFocus = [this] { cbo_tipo_cliente.ShowDropDown(true); };
    cbo_tipo_cliente.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        if (TipoPessoa() == "1")
            txt_identidade.SetFocus();
        else
            msk_cgc.SetFocus();
    };
    // FunRural applies here to kinds "1" (individual) and "4" (rural producer). Choosing another
    // kind unticks the box and empties the rate, so a rate left from the former kind is not saved.
    cbo_tipo_cliente.Click = [this] {
        const std::string tipo = TipoPessoa();
        const bool rural = tipo == "1" || tipo == "4";
        uchkRetemFunRural.SetEnabled(rural);
        if (!rural) {
            uchkRetemFunRural.SetValue(ui::vbUnchecked);
            utxtAliqFunRural.SetEnabled(false);
            utxtAliqFunRural.SetText("");
        }
    };
    cbo_tipo_cliente.LostFocus = [this] { FormatadadosCampoCGC(); };
    msk_cgc.LostFocus = [this] { msk_cgc_LostFocus(); };
    // Type "2" is the exempt taxpayer: its registration box is emptied and locked, and the Enter
    // handler below then goes straight to the legal name.
    cboTipoIE.Click = [this] {
        const bool isento = rt::Left(cboTipoIE.Text(), 1) == "2";
        txt_inscricao_estadual.SetEnabled(!isento);
        if (isento) txt_inscricao_estadual.SetText("");
    };
    cboTipoIE.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        if (txt_inscricao_estadual.Enabled())
            txt_inscricao_estadual.SetFocus();
        else
            txt_razao_social.SetFocus();
    };

    // --- Phones, numbers and the Enter-key lookups ---
    for (ui::MaskEdBox* m : {&msk_telefone, &msk_fax, &msk_Fone1}) {
        m->GotFocus = [this, m] { FocoTelefone(*m); };
        // A phone left blank becomes eleven zeros before the mask is applied, so the box shows a
        // complete number pattern rather than an empty one.
        m->LostFocus = [this, m] {
            if (Digitos(m->Text()).empty()) m->SetText("00000000000");
            MascaraTelefone(*m);
        };
    }
    for (ui::TextBox* t : {&txt_juros, &txt_ICMS, &txt_icms_subst}) t->LostFocus = [this, t] { NumeroComDuasCasas(*t); };
    txt_prazoentrega.SetDigitsOnly(true);
    // Ticking proposes a rate of 1.5 and unticking puts back 0, each written with two decimals.
    // AtualTela depends on this when it chooses the order in which it fills the two fields.
    uchkRetemFunRural.Click = [this] {
        const bool marcado = uchkRetemFunRural.IsChecked();
        utxtAliqFunRural.SetEnabled(marcado);
        utxtAliqFunRural.SetText(rt::Format(rt::Variant(marcado ? 1.5 : 0.0), "#####0.00"));
    };
    txt_codigo.KeyPress = [this](int& k) { txt_codigo_KeyPress(k); };
    txt_codigo_cidade.KeyPress = [this](int& k) { txt_codigo_cidade_KeyPress(k); };
    txt_codigo_grupo.KeyPress = [this](int& k) { txt_codigo_grupo_KeyPress(k); };
    txt_razao_social.KeyPress = [this](int& k) { txt_razao_social_KeyPress(k); };
    txt_conta_contabil.KeyPress = [this](int& k) { txt_conta_contabil_KeyPress(k); };
}

cadastro_fornecedor::~cadastro_fornecedor() = default;

// Climbs from the field through its containers until it finds the one lying directly on SSTab1,
// whose page number says which tab to open. The tab is changed before the focus is set. A field
// outside the tabs gets the focus without any page change, and one that cannot take the focus is
// left alone.
void cadastro_fornecedor::MostraEFoca(ui::Control& campo) {
    for (const ui::Control* c = &campo; c; c = c->Container())
        if (c->Container() == &SSTab1) {
            if (SSTab1.Tab() != c->ContainerPage()) SSTab1.SetTab(c->ContainerPage());
            break;
        }
    if (campo.CanTakeFocus()) campo.SetFocus();
}

// Follows the chain past boxes that cannot take the focus. Esc in txt_razao_social goes to
// msk_cgc; if that is disabled, its own entry leads on to cbo_tipo_cliente. When the chain ends
// without a usable box, the focus stays where it is.
void cadastro_fornecedor::SegueCadeia(const Cadeia& cadeia, const ui::Control& de) {
    const ui::Control* atual = &de;
    // Each box is passed once at most: a chain that goes round stops.
    for (size_t passos = 0; passos < cadeia.size(); ++passos) {
        auto proximo = cadeia.find(atual);
        if (proximo == cadeia.end()) return;
        if (proximo->second->CanTakeFocus()) {
            proximo->second->SetFocus();
            return;
        }
        atual = proximo->second;
    }
}

// --- Life cycle ---

void cadastro_fornecedor::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        // The position in the list must equal the leading digit: AtualTela selects by the stored
        // number, while TipoPessoa reads the first character of the text. A new kind therefore
        // goes at the end, with the next number.
        for (const char* tipo :
             {"0 - Não Cadastrado", "1 - Física", "2 - Jurídica", "3 - Órgão Público", "4 - Produtor Rural"})
            cbo_tipo_cliente.AddItem(tipo);
        cUtilitariosCadastros utilitarios;
        // The parameters are read for the company, so it comes first. Either may stay null, and
        // the code below allows for it: Empresa() then gives 0 and ContaMascarada returns the
        // plain digits.
        empresa_ = utilitarios.CarregaDominioProblemaEmpresa();
        if (empresa_) parametros_ = utilitarios.CarregaDominioProblemaParametrosSistema(empresa_);
        if (parametros_ && parametros_->RastreabilidadeProdutos == 1) chkHeLaboratorio.SetVisible(true);
        Gerente().AbrirConexao(true);
        // Raised only after the connection has opened, so Form_Unload closes nothing that was
        // never opened.
        conexaoAberta_ = true;
        // Here too position and digit must agree: the list is set by index from tipo_ie and saved
        // from the first character of the text.
        for (const char* tipo : {"0 - Não Contribuinte", "1 - Contribuinte", "2 - Contribuinte Isento"})
            cboTipoIE.AddItem(tipo);
        cboTipoIE.SetListIndex(0);
        HabilitaEdicao(false);
    });
}

void cadastro_fornecedor::Form_Activate() {
    CarregaAtivacao();
}

// Losing activation marks the next one as a return. CarregaAtivacao then lowers the flag and
// leaves, so coming back from another window does not wipe what was typed.
void cadastro_fornecedor::Form_Deactivate() { reativando_ = true; }

// The connection is closed while the manager still exists, and the objects are let go afterwards.
// A failure to close is caught by ProtegeChamada, so the rest of the cleanup still runs.
void cadastro_fornecedor::Form_Unload(int&) {
    if (conexaoAberta_ && gerente_) {
        ProtegeChamada(Origem("Form_Unload"), [&] { gerente_->FechaConexao(); });
        conexaoAberta_ = false;
    }
    gerente_.reset();
    empresa_.reset();
    parametros_.reset();
    DPFornecedor.reset();
}

void cadastro_fornecedor::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        // A key that was handled is zeroed, so the focused control does not act on it as well.
        if (keys_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

// The common way to show a supplier, used by activation, search, the code box and after a delete.
// It clears the screen first and then loads strCodigo if that is a number other than 0. When no
// row is found the screen stays cleared with modo_ 1, and an empty txt_codigo is how callers can
// tell.
void cadastro_fornecedor::CarregaAtivacao() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (reativando_) {
            reativando_ = false;
            return;
        }
        LimpaTela();
        if (numero_caixa::Numerico(strCodigo) && rt::CLng(rt::Variant(strCodigo)) != 0) {
            // Parameters are passed as text, so the query casts the value back to the integer the
            // column is compared with.
            auto rs = Gerente().ConsultaComParametros(
                "SELECT * FROM fornecedor WHERE codigo = CAST(? AS integer) ORDER BY codigo DESC LIMIT 1",
                {rt::Trim(strCodigo)});
            if (rs && !rs->Eof()) {
                AtualTela(*rs);
                // The request is used up: the next load without a new choice finds "0" and only
                // clears the screen.
                strCodigo = "0";
            }
            if (rs) rs->Close();
            PreencherEmails();
        }
        PreencherEmails();
        ubSair.SetFocus();
    });
}

// Creates the manager on first use and returns the same one until Form_Unload drops it. Later
// queries and the transaction thus share one connection, which lets the queries made inside a save
// see its own writes.
cGerentePersistencia& cadastro_fornecedor::Gerente() {
    if (!gerente_) gerente_ = std::make_unique<cGerentePersistencia>();
    return *gerente_;
}

int32_t cadastro_fornecedor::Empresa() const { return empresa_ ? empresa_->Codigo : 0; }

bool cadastro_fornecedor::ReplicaCadastro() const {
    return cGerentePrpsCompartilhadas().GravaReplCad();
}

// Takes the mask characters off a text. Queries, comparisons and saves use this bare form, while
// masks are for the screen alone.
std::string cadastro_fornecedor::Digitos(const std::string& texto) const {
    return rt::CStr(cUtlGeral().RetiraCaracter(rt::Variant(texto)));
}

// An area code filled in by the city lookup is not yet a phone. If the lookup wrote "011" and the
// user added nothing, the digits equal dddPreenchido_ and an empty phone is saved; "01133334444"
// is saved as it stands.
std::string cadastro_fornecedor::Telefone(const ui::MaskEdBox& campo) const {
    const std::string digitos = Digitos(campo.Text());
    return !dddPreenchido_.empty() && digitos == dddPreenchido_ ? std::string() : digitos;
}

std::string cadastro_fornecedor::ContaMascarada(const std::string& digitos) const {
    if (!parametros_) return digitos;
    return cUtlGeral().fMascaraContaContabil(digitos, parametros_->NivelPlanoConta, parametros_->FormatoPlanoConta);
}

// The leading digit of the kind, as text. It is empty when nothing is selected, and callers then
// count the kind as 0.
std::string cadastro_fornecedor::TipoPessoa() const { return rt::Left(cbo_tipo_cliente.Text(), 1); }

// --- Modes ---

void cadastro_fornecedor::HabilitaEdicao(bool editar) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&frm_dados, &frm_dados_1, &frm_dados_2, &ubSalvar,
                                                              &ubCancelar})
        c->SetEnabled(editar);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ubPesquisar, &ubInserir, &ubAlterar, &ubExcluir,
                                                              &txt_codigo})
        c->SetEnabled(!editar);
}

void cadastro_fornecedor::Pesquisar() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (!display) return;
        std::shared_ptr<cDPfornecedor> escolhido;
        strCodigo = display->ConsultaFornecedor(escolhido);
        // A search closed without a choice is turned into "0", so CarregaAtivacao clears the
        // screen and loads nothing.
        if (strCodigo.empty()) strCodigo = "0";
        CarregaAtivacao();
        txt_codigo.SetEnabled(false);
    });
}

// LimpaTela comes first because it sets modo_ to 1, which makes the later save an insert. The
// panels must be enabled before the focus is set, as a disabled one would refuse it.
void cadastro_fornecedor::Inserir() {
    LimpaTela();
    HabilitaEdicao(true);
    MostraEFoca(cbo_tipo_cliente);
}

void cadastro_fornecedor::Alterar() {
    // txt_codigo is filled only by a load or a save, so a blank one means there is no supplier on
    // screen to change.
    if (rt::Trim(txt_codigo.Text()).empty()) {
        dlg::MsgBox("Primeiro busque um fornecedor para alterar!", dlg::vbOKOnly);
        return;
    }
    HabilitaEdicao(true);
    txt_codigo.SetEnabled(false);
}

void cadastro_fornecedor::Excluir() {
    ProtegeChamada(Origem("Excluir"), [&] {
        if (!ExcluirRegistro()) return;
        // The question boxes of the delete may have taken the activation away and raised this
        // flag. Left raised, it would make CarregaAtivacao return at once, with the deleted
        // supplier still on screen.
        reativando_ = false;
        CarregaAtivacao();
    });
}

void cadastro_fornecedor::txt_codigo_KeyPress(int& k) {
    ProtegeChamada(Origem("txt_codigo_KeyPress"), [&] {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        // After a load txt_codigo tells the outcome: it holds the code when the supplier was found
        // and is blank when it was not, since the screen was cleared first. A found supplier opens
        // for editing; a blank box opens the search.
        if (numero_caixa::Numerico(txt_codigo.Text())) {
            strCodigo = txt_codigo.Text();
            CarregaAtivacao();
        }
        if (!rt::Trim(txt_codigo.Text()).empty())
            Alterar();
        else
            Pesquisar();
        // Checks again because the search may have loaded a supplier in the meantime. Without one,
        // the screen ends up cleared.
        if (numero_caixa::Numerico(txt_codigo.Text())) {
            txt_codigo.SetEnabled(false);
            Alterar();
        } else {
            LimpaTela();
        }
    });
}

// --- Clearing and loading ---

void cadastro_fornecedor::LimpaTela() {
    ProtegeChamada(Origem("LimpaTela"), [&] {
        cbo_tipo_cliente.SetListIndex(0);
        for (ui::TextBox* t : {&txt_identidade, &txt_orgao_emissor, &txt_inscricao_estadual, &txt_codigo,
                               &txt_razao_social, &txt_fantasia, &txt_endereco, &txt_bairro, &txt_cidade, &cbo_uf,
                               &txt_postal, &txt_ponto_referencia, &txt_site, &txt_observacoes, &txt_contatos})
            t->SetText("");
        for (ui::MaskEdBox* m : {&msk_cep, &msk_telefone, &msk_fax, &msk_Fone1}) m->SetText("");
        // Forgets the area code of the previous supplier's city; otherwise Telefone() would still
        // drop a phone made of the same digits.
        dddPreenchido_.clear();
        lbl_grupo.SetCaption("");
        // The mask is taken off while the text is replaced, because a text set under a mask has to
        // fit it. The CNPJ mask is the starting one until a kind is chosen.
        msk_cgc.SetMask("");
        msk_cgc.SetText(" ");
        msk_cgc.SetMask(kMascaraCNPJFornecedor);
        txt_codigo_cidade.SetText("0");
        txt_codigo_grupo.SetText("0");
        txt_pais.SetText("BRASIL");
        msk_data_cadastro.SetText(kDataVazia);
        msk_data_alteracao.SetText(kDataVazia);
        const std::string zero = rt::Format(rt::Variant(0.0), kFormatoValorFornecedor);
        for (ui::TextBox* t : {&txt_juros, &txt_ICMS, &txt_icms_subst, &utxtAliqFunRural}) t->SetText(zero);
        txt_conta_contabil.SetText("0");
        for (ui::CheckBox* c : {&chk_reducao_invertido, &chk_inativo, &chkHeLaboratorio, &uchkRetemFunRural})
            c->SetValue(ui::vbUnchecked);
        txt_prazoentrega.SetText("0");
        // From here the screen counts as a new supplier: the clock fills the dates, the document
        // is checked for duplicates and the save inserts.
        modo_ = 1;
        // Comes after the defaults, so the values taken from the incoming invoice replace them and
        // are not cleared again.
        if (bolCadastroPeloXMLEntrada) PreencheTelaPeloXmlEntrada();
        HabilitarConsultaCNPJNaReceita();
    });
}

void cadastro_fornecedor::AtualTela(ado::Recordset& r) {
    ProtegeChamada(Origem("AtualTela"), [&] {
        const int32_t pessoa = leitura::Longo(r, "pessoa");
        // The stored kind is used as the list position; a number outside the list, such as 9,
        // falls back to item 0.
        cbo_tipo_cliente.SetListIndex(pessoa >= 0 && pessoa < cbo_tipo_cliente.ListCount() ? pessoa : 0);
        msk_cgc.SetMask("");
        msk_cgc.SetText("");
        // The mask depends on the kind of person, so it is chosen before the stored digits go in.
        msk_cgc.SetMask(rt::CStr(cUtlPessoa().MascaraCampoCGC(pessoa)));
        msk_cgc.SetText(leitura::Texto(r, "cgc"));
        txt_identidade.SetText(leitura::Texto(r, "identidade"));
        txt_orgao_emissor.SetText(leitura::Texto(r, "orgao_emissor"));
        txt_inscricao_estadual.SetText(leitura::Texto(r, "inscricao_estadual"));
        txt_identidade.SetEnabled(true);
        txt_inscricao_estadual.SetEnabled(true);
        const std::pair<ui::TextBox*, const char*> textos[] = {
            {&txt_codigo, "codigo"},           {&txt_razao_social, "razao_social"},
            {&txt_fantasia, "nome_fantasia"},  {&txt_endereco, "endereco"},
            {&txt_bairro, "bairro"},           {&txt_codigo_cidade, "codigo_cidade"},
            {&txt_cidade, "cidade"},           {&cbo_uf, "uf"},
            {&txt_pais, "pais"},               {&txt_postal, "caixa_postal"},
            {&txt_ponto_referencia, "ponto_referencia"}, {&txt_codigo_grupo, "codigo_grupo"},
            {&txt_site, "site"},               {&txt_prazoentrega, "prazo_entrega"},
        };
        for (auto [campo, coluna] : textos) campo->SetText(leitura::Texto(r, coluna));
        msk_cep.SetText(leitura::Texto(r, "cep"));
        lbl_grupo.SetCaption(leitura::Texto(r, "nome_grupo"));
        const std::pair<ui::CheckBox*, const char*> marcas[] = {{&chk_reducao_invertido, "reducao_invertido"},
                                                                {&chk_eventual, "eventual"},
                                                                {&chk_inativo, "inativo"},
                                                                {&chkHeLaboratorio, "helaboratorio"}};
        for (auto [campo, coluna] : marcas) campo->SetValue(leitura::Longo(r, coluna) == 1 ? ui::vbChecked : ui::vbUnchecked);
        const std::pair<ui::MaskEdBox*, const char*> fones[] = {
            {&msk_telefone, "telefone"}, {&msk_fax, "fax"}, {&msk_Fone1, "telefone_dados"}};
        for (auto [campo, coluna] : fones) MascaraTelefone(*campo, leitura::Texto(r, coluna));
        const std::pair<ui::MaskEdBox*, const char*> datas[] = {{&msk_data_cadastro, "data_cadastro"},
                                                                {&msk_data_alteracao, "data_alteracao"}};
        for (auto [campo, coluna] : datas) {
            const rt::Variant v = r(coluna);
            // A missing date shows the empty mask instead of a converted null.
            campo->SetText(leitura::Vazio(v) ? std::string(kDataVazia) : DataHora(rt::CDate(v)));
        }
        const std::pair<ui::TextBox*, const char*> valores[] = {
            {&txt_ICMS, "red_icms"}, {&txt_icms_subst, "icms_subst"}, {&txt_juros, "juros"}};
        for (auto [campo, coluna] : valores) {
            const rt::Variant v = r(coluna);
            campo->SetText(rt::Format(rt::Variant(leitura::Vazio(v) ? 0.0 : rt::CDbl(v)), kFormatoValorFornecedor));
        }
        const std::string conta = leitura::Texto(r, "conta_contabil");
        // An account that is not a number is not shown; the box keeps the "0" LimpaTela put there.
        if (numero_caixa::Numerico(conta)) txt_conta_contabil.SetText(ContaMascarada(conta));
        if (!leitura::Vazio(r("observacoes"))) txt_observacoes.SetText(leitura::Texto(r, "observacoes"));
        if (!leitura::Vazio(r("contatos"))) txt_contatos.SetText(leitura::Texto(r, "contatos"));
        const rt::Variant tipoIE = r("tipo_ie");
        // Rows without a stored type get one from the registration: a numeric one counts as
        // contributor (1), a blank or a word such as "ISENTO" as non-contributor (0). A stored
        // number is forced into the list's range, so 7 becomes 2 and -1 becomes 0.
        if (leitura::Vazio(tipoIE))
            cboTipoIE.SetListIndex(numero_caixa::Numerico(txt_inscricao_estadual.Text()) ? 1 : 0);
        else
            cboTipoIE.SetListIndex(std::clamp(rt::CLng(tipoIE), int32_t{0}, int32_t{2}));
        if (!leitura::Vazio(r("retem_funrural")))
            uchkRetemFunRural.SetValue(rt::CBool(r("retem_funrural")) ? ui::vbChecked : ui::vbUnchecked);
        // Written after the tick, so the rate proposed by the tick's own handler cannot replace
        // the stored one. The box is then opened or locked to match the tick.
        if (!leitura::Vazio(r("aliq_funrural")))
            utxtAliqFunRural.SetText(rt::Format(rt::Variant(rt::CDbl(r("aliq_funrural"))), kFormatoValorFornecedor));
        utxtAliqFunRural.SetEnabled(uchkRetemFunRural.IsChecked());
        // Marks the supplier as stored once its fields are filled: the save now updates, the clock
        // leaves the dates alone and ValidaAlteracaoCPF starts to compare.
        modo_ = 2;
        HabilitarConsultaCNPJNaReceita();
    });
}

void cadastro_fornecedor::PreencherEmails() {
    ProtegeChamada(Origem("PreencherEmails"), [&] {
        if (rt::Trim(txt_codigo.Text()).empty() || !numero_caixa::Numerico(txt_codigo.Text())) return;
        auto rs = Gerente().ConsultaComParametros(
            "SELECT E.email, E.tipo_email FROM tb_email_fornecedor EF INNER JOIN tb_email E ON EF.fk_email = "
            "E.pk_email WHERE EF.fk_fornecedor = CAST(? AS integer) ORDER BY E.pk_email",
            {rt::Trim(txt_codigo.Text())});
        if (!rs) return;
        // Indexed by tipo_email from 1 to 7; entry 0 is a filler that keeps the numbers aligned,
        // and a number outside the range shows an empty type.
        static const char* const tipos[] = {"", "Pessoal", "Comercial", "Financeiro", "Outro", "NFE", "Cobranca",
                                            "Boletos"};
        ufgListagem.SetRedraw(false);
        ufgListagem.RemoveAllRows();
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t tipo = leitura::Longo(*rs, "tipo_email");
            ufgListagem.AddRow({leitura::Texto(*rs, "email"), tipo >= 1 && tipo <= 7 ? tipos[tipo] : ""});
        }
        rs->Close();
        ufgListagem.SetRedraw(true);
    });
}

// Fills a new supplier from the object the caller left in DPFornecedor, and does nothing without
// one. LimpaTela calls it whenever bolCadastroPeloXMLEntrada is set, so clearing the screen brings
// these values back until a successful save lowers the flag.
void cadastro_fornecedor::PreencheTelaPeloXmlEntrada() {
    ProtegeChamada(Origem("preencheTelaPeloXmlEntrada"), [&] {
        if (!DPFornecedor) return;
        auto pessoa = DPFornecedor->DPPessoa();
        auto cidade = pessoa->DPCidade();
        cbo_tipo_cliente.SetListIndex(0);
        txt_identidade.SetText("");
        txt_orgao_emissor.SetText("");
        msk_cep.SetText(cidade->CEP());
        MascaraTelefone(msk_telefone, pessoa->Telefone());
        for (ui::MaskEdBox* m : {&msk_fax, &msk_Fone1}) {
            m->SetText("00000000000");
            MascaraTelefone(*m);
        }
        msk_cgc.SetText(pessoa->CNPJ());
        // Called after the number is in the box, so the digits are kept and laid out again under
        // the mask of the selected kind.
        FormatadadosCampoCGC();
        txt_inscricao_estadual.SetText(pessoa->InscricaoEstadual);
        txt_razao_social.SetText(pessoa->RazaoSocial);
        txt_fantasia.SetText(pessoa->NomeFantasia);
        txt_endereco.SetText(pessoa->Endereco);
        txt_bairro.SetText(pessoa->Bairro);
        txt_codigo_cidade.SetText("0");
        txt_cidade.SetText(cidade->Descricao);
        cbo_uf.SetText(cidade->Estado);
        // The city comes by description and state, without a known code. The code stays "0" unless
        // the lookup finds the city in the register.
        if (auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro()) {
            std::shared_ptr<cDPCidades> procurada = cidade;
            if (display->ConsultaCidade(false, procurada, false, true) && procurada)
                txt_codigo_cidade.SetText(std::to_string(procurada->Codigo));
        }
        txt_codigo_grupo.SetText("0");
    });
}

// --- Field events ---

void cadastro_fornecedor::FormatadadosCampoCGC() {
    ProtegeChamada(Origem("FormatadadosCampoCGC"), [&] {
        // Read before the mask and the text are cleared below, or there would be nothing left to
        // put back.
        const std::string digitos = Digitos(msk_cgc.Text());
        msk_cgc.SetMask("");
        msk_cgc.SetText("");
        const std::string tipo = TipoPessoa();
        const std::string mascara =
            rt::CStr(cUtlPessoa().MascaraCampoCGC(numero_caixa::Numerico(tipo) ? rt::CLng(rt::Variant(tipo)) : 0));
        // A CNPJ already typed does not fit the CPF mask: its digits stay on
        // screen unmasked, for the user to see and the save to refuse.
        const auto lugares = std::count_if(mascara.begin(), mascara.end(), [](char c) {
            return std::string_view("#09?AaC&").find(c) != std::string_view::npos;
        });
        // Only the places a digit can fill are counted: "##.###.###/####-##" is 18 characters long
        // but has 14 places. A CPF mask has 11, so 14 digits take the unmasked way out.
        if (digitos.size() > static_cast<size_t>(lugares)) {
            msk_cgc.SetText(digitos);
            return;
        }
        msk_cgc.SetMask(mascara);
        msk_cgc.SetText(digitos);
    });
}

void cadastro_fornecedor::msk_cgc_LostFocus() {
    ProtegeChamada(Origem("msk_cgc_LostFocus"), [&] {
        FormatadadosCampoCGC();
        const std::string digitos = Digitos(msk_cgc.Text());
        // Only a new supplier is checked, as a stored one would find itself. The comparison is
        // between texts: an empty box and "0" are skipped, while a longer digit string is looked
        // up. A match only warns, and the user may go on.
        if (modo_ == 1 && digitos > "0") {
            auto rs = Gerente().ConsultaComParametros("SELECT codigo FROM fornecedor WHERE cgc = ? LIMIT 1", {digitos});
            const bool existe = rs && !rs->Eof();
            if (rs) rs->Close();
            if (existe) cErros().Alerta("Fornecedor com CGC já Cadastrado", 64);
        }
        HabilitarConsultaCNPJNaReceita();
    });
}

void cadastro_fornecedor::HabilitarConsultaCNPJNaReceita() {
    ProtegeChamada(Origem("HabilitarConsultaCNPJNaReceita"), [&] {
        const std::string digitos = rt::Trim(Digitos(msk_cgc.Text()));
        if (digitos.empty())
            usbConsultaCNPJReceita.SetVisible(false);
        else if (digitos.size() == 14)
            usbConsultaCNPJReceita.SetVisible(cUtlPessoa().CalculaDigitoCGC(digitos));
    });
}

void cadastro_fornecedor::ConsultaCNPJReceita() {
    ProtegeChamada(Origem("usbConsultaCNPJReceita_Click"), [&] {
        auto ponte = cCrdChamadoDotNet().CrieChamadorPontoNet();
        if (!ponte) return;
        std::string cnpj = Digitos(msk_cgc.Text());
        auto r = ponte->AbrirConsultaCNPJReceita(cnpj);
        // An answer without a legal name counts as no answer, and the fields on screen stay as
        // typed.
        if (!r || rt::Trim(r->RazaoSocial).empty()) return;
        msk_cgc.SetText(r->NumeroDaInscricao);
        txt_razao_social.SetText(r->RazaoSocial);
        txt_fantasia.SetText(r->NomeFantasia);
        std::string endereco = r->Endereco;
        // Joins the parts into one line: "RUA A", number "10" and complement "SALA 2" give "RUA A
        // N. 10 SALA 2". A blank number or "S/N" adds nothing.
        if (!rt::Trim(r->Numero).empty() && rt::Trim(r->Numero) != "S/N") endereco += " N. " + r->Numero;
        if (!rt::Trim(r->Complemento).empty()) endereco += " " + r->Complemento;
        txt_endereco.SetText(endereco);
        std::string cidade = r->Cidade, uf = r->UF;
        const int32_t codigo = cCtrlCadCidades().ObtenhaCodigoCidadePelaDescricao(cidade, uf);
        if (codigo == 0) {
            cErros().Alerta("Cidade não localizada!\r\nVerifique o seu cadastro ou faça a consulta manual.");
        } else {
            txt_codigo_cidade.SetText(std::to_string(codigo));
            // Plays the Enter key in the city box, so name and state come from the same lookup the
            // user would run.
            int enter = ui::vbKeyReturn;
            txt_codigo_cidade_KeyPress(enter);
        }
        // Postcode and phone are written after the city lookup on purpose: for a new supplier that
        // lookup puts the city's general postcode and area code into these boxes and would
        // overwrite the company's own.
        msk_cep.SetText(r->CEP);
        txt_bairro.SetText(r->Bairro);
        // The leading 0 fills the three-place area code of the phone mask: "1133334444" becomes
        // "01133334444".
        if (!rt::Trim(r->Telefones).empty()) msk_telefone.SetText("0" + r->Telefones);
    });
}

// Swaps the display mask for the typing mask on entry. The typing mask has 3 + 5 + 4 = 12 digit
// places, so 12 digits still fit and 13 need the mask made for them.
void cadastro_fornecedor::FocoTelefone(ui::MaskEdBox& campo) {
    const std::string digitos = Digitos(campo.Text());
    campo.SetText("");
    // A phone longer than the typing mask keeps the mask that holds it.
    campo.SetMask(digitos.size() > 12 ? cUtlGeral().FormataTelefone(digitos, 1) : std::string(kMascaraTelefone));
    campo.SetText(digitos);
    campo.SelectAll();
}

void cadastro_fornecedor::MascaraTelefone(ui::MaskEdBox& campo) { MascaraTelefone(campo, campo.Text()); }

// Empties the box before changing the mask, because the old text may not fit the new one, and then
// puts the digits back. FormataTelefone picks the mask from the digits, so numbers of different
// length are each laid out in their own way.
void cadastro_fornecedor::MascaraTelefone(ui::MaskEdBox& campo, const std::string& telefone) {
    const std::string digitos = Digitos(telefone);
    campo.SetText("");
    campo.SetMask(cUtlGeral().FormataTelefone(digitos, 1));
    campo.SetText(digitos);
}

// The supplier's rates, each named as its caption; percentages from 0 to 100.
numero_digitado::Campo cadastro_fornecedor::CampoDaTaxa(const ui::TextBox& campo) const {
    const std::pair<const ui::TextBox*, const ui::Label*> rotulos[] = {
        {&txt_juros, &lbl_juros}, {&txt_ICMS, &lbl_icms}, {&txt_icms_subst, &lbl_icms_subst},
        {&utxtAliqFunRural, &lbl_funrural}};
    // A box that is not in the table is named by its control name in the message.
    std::string nome = campo.Name();
    for (const auto& [c, rotulo] : rotulos)
        if (c == &campo) nome = rotulo->Caption();
    return numero_digitado::Percentual(nome);
}

void cadastro_fornecedor::NumeroComDuasCasas(ui::TextBox& campo) {
    // A blank keeps the focus as it always did; "12.5" or a rate above 100
    // is also named.
    if (!numero_caixa::Numerico(campo.Text())) {
        campo.SetFocus();
        return;
    }
    const auto lida = numero_caixa::Le(campo, CampoDaTaxa(campo));
    // A refused text stays as typed for the user to correct; an accepted one is rewritten with two
    // decimals.
    if (!lida.Aceita()) return;
    campo.SetText(rt::Format(rt::Variant(lida.valor->ToDouble()), "#####0.00"));
}

void cadastro_fornecedor::txt_codigo_cidade_KeyPress(int& k) {
    ProtegeChamada(Origem("txt_codigo_cidade_KeyPress"), [&] {
        if (k == ui::vbKeyReturn) {
            k = 0;
            if (cidade_.Procura()) txt_postal.SetFocus();
            return;
        }
        // ValidaInteiro filters the key through a 16-bit reference, so the key is copied into a
        // local of that type and its result copied back. Skipping the copy back would let the key
        // through unfiltered.
        int16_t tecla = static_cast<int16_t>(k);
        cUtlGeral().ValidaInteiro(tecla);
        k = tecla;
    });
}

// Looks the typed code up and writes code, name and state together, so the three always belong to
// the same city. It returns false and leaves the boxes alone when nothing valid comes back; a
// blank or non-numeric code is sent as 0.
bool cadastro_fornecedor::BuscaCidade() {
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    if (!display) return false;
    auto cidade = std::make_shared<cDPCidades>();
    cidade->Codigo = numero_caixa::Numerico(txt_codigo_cidade.Text()) ? rt::CLng(rt::Variant(txt_codigo_cidade.Text())) : 0;
    if (!display->ConsultaCidade(false, cidade, false, false) || !cidade || cidade->Codigo <= 0) return false;
    txt_codigo_cidade.SetText(std::to_string(cidade->Codigo));
    txt_cidade.SetText(cidade->Descricao);
    cbo_uf.SetText(cidade->Estado);
    // Only Enter in the box of a new supplier writes the city's postcode
    // and area code: a save never writes over the phones typed.
    if (modo_ == 1 && buscaNaEntrada_) {
        msk_cep.SetText(cidade->CEP());
        if (cidade->DDD > 0) {
            // Area code 11 becomes "011", three digits as the mask expects. It is remembered so
            // that Telefone() can tell a box holding just this prefill from a real phone.
            dddPreenchido_ = rt::Format(rt::Variant(int32_t{cidade->DDD}), "000");
            for (ui::MaskEdBox* m : {&msk_telefone, &msk_fax, &msk_Fone1}) {
                m->SetText("");
                m->SetMask(kMascaraTelefone);
                m->SetText(dddPreenchido_);
            }
        }
    }
    return true;
}

void cadastro_fornecedor::txt_codigo_grupo_KeyPress(int& k) {
    ProtegeChamada(Origem("txt_codigo_grupo_KeyPress"), [&] {
        if (k != ui::vbKeyReturn) {
            int16_t tecla = static_cast<int16_t>(k);
            cUtlGeral().ValidaInteiro(tecla);
            k = tecla;
            return;
        }
        k = 0;
        if (grupo_.Procura()) txt_juros.SetFocus();
    });
}

// Looks the typed group up and shows its code with its name. Group 0 means none: it may be written
// to the box, but the method returns false, so Enter does not move on.
bool cadastro_fornecedor::BuscaGrupo() {
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    if (!display) return false;
    auto grupo = std::make_shared<cDPGrupoPessoa>();
    grupo->Codigo = numero_caixa::Numerico(txt_codigo_grupo.Text()) ? rt::CLng(rt::Variant(txt_codigo_grupo.Text())) : 0;
    if (!display->ConsultaGrupoPessoa(false, grupo, false) || !grupo) return false;
    txt_codigo_grupo.SetText(std::to_string(grupo->Codigo));
    lbl_grupo.SetCaption(grupo->Descricao);
    return grupo->Codigo > 0;
}

void cadastro_fornecedor::txt_razao_social_KeyPress(int& k) {
    ProtegeChamada(Origem("txt_razao_social_KeyPress"), [&] {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        const std::string nome = txt_razao_social.Text();
        // Enter does one of three things. For a stored supplier with a name, it looks for an
        // account of exactly that name and takes its number, or warns and moves on. For a new one
        // with a name, it only moves on, as the save arranges the account. With a blank name, it
        // opens the chart and takes name and account from the chosen entry.
        if (!rt::Trim(nome).empty() && modo_ == 2) {
            auto rs = Gerente().ConsultaComParametros("SELECT conta, nome FROM plano_conta WHERE nome = ? LIMIT 1",
                                                      {nome});
            if (!rs || rs->Eof()) {
                cErros().Alerta("Fornecedor Não Cadastrado no Plano de Contas", 16);
            } else {
                txt_razao_social.SetText(leitura::Texto(*rs, "nome"));
                txt_fantasia.SetText(leitura::Texto(*rs, "nome"));
                txt_conta_contabil.SetText(leitura::Texto(*rs, "conta"));
            }
            if (rs) rs->Close();
            txt_fantasia.SetFocus();
        } else if (!rt::Trim(nome).empty()) {
            txt_fantasia.SetFocus();
        } else {
            auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
            if (!display) return;
            auto conta = std::make_shared<cDPPlanoConta>();
            // Only accounts with a reduced number above 0 are taken; ValidaContaContabil would
            // refuse one with 0 at the save.
            if (display->ConsultaPlanoContas(false, conta, false) && conta && conta->ContaReduzida > 0) {
                txt_razao_social.SetText(conta->Descricao);
                txt_fantasia.SetText(conta->Descricao);
                txt_conta_contabil.SetText(ContaMascarada(Digitos(conta->ContaContabil)));
            }
            txt_fantasia.SetFocus();
        }
    });
}

void cadastro_fornecedor::txt_conta_contabil_KeyPress(int& k) {
    ProtegeChamada(Origem("txt_conta_contabil_KeyPress"), [&] {
        if (k != ui::vbKeyReturn) {
            int16_t tecla = static_cast<int16_t>(k);
            cUtlGeral().ValidaInteiro(tecla);
            k = tecla;
            return;
        }
        k = 0;
        const std::string digitos = Digitos(txt_conta_contabil.Text());
        // A typed number above 0 is looked up exactly and the focus stays here whatever the
        // result. A blank or 0 opens the chart instead, and a choice made there moves on to the
        // interest rate.
        if (!digitos.empty() && Valor(digitos) > 0) {
            auto rs = Gerente().ConsultaComParametros("SELECT conta FROM plano_conta WHERE conta = ? LIMIT 1",
                                                      {digitos});
            if (rs && !rs->Eof())
                txt_conta_contabil.SetText(ContaMascarada(leitura::Texto(*rs, "conta")));
            else
                cErros().Alerta("Conta contábil informada não encontrada!", 48);
            if (rs) rs->Close();
            return;
        }
        auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (!display) return;
        auto conta = std::make_shared<cDPPlanoConta>();
        if (display->ConsultaPlanoContas(false, conta, false) && conta && conta->ContaReduzida > 0) {
            txt_conta_contabil.SetText(ContaMascarada(Digitos(conta->ContaContabil)));
            txt_juros.SetFocus();
        }
    });
}

// --- Validation ---

bool cadastro_fornecedor::ValidaCampos() {
    // Runs the checks from cheap to costly and stops at the first that fails. The false handed to
    // ProtegeChamada is the answer when a check breaks off with an error, so an unfinished
    // validation refuses the save.
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        cUtlPessoa pessoa;
        const std::string tipo = TipoPessoa();
        const uint8_t tipoPessoa = static_cast<uint8_t>(numero_caixa::Numerico(tipo) ? rt::CLng(rt::Variant(tipo)) : 0);
        std::string uf = rt::UCase(rt::Trim(cbo_uf.Text()));
        std::string inscricao = txt_inscricao_estadual.Text();
        bool temInscricao = false;
        // The routine may change the registration as well as judge it, so the text is written back
        // to the box before later checks read it again.
        if (!pessoa.IniciaValidacaoInscricaoEstadual(uf, inscricao, temInscricao, tipoPessoa)) return false;
        txt_inscricao_estadual.SetText(inscricao);
        // State "EX" carries no Brazilian document or registration: both are emptied here, and the
        // check-digit tests further down are skipped for it.
        if (uf == "EX") {
            msk_cgc.SetText("");
            txt_inscricao_estadual.SetText("");
        }
        struct Obrigatorio {
            ui::TextBox* campo;
            bool ok;
            const char* mensagem;
        };
        // The conditions are worked out when the table is built, and the first one that is false
        // decides the message and the focus. The order of the rows is therefore the order in which
        // the user is told.
        const Obrigatorio obrigatorios[] = {
            {&txt_razao_social, !rt::Trim(txt_razao_social.Text()).empty(), "Informe a razão social do cliente."},
            {&txt_endereco, !rt::Trim(txt_endereco.Text()).empty(), "Informe o endereço."},
            {&txt_bairro, !rt::Trim(txt_bairro.Text()).empty(), "Informe o bairro."},
            {&txt_pais, !rt::Trim(txt_pais.Text()).empty(), "Informe o País."},
            {&txt_codigo_cidade, numero_caixa::Numerico(txt_codigo_cidade.Text()), "Informe a Cidade."},
            {&txt_codigo_grupo, numero_caixa::Numerico(txt_codigo_grupo.Text()), "Informe o Código do Grupo"},
            {&txt_juros, numero_caixa::Numerico(txt_juros.Text()), "Informe o Valor dos Juros"},
        };
        for (const Obrigatorio& o : obrigatorios)
            if (!o.ok) {
                cErros().Alerta(o.mensagem, 64);
                MostraEFoca(*o.campo);
                return false;
            }
        // The rates read strictly before anything is written: "12.5" is no
        // rate of 125 %.
        for (ui::TextBox* taxa : {&txt_juros, &txt_ICMS, &txt_icms_subst, &utxtAliqFunRural})
            if (!numero_caixa::Le(*taxa, CampoDaTaxa(*taxa).Opcional()).Aceita()) return false;
        if (uf.empty() || uf == "NC") {
            cErros().Alerta("Informe a sígla do estado.", 64);
            return false;
        }
        // Only an insert needs this clearance; changing a stored supplier is not stopped by it.
        if (modo_ == 1 && !cUtilitariosCadastros().ConsultaValidaReplicacao("Fornecedor")) {
            cErros().Alerta("Cadastro Não Liberado para Inclusão por Motivo de Replicação", 64);
            return false;
        }
        if (!cCtrlCadCidades().IniciaValidaCodCidadePais(rt::CLng(rt::Variant(txt_codigo_cidade.Text())), 1))
            return false;
        // The check digits are computed on the document's digits: the masked
        // text is not a number and would pass unchecked.
        const std::string documento = Digitos(msk_cgc.Text());
        // Kind "2" must have a valid CNPJ and, if it gives a state registration, one that is valid
        // for its state. Kinds "1" and "4" must have a valid CPF. Kinds "0" and "3" pass here
        // without a document check.
        if (tipo == "2" && uf != "EX") {
            if (!pessoa.CalculaDigitoCGC(documento)) {
                cErros().Alerta("CGC Inválido.", 64);
                MostraEFoca(msk_cgc);
                return false;
            }
            std::string contribuinte;
            if (!rt::Trim(txt_inscricao_estadual.Text()).empty() &&
                !pessoa.Valida_Inscricao(uf, txt_inscricao_estadual.Text(), contribuinte)) {
                dlg::MsgBox("Inscrição Estadual Inválida !", dlg::vbCritical, "Atenção !");
                MostraEFoca(txt_inscricao_estadual);
                return false;
            }
        }
        if ((tipo == "1" || tipo == "4") && uf != "EX" && !pessoa.CalculaDigitoCPF(documento)) {
            MostraEFoca(msk_cgc);
            return false;
        }
        if (!ValidaContaContabil()) return false;
        // The answer is reversed: true means a change that was not released. It stands last
        // because it may ask for a password, which should not happen for data another check would
        // refuse.
        if (ValidaAlteracaoCPF()) return false;
        return true;
    });
}

bool cadastro_fornecedor::ValidaContaContabil() {
    return ProtegeChamada(Origem("ValidaContaContabil"), false, [&] {
        const std::string texto = rt::Trim(txt_conta_contabil.Text());
        if (texto.empty()) {
            cErros().Alerta("Conta Contábil não informada!");
            return false;
        }
        // The dots of the mask are removed because the chart stores bare numbers: "2.1.03" is
        // looked up as "2103".
        const std::string conta = rt::Replace(texto, ".", "");
        // Zero is accepted and means no account chosen yet; for a new supplier PreparaPlanoConta
        // then opens one under the configured group.
        if (Valor(conta) == 0) return true;
        auto rs = Gerente().ConsultaComParametros("SELECT conta_reduzida FROM plano_conta WHERE conta = ? LIMIT 1",
                                                  {conta});
        if (!rs || rs->Eof()) {
            if (rs) rs->Close();
            cErros().Alerta("Conta Contábil não encontrada!");
            return false;
        }
        const int32_t reduzida = leitura::Longo(*rs, "conta_reduzida");
        rs->Close();
        // The account exists but has no reduced number. The lookups on this screen pass over such
        // accounts for the same reason.
        if (reduzida == 0) {
            cErros().Alerta("Conta Contábil com número de conta reduzida 0 não pode ser utilizada!");
            return false;
        }
        return true;
    });
}

bool cadastro_fornecedor::ExisteDuplicataReceber(int32_t x_codigo) { return TemMovimento(x_codigo).value_or(false); }

// Tells whether the supplier appears in payables, paid bills, incoming invoices, quotations or
// purchase orders. The answer has three states: an empty optional means the question could not be
// answered, and it must not be read as "no movement". The delete stops on it, and the check on
// changed documents treats it as movement.
std::optional<bool> cadastro_fornecedor::TemMovimento(int32_t x_codigo) {
    return ProtegeChamada(Origem("ExisteDuplicataReceber"), std::optional<bool>(), [&]() -> std::optional<bool> {
        const std::string codigo = std::to_string(x_codigo);
        // Each inner query stops at its first row, so the union never holds more than five. The
        // code is passed once for each placeholder: another table here needs another copy in the
        // parameter list.
        auto rs = Gerente().ConsultaComParametros(
            "SELECT codigo FROM ((SELECT codigo FROM contas_apagar WHERE codigo = CAST(? AS integer) LIMIT 1) "
            "UNION (SELECT codigo FROM contas_pagas WHERE codigo = CAST(? AS integer) LIMIT 1) "
            "UNION (SELECT codigo_do_fornecedor FROM movimento_cabecalho_nota_fiscal_entrada "
            "WHERE codigo_do_fornecedor = CAST(? AS integer) LIMIT 1) "
            "UNION (SELECT codigo_fornecedor FROM movimento_cotacao WHERE codigo_fornecedor = CAST(? AS integer) "
            "LIMIT 1) "
            "UNION (SELECT fk_fornecedor FROM tb_pedido_compra WHERE fk_fornecedor = CAST(? AS integer) LIMIT 1)) M "
            "LIMIT 1",
            {codigo, codigo, codigo, codigo, codigo});
        if (!rs) return std::nullopt;
        const bool existe = !rs->Eof() && !leitura::Vazio((*rs)("codigo"));
        rs->Close();
        return existe;
    });
}

// Returns true when the save must stop: identity, document, registration or legal name differ from
// the stored row, the supplier has movement and nobody released the change. New suppliers return
// false at once.
bool cadastro_fornecedor::ValidaAlteracaoCPF() {
    bool mudou = false;
    ProtegeChamada(Origem("ValidaAlteracaoCPF"), [&] {
        if (modo_ != 2 || !numero_caixa::Numerico(txt_codigo.Text())) return;
        const int32_t codigo = rt::CLng(rt::Variant(txt_codigo.Text()));
        // A check that could not be made counts as movements: the change
        // then needs the supervisor.
        if (!TemMovimento(codigo).value_or(true)) return;
        auto rs = Gerente().ConsultaComParametros(
            "SELECT razao_social, identidade, inscricao_estadual, cgc FROM fornecedor WHERE codigo = CAST(? AS "
            "integer)",
            {std::to_string(codigo)});
        if (!rs) return;
        if (!rs->Eof()) {
            const std::pair<const char*, std::string> comparados[] = {
                {"identidade", txt_identidade.Text()},
                {"cgc", Digitos(msk_cgc.Text())},
                {"inscricao_estadual", txt_inscricao_estadual.Text()},
                {"razao_social", txt_razao_social.Text()},
            };
            for (const auto& [coluna, tela] : comparados) {
                // A null column does not count as changed, so filling in a value that was missing
                // needs no password. The document is compared by its digits, because that is how
                // it is stored.
                const rt::Variant v = (*rs)(coluna);
                if (!v.IsNull() && rt::CStr(v) != tela) mudou = true;
            }
        }
        rs->Close();
        if (!mudou) return;
        // A granted password turns the change into an allowed one, and the method then answers as
        // if nothing had changed.
        if (Senha::Pede("Altera Fornecedor CNPJ/Insc./Ident./Nome", "Altera Fornecedor CNPJ/Insc./Ident./Nome", kTela,
                        "Liberação Fornecedor CNPJ/Insc./Ident./Nome " + txt_razao_social.Text()))
            mudou = false;
    });
    return mudou;
}

// --- Save ---

bool cadastro_fornecedor::PreparaPlanoConta(PlanoConta& plano) {
    return ProtegeChamada(Origem("AtualizaPlanoConta"), false, [&] {
        const std::string digitos = Digitos(txt_conta_contabil.Text());
        const std::string mascarada = ContaMascarada(digitos);
        // The length of a complete account on screen: the mask's length, less
        // the "!" that makes the mask fill from the left (it shows nothing).
        size_t nivel = parametros_ && numero_caixa::Numerico(parametros_->NivelPlanoConta)
                           ? static_cast<size_t>(rt::CLng(rt::Variant(parametros_->NivelPlanoConta)))
                           : 0;
        if (parametros_) {
            const auto exclamacoes = std::count(parametros_->FormatoPlanoConta.begin(),
                                                parametros_->FormatoPlanoConta.end(), '!');
            // A level of 14 with one "!" in the format gives 13. The minimum keeps the unsigned
            // value from wrapping round when there are more marks than the level allows.
            nivel -= std::min(nivel, static_cast<size_t>(exclamacoes));
        }
        // Only a number that fills the whole mask can be a finished account. A shorter one skips
        // the query and is treated as a prefix, even if an account with that number exists.
        if (!digitos.empty() && rt::Len(mascarada) == static_cast<int64_t>(nivel)) {
            auto rs = Gerente().ConsultaComParametros(
                "SELECT conta FROM plano_conta WHERE conta = ? AND inativo = 0 LIMIT 1", {digitos});
            const bool existe = rs && !rs->Eof();
            if (rs) rs->Close();
            if (existe) {
                txt_conta_contabil.SetText(digitos);
                plano.novaConta = false;
                return true;
            }
        }
        if (Valor(digitos) == 0) {
            const int32_t grupo = parametros_ ? parametros_->ContaContabilFornecedor : 0;
            if (grupo <= 0) {
                cErros().Alerta("Informe o Grupo da Conta de Fornecedores - Verifique suas Configurações!", 16);
                MostraEFoca(txt_conta_contabil);
                return false;
            }
            // Setting grupo as well switches on the check in GravaPlanoConta that the new number
            // still lies inside the group. A typed prefix leaves it empty, and the check is
            // skipped.
            plano.prefixo = plano.grupo = std::to_string(grupo);
        } else {
            plano.prefixo = digitos;
            plano.grupo.clear();
        }
        plano.novaConta = true;
        return true;
    });
}

// Carries out what PreparaPlanoConta or DecideContaContabil decided. It must run inside the
// transaction of GravaEmUmaTransacao, whose table lock keeps the highest numbers valid. True means
// the account is ready or needed no change. On false, erro may hold a text, which the caller shows
// only after the transaction has ended.
bool cadastro_fornecedor::GravaPlanoConta(const PlanoConta& plano, std::optional<std::string>& erro) {
    auto& g = Gerente();
    cUtlGeral utl;
    // By the account's number and company: reduced numbers repeat from one
    // company to the next, and another company's account stays as it is.
    if (plano.reativar) {
        return g.AlterarRecordset("plano_conta", "inativo = 0",
                                  utl.sqlTexto("", 2, "conta = ", rt::Variant(plano.conta)) +
                                      utl.sqlNumero(" AND ", 2, "empresa = ", rt::Variant(Empresa())),
                                  Empresa(), ReplicaCadastro());
    }
    if (!plano.novaConta) return true;
    // An empty prefix would take the greatest account of the whole chart.
    if (plano.prefixo.empty()) return false;
    // The highest active account beginning with the prefix sets the number to follow. As conta is
    // compared as text, the order fits accounts of equal length.
    auto rs = g.ConsultaComParametros(
        "SELECT conta FROM plano_conta WHERE conta LIKE ? AND inativo = 0 ORDER BY conta DESC LIMIT 1",
        {PadraoComeco(plano.prefixo)});
    if (!rs) return false;
    if (rs->Eof()) {
        rs->Close();
        erro = "Conta Não Localizada ou Inativada!";
        return false;
    }
    const std::string ultima = Digitos(leitura::Texto(*rs, "conta"));
    rs->Close();
    // Eighteen digits always fit a 64-bit integer, even after adding 1; a longer number could make
    // the conversion fail.
    if (ultima.empty() || ultima.size() > 18) return false;
    const std::string nova = std::to_string(std::stoll(ultima) + 1);
    // The group's own account, or its last account already at the greatest
    // number its width allows, leaves no room under the group.
    if (!plano.grupo.empty() && nova.compare(0, plano.grupo.size(), plano.grupo) != 0) {
        erro = "Plano de Contas fora do Formato da Máscara ou limite de caracteres atingido";
        return false;
    }
    // Reduced numbers are counted per company; COALESCE gives 1 to a company that has no account
    // yet.
    rs = g.ConsultaComParametros(
        "SELECT COALESCE(MAX(conta_reduzida), 0) + 1 AS proxima FROM plano_conta WHERE empresa = CAST(? AS integer)",
        {std::to_string(Empresa())});
    if (!rs) return false;
    const int32_t reduzida = leitura::Longo(*rs, "proxima");
    rs->Close();
    // GravaFornecedor reads the account from this box, so the number must be there before the
    // supplier row is built.
    txt_conta_contabil.SetText(nova);
    std::string valores;
    // The order must follow the column list of the insert below: these fifteen values, from the
    // account number to the inactive mark, and then the company, which is added without a trailing
    // comma. A new column needs its value at the same position.
    for (const std::string& v : {nova, std::string("0"), txt_razao_social.Text(), std::string("C"),
                                 std::to_string(reduzida), std::string("0"), std::string("0"), std::string(),
                                 std::string(), std::string("0"), std::string("0"), std::string("D"),
                                 std::string("0"), std::string("0"), std::string("0")})
        utl.sqlTexto1(valores, 1, ", ", rt::Variant(v));
    utl.sqlTexto1(valores, 1, "", rt::Variant(std::to_string(Empresa())));
    return g.InserirRecordset("plano_conta",
                              "conta, digito, nome, natureza, conta_reduzida, conta_contabilidade, "
                              "digito_contabilidade, nome_contabilidade, natureza_contabilidade, "
                              "conta_reduzida_contabilidade, digito_conta_reduzida_contabilidade, tipo_conta, "
                              "balancete, conta_mestre, inativo, empresa",
                              valores, Empresa(), ReplicaCadastro());
}

// Writes the supplier row and its log entry, as an insert when modo_ is 1 and as an update
// otherwise. It runs after GravaPlanoConta in the same transaction, since it takes the account
// number from the screen. False makes the caller leave the transaction unconfirmed.
bool cadastro_fornecedor::GravaFornecedor(std::optional<std::string>& erro) {
    auto& g = Gerente();
    cUtlGeral utl;
    const bool novo = modo_ == 1;
    // The group is stored only while it exists (0 is none): one deleted since
    // it was looked up fails the save as its lookup does, and a delete that
    // comes later waits for this save and then sees the supplier.
    const int32_t grupo =
        numero_caixa::Numerico(txt_codigo_grupo.Text()) ? rt::CLng(rt::Variant(txt_codigo_grupo.Text())) : 0;
    if (grupo > 0 &&
        !trava_cadastro::ParaGravar(g, "grupo_clientes", utl.sqlNumero("", 2, "codigo = ", rt::Variant(grupo)))) {
        erro = "Grupo de pessoa não localizado ou inativo no sistema!";
        return false;
    }
    if (novo) {
        auto rs = g.ExecutaQuery("SELECT codigo from fornecedor WHERE codigo > 0 order by codigo desc LIMIT 1");
        if (!rs) return false;
        // The next code is the highest plus one: 57 gives 58, and an empty table gives 1. It goes
        // into the box because the column list reads it from there.
        const int32_t codigo = rs->Eof() ? 1 : leitura::Longo(*rs, "codigo") + 1;
        rs->Close();
        txt_codigo.SetText(std::to_string(codigo));
    }
    // These helpers turn screen values into SQL literals: quoted text, a number with blanks
    // counted as 0, and a tick stored as '1' or '0'. Coluna expects values that have already been
    // through them.
    auto texto = [&](const std::string& v) { return utl.sqlTexto("", 1, "", rt::Variant(v)); };
    auto numero = [&](const std::string& v) { return utl.sqlValor("", 1, "", rt::Variant(Valor(v))); };
    auto marca = [&](const ui::CheckBox& c) { return texto(c.IsChecked() ? "1" : "0"); };
    // The creation date comes from the clock at the moment of the save.
    const std::string agora = DataHoraSql(rt::Now());
    std::vector<Coluna> colunas = {
        {"codigo", texto(txt_codigo.Text())},
        {"razao_social", texto(txt_razao_social.Text())},
        {"nome_fantasia", texto(txt_fantasia.Text())},
        {"endereco", texto(txt_endereco.Text())},
        {"bairro", texto(txt_bairro.Text())},
        {"cidade", texto(txt_cidade.Text())},
        {"uf", texto(cbo_uf.Text())},
        {"pais", texto(txt_pais.Text())},
        {"caixa_postal", texto(txt_postal.Text())},
        {"cep", texto(Digitos(msk_cep.Text()))},
        {"telefone", texto(Telefone(msk_telefone))},
        {"fax", texto(Telefone(msk_fax))},
        {"telefone_dados", texto(Telefone(msk_Fone1))},
        {"cgc", texto(Digitos(msk_cgc.Text()))},
        {"identidade", texto(txt_identidade.Text())},
        {"orgao_emissor", texto(txt_orgao_emissor.Text())},
        {"pessoa", texto(TipoPessoa().empty() ? "0" : TipoPessoa())},
        {"inscricao_estadual", texto(txt_inscricao_estadual.Text())},
        {"ponto_referencia", texto(txt_ponto_referencia.Text())},
    };
    // The creation date joins the list for an insert only, so an update leaves the stored one
    // untouched.
    if (novo) colunas.push_back({"data_cadastro", texto(agora)});
    const std::string tipoIE = rt::Left(cboTipoIE.Text(), 1);
    const std::vector<Coluna> resto = {
        {"data_alteracao", texto(agora)},
        {"email", texto("")},
        {"site", texto(txt_site.Text())},
        {"red_icms", numero(txt_ICMS.Text())},
        {"conta_contabil", texto(Digitos(txt_conta_contabil.Text()))},
        {"icms_subst", numero(txt_icms_subst.Text())},
        {"reducao_invertido", marca(chk_reducao_invertido)},
        {"observacoes", texto(txt_observacoes.Text())},
        {"contatos", texto(txt_contatos.Text())},
        {"codigo_cidade", texto(txt_codigo_cidade.Text())},
        {"codigo_grupo", texto(txt_codigo_grupo.Text())},
        {"nome_grupo", texto(lbl_grupo.Caption())},
        {"eventual", marca(chk_eventual)},
        {"juros", numero(txt_juros.Text())},
        {"inativo", marca(chk_inativo)},
        {"empresa", texto(std::to_string(Empresa()))},
        {"helaboratorio", marca(chkHeLaboratorio)},
        {"prazo_entrega", utl.sqlNumero("", 1, "", rt::Variant(int32_t(Valor(txt_prazoentrega.Text()))))},
        {"tipo_ie", utl.sqlNumero("", 1, "", rt::Variant(int32_t(numero_caixa::Numerico(tipoIE) ? Valor(tipoIE) : 0)))},
        {"retem_funrural", uchkRetemFunRural.IsChecked() ? "True" : "False"},
        {"aliq_funrural", numero(utxtAliqFunRural.Text())},
    };
    colunas.insert(colunas.end(), resto.begin(), resto.end());
    const bool replica = parametros_ && parametros_->GravaReplCad;
    std::string lista, valores;
    for (const Coluna& c : colunas) {
        if (!lista.empty()) {
            lista += ", ";
            valores += ", ";
        }
        lista += c.nome;
        // One list serves both statements. For an insert, names and values are kept apart, as in
        // "uf, pais" with "'SP', 'BRASIL'"; for an update, each value carries its column, as in
        // "uf = 'SP', pais = 'BRASIL'".
        valores += novo ? c.valor : std::string(c.nome) + " = " + c.valor;
    }
    bool gravou = novo ? g.InserirRecordset("fornecedor", lista, valores, Empresa(), replica)
                       : g.AlterarRecordset("fornecedor", valores,
                                            utl.sqlTexto("", 2, "codigo = ", rt::Variant(txt_codigo.Text())),
                                            Empresa(), replica);
    if (!gravou) return false;
    const std::string historico =
        std::string(novo ? "Inclusão no Cadastro de Fornecedor " : "Alteração do Cadastro de Fornecedor ") +
        txt_razao_social.Text();
    // The log entry belongs to the save: if it cannot be written, the method returns false and the
    // supplier is not committed either.
    return cMapLogSenhas().PersistiDadosLogSenha(historico, kTela, Empresa(), 0, "");
}

// Runs the save in a fixed order: lookups, checks, questions, writing, and then the screen. Any
// step may end it early, and salvo stays false then, which tells the button's handler to keep the
// fields open.
bool cadastro_fornecedor::Salvar() {
    bool salvo = false;
    ProtegeChamada(Origem("Salvar"), [&] {
        // A city or group typed and not looked up is looked up first: the
        // state the checks read is its city's.
        buscaNaEntrada_ = false;
        const bool procurados = cidade_.Confirmado() && grupo_.Confirmado();
        buscaNaEntrada_ = true;
        if (!procurados || !ValidaCampos()) return;
        const bool novo = modo_ == 1;
        // Questions first: nothing waits for the user inside the transaction.
        if (!ConfirmaGravacao(novo)) return;
        PlanoConta plano;
        if (!DecideContaContabil(novo, plano)) return;
        if (!GravaEmUmaTransacao(novo, plano)) return;
        msk_data_alteracao.SetText(DataHora(rt::Now()));
        // The writing steps may leave bare digits in the box, so a supplier that stays on screen
        // gets its account masked again. A new one is cleared below.
        if (!novo) txt_conta_contabil.SetText(ContaMascarada(Digitos(txt_conta_contabil.Text())));
        cErros().Alerta("Registro atualizado com sucesso!", 64);
        // Opened for an incoming invoice, the form serves one supplier: it lowers the flag and
        // closes after the save. salvo stays false, so the button's handler does not go on to
        // change the controls of a closed form.
        if (bolCadastroPeloXMLEntrada) {
            bolCadastroPeloXMLEntrada = false;
            Unload();
            return;
        }
        if (novo) LimpaTela();
        salvo = true;
    });
    return salvo;
}

// 6 is the Yes answer of a message box (vbYes); any other answer stops the save before something
// is written.
bool cadastro_fornecedor::ConfirmaGravacao(bool novo) {
    return cErros().Confirma(novo ? "Confirma inclusão do registro?" : "Confirma Alteração? ", 0) == 6;
}

// Settles the account question before the transaction starts. A new supplier goes straight to
// PreparaPlanoConta, and a refusal there stops the save. For a stored one the account is looked up
// in the current company, and the user is asked only if it is missing or inactive. Declining
// leaves plano empty, and the save goes on without touching the chart.
bool cadastro_fornecedor::DecideContaContabil(bool novo, PlanoConta& plano) {
    if (novo) return PreparaPlanoConta(plano);
    const std::string digitos = Digitos(txt_conta_contabil.Text());
    auto rs = Gerente().ConsultaComParametros(
        "SELECT inativo FROM plano_conta WHERE conta = ? AND empresa = CAST(? AS integer) LIMIT 1",
        {digitos, std::to_string(Empresa())});
    if (!rs) return false;
    const bool existe = !rs->Eof();
    const bool inativa = existe && leitura::Longo(*rs, "inativo") == 1;
    rs->Close();
    if (!existe) {
        // A refused account step leaves the chart alone; the update goes on
        // with the account the supplier had.
        if (cErros().Confirma("Fornecedor Não Cadastrado no Plano de Contas Deseja Cadastrar? ", 0) == 6 &&
            !PreparaPlanoConta(plano))
            plano = PlanoConta{};
    } else if (inativa && cErros().Confirma("Fornecedor Inativado no Plano de Contas Deseja Reativá-lo? ", 0) == 6) {
        // Only notes the wish: the update itself is made by GravaPlanoConta inside the
        // transaction, so it is undone if the supplier cannot be saved.
        plano.reativar = true;
        plano.conta = digitos;
    }
    return true;
}

bool cadastro_fornecedor::GravaEmUmaTransacao(bool novo, const PlanoConta& plano) {
    // Both boxes are overwritten during the save with the new code and account number, so their
    // text is kept in case the save fails.
    const std::string codigoAntes = txt_codigo.Text();
    const std::string contaAntes = txt_conta_contabil.Text();
    std::optional<std::string> erro;
    bool gravado = false;
    {
        auto& g = Gerente();
        // The inner block sets how long the transaction lives: leaving it without Confirma undoes
        // the work and frees the locked tables. The error text is shown after the block, so other
        // workstations do not wait for the user to close a message.
        TransacaoPersistencia transacao(g);
        // The next supplier code, account number and reduced number are
        // taken as the highest plus one: the tables stay locked until the
        // commit, so two workstations never take the same one.
        g.ExecutaNaoQuery("LOCK TABLE fornecedor, plano_conta IN SHARE ROW EXCLUSIVE MODE");
        const bool conta = GravaPlanoConta(plano, erro);
        // A new supplier is not saved without its account; a stored one is
        // updated whatever the account step answered, with the account it had.
        if (!conta && !novo) txt_conta_contabil.SetText(contaAntes);
        if ((conta || !novo) && GravaFornecedor(erro)) {
            transacao.Confirma();
            gravado = true;
        }
    }
    if (!gravado) {
        // The user retries from what was on screen before the save.
        txt_codigo.SetText(codigoAntes);
        txt_conta_contabil.SetText(contaAntes);
    }
    if (erro) cErros().Alerta(*erro);
    return gravado;
}

// --- Delete ---

bool cadastro_fornecedor::ExcluirRegistro() {
    // Deletes the supplier and, where allowed, its account and writes the log entry, all in one
    // transaction. Every early return leaves excluido false and the transaction unconfirmed, so
    // nothing is half deleted.
    bool excluido = false;
    ProtegeChamada(Origem("ExcluirRegistro"), [&] {
        if (!numero_caixa::Numerico(txt_codigo.Text())) return;
        const int32_t codigo = rt::CLng(rt::Variant(txt_codigo.Text()));
        // A movement check that failed (reported) deletes nothing.
        const std::optional<bool> movimento = TemMovimento(codigo);
        if (!movimento) return;
        // This first check spares the user a question that could only end in a refusal. It is
        // repeated under the lock, because the answer may change while the question is open.
        if (*movimento) {
            cErros().Alerta("Existe Movimento de Títulos deste Fornecedor.");
            return;
        }
        if (cErros().Confirma("Deseja excluir este Fornecedor ?", 0) != 6) return;
        cUtlGeral utl;
        const std::string conta = Digitos(txt_conta_contabil.Text());
        // The same condition locks the row and later deletes it, so both act on exactly the same
        // supplier.
        const std::string doFornecedor = utl.sqlTexto("", 2, "codigo = ", rt::Variant(std::to_string(codigo)));
        auto& g = Gerente();
        TransacaoPersistencia transacao(g);
        // The supplier is taken before its movement is asked for again, so an
        // order given the supplier by another workstation after the question
        // is seen (the order's save reads the supplier FOR SHARE); the refusal
        // is told once the supplier is let go.
        trava_cadastro::ParaExcluir(g, "fornecedor", doFornecedor);
        const std::optional<bool> movido = TemMovimento(codigo);
        if (!movido) return;
        if (*movido) {
            // The transaction is ended by hand before the message, so the supplier's row is not
            // held while the box waits for an answer.
            transacao.Desfaz();
            cErros().Alerta("Existe Movimento de Títulos deste Fornecedor.");
            return;
        }
        // The ledger account goes with the supplier only when it belongs to
        // the logged-in company and no other supplier uses it.
        bool apagaConta = false;
        // An account of 0 or blank means the supplier never had one, and then the chart is not
        // touched.
        if (!conta.empty() && Valor(conta) > 0) {
            auto rs = g.ConsultaComParametros(
                "SELECT 1 FROM fornecedor WHERE conta_contabil = ? AND codigo <> CAST(? AS integer) LIMIT 1",
                {conta, std::to_string(codigo)});
            if (!rs) return;
            // No row means that no other supplier carries this account number, so it may go. A
            // failed query has already ended the delete above.
            apagaConta = rs->Eof();
            rs->Close();
        }
        if (!g.DeleteSintetico("fornecedor", doFornecedor, Empresa(), false, ReplicaCadastro()))
            return;
        if (apagaConta) {
            std::string condicao = utl.sqlTexto("", 2, "conta = ", rt::Variant(conta));
            // The company is part of the condition because account numbers repeat between
            // companies; without it, accounts of the same number elsewhere would be deleted too.
            utl.sqlNumero1(condicao, 2, " AND empresa = ", rt::Variant(Empresa()));
            if (!g.DeleteSintetico("plano_conta", condicao, Empresa(), false, ReplicaCadastro())) return;
        }
        if (!cMapLogSenhas().PersistiDadosLogSenha("Exclusão do Cadastro de Fornecedor " + txt_razao_social.Text(),
                                                  kTela, Empresa(), 0, ""))
            return;
        // Reached only when the supplier, its account if any, and the log entry have all been
        // dealt with; Excluir reloads the screen on the true returned below.
        transacao.Confirma();
        excluido = true;
    });
    return excluido;
}

/*
 * Runs a screen on which companies are looked up, added, changed and deleted. The constructor lays
 * out the controls, ties their events and declares the Enter and Esc paths; loading then fetches
 * the logged company, fills the lists and shows that company. PreencheTela takes a company from a
 * cDPEmpresas to the boxes, and PreencheObjeto reads the boxes into a new one that Gravar hands to
 * the controller. Two members link both directions: bolAlterar_ tells an update from an insertion,
 * and exibida_ keeps the company last shown or read, the source of the values that have no box.
 * The lists must be filled before a company is shown, because showing selects their entries by
 * position, code or text.
 */
#include <screens/registration/empresa/cadastro_empresa.h>

#include <controllers/cadastros/cCtrlCadCidades.h>
#include <controllers/cadastros/cCtrlCadastroEmpresas.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <core/cUtlPessoa.h>
#include <creators/cCrdChamadoDotNet.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/cadastros/dtoConsultaCNPJReceita.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/pessoas/cDPCidades.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/consultas/consulta_empresa.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Takes 14 digits in 18 characters. The same 14 is what PreencheTela and
// HabilitarConsultaCNPJNaReceita test for, since they look at the digits without the punctuation.
constexpr const char* kMascaraCNPJ = "##.###.###/####-##";
// Takes 11 digits, the length at which PreencheTela and FormataDocumento choose it.
constexpr const char* kMascaraCPF = "###.###.###-##";
constexpr const char* kFormatoValor = "##,###,##0.00";
// The port of a cleared screen. A company being shown brings its own.
constexpr const char* kPortaPadrao = "5432";

std::string Valor(const rt::Currency& v) { return rt::Format(rt::Variant(v), kFormatoValor); }

// For the flags the company keeps as text, such as NotaFiscalEletronica and OptanteTare. The flags
// kept as numbers are written separately in PreencheObjeto.
std::string Marca(const ui::CheckBox& c) { return c.IsChecked() ? "1" : "0"; }

// The way back, from a stored flag to a check box. The callers compare with 1 first, so another
// value shows as unchecked.
int Marcado(bool v) { return v ? ui::vbChecked : ui::vbUnchecked; }

// The number of a box that must hold one: anything else fails the save.
int32_t Inteiro(const ui::TextBox& t) { return rt::CLng(rt::Variant(t.Text())); }

// The leading number of a box, 0 when it has none.
int32_t Inicial(const ui::TextBox& t) { return static_cast<int32_t>(rt::Val(t.Text())); }

// The label takes 225 and the field starts 240 below the label's top, which leaves 15 between
// them. With y = 60 the label ends at 285 and the field runs from 300 to 615, so the next row can
// start at 660.
void Coloca(ui::Label& rotulo, const char* legenda, ui::Control& campo, int x, int y, int largura) {
    rotulo.SetCaption(legenda);
    rotulo.Move(x, y, largura, 225);
    campo.Move(x, y + 240, largura, 315);
}

} // namespace

cadastro_empresa::cadastro_empresa()
    : cTelaCadastroTeclas("cadastro_empresa", "Cadastro de Empresas", Variante::Habilitacao) {
    // Goes over all the controls and passes over the tab control alone, so a control added to the
    // form gets this setting without a line of its own.
    for (ui::Control* c : Controls())
        if (c != &USTab) c->SetLibrary(ui::ControlLibrary::Suite);
    // The layout comes before the events, so the texts and masks it sets do not run the handlers
    // that LigaEventos assigns.
    Desenha();
    LigaEventos();
    NomeiaAcoes({"ubPesquisar_Click", "ubInserir_Click", "ubAlterar_Click", "ExcluirEmpresa", "ubCancelar_Click",
                 "Salvar", "ubSair_Click"});

    // Enter forward and Esc back; the fields with a step of their own
    // (a lookup, a check, a target that depends on the value) go nowhere
    // from the table and move the focus themselves.
    DeclaraEnter({
        {&txt_codigo, &txt_loja},
        {&txt_loja, &txt_nome},
        {&txt_nome, &txt_fantasia},
        {&txt_fantasia, &txtlogradouro},
        {&txtlogradouro, &txtnumero},
        {&txtnumero, &txtComplemento},
        {&txtComplemento, &txt_bairro},
        {&txt_bairro, &txt_cod_cidade},
        {&txt_cod_cidade, nullptr, [this] { BuscaCidade(); }},
        {&cbo_uf, &msk_cep},
        {&msk_cep, &msk_cgc},
        {&msk_cgc, &txt_inscricao_estadual},
        {&txt_inscricao_estadual, &txt_insc_municipal},
        {&txt_insc_municipal, &txt_insc_junta,
         [this] { txt_inscricao_estadual.SetText(rt::Trim(txt_inscricao_estadual.Text())); }},
        {&txt_insc_junta, &txtcontato},
        {&txtcontato, &msktelefone},
        {&msktelefone, &mskfax},
        {&mskfax, &txt_email},
        {&txt_email, &txt_site},
        {&txt_dolar, &chk_optante_tare},
        {&txt_numero_ip, &txt_porta},
        {&txt_porta, &cbcRegimeTributario},
        {&cbcRegimeTributario, nullptr,
         [this] {
             // The step depends on the entry's first character. With "1" the two percentages open
             // and take the focus; with another entry they are closed and set to "0", so a rate
             // typed before the regime was changed is not saved with it.
             Protege("cbcRegimeTributario_KeyPress", [&] {
                 const bool simples = rt::Left(cbcRegimeTributario.Text(), 1) == "1";
                 txt_perc_simples.SetEnabled(simples);
                 txt_perc_iss_simples.SetEnabled(simples);
                 if (simples) {
                     txt_perc_simples.SetFocus();
                 } else {
                     txt_perc_simples.SetText("0");
                     txt_perc_iss_simples.SetText("0");
                 }
             });
         }},
        {&txt_perc_simples, &txt_perc_iss_simples},
        {&CmbContigencia, nullptr,
         [this] {
             // Must come before the test below: it is ModoTrabalhoNF that enables or disables
             // txtSerieScan for the mode just chosen, and the next step is decided by that state.
             ModoTrabalhoNF();
             if (txtSerieScan.Enabled())
                 Foca(txtSerieScan);
             else
                 Foca(txtCnae);
         }},
        {&txt_modelo, nullptr,
         [this] {
             // A model that is a number lets the focus go on to the series. Blank or other text
             // keeps the focus and is selected, ready to be typed over.
             if (rt::IsNumeric(rt::Variant(txt_modelo.Text())) && !rt::Trim(txt_modelo.Text()).empty()) {
                 txt_serie.SetFocus();
             } else {
                 txt_modelo.SelectAll();
             }
         }},
        {&txtSerieScan, &txtNumeroNFeSCAN},
        {&txtNumeroNFeSCAN, &txtCnae},
        {&txtCnae, &txtIEST},
        {&txtIEST, &txtcontato},
        {&chk_Nfe, nullptr,
         [this] {
             // Unchecked, the focus stays where it is, since the electronic invoice group that
             // holds CmbContigencia is disabled then.
             if (chk_Nfe.IsChecked()) CmbContigencia.SetFocus();
         }},
        {&chk_optante_tare, nullptr,
         [this] {
             if (chk_optante_tare.IsChecked())
                 txt_observacao_tare.SetFocus();
             else
                 Foca(txt_nome);
         }},
    });
    // Written out by itself and not derived from the Enter table, so a field added there needs its
    // way back added here. For instance, Enter goes from txtCnae to txtIEST and Esc from txtIEST
    // to txtCnae.
    DeclaraEsc({
        {&txt_fantasia, &txt_nome},
        {&txtlogradouro, &txt_fantasia},
        {&txtnumero, &txtlogradouro},
        {&txtComplemento, &txtnumero},
        {&txt_bairro, &txtComplemento},
        {&txt_cod_cidade, &txt_bairro},
        {&cbo_uf, &txt_cod_cidade},
        {&msk_cep, &cbo_uf},
        {&msk_cgc, &msk_cep},
        {&txt_inscricao_estadual, &msk_cgc},
        {&txt_insc_municipal, &txt_inscricao_estadual},
        {&txt_insc_junta, &txtcontato},
        {&msktelefone, &txtcontato},
        {&mskfax, &msktelefone},
        {&txt_email, &mskfax},
        {&txt_site, &txt_email},
        {&txt_dolar, &mskfax},
        {&txt_numero_ip, &txt_dolar},
        {&txt_porta, &txt_numero_ip},
        {&cbcRegimeTributario, &txt_porta},
        {&txt_perc_simples, &cbcRegimeTributario},
        {&txt_perc_iss_simples, &txt_perc_simples},
        {&CmbContigencia, &txt_porta},
        {&txt_serie, &txt_modelo},
        {&txtSerieScan, &txt_perc_simples},
        {&txtNumeroNFeSCAN, &txtSerieScan},
        {&txtIEST, &txtCnae},
    });
}

// Defined in the file that includes the full cCtrlCadastroEmpresas, so that destroying ctrl_ has
// the complete type at hand.
cadastro_empresa::~cadastro_empresa() = default;

// Positions start again inside each frame, so equal coordinates in different blocks do not
// collide. Most fields go through Coloca, whose y is the top of the label and not of the box.
void cadastro_empresa::Desenha() {
    Move(0, 0, 11400, 8400);
    USTab.AddTab("Informações Principais");
    USTab.AddTab("Informações Documento Fiscal");
    USTab.AddTab("Informações Tributação");
    USTab.Move(60, 60, 11160, 6600);
    // The three frames, one for each tab, take the same rectangle. It ends at 420 + 6120 = 6540,
    // inside the tab control's height of 6600.
    for (ui::Frame* f : {&frm_dados, &frm_documentofiscal, &frm_tributacao}) {
        f->SetCaption("");
        f->Move(60, 420, 11040, 6120);
    }
    fraBotoes.Move(60, 6780, 11160, 780);

    // Identity and address.
    Coloca(lbl_codigo, "Código", txt_codigo, 120, 60, 1000);
    Coloca(lbl_loja, "BD", txt_loja, 1200, 60, 600);
    // Showing a company never fills the store number, and the box cannot be
    // left without a number in it.
    txt_loja.SetText("0");
    Coloca(lbl_nome, "Razão Social", txt_nome, 1880, 60, 4600);
    Coloca(lbl_fantasia, "Nome Fantasia", txt_fantasia, 6560, 60, 4360);
    Coloca(lbl_logradouro, "Endereço", txtlogradouro, 120, 660, 5200);
    Coloca(lbl_numero, "Número", txtnumero, 5400, 660, 1000);
    Coloca(lbl_complemento, "Complemento", txtComplemento, 6480, 660, 4440);
    Coloca(lbl_bairro, "Bairro", txt_bairro, 120, 1260, 3000);
    Coloca(lbl_cidade, "Cidade", txt_cod_cidade, 3200, 1260, 900);
    // Has no label and is placed by hand beside the city code: 1500 is the 1260 of that row plus
    // Coloca's 240, and 4140 leaves 40 after the code's box.
    txt_cidade.Move(4140, 1500, 3600, 315);
    // Not typed into: the name is written by the code that shows a company or looks up its city.
    txt_cidade.SetEnabled(false);
    Coloca(lbl_uf, "Estado", cbo_uf, 7820, 1260, 900);
    Coloca(lbl_cep, "CEP", msk_cep, 8800, 1260, 2120);
    Coloca(lbl_cnpj, "CNPJ", msk_cgc, 120, 1860, 2600);
    usbConsultaCNPJReceita.SetCaption("Consulta CNPJ");
    usbConsultaCNPJReceita.Move(2780, 2070, 1400, 375);
    Coloca(lbl_inscricao_estadual, "Inscrição Estadual", txt_inscricao_estadual, 4260, 1860, 2160);
    Coloca(lbl_insc_municipal, "Inscrição Municipal", txt_insc_municipal, 6500, 1860, 2160);
    Coloca(lbl_insc_junta, "Junto Comercial", txt_insc_junta, 8740, 1860, 2180);
    msk_cep.SetMask("##.###-###");
    // The length counts the punctuation of the mask: 8 digits and 2 signs.
    msk_cep.SetMaxLength(10);
    msk_cgc.SetMask(kMascaraCNPJ);
    // The full length of the CNPJ mask. The CPF mask, which replaces it for some companies, has 14
    // characters and fits within it.
    msk_cgc.SetMaxLength(18);

    fraContato.SetCaption("Contato");
    fraContato.Move(120, 2520, 7000, 1860);
    Coloca(lbl_contato, "Nome", txtcontato, 120, 255, 3300);
    Coloca(lbl_telefone, "Telefone", msktelefone, 3500, 255, 1640);
    Coloca(lbl_fax, "Fax", mskfax, 5220, 255, 1640);
    Coloca(lbl_email, "E-mail", txt_email, 120, 840, 3300);
    Coloca(lbl_site, "Site", txt_site, 3500, 840, 3360);
    // The starting mask, of 12 digits and 4 other characters, hence 16. MascaraTelefone replaces
    // the mask later according to the number shown.
    for (ui::MaskEdBox* m : {&msktelefone, &mskfax}) {
        m->SetMask("(###) #####-####");
        m->SetMaxLength(16);
    }

    ugbImagem.SetCaption("Logo da Empresa");
    ugbImagem.Move(7240, 2520, 3680, 3480);
    foto.Move(120, 240, 3440, 2520);
    foto.SetStretch(true);
    cmd_adicionar.SetCaption("Inserir Imagem");
    cmd_adicionar.Move(120, 2880, 1660, 375);
    cmd_remover.SetCaption("Remover Imagem");
    cmd_remover.Move(1900, 2880, 1660, 375);
    // Holds the path of the logo out of sight. It is this text, not the picture, that
    // PreencheObjeto saves, so code that changes one has to change the other.
    Text1.SetVisible(false);

    // Electronic invoices.
    chk_Nfe.SetCaption("NFe");
    chk_Nfe.Move(120, 60, 1200, 255);
    ugbInformacoesNFe.SetCaption("Informações sobre NF-e");
    ugbInformacoesNFe.Move(120, 360, 10800, 1320);
    Coloca(lbl_modelo, "Modelo", txt_modelo, 120, 255, 900);
    Coloca(lbl_serie, "Série", txt_serie, 1100, 255, 900);
    Coloca(lbl_contingencia, "Modo Trabalho", CmbContigencia, 2080, 255, 2000);
    Coloca(lbl_serie_scan, "Série SCAN", txtSerieScan, 4160, 255, 1200);
    Coloca(lbl_numero_scan, "Nº NFe SCAN", txtNumeroNFeSCAN, 5440, 255, 1400);
    Coloca(lbl_iest, "IE Substituição Tributária", txtIEST, 6920, 255, 3760);
    chk_NFSEletronica.SetCaption("NFSe");
    chk_NFSEletronica.Move(120, 1800, 1200, 255);
    ugbInformacoesNFSe.SetCaption("Informações sobre NFS-e");
    ugbInformacoesNFSe.Move(120, 2100, 10800, 1920);
    // The three lists as wide as their longest items.
    Coloca(lbl_regime_especial, "Regime Especial de Tributação", cbo_RegimeEspecialTributacao, 120, 255, 4500);
    Coloca(lbl_optante_sn, "Optante Simples Nacional", ucbOptanteSN, 4700, 255, 3060);
    Coloca(lbl_inc_cult, "Incentivar Cultural", ucbIncCult, 7840, 255, 2840);
    Coloca(lbl_cmc, "Cadastro Mobiliário do Contribuinte", utxtCmc, 120, 840, 4600);
    Coloca(lbl_codigo_tributario, "Código de Tributação do Município", utxtCodigoTributarioMunicipio, 4800, 840,
           3000);

    // Taxes, SPED and replication.
    Coloca(lbl_atividade, "Atividade da Empresa", cboAtividadeEmpresa, 120, 60, 6000);
    frm_TARE.SetCaption("TARE");
    frm_TARE.Move(120, 700, 10800, 1300);
    chk_optante_tare.SetCaption("Empresa optante pelo Tare");
    chk_optante_tare.Move(120, 270, 3000, 255);
    Coloca(lbl_observacao_tare, "Observação na Venda:", txt_observacao_tare, 120, 540, 5200);
    Coloca(lbl_obs_cliente_tare, "Obs. Quando Cliente for TARE:", txt_obs_cliente_tare, 5440, 540, 5200);
    Frame3.SetCaption("Dados Adicionais");
    Frame3.Move(120, 2100, 5300, 2500);
    Coloca(lbl_cnae, "Código CNAE", txtCnae, 120, 255, 1500);
    Coloca(lbl_dolar, "Dolar do Dia", txt_dolar, 1700, 255, 1400);
    Coloca(lbl_numero_ip, "Conexão de Pesquisa", txt_numero_ip, 120, 840, 3000);
    Coloca(lbl_porta, "Porta", txt_porta, 3200, 840, 900);
    chk_enviacadastro.SetCaption("Envia Dados de Cadastro");
    chk_enviacadastro.Move(120, 1460, 3000, 255);
    frm_replicador.SetCaption("Replicador");
    frm_replicador.Move(120, 1740, 5060, 680);
    // Hidden from the start; Form_Load shows it to a user with access type 1, and PreencheTela
    // hides it again once another company is shown.
    frm_replicador.SetVisible(false);
    chk_central.SetCaption("Controle Central");
    chk_central.Move(120, 300, 1900, 255);
    lbl_sequencia.SetCaption("Nº Incremental dos IDs");
    lbl_sequencia.Move(2100, 300, 1900, 225);
    txt_sequencia.Move(4040, 285, 900, 315);
    frm_dadossped.SetCaption("Dados do SPED");
    frm_dadossped.Move(5540, 2100, 5380, 1440);
    Coloca(lbl_incidencia, "Código Indicador Incidência Tributária", cbo_incidenciatributaria, 120, 255, 5140);
    Coloca(lbl_apropriacao, "Código Indicador Mét.Apropriação de Crédito", cbo_indicadorapropriacaocredito, 120,
           760, 5140);
    Frame1.SetCaption("Dados da Tributação");
    Frame1.Move(5540, 3640, 5380, 1900);
    Coloca(lbl_regime, "Código Regime Tributário - CRT", cbcRegimeTributario, 120, 255, 5140);
    Coloca(lbl_perc_simples, "% ICMS S.Simples", txt_perc_simples, 120, 840, 1800);
    Coloca(lbl_perc_iss_simples, "% ISS S.Simples", txt_perc_iss_simples, 2040, 840, 1800);

    // As closed lists they take no free text, which lets PreencheObjeto save the leading
    // characters of an entry as its code. The casts bring the other combo types to the one pointer
    // type the braces need.
    for (ui::ComboBox* c : {&cbo_uf, &CmbContigencia, &cboAtividadeEmpresa, &cbo_incidenciatributaria,
                            &cbo_indicadorapropriacaocredito, static_cast<ui::ComboBox*>(&cbo_RegimeEspecialTributacao),
                            static_cast<ui::ComboBox*>(&ucbOptanteSN), static_cast<ui::ComboBox*>(&ucbIncCult),
                            static_cast<ui::ComboBox*>(&cbcRegimeTributario)})
        c->SetStyle(ui::ComboStyle::DropDownList);
    for (ui::TextBox* t : {&txt_dolar, &txt_perc_simples, &txt_perc_iss_simples})
        t->SetAlignment(ui::Alignment::Right);
}

// Handlers are assigned and not added, so a box belongs in one GotFocus list and one LostFocus
// list here; put in a second list, it would lose the handler of the first.
void cadastro_empresa::LigaEventos() {
    // Yellow with the whole text selected while focused, white again after.
    for (ui::TextBox* t : {&txt_fantasia, &txtlogradouro, &txt_email, &txt_site, &txtIEST, &txtCnae, &txt_modelo,
                           &txt_numero_ip, &txt_dolar})
        t->GotFocus = [t] { mdl_migrado::RealcarTextBox(*t); };
    for (ui::TextBox* t : {&txtnumero, &txt_loja}) t->GotFocus = [t] { t->SelectAll(); };
    // The mode is checked again on entry, so with a mode other than SCAN these two boxes go back
    // to "0" and are disabled.
    for (ui::TextBox* t : {&txtSerieScan, &txtNumeroNFeSCAN})
        t->GotFocus = [this, t] {
            ModoTrabalhoNF();
            t->SetBackColor(ui::vbYellow);
        };
    cbcRegimeTributario.GotFocus = [this] { cbcRegimeTributario.SetBackColor(ui::vbYellow); };
    // These keep their text exactly as typed. The e-mail and the site are here, and not in the
    // lists below, because those turn the text into capitals.
    for (ui::TextBox* t : {&txt_email, &txt_site, &txt_modelo, &txtnumero, &txtSerieScan, &txtNumeroNFeSCAN})
        t->LostFocus = [t] { t->SetBackColor(ui::vbWhite); };
    // Capitals but no trimming, unlike the next list, which also cuts the spaces at both ends.
    for (ui::TextBox* t : {&txt_fantasia, &txtIEST, &txt_numero_ip, &txtCnae})
        t->LostFocus = [t] {
            t->SetBackColor(ui::vbWhite);
            t->SetText(rt::UCase(t->Text()));
        };
    for (ui::TextBox* t : {&txtcontato, &txtlogradouro, &txt_nome})
        t->LostFocus = [t] {
            t->SetBackColor(ui::vbWhite);
            t->SetText(rt::UCase(rt::Trim(t->Text())));
        };
    // The regime is a list: its entries keep their own letters.
    cbcRegimeTributario.LostFocus = [this] { cbcRegimeTributario.SetBackColor(ui::vbWhite); };
    CmbContigencia.LostFocus = [this] { CmbContigencia.SetBackColor(ui::vbWhite); };
    txt_dolar.LostFocus = [this] {
        txt_dolar.SetBackColor(ui::vbWhite);
        // "5.25" is no rate of the dollar: refused by name, kept as typed.
        const auto lido = numero_caixa::Le(txt_dolar, numero_digitado::Valor("Dolar do Dia").Opcional());
        if (!lido.Aceita()) return;
        // A blank box is accepted and carries no value, so it is rewritten as zero; a number is
        // rewritten with two decimals.
        txt_dolar.SetText(rt::Format(rt::Variant(lido.valor ? lido.valor->ToDouble() : 0.0), kFormatoValor));
    };
    // ValidaInteiro works on a 16-bit key by reference, so the key is copied out and back. Without
    // the copy back, what it decides about the key would not reach the box.
    for (ui::TextBox* t : {&txtCnae, &txt_sequencia})
        t->KeyPress = [](int& k) {
            int16_t tecla = static_cast<int16_t>(k);
            cUtlGeral().ValidaInteiro(tecla);
            k = tecla;
        };
    txt_loja.LostFocus = [this] {
        if (!rt::IsNumeric(rt::Variant(txt_loja.Text())) || rt::Trim(txt_loja.Text()).empty()) txt_loja.SetFocus();
    };
    // Selected, so what the user types replaces the word.
    txt_inscricao_estadual.KeyPress = [this](int&) {
        // Only an empty box gets the word. Without this test, each further key would replace the
        // registration being typed.
        if (!txt_inscricao_estadual.Text().empty()) return;
        txt_inscricao_estadual.SetText("ISENTO");
        txt_inscricao_estadual.SelectAll();
    };
    // In this order: the document is first put into its final mask, then its digits decide whether
    // the lookup button shows.
    msk_cgc.LostFocus = [this] {
        Protege("msk_cgc_LostFocus", [&] {
            FormataDocumento();
            HabilitarConsultaCNPJNaReceita();
        });
    };
    chk_Nfe.Click = [this] { ugbInformacoesNFe.SetEnabled(chk_Nfe.IsChecked()); };
    chk_NFSEletronica.Click = [this] { ugbInformacoesNFSe.SetEnabled(chk_NFSEletronica.IsChecked()); };
    chk_optante_tare.Click = [this] {
        Protege("chk_optante_tare_Click", [&] { txt_observacao_tare.SetEnabled(chk_optante_tare.IsChecked()); });
    };
    // The SPED group depends on the regime, so a new choice updates it at once, as PreencheTela
    // does after showing a company.
    cbcRegimeTributario.Click = [this] { HabilitaDesabilitaDadosSpeed(); };
    cmd_adicionar.Click = [this] { AdicionaImagem(); };
    // Both have to go: with the picture alone cleared, the next save would still store the path
    // left in Text1.
    cmd_remover.Click = [this] {
        Text1.SetText("");
        foto.ClearPicture();
    };
    usbConsultaCNPJReceita.Click = [this] { ConsultaCNPJReceita(); };
}

// --- Life cycle ---

cCtrlCadastroEmpresas& cadastro_empresa::Controlador() {
    // Created on first use and kept, so the whole screen works with one controller. Form_Unload
    // releases it, and a later call would create a new one.
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroEmpresas>();
    return *ctrl_;
}

// Gives 0 when no logged company was loaded, so callers need no null test of their own.
int32_t cadastro_empresa::CodigoEmpresaLogada() const { return logada_ ? logada_->Codigo : 0; }

void cadastro_empresa::Form_Load() {
    cTelaCadastroTeclas::Form_Load();
    Protege("Form_Load", [&] {
        // Starts afresh with each load, because PreencheTela sets it when another company is shown
        // and nothing else clears it.
        replicadorOculto_ = false;
        cUtilitariosCadastros utilitarios;
        logada_ = utilitarios.CarregaDominioProblemaEmpresa();
        // The parameters belong to the company, so it is loaded first. Without one they are not
        // fetched here, and Gravar takes 0 for the missing setting.
        if (logada_) parametros_ = utilitarios.CarregaDominioProblemaParametrosSistema(logada_);
        auto usuario = utilitarios.CarregaDominioProblemaUsuario();
        // Before CarregaEmpresaLogada at the end, which selects entries in these lists and would
        // find them empty.
        PopularListas();
        // Registers the entry under the logged company's code, which is why logada_ is loaded
        // earlier. Form_Unload registers the exit the same way.
        Controlador().RegistraEntradaSaidanaTela(true, CodigoEmpresaLogada());
        // Without a user the frame keeps the hidden state given by Desenha.
        if (usuario && usuario->TipoAcesso == 1) frm_replicador.SetVisible(true);
        // The screen opens for reading; the fields become editable through Inserir or Alterar.
        HabilitaEdicao(false);
        // Brings both groups into line with their check boxes even when no company is found to be
        // shown below.
        ugbInformacoesNFe.SetEnabled(chk_Nfe.IsChecked());
        ugbInformacoesNFSe.SetEnabled(chk_NFSEletronica.IsChecked());
        CarregaEmpresaLogada();
    });
}

void cadastro_empresa::Form_Unload(int&) {
    // Comes before the resets: it needs the controller, and the code that becomes 0 once logada_
    // is gone.
    Protege("Form_Unload", [&] { Controlador().RegistraEntradaSaidanaTela(false, CodigoEmpresaLogada()); });
    ctrl_.reset();
    logada_.reset();
    parametros_.reset();
    exibida_.reset();
}

// Entries are more than captions here. Their leading characters, their positions or their item
// data are stored and searched elsewhere in this class, so an entry reworded or moved can change
// what is saved. Each list is cleared first, so filling it again does not double it.
void cadastro_empresa::PopularListas() {
    cbo_uf.Clear();
    for (const std::string& uf : cUtlPessoa::CodigosEstado()) cbo_uf.AddItem(uf);
    Protege("PopularComboAtividadeEmpresa", [&] {
        cboAtividadeEmpresa.Clear();
        // The first two characters are the stored code: PreencheObjeto saves "09" for the last
        // entry, and ObterIndiceAtividadeEmpresa finds it again by them.
        for (const char* a : {"00 - Industrial - Transformação", "01 - Industrial - Beneficiamento",
                              "02 - Industrial - Montagem", "03 - Industrial - Acondicionamento ou Reacondicionamento",
                              "04 - Industrial - Renovação ou Recondicionamento",
                              "05 - Equiparado a industrial - Por opção",
                              "06 - Equiparado a industrial - Importação Direta",
                              "07 - Equiparado a industrial - Por lei específica",
                              "08 - Equiparado a industrial - Não enquadrado nos códigos 05, 06 ou 07", "09 - Outros"})
            cboAtividadeEmpresa.AddItem(a);
    });
    CmbContigencia.Clear();
    // The order is relied on twice. SCAN must stay second, since ModoTrabalhoNF recognises it as
    // entry 1 counted from 0, and PreencheTela maps "1", "3", "4" and "5" to these positions.
    for (const char* m : {"1 - Normal", "3 - SCAN", "4 - DPEC", "5 - FS-DA"}) CmbContigencia.AddItem(m);
    cbcRegimeTributario.Clear();
    const char* regimes[] = {"1 - Simples Nacional", "2 - Simples Nacional - Excesso de sublimite (receita bruta)",
                             "3 - Lucro Presumido", "4 - Lucro Real", "5 - Lucro Arbitrario"};
    // The item data is the position plus 1 and equals the digit in the text. All three must agree:
    // saving reads the item data, showing selects the code minus 1, and other methods read the
    // digit. Code 3 is position 2, "3 - Lucro Presumido".
    for (int i = 0; i < 5; ++i) cbcRegimeTributario.AddItem(regimes[i], i + 1);
    // The same starting entry as in LimpaTela, "3 - Lucro Presumido".
    cbcRegimeTributario.SetListIndex(2);
    cbo_incidenciatributaria.Clear();
    // The first character is what gets saved, and PreencheTela selects the saved value minus 1, so
    // the entries have to stay numbered from 1 without gaps.
    for (const char* i : {"1- Regime não cumulativo", "2- Regime cumulativo", "3- Regime cumulativo e não-cumulativo"})
        cbo_incidenciatributaria.AddItem(i);
    cbo_incidenciatributaria.SetListIndex(0);
    cbo_indicadorapropriacaocredito.Clear();
    for (const char* i : {"1-Método Apropriação Direta", "2-Método Rateio Proporcional"})
        cbo_indicadorapropriacaocredito.AddItem(i);
    cbo_indicadorapropriacaocredito.SetListIndex(0);
    ucbOptanteSN.Clear();
    // The codes jump from 3 to 7, so position and code do not go together; both ways use the item
    // data. Code 7, for instance, is at position 3.
    for (auto [texto, codigo] : std::vector<std::pair<const char*, int>>{{"Sim", 1},
                                                                         {"Não", 2},
                                                                         {"SIMEI (Exclusivo do padrão INFISC)", 3},
                                                                         {"Simples Federal(Alíquota 1,0%)", 7},
                                                                         {"Simples Federal(Alíquota 0,5%)", 8},
                                                                         {"Simples Municipal NFPAULISTANA", 9}})
        ucbOptanteSN.AddItem(texto, codigo);
    ucbOptanteSN.SetListIndex(0);
    ucbIncCult.Clear();
    // These codes happen to follow the positions, but they too are looked up by item data, so an
    // entry can be moved as long as it keeps its code.
    for (auto [texto, codigo] : std::vector<std::pair<const char*, int>>{{"Sim", 1},
                                                                         {"Não", 2},
                                                                         {"Opt SN em início de atividade", 3},
                                                                         {"Programa Minha Casa Minha Vida", 4}})
        ucbIncCult.AddItem(texto, codigo);
    ucbIncCult.SetListIndex(0);
    Protege("PopularComboRegimeEspecialTributacao", [&] {
        cbo_RegimeEspecialTributacao.Clear();
        const char* regimesEspeciais[] = {"Microempresa municipal",
                                          "Estimativa",
                                          "Sociedade de profissionais",
                                          "Cooperativa",
                                          "Microempresário Individual (MEI)",
                                          "Microempresário e Empresa de Pequeno Porte (ME EPP)",
                                          "Optante pelo Simples Nacional",
                                          "Tributação Normal",
                                          "Autônomo",
                                          "Variável",
                                          "Lucro Real",
                                          "Lucro Presumido",
                                          "Sociedade de Profissionais Pessoa Jurídica"};
        // Numbers the entries 1 to 13 in their order in the array. The 13 is written by hand and
        // must be the array's length: an entry added above needs it raised, and one put in the
        // middle would shift the codes of those after it.
        for (int i = 0; i < 13; ++i) cbo_RegimeEspecialTributacao.AddItem(regimesEspeciais[i], i + 1);
        cbo_RegimeEspecialTributacao.SetListIndex(0);
    });
}

void cadastro_empresa::CarregaEmpresaLogada() {
    std::shared_ptr<rt::Collection> encontradas;
    Controlador().Pesquisar(cUtlGeral().RetornaCodigoEmpresaLogada(), encontradas);
    // The collection counts from 1, so the first company found is item 1. Without a result the
    // screen stays as it is.
    if (encontradas && encontradas->Count() > 0) PreencheTela(encontradas->ItemAs<cDPEmpresas>(rt::Variant(int32_t{1})));
}

// --- States and buttons ---

void cadastro_empresa::HabilitaEdicao(bool editar) { EntraModo(editar ? Modo::Edicao : Modo::Navegacao); }

void cadastro_empresa::AoAlternarEdicao(bool editando) {
    // Works on whole frames, so the fields of the three tabs open and close together without a
    // list of them here.
    for (ui::Frame* f : {&frm_dados, &frm_documentofiscal, &frm_tributacao}) f->SetEnabled(editando);
    // A stored company keeps its code: another code typed in would have the
    // update write this screen, with initial counters, over that company.
    txt_codigo.SetLocked(editando && bolAlterar_);
}

void cadastro_empresa::Pesquisar() {
    auto consulta = ui::New<consulta_empresa>();
    // Being modal, it returns after the lookup is closed, and the choice can be read on the next
    // line. Leaving without a choice keeps the current company on the screen.
    consulta->Show(ui::Modality::Modal);
    if (consulta->DPEmpresaSelecionada) PreencheTela(consulta->DPEmpresaSelecionada);
}

void cadastro_empresa::Inserir() {
    // Also drops exibida_, so the new company cannot take over the counters of the one shown
    // before.
    LimpaTela();
    // Set before HabilitaEdicao, which leaves the code open for typing only when this is false.
    bolAlterar_ = false;
    HabilitaEdicao(true);
    Foca(txt_codigo);
}

void cadastro_empresa::Alterar() {
    if (rt::Trim(txt_codigo.Text()).empty()) {
        Avisa("Primeiro busque uma Empresa para alterar!");
        return;
    }
    // Set before the change of mode, so that AoAlternarEdicao locks the code of the stored
    // company.
    bolAlterar_ = true;
    HabilitaEdicao(true);
}

void cadastro_empresa::Excluir() { ExcluirEmpresa(); }

void cadastro_empresa::Cancelar() {
    // Kept aside because LimpaTela releases exibida_. Showing the company again undoes the typing
    // and marks it as stored once more. During an insertion there is none to keep, and the screen
    // stays cleared.
    const auto mantida = exibida_;
    LimpaTela();
    if (mantida) PreencheTela(mantida);
    HabilitaEdicao(false);
}

// The key only leaves editing: what was typed stays on the screen.
void cadastro_empresa::CancelarPelaTecla() { HabilitaEdicao(false); }

void cadastro_empresa::Salvar() {
    // Without a code nothing is read or stored, and the screen stays in editing.
    if (rt::Trim(txt_codigo.Text()).empty()) return;
    Gravar();
    HabilitaEdicao(false);
}

void cadastro_empresa::Gravar() {
    Protege("Salvar", [&] {
        // A separate object for each save: the company in exibida_ is still needed unchanged, as
        // the source of the values without a box.
        auto empresa = std::make_shared<cDPEmpresas>();
        // False means a value was refused or an error stopped the reading, so a half-filled
        // company does not reach the controller.
        if (!PreencheObjeto(empresa)) return;
        const uint8_t buscaOrcamento = parametros_ ? parametros_->BuscaOrcamento : 0;
        // After a stored insertion the screen is cleared for the next company, while an update
        // leaves its company in view. lOrcamentoAnt_ is the quote number read when the company was
        // shown.
        if (Controlador().AtualTabe(buscaOrcamento, bolAlterar_, lOrcamentoAnt_, empresa) && !bolAlterar_) LimpaTela();
    });
}

void cadastro_empresa::ExcluirEmpresa() {
    if (rt::Trim(txt_codigo.Text()).empty()) {
        Avisa("Primeiro busque uma Empresa para alterar!");
        return;
    }
    // Asked after the check for a code and before anything is deleted; a no leaves both the record
    // and the screen untouched.
    if (!Confirma("Deseja excluir este registro?")) return;
    // Deletes by the number at the start of the code box. The screen is cleared when this succeeds
    // and keeps the company when it does not.
    if (Controlador().Excluir(Inicial(txt_codigo), txt_nome.Text())) {
        Avisa("Registro Excluido com Sucesso!");
        LimpaTela();
    } else {
        Avisa("Houve um Problema na exclusão do Registro!");
    }
}

// --- Showing, clearing and reading a company ---

void cadastro_empresa::Etapa(const std::function<void()>& corpo) {
    // An error ends its own step alone: the lines after it in the same step are skipped, and the
    // next step still runs. So lines that depend on each other belong in one step, and a line that
    // may fail on odd data is better kept apart.
    try {
        corpo();
    } catch (const std::exception&) {
        // A step that cannot be shown is left as it is; the next one runs.
    }
}

void cadastro_empresa::PreencheTela(const std::shared_ptr<cDPEmpresas>& empresa) {
    // Leaves the screen, and exibida_, as they were.
    if (!empresa) return;
    const cDPEmpresas& e = *empresa;
    // A company shown is taken as a stored one, so saving it is an update. Inserir clears the flag
    // again.
    Etapa([&] { bolAlterar_ = true; });
    // The logged company cannot have this option changed on the screen, but its stored value is
    // still shown and saved.
    Etapa([&] { chk_enviacadastro.SetEnabled(e.Codigo != CodigoEmpresaLogada()); });
    Etapa([&] {
        txt_codigo.SetText(std::to_string(e.Codigo));
        txt_nome.SetText(e.Nome);
        txt_fantasia.SetText(e.Fantasia);
        txtlogradouro.SetText(e.Logradouro);
        txtnumero.SetText(e.Numero);
        txtComplemento.SetText(e.Complemento);
        txt_bairro.SetText(e.Bairro);
        // A company with no city shows an empty box, as it was typed.
        txt_cod_cidade.SetText(e.CodCidade == 0 ? std::string() : std::to_string(e.CodCidade));
        txt_cidade.SetText(e.NomeCidade);
        cbo_uf.SetText(e.Estado);
        msk_cep.SetText(e.CEP);
    });
    Etapa([&] {
        // The document has no kind of its own, so the number of digits decides: 14 is a CNPJ and
        // 11 a CPF. The box is emptied before its mask changes, so the old number is not fitted
        // into the new mask. Another length keeps the mask in use.
        if (e.Cgc.size() == 14) {
            msk_cgc.SetText("");
            msk_cgc.SetMask(kMascaraCNPJ);
            lbl_cnpj.SetCaption("CNPJ");
        } else if (e.Cgc.size() == 11) {
            msk_cgc.SetText("");
            msk_cgc.SetMask(kMascaraCPF);
            lbl_cnpj.SetCaption("CPF");
        }
        msk_cgc.SetText(rt::Left(e.Cgc, 14));
    });
    Etapa([&] {
        txt_modelo.SetText(std::to_string(e.Modelo));
        txt_inscricao_estadual.SetText(e.InscricaoEstadual);
        // Remembered for Gravar, which passes it on beside the company being saved.
        lOrcamentoAnt_ = e.Orcamento;
        txtcontato.SetText(e.Contato);
        MascaraTelefone(msktelefone, e.Telefone);
        MascaraTelefone(mskfax, e.Fax);
        txt_serie.SetText(std::to_string(e.Serie));
        txt_insc_municipal.SetText(e.InscricaoMunicipal);
        txt_insc_junta.SetText(e.InscricaoJunta);
        txt_dolar.SetText(Valor(e.Dolar));
        txt_numero_ip.SetText(e.NumeroIp);
        txt_porta.SetText(std::to_string(e.Porta));
    });
    Etapa([&] {
        // A company without a logo clears both the picture and the path, or those of the company
        // shown before would remain. The return leaves this step, not the method.
        if (rt::Trim(e.Figura).empty()) {
            foto.ClearPicture();
            Text1.SetText("");
            return;
        }
        // The same conversion is applied when the path is saved. The box is filled before the
        // loading, so a path whose file is missing stays on the screen and is not lost by a save.
        Text1.SetText(rt::CStr(cUtlGeral().RetiraCaracterIII(rt::Variant(e.Figura))));
        try {
            foto.LoadPicture(Text1.Text());
        } catch (const rt::Error& erro) {
            // These two error numbers lead to the message that the logo file was not found.
            // Another error is thrown on to Etapa, which ends the step without a message.
            if (erro.Number() != 53 && erro.Number() != 76) throw;
            cErros().Alerta("Arquivo de imagem da logo não localizado!", 64);
        }
    });
    Etapa([&] {
        txt_sequencia.SetText(std::to_string(e.SequenciaCentral));
        chk_central.SetValue(Marcado(e.Central == 1));
        txt_perc_simples.SetText(Valor(e.PercSimples));
        txt_perc_iss_simples.SetText(Valor(e.PercISSSimples));
        if (e.TipoRegTributario == 1 || e.TipoRegTributario == 2) {
            txt_perc_simples.SetEnabled(true);
            txt_perc_iss_simples.SetEnabled(true);
        }
        // Regime codes start at 1 and list positions at 0, so 4 selects position 3, "4 - Lucro
        // Real". A stored 0 gives -1, which is no entry.
        cbcRegimeTributario.SetListIndex(static_cast<int>(e.TipoRegTributario) - 1);
        // The flag is text, so it is read as a number first: a blank one counts as 0 and shows as
        // unchecked.
        chk_Nfe.SetValue(Marcado(rt::Val(e.NotaFiscalEletronica) == 1));
        ugbInformacoesNFe.SetEnabled(chk_Nfe.IsChecked());
        chk_NFSEletronica.SetValue(Marcado(e.NotaServicoEletronica == 1));
    });
    Etapa([&] {
        const std::string tipo = rt::Trim(e.TipoNFe);
        // In the order of the entries PopularListas adds, so "4" selects position 2, "4 - DPEC". A
        // mode that is not among them leaves the selection as it was.
        const char* modos[] = {"1", "3", "4", "5"};
        for (int i = 0; i < 4; ++i)
            if (tipo == modos[i]) CmbContigencia.SetListIndex(i);
        txtSerieScan.SetText(std::to_string(e.SerieNfe));
        txtNumeroNFeSCAN.SetText(std::to_string(e.NumeroContingencia));
        chk_optante_tare.SetValue(Marcado(rt::Val(e.OptanteTare) == 1));
        txt_observacao_tare.SetText(e.ObservacaoTare);
        txt_obs_cliente_tare.SetText(e.ObservacaoClienteTare);
        // The code is text: "2" selects position 1, while a blank one is read as 0 and gives -1,
        // no entry.
        cbo_incidenciatributaria.SetListIndex(static_cast<int>(rt::Val(e.CodIncidenciaTributaria)) - 1);
        txt_email.SetText(e.Email);
        txt_site.SetText(e.Site);
        txtCnae.SetText(std::to_string(e.CodigoCNAE));
    });
    Etapa([&] {
        mdl_migrado::SelecionarComboPorItemData(cbo_RegimeEspecialTributacao, e.regimeEspecialTributacao, 0);
        chk_enviacadastro.SetValue(Marcado(e.EnviaCadastros == 1));
        cboAtividadeEmpresa.SetListIndex(ObterIndiceAtividadeEmpresa(e.AtividadeEmpresa));
        // Found by code, as the positions differ: 9 is at position 5. The value goes back to the
        // company the same way, from the item data.
        ucbOptanteSN.SetListIndex(mdl_migrado::ObterIndiceItemDataCombo(ucbOptanteSN, e.Opt_SN));
        ucbIncCult.SetListIndex(mdl_migrado::ObterIndiceItemDataCombo(ucbIncCult, e.IncCult));
        utxtCmc.SetText(e.CMC);
        utxtCodigoTributarioMunicipio.SetText(e.CodigoTributacaoMunicipio);
        txtIEST.SetText(e.CodigoIest);
    });
    Etapa([&] {
        // After the steps that select the mode and the regime, since both calls read those lists.
        // With a mode other than SCAN this also replaces the SCAN series and number just shown
        // with "0".
        ModoTrabalhoNF();
        HabilitaDesabilitaDadosSpeed();
    });
    Etapa([&] {
        // Stays set until the screen is loaded again, so the replicator frame remains hidden even
        // when the logged company is shown once more.
        if (e.Codigo != CodigoEmpresaLogada()) replicadorOculto_ = true;
        if (replicadorOculto_) frm_replicador.SetVisible(false);
    });
    // A step of its own, so an error in showing the other fields does not keep this list from
    // being set.
    Etapa([&] { cbo_indicadorapropriacaocredito.SetListIndex(static_cast<int>(rt::Val(e.CodApropriacaoCredito)) - 1); });
    Etapa([&] { HabilitarConsultaCNPJNaReceita(); });
    // Outside the steps, so it is set even if one of them failed. From here on Cancelar can
    // restore this company and PreencheObjeto can take its counters.
    exibida_ = empresa;
}

void cadastro_empresa::LimpaTela() {
    // These two come before the protected part, so the screen forgets the company even if clearing
    // a field fails.
    exibida_.reset();
    bolAlterar_ = false;
    Protege("LimpaTela", [&] {
        // Codes and counts become "0" and not blank, because PreencheObjeto reads several of them
        // with Inteiro, which fails on a text that is no number.
        txt_codigo.SetText("0");
        txt_loja.SetText("0");
        for (ui::TextBox* t : {&txt_nome, &txt_fantasia, &txtlogradouro, &txtnumero, &txtComplemento, &txt_bairro,
                               &txt_cod_cidade, &txt_cidade, &txt_inscricao_estadual, &txt_insc_municipal,
                               &txt_insc_junta, &txtcontato, &txt_email, &txt_site, &Text1, &txt_observacao_tare,
                               &txt_obs_cliente_tare, &txt_numero_ip})
            t->SetText("");
        msk_cep.SetText("");
        msk_cgc.SetText("");
        // The last company may have left the CPF mask and caption here, so a cleared screen goes
        // back to the CNPJ.
        msk_cgc.SetMask(kMascaraCNPJ);
        lbl_cnpj.SetCaption("CNPJ");
        // Empty, in the mask of an 11-digit number.
        for (ui::MaskEdBox* m : {&msktelefone, &mskfax}) {
            MascaraTelefone(*m, "00000000000");
            m->SetText("");
        }
        foto.ClearPicture();
        for (ui::CheckBox* c : {&chk_Nfe, &chk_NFSEletronica, &chk_optante_tare, &chk_enviacadastro})
            c->SetValue(ui::vbUnchecked);
        txt_obs_cliente_tare.SetEnabled(true);
        txt_modelo.SetText("0");
        txt_serie.SetText("0");
        txtSerieScan.SetText("0");
        txtNumeroNFeSCAN.SetText("0");
        txtCnae.SetText("0");
        txt_dolar.SetText(Valor(rt::Currency()));
        txt_porta.SetText(kPortaPadrao);
        // These two start from the logged company's values, or unchecked and 0 when there is none.
        chk_central.SetValue(Marcado(logada_ && logada_->Central == 1));
        txt_sequencia.SetText(std::to_string(logada_ ? logada_->SequenciaCentral : 0));
        txt_perc_simples.SetText(Valor(rt::Currency()));
        txt_perc_iss_simples.SetText(Valor(rt::Currency()));
        // Closed to match the regime chosen below, position 2, which is not a Simples Nacional
        // one.
        txt_perc_simples.SetEnabled(false);
        txt_perc_iss_simples.SetEnabled(false);
        for (ui::ComboBox* c : {&CmbContigencia, &cbo_incidenciatributaria, &cbo_indicadorapropriacaocredito,
                                static_cast<ui::ComboBox*>(&cbo_RegimeEspecialTributacao), &cboAtividadeEmpresa})
            c->SetListIndex(0);
        // Not part of the loop above because its starting entry is the third and not the first.
        cbcRegimeTributario.SetListIndex(2);
        // Comes after the document box was emptied, so the lookup button is hidden.
        HabilitarConsultaCNPJNaReceita();
    });
}

bool cadastro_empresa::PreencheObjeto(std::shared_ptr<cDPEmpresas>& empresa) {
    // Turns true on the last line of the work, so each early return, and an error on the way, is
    // reported as not read.
    bool feito = false;
    Protege("PreencheObjeto", [&] {
        // The typed amount and rates first: one refused names its box and
        // nothing of the company changes.
        const auto dolar = numero_caixa::Le(txt_dolar, numero_digitado::Valor("Dolar do Dia").Opcional());
        if (!dolar.Aceita()) return;
        // A percentage may be left blank: it is accepted without a value and stored as zero by
        // moeda below.
        const auto percSimples = numero_caixa::Le(txt_perc_simples, numero_digitado::Percentual("% ICMS S.Simples").Opcional());
        if (!percSimples.Aceita()) return;
        const auto percIss = numero_caixa::Le(txt_perc_iss_simples, numero_digitado::Percentual("% ISS S.Simples").Opcional());
        if (!percIss.Aceita()) return;
        // A code or count past its member is named here, never an overflow
        // below; a text that is no number keeps its own rule there. None of
        // these is below zero (a store -1, a model, series or invoice number
        // -1, a port -5432 were stored), and a port is a TCP port.
        const std::tuple<ui::TextBox*, const char*, int64_t, int64_t> inteiros[] = {
            {&txt_codigo, "Código", 0, INT32_MAX},          {&txt_loja, "BD", 0, INT32_MAX},
            {&txt_modelo, "Modelo", 0, INT32_MAX},
            {&txt_serie, "Série", 0, INT32_MAX},            {&txtSerieScan, "Série SCAN", 0, INT32_MAX},
            {&txtNumeroNFeSCAN, "Nº NFe SCAN", 0, INT32_MAX}, {&txtCnae, "Código CNAE", INT32_MIN, INT32_MAX},
            {&txt_porta, "Porta", 0, 65535},
            {&txt_sequencia, "Nº Incremental dos IDs", 0, INT16_MAX},
        };
        // The limits are those of the members written below. "40000" as the increment is refused
        // here under its caption; the 16-bit conversion further down would make it -25536. A port
        // of "70000" is refused in the same way, being above 65535.
        for (const auto& [caixa, nome, minimo, maximo] : inteiros)
            if (!numero_caixa::Cabe(*caixa, rt::Val(caixa->Text()), nome, minimo, maximo)) return;
        // Has to run before the state is read below, since confirming the city rewrites cbo_uf. No
        // value means the city was refused and ends the reading, while 0 is a valid answer: a
        // company without a city.
        const auto cidade = CidadeParaGravar();
        if (!cidade) return;
        // An accepted blank carries no value and becomes a zero amount.
        const auto moeda = [](const numero_digitado::Leitura& l) { return l.valor ? l.valor->ToCurrency() : rt::Currency(); };
        auto& e = *empresa;
        // Two kinds of number are read from here on. Inteiro demands a number and raises an error
        // otherwise, as for the code, model and CNAE; Inicial takes the digits at the start, or 0,
        // as for the store, series and port.
        e.Codigo = Inteiro(txt_codigo);
        e.Loja = Inicial(txt_loja);
        e.Nome = txt_nome.Text();
        e.Fantasia = txt_fantasia.Text();
        e.Bairro = txt_bairro.Text();
        e.Logradouro = txtlogradouro.Text();
        e.Numero = txtnumero.Text();
        e.Complemento = txtComplemento.Text();
        e.Estado = cbo_uf.Text();
        // ClipText gives the digits without the signs of the mask. PreencheTela counts on this for
        // the document, whose kind it tells by a length of 14 or 11.
        e.CEP = msk_cep.ClipText();
        e.Cgc = msk_cgc.ClipText();
        e.InscricaoEstadual = txt_inscricao_estadual.Text();
        e.InscricaoMunicipal = txt_insc_municipal.Text();
        e.InscricaoJunta = txt_insc_junta.Text();
        e.Modelo = Inteiro(txt_modelo);
        e.Contato = txtcontato.Text();
        e.Telefone = msktelefone.ClipText();
        e.Fax = mskfax.ClipText();
        e.Serie = Inicial(txt_serie);
        e.Dolar = moeda(dolar);
        e.NumeroIp = txt_numero_ip.Text();
        e.Figura = rt::CStr(cUtlGeral().RetiraCaracterIII(rt::Variant(Text1.Text())));
        // Has no box: the version is the logged company's, also for another company, and empty
        // when none was loaded.
        e.Versao = logada_ ? logada_->Versao : std::string();
        e.SequenciaCentral = static_cast<int16_t>(rt::Val(txt_sequencia.Text()));
        e.Central = static_cast<int16_t>(chk_central.IsChecked() ? 1 : 0);
        // Takes the code tied to the entry and not its position, which is one lower.
        e.TipoRegTributario = static_cast<uint8_t>(cbcRegimeTributario.ItemData(cbcRegimeTributario.ListIndex()));
        e.Porta = Inicial(txt_porta);
        e.PercSimples = moeda(percSimples);
        e.PercISSSimples = moeda(percIss);
        e.NotaFiscalEletronica = Marca(chk_Nfe);
        e.NotaServicoEletronica = chk_NFSEletronica.IsChecked() ? 1 : 0;
        e.CodCidade = *cidade;
        // The mode is the first character of the entry: "3 - SCAN" is stored as "3".
        e.TipoNFe = rt::Left(CmbContigencia.Text(), 1);
        e.SerieNfe = Inteiro(txtSerieScan);
        e.NumeroContingencia = Inteiro(txtNumeroNFeSCAN);
        e.OptanteTare = Marca(chk_optante_tare);
        e.ObservacaoTare = txt_observacao_tare.Text();
        e.ObservacaoClienteTare = txt_obs_cliente_tare.Text();
        e.CodigoCNAE = Inteiro(txtCnae);
        e.CodigoIest = txtIEST.Text();
        e.CodIncidenciaTributaria = rt::Left(cbo_incidenciatributaria.Text(), 1);
        e.CodApropriacaoCredito = rt::Left(cbo_indicadorapropriacaocredito.Text(), 1);
        e.Email = txt_email.Text();
        e.Site = txt_site.Text();
        e.regimeEspecialTributacao = static_cast<int16_t>(
            cbo_RegimeEspecialTributacao.ItemData(cbo_RegimeEspecialTributacao.ListIndex()));
        e.EnviaCadastros = chk_enviacadastro.IsChecked() ? 1 : 0;
        e.Opt_SN = static_cast<int16_t>(ucbOptanteSN.ItemData(ucbOptanteSN.ListIndex()));
        e.IncCult = static_cast<int16_t>(ucbIncCult.ItemData(ucbIncCult.ListIndex()));
        e.CMC = utxtCmc.Text();
        e.CodigoTributacaoMunicipio = utxtCodigoTributarioMunicipio.Text();
        // Two characters, as the codes run from "00" to "09"; the other lists above need just one.
        e.AtividadeEmpresa = rt::Left(cboAtividadeEmpresa.Text(), 2);

        // What the screen does not show. A stored company keeps what it has
        // (its quote, invoice, service and RPS counters, its check dates):
        // the update writes these columns, and the initial values would
        // restart the store's numbering.
        const bool mantem = bolAlterar_ && exibida_ && exibida_->Codigo == e.Codigo;
        if (mantem) {
            const cDPEmpresas& a = *exibida_;
            // A member of the company without a box on the screen belongs in both branches: copied
            // here, given its first value below. Left out here, an update would replace the stored
            // value with the new object's default.
            e.PedidoIndustria = a.PedidoIndustria;
            e.NotaFiscal = a.NotaFiscal;
            e.Orcamento = a.Orcamento;
            e.ConsumidorFinal = a.ConsumidorFinal;
            e.Download = a.Download;
            e.Observacao = a.Observacao;
            e.VerificaBd = a.VerificaBd;
            e.NotaServico = a.NotaServico;
            e.NumeracaoRps = a.NumeracaoRps;
            e.UltimoContrato = a.UltimoContrato;
            e.VerificaEstoque = a.VerificaEstoque;
            e.Backup = a.Backup;
            e.PedidoConsignacao = a.PedidoConsignacao;
            e.ModeloNfServico = a.ModeloNfServico;
            e.SerieNfServico = a.SerieNfServico;
        } else {
            // First values of a new company: its numberings start at 0.
            e.PedidoIndustria = "0";
            e.NotaFiscal = 0;
            e.Orcamento = 0;
            e.ConsumidorFinal = 0;
            e.Download = 0;
            e.Observacao.clear();
            e.VerificaBd = "0";
            e.NotaServico = 0;
            e.NumeracaoRps = 0;
            e.UltimoContrato = 0;
            // A fixed early date for the stock check, while the backup date below starts at the
            // current day.
            e.VerificaEstoque = rt::DateSerial(1900, 1, 1);
            e.Backup = rt::Today();
            e.PedidoConsignacao = 0;
            e.ModeloNfServico = "0";
            e.SerieNfServico = "0";
        }
        // What was just read becomes the company in view, so a second save of the same code finds
        // the counters here.
        exibida_ = empresa;
        feito = true;
    });
    return feito;
}

// --- Field helpers ---

void cadastro_empresa::MascaraTelefone(ui::MaskEdBox& campo, const std::string& digitos) {
    // Emptied first, so the old number is not fitted into the new mask; the digits go in last,
    // under the mask made for them. LimpaTela uses this with eleven zeros just to get that mask.
    campo.SetText("");
    campo.SetMask(cUtlGeral().FormataTelefone(digitos, 1));
    campo.SetText(digitos);
}

void cadastro_empresa::FormataDocumento() {
    // Taken before the box is emptied, since they decide the mask and are put back at the end.
    const std::string digitos = msk_cgc.ClipText();
    // Eleven digits are a CPF unless the company issues electronic invoices. With chk_Nfe checked,
    // the same eleven digits keep the CNPJ mask and caption.
    const bool cpf = digitos.size() == 11 && !chk_Nfe.IsChecked();
    msk_cgc.SetText("");
    msk_cgc.SetMask(cpf ? kMascaraCPF : kMascaraCNPJ);
    lbl_cnpj.SetCaption(cpf ? "CPF" : "CNPJ");
    msk_cgc.SetText(digitos);
}

int cadastro_empresa::ObterIndiceAtividadeEmpresa(const std::string& codigo) const {
    // The answer for a code that is not in the list, so such a company shows the first entry,
    // "00".
    int indice = 0;
    ProtegeChamada("Module 1 - ObterIndiceAtividadeEmpresa", [&] {
        for (int i = 0; i < cboAtividadeEmpresa.ListCount(); ++i)
            if (rt::Left(cboAtividadeEmpresa.List(i), 2) == codigo) {
                indice = i;
                // Ends the search at the first match; it leaves the inner function, and the index
                // found is returned below.
                return;
            }
    });
    return indice;
}

void cadastro_empresa::ModoTrabalhoNF() {
    Protege("ModoTrabalhoNF", [&] {
        // SCAN is recognised as the second entry of the list. The count is tested first, so that
        // entry 1 is not asked for while the list is still empty.
        const bool scan = CmbContigencia.ListCount() > 1 && CmbContigencia.Text() == CmbContigencia.List(1);
        if (!scan) {
            // Zeroed as well as disabled, so a series or number typed under SCAN is not saved with
            // another mode.
            txtSerieScan.SetText("0");
            txtNumeroNFeSCAN.SetText("0");
        }
        txtSerieScan.SetEnabled(scan);
        txtNumeroNFeSCAN.SetEnabled(scan);
    });
}

void cadastro_empresa::HabilitaDesabilitaDadosSpeed() {
    // Regimes 3, 4 and 5 open the SPED group. 1 and 2, the Simples Nacional ones, close it, and so
    // does an empty selection, which is read as 0.
    Protege("HabilitaDesabilitaDadosSpeed",
            [&] { frm_dadossped.SetEnabled(rt::Val(rt::Left(cbcRegimeTributario.Text(), 1)) >= 3); });
}

void cadastro_empresa::BuscaCidade() {
    Protege("txt_cod_cidade_KeyPress", [&] {
        auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (!display) return;
        auto cidade = std::make_shared<cDPCidades>();
        // The lookup starts from the code typed, or from 0 when the box has none, and brings its
        // answer back in the same object.
        cidade->Codigo = Inicial(txt_cod_cidade);
        // Without a city chosen the three fields keep what they had, and the focus does not move.
        if (!display->ConsultaCidade(false, cidade, false, false) || !cidade) return;
        txt_cod_cidade.SetText(std::to_string(cidade->Codigo));
        txt_cidade.SetText(cidade->Descricao);
        cbo_uf.SetText(cidade->Estado);
        // This also runs from the CNPJ lookup, not just from Enter, so the box is tested before it
        // is given the focus.
        if (msk_cep.Enabled() && msk_cep.Visible()) msk_cep.SetFocus();
    });
}

std::optional<int32_t> cadastro_empresa::CidadeParaGravar() {
    // Three kinds of answer leave this method: 0 for a company without a city, a code that the
    // lookup confirmed, and no value when saving has to stop. A blank box is the first kind.
    if (rt::Trim(txt_cod_cidade.Text()).empty()) return 0;
    const auto lido = numero_caixa::Le(txt_cod_cidade, numero_digitado::Inteiro("Cidade", INT32_MIN, INT32_MAX));
    if (!lido.Aceita()) return std::nullopt;
    const auto codigo = static_cast<int32_t>(lido.valor->ToInt64());
    // A typed 0 means the same as an empty box, and is not looked up.
    if (codigo == 0) return 0;
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    auto cidade = std::make_shared<cDPCidades>();
    cidade->Codigo = codigo;
    // An inactive city still is the city a stored company names.
    if (!display || !display->ConsultaCidade(false, cidade, true, false) || !cidade || cidade->Codigo != codigo) {
        if (txt_cod_cidade.CanTakeFocus()) txt_cod_cidade.SetFocus();
        return std::nullopt;
    }
    // Name and state follow the confirmed code. PreencheObjeto reads the state after this, so the
    // stored state is the one of the stored city.
    txt_cidade.SetText(cidade->Descricao);
    cbo_uf.SetText(cidade->Estado);
    return codigo;
}

void cadastro_empresa::AdicionaImagem() {
    Protege("cmd_adicionar_Click", [&] {
        // Leaving the dialog without a file keeps the current logo and its path.
        if (!chamaarquivo.ShowOpen()) return;
        Text1.SetText(chamaarquivo.FileName);
        foto.LoadPicture(Text1.Text());
    });
}

void cadastro_empresa::HabilitarConsultaCNPJNaReceita() {
    Protege("HabilitarConsultaCNPJNaReceita", [&] {
        const std::string digitos = rt::Trim(msk_cgc.ClipText());
        // A box showing just the 14 placeholders counts as empty, and hides the button like an
        // empty one.
        if (digitos.empty() || digitos == std::string(14, '_')) {
            usbConsultaCNPJReceita.SetVisible(false);
        } else if (digitos.size() == 14) {
            // With all 14 digits present, their check digits decide, so the lookup is offered for
            // a well-formed number. Other lengths leave the button as it is.
            usbConsultaCNPJReceita.SetVisible(cUtlPessoa().CalculaDigitoCGC(digitos));
        }
    });
}

void cadastro_empresa::ConsultaCNPJReceita() {
    Protege("usbConsultaCNPJReceita_Click", [&] {
        auto ponte = cCrdChamadoDotNet().CrieChamadorPontoNet();
        if (!ponte) return;
        std::string cnpj = msk_cgc.ClipText();
        auto r = ponte->AbrirConsultaCNPJReceita(cnpj);
        // Without an answer, or with one that has no company name, nothing on the screen is
        // touched.
        if (!r || rt::Trim(r->RazaoSocial).empty()) return;
        msk_cgc.SetText(r->NumeroDaInscricao);
        txt_nome.SetText(r->RazaoSocial);
        txt_fantasia.SetText(r->NomeFantasia);
        txtlogradouro.SetText(r->Endereco);
        // The answer may lack a number or say "S/N"; the number already in the box is kept then.
        // The complement is treated alike when blank.
        if (!rt::Trim(r->Numero).empty() && rt::Trim(r->Numero) != "S/N") txtnumero.SetText(r->Numero);
        if (!rt::Trim(r->Complemento).empty()) txtComplemento.SetText(r->Complemento);
        std::string cidade = r->Cidade, uf = r->UF;
        const int32_t codigo = cCtrlCadCidades().ObtenhaCodigoCidadePelaDescricao(cidade, uf);
        // Written before BuscaCidade is called, which reads the code from this box. An unknown
        // city leaves the box empty, and saving takes that as no city.
        txt_cod_cidade.SetText(codigo == 0 ? std::string() : std::to_string(codigo));
        if (codigo == 0)
            cErros().Alerta("Cidade não localizada!\r\nVerifique o seu cadastro ou faça a consulta manual.", 64);
        else
            BuscaCidade();
        // Comes after the city step, so the postal code on the screen is the one from the answer.
        msk_cep.SetText(r->CEP);
        txt_bairro.SetText(r->Bairro);
        // Replaced only when the answer has a phone, which is written with a 0 in front; otherwise
        // the number in the box stays.
        if (!rt::Trim(r->Telefones).empty()) msktelefone.SetText("0" + r->Telefones);
    });
}

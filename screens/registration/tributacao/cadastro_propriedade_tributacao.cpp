/*
 * Runs the form that edits one tax property: the rates, situation codes and message for a billing
 * form, a state and a product taxation. The constructor wires the controls, Form_Load fills the
 * lists, and Form_Activate then loads the property in lngIDPropTributacao or clears the screen for
 * a new one. PreencheObjetoDP carries the screen into propriedade_, and AtualizaTela brings a
 * found record back to the screen. bolAlterar_ is true once a record has been read or saved, and
 * Salvar passes it to the controller. The lists must be filled before a record is shown, because
 * combo entries are selected by their text.
 */
#include <screens/registration/tributacao/cadastro_propriedade_tributacao.h>

#include <controllers/cadastros/cCtrlPropTributacao.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <core/cUtlPessoa.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/faturamento/cDPAliquotas.h>
#include <domain/faturamento/cDPCadastroTributacao.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/faturamento/cDPMensagemTributacao.h>
#include <domain/faturamento/cDPPropTributacao.h>
#include <domain/resultados/dtoTelasConsulta.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/tributacao/CodigosFiscais.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Currency.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <rt/Variant.h>
#include <ui/Keys.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Base reductions take four decimal places and the other rates two. The 0 before the point keeps a
// leading zero, so a half shows as 0 and two decimals, not as a bare fraction.
constexpr const char* kQuatroCasas = "##,###,##0.0000";
constexpr const char* kDuasCasas = "##,###,##0.00";

// The first two characters of each entry are the state code that DuasLetras cuts out and the
// property stores, so a new entry must begin with its two letters. EX is left out when launching
// to all states.
const char* const kEstados[] = {
    "AC-Acre",          "AL-Alagoas",       "AM-Amazonas",         "AP-Amapá",         "BA-Bahia",
    "DF-Destrito Federal", "CE-Ceará",      "ES-Espírito Santo",   "GO-Goiás",         "MA-Maranhão",
    "MT-Mato Grosso",   "MS-Mato Grosso do Sul", "MG-Minas Gerais", "PA-Pará",         "PB-Paraíba",
    "PE-Pernambuco",    "PR-Paraná",        "PI-Piauí",            "RJ-Rio de Janeiro", "RN-Rio Grande do Norte",
    "RS-Rio Grande do Sul", "RR-Roraima",   "RO-Rondônia",         "SC-Santa Catarina", "SP-São Paulo",
    "SE-Sergipe",       "TO-Tocantins",     "EX-Exterior"};

struct Variavel {
    const char* nome;
    const char* marcador;
};
// The names are both the entries of the combo and the keys ConverterMarcador looks for, so one
// more pair here is enough to offer another variable. The message keeps the marker itself; no
// value is put in its place on this screen.
const Variavel kVariaveis[] = {{"Valor Total dos Produtos", "&TotalProdutos&"},
                               {"Dedução Imposto Dispensado", "&DeducaoImposto&"},
                               {"Valor Total da Nota", "&TotalNota&"}};

// The match is exact, including case and accents. A name that is not in the table, or an empty
// one, gives an empty text.
std::string ConverterMarcador(const std::string& nome) {
    for (const Variavel& v : kVariaveis)
        if (nome == v.nome) return v.marcador;
    return {};
}

// Cuts bytes, not characters, which works because the state codes are plain letters. An empty text
// gives an empty result, as position 0 is valid even there.
std::string DuasLetras(const std::string& texto) { return texto.substr(0, 2); }

// The item data of the selected entry, 0 without one.
int16_t CodigoSelecionado(const ui::ComboBox& combo) {
    // Without a selection ListIndex is negative, so it is tested before ItemData is read. The code
    // is narrowed to 16 bits, so codes in the lists must not pass 32767.
    return combo.ListIndex() < 0 ? int16_t{0} : static_cast<int16_t>(combo.ItemData(combo.ListIndex()));
}

// An empty box reads 0; any other text must be a number (else error 13).
rt::Currency Moeda(const std::string& texto) {
    // Trimming first makes a box holding only blanks count as empty instead of reaching the
    // conversion.
    const std::string t = rt::Trim(texto);
    return t.empty() ? rt::Currency() : rt::CCur(rt::Variant(t));
}

int16_t Inteiro(const std::string& texto) {
    // Used for the CFOP and the state code. A CFOP has four digits, so it fits the 16 bits of the
    // result.
    const std::string t = rt::Trim(texto);
    return t.empty() ? int16_t{0} : rt::CInt(rt::Variant(t));
}

// A rate read strictly, as a Brazilian writes it; a blank is 0. A text the
// reader refuses is 0 here: its box was refused by name before (on leaving
// it, or at the save).
double Taxa(const std::string& texto) {
    // Opcional lets a blank be accepted without a value, so acceptance and the presence of a value
    // are tested separately before the value is read.
    const auto lida = numero_digitado::Le(texto, numero_digitado::ValorComSinal("Alíquota").Opcional());
    return lida.Aceita() && lida.valor ? lida.valor->ToDouble() : 0.0;
}

std::string Formata(const rt::Variant& valor, const char* formato) { return rt::Format(valor, formato); }

// The third entry of a rate list, or its first when it has fewer, or none.
void TerceiraOuPrimeira(ui::ComboBox& combo) {
    // Indexes count from 0: a list of five rates gets index 2, a list of two gets 0, and an empty
    // list gets -1, which means no selection.
    combo.SetListIndex(combo.ListCount() >= 3 ? 2 : (combo.ListCount() > 0 ? 0 : -1));
}

}  // namespace

// Sets the form up from small local tables, each walked by one loop, so a new control usually
// means a new row. The tables die with the constructor; handlers that need a row afterwards keep a
// copy of it or a pointer to a member control. The combos stay empty until Form_Load.
cadastro_propriedade_tributacao::cadastro_propriedade_tributacao() : Form("cadastro_propriedade_tributacao", "Fenrow") {
    SetCaption("Cadastro de Propriedades de Tributação");
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    // Key preview shows keys to the form before the focused control gets them, which Form_KeyDown
    // needs for its shortcuts.
    SetKeyPreview(true);

    struct Rotulo {
        ui::Label& rotulo;
        const char* legenda;
    } rotulos[] = {
        {lblFormaFaturamento, "Forma de Faturamento"},
        {lblEstado, "Estado"},
        {lblTributacao, "Descrição da Tributação do Produto"},
        {lblCfop, "Natureza da Operação (CFOP)"},
        {lblOrigem, "Origem"},
        {lblNaturezaReceita, "Código Natureza da Receita (Tabelas alteradas conforme o CST PIS escolhido)"},
        {lblSituacaoIcms, "Situação Tributária(CST) / Simples Nacional (CSOSN)"},
        {lblAliquotaIcms, "Alíquota Origem(%)"},
        {lblReducaoIcms, "Red.Base(%)"},
        {lblRedCupom, "Red.BC.ICMS Cp.Fiscal"},
        {lblAliquotaFcp, "Alíquota FCP(%)"},
        {lblAliquotaDestino, "Alíquota Destino(%)"},
        {lblAliquotaSubst, "Alíquota(%)"},
        {lblReducaoSubst, "Red.Base(%)"},
        {lblIva, "IVA(%)"},
        {lblPctIcmsInterno, "(%)ICMS Interno"},
        {lblSituacaoPis, "Situação Tributária (CST PIS)"},
        {lblAliquotaPis, "Alíquota PIS (%)"},
        {lblSituacaoCofins, "Situação Tributária (CST COFINS)"},
        {lblAliquotaCofins, "Alíquota COFINS(%)"},
        {lblSituacaoIpi, "Situação Tributária (CST IPI)"},
        {lblVariaveis, "Variáveis Pré Definidas"},
    };
    for (Rotulo& r : rotulos) r.rotulo.SetCaption(r.legenda);
    fraIcmsNormal.SetCaption("ICMS/ISS Tributação Normal");
    ugbSubstituicao.SetCaption("ICMS Substituição");
    chkCalcularICMSCompartilhado.SetCaption("Calcular ICMS Compartilhado");
    uchkDescontoIcmsDesonerado.SetCaption("Desconto do ICMS Desonerado");
    chk_calculadifaliquotasubst.SetCaption("Calcular Dif. Alíq. Subst.");
    chk_calculaipi.SetCaption("Calcular IPI");
    chk_incluiipibase.SetCaption("Incluir IPI na BC do ICMS");
    ubAdicionar.SetCaption("+");
    for (const char* aba : {"ICMS/ISS", "PIS/COFINS", "IPI", "Mensagem"}) utPainelAbado.AddTab(aba);
    ubSalvar.SetCaption("Salvar");
    ubReaproveitar.SetCaption("Reaproveitar");
    ubLancarParaTodos.SetCaption("Lançar para todos");
    ubSair.SetCaption("Sair");
    // The internal ICMS rate belongs to the rate-difference calculation, so the box and its label
    // stay hidden until chk_calculadifaliquotasubst is ticked.
    txt_PctICMSInterno.SetVisible(false);
    lblPctIcmsInterno.SetVisible(false);
    // The state comes from the caller or from the loaded record. Reaproveitar opens the combo for
    // a new choice, and a successful save closes it again.
    sas_estado.SetEnabled(false);
    // This style allows picking but no typing, so the text of these combos is one of their entries
    // or empty. The code relies on that when it cuts out the state or reads the destination rate.
    for (ui::ComboBox* c : {&cbo_formafaturamento, &sas_estado, &cbo_tributacaoproduto, &cbo_aliquotaicms,
                            &cbo_red_cupom, &cbo_AliquotaICMSDestino, &cbo_aliquotaicmssubst, &cboVariaveisPreDefinidas})
        c->SetStyle(ui::ComboStyle::DropDownList);

    // Layout: the header, the pages, the buttons.
    struct Posicao {
        // Coordinates are relative to the container, not to the form, so equal positions do not
        // collide: lblSituacaoIcms, lblSituacaoPis and lblSituacaoIpi all sit at 120, 420, each on
        // its own page.
        ui::Control& c;
        int esquerda, topo, largura, altura;
    } posicoes[] = {
        {fraDados, 120, 120, 10500, 6000},
        {lblFormaFaturamento, 120, 240, 3600, 255},   {cbo_formafaturamento, 120, 495, 3600, 315},
        {lblEstado, 3840, 240, 2600, 255},            {sas_estado, 3840, 495, 2600, 315},
        {lbl_codigoestado, 6560, 495, 800, 315},      {lblTributacao, 120, 900, 4800, 255},
        {cbo_tributacaoproduto, 120, 1155, 4800, 315}, {lblCfop, 5040, 900, 2760, 255},
        {cbo_cfop, 5040, 1155, 2760, 315},            {lblOrigem, 7920, 900, 1900, 255},
        {cbo_origem, 7920, 1155, 1900, 315},          {lblNaturezaReceita, 120, 1560, 9300, 255},
        {sas_naturezareceita, 120, 1815, 2400, 315},  {utPainelAbado, 120, 2280, 10260, 3600},
        {lblSituacaoIcms, 120, 420, 4800, 255},       {cbo_situacaoicms, 120, 675, 2400, 315},
        {fraIcmsNormal, 120, 1080, 5280, 2400},       {lblAliquotaIcms, 120, 240, 2000, 255},
        {cbo_aliquotaicms, 120, 495, 2000, 315},      {lblReducaoIcms, 2280, 240, 2000, 255},
        {txt_reducaoicms, 2280, 495, 2000, 315},      {lblRedCupom, 120, 900, 2000, 255},
        {cbo_red_cupom, 120, 1155, 2000, 315},        {lblAliquotaFcp, 2280, 900, 2000, 255},
        {txtaliquotafcp, 2280, 1155, 2000, 315},      {lblAliquotaDestino, 120, 1560, 1900, 255},
        {cbo_AliquotaICMSDestino, 120, 1815, 1900, 315}, {chkCalcularICMSCompartilhado, 2160, 1560, 3060, 255},
        {uchkDescontoIcmsDesonerado, 2160, 1860, 3060, 255}, {ugbSubstituicao, 5520, 1080, 4680, 2400},
        {lblAliquotaSubst, 120, 240, 2000, 255},      {cbo_aliquotaicmssubst, 120, 495, 2000, 315},
        {lblReducaoSubst, 2280, 240, 2000, 255},      {txt_reducaosubstituicao, 2280, 495, 2000, 315},
        {lblIva, 120, 900, 2000, 255},                {txt_iva, 120, 1155, 2000, 315},
        {chk_calculadifaliquotasubst, 2160, 1155, 2460, 255}, {lblPctIcmsInterno, 120, 1560, 2000, 255},
        {txt_PctICMSInterno, 120, 1815, 2000, 315},   {lblSituacaoPis, 120, 420, 4000, 255},
        {cbo_situacaopis, 120, 675, 2400, 315},       {lblAliquotaPis, 4320, 420, 2000, 255},
        {txt_aliquotapis, 4320, 675, 2000, 315},      {lblSituacaoCofins, 120, 1080, 4000, 255},
        {cbo_situacaocofins, 120, 1335, 2400, 315},   {lblAliquotaCofins, 4320, 1080, 2000, 255},
        {txt_aliquotacofins, 4320, 1335, 2000, 315},  {lblSituacaoIpi, 120, 420, 4000, 255},
        {cbo_situacaoipi, 120, 675, 2400, 315},       {chk_calculaipi, 120, 1080, 3000, 255},
        {chk_incluiipibase, 120, 1380, 3000, 255},    {txtMensagemICMSDesonerado, 120, 420, 6000, 2700},
        // The variables' list as wide as its longest item.
        {lblVariaveis, 6240, 420, 2800, 255},         {cboVariaveisPreDefinidas, 6240, 675, 2640, 315},
        {ubAdicionar, 8940, 675, 360, 315},           {pnlBotoes, 0, 6240, 10740, 600},
        {ubSalvar, 120, 120, 1500, 375},              {ubReaproveitar, 1740, 120, 1500, 375},
        {ubLancarParaTodos, 3360, 120, 1800, 375},    {ubSair, 5280, 120, 1500, 375},
    };
    for (Posicao& p : posicoes) p.c.Move(p.esquerda, p.topo, p.largura, p.altura);
    Move(0, 0, 10860, 7320);
    pnlBotoes.SetSpansWidth(true);

    const ui::CodeSource fonte = codigos_fiscais::Fonte();
    // The pickers share one source, and the table number alone decides what each one lists. The
    // revenue-nature picker starts at 0, which lists nothing, and gets its real table when a CST
    // PIS is chosen or a record is shown.
    struct Seletor {
        ui::CodePicker& p;
        int tabela;
    } seletores[] = {
        {cbo_cfop, codigos_fiscais::kCFOP},
        {cbo_origem, codigos_fiscais::kOrigem},
        {cbo_situacaoicms, codigos_fiscais::kSituacaoICMS},
        {cbo_situacaopis, codigos_fiscais::kSituacaoPISCOFINS},
        {cbo_situacaocofins, codigos_fiscais::kSituacaoPISCOFINS},
        {cbo_situacaoipi, codigos_fiscais::kSituacaoIPI},
        {sas_naturezareceita, 0},
    };
    for (Seletor& s : seletores) {
        s.p.SetCodeSource(fonte);
        s.p.SetTabela(s.tabela);
    }

    // F1 saves, F2 reuses, F3 launches to all states and F4 leaves; function-key codes are
    // consecutive, so vbKeyF1 + 1 is F2. The buttons get the same actions separately below, so a
    // changed action must be changed in both places.
    teclas_.Bind(ui::vbKeyF1, ubSalvar, [this] { Salvar(); })
        .Bind(ui::vbKeyF1 + 1, ubReaproveitar, [this] { Reaproveitar(); })
        .Bind(ui::vbKeyF1 + 2, ubLancarParaTodos, [this] { LancarTodosEstados(); })
        .Bind(ui::vbKeyF4, ubSair, [this] { Unload(); });
    ubSalvar.Click = [this] { Salvar(); };
    ubReaproveitar.Click = [this] { Reaproveitar(); };
    ubLancarParaTodos.Click = [this] { LancarTodosEstados(); };
    ubSair.Click = [this] { Unload(); };
    ubAdicionar.Click = [this] {
        ProtegeChamada("cadastro_propriedade_tributacao - ubAdicionar_Click", [&] {
            // The marker goes to the end of the message, not to the cursor. Picking "Valor Total
            // da Nota" adds a space and &TotalNota&.
            txtMensagemICMSDesonerado.SetText(txtMensagemICMSDesonerado.Text() + " " +
                                              ConverterMarcador(cboVariaveisPreDefinidas.Text()));
        });
    };

    sas_estado.Click = [this] {
        // While PreencheEstados rebuilds the list, a selection event must not look up a code for a
        // half-filled combo.
        if (carregandoEstados_) return;
        ProtegeChamada(Origem("sas_estado_Click"), [&] {
            // This caption is more than display: PreencheObjetoDP reads it back as the property's
            // CodigoEstado, so it must follow the selected state.
            lbl_codigoestado.SetCaption(
                std::to_string(cUtlGeral().ObtenhaCodigoEstado(DuasLetras(sas_estado.Text()))));
        });
    };
    cbo_cfop.LostFocus = [this] { RegraCFOP(); };
    cbo_situacaopis.Change = [this] { RecarregaNaturezaReceita(); };
    chk_calculadifaliquotasubst.Click = [this] {
        ProtegeChamada(Origem("HabilitaICMSInterno"), [&] {
            const bool visivel = chk_calculadifaliquotasubst.IsChecked();
            txt_PctICMSInterno.SetVisible(visivel);
            lblPctIcmsInterno.SetVisible(visivel);
            // Focus moves only after the box has been made visible, since a hidden control cannot
            // take it.
            if (visivel) txt_PctICMSInterno.SetFocus();
        });
    };

    // The number boxes: yellow with the text selected on focus, formatted on leaving.
    struct Numero {
        ui::TextBox& caixa;
        const char* formato;
        // Decides both the highlight on entering and the restoring of the background on leaving,
        // so the two stay paired. txtaliquotafcp has neither.
        bool destaca;
    } numeros[] = {
        {txt_reducaoicms, kQuatroCasas, true},    {txt_reducaosubstituicao, kQuatroCasas, true},
        {txt_iva, kDuasCasas, true},              {txt_PctICMSInterno, kDuasCasas, true},
        {txt_aliquotapis, kDuasCasas, true},      {txt_aliquotacofins, kDuasCasas, true},
        {txtaliquotafcp, kDuasCasas, false},
    };
    for (const Numero& n : numeros) {
        ui::TextBox* caixa = &n.caixa;
        if (n.destaca) caixa->GotFocus = [caixa] { mdl_migrado::RealcarTextBox(*caixa); };
        // The handler outlives the loop and its table, so it captures the pointer and a copy of
        // the row; a reference to n would dangle.
        caixa->LostFocus = [this, caixa, n] { FormataNumero(*caixa, n.formato, n.destaca); };
    }
    for (ui::ComboBox* c : {&cbo_aliquotaicms, &cbo_aliquotaicmssubst, &cbo_red_cupom}) {
        c->GotFocus = [c] { c->SetBackColor(ui::vbYellow); };
        c->LostFocus = [c] { c->SetBackColor(ui::vbWhite); };
    }
    for (ui::ComboBox* c : {&cbo_formafaturamento, &cbo_tributacaoproduto}) {
        c->GotFocus = [c] {
            c->SetBackColor(ui::vbYellow);
            c->ShowDropDown(true);
        };
        c->LostFocus = [c] { c->SetBackColor(ui::vbWindowBackground); };
    }

    // Enter forward and Escape back.
    struct Passo {
        ui::Control& de;
        ui::Control* enter;
        // A null target leaves that key alone, so it keeps its usual effect in the control. The
        // picker rows use this for Enter and define only the step back.
        ui::Control* escape;
    } passos[] = {
        {cbo_tributacaoproduto, &cbo_cfop, nullptr},
        {cbo_aliquotaicms, &txt_reducaoicms, &cbo_situacaoicms},
        {txt_reducaoicms, nullptr, &cbo_aliquotaicms},  // Enter: below
        {cbo_red_cupom, &cbo_aliquotaicmssubst, &txt_reducaoicms},
        {cbo_aliquotaicmssubst, &txt_reducaosubstituicao, &txt_reducaoicms},
        {txt_reducaosubstituicao, &txt_iva, &cbo_aliquotaicmssubst},
        {txt_iva, &cbo_situacaopis, &txt_reducaosubstituicao},
        {txt_PctICMSInterno, &cbo_situacaopis, &txt_iva},
        {txt_aliquotapis, &txt_aliquotacofins, &cbo_situacaopis},
        {txt_aliquotacofins, &cbo_situacaoipi, &txt_aliquotapis},
        // The pickers step back along the pages' field order.
        {cbo_situacaopis, nullptr, &txt_iva},
        {cbo_origem, nullptr, &cbo_cfop},
        {cbo_situacaoipi, nullptr, &txt_aliquotacofins},
        {sas_naturezareceita, nullptr, &cbo_origem},
        {cbo_situacaocofins, nullptr, &txt_aliquotapis},
    };
    for (const Passo& p : passos) {
        ui::Control* de = &p.de;
        p.de.KeyPress = [this, de, p](int& k) {
            if (k == ui::vbKeyReturn && de == &txt_reducaoicms) {
                // Zeroing the key swallows it, so the box does not also act on Enter.
                k = 0;
                // Only a reduced base has a reduction on the fiscal coupon.
                const bool reduz = Taxa(txt_reducaoicms.Text()) > 0;
                // With a reduction of 33,33 the coupon combo is enabled and takes the focus. With
                // 0, a blank or a text Taxa cannot read, it is disabled and skipped for the
                // substitution rate. Enabling comes first because a disabled control cannot take
                // the focus.
                cbo_red_cupom.SetEnabled(reduz);
                if (reduz)
                    cbo_red_cupom.SetFocus();
                else
                    cbo_aliquotaicmssubst.SetFocus();
            } else if (k == ui::vbKeyReturn && p.enter) {
                k = 0;
                p.enter->SetFocus();
            } else if (k == ui::vbKeyEscape && p.escape) {
                k = 0;
                p.escape->SetFocus();
            }
        };
    }
}

// Defaulted here, where the controller's full type is included, because destroying ctrl_ needs the
// complete class.
cadastro_propriedade_tributacao::~cadastro_propriedade_tributacao() = default;

// Builds the text that tells ProtegeChamada where a call comes from, for example "Cadastro de
// Propriedades de Tributação - Salvar". It follows the caption, so renaming the window changes
// these texts too.
std::string cadastro_propriedade_tributacao::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

cCtrlPropTributacao& cadastro_propriedade_tributacao::Controlador() {
    // Created at first use and dropped in Form_Unload, so a reopened form works with a fresh
    // controller. Do not keep the reference beyond the unload.
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlPropTributacao>();
    return *ctrl_;
}

void cadastro_propriedade_tributacao::Form_KeyDown(int& KeyCode, int Shift) {
    // Handle tells whether the key was one of the shortcuts. Its code is then zeroed so that the
    // focused control does not act on it as well.
    if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
}

// The lists are filled here so that Form_Activate finds entries to select; a selection by text in
// an empty combo would find nothing. The company is read here too, and both the search and the
// save take its code.
void cadastro_propriedade_tributacao::Form_Load() {
    PreencheEstados();
    PreencheComboFaturamento();
    PreencheComboTributacao();
    PreencheCboAliquotas();
    PreencheComboMensagem();
    ProtegeChamada(Origem("Form_Load"), [&] { empresa_ = cUtilitariosCadastros().CarregaDominioProblemaEmpresa(); });
    // A fresh load must go through the whole of Form_Activate, even if the form was deactivated
    // before it was last closed.
    reativacao_ = false;
}

// Marks the next activation as a return from another window. Without the flag, coming back from a
// dialog would reload or clear the screen and lose what the user had typed.
void cadastro_propriedade_tributacao::Form_Deactivate() { reativacao_ = true; }

void cadastro_propriedade_tributacao::Form_Unload(int&) {
    ctrl_.reset();
    empresa_.reset();
}

// A positive lngIDPropTributacao opens that property. Otherwise the screen starts a new one with
// the billing form and state handed over in strFaturamento and strEstado. On a return from another
// window the flag is used up and nothing is reloaded.
void cadastro_propriedade_tributacao::Form_Activate() {
    if (reativacao_) {
        reativacao_ = false;
        return;
    }
    const std::string origem = Origem("Form_Activate");
    if (lngIDPropTributacao > 0) {
        ProtegeChamada(origem, [&] { PesquisarPropriedade(); });
    } else {
        // Clearing must come before the values handed over are applied, because LimpaTela sets the
        // state code back to 0.
        ProtegeChamada(origem, [&] { LimpaTela(); });
        ProtegeChamada(origem, [&] { mdl_migrado::SelecionarComboPorTexto(cbo_formafaturamento, strFaturamento); });
        ProtegeChamada(origem, [&] { DefinirUFCombo(strEstado); });
        // Without a state handed over the code stays the clearing's 0.
        if (!strEstado.empty())
            ProtegeChamada(origem, [&] {
                // Set directly, so the code does not depend on the combo raising Click for a
                // selection made by the program.
                lbl_codigoestado.SetCaption(std::to_string(cUtlGeral().ObtenhaCodigoEstado(strEstado)));
            });
    }
    ProtegeChamada(origem, [&] { cbo_cfop.SetFocus(); });
}

// Clears first, so a search that finds nothing leaves a blank screen ready for a new record
// instead of the remains of the previous one. Without a loaded company the search runs with
// company 0.
void cadastro_propriedade_tributacao::PesquisarPropriedade() {
    ProtegeChamada(" cCtrlPropriedadesTributacao - Pesquisar", [&] {
        LimpaTela();
        auto colecao = std::make_shared<rt::Collection>();
        const int32_t empresa = empresa_ ? empresa_->Codigo : 0;
        if (Controlador().Pesquisar(lngIDPropTributacao, empresa, colecao)) AtualizaTela(colecao);
    });
}

void cadastro_propriedade_tributacao::PreencheEstados() {
    ProtegeChamada(Origem("PreencheEstados"), [&] {
        carregandoEstados_ = true;
        sas_estado.Clear();
        for (const char* e : kEstados) sas_estado.AddItem(e);
        carregandoEstados_ = false;
    });
    // Repeated outside the guarded block: if the filling ended early with the flag still set,
    // sas_estado.Click would ignore each later choice.
    carregandoEstados_ = false;
}

void cadastro_propriedade_tributacao::PreencheComboFaturamento() {
    ProtegeChamada("cCtrlPropriedadesTributacao - PreencheComboFaturamento", [&] {
        cbo_formafaturamento.Clear();
        auto formas = std::make_shared<rt::Collection>();
        // The combo was cleared above, so a failed read leaves it empty rather than showing old
        // entries.
        if (!Controlador().PreencheComboFaturamento(formas)) return;
        for (const auto& item : *formas) {
            auto f = item.AsObject<cDPFormaFaturamento>();
            if (!f) continue;
            cbo_formafaturamento.AddItem(f->Descricao);
            // The entry just added is taken to be the last one, so this combo must not be sorted.
            // CodigoSelecionado reads the code back when the property is filled.
            cbo_formafaturamento.SetItemData(cbo_formafaturamento.ListCount() - 1, f->Codigo);
        }
    });
}

void cadastro_propriedade_tributacao::PreencheComboTributacao() {
    ProtegeChamada("cCtrlPropriedadesTributacao - PreencheComboTributacao", [&] {
        cbo_tributacaoproduto.Clear();
        auto pedido = std::make_shared<dtoTelasConsulta>();
        if (!Controlador().PreencheComboTributacao(pedido, false)) return;
        for (const auto& item : *pedido->colecao()) {
            auto t = item.AsObject<cDPCadastroTributacao>();
            if (!t) continue;
            cbo_tributacaoproduto.AddItem(t->Nome);
            cbo_tributacaoproduto.SetItemData(cbo_tributacaoproduto.ListCount() - 1, t->Codigo);
        }
    });
}

void cadastro_propriedade_tributacao::PreencheCboAliquotas() {
    ProtegeChamada(Origem("PreencheCboAliquotas"), [&] {
        // The four combos get the same entries in the same order, so one index means the same rate
        // in each of them.
        ui::ComboBox* combos[] = {&cbo_aliquotaicms, &cbo_AliquotaICMSDestino, &cbo_aliquotaicmssubst, &cbo_red_cupom};
        for (ui::ComboBox* c : combos) c->Clear();
        auto aliquotas = std::make_shared<rt::Collection>();
        if (!Controlador().BuscaAliquotas(aliquotas)) return;
        for (const auto& item : *aliquotas) {
            auto a = item.AsObject<cDPAliquotas>();
            if (!a) continue;
            const rt::Variant nome(a->Nome);
            // A name that is a number, such as 18, is shown with two decimals, while a name such
            // as "ICMS 18%" stays as it is. AtualizaTela looks for the destination rate in that
            // second form.
            const std::string texto = rt::IsNumeric(nome) ? Formata(rt::CDbl(nome), kDuasCasas) : a->Nome;
            for (ui::ComboBox* c : combos) {
                c->AddItem(texto);
                c->SetItemData(c->ListCount() - 1, a->Codigo);
            }
        }
        // An empty list gets no index, since entry 0 would not exist.
        for (ui::ComboBox* c : combos)
            if (c->ListCount() > 0) c->SetListIndex(0);
    });
}

void cadastro_propriedade_tributacao::PreencheComboMensagem() {
    ProtegeChamada(Origem("PreencheComboMensagem"), [&] {
        cboVariaveisPreDefinidas.Clear();
        for (const Variavel& v : kVariaveis) cboVariaveisPreDefinidas.AddItem(v.nome);
    });
}

// Selects the first entry that begins with the given two letters, so "SP" finds "SP-São Paulo".
// The comparison is case-sensitive, and without a match the combo keeps the selection it had.
void cadastro_propriedade_tributacao::DefinirUFCombo(const std::string& uf) {
    for (int i = 0; i < sas_estado.ListCount(); ++i) {
        if (DuasLetras(sas_estado.List(i)) == uf) {
            sas_estado.SetListIndex(i);
            return;
        }
    }
}

void cadastro_propriedade_tributacao::RecarregaNaturezaReceita() {
    ProtegeChamada(Origem("RecarregaNaturezaReceita"), [&] {
        // The chosen code belongs to the old table, so it is emptied before the table changes with
        // the CST PIS.
        sas_naturezareceita.Limpar();
        sas_naturezareceita.SetTabela(Controlador().RecarregaTabelaNaturezaReceita(cbo_situacaopis.Codigo()));
    });
}

void cadastro_propriedade_tributacao::RegraCFOP() {
    ProtegeChamada(Origem("cbo_cfop_LostFocus"), [&] {
        const std::string cfop = rt::Trim(cbo_cfop.Codigo());
        // The first digit marks an interstate operation: 6102 and 2102 count, 5102 and 1102 do
        // not, and neither does an empty code. The button also needs a record that was already
        // read or saved.
        const bool interestadual = !cfop.empty() && (cfop[0] == '6' || cfop[0] == '2');
        ubLancarParaTodos.SetEnabled(bolAlterar_ && interestadual);
    });
}

// Each rate box with its caption and range: the margin (IVA) may pass 100 %.
numero_digitado::Campo cadastro_propriedade_tributacao::CampoDaTaxa(const ui::TextBox& caixa) const {
    // Boxes are recognised by address, so the caller must pass the form's own member. A box
    // missing from this table is named in messages by its control name instead of its caption.
    const std::pair<const ui::TextBox*, const ui::Label*> rotulos[] = {
        {&txt_reducaoicms, &lblReducaoIcms},     {&txt_reducaosubstituicao, &lblReducaoSubst},
        {&txt_iva, &lblIva},                     {&txt_PctICMSInterno, &lblPctIcmsInterno},
        {&txt_aliquotapis, &lblAliquotaPis},     {&txt_aliquotacofins, &lblAliquotaCofins},
        {&txtaliquotafcp, &lblAliquotaFcp}};
    std::string nome = caixa.Name();
    for (const auto& [c, rotulo] : rotulos)
        if (c == &caixa) nome = rotulo->Caption();
    // An IVA of 140 is therefore accepted, while 140 as a PIS rate is refused. Opcional lets each
    // of these boxes be left blank.
    return (&caixa == &txt_iva ? numero_digitado::Valor(nome) : numero_digitado::Percentual(nome)).Opcional();
}

void cadastro_propriedade_tributacao::FormataNumero(ui::TextBox& campo, const char* formato, bool restauraCor) {
    ProtegeChamada(Origem("FormataNumero"), [&] {
        // "1.234" or "12.5" is no rate: refused by name, kept as typed.
        const auto lida = numero_caixa::Le(campo, CampoDaTaxa(campo));
        if (!lida.Aceita()) return;
        // An accepted blank becomes a formatted zero, and 7,5 in a two-place box gains its second
        // decimal. A refused text has already returned above, so its background is not restored
        // either.
        campo.SetText(Formata(lida.valor ? lida.valor->ToDouble() : 0.0, formato));
        if (restauraCor) campo.SetBackColor(ui::vbWindowBackground);
    });
}

// Prepares the screen for a new record. bolAlterar_ and the property's Codigo are reset together,
// because a save relies on both to tell a new record from an existing one. The property object is
// created once and then reused.
void cadastro_propriedade_tributacao::LimpaTela() {
    ProtegeChamada("cCtrlPropriedadesTributacao - LimpaTela", [&] {
        bolAlterar_ = false;
        ubLancarParaTodos.SetEnabled(false);
        if (!propriedade_) propriedade_ = std::make_shared<cDPPropTributacao>();
        propriedade_->Codigo = 0;
        if (cbo_tributacaoproduto.ListCount() > 0) cbo_tributacaoproduto.SetListIndex(0);
        cbo_origem.Limpar();
        cbo_situacaoicms.Limpar();
        // A store with fewer than three rates clears all the same.
        for (ui::ComboBox* c : {&cbo_red_cupom, &cbo_aliquotaicms, &cbo_AliquotaICMSDestino, &cbo_aliquotaicmssubst})
            TerceiraOuPrimeira(*c);
        txt_reducaoicms.SetText("0");
        txt_reducaosubstituicao.SetText("0");
        txt_iva.SetText("0");
        cbo_situacaopis.Limpar();
        txt_aliquotapis.SetText("0");
        cbo_situacaocofins.Limpar();
        txt_aliquotacofins.SetText("0");
        chk_calculaipi.SetValue(ui::vbUnchecked);
        chk_incluiipibase.SetValue(ui::vbUnchecked);
        cbo_situacaoipi.Limpar();
        lbl_codigoestado.SetCaption("0");
        chk_calculadifaliquotasubst.SetValue(ui::vbUnchecked);
        txt_PctICMSInterno.SetText("0");
        // Left blank where the other rates get a 0; Taxa reads a blank as 0, so both are saved
        // alike.
        txtaliquotafcp.SetText("");
        chkCalcularICMSCompartilhado.SetValue(ui::vbUnchecked);
        uchkDescontoIcmsDesonerado.SetValue(ui::vbUnchecked);
        txtMensagemICMSDesonerado.SetText("");
    });
}

// Checks the seven rate boxes, builds a complete property from the screen and only then assigns it
// over propriedade_. False means nothing was taken over, and both Salvar and LancarTodosEstados
// stop on it. The assignment goes through the pointer, so whoever shares the object sees the new
// values.
bool cadastro_propriedade_tributacao::PreencheObjetoDP() {
    return ProtegeChamada(Origem("PreencheObjetoDP"), false, [&] {
        if (!propriedade_) propriedade_ = std::make_shared<cDPPropTributacao>();
        // Read into a copy: a box that is no number leaves the property as it
        // was, and a rate the strict reader refuses is named first.
        for (ui::TextBox* caixa : {&txt_reducaoicms, &txt_iva, &txt_reducaosubstituicao, &txt_aliquotapis,
                                   &txt_aliquotacofins, &txt_PctICMSInterno, &txtaliquotafcp})
            if (!numero_caixa::Le(*caixa, CampoDaTaxa(*caixa)).Aceita()) return false;
        auto p = std::make_shared<cDPPropTributacao>(*propriedade_);
        // A plain copy of the property would still share its message object, and writing the text
        // below would then change the old property before the new one is complete. So the message
        // is copied too.
        p->MensagemTributacao(std::make_shared<cDPMensagemTributacao>(*propriedade_->MensagemTributacao()));
        cUtlGeral utl;
        p->Empresa = static_cast<int16_t>(empresa_ ? empresa_->Codigo : 0);
        p->FormaFaturamento = CodigoSelecionado(cbo_formafaturamento);
        p->Estado = DuasLetras(sas_estado.Text());
        p->Cadastrotributacao = CodigoSelecionado(cbo_tributacaoproduto);
        p->OrigemMercadoria = cbo_origem.Codigo();
        p->CST = cbo_situacaoicms.Codigo();
        p->CodAliquotaICMS = CodigoSelecionado(cbo_aliquotaicms);
        p->ReducaoBaseicms = Moeda(txt_reducaoicms.Text());
        p->Iva = Moeda(txt_iva.Text());
        p->CodAliquotaICMSSubst = CodigoSelecionado(cbo_aliquotaicmssubst);
        p->ReducaoBaseIcmsSubst = Moeda(txt_reducaosubstituicao.Text());
        p->CalculaIpi = static_cast<uint8_t>(chk_calculaipi.Value());
        p->IncluiIpiBaseIcms = static_cast<uint8_t>(chk_incluiipibase.Value());
        p->CSTIPI = cbo_situacaoipi.Codigo();
        p->CSTPIS = cbo_situacaopis.Codigo();
        p->AliquotaPIS = rt::Currency::FromDouble(Taxa(txt_aliquotapis.Text()));
        p->CstCofins = cbo_situacaocofins.Codigo();
        p->AliquotaCOFINS = rt::Currency::FromDouble(Taxa(txt_aliquotacofins.Text()));
        p->CodigoCFOP = Inteiro(cbo_cfop.Codigo());
        // An empty code can leave EnviaBanco as the text "Null"; AtualizaTela turns that back into
        // an empty code when the record is shown.
        p->CodigoNaturezaReceita = rt::CStr(utl.EnviaBanco(rt::Variant(sas_naturezareceita.Codigo())));
        p->CodigoEstado = Inteiro(lbl_codigoestado.Caption());
        p->CalculaDifAlqSubst = static_cast<uint8_t>(chk_calculadifaliquotasubst.Value());
        p->CodAliquotaRedCF = CodigoSelecionado(cbo_red_cupom);
        p->AliquotaICMSInterno = rt::Currency::FromDouble(Taxa(txt_PctICMSInterno.Text()));
        // This rate is kept as a number, unlike the other rate combos, which are kept by code.
        // "ICMS 18%" loses the sign, then the prefix, and is read as 18; an entry with no readable
        // number left gives 0.
        p->AliquotaICMSDestino =
            Taxa(rt::Replace(rt::Replace(cbo_AliquotaICMSDestino.Text(), "%", ""), "ICMS ", ""));
        p->AliquotaFCP = Taxa(txtaliquotafcp.Text());
        p->CalcularICMSCompartilhado = chkCalcularICMSCompartilhado.IsChecked();
        p->DescontoICMSDesonerado = static_cast<int16_t>(uchkDescontoIcmsDesonerado.Value());
        p->MensagemTributacao()->Mensagem = txtMensagemICMSDesonerado.Text();
        // The same key under which AtualizaTela takes the property out of its collection.
        p->ChaveColecao = "1";
        *propriedade_ = *p;
        return true;
    });
}

// Shows the record held under the key "1" and adopts it as propriedade_, so a later save builds on
// its Codigo and its message. Without a property there, the screen stays as it was.
void cadastro_propriedade_tributacao::AtualizaTela(const std::shared_ptr<rt::Collection>& colecao) {
    ProtegeChamada("cCtrlPropriedadesTributacao - AtualizaTela", [&] {
        auto p = colecao->ItemAs<cDPPropTributacao>(rt::Variant("1"));
        if (!p) return;
        propriedade_ = p;
        bolAlterar_ = true;
        ubLancarParaTodos.SetEnabled(true);
        mdl_migrado::SelecionarComboPorTexto(cbo_formafaturamento, p->NomeFaturamento);
        mdl_migrado::SelecionarComboPorTexto(cbo_tributacaoproduto, p->NomeTributacao);
        cbo_cfop.SetCodigo(std::to_string(p->CodigoCFOP));
        cbo_origem.SetCodigo(p->OrigemMercadoria);
        cbo_situacaoicms.SetCodigo(p->CST);
        txt_reducaoicms.SetText(Formata(rt::Variant(p->ReducaoBaseicms), kQuatroCasas));
        txt_reducaosubstituicao.SetText(Formata(rt::Variant(p->ReducaoBaseIcmsSubst), kQuatroCasas));
        txt_iva.SetText(Formata(rt::Variant(p->Iva), kDuasCasas));
        cbo_situacaopis.SetCodigo(p->CSTPIS);
        txt_aliquotapis.SetText(Formata(rt::Variant(p->AliquotaPIS), kDuasCasas));
        // The table is chosen before the code is set, so that the code is read against its own
        // table. The code itself comes further down, after the CST PIS, whose Change handler
        // empties this picker.
        sas_naturezareceita.SetTabela(Controlador().RecarregaTabelaNaturezaReceita(p->CSTPIS));
        cbo_situacaocofins.SetCodigo(p->CstCofins);
        txt_aliquotacofins.SetText(Formata(rt::Variant(p->AliquotaCOFINS), kDuasCasas));
        chk_calculaipi.SetValue(p->CalculaIpi);
        chk_calculadifaliquotasubst.SetValue(p->CalculaDifAlqSubst);
        chk_incluiipibase.SetValue(p->IncluiIpiBaseIcms);
        cbo_situacaoipi.SetCodigo(p->CSTIPI);
        // The stored "Null" of an empty code shows as no code.
        sas_naturezareceita.SetCodigo(rt::EqualsText(p->CodigoNaturezaReceita, "Null") ? "" : p->CodigoNaturezaReceita);
        DefinirUFCombo(p->Estado);
        lbl_codigoestado.SetCaption(std::to_string(cUtlGeral().ObtenhaCodigoEstado(p->Estado)));
        txt_PctICMSInterno.SetText(Formata(rt::Variant(p->AliquotaICMSInterno), kDuasCasas));
        txtaliquotafcp.SetText(Formata(rt::Variant(p->AliquotaFCP), kDuasCasas));
        chkCalcularICMSCompartilhado.SetValue(p->CalcularICMSCompartilhado ? ui::vbChecked : ui::vbUnchecked);
        uchkDescontoIcmsDesonerado.SetValue(p->DescontoICMSDesonerado);
        txtMensagemICMSDesonerado.SetText(p->MensagemTributacao()->Mensagem);
        // Same rule as Enter in the reduction box: the coupon's rate is open only when the base
        // reduction is above 0.
        cbo_red_cupom.SetEnabled(p->ReducaoBaseicms > rt::Currency());
        // Rebuilds the entry's text from the stored number, the reverse of the stripping in
        // PreencheObjetoDP: 18 becomes "ICMS 18%". The entry is found only if the rate was
        // registered under a name written this way.
        mdl_migrado::SelecionarComboPorTexto(cbo_AliquotaICMSDestino,
                                             "ICMS " + rt::CStr(rt::Variant(p->AliquotaICMSDestino)) + "%");
        mdl_migrado::SelecionarComboPorTexto(cbo_aliquotaicms, p->NomeAliquotaICMS);
        mdl_migrado::SelecionarComboPorTexto(cbo_aliquotaicmssubst, p->NomeAliquotaSubstituicao);
        mdl_migrado::SelecionarComboPorTexto(cbo_red_cupom, p->NomeAliquotaRedICMS);
    });
}

// A refused screen or a failed write returns false and leaves the form's state alone. The flag is
// passed before it is set, so a new record goes out as new the first time, and saving again sends
// it as an alteration.
bool cadastro_propriedade_tributacao::Salvar() {
    return ProtegeChamada(Origem("Salvar"), false, [&] {
        if (!PreencheObjetoDP()) return false;
        if (!Controlador().AtualizaTabela(bolAlterar_, propriedade_, false)) return false;
        bolAlterar_ = true;
        ubLancarParaTodos.SetEnabled(true);
        sas_estado.SetEnabled(false);
        return true;
    });
}

// Turns the record on screen into the model for a new one: the values stay, the identity is
// dropped and the state can be chosen. Nothing is written until Salvar runs.
void cadastro_propriedade_tributacao::Reaproveitar() {
    ProtegeChamada("cCtrlPropTributacao - Reaproveitar", [&] {
        if (cErros().Confirma("Desejar reaproveitar lançamento") != dlg::vbYes) return;
        bolAlterar_ = false;
        if (propriedade_) propriedade_->Codigo = 0;
        sas_estado.SetEnabled(true);
    });
}

// Sends the screen's values once for each other state, changing only the state and its code. With
// SP on screen and a company in MG, both are skipped and RJ is sent. The first failure ends the
// run without the closing message, and the states already sent are not undone here.
void cadastro_propriedade_tributacao::LancarTodosEstados() {
    ProtegeChamada(Origem("LancarTodosEstados"), [&] {
        if (cErros().Confirma("Deseja lançar estas informações para todos estados?") != dlg::vbYes) return;
        // Read before the loop, because the loop moves the combo and the state originally on
        // screen would be lost.
        const std::string naTela = DuasLetras(sas_estado.Text());
        const std::string daEmpresa = empresa_ ? empresa_->Estado : std::string();
        std::vector<std::string> codigos(29);
        cUtlPessoa().Cria_Estado(codigos);
        for (const std::string& codigo : codigos) {
            DefinirUFCombo(codigo);
            // Read back from the combo rather than taken from codigo, so the tests below judge the
            // same state that PreencheObjetoDP will store.
            const std::string uf = DuasLetras(sas_estado.Text());
            if (uf == "EX" || uf == "NC" || uf == naTela || uf == daEmpresa) continue;
            // Must be set before PreencheObjetoDP, which takes CodigoEstado from this caption.
            lbl_codigoestado.SetCaption(std::to_string(cUtlGeral().ObtenhaCodigoEstado(codigo)));
            if (!PreencheObjetoDP()) return;
            // The first argument is false whatever bolAlterar_ holds, so each state is sent as a
            // new record. The last one is true only in this launch; Salvar passes false.
            if (!Controlador().AtualizaTabela(false, propriedade_, true)) return;
        }
        // Reached only if no state ended the run early.
        cErros().Alerta("Registros salvos com sucesso!", dlg::vbInformation);
    });
}

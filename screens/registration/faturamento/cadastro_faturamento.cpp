/*
 * Runs the screen that creates, shows, edits and deletes a billing form, with one tab for its main
 * data, one for tax properties per state and one for ledger accounts. The constructor lays out the
 * controls and wires the events; Form_Load fills the combos and grids, and Form_Activate then
 * clears the screen and shows the form whose code was put in lngCodigo. The fields bolAlterar_ and
 * mostrada_ say whether a stored form is on screen and which one, and the save and delete paths
 * check them against the code box before anything reaches the controller. The accounts grid is
 * itself the store of the chosen accounts: saving reads its rows back and looks each account up
 * again. The tax list works differently, since listagem_ remembers the code and state it was
 * filled for and a removal is refused when they no longer match.
 */
#include <screens/registration/faturamento/cadastro_faturamento.h>

#include <controllers/NumeroDigitado.h>
#include <controllers/cadastros/cCtrlFormaFaturamento.h>
#include <core/Enumeracoes.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cGerentePersistencia.h>
#include <core/cUtlGeral.h>
#include <core/cUtlPessoa.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdChamadoDotNet.h>
#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/TiposContaFormaFaturamento.h>
#include <domain/contabil/cDPContasPadrao.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/faturamento/cDPPropTributacao.h>
#include <domain/faturamento/dtoFormaFaturamento.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIMapFormaFaturamento.h>
#include <domain/interfaces/cIMapPlanoContas.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>
#include <screens/registration/frame/LeituraCampos.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>
#include <screens/registration/tributacao/cadastro_propriedade_tributacao.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <ado/Recordset.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <rt/Variant.h>
#include <ui/Keys.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// A stored form shows its accounts in this order.
const char* const kOrdemExibicao[] = {"Vendas a Vista", "Vendas a Prazo", "Compras", "Devolução",
                                      "Devolução de Compras", "Outras Saídas", "Outras Entradas"};

// Accounts of these types may be synthetic.
bool AceitaSintetica(const std::string& tipo) {
    // The match is exact, accents and case included, so a type spelled in another way falls under
    // the stricter rule of AdicioanrConta.
    return tipo == "Fornecedores" || tipo == "Transportadoras" || tipo == "Clientes";
}

// Reads a number out of grid or stored text without failing: blank or non-numeric text gives 0,
// and a fraction is cut off, so a value of 2.9 becomes 2. Callers lean on the 0, for example to
// treat an account with no reduced code as synthetic.
int32_t Numero(const std::string& texto) {
    const rt::Variant v(rt::Trim(texto));
    return rt::IsNumeric(v) ? static_cast<int32_t>(rt::CDbl(v)) : 0;
}

// The code box takes typing: "0" for a new form, a stored one's code
// otherwise; a whole number that fits the form's code.
numero_digitado::Campo CampoCodigo() { return numero_digitado::Inteiro("Código", 0, INT16_MAX); }
// Gives 0 for a box that holds no acceptable code, without telling the user. It suits the fill
// methods, which Salvar and Excluir reach after the code has been checked. The narrowing cast
// keeps the value because CampoCodigo caps it at INT16_MAX.
int16_t CodigoLido(const ui::TextBox& caixa) {
    const auto lido = numero_digitado::Le(caixa.Text(), CampoCodigo());
    return lido.valor ? static_cast<int16_t>(lido.valor->ToInt64()) : 0;
}

// Checkbox state as the 0 or 1 kept in the form's mark fields; AtualizaTela turns it back with a
// test against 0.
uint8_t MarcaFaturamento(const ui::CheckBox& c) { return c.IsChecked() ? 1 : 0; }
// Linked boxes change one another through their Click rules, so the order in which callers set
// them decides the final state.
void Marcar(ui::CheckBox& c, bool marcado) { c.SetValue(marcado ? ui::vbChecked : ui::vbUnchecked); }

}  // namespace

// Builds the screen from local tables that pair each control with its caption or position, then
// attaches the handlers. No data is read here; that waits for Form_Load.
cadastro_faturamento::cadastro_faturamento() : Form("cadastro_faturamento", "Fenrow") {
    SetCaption("Cadastro de Formas de Faturamento");
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    // The form must see the keys before the focused control does, or the function keys handled in
    // Form_KeyDown would not work from inside a text box.
    SetKeyPreview(true);

    // The order sets the tab numbers. SetTab(0) is used elsewhere to bring back the page with the
    // code and description boxes, so the main page has to stay first.
    for (const char* aba : {"Configuração Principal", "Configuração Por Estado", "Contas Contábeis "})
        SSTab.AddTab(aba);
    struct Rotulo {
        ui::Label& rotulo;
        const char* legenda;
    } rotulos[] = {
        {lblCodigo, "Código"},           {lblDescricao, "Descrição"},         {lblTipoCliente, "Tipo de Pessoa"},
        {lblMensagemPadrao, "Mens.Padrão"}, {lblMensagemReducao, "Mens.Redução"}, {lblMensagemIsento, "Mens.Isento"},
        {lblMensagemRetencao, "Mens.Retenção"}, {lblEstado, "Selecione o Estado"}, {lblTipoConta, "Tipo de Conta"},
        {lblContaContabil, "Conta Contábil"},
    };
    for (Rotulo& r : rotulos) r.rotulo.SetCaption(r.legenda);
    struct Marcador {
        ui::CheckBox& c;
        const char* legenda;
    } marcadores[] = {
        {chk_operacaoInterEstadual, "Op. Interestadual"},
        {chk_digitacao, "Permitir digitar descrição na tela"},
        {chk_influencia, "Alterar Estoque"},
        {chk_custo, "Pelo Preço de Custo"},
        {chk_transito, "Mercadoria Em Trânsito"},
        {chk_contrapartida, "Entrada com Contra Partida"},
        {chk_inativo, "Inativo"},
        {chk_padraopdv, "Padrão no PDV"},
        {chk_transfCreditoICMS, "Transferência de Crédito"},
        {chk_VerificaCombustivel, "Operação com Combustível"},
        {chk_saidas, "Saidas"},
        {chk_entradas, "Entradas"},
    };
    for (Marcador& m : marcadores) m.c.SetCaption(m.legenda);
    USGroupBox1.SetCaption("Configurações");
    USGroupBox2.SetCaption("Operações");
    USGroupBox3.SetCaption("Estado correspondente a tributação");
    fraCFOP.SetCaption("Descrição dos CFOP");
    Frame4.SetCaption("Lista das Propriedades da Tributação");
    ubAdicionar.SetCaption("Adicionar");
    ubEditar.SetCaption("Editar");
    ubRemover.SetCaption("Remover");
    bAdicionarConta.SetCaption("+");
    btnSalvar.SetCaption("Salvar");
    btnCancelar.SetCaption("Cancelar");
    btnExcluir.SetCaption("Excluir");
    btnSair.SetCaption("Sair");
    // The name comes from the account lookup; locking the box keeps a typed name from standing
    // beside another account's number.
    utxtDescricaoContaContabil.SetLocked(true);
    // Only an entry takes a counter-entry.
    chk_contrapartida.SetEnabled(false);
    // A drop-down list takes no typed text, so the state and account type read from these boxes
    // are either empty or one of the listed entries.
    for (ui::ComboBox* c : {&cbo_tipo_cliente, &cbo_estado, &ucbTipoConta}) c->SetStyle(ui::ComboStyle::DropDownList);

    // Positions count from the container of each control, not from the window, which is why the
    // same pair turns up more than once: chk_digitacao and chk_saidas are both at 120, 570, each
    // in its own group box. The tab control ends at 120 + 6600 = 6720, and the button panel starts
    // 120 below that, at 6840.
    struct Posicao {
        ui::Control& c;
        int esquerda, topo, largura, altura;
    } posicoes[] = {
        {SSTab, 120, 120, 10200, 6600},
        {lblCodigo, 120, 420, 1000, 255},          {txt_codigo, 120, 675, 1000, 315},
        {lblDescricao, 1240, 420, 5000, 255},      {txt_descricao, 1240, 675, 5000, 315},
        {lblTipoCliente, 6360, 420, 3000, 255},    {cbo_tipo_cliente, 6360, 675, 3000, 315},
        {USGroupBox1, 120, 1080, 6600, 1800},      {chk_operacaoInterEstadual, 120, 270, 3000, 255},
        {chk_digitacao, 120, 570, 3300, 255},      {chk_influencia, 120, 870, 3000, 255},
        {chk_custo, 120, 1170, 3000, 255},         {chk_transito, 120, 1470, 3000, 255},
        {chk_contrapartida, 3540, 270, 2900, 255}, {chk_inativo, 3540, 570, 2900, 255},
        {chk_padraopdv, 3540, 870, 2900, 255},     {chk_transfCreditoICMS, 3540, 1170, 2900, 255},
        {USGroupBox2, 6840, 1080, 3120, 1800},     {chk_VerificaCombustivel, 120, 270, 2900, 255},
        {chk_saidas, 120, 570, 2900, 255},         {chk_entradas, 120, 870, 2900, 255},
        {lblMensagemPadrao, 120, 3000, 2200, 255}, {txt_mensagempadrao, 120, 3255, 4500, 315},
        {lblMensagemReducao, 4740, 3000, 2200, 255}, {txt_mensagemreducao, 4740, 3255, 4500, 315},
        {lblMensagemIsento, 120, 3660, 2200, 255}, {txt_mensagemisento, 120, 3915, 4500, 315},
        {lblMensagemRetencao, 4740, 3660, 2200, 255}, {txt_mensagemretencao, 4740, 3915, 4500, 315},
        {fraCFOP, 120, 4320, 9840, 2160},          {grdOutlookCFOP, 120, 300, 9600, 1740},
        {USGroupBox3, 120, 420, 9840, 840},        {lblEstado, 120, 240, 2000, 255},
        {cbo_estado, 120, 480, 1500, 315},         {ubAdicionar, 1800, 450, 1200, 375},
        {ubEditar, 3120, 450, 1200, 375},          {ubRemover, 4440, 450, 1200, 375},
        {Frame4, 120, 1380, 9840, 5100},           {grd_tributacao, 120, 300, 9600, 4680},
        {lblTipoConta, 120, 420, 2800, 255},       {ucbTipoConta, 120, 675, 2800, 315},
        {lblContaContabil, 3040, 420, 2000, 255},  {utxtContaContabil, 3040, 675, 2000, 315},
        {utxtDescricaoContaContabil, 5160, 675, 3600, 315}, {bAdicionarConta, 8880, 675, 360, 315},
        {ufgListagemContas, 120, 1140, 9840, 5340},
        {pnlBotoes, 0, 6840, 10440, 600},
        {btnSalvar, 120, 120, 1500, 375},          {btnCancelar, 1740, 120, 1500, 375},
        {btnExcluir, 3360, 120, 1500, 375},        {btnSair, 4980, 120, 1500, 375},
    };
    for (Posicao& p : posicoes) p.c.Move(p.esquerda, p.topo, p.largura, p.altura);
    Move(0, 0, 10560, 7920);
    pnlBotoes.SetSpansWidth(true);

    struct Coluna {
        const char* titulo;
        int largura;
    };
    // InserirContaGrade fills rows by position, so a change of order here must be made there too.
    // The title doubles as the column's key, and ObterConta reads the cell named "Conta" by it.
    for (const Coluna& c : {Coluna{"Tipo de Conta", 2200}, Coluna{"Reduzida", 1000}, Coluna{"Conta", 1800},
                            Coluna{"Nome", 3200}, Coluna{"Natureza", 900}})
        ufgListagemContas.AddColumn(c.titulo, c.titulo, c.largura);
    // Rows change through the add button and the Delete key, which also keep the type combo in
    // step with the grid.
    ufgListagemContas.SetEditable(false);

    // The function keys run the same methods as the buttons bound beside them, while F1 opens the
    // help with no button. Cancelling goes through LimpaTela, so it drops the stored form on
    // screen and leaves the screen ready for a new one.
    teclas_.Bind(ui::vbKeyF4, btnExcluir, [this] { Excluir(); })
        .Bind(ui::vbKeyF6, btnSalvar, [this] { Salvar(); })
        .Bind(ui::vbKeyF7, btnCancelar, [this] { LimpaTela(); })
        .Bind(ui::vbKeyF10, btnSair, [this] { Unload(); })
        .Bind(ui::vbKeyF1, [] { ui::New<frm_help>()->Show(ui::Modality::Modal); });
    btnSalvar.Click = [this] { Salvar(); };
    btnCancelar.Click = [this] { LimpaTela(); };
    btnExcluir.Click = [this] { Excluir(); };
    btnSair.Click = [this] { Unload(); };
    ubAdicionar.Click = [this] { AdicionarPropriedade(); };
    ubEditar.Click = [this] { ObtemTelaPropTributacao(); };
    grd_tributacao.DblClick = [this] { ObtemTelaPropTributacao(); };
    ubRemover.Click = [this] { RemoverPropriedade(); };
    grd_tributacao.ColumnClick = [this](int col) { mdl_migrado::OrdenaColunaPesquisa(col, grd_tributacao); };
    // Choosing a state is what fills the tax list; typing another code leaves the old rows in
    // place, a case RemoverPropriedade checks for.
    cbo_estado.Click = [this] { AtualizaGridTributacao(); };

    // A code setting a box runs these rules as a click does.
    chk_transito.Click = [this] {
        // Stock change and goods in transit exclude each other. Ticking transit unticks stock,
        // whose own rule then enables the credit transfer if exits are ticked. Unticking transit
        // ticks stock again, which clears and disables the credit transfer. The mutual calls end
        // because setting a box to the value it already has changes nothing.
        if (chk_transito.IsChecked()) {
            Marcar(chk_influencia, false);
        } else {
            Marcar(chk_influencia, true);
            Marcar(chk_transfCreditoICMS, false);
        }
    };
    // A form that moves stock can't transfer credit, so that box is cleared and locked. With stock
    // unticked it opens only if the form covers exits; otherwise it keeps the state it had.
    chk_influencia.Click = [this] {
        if (chk_influencia.IsChecked()) {
            Marcar(chk_transito, false);
            Marcar(chk_transfCreditoICMS, false);
            chk_transfCreditoICMS.SetEnabled(false);
        } else if (chk_saidas.IsChecked()) {
            chk_transfCreditoICMS.SetEnabled(true);
        }
    };
    chk_entradas.Click = [this] {
        chk_contrapartida.SetEnabled(chk_entradas.IsChecked());
        // Disabling alone would leave the tick in place, and PreencheObjetoDP would still store a
        // counter-entry for a form without entries.
        if (!chk_entradas.IsChecked()) Marcar(chk_contrapartida, false);
    };

    txt_descricao.GotFocus = [this] { mdl_migrado::RealcarTextBox(txt_descricao); };
    txt_descricao.LostFocus = [this] {
        txt_descricao.SetText(rt::UCase(txt_descricao.Text()));
        txt_descricao.SetBackColor(ui::vbWindowBackground);
    };

    // These handlers make a keyboard path through the accounts tab: Enter goes from the type to
    // the account box, Enter there looks the account up, and adding it returns to the type. Escape
    // steps back. Setting k to 0 swallows the key so that the control doesn't act on it as well.
    ucbTipoConta.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            k = 0;
            utxtContaContabil.SetFocus();
        }
    };
    utxtContaContabil.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            k = 0;
            BuscarContaContabil();
        } else if (k == ui::vbKeyEscape) {
            k = 0;
            ucbTipoConta.SetFocus();
        }
    };
    bAdicionarConta.Click = [this] { AdicioanrConta(); };
    bAdicionarConta.KeyPress = [this](int& k) {
        if (k == ui::vbKeyEscape) {
            k = 0;
            utxtContaContabil.SetFocus();
        }
    };
    ufgListagemContas.KeyDown = [this](int& k, int) {
        if (k == ui::vbKeyDelete) {
            k = 0;
            // Removing a row frees its type, so the combo is rebuilt to offer it again. The stored
            // form is untouched until Salvar reads the grid. The row check covers Delete pressed
            // with no data row selected.
            ProtegeChamada(Origem("ufgListagemContas_KeyDown"), [&] {
                const int linha = ufgListagemContas.SelectedRow();
                if (!ufgListagemContas.IsDataRow(linha)) return;
                ufgListagemContas.RemoveRow(linha);
                PreencherComboTipo();
            });
        } else if (k == ui::vbKeyEscape) {
            k = 0;
            ucbTipoConta.SetFocus();
        }
    };
}

cadastro_faturamento::~cadastro_faturamento() = default;

// Names the place of a failure for ProtegeChamada as caption and routine, for example "Cadastro de
// Formas de Faturamento - Salvar".
std::string cadastro_faturamento::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// Creates the controller on first use and keeps it until Form_Unload drops it, so the handlers can
// call this without caring which of them runs first.
cCtrlFormaFaturamento& cadastro_faturamento::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlFormaFaturamento>();
    return *ctrl_;
}

// Gives 0 while no company is loaded, that is, before Form_Load, after Form_Unload or when the
// load returned none.
int32_t cadastro_faturamento::CodigoEmpresa() const { return empresa_ ? empresa_->Codigo : 0; }

// Held to the form's column: past it a code would wrap onto another form's
// code and list, edit or remove that form's tax properties.
std::optional<int16_t> cadastro_faturamento::CodigoTela() {
    // Optional here, so an accepted box without a value counts as code 0. An empty result means
    // the box was refused, which callers must keep apart from 0: they stop at once and ask nothing
    // more.
    const auto lido = numero_caixa::Le(txt_codigo, CampoCodigo().Opcional());
    if (!lido.Aceita()) {
        // Refused from the per-state page: the box is on the first one.
        SSTab.SetTab(0);
        txt_codigo.SetFocus();
        return std::nullopt;
    }
    return lido.valor ? static_cast<int16_t>(lido.valor->ToInt64()) : 0;
}

// A stored form shown, its code box changed since: the boxes hold that form
// and the code names another, whose row a save would overwrite with them or
// a deletion remove.
bool cadastro_faturamento::DaFormaMostrada(const char* nada) {
    // A new form has no stored row on screen to protect; a code typed for it is checked by
    // CodigoLivreParaNova instead.
    if (!bolAlterar_) return true;
    const auto codigo = CodigoTela();
    if (!codigo) return false;
    // With form 12 shown and 15 now in the box, the test fails, the warning names 12 and ends with
    // the caller's text, and the focus returns to the code. Typing 12 again lets the action go on.
    if (*codigo == mostrada_) return true;
    cErros().Alerta("O Código não é mais o da forma de faturamento mostrada (" + std::to_string(mostrada_) + "): " +
                        nada,
                    48);
    SSTab.SetTab(0);
    txt_codigo.SetFocus();
    return false;
}

// A new form keeps a code typed in its box: one a stored form already has
// is named before anything is asked, never the database's refusal of the
// duplicate key.
bool cadastro_faturamento::CodigoLivreParaNova() {
    // A stored form is meant to find its own row under its code, so the check is for new forms
    // alone.
    if (bolAlterar_) return true;
    int32_t codigo = CodigoLido(txt_codigo);
    // Code 0 asks for no particular number, so there is nothing that could clash.
    if (codigo <= 0) return true;
    auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
    const auto guardada = mapa ? mapa->ObterFormaFaturamento(codigo) : nullptr;
    // No object, or one without a positive code, both mean that the number is free.
    if (!guardada || guardada->Codigo <= 0) return true;
    cErros().Alerta("O Código " + std::to_string(codigo) + " já é o da forma de faturamento " + guardada->Descricao +
                        ": nada foi gravado! Informe 0 para uma forma nova.",
                    48);
    SSTab.SetTab(0);
    txt_codigo.SetFocus();
    return false;
}

// Clearing KeyCode after a handled shortcut stops the focused control from acting on the same key.
void cadastro_faturamento::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

// Prepares what stays the same from one form to the next: company, combos and grid columns. The
// caller has to set lngCodigo before this runs, because the fuel mark is read by it here, ahead of
// the search in Form_Activate.
void cadastro_faturamento::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        CarregaOperacaoCombustivel();
        empresa_ = cUtilitariosCadastros().CarregaDominioProblemaEmpresa();
        cbo_tipo_cliente.Clear();
        const char* const tipos[] = {"1 - Consumidor ", "2 - Contribuinte", "3 - Contr./Consumidor"};
        for (int i = 0; i < 3; ++i) {
            cbo_tipo_cliente.AddItem(tipos[i]);
            // The item data is the stored customer type, one more than the list position: "2 -
            // Contribuinte" sits at index 1 with data 2. PreencheObjetoDP saves the data, and
            // AtualizaTela subtracts 1 to find the position again.
            cbo_tipo_cliente.SetItemData(i, i + 1);
        }
        FormataGridCFOP();
        PreencheComboEstado();
        FormataGridPropTributacao();
        chk_padraopdv.SetEnabled(true);
        PreencherComboTipo();
    });
    // Makes the first activation after a load do the full fill instead of being taken for a return
    // to the screen.
    reativacao_ = false;
}

// Remembers that the screen lost activation, so that coming back, for example from the tax
// property window, doesn't clear what the user has typed.
void cadastro_faturamento::Form_Deactivate() { reativacao_ = true; }

void cadastro_faturamento::Form_Unload(int&) {
    ctrl_.reset();
    empresa_.reset();
    dto_.reset();
}

// On a first activation it clears the screen and then shows the requested form, in that order,
// since LimpaTela would wipe a form already shown. On a return it just resets the flag and leaves
// the screen alone.
void cadastro_faturamento::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (reativacao_) {
            reativacao_ = false;
            return;
        }
        LimpaTela();
        PreencheComboEstado();
        if (lngCodigo > 0) {
            auto colecao = std::make_shared<rt::Collection>();
            if (Controlador().Pesquisar(lngCodigo, colecao)) AtualizaTela(colecao);
            // The request is used up, so a later full activation starts with an empty form rather
            // than loading this one again.
            lngCodigo = 0;
        }
        txt_descricao.SetFocus();
    });
}

// AtualizaTela doesn't set the fuel box, so its state is read straight from the table here. The
// box is ticked when the column holds "S"; any other text, a missing row or no requested code
// leaves it unticked.
void cadastro_faturamento::CarregaOperacaoCombustivel() {
    bool combustivel = false;
    if (lngCodigo > 0) {
        cGerentePersistencia gerente;
        auto rs = gerente.ExecutaQuery(cUtlGeral().sqlNumero(
            "SELECT operacao_com_combustivel FROM forma_faturamento WHERE ", 2, "codigo = ", lngCodigo));
        if (rs && !rs->Eof()) combustivel = leitura::Texto(*rs, "operacao_com_combustivel") == "S";
        if (rs) rs->Close();
    }
    Marcar(chk_VerificaCombustivel, combustivel);
}

void cadastro_faturamento::PreencheComboEstado() {
    ProtegeChamada("cCtrlPropriedadesTributacao - PreencheComboEstado", [&] {
        // Form_Load and Form_Activate both fill this combo, so it's emptied first or each state
        // would be listed twice.
        cbo_estado.Clear();
        for (const std::string& uf : cUtlPessoa::CodigosEstado()) cbo_estado.AddItem(uf);
    });
}

void cadastro_faturamento::FormataGridCFOP() {
    ProtegeChamada("cCtrlFormaFaturamento - FormataGridCFOP", [&] {
        mdl_migrado::PropriedadesGridPesquisa(grdOutlookCFOP);
        // Old columns go first so that a repeated call doesn't add them again. PreencheGridOCXCFOP
        // adds whole rows by position and depends on this order: CFOP, description, hidden ID.
        grdOutlookCFOP.ClearColumns();
        grdOutlookCFOP.AddColumn("CFOP", "CFOP", 700);
        grdOutlookCFOP.AddColumn("Descrição", "Descrição", 8400);
        const int id = grdOutlookCFOP.AddColumn("ID", "ID");
        grdOutlookCFOP.SetColumnVisible(id, false);
        grdOutlookCFOP.SetRedraw(true);
    });
}

void cadastro_faturamento::FormataGridPropTributacao() {
    ProtegeChamada("cCtrlFormaFaturamento - FormataGridPropTributacao", [&] {
        mdl_migrado::PropriedadesGridPesquisa(grd_tributacao);
        grd_tributacao.ClearColumns();
        // The property's own code travels in this zero-width column. Editing and removing read it
        // from the selected row, so it must be there even though it takes no room.
        grd_tributacao.AddColumn("Codigo", "Codigo", 0);
        const std::pair<const char*, int> colunas[] = {{"Tributação", 1200},   {"Destino", 1200},
                                                       {"CFOP", 700},          {"ICMS(%)", 900},
                                                       {"Redução(%)", 1250},   {"ICMS Subs.(%)", 1450},
                                                       {"Red.ICMS Subs.(%)", 1850}, {"IVA(%)", 850}};
        for (const auto& [c, largura] : colunas) grd_tributacao.AddColumn(c, c, largura);
        // A hidden running number, separate from "Codigo", which holds the key.
        const int id = grd_tributacao.AddColumn("ID", "");
        grd_tributacao.SetColumnVisible(id, false);
        grd_tributacao.SetRedraw(true);
    });
}

// Puts the screen in the state of a new form. It serves the cancel command, a first activation, a
// successful deletion and the saving of a new form.
void cadastro_faturamento::LimpaTela() {
    ProtegeChamada("cCtrlFormaFaturamento - LimpaTela", [&] {
        // From here the boxes belong to a new form: DaFormaMostrada lets any code through and the
        // old value of mostrada_ is not consulted until AtualizaTela sets both again.
        bolAlterar_ = false;
        txt_codigo.SetText("0");
        txt_descricao.SetText("");
        Marcar(chk_digitacao, false);
        Marcar(chk_influencia, true);
        for (ui::CheckBox* c : {&chk_custo, &chk_transito, &chk_contrapartida, &chk_inativo, &chk_padraopdv,
                                &chk_transfCreditoICMS})
            Marcar(*c, false);
        // Unticking the transit box ticks the stock box again.
        Marcar(chk_influencia, true);
        for (ui::TextBox* t : {&txt_mensagempadrao, &txt_mensagemreducao, &txt_mensagemisento, &txt_mensagemretencao})
            t->SetText("");
        if (cbo_tipo_cliente.ListCount() > 0) cbo_tipo_cliente.SetListIndex(0);
        grdOutlookCFOP.RemoveAllRows();
        grd_tributacao.RemoveAllRows();
        // The list is now empty, so the code and state it was filled for go with it.
        listagem_.reset();
    });
}

// Shows the first billing form found in the collection. If there is none, the method leaves before
// touching anything and the screen stays as the caller had it, still in the state for a new form
// after LimpaTela.
void cadastro_faturamento::AtualizaTela(const std::shared_ptr<rt::Collection>& colColecao) {
    ProtegeChamada("cCtrlFormaFaturamento - AtualizaTela", [&] {
        std::shared_ptr<cDPFormaFaturamento> f;
        for (const auto& item : *colColecao)
            if ((f = item.AsObject<cDPFormaFaturamento>())) break;
        if (!f) return;
        bolAlterar_ = true;
        // Kept apart from the text box, which the user can change; DaFormaMostrada compares the
        // two before a save or a deletion.
        mostrada_ = f->Codigo;
        txt_codigo.SetText(std::to_string(f->Codigo));
        txt_descricao.SetText(f->Descricao);
        Marcar(chk_digitacao, f->DigitacaoGrade != 0);
        // Stock is set before transit, and ticking transit unticks stock. A row that carries both
        // marks as 1 therefore ends up showing transit alone.
        Marcar(chk_influencia, f->InfluenciaEstoque != 0);
        Marcar(chk_custo, f->UtilizaPrecoCusto != 0);
        Marcar(chk_transito, f->Transito != 0);
        Marcar(chk_contrapartida, f->Contrapartida != 0);
        Marcar(chk_inativo, f->Inativo != 0);
        // Set after stock and transit, because the Click rules of both can clear this box and the
        // stored mark would be lost.
        Marcar(chk_transfCreditoICMS, Numero(f->TransferenciaCredito) != 0);
        Marcar(chk_operacaoInterEstadual, f->OperacaoInterEstadual != 0);
        const std::string& d = f->EntradaSaida;
        // "A" stands for both directions, so it ticks entries here and exits on the next line; "N"
        // ticks neither.
        Marcar(chk_entradas, d == "E" || d == "A");
        Marcar(chk_saidas, d == "S" || d == "A");
        if (d == "E" || d == "A") chk_contrapartida.SetEnabled(true);
        // The stock box was set before the exits box, so its rule may have run with the exits
        // state of the previous form. For a form of exits alone, the credit transfer is therefore
        // enabled here, once both boxes hold their final values.
        if (d == "S") {
            chk_contrapartida.SetEnabled(false);
            if (!chk_influencia.IsChecked()) chk_transfCreditoICMS.SetEnabled(true);
        }
        // The controller may give no accounts object; PreencherContas accepts that and then just
        // rebuilds the type combo.
        PreencherContas(Controlador().ObterContasPadrao(f->Codigo));
        Marcar(chk_padraopdv, f->PadraoPDV != 0);
        txt_mensagemreducao.SetText(f->MensagemReducao);
        txt_mensagemretencao.SetText(f->MensagemRetencao);
        txt_mensagemisento.SetText(f->MensagemIsento);
        txt_mensagempadrao.SetText(f->MensagemPadrao);
        // A stored "3" gives index 2. Empty or non-numeric text gives -1, falls outside the range
        // and leaves the current selection.
        const int tipo = Numero(f->TipoCliente) - 1;
        if (tipo >= 0 && tipo < cbo_tipo_cliente.ListCount()) cbo_tipo_cliente.SetListIndex(tipo);
        auto cfops = std::make_shared<rt::Collection>();
        // A form stored with company 0 is searched under the company loaded with the screen.
        if (Controlador().IniciaBuscaCFOPAgrupado(f->Codigo, f->Empresa ? f->Empresa : CodigoEmpresa(), cfops))
            PreencheGridOCXCFOP(cfops);
    });
}

// Packs the screen into a single domain object for the controller, added to the caller's
// collection under the key "1". PreencheDtoTela builds a second, smaller picture of the same
// screen, and Salvar passes both on together.
bool cadastro_faturamento::PreencheObjetoDP(const std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("PreencheObjetoDP"), false, [&] {
        auto f = std::make_shared<cDPFormaFaturamento>();
        const bool e = chk_entradas.IsChecked(), s = chk_saidas.IsChecked();
        // Both boxes give "A", entries alone "E", exits alone "S" and neither "N", the same
        // letters AtualizaTela reads back.
        f->EntradaSaida = e && s ? "A" : e ? "E" : s ? "S" : "N";
        f->EntradaPetroleo = chk_VerificaCombustivel.IsChecked() ? "S" : "N";
        f->Codigo = CodigoLido(txt_codigo);
        // Upper-cased here as well, because F6 saves while the description box may still have the
        // focus, before its LostFocus rule has run.
        f->Descricao = rt::UCase(txt_descricao.Text());
        f->InfluenciaEstoque = MarcaFaturamento(chk_influencia);
        f->DigitacaoGrade = MarcaFaturamento(chk_digitacao);
        f->UtilizaPrecoCusto = MarcaFaturamento(chk_custo);
        f->Transito = MarcaFaturamento(chk_transito);
        f->Contrapartida = MarcaFaturamento(chk_contrapartida);
        f->Inativo = MarcaFaturamento(chk_inativo);
        f->PadraoPDV = MarcaFaturamento(chk_padraopdv);
        // This mark is held as text, "0" or "1", unlike its neighbours, which is why AtualizaTela
        // reads it through Numero.
        f->TransferenciaCredito = std::to_string(MarcaFaturamento(chk_transfCreditoICMS));
        f->OperacaoInterEstadual = chk_operacaoInterEstadual.IsChecked() ? 1 : 0;
        const int i = cbo_tipo_cliente.ListIndex();
        // With nothing selected the index is -1 and has no item data, so the type is left empty.
        f->TipoCliente = i < 0 ? std::string() : std::to_string(cbo_tipo_cliente.ItemData(i));
        f->MensagemPadrao = txt_mensagempadrao.Text();
        f->MensagemReducao = txt_mensagemreducao.Text();
        f->MensagemIsento = txt_mensagemisento.Text();
        f->MensagemRetencao = txt_mensagemretencao.Text();
        f->Empresa = CodigoEmpresa();
        f->TipoDevolucao = 0;
        f->ChaveColecao = 1;
        f->Contas = ObterContasPadrao();
        colColecao->Add(rt::Variant(rt::ObjectPtr(f)), rt::Variant(std::string("1")));
        return true;
    });
}

// Builds the object that tells the controller whether this is a change or a new form. It's
// assigned to dto_ at the very end, so a failure part way leaves the earlier object there; callers
// must check the result before using dto_.
bool cadastro_faturamento::PreencheDtoTela() {
    return ProtegeChamada(Origem("PreencheDtoTela"), false, [&] {
        auto d = std::make_shared<dtoFormaFaturamento>();
        d->Alteracao = bolAlterar_;
        d->Codigo = CodigoLido(txt_codigo);
        d->Descricao = txt_descricao.Text();
        d->Empresa = static_cast<int16_t>(CodigoEmpresa());
        d->Entradas = MarcaFaturamento(chk_entradas);
        d->Saidas = MarcaFaturamento(chk_saidas);
        d->Influencia = MarcaFaturamento(chk_influencia);
        d->Transito = MarcaFaturamento(chk_transito);
        d->PDVPadrao = MarcaFaturamento(chk_padraopdv);
        d->TransfCreditoICMS = MarcaFaturamento(chk_transfCreditoICMS);
        d->Contas = ObterContasPadrao();
        dto_ = d;
        return true;
    });
}

// The checks run from the cheapest to the dearest: the code must be readable, then belong to the
// form shown, then be free if the form is new. Only after that are the objects built, which looks
// up each account in the grid. The result is true only when the controller accepted the save.
bool cadastro_faturamento::Salvar() {
    return ProtegeChamada(Origem("Salvar"), false, [&] {
        // A code that is none, or past its column, is named, never an error report.
        if (!numero_caixa::Le(txt_codigo, CampoCodigo()).Aceita()) return false;
        if (!DaFormaMostrada("nada foi gravado!")) return false;
        if (!CodigoLivreParaNova()) return false;
        auto colecao = std::make_shared<rt::Collection>();
        if (!PreencheObjetoDP(colecao) || !PreencheDtoTela()) return false;
        if (!Controlador().AtualizaTabela(colecao, dto_)) {
            // Refused from another page: the description box is on the first.
            SSTab.SetTab(0);
            txt_descricao.SetFocus();
            return false;
        }
        // A new form is cleared away, ready for the next one. A changed form stays on screen with
        // mostrada_ still right, so it can be edited and saved again.
        if (!bolAlterar_) LimpaTela();
        return true;
    });
}

void cadastro_faturamento::Excluir() {
    ProtegeChamada(Origem("btnExcluir_Click"), [&] {
        // Refused, the code would read as none and be answered as no form chosen.
        if (!CodigoTela() || !DaFormaMostrada("nada foi excluído!")) return;
        // The controller works from dto_, so it has to be filled from the current screen first. If
        // the deletion doesn't go through, the form stays on screen.
        if (PreencheDtoTela() && Controlador().Excluir(dto_)) LimpaTela();
    });
}

// ---- The per-state panel ----

void cadastro_faturamento::AtualizaGridTributacao() {
    ProtegeChamada("cCtrlFormaFaturamento - PreencheGridPropTributacao", [&] {
        // The list and its key are dropped before the code is read, so a refused code leaves an
        // empty list instead of rows that belong to another form.
        grd_tributacao.RemoveAllRows();
        listagem_.reset();
        const auto codigo = CodigoTela();
        if (!codigo) return;
        // Records what the rows are for before the search runs, so even an empty result is tied to
        // its code and state.
        listagem_.emplace(*codigo, cbo_estado.Text());
        auto colecao = std::make_shared<rt::Collection>();
        if (Controlador().ConsultaGridTributacao(*codigo, cbo_estado.Text(), CodigoEmpresa(), colecao))
            PreencheGridPropTributacao(colecao);
    });
}

// Rewrites the whole list from the search result. Items that are not tax properties are skipped
// and take no row or number.
void cadastro_faturamento::PreencheGridPropTributacao(const std::shared_ptr<rt::Collection>& colColecao) {
    ProtegeChamada("cCtrlFormaFaturamento - PreencheGridPropTributacao", [&] {
        mdl_migrado::PropriedadesGridPesquisa(grd_tributacao);
        grd_tributacao.RemoveAllRows();
        int n = 0;
        for (const auto& item : *colColecao) {
            auto p = item.AsObject<cDPPropTributacao>();
            if (!p) continue;
            const int l = grd_tributacao.AddRow();
            grd_tributacao.SetCellText(l, "Codigo", std::to_string(p->Codigo));
            grd_tributacao.SetCellText(l, "Tributação", p->NomeTributacao);
            grd_tributacao.SetCellText(l, "Destino", p->Estado);
            grd_tributacao.SetCellText(l, "CFOP", std::to_string(p->CodigoCFOP));
            grd_tributacao.SetCellText(l, "ICMS(%)", rt::Format(rt::Variant(p->AliquotaIcms), "##,###,##0.00"));
            // Base reductions show four decimals and rates two, so a reduction of 33.3333 isn't
            // displayed as 33.33.
            grd_tributacao.SetCellText(l, "Redução(%)", rt::Format(rt::Variant(p->ReducaoBaseicms), "##,###,##0.0000"));
            grd_tributacao.SetCellText(l, "ICMS Subs.(%)",
                                       rt::Format(rt::Variant(p->AliquotaIcmsSubst), "##,###,##0.00"));
            grd_tributacao.SetCellText(l, "Red.ICMS Subs.(%)",
                                       rt::Format(rt::Variant(p->ReducaoBaseIcmsSubst), "##,###,##0.0000"));
            grd_tributacao.SetCellText(l, "IVA(%)", rt::Format(rt::Variant(p->Iva), "##,###,##0.00"));
            grd_tributacao.SetCellText(l, "ID", std::to_string(++n));
        }
        grd_tributacao.SetRedraw(true);
        grd_tributacao.Refresh();
    });
}

void cadastro_faturamento::PreencheGridOCXCFOP(const std::shared_ptr<rt::Collection>& colColecao) {
    ProtegeChamada("cCtrlFormaFaturamento - PreencheGridOCXCFOP", [&] {
        mdl_migrado::PropriedadesGridPesquisa(grdOutlookCFOP);
        grdOutlookCFOP.RemoveAllRows();
        cUtlGeral utl;
        int n = 0;
        for (const auto& item : *colColecao) {
            auto p = item.AsObject<cDPPropTributacao>();
            if (!p) continue;
            const std::string cfop = std::to_string(p->CodigoCFOP);
            // The search returns codes without their text, so the description is fetched for each
            // row. The cells follow the column order set in FormataGridCFOP.
            grdOutlookCFOP.AddRow({cfop, utl.ObtenhaDescricaodaCFOP(cfop), std::to_string(++n)});
        }
        grdOutlookCFOP.SetRedraw(true);
        grdOutlookCFOP.Refresh();
    });
}

void cadastro_faturamento::AdicionarPropriedade() {
    ProtegeChamada(Origem("ubAdicionar_Click"), [&] {
        const auto codigo = CodigoTela();
        if (!codigo) return;
        // A property hangs on an existing code, so code 0, the one a new form starts with, is
        // turned away.
        if (*codigo <= 0) {
            cErros().Alerta("Escolha uma forma de faturamento para lançamento da tributação");
            return;
        }
        const std::string uf = rt::Trim(cbo_estado.Text());
        // With no state chosen there is nothing to pass to the window, and the click is ignored
        // without a message.
        if (uf.empty()) return;
        auto tela = ui::New<cadastro_propriedade_tributacao>();
        tela->strEstado = uf;
        tela->strFaturamento = txt_descricao.Text();
        tela->Show(ui::Modality::Modal);
        // The window is modal, so this line runs after it closes and the list picks up whatever
        // was stored there.
        AtualizaGridTributacao();
    });
}

// Opens the selected property for editing, from the edit button or a double-click. The window is
// given the property's code alone; form and state aren't passed.
void cadastro_faturamento::ObtemTelaPropTributacao() {
    ProtegeChamada("cCtrlFormaFaturamento - ObtemTelaPropTributacao", [&] {
        const int linha = grd_tributacao.SelectedRow();
        // Covers a double-click or button press with no data row selected, where the cell read
        // below would have no row to go to.
        if (!grd_tributacao.IsDataRow(linha)) return;
        const std::string chave = rt::Trim(grd_tributacao.CellText(linha, "Codigo"));
        if (chave.empty()) return;
        auto tela = ui::New<cadastro_propriedade_tributacao>();
        tela->lngIDPropTributacao = Numero(chave);
        tela->Show(ui::Modality::Modal);
        AtualizaGridTributacao();
    });
}

void cadastro_faturamento::RemoverPropriedade() {
    ProtegeChamada(Origem("ubRemover_Click"), [&] {
        const int linha = grd_tributacao.SelectedRow();
        if (!grd_tributacao.IsDataRow(linha)) return;
        // Suppose the list was filled for code 12 and "SP", and the box now holds 15. The pairs
        // differ, so nothing is removed, the list is filled again for 15, and the user has to
        // select a row anew.
        const auto codigo = CodigoTela();
        if (!codigo) return;
        // The code box changed after the list was filled: the row selected
        // is another form's, so nothing goes and the list shows this one's.
        if (!listagem_ || *listagem_ != std::pair{*codigo, cbo_estado.Text()}) {
            cErros().Alerta("A lista mostrava as tributações de outra forma de faturamento: nenhuma foi removida. "
                            "Confira a lista e selecione novamente!",
                            48);
            AtualizaGridTributacao();
            return;
        }
        // The last argument is a label made of description and state, such as "VENDA-SP"; the row
        // to remove is identified by its code. The list is read again only if the removal
        // succeeded.
        if (Controlador().ExcluirPropriedadesTributacao(Numero(grd_tributacao.CellText(linha, "Codigo")),
                                                        CodigoEmpresa(),
                                                        txt_descricao.Text() + "-" + cbo_estado.Text()))
            AtualizaGridTributacao();
    });
}

// ---- The accounts panel ----

bool cadastro_faturamento::PreencherContaContabil(const std::string& strConta) {
    return ProtegeChamada(Origem("PreencherContaContabil"), false, [&] {
        std::string conta = strConta;
        int32_t semReduzida = 0;
        // The current account is replaced before the result is tested. After a failed lookup it is
        // null or has no number, and AdicioanrConta refuses both.
        contaAtual_ = cCrdCadastros().CrieMapPlanoContas()->ObterContaContabil(conta, semReduzida);
        if (contaAtual_ && !contaAtual_->NumeroConta.empty()) {
            utxtContaContabil.SetText(contaAtual_->NumeroConta);
            utxtDescricaoContaContabil.SetText(contaAtual_->Descricao);
            return true;
        }
        cErros().Alerta("Registro não encontrado");
        utxtContaContabil.SetText("");
        utxtDescricaoContaContabil.SetText("");
        return false;
    });
}

void cadastro_faturamento::BuscarContaContabil() {
    ProtegeChamada(Origem("BuscarContaContabil"), [&] {
        // Typed text is looked up directly; an empty box opens the .NET search window instead.
        if (!rt::Trim(utxtContaContabil.Text()).empty()) {
            conta_.Procura();
            return;
        }
        auto ponte = cCrdChamadoDotNet().CrieChamadorPontoNet();
        eConsultaCadastroNet tipo = eConsultaCadastroNet::ContaContabil;
        // No bridge, no answer or a blank code all count as nothing chosen, and the focus goes
        // back to the account box.
        auto r = ponte ? ponte->ConsultarCadastro(tipo) : nullptr;
        if (r && !rt::Trim(r->Codigo).empty()) {
            PreencherContaContabil(r->Codigo);
            bAdicionarConta.SetFocus();
        } else {
            utxtContaContabil.SetFocus();
        }
    });
}

// The account added is the one the box shows: one typed and not looked up
// is looked up first (one that names nothing is refused by the lookup and
// nothing is added); an empty box adds the current account again.
void cadastro_faturamento::AdicioanrConta() {
    ProtegeChamada(Origem("AdicioanrConta"), [&] {
        // The combo offers only types that have no row yet, so an empty text also occurs once
        // every type has its account.
        const std::string tipo = ucbTipoConta.Text();
        if (tipo.empty()) {
            cErros().Alerta("Nenhum tipo de conta definido!");
        } else if (!conta_.Confirmado()) {
            // refused by the lookup, which emptied the boxes
        } else if (!contaAtual_ || contaAtual_->NumeroConta.empty()) {
            cErros().Alerta("Nenhuma conta selecionada!");
        } else if (!AceitaSintetica(tipo) &&
                   (contaAtual_->ContaMestre == 1 || Numero(contaAtual_->ContaReduzida) == 0)) {
            cErros().Alerta("A conta deve ser analítica!");
        } else {
            InserirContaGrade(tipo, *contaAtual_);
            // The type just used leaves the combo, which keeps it from being added twice.
            PreencherComboTipo();
            ucbTipoConta.SetFocus();
        }
        // The boxes are emptied after a refusal too, but contaAtual_ isn't, which is what lets an
        // empty box repeat the current account.
        utxtContaContabil.SetText("");
        utxtDescricaoContaContabil.SetText("");
    });
}

void cadastro_faturamento::InserirContaGrade(const std::string& strTipo, const cDPContaContabil& conta) {
    ProtegeChamada(Origem("InserirContaGrade"), [&] {
        ufgListagemContas.SetRedraw(false);
        // Values go in by position: type, reduced code, number, name and nature, as the
        // constructor adds the columns. Redrawing is off meanwhile so that the row appears
        // complete.
        ufgListagemContas.AddRow({strTipo, conta.ContaReduzida, conta.NumeroConta, conta.Descricao, conta.CreditoDebito});
        ufgListagemContas.SetRedraw(true);
        ufgListagemContas.Refresh();
    });
}

bool cadastro_faturamento::VerificarContaGrade(const std::string& strTipo) const {
    return ProtegeChamada(Origem("VerificarContaGrade"), false, [&] {
        // Rows are counted from the grid's own base, not from 0 by assumption: with base 1 and
        // three data rows the loop visits 1, 2 and 3. The type is in the first column.
        const int base = ufgListagemContas.RowBase();
        for (int l = base; l < base + ufgListagemContas.DataRowCount(); ++l)
            if (ufgListagemContas.CellText(l, ufgListagemContas.ColBase()) == strTipo) return true;
        return false;
    });
}

// Rebuilds the combo from the table of types, minus those already in the grid. It must run after
// any row is added or removed, or the combo would offer a used type or hide a free one.
void cadastro_faturamento::PreencherComboTipo() {
    ProtegeChamada(Origem("PreencherComboTipo"), [&] {
        ucbTipoConta.Clear();
        for (const TipoContaFormaFaturamento& t : kTiposContaFormaFaturamento)
            if (!VerificarContaGrade(t.tipo)) ucbTipoConta.AddItem(t.tipo);
        if (ucbTipoConta.ListCount() > 0) ucbTipoConta.SetListIndex(0);
    });
}

// Turns the stored accounts into grid rows. The outer loop fixes the display order and the inner
// one finds the account's field for each type; a type without an account gets no row.
void cadastro_faturamento::PreencherContas(const std::shared_ptr<cDPContasPadrao>& contas) {
    ProtegeChamada(Origem("PreencherContas"), [&] {
        utxtContaContabil.SetText("");
        utxtDescricaoContaContabil.SetText("");
        if (contas)
            for (const char* tipo : kOrdemExibicao)
                for (const TipoContaFormaFaturamento& t : kTiposContaFormaFaturamento)
                    if (std::string(t.tipo) == tipo && ((*contas).*t.conta)) InserirContaGrade(tipo, *((*contas).*t.conta));
        PreencherComboTipo();
    });
}

// Finds the row of a type and fetches its account again by number, because the grid keeps text and
// not the objects. The first matching row decides; a type without a row gives a null pointer.
std::shared_ptr<cDPContaContabil> cadastro_faturamento::ObterConta(const std::string& strTipo) {
    return ProtegeChamada(Origem("ObterConta"), std::shared_ptr<cDPContaContabil>(), [&] {
        const int base = ufgListagemContas.RowBase();
        for (int l = base; l < base + ufgListagemContas.DataRowCount(); ++l) {
            if (ufgListagemContas.CellText(l, ufgListagemContas.ColBase()) != strTipo) continue;
            std::string conta = ufgListagemContas.CellText(l, "Conta");
            int32_t semReduzida = 0;
            return cCrdCadastros().CrieMapPlanoContas()->ObterContaContabil(conta, semReduzida);
        }
        return std::shared_ptr<cDPContaContabil>();
    });
}

std::shared_ptr<cDPContasPadrao> cadastro_faturamento::ObterContasPadrao() {
    return ProtegeChamada(Origem("ObterContasPadrao"), std::shared_ptr<cDPContasPadrao>(), [&] {
        auto contas = std::make_shared<cDPContasPadrao>();
        // Each table entry carries a pointer to the field where its account belongs, so a type
        // added to the table is saved without a change here. Types without a row are stored as
        // null. The lookup is repeated on each call, and a save calls this twice, once for each
        // object it builds.
        for (const TipoContaFormaFaturamento& t : kTiposContaFormaFaturamento) (*contas).*t.conta = ObterConta(t.tipo);
        return contas;
    });
}

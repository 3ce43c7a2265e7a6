/*
 * Lists accounting closings in a grid, closes a new period, deletes a listed closing and sends
 * trial balances to print. Form_Load fills the combos, and the first Form_Activate proposes the
 * next period and starts the opening search. The searches end in PesquisaFechamentoContabeis,
 * which fills the grid; delete and double-click later take the closing's code and dates back from
 * the text of the selected row. A successful closing or delete goes through CarregarValoresPadrao
 * again, so the proposed period and the list follow the new state. One controller, created on
 * first use, serves the form until it unloads.
 */
#include <screens/movement/financeiro/frm_fechamento_contabil.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/financeiro/cCtrlFechamentoContabil.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdRelatorios.h>
#include <domain/contabil/cDPFechamentoContabil.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/contabil/dtoRelatorioBalancete.h>
#include <domain/resultados/cDPRetorno.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

HOLVEX_REGISTRA_TELA(frm_fechamento_contabil);

namespace {

// Left edge of the combo: 10440 plus its width of 2640 ends at 13080, where the grid also ends
// (120 + 12960).
constexpr int kOpcoesSozinhas = 10440;  // the options combo alone
// 7400 + 2640 ends at 10040, which leaves a gap of 120 before the comparison combo at 10160.
constexpr int kOpcoesComData = 7400;    // beside the comparison and its date

}  // namespace

frm_fechamento_contabil::frm_fechamento_contabil()
    : cTelaFinanceira("frm_fechamento_contabil", "Fechamento Contabil", 13200, 8400, 1, 0) {
    lblTitulo.SetCaption("Fechamento Contábil");
    for (ui::SuiteComboBox* c : {&ucboOpcoesDePesquisa, &ucboCriterioPesquisa})
        c->SetStyle(ui::ComboStyle::DropDownList);
    for (ui::DateBox* d : {&udpDataPesquisa, &udpPeriodoInicial, &udpPeriodoFinal})
        d->SetLibrary(ui::ControlLibrary::Suite);
    ufgListagem.SetLibrary(ui::ControlLibrary::Suite);

    ucboOpcoesDePesquisa.Move(kOpcoesSozinhas, 520, 2640, 315);
    ucboCriterioPesquisa.Move(10160, 520, 1200, 315);
    udpDataPesquisa.Move(11480, 520, 1600, 315);
    // The order must match the Coluna enum, because cells are written and read with its values as
    // column indexes. The code column is hidden but needed: delete and double-click read the
    // closing's key from it.
    const struct {
        const char* titulo;
        int largura;
        bool visivel;
    } colunas[] = {{"Codigo Fechamento", 100, false},
                   {"Data Inicial", 2000, true},
                   {"Data Final", 2000, true},
                   {"Data Fechamento", 2000, true},
                   {"Observações", 5500, true}};
    for (const auto& c : colunas) {
        const int n = ufgListagem.AddColumn(c.titulo, c.titulo, c.largura);
        ufgListagem.SetColumnVisible(n, c.visivel);
    }
    ufgListagem.Move(120, 960, 12960, 4300);
    ufgListagem.SetTabStop(false);
    // Sorting may move rows about; that does no harm to delete and print, which read the code from
    // the selected row and never from a remembered position.
    ufgListagem.ColumnClick = [this](int coluna) {
        mdl_migrado::OrdenaColunaPesquisa(coluna, ufgListagem);
    };
    fraPeriodo.SetCaption("Informações para fechar um novo período Contábil");
    fraPeriodo.Move(120, 5380, 12960, 1400);
    lblPeriodoInicial.SetCaption("Data Inicial ");
    lblPeriodoFinal.SetCaption("Data Final");
    lblObservacoes.SetCaption("Observações");
    lblPeriodoInicial.Move(120, 300, 1500, 225);
    udpPeriodoInicial.Move(120, 540, 1500, 315);
    lblPeriodoFinal.Move(1740, 300, 1500, 225);
    udpPeriodoFinal.Move(1740, 540, 1500, 315);
    lblObservacoes.Move(3360, 300, 5000, 225);
    txt_Observacoes.Move(3360, 540, 9480, 700);
    txt_Observacoes.SetMaxLength(250);
    txt_Observacoes.SetMultiLine(true);
    ucboOpcoesDePesquisa.SetTabIndex(0);
    ucboCriterioPesquisa.SetTabIndex(1);
    udpDataPesquisa.SetTabIndex(2);
    udpPeriodoInicial.SetTabIndex(3);
    udpPeriodoFinal.SetTabIndex(4);
    txt_Observacoes.SetTabIndex(5);

    DeclaraBotoes(6900,
                  {{&ubPesquisar, &lblF1, "Pesquisar", ui::vbKeyF1, [this] { EfetuarPesquisa(); }},
                   {&ubFechar, &lblF2, "Fechar", ui::vbKeyF2, [this] { ExecutarFechamentoContabil(); }},
                   {&ubExcluirFechamento, &lblF3, "Excluir Fechamento", ui::vbKeyF3,
                    [this] { ExcluirFechamentoContabil(); }},
                   {&ubImprimirMovimentacao, &lblF4, "Imprimir Movimentação", ui::vbKeyF4,
                    [this] { ubImprimirMovimentacao_Click(); }},
                   {&ubSair, &lblF5, "Sair", ui::vbKeyF5, [this] { Unload(); }}},
                  2400, Teclas::Sempre);
    // Tab passes over the buttons, while Enter in the observation still reaches Fechar by setting
    // the focus directly.
    for (ui::CommandButton* b : {&ubPesquisar, &ubFechar, &ubExcluirFechamento, &ubImprimirMovimentacao, &ubSair})
        b->SetTabStop(false);
    ubImprimirMovimentacao.SetToolTipText("Imprime Balancete Analitico das movimentações em Aberto");

    // CarregarValoresPadrao relies on this handler: when it changes the list index it leaves the
    // search to the event raised here.
    ucboOpcoesDePesquisa.Click = [this] { Protege("ucboOpcoesDePesquisa_Change", [&] { EfetuarPesquisa(); }); };
    udpDataPesquisa.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) udpDataPesquisa_KeyPress();
    };
    // Enter completes the year in place and leaves the focus where it is.
    udpPeriodoInicial.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) Protege("udpPeriodoInicial_KeyPress", [&] { CompletaAno(udpPeriodoInicial); });
    };
    udpPeriodoFinal.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) Protege("udpPeriodoFinal_KeyPress", [&] { CompletaAno(udpPeriodoFinal); });
    };
    // Enter in the observation goes to "Fechar" first; the key's release
    // then moves on from there.
    txt_Observacoes.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) ubFechar.SetFocus();
    };
    ufgListagem.DblClick = [this] { ufgListagem_DblClick(); };
}

// Defined here, where the controller's header is included: the unique_ptr member needs the
// complete type to destroy it, and the form's header only declares the class.
frm_fechamento_contabil::~frm_fechamento_contabil() = default;

// Creates the controller at the first call and returns the same one until Form_Unload drops it, so
// a reference must not be kept beyond the unload.
cCtrlFechamentoContabil& frm_fechamento_contabil::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlFechamentoContabil>();
    return *ctrl_;
}

void frm_fechamento_contabil::Form_Load() {
    Protege("Form_Load", [&] {
        ubFechar.SetEnabled(true);
        // There is nothing to delete yet; PesquisaFechamentoContabeis enables the button once a
        // search has listed something.
        ubExcluirFechamento.SetEnabled(false);
        primeiraAtivacao_ = true;
        ucboOpcoesDePesquisa.Clear();
        // The position of an item is its meaning: the index goes to the controller as the search
        // option, and EfetuarPesquisa takes 0 and 1 as searches without a date and 2 to 4 as
        // searches with one. Reordering the items changes both.
        for (const char* o : {"Últimos 12 meses", "Todo o período", "Data Inicial", "Data Final", "Data Fechamento"})
            ucboOpcoesDePesquisa.AddItem(o);
        ucboCriterioPesquisa.Clear();
        // The comparison reaches the controller as this text, not as an index, so rewording an
        // item changes what is sent.
        for (const char* c : {"Igual", "Menor", "Maior"}) ucboCriterioPesquisa.AddItem(c);
    });
}

void frm_fechamento_contabil::Form_Activate() {
    Protege("Form_Activate", [&] {
        // Activation comes again when the user returns to the window. Without the flag, that would
        // overwrite a period or observation being typed. It is cleared before the loading starts,
        // so an activation during the load does not run it twice.
        if (!primeiraAtivacao_) return;
        primeiraAtivacao_ = false;
        CarregarValoresPadrao();
    });
}

void frm_fechamento_contabil::Form_Unload(int&) {
    ctrl_.reset();
    primeiraAtivacao_ = false;
}

bool frm_fechamento_contabil::DataValida(const ui::DateBox& data) { return !data.Value().IsNull(); }

void frm_fechamento_contabil::CompletaAno(ui::DateBox& data) {
    // A day and month typed without the year ("01/11/" or "01/11") gets the current one.
    const std::string texto = rt::Trim(data.Text());
    // Other lengths, such as the ten characters of a full date, are left as typed.
    if (texto.empty() || (texto.size() != 5 && texto.size() != 6)) return;
    data.SetText(texto + rt::Format(rt::Variant(rt::Today()), "yyyy"));
}

// Puts the form back to its starting state: the controller's proposed period, the search of the
// last 12 months and an empty observation. It runs on the first activation and after a successful
// closing or delete.
void frm_fechamento_contabil::CarregarValoresPadrao() {
    Protege("Form_Activate", [&] {
        udpPeriodoInicial.SetValue(rt::Variant(rt::CDate(rt::Variant(Controlador().ObtemDataInicialFechamentoContabil()))));
        udpPeriodoFinal.SetValue(rt::Variant(rt::CDate(rt::Variant(Controlador().ObtemDataFinalFechamentoContabil()))));
        // With the first item already selected, setting index 0 would be no change to count on for
        // a Click, so the search is called directly. Otherwise the change of index brings it
        // about.
        if (ucboOpcoesDePesquisa.ListIndex() == 0)
            EfetuarPesquisa();
        else
            ucboOpcoesDePesquisa.SetListIndex(0);
        txt_Observacoes.SetText("");
    });
}

// Besides hiding the two controls it resets them to "Igual" and today, so they hold a usable
// filter when a dated option shows them again.
void frm_fechamento_contabil::OcultarCriterioPesquisa() {
    Protege("Form_Activate", [&] {
        ucboCriterioPesquisa.SetListIndex(0);
        udpDataPesquisa.SetValue(rt::Variant(rt::Today()));
        ucboCriterioPesquisa.SetVisible(false);
        udpDataPesquisa.SetVisible(false);
        ucboOpcoesDePesquisa.Move(kOpcoesSozinhas, ucboOpcoesDePesquisa.Top(), ucboOpcoesDePesquisa.Width(),
                                  ucboOpcoesDePesquisa.Height());
    });
}

void frm_fechamento_contabil::EfetuarPesquisa() {
    Protege("EfetuarPesquisa", [&] {
        // Emptied before anything is decided, so rows of the previous option do not stay on screen
        // while a dated search still waits for its date.
        ufgListagem.RemoveAllRows();
        const int opcao = ucboOpcoesDePesquisa.ListIndex();
        // No option selected gives a negative index, which must not reach the cast below: -1 would
        // turn into 255.
        if (opcao < 0) return;
        if (opcao <= 1) {
            OcultarCriterioPesquisa();
            PesquisaFechamentoContabeis(static_cast<uint8_t>(opcao), "", "");
            return;
        }
        ucboCriterioPesquisa.SetVisible(true);
        udpDataPesquisa.SetVisible(true);
        ucboOpcoesDePesquisa.Move(kOpcoesComData, ucboOpcoesDePesquisa.Top(), ucboOpcoesDePesquisa.Width(),
                                  ucboOpcoesDePesquisa.Height());
        // A date already in the box is searched at once. An empty box is passed over quietly here,
        // since the user has only just chosen the option; the warning is kept for Enter in the
        // date box.
        if (DataValida(udpDataPesquisa)) udpDataPesquisa_KeyPress();
    });
}

void frm_fechamento_contabil::udpDataPesquisa_KeyPress() {
    Protege("udpDataPesquisa_KeyPress", [&] {
        if (!DataValida(udpDataPesquisa)) {
            Avisa("Data inválida ou não informada!");
            return;
        }
        PesquisaFechamentoContabeis(static_cast<uint8_t>(ucboOpcoesDePesquisa.ListIndex()),
                                    ucboCriterioPesquisa.Text(), udpDataPesquisa.Text());
    });
}

void frm_fechamento_contabil::PesquisaFechamentoContabeis(uint8_t opcao, std::string criterio, std::string data) {
    Protege("PesquisaFechamentoContabeis", [&] {
        auto& g = ufgListagem;
        g.RemoveAllRows();
        auto fechamentos = Controlador().PesquisaFechamentoContabeis(opcao, criterio, data);
        // An empty result leaves the grid empty and the delete button as it was.
        if (!fechamentos || fechamentos->Count() == 0) return;
        g.SetRedraw(false);
        for (int i = 1; i <= fechamentos->Count(); ++i) {
            // Closings are fetched with the running number as text, "1", "2" and so on, so the
            // controller's list has to answer to those keys. An entry that comes back empty is
            // skipped without leaving a blank row.
            auto f = fechamentos->ItemAs<cDPFechamentoContabil>(rt::Variant(std::to_string(i)));
            if (!f) continue;
            const int l = g.AddRow();
            g.SetCellText(l, cCodigo, std::to_string(f->Codigo));
            // The dates are kept as dd/mm/yyyy text, and that text is what delete and print later
            // hand on.
            g.SetCellText(l, cDataInicial, rt::Format(rt::Variant(f->DataInicial), "dd/mm/yyyy"));
            g.SetCellText(l, cDataFinal, rt::Format(rt::Variant(f->DataFinal), "dd/mm/yyyy"));
            g.SetCellText(l, cDataFechamento, rt::Format(rt::Variant(f->DataFechamento), "dd/mm/yyyy"));
            g.SetCellText(l, cObservacoes, f->Observacoes);
        }
        g.SetRedraw(true);
        g.Refresh();
        // Once a closing was listed the delete stays available.
        ubExcluirFechamento.SetEnabled(true);
    });
}

// Builds the closing from the screen and the logged user and company. A box without a date leaves
// its field as the new object had it, for the controller's ValidaCampos to judge.
std::shared_ptr<cDPFechamentoContabil> frm_fechamento_contabil::PreencherDominioProblema() {
    return Protege("PreencherDominioProblema", std::shared_ptr<cDPFechamentoContabil>(), [&] {
        auto f = std::make_shared<cDPFechamentoContabil>();
        cUtlGeral utl;
        f->Empresa = utl.RetornaCodigoEmpresaLogada();
        if (DataValida(udpPeriodoInicial)) f->DataInicial = rt::CDate(udpPeriodoInicial.Value());
        if (DataValida(udpPeriodoFinal)) f->DataFinal = rt::CDate(udpPeriodoFinal.Value());
        // The closing is dated today, whatever period it covers.
        f->DataFechamento = rt::Today();
        f->Observacoes = txt_Observacoes.Text();
        f->Usuario = utl.RetornaCodigoUsuarioLogado();
        f->Fechado = true;
        f->Substituido = false;
        return f;
    });
}

// Each step stops the chain when it fails or is refused, and what the user typed then stays on the
// screen. Only a successful save moves on to the next proposed period.
void frm_fechamento_contabil::ExecutarFechamentoContabil() {
    Protege("ExecutarFechamentoContabil", [&] {
        auto fechamento = PreencherDominioProblema();
        if (!fechamento || !Controlador().ValidaCampos(fechamento)) return;
        auto retorno = Controlador().Salvar(fechamento);
        if (!retorno || !retorno->Resultado) return;
        CarregarValoresPadrao();
    });
}

void frm_fechamento_contabil::ExcluirFechamentoContabil() {
    Protege("ExcluirFechamentoContabil", [&] {
        auto& g = ufgListagem;
        // Only the closing the user chose is deleted, never one by default.
        if (g.DataRowCount() == 0 || !g.IsDataRow(g.SelectedRow())) {
            Avisa("Efetue uma pesquisa ou selecione um item na grade!");
            return;
        }
        const int l = g.SelectedRow();
        // The key and both dates are copied out of the grid first, because the reload after a
        // successful delete empties it.
        const std::string codigo = rt::Trim(g.CellText(l, cCodigo));
        if (codigo.empty()) return;
        int32_t chave = Codigo(codigo);
        std::string inicial = g.CellText(l, cDataInicial), final = g.CellText(l, cDataFinal);
        auto retorno = Controlador().ExcluirFechamentoContabil(chave, inicial, final, rt::Variant(true));
        if (!retorno || !retorno->Resultado) return;
        CarregarValoresPadrao();
    });
}

// Serves two reports: an empty id with movimentacao true for the period in the boxes, and a
// closing's code with false for a listed one. Without a display object nothing is printed.
void frm_fechamento_contabil::Imprime(const std::string& id, const std::string& inicial, const std::string& final,
                                      bool movimentacao) {
    auto display = cCrdRelatorios().CrieDisplayRelatorio();
    if (!display) return;
    auto pedido = std::make_shared<dtoRelatorioBalancete>();
    pedido->IdFechamentoContabil = id;
    pedido->DataInicial = inicial;
    pedido->DataFinal = final;
    pedido->RelatorioPorMovimentacao = movimentacao;
    display->ImprimirRelatorioBalancete(pedido);
}

void frm_fechamento_contabil::ubImprimirMovimentacao_Click() {
    Protege("ubImprimirMovimentacao_Click",
            [&] { Imprime("", udpPeriodoInicial.Text(), udpPeriodoFinal.Text(), true); });
}

void frm_fechamento_contabil::ufgListagem_DblClick() {
    Protege("ufgListagem_DblClick", [&] {
        const auto& g = ufgListagem;
        // A double-click outside the data rows is ignored without a message, unlike the delete,
        // which warns.
        if (!g.IsDataRow(g.SelectedRow())) return;
        const int l = g.SelectedRow();
        const std::string codigo = rt::Trim(g.CellText(l, cCodigo));
        if (codigo.empty()) return;
        Imprime(codigo, g.CellText(l, cDataInicial), g.CellText(l, cDataFinal), false);
    });
}

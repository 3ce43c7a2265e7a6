/*
 * Runs the issuing screen from its filters to the printed documents. The filter boxes and lists
 * fill one search object, which the controller queries with; the titles it then holds become grid
 * rows, and the ID kept in each row leads printing back to its title. Ticks drive the count and
 * total, which are kept as text in their own boxes. Printing copies the ticked titles into a
 * request of its own and hands that to one of two layouts. Handlers run their bodies under a guard
 * that carries the procedure's name, and the search must have filled the grid before there is
 * anything to tick or print.
 */
#include <reports/duplicatas/frmEmitirDuplicata.h>

#include <reports/duplicatas/ar_DuplicataMeiaFolha.h>
#include <reports/duplicatas/ar_Nota_Promissoria.h>

#include <controllers/relatorios/cCtrlRelEmissaoDuplicata.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/financeiro/dtoTelaEmissaoDuplicata.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <dlg/Dialogs.h>
#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace {

// The same mask writes the row amounts and the total, and SomaLinha reads both texts back to add
// them.
constexpr const char* kFormatoValor = "##,###,##0.00";
// Both the first item of the title list and the text PreencherGradeDuplicataClientes compares with
// to decide whether the payment column shows, so the two must stay one constant.
constexpr const char* kPendentes = "Pendentes";

// The chosen layout's preview, modal, on its shared instance; the request
// is let go when the preview closes.
template <class Layout>
void MostraLayout(const std::shared_ptr<dtoTelaEmissaoDuplicata>& impressao) {
    // The instance is shared between calls, so the request has to be set before Show and dropped
    // after it. This relies on the modal Show returning only once the preview is closed; with a
    // modeless one the reset would take the request from a layout still on screen.
    auto layout = rpt::DefaultInstance<Layout>();
    layout->dtoTelaDuplicata = impressao;
    rpt::Show(layout, ui::Modality::Modal);
    layout->dtoTelaDuplicata.reset();
}

// A code box read as a number, 0 when empty; a code past 32 bits is refused
// by the box's name with the focus back on it, and nothing comes back.
std::optional<int32_t> Codigo(ui::TextBox& caixa, const char* nome) {
    // The limits are those of int32_t, so the cast below cannot lose digits: 2147483647 passes and
    // 2147483648 is refused. Callers must tell the two empty-looking results apart: nullopt means
    // refused and stops them, while 0 means the box was left blank.
    const auto lido = numero_caixa::Le(caixa, numero_digitado::Inteiro(nome, INT32_MIN, INT32_MAX).Opcional());
    if (!lido.Aceita()) return std::nullopt;
    return lido.valor ? static_cast<int32_t>(lido.valor->ToInt64()) : 0;
}

}  // namespace

// Builds the whole window in code: places the controls, declares the grid's columns and ties each
// event to its method. No list is filled and no date set here; Form_Load does that.
frmEmitirDuplicata::frmEmitirDuplicata() : Form("frmEmitirDuplicata", "Gastiq") {
    SetCaption("Emissão De Duplicata");
    // Lets the form see keys before the focused control does, which Form_KeyDown needs for F1 to
    // F4 to work from inside any box.
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 0);
    ui::WindowLook janela = Window();
    janela.controlBox = false;
    SetWindow(janela);
    Move(0, 0, 11640, 7800);

    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &utxtPeriodoInicial, &utxtPeriodoFinal, &ucbReceberPagar, &ucbEmissaoVencimentoPagos, &ucbFormato,
             &utxtCodigoPessoa, &utxtPessoaNome, &utxtCodigoDocumento, &utxtTipoDocumento, &utxtCodigoPortador,
             &utxtPortador, &ufgListagemClientes, &ubSelecionaTodos, &utxtQuantidade, &utxtTotal, &ubPesquisar,
             &ubImprimir, &ubCancelar, &ubSair})
        c->SetLibrary(ui::ControlLibrary::Suite);

    lblTitulo.SetCaption("Emissão De Duplicatas");
    // The window's own bar, its title centred across the top.
    painel_rodape::BarraDeTitulo(lblTitulo, Width());
    ugbFiltros.Move(120, 420, 11400, 1500);
    // One row per filter, giving the place of the caption; the control goes 240 below it. Data
    // Inicial has its caption at 120 and its box at 360, both 1300 wide.
    const struct {
        ui::Label& rotulo;
        const char* legenda;
        ui::Control& controle;
        int left, top, width;
    } filtros[] = {
        {lblPeriodoInicial, "Data Inicial", utxtPeriodoInicial, 120, 120, 1300},
        {lblPeriodoFinal, "Data Final", utxtPeriodoFinal, 1500, 120, 1300},
        {lblReceberPagar, "Tipo Título", ucbReceberPagar, 2880, 120, 1800},
        {lblEmissaoVencimentoPagos, "Período", ucbEmissaoVencimentoPagos, 4760, 120, 1800},
        {lblFormato, "Formato", ucbFormato, 6640, 120, 2200},
        {lblPessoa, "Cliente", utxtCodigoPessoa, 120, 780, 1000},
        {lblDocumento, "Documento", utxtCodigoDocumento, 4360, 780, 1100},
        {lblPortador, "Portador", utxtCodigoPortador, 7840, 780, 800},
    };
    for (const auto& f : filtros) {
        f.rotulo.SetCaption(f.legenda);
        f.rotulo.Move(f.left, f.top, f.width, 225);
        f.controle.Move(f.left, f.top + 240, f.width, 315);
    }
    // The name boxes share the line of their code boxes (780 + 240 = 1020) and start 40 after
    // them: the customer's code ends at 120 + 1000 = 1120, its name starts at 1160. Moving a code
    // box in the table means moving its name here too.
    utxtPessoaNome.Move(1160, 1020, 3100, 315);
    utxtTipoDocumento.Move(5500, 1020, 2240, 315);
    utxtPortador.Move(8680, 1020, 2600, 315);
    for (ui::SuiteComboBox* c : {&ucbReceberPagar, &ucbEmissaoVencimentoPagos, &ucbFormato})
        c->SetStyle(ui::ComboStyle::DropDownList);
    for (ui::TextBox* t : {&utxtCodigoPessoa, &utxtCodigoDocumento, &utxtCodigoPortador}) t->SetDigitsOnly(true);
    // These five only show what the code puts in them, so they are locked and left out of the tab
    // order. SomaLinha counts on that when it reads the count and the total back.
    for (ui::TextBox* t : {&utxtPessoaNome, &utxtTipoDocumento, &utxtPortador, &utxtQuantidade, &utxtTotal}) {
        t->SetLocked(true);
        t->SetTabStop(false);
    }

    ufgListagemClientes.Move(120, 2190, 11400, 4050);
    ufgListagemClientes.SetEditable(true);
    ufgListagemClientes.SetAllowColumnResize(true);
    ufgListagemClientes.SetBuiltInHeaderSort(true);
    // The rows must stand in the order of the Coluna enum: columns are created in this sequence
    // and every cell is later reached through the enum. A column added in one place and not at the
    // same position in the other would shift all the cells after it.
    const struct {
        const char* titulo;
        int largura;
        ui::ColumnKind tipo;
        const char* formato;
        ui::SortType ordem;
    } colunas[] = {
        {"ID", 3000, ui::ColumnKind::Text, "", ui::SortType::Text},
        {"Sel.", 345, ui::ColumnKind::Check, "", ui::SortType::Text},
        {"Documento", 1500, ui::ColumnKind::Text, "", ui::SortType::Text},
        {"Numero", 1300, ui::ColumnKind::Text, "", ui::SortType::Text},
        {"Cliente", 3000, ui::ColumnKind::Text, "", ui::SortType::Text},
        {"Emissão", 1250, ui::ColumnKind::Date, "dd/MM/yyyy", ui::SortType::Date},
        {"Vencimento", 1250, ui::ColumnKind::Date, "dd/MM/yyyy", ui::SortType::Date},
        {"Pagamento", 1250, ui::ColumnKind::Date, "dd/MM/yyyy", ui::SortType::Date},
        {"Valor", 1500, ui::ColumnKind::Number, "##,###,#00.00", ui::SortType::Numeric},
    };
    for (const auto& c : colunas) {
        const int col = ufgListagemClientes.AddColumn(c.titulo, c.titulo, c.largura, ui::Alignment::Left, c.tipo);
        ufgListagemClientes.SetColumnFormat(col, c.formato);
        ufgListagemClientes.SetColumnSortType(col, c.ordem);
        // Only the tick is edited.
        ufgListagemClientes.SetColumnEditable(col, c.tipo == ui::ColumnKind::Check);
    }
    // Has to follow the loop, which creates every column aligned left.
    ufgListagemClientes.SetColumnAlignment(ColValor, ui::Alignment::Right);
    // The ID is never shown but must be in the row, as imprimirDuplicata finds the title by it.
    ufgListagemClientes.SetColumnVisible(ColID, false);
    // Starts hidden; PreencherGradeDuplicataClientes shows it again when settled titles are
    // listed.
    ufgListagemClientes.SetColumnVisible(ColPagamento, false);
    ubSelecionaTodos.SetCaption("X");
    // Between the filters frame and the grid, over the ticks column.
    ubSelecionaTodos.Move(120, 1935, 300, 240);

    lblQuantidade.SetCaption("Qtd. Títulos");
    lblQuantidade.Move(6800, 6330, 1100, 225);
    utxtQuantidade.Move(7900, 6300, 900, 315);
    utxtQuantidade.SetAlignment(ui::Alignment::Right);
    lblTotal.SetCaption("Total");
    lblTotal.Move(9000, 6330, 600, 225);
    utxtTotal.Move(9600, 6300, 1920, 315);
    utxtTotal.SetAlignment(ui::Alignment::Right);

    ugbImprimir.SetCaption("Imprimir");
    ugbImprimir.Move(120, 6720, 11400, 960);
    const struct {
        ui::CommandButton& botao;
        const char* legenda;
        ui::Label& tecla;
        const char* nomeTecla;
    } botoes[] = {{ubPesquisar, "Pesquisar", lblF1, "F1"},
                  {ubImprimir, "Imprimir", lblF2, "F2"},
                  {ubCancelar, "Cancelar", lblF3, "F3"},
                  {ubSair, "Sair", lblF4, "F4"}};
    // Each button is 1440 wide with a gap of 80, so the four start at 5280, 6800, 8320 and 9840
    // and the last ends at 11280, inside the frame's 11400. A fifth would need a smaller start.
    int left = 5280;
    for (const auto& b : botoes) {
        b.botao.SetCaption(b.legenda);
        b.botao.Move(left, 280, 1440, 420);  // under the frame's caption
        b.tecla.SetCaption(b.nomeTecla);
        b.tecla.SetAlignment(ui::Alignment::Center);
        b.tecla.Move(left, 705, 1440, 225);
        left += 1520;
    }

    ucbReceberPagar.Change = [this] { ucbReceberPagar_Change(); };
    // Enter on the title list rebuilds the period list, which also puts that list back on its
    // first item.
    ucbReceberPagar.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) Protege("preencheucbEmissaoVencimentoPagos", [&] { preencheucbEmissaoVencimentoPagos(); });
    };
    ucbEmissaoVencimentoPagos.Change = [this] { ucbEmissaoVencimentoPagos_Change(); };
    // The three code boxes behave alike, so each is paired with the name it fills and the lookup
    // that Enter starts.
    const struct {
        ui::TextBox& codigo;
        ui::TextBox& nome;
        void (frmEmitirDuplicata::*pesquisa)();
    } buscas[] = {{utxtCodigoPessoa, utxtPessoaNome, &frmEmitirDuplicata::PesquisarPessoaCliente},
                  {utxtCodigoDocumento, utxtTipoDocumento, &frmEmitirDuplicata::PesquisarTipoDocumento},
                  {utxtCodigoPortador, utxtPortador, &frmEmitirDuplicata::PesquisarPortador}};
    for (const auto& b : buscas) {
        // The method pointer is copied into the handler because the table is local to the
        // constructor and gone by the time a key is pressed.
        b.codigo.KeyDown = [this, p = b.pesquisa](int& KeyCode, int) {
            if (KeyCode != ui::vbKeyReturn) return;
            // Cleared before every lookup, so that only a refusal in this very lookup can hold the
            // focus when the key is released.
            ficaNaCaixa_ = false;
            (this->*p)();
        };
        // Leaving an empty code clears its name; nothing is looked up.
        b.codigo.LostFocus = [&codigo = b.codigo, &nome = b.nome] {
            // The captured references are bound to the form's own controls, not to the local
            // table, so they stay valid as long as the form does.
            if (codigo.Text().empty()) nome.SetText("");
        };
    }
    ufgListagemClientes.Click = [this] { ufgListagemClientes_ColumnClick(); };
    ubSelecionaTodos.Click = [this] { ubSelecionaTodos_Click(); };
    ubPesquisar.Click = [this] { pesquisa(); };
    ubImprimir.Click = [this] { imprimirDuplicata(); };
    ubCancelar.Click = [this] { limpaCampos(); };
    ubSair.Click = [this] { Protege("ubSair_Click", [&] { Unload(); }); };
    // The function keys run the same bodies as the buttons' clicks; a change to what a button does
    // has to be made in both places.
    teclas_.Bind(ui::vbKeyF1, ubPesquisar, [this] { pesquisa(); })
        .Bind(ui::vbKeyF2, ubImprimir, [this] { imprimirDuplicata(); })
        .Bind(ui::vbKeyF3, ubCancelar, [this] { limpaCampos(); })
        .Bind(ui::vbKeyF4, ubSair, [this] { Protege("ubSair_Click", [&] { Unload(); }); });
}

frmEmitirDuplicata::~frmEmitirDuplicata() = default;

// Runs the body under the window's current caption and the procedure's name, as in "Emissão De
// Duplicata - Form_Load". Nested calls each bring their own name, so the innermost guarded
// procedure is the one named around its own body.
void frmEmitirDuplicata::Protege(const char* procedimento, const std::function<void()>& corpo) {
    ProtegeChamada(Caption() + " - " + procedimento, corpo);
}

// Created on first use and then kept, so the filters, the query's titles and the later printing
// all meet in one object. After Form_Unload has dropped it, the next call starts again with a new
// one.
std::shared_ptr<dtoTelaEmissaoDuplicata> frmEmitirDuplicata::Pesquisa() {
    if (!pesquisa_) pesquisa_ = std::make_shared<dtoTelaEmissaoDuplicata>();
    return pesquisa_;
}

std::shared_ptr<cCtrlRelEmissaoDuplicata> frmEmitirDuplicata::Controlador() {
    if (!controlador_) controlador_ = std::make_shared<cCtrlRelEmissaoDuplicata>();
    return controlador_;
}

// Opens on a period of one day, today to today, with zeroed totals and both fixed lists on their
// first item.
void frmEmitirDuplicata::Form_Load() {
    Protege("Form_Load", [&] {
        utxtPeriodoInicial.SetValue(rt::Variant(rt::Today()));
        utxtPeriodoFinal.SetValue(rt::Variant(rt::Today()));
        ZeraTotais();
        preencheucbReceberPagar();
        PreencheComboFormato();
    });
}

// Lets go of the search object with its titles, and of the controller, so a form loaded again does
// not start from the previous search.
void frmEmitirDuplicata::Form_Unload(int&) {
    pesquisa_.reset();
    controlador_.reset();
    selecionaTodos_ = false;
}

void frmEmitirDuplicata::Form_KeyDown(int& KeyCode, int Shift) {
    Protege("Form_KeyDown", [&] {
        // A key taken by one of the bindings is zeroed so that it is not handled a second time.
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

void frmEmitirDuplicata::Form_KeyUp(int& KeyCode, int Shift) {
    // The flag is read and cleared in one step, on the release of whatever key comes first, so it
    // holds the focus once at most. If the refused Enter is that key, it is swallowed here;
    // otherwise the release goes on to the usual focus move.
    if (std::exchange(ficaNaCaixa_, false) && KeyCode == ui::vbKeyReturn) {
        KeyCode = 0;
        return;
    }
    mdl_migrado::MudarFocoComponente(*this, KeyCode, Shift);
}

// ---- lists

void frmEmitirDuplicata::preencheucbReceberPagar() {
    // The order of the items is their meaning: the position goes into PorTipo, 0 for pending and 1
    // for settled.
    Protege("preencheucbReceberPagar", [&] {
        ucbReceberPagar.Clear();
        ucbReceberPagar.AddItem(kPendentes);
        ucbReceberPagar.AddItem("Baixados");
        ucbReceberPagar.SetListIndex(0);
    });
}

void frmEmitirDuplicata::ucbReceberPagar_Change() {
    Protege("ucbReceberPagar_Change", [&] {
        // PorTipo has to be stored before the period list is rebuilt, because that method reads it
        // to decide on the payment item. The grid is emptied since its rows belong to the kind of
        // title chosen before.
        Pesquisa()->PorTipo = static_cast<int16_t>(ucbReceberPagar.ListIndex());
        preencheucbEmissaoVencimentoPagos();
        LimpaGrade();
    });
}

void frmEmitirDuplicata::preencheucbEmissaoVencimentoPagos() {
    Protege("preencheucbEmissaoVencimentoPagos", [&] {
        ucbEmissaoVencimentoPagos.Clear();
        ucbEmissaoVencimentoPagos.AddItem("Emissão");
        ucbEmissaoVencimentoPagos.AddItem("Vencimento");
        // Payment is offered for settled titles only. It comes last, so issue and due date keep
        // positions 0 and 1 in both cases, and position 2 exists only when PorTipo is not 0.
        if (Pesquisa()->PorTipo != 0) ucbEmissaoVencimentoPagos.AddItem("Pagamento");
        ucbEmissaoVencimentoPagos.SetListIndex(0);
    });
}

void frmEmitirDuplicata::ucbEmissaoVencimentoPagos_Change() {
    Protege("ucbEmissaoVencimentoPagos_Change",
            [&] { Pesquisa()->PesquisarPor = static_cast<int16_t>(ucbEmissaoVencimentoPagos.ListIndex()); });
}

// imprimirDuplicata chooses by position: 0 prints the trade bill, anything else the promissory
// note. A third format would need a case there as well as an item here.
void frmEmitirDuplicata::PreencheComboFormato() {
    ProtegeChamada("frmEmitirDuplicata - PreencheComboFormato", [&] {
        ucbFormato.Clear();
        ucbFormato.AddItem("Duplicata", 0);
        ucbFormato.AddItem("Nota Promissoria", 1);
        ucbFormato.SetListIndex(0);
    });
}

// ---- lookups

void frmEmitirDuplicata::PesquisarPessoaCliente() {
    Protege("PesquisarPessoaCliente", [&] {
        int32_t codigo = 0;
        if (!utxtCodigoPessoa.Text().empty()) {
            const auto lido = Codigo(utxtCodigoPessoa, "Cliente");
            if (!lido) {
                // Codigo has already put the focus back on the box; without this flag the release
                // of the same Enter would move it on.
                ficaNaCaixa_ = true;
                return;
            }
            codigo = *lido;
        } else {
            const auto escolha = Controlador()->ConsultarPessoaCliente();
            // No result, an empty code and "0" all count as nothing chosen; the boxes are cleared
            // without the not-found message.
            if (!escolha || escolha->Codigo.empty() || escolha->Codigo == "0") {
                utxtCodigoPessoa.SetText("");
                utxtPessoaNome.SetText("");
                return;
            }
            codigo = rt::CLng(rt::Variant(escolha->Codigo));
        }
        PreencherPessoaCliente(Controlador()->ObterPessoaCliente(codigo));
    });
}

void frmEmitirDuplicata::PreencherPessoaCliente(const std::shared_ptr<cDPCliente>& cliente) {
    Protege("PreencherPessoaCliente", [&] {
        if (cliente && cliente->Codigo != 0) {
            // The code shown is the person's, not the customer record's, and it is what
            // PreencheObjetoPesquisa later writes into the filter's DPPessoa.
            utxtCodigoPessoa.SetText(std::to_string(cliente->DPPessoa()->Codigo));
            utxtPessoaNome.SetText(cliente->DPPessoa()->RazaoSocial);
            return;
        }
        dlg::MsgBox("Cliente não Localizado!", dlg::vbOKOnly);
        utxtPessoaNome.SetText("");
        utxtCodigoPessoa.SetText("");
    });
}

// Follows the same two ways as the customer lookup, except that a typed 0 opens the consultation
// here, where the customer lookup would search for it.
void frmEmitirDuplicata::PesquisarTipoDocumento() {
    Protege("PesquisarTipoDocumento", [&] {
        int32_t codigo = 0;
        // A code of 0 counts as none: the lookup opens.
        if (!utxtCodigoDocumento.Text().empty() && utxtCodigoDocumento.Text() != "0") {
            const auto lido = Codigo(utxtCodigoDocumento, "Documento");
            if (!lido) {
                ficaNaCaixa_ = true;
                return;
            }
            codigo = *lido;
        } else {
            const auto escolha = Controlador()->ConsultarConsultaTipoDocumento();
            if (!escolha || escolha->Codigo.empty() || escolha->Codigo == "0") {
                utxtCodigoDocumento.SetText("");
                utxtTipoDocumento.SetText("");
                return;
            }
            codigo = rt::CLng(rt::Variant(escolha->Codigo));
        }
        PreencherTipoDocumento(Controlador()->ObterTipoDocumento(codigo));
    });
}

void frmEmitirDuplicata::PreencherTipoDocumento(const std::shared_ptr<cDPTipoDocumento>& tipo) {
    Protege("PreencherTipoDocumento", [&] {
        // A record whose code is 0 is treated like a missing one: the user is told and both boxes
        // are emptied, so no unknown code stays behind as a filter.
        if (tipo && tipo->Codigo != 0) {
            utxtCodigoDocumento.SetText(std::to_string(tipo->Codigo));
            utxtTipoDocumento.SetText(tipo->Descricao());
            return;
        }
        dlg::MsgBox("Tipo Documento não Localizado!", dlg::vbOKOnly);
        utxtTipoDocumento.SetText("");
        utxtCodigoDocumento.SetText("");
    });
}

void frmEmitirDuplicata::PesquisarPortador() {
    Protege("PesquisarPortador", [&] {
        // The carrier's code travels as text to ObterTipoPortador, without passing through Codigo.
        // Its range is checked only when a search is started, in PreencheObjetoPesquisa.
        std::string codigo = utxtCodigoPortador.Text();
        if (codigo.empty()) {
            const auto escolha = Controlador()->ConsultarPortador();
            if (!escolha || escolha->Codigo.empty() || escolha->Codigo == "0") {
                utxtCodigoPortador.SetText("");
                utxtPortador.SetText("");
                return;
            }
            codigo = escolha->Codigo;
        }
        PreencherPortador(Controlador()->ObterTipoPortador(codigo));
    });
}

void frmEmitirDuplicata::PreencherPortador(const std::shared_ptr<cDPPortador>& portador) {
    Protege("PreencherPortador", [&] {
        // An unknown carrier clears the boxes without a word.
        if (portador && portador->Codigo != 0) {
            utxtCodigoPortador.SetText(std::to_string(portador->Codigo));
            utxtPortador.SetText(portador->NomeBanco);
            return;
        }
        utxtPortador.SetText("");
        utxtCodigoPortador.SetText("");
    });
}

// ---- search and grid

bool frmEmitirDuplicata::PreencheObjetoPesquisa() {
    // Returns true only when every box was accepted and the search object filled; pesquisa runs no
    // query otherwise.
    return ProtegeChamada(Caption() + " - PreencheObjetoPesquisa", false, [&] {
        // A date or a code that cannot be read stops the search here, named,
        // before the search object takes any of the boxes.
        if (mdl_migrado::RecusaPeriodo(
                {{&utxtPeriodoInicial, "Data Inicial"}, {&utxtPeriodoFinal, "Data Final"}}, true))
            return false;
        // All three codes are read before the first assignment, so a refusal halfway leaves the
        // earlier filters whole instead of mixing new values with old. A blank box gives 0 and
        // goes into the filter as 0.
        const auto pessoa = Codigo(utxtCodigoPessoa, "Cliente");
        if (!pessoa) return false;
        const auto documento = Codigo(utxtCodigoDocumento, "Documento");
        if (!documento) return false;
        const auto portador = Codigo(utxtCodigoPortador, "Portador");
        if (!portador) return false;
        const rt::Variant inicial = utxtPeriodoInicial.Value(), final = utxtPeriodoFinal.Value();
        auto dto = Pesquisa();
        dto->DataInicial = rt::CDate(inicial);
        dto->DataFinal = rt::CDate(final);
        // Taken from the list again at search time. PorTipo is not: it keeps what
        // ucbReceberPagar_Change stored last.
        dto->PesquisarPor = static_cast<int16_t>(ucbEmissaoVencimentoPagos.ListIndex());
        auto filtro = dto->DPFinanceiro();
        filtro->DPPessoa()->Codigo = *pessoa;
        filtro->DPTipoDocumento()->Codigo = *documento;
        filtro->DPPortador()->Codigo = *portador;
        // Set on every search, as this screen deals with receivables only.
        filtro->Receber = true;
        return true;
    });
}

void frmEmitirDuplicata::pesquisa() {
    Protege("pesquisa", [&] {
        // The boxes are checked first, but the grid is emptied whatever the answer, so a refused
        // search does not leave rows on screen that no longer match the filters.
        const bool pronto = PreencheObjetoPesquisa();
        LimpaGrade();
        if (!pronto) return;
        auto dto = Pesquisa();
        if (Controlador()->Pesquisa(dto)) PreencherGradeDuplicataClientes();
    });
}

// Rows and totals go together, since the totals describe ticked rows. The titles held by the
// search object are not touched.
void frmEmitirDuplicata::LimpaGrade() {
    ufgListagemClientes.RemoveAllRows();
    ZeraTotais();
}

void frmEmitirDuplicata::PreencherGradeDuplicataClientes() {
    ProtegeChamada("frmEmitirDuplicata - PreencherGradeDuplicataClientes", [&] {
        auto& g = ufgListagemClientes;
        g.RemoveAllRows();
        const bool baixados = ucbReceberPagar.Text() != kPendentes;
        // The payment column appears for settled titles only; for pending ones it is hidden and
        // the amount widens from 1500 to 2500 to take up part of the room.
        g.SetColumnVisible(ColPagamento, baixados);
        g.SetColumnWidth(ColValor, baixados ? 1500 : 2500);
        // Painting is held back while the rows are added and turned on again after the loop, so
        // the grid is drawn once and not row by row.
        g.SetRedraw(false);
        // A default-constructed date stands for no date and becomes an empty value, so the cell
        // stays blank instead of showing a date nobody entered.
        auto data = [](const rt::Date& d) { return d == rt::Date() ? rt::Variant() : rt::Variant(d); };
        for (const rt::Variant& v : *Pesquisa()->Titulos()) {
            auto t = v.AsObject<cDPFinanceiro>();
            if (!t) rt::Raise(rt::errnum::ObjectNotSet);
            const int r = g.AddRow();
            // Stored as text because imprimirDuplicata passes this same text as the key when it
            // asks for the title.
            g.SetCellText(r, ColID, std::to_string(t->IDFinanceiro));
            // Every row starts unticked, and Marcada compares with these words, so ticks must be
            // written as "True" or "False".
            g.SetCellText(r, ColSel, "False");
            g.SetCellText(r, ColDocumento, t->DPTipoDocumento()->Descricao());
            g.SetCellText(r, ColNumero, t->NumeroDuplicata);
            g.SetCellText(r, ColCliente, t->DPPessoa()->RazaoSocial);
            g.SetCellValue(r, ColEmissao, data(t->DataEmissao));
            g.SetCellValue(r, ColVencimento, data(t->DataVencimento));
            g.SetCellValue(r, ColPagamento, data(t->DataPagamento));
            g.SetCellText(r, ColValor, rt::Format(rt::Variant(t->ValorVencimento), kFormatoValor));
        }
        g.SetRedraw(true);
        g.Refresh();
    });
}

// ---- ticks and totals

bool frmEmitirDuplicata::Marcada(int linha) const {
    return rt::EqualsText(ufgListagemClientes.CellText(linha, ColSel), "True");
}

void frmEmitirDuplicata::ZeraTotais() {
    utxtQuantidade.SetText("0");
    utxtTotal.SetText(rt::Format(rt::Variant(0.0), kFormatoValor));
}

// Adds one row to the totals on screen without checking its tick; callers decide which rows count
// and must call ZeraTotais first, or earlier sums stay in. With 2 titles and 100.00 shown, a row
// of 50.25 leaves 3 and 150.25.
void frmEmitirDuplicata::SomaLinha(int linha) {
    cUtlGeral utl;
    std::string total = utxtTotal.Text();
    std::string valor = ufgListagemClientes.CellText(linha, ColValor);
    // Both texts are turned into Currency before the addition, so the sum is made on money values
    // and not on doubles.
    const rt::Currency soma =
        rt::Currency::FromDouble(utl.fValidaValor(total)) + rt::Currency::FromDouble(utl.fValidaValor(valor));
    // The count is the screen's own, never typed.
    const std::string marcadas = rt::Trim(utxtQuantidade.Text());
    utxtQuantidade.SetText(std::to_string((marcadas.empty() ? 0 : rt::CLng(rt::Variant(marcadas))) + 1));
    utxtTotal.SetText(rt::Format(rt::Variant(soma), kFormatoValor));
}

void frmEmitirDuplicata::ufgListagemClientes_ColumnClick() {
    Protege("ufgListagemClientes_ColumnClick", [&] {
        // Clicks on other columns cannot change a tick, so they are ignored.
        if (ufgListagemClientes.SelectedCol() != ColSel) return;
        // The totals are rebuilt from zero over all the rows rather than adjusted by the clicked
        // one, so clicking again and again cannot count a title twice.
        ZeraTotais();
        for (int r = 0; r < ufgListagemClientes.DataRowCount(); ++r)
            if (Marcada(r)) SomaLinha(r);
    });
}

void frmEmitirDuplicata::ubSelecionaTodos_Click() {
    Protege("ubSelecionaTodos_Click", [&] {
        const int linhas = ufgListagemClientes.DataRowCount();
        bool ultima = false;
        // Each pass overwrites the last, so the bottom row alone decides. With rows ticked,
        // unticked, ticked, the bottom one is ticked and the click clears them all; with the
        // bottom one unticked, it ticks them all. An empty grid yields "tick all" with nothing to
        // tick.
        for (int r = 0; r < linhas; ++r) ultima = Marcada(r);
        selecionaTodos_ = !ultima;
        SelecionaTodosGrade();
    });
}

void frmEmitirDuplicata::SelecionaTodosGrade() {
    Protege("SelecionaTodosGrade", [&] {
        // Zeroed first for both directions: when ticking, each row is added back below; when
        // clearing, the zeros are already the right result.
        ZeraTotais();
        for (int r = 0; r < ufgListagemClientes.DataRowCount(); ++r) {
            ufgListagemClientes.SetCellText(r, ColSel, selecionaTodos_ ? "True" : "False");
            if (selecionaTodos_) SomaLinha(r);
        }
    });
}

// ---- print, clear

void frmEmitirDuplicata::imprimirDuplicata() {
    Protege("imprimirDuplicata", [&] {
        // A separate request, so choosing titles to print does not disturb the search's own list
        // and the same grid can be printed again with other ticks.
        auto impressao = std::make_shared<dtoTelaEmissaoDuplicata>();
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
        impressao->Empresa(utilitarios->CarregaDominioProblemaEmpresa());
        const auto titulos = Pesquisa()->Titulos();
        // Walks the rows as they stand in the grid, so a sort made by clicking a header also sets
        // the order of the printed documents.
        for (int r = 0; r < ufgListagemClientes.DataRowCount(); ++r) {
            if (!Marcada(r)) continue;
            const std::string id = ufgListagemClientes.CellText(r, ColID);
            // The title is fetched by its ID and not by its row number, because after a sort the
            // rows no longer follow the order of the collection.
            impressao->Titulos()->Add(titulos->Item(rt::Variant(id)), rt::Variant(id));
        }
        // Checked after the walk, so an empty grid and a grid with no ticks both stop here with
        // the same notice, before any layout is touched.
        if (impressao->Titulos()->Count() == 0) {
            cErros().Alerta("Nem um item selecionado para impressão!", 64);
            return;
        }
        if (ucbFormato.ListIndex() != 0)
            MostraLayout<ar_Nota_Promissoria>(impressao);
        else
            MostraLayout<ar_DuplicataMeiaFolha>(impressao);
    });
}

// Puts the filters back as the screen opened, with today in both dates and the first items chosen,
// and empties the grid. The chosen format is left as it is.
void frmEmitirDuplicata::limpaCampos() {
    Protege("limpaCampos", [&] {
        utxtPeriodoInicial.SetValue(rt::Variant(rt::Today()));
        utxtPeriodoFinal.SetValue(rt::Variant(rt::Today()));
        ucbReceberPagar.SetListIndex(0);
        ucbEmissaoVencimentoPagos.SetListIndex(0);
        for (ui::TextBox* t : {&utxtCodigoPessoa, &utxtPessoaNome, &utxtCodigoDocumento, &utxtTipoDocumento,
                               &utxtCodigoPortador, &utxtPortador})
            t->SetText("");
        LimpaGrade();
    });
}

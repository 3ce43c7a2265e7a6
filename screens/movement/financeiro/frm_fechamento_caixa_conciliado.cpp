/*
 * Drives the closing of one register opening, from the choice of a day down to the transfers
 * handed to the controller. Each choice fills the next list: date, register, operator, opening
 * time; picking a time, or F1, loads the opening into caixa_ and rebuilds the grid. From then on
 * the grid cells and the balance boxes are the working data: SaldoEsperado, the totals, the checks
 * and the transfers parse their texts back into numbers. Closing needs a loaded open opening whose
 * rows pass VerificarConferencias, undoing a closing needs a loaded closed one, and both reload
 * the opening and empty the grid when they succeed.
 */
#include <screens/movement/financeiro/frm_fechamento_caixa_conciliado.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/financeiro/frm_edi_fechamento_caixa_conciliado.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <core/TextoNumerico.h>
#include <controllers/financeiro/cCtrlFechamentoCaixaConciliado.h>
#include <domain/caixa/cDPCaixa.h>
#include <domain/caixa/cDPFechamentoCaixaConciliado.h>
#include <domain/caixa/cDPSaldoCaixa.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/resultados/cDPRetorno.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

HOLVEX_REGISTRA_TELA(frm_fechamento_caixa_conciliado);

namespace {

// Doubles as the state mark of the screen: ObterCaixa writes it into utxtHoraFechamento, and
// FecharCaixa and ExcluirFechamentoCaixa compare that box with it. Change the wording only here,
// so that both sides still match.
constexpr const char* kCaixaAberto = "Caixa Aberto";

// The row of the grid as the row dialog and the transfers take it.
std::shared_ptr<cDPFechamentoCaixaConciliado> LinhaDaGrade(const ui::Grid& g, int linha, double (*valor)(const std::string&),
                                                           int32_t (*codigo)(const std::string&)) {
    using C = frm_fechamento_caixa_conciliado;
    // SaldoAnterior and Gaveta are not columns of the grid and are not filled here; EditarLinha
    // adds the former itself. The two parsers come from the caller, so a cell is read here just as
    // SaldoEsperado and the totals read it.
    auto r = std::make_shared<cDPFechamentoCaixaConciliado>();
    r->CodigoEspecie(g.CellText(linha, C::cCodigoEspecie));
    r->Especie = g.CellText(linha, C::cEspecie);
    r->ValorVendas = valor(g.CellText(linha, C::cVendas));
    r->ValorEntradas = valor(g.CellText(linha, C::cEntradas));
    r->ValorSaidas = valor(g.CellText(linha, C::cSaidas));
    r->Conferencia = valor(g.CellText(linha, C::cConferencia));
    r->CodigoPortador = codigo(g.CellText(linha, C::cCodigoPortador));
    r->Portador = g.CellText(linha, C::cPortador);
    return r;
}

}  // namespace

frm_fechamento_caixa_conciliado::frm_fechamento_caixa_conciliado()
    : cTelaFinanceira("frm_fechamento_caixa_conciliado", "Fechamento de Caixa Conciliado", 12600, 7455, 1, 64) {
    udpData.SetLibrary(ui::ControlLibrary::Suite);
    for (ui::SuiteComboBox* c : {&ucbCaixa, &ucbUsuario, &ucbHoraAbertura}) c->SetStyle(ui::ComboStyle::DropDownList);
    ufgListagem.SetLibrary(ui::ControlLibrary::Suite);

    lblData.SetCaption("Data");
    lblCaixa.SetCaption("Caixa");
    lblUsuario.SetCaption("Usuário");
    lblHoraAbertura.SetCaption("Hora de Abertura");
    lblHoraFechamento.SetCaption("Fechamento");
    lblSaldoAnterior.SetCaption("Saldo Anterior");
    lblGaveta.SetCaption("Gaveta");
    lblData.Move(120, 520, 1500, 225);
    udpData.Move(120, 760, 1500, 315);
    lblCaixa.Move(1740, 520, 1100, 225);
    ucbCaixa.Move(1740, 760, 1100, 315);
    lblUsuario.Move(2960, 520, 4000, 225);
    ucbUsuario.Move(2960, 760, 1000, 315);
    utxtUsuario.Move(4020, 760, 3000, 315);
    lblHoraAbertura.Move(7140, 520, 1600, 225);
    ucbHoraAbertura.Move(7140, 760, 1600, 315);
    lblHoraFechamento.Move(8860, 520, 1600, 225);
    utxtHoraFechamento.Move(8860, 760, 1600, 315);
    lblSaldoAnterior.Move(120, 1180, 1500, 225);
    utxtSaldoAnterior.Move(120, 1420, 1500, 315);
    lblGaveta.Move(1740, 1180, 1500, 225);
    utxtGaveta.Move(1740, 1420, 1500, 315);
    // Disabled because the code alone fills them. The drawer box changes when an opening is loaded
    // and when the cash row is confirmed in the dialog.
    for (ui::TextBox* t : {&utxtUsuario, &utxtHoraFechamento, &utxtSaldoAnterior, &utxtGaveta}) t->SetEnabled(false);
    for (ui::TextBox* t : {&utxtSaldoAnterior, &utxtGaveta}) t->SetAlignment(ui::Alignment::Right);
    udpData.SetTabIndex(0);
    ucbCaixa.SetTabIndex(1);
    ucbUsuario.SetTabIndex(2);
    ucbHoraAbertura.SetTabIndex(3);
    utxtGaveta.SetTabIndex(4);

    struct Col {
        const char* titulo;
        int largura;
        ui::Alignment alinhamento;
        bool numero;
    };
    // The order must follow the enum Coluna, since cells are addressed by those values:
    // "Conferência" is the sixth entry and cConferencia is 5. A column inserted in one place and
    // not in the other would shift every later read.
    const Col colunas[] = {{"Codigo Especie", 1500, ui::Alignment::Right, true},
                           {"Espécie", 1700, ui::Alignment::Left, false},
                           {"Valor das Vendas", 1600, ui::Alignment::Right, true},
                           {"Valor das Entradas", 1800, ui::Alignment::Right, true},
                           {"Valor das Saídas", 1600, ui::Alignment::Right, true},
                           {"Conferência", 1600, ui::Alignment::Right, true},
                           {"Código", 700, ui::Alignment::Right, true},
                           {"Portador", 1600, ui::Alignment::Left, false}};
    for (const Col& c : colunas) {
        const int n = ufgListagem.AddColumn(c.titulo, c.titulo, c.largura, c.alinhamento);
        // Cells hold text, so without the numeric type species 10 would sort before species 2.
        if (c.numero) ufgListagem.SetColumnSortType(n, ui::SortType::Numeric);
    }
    ufgListagem.Move(120, 1860, 12360, 3900);
    // Sorting moves rows, so nothing may assume that a species stays at the row where
    // PreencherGrade put it. The later steps identify a row by the codes in its own cells.
    ufgListagem.ColumnClick = [this](int coluna) { mdl_migrado::OrdenaColunaPesquisa(coluna, ufgListagem); };
    ufgListagem.DblClick = [this] { EditarLinha(); };

    // The totals line under the grid, box by box under its columns.
    utxtTotal.Move(120, 5780, 3200, 315);
    // Each left edge is the sum of the column widths before it, plus the grid's 120: 120 + 1500 +
    // 1700 = 3320 here, then 3320 + 1600 = 4920 for the next box. Changing a column width means
    // moving the boxes to its right as well.
    utxtTotalVendas.Move(3320, 5780, 1600, 315);
    utxtTotalEntradas.Move(4920, 5780, 1800, 315);
    utxtTotalSaidas.Move(6720, 5780, 1600, 315);
    utxtTotalConferencias.Move(8320, 5780, 1600, 315);
    utxtBranco.Move(9920, 5780, 2300, 315);
    utxtTotal.SetText("Total");
    for (ui::TextBox* t : {&utxtTotal, &utxtTotalVendas, &utxtTotalEntradas, &utxtTotalSaidas, &utxtTotalConferencias,
                           &utxtBranco}) {
        t->SetLocked(true);
        t->SetTabStop(false);
        // The caption box and the filler box carry no amount; the other four start with a text
        // that can be parsed back as zero.
        if (t != &utxtTotal && t != &utxtBranco) {
            t->SetAlignment(ui::Alignment::Right);
            t->SetText("0,00");
        }
    }

    DeclaraBotoes(6200, {{&ubPesquisar, &lblF1, "Pesquisar", ui::vbKeyF1, [this] { PreencherGrade(); }},
                         {&ubFechar, &lblF2, "Fechar Caixa", ui::vbKeyF2, [this] { FecharCaixa(); }},
                         {&ubExcluirFechamento, &lblF3, "Excluir Fechamento", ui::vbKeyF3,
                          [this] { ExcluirFechamentoCaixa(); }},
                         {&ubSair, &lblF4, "Sair", ui::vbKeyF4, [this] { Unload(); }}},
                  1900);

    // The handlers form a chain, and each listing method first clears what depends on the choice
    // above it, so an operator or a time of another register is not left on offer.
    udpData.Change = [this] { ListarCaixasDia(); };
    ucbCaixa.Click = [this] { ListarUsuariosCaixa(); };
    ucbUsuario.Click = [this] {
        ListarAberturasUsuario();
        MostrarNomeUsuario();
    };
    ucbHoraAbertura.Click = [this] {
        // Clicks raised while ListarAberturasUsuario is filling the list must not load an opening;
        // only a choice made afterwards does.
        if (!preenchendoHoras_) PreencherGrade();
    };
}

// Defined here because the header only declares the controller class, and the unique_ptr needs the
// complete type to delete it.
frm_fechamento_caixa_conciliado::~frm_fechamento_caixa_conciliado() = default;

// Creates the controller on first use. Form_Unload drops it, so a later call after that starts
// with a new one.
cCtrlFechamentoCaixaConciliado& frm_fechamento_caixa_conciliado::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlFechamentoCaixaConciliado>();
    return *ctrl_;
}

// The register list is not requested here: it is filled only by the Change handler of the date
// box. The button states hold until ObterCaixa sets them from the loaded opening.
void frm_fechamento_caixa_conciliado::Form_Load() {
    Protege("Form_Load", [&] {
        ubFechar.SetEnabled(true);
        ubExcluirFechamento.SetEnabled(false);
        udpData.SetValue(rt::Variant(rt::Today()));
    });
}

void frm_fechamento_caixa_conciliado::Form_Unload(int&) {
    caixa_.reset();
    ctrl_.reset();
    preenchendoHoras_ = false;
}

std::string frm_fechamento_caixa_conciliado::Data() const {
    return rt::Format(udpData.Value(), "dd/mm/yyyy");
}

// An empty date box gives a null value. The methods that send the date to the controller test this
// before they call Data().
bool frm_fechamento_caixa_conciliado::DataValida() const { return !udpData.Value().IsNull(); }

void frm_fechamento_caixa_conciliado::ListarCaixasDia() {
    Protege("ListarCaixasDia", [&] {
        ucbCaixa.Clear();
        ucbUsuario.Clear();
        ucbHoraAbertura.Clear();
        utxtUsuario.SetText("");
        utxtHoraFechamento.SetText("");
        if (!DataValida()) return;
        std::string data = Data();
        auto caixas = Controlador().ObterCaixasDia(data);
        if (!caixas) return;
        for (const auto& c : *caixas) ucbCaixa.AddItem(rt::CStr(c));
    });
}

void frm_fechamento_caixa_conciliado::ListarUsuariosCaixa() {
    Protege("ListarUsuariosCaixa", [&] {
        ucbUsuario.Clear();
        ucbHoraAbertura.Clear();
        utxtUsuario.SetText("");
        utxtHoraFechamento.SetText("");
        // After the lists are cleared, a register text that is not a number or a missing date ends
        // the call, leaving them empty.
        if (!texto_numerico::Numerico(ucbCaixa.Text()) || !DataValida()) return;
        std::string data = Data();
        int32_t caixa = Codigo(ucbCaixa.Text());
        auto usuarios = Controlador().ObterUsuariosCaixa(data, caixa);
        if (!usuarios) return;
        for (const auto& u : *usuarios) ucbUsuario.AddItem(rt::CStr(u));
    });
}

void frm_fechamento_caixa_conciliado::ListarAberturasUsuario() {
    Protege("ListarAberturasUsuario", [&] {
        ucbHoraAbertura.Clear();
        utxtHoraFechamento.SetText("");
        if (!texto_numerico::Numerico(ucbUsuario.Text()) || !texto_numerico::Numerico(ucbCaixa.Text()) || !DataValida()) return;
        std::string data = Data();
        int32_t caixa = Codigo(ucbCaixa.Text());
        int32_t usuario = Codigo(ucbUsuario.Text());
        // Raised only after the early return above, and kept up while items are added, so that the
        // Click handler of the time list ignores them.
        preenchendoHoras_ = true;
        auto aberturas = Controlador().ObterAberturasUsuario(data, caixa, usuario);
        if (aberturas)
            for (const auto& a : *aberturas) ucbHoraAbertura.AddItem(rt::CStr(a));
        preenchendoHoras_ = false;
    });
    // Repeats the reset for the case where the block is left by an exception before reaching its
    // own. With the flag stuck at true, picking an opening time would no longer load anything.
    preenchendoHoras_ = false;
}

void frm_fechamento_caixa_conciliado::MostrarNomeUsuario() {
    Protege("MostrarNomeUsuario", [&] {
        if (ucbUsuario.Text().empty()) return;
        int32_t usuario = Codigo(ucbUsuario.Text());
        utxtUsuario.SetText(Controlador().ObterNomeUsuario(usuario));
    });
}

void frm_fechamento_caixa_conciliado::ObterCaixa() {
    Protege("ObterCaixa", [&] {
        // Dropped before anything is checked, so an incomplete choice or a failed search leaves no
        // opening loaded instead of the previous one.
        caixa_.reset();
        utxtHoraFechamento.SetText("");
        if (ucbHoraAbertura.Text().empty() || !texto_numerico::Numerico(ucbUsuario.Text()) || !texto_numerico::Numerico(ucbCaixa.Text()) ||
            !DataValida())
            return;
        std::string data = Data();
        std::string abertura = ucbHoraAbertura.Text();
        int32_t caixa = Codigo(ucbCaixa.Text());
        int32_t usuario = Codigo(ucbUsuario.Text());
        caixa_ = Controlador().ObterCaixa(data, caixa, usuario, abertura);
        if (!caixa_) return;
        // The closing box shows either the closing time or the open mark, and the mark is written
        // only with an opening in caixa_. FecharCaixa relies on that pairing when it uses caixa_
        // without a null test.
        if (caixa_->CaixaFechado) {
            utxtHoraFechamento.SetText(caixa_->HoraFechamento);
            Avisa("Caixa Fechado");
        } else {
            utxtHoraFechamento.SetText(kCaixaAberto);
        }
        // Exactly one of the two buttons is enabled for a loaded opening: closing while it is
        // open, undoing once it is closed.
        ubFechar.SetEnabled(!caixa_->CaixaFechado);
        ubExcluirFechamento.SetEnabled(caixa_->CaixaFechado);
        // SaldoEsperado reads both boxes, so they must be set before PreencherGrade writes the
        // rows of a closed opening.
        utxtSaldoAnterior.SetText(Moeda(caixa_->GavetaInicial));
        utxtGaveta.SetText(Moeda(caixa_->GavetaFinal));
    });
}

double frm_fechamento_caixa_conciliado::SaldoEsperado(int linha) const {
    const auto& g = ufgListagem;
    const double movimento =
        Valor(g.CellText(linha, cVendas)) + Valor(g.CellText(linha, cEntradas)) - Valor(g.CellText(linha, cSaidas));
    // Species 1 is cash, the only one that involves the drawer: what was there at the opening is
    // added and what stays is taken off. With an initial 100,00, sales 500,00, entries 50,00,
    // withdrawals 30,00 and a drawer of 120,00, cash expects 100 + 520 - 120 = 500,00; any other
    // species with the same movement expects 520,00.
    if (Valor(g.CellText(linha, cCodigoEspecie)) != 1) return movimento;
    return Valor(utxtSaldoAnterior.Text()) + movimento - Valor(utxtGaveta.Text());
}

void frm_fechamento_caixa_conciliado::PreencherGrade() {
    Protege("PreencherGrade", [&] {
        auto& g = ufgListagem;
        g.SetRedraw(false);
        g.RemoveAllRows();
        for (ui::TextBox* t : {&utxtTotalVendas, &utxtTotalEntradas, &utxtTotalSaidas, &utxtTotalConferencias})
            t->SetText("0,00");
        // Redraw is restored before the opening is searched, so the early returns below leave an
        // empty but visible grid.
        g.SetRedraw(true);
        ObterCaixa();
        if (!caixa_ || caixa_->PK == 0) {
            Avisa("Caixa não informado ou não encontrado!");
            return;
        }
        auto especies = Controlador().ObterMovimentacoesCaixa(caixa_);
        if (!especies) return;
        const bool fechado = caixa_->CaixaFechado;
        std::shared_ptr<cDPPortador> padrao;
        // The default carrier is fetched once and proposed on every row of an open opening. A
        // closed one shows the destination carrier recorded for each species, looked up inside the
        // loop.
        if (!fechado) padrao = Controlador().ObterPortadorPadrao();
        g.SetRedraw(false);
        for (int i = 1; i <= especies->Count(); ++i) {
            // Items are requested by the text of their position, from "1" to Count(). An entry
            // that is not a species balance is skipped without adding a row.
            auto s = especies->Item(rt::Variant(std::to_string(i))).AsObject<cDPSaldoCaixa>();
            if (!s) continue;
            const int l = g.AddRow();
            // The code and the three amounts must be in the row before the conference cell,
            // because SaldoEsperado computes the closed value from these very cells.
            g.SetCellText(l, cCodigoEspecie, std::to_string(s->Especie));
            g.SetCellText(l, cEspecie, s->Descricao);
            g.SetCellText(l, cVendas, Moeda(s->ValorVendas));
            g.SetCellText(l, cEntradas, Moeda(s->ValorEntradas));
            g.SetCellText(l, cSaidas, Moeda(s->ValorSaidas));
            // An open opening has nothing counted yet: a zero amount, written as amounts are.
            g.SetCellText(l, cConferencia, fechado ? Moeda(SaldoEsperado(l)) : "0,00");
            std::shared_ptr<cDPPortador> portador = padrao;
            if (fechado) {
                int32_t destino = s->PortadorDestino;
                portador = Controlador().ObterPortador(destino);
            }
            g.SetCellText(l, cCodigoPortador, portador ? std::to_string(portador->Codigo) : "");
            g.SetCellText(l, cPortador, portador ? portador->NomeBanco : "");
            // The totals are accumulated through the boxes themselves: 0,00 plus 150,00 shows
            // 150,00, and the next row's 80,00 makes 230,00. This works only because they were
            // reset to 0,00 above.
            utxtTotalVendas.SetText(Moeda(Valor(utxtTotalVendas.Text()) + s->ValorVendas));
            utxtTotalEntradas.SetText(Moeda(Valor(utxtTotalEntradas.Text()) + s->ValorEntradas));
            utxtTotalSaidas.SetText(Moeda(Valor(utxtTotalSaidas.Text()) + s->ValorSaidas));
        }
        g.SetRedraw(true);
        g.Refresh();
    });
}

void frm_fechamento_caixa_conciliado::EditarLinha() {
    Protege("EditarLinha", [&] {
        auto& g = ufgListagem;
        const int l = g.SelectedRow();
        // A closed opening's rows are its closing: they are not edited.
        if (!g.IsDataRow(l) || !caixa_ || caixa_->CaixaFechado) return;
        auto linha = LinhaDaGrade(g, l, &Valor, &Codigo);
        linha->SaldoAnterior = caixa_->GavetaInicial;
        // Kept so the total can swap the row's old amount for the new one: with a total of 500,00
        // and a row going from 120,00 to 150,00, the result is 500 - 120 + 150 = 530,00.
        // Confirming the same row twice therefore does not count it twice.
        const double anterior = Valor(g.CellText(l, cConferencia));
        auto dialogo = ui::New<frm_edi_fechamento_caixa_conciliado>();
        dialogo->cDPFechamento = linha;
        dialogo->Show(ui::Modality::Modal);
        // Read back from the dialog and not from linha, because a cancel clears the dialog's
        // pointer while linha still points to the row. Returning here leaves grid and totals
        // untouched.
        auto confirmado = dialogo->cDPFechamento;
        if (!confirmado) return;
        // The total holds each row's latest amount, a negative one included.
        const double total = Valor(utxtTotalConferencias.Text()) - anterior + confirmado->Conferencia;
        g.SetCellText(l, cConferencia, Moeda(confirmado->Conferencia));
        g.SetCellText(l, cCodigoPortador, std::to_string(confirmado->CodigoPortador));
        g.SetCellText(l, cPortador, confirmado->Portador);
        // Only the cash row sets the drawer. The new value changes what SaldoEsperado expects for
        // cash, and FecharCaixa later takes it as the final drawer.
        if (Valor(confirmado->CodigoEspecie()) == 1) utxtGaveta.SetText(Moeda(confirmado->Gaveta));
        utxtTotalConferencias.SetText(Moeda(total));
    });
}

// Stops at the first row that fails, after telling the user which species or carrier is at fault.
// Rows are checked for a carrier, then for a conference equal to the expected balance, then for
// the carrier's accounting account; a grid without rows passes.
bool frm_fechamento_caixa_conciliado::VerificarConferencias() {
    return Protege("VerificarConferencias", false, [&] {
        const auto& g = ufgListagem;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) {
            const std::string especie = g.CellText(l, cEspecie);
            int32_t codigo = Codigo(g.CellText(l, cCodigoPortador));
            if (codigo == 0) {
                Avisa("O Portador da Espécie " + especie + " não foi informado!");
                return false;
            }
            // Compared as the fixed-point amounts the closing stores.
            if (rt::CCur(rt::Variant(Valor(g.CellText(l, cConferencia)))) != rt::CCur(rt::Variant(SaldoEsperado(l)))) {
                Avisa("A conferência da Espécie " + especie + " não foi realizada corretamente!");
                return false;
            }
            // Looked up again by code because the grid keeps only the code and name of the
            // carrier, not its accounting account.
            auto portador = Controlador().ObterPortador(codigo);
            if (!portador || portador->ContaContabil.empty()) {
                Avisa("A conta contábil do portador " + g.CellText(l, cPortador) + " não foi encontrada!");
                return false;
            }
        }
        return true;
    });
}

std::shared_ptr<rt::Collection> frm_fechamento_caixa_conciliado::MontarTransferencias() {
    return Protege("VerificarConferencias", std::shared_ptr<rt::Collection>(), [&] {
        auto transferencias = std::make_shared<rt::Collection>();
        const auto& g = ufgListagem;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) {
            auto t = LinhaDaGrade(g, l, &Valor, &Codigo);
            // Zero and negative amounts produce no transfer. The key is the row's position counted
            // from 1 in the current sort order, so skipped rows leave gaps: if the second of three
            // rows is zero, the keys are "1" and "3".
            if (t->Conferencia > 0) transferencias->Add(rt::Variant(t), std::to_string(l - g.RowBase() + 1));
        }
        return transferencias;
    });
}

void frm_fechamento_caixa_conciliado::FecharCaixa() {
    Protege("FecharCaixa", [&] {
        // Any text other than the open mark stops here, including the empty one shown when no
        // opening is loaded.
        if (utxtHoraFechamento.Text() != kCaixaAberto) {
            Avisa("Não é possível fechar um caixa que já esta fechado!");
            return;
        }
        if (!VerificarConferencias()) return;
        if (!Pergunta("Confirma o fechamento do Caixa?")) return;
        // The drawer may have been changed in the row dialog, so the opening takes the shown value
        // before it goes to the controller.
        caixa_->GavetaFinal = Valor(utxtGaveta.Text());
        auto transferencias = MontarTransferencias();
        // Answering no does not cancel the closing; the answer is only passed on to the
        // controller.
        bool proximo = Pergunta("Deseja atualizar a gaveta do próximo caixa?");
        auto retorno = Controlador().FecharCaixa(caixa_, transferencias, proximo);
        if (!retorno) return;
        if (!retorno->Resultado) {
            AvisaFalha(retorno->Mensagem);
            return;
        }
        Avisa("Caixa fechado com sucesso!");
        // The reload brings in the closing time and swaps the enabled buttons. The rows are then
        // removed because they were built for the open state; a new search fills them again.
        ObterCaixa();
        ufgListagem.RemoveAllRows();
    });
}

void frm_fechamento_caixa_conciliado::ExcluirFechamentoCaixa() {
    Protege("ExcluirFechamentoCaixa", [&] {
        // Only a loaded, closed opening has a closing to undo.
        if (utxtHoraFechamento.Text() == kCaixaAberto || !caixa_ || caixa_->PK == 0 || !caixa_->CaixaFechado) return;
        if (!Pergunta("Confirma exclusão de fechamento do Caixa?")) return;
        caixa_->GavetaFinal = Valor(utxtGaveta.Text());
        // On the rows of a closed opening PreencherGrade wrote the expected balance as the
        // conference and the recorded destination as the carrier, and the transfers take their
        // amounts and carriers from there.
        auto transferencias = MontarTransferencias();
        auto retorno = Controlador().ExcluirFechamentoCaixa(caixa_, transferencias);
        if (!retorno) return;
        if (!retorno->Resultado) {
            AvisaFalha(retorno->Mensagem);
            return;
        }
        Avisa("Fechamento de caixa excluido com sucesso!");
        // Reloaded so that the screen follows the stored state, with closing enabled again if the
        // opening comes back open.
        ObterCaixa();
        ufgListagem.RemoveAllRows();
    });
}

/*
 * Lets the user search paid titles, tick some of them, or type a loose receipt, and prints the
 * result in one of two layouts. One request object, made on demand by Recibo(), carries
 * everything: the lookups put the person and account into its filter, PreencheObjeto copies the
 * other boxes, the search leaves its titles there, and printing puts the chosen receipts there
 * before the layout reads them. The ticks exist only as icons in the grid, which the total and the
 * print both read back. Form_Load must have run first, since it supplies the company and the
 * grid's columns.
 */
#include <reports/recibos/lst_EmitirRecibo.h>

#include <reports/recibos/ar_RelRecibo.h>
#include <reports/recibos/ar_RelReciboCompleto.h>

#include <controllers/relatorios/cCtrlRelEmissaoRecibo.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/financeiro/dtoTelaEmissaoRecibo.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/pessoas/cDPPessoa.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

// Used for the grid's paid values and for the total. SomaProduto converts the formatted cell text
// back into money, so the format must remain one that CCur can read.
constexpr const char* kFormatoValor = "##,###,##0.00";
constexpr const char* kSel = "Sel.";
constexpr int kRecebimento = 1;

// The item data of the chosen entry, 0 when none is chosen.
int32_t Escolhido(const ui::ComboBox& combo) {
    const int i = combo.ListIndex();
    return i < 0 ? 0 : combo.ItemData(i);
}

// The zero date stands for no date and shows as an empty cell.
std::string Data(const rt::Date& d) { return d == rt::Date() ? std::string() : rt::Format(rt::Variant(d), "dd/mm/yyyy"); }

// A box that turns yellow with its text selected on entry and takes the
// window colour back on leaving.
void Amarela(ui::TextBox& caixa) {
    caixa.GotFocus = [&caixa] { mdl_migrado::RealcarTextBox(caixa); };
    caixa.LostFocus = [&caixa] { caixa.SetBackColor(ui::vbWindowBackground); };
}

// The grid's columns: key, header, width in pixels, sort kind, alignment.
struct Coluna {
    const char* chave;
    const char* cabecalho;
    int largura;
    ui::SortType ordem;
    ui::Alignment alinhamento;
    bool reticencias;
};
// The keys double as the names by which cells are written and read elsewhere in the form, so
// renaming one means changing those calls too. IDFinanceiro has no width but is still needed: the
// print finds the title of a ticked row through it.
const Coluna kColunas[] = {
    {"IDFinanceiro", "IDFinanceiro", 0, ui::SortType::Text, ui::Alignment::Right, false},
    {"Doc.", "Doc.", 50, ui::SortType::Text, ui::Alignment::Left, false},
    {"N.Título", "N.Título", 90, ui::SortType::Text, ui::Alignment::Left, true},
    {"Cliente", "Cliente", 200, ui::SortType::Text, ui::Alignment::Left, true},
    {"Ponto Locação", "Ponto Locação", 100, ui::SortType::Text, ui::Alignment::Left, true},
    {"Vencimento", "Vencimento", 80, ui::SortType::Date, ui::Alignment::Right, false},
    {"Pagamento", "Pagamento", 80, ui::SortType::Date, ui::Alignment::Right, false},
    {"Valor Pago", "Valor Pago", 100, ui::SortType::Numeric, ui::Alignment::Right, false},
};

}  // namespace

// Places the controls and binds their events; the data arrives later, in Form_Load. The combos
// therefore stay empty until then, and Escolhido answers 0 for each of them.
lst_EmitirRecibo::lst_EmitirRecibo() : cTelaFiltroRelatorio("lst_EmitirRecibo") {
    SetCaption("Emissão de Recibo");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 11760, 8520);
    Toolbar1.Move(0, 0, 11760, 600);
    BarraImprimirAjudaSair(Toolbar1, [this] { Imprimir(); }, "Imprimir", {}, ui::Modality::Modal, [this] { Pesquisar(); });

    fraFiltro.SetCaption("Filtro de Pesquisa");
    fraFiltro.Move(120, 660, 11400, 2460);
    ColocaRotulados({{&lblFinanceiro, "Financeiro", &cbo_tipofinanceiro, 120, 300, 2700},
                     {&lblTipoRecibo, "Tipo Recibo", &cbo_tiporecibos, 3000, 300, 2700},
                     {&lblPeriodo, "Período", &msk_data_i, 5880, 300, 1300}});
    msk_data_f.Move(7260, 540, 1300, 315);
    const struct {
        ui::Label& rotulo;
        const char* legenda;
        int top;
    } rotulos[] = {{lblPessoa, "Pessoa", 960}, {lblPlanoContas, "Plano Contas", 1380}, {lblDocumento, "Documento", 1800}};
    for (const auto& r : rotulos) {
        r.rotulo.SetCaption(r.legenda);
        r.rotulo.Move(120, r.top, 1300, 225);
    }
    // Drop-down lists accept no typed text, so the choice is always an entry whose item data can
    // be read.
    for (ui::ComboBox* c : {&cbo_tipofinanceiro, &cbo_tiporecibos, &cbo_tipodocumento})
        c->SetStyle(ui::ComboStyle::DropDownList);
    opt_pgto.SetCaption("Pagamento");
    opt_pgto.Move(8700, 420, 1400, 255);
    opt_pgto.SetValue(true);
    opt_vencimento.SetCaption("Vencimento");
    opt_vencimento.Move(8700, 690, 1400, 255);
    txt_codigopessoa.Move(1440, 930, 1000, 315);
    txt_codigopessoa.SetAlignment(ui::Alignment::Right);
    cmdPessoa.Move(2480, 930, 315, 315);
    lbl_nomepessoa.Move(2840, 930, 5700, 315);
    txt_contareduzida.Move(1440, 1350, 1000, 315);
    txt_contareduzida.SetAlignment(ui::Alignment::Right);
    // The account applies to payments only; cbo_tipofinanceiro_Click opens and closes this box.
    txt_contareduzida.SetEnabled(false);
    cmdPlanoContas.Move(2480, 1350, 315, 315);
    lbl_nomeconta.Move(2840, 1380, 5700, 255);
    // No action is bound to the two small buttons.
    for (ui::CommandButton* b : {&cmdPessoa, &cmdPlanoContas}) {
        b->SetCaption("...");
        b->SetToolTipText("Cadastro de Fornecedor");
        b->SetTabStop(false);
    }
    cbo_tipodocumento.Move(1440, 1770, 3600, 315);
    chk_especifica.SetCaption("Específica/Título");
    chk_especifica.Move(5280, 1800, 1900, 255);
    txt_duplicata_inicial.Move(7260, 1770, 1300, 315);
    txt_duplicata_inicial.SetMaxLength(11);
    txt_duplicata_inicial.SetEnabled(false);
    chk_avulso.SetCaption("Recibo Avulso");
    chk_avulso.Move(8700, 1800, 1800, 255);

    grdOutlook.Move(120, 3240, 11400, 3900);
    ilsIcons.Add("CHECKHEADER");
    ilsIcons.Add("CHECK");
    ilsIcons.Add("UNCHECK");

    lblProveniente.SetCaption("Proveniente de:");
    lblProveniente.Move(120, 7260, 1500, 225);
    txt_provenientede.Move(1620, 7230, 9900, 315);
    lblDataEmissao.SetCaption("Data Emissao:");
    lblDataEmissao.Move(120, 7710, 1500, 225);
    msk_data.Move(1620, 7680, 1300, 315);
    lblQtdTitulos.SetCaption("Qtd.Títulos");
    lblQtdTitulos.Move(5700, 7710, 1100, 225);
    txt_total_itens.Move(6800, 7680, 900, 315);
    txt_total_itens.SetAlignment(ui::Alignment::Right);
    txt_total_itens.SetLocked(true);
    txt_total_itens.SetTabStop(false);
    lblTotal.SetCaption("Total");
    lblTotal.Move(8100, 7710, 600, 225);
    txt_valor_total.Move(8700, 7680, 2820, 315);
    txt_valor_total.SetAlignment(ui::Alignment::Right);

    // Focus colours: the date boxes through the frame (light yellow, day and
    // month selected, the year completed on leaving), the title number light
    // yellow and read back trimmed in capitals, the other boxes yellow.
    DeclaraRealce({&msk_data_i, &msk_data_f, &msk_data});
    // Amarela also gives the total a LostFocus, which the assignment below replaces. That handler
    // therefore restores the background itself, and it has to be assigned after this loop or the
    // reading of the amount would be lost.
    for (ui::TextBox* t : {&txt_codigopessoa, &txt_contareduzida, &txt_provenientede, &txt_valor_total}) Amarela(*t);
    // The total read strictly as a Brazilian writes it ("1.234" is a
    // thousand, never 1,23) and shown again formatted; refused, it is
    // named and kept as typed with the focus back on it.
    txt_valor_total.LostFocus = [this] {
        txt_valor_total.SetBackColor(ui::vbWindowBackground);
        if (rt::Trim(txt_valor_total.Text()).empty()) return;  // left empty, the print refuses it
        const auto lido = numero_caixa::Le(txt_valor_total, numero_digitado::Valor("Total"));
        if (!lido.Aceita()) return;
        txt_valor_total.SetText(rt::Format(rt::Variant(lido.valor->ToCurrency()), kFormatoValor));
    };
    txt_duplicata_inicial.GotFocus = [this] {
        txt_duplicata_inicial.SetBackColor(ui::RGB(255, 255, 192));
        txt_duplicata_inicial.SelectAll();
    };
    txt_duplicata_inicial.LostFocus = [this] {
        txt_duplicata_inicial.SetText(rt::UCase(rt::Trim(txt_duplicata_inicial.Text())));
        txt_duplicata_inicial.SetBackColor(ui::vbHighlightText);
    };

    // Each entry is a box and where Enter leads from it. From the issue date it leads to the total
    // only while the loose receipt is ticked, and the total leads back to the date. The person and
    // account boxes are absent because their own KeyPress uses Enter for the lookup.
    DeclaraEnter({{&msk_data_i, &msk_data_f},
                  {&msk_data_f, &txt_codigopessoa},
                  {&txt_provenientede, &msk_data},
                  {&msk_data, nullptr, [this]() -> ui::Control* { return chk_avulso.IsChecked() ? &txt_valor_total : nullptr; }},
                  {&txt_valor_total, &msk_data}});
    // Esc walks backwards. The first date leads to the person, the person to the second date and
    // that one back to the first, so these three form a ring.
    DeclaraEsc({{&msk_data_i, &txt_codigopessoa},
                {&msk_data_f, &msk_data_i},
                {&txt_codigopessoa, &msk_data_f},
                {&txt_contareduzida, &txt_codigopessoa},
                {&txt_provenientede, &msk_data_i},
                {&msk_data, &txt_provenientede},
                {&txt_valor_total, &msk_data}});
    txt_codigopessoa.KeyPress = [this](int& tecla) {
        if (tecla != ui::vbKeyReturn) return;
        // Clearing the key consumes the Enter before the lookup runs.
        tecla = 0;
        BuscaPessoa();
    };
    txt_contareduzida.KeyPress = [this](int& tecla) {
        if (tecla == ui::vbKeyReturn) BuscaPlanoConta();
        // The integer check works on a 16-bit copy of the key, and whatever it leaves there
        // becomes the key that goes on to the box. Enter passes through it too, after the lookup.
        int16_t t = static_cast<int16_t>(tecla);
        cUtlGeral().ValidaInteiro(t);
        tecla = t;
    };

    cbo_tipofinanceiro.Click = [this] { cbo_tipofinanceiro_Click(); };
    chk_avulso.Click = [this] {
        // A loose receipt is not made from titles, so the rows go. The total is left alone, since
        // here it is typed by hand; unticking does not bring the rows back, only a new search
        // does.
        if (chk_avulso.IsChecked()) grdOutlook.RemoveAllRows();
    };
    chk_especifica.Click = [this] {
        const bool marcada = chk_especifica.IsChecked();
        txt_duplicata_inicial.SetEnabled(marcada);
        // PreencheObjeto copies this box without looking at the tick, so a number left behind
        // would still narrow the search.
        if (!marcada) txt_duplicata_inicial.SetText("");
    };
    grdOutlook.RequestEdit = [this](int linha, int coluna, bool& Cancel) { grdOutlook_RequestEdit(linha, coluna, Cancel); };
    grdOutlook.ColumnClick = [this](int coluna) { grdOutlook_ColumnClick(coluna); };
}

lst_EmitirRecibo::~lst_EmitirRecibo() = default;

// The form, the search and the printed layout share this one object. A call after Form_Unload
// would make a new one, without the company that Form_Load puts in.
std::shared_ptr<dtoTelaEmissaoRecibo> lst_EmitirRecibo::Recibo() {
    if (!dto_) dto_ = std::make_shared<dtoTelaEmissaoRecibo>();
    return dto_;
}

std::shared_ptr<cCtrlRelEmissaoRecibo> lst_EmitirRecibo::Controlador() {
    if (!controlador_) controlador_ = std::make_shared<cCtrlRelEmissaoRecibo>();
    return controlador_;
}

// The icon in the first column is the only record of a tick; there is no separate flag. The tick
// column must therefore stay first, and the icon names must stay as they were added to the image
// list.
bool lst_EmitirRecibo::Marcada(int linha) const {
    return grdOutlook.CellIcon(linha, grdOutlook.ColBase()) == mdl_migrado::ObterIndiceIcone("CHECK", ilsIcons);
}

void lst_EmitirRecibo::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    ProtegeChamada(Origem("Form_Load"), [&] {
        for (ui::DateBox* d : {&msk_data_i, &msk_data_f, &msk_data}) d->SetValue(rt::Variant(rt::Today()));
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
        // Set once here and read again when a loose receipt is built, which has no title to take
        // its company from. A failure before this point also skips the combos and the grid's
        // columns below.
        Recibo()->DPEmpresa(utilitarios->CarregaDominioProblemaEmpresa());
        cbo_tiporecibos.Clear();
        // The item data, not the position, is what Escolhido returns, so entries can be reordered
        // as long as each keeps its number.
        cbo_tiporecibos.AddItem("Modelo 1", static_cast<int32_t>(eTiposRecibos::Modelo1));
        cbo_tiporecibos.AddItem("Modelo Completo", static_cast<int32_t>(eTiposRecibos::Modelo2));
        cbo_tipofinanceiro.Clear();
        cbo_tipofinanceiro.AddItem("Recebimento", kRecebimento);
        cbo_tipofinanceiro.AddItem("Pagamento", 2);
        cbo_tiporecibos.SetListIndex(0);
        cbo_tipofinanceiro.SetListIndex(0);
        PreencheComboTipoDocumento();
        FormataGridPesquisa();
    });
}

// Lets go of the form's own references. A layout still on screen holds the request through its own
// shared pointer, so closing the form does not take the data from it.
void lst_EmitirRecibo::Form_Unload(int&) {
    dto_.reset();
    controlador_.reset();
    tiposDocumento_.reset();
}

// Clients and suppliers are looked up by different types, so a change of side drops the person
// already chosen. The account is dropped only when moving to receipts. The "0" put in the person
// box is the value BuscaDadosCompletosPessoa takes as nobody registered.
void lst_EmitirRecibo::cbo_tipofinanceiro_Click() {
    auto filtro = Recibo()->DPFinanceiro();
    const bool recebimento = Escolhido(cbo_tipofinanceiro) == kRecebimento;
    txt_contareduzida.SetEnabled(!recebimento);
    if (recebimento) {
        txt_contareduzida.SetText("0");
        lbl_nomeconta.SetCaption("");
        filtro->DPPlanoConta(nullptr);
    }
    txt_codigopessoa.SetText("0");
    lbl_nomepessoa.SetText("");
    filtro->DPPessoa(nullptr);
}

// ---- lookups

void lst_EmitirRecibo::BuscaPessoa() {
    ProtegeChamada(Origem("txt_codigopessoa_KeyPress"), [&] {
        auto pessoa = std::make_shared<cDPPessoa>();
        // The side chosen in the first combo decides who is searched: clients for receipts,
        // suppliers for payments.
        pessoa->TipoDefPessoa = Escolhido(cbo_tipofinanceiro) == kRecebimento ? eTipoDefinicaoPessoa::Cliente
                                                                               : eTipoDefinicaoPessoa::Fornecedor;
        const auto codigo = NumeroInicialDaCaixa(txt_codigopessoa, "Pessoa");
        // A refused number ends here, before anything is written, so the filter keeps the person
        // it had.
        if (!codigo) return;
        pessoa->Codigo = *codigo;
        Controlador()->BuscaPessoa(pessoa);
        auto filtro = Recibo()->DPFinanceiro();
        // The registration lookup keeps the code it was given when it finds
        // nobody: a person without a name was not found.
        if (!pessoa || pessoa->Codigo <= 0 || rt::Trim(pessoa->RazaoSocial).empty()) {
            txt_codigopessoa.SetText("0");
            lbl_nomepessoa.SetText("");
            filtro->DPPessoa(nullptr);
            return;
        }
        txt_codigopessoa.SetText(std::to_string(pessoa->Codigo));
        lbl_nomepessoa.SetText(pessoa->RazaoSocial);
        filtro->DPPessoa(pessoa);
    });
}

void lst_EmitirRecibo::BuscaPlanoConta() {
    ProtegeChamada(Origem("txt_contareduzida_KeyPress"), [&] {
        auto conta = std::make_shared<cDPPlanoConta>();
        const auto reduzida = NumeroInicialDaCaixa(txt_contareduzida, "Plano Contas");
        if (!reduzida) return;
        conta->ContaReduzida = *reduzida;
        // On a failed lookup the box, the caption and the filter stay as they were; they are
        // written together, and only once an account has come back.
        if (!Controlador()->BuscaPlanoConta(conta) || !conta) return;
        txt_contareduzida.SetText(std::to_string(conta->ContaReduzida));
        lbl_nomeconta.SetCaption(conta->Descricao);
        Recibo()->DPFinanceiro()->DPPlanoConta(conta);
        cbo_tipodocumento.SetFocus();
    });
}

void lst_EmitirRecibo::PreencheComboTipoDocumento() {
    ProtegeChamada(Origem("PreencheComboTipoDocumento"), [&] {
        cbo_tipodocumento.Clear();
        auto tipos = std::make_shared<rt::Collection>();
        if (!Controlador()->PreencheColecaoTipoDocumento(tipos) || !tipos) return;
        // Kept beyond the combo because PreencheGridOCX takes the abbreviations from it. It is set
        // only after a successful load, so a failure leaves the earlier list, or none.
        tiposDocumento_ = tipos;
        // Code 0 means every type, and it is also what Escolhido gives when nothing is selected,
        // so an empty combo filters like this entry.
        cbo_tipodocumento.AddItem("TODOS", 0);
        for (const rt::Variant& v : *tipos)
            if (auto t = v.AsObject<cDPTipoDocumento>()) cbo_tipodocumento.AddItem(t->Descricao(), t->Codigo);
        cbo_tipodocumento.SetListIndex(0);
    });
}

// ---- the grid

void lst_EmitirRecibo::FormataGridPesquisa() {
    ProtegeChamada(Origem("FormataGridPesquisa"), [&] {
        auto& g = grdOutlook;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.SetImageList(&ilsIcons);
        g.SetFont("Tahoma", 9, false);
        // Clearing first lets the method run again without doubling the columns.
        g.ClearColumns();
        // Added first so that ColBase is its index, which Marcada and PreencheGridOCX rely on. Its
        // Icon sort type is the sign by which the edit request recognises a click on the tick
        // column.
        const int marca = g.AddColumn(kSel, "", 30, ui::Alignment::Center, ui::ColumnKind::Icon);
        g.SetColumnSortType(marca, ui::SortType::Icon);
        g.SetColumnHeaderImage(marca, ilsIcons.Index("CHECKHEADER"));
        g.SetColumnKeepsHeaderImage(marca, true);
        for (const Coluna& c : kColunas) {
            const int col = g.AddColumn(c.chave, c.cabecalho, c.largura, c.alinhamento);
            g.SetColumnSortType(col, c.ordem);
            g.SetColumnEditable(col, false);
        }
        const int id = g.AddColumn("ID", "", 0);
        g.SetColumnVisible(id, false);
        g.SetColumnEditable(id, false);
        // Clicks on the tick column reach the edit request, which ticks.
        g.SetEditable(true);
        g.SetRedraw(true);
    });
}

// The count and the total describe the ticked rows, so they are reset together with them.
void lst_EmitirRecibo::LimpaGrade() {
    grdOutlook.RemoveAllRows();
    txt_total_itens.SetText("0");
    txt_valor_total.SetText("0");
}

void lst_EmitirRecibo::Pesquisar() {
    ProtegeChamada(Origem("Toolbar1_ButtonClick"), [&] {
        // Cleared before the checks, so a refused period or a failed search leaves an empty grid
        // and not rows that belong to an earlier filter.
        LimpaGrade();
        // An empty period searches every date; one typed that is no date is
        // refused, never searched as if it were empty.
        if (mdl_migrado::RecusaPeriodo({{&msk_data_i, "Data Inicial"}, {&msk_data_f, "Data Final"}}, false)) return;
        if (!PreencheObjeto()) return;
        auto dto = Recibo();
        // The titles come back inside the request, and the grid is filled from there.
        if (Controlador()->Pesquisa(dto)) PreencheGridOCX();
    });
}

// Serves both the search and the print, so the print works with the boxes as they are now, not as
// they were when the search ran. The person and the account are not copied here: the lookups have
// already put them in the filter. The result is true only when the whole copy went through.
bool lst_EmitirRecibo::PreencheObjeto() {
    return ProtegeChamada(Origem("PreencheObjeto"), false, [&] {
        auto& d = *Recibo();
        d.bolDataPgto = opt_pgto.Value();
        d.DataInicial = DataDaCaixa(msk_data_i);
        d.DataFinal = DataDaCaixa(msk_data_f);
        d.TipoRecibo = static_cast<eTiposRecibos>(Escolhido(cbo_tiporecibos));
        d.EmiteAvulso = chk_avulso.IsChecked();
        auto f = d.DPFinanceiro();
        f->Receber = Escolhido(cbo_tipofinanceiro) == kRecebimento;
        // The issue date, which both kinds of receipt later take from the filter.
        f->Data = DataDaCaixa(msk_data);
        f->DPTipoDocumento()->Codigo = Escolhido(cbo_tipodocumento);
        f->NumeroDuplicata = txt_duplicata_inicial.Text();
        f->Observacoes = txt_provenientede.Text();
        return true;
    });
}

void lst_EmitirRecibo::PreencheGridOCX() {
    ProtegeChamada(Origem("PreencheGridOCX"), [&] {
        auto& g = grdOutlook;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.RemoveAllRows();
        const int desmarcada = mdl_migrado::ObterIndiceIcone("UNCHECK", ilsIcons);
        int32_t n = 0;
        for (const rt::Variant& v : *Recibo()->colTitulos()) {
            auto t = v.AsObject<cDPFinanceiro>();
            // An entry that is no title stops the filling with an error; rows added before it
            // stay.
            if (!t) rt::Raise(rt::errnum::ObjectNotSet);
            // The search leaves the type's abbreviation out; the loaded types hold it.
            std::string sigla = t->DPTipoDocumento()->Sigla;
            if (tiposDocumento_)
                for (const rt::Variant& tv : *tiposDocumento_)
                    if (auto tipo = tv.AsObject<cDPTipoDocumento>(); tipo && tipo->Codigo == t->DPTipoDocumento()->Codigo)
                        sigla = tipo->Sigla;
            const int r = g.AddRow();
            g.SetCellText(r, kSel, "");
            // Rows start unticked, which agrees with the zero count and total left by LimpaGrade.
            g.SetCellIcon(r, g.ColBase(), desmarcada);
            // Written as text because PreencheColRecibo uses this cell as the key of the title in
            // the collection.
            g.SetCellText(r, "IDFinanceiro", std::to_string(t->IDFinanceiro));
            g.SetCellText(r, "Doc.", sigla);
            g.SetCellText(r, "N.Título", t->NumeroDuplicata);
            g.SetCellText(r, "Cliente", t->DPPessoa()->RazaoSocial);
            g.SetCellText(r, "Ponto Locação", t->DPPontoLocacao()->Descricao);
            g.SetCellText(r, "Vencimento", Data(t->DataProrrogado));
            g.SetCellText(r, "Pagamento", Data(t->DataPagamento));
            g.SetCellText(r, "Valor Pago", rt::Format(rt::Variant(t->ValorPago), kFormatoValor));
            g.SetCellText(r, "ID", std::to_string(++n));
            for (const char* chave : {"N.Título", "Cliente", "Ponto Locação"})
                g.SetCellEllipsis(r, g.ColumnIndex(chave), true);
        }
        // The shared look turns edit requests off; the ticks need them.
        g.SetEditable(true);
        g.SetRedraw(true);
        // An empty result has no first row to select, and focus is asked for only while the form
        // is visible.
        if (n > 0) {
            g.SetSelectedRow(g.RowBase());
            if (Visible()) g.SetFocus();
        }
    });
}

void lst_EmitirRecibo::grdOutlook_RequestEdit(int linha, int coluna, bool& Cancel) {
    ProtegeChamada(Origem("grdOutlook_RequestEdit"), [&] {
        // Any other column leaves here with Cancel untouched.
        if (grdOutlook.ColumnSortType(coluna) != ui::SortType::Icon) return;
        // Cancelling keeps a cell editor from opening; the click serves only to switch the icon,
        // and the total is then counted again.
        Cancel = true;
        grdOutlook.SetRedraw(false);
        mdl_migrado::AlternarSelecionar(linha, grdOutlook, ilsIcons);
        grdOutlook.SetRedraw(true);
        SomaProduto();
    });
}

void lst_EmitirRecibo::grdOutlook_ColumnClick(int coluna) {
    ProtegeChamada(Origem("grdOutlook_ColumnClick"), [&] {
        auto& g = grdOutlook;
        // Any header but the tick column's sorts the grid. Sorting changes the row order, which is
        // why the print finds titles by key and not by row number.
        if (g.ColumnKey(coluna) != kSel) {
            mdl_migrado::OrdenaColunaPesquisa(coluna, g);
            return;
        }
        if (g.DataRowCount() < 2) return;
        g.SetRedraw(false);
        // Each row goes through the same switch as a single click, so the header inverts the ticks
        // and does not set them all: with one of three rows ticked, the other two end up ticked.
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) mdl_migrado::AlternarSelecionar(l, g, ilsIcons);
        g.SetRedraw(true);
        SomaProduto();
    });
}

// Counts from zero on every change instead of adding or subtracting one row, so the figures cannot
// drift from the icons. With rows of 1000.00 and 250.50 ticked and a third not, the count is 2 and
// the sum 1250.50. The result replaces whatever the total box held.
void lst_EmitirRecibo::SomaProduto() {
    ProtegeChamada(Origem("SomaProduto"), [&] {
        // Currency keeps the cents exact, where adding doubles could leave rounding remainders.
        rt::Currency total;
        int32_t marcadas = 0;
        for (int l = grdOutlook.RowBase(); l < grdOutlook.RowBase() + grdOutlook.DataRowCount(); ++l) {
            if (!Marcada(l)) continue;
            total = total + rt::CCur(rt::Variant(grdOutlook.CellText(l, "Valor Pago")));
            ++marcadas;
        }
        txt_total_itens.SetText(std::to_string(marcadas));
        txt_valor_total.SetText(rt::Format(rt::Variant(total), kFormatoValor));
    });
}

// ---- print

bool lst_EmitirRecibo::ValidaValorRecibo() {
    // Parses with the same rule PreencheColReciboAvulso uses later. That method takes the value
    // without testing it again, so this check has to come first and the two rules must stay the
    // same.
    if (numero_digitado::Le(txt_valor_total.Text(), numero_digitado::Valor("Total")).Aceita()) return true;
    cErros().Alerta("Valor do recibo invalido", 48);
    txt_valor_total.SetFocus();
    return false;
}

bool lst_EmitirRecibo::ValidaDataEmissao() {
    // A receipt never carries the zero date.
    if (DataDaCaixa(msk_data) != rt::Date()) return true;
    cErros().Alerta("Data inválida ou não informada!", 48);
    msk_data.SetFocus();
    return false;
}

// Used for loose receipts only, and before PreencheColReciboAvulso, which takes the person from
// the filter. A blank code ends it at once; with code "0" the name typed in the box replaces the
// person's name.
void lst_EmitirRecibo::BuscaDadosCompletosPessoa() {
    if (rt::Trim(txt_codigopessoa.Text()).empty()) return;
    auto filtro = Recibo()->DPFinanceiro();
    auto pessoa = filtro->DPPessoa();
    Controlador()->BuscaPessoaDadosCompletos(pessoa);
    // A person who is not registered is named by hand.
    if (rt::Trim(txt_codigopessoa.Text()) == "0" && pessoa) pessoa->RazaoSocial = lbl_nomepessoa.Text();
}

// Builds a single new record from the filter and the typed total, so no title from the search is
// touched. It leaves a list of exactly one receipt for the layout.
bool lst_EmitirRecibo::PreencheColReciboAvulso() {
    return ProtegeChamada(Origem("PreencheColReciboAvulso"), false, [&] {
        auto& d = *Recibo();
        const auto filtro = d.DPFinanceiro();
        auto recibos = std::make_shared<rt::Collection>();
        auto r = std::make_shared<cDPFinanceiro>();
        r->DPEmpresa(d.DPEmpresa());
        r->DPPessoa(filtro->DPPessoa());
        r->DPPlanoConta(filtro->DPPlanoConta());
        // Checked before the print.
        r->ValorPago = numero_digitado::Le(txt_valor_total.Text(), numero_digitado::Valor("Total")).valor->ToCurrency();
        // A loose receipt has no stored number; both layouts print this 1 as the receipt's number.
        r->IDFinanceiro = 1;
        r->Data = filtro->Data;
        r->Receber = filtro->Receber;
        r->Observacoes = txt_provenientede.Text();
        recibos->Add(rt::Variant(rt::ObjectPtr(r)), rt::Variant("1"));
        d.colRecibos(recibos);
        return true;
    });
}

// Collects the ticked rows in the order the grid shows them, so a sorted grid also sets the order
// of the printed receipts. With nothing ticked the list is empty and the result is still true.
bool lst_EmitirRecibo::PreencheColRecibo() {
    return ProtegeChamada(Origem("PreencheColRecibo"), false, [&] {
        auto& d = *Recibo();
        const auto titulos = d.colTitulos();
        auto recibos = std::make_shared<rt::Collection>();
        d.colRecibos(recibos);
        for (int l = grdOutlook.RowBase(); l < grdOutlook.RowBase() + grdOutlook.DataRowCount(); ++l) {
            if (!Marcada(l)) continue;
            // Found by its key, the number as text, because the row's position says nothing about
            // the title's place after a sort.
            auto t = titulos->Item(rt::Variant(grdOutlook.CellText(l, "IDFinanceiro"))).AsObject<cDPFinanceiro>();
            if (!t) rt::Raise(rt::errnum::ObjectNotSet);
            // The text and the date are written into the title held by the search, and that same
            // object becomes the receipt. The title's own text is replaced until the next search.
            t->Observacoes = txt_provenientede.Text();
            t->Data = d.DPFinanceiro()->Data;
            recibos->Add(rt::Variant(rt::ObjectPtr(t)), rt::Variant(std::to_string(t->IDFinanceiro)));
        }
        return true;
    });
}

// The order matters: the amount and the date are checked, the boxes copied, the list of receipts
// built, the request asked to generate them, and only then is a layout shown. Each step that
// answers false ends the print with nothing on screen.
void lst_EmitirRecibo::Imprimir() {
    ProtegeChamada(Origem("Imprimir"), [&] {
        if (!ValidaValorRecibo() || !ValidaDataEmissao()) return;
        if (!PreencheObjeto()) return;
        auto dto = Recibo();
        if (chk_avulso.IsChecked()) {
            BuscaDadosCompletosPessoa();
            if (!PreencheColReciboAvulso()) return;
        } else if (!PreencheColRecibo()) {
            return;
        }
        // Only Modelo1 leads to the simple layout; any other choice prints the complete one. The
        // same flag picks both the generating call and the layout, so the two always match.
        const bool simples = Escolhido(cbo_tiporecibos) == static_cast<int32_t>(eTiposRecibos::Modelo1);
        if (!(simples ? dto->GerarRecibos() : dto->GerarReciboCompleto())) return;
        if (simples) {
            auto layout = rpt::DefaultInstance<ar_RelRecibo>();
            // Given before Show, because the layout's first stages already read the request. The
            // form keeps its own reference, so the layout dropping its one at the end does not
            // affect the next print.
            layout->dtoTelaEmRecibo = dto;
            rpt::Show(layout, ui::Modality::Modeless);
        } else {
            auto layout = rpt::DefaultInstance<ar_RelReciboCompleto>();
            layout->dtoTelaEmRecibo = dto;
            rpt::Show(layout, ui::Modality::Modeless);
        }
    });
}

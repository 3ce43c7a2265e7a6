/*
 * Searches the open titles of one carrier, lets the user tick some and hands the ticked ones to
 * the caller. A search passes the date check, becomes a query object and goes to the controller;
 * each title that comes back becomes a grid row, an entry in saldosLidos_ and an addition to the
 * total. Confirming walks the grid again and rebuilds the titles from its cells, taking the
 * balances from saldosLidos_. The caller sets lngPortador before the first search and reads
 * colSelecionados once the window has closed.
 */
#include <screens/movement/financeiro/frm_consulta_contas_receber.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/financeiro/GradeTitulosReceber.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <core/TextoNumerico.h>
#include <controllers/financeiro/cCtrlTransEspecieCaixa.h>
#include <domain/financeiro/cDPConsultaReceberPortador.h>
#include <domain/financeiro/cDPContasReceberTransferir.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cstdint>
#include <tuple>

HOLVEX_REGISTRA_TELA(frm_consulta_contas_receber);

namespace {

// Cell text of a ticked row. SelecionarTodos writes it and Confirmar compares against it, so both
// must keep using the same value.
constexpr const char* kMarcado = "True";

}  // namespace

frm_consulta_contas_receber::frm_consulta_contas_receber()
    : cTelaFinanceira("frm_consulta_contas_receber", "Consulta de Contas a Receber", 11775, 7575, 0, 0) {
    for (ui::DateBox* d : {&udpDataInicial, &udpDataFinal}) d->SetLibrary(ui::ControlLibrary::Suite);
    ucbTipoData.SetStyle(ui::ComboStyle::DropDownList);
    ufgListagem.SetLibrary(ui::ControlLibrary::Suite);

    lblDataInicial.SetCaption("Data Inicial");
    lblDataFinal.SetCaption("Data Final");
    lblTipoData.SetCaption("Tipo de Data");
    lblCliente.SetCaption("Cliente");
    lblTipoDocumento.SetCaption("Tipo de Documento");
    lblDataInicial.Move(120, 520, 1400, 225);
    udpDataInicial.Move(120, 760, 1400, 315);
    lblDataFinal.Move(1640, 520, 1400, 225);
    udpDataFinal.Move(1640, 760, 1400, 315);
    lblTipoData.Move(3160, 520, 1500, 225);
    ucbTipoData.Move(3160, 760, 1500, 315);
    lblCliente.Move(120, 1180, 4000, 225);
    utxtCodigoCliente.Move(120, 1420, 900, 315);
    utxtNomeCliente.Move(1080, 1420, 4500, 315);
    lblTipoDocumento.Move(5760, 1180, 4000, 225);
    utxtCodigoTipoDocumento.Move(5760, 1420, 900, 315);
    utxtDescricaoTipoDocumento.Move(6720, 1420, 4900, 315);
    // These two boxes show what the code lookups found and take no typing, yet MontarConsulta
    // sends their text along with the query.
    for (ui::TextBox* t : {&utxtNomeCliente, &utxtDescricaoTipoDocumento}) {
        t->SetEnabled(false);
        t->SetLocked(true);
    }

    grade_titulos::Forma(ufgListagem, grade_titulos::Marca::Com);
    // The select-all button stands over the grid's top-left corner, not on
    // its title row: a grid draws over what it covers.
    ufgListagem.Move(120, 2220, 11535, 3840);
    // Sorting moves rows, so a title must not be remembered by its row number; saldosLidos_
    // survives a sort because its key is the document number.
    ufgListagem.ColumnClick = [this](int coluna) { mdl_migrado::OrdenaColunaPesquisa(coluna, ufgListagem); };
    ubSelecionarTodos.SetCaption("X");
    ubSelecionarTodos.Move(120, 1860, 360, 300);
    // SelecionarTodos has no Protege of its own, unlike PreencherGrade and Confirmar, so the guard
    // goes round the call here.
    ubSelecionarTodos.Click = [this] { Protege("SelecionarTodos", [&] { SelecionarTodos(); }); };
    lblTotal.SetCaption("Total");
    lblTotal.Move(120, 6120, 9000, 315);
    utxtTotal.Move(9655, 6100, 2000, 315);
    utxtTotal.SetLocked(true);
    utxtTotal.SetAlignment(ui::Alignment::Right);
    utxtTotal.SetText("0,00");

    DeclaraBotoes(6600, {{&ubPesquisar, &lblF1, "Pesquisar", ui::vbKeyF1, [this] { PreencherGrade(); }},
                         {&ubConfirmar, &lblF2, "Confirmar", ui::vbKeyF2, [this] { Confirmar(); }},
                         {&ubSair, &lblF3, "Sair", ui::vbKeyF3, [this] { Sair(); }}});
    utxtCodigoCliente.KeyDown = NoEnter([this] { PesquisarCliente(); });
    utxtCodigoTipoDocumento.KeyDown = NoEnter([this] { PesquisarTipoDocumento(); });
}

// Defined here and not in the header, which only forward-declares the controller: unique_ptr needs
// the complete type to delete it.
frm_consulta_contas_receber::~frm_consulta_contas_receber() = default;

// Creates the controller on the first call and keeps it as long as the form. Use this rather than
// ctrl_, which is null until then.
cCtrlTransEspecieCaixa& frm_consulta_contas_receber::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlTransEspecieCaixa>();
    return *ctrl_;
}

void frm_consulta_contas_receber::Form_Load() { IniciarCampos(); }

void frm_consulta_contas_receber::IniciarCampos() {
    Protege("IniciarCampos", [&] {
        udpDataInicial.SetValue(rt::Variant(rt::Today()));
        udpDataFinal.SetValue(rt::Variant(rt::Today()));
        // Emptied before filling, so that a second call would not list the items twice.
        ucbTipoData.Clear();
        // The chosen item's text itself becomes the query's TipoData, so rewording an item changes
        // what is sent and not just what is shown.
        ucbTipoData.AddItem("Entrada");
        ucbTipoData.AddItem("Vencimento");
        ucbTipoData.SetListIndex(0);
        for (ui::TextBox* t : {&utxtCodigoCliente, &utxtNomeCliente, &utxtCodigoTipoDocumento,
                               &utxtDescricaoTipoDocumento})
            t->SetText("");
    });
}

// PesquisaCodigo gets two callbacks: one turns a code into the client's name, with nullopt when
// the controller finds no such client, the other runs the controller's client search.
void frm_consulta_contas_receber::PesquisarCliente() {
    Protege("PesquisarCliente", [&] {
        PesquisaCodigo(
            utxtCodigoCliente, utxtNomeCliente, "Cliente",
            [this](int32_t codigo) -> std::optional<std::string> {
                auto c = Controlador().ObterCliente(codigo);
                if (!c) return std::nullopt;
                return c->DPPessoa()->RazaoSocial;
            },
            [this] { return Controlador().ConsultarCliente(); });
    });
}

void frm_consulta_contas_receber::PesquisarTipoDocumento() {
    Protege("PesquisarTipoDocumento", [&] {
        PesquisaCodigo(
            utxtCodigoTipoDocumento, utxtDescricaoTipoDocumento, "Tipo de Documento",
            [this](int32_t codigo) -> std::optional<std::string> {
                auto t = Controlador().ObterTipoDocumento(codigo);
                if (!t) return std::nullopt;
                return t->Descricao();
            },
            [this] { return Controlador().ConsultarTipoDocumento(); });
    });
}

bool frm_consulta_contas_receber::VerificarCampos() {
    return Protege("VerificarCampos", false, [&] {
        const rt::Variant inicial = udpDataInicial.Value(), final = udpDataFinal.Value();
        // Tested before the conversion below, because an empty box holds no date to compare.
        if (inicial.IsNull() || final.IsNull()) {
            Avisa("As datas devem ser informadas!");
            return false;
        }
        // The same day at both ends is a valid one-day period; from 10/03 to 09/03 is refused.
        if (rt::CDate(final) < rt::CDate(inicial)) {
            Avisa("Período inválido!");
            return false;
        }
        return true;
    });
}

// Returns null when a code box is refused, and the caller must then stop. The dates are copied as
// the boxes' text without a check, so VerificarCampos has to run first.
std::shared_ptr<cDPConsultaReceberPortador> frm_consulta_contas_receber::MontarConsulta() {
    auto c = std::make_shared<cDPConsultaReceberPortador>();
    c->DataInicial = udpDataInicial.Text();
    c->DataFinal = udpDataFinal.Text();
    c->TipoData = ucbTipoData.Text();
    // A code that is no number does not filter; a number that is no code of
    // the column (a fraction, one past it) is named and nothing is searched.
    for (const auto& [caixa, campo, codigo] :
         {std::tuple<ui::TextBox*, const char*, int32_t*>{&utxtCodigoCliente, "Cliente", &c->CodigoCliente},
          std::tuple<ui::TextBox*, const char*, int32_t*>{&utxtCodigoTipoDocumento, "Tipo de Documento",
                                                           &c->CodigoTipoDocumento}}) {
        // A skipped box leaves its code at the value a new query object starts with.
        if (!texto_numerico::Numerico(caixa->Text())) continue;
        const auto lido = CodigoDaCaixa(*caixa, campo);
        if (!lido) return nullptr;
        *codigo = *lido;
    }
    c->NomeCliente = utxtNomeCliente.Text();
    c->NomeTipoDocumento = utxtDescricaoTipoDocumento.Text();
    c->Portador = lngPortador;
    return c;
}

void frm_consulta_contas_receber::PreencherGrade() {
    Protege("PreencherGrade", [&] {
        if (!VerificarCampos()) return;
        // Built before anything is cleared: a refused date or code leaves the earlier rows,
        // balances, total and consulta_ as they were.
        auto consulta = MontarConsulta();
        if (!consulta) return;
        auto& g = ufgListagem;
        g.RemoveAllRows();
        saldosLidos_.clear();
        // The box itself holds the running sum, so it must be back at zero before the loop adds to
        // it.
        utxtTotal.SetText("0,00");
        consulta_ = consulta;
        auto titulos = Controlador().ConsultarContasReceber(consulta_);
        // No result leaves an empty list and a total of 0,00. The return comes before redrawing is
        // switched off, so the grid is not left frozen.
        if (!titulos) return;
        g.SetRedraw(false);
        for (int i = 1; i <= titulos->Count(); ++i) {
            // Titles are asked for by the text of their number, "1", "2" and so on, the same kind
            // of key Confirmar gives its own collection.
            auto t = titulos->Item(rt::Variant(std::to_string(i))).AsObject<cDPContasReceberTransferir>();
            if (!t) continue;
            grade_titulos::Acrescenta(g, *t, grade_titulos::Marca::Com);
            saldosLidos_[t->NumeroDocumento] = t->ValorTitulo;
            utxtTotal.SetText(Moeda(Valor(utxtTotal.Text()) + t->ValorTitulo));
        }
        g.SetRedraw(true);
        g.Refresh();
    });
}

// Ticks every data row and never unticks one. Rows count from RowBase(): with a base of 1 and
// three rows the loop covers 1, 2 and 3.
void frm_consulta_contas_receber::SelecionarTodos() {
    auto& g = ufgListagem;
    for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) g.SetCellText(l, cMarca, kMarcado);
}

// Rebuilds each ticked title from its row. With nothing ticked the caller gets an empty
// collection, just as after Sair. colSelecionados is replaced only when all rows have been read.
void frm_consulta_contas_receber::Confirmar() {
    Protege("Confirmar", [&] {
        auto selecionados = std::make_shared<rt::Collection>();
        const auto& g = ufgListagem;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) {
            if (!rt::EqualsText(g.CellText(l, cMarca), kMarcado)) continue;
            auto t = std::make_shared<cDPContasReceberTransferir>();
            t->NumeroDocumento = Codigo(g.CellText(l, cDocumento));
            t->NumeroDuplicata = g.CellText(l, cDuplicata);
            t->NomeCliente = g.CellText(l, cCliente);
            t->DataEntrada = g.CellText(l, cEntrada);
            t->DataVencimento = g.CellText(l, cVencimento);
            t->DescricaoTipoDocumento = g.CellText(l, cTipoDocumento);
            const auto lido = saldosLidos_.find(t->NumeroDocumento);
            // A balance of 100.1234 shows as 100,12 in the cell; the map gives back 100.1234. The
            // cell's amount serves only when the document number is not in the map.
            t->ValorTitulo = lido != saldosLidos_.end() ? lido->second : Valor(g.CellText(l, cValor));
            t->Especie = static_cast<int16_t>(Codigo(g.CellText(l, cEspecie)));
            // The key is the row's place in the grid, not a running count: with rows 1 and 3
            // ticked the keys are "1" and "3", so they can have gaps.
            selecionados->Add(rt::Variant(t), std::to_string(l - g.RowBase() + 1));
        }
        colSelecionados = selecionados;
        Unload();
    });
}

// Puts a new empty collection in place, so the caller finds neither a null pointer nor an earlier
// selection.
void frm_consulta_contas_receber::Sair() {
    colSelecionados = std::make_shared<rt::Collection>();
    Unload();
}

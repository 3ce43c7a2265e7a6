/*
 * Works in two steps over one shared list. Pesquisar keeps what the controller read in resultado_,
 * and PreencherGrade shows the entries not yet found in the logged company's book.
 * ImportarMovimentoCaixa then turns the ticked rows back into those same objects through a hidden
 * identifier column and hands them to the controller. The grid is therefore just a view:
 * resultado_ and the rows have to change together, or a row's key would find no entry. The
 * controller is created on first use and dropped with the list at unload.
 */
#include <screens/movement/financeiro/frm_importaMovimentoCaixaFilial.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/financeiro/cCtrlImportarCaixaFilial.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/caixa/cDPMovimentoCaixaDiario.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIMapCadEmpresas.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <string>

HOLVEX_REGISTRA_TELA(frm_importaMovimentoCaixaFilial);

namespace {

constexpr int32_t kExclamacaoImportacao = 48;

// The counterpart of the "False" that PreencherGrade writes into new rows: the text True means
// ticked, and other text, an empty cell included, counts as not ticked.
bool MarcadaImportacao(const std::string& celula) { return rt::EqualsText(rt::Trim(celula), "True"); }

}  // namespace

frm_importaMovimentoCaixaFilial::frm_importaMovimentoCaixaFilial()
    : cTelaFinanceira("frm_importaMovimentoCaixaFilial", "Importar Movimento Financeiro", 12480, 7500, 1, 64) {
    lblTitulo.SetCaption("Importar Movimento Caixa");
    for (ui::DateBox* d : {&udpDataInicial, &udpDataFinal}) d->SetLibrary(ui::ControlLibrary::Suite);
    for (ui::SuiteComboBox* c : {&ucbTipoMovimentacao, &ucboConexao}) c->SetStyle(ui::ComboStyle::DropDownList);
    utxtNDocumento.SetAlignment(ui::Alignment::Right);

    lblPeriodo.SetCaption("Período");
    lblA.SetCaption("a");
    lblNDocumento.SetCaption("Nº Documento");
    lblTipoMovimentacao.SetCaption("Tipo de Movimentação");
    lblConexao.SetCaption("Filial");
    lblPeriodo.Move(120, 540, 3200, 225);
    udpDataInicial.Move(120, 780, 1400, 315);
    lblA.Move(1580, 820, 200, 225);
    udpDataFinal.Move(1840, 780, 1400, 315);
    lblNDocumento.Move(3420, 540, 1800, 225);
    utxtNDocumento.Move(3420, 780, 1800, 315);
    lblTipoMovimentacao.Move(5400, 540, 2400, 225);
    ucbTipoMovimentacao.Move(5400, 780, 2400, 315);
    lblConexao.Move(7980, 540, 4380, 225);
    ucboConexao.Move(7980, 780, 4380, 315);

    // Listed in the order of the Coluna enum, whose values serve as column indexes throughout the
    // form.
    const struct {
        const char* titulo;
        int largura;
        ui::Alignment alinhamento;
    } colunas[] = {{"Sel.", 500, ui::Alignment::Center},         {"Data", 1500, ui::Alignment::Left},
                   {"Conta", 2000, ui::Alignment::Left},         {"Histórico", 3500, ui::Alignment::Left},
                   {"Tipo", 1000, ui::Alignment::Center},        {"Valor", 1500, ui::Alignment::Right},
                   {"Número", 2000, ui::Alignment::Left},        {"Identificador", 1500, ui::Alignment::Right}};
    auto& g = ufgGradeItens;
    g.SetLibrary(ui::ControlLibrary::Suite);
    for (const auto& c : colunas) {
        const int n = g.AddColumn(c.titulo, c.titulo, c.largura, c.alinhamento);
        g.SetColumnEditable(n, false);
    }
    // Only the tick is the user's: what goes in is the entry as it was read.
    g.SetColumnType(cSel, ui::ColumnKind::Check);
    g.SetColumnEditable(cSel, true);
    g.SetEditable(true);
    // The cells hold formatted text, and sorted as text 1000 would come before 200.
    g.SetColumnSortType(cValor, ui::SortType::Numeric);
    // Hidden but essential: this is the key PrepararColecaoParaImportar uses to find the entry
    // behind a ticked row, and it keeps working after the user has sorted the grid.
    g.SetColumnVisible(cIdentificador, false);
    g.SetBuiltInHeaderSort(true);
    g.SetAllowColumnResize(true);
    g.SetTabStop(false);
    g.Move(120, 1260, 12240, 4900);

    udpDataInicial.SetTabIndex(0);
    udpDataFinal.SetTabIndex(1);
    utxtNDocumento.SetTabIndex(2);
    ucbTipoMovimentacao.SetTabIndex(3);
    ucboConexao.SetTabIndex(4);
    using mdl_migrado::PassaFoco;
    // Enter leads from the first date through to Pesquisar, and Esc goes back one box at a time as
    // far as the first date.
    PassaFoco(udpDataInicial, ui::vbKeyReturn, udpDataFinal);
    PassaFoco(udpDataFinal, ui::vbKeyReturn, utxtNDocumento);
    PassaFoco(utxtNDocumento, ui::vbKeyReturn, ucbTipoMovimentacao);
    PassaFoco(ucbTipoMovimentacao, ui::vbKeyReturn, ucboConexao);
    PassaFoco(ucboConexao, ui::vbKeyReturn, ubPesquisar);
    PassaFoco(udpDataFinal, ui::vbKeyEscape, udpDataInicial);
    PassaFoco(utxtNDocumento, ui::vbKeyEscape, udpDataFinal);
    PassaFoco(ucbTipoMovimentacao, ui::vbKeyEscape, utxtNDocumento);
    PassaFoco(ucboConexao, ui::vbKeyEscape, ucbTipoMovimentacao);
    // The key labels stand under the buttons; the keys press nothing.
    DeclaraBotoes(6300,
                  {{&ubPesquisar, &lblF1, "Pesquisar", ui::vbKeyF1, [this] { Pesquisar(); }},
                   {&ubImportar, &lblF2, "Importar", ui::vbKeyF2, [this] { ImportarMovimentoCaixa(); }},
                   {&ubSair, &lblF3, "Sair", ui::vbKeyF3, [this] { Unload(); }}},
                  1400, Teclas::Nenhuma);
    ubPesquisar.SetTabIndex(5);
    ubImportar.SetTabIndex(6);
    ubSair.SetTabIndex(7);
}

frm_importaMovimentoCaixaFilial::~frm_importaMovimentoCaixaFilial() = default;

// Creates the controller when first needed, which is normally in Form_Load to read the companies;
// later calls share it until Form_Unload.
cCtrlImportarCaixaFilial& frm_importaMovimentoCaixaFilial::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlImportarCaixaFilial>();
    return *ctrl_;
}

void frm_importaMovimentoCaixaFilial::Form_Load() {
    Protege("Form_Load", [&] {
        // An empty list rather than a null pointer, so code that walks resultado_ before a search
        // has something to walk.
        resultado_ = std::make_shared<rt::Collection>();
        // When the companies could not be read, the dates and the movement kinds are left
        // unfilled.
        if (!PrepararConexao()) return;
        udpDataInicial.SetValue(rt::Variant(rt::Today()));
        udpDataFinal.SetValue(rt::Variant(rt::Today()));
        ucbTipoMovimentacao.Clear();
        int32_t dado = 1;
        // The letter in front of the dash is what the filter sends, so it has to stay the first
        // character of the item.
        for (const char* t : {"S - Selecione", "C - Créditos", "D - Débitos", "O - Outros"})
            ucbTipoMovimentacao.AddItem(t, dado++);
        ucbTipoMovimentacao.SetListIndex(0);
    });
}

// Leaves resultado_ null, so Form_Load or a new search must run before the list is used again.
void frm_importaMovimentoCaixaFilial::Form_Unload(int&) {
    resultado_.reset();
    ctrl_.reset();
}

// Each box moves the focus on its own (Enter forward, Esc back): the
// screen walks no tab order, so Down stays with the combos' items.
void frm_importaMovimentoCaixaFilial::Form_KeyUp(int&, int) {}

// Fills the branch combo. False means the companies could not be read; an empty list still returns
// true, so the form opens after the warning and PeriodoInformado later refuses the search for want
// of a branch.
bool frm_importaMovimentoCaixaFilial::PrepararConexao() {
    return Protege("PrepararConexao", false, [&] {
        ucboConexao.Clear();
        auto empresas = Controlador().ObterEmpresas();
        // Nothing back: the controller has reported why.
        if (!empresas) return false;
        if (empresas->Count() == 0) {
            cErros().Alerta("Não foi encontrada nenhuma empresa cadastrada!", kExclamacaoImportacao);
            return true;
        }
        for (const auto& item : *empresas) {
            auto e = item.AsObject<cDPEmpresas>();
            if (!e) continue;
            // The code is shown with at least three digits, so 7 appears as "007 - " and the name.
            // The code also goes in as item data, from which PreencheDPFiltros reads it instead of
            // taking the text apart.
            ucboConexao.AddItem(rt::Format(rt::Variant(e->Codigo), "###000") + " - " + e->Nome, e->Codigo);
        }
        if (ucboConexao.ListCount() > 0) ucboConexao.SetListIndex(0);
        return true;
    });
}

// Runs a search from checks to grid. The old list and rows go before the checks, so a refused or
// failed search leaves no earlier rows that could still be ticked and imported.
void frm_importaMovimentoCaixaFilial::Pesquisar() {
    Protege("Pesquisar", [&] {
        resultado_ = std::make_shared<rt::Collection>();
        ufgGradeItens.RemoveAllRows();
        if (!PeriodoInformado()) return;
        auto filtro = PreencheDPFiltros();
        if (!filtro) return;
        // Nothing back: the controller's side has reported the failure.
        auto lidos = Controlador().PesquisarMovimentoCaixaFilial(filtro);
        // After a failed read the new empty list stays in place, and PreencherGrade then shows an
        // empty grid.
        if (lidos) resultado_ = lidos;
        PreencherGrade();
    });
}

// Both dates and the branch are checked before the branch is read: a box
// that holds no date, or no branch to read, is told in plain words.
bool frm_importaMovimentoCaixaFilial::PeriodoInformado() {
    // Stops at the first box without a date and puts the focus there, so the user gets one message
    // at a time.
    for (ui::DateBox* d : {&udpDataInicial, &udpDataFinal}) {
        if (!d->Value().IsNull()) continue;
        cErros().Alerta("Data inválida ou não informada!", kExclamacaoImportacao);
        d->SetFocus();
        return false;
    }
    // Without this check the filter would ask the combo for the item data of index -1.
    if (ucboConexao.ListIndex() < 0) {
        cErros().Alerta("Filial não informada!", kExclamacaoImportacao);
        return false;
    }
    return true;
}

// Counts on PeriodoInformado having passed: both dates are converted and the selected branch is
// read here without further tests.
std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico> frm_importaMovimentoCaixaFilial::PreencheDPFiltros() {
    return Protege("PreencheDPFiltros", std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>(), [&] {
        auto f = std::make_shared<cDPFiltrosFluxoCaixaAnalitico>();
        f->DataInicial = rt::CDate(udpDataInicial.Value());
        f->DataFinal = rt::CDate(udpDataFinal.Value());
        f->Empresa = ucboConexao.ItemData(ucboConexao.ListIndex());
        // An untouched number box leaves the field as the new filter had it.
        if (!utxtNDocumento.Text().empty()) f->NumeroDuplicata = utxtNDocumento.Text();
        // "C - Créditos" gives "C". The initial "S - Selecione" is not left out but sent as "S",
        // so the controller receives a letter in that case too.
        f->CreditoOuDebito = ucbTipoMovimentacao.Text().substr(0, 1);
        return f;
    });
}

// Lists the entries of resultado_ that the logged company does not hold yet. The company loaded
// here is the one that receives the import, not the branch chosen in the filter, and it is loaded
// once before the loop because the check of each entry needs it.
void frm_importaMovimentoCaixaFilial::PreencherGrade() {
    Protege("PreencherGrade", [&] {
        auto& g = ufgGradeItens;
        g.RemoveAllRows();
        auto empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = cUtlGeral().RetornaCodigoEmpresaLogada();
        auto empresas = cCrdCadastros().CrieMapCadEmpresa();
        if (!empresas) rt::Raise(rt::errnum::ObjectNotSet);
        empresas->PreencheDPEmpresa(empresa);
        g.SetRedraw(false);
        for (const auto& item : *resultado_) {
            auto mov = item.AsObject<cDPMovimentoCaixaDiario>();
            // Entries already in the book stay in resultado_ but get no row, so they cannot be
            // ticked.
            if (!mov || VerificaExistenciaDeMovimento(mov, empresa)) continue;
            const int l = g.AddRow();
            g.SetCellText(l, cSel, "False");
            g.SetCellText(l, cData, rt::Format(rt::Variant(mov->Data), "dd/mm/yyyy"));
            g.SetCellText(l, cConta, mov->NumeroContaContabil);
            g.SetCellText(l, cHistorico, mov->ComplementoHistorico);
            g.SetCellText(l, cTipo, mov->CreditoOuDebito);
            g.SetCellText(l, cValor, rt::Format(rt::Variant(mov->Valor), "##,###,##0.00"));
            g.SetCellText(l, cNumero, mov->NumeroDaDuplicata);
            // Must be the same text as the entry's key in resultado_, since the import looks it up
            // with this cell.
            g.SetCellText(l, cIdentificador, std::to_string(mov->NumeroIdentificador));
        }
        g.SetRedraw(true);
        g.Refresh();
    });
}

bool frm_importaMovimentoCaixaFilial::VerificaExistenciaDeMovimento(std::shared_ptr<cDPMovimentoCaixaDiario>& mov,
                                                                     std::shared_ptr<cDPEmpresas>& empresa) {
    return Protege("VerificaExistenciaDeMovimento", false,
                   [&] { return Controlador().VerificarExistenciaDeMovimento(mov, empresa); });
}

// Collects the ticked entries as the objects that were read, not as values rebuilt from formatted
// cells, and keeps their keys in the new collection.
std::shared_ptr<rt::Collection> frm_importaMovimentoCaixaFilial::PrepararColecaoParaImportar() {
    return Protege("PrepararColecaoParaImportar", std::shared_ptr<rt::Collection>(), [&] {
        auto selecao = std::make_shared<rt::Collection>();
        const auto& g = ufgGradeItens;
        // Row indexes start at RowBase: with a base of 1 and three rows, the loop visits 1, 2 and
        // 3.
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) {
            if (!MarcadaImportacao(g.CellText(l, cSel))) continue;
            const std::string chave = g.CellText(l, cIdentificador);
            selecao->Add(resultado_->Item(rt::Variant(chave)), rt::Variant(chave));
        }
        return selecao;
    });
}

bool frm_importaMovimentoCaixaFilial::ImportarMovimentoCaixa() {
    return Protege("ImportarMovimentoCaixa", false, [&] {
        auto selecao = PrepararColecaoParaImportar();
        if (!selecao) return false;
        // A refused or failed import leaves the rows and their ticks as they are, so the user can
        // try again. After a success the rows are cleared, which keeps the same entries from being
        // sent a second time.
        if (!Controlador().ImportarMovimentoCaixaFilial(selecao)) return false;
        ufgGradeItens.RemoveAllRows();
        Avisa("Dados importados com sucesso!");
        return true;
    });
}

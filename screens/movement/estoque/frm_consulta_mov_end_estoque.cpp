/*
 * Turns the filter boxes into a filter object, has the controller fetch the matching stock
 * movements, and shows them as grid rows with the sums of entries, exits and their difference. The
 * fetched collection and its period are kept as shared state: printing works from them and not
 * from the grid or the boxes, so a search has to come first. Loading the form must precede both,
 * since it supplies the parameters whose format is applied to the quantities.
 */
#include <screens/movement/estoque/frm_consulta_mov_end_estoque.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/estoque/JanelaEstoque.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/estoque/cCtrlConsultaMovEndEstoque.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPFiltrosEnderecoEstoque.h>
#include <domain/produtos/cDPResultadoMovEndEstoque.h>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <ui/Keys.h>

#include <algorithm>
#include <cctype>
#include <cmath>

HOLVEX_REGISTRA_TELA(frm_consulta_mov_end_estoque);

namespace {

// Columns are separated by "|" and start with their caption; PreencherGrade writes cells by
// position, 0 to 7, so the order here and the indexes there must change together.
constexpr const char* kColunasMovimentos =
    "Nº Documento;1400 ;6;1;;;4;0;0;-1;-1|Código;1275 ;6;0;;;4;0;0;-1;-1|Produto;2900 ;4;0;;;4;0;0;-1;-1|"
    "UN;465 ;5;0;;;4;0;0;-1;-1|Quantidade;1580 ;6;1;;;4;0;0;-1;-1|Endereço Estoque;2970 ;4;0;;;4;0;0;-1;-1|"
    "Tipo de Movimentação;2130;5;0;;;4;0;0;-1;-1|Data;1050;5;2;;;4;0;0;-1;-1";
// The chosen text goes into the filter exactly as spelled here, and the first entry is the one
// selected on load, so both the spelling and the order matter.
constexpr const char* kTipos[] = {"ACERTO DE ENDEREÇO",  "SAIDA",           "ENTRADA",      "DEVOLUÇÃO DE COMPRA",
                                  "DEVOLUÇÃO DE VENDA", "VENDA CANCELADA", "PEDIDO ABERTO"};
// The grid stops above the totals row, with or without an address: taller,
// its last rows and the totals would be drawn over each other.
constexpr int kAlturaGrade = 3975;

// True when no character is other than a digit. An empty text therefore passes, which lets a
// search run without a document number, while "-5", "12a" and " 12" are refused.
bool Inteiro(const std::string& texto) {
    // The cast is needed because isdigit is undefined for negative values, which the bytes of
    // accented letters can be where char is signed.
    return std::all_of(texto.begin(), texto.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// filtros_ is handed the code and description boxes themselves, plus a function that finds the
// controller when called, so building the screen creates no controller.
frm_consulta_mov_end_estoque::frm_consulta_mov_end_estoque()
    : DialogoEstoque("frm_consulta_mov_end_estoque", "Movimentação - Endereço de Estoque"),
      filtros_("frm_consulta_mov_end_estoque", utxtCodigoGrupoProduto, utxtDescricaoGrupoProduto, utxtCodigoProduto,
               utxtDescricaoProduto, utxtCodigoEnderecoEstoque, utxtDescricaoEnderecoEstoque,
               [this]() -> ConsultasEnderecoEstoque& { return Controlador(); }) {
    SetKeyPreview(true);
    using janela_estoque::Rotulado;
    Rotulado(lblPeriodo, "Período", udpDataInicial, 120, 540, 1300);
    // The second date has no label of its own, so it is placed by hand: 120 + 1300 + 60 = 1480
    // across, and 540 + 255 = 795 down, below the label row.
    udpDataFinal.Move(1480, 795, 1300, 315);
    Rotulado(lblNDocumento, "Nº Documento", utxtNDocumento, 2900, 540, 1500);
    utxtNDocumento.SetAlignment(ui::Alignment::Right);
    Rotulado(lblTipoMovimentacao, "Tipo de Movimentação", ucbTipoMovimentacao, 4520, 540, 2700);
    // A list without free typing keeps the filter's kind to one of the texts in kTipos.
    ucbTipoMovimentacao.SetStyle(ui::ComboStyle::DropDownList);
    Rotulado(lblEnderecoEstoque, "Endereço de Estoque", utxtCodigoEnderecoEstoque, 7340, 540, 1000);
    lblEnderecoEstoque.Move(7340, 540, 3000, 255);
    utxtDescricaoEnderecoEstoque.Move(8400, 795, 5500, 315);
    Rotulado(lblProduto, "Produto", utxtCodigoProduto, 120, 1230, 1500);
    utxtDescricaoProduto.Move(1680, 1485, 5000, 315);
    Rotulado(lblGrupoProduto, "Grupo de Produto", utxtCodigoGrupoProduto, 6800, 1230, 1200);
    lblGrupoProduto.Move(6800, 1230, 3000, 255);  // wider than its code box
    utxtDescricaoGrupoProduto.Move(8060, 1485, 5840, 315);
    for (ui::TextBox* t : {&utxtDescricaoEnderecoEstoque, &utxtDescricaoProduto, &utxtDescricaoGrupoProduto})
        t->SetEnabled(false);

    ufgListagem.SetColumnDefinitions(kColunasMovimentos);
    ufgListagem.SetEditable(false);
    // Sorting by a header reorders the grid only; the printout still receives the rows in the
    // order of registros_.
    ufgListagem.SetBuiltInHeaderSort(true);
    ufgListagem.SetAllowColumnResize(true);
    // The grid ends at 2520 + 3975 = 6495, which leaves 105 above the totals row at 6600.
    ufgListagem.Move(120, 2520, 13800, kAlturaGrade);
    struct Total {
        ui::Label& rotulo;
        const char* legenda;
        ui::TextBox& caixa;
        int esquerda;
    };
    // The three totals stand 2400 apart with boxes 2280 wide, and the last ends at 11640 + 2280 =
    // 13920, level with the grid's right edge (120 + 13800).
    for (const Total& t : {Total{lblTotalEntrada, "Total Entrada", utxtTotalEntrada, 6840},
                           Total{lblTotalSaida, "Total Saida", utxtTotalSaida, 9240},
                           Total{lblSaldoFinal, "Saldo Final", utxtSaldoFinal, 11640}}) {
        Rotulado(t.rotulo, t.legenda, t.caixa, t.esquerda, 6600, 2280);
        t.caixa.SetLocked(true);
        t.caixa.SetTabStop(false);
        t.caixa.SetAlignment(ui::Alignment::Right);
    }

    ugbPainel.Move(0, 7710, 14055, 600);
    ugbPainel.SetSpansWidth(true);
    janela_estoque::BotaoComTecla(ubPesquisar, "Pesquisar", lblTeclaPesquisar, "F1", 9000);
    janela_estoque::BotaoComTecla(ubImprimir, "Imprimir", lblTeclaImprimir, "F2", 10620);
    janela_estoque::BotaoComTecla(ubSair, "Sair", lblTeclaSair, "F3", 12240);
    // The button panel ends at 7710 + 600 = 8310, so a height of 8430 leaves 120 below it; moving
    // the panel means changing this number too.
    janela_estoque::SemBorda(*this, lblTela, 14055, 8430);

    ubPesquisar.Click = [this] { PreencherGrade(); };
    ubImprimir.Click = [this] { Imprimir(); };
    ubSair.Click = [this] { Unload(); };
    // The keys run the same methods as the button clicks above, so a change to one wiring must be
    // repeated in the other.
    teclas_.Bind(ui::vbKeyF1, ubPesquisar, [this] { PreencherGrade(); })
        .Bind(ui::vbKeyF2, ubImprimir, [this] { Imprimir(); })
        .Bind(ui::vbKeyF3, ubSair, [this] { Unload(); });
}

// Defined here and not in the header because ctrl_ is a unique_ptr to a class the header only
// declares; deleting it needs the full type.
frm_consulta_mov_end_estoque::~frm_consulta_mov_end_estoque() = default;

std::string frm_consulta_mov_end_estoque::Origem(const char* procedimento) const {
    return std::string("frm_consulta_mov_end_estoque - ") + procedimento;
}

// Creates the controller on first use and again if one is needed after Form_Unload has dropped it.
cCtrlConsultaMovEndEstoque& frm_consulta_mov_end_estoque::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaMovEndEstoque>();
    return *ctrl_;
}

// Starts from no parameters and no rows, so nothing of an earlier load survives if this one stops
// halfway.
void frm_consulta_mov_end_estoque::Form_Load() {
    parametros_.reset();
    registros_.reset();
    ProtegeChamada(Origem("Form_Load"), [&] {
        std::shared_ptr<cDPEmpresas> empresa;
        parametros_ = janela_estoque::ParametrosDaLoja(empresa);
        // Cleared first so that loading again doesn't list the kinds twice.
        ucbTipoMovimentacao.Clear();
        for (const char* tipo : kTipos) ucbTipoMovimentacao.AddItem(tipo);
        ucbTipoMovimentacao.SetListIndex(0);
        udpDataInicial.SetValue(rt::Variant(rt::Today()));
        udpDataFinal.SetValue(rt::Variant(rt::Today()));
    });
    // PreencherGrade dereferences parametros_ without a test; a default object here keeps it
    // non-null when the shop's parameters could not be had.
    if (!parametros_) parametros_ = std::make_shared<cDPParametrosSistema>();
}

void frm_consulta_mov_end_estoque::Form_Unload(int&) {
    registros_.reset();
    ctrl_.reset();
}

bool frm_consulta_mov_end_estoque::FicaNoCampo(int KeyCode) { return filtros_.FicaAposRecusa(KeyCode); }

// Adds the period, kind and document number to the codes gathered by filtros_. A null from there
// is passed on, and the caller then gives up the search.
std::shared_ptr<cDPFiltrosEnderecoEstoque> frm_consulta_mov_end_estoque::ObterDPFiltros() const {
    auto filtros = filtros_.ObterDPFiltros();
    if (!filtros) return nullptr;
    filtros->DataInicial = udpDataInicial.Text();
    filtros->DataFinal = udpDataFinal.Text();
    filtros->TipoMovimentacao = ucbTipoMovimentacao.Text();
    filtros->NumeroDocumento = utxtNDocumento.Text();
    return filtros;
}

// Checks the number, then the period, then the codes, and stops at the first refusal; until then
// the previous rows and their printable copy stay untouched.
void frm_consulta_mov_end_estoque::PreencherGrade() {
    ProtegeChamada(Origem("PreencherGrade"), [&] {
        // A number the search could not compare is refused before it.
        if (!Inteiro(utxtNDocumento.Text())) {
            cErros().Alerta("O Nº Documento deve ser um número inteiro!", 0);
            return;
        }
        // The period is required: a box left empty or holding no date is
        // named, with the focus back on it, before anything is searched.
        if (mdl_migrado::RecusaPeriodo({{&udpDataInicial, "Data Inicial"}, {&udpDataFinal, "Data Final"}}, true))
            return;
        auto filtros = ObterDPFiltros();
        if (!filtros) return;
        // Dropped before the query, so that a query that fails leaves nothing for Imprimir to
        // print.
        registros_.reset();
        auto registros = Controlador().ObterMovimentacoes(filtros);
        auto& g = ufgListagem;
        g.SetRedraw(false);
        // Emptied before the null test, so a search that returns no collection doesn't leave the
        // old rows on show.
        g.RemoveAllRows();
        g.SetRedraw(true);
        if (!registros) return;
        registros_ = registros;
        // Taken from the filter and not from the boxes, which can be edited between the search and
        // the printout.
        dataInicialPesquisa_ = filtros->DataInicial;
        dataFinalPesquisa_ = filtros->DataFinal;
        const std::string& mascara = parametros_->FormatoDecimalEstoque;
        double entradas = 0, saidas = 0;
        g.SetRedraw(false);
        for (int32_t i = 1; i <= registros->Count(); ++i) {
            // Items are asked for by the texts "1", "2" and so on up to Count; a null one gets no
            // row and adds nothing to the totals.
            auto r = registros->ItemAs<cDPResultadoMovEndEstoque>(rt::Variant(std::to_string(i)));
            if (!r) continue;
            const int l = g.AddRow();
            g.SetCellText(l, 0, std::to_string(r->NumeroDocumento));
            g.SetCellText(l, 1, r->CodigoProduto);
            g.SetCellText(l, 2, r->DescricaoProduto);
            g.SetCellText(l, 3, r->Unidade);
            g.SetCellText(l, 4, rt::Format(rt::Variant(r->Quantidade), mascara));
            g.SetCellText(l, 5, std::to_string(r->CodigoEndereco) + " - " + r->DescricaoEndereco);
            g.SetCellText(l, 6, r->TipoMovimentacao);
            g.SetCellText(l, 7, r->Data);
            // The sign decides the side and zero counts on neither: 10, -4 and 0 give entries 10,
            // exits 4 and a final balance of 6. The sums use the unrounded quantities, so with a
            // two-decimal format two rows of 0.004 show 0.00 each but total 0.01.
            if (r->Quantidade > 0) entradas += r->Quantidade;
            if (r->Quantidade < 0) saidas += std::fabs(r->Quantidade);
        }
        utxtTotalEntrada.SetText(rt::Format(rt::Variant(entradas), mascara));
        utxtTotalSaida.SetText(rt::Format(rt::Variant(saidas), mascara));
        utxtSaldoFinal.SetText(rt::Format(rt::Variant(entradas - saidas), mascara));
        g.SetRedraw(true);
        g.Refresh();
    });
}

void frm_consulta_mov_end_estoque::Imprimir() {
    ProtegeChamada(Origem("Imprimir"), [&] {
        // Nothing searched, nothing printed; the rows print with the period
        // they were searched for.
        if (!registros_) return;
        // Copies are passed, so the kept period stays as searched whatever the call does with its
        // arguments, and printing can be repeated.
        std::string inicial = dataInicialPesquisa_, final = dataFinalPesquisa_;
        Controlador().Imprimir(inicial, final, registros_);
    });
}

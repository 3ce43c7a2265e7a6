/*
 * Gives report layouts their page set-up, standard heading, footer and control builders, and
 * decides whether a finished run is shown. The constructor looks the layout's name up in a fixed
 * page table and installs the engine's error reporter. The block builders add labels and boxes
 * under fixed names, and the heading methods later fill the fields bound to them and stretch the
 * filter row to its text. The growth applied and the caption set are kept in the object, so a
 * second run corrects them instead of adding to them.
 */
#include <reports/cLayoutRelatorio.h>

#include <core/ProtegeChamada.h>
#include <core/TextoJunto.h>
#include <core/TextoNumerico.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <report/TextLines.h>
#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

// The orientation a row gives; Impressora keeps the printer's (the engine's
// default).
enum class Orientacao { Impressora, Retrato, Paisagem };

// One row of the page table: the layouts that share a set-up, then their orientation and margins
// in twips. Rows are initialised by position, so the order left, top, right, bottom matters: 360,
// 300, 360, 840 leaves 840 at the foot. Reordering the fields would silently swap margins in every
// row.
struct Pagina {
    std::vector<const char*> layouts;
    Orientacao orientacao;
    int esquerda, topo, direita, base;
    bool a4 = true;  // false: the margins only, the printer's paper kept
};

// The page set-up of the top-level layouts and of the sub-layouts that set
// their own; every other layout keeps the engine's defaults.
const std::vector<Pagina>& Paginas() {
    // Built once, on the first call, and shared by all layouts. The names are string literals, so
    // the stored pointers stay valid for the life of the process.
    static const std::vector<Pagina> paginas = {
        // The sales previews keep a margin on either side of the sheet.
        {{"arAnaliseVendas", "arVariacaoVendas", "arVendaClientePorMarca", "arVendasAlturaLargura"},
         Orientacao::Paisagem, 360, 300, 360, 840},
        // Landscape pages drawn for a sheet without side margins: 300 on
        // the left keeps their text inside the printable sheet (the general
        // financial report and the DIFAL entries narrowed within it).
        {{"arMetasVendas", "arMetasVendasAgrupado", "arMovimentacaoEndEstoqueAnalitico", "arEntradasDIFAL"},
         Orientacao::Paisagem, 300, 300, 300, 840},
        {{"arFinanceiroGenerico"}, Orientacao::Paisagem, 360, 300, 360, 840},
        {{"ar_relatorio_vendas_geral"}, Orientacao::Paisagem, 310, 300, 310, 300},
        // The nested lists of the sales and goal reports print from their frame's margin.
        {{"arAnaliseVendasPrimario", "arAnaliseVendasSecundario", "arAnaliseVendasTerciario", "arVariacaoVendasItens",
          "arVariacaoVendasDadosAdicionais", "arVendasAlturaLarguraItens", "arSubVendaClientePorMarca"},
         Orientacao::Impressora, 360, 0, 360, 0},
        {{"arMetasVendasAgrupadoItens"}, Orientacao::Impressora, 300, 0, 300, 0},
        {{"ar_ListClienteAnalitico", "ar_ListPessoaSintetico", "ar_RelatorioPedidosMercadoriaSintetico"},
         Orientacao::Impressora, 840, 840, 400, 840},
        {{"ar_subListClienteEndCobranca", "ar_subListNotasEmitidasSaidas", "ar_subTodasListNotasEmitidasSaidas"},
         Orientacao::Impressora, 840, 840, 440, 840},
        {{"ar_ListProdutos"}, Orientacao::Retrato, 540, 840, 200, 840},
        // The ABC curve's thirteen columns need the sheet's width.
        {{"ar_curvaabcprodutos"}, Orientacao::Paisagem, 720, 840, 720, 840},
        {{"ar_ListNotasSaidas", "ar_TodasListNotasSaidas", "ar_ListNotasEmiContr", "ar_ListCredOutorgado",
          "ar_RelPisCofins", "ar_RelatorioBalanco", "ar_RelPedidoMercadoriaAnalitico"},
         Orientacao::Impressora, 640, 840, 200, 840},
        {{"ar_ExtratoFinanceiro"}, Orientacao::Impressora, 580, 840, 200, 840},
        {{"ar_SubRelPedidoMercAnalitico", "ar_SubListNotasCanceladas", "ar_SubTodasListNotasCanceladas",
          "ar_subListNotasDenegadas", "ar_subListNotasDevolvidas", "ar_subTodasListNotasDevolvidas",
          "ar_SubRelPisCofinsEntrada", "ar_SubRelPisCofinsSaida"},
         Orientacao::Impressora, 840, 840, 200, 840},
        {{"ar_RelMovimentoMetaVendas", "ar_RelMovComissaoParticipante"}, Orientacao::Paisagem, 360, 360, 360, 360},
        {{"ar_VendaNaoComissionada", "ar_SubRelMetaVendaVendedorProduto", "ar_SubRelMetaVendasCotaProduto"},
         Orientacao::Impressora, 360, 360, 360, 360},
        {{"arMovimentacaoEndEstoqueSintetico"}, Orientacao::Retrato, 330, 300, 330, 840, false},
        // Its blocks' lines, under the synthetic report's columns and totals.
        {{"arMovimentacaoEndEstoqueDetalhe"}, Orientacao::Impressora, 330, 0, 330, 0},
        {{"arEntradasFunRural"}, Orientacao::Impressora, 330, 300, 330, 840, false},
        {{"ar_ComposicaoProduto", "ar_PedidoProducao"}, Orientacao::Impressora, 400, 840, 400, 840},
        {{"ar_ControleExpedicaoPedido"}, Orientacao::Retrato, 400, 840, 400, 840},
        {{"ar_InventarioProduto"}, Orientacao::Impressora, 400, 480, 400, 840},
        {{"ar_EstoqueGrades"}, Orientacao::Impressora, 360, 420, 50, 420},
        {{"ar_ListInadimplenciaPorFaixa"}, Orientacao::Retrato, 300, 300, 200, 240},
        {{"ar_RelNotaFiscalEntrada"}, Orientacao::Paisagem, 360, 440, 180, 440},
        // The receivables reports, drawn for a sheet without side margins,
        // narrowed within margins of 360.
        {{"arSubFinanceiroReceberClienteAnalitico", "arSubFinanceiroReceberClienteSintetico",
          "arSubFinanceiroReceberDataAnalitico", "arSubFinanceiroReceberDataSintetico",
          "arSubFinanceiroReceberLocacaoAnalitico", "arSubFinanceiroReceberLocacaoSintetico"},
         Orientacao::Impressora, 360, 840, 360, 840},
        {{"arSubFinanceiroReceberTipoDocSintetico"}, Orientacao::Impressora, 360, 360, 360, 360},
        {{"arSubFinanceiroReceberGrupoProdutos"}, Orientacao::Paisagem, 360, 360, 360, 360},
        // With the grade, production and colour sub-layouts of the stock reports.
        {{"arSubFinanceiroGeralAnalitico"}, Orientacao::Impressora, 360, 0, 360, 0},
        // A title's notes and payments print under its line, from its frame's margin.
        {{"arSubFinanceiroObservacoes", "ar_SubFinanceiroDadosPgto"}, Orientacao::Impressora, 360, 0, 360, 0},
        {{"ImpOrcamento", "ImpSeparacao", "ImpEntradaMercadorias", "ImpSeparacaoEntradaMercadorias"},
         Orientacao::Retrato, 450, 400, 450, 400},
        {{"ar_PedidoMercadoria"}, Orientacao::Retrato, 840, 840, 400, 840},
        // The blocks and item details of the sales documents: a child prints
        // from its own left margin, the document's.
        {{"ImpOrcamentoCabecalhoCompleto", "ImpOrcamentoCabecalhoResumido", "ImpOrcamentoCliente",
          "ImpOrcamentoEntrega", "ImpOrcamentoCancelamento", "impOrcamentoRastreabilidade",
          "ImpSeparacaoEnderecoEstoque", "ImpOrcamentoLote", "ImpOrcamentoLoteItens", "ImpOrcamentoGrade",
          "ImpOrcamentoGradeItens", "ImpOrcamentoAlturaLarguraItens", "ImpOrcamentoItens",
          "ImpOrcamentoParcelamento", "ImpOrcamentoTotalizadores", "ImpSeparacaoItens",
          "ImpEntradaMercadoriasParcelamento", "ImpEntradaMercadoriasItens", "ImpSeparacaoEntradaMercadoriasItens"},
         Orientacao::Impressora, 450, 0, 450, 0},
        {{"ar_DuplicataMeiaFolha", "ar_Nota_Promissoria"}, Orientacao::Retrato, 540, 840, 200, 840},
        {{"ar_impressaoConsumo"}, Orientacao::Retrato, 840, 840, 200, 840},
        {{"ar_RelRecibo", "ar_RelReciboCompleto"}, Orientacao::Retrato, 540, 840, 200, 840},
        // The issued service notes' listings are wider than the sheet within
        // the engine's inch margins: they print from 1,000 twips to 500 short
        // of the sheet's right edge.
        {{"arNFSesEmitidas", "arNFSesEmitidasAnalitico", "arNFSesEmitidasSintetico"}, Orientacao::Impressora, 1000,
         1440, 500, 1440, false},
    };
    return paginas;
}

// The engine's stage errors go to the system's error report, once for the process.
void EncaminhaErrosDoMotor() {
    static std::once_flag feito;
    // Every layout's constructor comes through here; call_once lets the first one install the
    // reporter and makes the others, on other threads too, wait for it or pass straight on.
    std::call_once(feito, [] {
        rpt::SetErrorReporter([](const std::string& origem, int numero, const std::string& descricao) {
            SemFalhaDeCaixa([&] { cErros().ValidaErros(rt::Error(numero, descricao), origem); });
        });
    });
}

} // namespace

// Hands out one row per call and an empty variant once the rows are used up or when there is no
// source. With three rows, calls one to three take posicao_ to 3 and the fourth finds 3 >= 3 and
// returns empty, as does each later call while the count stays at 3.
rt::Variant CursorChaveado::ProximoItem() {
    if (!linhas_ || posicao_ >= linhas_->Count()) return {};
    // Counted before the row is fetched, so a fetch that throws has still used up its position.
    ++posicao_;
    return linhas_->Proxima();
}

void MostraSeInteiro(const std::shared_ptr<rpt::Report>& layout, const std::shared_ptr<LinhasRelatorio>& linhas,
                     ui::Modality modalidade) {
    // The failure flag is read inside the lambda, which the other overload calls only after the
    // run; testing it here would miss a failure that happens while the layout is printing. No row
    // source at all counts as uninterrupted, and the report is shown.
    MostraSeInteiro(layout, [&] { return linhas && linhas->Falhou(); }, modalidade);
}

void MostraSeInteiro(const std::shared_ptr<rpt::Report>& layout, const std::function<bool()>& interrompida,
                     ui::Modality modalidade) {
    // The whole document is produced first, because only then can interrompida tell whether the
    // rows came to their end. The layout must not be null, as it is dereferenced at once.
    rpt::Document doc = rpt::Run(*layout);
    if (interrompida()) {
        // Released as a closed preview would release it: a layout's single
        // instance is dropped with what it held (its request, its page
        // counter), so the next print starts afresh.
        layout->Release();
        return;
    }
    // The preview receives the document already run, so showing it does not need a second pass
    // over rows that can be read only once.
    rpt::Show(layout, std::move(doc), modalidade);
}

// Never returns null: with no company, or no parameters for it, the caller gets a
// default-constructed object and can read it without a test. Only a missing utilities object is an
// error, raised as ObjectNotSet.
std::shared_ptr<cDPParametrosSistema> ParametrosDaEmpresaLogada() {
    auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
    if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
    auto empresa = utilitarios->CarregaDominioProblemaEmpresa();
    auto parametros = empresa ? utilitarios->CarregaDominioProblemaParametrosSistema(empresa) : nullptr;
    return parametros ? parametros : std::make_shared<cDPParametrosSistema>();
}

cLayoutRelatorio::cLayoutRelatorio(std::string nome) {
    Name = std::move(nome);
    // The name must be set before this call, since the page table is searched by it. A name absent
    // from the table leaves the engine's page defaults.
    ConfiguraPagina(*this);
    EncaminhaErrosDoMotor();
}

// Applies the first row that lists the layout's name, compared without regard to case, and answers
// whether one was found. Later rows are not looked at, so a name entered twice would follow only
// its first entry.
bool cLayoutRelatorio::ConfiguraPagina(rpt::Report& layout) {
    for (const Pagina& p : Paginas())
        for (const char* nome : p.layouts)
            if (rt::UCase(nome) == rt::UCase(layout.Name)) {
                auto& s = layout.PageSettings;
                if (p.a4) s.PaperSize = rpt::PaperA4;
                // Only Paisagem and Retrato write the orientation; a row with Impressora leaves
                // the setting as it stands.
                if (p.orientacao == Orientacao::Paisagem) s.Orientation = rpt::Orientation::Landscape;
                if (p.orientacao == Orientacao::Retrato) s.Orientation = rpt::Orientation::Portrait;
                s.LeftMargin = p.esquerda;
                s.TopMargin = p.topo;
                s.RightMargin = p.direita;
                s.BottomMargin = p.base;
                return true;
            }
    return false;
}

void cLayoutRelatorio::MontaCabecalho(bool bolComFiltro, const std::string& titulo,
                                      const std::shared_ptr<rt::Collection>& colFiltro,
                                      const std::string& razaoFantasia) {
    // A null filter collection is replaced by an empty one, so the heading builder can go through
    // it without testing.
    relatorios.MontaCabecalho(*this, bolComFiltro, titulo,
                              colFiltro ? colFiltro : std::make_shared<rt::Collection>(), razaoFantasia);
    // Comes after the heading is built, because it measures the values the filter fields hold at
    // that moment.
    if (bolComFiltro) AcomodaFiltros();
    TituloDaPrevia(titulo);
}

// Sets the preview's caption unless the layout has a title of its own. A caption is replaced only
// when it is empty or equals the one this method set last: after "Vendas" a second run may put
// "Compras", but a caption set elsewhere stays.
void cLayoutRelatorio::TituloDaPrevia(const std::string& titulo) {
    // A document name titles the preview already.
    if (titulo.empty() || !DocumentName.empty() || (!Caption.empty() && Caption != tituloDaPrevia_)) return;
    Caption = titulo;
    // Remembered so that the next call can tell its own caption from one the layout was given.
    tituloDaPrevia_ = titulo;
}

// Makes room for filter texts that wrap, in the first section that has an lbl_filtro box. It works
// out the extra height needed now, compares it with what earlier runs added and moves everything
// under the filter row by the difference. If three lines at a pitch of 200 added 400, a next run
// with one line needs 0, so the difference is -400 and the section returns to its drawn size.
void cLayoutRelatorio::AcomodaFiltros() {
    static constexpr const char* caixas[] = {"lbl_filtro", "lbl_filtronome", "lbl_filtro1", "lbl_filtronome1"};
    for (const auto& secao : AllSections()) {
        const auto& controles = secao->AllControls();
        const auto filtro = std::find_if(controles.begin(), controles.end(),
                                         [](const auto& c) { return rt::LCase(c->Name) == "lbl_filtro"; });
        if (filtro == controles.end()) continue;
        // The filter boxes themselves never move, so this top is the same on every run and serves
        // as the dividing line for the controls below.
        const int topo = (*filtro)->Top;
        // Room for as many lines as the tallest of the boxes prints, each
        // wrapped in its own width and a line of its font under the other;
        // a box that never prints (hidden, or below its band) takes none.
        int acrescimo = 0;
        for (const auto& c : controles) {
            const auto* caixa = dynamic_cast<const rpt::TextBox*>(c.get());
            // The section's height less the growth already applied is the height it was drawn
            // with; a box placed below the band must be judged against that, or an earlier growth
            // could make it seem printable.
            if (!caixa || caixa->Top != topo || !caixa->Visible || caixa->Top >= secao->Height - filtrosAcrescidos_ ||
                std::none_of(std::begin(caixas), std::end(caixas), [&](const char* n) { return rt::LCase(c->Name) == n; }))
                continue;
            const rpt::Field* f = Fields.Find(caixa->DataField);
            // A box with no field, or whose field holds nothing, needs no more than the line it
            // already has.
            if (!f || f->Value.IsNull() || f->Value.IsEmpty()) continue;
            const std::string texto = rt::CStr(f->Value);
            const int linhas = rpt::PrintedLines(*caixa, texto);
            // The first line fits in the box as drawn, so only the lines after it count; the
            // product is rounded up so that the last one is not cut.
            if (linhas > 1)
                acrescimo = std::max(acrescimo, static_cast<int>(std::ceil((linhas - 1) * rpt::LinePitch(caixa->Font))));
        }
        // Can be negative, when this run's filters are shorter than the last run's.
        const int delta = acrescimo - filtrosAcrescidos_;
        if (delta == 0) return;
        for (const auto& c : controles) {
            const bool caixa = std::any_of(std::begin(caixas), std::end(caixas),
                                           [&](const char* n) { return rt::LCase(c->Name) == n; });
            // The filter boxes on this row all grow alike, even those with short text, so their
            // bottoms stay level.
            if (caixa && c->Top == topo) {
                c->Height += delta;
            } else if (auto* linha = dynamic_cast<rpt::Line*>(c.get())) {
                // A line is placed by its end points, so both move together and a sloping one
                // keeps its slope. One that starts at or above the filter row stays, even if it
                // reaches below it.
                if (std::min(linha->Y1, linha->Y2) > topo) {
                    linha->Y1 += delta;
                    linha->Y2 += delta;
                }
            } else if (c->Top > topo) {
                c->Top += delta;
            }
        }
        secao->Height += delta;
        // Records the growth now in force; without it each run of the same object would push the
        // section further down.
        filtrosAcrescidos_ += delta;
        return;
    }
}

// Fills the fields to which CabecalhoDadosObjeto and the Rodape::Campo footer bind their boxes.
// They are declared first and then assigned, and the report's name also titles the preview.
void cLayoutRelatorio::PreencheCabecalhoDadosObjeto(const cDPRelatorio& dpRelatorio) {
    DeclaraCampos({"txtEmpresa", "txtRelatorio", "txtPeriodo", "txtRodape"});
    Campo("txtEmpresa") = dpRelatorio.Empresa;
    Campo("txtRelatorio") = dpRelatorio.Relatorio;
    Campo("txtPeriodo") = dpRelatorio.Periodo;
    Campo("txtRodape") = dpRelatorio.Versao;
    TituloDaPrevia(dpRelatorio.Relatorio);
}

void cLayoutRelatorio::DeclaraCampos(std::initializer_list<const char*> nomes) {
    for (const char* n : nomes) Fields.Add(n);
}

// Finds a control in any section by name. An exact spelling anywhere wins over one that differs
// only in case, even if the latter comes first. It never answers with nothing: an unknown name
// raises SubscriptOutOfRange, so a misspelt name shows at the call.
rpt::Control& cLayoutRelatorio::Controle(std::string_view nome) {
    // Layouts ask for their controls row after row, nearly always spelt as
    // declared: the exact name first, the case-blind walk only when it fails.
    for (const auto& s : AllSections())
        for (const auto& c : s->AllControls())
            if (c->Name == nome) return *c;
    const std::string procurado = rt::UCase(nome);
    for (const auto& s : AllSections())
        for (const auto& c : s->AllControls())
            if (rt::UCase(c->Name) == procurado) return *c;
    rt::Raise(rt::errnum::SubscriptOutOfRange);
}

void cLayoutRelatorio::Protege(std::string_view nome, const std::function<void()>& corpo) {
    // The origin passed on joins layout and step: for a layout named "arX" and the step "Detalhe"
    // it reads "arX - Detalhe".
    ProtegeChamada(Name + " - " + std::string(nome), corpo);
}

void cLayoutRelatorio::ToolbarClick(const std::string& ferramenta) {
    relatorios.GeraPDFExcel(ferramenta, *this, nullptr);
}

// Scales the layout horizontally from a width of de to one of para; tops and heights are
// untouched. It works on the current positions, so calling it twice narrows twice, and de must not
// be zero.
void cLayoutRelatorio::Estreita(int de, int para) {
    // Rounds to the nearest twip by adding half the divisor, with the product taken in 64 bits so
    // it cannot overflow an int. From 12000 to 9000, 101 gives (909000 + 6000) / 12000 = 76, where
    // plain division would give 75.
    auto escala = [&](int x) { return static_cast<int>((static_cast<long long>(x) * para + de / 2) / de); };
    for (const auto& secao : AllSections())
        for (const auto& c : secao->AllControls()) {
            if (auto* linha = dynamic_cast<rpt::Line*>(c.get())) {
                linha->X1 = escala(linha->X1);
                linha->X2 = escala(linha->X2);
            }
            // The right edge is scaled, not the width, so columns that touched still touch: a box
            // from 0 to 101 and its neighbour starting at 101 both meet at 76. It has to be
            // computed before Left is overwritten.
            const int direita = escala(c->Left + c->Width);
            c->Left = escala(c->Left);
            // Pictures only move; narrowing their width alone would change their proportions.
            if (!dynamic_cast<rpt::Picture*>(c.get())) c->Width = direita - c->Left;
        }
    // A PrintWidth of zero is left alone.
    if (PrintWidth) PrintWidth = escala(PrintWidth);
}

std::string cLayoutRelatorio::MascaraCgc(const std::string& cgc) {
    // No number, no mask over nothing ("   .   .   -  ").
    if (cgc.find_first_not_of(' ') == std::string::npos) return {};
    // Fourteen characters take the company mask, so "12345678000199" prints as 12.345.678/0001-99.
    // Every other length takes the eleven-place personal one: "12345678901" prints as
    // 123.456.789-01. The length counts characters, so the number must come without punctuation.
    return rt::Format(rt::Variant(cgc), cgc.size() == 14 ? "@@.@@@.@@@/@@@@-@@" : "@@@.@@@.@@@-@@");
}

rpt::Label& cLayoutRelatorio::Rotulo(rpt::Section& s, std::string nome, std::string legenda, int left, int top,
                                     int width, int height, rpt::Alignment alinhamento, bool negrito) {
    auto& l = s.Add<rpt::Label>(std::move(nome));
    l.Caption = std::move(legenda);
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Height = height;
    l.Alignment = alinhamento;
    l.Font.Bold = negrito;
    // Wrapping is off by default; a caller that needs it switches it on through the returned
    // reference, as Colunas does for tall captions.
    l.WordWrap = false;
    return l;
}

rpt::TextBox& cLayoutRelatorio::Caixa(rpt::Section& s, std::string nome, int left, int top, int width,
                                      std::string formato, rpt::Alignment alinhamento, int height) {
    // The name is copied here and moved only on the next line, because the box is also bound to a
    // field of the same name. Callers that want another field, or none, change DataField
    // afterwards.
    auto& t = s.Add<rpt::TextBox>(nome);
    t.DataField = std::move(nome);
    t.Left = left;
    t.Top = top;
    t.Width = width;
    t.Height = height;
    t.OutputFormat = std::move(formato);
    t.Alignment = alinhamento;
    return t;
}

rpt::Line& cLayoutRelatorio::Linha(rpt::Section& s, std::string nome, int top, int left, int right) {
    auto& l = s.Add<rpt::Line>(std::move(nome));
    // The position is written twice, as end points and as Left, Top and Width, because other
    // methods read one or the other: AcomodaFiltros moves lines by Y1 and Y2, while Estreita also
    // scales Left and Width.
    l.X1 = l.Left = left;
    l.X2 = right;
    l.Width = right - left;
    l.Y1 = l.Y2 = l.Top = top;
    return l;
}

rpt::Shape& cLayoutRelatorio::Moldura(rpt::Section& s, std::string nome, int left, int top, int width, int height) {
    auto& m = s.Add<rpt::Shape>(std::move(nome));
    m.Left = left;
    m.Top = top;
    m.Width = width;
    m.Height = height;
    return m;
}

// Builds the heading's four rows of 240 each and returns their total height, 960, without top. The
// section's own height is not changed, so the caller has to make it tall enough.
int cLayoutRelatorio::BlocoCabecalho(rpt::Section& s, int top, int largura) {
    Rotulo(s, "lblEmpresaFixo", "Empresa:", 60, top, 1000, 240, rpt::Alignment::Left, true);
    Rotulo(s, "lblempresa", "", 1100, top, 6000, 240, rpt::Alignment::Left, true);
    Rotulo(s, "lbl_data_atual", "", largura - 1500, top, 1440, 240, rpt::Alignment::Right);
    Rotulo(s, "lbl_cidade", "", 1100, top + 240, 4000);
    Rotulo(s, "lblRelatorioFixo", "Relatório:", 60, top + 480, 1000, 240, rpt::Alignment::Left, true);
    Rotulo(s, "lbl_tiporelatorio", "", 1100, top + 480, 8000, 240, rpt::Alignment::Left, true);
    Rotulo(s, "lblFiltrosFixo", "Filtros:", 60, top + 720, 1000, 240, rpt::Alignment::Left, true);
    // The width right of the captions is split in four: with largura 11100 each column is 2500,
    // and the boxes start at 1100, 3600, 6100 and 8600, each 60 narrower than its column to leave
    // a gap.
    const int coluna = (largura - 1100) / 4;
    const char* filtros[][2] = {{"lbl_filtro", "Filtro"},
                                {"lbl_filtronome", "FiltroNome"},
                                {"lbl_filtro1", "Filtro1"},
                                {"lbl_filtronome1", "FiltroNome1"}};
    for (int i = 0; i < 4; ++i) {
        auto& t = Caixa(s, filtros[i][0], 1100 + i * coluna, top + 720, coluna - 60);
        // The box's name and its field differ, so the binding Caixa made is replaced.
        t.DataField = filtros[i][1];
        // Lets a long filter wrap within its column; AcomodaFiltros then adds the height those
        // lines need.
        t.MultiLine = true;
    }
    return 960;
}

// The same first three rows as BlocoCabecalho, with the period's start and end labels in the
// fourth instead of the filter boxes. With no lbl_filtro here, AcomodaFiltros finds nothing to
// stretch in this block. The two period labels are created empty and have to be filled by the
// layout.
int cLayoutRelatorio::BlocoCabecalhoPeriodo(rpt::Section& s, int top, int largura) {
    Rotulo(s, "lblEmpresaFixo", "Empresa    :", 60, top, 1100, 240, rpt::Alignment::Left, true);
    Rotulo(s, "lblempresa", "", 1200, top, 6000, 240, rpt::Alignment::Left, true);
    Rotulo(s, "lbl_data_atual", "", largura - 1500, top, 1440, 240, rpt::Alignment::Right);
    Rotulo(s, "lbl_cidade", "", 1200, top + 240, 4000);
    Rotulo(s, "lblRelatorioFixo", "Relatório   :", 60, top + 480, 1100, 240, rpt::Alignment::Left, true);
    Rotulo(s, "lbl_tiporelatorio", "", 1200, top + 480, 8000, 240, rpt::Alignment::Left, true);
    Rotulo(s, "lblPeriodoFixo", "Periodo:", 60, top + 720, 1100, 240, rpt::Alignment::Left, true);
    Rotulo(s, "lblPeriodoInicio", "", 1200, top + 720, 2000);
    Rotulo(s, "lblPeriodoFim", "", 3300, top + 720, 2000);
    return 960;
}

// Adds the heading's labels where they can be found and filled but do not print: 60 below the
// section's band. The height is read at this moment, so call it once the section has its final
// height; raising it later by more than 60 would bring the labels into print.
void cLayoutRelatorio::RotulosDoFrameOcultos(rpt::Section& s) {
    int left = 0;
    for (const char* nome : {"lblempresa", "lbl_cidade", "lbl_data_atual", "lbl_tiporelatorio", "lbl_datarodape"}) {
        Rotulo(s, nome, "", left, s.Height + 60, 1000);
        left += 1100;
    }
}

// Adds three caption and value rows, 260 apart, and returns the top of the next free row: from top
// 0 that is 780, and the section becomes at least 840 high. The values come from the fields
// PreencheCabecalhoDadosObjeto fills.
int cLayoutRelatorio::CabecalhoDadosObjeto(rpt::Section& s, int top) {
    const char* linhas[][2] = {{"Empresas", "txtEmpresa"}, {"Relatório", "txtRelatorio"}, {"Referente a ", "txtPeriodo"}};
    for (const auto& l : linhas) {
        // Not "lblEmpresa": the standard heading fills that name with the company's.
        Rotulo(s, std::string("lblCab") + (l[1] + 3), l[0], 60, top, 1300, 240, rpt::Alignment::Left, true);
        Caixa(s, l[1], 1400, top, 9000).Font.Bold = true;
        top += 260;
    }
    // Only raises the height, so a section already taller keeps its size.
    s.Height = std::max(s.Height, top + 60);
    return top;
}

// Adds the whole set of heading controls, filter boxes included, as invisible ones, for a layout
// that prints a heading of its own. They lie side by side at the section's top, in steps of 700
// for a width of 650. AcomodaFiltros skips invisible boxes, so long filter texts add no height
// here.
void cLayoutRelatorio::RotulosDoCabecalhoOcultos(rpt::Section& d) {
    int left = 0;
    auto oculto = [&](rpt::Control& c) {
        c.Visible = false;
        c.Left = left;
        left += 700;
    };
    for (const char* nome : {"lblempresa", "lbl_tiporelatorio", "lbl_datarodape", "lbl_cidade", "lbl_data_atual"})
        oculto(Rotulo(d, nome, "", 0, 0, 650));
    oculto(Rotulo(d, "lblEmpresaFixo", "Empresa:", 0, 0, 650));
    oculto(Rotulo(d, "lblRelatorioFixo", "Relatório:", 0, 0, 650));
    oculto(Rotulo(d, "lblFiltrosFixo", "Filtros:", 0, 0, 650));
    const char* filtros[][2] = {
        {"lbl_filtro", "Filtro"}, {"lbl_filtronome", "FiltroNome"}, {"lbl_filtro1", "Filtro1"}, {"lbl_filtronome1", "FiltroNome1"}};
    for (const auto& f : filtros) {
        auto& t = Caixa(d, f[0], 0, 0, 650);
        t.DataField = f[1];
        oculto(t);
    }
}

std::string cLayoutRelatorio::CepOuNada(const std::string& cep) {
    // A code with no digits, or with zeros only such as "00000-000", counts as absent. Otherwise
    // the text is returned as it came, punctuation included.
    return texto_numerico::Algarismos(cep).find_first_not_of('0') == std::string::npos ? std::string() : cep;
}

std::string cLayoutRelatorio::Cep(const std::string& cep) {
    if (CepOuNada(cep).empty()) return {};
    // Eight digits fill the mask: "12345678" gives "CEP: 12.345-678".
    return "CEP: " + rt::Format(rt::Variant(cep), "@@.@@@-@@@");
}

std::string cLayoutRelatorio::Juntos(std::initializer_list<std::string_view> partes, std::string_view separador) {
    return texto_junto::Juntos(partes, separador);
}

std::string cLayoutRelatorio::CidadeDaData(std::string_view cidade) {
    const std::string c = Juntos({cidade}, "");
    // The comma is added only after a city, so a missing one does not leave a lone comma before
    // the date.
    return c.empty() ? c : c + ",";
}

// Zero stands for no code and prints as nothing; negative codes are printed.
std::string cLayoutRelatorio::CodigoOuNada(int64_t codigo) { return codigo == 0 ? std::string() : std::to_string(codigo); }

void cLayoutRelatorio::CarregaLogo(const std::string& caminho, const std::string& origem) {
    auto& logo = Controle<rpt::Picture>("imgLogo");
    // Cleared before the path is looked at, so a layout without a logo, or one whose file fails to
    // load, does not show the picture of an earlier run.
    logo.Clear();
    if (rt::Trim(caminho).empty()) return;
    ProtegeChamada(origem, [&] { logo.Load(caminho); });
}

// Builds the footer from topo down: rule, optional date, text and page count. The text is 5000
// wide and starts at 2300 with the date or 60 without it, while the page caption starts at largura
// - 2100. A width under 9400 with the date, or 7160 without it, would make the two overlap.
void cLayoutRelatorio::RodapePadrao(rpt::Section& s, Rodape texto, int largura, bool comData,
                                    const char* legendaPagina, int topo) {
    Linha(s, "linRodape", topo + 20, 60, largura - 60);
    int esquerda = 60;
    if (comData) {
        Rotulo(s, "lbl_datarodape", "", 60, topo + 60, 2200);
        esquerda = 2300;
    }
    if (texto == Rodape::Campo)
        Caixa(s, "txtRodape", esquerda, topo + 60, 5000);
    else
        Rotulo(s, "lbl_tarvo", cRelatorios::TextoRodape(), esquerda, topo + 60, 5000);
    Rotulo(s, "lblPagina", legendaPagina, largura - 2100, topo + 60, 700, 240, rpt::Alignment::Right);
    // The page group is placed back from the right edge. With largura 11000 the number spans 9620
    // to 10120, "de" runs to 10420 and the total ends at 10940, level with the end of the rule.
    auto& numero = Caixa(s, "txtPaginaNumero", largura - 1380, topo + 60, 500, {}, rpt::Alignment::Center);
    // Caixa has bound the box to a field of its own name; the page number comes from the summary
    // settings, so that binding is removed. The total's box below needs the same.
    numero.DataField.clear();
    numero.Summary = rpt::SummaryType::PageNumber;
    numero.SummaryRunning = rpt::SummaryRunning::All;
    Rotulo(s, "lblDe", "de", largura - 880, topo + 60, 300, 240, rpt::Alignment::Center);
    auto& total = Caixa(s, "txtPaginaTotal", largura - 560, topo + 60, 500, {}, rpt::Alignment::Center);
    total.DataField.clear();
    total.Summary = rpt::SummaryType::PageCount;
    total.SummaryRunning = rpt::SummaryRunning::All;
    // The row's bottom is at topo + 300, which leaves 40 under it.
    s.Height = std::max(s.Height, topo + 340);
}

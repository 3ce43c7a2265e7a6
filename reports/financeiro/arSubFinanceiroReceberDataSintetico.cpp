/*
 * Prints one summary line per party, date, rental point or document kind, with report totals
 * below. The base constructor draws one of two shapes from a design: a group header per line, or a
 * plain detail line with the headings repeated on each page. DataInitialize resets the cursor and
 * the read-ahead row, and FetchData then either copies one row or adds up neighbouring rows of the
 * same key. The line's six fields are addressed by position throughout, so their order in the
 * design is fixed: name, count, subtotal, interest, discount, balance.
 */
#include <reports/financeiro/arSubFinanceiroReceberDataSintetico.h>

#include <domain/financeiro/cDPFinanceiroRelatorio.h>
#include <domain/relatorios/cDPFinRelatorioTotalizadores.h>

#include <rt/Convert.h>

#include <utility>

namespace {

constexpr int kLarguraDataSintetico = 11600;
using R = cDPFinanceiroRelatorio;

// The line's columns: the name, then the five figures.
const int kLeft[] = {60, 4250, 5700, 7200, 8500, 9900};
// Paired by index with kLeft; each column ends before the next begins, as 60 + 4160 = 4220 against
// 4250. Captions and line fields index both arrays, so a design may not have more than six of
// either.
const int kWidth[] = {4160, 1350, 1400, 1200, 1300, 1600};

// A field without a box that carries the merged line's key to the group header; it exists only in
// designs that give a key function.
constexpr const char* kChaveLinha = "ChaveLinha";

// In these rows NumeroDocumento carries the number of titles as text: "7" counts as 7. Text that
// is not numeric adds 0, so it cannot break the sum of a merged line.
double Quantidade(const R& r) {
    const rt::Variant q(r.NumeroDocumento);
    return rt::IsNumeric(q) ? rt::CDbl(q) : 0.0;
}

} // namespace

// Both header sections are created in either shape, and cabecalhoEmTodaPagina decides which one
// gets the heading and whether a group is made. The body reads desenho_, since the parameter has
// been moved from.
cLayoutFinanceiroSintetico::cLayoutFinanceiroSintetico(std::string nome, Desenho desenho)
    : cLayoutFinanceiro(std::move(nome)), desenho_(std::move(desenho)) {
    auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 0);
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    rpt::Section& cabecalho = desenho_.cabecalhoEmTodaPagina ? ph : rh;
    // Must come before the captions are placed: when the heading goes into the page header, they
    // start at the height that section has after this call.
    CabecalhoComPeriodo(cabecalho, kLarguraDataSintetico);
    // The captions: under the header on every page.
    int topo = desenho_.cabecalhoEmTodaPagina ? ph.Height : 20;
    if (desenho_.cabecalhoEmTodaPagina) Linha(ph, "linCaptionsTopo", topo, 60, kLarguraDataSintetico - 60);
    for (std::size_t i = 0; i < desenho_.legendas.size(); ++i) {
        std::string nome = "lblColuna" + std::to_string(i);
        // The first and last captions get names from the design because DataInitialize may reword
        // them and looks them up by name. The four between are lblColuna1 to lblColuna4.
        if (i == 0) nome = desenho_.legendaNome;
        if (i == 5) nome = desenho_.legendaSaldo;
        Rotulo(ph, nome, desenho_.legendas[i], kLeft[i], topo + 40, kWidth[i], 240,
               i == 0 ? rpt::Alignment::Left : rpt::Alignment::Right, true);
    }
    if (desenho_.cabecalhoEmTodaPagina) Linha(ph, "linCaptionsBase", topo + 300, 60, kLarguraDataSintetico - 60);
    // Leaves room for the captions, which end at topo + 280, and for the lower rule at topo + 300.
    // With the heading in the report header, topo is 20 and the height 360.
    ph.Height = topo + 340;

    // One line per row: a group header keyed on the name (the detail stays
    // empty), or the detail itself when the layout has no groups.
    rpt::Section* linha = nullptr;
    if (!desenho_.cabecalhoEmTodaPagina) {
        // The header breaks on the hidden key when rows are merged by key, otherwise on the
        // printed name. The figures stand in this header, so the detail and the group footer are
        // given no height.
        linha = &AddGroup("GroupHeader1", "GroupFooter1", desenho_.chaveLinha ? kChaveLinha : desenho_.linha[0]);
        AddSection(rpt::SectionKind::Detail, "Detail", 0);
        Sections("GroupFooter1").Height = 0;
    } else {
        linha = &AddSection(rpt::SectionKind::Detail, "Detail", 0);
    }
    linha->Height = 280;
    // Format follows position: the name as left-aligned text, the count as "0000", the other four
    // as amounts with two decimals.
    for (std::size_t i = 0; i < desenho_.linha.size(); ++i)
        Caixa(*linha, desenho_.linha[i], kLeft[i], 20, kWidth[i], i == 0 ? "" : i == 1 ? "0000" : "#,##0.00",
              i == 0 ? rpt::Alignment::Left : rpt::Alignment::Right);

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraDataSintetico, true);

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 0);
    Linha(rf, "linTotais", 40, 60, kLarguraDataSintetico - 60);
    // Each total under the column of the rows it sums, its caption just
    // left of it.
    int t = 100;
    for (const Total& tot : desenho_.totais) {
        // A total whose field is not on the line keeps these defaults. Otherwise it takes the
        // matching column's place: txtValorTotal is the sixth field, so its box starts at 9900 and
        // its caption spans 6240 to 9840.
        int left = 8600, width = 1600;
        for (std::size_t i = 0; i < desenho_.linha.size(); ++i)
            if (std::string_view(desenho_.linha[i]) == tot.campo) left = kLeft[i], width = kWidth[i];
        const int legenda = std::max(60, left - 3660);
        Rotulo(rf, std::string("lbl") + (tot.caixa + 3), tot.legenda, legenda, t, left - 60 - legenda, 240,
               rpt::Alignment::Right, true);
        auto& c = Caixa(rf, tot.caixa, left, t, width, tot.campo == desenho_.linha[1] ? "0000" : FormatoValor,
                        rpt::Alignment::Right);
        c.DataField = tot.campo;
        // The count is summed as well, since each line already stands for several titles: lines of
        // 3 and 5 titles total 8, where counting lines would give 2.
        c.Summary = rpt::SummaryType::Sum;
        t += 260;
    }
    rf.Height = t + 40;
    // Drawn for the sheet's whole width: narrowed within margins of its own.
    Estreita(11800, 11180);
}

void cLayoutFinanceiroSintetico::DataInitialize() {
    IniciaDados(desenho_.campos);
    if (desenho_.chaveLinha) Fields.Add(kChaveLinha);
    cursor_.Inicia(LinhasEntregues());
    // A row read ahead in an earlier run would otherwise be printed as the first line of this one.
    seguinte_.reset();
    const cDPRelatorio& cab = Cabecalho();
    // Only the issue-date design turns this on; the balance column then shows another caption when
    // the header's version is "Baixados".
    if (desenho_.baixadosValorBaixa && cab.Versao == "Baixados")
        Controle<rpt::Label>(desenho_.legendaSaldo).Caption = "Valor Baixa";
    // Rewords the name caption by kind, as in "Cliente" for "Nome do Cliente". An unset function
    // or an empty answer keeps the design's caption.
    if (desenho_.legendaParte) {
        const std::string legenda = desenho_.legendaParte(eRelatorio);
        if (!legenda.empty()) Controle<rpt::Label>(desenho_.legendaNome).Caption = legenda;
    }
}

// Delivers one printed line per call. Without a key function that is one row; with one it is a run
// of neighbouring rows, which needs equal keys to arrive together, because a key that comes back
// later starts a new line. If no row is left, eof stays as the caller passed it.
void cLayoutFinanceiroSintetico::FetchData(bool& eof) {
    // The row that ended the previous line comes first. The exchange also empties the member, so
    // the same row is not taken twice.
    auto r = seguinte_ ? std::exchange(seguinte_, nullptr) : cursor_.Proxima<R>();
    if (!r) return;
    const auto& l = desenho_.linha;
    Campo(l[0]) = desenho_.nome(*r, eRelatorio);
    // Decided once, from the line's first row, and applied to each row merged into it. The
    // discount is then 0 whatever the rows hold.
    const bool semDesconto = desenho_.descontoSempreZero || r->Status == "Pendentes";
    if (!desenho_.chaveLinha) {
        // The count comes as text; as a number it takes the line's "0000".
        const rt::Variant quantidade(r->NumeroDocumento);
        Campo(l[1]) = rt::IsNumeric(quantidade) ? rt::Variant(rt::CDbl(quantidade)) : quantidade;
        Campo(l[2]) = r->ValorTitulo;
        Campo(l[3]) = r->ValorJuros;
        Campo(l[4]) = semDesconto ? 0.0 : r->ValorDesconto;
        Campo(l[5]) = r->ValorTotal;
        eof = false;
        return;
    }
    const std::string chave = desenho_.chaveLinha(*r, eRelatorio);
    double quantidade = Quantidade(*r), titulo = r->ValorTitulo, juros = r->ValorJuros,
           desconto = semDesconto ? 0.0 : r->ValorDesconto, total = r->ValorTotal;
    // Rows with keys A, A, B and 2, 1 and 4 titles give a first line of 3 titles; B is set aside
    // and opens the next call. If the rows run out instead, nothing is set aside and the next call
    // goes back to the cursor.
    while (auto s = cursor_.Proxima<R>()) {
        if (desenho_.chaveLinha(*s, eRelatorio) != chave) {
            // The cursor has already moved past this row, so without keeping it the next line
            // would lose its first row and that row's figures.
            seguinte_ = std::move(s);
            break;
        }
        quantidade += Quantidade(*s);
        titulo += s->ValorTitulo;
        juros += s->ValorJuros;
        desconto += semDesconto ? 0.0 : s->ValorDesconto;
        total += s->ValorTotal;
    }
    // The group header is bound to this field, so it has to change with each line even when two
    // neighbouring lines print the same name.
    Campo(kChaveLinha) = chave;
    Campo(l[1]) = quantidade;
    Campo(l[2]) = titulo;
    Campo(l[3]) = juros;
    Campo(l[4]) = desconto;
    Campo(l[5]) = total;
    eof = false;
}

// Name and key are both the issue date, so rows of one date are added into a single line with the
// date printed once.
arSubFinanceiroReceberDataSintetico::arSubFinanceiroReceberDataSintetico()
    : cLayoutFinanceiroSintetico(
          "arSubFinanceiroReceberDataSintetico",
          Desenho{{"txtData", "txtQuantidadesTitulos", "txtSubTotal", "txtJuros", "txtDesconto", "txtValorGeral"},
                  {"Data de Emissão", "Qtd. de Titulos", "Sub Total", "Juros", "Descontos", "Saldo Geral"},
                  "lblDataEmissao",
                  "lbl_saldoGeral",
                  false,
                  {"txtData", "txtQuantidadesTitulos", "txtSubTotal", "txtJuros", "txtDesconto", "txtValorGeral",
                   "txtNomeEmpresa", "txtNomeRelatorio", "txtPeriodoRelatorio", "txtQuantidadeTitulo",
                   "txtTotalTitulos", "txtTotalBrutoJuros", "txtTotalBrutoDescontados", "txtTotalBrutoGeral",
                   "txtFiltroRelatorio", "txtFiltroPeriodo"},
                  {{"QUANTIDADE DE TITULOS:", "txtQuantidadeTitulo", "txtQuantidadesTitulos"},
                   {"SUB TOTAL:", "txtTotalTitulos", "txtSubTotal"},
                   {"TOTAL DE JUROS:", "txtTotalBrutoJuros", "txtJuros"},
                   {"TOTAL DESCONTOS:", "txtTotalBrutoDescontados", "txtDesconto"},
                   {"TOTAL GERAL:", "txtTotalBrutoGeral", "txtValorGeral"}},
                  [](const R& r, int16_t) { return r.Emissao; },
                  {},
                  false,
                  true,
                  [](const R& r, int16_t) { return r.Emissao; }}) {}

namespace {

// The fields shared by the party, document-kind and rental-point layouts, without the name field,
// which differs in each.
const std::vector<const char*> kCamposParte = {
    "txtQtdTitulo",       "txtSubTotal",      "txtJuros",           "txtValorDesconto",   "txtValorTotal",
    "txtNomeEmpresa",     "txtNomeRelatorio", "txtPeriodoRelatorio", "txtQuantidadeTitulo", "txtSubTotalGeral",
    "txtTotalBrutoJuros", "txtTotalBrutoGeral", "txtFiltroRelatorio", "txtFiltroPeriodo"};

// Puts the layout's own name field before a copy of the shared ones.
std::vector<const char*> CamposCom(const char* primeiro) {
    std::vector<const char*> v{primeiro};
    v.insert(v.end(), kCamposParte.begin(), kCamposParte.end());
    return v;
}

// The order matches the column arrays and the positions FetchData writes to; only the name field
// varies.
std::vector<const char*> LinhaDoGrupo(const char* nome) {
    return {nome, "txtQtdTitulo", "txtSubTotal", "txtJuros", "txtValorDesconto", "txtValorTotal"};
}

// Sums the fields that LinhaDoGrupo names, so it suits only layouts built with that line. The list
// is made on the first call, and each design copies it.
const std::vector<cLayoutFinanceiroSintetico::Total>& TotaisCompletos() {
    using Tot = cLayoutFinanceiroSintetico::Total;
    static const std::vector<Tot> t = {{"QUANTIDADE DE TITULOS:", "txtQuantidadeTitulo", "txtQtdTitulo"},
                                       {"SUB TOTAL GERAL:", "txtSubTotalGeral", "txtSubTotal"},
                                       {"TOTAL DE JUROS:", "txtTotalBrutoJuros", "txtJuros"},
                                       {"TOTAL DESCONTO:", "txtTotalDesconto", "txtValorDesconto"},
                                       {"TOTAL GERAL:", "txtTotalBrutoGeral", "txtValorTotal"}};
    return t;
}

} // namespace

// The one design here that words its name caption by kind. It merges by code and name, so a party
// split over several rows becomes one line.
arSubFinanceiroReceberClienteSintetico::arSubFinanceiroReceberClienteSintetico()
    : cLayoutFinanceiroSintetico(
          "arSubFinanceiroReceberClienteSintetico",
          Desenho{LinhaDoGrupo("txtNomeCliente"),
                  {"Nome do Cliente", "Qtd. de Titulos", "Sub Total", "Juros", "Desc/Taxas", "Saldo Total"},
                  "lblClienteFornecedor",
                  "lblSaldoTotal",
                  false,
                  CamposCom("txtNomeCliente"),
                  TotaisCompletos(),
                  [](const R& r, int16_t k) { return k == 6 ? r.Cliente : r.Fornecedor; },
                  [](int16_t k) -> std::string {
                      // Other kinds answer with an empty string and keep "Nome do Cliente".
                      switch (k) {
                      case 6: return "Cliente";
                      case 12: return "Fornecedor";
                      case 15: return "Transportadora";
                      default: return {};
                      }
                  },
                  false,
                  false,
                  // Two parties of one name are two lines; the mapper orders
                  // by name and then code.
                  [](const R& r, int16_t k) {
                      // The code tells namesakes apart: "12|Ana" and "15|Ana" stay two lines
                      // although both print Ana. Kinds other than 6 use the supplier's code and
                      // name.
                      return std::to_string(k == 6 ? r.CodigoCliente : r.CodigoFornecedor) + "|" +
                             (k == 6 ? r.Cliente : r.Fornecedor);
                  }}) {}

// The ungrouped shape: heading and captions return on each page and each row is one detail line.
// No key function is given, so rows are not merged.
arSubFinanceiroReceberTipoDocSintetico::arSubFinanceiroReceberTipoDocSintetico()
    : cLayoutFinanceiroSintetico(
          "arSubFinanceiroReceberTipoDocSintetico",
          Desenho{LinhaDoGrupo("txtNomeDocumento"),
                  {"Descrição do documento", "Qtd. de Titulos", "Sub Total", "Juros", "Desc/Taxas", "Saldo Total"},
                  "lblDescricaoDocumento",
                  "lblSaldoTotal",
                  true,
                  CamposCom("txtNomeDocumento"),
                  TotaisCompletos(),
                  [](const R& r, int16_t) { return r.Documento; },
                  {}}) {}

// The discount is forced to 0, so its column prints 0,00 or 0.00 by locale and the report's totals
// leave it out. Without a key function, each row supplies its own line's figures.
arSubFinanceiroReceberLocacaoSintetico::arSubFinanceiroReceberLocacaoSintetico()
    : cLayoutFinanceiroSintetico(
          "arSubFinanceiroReceberLocacaoSintetico",
          Desenho{LinhaDoGrupo("txtPonto"),
                  {"Empresa", "Qtd. de Titulos", "Sub Total", "Juros", "Desconto", "Saldo Total"},
                  "lblEmpresaPonto",
                  "lblSaldoTotal",
                  false,
                  CamposCom("txtPonto"),
                  {{"QUANTIDADE DE TITULOS:", "txtQuantidadeTitulo", "txtQtdTitulo"},
                   {"SUB TOTAL GERAL:", "txtSubTotalGeral", "txtSubTotal"},
                   {"TOTAL DE JUROS:", "txtTotalBrutoJuros", "txtJuros"},
                   {"TOTAL GERAL:", "txtTotalBrutoGeral", "txtValorTotal"}},
                  [](const R& r, int16_t) { return r.Empresa; },
                  {},
                  true}) {}

void arSubFinanceiroReceberLocacaoSintetico::DataInitialize() {
    // The base step has to stay in this override, as it declares the fields and starts the cursor
    // that FetchData depends on.
    cLayoutFinanceiroSintetico::DataInitialize();
    // Kept with the layout as handed over; each line prints its own row's
    // figures and the footer their sums.
    if (DPRelatorioFinanceiro) dpTotalizadorFinanceiro = DPRelatorioFinanceiro->TotalizadorReceberAnalitico();
}

/*
 * Turns a declarative design (group field, columns, totals, caption and key functions) into a
 * complete grouped report of titles. The base constructor draws the sections from the design,
 * DataInitialize declares the fields and starts the cursor, FetchData fills one detail line per
 * row, and ReportEnd lets go of what the run held. The three concrete classes hold no logic of
 * their own beyond the design they pass up. Fields, boxes and summaries are tied together by name,
 * so a name changed in a column must also change in the field list and the totals that refer to
 * it.
 */
#include <reports/financeiro/arSubFinanceiroReceberClienteAnalitico.h>

#include <reports/financeiro/arFinanceiroGenerico.h>

#include <domain/financeiro/cDPFinanceiroRelatorio.h>

namespace {

constexpr int kLarguraClienteAnalitico = 11800;  // A4 without side margins
using R = cDPFinanceiroRelatorio;

// True for the kinds whose rows name a client; any other kind reads the supplier side of the row.
// Only the issue-date layout asks this, so its kind 2 prints Cliente and its kind 9 prints
// Fornecedor. The party layout tests kind 3 by itself.
bool Receber(int16_t k) { return k == 2 || k == 3; }

// A field without a box: it is filled for each row so that the engine can break the group on it,
// and is never printed. It is not in the designs' field lists, so DataInitialize adds it
// separately.
constexpr const char* kChaveGrupo = "ChaveGrupo";

} // namespace

// The group footer of the party and rental-point layouts.
std::vector<cLayoutFinanceiroAgrupado::Total> cLayoutFinanceiroAgrupado::TotaisDoGrupo() {
    // The captions are empty because the group footer draws none per total; it has one caption for
    // the count and one "Totalizadores:" for the sums. The third member is a detail column's name,
    // which both layouts using this list must therefore have: txtValorTitulo, txtValorJuros,
    // txtValorDesconto and txtValorTotal.
    return {{"", "txtTotalTitulo", "txtValorTitulo", true},
            {"", "txtTotalGeralTitulo", "txtValorTitulo"},
            {"", "txtTotalJuros", "txtValorJuros"},
            {"", "txtTotalDesconto", "txtValorDesconto"},
            {"", "txtTotalValor", "txtValorTotal"}};
}

// The design is moved into the member first, so the body must read desenho_ and not the emptied
// parameter. The detail is drawn before the footers because their totals take position and width
// from the detail's boxes.
cLayoutFinanceiroAgrupado::cLayoutFinanceiroAgrupado(std::string nome, Desenho desenho)
    : cLayoutFinanceiro(std::move(nome)), desenho_(std::move(desenho)) {
    CabecalhoComPeriodo(AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 0), kLarguraClienteAnalitico);
    AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);

    // The group breaks on the hidden key when the design gives a key function, otherwise on the
    // printed text itself. The header box shows the text in both cases.
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1", desenho_.chaveGrupo ? kChaveGrupo : desenho_.grupo);
    Linha(gh, "linGrupo", 40, 60, kLarguraClienteAnalitico - 60);
    // An empty group caption marks the party layout, whose label gets the name
    // lblClienteFornecedor so that DataInitialize can reword it by kind. The caption must be an
    // empty string and not a null pointer, since a std::string is built from it.
    const bool parte = std::string(desenho_.legendaGrupo).empty();
    if (parte)
        Rotulo(gh, "lblClienteFornecedor", "Cliente:", 60, 100, 1100, 240, rpt::Alignment::Left, true);
    else
        Rotulo(gh, "lblGrupo", desenho_.legendaGrupo, 60, 100, 1580, 240, rpt::Alignment::Left, true);
    // Beside the longest caption, "Data de Emissão:", its right edge kept.
    auto& chave = Caixa(gh, desenho_.grupo, parte ? 1200 : 1660, 100, parte ? 4800 : 4740);
    chave.Font.Bold = true;
    // The two pairs fill the rest of the caption line, to the right of the narrower party name box
    // that ends at 6000 (1200 + 4800). FetchData tests the same flag before writing these fields.
    if (desenho_.comDocumentoTelefone) {
        Rotulo(gh, "lblCpfCnpj", "Cpf/Cnpj:", 6100, 100, 900, 240, rpt::Alignment::Left, true);
        Caixa(gh, "txtCpfCnpj", 7000, 100, 1900);
        Rotulo(gh, "lblTelefone", "Telefone:", 9000, 100, 900, 240, rpt::Alignment::Left, true);
        Caixa(gh, "txtTelefone", 9900, 100, 1800);
    }
    // The label's name is the field's with its three-letter prefix replaced: "txtDocumento" gives
    // "lblDocumento", so a column's field name must start with such a prefix. A column without a
    // caption becomes lblClienteFornecedor, blank until DataInitialize writes the party word into
    // it.
    for (const Coluna& c : desenho_.colunas)
        Rotulo(gh, c.legenda ? std::string("lbl") + (c.campo + 3) : "lblClienteFornecedor", c.legenda ? c.legenda : "",
               c.left, 380, c.width, 240, c.valor ? rpt::Alignment::Right : rpt::Alignment::Left, true);
    Linha(gh, "linColunas", 640, 60, kLarguraClienteAnalitico - 60);
    gh.Height = 680;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    // The box takes the field's own name, and colunaDe later finds the column by that name. Money
    // columns are right-aligned, like their captions above.
    for (const Coluna& c : desenho_.colunas)
        Caixa(d, c.campo, c.left, 20, c.width, c.valor ? FormatoValorCurto : "",
              c.valor ? rpt::Alignment::Right : rpt::Alignment::Left);
    SubRelatorioSobTitulo(d, kLarguraClienteAnalitico);

    // The group's and the report's figures are the engine's summaries of
    // the printed lines, so they always add up to what the page shows.
    auto soma = [this](rpt::Section& s, const Total& t, int top, const rpt::Control* coluna) {
        // With a column the total copies its left edge and width, so the figures line up. Without
        // one it gets a placeholder position, which the callers replace for the count and for a
        // total with no matching column.
        auto& caixa = Caixa(s, t.caixa, coluna ? coluna->Left : 0, top, coluna ? coluna->Width : 1000,
                            t.conta ? "0000" : FormatoValorCurto, rpt::Alignment::Right);
        // The summary reads the detail field, not a field named after the total's own box. Count
        // counts the lines carrying that field and Sum adds its values.
        caixa.DataField = t.campo;
        caixa.Summary = t.conta ? rpt::SummaryType::Count : rpt::SummaryType::Sum;
        return &caixa;
    };
    // Looks up a detail box by field name, or gives null when no column carries it. The pointer
    // belongs to the detail section and is used only while the layout is being built.
    auto colunaDe = [&d](const char* campo) -> const rpt::Control* {
        for (const auto& c : d.AllControls())
            if (c->Name == campo) return c.get();
        return nullptr;
    };
    auto& gf = Sections("GroupFooter1");
    gf.Height = 320;
    Rotulo(gf, "lblQtdTitulo", desenho_.legendaQuantidade, 60, 40, 1200, 240, rpt::Alignment::Left, true);
    Rotulo(gf, "lblTotalizadores", "Totalizadores:", 3000, 40, 1400, 240, rpt::Alignment::Left, true);
    // The sums sit under their columns, while the count is passed no column and goes to 1300, just
    // right of its caption, which ends at 1260 (60 + 1200).
    for (std::size_t i = 0; i < desenho_.totaisGrupo.size(); ++i) {
        const Total& t = desenho_.totaisGrupo[i];
        auto* c = soma(gf, t, 40, t.conta ? nullptr : colunaDe(t.campo));
        if (t.conta) c->Left = 1300, c->Width = 600;
    }

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraClienteAnalitico, true);

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 0);
    Linha(rf, "linTotais", 40, 60, kLarguraClienteAnalitico - 60);
    // Each total under the column of the titles it sums (the count under
    // the titles' values), its caption just left of it.
    int t = 100;
    // One row per total, 260 apart. For txtValorTotal in the party layout the column starts at
    // 9840, so the caption starts at 6180 and is 3600 wide, ending 60 before the figure. The lower
    // bound of 60 matters only for a column starting left of 3720.
    for (const Total& tot : desenho_.totaisRelatorio) {
        const rpt::Control* coluna = colunaDe(tot.campo);
        const int left = coluna ? coluna->Left : 8700;
        const int legenda = std::max(60, left - 3660);
        Rotulo(rf, std::string("lbl") + (tot.caixa + 3), tot.legenda, legenda, t, left - 60 - legenda, 240,
               rpt::Alignment::Right, true);
        auto* c = soma(rf, tot, t, coluna);
        // A total whose field is not a column has no edge to follow, so it takes the fixed place
        // its caption was already measured against.
        if (!coluna) c->Left = 8700, c->Width = 1600;
        t += 260;
    }
    // The height follows the number of totals: five rows leave t at 1400 and give 1440, the rental
    // layout's four give 1180.
    rf.Height = t + 40;
    // Drawn for the sheet's whole width: narrowed within margins of its own.
    Estreita(11800, 11180);
}

// Declares the design's fields and the hidden key before any row is fetched, since FetchData
// writes to them by name, and sets the cursor on the delivered rows.
void cLayoutFinanceiroAgrupado::DataInitialize() {
    IniciaDados(desenho_.campos);
    if (desenho_.chaveGrupo) Fields.Add(kChaveGrupo);
    cursor_.Inicia(LinhasEntregues());
    // The function may be unset, and calling an empty std::function throws, so it is tested first.
    // An empty answer keeps the caption the constructor drew. The label is found by name in
    // whichever section holds it, so that name must be given to labels only, as the cast relies on
    // it.
    if (desenho_.legendaParte) {
        const std::string legenda = desenho_.legendaParte(eRelatorio);
        if (!legenda.empty())
            for (const auto& s : AllSections())
                for (const auto& c : s->AllControls())
                    if (c->Name == "lblClienteFornecedor") static_cast<rpt::Label&>(*c).Caption = legenda;
    }
}

// Delivers one row per call. When the cursor has none left, eof stays as the caller passed it; it
// is cleared only at the end, once the row's fields are written.
void cLayoutFinanceiroAgrupado::FetchData(bool& eof) {
    auto r = cursor_.Proxima<R>();
    if (!r) return;
    Campo(desenho_.grupo) = desenho_.chave(*r, eRelatorio);
    // The key must be written for each row along with the text, because the group was bound to
    // this field in the constructor under the same condition.
    if (desenho_.chaveGrupo) Campo(kChaveGrupo) = desenho_.chaveGrupo(*r, eRelatorio);
    if (desenho_.comDocumentoTelefone) {
        Campo("txtCpfCnpj") = r->CpfCnpj;
        Campo("txtTelefone") = r->Telefone;
    }
    // A column without a reader function is left unwritten here. The kind goes along because some
    // columns choose between client and supplier by it.
    for (const Coluna& c : desenho_.colunas)
        if (c.le) Campo(c.campo) = c.le(*r, eRelatorio);
    const cDPRelatorio& cab = Cabecalho();
    // The header's two options and the row go to the subreport under the line. The flag is false
    // for a row whose status is "Pendentes" and true for any other status.
    SubRelatorioDoTitulo(Controle<rpt::SubReport>("arSubDadosPagamento"), cab.Observacoes, cab.DadosPagamento,
                         r->Status != "Pendentes", *r);
    eof = false;
}

// The subreport control can still hold what the last row gave it, so that is dropped along with
// the cursor before the base class ends the report.
void cLayoutFinanceiroAgrupado::ReportEnd() {
    Controle<rpt::SubReport>("arSubDadosPagamento").Report.reset();
    cursor_.Libera();
    cLayoutFinanceiro::ReportEnd();
}

// The party layout: its empty group caption selects the renameable label, and it is the one design
// here with document and telephone and with a separate group key.
arSubFinanceiroReceberClienteAnalitico::arSubFinanceiroReceberClienteAnalitico()
    : cLayoutFinanceiroAgrupado(
          "arSubFinanceiroReceberClienteAnalitico",
          Desenho{"txtCliente",
                  {"txtCliente", "txtCpfCnpj", "txtTelefone", "txtDocumento", "txtNumero", "txtDataEmissao",
                   "txtDataVencimento", "txtValorTitulo", "txtValorJuros", "txtValorDesconto", "txtValorTotal",
                   "txtTotalTitulo", "txtTotalGeralTitulo", "txtTotalJuros", "txtTotalDesconto", "txtTotalValor",
                   "txtQuantidadeTitulo", "txtTotalTitulos", "txtTotalBrutoJuros", "txtTotalBrutoGeral",
                   "txtFiltroRelatorio", "txtFiltroPeriodo"},
                  {
                      {"Documento", "txtDocumento", 60, 1800, false, [](const R& r, int16_t) { return rt::Variant(r.Documento); }},
                      {"Numero", "txtNumero", 1900, 1500, false, [](const R& r, int16_t) { return rt::Variant(r.NumeroDocumento); }},
                      {"Emissao", "txtDataEmissao", 3440, 1100, false, [](const R& r, int16_t) { return rt::Variant(r.Emissao); }},
                      {"Vencimento", "txtDataVencimento", 4580, 1100, false, [](const R& r, int16_t) { return rt::Variant(r.Vencimento); }},
                      {"Valor Titulo", "txtValorTitulo", 5720, 1400, true, [](const R& r, int16_t) { return rt::Variant(r.ValorTitulo); }},
                      {"Juros", "txtValorJuros", 7160, 1300, true, [](const R& r, int16_t) { return rt::Variant(r.ValorJuros); }},
                      {"Desc/Taxa", "txtValorDesconto", 8500, 1300, true, [](const R& r, int16_t) { return rt::Variant(r.ValorDesconto); }},
                      {"Saldo Total", "txtValorTotal", 9840, 1400, true, [](const R& r, int16_t) { return rt::Variant(r.ValorTotal); }},
                  },
                  "",
                  true,
                  "Qtd Titulo:",
                  TotaisDoGrupo(),
                  {{"QUANTIDADE TOTAL DE TITULOS:", "txtQuantidadeTitulo", "txtValorTitulo", true},
                   {"VALOR TOTAL DE TITULOS:", "txtTotalTitulos", "txtValorTitulo"},
                   {"TOTAL DE JUROS:", "txtTotalBrutoJuros", "txtValorJuros"},
                   {"TOTAL DESCONTO:", "txtTotalDescontoGeral", "txtValorDesconto"},
                   {"TOTAL GERAL:", "txtTotalBrutoGeral", "txtValorTotal"}},
                  [](int16_t k) -> std::string {
                      // Kinds not listed answer with an empty string, which leaves "Cliente:" as
                      // drawn.
                      switch (k) {
                      case 3: return "Cliente";
                      case 11: return "Fornecedor";
                      case 14: return "Transp:";
                      default: return {};
                      }
                  },
                  [](const R& r, int16_t k) { return k == 3 ? r.Cliente : r.Fornecedor; },
                  // Two parties of one name are two groups: the mapper
                  // orders by name and then code.
                  [](const R& r, int16_t k) {
                      // Clients 12 and 15, both called Ana, give "12|Ana" and "15|Ana": two groups
                      // under the same printed name. The code alone would separate them too, but
                      // rows of one party must stay adjacent either way, as the engine breaks on
                      // change.
                      return std::to_string(k == 3 ? r.CodigoCliente : r.CodigoFornecedor) + "|" +
                             (k == 3 ? r.Cliente : r.Fornecedor);
                  }}) {}

// The issue date as text is both heading and key, so no key function is given. The amount fields
// have other names here (txtJuros, txtDesconto, txtValorGeral), which is why the group totals are
// listed in place of TotaisDoGrupo. The column with a null caption holds the party's name and is
// captioned by kind.
arSubFinanceiroReceberDataAnalitico::arSubFinanceiroReceberDataAnalitico()
    : cLayoutFinanceiroAgrupado(
          "arSubFinanceiroReceberDataAnalitico",
          Desenho{"txtDataEmissao",
                  {"txtDataEmissao", "txtDocumento", "txtNumeroDocumento", "txtVencimento", "txtCliente",
                   "txtValorTitulo", "txtJuros", "txtDesconto", "txtValorGeral", "txtCodigoCliente", "txtQtdTitulos",
                   "txtTotalTitulos", "txtTotalJuros", "txtTotalDesconto", "txtTotalGeral", "txtQuantidadeTitulo",
                   "txtTotalGeralTitulo", "txtTotalBrutoJuros", "txtTotalBrutoGeral", "txtFiltroRelatorio",
                   "txtFiltroPeriodo"},
                  {
                      {"Documento", "txtDocumento", 60, 1500, false, [](const R& r, int16_t) { return rt::Variant(r.Documento); }},
                      {"Numero", "txtNumeroDocumento", 1600, 1300, false, [](const R& r, int16_t) { return rt::Variant(r.NumeroDocumento); }},
                      {"Vencimento", "txtVencimento", 2940, 1100, false, [](const R& r, int16_t) { return rt::Variant(r.Vencimento); }},
                      {"Codigo", "txtCodigoCliente", 4080, 700, false,
                       [](const R& r, int16_t k) { return rt::Variant(Receber(k) ? r.CodigoCliente : r.CodigoFornecedor); }},
                      {nullptr, "txtCliente", 4820, 2600, false,
                       [](const R& r, int16_t k) { return rt::Variant(Receber(k) ? r.Cliente : r.Fornecedor); }},
                      {"Valor Titulo", "txtValorTitulo", 7460, 1100, true, [](const R& r, int16_t) { return rt::Variant(r.ValorTitulo); }},
                      {"Juros", "txtJuros", 8600, 1000, true, [](const R& r, int16_t) { return rt::Variant(r.ValorJuros); }},
                      {"Desconto", "txtDesconto", 9640, 1000, true, [](const R& r, int16_t) { return rt::Variant(r.ValorDesconto); }},
                      {"Saldo Total", "txtValorGeral", 10680, 1060, true, [](const R& r, int16_t) { return rt::Variant(r.ValorTotal); }},
                  },
                  "Data de Emissão:",
                  false,
                  "Qtd. Titulos:",
                  {{"", "txtQtdTitulos", "txtValorTitulo", true},
                   {"", "txtTotalTitulos", "txtValorTitulo"},
                   {"", "txtTotalJuros", "txtJuros"},
                   {"", "txtTotalDesconto", "txtDesconto"},
                   {"", "txtTotalGeral", "txtValorGeral"}},
                  {{"QUANTIDADE DE TITULOS:", "txtQuantidadeTitulo", "txtValorTitulo", true},
                   {"TOTAL DE TITULOS:", "txtTotalGeralTitulo", "txtValorTitulo"},
                   {"TOTAL DE JUROS:", "txtTotalBrutoJuros", "txtJuros"},
                   {"TOTAL DE DESCONTOS:", "txtTotalBrutoDescontos", "txtDesconto"},
                   {"TOTAL GERAL:", "txtTotalBrutoGeral", "txtValorGeral"}},
                  [](int16_t k) -> std::string { return Receber(k) ? "Cliente" : "Fornecedor"; },
                  [](const R& r, int16_t) { return r.Emissao; }}) {}

// Groups on the rental point's text, with no caption function, so the "Cliente" column keeps its
// fixed caption. The discount is summed per group but has no line among the report's totals, which
// are four here.
arSubFinanceiroReceberLocacaoAnalitico::arSubFinanceiroReceberLocacaoAnalitico()
    : cLayoutFinanceiroAgrupado(
          "arSubFinanceiroReceberLocacaoAnalitico",
          Desenho{"txtPontoLocacao",
                  {"txtPontoLocacao", "txtDocumento", "txtNumero", "txtDataVencimento", "txtCliente", "txtValorTitulo",
                   "txtValorJuros", "txtValorDesconto", "txtValorTotal", "txtTotalTitulo", "txtTotalGeralTitulo",
                   "txtTotalJuros", "txtTotalDesconto", "txtTotalValor", "txtQuantidadeTitulo", "txtTotalTitulos",
                   "txtTotalBrutoJuros", "txtTotalBrutoGeral", "txtFiltroRelatorio", "txtFiltroPeriodo"},
                  {
                      {"Documento", "txtDocumento", 60, 1600, false, [](const R& r, int16_t) { return rt::Variant(r.Documento); }},
                      {"Numero", "txtNumero", 1700, 1400, false, [](const R& r, int16_t) { return rt::Variant(r.NumeroDocumento); }},
                      {"Vencimento", "txtDataVencimento", 3140, 1100, false, [](const R& r, int16_t) { return rt::Variant(r.Vencimento); }},
                      {"Cliente", "txtCliente", 4280, 3000, false, [](const R& r, int16_t) { return rt::Variant(r.Cliente); }},
                      {"Valor Titulo", "txtValorTitulo", 7320, 1100, true, [](const R& r, int16_t) { return rt::Variant(r.ValorTitulo); }},
                      {"Juros", "txtValorJuros", 8460, 1000, true, [](const R& r, int16_t) { return rt::Variant(r.ValorJuros); }},
                      {"Desconto", "txtValorDesconto", 9500, 1000, true, [](const R& r, int16_t) { return rt::Variant(r.ValorDesconto); }},
                      // The mapper's balance of a pending title already holds its interest.
                      {"Saldo Total", "txtValorTotal", 10540, 1200, true, [](const R& r, int16_t) { return rt::Variant(r.ValorTotal); }},
                  },
                  "Empresa:",
                  false,
                  "Qtd Titulo:",
                  TotaisDoGrupo(),
                  {{"QUANTIDADE TOTAL DE TITULOS:", "txtQuantidadeTitulo", "txtValorTitulo", true},
                   {"VALOR TOTAL DE TITULOS:", "txtTotalTitulos", "txtValorTitulo"},
                   {"TOTAL DE JUROS:", "txtTotalBrutoJuros", "txtValorJuros"},
                   {"TOTAL GERAL:", "txtTotalBrutoGeral", "txtValorTotal"}},
                  {},
                  [](const R& r, int16_t) { return r.Ponto; }}) {}

/*
 * Prints the general list of receivable or payable titles as a master layout with a child layout
 * inside it. The master draws the heading, the captions and the closing totals; its ReportStart
 * builds the child, hands it the row source and options, and hangs it in SubRelatorioFinanceiro.
 * The child reads one title per FetchData call and may hang a further small layout under that
 * line, with either observations or payment lines. Both layouts take their columns from kColunas
 * and pass the same 16800 to 16100 pair to Estreita, so captions and values must keep sharing that
 * table. Each child's inputs are set before it is attached.
 */
#include <reports/financeiro/arFinanceiroGenerico.h>

#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/cDPFinanceiroRelatorio.h>
#include <domain/relatorios/cDPFinRelatorioTotalizadores.h>

#include <rt/Format.h>

#include <algorithm>

namespace {

constexpr int kLargura = 16800;  // landscape A4 without side margins

// The columns the master's captions and the title lines share.
struct Coluna {
    // Null marks a caption that the master fills in at run time, because it depends on the period
    // type or on the kind of report.
    const char* legenda;
    // Starts with "txt": the constructors skip those three characters to build label names, so
    // "txtBanco" gives "lblBanco".
    const char* campo;
    // In twips. The last column ends at 15640 + 1100 = 16740, which is kLargura less the 60 left
    // free on each side.
    int left, width;
    // True for amounts: they are aligned right, captions included, and the title lines print them
    // with FormatoValor.
    bool valor;
};
// A client of 30 characters and amounts of seven digits read whole; the
// bank column holds the bearer's code only.
const Coluna kColunas[] = {
    {"Banco", "txtBanco", 60, 1000, false},
    {"Documento", "txtDocumento", 1100, 1550, false},
    {"Numero", "txtNumeroDocumento", 2690, 1200, false},
    {"Nota", "txtNota", 3930, 900, false},
    {"Codigo", "txtCodigoCliente", 4870, 800, false},
    {nullptr, "txtCliente", 5710, 3050, false},
    {"Telefone", "txtTelefone", 8800, 1350, false},
    {"Emissao", "txtEmissao", 10190, 1000, false},
    {nullptr, "txtVencimento", 11230, 1150, false},
    {"Valor Tit.", "txtValorTitulo", 12420, 1100, true},
    {"Juros", "txtJuros", 13560, 900, true},
    {"Desc/Taxas", "txtDesconto", 14500, 1100, true},
    {nullptr, "txtValorGeral", 15640, 1100, true},
};

// Turns an amount into text in the reports' common format, so the totals reach the footer boxes
// already formatted.
std::string Valor(double v) { return rt::Format(rt::Variant(v), cLayoutRelatorio::FormatoValor); }

} // namespace

// Chooses by the flags in a fixed order: once observacoes is set, payment lines are not
// considered, even for a title whose note is empty.
void SubRelatorioDoTitulo(rpt::SubReport& controle, bool observacoes, bool dadosPagamento, bool baixado,
                          const cDPFinanceiroRelatorio& titulo) {
    // Dropped before any choice, so a row that gets no child of its own does not print the one
    // left by the row before.
    controle.Report.reset();
    if (observacoes) {
        if (titulo.Observacoes.empty()) return;
        auto filho = rpt::New<arSubFinanceiroObservacoes>();
        filho->strObservacoes = titulo.Observacoes;
        // The note's box is fitted to this width when the child initializes, so it has to be known
        // before the child runs.
        filho->intLargura = controle.Width;
        controle.Visible = true;
        controle.Report = filho;
    } else if (dadosPagamento && baixado) {
        auto filho = rpt::New<ar_SubFinanceiroDadosPgto>();
        filho->colDadosPagamento = titulo.ColecaoDadosPagamento();
        controle.Visible = true;
        controle.Report = filho;
    }
}

// Takes its place from the section's height, so that height must be set first: a detail of 300
// puts the control at 270, ending at 290.
void SubRelatorioSobTitulo(rpt::Section& detalhe, int largura) {
    auto& sub = detalhe.Add<rpt::SubReport>("arSubDadosPagamento");
    sub.Left = 0;
    sub.Top = detalhe.Height - 30;
    sub.Width = largura;
    sub.Height = 20;
}

// Everything above the totals lives in the Detail section, stacked downwards with y as the running
// position. The report and page header sections are created with height 0.
arFinanceiroGenerico::arFinanceiroGenerico() : cLayoutFinanceiro("arFinanceiroGenerico") {
    AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 0);
    AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // Gives back the position from which the rest of the section is stacked.
    int y = BlocoCabecalho(d, 60, kLargura);
    // The period and condition lines sit between the title and the filters.
    for (const auto& c : d.AllControls())
        if (c->Name == "lblFiltrosFixo" || c->Name.rfind("lbl_filtro", 0) == 0) c->Top += 480;
    // The two lines at 780 and 1020 take 240 each, which is the 480 the filter controls were moved
    // down by. Adding 540 to y below covers both and leaves 60 before the rule.
    Rotulo(d, "lblPeriodoFixo", "Periodo:", 60, 780, 1000, 240, rpt::Alignment::Left, true);
    Caixa(d, "txtFiltroPeriodo", 1100, 780, 4000);
    Rotulo(d, "lblCondicaoFixo", "Condição do Titulo:", 60, 1020, 1900, 240, rpt::Alignment::Left, true);
    Caixa(d, "txtFiltroRelatorio", 2000, 1020, 3000);
    y += 540;
    Linha(d, "linCabecalho", y, 60, kLargura - 60);
    y += 60;
    for (const Coluna& c : kColunas) {
        // Three labels leave the "lbl" plus field pattern. DataInitialize and ReportStart look
        // them up by these special names to set their captions, so a rename has to be made in both
        // places.
        std::string nome = std::string("lbl") + (c.campo + 3);
        const char* legenda = c.legenda ? c.legenda : "";
        if (std::string(c.campo) == "txtCliente") nome = "lblClienteFornecedor";
        if (std::string(c.campo) == "txtVencimento") nome = "lblVencimentoBaixa";
        if (std::string(c.campo) == "txtValorGeral") nome = "lbl_saldo";
        Rotulo(d, nome, legenda, c.left, y, c.width, 240, c.valor ? rpt::Alignment::Right : rpt::Alignment::Left,
               true);
    }
    y += 260;
    // Holds the child that prints all the title lines. ReportStart and ReportEnd find it by this
    // name.
    auto& sub = d.Add<rpt::SubReport>("SubRelatorioFinanceiro");
    sub.Left = 0;
    sub.Top = y;
    sub.Width = kLargura;
    sub.Height = 60;
    y += 80;
    Linha(d, "linFimDetalhe", y, 60, kLargura - 60);
    d.Height = y + 40;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLargura, true, "Página:");

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 1500);
    Linha(rf, "linTotais", 40, 60, kLargura - 60);
    struct Total {
        const char* legenda;
        const char* campo;
    };
    const Total totais[] = {{"QUANTIDADE DE TITULOS:", "txtQuantidadeTitulo"},
                            {"TOTAL DE TITULOS:", "txtTotalTitulos"},
                            {"TOTAL DE JUROS:", "txtTotalBrutoJuros"},
                            {"TOTAL DE DESCONTOS:", "txtTotalBrutoDescontados"},
                            {"TOTAL GERAL:", "txtTotalBrutoGeral"}};
    // Five rows 260 apart start at 100, so the last one ends at 1140 + 240 = 1380, within the
    // footer's 1500.
    int t = 100;
    for (const Total& tot : totais) {
        Rotulo(rf, std::string("lbl") + (tot.campo + 3), tot.legenda, 11000, t, 2800, 240, rpt::Alignment::Right,
               true);
        Caixa(rf, tot.campo, 13900, t, 1800, {}, rpt::Alignment::Right);
        t += 260;
    }
    Caixa(rf, "txtRodape", 60, t, 4000);
    // Drawn for the sheet's whole width: narrowed within margins of its own.
    Estreita(16800, 16100);
}

// Relies on strTipoPeriodo being set by then: "Baixa" changes two captions, the date column's and
// the last amount's.
void arFinanceiroGenerico::DataInitialize() {
    const cDPRelatorio& cab = Cabecalho();
    MontaCabecalho(true, cab.Relatorio);
    // The five total fields are declared here but get their values in Format, when the footer is
    // reached.
    DeclaraCampos({"txtTotalTitulos", "txtTotalBrutoJuros", "txtTotalBrutoDescontados", "txtTotalBrutoGeral",
                   "txtQuantidadeTitulo", "txtNomeEmpresa", "txtNomeRelatorio", "txtPeriodoRelatorio", "txtRodape",
                   "txtFiltroRelatorio", "txtFiltroPeriodo"});
    Campo("txtFiltroPeriodo") = cab.Periodo;
    Campo("txtFiltroRelatorio") = cab.Versao;
    const bool baixa = strTipoPeriodo == "Baixa";
    Controle<rpt::Label>("lblVencimentoBaixa").Caption = baixa ? "Baixa" : "Vencimento";
    Controle<rpt::Label>("lbl_saldo").Caption = baixa ? "Valor" : "Saldo";
}

// The mapper's totals when the footer prints: rows that stream are summed
// as they are read, so only then are the sums whole.
void arFinanceiroGenerico::Format(rpt::Section& secao) {
    if (secao.Kind() != rpt::SectionKind::ReportFooter) return;
    // Without a data object the footer prints from a default totals object instead of failing.
    auto totais = DPRelatorioFinanceiro ? DPRelatorioFinanceiro->TotalizadorReceberAnalitico()
                                        : std::make_shared<cDPFinRelatorioTotalizadores>();
    // The footer's boxes took their fields' values already.
    auto poe = [&](const char* nome, rt::Variant valor) {
        Controle<rpt::TextBox>(nome).Value = valor;
        Campo(nome) = std::move(valor);
    };
    // The count goes in as it is, while the amounts pass through Valor. As an example of the
    // "Baixados" sum that follows, 1050 paid with 100 of interest and 50 of discount gives 1050 -
    // 100 + 50 = 1000.
    poe("txtQuantidadeTitulo", totais->Quantidade);
    // What was settled: the amount paid less the interest, plus the discount.
    poe("txtTotalTitulos", Valor(Cabecalho().Versao == "Baixados"
                                     ? totais->TotalBruto - totais->TotalJuros + totais->TotalDesconto
                                     : totais->TotalTitulo));
    poe("txtTotalBrutoJuros", Valor(totais->TotalJuros));
    poe("txtTotalBrutoDescontados", Valor(totais->TotalDesconto));
    poe("txtTotalBrutoGeral", Valor(totais->TotalBruto));
}

// Builds a new child for each run. Its rows come from Linhas() when that gives a source, otherwise
// from the Financeiro() collection wrapped to be read the same way. With no data object the child
// keeps a null row source.
void arFinanceiroGenerico::ReportStart() {
    auto& sub = Controle<rpt::SubReport>("SubRelatorioFinanceiro");
    sub.Report.reset();
    auto filho = rpt::New<arSubFinanceiroGeralAnalitico>();
    if (DPRelatorioFinanceiro)
        filho->linhasFinanceiro = DPRelatorioFinanceiro->Linhas()
                                      ? DPRelatorioFinanceiro->Linhas()
                                      : std::make_shared<LinhasDaColecao>(DPRelatorioFinanceiro->Financeiro());
    filho->strTipoPeriodo = strTipoPeriodo;
    // Kind 8 is the payables report: bolReceber false makes the child read the supplier's code and
    // name instead of the client's. The payment and observation options are not passed on, so they
    // stay false and the title lines print with nothing beneath them.
    if (eRelatorio == 8) {
        Controle<rpt::Label>("lblClienteFornecedor").Caption = "Pessoa";
        filho->bolReceber = false;
    } else {
        Controle<rpt::Label>("lblClienteFornecedor").Caption = "Cliente";
        filho->bolDadosPagamento = Cabecalho().DadosPagamento;
        filho->bolObservacoes = Cabecalho().Observacoes;
        filho->bolReceber = true;
    }
    // Attached last, when its rows and options are complete.
    sub.Report = filho;
}

// Lets go of the child, and with it the master's hold on the row source, before the base class
// finishes.
void arFinanceiroGenerico::ReportEnd() {
    Controle<rpt::SubReport>("SubRelatorioFinanceiro").Report.reset();
    cLayoutFinanceiro::ReportEnd();
}

arSubFinanceiroGeralAnalitico::arSubFinanceiroGeralAnalitico() : cLayoutRelatorio("arSubFinanceiroGeralAnalitico") {
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 280);
    // Runs parallel to kColunas, entry by entry, and is read by position: a column added, removed
    // or moved there needs the same change here. The null stands at txtVencimento, whose label is
    // named lblVencimentoBaixa so that FetchData can set its caption.
    const char* legendas[] = {"Banco",   "Documento",  "Numero", "Nota",  "Codigo",    "Cliente", "Telefone",
                              "Emissao", nullptr,      "Valor Tit.", "Juros", "Descontos", "Saldo R$"};
    int i = 0;
    for (const Coluna& c : kColunas) {
        const char* legenda = legendas[i++];
        Rotulo(ph, legenda ? std::string("lblCab") + (c.campo + 3) : "lblVencimentoBaixa", legenda ? legenda : "",
               c.left, 20, c.width, 240, c.valor ? rpt::Alignment::Right : rpt::Alignment::Left, true);
    }
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    for (const Coluna& c : kColunas)
        Caixa(d, c.campo, c.left, 20, c.width, c.valor ? FormatoValor : "",
              c.valor ? rpt::Alignment::Right : rpt::Alignment::Left);
    // Comes after the detail was given its height of 300, from which the control's position is
    // worked out.
    SubRelatorioSobTitulo(d, kLargura);
    // The master's proportion.
    Estreita(16800, 16100);
}

void arSubFinanceiroGeralAnalitico::DataInitialize() {
    // linhasFinanceiro must have been assigned by the parent before this runs.
    cursor_.Inicia(linhasFinanceiro);
    DeclaraCampos({"txtBanco", "txtDocumento", "txtNumeroDocumento", "txtNota", "txtCodigoCliente", "txtCliente",
                   "txtTelefone", "txtEmissao", "txtVencimento", "txtValorTitulo", "txtJuros", "txtDesconto",
                   "txtValorGeral"});
}

// Reads one title and copies it to the fields. eof is set to false only after a row was read; when
// the cursor has no more, it is left as the caller passed it.
void arSubFinanceiroGeralAnalitico::FetchData(bool& eof) {
    auto r = cursor_.Proxima<cDPFinanceiroRelatorio>();
    if (!r) return;
    Campo("txtBanco") = r->Banco;
    Campo("txtDocumento") = r->Documento;
    Campo("txtNumeroDocumento") = r->NumeroDocumento;
    Campo("txtNota") = CodigoOuNada(r->Nota);
    Campo("txtCodigoCliente") = bolReceber ? r->CodigoCliente : r->CodigoFornecedor;
    Campo("txtCliente") = bolReceber ? r->Cliente : r->Fornecedor;
    Campo("txtEmissao") = r->Emissao;
    const bool baixa = strTipoPeriodo == "Baixa";
    // The date column shows the settlement date when the report's period is by "Baixa", and the
    // due date otherwise; the caption follows the same test.
    Campo("txtVencimento") = baixa ? r->Baixa : r->Vencimento;
    Controle<rpt::Label>("lblVencimentoBaixa").Caption = baixa ? "Pagamento" : "Vencimento";
    Campo("txtValorGeral") = r->ValorTotal;
    Campo("txtTelefone") = r->Telefone;
    Campo("txtValorTitulo") = r->ValorTitulo;
    Campo("txtJuros") = r->ValorJuros;
    Campo("txtDesconto") = r->ValorDesconto;
    // The settled argument is fixed at true, so in this layout bolDadosPagamento alone decides on
    // payment lines when observations are not asked for.
    SubRelatorioDoTitulo(Controle<rpt::SubReport>("arSubDadosPagamento"), bolObservacoes, bolDadosPagamento, true, *r);
    eof = false;
}

// Releases the last title's child, then the cursor, then the rows the cursor was reading.
void arSubFinanceiroGeralAnalitico::ReportEnd() {
    Controle<rpt::SubReport>("arSubDadosPagamento").Report.reset();
    cursor_.Libera();
    linhasFinanceiro.reset();
}

ar_SubFinanceiroDadosPgto::ar_SubFinanceiroDadosPgto() : cLayoutRelatorio("ar_SubFinanceiroDadosPgto") {
    DeclaraCampos({"Especie", "NumeroTitulo", "Vencimento", "ValorTitulo", "Portador", "Banco", "Agencia",
                   "ContaCorrente", "Status", "NumeroLote"});
    // Hides the file's other Coluna inside this constructor. It has no amount flag, so the loop
    // recognizes the amount column by its field name. The last column ends at 10370 + 630 = 11000,
    // the length of the closing rule.
    struct Coluna {
        const char* legenda;
        const char* campo;
        int left, width;
    };
    // Within the portrait sheets of the client analytic and the statement
    // too, a document kind of 20 characters and an amount of seven digits
    // whole; the bearer 100 twips after the amount aligned right.
    const Coluna colunas[] = {{"Espécie", "Especie", 0, 1900},           {"Nº do Título", "NumeroTitulo", 1940, 1250},
                              {"Vencto.", "Vencimento", 3230, 1000},      {"Valor Título", "ValorTitulo", 4270, 1250},
                              {"Portador", "Portador", 5620, 1840},       {"Banco", "Banco", 7480, 600},
                              {"Agência", "Agencia", 8090, 800},          {"Conta Corrente", "ContaCorrente", 8930, 1400},
                              {"Status", "Status", 10370, 630}};
    // The captions sit in the group header, at 250 with a height of 240, which fills 490 of its
    // 500.
    auto& g = AddGroup("GroupHeader1", "GroupFooter1");
    g.Height = 500;
    Rotulo(g, "lblDadosPagamento", "Dados do Pagamento", 0, 0, 3000, 240, rpt::Alignment::Left, true);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    for (const Coluna& c : colunas) {
        const bool valor = std::string(c.campo) == "ValorTitulo";
        Rotulo(g, std::string("lbl") + c.campo, c.legenda, c.left, 250, c.width, 240,
               valor ? rpt::Alignment::Right : rpt::Alignment::Left, true);
        auto& t = Caixa(d, std::string("txt") + c.campo, c.left, 0, c.width,
                        valor ? FormatoValor : (std::string(c.campo) == "Vencimento" ? "dd/mm/yyyy" : ""),
                        valor ? rpt::Alignment::Right : rpt::Alignment::Left);
        // The box is named with a "txt" prefix and the field without it, so the link between them
        // is set explicitly.
        t.DataField = c.campo;
    }
    auto& gf = Sections("GroupFooter1");
    gf.Height = 80;
    Linha(gf, "linDadosPagamento", 40, 0, 11000);
}

// SubRelatorioDoTitulo sets colDadosPagamento right after creating this layout, before it is
// attached.
void ar_SubFinanceiroDadosPgto::DataInitialize() { cursor_.Inicia(colDadosPagamento); }

// Some columns show something other than their field name suggests: ValorTitulo carries the amount
// paid, Vencimento the extended date, and Portador the bearer's bank name. As in the title lines,
// eof becomes false only when a payment was read.
void ar_SubFinanceiroDadosPgto::FetchData(bool& eof) {
    auto p = cursor_.Proxima<cDPFinanceiro>();
    if (!p) return;
    Campo("Especie") = p->DPTipoDocumento()->Descricao();
    Campo("NumeroTitulo") = p->NumeroDuplicata;
    Campo("Vencimento") = p->DataProrrogado;
    Campo("ValorTitulo") = p->ValorPago;
    Campo("Portador") = p->DPPortador()->NomeBanco;
    Campo("Banco") = p->Banco;
    Campo("Agencia") = p->Agencia;
    Campo("ContaCorrente") = p->ContaCorrente;
    Campo("Status") = p->RetornaSiglaStatus();
    eof = false;
}

void ar_SubFinanceiroDadosPgto::ReportEnd() {
    cursor_.Libera();
    colDadosPagamento.reset();
}

arSubFinanceiroObservacoes::arSubFinanceiroObservacoes() : cLayoutRelatorio("arSubFinanceiroObservacoes") {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 280);
    Rotulo(d, "lblObservacoesFixo", "Observações", 600, 20, 1400, 240, rpt::Alignment::Left, true);
    // The width of 9600 holds when intLargura is 0; otherwise DataInitialize replaces it.
    auto& texto = Rotulo(d, "lblObservacoes", "", 2100, 20, 9600);
    texto.WordWrap = true;
}

// The steps depend on each other: the width decides how many lines the note takes, the lines give
// the box its height, and that gives the section its height. With intLargura 11000 the box is
// 11000 - 2100 - 60 = 8840 wide; a note of two lines makes it 480 high and the section 20 + 480 +
// 20 = 520.
void arSubFinanceiroObservacoes::DataInitialize() {
    auto& texto = Controle<rpt::Label>("lblObservacoes");
    texto.Caption = strObservacoes;
    // As wide as the title line above it, on a landscape sheet or a portrait one.
    if (intLargura > 0) texto.Width = std::max(2000, intLargura - texto.Left - 60);
    texto.Height = LinhasDaNota(strObservacoes, texto.Width) * 240;
    Sections("Detail").Height = texto.Top + texto.Height + 20;
}

// Estimates the lines by counting characters, not by measuring the text. A width of 8840 gives
// 8840 * 9 / 10 / 110 = 72 characters a line, so a note of 100 without breaks takes two lines and
// one of exactly 72 takes one. The floor of 1 keeps a very narrow box from having no characters
// per line.
int LinhasDaNota(std::string_view nota, int largura) {
    // The engine grows no box to its text: a long note gets the lines it
    // takes at the width of the font's capitals (about 110 twips), less a
    // tenth for the words carried to the next line.
    const int porLinha = std::max(1, largura * 9 / 10 / 110);
    // linhas counts the lines already closed, naLinha the characters on the one still open.
    int linhas = 0, naLinha = 0;
    for (unsigned char c : nota) {
        if ((c & 0xC0) == 0x80) continue;  // a character's continuation byte
        // A break closes the current line even when it is empty, so blank lines within a note keep
        // their height.
        if (c == '\n') {
            ++linhas;
            naLinha = 0;
        } else if (++naLinha > porLinha) {
            // The character that did not fit opens the next line, which is why the count restarts
            // at 1 and not 0.
            ++linhas;
            naLinha = 1;
        }
    }
    // Counts the line still open at the end. A note ending in a break gets no extra line for it,
    // and an empty note still takes one.
    if (naLinha > 0 || linhas == 0) ++linhas;
    return linhas;
}

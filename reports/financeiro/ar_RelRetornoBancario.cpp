/*
 * Lists the titles of a bank return grouped by occurrence code, and closes with a summary per code
 * printed by a second report. While the main FetchData reads titles, it also adds each one to the
 * summary object for its code in resumos_. ReportStart hands that same collection to the subreport
 * in the report footer, so the summary has its full figures only after the last title was read.
 * DataInitialize empties the collection first, so that each run counts from zero.
 */
#include <reports/financeiro/ar_RelRetornoBancario.h>

#include <core/cObjetoDinamico.h>
#include <core/cUtlGeral.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoTelaRetornoBancario.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/MessageLoop.h>

namespace {

// The last column ends exactly here: 12360 + 1540 = 13900.
constexpr int kLarguraRetorno = 13900;

struct ColunaRetorno {
    const char* campo;
    const char* legenda;
    int left, width;
    const char* formato;
    bool direita;  // heading and values aligned right, as the group's sums under them
};
// The order matters: the group's sums pick their column by position, from 3 (DataCredito) to 8
// (ValorCredito). A column inserted before those shifts the sums unless somas is changed too.
constexpr ColunaRetorno kColunasRetorno[] = {
    {"NossoNumero", "Nosso Número", 0, 1500, "", false},
    // The occurrence's text, aligned right as its heading, has the room of a
    // "BAIXA SOLICITADA" and two blanks more before it; "Juros/M/A" as much
    // after "Desc.".
    {"RazaoSocial", "Razão Social", 1560, 3060, "", false},
    {"Titulo", "N. do Título", 4680, 1200, "", false},
    {"DataCredito", "Data Crédito", 5940, 1100, "", false},
    {"Desconto", "Desc.", 7100, 900, "", true},
    {"Juros", "Juros/M/A", 8060, 960, "", true},
    {"TaxaCobranca", "Tx.Cob.", 9080, 900, "", true},
    {"ValorPago", "Valor Pago", 10040, 1100, "#,##0.00", true},
    {"ValorCredito", "Valor Crédito", 11200, 1100, "#,##0.00", true},
    {"Ocorrencia", "Ocorrencia", 12360, 1540, "", true},
};

// The value of a summary's property.
rt::Variant& Propriedade(cObjetoDinamico& o, const char* nome) {
    // An unknown name raises an error instead of returning nothing. The result is a reference into
    // the object, so callers can also assign through it.
    auto p = o.Propriedades()->Find(nome);
    if (!p) rt::Raise(rt::errnum::SubscriptOutOfRange);
    return p->Valor;
}

// The amounts start as the text "0", hence the conversion before adding: "0" plus 12.50 stores
// 12.50 as currency, and later calls add to that.
void SomaMoeda(cObjetoDinamico& o, const char* nome, rt::Currency valor) {
    rt::Variant& v = Propriedade(o, nome);
    v = rt::CCur(v) + valor;
}

} // namespace

ar_SubRelRetornoBancario::ar_SubRelRetornoBancario() : cLayoutRelatorio("ar_SubRelRetornoBancario") {
    // A group with no field of its own, so the summary lines share one footer, which carries the
    // totals.
    AddGroup("GroupHeader1", "GroupFooter1").Height = 0;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 250);
    auto& gf = Sections("GroupFooter1");
    Rotulo(gf, "lblTotalGeral", "Total Geral..:", 0, 40, 2500, 240, rpt::Alignment::Left, true);
    struct Coluna {
        const char* campo;
        int left, width;
        const char* formato;
    };
    // Every amount as the paid one prints, with its thousands dot and two
    // decimals ("1.244,56"); the count as it is.
    const Coluna colunas[] = {{"Quantidade", 4920, 1200, ""},          {"Valor", 6180, 1100, "#,##0.00"},
                              {"Desconto", 7340, 880, "#,##0.00"},     {"Juros", 8300, 900, "#,##0.00"},
                              {"TaxaCobranca", 9260, 900, "#,##0.00"}, {"ValorPago", 10220, 1100, "#,##0.00"}};
    Caixa(d, "Descricao", 0, 5, 4800);
    for (const Coluna& c : colunas) {
        Caixa(d, c.campo, c.left, 5, c.width, c.formato, rpt::Alignment::Right);
        auto& t = Caixa(gf, std::string("txtTotal") + c.campo, c.left, 40, c.width, c.formato, rpt::Alignment::Right);
        t.DataField = c.campo;
        t.Summary = rpt::SummaryType::Sum;
        t.Font.Bold = true;
    }
    gf.Height = 320;
}

void ar_SubRelRetornoBancario::DataInitialize() {
    DeclaraCampos({"Quantidade", "Juros", "TaxaCobranca", "ValorPago", "Desconto", "Valor", "Descricao"});
    contador_ = 0;
}

void ar_SubRelRetornoBancario::FetchData(bool& eof) {
    // Counts before reading because positions start at 1. A missing collection or a position past
    // the end returns with eof untouched.
    ++contador_;
    if (!colColecao || contador_ > colColecao->Count()) return;
    auto resumo = colColecao->Item(rt::Variant(contador_)).AsObject<cObjetoDinamico>();
    if (!resumo) rt::Raise(rt::errnum::TypeMismatch);
    Campo("Descricao") =
        Juntos({rt::CStr(Propriedade(*resumo, "CodOcorrencia")), rt::CStr(Propriedade(*resumo, "Ocorrencia"))}, " - ");
    Campo("Quantidade") = Propriedade(*resumo, "Quantidade");
    Campo("Valor") = Propriedade(*resumo, "Valor");
    Campo("Desconto") = Propriedade(*resumo, "Desconto");
    Campo("Juros") = Propriedade(*resumo, "Juros");
    Campo("TaxaCobranca") = Propriedade(*resumo, "TaxaCobranca");
    // The summary keeps this amount under the name TotalPago; the field is called ValorPago.
    Campo("ValorPago") = Propriedade(*resumo, "TotalPago");
    eof = false;
}

ar_RelRetornoBancario::ar_RelRetornoBancario() : cLayoutRelatorio("ar_RelRetornoBancario") {
    PageSettings.Orientation = rpt::Orientation::Landscape;
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    int y = 60 + BlocoCabecalho(ph, 0, kLarguraRetorno);
    // The listing's header without filter lines.
    for (const char* nome : {"lblFiltrosFixo", "lbl_filtro", "lbl_filtronome", "lbl_filtro1", "lbl_filtronome1"})
        Controle(nome).Visible = false;
    Rotulo(ph, "lblBanco", "Banco:", 0, y, 900, 240, rpt::Alignment::Left, true);
    Caixa(ph, "txtBanco", 960, y, 5000).DataField = "Banco";
    Rotulo(ph, "lblArquivo", "Arquivo:", 6200, y, 900, 240, rpt::Alignment::Left, true);
    Caixa(ph, "txtArquivo", 7160, y, 6700).DataField = "Arquivo";
    y += 320;
    for (const ColunaRetorno& c : kColunasRetorno)
        Rotulo(ph, std::string("lbl") + c.campo, c.legenda, c.left, y, c.width, 240,
               c.direita ? rpt::Alignment::Right : rpt::Alignment::Left, true);
    y += 280;
    Linha(ph, "linTitulos", y, 0, kLarguraRetorno);
    ph.Height = y + 40;

    // Breaks on the occurrence code, which FetchData stores in Agrupador; the header shows the
    // code at the right and its description at the left.
    auto& gh = AddGroup("ghAgrupador", "gfAgrupador", "Agrupador");
    Caixa(gh, "NomeAgrupador", 0, 40, 8000).Font.Bold = true;
    Caixa(gh, "Agrupador", kLarguraRetorno - 1500, 40, 1500, "", rpt::Alignment::Right).Font.Bold = true;
    gh.Height = 320;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 250);
    for (const ColunaRetorno& c : kColunasRetorno)
        Caixa(d, c.campo, c.left, 5, c.width, c.formato, c.direita ? rpt::Alignment::Right : rpt::Alignment::Left);

    auto& gf = Sections("gfAgrupador");
    Rotulo(gf, "lblTotal", "Total..:", 0, 40, 1500, 240, rpt::Alignment::Left, true);
    // nome is separate from campo because Desconto is summed twice and the two boxes need
    // different names.
    struct Soma {
        const char* nome;
        const char* campo;
        int coluna;
    };
    // The discount's sum prints under "Desc." and once more under "Data Crédito".
    const Soma somas[] = {{"txtTotalDescontoData", "Desconto", 3}, {"txtTotalDesconto", "Desconto", 4},
                          {"txtTotalJuros", "Juros", 5},           {"txtTotalTaxaCobranca", "TaxaCobranca", 6},
                          {"txtTotalValorPago", "ValorPago", 7},   {"txtTotalValorCredito", "ValorCredito", 8}};
    for (const Soma& s : somas) {
        // Takes left and width from the column table, so a sum moves along with the column above
        // it.
        const ColunaRetorno& c = kColunasRetorno[s.coluna];
        auto& t = Caixa(gf, s.nome, c.left, 40, c.width, "#,##0.00", rpt::Alignment::Right);
        t.DataField = s.campo;
        t.Summary = rpt::SummaryType::Sum;
        t.Font.Bold = true;
    }
    gf.Height = 340;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLarguraRetorno, true, "Página:");

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 0);
    Rotulo(rf, "lblResumo", "RESUMO", 0, 80, 2000, 260, rpt::Alignment::Left, true).Font.Size = 10;
    struct Titulo {
        const char* legenda;
        int left, width;
    };
    const Titulo titulos[] = {{"Operação", 0, 4800},      {"Quant.", 4920, 1200},   {"Valor", 6180, 1100},
                              {"Desc.", 7340, 880},       {"Juros/M/A", 8300, 900}, {"Tx.Cob.", 9260, 900},
                              {"Valor Pago", 10220, 1100}};
    int n = 0;
    // Names the headings lblResumo1 to lblResumo7. Only the first has left 0, which the alignment
    // test uses to set it left over the descriptions and the others right over their figures.
    for (const Titulo& t : titulos)
        Rotulo(rf, "lblResumo" + std::to_string(++n), t.legenda, t.left, 400, t.width, 240,
               t.left ? rpt::Alignment::Right : rpt::Alignment::Left, true);
    Linha(rf, "linResumo", 650, 0, 11320);
    auto& sub = rf.Add<rpt::SubReport>("SubRelResumo");
    // Starts below the rule at 650; 700 + 40 leaves 20 of the footer's 760 free.
    sub.Top = 700;
    sub.Width = 11320;
    sub.Height = 40;
    rf.Height = 760;
}

// Creates the empty summary of one occurrence code. Each name that Propriedade looks up has to be
// added here, or the lookup raises. A new amount therefore needs an entry here, a SomaMoeda in
// FetchData and a field in the subreport.
std::shared_ptr<cObjetoDinamico> ar_RelRetornoBancario::MontaObjeto() {
    auto o = std::make_shared<cObjetoDinamico>();
    cUtlGeral utl;
    for (const auto& [nome, valor] :
         std::initializer_list<std::pair<const char*, rt::Variant>>{{"CodOcorrencia", rt::Variant(std::string())},
                                                                    {"Ocorrencia", rt::Variant(std::string())},
                                                                    {"Quantidade", rt::Variant(int32_t{0})},
                                                                    {"Valor", rt::Variant(std::string("0"))},
                                                                    {"Juros", rt::Variant(std::string("0"))},
                                                                    {"TotalPago", rt::Variant(std::string("0"))},
                                                                    {"TaxaCobranca", rt::Variant(std::string("0"))},
                                                                    {"Desconto", rt::Variant(std::string("0"))}})
        utl.AdicionaAtributosDinamicamente(nome, valor, o);
    return o;
}

void ar_RelRetornoBancario::DataInitialize() {
    // FetchData uses the request without testing it, so a missing one stops the report here.
    if (!dtoTelaRetBancario) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(false, "Listagem de Retorno Bancário", nullptr);
    DeclaraCampos({"Banco", "Arquivo", "NomeAgrupador", "Agrupador", "NossoNumero", "RazaoSocial", "Titulo",
                   "DataCredito", "Desconto", "Juros", "TaxaCobranca", "ValorPago", "ValorCredito", "Ocorrencia"});
    Campo("Arquivo") = dtoTelaRetBancario->Arquivo;
    Campo("Banco") = dtoTelaRetBancario->Banco;
    contador_ = 0;
    // Emptied in place, not replaced, so the pointer shared with the subreport stays the same and
    // a second run does not add to old sums.
    resumos_->Clear();
    rt::DoEvents();
}

void ar_RelRetornoBancario::ReportStart() {
    auto sub = rpt::New<ar_SubRelRetornoBancario>();
    // The same collection: it fills while the titles are read and is
    // complete when the report footer prints.
    sub->colColecao = resumos_;
    Controle<rpt::SubReport>("SubRelResumo").Report = sub;
}

void ar_RelRetornoBancario::FetchData(bool& eof) {
    ++contador_;
    auto titulos = dtoTelaRetBancario->Financeiro();
    // Past the last title eof stays as passed in; the summaries are then complete.
    if (contador_ > titulos->Count()) return;
    auto f = titulos->Item(rt::Variant(contador_)).AsObject<cDPFinanceiro>();
    if (!f) rt::Raise(rt::errnum::TypeMismatch);
    Campo("NossoNumero") = f->NossoNumero;
    Campo("RazaoSocial") = f->DPPessoa()->RazaoSocial;
    Campo("Titulo") = f->NumeroDuplicata;
    Campo("DataCredito") = f->DataPagamento;
    Campo("Desconto") = f->ValorDesconto;
    Campo("Juros") = f->ValorJuros;
    Campo("TaxaCobranca") = f->TaxaCobranca;
    // The field names differ from the title's: ValorPago prints ValorVencimento and ValorCredito
    // prints ValorPago. With 100 and 98 the line shows 100 and 98, and the summary adds the 100 to
    // Valor and the 98 to TotalPago.
    Campo("ValorPago") = f->ValorVencimento;
    Campo("ValorCredito") = f->ValorPago;
    // The line prints the reason, while the group heading and the summary use NomeOcorrencia.
    Campo("Ocorrencia") = f->MotivoOcorrencia;
    Campo("NomeAgrupador") = Juntos({CodigoOuNada(f->CodigoOcorrencia), f->NomeOcorrencia}, " - ");
    Campo("Agrupador") = f->CodigoOcorrencia;

    // The key is text because a number addresses the collection by position, as the Item call
    // above does. Codes 6, 9 and 6 give two summaries, the one for 6 with Quantidade 2, even
    // though the titles are not together.
    const std::string chave = std::to_string(f->CodigoOcorrencia);
    std::shared_ptr<cObjetoDinamico> resumo;
    if (const rt::Variant* existente = resumos_->Find(chave)) resumo = existente->AsObject<cObjetoDinamico>();
    if (!resumo) {
        resumo = MontaObjeto();
        // The collection shares the object with resumo, so the sums added below reach the stored
        // summary.
        resumos_->Add(rt::Variant(resumo), rt::Variant(chave));
    }
    // Code and name are written again for each title, so the name of the last one read for a code
    // is what the summary prints.
    Propriedade(*resumo, "CodOcorrencia") = f->CodigoOcorrencia;
    Propriedade(*resumo, "Ocorrencia") = f->NomeOcorrencia;
    Propriedade(*resumo, "Quantidade") = rt::CLng(Propriedade(*resumo, "Quantidade")) + 1;
    SomaMoeda(*resumo, "Juros", f->ValorJuros);
    SomaMoeda(*resumo, "TotalPago", f->ValorPago);
    SomaMoeda(*resumo, "Valor", f->ValorVencimento);
    SomaMoeda(*resumo, "TaxaCobranca", f->TaxaCobranca);
    SomaMoeda(*resumo, "Desconto", f->ValorDesconto);
    eof = false;
}

void ar_RelRetornoBancario::ReportEnd() {
    // Lets go of the child made in ReportStart; the next run gets a new one.
    Controle<rpt::SubReport>("SubRelResumo").Report.reset();
}

void ar_RelRetornoBancario::Terminate() {
    // After this the report needs a new request: DataInitialize raises without one.
    dtoTelaRetBancario.reset();
    resumos_->Clear();
}

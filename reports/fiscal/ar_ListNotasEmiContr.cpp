/*
 * Lays out and runs two listings from one class, with a flag that swaps a single column: the ICMS
 * base or the granted credit. The constructor builds captions, detail boxes and totals from one
 * column table, so the names given there must match the fields declared at the start of a run and
 * filled for each row. DataInitialize opens the lines, FetchData moves one row at a time into the
 * fields, and ReportEnd notes whether the run came whole before it lets the lines go. The request
 * object must be set before the run starts.
 */
#include <reports/fiscal/ar_ListNotasEmiContr.h>

#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>
#include <domain/listagens/cDPMovimentoProdutos.h>
#include <domain/listagens/dtoTelaListMovSaidas.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/MessageLoop.h>

#include <string_view>

namespace {

// Page width in twips. The last column ends at 9860 + 1000 = 10860, so a wider or added column has
// to be weighed against this limit.
constexpr int kLargura = 10900;

struct Coluna {
    // Serves as the control's name, the field's name and, with a prefix, the name of the caption
    // and total.
    const char* campo;
    const char* legenda;
    int left, width;
    bool valor;  // "#,##0.00", right-aligned, totalled when the footer sums it
};
// The ICMS base column is the credit column in the granted-credit listing.
// A code after a figure aligned right starts 100 twips after it.
const Coluna kColunas[] = {
    {"Nota", "N. Nota", 60, 800, false},          {"Data", "Emissão", 900, 950, false},
    {"RazaoSocial", "Razão Social", 1890, 2900, false}, {"Inscricao", "Inscricao.Est", 4830, 1400, false},
    {"Produtos", "T.Produtos", 6270, 1150, true}, {"CFOP", "CFOP", 7520, 560, false},
    {"BaseCalculo", "B.Calc.ICMS", 8120, 1050, true}, {"Aliquota", "Aliq.%", 9260, 560, true},
    {"ValorICMS", "Valor ICMS", 9860, 1000, true},
};

// The rate is formatted like the figures but left out, since a sum of percentages means nothing.
// The test uses the table's name, so "BaseCalculo" also covers the credit column, which is renamed
// only afterwards.
bool Totalizada(std::string_view campo) { return campo == "Produtos" || campo == "BaseCalculo" || campo == "ValorICMS"; }

} // namespace

cListagemContribuinte::cListagemContribuinte(std::string nome, std::string titulo, bool credito)
    : cLayoutRelatorio(std::move(nome)), titulo_(std::move(titulo)), credito_(credito) {
    // Reads the member and not the parameter, which has been moved from by now.
    DocumentName = titulo_;
    auto campo = [&](const Coluna& c) {
        // Renames the column for the credit listing wherever a control is built, which also
        // creates the "lblCreditoOutorgado" that DataInitialize looks up to set its caption.
        return std::string_view(c.campo) == "BaseCalculo" && credito_ ? std::string("CreditoOutorgado") : std::string(c.campo);
    };
    // Starts with height 0 because the heading block decides how much room it takes. Everything
    // after it is placed from y: with the block ending at y0, the captions stand at y0 + 320, the
    // rule at y0 + 580, and the section closes at y0 + 620.
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    int y = 60 + BlocoCabecalho(ph, 60, kLargura);
    Rotulo(ph, "lblDocumentosFiscais", "Documentos fiscais:", 60, y, 1900, 240, rpt::Alignment::Left, true);
    Caixa(ph, "txt_documentosFiscais", 2000, y, 5000);
    y += 280;
    Linha(ph, "linCabecalho", y, 60, kLargura - 60);
    y += 40;
    for (const Coluna& c : kColunas)
        Rotulo(ph, "lbl" + campo(c), c.legenda, c.left, y, c.width, 240,
               c.valor ? rpt::Alignment::Right : rpt::Alignment::Left, true);
    y += 260;
    Linha(ph, "linColunas", y, 60, kLargura - 60);
    ph.Height = y + 40;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    for (const Coluna& c : kColunas)
        Caixa(d, campo(c), c.left, 10, c.width,
              c.valor ? FormatoValorCurto : (std::string_view(c.campo) == "Data" ? "dd/mm/yyyy" : ""),
              c.valor ? rpt::Alignment::Right : rpt::Alignment::Left);

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLargura, true);

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 360);
    Linha(rf, "linTotais", 20, 60, kLargura - 60);
    Rotulo(rf, "lblTotalGeral", "Total Geral....:", 60, 60, 2000, 240, rpt::Alignment::Left, true);
    for (const Coluna& c : kColunas) {
        if (!Totalizada(c.campo)) continue;
        // The total gets 200 twips more to the left and keeps the right edge of its column: the
        // base runs from 8120 to 9170, its total from 7920 to 9170. A large sum fits and still
        // lines up with the figures.
        auto& t = Caixa(rf, "txtTotal" + campo(c), c.left - 200, 60, c.width + 200, FormatoValorCurto,
                        rpt::Alignment::Right);
        t.DataField = campo(c);
        t.Summary = rpt::SummaryType::Sum;
        t.Font.Bold = true;
    }
}

void cListagemContribuinte::DataInitialize() {
    // Checked first, because the heading, the fields and the query all read the request.
    if (!dtoTelaListSaidas) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(true, titulo_, dtoTelaListSaidas->colFiltros());
    DeclaraCampos({"Nota", "Data", "RazaoSocial", "Inscricao", "Produtos", "CFOP", credito_ ? "CreditoOutorgado" : "BaseCalculo",
                   "Aliquota", "ValorICMS", "txt_documentosFiscais"});
    Campo("txt_documentosFiscais") = dtoTelaListSaidas->DescricaoDocumento;
    // Drops the lines of an earlier run before new ones are asked for, so a failure in between
    // cannot leave the old ones in place.
    linhas_.reset();
    {
        auto mapa = cCrdMovimento().CrieMapMovimentoSaidas();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        linhas_ = mapa->LinhasRelatorioProtege(dtoTelaListSaidas->SqlSaidas);
        // Refused at the start (the mapper reported why): an empty run, and
        // no listing.
        naoAbriu_ = !linhas_;
    }
    if (credito_)
        Controle<rpt::Label>("lblCreditoOutorgado").Caption =
            "Cd.Out" + rt::CStr(rt::Variant(dtoTelaListSaidas->Porcentagem)) + "%";
    cursor_.Inicia(linhas_);
    rt::DoEvents();
}

// Returning without touching eof ends the listing; it is set to false only after a row has filled
// the fields.
void cListagemContribuinte::FetchData(bool& eof) {
    auto m = cursor_.Proxima<cDPMovimentoProdutos>();
    if (!m) return;
    Campo("Nota") = m->NumeroNF;
    Campo("Data") = m->DataEmissao;
    Campo("RazaoSocial") = m->NomeCliente;
    Campo("Inscricao") = m->InscricaoEstadual;
    Campo("Produtos") = m->ValorTotalProdutos;
    Campo("CFOP") = m->CodificacaoFiscal;
    // The credit is worked out per row, so the footer adds up unrounded amounts: a base of 1000 at
    // 3 percent gives 30.
    if (credito_)
        Campo("CreditoOutorgado") = m->BaseCalculoIcms.ToDouble() * dtoTelaListSaidas->Porcentagem / 100.0;
    else
        Campo("BaseCalculo") = m->BaseCalculoIcms;
    Campo("Aliquota") = m->ValorISS;
    Campo("ValorICMS") = m->ValorICMS;
    eof = false;
}

void cListagemContribuinte::ReportEnd() {
    // Must be asked before the lines are released below, since they hold the failure. A start that
    // was refused leaves no lines to ask, hence the separate flag.
    interrompida_ = naoAbriu_ || (linhas_ && linhas_->Falhou());
    cursor_.Libera();
    linhas_.reset();
}

ar_ListNotasEmiContr::ar_ListNotasEmiContr()
    : cListagemContribuinte("ar_ListNotasEmiContr", "Listagem de Notas Emitidas p/ Contribuinte ", false) {}

ar_ListCredOutorgado::ar_ListCredOutorgado()
    : cListagemContribuinte("ar_ListCredOutorgado",
                            "Listagem Notas Emitidas p/ Contribuinte Interestadual e Tributado Integralmente", true) {}

/*
 * Lays out and fills the report of issued service notes: an outer page with heading and footer,
 * and inside its one detail band a subreport that lists the notes in full or in short form. The
 * outer DataInitialize needs the report data and the filters set beforehand; it opens the rows
 * through the mapper and gives the same rows object to the subreport it picks. The subreport walks
 * them with a cursor, one note per FetchData, and its group footer adds them up. When the run
 * ends, the outer report asks the rows whether reading failed before it lets them go.
 */
#include <reports/servicos/arNFSesEmitidas.h>

#include <core/cUtlGeral.h>
#include <creators/cCrdMovimento.h>
#include <domain/fiscal/cDPConsultaNFSe.h>
#include <domain/fiscal/cDPFiltrosServico.h>
#include <domain/interfaces/cIMapNFSe.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>

#include <string_view>

namespace {

// Width shared by the outer page and both subreports. The last column ends exactly on it in each:
// 9000 + 1400 and 9200 + 1200.
constexpr int kLarguraNotas = 10400;
// Also serves as a mark: Colunas aligns to the right the columns that carry this format.
constexpr const char* kFormatoNotas = "##,###,##0.00";

} // namespace

arNFSesEmitidas::arNFSesEmitidas() : cLayoutRelatorio("arNFSesEmitidas") {
    DocumentName = "Notas de Serviço emitidas";
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    // Returns where the heading ends, so the rule and the section's height, created as 0, follow
    // from it.
    const int topo = CabecalhoDadosObjeto(ph);
    Caixa(ph, "txtDataAtual", kLarguraNotas - 1500, 60, 1500, "dd/mm/yyyy", rpt::Alignment::Right);
    Linha(ph, "linCabecalho", topo + 20, 0, kLarguraNotas);
    ph.Height = topo + 80;
    RotulosDoFrameOcultos(ph);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // Only the place is reserved here. DataInitialize finds it again by this name and attaches the
    // report for each run.
    auto& sub = d.Add<rpt::SubReport>("SubNotas");
    sub.Width = kLarguraNotas;
    sub.Height = 40;
    d.Height = 60;
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraNotas, false);
}

void arNFSesEmitidas::DataInitialize() {
    // Both objects are used without further checks below, so a caller that did not set them gets
    // the "object not set" error at once.
    if (!DPRelatorio || !DPFiltros) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(true, DPRelatorio->Relatorio, std::make_shared<rt::Collection>());
    PreencheCabecalhoDadosObjeto(*DPRelatorio);
    Fields.Add("txtDataAtual").Value = rt::Today();
    auto mapa = cCrdMovimento().CrieMapNFSe();
    if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
    int32_t cliente = DPFiltros->CodigoCliente;
    // Cleared at the start, so a second run of the same instance does not carry over the result of
    // the first.
    interrompida_ = false;
    notas_ = mapa->ObterLinhasNotasEmitidas(DPFiltros->DataInicial, DPFiltros->DataFinal, cliente);
    // Refused at the start (the mapper reported why): an empty run, and no
    // report.
    naoAbriu_ = !notas_;
    auto& sub = Controle<rpt::SubReport>("SubNotas");
    sub.Report.reset();
    // Zero gives the detailed list, any other value the short one. The subreport is attached even
    // when no rows were opened, and it shares the rows with this report instead of copying them.
    if (DPFiltros->TipoRelatorio != 0) {
        Campo("txtRelatorio") = "Notas de Serviço Emitidas - Sintético";
        auto s = rpt::New<arNFSesEmitidasSintetico>();
        s->linhas = notas_;
        sub.Report = s;
    } else {
        Campo("txtRelatorio") = "Notas de Serviço Emitidas - Analítico";
        auto a = rpt::New<arNFSesEmitidasAnalitico>();
        a->linhas = notas_;
        sub.Report = a;
    }
}

void arNFSesEmitidas::ReportEnd() {
    cLayoutRelatorio::ReportEnd();
    // Tells an incomplete run from an empty one: true if the rows never opened or if reading them
    // failed, false for a period that just has no notes. It has to be read before the reset below
    // drops the rows.
    interrompida_ = naoAbriu_ || (notas_ && notas_->Falhou());
    notas_.reset();
}

void cSubNFSesEmitidas::ReportEnd() {
    cLayoutRelatorio::ReportEnd();
    // The cursor lets go before the rows it walks are released. The outer report still holds its
    // own reference for its closing check.
    cursor_.Libera();
    linhas.reset();
}

// Builds title and value box from one description, with the same left and width, so that they
// cannot drift apart.
void cSubNFSesEmitidas::Colunas(rpt::Section& gh, rpt::Section& d, std::initializer_list<Coluna> colunas) {
    for (const Coluna& c : colunas) {
        const auto alinhamento =
            std::string_view(c.formato) == kFormatoNotas ? rpt::Alignment::Right : rpt::Alignment::Left;
        // Skips the three letters of the "txt" prefix: "txtISS" gives the label "lblISS". Field
        // names must therefore have such a prefix.
        Rotulo(gh, std::string("lbl") + (c.campo + 3), c.legenda, c.left, 40, c.width, 240, alinhamento, true);
        Caixa(d, c.campo, c.left, 5, c.width, c.formato, alinhamento);
    }
    Linha(gh, "linTitulos", 290, 0, kLarguraNotas);
    gh.Height = 340;
}

// Puts a total under its column when given the column's left and width. A count gets no format, so
// it is not shown with decimals.
rpt::TextBox& cSubNFSesEmitidas::Total(rpt::Section& gf, const char* nome, const char* campo, int left, int width,
                                       rpt::SummaryType tipo) {
    auto& t =
        Caixa(gf, nome, left, 60, width, tipo == rpt::SummaryType::Sum ? kFormatoNotas : "", rpt::Alignment::Right);
    t.DataField = campo;
    t.Summary = tipo;
    t.Font.Bold = true;
    return t;
}

arNFSesEmitidasAnalitico::arNFSesEmitidasAnalitico() : cSubNFSesEmitidas("arNFSesEmitidasAnalitico") {
    // The group comes first because Colunas writes the titles into its header, which is fetched by
    // name.
    AddGroup("GroupHeader1", "GroupFooter1");
    auto& gh = Sections("GroupHeader1");
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 540);
    Colunas(gh, d,
            {{"txtNumero", "Número", 0, 900, ""},
             {"txtEmissao", "Emissão", 1000, 1100, "dd/mm/yyyy"},
             {"txtCliente", "Cliente", 2200, 3800, ""},
             {"txtISS", "ISS", 6100, 1300, kFormatoNotas},
             {"txtRetFederais", "Ret. Federais", 7500, 1400, kFormatoNotas},
             {"txtValorTotal", "Valor Total", 9000, 1400, kFormatoNotas}});
    Rotulo(d, "lblServico", "Serviço", 0, 270, 900, 240, rpt::Alignment::Left, true);
    Caixa(d, "txtServico", 1000, 270, kLarguraNotas - 1000);
    // Invisible, so it may share the second line with the service text; FetchData still fills it.
    Caixa(d, "txtDesconto", 6100, 270, 1300, kFormatoNotas, rpt::Alignment::Right).Visible = false;
    auto& gf = Sections("GroupFooter1");
    Linha(gf, "linTotais", 20, 0, kLarguraNotas);
    Rotulo(gf, "lblTotais", "Totais", 0, 60, 2000, 240, rpt::Alignment::Left, true);
    Total(gf, "txtISSGeral", "txtISS", 6100, 1300);
    Total(gf, "txtRetFederaisGeral", "txtRetFederais", 7500, 1400);
    Total(gf, "txtValorTotalGeral", "txtValorTotal", 9000, 1400);
    gf.Height = 340;
}

void arNFSesEmitidasAnalitico::DataInitialize() {
    // These names have to match both the boxes of the layout and the fields that FetchData writes.
    DeclaraCampos({"txtNumero", "txtEmissao", "txtCliente", "txtISS", "txtRetFederais", "txtValorTotal", "txtServico",
                   "txtDesconto"});
    cursor_.Inicia(linhas, colItens);
}

void arNFSesEmitidasAnalitico::FetchData(bool& eof) {
    auto n = cursor_.Proxima<cDPConsultaNFSe>();
    // Returns without touching eof when the rows are used up; only a filled row sets it to false,
    // which keeps the run going.
    if (!n) return;
    Campo("txtNumero") = n->Numero;
    Campo("txtEmissao") = n->Emissao;
    Campo("txtCliente") = n->Tomador;
    Campo("txtISS") = n->ISS;
    Campo("txtRetFederais") = n->RetFederais;
    Campo("txtValorTotal") = n->ValorTotal;
    Campo("txtServico") = n->Servico;
    Campo("txtDesconto") = n->Desconto;
    eof = false;
}

arNFSesEmitidasSintetico::arNFSesEmitidasSintetico() : cSubNFSesEmitidas("arNFSesEmitidasSintetico") {
    AddGroup("GroupHeader1", "GroupFooter1");
    auto& gh = Sections("GroupHeader1");
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    Colunas(gh, d,
            {{"txtNumero", "Número", 0, 900, ""},
             {"txtEmissao", "Emissão", 1000, 1100, "dd/mm/yyyy"},
             {"txtCliente", "Cliente", 2200, 3200, ""},
             {"txtCNPJ", "CNPJ/CPF", 5500, 1900, ""},
             {"txtTelefone", "Telefone", 7500, 1600, ""},
             {"txtValorTotal", "Valor Total", 9200, 1200, kFormatoNotas}});
    auto& gf = Sections("GroupFooter1");
    Linha(gf, "linTotais", 20, 0, kLarguraNotas);
    Rotulo(gf, "lblQtdNotas", "Quantidade de Notas", 0, 60, 2000, 240, rpt::Alignment::Left, true);
    Total(gf, "txtQtdNotas", "txtNumero", 2100, 900, rpt::SummaryType::Count);
    Rotulo(gf, "lblValorTotalGeral", "Valor Total", 7500, 60, 1600, 240, rpt::Alignment::Right, true);
    Total(gf, "txtValorTotalGeral", "txtValorTotal", 9200, 1200);
    gf.Height = 340;
}

// Fourteen characters or more take the CNPJ mask, fewer the CPF one: "04252011000110" gives
// 04.252.011/0001-10 and "12345678909" gives 123.456.789-09. The length counts every character, so
// the number is expected as bare digits.
std::string arNFSesEmitidasSintetico::MascaraDocumento(const std::string& documento) {
    return rt::Format(rt::Variant(documento),
                      documento.size() > 13 ? "00\\.000\\.000\\/0000\\-00" : "000\\.000\\.000-00");
}

void arNFSesEmitidasSintetico::DataInitialize() {
    DeclaraCampos({"txtNumero", "txtEmissao", "txtCliente", "txtCNPJ", "txtTelefone", "txtValorTotal"});
    cursor_.Inicia(linhas, colItens);
}

void arNFSesEmitidasSintetico::FetchData(bool& eof) {
    // Same contract as in the detailed list: eof changes only when a note was read.
    auto n = cursor_.Proxima<cDPConsultaNFSe>();
    if (!n) return;
    Campo("txtNumero") = n->Numero;
    Campo("txtEmissao") = n->Emissao;
    Campo("txtCliente") = n->Tomador;
    Campo("txtCNPJ") = MascaraDocumento(n->CNPJTomador);
    // The layout's own "!(@@@)@@@@@-@@@@" put the digits of an eleven-digit
    // phone in the wrong places: the report phones' one rule instead.
    Campo("txtTelefone") = cUtlGeral().FormataTelefone(n->TelefoneTomador, 2);
    Campo("txtValorTotal") = n->ValorTotal;
    eof = false;
}

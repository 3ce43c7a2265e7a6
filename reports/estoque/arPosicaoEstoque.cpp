/*
 * Builds the stock position reports: a plain list, a grouped list, a count sheet and the reports
 * nested under their rows. Callers set the data source and options such as the quantity mask
 * before the run; DataInitialize prepares fields, captions and sums from them, and FetchData then
 * writes one row per call. Nesting works by creating a report, giving it its items and options,
 * and assigning it to the row's "SubReport1" control. The grouped list nests twice, since its
 * product rows carry sub-reports of their own. A column table common to the product layouts keeps
 * captions and boxes aligned, while the total boxes repeat its positions as plain numbers.
 */
#include <reports/estoque/arPosicaoEstoque.h>

#include <reports/vendas/ImpOrcamentoDetalhes.h>

#include <domain/estoque/cDPPosicaoEstoqueAgrupador.h>
#include <domain/estoque/cDPPosicaoEstoqueItem.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <rt/Error.h>
#include <rt/Format.h>

namespace {

// Width common to all layouts in this file; the heading rules run from 60 to 60 short of it, that
// is to 8940.
constexpr int kLarguraPosicao = 9000;
using A = rpt::Alignment;

// The product columns of the position lists.
const cLayoutEstoque::Coluna kColunasPosicao[] = {
    {"lblCodigo", "Código", "txtCodigo", 60, 1200, false},
    {"lblDescricao", "Descrição", "txtDescricao", 1300, 3000, false},
    {"lblUnidade", "UN", "txtUnidade", 4350, 500, false},
    {"lblMovimentacao", "Movimentação", "txtMovimentacao", 4900, 1300, true},
    {"lblEstoque", "Estoque", "txtEstoque", 6250, 1300, true},
    {"lblDiferenca", "Diferença", "txtDiferenca", 7650, 1300, true},
};

// The 6 is the length of kColunasPosicao and is repeated in CaixasPosicao and in the count sheet's
// loop. A new column means changing all of them, and moving one means moving the total boxes at
// 4900, 6250 and 7650 as well.
void LegendasPosicao(rpt::Section& s, int top) { cLayoutEstoque::Legendas(s, kColunasPosicao, 6, top); }
void CaixasPosicao(rpt::Section& s, int top) { cLayoutEstoque::Caixas(s, kColunasPosicao, 6, top); }

// The sub-report under a product: its address balances, else its
// traceability records, else nothing.
void DetalheDoProduto(rpt::SubReport& sub, const cDPPosicaoEstoqueItem& item, const std::string& mascara) {
    // The same control serves row after row, so it is cleared first. Otherwise a product with
    // neither addresses nor traceability would print the report left by the product before it.
    sub.Report.reset();
    // Addresses take precedence: a product with both kinds of detail prints only its addresses. A
    // null collection counts the same as an empty one.
    if (item.Enderecos && item.Enderecos->Count() > 0) {
        auto enderecos = rpt::New<arPosicaoEstoqueEnderecos>();
        enderecos->strCasasDecimais = mascara;
        enderecos->colItens = item.Enderecos;
        sub.Report = enderecos;
    } else if (item.Rastreabilidades && item.Rastreabilidades->Count() > 0) {
        auto rastros = rpt::New<impOrcamentoRastreabilidade>();
        rastros->colItens = item.Rastreabilidades;
        sub.Report = rastros;
    }
}

// Code, description, unit and the three quantities of one product (the
// movement and difference only with the analysis).
void CamposDoProduto(rpt::FieldList& campos, const cDPPosicaoEstoqueItem& item, const std::string& mascara,
                     bool movimentacao) {
    campos["txtCodigo"].Value = item.Codigo;
    campos["txtDescricao"].Value = item.Descricao;
    campos["txtUnidade"].Value = item.Unidade;
    campos["txtEstoque"].Value = cLayoutEstoque::Formata(item.Estoque, mascara);
    // The blank is written explicitly, so that without the analysis the two columns hold empty
    // text, not a formatted zero that would look like a result.
    campos["txtMovimentacao"].Value = movimentacao ? cLayoutEstoque::Formata(item.Movimentacao, mascara) : "";
    campos["txtDiferenca"].Value = movimentacao ? cLayoutEstoque::Formata(item.Diferenca, mascara) : "";
}

// Only 20 high, so callers place it in the last strip of the band or just above what follows. In
// the plain list it takes 280 to 300, the end of the detail; in the grouped one 300 to 320, above
// the totals at 340.
void SubReportAbaixo(rpt::Section& d, const char* nome, int top) {
    auto& sub = d.Add<rpt::SubReport>(nome);
    sub.Left = 0;
    sub.Top = top;
    sub.Width = kLarguraPosicao;
    sub.Height = 20;
}

} // namespace

// ---- the plain list

arPosicaoEstoque::arPosicaoEstoque() : cLayoutEstoque("arPosicaoEstoque") {
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    const int y = CabecalhoDadosObjeto(ph, kLarguraPosicao);
    LegendasPosicao(ph, y + 20);
    Linha(ph, "linColunas", y + 290, 60, kLarguraPosicao - 60);
    ph.Height = y + 320;
    RotulosDoFrameOcultos(ph);

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    CaixasPosicao(d, 20);
    SubReportAbaixo(d, "SubReport1", 280);

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraPosicao, false);

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 360);
    Linha(rf, "linTotal", 20, 4900, kLarguraPosicao - 60);
    Rotulo(rf, "lblTotal", "Total", 1300, 60, 1500, 240, A::Left, true);
    // Lefts and widths repeat the last three entries of kColunasPosicao, which puts each sum under
    // its column.
    Caixa(rf, "txtMovimentacaoTotal", 4900, 60, 1300, {}, A::Right).Font.Bold = true;
    Caixa(rf, "txtEstoqueTotal", 6250, 60, 1300, {}, A::Right).Font.Bold = true;
    Caixa(rf, "txtDiferencaTotal", 7650, 60, 1300, {}, A::Right).Font.Bold = true;
}

void arPosicaoEstoque::DataInitialize() {
    IniciaCabecalhoDadosObjeto({"txtCodigo", "txtDescricao", "txtUnidade", "txtMovimentacao", "txtEstoque",
                                "txtDiferenca", "txtMovimentacaoTotal", "txtEstoqueTotal", "txtDiferencaTotal"});
    // Both outcomes are assigned, not just the blank one, so the captions follow bolMovimentacao
    // as it stands for this run. The boxes and fields exist either way; only their text changes.
    Controle<rpt::Label>("lblMovimentacao").Caption = bolMovimentacao ? "Movimentação" : "";
    Controle<rpt::Label>("lblDiferenca").Caption = bolMovimentacao ? "Diferença" : "";
    movimentacao_ = estoque_ = diferenca_ = 0;
    // Starting values for the footer, which stay as they are when no item arrives: a zero in the
    // mask for the stock, blank for the two sums that need the analysis.
    Campo("txtEstoqueTotal") = Formata(0, strCasasDecimais);
    Campo("txtMovimentacaoTotal") = bolMovimentacao ? Formata(0, strCasasDecimais) : "";
    Campo("txtDiferencaTotal") = bolMovimentacao ? Formata(0, strCasasDecimais) : "";
    cursor_.Inicia(linhas, colItens);
}

void arPosicaoEstoque::FetchData(bool& eof) {
    auto item = cursor_.Proxima<cDPPosicaoEstoqueItem>();
    // Leaving without touching eof is how the end of the data is signalled; eof becomes false only
    // after a complete row.
    if (!item) return;
    CamposDoProduto(Fields, *item, strCasasDecimais, bolMovimentacao);
    // The mask goes into the sum as well as into the printed text. The total field is rewritten
    // per item, so the footer finds the sum up to the last one.
    estoque_ = Soma(estoque_, item->Estoque, strCasasDecimais);
    Campo("txtEstoqueTotal") = Formata(estoque_, strCasasDecimais);
    // Skipped without the analysis, which leaves the blanks from DataInitialize in the footer.
    if (bolMovimentacao) {
        movimentacao_ = Soma(movimentacao_, item->Movimentacao, strCasasDecimais);
        diferenca_ = Soma(diferenca_, item->Diferenca, strCasasDecimais);
        Campo("txtMovimentacaoTotal") = Formata(movimentacao_, strCasasDecimais);
        Campo("txtDiferencaTotal") = Formata(diferenca_, strCasasDecimais);
    }
    DetalheDoProduto(Controle<rpt::SubReport>("SubReport1"), *item, strCasasDecimais);
    eof = false;
}

// Lets go of the cursor's source and the stream as well as what the base releases, so a preview
// kept open does not hold them.
void arPosicaoEstoque::ReportEnd() {
    cLayoutEstoque::ReportEnd();
    cursor_.Libera();
    linhas.reset();
}

// ---- grouped

arPosicaoEstoqueAgrupado::arPosicaoEstoqueAgrupado() : cLayoutEstoque("arPosicaoEstoqueAgrupado") {
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    ph.Height = CabecalhoDadosObjeto(ph, kLarguraPosicao) + 40;
    RotulosDoFrameOcultos(ph);

    // One detail band is one whole group: title at 40, product list at 300, totals at 340. These
    // total boxes belong to the group; those ending in "Geral" sit in the report footer and cover
    // the groups so far.
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 640);
    Caixa(d, "txtCodigoAgrupador", 60, 40, 1200).Font.Bold = true;
    Caixa(d, "txtAgrupador", 1300, 40, 6000).Font.Bold = true;
    SubReportAbaixo(d, "SubReport1", 300);
    Rotulo(d, "lblTotalGrupo", "Total", 1300, 340, 1500, 240, A::Left, true);
    Caixa(d, "txtMovimentacaoTotal", 4900, 340, 1300, {}, A::Right).Font.Bold = true;
    Caixa(d, "txtEstoqueTotal", 6250, 340, 1300, {}, A::Right).Font.Bold = true;
    Caixa(d, "txtDiferencaTotal", 7650, 340, 1300, {}, A::Right).Font.Bold = true;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraPosicao, false);

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 360);
    Linha(rf, "linTotalGeral", 20, 4900, kLarguraPosicao - 60);
    Rotulo(rf, "lblTotalGeral", "Total Geral", 1300, 60, 1500, 240, A::Left, true);
    Caixa(rf, "txtMovimentacaoTotalGeral", 4900, 60, 1300, {}, A::Right).Font.Bold = true;
    Caixa(rf, "txtEstoqueTotalGeral", 6250, 60, 1300, {}, A::Right).Font.Bold = true;
    Caixa(rf, "txtDiferencaTotalGeral", 7650, 60, 1300, {}, A::Right).Font.Bold = true;
}

void arPosicaoEstoqueAgrupado::DataInitialize() {
    IniciaCabecalhoDadosObjeto({"txtCodigoAgrupador", "txtAgrupador", "txtMovimentacaoTotal", "txtEstoqueTotal",
                                "txtDiferencaTotal", "txtMovimentacaoTotalGeral", "txtEstoqueTotalGeral",
                                "txtDiferencaTotalGeral"});
    // Only the grand totals get starting values. The group totals are written with each group, and
    // without groups no detail band needs them.
    movimentacao_ = estoque_ = diferenca_ = 0;
    Campo("txtEstoqueTotalGeral") = Formata(0, strCasasDecimais);
    Campo("txtMovimentacaoTotalGeral") = bolMovimentacao ? Formata(0, strCasasDecimais) : "";
    Campo("txtDiferencaTotalGeral") = bolMovimentacao ? Formata(0, strCasasDecimais) : "";
    cursor_.Inicia(linhas, colItens);
}

void arPosicaoEstoqueAgrupado::FetchData(bool& eof) {
    auto grupo = cursor_.Proxima<cDPPosicaoEstoqueAgrupador>();
    if (!grupo) return;
    Campo("txtCodigoAgrupador") = grupo->Codigo;
    Campo("txtAgrupador") = grupo->Descricao;
    // Each group gets a fresh list with the options copied from this layout, as the nested report
    // has no other way to know the mask or whether to show the analysis.
    auto detalhe = rpt::New<arPosicaoEstoqueAgrupadoDetalhe>();
    detalhe->bolMovimentacao = bolMovimentacao;
    detalhe->strCasasDecimais = strCasasDecimais;
    // A streamed group passes its lines on without collecting them first; a group without Linhas
    // gives its ready collection. The nested report takes either through its cursor.
    if (grupo->Linhas)
        detalhe->linhas = grupo->Linhas;
    else
        detalhe->colItens = grupo->Itens;
    Controle<rpt::SubReport>("SubReport1").Report = detalhe;
    // Taken from the group object, not added up from the products: the nested list has only just
    // been created here and has read nothing yet. The totals must therefore be filled before the
    // group is handed over.
    Campo("txtEstoqueTotal") = Formata(grupo->EstoqueTotal, strCasasDecimais);
    Campo("txtMovimentacaoTotal") = bolMovimentacao ? Formata(grupo->MovimentacaoTotal, strCasasDecimais) : "";
    Campo("txtDiferencaTotal") = bolMovimentacao ? Formata(grupo->DiferencaTotal, strCasasDecimais) : "";
    estoque_ = Soma(estoque_, grupo->EstoqueTotal, strCasasDecimais);
    Campo("txtEstoqueTotalGeral") = Formata(estoque_, strCasasDecimais);
    if (bolMovimentacao) {
        movimentacao_ = Soma(movimentacao_, grupo->MovimentacaoTotal, strCasasDecimais);
        diferenca_ = Soma(diferenca_, grupo->DiferencaTotal, strCasasDecimais);
        Campo("txtMovimentacaoTotalGeral") = Formata(movimentacao_, strCasasDecimais);
        Campo("txtDiferencaTotalGeral") = Formata(diferenca_, strCasasDecimais);
    }
    eof = false;
}

void arPosicaoEstoqueAgrupado::ReportEnd() {
    cLayoutEstoque::ReportEnd();
    cursor_.Libera();
    linhas.reset();
    // The last group's list holds the walk (and, were it left unfinished,
    // the cursor's connection) while the preview stays open.
    Controle<rpt::SubReport>("SubReport1").Report.reset();
}

arPosicaoEstoqueAgrupadoDetalhe::arPosicaoEstoqueAgrupadoDetalhe() : cLayoutEstoque("arPosicaoEstoqueAgrupadoDetalhe") {
    // The captions sit in a group header so that they come once above each group's products. The
    // footer stays without content because the group's totals are printed by the parent's band.
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    LegendasPosicao(gh, 20);
    Linha(gh, "linColunas", 270, 60, kLarguraPosicao - 60);
    gh.Height = 300;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    CaixasPosicao(d, 20);
    SubReportAbaixo(d, "SubReport1", 280);
}

void arPosicaoEstoqueAgrupadoDetalhe::DataInitialize() {
    // Declares product fields only: neither header data nor totals belong to this nested list.
    DeclaraCampos({"txtCodigo", "txtDescricao", "txtUnidade", "txtMovimentacao", "txtEstoque", "txtDiferenca"});
    Controle<rpt::Label>("lblMovimentacao").Caption = bolMovimentacao ? "Movimentação" : "";
    Controle<rpt::Label>("lblDiferenca").Caption = bolMovimentacao ? "Diferença" : "";
    cursor_.Inicia(linhas, colItens);
}

void arPosicaoEstoqueAgrupadoDetalhe::FetchData(bool& eof) {
    auto item = cursor_.Proxima<cDPPosicaoEstoqueItem>();
    if (!item) return;
    CamposDoProduto(Fields, *item, strCasasDecimais, bolMovimentacao);
    // Second level of nesting: the product's own addresses or traceability hang under its line
    // inside the group's list.
    DetalheDoProduto(Controle<rpt::SubReport>("SubReport1"), *item, strCasasDecimais);
    eof = false;
}

// ---- address balances

arPosicaoEstoqueEnderecos::arPosicaoEstoqueEnderecos() : cLayoutEstoque("arPosicaoEstoqueEnderecos") {
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    Rotulo(gh, "lblEnderecoEstoque", "Endereço de Estoque", 1300, 0, 3000, 220, A::Left, true).Font.Size = 7;
    // Heading and balance box use left 6250 and width 1300, those of the "Estoque" column, so the
    // address balances line up under the product's stock.
    Rotulo(gh, "lblQuantidade", "Quantidade", 6250, 0, 1300, 220, A::Right, true).Font.Size = 7;
    gh.Height = 230;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 230);
    Caixa(d, "txtCodigoEndereco", 1300, 0, 600);
    Caixa(d, "txtDescricaoEndereco", 1950, 0, 3500);
    Caixa(d, "txtSaldo", 6250, 0, 1300, {}, A::Right);
}

void arPosicaoEstoqueEnderecos::DataInitialize() {
    DeclaraCampos({"txtCodigoEndereco", "txtDescricaoEndereco", "txtSaldo"});
    // Takes no stream, only the collection that DetalheDoProduto has already found to be
    // non-empty.
    cursor_.Inicia(colItens);
}

void arPosicaoEstoqueEnderecos::FetchData(bool& eof) {
    auto saldo = cursor_.Proxima<cDPSaldoEnderecoEstoque>();
    if (!saldo) return;
    Campo("txtCodigoEndereco") = saldo->CodigoEnderecoEstoque;
    Campo("txtDescricaoEndereco") = saldo->DescricaoEnderecoEstoque;
    Campo("txtSaldo") = Formata(saldo->Saldo, strCasasDecimais);
    eof = false;
}

// ---- the count sheet

arPosicaoEstoqueConferencia::arPosicaoEstoqueConferencia() : cLayoutEstoque("arPosicaoEstoqueConferencia") {
    DocumentName = "Conferência de Posição de Estoque ";
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    // The header block starts at 60, so that offset is added to its height to get the y from which
    // captions and rule are placed.
    const int y = 60 + BlocoCabecalho(ph, 60, kLarguraPosicao);
    LegendasPosicao(ph, y + 60);
    Linha(ph, "linColunas", y + 320, 60, kLarguraPosicao - 60);
    ph.Height = y + 360;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 420);
    // Only code, description and unit get text boxes; the remaining three columns become frames in
    // the loop below.
    Caixas(d, kColunasPosicao, 3, 60);
    for (int i = 3; i < 6; ++i) {
        const auto& c = kColunasPosicao[i];
        // Skipping three characters drops the "txt" prefix: "txtEstoque" gives "shpEstoque". The
        // frame starts 50 further right and is 50 narrower, so its right edge stays on the
        // column's: 6250 + 50 + 1250 = 7550.
        Moldura(d, std::string("shp") + (c.campo + 3), c.left + 50, 20, c.width - 50, 320);
    }
    SubReportAbaixo(d, "SubReport1", 380);

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraPosicao, true);
}

void arPosicaoEstoqueConferencia::DataInitialize() {
    const cDPRelatorio& cab = Cabecalho();
    // Unlike the other top-level layouts here, this one builds its header in steps, because it
    // also passes the chosen filters. The fields are declared before the header data and the
    // current date are written.
    MontaCabecalho(true, cab.Relatorio, DPRelatorio->ColecaoFiltros());
    DeclaraCampos({"txtCodigo", "txtDescricao", "txtUnidade", "txtDataAtual", "txtMarca"});
    PreencheCabecalhoDadosObjeto(cab);
    Campo("txtDataAtual") = rt::Format(rt::Variant(rt::Today()), "dd/mm/yyyy");
    cursor_.Inicia(linhas, colItens);
}

void arPosicaoEstoqueConferencia::ReportEnd() {
    cLayoutEstoque::ReportEnd();
    cursor_.Libera();
    linhas.reset();
}

void arPosicaoEstoqueConferencia::FetchData(bool& eof) {
    auto item = cursor_.Proxima<cDPPosicaoEstoqueItem>();
    if (!item) return;
    // Only the identifying fields are filled. The stock quantity is not shown on this sheet, so
    // the person counting does not see the expected figure.
    Campo("txtCodigo") = item->Codigo;
    Campo("txtDescricao") = item->Descricao;
    Campo("txtUnidade") = item->Unidade;
    auto& sub = Controle<rpt::SubReport>("SubReport1");
    // Cleared for every product, so one without batches does not repeat the batches of the product
    // above.
    sub.Report.reset();
    if (item->Lotes()->Count() > 0) {
        auto lotes = rpt::New<arPosicaoEstoqueLote>();
        lotes->strCasasDecimais = strCasasDecimais;
        lotes->colItens = item->Lotes();
        sub.Report = lotes;
    }
    eof = false;
}

// ---- batches, four a row

arPosicaoEstoqueLote::arPosicaoEstoqueLote() : cLayoutEstoque("arPosicaoEstoqueLote") {
    // Four boxes 40 twips apart between the ends of the page's heading rule
    // (60 to kLarguraPosicao - 60). A box's captions one under the other,
    // each with its value after it: the two dates of a batch do not fit one
    // line of a box of this width two blanks apart.
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 920);
    constexpr int entre = 40;
    // (9000 - 120 - 3 * 40) / 4 = 2190. The boxes start at 60, 2290, 4520 and 6750, and the last
    // one ends at 8940, level with the heading rule.
    constexpr int largura = (kLarguraPosicao - 120 - 3 * entre) / 4;
    for (int i = 1; i <= 4; ++i) {
        const int x = 60 + (i - 1) * (largura + entre);
        const std::string n = std::to_string(i);
        Moldura(d, "shpLote" + n, x, 20, largura, 860);
        const struct {
            const char* rotulo;
            const char* legenda;
            const char* campo;
            int top;
        } linhas[] = {{"lblLote", "Lote", "NumeroLote", 40},
                      {"lblQtde", "Qtde:", "Quantidade", 240},
                      {"lblFab", "Fab.:", "Fabricacao", 440},
                      {"lblVenc", "Venc.:", "Vencimento", 640}};
        for (const auto& l : linhas) {
            // Caption and value share one line: the caption takes x + 40 to x + 490, the value
            // goes on from there for 2190 - 530 = 1660 and stops 40 short of the frame. The slot
            // number at the end of each name is what ties the box to its field.
            Rotulo(d, l.rotulo + n, l.legenda, x + 40, l.top, 450, 200).Font.Size = 7;
            Caixa(d, l.campo + n, x + 490, l.top, largura - 530, {}, rpt::Alignment::Left, 200).Font.Size = 7;
        }
    }
}

void arPosicaoEstoqueLote::DataInitialize() {
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        // Gives sixteen fields, NumeroLote1 to Vencimento4, matching the box names made in the
        // constructor.
        for (const char* campo : {"NumeroLote", "Quantidade", "Fabricacao", "Vencimento"}) Fields.Add(campo + n);
    }
    // This layout walks by position instead of with a cursor, so the position and the state of the
    // closing row have to be reset for each run.
    proximo_ = 1;
    ultimaLinha_ = 0;
    linhaVaziaFeita_ = false;
}

void arPosicaoEstoqueLote::FetchData(bool& eof) {
    const int32_t total = colItens ? colItens->Count() : 0;
    auto data = [](rt::Date d) { return d.IsZero() ? std::string("  /  /    ") : rt::Format(rt::Variant(d), "dd/mm/yyyy"); };
    // With 6 batches the rows hold 4 and 2, and an empty row follows; with 5 the second row holds
    // 1 and the report ends there. Without batches ultimaLinha_ is still 0, so no row prints at
    // all.
    if (proximo_ > total) {
        // The extra empty row after a last row of two to four batches.
        if (ultimaLinha_ < 2 || linhaVaziaFeita_) return;
        linhaVaziaFeita_ = true;
    }
    int nestaLinha = 0;
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        std::shared_ptr<cDPLote> lote;
        // Batches are looked up by the text of their position, "1", "2" and so on, so the
        // collection must be keyed that way without gaps. The position advances only while batches
        // remain; later slots of the row keep a null pointer.
        if (proximo_ <= total) lote = colItens->ItemAs<cDPLote>(rt::Variant(std::to_string(proximo_++)));
        Campo("Quantidade" + n) = std::string(" ");
        if (lote) {
            ++nestaLinha;
            Campo("NumeroLote" + n) = lote->NumeroLote;
            Campo("Fabricacao" + n) = data(lote->DataFabricacao);
            Campo("Vencimento" + n) = data(lote->DataVencimento);
        } else {
            // Unused slots have to be overwritten, since the fields would otherwise still carry
            // the batches of the row before.
            Campo("NumeroLote" + n) = std::string(" ");
            Campo("Fabricacao" + n) = std::string("  /  /    ");
            Campo("Vencimento" + n) = std::string("  /  /    ");
        }
    }
    // The empty row does not change ultimaLinha_, so the count alone would ask for it again and
    // again; linhaVaziaFeita_ is what ends the run on the next call.
    if (nestaLinha > 0) ultimaLinha_ = nestaLinha;
    eof = false;
}

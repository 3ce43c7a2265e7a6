/*
 * Lays out and fills the commission report and the list of uncommissioned sales nested in its
 * footer. The constructors build the sections from column tables, and the same table gives
 * captions and detail boxes, so headings and figures stay in line. On a run, DataInitialize puts a
 * stream or a collection behind cursor_, FetchData copies one row at a time into named fields, and
 * ReportEnd lets the sources go. The main layout's DataInitialize also creates the nested layout
 * and hands it its rows. Field names tie the tables, DeclaraCampos and FetchData together, so a
 * renamed field must change in all three.
 */
#include <reports/comissoes/ar_RelMovComissaoParticipante.h>

#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/comissao/dtoRelComissaoParticipanteItem.h>
#include <domain/comissao/dtoRelVendaNaoComissionada.h>

#include <rt/Error.h>
#include <rt/Format.h>

#include <vector>

namespace {

constexpr int kLarguraComissao = 16100;  // landscape A4 within margins of 360
constexpr const char* kData = "dd/MM/yyyy";

// One column of a listing, used twice by GrupoEColunas: for the caption in the group header and
// for the box in the detail. Its left is not given in the tables; Lado works it out from the
// widths before it.
struct ColunaComissao {
    const char* campo;
    const char* legenda;
    int width;
    const char* formato = "";
    bool direita = false;
    int left = 0;
};

// The columns side by side from the margin, 40 twips apart; a text aligned
// left after a figure aligned right 100 after it (client 0 and "MERCADO
// SILVA" do not read "0MERCADO SILVA").
std::vector<ColunaComissao> Lado(std::vector<ColunaComissao> cols) {
    int left = 60;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        // The 60 comes on top of the usual 40. In ColunasComissao, IdCliente starts at 7700 and is
        // 930 wide, so NomeCliente starts at 7700 + 930 + 40 + 60 = 8730.
        if (i > 0 && cols[i - 1].direita && !cols[i].direita) left += 60;
        cols[i].left = left;
        left += cols[i].width + 40;
    }
    return cols;
}

// Twelve columns inside the landscape sheet: the description and the client
// name narrower than in the listing of sales without commission, whose
// eleven hold a 30-character client name.
const std::vector<ColunaComissao>& ColunasComissao() {
    // Built on the first call and kept for the life of the program, so the references Coluna
    // returns stay valid. The last column starts at 14770 and ends at 16020, inside the 16100 of
    // kLarguraComissao; a wider column must take its room from another.
    static const std::vector<ColunaComissao> cols = Lado({
        {"DataEmissao", "Data", 950, kData},
        {"Grupo", "Grupo", 800},
        {"Identificador", "Código", 1000},
        {"Descricao", "Descrição", 2600},
        {"QuantidadeVenda", "Qtde", 800, "", true},
        {"ValorVenda", "Vlr. Venda", 1250, cLayoutRelatorio::FormatoValorCurto, true},
        {"IdCliente", "Id. Cliente", 930, "", true},
        {"NomeCliente", "Nome Cliente", 2700},
        {"Municipio", "Município", 1700},
        {"UF", "UF", 400},
        {"PercentualComissao", "% Comissão", 1080, cLayoutRelatorio::FormatoValorCurto, true},
        {"ValorComissao", "Vlr. Comissão", 1250, cLayoutRelatorio::FormatoValorCurto, true},
    });
    return cols;
}

const std::vector<ColunaComissao>& ColunasNaoComissionadas() {
    // With the gaps of Lado, UF starts at 15680 and ends at 16080, which leaves 20 of the 16100.
    // Any widening here has to be made up in another column.
    static const std::vector<ColunaComissao> cols = Lado({
        {"DataEmissao", "Data", 950, kData},
        {"NumeroNota", "Numero da Nota", 1500},
        {"Grupo", "Grupo", 800},
        {"Produto", "Produto", 1000},
        {"Descricao", "Descrição", 2900},
        {"QuantidadeVenda", "Qtde Venda", 1080, "", true},
        {"ValorVenda", "Vlr. Venda", 1250, cLayoutRelatorio::FormatoValorCurto, true},
        {"IdCliente", "Id. Cliente", 930, "", true},
        {"NomeCliente", "Nome Cliente", 3050},
        {"Municipio", "Município", 1700},
        {"UF", "UF", 400},
    });
    return cols;
}

// The frame's section builders, for the helpers below.
rpt::Alignment Alinha(const ColunaComissao& c) { return c.direita ? rpt::Alignment::Right : rpt::Alignment::Left; }

// The group header: the group's text, then the column captions under it;
// the detail with the columns' fields.
void GrupoEColunas(rpt::Section& cabecalho, rpt::Section& detalhe, const std::vector<ColunaComissao>& colunas) {
    // Created without text: FetchData of either layout finds the label by this name and writes the
    // group into it.
    auto& grupo = cLayoutRelatorio::Rotulo(cabecalho, "lblAgrupador", "", 60, 60, 9000, 260, rpt::Alignment::Left, true);
    grupo.Font.Size = 9;
    for (const ColunaComissao& c : colunas)
        cLayoutRelatorio::Rotulo(cabecalho, std::string("lbl") + c.campo, c.legenda, c.left, 380, c.width, 240,
                                 Alinha(c), true);
    cLayoutRelatorio::Linha(cabecalho, "linColunas", 620, 60, kLarguraComissao - 60);
    cabecalho.Height = 680;
    // The box takes the name of the field it shows, which is why campo must match the name
    // declared and filled by the layout.
    for (const ColunaComissao& c : colunas) cLayoutRelatorio::Caixa(detalhe, c.campo, c.left, 20, c.width, c.formato, Alinha(c));
    detalhe.Height = 280;
}

// Finds a column of the commission listing by its field name, so that a total can be placed under
// it. The text must be spelled as in the table: an unknown name gives a column of left 0 and width
// 0, and the total would not stand under any figures.
const ColunaComissao& Coluna(const char* campo) {
    for (const ColunaComissao& c : ColunasComissao())
        if (std::string(c.campo) == campo) return c;
    static const ColunaComissao nenhuma{};
    return nenhuma;
}

} // namespace

// --- the sales without commission ---

ar_VendaNaoComissionada::ar_VendaNaoComissionada() : cLayoutRelatorio("ar_VendaNaoComissionada") {
    // The group breaks on the Agrupador field, which FetchData fills with the seller's code and
    // name. AddGroup creates the footer along with the header; it prints no totals here and serves
    // as a gap of 120 between sellers.
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1", "Agrupador");
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail");
    GrupoEColunas(gh, d, ColunasNaoComissionadas());
    Sections("GroupFooter1").Height = 120;
}

void ar_VendaNaoComissionada::DataInitialize() {
    DeclaraCampos({"DataEmissao", "NumeroNota", "Produto", "Descricao", "QuantidadeVenda", "ValorVenda", "IdCliente",
                   "NomeCliente", "Municipio", "UF", "Agrupador", "Grupo"});
    // Forgets the last group of an earlier run, so that the first row writes its caption again.
    grupo_.clear();
    if (linhas)
        cursor_.Inicia(std::move(linhas));
    else
        cursor_.IniciaPorPosicao(colecao);
}

void ar_VendaNaoComissionada::FetchData(bool& eof) {
    auto v = cursor_.Proxima<dtoRelVendaNaoComissionada>();
    // No more rows: eof is left as the engine passed it, and that ends the data. It is set to
    // false on the last line, once a whole row has been copied.
    if (!v) return;
    const std::string grupo = Juntos({CodigoOuNada(v->CodigoFuncionario), v->NomeFuncionario}, " - ");
    // The same text is the label's caption and the group's key, so the rows of one seller have to
    // arrive together; a seller coming back later would open a second group. The label is touched
    // only when the text changes.
    if (grupo != grupo_) {
        grupo_ = grupo;
        Controle<rpt::Label>("lblAgrupador").Caption = grupo;
    }
    Campo("Agrupador") = grupo;
    Campo("DataEmissao") = v->DataEmissao;
    Campo("NumeroNota") = v->NumeroNota;
    Campo("Grupo") = v->GrupoProduto;
    Campo("Produto") = v->CodigoProduto;
    Campo("Descricao") = v->DescricaoProduto;
    Campo("QuantidadeVenda") = v->Quantidade;
    Campo("ValorVenda") = v->Valor;
    Campo("IdCliente") = v->CodigoCliente;
    Campo("NomeCliente") = v->NomeCliente;
    Campo("Municipio") = v->Municipio;
    Campo("UF") = v->UF;
    eof = false;
}

void ar_VendaNaoComissionada::ReportEnd() { cursor_.Libera(); }

// --- the participants' commission ---

ar_RelMovComissaoParticipante::ar_RelMovComissaoParticipante() : cLayoutRelatorio("ar_RelMovComissaoParticipante") {
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader");
    // The header block returns the height it took, and the rule and the section's height follow
    // from it, so a taller block pushes them down without other changes.
    const int y = 60 + BlocoCabecalhoPeriodo(ph, 60, kLarguraComissao);
    Linha(ph, "linCabecalho", y, 60, kLarguraComissao - 60);
    ph.Height = y + 40;

    auto& gh = AddGroup("GroupHeader1", "GroupFooter1", "Agrupador");
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail");
    GrupoEColunas(gh, d, ColunasComissao());

    auto& gf = Sections("GroupFooter1");
    Linha(gf, "linTotalGrupo", 20, 60, kLarguraComissao - 60);
    Rotulo(gf, "lblTotalGrupo", "Total do grupo", 60, 60, 2000, 240, rpt::Alignment::Left, true);
    // Each total ends where its column's figures end, 600 wider to their left.
    const auto totalDe = [&](rpt::Section& s, const char* nome, const char* campo, int top) -> rpt::TextBox& {
        const ColunaComissao& c = Coluna(campo);
        // The box is moved left and widened by the same 600, which keeps its right edge. For
        // ValorVenda, a column from 6410 to 7660, the total runs from 5810 to 7660, leaving room
        // for a sum longer than any one figure.
        return Caixa(s, nome, c.left - 600, top, c.width + 600, FormatoValorCurto, rpt::Alignment::Right);
    };
    // Adds a bold sum of campo. The field summed and the column it stands under are the same
    // unless coluna is given, as for ValorTotalGeral, which has no column of its own and goes
    // under ValorVenda.
    const auto soma = [&](rpt::Section& s, const char* nome, const char* campo, int top,
                          const char* coluna = nullptr) -> rpt::TextBox& {
        auto& t = totalDe(s, nome, coluna ? coluna : campo, top);
        t.DataField = campo;
        t.Summary = rpt::SummaryType::Sum;
        t.Font.Bold = true;
        return t;
    };
    soma(gf, "txtTotalVendaGrupo", "ValorVenda", 60);
    soma(gf, "txtTotalComissaoGrupo", "ValorComissao", 60);
    // Divides the two sums instead of averaging the lines' shares, so larger sales weigh more.
    // Commissions of 10 and 2 on sales of 200 and 100 give 12 over 300, that is 4 per cent, where
    // the mean of 5 and 2 would be 3.5.
    auto& perc = totalDe(gf, "txtPercentualGrupo", "PercentualComissao", 60);
    perc.DataField = "ValorComissao";
    perc.RatioDivisor = "ValorVenda";
    perc.Summary = rpt::SummaryType::Ratio;
    perc.Font.Bold = true;
    gf.Height = 380;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter");
    RodapePadrao(pf, Rodape::Rotulo, kLarguraComissao, true, "Página:");

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter");
    Linha(rf, "linTotais", 20, 60, kLarguraComissao - 60);
    Rotulo(rf, "lblTotalComissao", "Total Comissão do participante", 60, 80, 3200, 240, rpt::Alignment::Left, true);
    soma(rf, "txtTotalComissao", "ValorComissao", 80);
    Rotulo(rf, "lblTotalVendas", "Total Vendas", 60, 340, 3200, 240, rpt::Alignment::Left, true);
    soma(rf, "txtTotalVendas", "ValorTotalGeral", 340, "ValorVenda");
    Linha(rf, "linNaoComissionadas", 640, 60, kLarguraComissao - 60);
    Rotulo(rf, "lblVendasNaoComissionadas", "Vendas Não Comissionadas", 60, 700, 4000, 260, rpt::Alignment::Left,
           true)
        .Font.Size = 9;
    // Holds no layout yet: DataInitialize attaches one when there are sales to list. It starts at
    // 1000, under its title at 700, and the closing rule at 1080 comes after it.
    auto& sub = rf.Add<rpt::SubReport>("SubVendasNaoComissionada");
    sub.Left = 0;
    sub.Top = 1000;
    sub.Width = kLarguraComissao;
    sub.Height = 40;
    Linha(rf, "linFimNaoComissionadas", 1080, 60, kLarguraComissao - 60);
    rf.Height = 1120;
}

void ar_RelMovComissaoParticipante::DataInitialize() {
    // Checked before anything else, because the captions, both sources and the nested layout are
    // all read from the request.
    if (!dtoRelatorio) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(false, "Relatório Comissão Participante");
    DeclaraCampos({"DataEmissao", "Identificador", "Descricao", "QuantidadeVenda", "ValorVenda", "IdCliente",
                   "NomeCliente", "Municipio", "UF", "PercentualComissao", "ValorComissao", "Agrupador", "Grupo",
                   "ValorTotalGeral"});
    Controle<rpt::Label>("lblPeriodoInicio").Caption = "De " + rt::Format(rt::Variant(dtoRelatorio->DataInicio), kData);
    Controle<rpt::Label>("lblPeriodoFim").Caption = "Até " + rt::Format(rt::Variant(dtoRelatorio->DataFinal), kData);

    // The stream, counted before its first row, or the collection.
    std::shared_ptr<LinhasRelatorio> naoComissionadas = std::move(dtoRelatorio->linhasNaoComissionadas);
    auto colecao = naoComissionadas ? nullptr : dtoRelatorio->VendasNaoComissionadas();
    // A count of 0 and a missing collection both give false. When a stream came with the request
    // the collection is not asked for at all, and colecao stays null.
    const bool ha = naoComissionadas ? naoComissionadas->Count() > 0 : colecao && colecao->Count() > 0;
    // Set on each run in both directions, so a run with such sales shows the title again after one
    // without.
    Controle("lblVendasNaoComissionadas").Visible = ha;
    Controle("linNaoComissionadas").Visible = ha;
    auto& sub = Controle<rpt::SubReport>("SubVendasNaoComissionada");
    // Drops what an earlier run may have left, since the block below attaches a new layout only
    // when there are rows.
    sub.Report.reset();
    if (ha) {
        auto layout = rpt::New<ar_VendaNaoComissionada>();
        // One of the two sources is null here, and the nested layout's own DataInitialize prefers
        // the stream.
        layout->linhas = std::move(naoComissionadas);
        layout->colecao = colecao;
        sub.Report = layout;
    }
    grupo_.clear();
    // The request's stream, taken off it so that its rows go once printed,
    // or its collection.
    linhas_ = std::move(dtoRelatorio->linhas);
    if (linhas_)
        cursor_.Inicia(linhas_);
    else
        cursor_.IniciaPorPosicao(dtoRelatorio->Itens());
}

void ar_RelMovComissaoParticipante::Format(rpt::Section& section) {
    // Called for the sections of the report, but acts on the footer alone, where the nested layout
    // would start reading its stream. Without a stream linhas_ is null, and the nested layout
    // stays.
    if (section.Kind() == rpt::SectionKind::ReportFooter && linhas_ && linhas_->Falhou())
        Controle<rpt::SubReport>("SubVendasNaoComissionada").Report.reset();
}

void ar_RelMovComissaoParticipante::FetchData(bool& eof) {
    auto i = cursor_.Proxima<dtoRelComissaoParticipanteItem>();
    if (!i) return;
    const std::string grupo = Juntos({i->IdAgrupador1, i->DescAgrupador1}, " - ");
    if (grupo != grupo_) {
        grupo_ = grupo;
        Controle<rpt::Label>("lblAgrupador").Caption = grupo;
    }
    Campo("Agrupador") = grupo;
    Campo("DataEmissao") = i->DataEmissao;
    Campo("Grupo") = i->GrupoProduto;
    Campo("Identificador") = i->IdAgrupador2;
    Campo("Descricao") = i->DescAgrupador2;
    Campo("QuantidadeVenda") = i->QuantidadeVenda;
    Campo("ValorVenda") = i->ValorVenda;
    Campo("IdCliente") = i->IdCliente;
    Campo("NomeCliente") = i->NomeCliente;
    Campo("Municipio") = i->Municipio;
    Campo("UF") = i->UF;
    const double venda = i->ValorVenda.ToDouble();
    // A commission of 5 on a sale of 200 gives 2.5. The test also keeps a sale of 0 from being
    // divided by, and a return of -200 with -5 from showing as a positive 2.5.
    Campo("PercentualComissao") = venda > 0 ? i->ValorComissaoParticipante.ToDouble() / venda * 100 : 0.0;
    Campo("ValorComissao") = i->ValorComissaoParticipante;
    // The value of ValorVenda under a second name: the group footer sums the one and the report
    // footer the other.
    Campo("ValorTotalGeral") = i->ValorVenda;
    eof = false;
}

void ar_RelMovComissaoParticipante::ReportEnd() {
    // Takes the nested layout off its control, then empties the cursor and drops the member's hold
    // on the stream, so a finished report does not keep its rows' sources.
    Controle<rpt::SubReport>("SubVendasNaoComissionada").Report.reset();
    cursor_.Libera();
    linhas_.reset();
}

/*
 * Lays out and feeds two nested layouts: a supplier master whose detail band holds a sub-report,
 * and the invoice list printed inside it. One column table drives the headings, the detail boxes
 * and the fields of the invoice list, while the totals table points into it by index. Running sums
 * are kept as numbers and published to the bound fields after each addition, so DataInitialize
 * must have sized them before Soma is called.
 */
#include <reports/entradas/cLayoutEntradasFornecedor.h>

#include <rt/Convert.h>

namespace {

// The frame's section builders, for the static helper.
rpt::Alignment AlinhamentoEntrada(const ColunaEntrada& c) {
    return c.direita ? rpt::Alignment::Right : rpt::Alignment::Left;
}

} // namespace

void cLayoutNotasFornecedor::LinhaDeTotais(rpt::Section& s, std::span<const ColunaEntrada> colunas,
                                           std::span<const TotalEntrada> totais, const char* nome, const char* legenda,
                                           int top, int largura) {
    // totais must hold at least one entry. The caption ends 40 units short of the first totalled
    // column: with that column at 6000 it starts at 3360 and is 2600 wide, ending at 5960.
    const ColunaEntrada& primeira = colunas[totais.front().coluna];
    // Dropping the three-letter prefix ties the rule's name to the caption's, so lblTotais gives
    // linTotais; nome needs three characters or more.
    Linha(s, std::string("lin") + (nome + 3), top - 40, primeira.left, largura);
    cLayoutRelatorio::Rotulo(s, nome, legenda, primeira.left - 2640, top, 2600, 240, rpt::Alignment::Right, true);
    for (const TotalEntrada& t : totais) {
        const ColunaEntrada& c = colunas[t.coluna];
        cLayoutRelatorio::Caixa(s, t.campo, c.left, top, c.width, FormatoValor, rpt::Alignment::Right).Font.Bold = true;
    }
}

cLayoutNotasFornecedor::cLayoutNotasFornecedor(std::string nome, std::span<const ColunaEntrada> colunas,
                                               std::span<const TotalEntrada> totais, int largura)
    : cLayoutRelatorio(std::move(nome)), colunas_(colunas), totais_(totais) {
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    for (const ColunaEntrada& c : colunas)
        Rotulo(gh, std::string("lbl") + c.campo, c.legenda, c.left, 40, c.width, 240, AlinhamentoEntrada(c), true)
            .Font.Size = 7;
    Linha(gh, "linTitulos", 280, 120, largura);
    gh.Height = 340;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    for (const ColunaEntrada& c : colunas)
        Caixa(d, c.campo, c.left, 10, c.width, c.valor ? FormatoValor : "", AlinhamentoEntrada(c));
    auto& gf = Sections("GroupFooter1");
    LinhaDeTotais(gf, colunas, totais, "lblTotais", "Totais", 60, largura);
    gf.Height = 400;
}

void cLayoutNotasFornecedor::DataInitialize() {
    for (const ColunaEntrada& c : colunas_) Fields.Add(c.campo);
    for (const TotalEntrada& t : totais_) Fields.Add(t.campo);
    // One zeroed sum per total; Soma indexes this vector unchecked, with the same index as
    // totais_.
    somas_.assign(totais_.size(), 0.0);
    cursor_.Inicia(colItens);
}

void cLayoutNotasFornecedor::Soma(std::size_t indice, double valor) {
    Campo(totais_[indice].campo) = somas_[indice] += valor;
}

void cLayoutEntradasFornecedor::BandaFornecedor(const char* legenda, int largura) {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    Rotulo(d, "lblFornecedor", legenda, 120, 60, 1100, 240, rpt::Alignment::Left, true);
    Caixa(d, "txtCodigoFornecedor", 1300, 60, 800).Font.Bold = true;
    Caixa(d, "txtCPFFornecedor", 2160, 60, 1800, "@@@.@@@.@@@-@@").Font.Bold = true;
    Caixa(d, "txtNomeFornecedor", 4040, 60, 7000).Font.Bold = true;
    auto& sub = d.Add<rpt::SubReport>("SubReport1");
    sub.Top = 340;
    sub.Width = largura;
    sub.Height = 60;
    d.Height = 440;
}

void cLayoutEntradasFornecedor::SomaGeral(const char* campo, double valor) {
    rt::Variant& v = Campo(campo);
    // The field itself is the accumulator: empty plus 10 gives 10, then plus 5 gives 15.
    v = (v.IsEmpty() ? 0.0 : rt::CDbl(v)) + valor;
}

void cLayoutEntradasFornecedor::ReportEnd() {
    Controle<rpt::SubReport>("SubReport1").Report.reset();
    cursor_.Libera();
}

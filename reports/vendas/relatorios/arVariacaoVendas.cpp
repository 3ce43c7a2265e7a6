/*
 * Builds and fills a three-level report: a group row opens a client list, and a client row can
 * open a block with trade name and notes. The constructors create the sections and controls,
 * DataInitialize declares the fields and starts the cursor, and FetchData fills one row and hangs
 * a new child layout on its subreport control. The parent sets the child's public members before
 * assigning it, because the child reads them once it runs. FetchData reports a row by setting eof
 * to false and ends the data by leaving it alone.
 */
#include <reports/vendas/relatorios/arVariacaoVendas.h>

#include <core/cUtlGeral.h>
#include <domain/relatorios/cDPRelatorio.h>
#include <domain/relatorios/cDPVariacaoVendasAgrupador.h>
#include <domain/relatorios/cDPVariacaoVendasItem.h>

#include <rt/Format.h>
#include <rt/Strings.h>

namespace {

constexpr int kLarguraVariacao = 16100;  // landscape A4 within 360-twip margins

// The client list's columns: caption, field, left, width, right-aligned.
struct ColunaVariacao {
    const char* legenda;
    const char* campo;
    int left, width;
    bool direita;
};
// The columns stand at least 40 twips apart and the last ends at 15100 + 900 = 16000, inside the
// 16100 width. A new column also needs its field in DataInitialize and its value in FetchData,
// since neither reads this table.
const ColunaVariacao kColunasVariacao[] = {
    {"Código", "txtCodigo", 60, 900, false},
    {"Nome", "txtNome", 1000, 4600, false},
    {"Telefone", "txtTelefone", 5640, 1800, false},
    {"Aniversário", "txtAniversario", 7480, 1200, false},
    {"Dt Ultima Compra", "txtDtUltimaCompra", 8720, 1700, false},
    {"Dias", "txtQtdDias", 10460, 800, true},
    {"Vrl Ultima Compra", "txtVrlUltimaCompra", 11300, 1800, true},
    {"Vrl Maior Compra", "txtVlrMaiorCompra", 13140, 1800, true},
    {"Ativo", "txtAtivo", 15100, 900, false},
};

} // namespace

arVariacaoVendasDadosAdicionais::arVariacaoVendasDadosAdicionais()
    : cLayoutRelatorio("arVariacaoVendasDadosAdicionais") {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 520);
    Rotulo(d, "lblNomeFantasia", "Nome Fantasia", 1000, 0, 1500, 240, rpt::Alignment::Left, true);
    Caixa(d, "txtNomeFantasia", 2560, 0, 8000);
    Rotulo(d, "lblObservacoes", "Observações", 1000, 260, 1500, 240, rpt::Alignment::Left, true);
    Caixa(d, "txtObservacoes", 2560, 260, 13000);
}

void arVariacaoVendasDadosAdicionais::DataInitialize() {
    // This layout has no FetchData of its own, so its values are filled here, once, after the
    // fields are declared.
    DeclaraCampos({"txtNomeFantasia", "txtObservacoes"});
    Campo("txtNomeFantasia") = rt::Trim(strNomeFantasia);
    Campo("txtObservacoes") = rt::Trim(strObservacoes);
}

arVariacaoVendasItens::arVariacaoVendasItens() : cLayoutRelatorio("arVariacaoVendasItens") {
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 300;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    for (const ColunaVariacao& c : kColunasVariacao) {
        // Skipping the first three letters turns txtCodigo into lblCodigo, so a field name in the
        // table must start with a three-letter prefix.
        Rotulo(gh, std::string("lbl") + (c.campo + 3), c.legenda, c.left, 40, c.width, 240,
               c.direita ? rpt::Alignment::Right : rpt::Alignment::Left, true);
        Caixa(d, c.campo, c.left, 20, c.width, {}, c.direita ? rpt::Alignment::Right : rpt::Alignment::Left);
    }
    auto& sub = d.Add<rpt::SubReport>("subDetalhes");
    sub.Top = 280;
    sub.Width = kLarguraVariacao;
    sub.Height = 20;
    auto& gf = Sections("GroupFooter1");
    gf.Height = 320;
    Linha(gf, "linTotal", 20, 60, kLarguraVariacao - 60);
    Rotulo(gf, "lblTotalClientes", "Total de Clientes", 60, 60, 1800, 240, rpt::Alignment::Left, true);
    Caixa(gf, "txtTotal", 1900, 60, 900).Font.Bold = true;
}

std::string arVariacaoVendasItens::Telefone(const std::string& telefone) {
    return cUtlGeral().FormataTelefone(telefone, 2);
}

void arVariacaoVendasItens::DataInitialize() {
    DeclaraCampos({"txtCodigo", "txtNome", "txtTelefone", "txtAniversario", "txtDtUltimaCompra", "txtQtdDias",
                   "txtVrlUltimaCompra", "txtVlrMaiorCompra", "txtAtivo", "txtTotal"});
    cursor_.Inicia(colItens);
}

void arVariacaoVendasItens::FetchData(bool& eof) {
    auto c = cursor_.Proxima<cDPVariacaoVendasItem>();
    if (!c) return;
    Campo("txtCodigo") = c->Codigo;
    Campo("txtNome") = c->Nome;
    Campo("txtTelefone") = Telefone(c->Telefone);
    Campo("txtAniversario") = c->Aniversario;
    Campo("txtDtUltimaCompra") = c->DataUltimaCompra;
    Campo("txtQtdDias") = c->QtdDias;
    Campo("txtVrlUltimaCompra") = rt::Format(rt::Variant(c->ValorUltimaCompra), FormatoValor);
    Campo("txtVlrMaiorCompra") = rt::Format(rt::Variant(c->ValorMaiorCompra), FormatoValor);
    Campo("txtAtivo") = std::string(c->Ativo ? "SIM" : "NÃO");
    // Overwritten on each row: the footer prints after the last one and so shows the last position
    // as the count, 3 for a list of three clients.
    Campo("txtTotal") = cursor_.Posicao();
    auto& sub = Controle<rpt::SubReport>("subDetalhes");
    sub.Report.reset();
    if (bolMostrarDetalhes) {
        auto extra = rpt::New<arVariacaoVendasDadosAdicionais>();
        extra->strNomeFantasia = c->NomeFantasia;
        extra->strObservacoes = c->Observacoes;
        sub.Report = extra;
    }
    eof = false;
}

void arVariacaoVendasItens::ReportEnd() {
    Controle<rpt::SubReport>("subDetalhes").Report.reset();
    cursor_.Libera();
}

arVariacaoVendas::arVariacaoVendas() : cLayoutRelatorio("arVariacaoVendas") {
    DocumentName = "Variação de Vendas";
    // The height is unknown until the common header lines are placed: CabecalhoDadosObjeto returns
    // the first free position. If that were 1000, the group caption would sit at 1000, the rule at
    // 1280 and the height would be 1340.
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    int y = CabecalhoDadosObjeto(ph);
    Rotulo(ph, "lblAgrupador", "Agrupador", 60, y, 1300, 240, rpt::Alignment::Left, true);
    Caixa(ph, "txtAgrupador", 1400, y, 4000).Font.Bold = true;
    y += 260;
    Linha(ph, "linCabecalho", y + 20, 60, kLarguraVariacao - 60);
    ph.Height = y + 80;
    RotulosDoFrameOcultos(ph);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 420);
    Caixa(d, "txtCodigoAgrupador", 60, 40, 1500).Font.Bold = true;
    Caixa(d, "txtNomeAgrupador", 1600, 40, 8000).Font.Bold = true;
    auto& sub = d.Add<rpt::SubReport>("subReport");
    sub.Top = 340;
    sub.Width = kLarguraVariacao;
    sub.Height = 40;
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraVariacao, false);
}

void arVariacaoVendas::DataInitialize() {
    if (!DPRelatorio) DPRelatorio = std::make_shared<cDPRelatorio>();
    MontaCabecalho(true, DPRelatorio->Relatorio);
    DeclaraCampos({"txtDataAtual", "txtAgrupador", "txtCodigoAgrupador", "txtNomeAgrupador"});
    PreencheCabecalhoDadosObjeto(*DPRelatorio);
    Campo("txtAgrupador") = strAgrupador;
    cursor_.Inicia(colAgrupadores);
}

// Walks on past groups that have no collection or an empty one and stops at the first with
// clients. The loop matters because returning on an empty group would leave eof untouched and end
// the report there: with groups of 2, 0 and 5 clients, the second call passes over the empty group
// and gives the third.
void arVariacaoVendas::FetchData(bool& eof) {
    // A group without clients gives no row.
    while (auto g = cursor_.Proxima<cDPVariacaoVendasAgrupador>()) {
        if (!g->Itens || g->Itens->Count() == 0) continue;
        Campo("txtCodigoAgrupador") = g->Codigo;
        Campo("txtNomeAgrupador") = g->Nome;
        auto itens = rpt::New<arVariacaoVendasItens>();
        itens->colItens = g->Itens;
        itens->bolMostrarDetalhes = bolMostrarDetalhes;
        Controle<rpt::SubReport>("subReport").Report = itens;
        eof = false;
        return;
    }
}

void arVariacaoVendas::ReportEnd() {
    // The subreport still holds the last group's list, and with it that group's collection, until
    // this reset.
    Controle<rpt::SubReport>("subReport").Report.reset();
    cursor_.Libera();
}

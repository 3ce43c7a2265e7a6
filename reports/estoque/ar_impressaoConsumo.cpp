/*
 * Prints a single own-consumption movement as a slip to be signed. DataInitialize writes the
 * movement's own data once and starts cursor_ on its items; FetchData then changes only the
 * product fields, row by row. DPMovConsumo must be set before the run and is held until Terminate.
 */
#include <reports/estoque/ar_impressaoConsumo.h>

#include <domain/estoque/cDPItemMovimentacaoConsumo.h>
#include <domain/estoque/cDPMovimentacaoConsumo.h>

namespace {

constexpr int kLarguraConsumo = ar_impressaoConsumo::Largura;

// One column, used twice: for the heading, named "lbl" plus the field, and for the detail box,
// named as the field itself.
struct ColunaConsumo {
    const char* campo;
    const char* legenda;
    int left, width;
    const char* formato;
    bool direita;
};
// The quantity format is fixed at four decimals with the thousands parted: 1234.5 prints as
// 1.234,5000 under Brazilian regional settings.
const ColunaConsumo kColunasConsumo[] = {
    {"CodigoProduto", "Produto", 60, 1800, "", false},
    {"DescricaoProduto", "Descrição", 1920, 5600, "", false},
    {"Unidade", "UN", 7580, 800, "", false},
    {"Quantidade", "Quantidade", 8440, 2200, "##,##0.0000", true},
};

} // namespace

ar_impressaoConsumo::ar_impressaoConsumo() : cLayoutRelatorio("ar_impressaoConsumo") {
    Caption = "Impressão Movimento Consumo";
    DocumentName = "ImpressaoConsumo";
    PrintWidth = kLarguraConsumo;

    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 1290);
    Rotulo(ph, "lblEmpresaFixo", "Empresa:", 60, 60, 1000, 240, rpt::Alignment::Left, true);
    Rotulo(ph, "lblempresa", "", 1100, 60, 6000, 240, rpt::Alignment::Left, true);
    Rotulo(ph, "lbl_data_atual", "", kLarguraConsumo - 1500, 60, 1440, 240, rpt::Alignment::Right);
    Rotulo(ph, "lbl_cidade", "", 1100, 300, 4000);
    Rotulo(ph, "lbl_tiporelatorio", "Movimento Consumo Próprio", 60, 600, 3000, 260, rpt::Alignment::Left, true);
    Caixa(ph, "TipoImpressao", 3100, 600, 2000).Font.Bold = true;
    Rotulo(ph, "lblNumeroMovimento", "Número do Movimento:", 6300, 600, 2300, 240, rpt::Alignment::Right, true);
    // Padded with zeros to six digits: movement 42 shows as 000042.
    Caixa(ph, "NumeroMovimento", 8700, 600, 1200, "000000").Font.Bold = true;
    Rotulo(ph, "lblDataEmissao", "Data de Emissão", 60, 900, 1500, 240, rpt::Alignment::Left, true);
    Caixa(ph, "DataEmissao", 1620, 900, 1300, "dd/mm/yyyy");
    Rotulo(ph, "lblResponsavel", "Responsável", 3100, 900, 1200, 240, rpt::Alignment::Left, true);
    Caixa(ph, "NomeResponsavel", 4360, 900, 6300);
    Linha(ph, "linCabecalho", 1230, 60, kLarguraConsumo - 60);

    // No grouping field is given, so no value can break the group: its footer, with the notes and
    // the signature, follows the last item.
    auto& gh = AddGroup("gh_Agrupador", "GroupFooter1");
    gh.Height = 300;
    for (const ColunaConsumo& c : kColunasConsumo)
        Rotulo(gh, std::string("lbl") + c.campo, c.legenda, c.left, 20, c.width, 240,
               c.direita ? rpt::Alignment::Right : rpt::Alignment::Left, true);
    Linha(gh, "linColunas", 280, 60, kLarguraConsumo - 60);

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    for (const ColunaConsumo& c : kColunasConsumo)
        Caixa(d, c.campo, c.left, 30, c.width, c.formato, c.direita ? rpt::Alignment::Right : rpt::Alignment::Left);

    auto& gf = Sections("GroupFooter1");
    Linha(gf, "linObservacao", 20, 60, kLarguraConsumo - 60);
    Rotulo(gf, "lblObservacao", "Observação", 60, 80, 1200, 240, rpt::Alignment::Left, true);
    // Three lines of notes, a line of their face under the other.
    Caixa(gf, "Observacao", 1320, 80, kLarguraConsumo - 1380, {}, rpt::Alignment::Left, 565).MultiLine = true;
    // The notes end at 80 + 565 = 645, which leaves 435 twips above this rule for the signature.
    Linha(gf, "linAssinatura", 1080, 3000, 7800);
    Rotulo(gf, "lblAssinatura", "Assinatura do Requisitante", 3000, 1120, 4800, 240, rpt::Alignment::Center);
    // The standard footer sits in the group footer, from 1440 down, clear of the signature label
    // that ends at 1120 + 240 = 1360. The page footer below is therefore only a thin strip.
    RodapePadrao(gf, Rodape::Rotulo, kLarguraConsumo, true, "Página:", 1440);
    gf.Height = 1845;

    AddSection(rpt::SectionKind::PageFooter, "PageFooter", 15);
}

void ar_impressaoConsumo::DataInitialize() {
    MontaCabecalho(false, "Impressão Consumo");
    DeclaraCampos({"NumeroMovimento", "DataEmissao", "NomeResponsavel", "TipoImpressao", "CodigoProduto",
                   "DescricaoProduto", "Unidade", "Quantidade", "Observacao"});
    // The flag defaults to false, so a caller that does not set it gets a slip marked as a
    // reprint.
    Campo("TipoImpressao") = bolTipoImpressao ? "Emissão" : "Reimpressão";
    // Stops the run with an error before the first use of the movement, instead of printing an
    // empty slip.
    if (!DPMovConsumo) rt::Raise(rt::errnum::ObjectNotSet);
    Campo("NumeroMovimento") = DPMovConsumo->Identificador;
    Campo("DataEmissao") = DPMovConsumo->DataEmissao;
    Campo("NomeResponsavel") = DPMovConsumo->DPUsuario()->Nome;
    Campo("Observacao") = DPMovConsumo->Observacao;
    cursor_.Inicia(DPMovConsumo->ItemMovimentacaoConsumo());
}

void ar_impressaoConsumo::FetchData(bool& eof) {
    auto item = cursor_.Proxima<cDPItemMovimentacaoConsumo>();
    if (!item) return;  // end of data
    eof = false;
    auto produto = item->DPProduto();
    Campo("CodigoProduto") = produto->Codigo;
    Campo("DescricaoProduto") = produto->Descricao;
    Campo("Unidade") = produto->DPUnidade()->Unidade;
    Campo("Quantidade") = item->Quantidade;
}

// Lets go of both the movement and the cursor over its items, so a finished slip keeps neither
// alive.
void ar_impressaoConsumo::Terminate() {
    Protege("ActiveReport_Terminate", [&] {
        DPMovConsumo.reset();
        cursor_.Libera();
    });
}

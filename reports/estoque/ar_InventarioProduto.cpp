/*
 * Prints a product inventory: a heading with company and situation, the items kind by kind, and a
 * closing table of totals. The top report hands its data object to a list of kinds, which places a
 * new child for each kind and, in its group footer, the totals report. Each kind in turn places an
 * item list, unless it has no items. The totals are printed as the data object holds them, with no
 * adding up here. One static table describes the rows of the totals report and drives its layout,
 * its fields and its values alike.
 */
#include <reports/estoque/ar_InventarioProduto.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/estoque/dtoDetInventario.h>
#include <domain/estoque/dtoInventarioItens.h>
#include <domain/estoque/dtoInventarioProduto.h>

#include <rt/Convert.h>
#include <rt/Error.h>

#include <vector>

namespace {

using A = rpt::Alignment;
// Design width in twips, about 7.6 inches; the cells, columns and frames below are measured to end
// at or inside it.
constexpr int kLarguraInventario = 11000;

// A row of the totals table: caption, the three fields, the three values.
struct LinhaTotalInventario {
    const char* legenda;
    // The three field names double as control names in the totals report, which also builds its
    // "lin" and "lbl" names from them. They must therefore differ from row to row.
    const char* quantidade;
    const char* unitario;
    const char* total;
    // Pointers to members, not values: the static table can exist before any inventory does, and
    // FetchData applies them to the object of the current report.
    double dtoInventarioProduto::*qtd;
    double dtoInventarioProduto::*unit;
    double dtoInventarioProduto::*tot;
    // Marks a row printed only when the report is built with consumption. Rows that leave it out
    // of their initializer get false.
    bool soComConsumo = false;
};

// The order here is the printing order. A new total needs just a row here, since the constructor
// and FetchData of the totals report both loop over this table.
const std::vector<LinhaTotalInventario>& LinhasTotalInventario() {
    using D = dtoInventarioProduto;
    static const std::vector<LinhaTotalInventario> linhas = {
        {"MERCADORIAS ISENTAS", "QuantidadeIsento", "UnitarioIsento", "TotalIsento", &D::QuantidadeIsenta,
         &D::TotalUnitIsento, &D::TotalIsento},
        {"MERCADORIAS TRIBUTADAS", "QuantidadeTributada", "UnitarioTributada", "TotalTributada",
         &D::QuantidadeTributado, &D::TotalUnitTributado, &D::TotalTributado},
        {"MERCADORIA SUBST. TRIBUTADA", "QuantidadeSub", "UnitarioSub", "TotalSub", &D::QuantidadeSubstituicao,
         &D::TotalUnitSubstituicao, &D::TotalSubstituicao},
        {"TOTAL PATRIMÔNIO/IMOBILIZADO", "QuantidadeImob", "UnitarioImob", "TotalImob", &D::QuantidadeImobilizado,
         &D::TotalUnitImobilizado, &D::TotalImobilizado},
        {"TOTAL CONSUMO PRÓPRIO", "QuantidadeConsumo", "UnitarioConsumo", "TotalConsumo", &D::QuantidadeConsumo,
         &D::TotalUnitConsumo, &D::TotalConsumo, true},
        {"TOTAL GERAL DO INVENTÁRIO", "QuantidadeGeral", "UnitarioGeral", "TotalGeral", &D::QuantidadeGeral,
         &D::TotalUnitGeral, &D::TotalGeral},
    };
    return linhas;
}

} // namespace

// Builds the fixed parts: page number above, framed heading, one detail area for the kinds, and
// city and date in the group footer.
ar_InventarioProduto::ar_InventarioProduto() : cLayoutQuantidade("ar_InventarioProduto") {
    DocumentName = "Inventário do Produto";
    PrintWidth = kLarguraInventario;
    DeclaraCampos({"paginas", "CidadeData"});

    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 280);
    Caixa(ph, "txtPaginas", kLarguraInventario - 2000, 0, 2000, {}, A::Right).DataField = "paginas";

    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 1500;
    Moldura(gh, "shpCabecalho", 0, 0, kLarguraInventario, 1480);
    auto& titulo = Rotulo(gh, "lblTitulo", "INVENTÁRIO DO PRODUTO", 0, 90, kLarguraInventario, 360, A::Center, true);
    titulo.Font.Size = 12;
    // These cells name no data field; MontaCabecalhoInventario writes their captions by control
    // name. Each row fills the width, 4600 + 2200 + 2000 + 2200 = 11000 here and 2400 + 2000 +
    // 6600 = 11000 below.
    Celula(gh, "lblEmpresa", "EMPRESA", "lbl_empresa", 0, 440, 4600);
    Celula(gh, "lblCnpj", "CNPJ", "lbl_cnpj", 4600, 440, 2200);
    Celula(gh, "lblInventarioDe", "INVENTÁRIO DE", "lbl_inventario", 6800, 440, 2000);
    Celula(gh, "lblSituacao", "SITUAÇÃO", "lbl_situacao", 8800, 440, 2200);
    Celula(gh, "lblInscricao", "INSC. ESTADUAL", "lbl_inscricao", 0, 920, 2400);
    Celula(gh, "lblTelefone", "TELEFONE", "lbl_telefone", 2400, 920, 2000);
    Celula(gh, "lblEndereco", "ENDEREÇO", "lbl_endereco", 4400, 920, 6600);

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 40);
    Area(d, "SubRelInventarioTipos", 0, 0, kLarguraInventario);

    auto& gf = *FooterOf(gh);
    gf.Height = 600;
    Caixa(gf, "txtCidadeData", 5000, 240, 6000, {}, A::Right).DataField = "CidadeData";
    Rotulo(gf, "lbl_tarvo", "", 0, 240, 4800);
}

void ar_InventarioProduto::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] { MontaCabecalhoInventario(); });
}

// Writes the company data straight into the label captions, and only the page number and the city
// with its date into fields, as those two boxes are bound by DataField.
void ar_InventarioProduto::MontaCabecalhoInventario() {
    Protege("MontaCabecalhoInventario", [&] {
        Ferramentas(true);
        // Checked first because each later step reads from the inventory or its company.
        if (!dtoInventario) rt::Raise(rt::errnum::ObjectNotSet);
        auto e = dtoInventario->Empresa();
        auto rotulo = [&](const char* nome, std::string texto) { Controle<rpt::Label>(nome).Caption = std::move(texto); };
        rotulo("lbl_empresa", Juntos({CodigoOuNada(e->Codigo), e->Nome}, " - "));
        rotulo("lbl_cnpj", e->Cgc);
        rotulo("lbl_inventario", dtoInventario->DataBase);
        rotulo("lbl_situacao", dtoInventario->Situacao);
        rotulo("lbl_inscricao", e->InscricaoEstadual);
        rotulo("lbl_telefone", e->Telefone);
        rotulo("lbl_endereco",
               Juntos({e->Logradouro, e->Numero, e->Bairro, Juntos({e->NomeCidade, e->Estado}, "-")}, ","));
        Campo("paginas") = "Página " + std::to_string(pagina_);
        Campo("CidadeData") = Juntos({e->NomeCidade, dtoInventario->DataEmissao}, ", ");
    });
}

void ar_InventarioProduto::ReportStart() {
    Protege("ActiveReport_ReportStart", [&] {
        auto tipos = Coloca<ar_SubRelInventarioTipos>(Controle<rpt::SubReport>("SubRelInventarioTipos"));
        // A missing inventory gives the child a null collection here; the heading has its own
        // check and raises.
        tipos->colItens = dtoInventario ? dtoInventario->Itens() : nullptr;
        // The child needs the inventory besides its items, to choose and fill the totals in its
        // footer.
        tipos->dtoInventario = dtoInventario;
    });
}

void ar_InventarioProduto::Format(rpt::Section& secao) {
    // Format is called for other sections as well, and counting those would make the page number
    // jump.
    if (secao.Kind() != rpt::SectionKind::PageHeader) return;
    // Each page header counts on from the counter's 2, so the first page is 3.
    ++pagina_;
    Campo("paginas") = "Página " + std::to_string(pagina_);
    // The box is written directly too, so the header being formatted shows the new number and not
    // the text bound to it before.
    Controle<rpt::TextBox>("txtPaginas").SetText(rt::CStr(Campo("paginas")));
}

void ar_InventarioProduto::Terminate() {
    Protege("ActiveReport_Terminate", [&] {
        dtoInventario.reset();
        Controle<rpt::SubReport>("SubRelInventarioTipos").Report.reset();
    });
}

// The totals sit in the group footer, so they print once, after the last kind.
ar_SubRelInventarioTipos::ar_SubRelInventarioTipos() : cLayoutQuantidade("ar_SubRelInventarioTipos") {
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 0;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 40);
    Area(d, "SubRelDetInventarioTipos", 0, 0, kLarguraInventario);
    auto& gf = *FooterOf(gh);
    gf.Height = 40;
    Area(gf, "SubRelRodape", 0, 0, kLarguraInventario);
}

void ar_SubRelInventarioTipos::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        cursor_.Inicia(colItens);
        MontaRodape();
    });
}

// Chooses the shape of the totals table before it is built, because the rows are laid out in the
// child's constructor. Only a Consumo of exactly 1 adds the consumption row; another value, or no
// inventory, gives the table without it.
void ar_SubRelInventarioTipos::MontaRodape() {
    Protege("Err_MontaRodape", [&] {
        auto& area = Controle<rpt::SubReport>("SubRelRodape");
        const bool comConsumo = dtoInventario && dtoInventario->Consumo == 1;
        Coloca<ar_SubRelInventarioRodape>(area, comConsumo)->dtoInventarioProduto = dtoInventario;
    });
}

// Places a new child per kind, so the description and items of one kind cannot carry over to the
// next.
void ar_SubRelInventarioTipos::FetchData(bool& eof) {
    auto tipo = cursor_.Proxima<dtoDetInventario>();
    if (!tipo) return;
    auto det = Coloca<ar_SubRelDetInventarioTipos>(Controle<rpt::SubReport>("SubRelDetInventarioTipos"));
    // A kind that streams passes on its walk, and Itens() is then not called.
    if (tipo->linhas)
        det->linhas = tipo->linhas;
    else
        det->colItens = tipo->Itens();
    det->DescTipo = tipo->DescricaoTipo;
    eof = false;
}

void ar_SubRelInventarioTipos::Terminate() {
    Controle<rpt::SubReport>("SubRelDetInventarioTipos").Report.reset();
    Controle<rpt::SubReport>("SubRelRodape").Report.reset();
    cursor_.Libera();
    colItens.reset();
    dtoInventario.reset();
}

// The frame runs from 40 to 320 and the items start at 360, which keeps them clear of the
// description box.
ar_SubRelDetInventarioTipos::ar_SubRelDetInventarioTipos() : cLayoutQuantidade("ar_SubRelDetInventarioTipos") {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 380);
    Moldura(d, "shpTipo", 0, 40, kLarguraInventario, 280);
    Caixa(d, "DescricaoTipo", 80, 80, kLarguraInventario - 160).Font.Bold = true;
    Area(d, "SubRelInventarioItens", 0, 360, kLarguraInventario);
}

// Moves the items on to a list of their own when there are some, and then gives up its own
// references.
void ar_SubRelDetInventarioTipos::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        DeclaraCampos({"DescricaoTipo"});
        Campo("DescricaoTipo") = DescTipo;
        auto& area = Controle<rpt::SubReport>("SubRelInventarioItens");
        area.Report.reset();
        // A kind with no items prints its description alone (its streamed
        // items are counted as their cursor opens).
        if (linhas) {
            // The count is tested before placing the child, so an empty kind does not print the
            // column headings of a list without rows.
            if (linhas->Count() > 0) Coloca<ar_SubRelInventarioItens>(area)->linhas = linhas;
        } else if (colItens && colItens->Count() > 0) {
            Coloca<ar_SubRelInventarioItens>(area)->colItens = colItens;
        }
        // The item list holds its own reference by now. A second run on this same object would
        // find no items, which is why each kind needs the new object its parent creates.
        colItens.reset();
        linhas.reset();
    });
}

void ar_SubRelDetInventarioTipos::Terminate() {
    Controle<rpt::SubReport>("SubRelInventarioItens").Report.reset();
}

ar_SubRelInventarioItens::ar_SubRelInventarioItens() : cLayoutQuantidade("ar_SubRelInventarioItens") {
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 0;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // Columns are 50 twips apart, for example 1200 to 1250 and 9550 to 9600, and the last ends at
    // 9600 + 1400 = 11000.
    Colunas(gh, 20, d,
            {{"Classificação", "ClassificacaoProduto", 0, 1200},
             {"Código", "CodigoProduto", 1250, 1100},
             {"Descrição", "NomeProduto", 2400, 3700},
             {"Und.", "UnidadeProduto", 6150, 500},
             {"Quantidade", "QuantidadeProduto", 6700, 1400, A::Right},
             {"Valor Unit.", "ValorUnit", 8150, 1400, A::Right},
             {"Valor Total", "ValorTotal", 9600, 1400, A::Right}});
    // The rule under a row stands 40 twips and more above the next one.
    d.Height = 280;
    Linha(d, "linItem", 250, 0, kLarguraInventario);
}

void ar_SubRelInventarioItens::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        DeclaraCampos({"ClassificacaoProduto", "NomeProduto", "UnidadeProduto", "QuantidadeProduto", "ValorUnit",
                       "ValorTotal", "CodigoProduto"});
        // The parent sets one of the two sources and leaves the other null.
        cursor_.Inicia(linhas, colItens);
    });
}

// Copies one item into the fields for each call. When the items run out it releases the
// collection, the walk and the cursor at once.
void ar_SubRelInventarioItens::FetchData(bool& eof) {
    auto item = cursor_.Proxima<dtoInventarioItens>();
    if (!item) {
        colItens.reset();
        linhas.reset();
        cursor_.Libera();
        return;
    }
    Campo("ClassificacaoProduto") = item->Classificacao;
    Campo("CodigoProduto") = item->Codigo;
    Campo("NomeProduto") = item->Descricao;
    Campo("UnidadeProduto") = item->Unidade;
    Campo("QuantidadeProduto") = Qtd(item->Quantidade);
    Campo("ValorUnit") = Qtd(item->ValorUnitario);
    // Taken from the item as it stands, not worked out from quantity and unit value.
    Campo("ValorTotal") = Qtd(item->ValorTotal);
    eof = false;
}

// Draws the table by running down the rows with top as the current height. The consumption switch
// is fixed at construction and must be applied alike in the drawing, in the declared fields and in
// FetchData.
ar_SubRelInventarioRodape::ar_SubRelInventarioRodape(bool comConsumo)
    : cLayoutQuantidade(comConsumo ? "ar_SubRelInventarioRodapeComConsumo" : "ar_SubRelInventarioRodapeSemConsumo"),
      comConsumo_(comConsumo) {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // Every text 40 twips inside the table's frame, as the heading's cells
    // keep theirs: the captions start past its left side, the last column
    // ends before its right side.
    constexpr int kRecuo = 40;
    Rotulo(d, "lblTotais", "TOTAIS", kRecuo, 120, kLarguraInventario - 2 * kRecuo, 260, A::Center, true);
    // Each width is 40 less than its column, so the texts end at 4300, 6560, 8760 and 10960, the
    // last 40 inside the right edge at 11000.
    const int colunas[] = {kRecuo, 4400, 6600, 8800};
    const int larguras[] = {4300 - kRecuo, 2200 - kRecuo, 2200 - kRecuo, 2200 - kRecuo};
    const char* legendas[] = {"TOTALIZADORES", "TOTAL QUANTIDADES", "TOTAL PREÇO UNITÁRIO", "TOTAL ITENS"};
    for (int i = 0; i < 4; ++i)
        Rotulo(d, std::string("lblColuna") + std::to_string(i), legendas[i], colunas[i], 420, larguras[i], 240,
               i == 0 ? A::Left : A::Right, true);
    int top = 700;
    for (const auto& l : LinhasTotalInventario()) {
        // Skipped before top moves on, so the row left out leaves no gap.
        if (l.soComConsumo && !comConsumo_) continue;
        // A clear pixel above the accents of the row's caption ("PATRIMÔNIO").
        Linha(d, std::string("lin") + l.quantidade, top - 65, 0, kLarguraInventario);
        Rotulo(d, std::string("lbl") + l.total, l.legenda, colunas[0], top, larguras[0]);
        Caixa(d, l.quantidade, colunas[1], top, larguras[1], {}, A::Right);
        Caixa(d, l.unitario, colunas[2], top, larguras[2], {}, A::Right);
        Caixa(d, l.total, colunas[3], top, larguras[3], {}, A::Right);
        top += 280;
    }
    // After the loop top is the bottom of the table: five rows give 700 + 5 * 280 = 2100, six give
    // 2380. The frame starts at 80 and is top - 80 high, so it ends exactly at top, with 40 twips
    // of the section left below it.
    d.Height = top + 40;
    Moldura(d, "shpTotais", 0, 80, kLarguraInventario, top - 80);
    for (const auto& l : LinhasTotalInventario())
        if (!l.soComConsumo || comConsumo_) DeclaraCampos({l.quantidade, l.unitario, l.total});
}

// Lets a new run print the totals again; without it the first FetchData of that run would return
// at once.
void ar_SubRelInventarioRodape::DataInitialize() { impresso_ = false; }

// The whole table is a single record. The first call fills the fields and clears eof; the second
// finds impresso_ set and returns, which ends the data.
void ar_SubRelInventarioRodape::FetchData(bool& eof) {
    if (impresso_) return;
    impresso_ = true;
    // The parent may have passed a null inventory, and the loop below dereferences it for each
    // value.
    if (!dtoInventarioProduto) rt::Raise(rt::errnum::ObjectNotSet);
    for (const auto& l : LinhasTotalInventario()) {
        if (l.soComConsumo && !comConsumo_) continue;
        // Reads the member that the table row points to: for the first row this puts
        // QuantidadeIsenta into the field QuantidadeIsento.
        Campo(l.quantidade) = Qtd((*dtoInventarioProduto).*l.qtd);
        Campo(l.unitario) = Qtd((*dtoInventarioProduto).*l.unit);
        Campo(l.total) = Qtd((*dtoInventarioProduto).*l.tot);
    }
    eof = false;
}

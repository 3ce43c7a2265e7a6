/*
 * Prints stock by grid as a tree of nested reports. The top report fills the company heading, and
 * its ReportStart places one of two children: a list of grids, each opening its own line list, or
 * a list of products, each opening a colour-and-size list. A parent sets the public fields of a
 * child right after Coloca returns it, and the child reads them when it runs. Rows come from a
 * collection or from a streamed walk, and a walk that fails ends up in the top report's
 * interrompida_ by way of ReportEnd. The FetchData methods clear eof only once a row is ready, so
 * an early return ends the data.
 */
#include <reports/estoque/ar_EstoqueGrades.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/estoque/cDPDetGrade.h>
#include <domain/estoque/cDPEstoqueGrade.h>
#include <domain/estoque/cDPGradeDadosDetCores.h>
#include <domain/estoque/cDPGradeDadosDetCoresItens.h>
#include <domain/estoque/cDPGradeItens.h>

#include <rt/Error.h>

#include <vector>

namespace {

using A = rpt::Alignment;
// Design width in twips, about 7.9 inches. The constructors repeat it as a literal in their
// closing Estreita call, so a change here needs the same change there.
constexpr int kLarguraGrade = 11400;

enum PrecoGrade { kSemPreco, kAtacado, kVarejo };

// A member of the line family and how it differs from the others.
struct MembroLinhaGrade {
    // Lookup key as well as result: MembroGrade returns it and the ar_SubRelGradeDetItens
    // constructor searches for it, so no two rows may share a name.
    const char* nome;
    bool analitico, referencia;
    PrecoGrade preco;
    // Null in the analytic rows even when they carry a price, because that form has a single price
    // column and takes its heading from cabecalhoTotal.
    const char* cabecalhoUnitario;  // synthetic members with a price
    const char* cabecalhoTotal;
    // Names the field behind the total column of the synthetic form. The constructor binds the
    // column to it, DataInitialize declares it and FetchData fills it, so all three have to read
    // it from here: one row says CustoTotal where the others say TotalCusto.
    const char* campoTotal;
    const char* cabecalhoMarca;
};

// Two forms, three price kinds and two reference settings give the twelve rows, each combination
// once. The table is built on the first call and stays constant, which lets a report keep a plain
// index into it (membro_) instead of a copy of the row.
const std::vector<MembroLinhaGrade>& MembrosGrade() {
    static const std::vector<MembroLinhaGrade> membros = {
        {"ar_SubRelGradeDetItens", false, true, kSemPreco, nullptr, nullptr, nullptr, "marca"},
        {"ar_SubRelGradeDetItensNoRef", false, false, kSemPreco, nullptr, nullptr, nullptr, "marca"},
        {"ar_SubRelGradeDetItensAtacado", false, true, kAtacado, "Atacado Unit.", "Total Custo", "TotalCusto", "marca"},
        {"ar_SubRelGradeDetItensVarejo", false, true, kVarejo, "Varejo Unit.", "Total Custo", "TotalCusto", "marca"},
        {"ar_SubRelGradeDetItensNoRefAtacado", false, false, kAtacado, "Atacado Unit.", "Valor Total", "CustoTotal",
         "marca"},
        {"ar_SubRelGradeDetItensNoRefVarejo", false, false, kVarejo, "Varejo Unit.", "Total Custo", "TotalCusto",
         "marca"},
        {"ar_SubRelGradeDetItensAnalítico", true, true, kSemPreco, nullptr, nullptr, nullptr, "marca"},
        {"ar_SubRelGradeDetItensAnalíticoNoRef", true, false, kSemPreco, nullptr, nullptr, nullptr, "marca"},
        {"ar_SubRelGradeDetItensAnalíticoAtacado", true, true, kAtacado, nullptr, "Valor Total", "CustoUnit", "Marca"},
        {"ar_SubRelGradeDetItensAnalíticoVarejo", true, true, kVarejo, nullptr, "Valor Total", "CustoUnit", "Marca"},
        {"ar_SubRelGradeDetItensAnalíticoNoRefAtacado", true, false, kAtacado, nullptr, "Valor Total", "CustoUnit",
         "Marca"},
        {"ar_SubRelGradeDetItensAnalíticoNoRefVarejo", true, false, kVarejo, nullptr, "Valor Total", "CustoUnit",
         "Marca"},
    };
    return membros;
}

} // namespace

// Lays out the heading and one detail area; the area stays empty until ReportStart puts the chosen
// child in it.
ar_EstoqueGrades::ar_EstoqueGrades() : cLayoutQuantidade("ar_EstoqueGrades") {
    DocumentName = "Relatório de Estoque por Grade";
    PrintWidth = kLarguraGrade;
    DeclaraCampos({"NomeEmpresa", "CGC", "InscEstadual", "Telefone", "Endereco", "UF", "Bairro", "Cidade", "CEP",
                   "txtFiltros"});
    AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 1900;
    auto& titulo =
        Rotulo(gh, "lblTitulo", "POSIÇÃO DE ESTOQUE POR GRADE", 0, 0, kLarguraGrade, 360, A::Center, true);
    titulo.Font.Size = 12;
    Rotulo(gh, "lblFiltros", "FILTROS", 0, 400, 1000, 240, A::Left, true);
    auto& filtros = Caixa(gh, "txtFiltros", 1000, 400, kLarguraGrade - 1000);
    // Lets a long filter summary wrap within the 10400 twips left beside its caption.
    filtros.MultiLine = true;
    // Each cell starts where the one before it ends, and the row fills the page width: 4400 + 2400
    // + 2400 + 2200 = 11400. Widening one cell means narrowing another and moving those after it.
    Celula(gh, "lblEmpresa", "EMPRESA", "txtNomeEmpresa", 0, 700, 4400, "NomeEmpresa");
    Celula(gh, "lblCnpj", "CNPJ", "txtCGC", 4400, 700, 2400, "CGC");
    Celula(gh, "lblInscricao", "INSC. ESTADUAL", "txtInscEstadual", 6800, 700, 2400, "InscEstadual");
    Celula(gh, "lblTelefone", "TELEFONE", "txtTelefone", 9200, 700, 2200, "Telefone");
    // The second row keeps the same sum with its own cuts: 4000 + 700 + 2200 + 3000 + 1500 =
    // 11400.
    Celula(gh, "lblEndereco", "ENDEREÇO", "txtEndereco", 0, 1180, 4000, "Endereco");
    Celula(gh, "lblUf", "UF", "txtUF", 4000, 1180, 700, "UF");
    Celula(gh, "lblBairro", "BAIRRO", "txtBairro", 4700, 1180, 2200, "Bairro");
    Celula(gh, "lblCidade", "CIDADE", "txtCidade", 6900, 1180, 3000, "Cidade");
    Celula(gh, "lblCep", "CEP", "txtCEP", 9900, 1180, 1500, "CEP");
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 40);
    Area(d, "SubReportDetGrades", 0, 0, kLarguraGrade);
    FooterOf(gh)->Height = 0;
    AddSection(rpt::SectionKind::PageFooter, "PageFooter", 0);
    // Within the sheet's printable width, as the whole report.
    Estreita(11400, 11100);
}

void ar_EstoqueGrades::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        Ferramentas(true);
        // A report started without data gets a fresh object here, so that Empresa() below has
        // something to be called on.
        if (!DPEstoqueGrade) DPEstoqueGrade = std::make_shared<cDPEstoqueGrade>();
        auto e = DPEstoqueGrade->Empresa();
        Campo("NomeEmpresa") = Juntos({CodigoOuNada(e->Codigo), e->Nome}, "-");
        Campo("CGC") = e->Cgc;
        Campo("InscEstadual") = e->InscricaoEstadual;
        Campo("Telefone") = e->Telefone;
        Campo("UF") = Juntos({e->Estado}, "");
        Campo("Bairro") = e->Bairro;
        Campo("CEP") = e->CEP;
        Campo("Endereco") = Juntos({Juntos({e->Logradouro, e->Complemento}, ","), e->Numero}, "-");
        Campo("Cidade") = Juntos({CodigoOuNada(e->CodCidade), e->NomeCidade}, "-");
        Campo("txtFiltros") = strFiltros;
    });
}

void ar_EstoqueGrades::ReportStart() {
    // Cleared for each run, so a failure in an earlier run does not mark this one.
    interrompida_ = false;
    Protege("ActiveReport_ReportStart", [&] {
        auto& area = Controle<rpt::SubReport>("SubReportDetGrades");
        // Without a data object the child gets an empty collection instead of a null one, and so
        // finds no rows.
        auto grades = DPEstoqueGrade ? DPEstoqueGrade->Grades() : std::make_shared<rt::Collection>();
        if (chkAnalitico != 0) {
            auto filho = Coloca<ar_SubRelDetGradesAnalitico>(area);
            filho->colItens = grades;
            // Both sources are handed over; ar_SubRelDetGradesAnalitico uses the walk when there
            // is one and falls back to the collection otherwise.
            if (DPEstoqueGrade) filho->linhas = DPEstoqueGrade->Produtos;
            filho->byReferencia = byReferencia;
            filho->strMostraPreco = strMostraPreco;
        } else {
            auto filho = Coloca<ar_SubRelGrades>(area);
            filho->ColGrades = grades;
            filho->byReferencia = byReferencia;
            filho->strMostraPreco = strMostraPreco;
        }
    });
}

// Gathers the outcome of the reading and then lets go of the walk. LeituraInterrompida() has its
// final answer only after this has run.
void ar_EstoqueGrades::ReportEnd() {
    auto& area = Controle<rpt::SubReport>("SubReportDetGrades");
    // The cast gives null for the analytic child, which is covered by the Produtos test below. The
    // flag has to be read before the area releases its report, since it lives in the child.
    if (auto grades = std::dynamic_pointer_cast<ar_SubRelGrades>(area.Report); grades && grades->Interrompida())
        interrompida_ = true;
    if (DPEstoqueGrade && DPEstoqueGrade->Produtos) {
        // Falhou() is asked while the walk still exists. The child holds a reference to the same
        // walk, so dropping Produtos alone would not free it; the area's report goes as well.
        if (DPEstoqueGrade->Produtos->Falhou()) interrompida_ = true;
        // The walk (and, were it left unfinished, the cursor's connection)
        // is not held while the preview stays open.
        area.Report.reset();
        DPEstoqueGrade->Produtos.reset();
    }
}

void ar_EstoqueGrades::Terminate() {
    Protege("ActiveReport_Terminate", [&] {
        Controle<rpt::SubReport>("SubReportDetGrades").Report.reset();
        DPEstoqueGrade.reset();
    });
}

ar_SubRelGrades::ar_SubRelGrades() : cLayoutQuantidade("ar_SubRelGrades") {
    DeclaraCampos({"Categoria", "DescricaoGrade"});
    auto& d = AddSection(rpt::SectionKind::Detail, "DetalheGrade", 40);
    Area(d, "SubReportGrade", 0, 0, kLarguraGrade);
    // Within the sheet's printable width, as the whole report.
    Estreita(11400, 11100);
}

// Starts a run from a blank state: no failure recorded, no walk left from an earlier run, and the
// cursor at the start of ColGrades, which the parent must have set by now.
void ar_SubRelGrades::DataInitialize() {
    interrompida_ = false;
    linhas_.reset();
    Protege("ActiveReport_DataInitialize", [&] { cursor_.Inicia(ColGrades); });
}

// A streamed grid is read by its child after FetchData has returned, so a failure in it can only
// be noticed later: at the next FetchData, or in ReportEnd for the last grid. Once set,
// interrompida_ stays set until the next DataInitialize.
bool ar_SubRelGrades::CortadaAGradeAnterior() {
    if (linhas_ && linhas_->Falhou()) interrompida_ = true;
    return interrompida_;
}

// Places a new child for each grid. It has three ways to end the data, all by leaving eof alone:
// an earlier walk failed, no grid is left, or the walk of this grid could not be opened.
void ar_SubRelGrades::FetchData(bool& eof) {
    auto& area = Controle<rpt::SubReport>("SubReportGrade");
    // The grids after lines that stopped coming would print a report
    // nobody will see.
    if (CortadaAGradeAnterior()) return;
    auto grade = cursor_.Proxima<cDPDetGrade>();
    if (!grade) return;
    // The previous child and linhas_ share one walk. Both are dropped here, so this report no
    // longer holds the old walk when the next one is opened.
    area.Report.reset();
    linhas_.reset();
    // Linhas is a callable that may be unset. When set, calling it opens the walk for this grid;
    // when unset, the lines are already in Itens().
    if (grade->Linhas) {
        linhas_ = grade->Linhas();
        // Its statement refused (the mapper said why): no report.
        if (!linhas_) {
            interrompida_ = true;
            return;
        }
    }
    // A grid none of whose lines was included keeps its row, without lines.
    area.Visible = (linhas_ ? linhas_->Count() : grade->Itens()->Count()) > 0;
    // The old child is already gone, so a grid with 0 lines shows an empty hidden area and not the
    // lines of the grid before it.
    if (area.Visible) {
        auto filho = Coloca<ar_SubRelDetGrades>(area);
        filho->DPDetGrade = grade;
        // The child and this report share the walk, which is how CortadaAGradeAnterior can ask
        // afterwards whether it failed.
        filho->linhas = linhas_;
        filho->byReferencia = byReferencia;
        filho->strMostraPreco = strMostraPreco;
    }
    // Reached for a grid without lines too; otherwise the first empty grid would cut off those
    // after it.
    eof = false;
}

void ar_SubRelGrades::ReportEnd() {
    // Called for its effect on interrompida_, which the parent reads through Interrompida(). It
    // has to come before linhas_ is reset, because with no walk left there is nothing to ask about
    // the last grid.
    CortadaAGradeAnterior();
    // The last grid's lines hold the walk (and, were it left unfinished, the
    // cursor's connection) while the preview stays open.
    Controle<rpt::SubReport>("SubReportGrade").Report.reset();
    linhas_.reset();
}

void ar_SubRelGrades::Terminate() {
    Controle<rpt::SubReport>("SubReportGrade").Report.reset();
    cursor_.Libera();
    ColGrades.reset();
}

// Category and description share one line above the items: 3000 twips, a gap of 100, then 8300 up
// to the right edge at 11400.
ar_SubRelDetGrades::ar_SubRelDetGrades() : cLayoutQuantidade("ar_SubRelDetGrades") {
    DeclaraCampos({"Categoria", "DescricaoGrade"});
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 360);
    Linha(d, "linGrade", 20, 0, kLarguraGrade);
    Caixa(d, "Categoria", 0, 60, 3000).Font.Bold = true;
    Caixa(d, "DescricaoGrade", 3100, 60, 8300).Font.Bold = true;
    Area(d, "SubReportItensGrade", 0, 320, kLarguraGrade);
    // Within the sheet's printable width, as the whole report.
    Estreita(11400, 11100);
}

void ar_SubRelDetGrades::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        // A grid is required, as the lines below dereference it at once.
        if (!DPDetGrade) rt::Raise(rt::errnum::ObjectNotSet);
        Campo("Categoria") = DPDetGrade->CategoriaGrade;
        Campo("DescricaoGrade") = DPDetGrade->DescricaoGrade;
        // The false asks for a synthetic member; price kind and reference switch arrive unchanged
        // from the top report.
        auto itens = Coloca<ar_SubRelGradeDetItens>(Controle<rpt::SubReport>("SubReportItensGrade"),
                                                    ar_SubRelGradeDetItens::MembroGrade(false, strMostraPreco,
                                                                                        byReferencia));
        // Only one source is set. Itens() is not called when the lines stream.
        if (linhas)
            itens->linhas = linhas;
        else
            itens->colItens = DPDetGrade->Itens();
    });
}

void ar_SubRelDetGrades::Terminate() {
    Controle<rpt::SubReport>("SubReportItensGrade").Report.reset();
    linhas.reset();
}

ar_SubRelDetGradesAnalitico::ar_SubRelDetGradesAnalitico() : cLayoutQuantidade("ar_SubRelDetGradesAnalitico") {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 40);
    Area(d, "SubReportItensGrade", 0, 0, kLarguraGrade);
    // Within the sheet's printable width, as the whole report.
    Estreita(11400, 11100);
}

// Passes the products on to an analytic member of the line family. This level adds no text of its
// own, only the choice of member and of source.
void ar_SubRelDetGradesAnalitico::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        auto itens =
            Coloca<ar_SubRelGradeDetItens>(Controle<rpt::SubReport>("SubReportItensGrade"),
                                           ar_SubRelGradeDetItens::MembroGrade(true, strMostraPreco, byReferencia));
        if (linhas)
            itens->linhas = linhas;
        else
            itens->colItens = colItens;
    });
}

void ar_SubRelDetGradesAnalitico::Terminate() {
    Controle<rpt::SubReport>("SubReportItensGrade").Report.reset();
    colItens.reset();
    linhas.reset();
}

// Turns the three switches into a row of the table. The price text must match exactly: "ATAC" with
// analitico false and byReferencia 0 gives ar_SubRelGradeDetItensNoRefAtacado, while "atac" counts
// as no price. Any nonzero byReferencia asks for the reference.
std::string ar_SubRelGradeDetItens::MembroGrade(bool analitico, const std::string& strMostraPreco,
                                                uint8_t byReferencia) {
    const PrecoGrade preco = strMostraPreco == "VAR" ? kVarejo : strMostraPreco == "ATAC" ? kAtacado : kSemPreco;
    for (const auto& m : MembrosGrade())
        if (m.analitico == analitico && m.referencia == (byReferencia != 0) && m.preco == preco) return m.nome;
    // Reached only if the table lacks a combination, for instance after a new price kind is added
    // without its rows.
    rt::Raise(rt::errnum::SubscriptOutOfRange);
}

// Finds its row by name and builds only the columns that row calls for. DataInitialize and
// FetchData consult the same row again, so columns, declared fields and filled values agree.
ar_SubRelGradeDetItens::ar_SubRelGradeDetItens(const std::string& membro) : cLayoutQuantidade(membro) {
    // The search stops at the last row at the latest, so membro_ is a valid index whatever the
    // name.
    const auto& membros = MembrosGrade();
    while (membro_ + 1 < static_cast<int>(membros.size()) && membros[membro_].nome != Name) ++membro_;
    const MembroLinhaGrade& m = membros[membro_];
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 0;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    std::vector<ColunaQtd> colunas;
    if (!m.analitico) {
        // A colour of two words ("AZUL MARINHO") reads whole; the description gives the room.
        colunas = {{"Código", "CodigoProduto", 0, 800},   {"Descrição", "NomeProduto", 850, 2400},
                   {"Cor", "Cor", 3300, 1300},            {m.cabecalhoMarca, "Marca", 4650, 1200},
                   {"Tamanho", "Tamanho", 5900, 800},     {"Quantidade", "Quantidade", 6750, 1100, A::Right}};
        // Price columns take the space from 7950 to 10450, and the reference follows at 10600 and
        // ends at 11400. The positions are fixed, so a member without price leaves that space
        // blank and does not shift the reference.
        if (m.preco != kSemPreco) {
            colunas.push_back({m.cabecalhoUnitario, "CustoUnit", 7950, 1250, A::Right});
            colunas.push_back({m.cabecalhoTotal, m.campoTotal, 9300, 1150, A::Right});
        }
        if (m.referencia) colunas.push_back({"Ref.", "Referencia", 10600, 800});
        Colunas(gh, 20, d, colunas);
    } else {
        colunas = {{"Código", "CodigoProduto", 0, 800},
                   {"Descrição", "NomeProduto", 850, 3600},
                   {m.cabecalhoMarca, "Marca", 4500, 1500}};
        // Omitting the reference leaves a blank from 6050 to 7150; the category stays at 7200 in
        // each analytic member.
        if (m.referencia) colunas.push_back({"Ref.", "Referencia", 6050, 1100});
        colunas.push_back({"Categoria", "Categoria", 7200, 1400});
        colunas.push_back({"Qtd. Total", "Quantidade", 8650, 1200, A::Right});
        if (m.preco != kSemPreco) colunas.push_back({m.cabecalhoTotal, "CustoUnit", 9900, 1500, A::Right});
        Colunas(gh, 20, d, colunas);
        // Starts 250 twips down, below the product's own row. Only analytic members have this
        // control, so code that looks it up must test analitico first.
        Area(d, "SubReportDadosDetCores", 0, 250, kLarguraGrade);
    }
    // Within the sheet's printable width, as the whole report.
    Estreita(11400, 11100);
}

void ar_SubRelGradeDetItens::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        const MembroLinhaGrade& m = MembrosGrade()[membro_];
        DeclaraCampos({"CodigoProduto", "NomeProduto", "Marca", "Quantidade"});
        if (m.analitico) DeclaraCampos({"Categoria"});
        else DeclaraCampos({"Cor", "Tamanho"});
        if (m.referencia) DeclaraCampos({"Referencia"});
        if (m.preco != kSemPreco) DeclaraCampos({"CustoUnit"});
        // Left out for analytic members because their campoTotal is CustoUnit, already declared
        // above.
        if (m.preco != kSemPreco && !m.analitico) DeclaraCampos({m.campoTotal});
        cursor_.Inicia(linhas, colItens);
    });
}

// The item type depends on the form: cDPGradeItens for a synthetic line, cDPGradeDadosDetCores for
// an analytic product. The source set by the parent must hold the matching type.
void ar_SubRelGradeDetItens::FetchData(bool& eof) {
    const MembroLinhaGrade& m = MembrosGrade()[membro_];
    if (!m.analitico) {
        auto linha = cursor_.Proxima<cDPGradeItens>();
        if (!linha) return;
        Campo("CodigoProduto") = linha->CodigoProduto;
        Campo("NomeProduto") = linha->DescricaoProduto;
        Campo("Cor") = linha->CorProduto;
        Campo("Marca") = linha->MarcaProduto;
        Campo("Tamanho") = linha->TamanhoProduto;
        Campo("Quantidade") = Qtd(linha->QuantidadeProduto);
        if (m.referencia) Campo("Referencia") = linha->ReferenciaProduto;
        if (m.preco != kSemPreco) {
            const double unitario = m.preco == kAtacado ? linha->PrecoAtacado : linha->PrecoVarejo;
            Campo("CustoUnit") = Qtd(unitario);
            // The line total is worked out here from the unrounded price: 3 pieces at 12.50 put
            // 12.50 in CustoUnit and 37.50 in the total field.
            Campo(m.campoTotal) = Qtd(unitario * linha->QuantidadeProduto);
        }
        eof = false;
        return;
    }
    auto& cores = Controle<rpt::SubReport>("SubReportDadosDetCores");
    auto entrada = cursor_.Proxima<cDPGradeDadosDetCores>();
    if (!entrada) {
        // After the last product its colour list is dropped at once and does not wait for
        // Terminate.
        cores.Report.reset();
        return;
    }
    auto p = entrada->Produto();
    Campo("CodigoProduto") = p->CodigoProduto;
    Campo("NomeProduto") = p->DescricaoProduto;
    Campo("Marca") = p->MarcaProduto;
    Campo("Categoria") = p->Categoria;
    Campo("Quantidade") = Qtd(p->QuantidadeTotal);
    if (m.referencia) Campo("Referencia") = p->ReferenciaProduto;
    if (m.preco != kSemPreco) Campo("CustoUnit") = Qtd(m.preco == kAtacado ? p->PrecoAtacado : p->PrecoVarejo);
    // A new child for each product, so no cursor position carries over from the one before. It
    // gets the value column exactly when this member shows a price.
    Coloca<ar_SubRelGradeDadosDetCores>(cores, m.preco != kSemPreco)->colItens = entrada->Itens();
    eof = false;
}

void ar_SubRelGradeDetItens::Terminate() {
    // Synthetic members have no such control, hence the test before the lookup.
    if (MembrosGrade()[membro_].analitico) Controle<rpt::SubReport>("SubReportDadosDetCores").Report.reset();
    colItens.reset();
    linhas.reset();
    cursor_.Libera();
}

// The columns start at 1000 to sit indented under the product row, and end at 5700, or at 7250
// with the value column.
ar_SubRelGradeDadosDetCores::ar_SubRelGradeDadosDetCores(bool comPreco)
    : cLayoutQuantidade(comPreco ? "ar_SubRelGradeDadosDetCoresComPreco" : "ar_SubRelGradeDadosDetCoresSemPreco"),
      comPreco_(comPreco) {
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 0;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    std::vector<ColunaQtd> colunas = {{"Cor", "CorProduto", 1000, 2000},
                                      {"Tamanho", "Tamanho", 3050, 1200},
                                      {"Quantidade", "Quantidade", 4300, 1400, A::Right}};
    if (comPreco_) colunas.push_back({"Valor Total", "ValorTotal", 5750, 1500, A::Right});
    Colunas(gh, 20, d, colunas);
    // Within the sheet's printable width, as the whole report.
    Estreita(11400, 11100);
}

void ar_SubRelGradeDadosDetCores::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        DeclaraCampos({"CorProduto", "Tamanho", "Quantidade"});
        if (comPreco_) DeclaraCampos({"ValorTotal"});
        cursor_.Inicia(colItens);
    });
}

// The class has no Terminate of its own, so the collection and the cursor are released here, when
// the rows run out.
void ar_SubRelGradeDadosDetCores::FetchData(bool& eof) {
    auto linha = cursor_.Proxima<cDPGradeDadosDetCoresItens>();
    if (!linha) {
        colItens.reset();
        cursor_.Libera();
        return;
    }
    Campo("CorProduto") = linha->Cor;
    Campo("Tamanho") = linha->Tamanho;
    Campo("Quantidade") = Qtd(linha->Quantidade);
    if (comPreco_) Campo("ValorTotal") = Qtd(linha->ValorTotal);
    eof = false;
}

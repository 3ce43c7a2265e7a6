/*
 * Builds the stock report of products kept by colour and size, in two layouts: lines under each
 * grade, and lines under each product with its totals. Each layout has a form that loads
 * everything into collections, querying per product and per size, and a form that reads the rows
 * of larger statements from a cursor on demand. ObtemCodigosProdutos turns the filter read by
 * LeFiltro into the set of products for them all. The stock choice is applied by Listado in the
 * collection forms and by CondicaoDoEstoque in the cursor forms, so the two have to agree.
 */
#include <mappers/relatorios/producao/cMapRelatoriosEstoquePorGrade.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>
#include <mappers/relatorios/producao/ProducaoComum.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/estoque/cDPDetGrade.h>
#include <domain/estoque/cDPEstoqueGrade.h>
#include <domain/estoque/cDPGradeDadosDetCores.h>
#include <domain/estoque/cDPGradeDadosDetCoresItens.h>
#include <domain/estoque/cDPGradeItens.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>

#include <algorithm>
#include <cctype>
#include <utility>

COM_REGISTER_CLASS(cMapRelatoriosEstoquePorGrade, "Jarnel.cMapRelatoriosEstoquePorGrade");

namespace {

// The grid tables from a movement line to its product: colour x size,
// characteristic, size and its grade.
constexpr const char* kLinhasDaGrade =
    "FROM movimento_entrada_saida_grade MESG INNER JOIN cadastro_tamanhocaracteristica CT "
    "ON CT.id_cadtamanhocaracteristica = MESG.id_cadtamanhocaracteristica INNER JOIN cadastro_caracteristica CC "
    "ON CC.codigo = CT.codigo_caract INNER JOIN movimento_grade MG ON MG.codigo = CT.codigo_tamanho "
    "INNER JOIN cad_grade CG ON CG.grade_id = MG.movg_cadg_id ";

// Joins the codes as quoted literals for an IN list: A1 and B2 give 'A1', 'B2'. An empty vector
// gives an empty text, and IN () is a syntax error, so callers have to pass at least one code.
std::string Lista(const std::vector<std::string>& codigos) {
    std::string r;
    for (const auto& c : codigos) r += (r.empty() ? "" : ", ") + cUtlGeral::TextoCitado(c);
    return r;
}

std::string SemBrancos(std::string s) {
    // The parameter is unsigned because isspace is undefined for negative values, which an
    // accented letter held in a plain char can have.
    const auto branco = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), branco));
    // base() of the reverse iterator points just past the last character that is not blank, so
    // only trailing blanks go. A text of blanks alone was already emptied by the line above, and
    // this erase then covers an empty range.
    s.erase(std::find_if_not(s.rbegin(), s.rend(), branco).base(), s.end());
    return s;
}

}  // namespace

cMapRelatoriosEstoquePorGrade::cMapRelatoriosEstoquePorGrade()
    : cMapeador("cMapRelatoriosEstoquePorGrade", Nivel::Nenhum) {}

// Gathers the choices into one Filtro, with the codes trimmed and the empty ones dropped: " 12 ",
// Null and "7" leave 12 and 7. The order of the codes is kept because a group range reads the
// first as its start and the second as its end. A null collection leaves no codes, which
// ObtemCodigosProdutos takes as no restriction.
cMapRelatoriosEstoquePorGrade::Filtro cMapRelatoriosEstoquePorGrade::LeFiltro(
    const std::string& tabela, const std::string& filtros, const std::string& ordem,
    const std::shared_ptr<rt::Collection>& codigos) {
    Filtro f{tabela, filtros, ordem, {}};
    if (codigos)
        for (const auto& c : *codigos) {
            // Null and Empty become an empty text before CStr is reached, and the next line drops
            // them.
            const std::string codigo = SemBrancos(c.IsNull() || c.IsEmpty() ? std::string() : rt::CStr(c));
            if (!codigo.empty()) f.codigos.push_back(codigo);
        }
    return f;
}

// Negative stock counts as no stock: SEM lists 0 and -2 but not 3. A word other than the three
// tested here lists nothing.
bool cMapRelatoriosEstoquePorGrade::Listado(const std::string& estoque, double quantidade) {
    if (estoque == "COM") return quantidade > 0;
    if (estoque == "SEM") return quantidade <= 0;
    return estoque == "TODOS";
}

// A grade is listed when at least one of its colour and size pairs that is not inactive has a row
// in estoque_tamanho for the company, whatever the quantity; a Null inativo counts as active. The
// product filter plays no part here, so a grade can come out with no lines under it. DISTINCT is
// needed because every product, colour and size of a grade repeats it.
std::string cMapRelatoriosEstoquePorGrade::ObtenhaGrades(int32_t empresa) const {
    return "SELECT DISTINCT CG.grade_id AS id, CG.categoria, CG.grade_descricao AS descricao FROM produto PD "
           "LEFT JOIN grupo GP ON GP.codigo = PD.codigo_grupo INNER JOIN cadastro_caracteristica CC "
           "ON CC.codigo_produto = PD.codigo INNER JOIN cadastro_tamanhocaracteristica CT ON CT.codigo_caract = "
           "CC.codigo AND COALESCE(CT.inativo, 0) <> 1 INNER JOIN cadastro_cores CO ON CO.codigo = CT.codigo_cores "
           "INNER JOIN movimento_grade MG ON MG.codigo = CT.codigo_tamanho INNER JOIN cad_grade CG "
           "ON CG.grade_id = MG.movg_cadg_id INNER JOIN estoque_tamanho ET ON ET.id_cadtamanhocaracteristica = "
           "CT.id_cadtamanhocaracteristica AND ET.empresa = " +
           std::to_string(empresa) + " ORDER BY id";
}

// Turns the two product codes of a range into bounds on subcodigo: products with subcodes 40 and
// 15 give 15 and 40. The pair has no value that could mean failure, so a failed query and a
// product not found both raise.
std::pair<int32_t, int32_t> cMapRelatoriosEstoquePorGrade::ObtemSubCodigoProduto(const std::string& primeiro,
                                                                                 const std::string& segundo) {
    auto rs = Consulta("SELECT subcodigo FROM produto WHERE codigo IN (" + Lista({primeiro, segundo}) + ")");
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler os subcódigos da faixa.");
    std::vector<int32_t> subcodigos;
    for (; !rs->Eof(); rs->MoveNext()) subcodigos.push_back(campo::Longo(*rs, "subcodigo"));
    rs->Close();
    // Both ends need a row of their own, as there is nothing to put in place of a bound that was
    // not found.
    if (subcodigos.size() < 2)
        rt::Raise(rt::errnum::InvalidProcedureCall, "Os dois produtos da faixa não foram encontrados.");
    // The range runs from the lower subcode, whichever product was listed
    // first.
    return {std::min(subcodigos[0], subcodigos[1]), std::max(subcodigos[0], subcodigos[1])};
}

// Makes the subselect of product codes that the product and line statements put inside IN (...). A
// product enters when it uses grades and one of its sizes has a movement, since kLinhasDaGrade
// starts from the movement lines. For a product range it runs a query while the text is being
// built, so building the statement can itself fail.
std::string cMapRelatoriosEstoquePorGrade::ObtemCodigosProdutos(int32_t grade, const Filtro& filtro) {
    std::string sub = "SELECT DISTINCT PD.codigo " + std::string(kLinhasDaGrade) +
                      "INNER JOIN produto PD ON PD.codigo = CC.codigo_produto LEFT JOIN grupo GP "
                      "ON GP.codigo = PD.codigo_grupo WHERE PD.utiliza_grade = 1";
    // Grade 0 stands for all grades, which is how the analytic report calls it.
    if (grade != 0) sub += " AND CG.grade_id = " + std::to_string(grade);
    // Without codes, or with another word in tabela or filtros than those tested here, no
    // condition is added and every product that passed the tests above stays.
    if (!filtro.codigos.empty() && (filtro.tabela == "GRP" || filtro.tabela == "PRT")) {
        const bool grupo = filtro.tabela == "GRP";
        const std::string coluna = grupo ? "PD.codigo_grupo" : "PD.codigo";
        if (filtro.filtros == "SELEC") {
            sub += " AND " + coluna + " IN (" + Lista(filtro.codigos) + ")";
        } else if (filtro.filtros == "OMIT") {
            sub += " AND " + coluna + " NOT IN (" + Lista(filtro.codigos) + ")";
        } else if (filtro.filtros == "INIFIN") {
            // Only the first two codes make the range; further ones are ignored.
            if (filtro.codigos.size() < 2) rt::Raise(rt::errnum::InvalidProcedureCall, "A faixa pede dois códigos.");
            if (grupo) {
                // BETWEEN takes its bounds in the order given, so the first group code has to be
                // the lower one.
                sub += " AND PD.codigo_grupo BETWEEN " + cUtlGeral::TextoCitado(filtro.codigos[0]) + " AND " +
                       cUtlGeral::TextoCitado(filtro.codigos[1]);
            } else {
                // A product range runs on subcodigo and not on the listed codes, so these are
                // looked up first; de is the lower bound and ate the higher.
                const auto [de, ate] = ObtemSubCodigoProduto(filtro.codigos[0], filtro.codigos[1]);
                sub += " AND PD.subcodigo BETWEEN " + std::to_string(de) + " AND " + std::to_string(ate);
            }
        }
    }
    return sub;
}

// The joins to movements and sizes stay inside the subselect, so they cannot repeat a product's
// row. With another word than ALFA or NUMERIC there is no ORDER BY and the order is the server's.
std::string cMapRelatoriosEstoquePorGrade::ObtemSqlProdutos(int32_t grade, const Filtro& filtro) {
    std::string sql = "SELECT * FROM produto WHERE codigo IN (" + ObtemCodigosProdutos(grade, filtro) + ")";
    if (filtro.ordem == "ALFA")
        sql += " ORDER BY descricao";
    else if (filtro.ordem == "NUMERIC")
        sql += " ORDER BY subcodigo";
    return sql;
}

// Each movement of a size repeats it in the joined rows, and DISTINCT brings these back to one.
// The sizes of all the product's grades are read, whichever grade the caller is filling; it is
// ObtemSqlQuantidade that ties the stock to a grade. In this result descricao is the colour's, not
// the product's.
std::string cMapRelatoriosEstoquePorGrade::ObtemTamanhosProduto(const std::string& produto) const {
    return "SELECT DISTINCT MG.movg_tamanho, CO.descricao, CG.categoria, MG.codigo AS codigo_tamanho, "
           "CO.codigo AS codigo_cor " +
           std::string(kLinhasDaGrade) +
           "INNER JOIN cadastro_cores CO ON CO.codigo = CT.codigo_cores WHERE CC.codigo_produto = " +
           cUtlGeral::TextoCitado(produto) + " ORDER BY MG.movg_tamanho, CO.descricao";
}

// A sum without GROUP BY gives exactly one row, and COALESCE turns the Null sum of no rows into 0,
// so a size without a stock row reads as 0. So does a size that belongs to another grade than the
// one asked for.
std::string cMapRelatoriosEstoquePorGrade::ObtemSqlQuantidade(const std::string& produto, int32_t tamanho, int32_t cor,
                                                              int32_t grade, int32_t empresa) const {
    std::string sql =
        "SELECT COALESCE(SUM(ET.quantidade), 0) AS quantidade FROM cadastro_tamanhocaracteristica CT "
        "INNER JOIN cadastro_caracteristica CC ON CC.codigo = CT.codigo_caract INNER JOIN movimento_grade MG "
        "ON MG.codigo = CT.codigo_tamanho INNER JOIN estoque_tamanho ET ON ET.id_cadtamanhocaracteristica = "
        "CT.id_cadtamanhocaracteristica WHERE CC.codigo_produto = " +
        cUtlGeral::TextoCitado(produto) + " AND CT.codigo_tamanho = " + std::to_string(tamanho) +
        " AND CT.codigo_cores = " + std::to_string(cor) + " AND ET.empresa = " + std::to_string(empresa);
    if (grade != 0) sql += " AND MG.movg_cadg_id = " + std::to_string(grade);
    return sql;
}

// Does in one statement what the collection forms do in nested queries: the LATERAL subselect T,
// which may refer to P.codigo, gives the sizes of each product, and a scalar subselect gives the
// stock of each size and colour. The aliases ending in Q keep its tables apart from those of T.
// The result carries no order and no stock condition: the callers wrap it, because a WHERE cannot
// use the quantidade alias of its own SELECT.
std::string cMapRelatoriosEstoquePorGrade::ObtemSqlLinhas(int32_t grade, const Filtro& filtro, int32_t empresa) {
    // The sizes of a product as ObtemTamanhosProduto reads them, each with
    // its stock as ObtemSqlQuantidade sums it.
    std::string quantidade =
        "(SELECT COALESCE(SUM(ETQ.quantidade), 0) FROM cadastro_tamanhocaracteristica CTQ "
        "INNER JOIN cadastro_caracteristica CCQ ON CCQ.codigo = CTQ.codigo_caract INNER JOIN movimento_grade MGQ "
        "ON MGQ.codigo = CTQ.codigo_tamanho INNER JOIN estoque_tamanho ETQ ON ETQ.id_cadtamanhocaracteristica = "
        "CTQ.id_cadtamanhocaracteristica WHERE CCQ.codigo_produto = P.codigo AND CTQ.codigo_tamanho = "
        "T.codigo_tamanho AND CTQ.codigo_cores = T.codigo_cor AND ETQ.empresa = " +
        std::to_string(empresa);
    // Added before the closing parenthesis, so that the condition falls inside the scalar
    // subselect.
    if (grade != 0) quantidade += " AND MGQ.movg_cadg_id = " + std::to_string(grade);
    quantidade += ")";
    return "SELECT P.codigo, P.subcodigo, P.descricao, P.referencia, P.marca, P.preco_atacado, P.preco_varejo, "
           "T.movg_tamanho, T.cor, T.categoria, T.codigo_tamanho, T.codigo_cor, " +
           quantidade +
           " AS quantidade FROM produto P CROSS JOIN LATERAL (SELECT DISTINCT MG.movg_tamanho, CO.descricao AS cor, "
           "CG.categoria, MG.codigo AS codigo_tamanho, CO.codigo AS codigo_cor " +
           std::string(kLinhasDaGrade) +
           "INNER JOIN cadastro_cores CO ON CO.codigo = CT.codigo_cores WHERE CC.codigo_produto = P.codigo) T "
           "WHERE P.codigo IN (" +
           ObtemCodigosProdutos(grade, filtro) + ")";
}

std::string cMapRelatoriosEstoquePorGrade::CondicaoDoEstoque(const std::string& estoque) {
    if (estoque == "COM") return " WHERE L.quantidade > 0";
    if (estoque == "SEM") return " WHERE L.quantidade <= 0";
    if (estoque != "TODOS") return " WHERE FALSE";
    return {};
}

// The code follows the description or subcode so that two products with the same description do
// not mix their lines; ProdutosEmCursor counts on each product's lines coming together. ALFA on
// table L gives L.descricao, L.codigo, L.movg_tamanho, L.cor, L.codigo_tamanho, L.codigo_cor. The
// last two settle the order of sizes and colours with equal text.
std::string cMapRelatoriosEstoquePorGrade::OrdemDasLinhas(const Filtro& filtro, const char* tabela) {
    const std::string t = std::string(tabela) + ".";
    const std::string produto = filtro.ordem == "ALFA"      ? t + "descricao, " + t + "codigo"
                                : filtro.ordem == "NUMERIC" ? t + "subcodigo, " + t + "codigo"
                                                            : t + "codigo";
    return produto + ", " + t + "movg_tamanho, " + t + "cor, " + t + "codigo_tamanho, " + t + "codigo_cor";
}

// The lines are wrapped as L so that the stock condition can name the computed quantidade column.
std::string cMapRelatoriosEstoquePorGrade::ObtemSqlLinhasDaGrade(int32_t grade, const Filtro& filtro,
                                                                 const std::string& estoque, int32_t empresa) {
    return "SELECT L.* FROM (" + ObtemSqlLinhas(grade, filtro, empresa) + ") L" + CondicaoDoEstoque(estoque) +
           " ORDER BY " + OrdemDasLinhas(filtro, "L");
}

// Works from the inside out. The innermost level puts the category on every line while the
// unlisted ones are still there; the middle one applies the stock choice and numbers and sums what
// is left, as windows are evaluated after WHERE; the outer one counts the products. Two products
// with 3 and 2 listed lines give produto_linhas 3, 3, 3, 2, 2, produto_linha 1, 2, 3, 1, 2 and
// produtos 2 on every row.
std::string cMapRelatoriosEstoquePorGrade::ObtemSqlLinhasAnaliticas(const Filtro& filtro, const std::string& estoque,
                                                                    int32_t empresa) {
    // The product's category is its first size's, listed or not, as the
    // collection takes it; its total, its count of lines and the count of
    // products are the server's over the listed lines, so that they print
    // before the lines.
    const std::string linha = "ORDER BY L.movg_tamanho, L.cor, L.codigo_tamanho, L.codigo_cor";
    // The window named produto has no ORDER BY, so SUM and COUNT cover the whole product; with one
    // they would be running totals up to each line. ROW_NUMBER adds the order for itself, and that
    // order has to match the line part of OrdemDasLinhas, so that the row numbered 1 is the first
    // of its product to arrive.
    return "SELECT M.*, COUNT(*) FILTER (WHERE M.produto_linha = 1) OVER () AS produtos FROM (SELECT L.*, "
           "SUM(L.quantidade) OVER produto AS produto_quantidade, COUNT(*) OVER produto AS produto_linhas, "
           "ROW_NUMBER() OVER (produto " +
           linha + ") AS produto_linha FROM (SELECT L.*, FIRST_VALUE(L.categoria) OVER (PARTITION BY L.codigo " +
           linha + ") AS produto_categoria FROM (" + ObtemSqlLinhas(0, filtro, empresa) + ") L) L" +
           CondicaoDoEstoque(estoque) + " WINDOW produto AS (PARTITION BY L.codigo)) M ORDER BY " +
           OrdemDasLinhas(filtro, "M");
}

double cMapRelatoriosEstoquePorGrade::Quantidade(const std::string& produto, int32_t tamanho, int32_t cor,
                                                 int32_t grade, int32_t empresa) {
    auto rs = Consulta(ObtemSqlQuantidade(produto, tamanho, cor, grade, empresa));
    // Raises instead of returning 0, which would print as a size out of stock.
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler o estoque do tamanho.");
    const double q = rs->Eof() ? 0.0 : campo::Duplo(*rs, "quantidade");
    rs->Close();
    return q;
}

// The frame of both by-grade reports: it reads the grades, and preenche gives each one its lines
// or the means to fetch them, from the grade's id in chave. When preenche returns false the whole
// report is null, grades already filled included. A company without grades gets a report with an
// empty list.
std::shared_ptr<cDPEstoqueGrade> cMapRelatoriosEstoquePorGrade::CadaGrade(
    const rt::Date& dtDataRelatorio, const std::string& strNomeempresa, std::shared_ptr<cDPEmpresas>& DPEmpresa,
    const std::function<bool(cDPDetGrade& grade, int32_t chave, int32_t empresa)>& preenche) {
    const int32_t empresa = prop::Definido(DPEmpresa).Codigo;
    auto rs = Consulta(ObtenhaGrades(empresa));
    if (!rs) return nullptr;
    // Walking the clone lets the first recordset close before preenche runs its own queries.
    auto grades = rs->Clone();
    rs->Close();

    auto resultado = std::make_shared<cDPEstoqueGrade>();
    for (; !grades->Eof(); grades->MoveNext()) {
        auto grade = std::make_shared<cDPDetGrade>();
        grade->CategoriaGrade = campo::Texto(*grades, "categoria");
        grade->DescricaoGrade = campo::Texto(*grades, "descricao");
        if (!preenche(*grade, campo::Longo(*grades, "id"), empresa)) return nullptr;
        producao::Adiciona(*resultado->Grades(), grade);
    }
    grades->Close();

    resultado->CidadeEmpresa = strNomeempresa;
    resultado->DataRelatorio = dtDataRelatorio;
    resultado->Empresa(DPEmpresa);
    return resultado;
}

// Runs a query for the grades, one per grade for the products, one per product for the sizes and
// one per size for the stock. With 2 grades of 10 products and 6 sizes each, that is 1 + 2 x (1 +
// 10 x 7) = 143 queries, besides the lookup that a product range adds for each grade.
std::shared_ptr<cDPEstoqueGrade> cMapRelatoriosEstoquePorGrade::ObterRelatorioEstoquePorGrade(
    rt::Date& dtDataRelatorio, std::string& strOrdem, std::string& strNomeempresa,
    std::shared_ptr<cDPEmpresas>& DPEmpresa, std::string& strTabelaFiltro, std::string& strEstoque,
    std::string& strFiltros, std::shared_ptr<rt::Collection>& colProdutos) {
    return Protege(
        "ObterRelatorioEstoquePorGrade", std::shared_ptr<cDPEstoqueGrade>(), [&]() -> std::shared_ptr<cDPEstoqueGrade> {
            const Filtro filtro = LeFiltro(strTabelaFiltro, strFiltros, strOrdem, colProdutos);
            return CadaGrade(
                dtDataRelatorio, strNomeempresa, DPEmpresa, [&](cDPDetGrade& grade, int32_t chave, int32_t empresa) {
                    auto rp = Consulta(ObtemSqlProdutos(chave, filtro));
                    if (!rp) return false;
                    auto produtos = rp->Clone();
                    rp->Close();
                    for (; !produtos->Eof(); produtos->MoveNext()) {
                        const std::string codigo = campo::Texto(*produtos, "codigo");
                        auto rt_ = Consulta(ObtemTamanhosProduto(codigo));
                        if (!rt_) return false;
                        auto tamanhos = rt_->Clone();
                        rt_->Close();
                        for (; !tamanhos->Eof(); tamanhos->MoveNext()) {
                            // chave limits the stock to the grade being filled, so a product that
                            // belongs to two grades shows under each one only the stock of that
                            // grade.
                            const double q = Quantidade(codigo, campo::Longo(*tamanhos, "codigo_tamanho"),
                                                        campo::Longo(*tamanhos, "codigo_cor"), chave, empresa);
                            // A product whose sizes all fail the stock choice leaves no line and
                            // needs no treatment of its own.
                            if (!Listado(strEstoque, q)) continue;
                            auto item = std::make_shared<cDPGradeItens>();
                            item->CodigoProduto = producao::Codigo(codigo);
                            item->DescricaoProduto = campo::Texto(*produtos, "descricao");
                            item->ReferenciaProduto = campo::Texto(*produtos, "referencia");
                            item->MarcaProduto = campo::Texto(*produtos, "marca");
                            item->CorProduto = campo::Texto(*tamanhos, "descricao");
                            item->TamanhoProduto = campo::Texto(*tamanhos, "movg_tamanho");
                            item->PrecoAtacado = campo::Duplo(*produtos, "preco_atacado");
                            item->PrecoVarejo = campo::Duplo(*produtos, "preco_varejo");
                            item->QuantidadeProduto = q;
                            producao::Adiciona(*grade.Itens(), item);
                        }
                        tamanhos->Close();
                    }
                    produtos->Close();
                    return true;
                });
        });
}

// Gives each grade a Linhas function instead of filled Itens: only the grades and the text of
// their statements are made here, and the rows are read once Linhas is called. The bounds of a
// product range are looked up during this call, so a range that cannot be resolved fails the
// report and not its printing.
std::shared_ptr<cDPEstoqueGrade> cMapRelatoriosEstoquePorGrade::ObterRelatorioEstoquePorGradeEmFluxo(
    rt::Date& dtDataRelatorio, std::string& strOrdem, std::string& strNomeempresa,
    std::shared_ptr<cDPEmpresas>& DPEmpresa, std::string& strTabelaFiltro, std::string& strEstoque,
    std::string& strFiltros, std::shared_ptr<rt::Collection>& colProdutos) {
    return Protege(
        "ObterRelatorioEstoquePorGradeEmFluxo", std::shared_ptr<cDPEstoqueGrade>(),
        [&]() -> std::shared_ptr<cDPEstoqueGrade> {
            const Filtro filtro = LeFiltro(strTabelaFiltro, strFiltros, strOrdem, colProdutos);
            return CadaGrade(
                dtDataRelatorio, strNomeempresa, DPEmpresa, [&](cDPDetGrade& grade, int32_t chave, int32_t empresa) {
                    // Built outside the function below because making the text may query through
                    // the mapper; the function holds only the finished statement.
                    const std::string sql = ObtemSqlLinhasDaGrade(chave, filtro, strEstoque, empresa);
                    // Opened after this call returned, perhaps by another owner of
                    // the grids: nothing of the mapper is kept but the origin.
                    grade.Linhas = [origem = Origem("ObterRelatorioEstoquePorGradeEmFluxo"),
                                    sql]() -> std::shared_ptr<LinhasRelatorio> {
                        // The Protege of this method has already ended when the function runs, so
                        // it needs a guard of its own; after a failure the grade's lines are null.
                        return ProtegeChamada(origem, std::shared_ptr<LinhasRelatorio>(),
                                              [&]() -> std::shared_ptr<LinhasRelatorio> {
                                                  // One row makes one item: the stock choice is
                                                  // already in the statement, so Listado is not asked.
                                                  // The column names are those of ObtemSqlLinhas,
                                                  // where the colour is cor and descricao is the
                                                  // product's.
                                                  return std::make_shared<LinhasEmCursor>(sql, [](ado::Recordset& l) {
                                                      auto item = std::make_shared<cDPGradeItens>();
                                                      item->CodigoProduto = producao::Codigo(campo::Texto(l, "codigo"));
                                                      item->DescricaoProduto = campo::Texto(l, "descricao");
                                                      item->ReferenciaProduto = campo::Texto(l, "referencia");
                                                      item->MarcaProduto = campo::Texto(l, "marca");
                                                      item->CorProduto = campo::Texto(l, "cor");
                                                      item->TamanhoProduto = campo::Texto(l, "movg_tamanho");
                                                      item->PrecoAtacado = campo::Duplo(l, "preco_atacado");
                                                      item->PrecoVarejo = campo::Duplo(l, "preco_varejo");
                                                      item->QuantidadeProduto = campo::Duplo(l, "quantidade");
                                                      return rt::ObjectPtr(item);
                                                  });
                                              });
                    };
                    return true;
                });
        });
}

namespace {

// One line of the analytic statement: its colour and size, the count of
// its product's lines and, on the product's first line, the product.
class LinhaAnalitica : public rt::Object {
public:
    std::shared_ptr<cDPGradeDadosDetCores> produto;  // the first line's only
    // Set on every line, so a product's first line gives both the product and an item.
    std::shared_ptr<cDPGradeDadosDetCoresItens> item;
    int32_t linhas = 0;    // of its product
    int32_t produtos = 0;  // of the report
};

// The products of the analytic form over the cursor of their lines, each
// made with its lines when the layout asks for it: the report holds one
// product's lines, never an earlier product.
class ProdutosEmCursor : public LinhasRelatorio {
public:
    // The cursor has to deliver LinhaAnalitica objects, each product's lines together and its
    // first line first; nothing here sorts or regroups them.
    explicit ProdutosEmCursor(std::shared_ptr<LinhasEmCursor> linhas) : linhas_(std::move(linhas)) {}
    // The number of products is known only from a row, as the statement repeats it on each one.
    // The first line is therefore read here and kept for Proxima. An empty result reads nothing
    // and gives 0.
    int32_t Count() override {
        if (!contado_) {
            // Set before the reading, so a later call returns the stored number and takes no
            // further line, even when this attempt failed.
            contado_ = true;
            if (linhas_->Count() > 0) {
                primeira_ = Linha();
                if (primeira_) produtos_ = primeira_->produtos;
            }
        }
        return produtos_;
    }
    // Gives the next product with all its lines, or an empty Variant when there are no more
    // products or the cursor stops early. A product cut short is not given out; Falhou is what
    // tells a failure from the end.
    rt::Variant Proxima() override {
        // Count() also does the first read, so the line it keeps is in place before the next
        // statement looks for it.
        if (dados_ >= Count()) return {};
        // The kept line serves only once: exchange leaves primeira_ null, and later products start
        // from the cursor.
        auto primeira = primeira_ ? std::exchange(primeira_, nullptr) : Linha();
        if (!primeira) return {};
        // A first line without its product means the reading is out of step with produto_linhas,
        // and the lines that follow would land under the wrong product.
        if (!primeira->produto) rt::Raise(rt::errnum::TypeMismatch);
        auto produto = primeira->produto;
        producao::Adiciona(*produto->Itens(), primeira->item);
        // Starts at 1 because the first line is already added: a product with linhas = 3 reads 2
        // more.
        for (int32_t n = 1; n < primeira->linhas; ++n) {
            auto linha = Linha();
            // The cursor itself reports a result shorter than its count.
            if (!linha) return {};
            producao::Adiciona(*produto->Itens(), linha->item);
        }
        ++dados_;
        return rt::Variant(rt::ObjectPtr(produto));
    }
    bool Falhou() const override { return linhas_->Falhou(); }

private:
    // An empty Variant from the cursor becomes null, the end of the lines; an object of another
    // type raises, so that it cannot pass for the end.
    std::shared_ptr<LinhaAnalitica> Linha() {
        const rt::Variant v = linhas_->Proxima();
        if (v.IsEmpty()) return nullptr;
        auto linha = v.AsObject<LinhaAnalitica>();
        if (!linha) rt::Raise(rt::errnum::TypeMismatch);
        return linha;
    }
    std::shared_ptr<LinhasEmCursor> linhas_;
    std::shared_ptr<LinhaAnalitica> primeira_;  // read to count the products
    bool contado_ = false;
    // The products of the report and those given out so far; Proxima stops when the second reaches
    // the first.
    int32_t produtos_ = 0, dados_ = 0;
};

}  // namespace

// Goes without CadaGrade: this layout is by product, so one statement covers all grades. The
// filter is read and the text built during the call, while the rows reach the report through
// ProdutosEmCursor.
std::shared_ptr<cDPEstoqueGrade> cMapRelatoriosEstoquePorGrade::ObterRelatorioAnaliticoEstoquePorGradeEmFluxo(
    rt::Date& dtDataRelatorio, std::string& strOrdem, std::string& strMostraPreco, std::string& strNomeempresa,
    std::shared_ptr<cDPEmpresas>& DPEmpresa, std::string& strTabelaFiltro, std::string& strEstoque,
    std::string& strFiltros, std::shared_ptr<rt::Collection>& colProdutos) {
    return Protege("ObterRelatorioAnaliticoEstoquePorGradeEmFluxo", std::shared_ptr<cDPEstoqueGrade>(),
                   [&]() -> std::shared_ptr<cDPEstoqueGrade> {
                       const int32_t empresa = prop::Definido(DPEmpresa).Codigo;
                       const Filtro filtro = LeFiltro(strTabelaFiltro, strFiltros, strOrdem, colProdutos);
                       // A copy, because strMostraPreco refers to the caller's string and the
                       // function below can run on another thread after this call has returned.
                       const std::string preco = strMostraPreco;
                       // Made from its row alone: on the fetching thread, ahead.
                       const LinhasEmCursor::Preenche faz = [preco](ado::Recordset& l) {
                           const double atacado = campo::Duplo(l, "preco_atacado");
                           const double varejo = campo::Duplo(l, "preco_varejo");
                           const double q = campo::Duplo(l, "quantidade");
                           auto linha = std::make_shared<LinhaAnalitica>();
                           linha->linhas = campo::Longo(l, "produto_linhas");
                           linha->produtos = campo::Longo(l, "produtos");
                           linha->item = std::make_shared<cDPGradeDadosDetCoresItens>();
                           linha->item->Cor = campo::Texto(l, "cor");
                           linha->item->Tamanho = campo::Texto(l, "movg_tamanho");
                           linha->item->Quantidade = q;
                           // With 3 pieces at 10 wholesale and 15 retail, ATAC gives 30 and VAR
                           // gives 45; any other word leaves 0.
                           linha->item->ValorTotal = preco == "ATAC" ? q * atacado : preco == "VAR" ? q * varejo : 0.0;
                           // The product is built once, from its first line; the other lines carry
                           // only their item and the counts.
                           if (campo::Longo(l, "produto_linha") == 1) {
                               const double soma = campo::Duplo(l, "produto_quantidade");
                               linha->produto = std::make_shared<cDPGradeDadosDetCores>();
                               auto produto = linha->produto->Produto();
                               produto->CodigoProduto = producao::Codigo(campo::Texto(l, "codigo"));
                               produto->DescricaoProduto = campo::Texto(l, "descricao");
                               produto->ReferenciaProduto = campo::Texto(l, "referencia");
                               produto->MarcaProduto = campo::Texto(l, "marca");
                               produto->Categoria = campo::Texto(l, "produto_categoria");
                               produto->QuantidadeTotal = soma;
                               // In this layout the price fields take the value of all the listed
                               // stock and not the unit price: 5 pieces at 10 give 50.
                               produto->PrecoAtacado = atacado * soma;
                               produto->PrecoVarejo = varejo * soma;
                           }
                           return rt::ObjectPtr(linha);
                       };
                       // faz goes in twice, as the plain way to make a line and as the one used
                       // for reading ahead, so both make the same objects.
                       auto linhas =
                           std::make_shared<LinhasEmCursor>(ObtemSqlLinhasAnaliticas(filtro, strEstoque, empresa), faz,
                                                            0, LinhasEmCursor::Adiante{faz, {}});
                       auto resultado = std::make_shared<cDPEstoqueGrade>();
                       // The products hang on Produtos here, while the collection form adds them
                       // to Grades(); code that prints the report has to look in the right place
                       // for each form.
                       resultado->Produtos = std::make_shared<ProdutosEmCursor>(std::move(linhas));
                       resultado->CidadeEmpresa = strNomeempresa;
                       resultado->DataRelatorio = dtDataRelatorio;
                       resultado->Empresa(DPEmpresa);
                       return resultado;
                   });
}

// Reads products, sizes and stock in nested queries and adds up the totals itself, where the
// cursor form takes them from the server. Grade 0 is passed throughout, so the stock of a size is
// not tied to one grade.
std::shared_ptr<cDPEstoqueGrade> cMapRelatoriosEstoquePorGrade::ObterRelatorioAnaliticoEstoquePorGrade(
    rt::Date& dtDataRelatorio, std::string& strOrdem, std::string& strMostraPreco, std::string& strNomeempresa,
    std::shared_ptr<cDPEmpresas>& DPEmpresa, std::string& strTabelaFiltro, std::string& strEstoque,
    std::string& strFiltros, std::shared_ptr<rt::Collection>& colProdutos) {
    return Protege("ObterRelatorioAnaliticoEstoquePorGrade", std::shared_ptr<cDPEstoqueGrade>(),
                   [&]() -> std::shared_ptr<cDPEstoqueGrade> {
                       const int32_t empresa = prop::Definido(DPEmpresa).Codigo;
                       const Filtro filtro = LeFiltro(strTabelaFiltro, strFiltros, strOrdem, colProdutos);
                       auto rp = Consulta(ObtemSqlProdutos(0, filtro));
                       if (!rp) return nullptr;
                       auto produtos = rp->Clone();
                       rp->Close();

                       auto resultado = std::make_shared<cDPEstoqueGrade>();
                       for (; !produtos->Eof(); produtos->MoveNext()) {
                           const std::string codigo = campo::Texto(*produtos, "codigo");
                           const double atacado = campo::Duplo(*produtos, "preco_atacado");
                           const double varejo = campo::Duplo(*produtos, "preco_varejo");
                           auto detalhe = std::make_shared<cDPGradeDadosDetCores>();
                           auto produto = detalhe->Produto();
                           produto->CodigoProduto = producao::Codigo(codigo);
                           produto->DescricaoProduto = campo::Texto(*produtos, "descricao");
                           produto->ReferenciaProduto = campo::Texto(*produtos, "referencia");
                           produto->MarcaProduto = campo::Texto(*produtos, "marca");

                           auto rt_ = Consulta(ObtemTamanhosProduto(codigo));
                           if (!rt_) return nullptr;
                           auto tamanhos = rt_->Clone();
                           rt_->Close();
                           double soma = 0;
                           for (; !tamanhos->Eof(); tamanhos->MoveNext()) {
                               // Asked before the stock choice, so a size that is not listed can
                               // still give the category; the first one that is not empty stays.
                               if (produto->Categoria.empty())
                                   produto->Categoria = campo::Texto(*tamanhos, "categoria");
                               const double q = Quantidade(codigo, campo::Longo(*tamanhos, "codigo_tamanho"),
                                                           campo::Longo(*tamanhos, "codigo_cor"), 0, empresa);
                               if (!Listado(strEstoque, q)) continue;
                               auto item = std::make_shared<cDPGradeDadosDetCoresItens>();
                               item->Cor = campo::Texto(*tamanhos, "descricao");
                               item->Tamanho = campo::Texto(*tamanhos, "movg_tamanho");
                               item->Quantidade = q;
                               item->ValorTotal = strMostraPreco == "ATAC"  ? q * atacado
                                                  : strMostraPreco == "VAR" ? q * varejo
                                                                            : 0.0;
                               soma += q;
                               producao::Adiciona(*detalhe->Itens(), item);
                           }
                           tamanhos->Close();
                           // A product without a listed size is left out, as in the cursor form,
                           // where it has no row.
                           if (detalhe->Itens()->Count() == 0) continue;
                           produto->QuantidadeTotal = soma;
                           // Set only after the loop, because both multiply the unit price by the
                           // finished sum.
                           produto->PrecoAtacado = atacado * soma;
                           produto->PrecoVarejo = varejo * soma;
                           // Grades() holds products here and grades in the by-grade layout, so
                           // whoever reads the collection has to know which method filled it.
                           producao::Adiciona(*resultado->Grades(), detalhe);
                       }
                       produtos->Close();

                       resultado->CidadeEmpresa = strNomeempresa;
                       resultado->DataRelatorio = dtDataRelatorio;
                       resultado->Empresa(DPEmpresa);
                       return resultado;
                   });
}

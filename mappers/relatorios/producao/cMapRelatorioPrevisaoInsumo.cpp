/*
 * Works out which raw materials the pending production orders of the logged-in store need, sets
 * each need against stock and minimum stock, and lists the orders behind it. One query sums the
 * need per material over lines already launched and composition stages not yet launched; a second
 * one, run for each material found, gives its orders. Both are built from the same condition
 * builders, so they cover the same orders and filters. The remaining entry points search products,
 * suppliers, brands and groups for the filter through one shared routine, or read the company's
 * data. Each entry point runs inside ProtegeChamada and creates a NivelConexao before it queries.
 */
#include <mappers/relatorios/producao/cMapRelatorioPrevisaoInsumo.h>

#include <mappers/configuracao/cMapParametrosSistema.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/NivelConexao.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/producao/cDPFiltroRelatorioPrevisaoInsumo.h>
#include <domain/producao/cDPPrevisaoInsumos.h>
#include <domain/producao/cDPPrevisaoInsumosSubItens.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/produtos/cDPProduto.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>

#include <algorithm>

COM_REGISTER_CLASS(cMapRelatorioPrevisaoInsumo, "Jarnel.cMapRelatorioPrevisaoInsumo");

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// The raw material's registrations, reached from its column.
std::string Juncoes(const std::string& materiaPrima) {
    // The joins are LEFT so that a line whose material has no product, supplier, brand or group
    // row still counts. The aliases P, TM and GP are the ones ObterCondicoesFiltro names, so
    // renaming one here breaks the filters there.
    return " LEFT JOIN produto P ON P.codigo = " + materiaPrima +
           " LEFT JOIN fornecedor F ON F.codigo = P.codigo_fornecedor LEFT JOIN tb_marca TM ON TM.pk_marca = "
           "P.fk_marca LEFT JOIN grupo GP ON GP.codigo = P.codigo_grupo";
}

// " AND coluna IN (a, b)" from the texts of a list, nothing for none.
std::string EmLista(const std::string& coluna, const std::vector<std::string>& valores) {
    // No value means no restriction; without this return the SQL would hold "IN ()". The texts go
    // in as they come, so the caller must quote or convert them first: {"10", "12"} for
    // MI.numero_pedido gives " AND MI.numero_pedido IN (10, 12)".
    if (valores.empty()) return {};
    std::string r;
    for (const auto& v : valores) r += (r.empty() ? "" : ", ") + v;
    return " AND " + coluna + " IN (" + r + ")";
}

// Halves move away from zero: with casas 0, 2.5 becomes 3 and -2.5 becomes -3.
rt::Currency Arredonda(double valor, int casas) {
    return rt::Currency::FromDouble(rt::RoundHalfAway(valor, casas));
}

}  // namespace

cMapRelatorioPrevisaoInsumo::cMapRelatorioPrevisaoInsumo() : cMapeador("cMapRelatorioPrevisaoInsumo", Nivel::Nenhum) {}

// The text has no leading AND because it is placed straight after WHERE, and it uses the alias MI,
// so it fits only where movimento_industria carries that alias. BETWEEN takes in both end dates.
// No quotes are put around the dates here, so what FormataData returns must already be a complete
// SQL literal.
std::string cMapRelatorioPrevisaoInsumo::ObterCondicoesPedido(const cDPFiltroRelatorioPrevisaoInsumo& filtro) const {
    cUtlGeral utl;
    // The orders of the logged-in store, which the report's stock is of.
    std::string sql =
        "MI.empresa = " + std::to_string(utl.RetornaCodigoEmpresaLogada()) +
        " AND MI.tipo_movimento = 'MP' AND MI.status_etapa = 'A' AND MI.status = 'P' AND MI.data_pedido "
        "BETWEEN " +
        rt::CStr(utl.FormataData(rt::Variant(filtro.DataInicial))) + " AND " +
        rt::CStr(utl.FormataData(rt::Variant(filtro.DataFinal)));
    std::vector<std::string> pedidos;
    // Passing each order number through CLng lets only a number into the SQL text.
    for (const auto& n : *filtro.colecaoNumeroPedidos()) pedidos.push_back(std::to_string(rt::CLng(n)));
    return sql + EmLista("MI.numero_pedido", pedidos);
}

// The result is empty or starts with " AND ", so it can only follow another condition. Values
// within a list are alternatives, while the lists narrow each other: products A and B with
// supplier 7 keep A or B, and only if bought from 7. materiaPrima is the column holding the
// material, which differs between the two branches of the queries.
std::string cMapRelatorioPrevisaoInsumo::ObterCondicoesFiltro(const cDPFiltroRelatorioPrevisaoInsumo& filtro,
                                                              const std::string& materiaPrima) const {
    std::vector<std::string> produtos, fornecedores, marcas, grupos;
    // Product and group codes are text and are quoted; the supplier code is a number and goes in
    // bare.
    for (const auto& p : *filtro.colecaoProdutos())
        produtos.push_back(cUtlGeral::TextoCitado(prop::Definido(p.AsObject<cDPProduto>()).Codigo));
    for (const auto& f : *filtro.colecaoFornecedor())
        fornecedores.push_back(std::to_string(prop::Definido(f.AsObject<cDPfornecedor>()).Codigo));
    for (const auto& m : *filtro.colecaoMarcas())
        marcas.push_back(cUtlGeral::TextoCitado(std::to_string(prop::Definido(m.AsObject<cDPMarca>()).Codigo)));
    for (const auto& g : *filtro.colecaoGrupo())
        grupos.push_back(cUtlGeral::TextoCitado(prop::Definido(g.AsObject<cDPGrupo>()).Codigo));
    // The last three conditions test joined columns, which are NULL when the registration is
    // missing, and NULL never satisfies IN. A material without a brand therefore disappears as
    // soon as the filter names a brand, though it is kept when the list is empty.
    return EmLista(materiaPrima, produtos) + EmLista("P.codigo_fornecedor", fornecedores) +
           EmLista("TM.pk_marca", marcas) + EmLista("GP.codigo", grupos);
}

namespace {

// The raw-material lines launched of the pending orders, with colunas.
std::string Lancadas(const std::string& colunas, const std::string& pedido, const std::string& materia) {
    // The COALESCE leaves out lines whose material code is NULL or empty, since they name no raw
    // material.
    return "SELECT " + colunas + " FROM movimento_industria MI" + Juncoes("MI.codigo_mp") + " WHERE " + pedido +
           " AND COALESCE(MI.codigo_mp, '') <> ''" + materia;
}

// The components of the composition stages a pending order has not
// launched yet (no line of the order in that stage), with colunas: O is the
// order (one row per order and finished product, its quantity), CP the
// component row; the need is the order's quantity times the component's
// quantity per unit.
std::string NaoLancadas(const std::string& colunas, const std::string& pedido, const std::string& materia) {
    // An order can have several lines in movimento_industria, and DISTINCT folds them before the
    // composition is joined. With 3 lines for an order of 10 units and a component of 2 per unit,
    // the need is 20; without it, 60. The order condition belongs inside the subquery, where MI
    // exists, and the material condition outside, where CP and P do. NOT EXISTS keeps out stages
    // that Lancadas can already count, and it looks at lines of whatever status. Components with a
    // cost code are left out.
    return "SELECT " + colunas +
           " FROM (SELECT DISTINCT MI.empresa, MI.numero_pedido, MI.codigo_produto, MI.nome_produto, "
           "MI.data_pedido, MI.data_entrega, MI.quantidade FROM movimento_industria MI WHERE " +
           pedido +
           ") O INNER JOIN composicao_produto CP ON CP.codigo_produto = O.codigo_produto AND CP.empresa = O.empresa" +
           Juncoes("CP.codigo_composicao") +
           " WHERE COALESCE(CP.codigo_custo, '') = '' AND COALESCE(CP.codigo_composicao, '') <> '' AND NOT EXISTS "
           "(SELECT 1 FROM movimento_industria L WHERE L.empresa = O.empresa AND L.numero_pedido = O.numero_pedido "
           "AND L.codigo_produto = O.codigo_produto AND L.etapa_atual = CP.codigo_etapa AND L.sequencia_etapa = "
           "CP.sequencia_etapa)" +
           materia;
}

}  // namespace

std::string cMapRelatorioPrevisaoInsumo::ObterSqlNecessidadeInsumos(
    const cDPFiltroRelatorioPrevisaoInsumo& filtro) const {
    // The same order condition goes to both branches, so launched and unlaunched needs come from
    // one set of orders. UNION ALL is required because UNION would drop equal rows before the sum:
    // two lines of 5 kg of one material must give 10. The second branch takes its column names
    // from the first, so the order of the columns must match. Stock is a subquery rather than a
    // join, so several stock rows cannot multiply the need. MIN on the description and unit keeps
    // one row per code even when the lines spell them differently.
    const std::string pedido = ObterCondicoesPedido(filtro);
    // One row per raw material: the needs of both branches summed, its stock
    // in the logged-in store (its row read once) and minimum, 0 when it has
    // none.
    return "SELECT N.codigo, MIN(N.descricao) AS descricao, MIN(N.unidade) AS unidade, SUM(N.necessaria) AS "
           "necessaria, COALESCE((SELECT SUM(E.quantidade) FROM estoque E WHERE E.empresa = " +
           std::to_string(cUtlGeral().RetornaCodigoEmpresaLogada()) +
           " AND E.codigo_do_produto = N.codigo), 0) "
           "AS estoque, COALESCE(MIN(PM.estoque_minimo), 0) AS estoque_minimo FROM (" +
           Lancadas(
               "MI.codigo_mp AS codigo, MI.descricao_mp AS descricao, MI.unidade_mp AS unidade, "
               "MI.quantidade_mp AS necessaria",
               pedido, ObterCondicoesFiltro(filtro, "MI.codigo_mp")) +
           " UNION ALL " +
           NaoLancadas(
               "CP.codigo_composicao, CP.descricao_composicao, CP.unidade_composicao, "
               "O.quantidade * CP.quantidade_composicao",
               pedido, ObterCondicoesFiltro(filtro, "CP.codigo_composicao")) +
           ") N LEFT JOIN produto PM ON PM.codigo = N.codigo GROUP BY N.codigo ORDER BY N.codigo";
}

// Repeats the branches of ObterSqlNecessidadeInsumos for a single material, so before rounding the
// quantities listed add up to that material's need. A change to the conditions or the need formula
// in one must be made in the other. Rows equal in product, order and dates are merged: 5 launched
// and 3 still to launch show as 8.
std::string cMapRelatorioPrevisaoInsumo::ObterSqlPedidosInsumo(const cDPFiltroRelatorioPrevisaoInsumo& filtro,
                                                               const std::string& materiaPrima) const {
    const std::string pedido = ObterCondicoesPedido(filtro);
    const std::string codigo = cUtlGeral::TextoCitado(materiaPrima);
    return "SELECT S.codigo_produto, S.nome_produto, S.numero_pedido, S.data_pedido, S.data_entrega, "
           "SUM(S.quantidade) AS quantidade FROM (" +
           Lancadas(
               "MI.codigo_produto, MI.nome_produto, MI.numero_pedido, MI.data_pedido, MI.data_entrega, "
               "MI.quantidade_mp AS quantidade",
               pedido, ObterCondicoesFiltro(filtro, "MI.codigo_mp") + " AND MI.codigo_mp = " + codigo) +
           " UNION ALL " +
           NaoLancadas(
               "O.codigo_produto, O.nome_produto, O.numero_pedido, O.data_pedido, O.data_entrega, "
               "O.quantidade * CP.quantidade_composicao",
               pedido, ObterCondicoesFiltro(filtro, "CP.codigo_composicao") + " AND CP.codigo_composicao = " + codigo) +
           ") S GROUP BY S.codigo_produto, S.nome_produto, S.numero_pedido, S.data_pedido, S.data_entrega "
           "ORDER BY S.numero_pedido, S.codigo_produto";
}

// Reads the current row without moving the recordset; the caller advances it. The product and its
// unit are filled through the item's own accessors.
std::shared_ptr<cDPPrevisaoInsumos> cMapRelatorioPrevisaoInsumo::CriarItemPrevisao(ado::Recordset& rs,
                                                                                   int casas) const {
    auto item = std::make_shared<cDPPrevisaoInsumos>();
    auto produto = item->cDPProduto();
    produto->Codigo = campo::Texto(rs, "codigo");
    produto->Descricao = campo::Texto(rs, "descricao");
    produto->DPUnidade()->Descricao = campo::Texto(rs, "unidade");
    const double necessaria = campo::Duplo(rs, "necessaria");
    // Both names hold one stored quantity: the one the printout reads,
    // rounded to the stock decimals, is set last.
    item->QuantidadeNecessaria(Arredonda(necessaria, 4));
    // Rounds again from the raw value, not from the four-decimal one, which could round up twice:
    // with casas 2, 0.12496 gives 0.12, while going through 0.1250 would give 0.13.
    item->QtdNecessaria(Arredonda(necessaria, casas));
    item->QtdEstoque = Arredonda(campo::Duplo(rs, "estoque"), casas);
    item->QtdEstoqueMinimo = Arredonda(campo::Duplo(rs, "estoque_minimo"), casas);
    return item;
}

// Quantities per order keep four decimals whatever casas is, so they may not add up exactly to the
// rounded need of the item.
void cMapRelatorioPrevisaoInsumo::AdicionarSubItemPrevisao(cDPPrevisaoInsumos& item, ado::Recordset& rs) const {
    auto sub = std::make_shared<cDPPrevisaoInsumosSubItens>();
    sub->CodigoProdutoFinal = campo::Texto(rs, "codigo_produto");
    sub->DescricaoProdutoFinal = campo::Texto(rs, "nome_produto");
    sub->NumeroPedido = campo::Longo(rs, "numero_pedido");
    sub->DataEmissao = campo::Data(rs, "data_pedido");
    sub->DataEntrega = campo::Data(rs, "data_entrega");
    sub->Quantidade = Arredonda(campo::Duplo(rs, "quantidade"), 4);
    auto subitens = item.colecaoPrevisaoInsumosSubItens();
    // The key is the count before the insertion plus one, so the first sub-item gets "1".
    subitens->Add(rt::Variant(rt::ObjectPtr(sub)), rt::Variant(std::to_string(subitens->Count() + 1)));
}

// Counts the characters after the first point of the stock mask, with 4 as ceiling: "0.00" gives
// 2, "0.000000" gives 4, and "0", having no point, gives 0. With no parameters or an empty mask
// the answer is 4.
int cMapRelatorioPrevisaoInsumo::CasasDoEstoque() {
    auto parametros = cMapParametrosSistema().ObterParametrosSistema();
    if (!parametros) return 4;
    const std::string& mascara = parametros->FormatoDecimalEstoque;
    const auto ponto = mascara.find('.');
    if (ponto == std::string::npos) return mascara.empty() ? 4 : 0;
    return std::min<int>(4, static_cast<int>(mascara.size() - ponto - 1));
}

// Returns null if any of the queries gives no recordset, discarding what was gathered so far; a
// search that finds nothing returns an empty collection instead.
std::shared_ptr<rt::Collection> cMapRelatorioPrevisaoInsumo::PreencherPrevisaoInsumos(
    const cDPFiltroRelatorioPrevisaoInsumo& filtro, int casas) {
    auto rs = Consulta(ObterSqlNecessidadeInsumos(filtro));
    if (!rs) return nullptr;
    // The orders of each raw material are read while the requirement rows
    // are walked.
    auto necessidades = rs->Clone();
    // The walk below uses only the clone, which stays open after the recordset it came from is
    // closed.
    rs->Close();
    auto resultado = std::make_shared<rt::Collection>();
    for (; !necessidades->Eof(); necessidades->MoveNext()) {
        auto item = CriarItemPrevisao(*necessidades, casas);
        // Runs one query per material, keyed by the code CriarItemPrevisao has just read from the
        // row.
        auto pedidos = Consulta(ObterSqlPedidosInsumo(filtro, item->cDPProduto()->Codigo));
        if (!pedidos) return nullptr;
        for (; !pedidos->Eof(); pedidos->MoveNext()) AdicionarSubItemPrevisao(*item, *pedidos);
        pedidos->Close();
        // A material with no orders to show is left out. Since the key comes from the result's own
        // count, the numbering has no gaps: if the second material is skipped, the third gets "2".
        if (item->colecaoPrevisaoInsumosSubItens()->Count() == 0) continue;
        resultado->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(resultado->Count() + 1)));
    }
    necessidades->Close();
    return resultado;
}

std::shared_ptr<rt::Collection> cMapRelatorioPrevisaoInsumo::ObterPrevisaoInsumos(
    std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) {
    return ProtegeChamada(NomeClasse(), std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        const auto& filtro = prop::Definido(cDPFiltroPrevisaoInsumo);
        // This local lives until the lambda returns or throws, so it spans the parameter lookup,
        // the requirement query and each query per material.
        NivelConexao nivel(Gerente());
        return PreencherPrevisaoInsumos(filtro, CasasDoEstoque());
    });
}

// Turns the field, criterion and typed value of the filter into one condition. The code column
// accepts Igual, Maior and Menor; a text column accepts Igual, Contem, Inicia and Termina.
// Op::Nulo serves only as the mark of a criterion not recognised and is refused before a condition
// is built.
std::shared_ptr<cCondicao> cMapRelatorioPrevisaoInsumo::CondicaoDaPesquisa(
    const cDPFiltroRelatorioPrevisaoInsumo& filtro, const Cadastro& cadastro) {
    const std::string& criterio = filtro.Criterio;
    const auto recusa = [&] {
        rt::Raise(rt::errnum::InvalidProcedureCall,
                  "O critério '" + criterio + "' não serve para o campo '" + filtro.Campo + "'.");
    };
    std::shared_ptr<cCondicao> c;
    if (filtro.Campo == "Codigo") {
        const Op op = criterio == "Igual"   ? Op::Igual
                      : criterio == "Maior" ? Op::Maior
                      : criterio == "Menor" ? Op::Menor
                                            : Op::Nulo;
        if (op == Op::Nulo) recusa();
        c = cColecaoMetaDados::CondicaoFixa(cadastro.colunaCodigo, op, cadastro.comparacaoCodigo, filtro.Condicao);
        // A null condition is reported as a code that is not a number, which matters for suppliers
        // and brands, whose codes are compared as numbers.
        if (!c) rt::Raise(rt::errnum::InvalidProcedureCall, "O código pesquisado deve ser um número.");
        return c;
    }
    std::string coluna;
    // An entry with an empty label accepts whatever field name arrives, as for products, brands
    // and groups, which have a single text column. An exact label wins over it in either order,
    // because the empty one is taken only while no column has been chosen. Suppliers have no such
    // entry, so a field other than "Codigo", "Razao Social" or "Nome Fantasia" is refused there.
    for (const auto& [rotulo, col] : cadastro.textos)
        if (rotulo == filtro.Campo || (rotulo.empty() && coluna.empty())) coluna = col;
    if (coluna.empty()) rt::Raise(rt::errnum::InvalidProcedureCall, "Campo de pesquisa desconhecido: " + filtro.Campo);
    const Op op = criterio == "Igual"     ? Op::Igual
                  : criterio == "Contem"  ? Op::Contem
                  : criterio == "Inicia"  ? Op::ComecaCom
                  : criterio == "Termina" ? Op::TerminaCom
                                          : Op::Nulo;
    if (op == Op::Nulo) recusa();
    c = cColecaoMetaDados::CondicaoFixa(coluna, op, Como::Texto, filtro.Condicao);
    if (!c) recusa();
    return c;
}

// Shared by the four registration searches: cadastro supplies the table and column names, which
// are constants of this code, and preenche builds one object from a row. The filter contributes
// only through the condition.
std::shared_ptr<rt::Collection> cMapRelatorioPrevisaoInsumo::Pesquisa(
    const cDPFiltroRelatorioPrevisaoInsumo* filtro, const Cadastro& cadastro,
    const std::function<rt::ObjectPtr(ado::Recordset&)>& preenche) {
    return ProtegeChamada(NomeClasse(), std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        if (!filtro) rt::Raise(rt::errnum::ObjectNotSet);
        // The condition is built before the connection level is created, so a refused field or
        // criterion ends the search without reaching the database.
        auto condicao = CondicaoDaPesquisa(*filtro, cadastro);
        NivelConexao nivel(Gerente());
        // A pattern with nothing typed is no condition: every registration.
        auto rs = Consulta("SELECT " + cadastro.colunas + " FROM " + cadastro.tabela +
                           (condicao->Vazia() ? std::string() : " WHERE " + condicao->Sql()) + " ORDER BY " +
                           cadastro.colunaCodigo);
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, preenche);
    });
}

std::shared_ptr<rt::Collection> cMapRelatorioPrevisaoInsumo::ObterProdutos(
    std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) {
    // The parts are the table, the code column, how codes are compared, the searchable text
    // columns by label, and the select list. The select list must contain the columns the lambda
    // reads by name.
    static const Cadastro produto{"produto", "codigo", Como::Texto, {{"", "descricao"}}, "codigo, descricao"};
    return Pesquisa(cDPFiltroPrevisaoInsumo.get(), produto, [](ado::Recordset& rs) -> rt::ObjectPtr {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = campo::Texto(rs, "codigo");
        p->Descricao = campo::Texto(rs, "descricao");
        return p;
    });
}

std::shared_ptr<rt::Collection> cMapRelatorioPrevisaoInsumo::ObterFornecedores(
    std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) {
    // Two labelled columns make the filter's field decide which name is searched, while both names
    // are returned in either case.
    static const Cadastro fornecedor{"fornecedor",
                                     "codigo",
                                     Como::Numero,
                                     {{"Razao Social", "razao_social"}, {"Nome Fantasia", "nome_fantasia"}},
                                     "codigo, razao_social, nome_fantasia"};
    return Pesquisa(cDPFiltroPrevisaoInsumo.get(), fornecedor, [](ado::Recordset& rs) -> rt::ObjectPtr {
        auto f = std::make_shared<cDPfornecedor>();
        f->Codigo = campo::Longo(rs, "codigo");
        // Both names are stored in the person object the supplier holds, not in the supplier
        // itself.
        f->DPPessoa()->RazaoSocial = campo::Texto(rs, "razao_social");
        f->DPPessoa()->NomeFantasia = campo::Texto(rs, "nome_fantasia");
        return f;
    });
}

std::shared_ptr<rt::Collection> cMapRelatorioPrevisaoInsumo::ObterMarcas(
    std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) {
    // The brand key is a number: a code that is none is refused rather
    // than sent to fail in the query.
    static const Cadastro marca{"tb_marca", "pk_marca", Como::Numero, {{"", "descricao"}}, "pk_marca, descricao"};
    return Pesquisa(cDPFiltroPrevisaoInsumo.get(), marca, [](ado::Recordset& rs) -> rt::ObjectPtr {
        auto m = std::make_shared<cDPMarca>();
        m->Codigo = campo::Longo(rs, "pk_marca");
        m->Descricao = campo::Texto(rs, "descricao");
        return m;
    });
}

std::shared_ptr<rt::Collection> cMapRelatorioPrevisaoInsumo::ObterGrupos(
    std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) {
    // Group codes are text, unlike those of brands and suppliers, so a code with letters is a
    // valid search here.
    static const Cadastro grupo{"grupo", "codigo", Como::Texto, {{"", "nome"}}, "codigo, nome"};
    return Pesquisa(cDPFiltroPrevisaoInsumo.get(), grupo, [](ado::Recordset& rs) -> rt::ObjectPtr {
        auto g = std::make_shared<cDPGrupo>();
        g->Codigo = campo::Texto(rs, "codigo");
        g->Nome = campo::Texto(rs, "nome");
        return g;
    });
}

// A code with no row returns a company object with nothing filled in, while null means the query
// gave no recordset; callers must tell the two apart. Only the selected columns are filled, and
// the other fields keep their initial values.
std::shared_ptr<cDPEmpresas> cMapRelatorioPrevisaoInsumo::ObterDadosEmpresa(int32_t& lngCodigoEmpresa) {
    return ProtegeChamada(NomeClasse(), std::shared_ptr<cDPEmpresas>(), [&]() -> std::shared_ptr<cDPEmpresas> {
        NivelConexao nivel(Gerente());
        auto rs = Consulta(
            "SELECT nome, cgc, email, telefone, logradouro, numero, cep, complemento FROM empresas "
            "WHERE codigo = " +
            std::to_string(lngCodigoEmpresa));
        if (!rs) return nullptr;
        auto empresa = std::make_shared<cDPEmpresas>();
        if (!rs->Eof()) {
            empresa->Nome = campo::Texto(*rs, "nome");
            empresa->Cgc = campo::Texto(*rs, "cgc");
            empresa->Email = campo::Texto(*rs, "email");
            empresa->Telefone = campo::Texto(*rs, "telefone");
            empresa->Logradouro = campo::Texto(*rs, "logradouro");
            empresa->Numero = campo::Texto(*rs, "numero");
            empresa->CEP = campo::Texto(*rs, "cep");
            empresa->Complemento = campo::Texto(*rs, "complemento");
        }
        rs->Close();
        return empresa;
    });
}

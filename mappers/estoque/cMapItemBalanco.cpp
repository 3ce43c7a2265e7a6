/*
 * Builds the SQL for the items of a stock count and delivers its rows in two ways: loaded into the
 * count object, or through a cursor for a report. Both ways go through SQLBalanco for the filter
 * and order and through ItemDaLinha for the row, so a change in either reaches the screen data and
 * the report alike. Both also keep one item for each product, the first in the order: the loader
 * by checking its collection, the cursor by numbering rows in SQL.
 */
#include <mappers/estoque/cMapItemBalanco.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>

#include <core/cColecaoMetaDados.h>
#include <core/cUtlGeral.h>
#include <domain/estoque/cDPBalanco.h>
#include <domain/estoque/cDPItemBalanco.h>
#include <domain/produtos/cDPProduto.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <functional>

COM_REGISTER_CLASS(cMapItemBalanco, "Jarnel.cMapItemBalanco");

namespace {

// True when a comparison of the condition names a column for which teste
// holds.
bool Usa(const cCondicao& c, const std::function<bool(const std::string&)>& teste) {
    // The column is lowercased before the test, so the tests passed in must compare with lowercase
    // text such as "fo." or "cf.".
    if (c.Forma() == cCondicao::Tipo::Comparacao) return teste(rt::LCase(c.Coluna()));
    // Any other form is a group, searched to any depth. One matching part is enough, null parts
    // are skipped, and an empty group gives false.
    for (const auto& parte : c.Partes())
        if (parte && Usa(*parte, teste)) return true;
    return false;
}

// Searching backwards from position 0 can match only at the start, so "fo.nome" has the prefix
// "fo." and "info.nome" does not.
bool ComPrefixo(const std::string& coluna, const char* alias) { return coluna.rfind(alias, 0) == 0; }

// Turns the current row into an item without moving the recordset. The names read here are the
// column names and aliases given by SQLBalanco, so renaming one there means renaming it here.
std::shared_ptr<cDPItemBalanco> ItemDaLinha(ado::Recordset& rs) {
    auto item = std::make_shared<cDPItemBalanco>();
    // The product is filled through the pointer the item hands out and is not set back, so these
    // assignments write to the item's own product.
    auto produto = item->DPProduto();
    produto->Codigo = campo::Texto(rs, "codigo");
    produto->CodigoBarras = campo::Texto(rs, "codigo_barras");
    produto->Descricao = campo::Texto(rs, "descricao");
    produto->DPGrupo()->Codigo = campo::Texto(rs, "codgrupo");
    produto->DPGrupo()->Nome = campo::Texto(rs, "descgrupo");
    produto->Marca = campo::Texto(rs, "marca");
    produto->DPUnidade()->Unidade = campo::Texto(rs, "unidade");
    produto->DPEstoque()->Quantidade = campo::Moeda(rs, "quantidade");
    // Contagem takes the quantity of the count marked as selected, not the summed column named
    // contagem. The product's stock above is the present one from estoque, while EstoqueDia is the
    // figure stored with the count.
    item->Contagem = campo::Moeda(rs, "qtdeselecionada");
    item->DiferencaEstoque = campo::Moeda(rs, "diferenca_estoque");
    item->EstoqueDia = campo::Moeda(rs, "estoque_do_dia");
    return item;
}

}  // namespace

cMapItemBalanco::cMapItemBalanco() : cMapeador("cMapItemBalanco", Nivel::Proprio) {}

// Returns the full statement for the count's company, number and situation. When ordemDaLinha is
// given, it also receives the same order written with output column names, for a query wrapped
// around this one.
std::string cMapItemBalanco::SQLBalanco(const cDPBalanco& balanco, std::string* ordemDaLinha) {
    // A local pointer: the term added below is not assigned back to the count's own Condicao.
    std::shared_ptr<cCondicao> condicao = balanco.Condicao;
    // With Alteracao on, items whose difference is 0 are left out, while differences such as 2 or
    // -2 stay.
    if (rt::CBool(rt::Variant(balanco.Alteracao())))
        condicao = cCondicao::E(condicao, cColecaoMetaDados::CondicaoFixa("TIC.diferenca_estoque",
                                                                          cCondicao::Operador::Diferente,
                                                                          cCondicao::Comparacao::Numero, "0"));
    // The order is kept in two spellings because table aliases such as PD exist only inside the
    // statement; an outer query sees just the column names.
    std::string ordem = "PD.subcodigo";
    std::string nomes = "subcodigo";  // the same order by the statement's columns
    if (balanco.OrderBy && !balanco.OrderBy->Ordenacao().empty()) {
        ordem.clear();
        nomes.clear();
        for (const auto& o : balanco.OrderBy->Ordenacao()) {
            // The column is put into the SQL as text, so anything outside these three raises. The
            // name mapping below relies on this list too: its last branch takes whatever is left
            // to be subcodigo, so a new column has to be added in both places.
            if (o.coluna != "PD.subcodigo" && o.coluna != "GP.codigo" && o.coluna != "PD.marca")
                rt::Raise(rt::errnum::InvalidProcedureCall, "Ordenação de contagem inválida: " + o.coluna);
            // Sorting by group descending and then brand gives "GP.codigo DESC, PD.marca" here and
            // "codgrupo DESC, marca" in nomes.
            ordem += (ordem.empty() ? "" : ", ") + o.coluna + (o.descendente ? " DESC" : "");
            nomes += (nomes.empty() ? "" : ", ") +
                     std::string(o.coluna == "GP.codigo" ? "codgrupo" : o.coluna == "PD.marca" ? "marca" : "subcodigo") +
                     (o.descendente ? " DESC" : "");
        }
    }
    std::string filtro;
    // Without a condition the filter stays empty and the count's items come unfiltered. The
    // default condition added for Alteracao also passes through here.
    if (condicao && !condicao->Vazia()) {
        const std::string sql = condicao->Sql();
        const std::string empresa = cUtlGeral().sqlNumero("", 2, "", balanco.DPEmpresa()->Codigo);
        // The supplier and manufacturer ties are read beside the product in
        // a sub-query, left-joined: a product with no tie of the store, or
        // tied to a code no registration holds, meets the condition with no
        // value ("Omitir" keeps it), and one with two ties is still one item
        // of the count, read once.
        std::string lacos;
        // Each tie is joined only when the condition names its alias, so a plain condition on the
        // product is applied directly, without a sub-query.
        if (Usa(*condicao, [](const std::string& c) { return ComPrefixo(c, "fo."); }))
            lacos += " LEFT JOIN fornecedor_produtos FP ON FP.empresa = " + empresa +
                     " AND FP.codigo_produto = PDL.codigo LEFT JOIN fornecedor FO ON FO.codigo = FP.codigo_fornecedor";
        if (Usa(*condicao, [](const std::string& c) { return ComPrefixo(c, "cf."); }))
            // The store's own manufacturer of the code: each store numbers its
            // manufacturers.
            lacos += " LEFT JOIN fabricante_produtos FAP ON FAP.empresa = " + empresa +
                     " AND FAP.codigo_produto = PDL.codigo LEFT JOIN cadastro_fabricante CF ON CF.empresa = "
                     "FAP.empresa AND CF.codigo = FAP.codigo_fabricante";
        // The bar-code search: the products whose bar codes in the count's
        // store match (each store registers bar codes of its own).
        if (Usa(*condicao, [](const std::string& c) { return c.find("codigo_barras") != std::string::npos; }))
            filtro = " AND PD.codigo IN (SELECT CB.codigo FROM codigo_barras CB WHERE CB.empresa = TIC.fk_empresa AND (" +
                     sql + ") GROUP BY CB.codigo)";
        else if (!lacos.empty())
            filtro = " AND EXISTS (SELECT 1 FROM produto PDL" + lacos + " WHERE PDL.codigo = PD.codigo AND (" + sql +
                     "))";
        else
            filtro = " AND (" + sql + ")";
    }
    // The product and its item after the chosen order: items of one group
    // or brand came in no set order, and a cursor gives them in another.
    if (ordemDaLinha) *ordemDaLinha = nomes + ", subcodigo, codigo, pk_itembalanco";
    // These columns settle ties, ending in the item's key so that the order is fully determined.
    // PD.subcodigo may appear twice, as it does with the default order, and the repetition changes
    // nothing.
    ordem += ", PD.subcodigo, PD.codigo, TIC.pk_itembalanco";
    // Grouping includes the item's key, so each row is one item. A product without a group stays,
    // through the left join, but one without a stock row in the store drops out. The two
    // sub-queries take one selected count, the lowest numbered if several are marked, and give no
    // value when none is. The aliases keep output names distinct, which the wrapping in
    // LinhasBalanco needs.
    return "SELECT PD.codigo_barras, PD.subcodigo, PD.codigo, PD.descricao, PD.marca, PD.unidade, PD.embalagem, "
            "PD.bloqueio_embalagem, PD.fracionado, TIC.fk_empresa, TIC.pk_itembalanco, TIC.estoque_do_dia, "
            "TIC.contidonobalanco, GP.codigo AS codgrupo, GP.nome AS descgrupo, SUM(TIC.contagem_total) AS contagem, "
            "TIC.diferenca_estoque, ES.quantidade, "
            "(SELECT TICB.qtde_contagem_total FROM tb_item_contagem_balanco TICB WHERE TICB.fk_empresa = "
            "TIC.fk_empresa AND TICB.fk_itembalanco = TIC.pk_itembalanco AND TICB.selecionado ORDER BY "
            "TICB.fk_contagembalanco LIMIT 1) AS qtdeselecionada, "
            "(SELECT TCB.contagem FROM tb_item_contagem_balanco TICB INNER JOIN tb_contagem_balanco TCB ON "
            "TCB.pk_empresa = TICB.fk_empresa AND TCB.pk_contagem_balanco = TICB.fk_contagembalanco WHERE "
            "TICB.fk_empresa = TIC.fk_empresa AND TICB.fk_itembalanco = TIC.pk_itembalanco AND TICB.selecionado "
            "ORDER BY TICB.fk_contagembalanco LIMIT 1) AS idcontagemselecionado "
            "FROM tb_item_balanco TIC INNER JOIN tb_balanco TB ON TB.fk_empresa = TIC.fk_empresa AND TB.pk_balanco = "
            "TIC.fk_balanco INNER JOIN produto PD ON PD.codigo = TIC.fk_produto LEFT JOIN grupo GP ON GP.codigo = "
            "PD.codigo_grupo INNER JOIN estoque ES ON ES.empresa = TIC.fk_empresa AND ES.codigo_do_produto = "
            "PD.codigo WHERE TIC.fk_empresa = " + std::to_string(balanco.DPEmpresa()->Codigo) +
            " AND TIC.fk_balanco = " + std::to_string(balanco.IDBalanco) + " AND TB.situacao = " +
            std::to_string(static_cast<int32_t>(balanco.Situacao)) + filtro +
            " GROUP BY PD.codigo_barras, PD.subcodigo, PD.codigo, PD.descricao, PD.marca, PD.unidade, PD.embalagem, "
            "PD.bloqueio_embalagem, PD.fracionado, TIC.fk_empresa, TIC.pk_itembalanco, TIC.estoque_do_dia, "
            "TIC.contidonobalanco, GP.codigo, GP.nome, TIC.diferenca_estoque, ES.quantidade ORDER BY " + ordem;
}

// Replaces the items held by the count with those read now. Despite its name it reads the
// situation set in the object, whatever that is.
bool cMapItemBalanco::ObtemDadosBalancoAberto(const std::shared_ptr<cDPBalanco>& DPBalanco) {
    return Protege("ObtemDadosBalancoAberto", false, [&] {
        auto& balanco = prop::Definido(DPBalanco);
        // Cleared before the query, so a failed read leaves the count without items rather than
        // with old ones.
        balanco.ItemBalanco()->Clear();
        auto rs = Consulta(SQLBalanco(balanco));
        if (!rs) return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto item = ItemDaLinha(*rs);
            auto produto = item->DPProduto();
            // Items are looked up by product code. A second item of the same product raises an
            // alert and is skipped; the first in the order stays, loading goes on, and the method
            // still returns true.
            if (balanco.ItemBalanco()->Exists(produto->Codigo)) {
                Erros().Alerta("Verifique código de barras " + produto->CodigoBarras +
                                   " pode estar associado a produtos diferentes",
                               64);
                continue;
            }
            balanco.AdicioneItemBalanco(item);
        }
        rs->Close();
        return true;
    });
}

std::shared_ptr<LinhasRelatorio> cMapItemBalanco::LinhasBalanco(const std::shared_ptr<cDPBalanco>& DPBalanco) {
    return Protege("LinhasBalanco", std::shared_ptr<LinhasRelatorio>(), [&]() -> std::shared_ptr<LinhasRelatorio> {
        // Filled by SQLBalanco and used twice in the wrapping query: to number the items within
        // each product and to sort the final rows. The outer sort has to be repeated, because an
        // inner ORDER BY does not bind the query around it. A product with two items gets numbers
        // 1 and 2, and only number 1 is kept.
        std::string ordem;
        // The statement is built here, inside Protege, so a missing count or an order column that
        // is not accepted gives a null result instead of a cursor.
        const std::string sql = SQLBalanco(prop::Definido(DPBalanco), &ordem);
        // A product counted twice prints once, its first item in the order,
        // as the loaded count keeps it.
        return std::make_shared<LinhasEmCursor>(
            "SELECT * FROM (SELECT Q.*, ROW_NUMBER() OVER (PARTITION BY codigo ORDER BY " + ordem +
                ") AS vez_do_produto FROM (" + sql + ") Q) D WHERE vez_do_produto = 1 ORDER BY " + ordem,
            [](ado::Recordset& rs) -> rt::ObjectPtr { return ItemDaLinha(rs); });
    });
}

/*
 * Writes a product's figures for one company as a single row and reads them back joined with the
 * product's costs. Writing goes through one table of column and value pairs that serves both
 * insert and change, so the two cannot drift apart. Reading fills the caller's object column by
 * column, which makes the order of the assignments part of the behaviour. Company and product
 * code, taken from the object, identify the row in both directions.
 */
#include <mappers/produtos/cMapDadosProduto.h>

#include <mappers/frame/Campos.h>

#include <domain/produtos/cDPDadosProduto.h>
#include <domain/produtos/cDPProduto.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapDadosProduto, "Jarnel.cMapDadosProduto");

namespace {
constexpr const char* kTabelaDadosProduto = "tb_dados_produto";
}

cMapDadosProduto::cMapDadosProduto() : cMapeador("cMapDadosProduto", Nivel::Proprio) {}

rt::Variant cMapDadosProduto::PersisteDadosnaTabela(const std::shared_ptr<cDPDadosProduto>& DPDadosProduto,
                                                    bool bolAlterar) {
    // The object and its DPProduto must exist, since both are used without a test. A failure
    // inside Protege makes the result False.
    const bool ok = Protege("cIMapDadosProduto_PersisteDadosnaTabela", false, [&] {
        const auto& d = *DPDadosProduto;
        const std::string produto = d.DPProduto()->Codigo;
        auto& u = Utl();
        // The figures in the order of the row, after its two keys.
        struct Figura {
            // Besides naming the column, this text selects the literal's form in the lambda below,
            // so renaming a column may need a change there too.
            const char* coluna;
            // A Variant, so that a figure can also be Null or empty next to numbers and text.
            rt::Variant valor;
        };
        // A new column needs an entry here, and a branch in literal if it is not a decimal. The
        // empty Variant of fk_marckup becomes Null on insert and on change alike, so a change
        // clears whatever the column held.
        const Figura figuras[] = {
            {"custo_financeiro", rt::Variant(d.CustoFinanceiro)},
            {"fk_marckup", rt::Variant()},
            {"curva_abc", rt::Variant(d.CurvaABC)},
            {"giro_periodo", rt::Variant(d.GiroPeriodo)},
            {"ponto_pedido", rt::Variant(d.PontoPedido)},
            {"margem_de_contribuicao", rt::Variant(d.MargemContribuicao)},
            {"preco_sugerido", rt::Variant(d.PrecoSugerido)},
            {"qtde_sugestao_compras", rt::Variant(d.QtdeSugestao)},
            {"cobertura_estoque", rt::Variant(d.CoberturaEstoque)},
            {"venda_periodo", rt::Variant(d.VendaPeriodo)},
            {"estoque_maximo_sugerido", rt::Variant(d.EstoqueMaximo)},
            {"estoque_minimo_sugerido", rt::Variant(d.EstoqueMinimo)},
            {"tempo_reposicao", rt::Variant(int32_t{d.TempoReposicao})},
        };
        // The Null test comes first because the conversions after it need a value. Text is quoted
        // and the replenishment time is a whole number; the rest are decimals in SQL form, since a
        // number written "1,5" would count as two values in the list.
        auto literal = [&](const Figura& f) -> std::string {
            if (f.valor.IsNull() || f.valor.IsEmpty()) return "Null";
            if (std::string_view(f.coluna) == "curva_abc") return cUtlGeral::TextoCitado(rt::CStr(f.valor));
            if (std::string_view(f.coluna) == "tempo_reposicao") return std::to_string(rt::CLng(f.valor));
            return cUtlGeral::LiteralDecimal(f.valor);
        };
        if (!bolAlterar) {
            std::string colunas = "fk_empresa, fk_produto";
            std::string valores = u.sqlNumero("", 1, ", ", d.Empresa);
            // The last key passes no separator because each figure below brings its own leading
            // comma.
            u.sqlTexto1(valores, 1, "", produto);
            for (const auto& f : figuras) {
                colunas += std::string(", ") + f.coluna;
                valores += ", " + literal(f);
            }
            return Gerente().InserirRecordset(kTabelaDadosProduto, colunas, valores, d.Empresa, ReplicaCadastro());
        }
        std::string campos;
        // The first column gets no comma, as campos is still empty: "custo_financeiro = ...,
        // fk_marckup = Null, ...".
        for (const auto& f : figuras) campos += (campos.empty() ? "" : ", ") + std::string(f.coluna) + " = " + literal(f);
        // The two keys appear only in the condition, so a change cannot move a row to another
        // company or product.
        std::string onde = u.sqlNumero("", 2, "fk_empresa = ", d.Empresa);
        u.sqlTexto1(onde, 2, " AND fk_produto = ", produto);
        return Gerente().AlterarRecordset(kTabelaDadosProduto, campos, onde, d.Empresa, ReplicaCadastro());
    });
    return rt::Variant(ok);
}

bool cMapDadosProduto::ObtemDadosProduto(std::shared_ptr<cDPDadosProduto>& DPDadosProduto) {
    Protege("ObtemDadosProduto", false, [&] {
        auto& d = *DPDadosProduto;
        // The inner join means that figures whose product is not in produto count as no row.
        std::string sql = Utl().sqlTexto(
            "SELECT DP.*, PD.custo_medio, PD.custo, PD.ultimo_precocompra FROM tb_dados_produto DP INNER JOIN produto PD "
            "ON PD.codigo = DP.fk_produto WHERE ",
            2, "DP.fk_produto = ", d.DPProduto()->Codigo);
        Utl().sqlNumero1(sql, 2, " AND DP.fk_empresa = ", d.Empresa);
        auto rs = Consulta(sql + " ORDER BY DP.fk_produto");
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        // Read in this order: a Null stops the fill at its column (the
        // figures before it stay filled) and is reported. A product without
        // a cost is an ordinary product: a Null cost reads as no cost.
        struct Fecha {
            // Closes the recordset on the normal return and also when a conversion below raises.
            // It is declared after the end-of-file branch, which closes the recordset itself, so
            // the two do not overlap.
            ado::Recordset& rs;
            ~Fecha() { rs.Close(); }
        } fecha{*rs};
        auto& r = *rs;
        d.CustoFinanceiro = campo::Moeda(r, "custo_financeiro");
        d.CustoMedio = campo::Moeda(r, "custo_medio");
        d.UltimoCusto = campo::Moeda(r, "custo");
        // Both costs come from the product's custo column.
        d.CustoNormal = d.UltimoCusto;
        d.QtdeSugestao = rt::CCur(r("qtde_sugestao_compras"));
        // Tested before converting, because a product never purchased has no price and CCur on
        // Null would end the fill here.
        const rt::Variant ultima = r("ultimo_precocompra");
        d.PrecoUltimaCompra = ultima.IsNull() ? rt::Currency() : rt::CCur(ultima);
        // If this column is Null, the costs and the last purchase price above are already set,
        // while GiroPeriodo and the fields after it keep their earlier values.
        d.CurvaABC = rt::CStr(r("curva_abc"));
        d.GiroPeriodo = rt::CCur(r("giro_periodo"));
        d.PontoPedido = rt::CCur(r("ponto_pedido"));
        d.MargemContribuicao = rt::CCur(r("margem_de_contribuicao"));
        d.PrecoSugerido = rt::CCur(r("preco_sugerido"));
        d.CoberturaEstoque = rt::CCur(r("cobertura_estoque"));
        d.VendaPeriodo = rt::CCur(r("venda_periodo"));
        d.EstoqueMaximo = rt::CCur(r("estoque_maximo_sugerido"));
        d.EstoqueMinimo = rt::CCur(r("estoque_minimo_sugerido"));
        d.TempoReposicao = rt::CInt(r("tempo_reposicao"));
        return false;
    });
    return false;
}

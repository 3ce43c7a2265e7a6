// The general sales listing's rows: the month's sales of the logged-in
// store less its returns, per product, as the listing prints them.
#include <mappers/relatorios/vendas/cMapRelatoriosVenda.h>

#include <mappers/frame/LinhasEmCursor.h>
#include <mappers/relatorios/FiltroRelatorio.h>

#include <core/cUtlGeral.h>
#include <domain/relatorios/cDPLinhaVendaGeral.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>

#include <memory>
#include <string>

namespace {

// A side's sums over its lines (l the lines' alias): an empty value,
// discount or quantity of the selling program counts as 0, so that it
// does not take the line's value out of the gross.
std::string SomasDasLinhas(const std::string& l) {
    return "SUM(" + l + ".quantidade) AS quantidade, SUM(" + relatorios::BrutoDaLinha(l) + ") AS valor, SUM(" +
           relatorios::DescontoDaLinha(l) + ") AS desconto ";
}

// The sales (outgoing sale documents of every kind but other exits, not
// denied) and the sales returns of the store in the period, per product,
// each side's gross value (the lines' totals with their unit discounts
// given back) and its discount; the two sides joined so that a product only
// given back still lowers the totals.
std::string SqlVendaGeral(const std::string& loja, const rt::Date& inicio, const rt::Date& fim, bool porFornecedor) {
    cUtlGeral u;
    const std::string de = rt::CStr(u.FormataData(rt::Variant(inicio)));
    const std::string ate = rt::CStr(u.FormataData(rt::Variant(fim)));
    return "SELECT 'V' AS ordem, FORN.codigo AS codigo_fornecedor, FORN.razao_social AS nome_fornecedor, "
           "PROD.codigo AS codigo_do_produto, PROD.descricao AS nome_do_produto, PROD.referencia, "
           "PROD.cor AS \"Cor\", PROD.locacao_2, EST.quantidade AS quantidade_estoque, "
           "V.quantidade AS quantidade_venda, D.quantidade AS quantidade_devolvida, V.valor AS valor_venda, "
           "V.desconto AS desconto_produto, D.valor AS valor_bruto_devolvido, "
           "D.desconto AS desconto_produto_devolvido "
           "FROM (SELECT MNFS.codigo_do_produto, " + SomasDasLinhas("MNFS") +
           "FROM movimento_cabecalho_nota_fiscal_saida MCNFS INNER JOIN movimento_nota_fiscal_saida MNFS ON "
           "MNFS.empresa = MCNFS.empresa AND MNFS.sequencia = MCNFS.sequencia "
           "WHERE MCNFS.empresa = " + loja + " AND MCNFS.data_de_emissao BETWEEN " + de + " AND " + ate +
           " AND MCNFS.saida_dev = 'S' AND COALESCE(MCNFS.venda, '') <> 'O' AND COALESCE(MCNFS.status_nfe, '') <> 'D' "
           "GROUP BY MNFS.codigo_do_produto) V "
           "FULL JOIN (SELECT MNFD.codigo_do_produto, " + SomasDasLinhas("MNFD") +
           "FROM movimento_cabecalho_nota_fiscal_devolvida MCNFD INNER JOIN movimento_nota_fiscal_devolvida MNFD "
           "ON MNFD.empresa = MCNFD.empresa AND MNFD.sequencia = MCNFD.sequencia "
           "WHERE MCNFD.empresa = " + loja + " AND MCNFD.data_de_emissao BETWEEN " + de + " AND " + ate +
           " AND COALESCE(MCNFD.status_nfe, '') <> 'D' "
           "GROUP BY MNFD.codigo_do_produto) D ON D.codigo_do_produto = V.codigo_do_produto "
           "INNER JOIN produto PROD ON PROD.codigo = COALESCE(V.codigo_do_produto, D.codigo_do_produto) "
           // The product's main supplier at the store, else the one of its registration.
           "LEFT JOIN LATERAL (SELECT COALESCE((SELECT MIN(FP.codigo_fornecedor) FROM fornecedor_produtos FP "
           "WHERE FP.codigo_produto = PROD.codigo AND FP.empresa = " + loja + " AND FP.principal = 1), "
           "PROD.codigo_fornecedor) AS codigo) SUP ON TRUE "
           "LEFT JOIN fornecedor FORN ON FORN.codigo = SUP.codigo "
           "LEFT JOIN estoque EST ON EST.empresa = " + loja + " AND EST.codigo_do_produto = PROD.codigo "
           "ORDER BY " + (porFornecedor ? "SUP.codigo, " : "") + "PROD.descricao, PROD.codigo";
}

}  // namespace

std::shared_ptr<LinhasRelatorio> cMapRelatoriosVenda::ObterLinhasVendaGeral(rt::Date inicio, rt::Date fim,
                                                                            bool porFornecedor) {
    return Protege("ObterLinhasVendaGeral", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
                       const std::string loja = cUtlGeral().sqlNumero("", 1, "", rt::Variant(EmpresaLogada()));
                       // A row reads nothing but its block: each is made on the
                       // fetching thread while the block before prints.
                       auto linha = [](ado::Recordset& rs) -> rt::ObjectPtr {
                           return cDPLinhaVendaGeral::DoRegistro(rs);
                       };
                       return std::make_shared<LinhasEmCursor>(SqlVendaGeral(loja, inicio, fim, porFornecedor), linha,
                                                               0, LinhasEmCursor::Adiante{linha, {}});
                   });
}

/*
 * Builds the SELECT text for the controlled-product reports and returns it as a string; nothing is
 * run here. Small helpers write the shared conditions (NCM list, date range, store), and each
 * public function splices them into one statement for purchases and another for sales. The pieces
 * are glued by plain concatenation, so the spaces and the AND at their ends matter as much as
 * their order.
 */
#include <reports/estoque/SqlProdutosControlados.h>

#include <core/cUtlGeral.h>

namespace controlados {

namespace {

// The separator goes before each code but the first, as lista is empty only on the first pass:
// codes A and B give "coluna IN (A, B)". kNcmAnvisa must keep at least one code, since "IN ()" is
// not standard SQL.
std::string ListaNcm(const std::string& coluna) {
    std::string lista;
    for (const char* ncm : kNcmAnvisa) lista += (lista.empty() ? "" : ", ") + cUtlGeral().preparaTexto(ncm);
    return coluna + " IN (" + lista + ")";
}

// With inicio equal to fim this selects that one day; with inicio after fim, nothing. A column
// holding a time of day must be cast to date first, or 10:00 on the last day would fall after the
// bare date and be lost.
std::string Entre(const std::string& coluna, const rt::Date& inicio, const rt::Date& fim) {
    cUtlGeral utl;
    return coluna + " BETWEEN " + utl.preparaData(inicio) + " AND " + utl.preparaData(fim);
}

// Every store's movements share the database and its numbers (sequencia
// repeats per store): the store's own, and each line with its own header.
std::string DaLoja(const std::string& coluna, int32_t empresa) { return coluna + " = " + std::to_string(empresa); }

} // namespace

std::string SqlAnvisa(bool entrada, int32_t empresa, const rt::Date& inicio, const rt::Date& fim) {
    // Purchases test the NCM of the product record; the sales below test the one written on the
    // line.
    if (entrada)
        return "SELECT FNC.nome_fantasia, MNFE.data_de_entrada, MNFE.numero, MNFE.nome_do_produto, MNFE.quantidade "
               "FROM movimento_nota_fiscal_entrada MNFE "
               "INNER JOIN fornecedor FNC ON FNC.codigo = MNFE.codigo_fornecedor "
               "INNER JOIN produto PRO ON PRO.codigo = MNFE.codigo_do_produto "
               "WHERE " + DaLoja("MNFE.empresa", empresa) + " AND " + ListaNcm("PRO.codificacao_fiscal") + " AND " +
               Entre("MNFE.data_de_entrada", inicio, fim) + " ORDER BY MNFE.numero";
    // No column of cliente is selected, yet its inner join leaves out sales whose customer code
    // has no record.
    return "SELECT MNFS.data_de_emissao, MCNFS.numero_do_cupom, MCNFS.numero_nf, MNFS.nome_do_produto, "
           "MNFS.quantidade, MCNFS.nome_do_vendedor, MCNFS.pessoa, MCNFS.cgc, MCNFS.nome_do_cliente, "
           "MCNFS.endereco, MCNFS.bairro, MCNFS.cidade, MCNFS.uf "
           "FROM movimento_nota_fiscal_saida MNFS "
           "INNER JOIN movimento_cabecalho_nota_fiscal_saida MCNFS ON MCNFS.empresa = MNFS.empresa "
           "AND MCNFS.sequencia = MNFS.sequencia "
           "INNER JOIN cliente CLI ON CLI.codigo = MCNFS.codigo_do_cliente "
           "WHERE " + DaLoja("MNFS.empresa", empresa) + " AND " + ListaNcm("MNFS.codigo_fiscal_nacional") + " AND " +
           Entre("MNFS.data_de_emissao", inicio, fim) + " ORDER BY MCNFS.numero_do_cupom, MCNFS.numero_nf";
}

std::string SqlControladoPF(bool entrada, bool porNcm, int32_t empresa, const rt::Date& inicio, const rt::Date& fim) {
    // Only the secondary unit whose unit is the controlled one remains, and
    // only the line's own store's link to it: each store links the product
    // to its own secondary unit, at its own factor.
    const std::string unidade =
        "INNER JOIN tb_unidade_secundaria US ON US.pk_codigo = RUC.fk_unidade_secundaria "
        "INNER JOIN cadastro_unidades ca ON tpcp.unidade = ca.unidade AND US.fk_unidade_secundaria = ca.codigo ";
    // Purchases return constants for two columns that sales look up: 'J' as pessoa and 0 as
    // licenca_pf. unidade refers to tpcp and RUC, so it must come after both joins.
    if (entrada)
        return "SELECT mnfe.codigo_do_produto, EXTRACT(DAY FROM mnfe.data_de_entrada) AS dia, mnfe.numero, "
               "mcnfe.nome_fornecedor AS nome_do_cliente, forn.endereco, forn.cidade, forn.uf, mcnfe.cgc, "
               "tpcp.unidade, mnfe.quantidade, 'J' AS pessoa, pd.codificacao_fiscal, US.fator_conversao, "
               "0 AS licenca_pf "
               "FROM movimento_nota_fiscal_entrada mnfe "
               "INNER JOIN produto pd ON pd.codigo = mnfe.codigo_do_produto "
               "INNER JOIN tb_produto_controlado_pf tpcp ON tpcp.fk_produto = mnfe.codigo_do_produto "
               "INNER JOIN tb_unidadesecundaria_codigobarras RUC ON RUC.fk_produto = pd.codigo "
               "AND RUC.fk_empresa = mnfe.empresa " +
               unidade +
               "INNER JOIN movimento_cabecalho_nota_fiscal_entrada mcnfe ON mcnfe.empresa = mnfe.empresa "
               "AND mcnfe.sequencia = mnfe.sequencia "
               "INNER JOIN fornecedor forn ON forn.codigo = mcnfe.codigo_do_fornecedor "
               "WHERE " + DaLoja("mnfe.empresa", empresa) + " AND " + Entre("mcnfe.data_de_entrada", inicio, fim) +
               " ORDER BY " +
               (porNcm ? "pd.codificacao_fiscal, mcnfe.data_de_entrada" : "mcnfe.data_de_entrada");
    const std::string itens =
        "FROM movimento_nota_fiscal_saida mnfs "
        "INNER JOIN tb_produto_controlado_pf tpcp ON tpcp.fk_produto = mnfs.codigo_do_produto "
        "INNER JOIN tb_unidadesecundaria_codigobarras RUC ON RUC.fk_produto = mnfs.codigo_do_produto "
        "AND RUC.fk_empresa = mnfs.empresa " +
        unidade +
        "INNER JOIN movimento_cabecalho_nota_fiscal_saida mcnfs ON mcnfs.empresa = mnfs.empresa "
        "AND mcnfs.sequencia = mnfs.sequencia ";
    const std::string daLoja = DaLoja("mnfs.empresa", empresa) + " AND ";
    // UNION ALL pairs columns by position, so this list and the one in eletronicas must keep the
    // same fifteen columns in the same order, with compatible types. The licence join is a left
    // one: a customer without a licence still appears, with licenca_pf null.
    const std::string notas =
        "SELECT mnfs.codigo_do_produto, EXTRACT(DAY FROM mnfs.data_de_emissao) AS dia, mnfs.numero_da_nota, "
        "CAST(mnfs.numero_do_cupom AS varchar) AS numero_do_cupom, mcnfs.nome_do_cliente, mcnfs.endereco, "
        "mcnfs.cidade, mcnfs.uf, mcnfs.cgc, tpcp.unidade, mnfs.quantidade, mcnfs.pessoa, "
        "mnfs.codigo_fiscal_nacional, US.fator_conversao, TLC.licenca_pf " +
        itens + "LEFT JOIN tb_cliente_licenca_pf TLC ON TLC.fk_cliente = mcnfs.codigo_do_cliente WHERE " + daLoja +
        Entre("mcnfs.data_de_emissao", inicio, fim);
    // Customer and issue date come from the e-invoice here, and the header's numero_nf goes out as
    // numero_do_cupom. The CASE turns pessoa 2 into 'J' and anything else, null included, into
    // 'F'.
    const std::string eletronicas =
        "SELECT mnfs.codigo_do_produto, EXTRACT(DAY FROM CAST(TNCFE.data_de_emissao AS date)) AS dia, "
        "TNCFE.numero_nf AS numero_da_nota, CAST(mcnfs.numero_nf AS varchar) AS numero_do_cupom, "
        "CL.razao_social AS nome_do_cliente, CL.endereco, CL.cidade, CL.uf, CL.cgc, tpcp.unidade, mnfs.quantidade, "
        "CASE WHEN CL.pessoa = 2 THEN 'J' ELSE 'F' END AS pessoa, mnfs.codigo_fiscal_nacional, US.fator_conversao, "
        "TLC.licenca_pf " +
        itens +
        "INNER JOIN tb_nfe_cupom_eletronico TNCFE ON TNCFE.sequencia = mcnfs.sequencia "
        "INNER JOIN cliente CL ON CL.codigo = TNCFE.codigo_do_cliente "
        "LEFT JOIN tb_cliente_licenca_pf TLC ON TLC.fk_cliente = TNCFE.codigo_do_cliente WHERE " + daLoja +
        Entre("CAST(TNCFE.data_de_emissao AS date)", inicio, fim);
    // The outer ORDER BY decides the final order and can use only the column names of the first
    // query, notas.
    return "SELECT * FROM ((" + notas + " ORDER BY mnfs.codigo_fiscal_nacional, mnfs.data_de_emissao) UNION ALL (" +
           eletronicas + " ORDER BY mnfs.codigo_fiscal_nacional, TNCFE.data_de_emissao)) ObterRelatorioPF ORDER BY " +
           (porNcm ? "codigo_fiscal_nacional, numero_da_nota" : "numero_da_nota");
}

} // namespace controlados

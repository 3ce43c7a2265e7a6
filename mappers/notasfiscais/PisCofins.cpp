/*
 * Builds the SQL of the PIS/COFINS report and turns its rows into cDPItemMovimentacao objects.
 * Consulta writes the statement, and its column aliases are the names ItemDaLinha reads, so the
 * two must change together. A caller either runs the statement and passes the recordset to
 * Preenche, which loads a collection, or gives the text to Linhas, which pairs it with the same
 * row function for reading through a cursor.
 */
#include <mappers/notasfiscais/PisCofins.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>

#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/Enumeracoes.h>

#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/produtos/cDPProduto.h>

#include <rt/Strings.h>

namespace piscofins {

namespace {

// "MI.cst_pis IN ('01', '02')", or "" for an empty collection.
std::string Codigos(const std::string& coluna, const rt::Collection& codigos) {
    // The filter starts with " AND " so that it can follow the WHERE tests directly. An empty
    // collection adds nothing, because an empty IN list would break the statement.
    if (codigos.Count() == 0) return "";
    std::string lista;
    for (int32_t i = 1; i <= codigos.Count(); ++i)
        lista += (i > 1 ? ", " : "") + cUtlGeral::TextoCitado(rt::CStr(codigos.Item(rt::Variant(i))));
    return " AND " + coluna + " IN (" + lista + ")";
}

}  // namespace

std::string Consulta(dtoRelPisCofins& dto, cUtlGeral& utl, int32_t empresa, const Parte& documentos,
                     const Parte& devolucoes) {
    // The default is stored in the caller's dto and stays there after the call. Some condition is
    // needed, since both parts put its text between parentheses.
    if (!dto.Condicao || dto.Condicao->Vazia())
        dto.Condicao = cColecaoMetaDados::CondicaoFixa("PD.codificacao_fiscal", cCondicao::Operador::Diferente,
                                                       cCondicao::Comparacao::Texto, "");
    const std::string filtros = Codigos("MI.cst_pis", *dto.CSTPIS()) + Codigos("MI.cst_cofins", *dto.CstCofins());
    const std::string ordem = rt::Trim(dto.TipoAgrupamento).empty() ? "numeronota, codigo"
                                                                     : "codigoncm, numeronota, codigo";
    // GROUP BY 1 to 9 points by position at the plain columns, numeronota to percentualcofins, so
    // a column added among them shifts the list. Two lines of one invoice with the same product,
    // CFOP, tax situations and rates, with quantities 2 and 3, come out as one row of 5.
    auto parte = [&](const Parte& p) {
        return "(SELECT " + p.numeroNota + " AS numeronota, MNFS.codificacao_fiscal AS cfop, PD.codigo, PD.descricao, "
               "PD.codificacao_fiscal AS codigoncm, MI.cst_pis, MI.cst_cofins, MI.percentual_pis AS percentualpis, "
               "MI.percentual_cofins AS percentualcofins, SUM(MNFS.preco_pis) AS valorpis, SUM(MNFS.preco_cofins) AS "
               "valorcofins, SUM(MNFS.quantidade) AS quantidade, SUM(MNFS.valor_total) AS valor_total FROM " +
               p.cabecalho + " MCNFS INNER JOIN " + p.itens +
               " MNFS ON MNFS.empresa = MCNFS.empresa AND MNFS.sequencia = MCNFS.sequencia "
               "INNER JOIN movimento_impostos MI ON MI.pk_empresa = MNFS.empresa AND " + p.chaveImposto +
               " = MNFS.pk_codigo INNER JOIN produto PD ON PD.codigo = MNFS.codigo_do_produto WHERE MCNFS.empresa = " +
               std::to_string(empresa) + " AND (" +
               dto.Condicao->Sql() + ")" + (p.condicaoPropria.empty() ? "" : " AND " + p.condicaoPropria) + " AND " +
               p.data + " BETWEEN " + utl.preparaData(dto.DataInicial) + " AND " + utl.preparaData(dto.DataFinal) +
               filtros + " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY " + ordem + ")";
    };
    // UNION ALL keeps a return's row even when it equals a document's row in every column; a plain
    // UNION would merge them.
    return parte(documentos) + " UNION ALL " + parte(devolucoes);
}

rt::ObjectPtr ItemDaLinha(ado::Recordset& rs) {
    auto item = std::make_shared<cDPItemMovimentacao>();
    item->Movimentacao()->DPNotas()->NumeroNota = campo::Longo(rs, "numeronota");
    item->CFOP = campo::Texto(rs, "cfop");
    item->CSTPIS = campo::Texto(rs, "cst_pis");
    item->CstCofins = campo::Texto(rs, "cst_cofins");
    auto p = item->cDPProduto();
    p->Codigo = campo::Texto(rs, "codigo");
    p->Descricao = campo::Texto(rs, "descricao");
    p->CodigoNCM = campo::Texto(rs, "codigoncm");
    item->Quantidade = campo::Moeda(rs, "quantidade");
    item->ValorFinal = campo::Moeda(rs, "valor_total");
    item->PreencheValorTributacao(eTipoTributo::PIS, eTipoValor::Percentual, campo::Moeda(rs, "percentualpis"));
    item->PreencheValorTributacao(eTipoTributo::PIS, eTipoValor::Valor, campo::Moeda(rs, "valorpis"));
    item->PreencheValorTributacao(eTipoTributo::COFINS, eTipoValor::Percentual, campo::Moeda(rs, "percentualcofins"));
    item->PreencheValorTributacao(eTipoTributo::COFINS, eTipoValor::Valor, campo::Moeda(rs, "valorcofins"));
    return item;
}

// n is raised before it is used, so the keys start at "1" on each call and n ends as the row count
// that decides the result.
bool Preenche(ado::Recordset& rs, rt::Collection& colecao) {
    int32_t n = 0;
    for (; !rs.Eof(); rs.MoveNext()) colecao.Add(rt::Variant(ItemDaLinha(rs)), rt::Variant(std::to_string(++n)));
    rs.Close();
    return n > 0;
}

std::shared_ptr<LinhasRelatorio> Linhas(const std::string& sql) {
    return std::make_shared<LinhasEmCursor>(sql, ItemDaLinha);
}

}  // namespace piscofins

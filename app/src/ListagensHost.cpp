#include "ListagensHost.h"

#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cGerentePersistencia.h>
#include <core/cUtlGeral.h>
#include <domain/interfaces/cICtrlListagemdeClientes.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/pessoas/dtoListagemClientes.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/dtoRelVendaGeral.h>

#include <ado/Ado.h>
#include <com/Registry.h>
#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Format.h>

#include <memory>
#include <string>

namespace host::listagens {

void ListagemClientes(bool sintetico) {
    ProtegeChamada("Retaguarda - ListagemClientes", [&] {
        auto pedido = std::make_shared<dtoListagemClientes>();
        pedido->TipoRelatorio = sintetico ? "1 - Sintético" : "2 - Analítico";
        pedido->NomeRelatorio = sintetico ? "Listagem de Clientes - Sintético" : "Listagem de Clientes - Analítico";
        pedido->ApresentaEndereco = sintetico;
        // Grouping 0: every client under "Geral".
        pedido->TipoAgrupamento = 0;
        pedido->NomeAgrupamento = "Todos os clientes";
        // No restriction, only the order: by name, then by code.
        auto ordem = cColecaoMetaDados::OrdenadaFixa(std::make_shared<cCondicao>(), "CL.razao_social");
        pedido->Condicao = cColecaoMetaDados::OrdenadaFixa(ordem, "CL.codigo");
        auto controlador = com::CreateObjectAs<cICtrlListagemdeClientes>("Mirtox.cCtrlListagemdeClientes");
        controlador->ImprimirRelatorio(pedido, false);
    });
}

namespace {

// The sales (outgoing sale documents of every kind but other exits, not
// denied) and the sales returns of the company in the period, per product,
// each side's gross value (the lines' totals with their unit discounts
// given back) and its discount; the two sides joined so that a product only
// given back still lowers the totals.
std::string ConsultaVendasGeral(int32_t empresa, const rt::Date& inicio, const rt::Date& fim, bool porFornecedor) {
    cUtlGeral u;
    const std::string de = rt::CStr(u.FormataData(rt::Variant(inicio)));
    const std::string ate = rt::CStr(u.FormataData(rt::Variant(fim)));
    const std::string loja = u.sqlNumero("", 1, "", rt::Variant(empresa));
    return "SELECT 'V' AS ordem, FORN.codigo AS codigo_fornecedor, FORN.razao_social AS nome_fornecedor, "
           "PROD.codigo AS codigo_do_produto, PROD.descricao AS nome_do_produto, PROD.referencia, "
           "PROD.cor AS \"Cor\", PROD.locacao_2, EST.quantidade AS quantidade_estoque, "
           "V.quantidade AS quantidade_venda, D.quantidade AS quantidade_devolvida, V.valor AS valor_venda, "
           "V.desconto AS desconto_produto, D.valor AS valor_bruto_devolvido, "
           "D.desconto AS desconto_produto_devolvido "
           "FROM (SELECT MNFS.codigo_do_produto, SUM(MNFS.quantidade) AS quantidade, "
           "SUM(MNFS.valor_total + MNFS.desconto_produto * MNFS.quantidade) AS valor, "
           "SUM(MNFS.desconto_produto * MNFS.quantidade) AS desconto "
           "FROM movimento_cabecalho_nota_fiscal_saida MCNFS INNER JOIN movimento_nota_fiscal_saida MNFS ON "
           "MNFS.empresa = MCNFS.empresa AND MNFS.sequencia = MCNFS.sequencia "
           "WHERE MCNFS.empresa = " + loja + " AND MCNFS.data_de_emissao BETWEEN " + de + " AND " + ate +
           " AND MCNFS.saida_dev = 'S' AND COALESCE(MCNFS.venda, '') <> 'O' AND COALESCE(MCNFS.status_nfe, '') <> 'D' "
           "GROUP BY MNFS.codigo_do_produto) V "
           "FULL JOIN (SELECT MNFD.codigo_do_produto, SUM(MNFD.quantidade) AS quantidade, "
           "SUM(MNFD.valor_total + MNFD.desconto_produto * MNFD.quantidade) AS valor, "
           "SUM(MNFD.desconto_produto * MNFD.quantidade) AS desconto "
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

} // namespace

void VendasGeral(cIDisplayRelatorios& display, bool porFornecedor) {
    ProtegeChamada("Retaguarda - VendasGeral", [&] {
        const rt::Date hoje = rt::Today();
        const rt::Date inicio = rt::DateSerial(rt::Year(hoje), rt::Month(hoje), 1);
        const rt::Date fim = rt::DateSerial(rt::Year(hoje), rt::Month(hoje),
                                            rt::DaysInMonth(rt::Year(hoje), rt::Month(hoje)));
        cGerentePersistencia gerente;
        auto rs = gerente.ExecutaQuery(
            ConsultaVendasGeral(cUtlGeral().RetornaCodigoEmpresaLogada(), inicio, fim, porFornecedor));
        if (!rs) return;  // reported by the data layer
        auto pedido = std::make_shared<dtoRelVendaGeral>();
        pedido->ComFiltroPorFornecedor = porFornecedor;
        auto periodo = std::make_shared<cDPFiltroRelatorio>();
        periodo->Filtro = "Período: ";
        periodo->Condicao = rt::Format(rt::Variant(inicio), "dd/mm/yyyy") + " a " +
                            rt::Format(rt::Variant(fim), "dd/mm/yyyy");
        periodo->IDColecao = 1;
        pedido->colFiltros()->Add(rt::Variant(rt::ObjectPtr(periodo)), rt::Variant("1"));
        rt::Variant linhas{rt::ObjectPtr(rs)};
        display.RelatorioVendaGeral(linhas, pedido);
    });
}

} // namespace host::listagens

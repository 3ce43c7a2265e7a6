// The clients-by-brand and the sales-by-height-and-width reports of
// cMapRelatoriosVenda.

#include <mappers/relatorios/vendas/cMapRelatoriosVenda.h>

#include <mappers/frame/Campos.h>
#include <mappers/relatorios/FiltroRelatorio.h>
#include <mappers/relatorios/SubItensDocumento.h>

#include <domain/documentos/cDPVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/relatorios/cDPAlturaLarguraItem.h>
#include <domain/relatorios/cDPFiltrosVendas.h>
#include <domain/relatorios/cDPRelatorioVenda.h>
#include <domain/relatorios/cDPRelatorioVendaItem.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>

#include <utility>
#include <vector>

namespace {

std::string NumeroMarcas(int64_t valor) {
    return cUtlGeral().sqlNumero("", 1, "", rt::Variant(valor));
}

const char* const kVendas =
    " FROM movimento_cabecalho_nota_fiscal_saida MCNFS INNER JOIN movimento_nota_fiscal_saida MNFS ON "
    "MNFS.empresa = MCNFS.empresa AND MNFS.sequencia = MCNFS.sequencia INNER JOIN produto PROD ON MNFS.codigo_do_produto = PROD.codigo";

}  // namespace

std::string cMapRelatoriosVenda::CondicaoLoja() { return " AND MCNFS.empresa = " + NumeroMarcas(EmpresaLogada()); }

// The list filters trap nothing: a list that cannot be written fails the
// report it belongs to (reported there), rather than leaving the report
// without that restriction.
std::string cMapRelatoriosVenda::ObterColecao(const std::string& coluna,
                                              const std::shared_ptr<rt::Collection>& colecao) {
    return relatorios::ListaIn(coluna, colecao);
}

std::string cMapRelatoriosVenda::ObterFiltroClientes(const cDPFiltrosVendas& filtro) {
    return ObterColecao("MCNFS.codigo_do_cliente", filtro.Clientes);
}

std::string cMapRelatoriosVenda::ObterFiltroVendedores(const cDPFiltrosVendas& filtro) {
    return ObterColecao("MCNFS.codigo_do_vendedor", filtro.Vendedores);
}

std::string cMapRelatoriosVenda::ObterFiltroMarcas(const cDPFiltrosVendas& filtro) {
    return ObterColecao("PROD.fk_marca", filtro.Marcas);
}

std::string cMapRelatoriosVenda::ObterFiltroProdutos(const cDPFiltrosVendas& filtro) {
    return ObterColecao("MNFS.codigo_do_produto", filtro.Produtos);
}

std::string cMapRelatoriosVenda::CondicaoPeriodo(const cDPFiltrosVendas& filtro) {
    return " AND MNFS.data_de_emissao BETWEEN " + relatorios::DataDoFiltro(filtro.DataInicial) + " AND " +
           relatorios::DataDoFiltro(filtro.DataFinal);
}

std::shared_ptr<rt::Collection> cMapRelatoriosVenda::ObterMarcas(std::shared_ptr<cDPFiltrosVendas>& dpFiltrosVenda) {
    return Protege("ObterMarcas", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        const auto& f = prop::Definido(dpFiltrosVenda);
        auto rs = Consulta("SELECT DISTINCT MAR.*" + std::string(kVendas) +
                           " INNER JOIN tb_marca MAR ON MAR.pk_marca = PROD.fk_marca WHERE MAR.inativo = 0" +
                           CondicaoLoja() + CondicaoPeriodo(f) + ObterFiltroClientes(f) + ObterFiltroVendedores(f) +
                           ObterFiltroMarcas(f));
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, [](ado::Recordset& r) -> rt::ObjectPtr {
            auto marca = std::make_shared<cDPMarca>();
            marca->Codigo = campo::Longo(r, "pk_marca");
            marca->Descricao = campo::Texto(r, "descricao");
            return marca;
        });
    });
}

std::shared_ptr<cDPRelatorioVenda> cMapRelatoriosVenda::ObterClientesPelaMarca(
    int32_t& lngMarca, std::shared_ptr<cDPFiltrosVendas>& dpFiltrosVenda) {
    return Protege("ObterClientesPelaMarca", std::shared_ptr<cDPRelatorioVenda>(),
                   [&]() -> std::shared_ptr<cDPRelatorioVenda> {
        const auto& f = prop::Definido(dpFiltrosVenda);
        const std::string marca = NumeroMarcas(lngMarca);
        // The brand's sale lines and its returned lines are each summed per
        // sale before they meet, so neither side counts once per row of the
        // other; a sale with a returned line of the brand counts no taxes.
        // An amount the selling program left empty counts as 0: one empty
        // tax does not take the line's other taxes out, nor an empty value
        // a return's discount and cost.
        using relatorios::ValorOuZero;
        const std::string impostos = ValorOuZero("MNFS.valor_do_icms") + "+" + ValorOuZero("MNFS.preco_ipi") + "+" +
                                     ValorOuZero("MNFS.preco_pis") + "+" + ValorOuZero("MNFS.preco_cofins");
        auto rs = Consulta(
            "SELECT V.codigo_do_cliente AS codigocliente, V.nome_do_cliente AS cliente, SUM(V.desconto) AS "
            "valordesconto, SUM(V.itens) AS valoritens, SUM(V.custo) AS valorcusto, SUM(CASE WHEN "
            "D.sequencia_devolvida > 0 THEN 0 ELSE V.impostos END) AS valorimpostos, SUM(D.desconto) AS "
            "valordescontodevolvido, SUM(D.itens) AS valoritensdevolvido, SUM(D.custo) AS valorcustodevolvido "
            "FROM (SELECT MCNFS.empresa, MCNFS.sequencia, MCNFS.codigo_do_cliente, MCNFS.nome_do_cliente, "
            "SUM(MNFS.desconto_produto) AS desconto, SUM(MNFS.valor_total) AS itens, SUM(MNFS.preco_custo) AS custo, "
            "SUM(" + impostos + ") AS impostos" +
            std::string(kVendas) + " WHERE PROD.fk_marca = " + marca + CondicaoLoja() + CondicaoPeriodo(f) + ObterFiltroClientes(f) +
            ObterFiltroVendedores(f) +
            " GROUP BY MCNFS.empresa, MCNFS.sequencia, MCNFS.codigo_do_cliente, MCNFS.nome_do_cliente) V "
            "LEFT JOIN (SELECT MNFD.empresa, MNFD.sequencia_devolvida, SUM(MNFD.desconto_produto) AS desconto, "
            "SUM(" + ValorOuZero("MNFD.valor_total") + ") AS itens, SUM(MNFD.preco_custo) AS custo FROM "
            "movimento_nota_fiscal_devolvida MNFD "
            "INNER JOIN produto PROD ON MNFD.codigo_do_produto = PROD.codigo WHERE MNFD.empresa = " +
            NumeroMarcas(EmpresaLogada()) + " AND PROD.fk_marca = " + marca +
            " GROUP BY MNFD.empresa, MNFD.sequencia_devolvida) D ON D.empresa = V.empresa AND D.sequencia_devolvida = "
            "V.sequencia "
            "GROUP BY V.codigo_do_cliente, V.nome_do_cliente");
        if (!rs) return nullptr;
        auto relatorio = std::make_shared<cDPRelatorioVenda>();
        auto& t = *relatorio;
        t.Vendas = ColecaoPorPosicao(*rs, [&](ado::Recordset& r) -> rt::ObjectPtr {
            auto c = std::make_shared<cDPRelatorioVendaItem>();
            c->CodigoCliente = campo::Longo(r, "codigocliente");
            c->Cliente = campo::Texto(r, "cliente");
            c->ValorDesconto = campo::Duplo(r, "valordesconto");
            c->ValorCusto = campo::Duplo(r, "valorcusto");
            if (!r("valoritensdevolvido").IsNull()) {
                c->ValorDesconto -= campo::Duplo(r, "valordescontodevolvido");
                c->ValorCusto -= campo::Duplo(r, "valorcustodevolvido");
                c->ValorDevolvido = campo::Duplo(r, "valoritensdevolvido");
            }
            c->ValorImpostos = campo::Duplo(r, "valorimpostos");
            c->ValorItem = campo::Duplo(r, "valoritens");
            c->ValorSubTotal = c->ValorItem - c->ValorDevolvido;
            c->PercDesconto = relatorios::Percentual(c->ValorDesconto, c->ValorSubTotal);
            c->PercLucro = relatorios::Percentual(c->ValorSubTotal - c->ValorCusto - c->ValorImpostos, c->ValorSubTotal);
            t.ValorDesconto += c->ValorDesconto;
            t.ValorItem += c->ValorItem;
            t.ValorDevolvido += c->ValorDevolvido;
            t.ValorSubTotal += c->ValorSubTotal;
            t.ValorCusto += c->ValorCusto;
            t.ValorImpostos += c->ValorImpostos;
            return c;
        });
        // The report's discount is on the gross items value, its profit on
        // the net value.
        t.PercDesconto = relatorios::Percentual(t.ValorDesconto, t.ValorItem);
        t.PercLucro = relatorios::Percentual(t.ValorSubTotal - t.ValorCusto - t.ValorImpostos, t.ValorSubTotal);
        return relatorio;
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosVenda::ObterVendasAlturaLargura(
    std::shared_ptr<cDPFiltrosVendas>& dpFiltrosVenda) {
    return Protege("ObterVendasAlturaLargura", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        const auto& f = prop::Definido(dpFiltrosVenda);
        const std::string colunas =
            "MCNFS.empresa, MCNFS.sequencia, MCNFS.data_de_emissao, MCNFS.numero_nf, MCNFS.codigo_do_cliente, MCNFS.nome_do_cliente, "
            "MCNFS.cgc, MCNFS.codigo_do_vendedor, MCNFS.nome_do_vendedor, MCNFS.total_da_nota";
        auto rs = Consulta("SELECT " + colunas + kVendas + " WHERE 1 = 1" + CondicaoLoja() + CondicaoPeriodo(f) +
                           ObterFiltroClientes(f) + ObterFiltroVendedores(f) + ObterFiltroMarcas(f) +
                           ObterFiltroProdutos(f) + " GROUP BY " + colunas);
        if (!rs) return nullptr;
        // Every sale read and the result closed before the lines' queries.
        std::vector<std::pair<int32_t, std::shared_ptr<cDPVenda>>> vendas;  // with the sale's store
        for (; !rs->Eof(); rs->MoveNext()) {
            auto& r = *rs;
            auto v = std::make_shared<cDPVenda>();
            v->Sequencia = campo::Longo(r, "sequencia");
            v->DataEmissao = campo::Data(r, "data_de_emissao");
            v->NumeroDocumento = campo::Longo(r, "numero_nf");
            v->Cliente()->Codigo = campo::Longo(r, "codigo_do_cliente");
            v->Cliente()->DPPessoa()->NomeFantasia = campo::Texto(r, "nome_do_cliente");
            v->Cliente()->DPPessoa()->CNPJ(campo::Texto(r, "cgc"));
            v->CodigoVendedor = campo::Longo(r, "codigo_do_vendedor");
            v->Vendedor = campo::Texto(r, "nome_do_vendedor");
            v->Total = campo::Duplo(r, "total_da_nota");
            vendas.emplace_back(campo::Longo(r, "empresa"), v);
        }
        rs->Close();
        auto colecao = std::make_shared<rt::Collection>();
        int32_t n = 0;
        for (auto& [empresa, v] : vendas) {
            if (auto itens = ObterItensAlturaLargura(f, empresa, v->Sequencia)) v->Itens(itens);
            colecao->Add(rt::Variant(rt::ObjectPtr(v)), rt::Variant(std::to_string(++n)));
        }
        return colecao;
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosVenda::ObterItensAlturaLargura(const cDPFiltrosVendas& filtro,
                                                                            int32_t empresa, int32_t sequencia) {
    return Protege("ObterItensAlturaLargura", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        const std::string fator = relatorios::Fator("MNFS.fator_conversao");
        // One item per measure row of a line; a line without one still comes.
        auto rs = Consulta(
            "SELECT PROD.codigo AS codigo_produto, PROD.descricao AS descricao_produto, MNFS.unidade, ALI.quantidade, "
            "ALI.altura, ALI.largura, MNFS.quantidade * " +
            fator + " AS qtd_total, MNFS.valor_unitario * " + fator +
            " AS valor_unitario, MNFS.valor_total FROM movimento_nota_fiscal_saida MNFS INNER JOIN produto PROD ON "
            "PROD.codigo = MNFS.codigo_do_produto LEFT JOIN tb_altura_largura_item ALI ON MNFS.pk_codigo = "
            "ALI.fk_item AND ALI.tipo_movimento = 'S' WHERE MNFS.empresa = " +
            NumeroMarcas(empresa) + " AND MNFS.sequencia = " + NumeroMarcas(sequencia) + CondicaoPeriodo(filtro) +
            ObterFiltroMarcas(filtro) + ObterFiltroProdutos(filtro));
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, [](ado::Recordset& r) -> rt::ObjectPtr {
            auto item = std::make_shared<cDPVendaItem>();
            item->CodigoProduto = campo::Texto(r, "codigo_produto");
            item->DescricaoProduto = campo::Texto(r, "descricao_produto");
            item->Unidade = campo::Texto(r, "unidade");
            item->Quantidade = campo::Duplo(r, "qtd_total");
            item->ValorUnitario = campo::Duplo(r, "valor_unitario");
            item->Total = campo::Duplo(r, "valor_total");
            item->AlturaLargura = std::make_shared<cDPAlturaLarguraItem>();
            if (!r("quantidade").IsNull()) {
                item->AlturaLargura->Quantidade = campo::Duplo(r, "quantidade");
                item->AlturaLargura->Altura = campo::Duplo(r, "altura");
                item->AlturaLargura->Largura = campo::Duplo(r, "largura");
            }
            return item;
        });
    });
}

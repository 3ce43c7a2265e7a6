/*
 * Prints six stock and production documents on fixed sample data, each for the company that
 * EmpresaLogada returns. Four functions create a report controller by ProgID, fill in its
 * arguments and call it; InventarioProduto and PrevisaoInsumo ask a mapper for the data and hand
 * the result to the report display they were given. Those two return without printing when the
 * mapper or its data is missing. The functions keep nothing between calls, so they can run in any
 * order.
 */
#include "ImpressoesProducao.h"

#include <core/Enumeracoes.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <creators/cCrdRelatorios.h>
#include <domain/documentos/cDPPedidoDados.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/estoque/dtoInventarioProduto.h>
#include <domain/interfaces/cICtrlRelatoriosComposicao.h>
#include <domain/interfaces/cICtrlRelatoriosGrade.h>
#include <domain/interfaces/cICtrlRelatoriosProducao.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapPrevisaoInsumo.h>
#include <domain/interfaces/cIMapRelatoriosInventarioProduto.h>
#include <domain/producao/cDPComposicaoDados.h>
#include <domain/producao/cDPFiltroRelatorioPrevisaoInsumo.h>
#include <domain/producao/cDPProducaoCliente.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/producao/cDPProducaoProduto.h>
#include <domain/producao/cDPProducaoTecnico.h>
#include <domain/producao/cDPProducaoVendedor.h>

#include <com/Registry.h>
#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Format.h>

#include <memory>
#include <string>

namespace host::impressoes {

namespace {

std::shared_ptr<cDPEmpresas> EmpresaLogada() {
    // A blank company stands in when none is shared, so callers read its fields without a null
    // test: PedidoProducao takes NomeCidade from it and EstoquePorGrade takes Nome.
    auto empresa = cGerentePrpsCompartilhadas().ObtenhaObjComo<cDPEmpresas>(PropriedadesCompartilhadas::CadEmpresa);
    return empresa ? empresa : std::make_shared<cDPEmpresas>();
}

// The sample composed product, as the host knows it.
void ProdutoExemplo(cDPProducaoProduto& produto) {
    // Shared by FichaTecnica and PedidoProducao. ControleExpedicao writes the code 3001 for
    // itself, so a change of product has to be made there too.
    produto.CodigoProduto = 3001;
    produto.NomeProduto = "KIT FIXACAO 100 PECAS";
    produto.UnidadeProduto = "UN";
    produto.QtdeMinProducao = 10;
}

} // namespace

void FichaTecnica() {
    auto ctrl = com::CreateObjectAs<cICtrlRelatoriosComposicao>("Gastiq.cCtrlRelatoriosComposicao");
    auto filtro = std::make_shared<cDPComposicaoDados>();
    ProdutoExemplo(*filtro->Produto());
    filtro->DataRelatorio = rt::Today();
    auto empresa = EmpresaLogada();
    ctrl->ImprimeActive(filtro, empresa);
}

void PedidoProducao() {
    auto ctrl = com::CreateObjectAs<cICtrlRelatoriosProducao>("Gastiq.cCtrlRelatoriosProducao");
    auto empresa = EmpresaLogada();
    auto pedido = std::make_shared<cDPPedidoDados>();
    // ControleExpedicao asks for the same order as the text "57"; the two have to stay equal for
    // both papers to be about one order.
    pedido->Empresa()->NumeroPedido = 57;
    pedido->Empresa()->StatusPedido = "EM PRODUÇÃO";
    auto produto = pedido->Produto();
    ProdutoExemplo(*produto);
    // Ten units, the minimum that ProdutoExemplo sets, and the quantity on which the cost totals
    // below are worked out.
    produto->QtdeProducao = 10;
    produto->QtdeTotal = 10;
    produto->PercMaxPerda = 2;
    // The delivery falls four days from today. Adding to the day number crosses the end of a month
    // or a year with no extra care.
    produto->DataEntrega = rt::Date(rt::Today().ToOle() + 4);
    pedido->Cliente()->CodigoCliente = 1;
    pedido->Cliente()->NomeCliente = "MERCADO BOA VISTA LTDA";
    pedido->Tecnico()->CodigoTecnico = 1;
    pedido->Tecnico()->NomeTecnico = "TECNICO EXEMPLO";
    pedido->Vendedor()->CodigoVendedor = 3;
    pedido->Vendedor()->NomeVendedor = "VENDEDOR EXEMPLO";
    pedido->CidadeEmpresa = empresa->NomeCidade;
    pedido->DataRelatorio = rt::Today();
    pedido->ImprimeTotalCustos = 1;
    pedido->TotalQuantidade = 1000;
    // The order screen's totals over the stages the mapper reads: 450 of
    // screws and 400 of labour (its cost line counts the order's ten kits).
    pedido->TotalQuantidadeUnit = 85;
    // The unit figure times the ten units ordered: 85 x 10 = 850. The quantity, the unit cost and
    // this total change together.
    pedido->TotalCusto = 850;
    int16_t analitico = 1, metodo = 2;
    ctrl->ImprimeActive(pedido, empresa, analitico, metodo);
}

void ControleExpedicao() {
    auto ctrl = com::CreateObjectAs<cICtrlRelatoriosProducao>("Gastiq.cCtrlRelatoriosProducao");
    auto empresa = EmpresaLogada();
    std::string pedido = "57", tipo = "I";
    rt::Date dia = rt::Today();
    int32_t produto = 3001, cliente = 1;
    ctrl->ImprimeControleExpedicao(pedido, dia, empresa, produto, cliente, tipo);
}

void EstoquePorGrade() {
    auto ctrl = com::CreateObjectAs<cICtrlRelatoriosGrade>("Gastiq.cCtrlRelatoriosGrade");
    auto empresa = EmpresaLogada();
    rt::Date data = rt::Today();
    std::string ordem = "ALFA", nome = empresa->Nome, tabela = "PRT", preco = "ATAC", estoque = "COM",
                filtros = "TODOS", resumo = "Produtos: Todos; Estoque: com saldo";
    uint8_t analitico = 0, referencia = 1;
    auto lista = std::make_shared<rt::Collection>();
    ctrl->ImprimeActive(data, ordem, analitico, nome, empresa, referencia, tabela, preco, estoque, filtros, lista,
                        resumo);
}

void InventarioProduto(cIDisplayRelatorios& display) {
    auto mapa = cCrdRelatorios().CrieMapRelatoriosInventarioProduto();
    if (!mapa) return;  // the creator has said why
    auto empresa = EmpresaLogada();
    const rt::Date hoje = rt::Today();
    // The first day of the month two before today's: any day in March gives 1 January. In January
    // the month argument is -1, and the code relies on DateSerial to carry it back to November of
    // the previous year.
    const rt::Date mes = rt::DateSerial(rt::Year(hoje), rt::Month(hoje) - 2, 1);
    std::string aliquota, nomeMes = std::to_string(rt::Month(mes)), ano = std::to_string(rt::Year(mes));
    // Of numerica and alfabetica one is set, and likewise one of custo, custoMedio and
    // precoCompra. To change the order or the cost used, move the 1 instead of adding a second.
    uint8_t bloqueado = 0, porAliquota = 0, consumo = 1, numerica = 1, alfabetica = 0, custo = 1, custoMedio = 0,
            precoCompra = 0, subCodigos = 0, zeradas = 0;
    rt::Date emissao = hoje;
    // Left null: the book is asked for without a classification condition.
    std::shared_ptr<cCondicao> semClassificacao;
    // The items stream from the mapper as the book prints them.
    auto inventario = mapa->ObterRelatorioInventarioProduto(empresa, bloqueado, aliquota, porAliquota, emissao,
                                                            consumo, numerica, alfabetica, custo, custoMedio,
                                                            precoCompra, subCodigos, nomeMes, ano, zeradas,
                                                            semClassificacao, true);
    if (!inventario) return;
    // Nothing upstream names the book's month or asks for the own-consumption
    // footer: the host does, as the inventory screen would.
    inventario->DataBase = rt::Format(rt::Variant(mes), "mm/yyyy");
    inventario->Consumo = consumo;
    display.ChamaRelatorioInventarioProdutoActive(inventario);
}

void PrevisaoInsumo(cIDisplayRelatorios& display) {
    auto mapa = cCrdRelatorios().CrieMapRelatoriosPrevisaoInsumo();
    if (!mapa) return;  // the creator has said why
    auto filtro = std::make_shared<cDPFiltroRelatorioPrevisaoInsumo>();
    const rt::Date hoje = rt::Today();
    // From 1 January to today; on 1 January both ends are the same day.
    filtro->DataInicial = rt::DateSerial(rt::Year(hoje), 1, 1);
    filtro->DataFinal = hoje;
    auto insumos = mapa->ObterPrevisaoInsumos(filtro);
    if (!insumos) return;  // the mapper has said why
    auto empresa = EmpresaLogada();
    std::string tipo = "Analítico";
    display.ImprimirPrevisaoInsumo(empresa, insumos, tipo);
}

} // namespace host::impressoes

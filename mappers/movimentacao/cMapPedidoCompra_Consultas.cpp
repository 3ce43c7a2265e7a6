// The read side of the purchase orders: one whole order, the list of the
// order-maintenance screen, the open orders of a product, the analytic and
// synthetic reports and the supplier's e-mail addresses. Conditions arrive
// structured and are written by Sql(); the mappers a read creates work on
// managers of their own, so the order's recordset stays open while they
// read.

#include <mappers/movimentacao/cMapPedidoCompra.h>

#include <mappers/frame/Campos.h>
#include <mappers/movimentacao/cMapMovimentacao.h>
#include <mappers/movimentacao/cMapPrazo.h>
#include <mappers/pessoas/cMapPessoa.h>

#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/compras/dtoTelaManutencaoPedidosCompras.h>
#include <domain/compras/dtoTelaRelPedidosCompra.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/movimentacao/cDPTransportes.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// Serves two purposes: it fills the search combo and limits the columns a condition of the
// maintenance screen may name. The prefixes TPC, FO and FU are the table aliases in
// MontaConsultaTelaManutencao, so an alias renamed there must be renamed here. The list is built
// on the first call and shared afterwards.
const std::vector<cMapeador::CampoPesquisa>& CamposManutencao() {
    static const std::vector<cMapeador::CampoPesquisa> campos = {
        {"Numero Pedido", "TPC.numeropedido", "tb_pedido_compra", eTipodeDados::Numerico},
        {"Nome Fornecedor", "FO.razao_social", "fornecedor", eTipodeDados::Alfanumerico},
        {"Código Fornecedor", "TPC.fk_fornecedor", "tb_pedido_compra", eTipodeDados::Numerico},
        {"Nome Funcionário", "FU.nome", "funcionario", eTipodeDados::Alfanumerico}};
    return campos;
}

// The columns a report's extra condition may name: the products and groups
// the filter screen lists.
const std::vector<std::string>& ColunasDoRelatorio() {
    // PD and GP are the aliases of produto and grupo in kDeRelatorio. A column added here must
    // belong to a table joined there.
    static const std::vector<std::string> colunas = {"PD.codigo", "GP.codigo"};
    return colunas;
}

// Builds one condition on a column the code itself names, or raises. The null check matters
// because a refused filter must not simply drop out: without it, a report asked for one supplier
// could come back with the orders of them all. The second value is for Op::Entre, which needs both
// ends of a range.
std::shared_ptr<cCondicao> FiltroFixo(std::string_view coluna, Op op, Como como, std::string_view valor,
                                std::string_view valor2 = {}) {
    auto c = cColecaoMetaDados::CondicaoFixa(coluna, op, como, valor, valor2);
    // The builder has reported what it refused; the read stops there.
    if (!c) rt::Raise(rt::errnum::InvalidProcedureCall, "Filtro de pedidos inválido: " + std::string(coluna));
    return c;
}

// Puts the caller's condition after the fixed one. With "TPC.fk_empresa = 3" and a filter on
// status 1, the result is the company test, AND, then the status test. A null or empty condition
// returns the fixed part alone, so no dangling AND is left in the statement. No brackets are added
// here, so the grouping of an OR inside the condition rests on Sql().
std::string OndeAlemDe(const std::string& fixo, const std::shared_ptr<cCondicao>& condicao) {
    return condicao && !condicao->Vazia() ? fixo + " AND " + condicao->Sql() : fixo;
}

// Both ends must read as dates. With one end missing or unreadable the reports apply no period at
// all, instead of an open-ended one.
bool SaoDatas(const std::string& a, const std::string& b) {
    return rt::IsDate(rt::Variant(a)) && rt::IsDate(rt::Variant(b));
}

// The items, their movement, order, order-item rows, products and groups
// of both reports; an item whose product has no group, or a group not
// registered, among them.
constexpr const char* kDeRelatorio =
    " FROM tb_item_movimentacao IM INNER JOIN tb_movimentacao TM ON TM.pk_movimentacao = IM.fk_movimentacao AND "
    "TM.fk_empresa = IM.fk_empresa INNER JOIN tb_pedido_compra TPC ON TPC.fk_empresa = TM.fk_empresa AND "
    "TPC.fk_movimentacao = TM.pk_movimentacao LEFT JOIN tb_item_pedidocompra IP ON IP.fk_movimentacao = "
    "IM.fk_movimentacao AND IP.fk_empresa = IM.fk_empresa AND IP.fk_item_movimentacao = IM.pk_item_movimentacao "
    "INNER JOIN produto PD ON PD.codigo = IM.fk_produto LEFT JOIN grupo GP ON GP.codigo = PD.codigo_grupo";

// A report row's item: product, quantities, unit value and subtotal.
std::shared_ptr<cDPItemMovimentacao> ItemDoRelatorio(ado::Recordset& rs) {
    // Reads columns by alias, so both report queries must supply CodProduto, descricao,
    // quantidade, quantidade_recebida and ValorUnitario under these names. The synthetic report
    // gives sums per product and the analytic one gives single items, yet both pass through here.
    auto item = std::make_shared<cDPItemMovimentacao>();
    item->cDPProduto()->Codigo = campo::Texto(rs, "CodProduto");
    item->cDPProduto()->Descricao = campo::Texto(rs, "descricao");
    item->Quantidade = campo::Moeda(rs, "quantidade");
    // Without its order-item row nothing was received.
    item->DPItemPedidoCompra()->QuantidadeRecebida = campo::Moeda(rs, "quantidade_recebida");
    // The unit value goes into ValorLiquido, although both queries work it out from valor_bruto.
    item->ValorLiquido = campo::Moeda(rs, "ValorUnitario");
    // The subtotal is calculated last, once the quantity and the unit value are in the item.
    item->CalculaSubtotal();
    return item;
}

}  // namespace

// --- One whole order ---

bool cMapPedidoCompra::ObtemPedidoCompra(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) {
    return Protege("cIMapPedidoCompra_ObtemPedidoCompra", false, [&] {
        auto& pedido = prop::Definido(DPPedidoCompra);
        // The company and the order number come from the object passed in, so both must be set
        // before the call. The movement's own key is not needed, as it is read from the row found.
        auto rs = Consulta("SELECT * FROM tb_pedido_compra WHERE fk_empresa = " +
                           std::to_string(pedido.Movimentacao()->Empresa()->Codigo) + " AND numeropedido = " +
                           std::to_string(pedido.NumeroPedido) + " ORDER BY numeropedido");
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        // The end of the recordset was ruled out above, so PreencheObjeto has at least one row to
        // work on. It is also the first point at which the caller's order is changed.
        const bool preenchido = PreencheObjeto(*rs, pedido);
        rs->Close();
        return preenchido;
    });
}

// Copies the order's own columns and then reads the supplier, the movement and the terms through
// their mappers. It loops over what the recordset holds, so with several rows the last one would
// remain in the order. It returns True even for an empty recordset, which is why the caller tests
// for that first.
bool cMapPedidoCompra::PreencheObjeto(ado::Recordset& rs, cDPPedidoCompra& pedido) {
    for (; !rs.Eof(); rs.MoveNext()) {
        pedido.NumeroPedido = campo::Longo(rs, "numeropedido");
        pedido.NumeroPedidoFornecedor = campo::Texto(rs, "numeropedidofornecedor");
        pedido.NomeVendedorFornecedor = campo::Texto(rs, "nomevendedorfornecedor");
        pedido.SituacaoPedido = static_cast<eTipoSituacaoPedido>(campo::Longo(rs, "situacao"));
        auto mov = std::make_shared<cDPMovimentacao>();
        mov->Identificador = campo::Longo(rs, "fk_movimentacao");
        // The new movement takes over the caller's company before the reads below, because
        // ObtemMovimentacao and ObtemPrazos receive nothing but this object to find their rows by.
        // This has to happen while the order still holds its old movement, which is replaced at
        // the end of the pass.
        mov->Empresa(pedido.Movimentacao()->Empresa());
        auto fornecedor = std::make_shared<cDPfornecedor>();
        fornecedor->Codigo = campo::Longo(rs, "fk_fornecedor");
        cMapPessoa().PreencheDPFornecedor(fornecedor, false);
        cMapMovimentacao().ObtemMovimentacao(mov);
        cMapPrazo().ObtemPrazos(mov);
        // The supplier and the movement are attached after they have been filled, and they replace
        // the objects the order held. References to the earlier objects taken from the order
        // before the call do not see the data read.
        pedido.DPFornecedor(fornecedor);
        pedido.Movimentacao(mov);
    }
    return true;
}

// --- Order maintenance ---

void cMapPedidoCompra::PreencheComboPesquisaPadrao(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                   std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    // The method returns nothing, so the 0 is just a value for Protege to pass through, and it is
    // dropped.
    Protege("cIMapPedidoCompra_PreencheComboPesquisaPadrao", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado, CamposManutencao());
        return 0;
    });
}

// Starts from an empty condition and narrows it with what the screen has set. If nothing is set
// the condition stays empty, and OndeAlemDe then leaves the company test alone.
std::shared_ptr<cCondicao> cMapPedidoCompra::ObtemFiltrosManutencaoPedidos(const dtoTelaManutencaoPedidosCompras& dto) {
    std::shared_ptr<cCondicao> filtro = std::make_shared<cCondicao>();
    if (dto.Condicao && !dto.Condicao->Vazia()) {
        // The columns are checked before the condition is taken in, because its text ends up in
        // the statement. A column outside CamposManutencao is not accepted.
        ExigeColunasProprias(*dto.Condicao, CamposManutencao());
        filtro = dto.Condicao;
    }
    // Status 0 stands for no status filter, so orders of different statuses are listed together.
    if (dto.StatusPedido != 0)
        filtro = cCondicao::E(filtro, FiltroFixo("TPC.situacao", Op::Igual, Como::Numero, std::to_string(dto.StatusPedido)));
    // Type 0 means no period, 1 the creation date, and another value the delivery date. The dates
    // are not tested here: once a type is chosen, a date the builder refuses makes FiltroFixo
    // raise.
    if (dto.TipoData != 0)
        filtro = cCondicao::E(filtro, FiltroFixo(dto.TipoData == 1 ? "TM.data_criacao" : "TM.data_entrega", Op::Entre,
                                           Como::Data, dto.DataInicial, dto.DataFinal));
    return filtro;
}

// The inner joins decide which orders are listed: one without items, supplier or billing form does
// not appear. Invoices, order-item rows and employees are left joins, so an order lacking them
// stays. The employee table is joined for the search on FU.nome alone, as no column of it is
// selected.
bool cMapPedidoCompra::MontaConsultaTelaManutencao(std::shared_ptr<dtoTelaManutencaoPedidosCompras>& dtoTela) {
    return Protege("cIMapPedidoCompra_MontaConsultaTelaManutencao", false, [&] {
        auto& dto = prop::Definido(dtoTela);
        const auto filtro = ObtemFiltrosManutencaoPedidos(dto);
        // One row per order: the carrier is that of its item of lowest
        // ordem, whatever the others name.
        auto rs = Consulta(
            "SELECT TPC.situacao, TPC.numeropedido, TM.data_criacao AS DataEmissao, FO.razao_social AS "
            "NomeFornecedor, FF.descricao AS FormaPagamento, (SELECT TR.nome FROM tb_item_movimentacao IT LEFT JOIN "
            "tb_transporte TT ON TT.pk_transporte = IT.fk_transporte AND TT.fk_empresa = IT.fk_empresa LEFT JOIN "
            "transportadora TR ON TR.codigo = TT.fk_transportadora WHERE IT.fk_movimentacao = TM.pk_movimentacao AND "
            "IT.fk_empresa = TM.fk_empresa ORDER BY IT.ordem, IT.pk_item_movimentacao LIMIT 1) AS NomeTransportadora, "
            "TM.data_entrega AS DataPrevisao, TM.pk_movimentacao, NF.total_nota, "
            "SUM(IP.quantidade_recebida * IM.valor_bruto) AS total_recebido "
            "FROM tb_pedido_compra TPC INNER JOIN fornecedor FO ON FO.codigo = TPC.fk_fornecedor "
            "INNER JOIN tb_movimentacao TM ON TM.fk_empresa = TPC.fk_empresa AND TM.pk_movimentacao = "
            "TPC.fk_movimentacao INNER JOIN forma_faturamento FF ON FF.codigo = TM.fk_formafaturamento "
            "INNER JOIN tb_item_movimentacao IM ON IM.fk_movimentacao = TM.pk_movimentacao AND IM.fk_empresa = "
            "TM.fk_empresa LEFT JOIN tb_item_pedidocompra IP ON IP.fk_movimentacao = IM.fk_movimentacao AND "
            "IP.fk_empresa = IM.fk_empresa AND IP.fk_item_movimentacao = IM.pk_item_movimentacao "
            "LEFT JOIN tb_notas_fiscais NF ON NF.fk_empresa = TM.fk_empresa AND NF.fk_movimentacao = "
            "TM.pk_movimentacao LEFT JOIN funcionario FU ON FU.codigo = TM.fk_funcionario WHERE " +
            OndeAlemDe("TPC.fk_empresa = " + std::to_string(dto.Empresa), filtro) +
            " GROUP BY TPC.situacao, TPC.numeropedido, TM.data_criacao, FO.razao_social, FF.descricao, "
            "TM.data_entrega, TM.pk_movimentacao, TM.fk_empresa, NF.total_nota ORDER BY TPC.numeropedido DESC");
        // The received total adds quantity received times gross value over the items. With 10
        // received at 2.50 and a second item that has no order-item row, the second product is
        // null, SUM passes over it and the total is 25.00.
        if (!rs) return false;
        auto colecao = dto.colGeral();
        for (; !rs->Eof(); rs->MoveNext()) {
            auto pedido = std::make_shared<cDPPedidoCompra>();
            // The values go into the movement the new order already holds, so nothing has to be
            // attached to the order afterwards.
            auto mov = pedido->Movimentacao();
            pedido->SituacaoPedido = static_cast<eTipoSituacaoPedido>(campo::Longo(*rs, "situacao"));
            pedido->NumeroPedido = campo::Longo(*rs, "numeropedido");
            mov->DataCriacao = campo::Data(*rs, "DataEmissao");
            pedido->DPFornecedor()->DPPessoa()->RazaoSocial = campo::Texto(*rs, "NomeFornecedor");
            mov->DPFormaFaturamento()->Descricao = rt::CStr(Utl().TrataNulos((*rs)("FormaPagamento"), false));
            mov->DataEntrega = campo::Data(*rs, "DataPrevisao");
            mov->Identificador = campo::Longo(*rs, "pk_movimentacao");
            mov->DPNotas()->TotalNota = campo::Moeda(*rs, "total_nota");
            // Items without their order-item rows have received nothing.
            pedido->TotalRecebido = campo::Duplo(*rs, "total_recebido");
            // The carrier travels on one placeholder item, keyed by the
            // order number.
            auto item = std::make_shared<cDPItemMovimentacao>();
            // The product code here holds the order number, not a product, so it must not be used
            // to look a product up.
            item->cDPProduto()->Codigo = std::to_string(pedido->NumeroPedido);
            // The subquery gives null when the chosen item has no transport or its transport names
            // no carrier, so the value passes through TrataNulos before it becomes text.
            item->DPTransportes()->Transportadora()->Nome =
                rt::CStr(Utl().TrataNulos((*rs)("NomeTransportadora"), false));
            mov->AdicioneItemMovimentacao(item);
            // The key is the order number as text, while the rows are added in descending order of
            // that number. Position and key are therefore unrelated.
            colecao->Add(rt::Variant(rt::ObjectPtr(pedido)), rt::Variant(std::to_string(pedido->NumeroPedido)));
        }
        rs->Close();
        return false;
    });
}

// --- Open orders of a product ---

bool cMapPedidoCompra::ObtemPedidoCompraEmAberto(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTelaAnalise) {
    return Protege("cIMapPedidoCompra_ObtemPedidoCompraEmAberto", false, [&] {
        auto& dto = prop::Definido(dtoTelaAnalise);
        // The product arrives as the condition on the item's product.
        if (!dto.Condicao || dto.Condicao->Vazia())
            rt::Raise(rt::errnum::InvalidProcedureCall, "Produto dos pedidos em aberto não informado.");
        // The item's product is the one column accepted here. The statement sums over whatever
        // items the condition lets through, so another column would change what the quantities
        // mean.
        ExigeColunasProprias(*dto.Condicao, {}, {"IM.fk_produto"});
        const int32_t empresa = dto.DPMovimentacao()->Empresa()->Codigo;
        // The product condition filters the items before they are grouped, so the sums cover that
        // product and not the whole order. An order with two lines of it, 5 and 7, comes back as
        // one row with quantity 12. The left join keeps lines that have no order-item row; they
        // add to the quantity and nothing to what was received.
        auto rs = Consulta(
            "SELECT TM.fk_empresa, FO.razao_social, TPC.numeropedido, TM.data_entrega, SUM(IM.quantidade) AS "
            "quantidade, SUM(IP.quantidade_recebida) AS quantidade_recebida FROM tb_pedido_compra TPC INNER JOIN "
            "tb_movimentacao TM ON TM.fk_empresa = TPC.fk_empresa AND TM.pk_movimentacao = TPC.fk_movimentacao "
            "INNER JOIN tb_item_movimentacao IM ON IM.fk_movimentacao = TM.pk_movimentacao AND IM.fk_empresa = "
            "TM.fk_empresa LEFT JOIN tb_item_pedidocompra IP ON IP.fk_movimentacao = IM.fk_movimentacao AND "
            "IP.fk_empresa = IM.fk_empresa AND IP.fk_item_movimentacao = IM.pk_item_movimentacao INNER JOIN "
            "fornecedor FO ON FO.codigo = TPC.fk_fornecedor WHERE TPC.situacao = 1 AND TPC.fk_empresa = " +
            std::to_string(empresa) + " AND " + dto.Condicao->Sql() +
            " GROUP BY TM.fk_empresa, FO.razao_social, TM.data_entrega, TPC.numeropedido ORDER BY FO.razao_social, "
            "TM.data_entrega");
        // False is kept for a query that gave no recordset. A product without open orders passes
        // this test, skips the loop and ends as True.
        if (!rs) return false;
        auto colecao = dto.colGeral();
        for (; !rs->Eof(); rs->MoveNext()) {
            auto pedido = std::make_shared<cDPPedidoCompra>();
            auto mov = pedido->Movimentacao();
            mov->Empresa()->Codigo = campo::Longo(*rs, "fk_empresa");
            pedido->DPFornecedor()->DPPessoa()->RazaoSocial = campo::Texto(*rs, "razao_social");
            pedido->NumeroPedido = campo::Longo(*rs, "numeropedido");
            mov->DataEntrega = campo::Data(*rs, "data_entrega");
            // One item carries the summed quantities of the order for this product, so it stands
            // for all of the order's matching lines.
            auto item = std::make_shared<cDPItemMovimentacao>();
            item->Quantidade = campo::Moeda(*rs, "quantidade");
            item->DPItemPedidoCompra()->QuantidadeRecebida = campo::Moeda(*rs, "quantidade_recebida");
            // As in the maintenance list, the order number takes the place of the product code on
            // this item.
            item->cDPProduto()->Codigo = std::to_string(pedido->NumeroPedido);
            mov->AdicioneItemMovimentacao(item);
            colecao->Add(rt::Variant(rt::ObjectPtr(pedido)), rt::Variant(std::to_string(pedido->NumeroPedido)));
        }
        rs->Close();
        return true;
    });
}

// --- Reports ---

std::shared_ptr<cCondicao> cMapPedidoCompra::ObtemFiltrosRelPedidoSintetico(const dtoTelaRelPedidosCompra& dto) {
    // Both reports use this filter, the analytic one as well, so a change here alters the two
    // together. Each part is joined with AND, and a value left at 0 adds nothing.
    std::shared_ptr<cCondicao> filtro = std::make_shared<cCondicao>();
    if (dto.StatusPedido != 0)
        filtro = cCondicao::E(filtro, FiltroFixo("TPC.situacao", Op::Igual, Como::Numero, std::to_string(dto.StatusPedido)));
    // Date type 0 means the creation date here, while on the maintenance screen 0 means no period
    // and 1 the creation date. What switches the period off in a report is a pair of values that
    // are not both dates.
    if (SaoDatas(dto.DataInicial, dto.DataFinal))
        filtro = cCondicao::E(filtro, FiltroFixo(dto.TipoData == 0 ? "TM.data_criacao" : "TM.data_entrega", Op::Entre,
                                           Como::Data, dto.DataInicial, dto.DataFinal));
    if (dto.Fornecedor > 0)
        filtro = cCondicao::E(filtro, FiltroFixo("TPC.fk_fornecedor", Op::Igual, Como::Numero, std::to_string(dto.Fornecedor)));
    if (dto.NumeroPedido > 0)
        filtro =
            cCondicao::E(filtro, FiltroFixo("TPC.numeropedido", Op::Igual, Como::Numero, std::to_string(dto.NumeroPedido)));
    if (dto.Condicao && !dto.Condicao->Vazia()) {
        // The extra condition may name the product or group code and nothing else. It is joined
        // last and can only narrow the filters set above.
        ExigeColunasProprias(*dto.Condicao, {}, ColunasDoRelatorio());
        filtro = cCondicao::E(filtro, dto.Condicao);
    }
    return filtro;
}

// Groups the items that pass the filter into one row per product, across orders. With 10 units at
// 2.00 and 30 at 4.00 the unit value is (20 + 120) / 40 = 3.50, where the plain mean would be
// 3.00. When the quantities sum to 0, NULLIF turns the divisor into null, so the division gives
// null instead of an error and COALESCE takes the plain mean.
bool cMapPedidoCompra::ObtemRelSinteticoPedidoCompra(std::shared_ptr<dtoTelaRelPedidosCompra>& dtoTela) {
    return Protege("cIMapPedidoCompra_ObtemRelSinteticoPedidoCompra", false, [&] {
        auto& dto = prop::Definido(dtoTela);
        // The unit value of a product is the mean of its items' values
        // weighted by their quantities (the plain mean when they sum to 0).
        auto rs = Consulta(
            std::string("SELECT IM.fk_produto AS CodProduto, PD.descricao, SUM(IM.quantidade) AS quantidade, "
                        "SUM(IP.quantidade_recebida) AS quantidade_recebida, COALESCE(SUM(IM.quantidade * "
                        "IM.valor_bruto) / NULLIF(SUM(IM.quantidade), 0), AVG(IM.valor_bruto)) AS ValorUnitario, "
                        "SUM((IM.quantidade - COALESCE(IP.quantidade_recebida, 0)) * IM.valor_bruto) AS valor_pendente") +
            kDeRelatorio + " WHERE " + OndeAlemDe("TPC.fk_empresa = " + std::to_string(dto.Empresa),
                                                   ObtemFiltrosRelPedidoSintetico(dto)) +
            " GROUP BY IM.fk_produto, PD.descricao ORDER BY IM.fk_produto");
        if (!rs) return false;
        auto colecao = dto.colGeral();
        for (; !rs->Eof(); rs->MoveNext()) {
            auto item = ItemDoRelatorio(*rs);
            // The pending value is summed item by item at each item's own price, so it cannot be
            // worked out again from the mean. With 4 received of 10 at 2.00 and none of 30 at
            // 4.00, it is 12 + 120 = 132. An item without an order-item row counts as wholly
            // pending, because the query replaces its null with 0; otherwise the item would drop
            // out of the sum.
            item->DPItemPedidoCompra()->ValorPendente = campo::Moeda(*rs, "valor_pendente");
            colecao->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(item->cDPProduto()->Codigo));
        }
        rs->Close();
        return true;
    });
}

// Lists the items one by one and hangs a whole order on each, so a report line can be printed
// without looking at its neighbours. Items of the same order hold separate copies of its data.
bool cMapPedidoCompra::ObtemRelPedidoCompraAnalitico(std::shared_ptr<dtoTelaRelPedidosCompra>& dtoTela) {
    return Protege("cIMapPedidoCompra_ObtemRelPedidoCompraAnalitico", false, [&] {
        auto& dto = prop::Definido(dtoTela);
        auto rs = Consulta(
            std::string("SELECT IM.fk_produto AS CodProduto, PD.descricao, IM.quantidade, IP.quantidade_recebida, IP.situacao_item, "
                        "IM.valor_bruto AS ValorUnitario, TPC.numeropedido, TPC.fk_fornecedor, IM.fk_movimentacao, "
                        "IM.fk_empresa, TM.data_criacao, TM.data_entrega, TM.observacoes") +
            kDeRelatorio + " WHERE " + OndeAlemDe("TPC.fk_empresa = " + std::to_string(dto.Empresa),
                                                   ObtemFiltrosRelPedidoSintetico(dto)) +
            " ORDER BY TPC.numeropedido, IM.ordem");
        if (!rs) return false;
        auto colecao = dto.colGeral();
        // The two mappers are created once and serve all the rows, while the supplier and the
        // terms are read again for each item. An order with three items costs three reads of each.
        cMapPessoa pessoas;
        cMapPrazo prazos;
        int32_t posicao = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto item = ItemDoRelatorio(*rs);
            auto mov = item->Movimentacao();
            // The order is reached through the item's own movement, so what is set on it below
            // travels with the item into the collection.
            auto pedido = mov->PedidoCompra();
            pedido->NumeroPedido = campo::Longo(*rs, "numeropedido");
            // The key and the company must be in the movement before ObtemPrazos, which is given
            // nothing else to find the terms by.
            mov->Identificador = campo::Longo(*rs, "fk_movimentacao");
            mov->Empresa()->Codigo = campo::Longo(*rs, "fk_empresa");
            auto fornecedor = std::make_shared<cDPfornecedor>();
            fornecedor->Codigo = campo::Longo(*rs, "fk_fornecedor");
            pessoas.PreencheDPFornecedor(fornecedor, false);
            pedido->DPFornecedor(fornecedor);
            prazos.ObtemPrazos(mov);
            mov->DataCriacao = campo::Data(*rs, "data_criacao");
            mov->DataEntrega = campo::Data(*rs, "data_entrega");
            mov->Observacao = campo::Texto(*rs, "observacoes");
            // An item without its order-item row reads as status 0, nothing
            // received.
            item->DPItemPedidoCompra()->SituacaoItem =
                static_cast<eTipoSituacaoPedido>(campo::Longo(*rs, "situacao_item"));
            // The counter is raised before it is used, so the first key is "1". The product code
            // would not do as a key here, since the same product can appear in several orders.
            colecao->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(++posicao)));
        }
        rs->Close();
        return true;
    });
}

// --- Supplier e-mails ---

std::string cMapPedidoCompra::ObterEmailsFornecedor(std::string& strCodigoFornecedor) {
    // Returns the addresses in the order of their keys, so the same data gives the same text on
    // each call. The join to fornecedor means that a code with no supplier behind it gives an
    // empty text.
    return Protege("cIMapPedidoCompra_ObterEmailsFornecedor", std::string(), [&] {
        // The code arrives as text and is turned into a number before it joins the statement, so
        // what is written into the SQL is the number and not the caller's text.
        auto rs = Consulta("SELECT E.email FROM tb_email E INNER JOIN tb_email_fornecedor EF ON E.pk_email = "
                           "EF.fk_email INNER JOIN fornecedor FO ON EF.fk_fornecedor = FO.codigo WHERE FO.codigo = " +
                           std::to_string(rt::CLng(rt::Variant(strCodigoFornecedor))) +
                           " AND E.recebe_documentos = '1' ORDER BY E.pk_email");
        // A query that gave no recordset returns the same empty text as a supplier without
        // addresses, so the caller cannot tell the two apart from the result.
        if (!rs) return std::string();
        std::string emails;
        // The comma goes in front of an address once there is text before it, so three addresses
        // give two commas and none is left at the end.
        for (; !rs->Eof(); rs->MoveNext()) emails += (emails.empty() ? "" : ",") + campo::Texto(*rs, "email");
        rs->Close();
        return emails;
    });
}

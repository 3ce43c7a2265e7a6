/*
 * Lists the stock position of each product, with its addresses, traceability records and lots, and
 * compares the recorded stock with the quantity that the stock processing arrives at. The
 * collection way looks up that quantity by product code and drops products without a difference
 * while reading. The cursor way writes the quantities into the statement, so the server does the
 * comparison and the group sums. Both need the processing to have finished before the first
 * product row is read, and both get its result from QuantidadesProcessadas and the rest of the
 * item from ProdutoDaLinha.
 */
#include <mappers/relatorios/estoque/cMapRelatorioPosicaoEstoque.h>

#include <mappers/estoque/cMapEstoque.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>
#include <mappers/relatorios/FiltroRelatorio.h>

#include <domain/estoque/cDPFiltrosEstoque.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/cDPItemInventario.h>
#include <domain/estoque/cDPPosicaoEstoqueAgrupador.h>
#include <domain/estoque/cDPPosicaoEstoqueItem.h>
#include <domain/estoque/dtoTelaProcessamentoEstoque.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPRastreabilidade.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>

#include <utility>

COM_REGISTER_CLASS(cMapRelatorioPosicaoEstoque, "Jarnel.cMapRelatorioPosicaoEstoque");

// The plain list passes no quantities, which leaves ObterItensDetalhados to fetch them itself; the
// grouped way fetches them ahead.
std::shared_ptr<rt::Collection> cMapRelatorioPosicaoEstoque::ObterItensPosicaoEstoque(
    std::shared_ptr<cDPFiltrosEstoque>& DPFiltros) {
    return Protege("ObterItensPosicaoEstoque", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       const cDPFiltrosEstoque& filtro = prop::Definido(DPFiltros);
                       if (filtro.Agrupador == "Nenhum") return ObterItensDetalhados(filtro, nullptr, nullptr);
                       return ObterItensAgrupadores(filtro);
                   });
}

// The one place that names the concrete processing class. QuantidadesProcessadas works through the
// interface and accepts null as an answer.
std::shared_ptr<cIMapEstoque> cMapRelatorioPosicaoEstoque::CriaProcessamentoEstoque() {
    return std::make_shared<cMapEstoque>();
}

std::shared_ptr<rt::Collection> cMapRelatorioPosicaoEstoque::ObterItensAgrupadores(const cDPFiltrosEstoque& filtro) {
    // The processing runs once, before the grouping query, for every group.
    // When it could not be read the groups get an empty set, so that no
    // group runs it again.
    std::shared_ptr<rt::Collection> quantidades;
    // Without movement analysis the pointer stays null, and the same flag in ObterItensDetalhados
    // then keeps it from starting the processing.
    if (filtro.AnaliseMovimentacao) {
        quantidades = ObterQuantidadeMovimentacao(rt::CLng(rt::Variant(filtro.Empresa())));
        if (!quantidades) quantidades = std::make_shared<rt::Collection>();
    }
    // The count covers the items left in the collection. A reading that gave no collection answers
    // -1, so that it is not taken for a group with 0 items.
    return Agrupa<cDPPosicaoEstoqueAgrupador>(filtro, [&](cDPPosicaoEstoqueAgrupador& grupo) -> int32_t {
        auto itens = ObterItensDetalhados(filtro, &grupo, quantidades);
        return itens ? itens->Count() : -1;
    });
}

// Selects the recorded stock only. The processed quantity is not a column here, which is why rows
// of this statement go to ItemDaLinha and not to ItemDoCursor, which reads a movimentacao column.
std::string cMapRelatorioPosicaoEstoque::ObterSQLDetalhes(const cDPFiltrosEstoque& filtro,
                                                          const cDPPosicaoEstoqueAgrupador* grupo) {
    return Protege("ObterSQLDetalhes", std::string(), [&] {
        return "SELECT PRO.codigo, PRO.descricao, PRO.unidade, PRO.controle_lote, EST.quantidade, EST.qtde_transito, "
               "EST.qtde_reservada" +
               CorpoDetalhe(filtro, grupo ? &grupo->Codigo : nullptr);
    });
}

std::shared_ptr<rt::Collection> cMapRelatorioPosicaoEstoque::ObterItensDetalhados(
    const cDPFiltrosEstoque& filtro, cDPPosicaoEstoqueAgrupador* grupo, std::shared_ptr<rt::Collection> quantidades) {
    return Protege("ObterItensDetalhados", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       // Runs for the plain list only: a grouped call arrives with a set that is
                       // not null, even if empty. If the processing fails here the pointer stays
                       // null and the items are still made, without a movement looked up.
                       if (!quantidades && filtro.AnaliseMovimentacao)
                           quantidades = ObterQuantidadeMovimentacao(rt::CLng(rt::Variant(filtro.Empresa())));
                       return ItensDasLinhas(ObterSQLDetalhes(filtro, grupo),
                                             grupo ? grupo->Itens : std::make_shared<rt::Collection>(),
                                             [&](ado::Recordset& linha) {
                                                 return ItemDaLinha(linha, filtro, grupo, quantidades);
                                             });
                   });
}

// The part of an item that both ways share. It can send up to three further queries per product,
// so the cost of a report grows with its rows and with the options chosen.
std::shared_ptr<cDPPosicaoEstoqueItem> cMapRelatorioPosicaoEstoque::ProdutoDaLinha(ado::Recordset& linha,
                                                                                  const cDPFiltrosEstoque& filtro) {
    auto item = std::make_shared<cDPPosicaoEstoqueItem>();
    item->Codigo = campo::Texto(linha, "codigo");
    item->Descricao = campo::Texto(linha, "descricao");
    item->Unidade = campo::Texto(linha, "unidade");
    // Here and in the next two steps a null answer leaves the item's member as it was built, so a
    // failed side query costs the detail and not the product.
    if (filtro.EnderecoEstoque)
        if (auto enderecos = ObterEnderecosEstoque(filtro.Empresa(), item->Codigo)) item->Enderecos = enderecos;
    if (filtro.Rastreabilidade)
        if (auto rastros = ObterRastreabilidades(item->Codigo)) item->Rastreabilidades = rastros;
    // Lots depend on the product's own control flag, not on an option of the filter, so no lot
    // query is sent for products without lot control.
    if (campo::Longo(linha, "controle_lote") == 1)
        if (auto lotes = ObterLotes(item->Codigo)) item->Lotes(lotes);
    item->Estoque = campo::Duplo(linha, "quantidade");
    return item;
}

// Completes an item on the collection way. It returns null for a product to be left out, and
// otherwise adds the item to the group's totals, if there is a group.
rt::ObjectPtr cMapRelatorioPosicaoEstoque::ItemDaLinha(ado::Recordset& linha, const cDPFiltrosEstoque& filtro,
                                                       cDPPosicaoEstoqueAgrupador* grupo,
                                                       const std::shared_ptr<rt::Collection>& quantidades) {
    auto item = ProdutoDaLinha(linha, filtro);
    // A product that the processing did not list is not found, and its Movimentacao keeps the
    // value it was built with.
    if (filtro.AnaliseMovimentacao && quantidades)
        if (const rt::Variant* q = quantidades->Find(item->Codigo)) item->Movimentacao = rt::CDbl(*q);
    // Recorded minus processed: 12 in stock against 10 processed gives 2, and 10 against 12 gives
    // -2. The sign therefore tells which side is larger.
    item->Diferenca = item->Estoque - item->Movimentacao;
    // This must come before the totals. A dropped product would add 0 to DiferencaTotal, but its
    // stock and movement would still swell the other two totals, which would then not match the
    // items shown.
    if (filtro.ApenasComDiferenca && item->Diferenca == 0) return nullptr;
    if (grupo) {
        grupo->EstoqueTotal += item->Estoque;
        grupo->MovimentacaoTotal += item->Movimentacao;
        grupo->DiferencaTotal += item->Diferenca;
    }
    return item;
}

// The cursor's counterpart of ItemDaLinha. It neither filters nor sums, because the statement has
// already left out equal quantities and the server has summed the groups.
rt::ObjectPtr cMapRelatorioPosicaoEstoque::ItemDoCursor(ado::Recordset& linha, const cDPFiltrosEstoque& filtro) {
    auto item = ProdutoDaLinha(linha, filtro);
    item->Movimentacao = campo::Duplo(linha, "movimentacao");
    item->Diferenca = item->Estoque - item->Movimentacao;
    return item;
}

// Runs the processing at once, then returns an object that reads the products later. The movement
// is thus fixed at the time of this call, while the recorded stock is read with the cursor.
std::shared_ptr<LinhasRelatorio> cMapRelatorioPosicaoEstoque::ObterLinhasPosicaoEstoque(
    std::shared_ptr<cDPFiltrosEstoque>& DPFiltros) {
    if (!DPFiltros) return cIMapRelatorioPosicaoEstoque::ObterLinhasPosicaoEstoque(DPFiltros);
    return Protege("ObterItensPosicaoEstoque", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
                       // Keeps the filter alive for the row makers below, which can run after the
                       // caller has let go of its own pointer.
                       const auto filtro = DPFiltros;
                       // The processed quantities join the statement, so that
                       // the server leaves out the items without a difference
                       // and sums the groups' movement.
                       std::string juncao, movimentacao = "0";
                       // When the analysis is off, the processing fails or it lists nothing but
                       // zeros, the join stays empty and the movement stays the constant 0. The
                       // statement is valid in each of these cases.
                       if (filtro->AnaliseMovimentacao) {
                           std::string valores;
                           if (auto quantidades = QuantidadesProcessadas(rt::CLng(rt::Variant(filtro->Empresa()))))
                               for (const auto& [codigo, quantidade] : *quantidades) {
                                   // A zero needs no entry, since the COALESCE below gives 0 to a
                                   // product that is missing from the list. This also keeps the
                                   // statement shorter.
                                   if (quantidade == 0) continue;
                                   if (!valores.empty()) valores += ", ";
                                   // The code goes in as quoted text and the quantity as a decimal
                                   // literal. Each code must come only once, as
                                   // QuantidadesProcessadas sees to, because a second entry would
                                   // make the join return the product twice.
                                   valores += "(" + cUtlGeral::TextoCitado(codigo) + ", " +
                                              cUtlGeral::LiteralDecimal(rt::Variant(quantidade)) + ")";
                               }
                           // An empty VALUES list is not valid SQL, so the join is written only
                           // when there is at least one entry.
                           if (!valores.empty()) {
                               // A LEFT JOIN keeps the products that have no processed quantity;
                               // an inner join would drop them from the report.
                               juncao = " LEFT JOIN (VALUES " + valores +
                                        ") AS MOV(codigo, quantidade) ON MOV.codigo = PRO.codigo";
                               movimentacao = "COALESCE(MOV.quantidade, 0)";
                           }
                       }
                       // A null stock counts as 0, since a bare comparison with null would never
                       // be true and would drop the row. With 0 in stock and 4 processed the
                       // product stays; with 4 and 4 it goes. Without the analysis the movement is
                       // 0, so products with any stock other than 0 remain.
                       const std::string condicao =
                           filtro->ApenasComDiferenca ? " AND COALESCE(EST.quantidade, 0) <> " + movimentacao : "";
                       // The alias movimentacao is read by ItemDoCursor and summed for the groups,
                       // so it is present even when its expression is only the constant 0.
                       const std::string colunas =
                           "PRO.codigo, PRO.descricao, PRO.unidade, PRO.controle_lote, EST.quantidade, "
                           "EST.qtde_transito, EST.qtde_reservada, " + movimentacao + " AS movimentacao";
                       // A mapper of its own makes the items: this one may be gone by then.
                       auto mapa = std::make_shared<cMapRelatorioPosicaoEstoque>();
                       if (filtro->Agrupador == "Nenhum")
                           return std::make_shared<LinhasEmCursor>(
                               "SELECT " + colunas + CorpoDetalhe(*filtro, nullptr, juncao, condicao),
                               [mapa, filtro](ado::Recordset& rs) { return mapa->ItemDoCursor(rs, *filtro); });

                       // The join and the condition go along with the columns, so the sums cover
                       // the same products as the items. movimentacao needs no COALESCE in its
                       // sums, as its expression cannot be null.
                       return GruposEmFluxo(
                           *filtro, colunas, juncao, condicao,
                           {"sum(COALESCE(quantidade, 0))", "sum(movimentacao)",
                            "sum(COALESCE(quantidade, 0) - movimentacao)"},
                           [mapa, filtro](ado::Recordset& rs) { return mapa->ItemDoCursor(rs, *filtro); },
                           [](const GrupoDaLinha& g, std::shared_ptr<LinhasRelatorio> itens) -> rt::ObjectPtr {
                               auto grupo = std::make_shared<cDPPosicaoEstoqueAgrupador>();
                               grupo->Codigo = g.codigo;
                               grupo->Descricao = g.descricao;
                               // The positions follow the three sums above. Stocks of 12 and null
                               // with movements of 10 and 4 give 12, 14 and -2, and the last
                               // equals the first minus the second.
                               grupo->EstoqueTotal = g.somas[0];
                               grupo->MovimentacaoTotal = g.somas[1];
                               grupo->DiferencaTotal = g.somas[2];
                               grupo->Linhas = std::move(itens);
                               return grupo;
                           });
                   });
}

// Turns the pairs into a collection keyed by product code for the lookup in ItemDaLinha. Null
// passes through as null, so the caller can tell a failed processing from one that found no items.
std::shared_ptr<rt::Collection> cMapRelatorioPosicaoEstoque::ObterQuantidadeMovimentacao(int32_t empresa) {
    auto lidas = QuantidadesProcessadas(empresa);
    if (!lidas) return nullptr;
    auto quantidades = std::make_shared<rt::Collection>();
    // The value comes first and the key second. The codes are already unique by the collection's
    // own rule for keys, so no Add meets a key that is there.
    for (const auto& [codigo, quantidade] : *lidas) quantidades->Add(rt::Variant(quantidade), rt::Variant(codigo));
    return quantidades;
}

// Runs the stock processing and returns code and quantity pairs in the order of its inventory.
// Null means that no result could be had; an empty list means that the processing named no
// products.
std::shared_ptr<cMapRelatorioPosicaoEstoque::Quantidades> cMapRelatorioPosicaoEstoque::QuantidadesProcessadas(
    int32_t empresa) {
    return Protege("ObterQuantidadeMovimentacao", std::shared_ptr<Quantidades>(),
                   [&]() -> std::shared_ptr<Quantidades> {
                       // Today's position: from the last inventory before this
                       // month, quantities only (ProcPeloInventario), open
                       // orders counted as exits.
                       const rt::Variant hoje(rt::Today());
                       // The request also carries the result: the processing is called with it,
                       // and the inventory is read back from the same object afterwards.
                       auto pedido = std::make_shared<dtoTelaProcessamentoEstoque>();
                       // Both texts come from the one date read above, so a change of day or month
                       // between the two lines cannot set them apart. The end carries the day, the
                       // start only month and year.
                       pedido->DataFinal = rt::Format(hoje, "dd/mm/yyyy");
                       pedido->DataInicial = rt::Format(hoje, "mm/yyyy");
                       pedido->Empresa = empresa;
                       pedido->ProcPeloInventario = true;
                       pedido->LerEntidadeOrcamento = true;
                       auto processamento = CriaProcessamentoEstoque();
                       // No processing object ends in null, as a failure does, and not in an empty
                       // list.
                       if (!processamento) return nullptr;
                       processamento->ProcessaEstoqueNormal(pedido);  // its answer is not looked at
                       // The first of each code, told apart as the keys of a
                       // collection are.
                       rt::Collection vistos;
                       auto quantidades = std::make_shared<Quantidades>();
                       for (const rt::Variant& elemento : *pedido->DPInventario()->ItemInventario()) {
                           // Elements that are not inventory items are passed over and do not end
                           // the reading.
                           auto item = elemento.AsObject<cDPItemInventario>();
                           if (!item) continue;
                           const std::string codigo = item->DPProduto()->Codigo;
                           // A repeated code is ignored, not added up: 5 followed by 3 for the
                           // same product stays 5. The test also keeps the Add below from meeting
                           // a key that exists.
                           if (vistos.Exists(codigo)) continue;
                           vistos.Add(rt::Variant(true), rt::Variant(codigo));
                           quantidades->emplace_back(codigo, item->Quantidade.ToDouble());
                       }
                       return quantidades;
                   });
}

// Reads the lots of one product that still have a balance, ordered by expiry date, each with a
// price found by a subquery.
std::shared_ptr<rt::Collection> cMapRelatorioPosicaoEstoque::ObterLotes(const std::string& codigoProduto) {
    return Protege("ObterLotes", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // The consumer price of a lot is the one of its first row (by
        // lote_seq) still in stock. The logged-in store's lots: a lot
        // written without its store is taken as this store's.
        const std::string empresa = std::to_string(EmpresaLogada());
        // IS NOT DISTINCT FROM treats two nulls as equal, so a lot without supplier, dates or
        // store still finds its own price row, which a plain = would miss. If the row with
        // lote_seq 1 has balance 0 and price 10, and row 2 has balance 4 and price 12, the price
        // is 12. The LEFT JOIN keeps lots whose supplier is null or not registered.
        auto linhas = Linhas(
            "SELECT ML.codigo_produto, PRO.descricao, ML.codigo_fornecedor, F.razao_social, ML.numero_lote, "
            "ML.data_vencimento, ML.qtde_atual, ML.data_fabricacao, PRO.controle_numero_serie, "
            "(SELECT ML2.preco_consumidor FROM movimento_lote ML2 WHERE ML2.empresa IS NOT DISTINCT FROM ML.empresa AND "
            "ML2.codigo_produto = ML.codigo_produto AND "
            "ML2.numero_lote = ML.numero_lote AND ML2.codigo_fornecedor IS NOT DISTINCT FROM ML.codigo_fornecedor AND "
            "ML2.data_vencimento IS NOT DISTINCT FROM ML.data_vencimento AND ML2.data_fabricacao IS NOT DISTINCT FROM "
            "ML.data_fabricacao AND ML2.qtde_atual > 0 AND ML2.status IN ('E', 'I') ORDER BY ML2.lote_seq LIMIT 1) "
            "AS preco_consumidor "
            "FROM movimento_lote ML INNER JOIN produto PRO ON PRO.codigo = ML.codigo_produto "
            "LEFT JOIN fornecedor F ON F.codigo = ML.codigo_fornecedor WHERE ML.codigo_produto = " +
            cUtlGeral::TextoCitado(codigoProduto) + " AND (ML.empresa = " + empresa + " OR ML.empresa IS NULL)" +
            " AND ML.qtde_atual > 0 AND ML.status IN ('E', 'I') GROUP BY ML.empresa, ML.codigo_produto, PRO.descricao, "
            "ML.codigo_fornecedor, F.razao_social, ML.numero_lote, ML.data_vencimento, ML.qtde_atual, "
            "ML.data_fabricacao, PRO.controle_numero_serie ORDER BY ML.codigo_produto, ML.data_vencimento");
        // Null tells ProdutoDaLinha to leave the item's lots untouched.
        if (!linhas) return nullptr;
        return ColecaoPorPosicao(*linhas, [](ado::Recordset& rs) -> rt::ObjectPtr {
            auto lote = std::make_shared<cDPLote>();
            lote->NumeroLote = campo::Texto(rs, "numero_lote");
            lote->DataFabricacao = campo::Data(rs, "data_fabricacao");
            lote->DataVencimento = campo::Data(rs, "data_vencimento");
            lote->PrecoConsumidor = campo::Moeda(rs, "preco_consumidor");
            lote->QtdEstoque = campo::Moeda(rs, "qtde_atual");
            return lote;
        });
    });
}

// Gives the balances alone, without a value per address, so no price list is joined and each
// balance row yields one entry.
std::shared_ptr<rt::Collection> cMapRelatorioPosicaoEstoque::ObterEnderecosEstoque(const std::string& empresa,
                                                                                   const std::string& codigoProduto) {
    return Protege("ObterEnderecosEstoque", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       // The store is written as a bare number, so it passes through
                       // relatorios::Inteiro, while the product code is quoted as text. The order
                       // by address key gives the entries a stable sequence.
                       auto linhas = Linhas(
                           "SELECT EE.pk_endereco_estoque, EE.descricao, EES.quantidade FROM tb_endereco_estoque_saldo "
                           "EES INNER JOIN tb_endereco_estoque EE ON EE.pk_endereco_estoque = EES.fk_endereco_estoque "
                           "WHERE EES.fk_empresa = " + relatorios::Inteiro(empresa) + " AND EES.fk_produto = " +
                           cUtlGeral::TextoCitado(codigoProduto) + " ORDER BY EE.pk_endereco_estoque");
                       if (!linhas) return nullptr;
                       return ColecaoPorPosicao(*linhas, [](ado::Recordset& rs) -> rt::ObjectPtr {
                           auto saldo = std::make_shared<cDPSaldoEnderecoEstoque>();
                           saldo->CodigoEnderecoEstoque = campo::Longo(rs, "pk_endereco_estoque");
                           saldo->DescricaoEnderecoEstoque = campo::Texto(rs, "descricao");
                           saldo->Saldo = campo::Duplo(rs, "quantidade");
                           return saldo;
                       });
                   });
}

// Selects by product code alone and takes no store. The order by primary key keeps the sequence of
// the records the same from one report to the next.
std::shared_ptr<rt::Collection> cMapRelatorioPosicaoEstoque::ObterRastreabilidades(const std::string& codigoProduto) {
    return Protege("ObterRastreabilidades", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       auto linhas = Linhas(
                           "SELECT identificador, descricao, quantidade_atual FROM tb_rastreabilidade WHERE "
                           "fk_produto = " +
                           cUtlGeral::TextoCitado(codigoProduto) + " ORDER BY pk_rastreabilidade");
                       if (!linhas) return nullptr;
                       return ColecaoPorPosicao(*linhas, [](ado::Recordset& rs) -> rt::ObjectPtr {
                           auto rastro = std::make_shared<cDPRastreabilidade>();
                           rastro->Identificador = campo::Texto(rs, "identificador");
                           rastro->Descricao = campo::Texto(rs, "descricao");
                           rastro->QtdAtual = campo::Duplo(rs, "quantidade_atual");
                           return rastro;
                       });
                   });
}

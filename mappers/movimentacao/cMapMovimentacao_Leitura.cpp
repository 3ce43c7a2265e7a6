// The read of a stored movement back into its data objects: the header, its
// items with their product, transport, order-item and tax rows. Every read
// runs in a mapper of its own with its own manager, so a recordset being
// walked is never replaced by an inner read.

#include <mappers/movimentacao/cMapItemMovimentacao.h>
#include <mappers/movimentacao/cMapItemPedidoCompra.h>
#include <mappers/movimentacao/cMapMovimentacao.h>
#include <mappers/movimentacao/cMapNotasFiscais.h>
#include <mappers/movimentacao/cMapParametroCalculo.h>
#include <mappers/movimentacao/cMapTransportes.h>
#include <mappers/movimentacao/cMapTributoItem.h>

#include <mappers/faturamento/cMapFormaFaturamento.h>
#include <mappers/frame/Campos.h>
#include <mappers/movimentacao/DoMovimento.h>
#include <mappers/pessoas/cMapPessoa.h>
#include <mappers/pessoas/cMapTransportadora.h>
#include <mappers/produtos/cMapDadosProduto.h>
#include <mappers/produtos/cMapProduto.h>
#include <mappers/produtos/cMapUnidadeSecundaria.h>

#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/movimentacao/cDPTransportes.h>
#include <domain/movimentacao/cDPValorTributo.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/produtos/cDPDadosProduto.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>

#include <ado/Recordset.h>

// Fills the caller's object in place. The header fields and the two codes are copied out first and
// the recordset closed; only then are the related objects looked up, each from the keys just read.
bool cMapMovimentacao::ObtemMovimentacao(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao) {
    return Protege("ObtemMovimentacao", false, [&] {
        // A second pointer to the same object, needed because ObtemItensMovimentacao takes a
        // non-const reference to the pointer. What is written through it reaches the caller's
        // object.
        auto mov = cDPMovimentacao;
        prop::Definido(mov);
        auto rs = Consulta("SELECT * FROM tb_movimentacao WHERE fk_empresa = " +
                           std::to_string(movimento::Empresa(*mov)) + " AND pk_movimentacao = " +
                           std::to_string(mov->Identificador) + " ORDER BY pk_movimentacao");
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        mov->Identificador = campo::Longo(*rs, "pk_movimentacao");
        // Writes into the company object the movement already has, which later reads use for their
        // own conditions.
        mov->Empresa()->Codigo = campo::Longo(*rs, "fk_empresa");
        mov->DataCriacao = campo::Data(*rs, "data_criacao");
        mov->DataEntrega = campo::Data(*rs, "data_entrega");
        mov->DataSaida = campo::Data(*rs, "data_saida");
        mov->Observacao = campo::Texto(*rs, "observacoes");
        auto forma = std::make_shared<cDPFormaFaturamento>();
        forma->Codigo = campo::Longo(*rs, "fk_formafaturamento");
        auto funcionario = std::make_shared<cDPFuncionario>();
        funcionario->Codigo = campo::Longo(*rs, "fk_funcionario");
        rs->Close();

        // No code: an empty billing form and employee, nothing to look up.
        if (forma->Codigo > 0) cMapFormaFaturamento().PreencheDPFormaFaturamento(forma);
        mov->DPFormaFaturamento(forma);
        auto notas = std::make_shared<cDPNotasFiscais>();
        // The totals object must be attached before it is read: ObtemNotasFiscais finds its row
        // through the movement linked to it, and a new object has no other source for the key.
        mov->DPNotas(notas);
        cMapNotasFiscais().ObtemNotasFiscais(notas);
        if (funcionario->Codigo > 0) cMapPessoa().PreencheDPFuncionario(funcionario);
        mov->DPFuncionario(funcionario);
        cMapParametroCalculo().ObtemDadosParamRelMovimentacao(mov);
        cMapItemMovimentacao().ObtemItensMovimentacao(mov);
        return false;
    });
}

// Builds one item object per stored row, completes it with the other mappers and adds it to the
// movement. Returns true once at least one row was there to read; a movement without items gives
// false.
bool cMapItemMovimentacao::ObtemItensMovimentacao(std::shared_ptr<cDPMovimentacao>& DPMovimentacao) {
    return Protege("cIMapItemMovimentacao_ObtemItensMovimentacao", false, [&] {
        auto mov = DPMovimentacao;
        prop::Definido(mov);
        // The LEFT JOIN keeps items that have no order row, such as those of a movement that is
        // not a purchase order. Sorting by ordem adds the items to the movement in their saved
        // sequence.
        auto rs = Consulta(
            "SELECT IM.*, IP.situacao_item, IP.pk_itempedidocompra, IP.preco_compra_anterior, IP.custo_anterior FROM "
            "tb_item_movimentacao IM LEFT JOIN tb_item_pedidocompra IP ON IP.fk_empresa = IM.fk_empresa AND "
            "IP.fk_item_movimentacao = IM.pk_item_movimentacao AND IP.fk_movimentacao = IM.fk_movimentacao WHERE " +
            movimento::Linhas(*mov, "IM.") + " ORDER BY IM.ordem");
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        // Created once and reused for all the items. They are separate from the mapper whose
        // recordset drives the loop, so their queries do not disturb its position.
        cMapTransportes transportes;
        cMapProduto produtos;
        cMapDadosProduto dadosProduto;
        cMapUnidadeMedida unidades;
        cMapItemPedidoCompra itensPedido;
        cMapTributoItem tributos;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto item = std::make_shared<cDPItemMovimentacao>();
            // The item joins the movement's collection only at the end of the pass, yet the
            // order-data and tax reads below ask it for its movement. This link must therefore
            // exist first.
            item->Movimentacao.LigaAoPai(mov);
            item->Identificador = campo::Longo(*rs, "pk_item_movimentacao");
            item->Quantidade = campo::Moeda(*rs, "quantidade");
            // Ordem is a 16-bit field, so stored positions up to 32767 fit.
            item->Ordem = static_cast<int16_t>(campo::Longo(*rs, "ordem"));
            item->ValorBruto = campo::Moeda(*rs, "valor_bruto");
            item->ValorDesconto = campo::Moeda(*rs, "valor_desconto");
            // These take no arguments and work from the item itself, so quantity, gross value and
            // discount are filled in before them.
            item->CalculaPercDesconto();
            item->CalculaValorLiquido();
            item->CalculaSubtotal();
            item->CFOP = campo::Texto(*rs, "cfop");
            item->CST = campo::Texto(*rs, "cst");
            item->CSTPIS = campo::Texto(*rs, "cst_pis");
            item->CstCofins = campo::Texto(*rs, "cst_cofins");
            item->CSTIPI = campo::Texto(*rs, "cst_ipi");
            item->DescontoPeNota = campo::Moeda(*rs, "desconto_penota");
            item->OutrasDespesas = campo::Moeda(*rs, "outras_despesas");
            item->DespesasAcessorias = campo::Moeda(*rs, "despesas_acessorias");
            item->ValorBonificacao = campo::Moeda(*rs, "valor_bonificacao");

            auto produto = std::make_shared<cDPProduto>();
            produto->Codigo = campo::Texto(*rs, "fk_produto");
            auto dados = std::make_shared<cDPDadosProduto>();
            // The company comes from the item row, so the product data read below is that of the
            // store that owns the item.
            dados->Empresa = campo::Longo(*rs, "fk_empresa");
            auto unidade = std::make_shared<cDPUnidadeMedida>();
            unidade->Codigo = campo::Longo(*rs, "fk_unidade");
            auto transporte = std::make_shared<cDPTransportes>();
            transporte->Identificador = campo::Longo(*rs, "fk_transporte");

            // Gives the order data its way back to the item. PersisteDadosItemPedido follows this
            // link to reach the item, the movement and the product when the order is saved again.
            item->DPItemPedidoCompra()->DPItemMovimentacao.LigaAoPai(item);
            // ObterDadosTransporte searches by key and company, so the company must be in place
            // before the call.
            transporte->Empresa = mov->Empresa();
            transportes.ObterDadosTransporte(transporte);
            // Attached whether or not a row was found, so the item has a transport object even
            // when its values are still the initial ones.
            item->DPTransportes(transporte);

            produtos.RetornaDPProduto(produto);
            item->cDPProduto(produto);
            // dados has only been given the company, so it is attached to the product before the
            // lookup, which needs to know whose data to fetch.
            produto->DadosProduto(dados);
            dadosProduto.ObtemDadosProduto(dados);
            produto->DadosProduto(dados);
            unidades.RetornaDPUnidadeMedida(unidade);
            produto->DPUnidade(unidade);

            // Must come after the product data is read, because it replaces the current price and
            // cost with those saved in the order. If the product's last cost is now 12.00 and the
            // order was saved at 10.00, the item ends up with 10.00; in the opposite order the
            // 12.00 would win.
            itensPedido.ObtemItensPedidoCompra(item);
            // An item saved without tax values is read back without them.
            tributos.ObtemTributopelaMovimentacao(item);
            // A repeated key raises here and ends the read; the items
            // before it stay.
            mov->AdicioneItemMovimentacao(item);
        }
        rs->Close();
        return true;
    });
}

// Completes an item that already has its key, its movement and a product with data attached.
// Without a row the order data and the product's current price and cost stay untouched, and the
// result is still true; false comes from a failed query.
bool cMapItemPedidoCompra::ObtemItensPedidoCompra(const std::shared_ptr<cDPItemMovimentacao>& DPItemMovimentacao) {
    return Protege("ObtemItensPedidoCompra", false, [&] {
        auto& item = prop::Definido(DPItemMovimentacao);
        auto& mov = prop::Definido(item.Movimentacao());
        auto rs = Consulta("SELECT * FROM tb_item_pedidocompra WHERE " + movimento::Linhas(mov) +
                           " AND fk_item_movimentacao = " + std::to_string(item.Identificador));
        if (!rs) return false;
        if (!rs->Eof()) {
            auto pedido = item.DPItemPedidoCompra();
            pedido->Identificador = campo::Longo(*rs, "pk_itempedidocompra");
            // The stored number is cast without a range check, so a value outside the enum is
            // carried along as it is.
            pedido->SituacaoItem = static_cast<eTipoSituacaoPedido>(campo::Longo(*rs, "situacao_item"));
            pedido->QuantidadeRecebida = campo::Moeda(*rs, "quantidade_recebida");
            // The price and cost as they were when the order was saved, so
            // saving it again keeps them.
            auto dados = item.cDPProduto()->DadosProduto();
            dados->PrecoUltimaCompra = campo::Moeda(*rs, "preco_compra_anterior");
            dados->UltimoCusto = campo::Moeda(*rs, "custo_anterior");
        }
        rs->Close();
        return true;
    });
}

// Reads the transport whose key and company are already in the object. Every path here ends in
// false, so the result does not tell whether a row was found; the caller in the item read ignores
// it.
bool cMapTransportes::ObterDadosTransporte(const std::shared_ptr<cDPTransportes>& cDPTransportes) {
    return Protege("ObterDadosTransporte", false, [&] {
        auto& transporte = prop::Definido(cDPTransportes);
        auto rs = Consulta("SELECT * FROM tb_transporte WHERE pk_transporte = " +
                           std::to_string(transporte.Identificador) + " AND fk_empresa = " +
                           std::to_string(prop::Definido(transporte.Empresa).Codigo));
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        transporte.Identificador = campo::Longo(*rs, "pk_transporte");
        transporte.ValorFrete = campo::Moeda(*rs, "valor_frete");
        transporte.ValorSeguro = campo::Moeda(*rs, "valor_seguro");
        transporte.ValorConhecimentoFrete = campo::Moeda(*rs, "valor_conhecimento_frete");
        transporte.ValorICMSConhecimentoFrete = campo::Moeda(*rs, "valor_icms_conhecimento_frete");
        // Kept in 8 bits, so stored freight types from 0 to 255 fit.
        transporte.TipoFrete = static_cast<uint8_t>(campo::Longo(*rs, "tipo_frete"));
        // The carrier code is copied out so the recordset can be closed before the carrier mapper
        // runs its own read.
        const int32_t transportadora = campo::Longo(*rs, "fk_transportadora");
        rs->Close();
        // A code of 0 means no carrier: nothing is looked up and the transport's Transportadora is
        // not set here.
        if (transportadora > 0) {
            auto t = std::make_shared<cDPTransportadora>();
            t->Codigo = transportadora;
            cMapTransportadora().RetornaDPTransportadora(t);
            transporte.Transportadora(t);
        }
        return false;
    });
}

// Adds one value object per stored tax row to the item and returns true if there was at least one.
// Nothing is cleared first, so it expects an item without taxes yet, as the item read gives it.
bool cMapTributoItem::ObtemTributopelaMovimentacao(const std::shared_ptr<cDPItemMovimentacao>& cdpItemMovimento) {
    return Protege("ObtemTributopelaMovimentacao", false, [&] {
        auto& item = prop::Definido(cdpItemMovimento);
        auto& mov = prop::Definido(item.Movimentacao());
        // The inner join brings the tax definition along with the value, so a value whose tax is
        // not in tb_tributo is left out. Sorting by the tax key gives the item its taxes in the
        // same order on each read.
        auto rs = Consulta("SELECT * FROM tb_tributo_itemmovimentacao TI INNER JOIN tb_tributo T ON T.pk_tributo = "
                           "TI.fk_tributo WHERE TI.fk_item_movimentacao = " + std::to_string(item.Identificador) +
                           " AND " + movimento::Linhas(mov, "TI.") + " ORDER BY TI.fk_item_movimentacao, T.pk_tributo");
        if (!rs) return false;
        bool algum = false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto valor = std::make_shared<cDPValorTributo>();
            valor->Tributo()->tipoTributo = static_cast<eTipoTributo>(campo::Longo(*rs, "tipo_tributo"));
            valor->Tributo()->TipoValor = static_cast<eTipoValor>(campo::Longo(*rs, "tipo_valor_tributo"));
            valor->Tributo()->Identificador = campo::Longo(*rs, "fk_tributo");
            valor->Valor = campo::Moeda(*rs, "valor_tributo");
            item.AdicioneTributo(valor);
            algum = true;
        }
        rs->Close();
        return algum;
    });
}

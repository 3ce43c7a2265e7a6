#pragma once
// A material of the raw-material forecast built by hand, with the one order
// of a finished product that needs all of it.

#include <domain/producao/cDPPrevisaoInsumos.h>
#include <domain/producao/cDPPrevisaoInsumosSubItens.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>

#include <rt/Currency.h>
#include <rt/Date.h>

#include <memory>
#include <string>

struct PedidoPrevisao {
    std::string codigoFinal, descricaoFinal;
    int32_t numero = 0;
    rt::Date emissao, entrega;
};

inline std::shared_ptr<cDPPrevisaoInsumos> MaterialPrevisao(const std::string& codigo, const std::string& descricao,
                                                            const std::string& unidade, double necessaria,
                                                            double estoque, double minimo, const PedidoPrevisao& p) {
    auto m = std::make_shared<cDPPrevisaoInsumos>();
    m->cDPProduto()->Codigo = codigo;
    m->cDPProduto()->Descricao = descricao;
    m->cDPProduto()->DPUnidade()->Descricao = unidade;
    m->QtdNecessaria(rt::Currency::FromDouble(necessaria));
    m->QtdEstoque = rt::Currency::FromDouble(estoque);
    m->QtdEstoqueMinimo = rt::Currency::FromDouble(minimo);
    auto linha = std::make_shared<cDPPrevisaoInsumosSubItens>();
    linha->CodigoProdutoFinal = p.codigoFinal;
    linha->DescricaoProdutoFinal = p.descricaoFinal;
    linha->NumeroPedido = p.numero;
    m->colecaoPrevisaoInsumosSubItens()->Add(rt::Variant(rt::ObjectPtr(linha)), rt::Variant("1"));
    // The order's dates, and all the material it needs.
    linha->DataEmissao = p.emissao;
    linha->DataEntrega = p.entrega;
    linha->Quantidade = rt::Currency::FromDouble(necessaria);
    return m;
}

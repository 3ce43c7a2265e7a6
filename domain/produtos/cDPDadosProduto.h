/*
 * Keeps the stock levels, costs and sales figures of one product as plain stored values; nothing
 * here recalculates one from another.
 */
#pragma once
// Purchase statistics of a product in a store.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

// Only declared, because cDPProduto.h includes this header; including it back would make a circle.
class cDPProduto;

class cDPDadosProduto : public rt::Object {
public:
    rt::Currency EstoqueMedio;
    rt::Currency PontoPedido;
    int16_t TempoReposicao = 0;
    rt::Currency PrecoUltimaCompra;
    rt::Currency QuantidadePedida;
    std::string CurvaABC;
    rt::Currency EstoqueMaximo;
    int32_t Empresa = 0;
    // The product owns this object and the link back is weak, so the two do not keep each other
    // alive.
    prop::RefPaiCriadaNaLeitura<cDPProduto> DPProduto;  // linked by cDPProduto::DadosProduto
    rt::Currency UltimoCusto;
    rt::Currency PrecoSugerido;
    rt::Currency CustoNormal;
    rt::Currency CustoMedio;
    rt::Currency CustoFinanceiro;
    rt::Currency CoberturaEstoque;
    rt::Currency QtdeSugestao;
    rt::Currency EstoqueMinimo;
    rt::Currency GiroPeriodo;
    rt::Currency MargemContribuicao;
    rt::Currency VendaPeriodo;
};

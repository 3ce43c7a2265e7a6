#pragma once
// The summary of one document (sale, return, purchase, quote or order).

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPResumoMovimento : public rt::Object {
public:
    int32_t Sequencia = 0;  // the document's key, greater than 0 when found
    std::string TipoMovimento;  // "Venda", "Devolução de Venda", "Compra", "Devolução de Compra", "Orçamento", "Pedido"
    std::string DataEmissao;
    std::string DataEntrada;
    int32_t NumeroNota = 0;
    std::string Modelo;
    std::string Serie;
    std::string ChaveAcesso;
    int32_t Destinatario = 0;  // the client's or supplier's code
    std::string NomeDestinatario;
    int32_t FormaFaturamento = 0;
    std::string DescricaoFormaFaturamento;
    double ValorICMS = 0;
    double ValorICMSST = 0;
    double ValorIPI = 0;
    double ValorSeguro = 0;
    double ValorProdutos = 0;
    double ValorFrete = 0;
    double ValorOutros = 0;
    double ValorNota = 0;
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPResumoMovimentoItem
};

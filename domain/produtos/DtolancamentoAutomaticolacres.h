/*
 * Moves one posting between its producer and its consumer without converting anything: numbers,
 * dates and prices stay as the text they were given. A new object has empty strings throughout, so
 * an unset quantity reads as empty text, not as zero.
 */
#pragma once
// Data of one automatic batch posting, all as text.

#include <string>

#include <rt/Object.h>

class DtolancamentoAutomaticolacres : public rt::Object {
public:
    std::string Identificadorlote;
    std::string Empresa;
    std::string CodigoCliente;
    std::string CodigoFornecedor;
    std::string NumeroPedido;
    std::string CodigoProduto;
    std::string NumeroLote;
    std::string DataVencimento;
    std::string DataFabricacao;
    std::string DataEmissao;
    std::string CodigoUsuario;
    std::string HoraEmissao;
    std::string Status;
    std::string QuantidadeEntrada;
    std::string QuantidadeSaida;
    std::string QuantidadeAtual;
    std::string QuantidadeDaNota;
    std::string PrecoConsumidor;
    std::string Sequencia;
};

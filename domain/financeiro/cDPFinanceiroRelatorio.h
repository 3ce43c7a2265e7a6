#pragma once
// One row of a financial report, its values already formatted for printing.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPFinanceiroRelatorio : public rt::Object {
public:
    std::string Status;
    std::string Ponto;  // location point
    std::string Telefone;
    std::string CpfCnpj;
    std::string Empresa;
    std::string Banco;
    std::string Documento;
    std::string NumeroDocumento;
    int32_t Nota = 0;
    int32_t CodigoCliente = 0;
    std::string Cliente;
    int32_t CodigoFornecedor = 0;
    std::string Fornecedor;
    std::string Emissao;
    std::string Baixa;
    std::string Vencimento;
    double ValorTitulo = 0;
    double ValorJuros = 0;
    double ValorDesconto = 0;
    double ValorTotal = 0;
    std::string Observacoes;
    int32_t Identificador = 0;
    prop::CriadoNaLeitura<rt::Collection> ColecaoDadosPagamento;  // the payment records of the row's title
};

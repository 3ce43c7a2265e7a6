#pragma once
// Accounting summary of one settlement of titles: totals per client,
// supplier and bearer, and the total value (which only bearers add to).

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPBaixaTitulosContabil : public rt::Object {
public:
    cDPBaixaTitulosContabil();

    std::string TipoBaixa;
    bool CaixaDiario = false;
    bool BaixaCreditoCliente = false;
    bool CriarTituloCarteira = false;
    // cDPBaixaTitulosContabilItem under the decimal text of their Codigo.
    std::shared_ptr<rt::Collection> Clientes;
    std::shared_ptr<rt::Collection> Fornecedores;
    std::shared_ptr<rt::Collection> Portadores;
    std::shared_ptr<rt::Collection> MovimentacoesCaixa;
    std::string ContaJuros;
    std::string ContaMultas;
    std::string ContaDescontos;
    double ValorTotal = 0;
    double Juros = 0;
    double Multas = 0;
    double Descontos = 0;

    // New empty collections; the totals stay.
    void LimparColecoes();
    // Each adds dblValor to the total of one code in its collection (a new
    // item on its first amount). Only InserirPortador also adds to ValorTotal.
    void InserirCliente(int32_t lngCliente, double dblValor);
    void InserirFornecedor(int32_t lngFornecedor, double dblValor);
    void InserirPortador(int32_t lngPortador, double dblValor);
};

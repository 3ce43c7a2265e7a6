#pragma once
// Default ledger accounts of the store, one per kind of operation.

#include <memory>

#include <rt/Object.h>

class cDPContaContabil;

class cDPContasPadrao : public rt::Object {
public:
    std::shared_ptr<cDPContaContabil> ContaCancelamento;
    std::shared_ptr<cDPContaContabil> ContaFechamentoCaixaDiario;
    std::shared_ptr<cDPContaContabil> ContaVendaAVista;
    std::shared_ptr<cDPContaContabil> ContaVendaAPrazo;
    std::shared_ptr<cDPContaContabil> ContaCMV;
    std::shared_ptr<cDPContaContabil> ContaDevolucao;
    std::shared_ptr<cDPContaContabil> ContaDevolucaoCompras;
    std::shared_ptr<cDPContaContabil> ContaConsignacao;
    std::shared_ptr<cDPContaContabil> ContaOutrasSaidas;
    std::shared_ptr<cDPContaContabil> ContaOutrasEntradas;
    std::shared_ptr<cDPContaContabil> ContaFunRural;
    std::shared_ptr<cDPContaContabil> ContaEstoque;
    std::shared_ptr<cDPContaContabil> ContaEstoqueInicial;
    std::shared_ptr<cDPContaContabil> ContaEstoqueFinal;
    std::shared_ptr<cDPContaContabil> ContaCompras;
    std::shared_ptr<cDPContaContabil> ContaCaixaDiario;
    std::shared_ptr<cDPContaContabil> ContaServicoAVista;
    std::shared_ptr<cDPContaContabil> ContaServicoAPrazo;
    std::shared_ptr<cDPContaContabil> ContaCliente;
    std::shared_ptr<cDPContaContabil> ContaFuncionario;
    std::shared_ptr<cDPContaContabil> ContaFornecedor;
    std::shared_ptr<cDPContaContabil> ContaTransportadora;
    std::shared_ptr<cDPContaContabil> ContaJurosRecebidos;
    std::shared_ptr<cDPContaContabil> ContaJurosPagos;
    std::shared_ptr<cDPContaContabil> ContaDescontoConcedido;
    std::shared_ptr<cDPContaContabil> ContaDescontoObtido;
    std::shared_ptr<cDPContaContabil> ContaTituloReceber;
    std::shared_ptr<cDPContaContabil> ContaTituloPagar;
};

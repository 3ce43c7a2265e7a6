#pragma once
// The filter set of a sales listing (filled by the host).

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPFiltrosCabecalhoVenda : public rt::Object {
public:
    int32_t Numero = 0;
    // Dates as typed.
    std::string DataInicial;
    std::string DataFinal;
    std::string DataRecebimentoInicial;
    std::string DataRecebimentoFinal;
    int32_t TipoEntrega = 0;
    std::string TipoPreco;
    int32_t TipoVenda = 0;
    int32_t TipoFrete = 0;
    int32_t TipoCusto = 0;
    // The chosen codes.
    prop::CriadoNaLeitura<rt::Collection> Clientes;
    prop::CriadoNaLeitura<rt::Collection> Vendedores;
    prop::CriadoNaLeitura<rt::Collection> GruposClientes;
    prop::CriadoNaLeitura<rt::Collection> Cidades;
    prop::CriadoNaLeitura<rt::Collection> FormasPagamento;
    prop::CriadoNaLeitura<rt::Collection> Estados;
    prop::CriadoNaLeitura<rt::Collection> Regioes;
    prop::CriadoNaLeitura<rt::Collection> Rotas;
    // Whether each filter list is shown or hidden on the screen.
    std::string MostrarOcultarClientes;
    std::string MostrarOcultarVendedores;
    std::string MostrarOcultarGruposCliente;
    std::string MostrarOcultarCidades;
    std::string MostrarOcultarFormasPagamento;
    std::string MostrarOcultarEstados;
    std::string MostrarOcultarRegioes;
    std::string MostrarOcultarRotas;
};

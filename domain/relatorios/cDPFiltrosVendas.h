#pragma once
// Filter of the sales analysis, the clients by brand and the sales by
// height and width.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFiltrosVendas : public rt::Object {
public:
    std::string DataInicial;  // a date text the mapper quotes into its range
    std::string DataFinal;
    std::string TipoRelatorio;
    std::string AnalisarPor;  // the measure chosen on the screen
    bool OrdemNumerica = false;
    // The chosen codes; an empty list means no restriction.
    std::shared_ptr<rt::Collection> Clientes = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Fornecedores = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Produtos = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Marcas = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Vendedores = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> TiposDocumentos = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Usuarios = std::make_shared<rt::Collection>();

    bool IncluirOutrasSaidas = false;  // outgoing movements other than sales
    bool IncluirDevolucoes = false;  // sale returns
    bool OutrasDespesasFrete = false;  // other expenses and freight
};

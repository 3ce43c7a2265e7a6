#pragma once
// Request of a stock reprocessing.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/estoque/cDPInventario.h>

class cCondicao;

class dtoTelaProcessamentoEstoque : public rt::Object {
public:
    bool TelaInvetario = false;  // the inventory-closing controller asks for an inventory
    bool BuscaSaldoInicial = false;  // start from the stored opening balance
    bool ProcPeloInventario = false;  // process from the inventory
    std::string DataInicial;  // "dd/mm/yyyy" or "mm/yyyy"
    int32_t Empresa = 0;
    std::shared_ptr<cCondicao> Condicao;  // the products or product groups
    std::string DataFinal;  // "dd/mm/yyyy"
    prop::CriadoNaLeitura<cDPInventario> DPInventario;
    bool LerEntidadeOrcamento = false;  // also read the quote records
    std::string DataInicialInformada;  // the first day the user typed, "dd/mm/yyyy"
};

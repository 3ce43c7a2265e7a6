#pragma once
// The valued stock list of one store at one date, closed for the fiscal and
// accounting books, with the corrections made while closing it.

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/contabil/cDPFechamentoEstoqueContabil.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/estoque/cDPConsertaEstoque.h>
#include <domain/estoque/cDPItemAlteracaoInventario.h>
#include <domain/estoque/cDPItemInventario.h>

class cDPInventario : public rt::Object, public std::enable_shared_from_this<cDPInventario> {
public:
    rt::Date DataInventario;
    prop::CriadoNaLeitura<rt::Collection> colConsertaEstoque;  // cDPConsertaEstoque by the product's code
    // The two item lists are keyed by Identificador's text followed at once by
    // the product's code (inventory 7, product 88: "788"), so Identificador
    // must be set before items are added.
    prop::CriadoNaLeitura<rt::Collection> ItemAltInventario;  // cDPItemAlteracaoInventario
    prop::CriadoNaLeitura<rt::Collection> ItemInventario;  // cDPItemInventario
    int32_t Identificador = 0;
    eTipoSituacaoFechInventario Situacao{};
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    std::shared_ptr<cDPFechamentoEstoqueContabil> FechamentoEstoque;  // accounting entries of the closing

    // Each points the item back here and files it under the key above; a key
    // already present raises 457 (the item's DPInventario is set anyway).
    void AdicioneItemInventario(const std::shared_ptr<cDPItemInventario>& item);
    void AdicioneItemAlteracaoInventario(const std::shared_ptr<cDPItemAlteracaoInventario>& item);
    // Replaces the product's earlier correction, if any: at most one per
    // product, the latest. A failure is reported and nothing is added.
    void AdicioneItemConsertaEstoque(const std::shared_ptr<cDPConsertaEstoque>& correcao);

private:
    std::string ChaveItem(const std::string& codigoProduto) const;
};

#pragma once
// The items of an internal consumption movement
// (tb_item_movimentacaoconsumo) and the stock they take out. Created by the
// consumption mapper for each operation, with that mapper's manager
// (gPersistencia), so its writes belong to the movement's transaction; it
// begins, commits or rolls back nothing. No constructor level.

#include <mappers/frame/cMapeador.h>

#include <rt/Collection.h>

#include <cstdint>
#include <memory>

class cDPItemMovimentacaoConsumo;
class cDPMovimentacaoConsumo;

class cMapItemMovimentacaoConsumo : public cMapeador {
public:
    cMapItemMovimentacaoConsumo();

    // Every item in collection order: a key unique over all movements, the
    // row, and the stock lowered only where it holds at least the quantity.
    // The first failure (a product with less stock included) ends it with
    // False.
    bool inserir(const std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo);
    // Every item deleted (one row each) and its quantity given back.
    bool Excluir(const std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo);
    // Keyed "1", "2", ... by item key; nothing when the movement has none.
    std::shared_ptr<rt::Collection> obtenhaItensMovimentoConsumo(
        const std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo);

private:
    enum class Operacao { Retira, Devolve };

    int32_t buscaProximoID();
    bool alteraQuantidadeEstoque(const cDPItemMovimentacaoConsumo& item, int32_t empresa, Operacao operacao);
};

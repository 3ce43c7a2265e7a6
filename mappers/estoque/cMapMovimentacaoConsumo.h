#pragma once
// Internal consumption movements (tb_movimentacao_consumo): goods the store
// takes out of its own stock for its own use. A save lowers the stock of
// every item at once and refuses a product with less stock than the
// quantity; a delete gives the quantities back. Each is one transaction over
// the header and item mappers. Made by
// cCrdMovimento.CrieMapMovimentacaoConsumo; no constructor level: the first
// query opens the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapMovimentacaoConsumo.h>

#include <memory>
#include <vector>

class cMapMovimentacaoConsumo : public cMapeador, public cIMapMovimentacaoConsumo {
public:
    cMapMovimentacaoConsumo();

    // The movement key, the highest + 1 taken inside the save's
    // transaction (two workstations never take the same one), and each
    // item's key set; a failed save sets them back to 0.
    bool Inserir(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) override;
    // The movement whose items (with their Identificador) are loaded.
    bool Excluir(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) override;
    void preencheComboPesquisaMovimento(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                        std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    // By the request's condition over the search fields (none: every
    // movement), in key order, keyed "1", "2", ...; nothing when none matches.
    std::shared_ptr<rt::Collection> obtenhaMovimentoConsumo(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) override;
    std::shared_ptr<rt::Collection> obtenhaItensConsumo(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) override;
};

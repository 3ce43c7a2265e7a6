#pragma once
// The title mapper: receivables (duplicata_receber, settled in
// duplicatas_baixadas) and payables (contas_apagar, settled in
// contas_pagas). It saves a collection of titles as one transaction with
// their numbers, audit rows and rental-point links; loads titles of the four
// tables; gives the receipt, trade-bill and payment data, the statement of a
// person, the overdue bands, the mass change and deletion of receivables and
// the commission sheet by portfolio.
//
// No level of its own on the shared connection: the first statement opens
// it. The save and the mass operations hold one level for their whole
// length, so the inner objects that take and give back a level of their own
// (the rental-point link) never close the connection inside the
// transaction.
//
// Conditions arrive as cCondicao; the mapper writes its own fixed fragments
// around them (the client and city joins of the receivables, WHERE).

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapFinanceiro.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ado {
class Recordset;
}
class cDPFinanceiro;
class dtoExtratoFinanceiro;

class cMapFinanceiro : public cMapeador, public cIMapFinanceiro {
public:
    cMapFinanceiro();

    // --- saving ---
    // Every title of the collection in one transaction; true when all were
    // written and committed (an empty collection too).
    bool Salvar(std::shared_ptr<rt::Collection>& colFinanceiro, bool* bolExcluirGeracaoAutm = nullptr) override;
    // The same work inside the caller's transaction.
    bool IniciaPersistenciadaColecao(std::shared_ptr<rt::Collection>& colColecao,
                                     bool* bolExcluirGeracaoAutm = nullptr) override;
    bool PersisteDadosnaTabelaReceber(std::shared_ptr<cDPFinanceiro>& cDPFinanceiros) override;
    // Holds a Boolean.
    rt::Variant PersisteDadosnaTabelaPagar(std::shared_ptr<cDPFinanceiro>& cDPFinanceiros) override;

private:
    int32_t BuscaProximpoIDReceber();
    int32_t BuscaProximpoIDPagar();
    void ExcluirpelaGeracaoAutTitulos(cDPFinanceiro& titulo);

    // The body of a public member that must keep the connection open for its
    // whole length: one level taken before, given back after.
    bool ComNivel(const std::function<bool()>& corpo);

};

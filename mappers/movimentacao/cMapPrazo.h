#pragma once
// The billing terms of a movement (tb_prazo_faturamento, one row per number
// of days). Created by the order mapper, which hands it its manager during
// a save (gPersistencia); it never begins or ends a transaction.

#include <mappers/frame/cMapeador.h>

#include <rt/Variant.h>

#include <memory>

class cDPMovimentacao;

class cMapPrazo : public cMapeador {
public:
    cMapPrazo();

    // A Boolean: every term of ColecaoPrazos inserted, in collection order;
    // on a change the movement's terms are deleted first.
    rt::Variant PersisteDadosPrazo(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao, bool& bolAlterar);
    bool Excluir(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao);
    // The stored terms added to the movement, by days. Always False (callers
    // ignore it).
    bool ObtemPrazos(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao);
};

#pragma once
// The invoice totals of a movement (tb_notas_fiscais, one row per movement).
// Created by the movement-header mapper, which hands it the order mapper's
// manager during a save (gPersistencia); it never begins or ends a
// transaction.

#include <mappers/frame/cMapeador.h>

#include <memory>

class cDPMovimentacao;
class cDPNotasFiscais;

class cMapNotasFiscais : public cMapeador {
public:
    cMapNotasFiscais();

    // New: the row inserted and its key, as the insert returned it, in the
    // object's Identificador. Change: the row of that key updated in place;
    // True only when it changed. Company and movement from DPMovimentacao.
    bool PersisteDadosNotasFiscais(const std::shared_ptr<cDPNotasFiscais>& cDPNotas, bool bolAlterar);
    // The delete fails only when its statement fails; no row is fine.
    bool ExcluirNotas(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao);
    // Fills the object from the movement's row. Always False (callers
    // ignore it).
    bool ObtemNotasFiscais(const std::shared_ptr<cDPNotasFiscais>& cDPNotas);
};

#pragma once
// A transaction on the shared connection that rolls back when it leaves
// scope unconfirmed, so an early return or an exception never leaves half a
// save behind:
//
//     TransacaoPersistencia transacao(gerente_);
//     if (!gerente_.InserirRecordset(...)) return false;   // rolled back
//     if (!log.PersistiDadosLogSenha(...)) return false;   // rolled back
//     transacao.Confirma();

#include <core/cGerentePersistencia.h>

#include <exception>

class TransacaoPersistencia {
public:
    explicit TransacaoPersistencia(cGerentePersistencia& gerente) : gerente_(gerente) { gerente_.BeginTrans(); }
    ~TransacaoPersistencia() {
        if (terminada_) return;
        try {
            gerente_.RollbackTrans();
        } catch (const std::exception&) {
            // Leaving scope must not throw; a connection that is gone has
            // discarded the transaction already.
        }
    }
    TransacaoPersistencia(const TransacaoPersistencia&) = delete;
    TransacaoPersistencia& operator=(const TransacaoPersistencia&) = delete;

    void Confirma() {
        terminada_ = true;
        gerente_.CommitTrans();
    }
    void Desfaz() {
        terminada_ = true;
        gerente_.RollbackTrans();
    }

private:
    cGerentePersistencia& gerente_;
    bool terminada_ = false;
};

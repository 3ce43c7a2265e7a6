#pragma once
// The audit writer: one log_senhas row per audited save, written on the
// shared connection, so it belongs to the caller's open transaction.

#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string_view>

class cGerentePersistencia;

class cMapLogSenhas : public rt::Object {
public:
    cMapLogSenhas();
    ~cMapLogSenhas() override;

    // lngCodUsuario 0 means the logged-in user (key "7"); a blank
    // observation is written as "TELA PRINCIPAL". True when the row (and its
    // replication row) went in.
    bool PersistiDadosLogSenha(std::string_view strHistorico, std::string_view strTela, int32_t lngEmpresa,
                               int32_t lngCodUsuario, std::string_view strObservacao);

private:
    std::unique_ptr<cGerentePersistencia> gerente_;
};

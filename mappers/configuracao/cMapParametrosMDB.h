#pragma once
// The workstation's own settings (its printers, register number and the
// connection data of the branch database), one row per company in the
// table tab_config of the local settings file configuração.sqlite in the
// system folder. The file is prepared outside the system: it is opened
// read-only on each call and never created or written. No persistence
// manager and no level of the shared connection.

#include <domain/interfaces/cIMapParametrosMDB.h>

#include <cstdint>
#include <filesystem>
#include <memory>

class cDPParametrosMDB;

class cMapParametrosMDB : public cIMapParametrosMDB {
public:
    // The settings of that company on this workstation; an empty object
    // (Codigo empty) when the company has no row, and after the report when
    // the file cannot be read or a column that needs a value holds Null.
    // Senha comes as the file keeps it, in the stored shift form.
    std::shared_ptr<cDPParametrosMDB> ObterParametros(int32_t& lngEmpresa) override;

    // PastaSistema()/configuração.sqlite
    static std::filesystem::path ArquivoConfiguracao();
};

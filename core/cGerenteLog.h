#pragma once
// The daily debug log: <pasta do sistema>/log/DEBUG_dd_mm_yyyy.LOG.

#include <rt/Object.h>

#include <filesystem>
#include <string>

class cGerenteLog : public rt::Object {
public:
    // Appends the line to today's file; a failure shows its two boxes and
    // the line is lost.
    void CriaLog(std::string& xTipoLog);

    static std::filesystem::path ArquivoDoDia();
};

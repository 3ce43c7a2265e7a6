#pragma once
// The error sink and the standard message boxes of the whole system.
//
// Every public procedure traps its own failure and hands it here with a
// fixed origin text ("cClasse - Procedimento"), then returns its neutral
// value, so that no error ever crosses a library boundary.

#include <rt/Error.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <string>
#include <string_view>

class cErros : public rt::Object {
public:
    cErros() = default;
    // bolOrigemInteira: the log row keeps the whole origin instead of its
    // first 50 characters (the business-rule entities' handler).
    explicit cErros(bool bolOrigemInteira) : origemInteira_(bolOrigemInteira) {}

    // Information box, title "Atenção!". Only the critical (16),
    // exclamation (48) and information (64) icons are honoured; any other
    // value shows the information icon.
    void Alerta(std::string_view strMsg, int32_t lngTipoIcone = 64);

    // Question box, title "Alerta!"; returns the button pressed (6 yes,
    // 7 no, 2 cancel). lngBotaoDef is 0, 256 or (with Cancel) 512; any
    // other value selects the first button.
    int16_t Confirma(std::string_view strMsg, int32_t lngBotaoDef = 0, bool blnButonCancel = false);

    // Reports a trapped failure and returns its number. The error becomes
    // the current error (rt::Err()) before it is examined.
    double ValidaErros(const rt::Error& erro, std::string_view strOrigem);
    // The same for an error number; the description and source are those
    // of the current error.
    double ValidaErros(int32_t intErro, std::string_view strOrigem);
    double ValidaErros(const rt::Variant& intErro, std::string_view strOrigem);

    // Writes the LogInconsistencia row of the current error. Never reports
    // and never throws: it runs inside the error handler itself.
    void GravaLogInconsistencia(std::string_view strComplementoUsuario, std::string_view strOrigem);

    std::string NomeDoComputador();
    std::string BuscaSistemaOperacional();

    // The text of the full report (the prompt of the "Suporte Técnico" box).
    static std::string TextoRelatorio(int32_t numero, std::string_view descricao, std::string_view origem);

private:
    bool origemInteira_ = false;
};

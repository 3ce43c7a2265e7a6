#include <domain/financeiro/cDPTipoDocumento.h>

#include <rt/Strings.h>

void cDPTipoDocumento::Descricao(std::string valor) {
    descricao_ = std::move(valor);
    if (Codigo == 9) {
        Sigla = "CHD";
        return;
    }
    const int64_t traco = rt::InStr(descricao_, "-");
    Sigla = rt::Mid(rt::Trim(descricao_), traco + 1, 4);
}

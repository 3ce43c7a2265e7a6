#include <domain/financeiro/cDPChequeCMC7.h>

#include <core/ProtegeChamada.h>
#include <rt/Strings.h>

void cDPChequeCMC7::PreencheDadosDoChequeCMC7(const std::string& strDadosLeitora) {
    ProtegeChamada("cDPChequeCMC7 - PreencheDadosDoChequeCMC7", [&] {
        CodigoBanco = rt::Mid(strDadosLeitora, 2, 3);
        Agencia = rt::Mid(strDadosLeitora, 5, 4);
        if (CodigoBanco.empty()) {
            Agencia.clear();
            ContaCorrente.clear();
            NumeroCheque.clear();
            return;
        }
        ContaCorrente = CodigoBanco == "356" ? rt::Mid(strDadosLeitora, 26, 7) : rt::Mid(strDadosLeitora, 27, 6);
        NumeroCheque = rt::Mid(strDadosLeitora, 14, 6);
    });
}

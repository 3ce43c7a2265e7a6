#pragma once
// A cheque read by a CMC7 reader.

#include <string>

#include <rt/Object.h>

class cDPChequeCMC7 : public rt::Object {
public:
    std::string DadoLeitora;  // the raw line, kept by the caller
    std::string NumeroCheque;
    std::string CodigoBanco;
    std::string Agencia;
    std::string ContaCorrente;

    // Splits the reader's line (it begins with a separator): bank from
    // position 2 (3 characters), agency from 5 (4), cheque number from 14
    // (6), account from 27 (6; bank 356 from 26, 7). A line without a bank
    // clears the four fields. No check digit is verified.
    void PreencheDadosDoChequeCMC7(const std::string& strDadosLeitora);
};

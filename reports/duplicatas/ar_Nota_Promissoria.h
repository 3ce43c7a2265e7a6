#pragma once
// The promissory note: one per title, two to an A4 sheet (a detail of 5175
// twips). The customer promises the company the title's amount on its due
// date: the number, due date and amount at the top, the due date and the
// amount in words, the place of payment (the company's city), the issuer's
// data and the signature line. The company's address, phone and e-mail,
// the invoice, the acceptance date and the seller are filled too, below the
// note's height, where they do not print.

#include <reports/duplicatas/cLayoutDuplicata.h>

#include <string>

namespace rt {
class Date;
}

class ar_Nota_Promissoria : public cLayoutDuplicata {
public:
    ar_Nota_Promissoria();

    static constexpr int Largura = 11040;
    static constexpr int AlturaDetalhe = 5175;

    // "<day> dias do mês de <MONTH> de <year>", the day and the year in
    // words as the core writes a whole number, the pieces joined as they come.
    static std::string VencimentoPorExtenso(const rt::Date& vencimento);

private:
    void Preenche(const cDPEmpresas& empresa, const cDPFinanceiro& titulo) override;
};

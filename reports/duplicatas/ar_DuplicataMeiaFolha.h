#pragma once
// The trade bill: one per title, two to an A4 sheet (a detail of 7515
// twips). The issuer block with the logo, the bill band ("Fatura" and the
// bank's box), the drawee block beside the trade name of the title's own
// company, the amount in words, the acknowledgement text, the acceptance
// date and the signature line.

#include <reports/duplicatas/cLayoutDuplicata.h>

class ar_DuplicataMeiaFolha : public cLayoutDuplicata {
public:
    ar_DuplicataMeiaFolha();

    static constexpr int Largura = 11085;
    static constexpr int AlturaDetalhe = 7515;

private:
    void Preenche(const cDPEmpresas& empresa, const cDPFinanceiro& titulo) override;
    void Limpa() override;
};

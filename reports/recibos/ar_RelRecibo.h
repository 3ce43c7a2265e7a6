#pragma once
// The simple receipt: for every receipt of the request one band with the
// framed stub on the left, which stays with the issuer, and the receipt on
// the right with the amount in words, the text, the place and date and the
// signature line; "(A)" marks a loose receipt, not drawn from stored titles.
//
// The amount in words breaks at blanks into its boxes and never loses a
// word (a long last line prints smaller); every field of a receipt is
// cleared before it is filled, so a receipt whose fill fails never shows
// the previous one's values.

#include <reports/recibos/cLayoutRecibo.h>

#include <string>
#include <vector>

class ar_RelRecibo : public cLayoutRecibo {
public:
    ar_RelRecibo();

    static constexpr int AlturaDetalhe = 5085;

    // The text in lines of at most the given characters each, broken at
    // blanks; the last line takes whatever is left, and a word longer than
    // its line goes in whole.
    static std::vector<std::string> QuebraEmPalavras(const std::string& texto, const std::vector<int>& larguras);

private:
    void DataInitialize() override;
    void Preenche(const cDPFinanceiro& r) override;

    // The box's font made smaller when its text passes the characters it holds.
    void AjustaFonte(const char* caixa, const std::string& texto, int caracteres, double tamanho);
};

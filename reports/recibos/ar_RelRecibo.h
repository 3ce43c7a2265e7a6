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

#include <reports/cLayoutRelatorio.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class dtoTelaEmissaoRecibo;

class ar_RelRecibo : public cLayoutRelatorio {
public:
    ar_RelRecibo();

    std::shared_ptr<dtoTelaEmissaoRecibo> dtoTelaEmRecibo;

    static constexpr int Largura = 11085;
    static constexpr int AlturaDetalhe = 5085;

    // The text in lines of at most the given characters each, broken at
    // blanks; the last line takes whatever is left, and a word longer than
    // its line goes in whole.
    static std::vector<std::string> QuebraEmPalavras(const std::string& texto, const std::vector<int>& larguras);

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ToolbarClick(const std::string& ferramenta) override;
    void Terminate() override;

    void Limpa();
    std::string Origem(const char* estagio) const { return Tag + " - " + estagio; }
    // The box's font made smaller when its text passes the characters it holds.
    void AjustaFonte(const char* caixa, const std::string& texto, int caracteres, double tamanho);

    int16_t contador_ = 0;
};

#pragma once
// The analytic client listing: a card per client with its documents, its
// first e-mail and the e-mail's kind ("Nenhum E-mail Cadastrado" for a
// client without one), seller, route, address, phones, contacts and the
// billing address, grouped by the caller's grouping.

#include <reports/listagens/cLayoutListagemPessoas.h>

#include <cstdint>
#include <string>

class ar_ListClienteAnalitico : public cLayoutListagemPessoas {
public:
    ar_ListClienteAnalitico();
    std::shared_ptr<rt::Collection> colEmails;  // cDPEmail of the current client, "1" ... "n"
    int32_t posicaoEmail = 1;

    // The name of an e-mail kind: 1 "Pessoal" ... 7 "Boletos", else "Sem Tipo".
    static std::string TipoEmail(int16_t tipo);

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Format(rpt::Section& section) override;
};

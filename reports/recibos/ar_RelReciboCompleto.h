#pragma once
// The complete receipt: one full-width band per receipt of the request,
// headed by the store's letterhead (logo, name, CNPJ, phone, e-mail,
// address), with the receipt's number and value, the payer or payee, the
// amount in words, the text, the fixed declaration, the place and date and
// the signature line. A payment shows the ledger account in its caption
// and hides the party's document and address.
//
// The logo is loaded once for the run: a file that cannot be read is
// reported once, and every receipt still prints filled, without it.

#include <reports/recibos/cLayoutRecibo.h>

class ar_RelReciboCompleto : public cLayoutRecibo {
public:
    ar_RelReciboCompleto();

    static constexpr int AlturaDetalhe = 9540;
    static constexpr const char* Declaracao =
        "Por ser verdade, firmamos o presente recibo em duas vias de igual teor e forma.";

private:
    void DataInitialize() override;
    void Preenche(const cDPFinanceiro& r) override;

    // The party's document, address and postcode line shown or hidden.
    void HabilitarDadosPessoa(bool visivel);
};

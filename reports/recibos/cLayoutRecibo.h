#pragma once
// What the simple and the complete receipt share: the request the issuing
// screen (or the report display) hands them, one band per receipt of its
// colRecibos taken by position, the page and the viewer's caption, and the
// same stages:
//
// - DataInitialize: each layout's own, after IniciaCampos (the fields
//   declared in the layout's order, the counter at 0);
// - FetchData: the next receipt, every field cleared first, so a receipt
//   whose fill fails never shows the values of the one before it;
// - ToolbarClick: the frame's exports, no e-mail;
// - Terminate: the request let go, the counter back at 0.
//
// Every stage reports its failures under "<layout> - ActiveReport_<stage>".

#include <reports/cLayoutRelatorio.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cDPFinanceiro;
class dtoTelaEmissaoRecibo;

class cLayoutRecibo : public cLayoutRelatorio {
public:
    std::shared_ptr<dtoTelaEmissaoRecibo> dtoTelaEmRecibo;

    static constexpr int Largura = 11085;
    static constexpr const char* Legenda = "Impressão de Recibos";

protected:
    // campos: the unbound fields, in the order they are declared.
    cLayoutRecibo(std::string nome, int alturaDetalhe, std::vector<const char*> campos);

    // Fills the band of one receipt; what it does not reach stays cleared.
    virtual void Preenche(const cDPFinanceiro& recibo) = 0;

    void IniciaCampos();
    rpt::Section& Detalhe() { return *detalhe_; }
    std::string Origem(const char* estagio) const { return Tag + " - " + estagio; }

private:
    void FetchData(bool& eof) override;
    void ToolbarClick(const std::string& ferramenta) override;
    void Terminate() override;

    rpt::Section* detalhe_ = nullptr;
    std::vector<const char*> campos_;
    int16_t contador_ = 0;
};

#pragma once
// What the trade bill and the promissory note share: the request the issuing
// screen hands them (the logged-in company and the titles, in print order),
// one document per title taken by position, and the same stages:
//
// - Initialize: A4 and the margins of the page table, the print width;
// - DataInitialize: the frame's header (its controls never print), the
//   fields declared in the layout's order, the counter at 0 and the logo
//   loaded once (CarregaLogo);
// - FetchData: the next title into the request's DPFinanceiro, every field
//   of the record cleared first, so a title whose fill fails prints blank
//   from where it failed, never with the values of the title before it;
// - ToolbarClick: the frame's exports, no e-mail;
// - Terminate: the request and the walk let go.
//
// Every stage reports its failures under the layout's tag (empty here, so
// the origin starts with the blank: " - ActiveReport_FetchData").

#include <reports/cLayoutRelatorio.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cDPEmpresas;
class cDPFinanceiro;
class dtoTelaEmissaoDuplicata;

class cLayoutDuplicata : public cLayoutRelatorio {
public:
    std::shared_ptr<dtoTelaEmissaoDuplicata> dtoTelaDuplicata;

    static constexpr const char* TituloRelatorio = "Impressão Duplicata";

protected:
    // campos: the unbound fields, in the order they are declared.
    cLayoutDuplicata(std::string nome, int largura, int altura, bool comFiltro, std::vector<const char*> campos);

    // Fills one document from the company and the title; what it does not
    // reach stays as Limpa left it.
    virtual void Preenche(const cDPEmpresas& empresa, const cDPFinanceiro& titulo) = 0;
    // Every field empty; a layout with captions of its own clears them too.
    virtual void Limpa();

    rpt::Section& Detalhe() { return *detalhe_; }

    // What both documents fill first, in this order: the company (name,
    // document, address, postcode line, phone, e-mail), the amount, the
    // document's number (each shows its own), the invoice, the issue date,
    // the customer's name and document, the due date and the address.
    void PreencheTitulo(const cDPEmpresas& empresa, const cDPFinanceiro& titulo, const rt::Variant& numero);
    // Today's date and the blank acceptance date written by hand.
    void PreencheDatas();

private:
    void Initialize() override;
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ToolbarClick(const std::string& ferramenta) override;
    void Terminate() override;
    std::string Origem(const char* estagio) const { return Tag + " - " + estagio; }

    rpt::Section* detalhe_ = nullptr;
    bool comFiltro_;
    std::vector<const char*> campos_;
    int16_t contador_ = 0;
};

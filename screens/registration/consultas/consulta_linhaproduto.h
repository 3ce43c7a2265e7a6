#pragma once
// The product-line lookup (toolbar; a product group given in strCodGrupoPesq
// keeps the lines of that group; rows are keyed by their position, as the
// mapper numbers them; Enter in the grid edits the line, it never closes).

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <memory>
#include <string>

class cCtrlConsultaLinhaProduto;
class cDPLinhaProduto;

class consulta_linhaproduto : public cTelaConsultaFamilia {
public:
    consulta_linhaproduto();
    ~consulta_linhaproduto() override;

    // In: the opener's object; out: the object of the row left with.
    std::shared_ptr<cDPLinhaProduto> cDPLinhaProdutos;
    std::string strCodGrupoPesq;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;
    void ChamaTelaNovo(const std::string& codigo, uint8_t modal) override;
    bool EditaNoDuploClique() const override { return true; }

private:
    std::unique_ptr<cCtrlConsultaLinhaProduto> ctrl_;
};

#pragma once
// The purchase history of one product: its latest ten incoming-invoice
// lines with invoice, dates, supplier, quantity, purchase price, cost and
// the cost in force before. Read only; opened modally for a product row.

#include <screens/movement/FacesTelas.h>
#include <screens/movement/compras/cTelaDetalheProduto.h>

#include <ui/Grid.h>

#include <memory>

class cCtrlAnaliseCompras;
namespace rt {
class Collection;
}

class frm_dadoscompraproduto : public cTelaDetalheProduto<face::frm_dadoscompraproduto> {
public:
    frm_dadoscompraproduto();
    ~frm_dadoscompraproduto() override;

    ui::CommandButton& cmd_Sair = cmdSair;
    ui::Grid grdentradas{this, "grdentradas", ui::GridFamily::List};

protected:
    void FormaGrades() override { FormaGridEntradas(); }
    void Busca() override { PesquisaEntradas(); }
    bool GradeDoEsc(const ui::Control* c) const override { return c == &grdentradas; }
    void Form_Unload(int& Cancel) override;

private:
    void FormaGridEntradas();
    void PesquisaEntradas();
    void PreencheGridEntradas(const std::shared_ptr<rt::Collection>& colecao);

    std::unique_ptr<cCtrlAnaliseCompras> ctrl_;
};

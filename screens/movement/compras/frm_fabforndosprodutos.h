#pragma once
// The suppliers and the manufacturers of one product of one store, in two
// grids: the supplier's code for the product, city, state, phone, lead
// time and the main one. Read only; opened modally for a product row.

#include <screens/movement/FacesTelas.h>
#include <screens/movement/compras/cTelaDetalheProduto.h>

#include <ui/Grid.h>

#include <memory>

class cCtrlFabFornecedorporProduto;

class frm_fabforndosprodutos : public cTelaDetalheProduto<face::frm_fabforndosprodutos> {
public:
    frm_fabforndosprodutos();
    ~frm_fabforndosprodutos() override;

    ui::CommandButton& cmd_Sair = cmdSair;
    ui::Label Label7{this, "Label7"};
    ui::Grid grdfornecedor{this, "grdfornecedor", ui::GridFamily::List};
    ui::Label Label1{this, "Label1"};
    ui::Grid grdfabricante{this, "grdfabricante", ui::GridFamily::List};

protected:
    void FormaGrades() override {
        FormaGridFornecedor();
        FormaGridFabricante();
    }
    void Busca() override { PesquisaDados(); }
    bool GradeDoEsc(const ui::Control* c) const override { return c == &grdfornecedor || c == &grdfabricante; }
    void Form_Unload(int& Cancel) override;

private:
    void FormaGridFornecedor();
    void FormaGridFabricante();
    void PesquisaDados();
    void PreencheGridFornecedor();
    void PreencheGridFabricante();

    std::unique_ptr<cCtrlFabFornecedorporProduto> ctrl_;
};

#pragma once
// The lots of one lot-controlled product: per lot its supplier, number,
// dates, quantity in the store and the product's location, the total of
// the quantities and what open documents hold not yet separated into lots.
// Product mode lists every lot; document mode (a sequence and a status
// given) the lot movements of one document. Read only, by its own queries.

#include <screens/movement/FacesTelas.h>
#include <screens/movement/compras/cTelaDetalheProduto.h>

#include <ui/Grid.h>

class frm_loteporproduto : public cTelaDetalheProduto<face::frm_loteporproduto> {
public:
    frm_loteporproduto();
    ~frm_loteporproduto() override;

    ui::CommandButton& cmd_Sair = cmdSair;
    ui::CheckBox chk_apenasquantidade{this, "chk_apenasquantidade"};
    ui::Grid grid{this, "grid", ui::GridFamily::List};
    ui::Label lblNSeparadas{this, "lblNSeparadas"};
    ui::Label lbl_QtdeNSeparadas{this, "lbl_QtdeNSeparadas"};
    ui::Label lblTotalGeral{this, "lblTotalGeral"};
    ui::Label lbl_TotalGeral{this, "lbl_TotalGeral"};

    // Document mode: a sequence and a status, both other than blanks.
    bool ModoDocumento() const;

protected:
    void FormaGrades() override { FormaGrid(); }
    void Busca() override { PreencheGrid(); }
    void Form_Unload(int& Cancel) override;

private:
    void FormaGrid();
    void PreencheGrid();
};

#pragma once
// The open purchase orders of one store that hold one product: ordered,
// received and still pending quantities and the expected delivery. Read
// only; the store whose parameters format the quantities is the one the
// opener handed over before the screen loads.

#include <screens/movement/FacesTelas.h>
#include <screens/movement/compras/cTelaDetalheProduto.h>

#include <ui/Grid.h>

#include <memory>

class cCtrlAnaliseCompras;

class frm_consultapedidoscompraemaberto : public cTelaDetalheProduto<face::frm_consultapedidoscompraemaberto> {
public:
    frm_consultapedidoscompraemaberto();
    ~frm_consultapedidoscompraemaberto() override;

    ui::CommandButton& cmd_ok = cmdSair;
    ui::Grid grdOutlook{this, "grdOutlook", ui::GridFamily::List};

protected:
    void FormaGrades() override { FormaGrid(); }
    void Busca() override { PesquisaPedidosAberto(); }
    std::shared_ptr<cDPEmpresas> EmpresaDosParametros() override;
    void Form_Unload(int& Cancel) override;

private:
    void FormaGrid();
    void PesquisaPedidosAberto();
    void PreencheGridOCX();

    std::unique_ptr<cCtrlAnaliseCompras> ctrl_;
};

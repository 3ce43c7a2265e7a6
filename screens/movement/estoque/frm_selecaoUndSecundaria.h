#pragma once
// The choice of one of a product's secondary units (its own unit, factor,
// bar code and price per unit) in a modal flex grid: a double click or
// Enter on a unit's row leaves its code in strCodigoUNSec; Esc leaves
// without a choice (an empty code, which callers read as none).

#include <screens/movement/FacesTelas.h>

#include <rt/Currency.h>
#include <ui/Grid.h>

#include <memory>

class cDPEmpresas;
class cDPParametrosSistema;
class cDPUnidadeSecundaria;

class frm_selecaoUndSecundaria : public face::frm_selecaoUndSecundaria {
public:
    frm_selecaoUndSecundaria();
    ~frm_selecaoUndSecundaria() override;

    ui::Grid grade{this, "grade", ui::GridFamily::Flex};

    // The price of one secondary unit: its share (percentage) of the
    // principal unit's price, to four places half to even; without a share
    // or a principal price, the principal price.
    static rt::Currency CalculaPrecoUnidadeSecundaria(const cDPUnidadeSecundaria& unidade);

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    bool carregaParametros();
    void FormaGrid();
    void preencheGrid();
    void selecionaUnidade();

    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
};

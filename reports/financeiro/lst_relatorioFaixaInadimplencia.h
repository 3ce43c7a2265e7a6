#pragma once
// The overdue-receivables-by-age-band screen: one of the registered band
// sets is chosen and "Imprimir" shows the bands' titles and balances in a
// modeless preview.

#include <ui/Controls.h>
#include <ui/Form.h>

#include <rt/Collection.h>

#include <memory>

class cCtrlTelaFaixaPeriodo;

class lst_relatorioFaixaInadimplencia : public ui::Form {
public:
    lst_relatorioFaixaInadimplencia();
    ~lst_relatorioFaixaInadimplencia() override;

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Label lblFaixa{this, "lblFaixa"};
    ui::SuiteComboBox cbo_faixaPeriodo{this, "cbo_faixaPeriodo"};
    ui::CommandButton ubImprimir{this, "ubImprimir"};
    ui::CommandButton ubSair{this, "ubSair"};

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void carregaComboFaixaPeriodo();
    void Imprimir();

    std::shared_ptr<cCtrlTelaFaixaPeriodo> controlador_;
    std::shared_ptr<rt::Collection> faixas_;
};

#pragma once
// The filter of the Federal Police map ("Relatório Produtos Controlados
// PF"): purchases or sales, all together or by NCM, and the period,
// proposed as the current month. "Imprimir" writes the statement and shows
// the map modeless; a date box that holds no date prints nothing.

#include <reports/cTelaFiltroRelatorio.h>

class lst_produto_controlado_pf : public cTelaFiltroRelatorio {
public:
    lst_produto_controlado_pf();

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Frame fraTipoRelatorio{this, "fraTipoRelatorio"};
    ui::Label lblTipoRelatorio{this, "lblTipoRelatorio", fraTipoRelatorio};
    ui::ComboBox cbo_tiporelatorio{this, "cbo_tiporelatorio", fraTipoRelatorio};
    ui::Frame fraTipoAgrupamento{this, "fraTipoAgrupamento"};
    ui::Label lblTipoAgrupamento{this, "lblTipoAgrupamento", fraTipoAgrupamento};
    ui::ComboBox cbo_tipoagrupamento{this, "cbo_tipoagrupamento", fraTipoAgrupamento};
    ui::Frame fraPeriodo{this, "fraPeriodo"};
    ui::Label lblInicio{this, "lblInicio", fraPeriodo};
    ui::DateBox dtp_inicio{this, "dtp_inicio", fraPeriodo};
    ui::Label lblFinal{this, "lblFinal", fraPeriodo};
    ui::DateBox dtp_final{this, "dtp_final", fraPeriodo};

protected:
    void Form_Load() override;

private:
    void Imprimir();
};

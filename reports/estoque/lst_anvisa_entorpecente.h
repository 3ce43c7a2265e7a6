#pragma once
// The filter of the health-authority map ("Relatório Anvisa"): incoming or
// outgoing movements and the period, proposed as the current month.
// "Imprime" writes the statement of the chosen side and shows the map
// modeless.

#include <reports/cTelaFiltroRelatorio.h>

class lst_anvisa_entorpecente : public cTelaFiltroRelatorio {
public:
    lst_anvisa_entorpecente();

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Frame fraTipo{this, "fraTipo"};
    ui::OptionButton opt_entrada{this, "opt_entrada", fraTipo};
    ui::OptionButton opt_saida{this, "opt_saida", fraTipo};
    ui::Frame fraPeriodo{this, "fraPeriodo"};
    ui::Label lblInicio{this, "lblInicio", fraPeriodo};
    ui::DatePicker dtp_inicio{this, "dtp_inicio", fraPeriodo};
    ui::Label lblFinal{this, "lblFinal", fraPeriodo};
    ui::DatePicker dtp_final{this, "dtp_final", fraPeriodo};

protected:
    void Form_Load() override;

private:
    void Imprime();
};

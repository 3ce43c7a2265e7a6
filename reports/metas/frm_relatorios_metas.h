#pragma once
// The follow-up of a registered sales goal of the earlier goal model
// ("Relatórios de Metas", the report centre's "Metas"): the goal (Enter
// reads it; 0 opens the outside goal lookup), the period and the sellers,
// products or suppliers to restrict to. "Gerar" shows, for each seller or
// each seller's product or supplier, the sales, the daily average, the
// projection and the goal.
//
// Days: the total is the period's days; the elapsed ones count from the
// start up to today or the end, whichever comes first (0 before the start),
// and the remaining ones from today to the end (never negative), so that
// the average and the projection follow what has really been sold so far.

#include <reports/cTelaFiltroRelatorio.h>

#include <core/Enumeracoes.h>

#include <rt/Date.h>

#include <memory>

class cCtrlRelatorios;
class cDPFiltrosMetas;

class frm_relatorios_metas : public cTelaFiltroRelatorio {
public:
    frm_relatorios_metas();
    ~frm_relatorios_metas() override;

    ui::Frame ugbMenu{this, "ugbMenu"};
    ui::CommandButton bMetasVendas{this, "bMetasVendas", ugbMenu};
    ui::Frame ugbMetas{this, "ugbMetas"};
    ui::Label lblMETMeta{this, "lblMETMeta", ugbMetas};
    ui::TextBox utxtMETCodigoMeta{this, "utxtMETCodigoMeta", ugbMetas};
    ui::TextBox utxtMETDescricaoMeta{this, "utxtMETDescricaoMeta", ugbMetas};
    ui::CommandButton ubMETCadMetas{this, "ubMETCadMetas", ugbMetas};
    ui::Label lblMETDataInicial{this, "lblMETDataInicial", ugbMetas};
    ui::DatePicker udpMETDataInicial{this, "udpMETDataInicial", ugbMetas};
    ui::Label lblMETDataFinal{this, "lblMETDataFinal", ugbMetas};
    ui::DatePicker udpMETDataFinal{this, "udpMETDataFinal", ugbMetas};
    ui::Label lblMETPesquisarPor{this, "lblMETPesquisarPor", ugbMetas};
    ui::SuiteComboBox ucbMETPesquisarPor{this, "ucbMETPesquisarPor", ugbMetas};
    ui::Label lblMETCampo{this, "lblMETCampo", ugbMetas};
    ui::SuiteComboBox ucbMETCampo{this, "ucbMETCampo", ugbMetas};
    ui::Label lblMETCriterio{this, "lblMETCriterio", ugbMetas};
    ui::SuiteComboBox ucbMETCriterio{this, "ucbMETCriterio", ugbMetas};
    ui::Label lblMETCondicao{this, "lblMETCondicao", ugbMetas};
    ui::TextBox utxtMETCondicao{this, "utxtMETCondicao", ugbMetas};
    ui::ListBox lblMETPesquisa{this, "lblMETPesquisa", ugbMetas};
    ui::CommandButton ubMETLimpar{this, "ubMETLimpar", ugbMetas};
    ui::CommandButton ubMETGerar{this, "ubMETGerar", ugbMetas};

    // The filter picker, kept while the screen is open.
    cCtrlRelatorios& Picker();
    // The filter object of the last report.
    const std::shared_ptr<cDPFiltrosMetas>& UltimoFiltro() const noexcept { return filtro_; }

    // The day counts of a period on a day: total, elapsed and remaining.
    struct Dias {
        int16_t total = 0, corridos = 0, faltantes = 0;
    };
    static Dias ContaDias(rt::Date inicio, rt::Date fim, rt::Date hoje);

    void IniciarTela();
    void EscolherMetasVendas();
    void ConsultarMeta();
    void Buscar();
    void GerarRelatorio();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void PreencherComboPesquisarPor(int16_t tipoMeta);
    std::shared_ptr<cDPFiltrosMetas> ObterDPTela();
    void GerarMetasVendas();
    void MostraMeta(int32_t codigo);

    std::shared_ptr<cCtrlRelatorios> picker_;
    std::shared_ptr<cDPFiltrosMetas> filtro_;
    eRelatorio relatorio_ = eRelatorio::MetasVendas;
    bool preenchendo_ = false;
};

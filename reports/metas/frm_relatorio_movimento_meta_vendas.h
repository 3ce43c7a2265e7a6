#pragma once
// The goal analysis report's filters ("Relatório Meta de Vendas"), for the
// goals with periods and seller and product quotas: the goal (Enter reads
// it, 0 opens the goal lookup, and its own dates fill the period), the
// period and whether the sellers' products print. "Imprimir" refuses a
// missing goal or date, then asks the controllers for the group levels and
// the measured goal and shows the report.

#include <reports/cTelaFiltroRelatorio.h>

#include <memory>

class cCtrlRelMovimentoMetaVendas;
class dtoRelatorioMetaVendas;

class frm_relatorio_movimento_meta_vendas : public cTelaFiltroRelatorio {
public:
    frm_relatorio_movimento_meta_vendas();
    ~frm_relatorio_movimento_meta_vendas() override;

    ui::Label lblBarraTitulo{this, "lblBarraTitulo"};
    ui::Label lblTela{this, "lblTela"};
    ui::Frame ugbFiltros{this, "ugbFiltros"};
    ui::Label lblMeta{this, "lblMeta", ugbFiltros};
    ui::TextBox utxtIdentificadorMeta{this, "utxtIdentificadorMeta", ugbFiltros};
    ui::TextBox utxtNomeMeta{this, "utxtNomeMeta", ugbFiltros};
    ui::CommandButton ubtCadastroMetas{this, "ubtCadastroMetas", ugbFiltros};
    ui::Label lblDataInicio{this, "lblDataInicio", ugbFiltros};
    ui::DateBox udpDataInicio{this, "udpDataInicio", ugbFiltros};
    ui::Label lblDataEncerramento{this, "lblDataEncerramento", ugbFiltros};
    ui::DateBox udpDataEncerramento{this, "udpDataEncerramento", ugbFiltros};
    ui::CheckBox uchkApresentarProdutos{this, "uchkApresentarProdutos", ugbFiltros};
    ui::Frame ugbBotoes{this, "ugbBotoes"};
    ui::CommandButton ubtImprimir{this, "ubtImprimir", ugbBotoes};
    ui::Label lblF1{this, "lblF1", ugbBotoes};
    ui::CommandButton ubtSair{this, "ubtSair", ugbBotoes};
    ui::Label lblF2{this, "lblF2", ugbBotoes};

    // The request of the last print.
    const std::shared_ptr<dtoRelatorioMetaVendas>& UltimoPedido() const noexcept { return pedido_; }

    void ObterMeta();
    void GerarRelatorioMetaVendas();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    std::shared_ptr<dtoRelatorioMetaVendas> pedido_;
};

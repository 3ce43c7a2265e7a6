#pragma once
// The issued service-invoice report screen ("Relatórios de Serviços"),
// opened modeless from the report centre: a period, "Analítico" or
// "Sintético", and optionally one client, found by its code (Enter) or,
// with the code blank, through the external lookup. "Restaurar Padrão"
// puts the defaults back as on the other report screens. "Gerar" refuses a
// period without both dates.

#include <reports/cTelaFiltroRelatorio.h>

#include <ui/Controls.h>

#include <memory>

class cDPEmpresas;
class cDPFiltrosServico;

class frm_relatorios_servico : public cTelaFiltroRelatorio {
public:
    frm_relatorios_servico();
    ~frm_relatorios_servico() override;

    ui::CommandButton ubNotasServicoEmitidas{this, "ubNotasServicoEmitidas"};
    ui::Frame fraFiltros{this, "fraFiltros"};
    ui::Label lblTipo{this, "lblTipo", fraFiltros};
    ui::SuiteComboBox ucbSERTipoRelatorio{this, "ucbSERTipoRelatorio", fraFiltros};
    ui::Label lblDataInicial{this, "lblDataInicial", fraFiltros};
    ui::DateBox udpSERDataInicial{this, "udpSERDataInicial", fraFiltros};
    ui::Label lblDataFinal{this, "lblDataFinal", fraFiltros};
    ui::DateBox udpSERDataFinal{this, "udpSERDataFinal", fraFiltros};
    ui::Label lblCliente{this, "lblCliente", fraFiltros};
    ui::TextBox utxtSERCodigoCliente{this, "utxtSERCodigoCliente", fraFiltros};
    ui::TextBox utxtSERNomeCliente{this, "utxtSERNomeCliente", fraFiltros};
    ui::CommandButton ubSERLimpar{this, "ubSERLimpar"};
    ui::CommandButton ubSERGerar{this, "ubSERGerar"};

    // The steps the screen is made of, public for the tests that drive one.
    void IniciarTela();
    bool VerificarFiltros();
    std::shared_ptr<cDPFiltrosServico> ObterDPTela();
    void GerarRelatorio();
    void ConsultarCliente();

protected:
    void Form_Load() override;

private:
    void NotasEmitidas();
    void Gerar();

    std::shared_ptr<cDPEmpresas> empresa_;
};

#pragma once
// The picker of the open receivable titles of one carrier: a period on the
// entry or due date, optionally one client and one document type; the user
// ticks titles and confirms, and the ticked rows come back in the grid's
// order of the moment. Leaving hands back an empty collection.

#include <screens/movement/financeiro/cTelaFinanceira.h>

#include <ui/Controls.h>
#include <ui/Grid.h>

#include <cstdint>
#include <map>
#include <memory>

namespace rt {
class Collection;
}
class cCtrlTransEspecieCaixa;
class cDPConsultaReceberPortador;

class frm_consulta_contas_receber : public cTelaFinanceira {
public:
    frm_consulta_contas_receber();
    ~frm_consulta_contas_receber() override;

    enum Coluna { cDocumento, cMarca, cDuplicata, cCliente, cEntrada, cVencimento, cTipoDocumento, cValor, cEspecie };

    // Set by the caller before the modal show.
    int32_t lngPortador = 0;
    // The ticked titles (cDPContasReceberTransferir) keyed by their row
    // number from 1; empty after "Sair".
    std::shared_ptr<rt::Collection> colSelecionados;

    ui::Label lblDataInicial{this, "lblDataInicial"};
    ui::DateBox udpDataInicial{this, "udpDataInicial"};
    ui::Label lblDataFinal{this, "lblDataFinal"};
    ui::DateBox udpDataFinal{this, "udpDataFinal"};
    ui::Label lblTipoData{this, "lblTipoData"};
    ui::SuiteComboBox ucbTipoData{this, "ucbTipoData"};
    ui::Label lblCliente{this, "lblCliente"};
    ui::TextBox utxtCodigoCliente{this, "utxtCodigoCliente"};
    ui::TextBox utxtNomeCliente{this, "utxtNomeCliente"};
    ui::Label lblTipoDocumento{this, "lblTipoDocumento"};
    ui::TextBox utxtCodigoTipoDocumento{this, "utxtCodigoTipoDocumento"};
    ui::TextBox utxtDescricaoTipoDocumento{this, "utxtDescricaoTipoDocumento"};
    ui::CommandButton ubSelecionarTodos{this, "ubSelecionarTodos"};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Data};
    ui::Label lblTotal{this, "lblTotal"};
    ui::TextBox utxtTotal{this, "utxtTotal"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", fraBotoes};
    ui::CommandButton ubConfirmar{this, "ubConfirmar", fraBotoes};
    ui::CommandButton ubSair{this, "ubSair", fraBotoes};
    ui::Label lblF1{this, "lblF1", fraBotoes};
    ui::Label lblF2{this, "lblF2", fraBotoes};
    ui::Label lblF3{this, "lblF3", fraBotoes};

    // The query of the last search (tests).
    const std::shared_ptr<cDPConsultaReceberPortador>& Consulta() const { return consulta_; }

protected:
    void Form_Load() override;

private:
    cCtrlTransEspecieCaixa& Controlador();

    void IniciarCampos();
    void PesquisarCliente();
    void PesquisarTipoDocumento();
    bool VerificarCampos();
    std::shared_ptr<cDPConsultaReceberPortador> MontarConsulta();
    void PreencherGrade();
    void SelecionarTodos();
    void Confirmar();
    void Sair();

    std::unique_ptr<cCtrlTransEspecieCaixa> ctrl_;
    std::shared_ptr<cDPConsultaReceberPortador> consulta_;
    // Each listed title's balance as the search read it, by document
    // number: the grid shows cents, and the transfer holds only while the
    // stored balance is still the one read, to the ten-thousandth.
    std::map<int32_t, double> saldosLidos_;
};

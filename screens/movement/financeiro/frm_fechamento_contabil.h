#pragma once
// The accounting closing: the closings in force listed by one of five
// searches, the next period proposed, a period closed with its observation,
// a listed closing deleted, and the trial balance printed of the open
// period or of a listed closing. The rules, questions and outcomes are the
// accounting-closing controller's.

#include <screens/movement/financeiro/cTelaFinanceira.h>

#include <ui/Controls.h>
#include <ui/Grid.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlFechamentoContabil;
class cDPFechamentoContabil;

class frm_fechamento_contabil : public cTelaFinanceira {
public:
    frm_fechamento_contabil();
    ~frm_fechamento_contabil() override;

    enum Coluna { cCodigo, cDataInicial, cDataFinal, cDataFechamento, cObservacoes };

    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Data};
    ui::SuiteComboBox ucboOpcoesDePesquisa{this, "ucboOpcoesDePesquisa"};
    ui::SuiteComboBox ucboCriterioPesquisa{this, "ucboCriterioPesquisa"};
    ui::DateBox udpDataPesquisa{this, "udpDataPesquisa"};
    ui::Frame fraPeriodo{this, "fraPeriodo"};
    ui::Label lblPeriodoInicial{this, "lblPeriodoInicial", fraPeriodo};
    ui::DateBox udpPeriodoInicial{this, "udpPeriodoInicial", fraPeriodo};
    ui::Label lblPeriodoFinal{this, "lblPeriodoFinal", fraPeriodo};
    ui::DateBox udpPeriodoFinal{this, "udpPeriodoFinal", fraPeriodo};
    ui::Label lblObservacoes{this, "lblObservacoes", fraPeriodo};
    ui::TextBox txt_Observacoes{this, "txt_Observacoes", fraPeriodo};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", fraBotoes};
    ui::CommandButton ubFechar{this, "ubFechar", fraBotoes};
    ui::CommandButton ubExcluirFechamento{this, "ubExcluirFechamento", fraBotoes};
    ui::CommandButton ubImprimirMovimentacao{this, "ubImprimirMovimentacao", fraBotoes};
    ui::CommandButton ubSair{this, "ubSair", fraBotoes};
    ui::Label lblF1{this, "lblF1", fraBotoes};
    ui::Label lblF2{this, "lblF2", fraBotoes};
    ui::Label lblF3{this, "lblF3", fraBotoes};
    ui::Label lblF4{this, "lblF4", fraBotoes};
    ui::Label lblF5{this, "lblF5", fraBotoes};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    cCtrlFechamentoContabil& Controlador();
    // What a date box reads when it holds a date.
    static bool DataValida(const ui::DateBox& data);
    static void CompletaAno(ui::DateBox& data);
    void Imprime(const std::string& id, const std::string& inicial, const std::string& final, bool movimentacao);

    void CarregarValoresPadrao();
    void OcultarCriterioPesquisa();
    void EfetuarPesquisa();
    void udpDataPesquisa_KeyPress();
    void PesquisaFechamentoContabeis(uint8_t opcao, std::string criterio, std::string data);
    std::shared_ptr<cDPFechamentoContabil> PreencherDominioProblema();
    void ExecutarFechamentoContabil();
    void ExcluirFechamentoContabil();
    void ubImprimirMovimentacao_Click();
    void ufgListagem_DblClick();

    std::unique_ptr<cCtrlFechamentoContabil> ctrl_;
    bool primeiraAtivacao_ = false;
};

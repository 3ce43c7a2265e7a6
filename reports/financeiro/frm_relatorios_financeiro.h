#pragma once
// The receivables and payables report screen ("Relatórios Financeiro"),
// opened modeless from the report centre's "Financeiro" button. Two modes
// (receivables, payables) chosen on the left; the grouping ("Referência"),
// titles or group totals ("Tipo"), pending or settled titles ("Condição do
// Título"), the date the period applies to and the period; search filters
// added to a list, one code list per kind; the options of each mode. "Gerar"
// checks the dates, works the report kind out of the choices, builds the
// filter and header objects, asks a new financial report mapper for the
// rows and shows the kind's layout in a modal preview, the screen disabled
// under its wait box meanwhile.
//
// "Valor" filters take a Brazilian number only ("1.234,50", "1234,5"):
// any other text is refused with a message and adds nothing. "Sintético"
// with "Grupo de Produtos" names no report: "Gerar" refuses it with a
// message and asks the mapper nothing.

#include <reports/cTelaFiltroRelatorio.h>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <ui/Controls.h>

#include <cstdint>
#include <memory>
#include <string>

class cCrdMovimento;
class cCtrlConsultasCadastros;
class cDPConsultasFinanceiro;
class cDPRelatorio;
class cIMapRelatoriosFinanceiro;

class frm_relatorios_financeiro : public cTelaFiltroRelatorio {
public:
    frm_relatorios_financeiro();
    ~frm_relatorios_financeiro() override;

    // The kind table of the search filters (in the .cpp).
    struct TipoPesquisa;

    ui::CommandButton ubFITitulosReceber{this, "ubFITitulosReceber"};
    ui::CommandButton ubFITitulosPagar{this, "ubFITitulosPagar"};

    ui::Frame fraOpcoes{this, "fraOpcoes"};
    ui::Label lblReferencia{this, "lblReferencia", fraOpcoes};
    ui::SuiteComboBox ucbFIReferencia{this, "ucbFIReferencia", fraOpcoes};
    ui::Label lblTipo{this, "lblTipo", fraOpcoes};
    ui::SuiteComboBox ucbFITipo{this, "ucbFITipo", fraOpcoes};
    ui::Label lblCondicaoTitulo{this, "lblCondicaoTitulo", fraOpcoes};
    ui::SuiteComboBox ucbFICondicaoTitulo{this, "ucbFICondicaoTitulo", fraOpcoes};
    ui::Label lblPeriodo{this, "lblPeriodo", fraOpcoes};
    ui::SuiteComboBox ucbFIPeriodo{this, "ucbFIPeriodo", fraOpcoes};
    ui::Label lblDataInicial{this, "lblDataInicial", fraOpcoes};
    ui::DateBox udpFIDataInicial{this, "udpFIDataInicial", fraOpcoes};
    ui::Label lblDataFinal{this, "lblDataFinal", fraOpcoes};
    ui::DateBox udpFIDataFinal{this, "udpFIDataFinal", fraOpcoes};

    ui::Frame fraPesquisa{this, "fraPesquisa"};
    ui::Label lblPesquisarPor{this, "lblPesquisarPor", fraPesquisa};
    ui::SuiteComboBox ucbFIPesquisarPor{this, "ucbFIPesquisarPor", fraPesquisa};
    ui::Label lblCampo{this, "lblCampo", fraPesquisa};
    ui::SuiteComboBox ucbFICampo{this, "ucbFICampo", fraPesquisa};
    ui::Label lblCriterio{this, "lblCriterio", fraPesquisa};
    ui::SuiteComboBox ucbFICriterio{this, "ucbFICriterio", fraPesquisa};
    ui::Label lblCondicao{this, "lblCondicao", fraPesquisa};
    ui::TextBox utxtFICondicao{this, "utxtFICondicao", fraPesquisa};
    ui::ListBox lblFIPesquisa{this, "lblFIPesquisa", fraPesquisa};

    ui::Frame ugbFiltrosContasReceber{this, "ugbFiltrosContasReceber"};
    ui::CheckBox chkFIpesquisanormal{this, "chkFIpesquisanormal", ugbFiltrosContasReceber};
    ui::CheckBox chkFItodasopcao{this, "chkFItodasopcao", ugbFiltrosContasReceber};
    ui::CheckBox chkFIapenasdevolucao{this, "chkFIapenasdevolucao", ugbFiltrosContasReceber};
    ui::CheckBox chkFIapenascredito{this, "chkFIapenascredito", ugbFiltrosContasReceber};
    ui::CheckBox chkFIapenasdescontado{this, "chkFIapenasdescontado", ugbFiltrosContasReceber};
    ui::CheckBox chkFIapenasvenda{this, "chkFIapenasvenda", ugbFiltrosContasReceber};
    ui::CheckBox chkFIapenastitulo{this, "chkFIapenastitulo", ugbFiltrosContasReceber};
    ui::CheckBox chkFIdescontados{this, "chkFIdescontados", ugbFiltrosContasReceber};
    ui::CheckBox chkFIendereco{this, "chkFIendereco", ugbFiltrosContasReceber};
    ui::CheckBox chkFIprev_inativa{this, "chkFIprev_inativa", ugbFiltrosContasReceber};
    ui::CheckBox chkFIcreditos{this, "chkFIcreditos", ugbFiltrosContasReceber};
    ui::CheckBox chkFIsubtrairliquidas{this, "chkFIsubtrairliquidas", ugbFiltrosContasReceber};
    ui::CheckBox chkFIobservacao{this, "chkFIobservacao", ugbFiltrosContasReceber};
    ui::CheckBox chkFIdadospagamento{this, "chkFIdadospagamento", ugbFiltrosContasReceber};
    ui::CheckBox chkFIbaixa_devolucao{this, "chkFIbaixa_devolucao", ugbFiltrosContasReceber};
    ui::CheckBox chkFIagrupamento_empresas{this, "chkFIagrupamento_empresas", ugbFiltrosContasReceber};
    ui::Label lblRelacaoPontoLocacao{this, "lblRelacaoPontoLocacao", ugbFiltrosContasReceber};
    ui::SuiteComboBox ucbFIRelacaoPontoLocacao{this, "ucbFIRelacaoPontoLocacao", ugbFiltrosContasReceber};

    ui::Frame ugbFiltrosContasPagar{this, "ugbFiltrosContasPagar"};
    ui::CheckBox uchkApenasFornecedores{this, "uchkApenasFornecedores", ugbFiltrosContasPagar};
    ui::CheckBox uchkApenasTransportadoras{this, "uchkApenasTransportadoras", ugbFiltrosContasPagar};
    ui::CheckBox uchkApenasFuncionarios{this, "uchkApenasFuncionarios", ugbFiltrosContasPagar};
    ui::CheckBox uchkApenasRecebiveis{this, "uchkApenasRecebiveis", ugbFiltrosContasPagar};
    ui::CheckBox uchkFIJuntarDataProrrogada{this, "uchkFIJuntarDataProrrogada", ugbFiltrosContasPagar};

    ui::CommandButton ubFIGerar{this, "ubFIGerar"};
    ui::CommandButton ubFILimpar{this, "ubFILimpar"};

    // 1 receivables, 2 payables.
    int Modo() const noexcept { return modo_; }
    // The kind of the last "Gerar" (0 before the first).
    int16_t TipoRelatorio() const noexcept { return eRelatorio_; }
    eConsultaCadastro TipoConsulta() const noexcept { return eConsulta_; }
    // The code list of a filter property ("Clientes", "Valores", ...).
    std::shared_ptr<rt::Collection> Lista(std::string_view propriedade) const;

    // The steps the screen is made of, public for the tests that drive one.
    void LimparTela();
    bool ValidaCampos();
    void VerificarVisualizacao();
    std::shared_ptr<cDPConsultasFinanceiro> ObterDPTela();
    void GerarRelatorio();
    bool RemoverGrupoProdutoDosFiltros();

protected:
    void Form_Load() override;

private:
    void EscolherContasReceber();
    void EscolherContasPagar();
    void EscolherModo(int modo);
    void PreenchePesquisa();
    void PreencheStatus();
    void PreencheVisualizacao();
    void PreenchePeriodo();
    void PreencheTipo();
    void PreencheRelacaoPontoLocacao();
    void DefinirPesquisa();
    void PreencherComboCampo();
    void PreencherComboCriterio();
    void DefinePeriodo();
    void DefineOpcoes();
    void DefineTipoRelatorio();
    void LimparColecao();
    void LimparChecks();
    void TratarFiltros(int opcao);
    void Referencia_Click();
    void CondicaoTitulo_Click();
    void Gerar();
    void Condicao_Enter();
    void Buscar();
    void BuscarValor();
    void PreencherList(const TipoPesquisa& tipo, const std::shared_ptr<rt::Collection>& cadastros);
    bool VerificarExistenciaColecao(const std::string& linha);
    void ExcluirFiltro(const std::string& linha);
    void Pesquisa_KeyDown(int& KeyCode);

    const TipoPesquisa* TipoAtual() const;
    ui::CheckBox* Opcao(int numero);
    std::shared_ptr<cIMapRelatoriosFinanceiro> ObterMapa();

    int modo_ = 1;
    int16_t eRelatorio_ = 0;
    eConsultaCadastro eConsulta_{};
    std::shared_ptr<rt::Collection> campos_;
    // The seventeen code lists, kept in a filter object of the screen's own;
    // each run's filter object is handed these very collections.
    std::shared_ptr<cDPConsultasFinanceiro> listas_;
    std::shared_ptr<cCrdMovimento> criador_;
    std::shared_ptr<cIMapRelatoriosFinanceiro> mapa_;
    std::shared_ptr<cCtrlConsultasCadastros> consultas_;
    // Selections the screen makes itself run no selection handler.
    int silencio_ = 0;
};

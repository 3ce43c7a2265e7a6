/*
 * Declares a form that owns its controls as members and keeps its working state in a few private
 * fields. The lookups turn typed codes into names, the search fills the grid from the shared
 * search object, and printing reads the grid's ticks together with that same object. Search and
 * printing therefore depend on each other through the object and the row IDs, not through
 * arguments.
 */
#pragma once
// The trade bill issuing screen: the store's open or settled receivables of
// a period of issue, due or payment date, narrowed to a customer, a
// document type and a carrier; the titles ticked in the grid (a running
// count and total) print in the grid's order as trade bills or promissory
// notes, in the chosen layout's modal preview. Nothing is written.

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <functional>
#include <memory>
#include <string>

// Names are enough here, as the header only holds or passes these types through shared_ptr.
class cCtrlRelEmissaoDuplicata;
class cDPCliente;
class cDPPortador;
class cDPTipoDocumento;
class dtoTelaEmissaoDuplicata;

class frmEmitirDuplicata : public ui::Form {
public:
    frmEmitirDuplicata();
    ~frmEmitirDuplicata() override;

    // The grid's columns.
    enum Coluna { ColID, ColSel, ColDocumento, ColNumero, ColCliente, ColEmissao, ColVencimento, ColPagamento, ColValor };

    ui::Label lblTitulo{this, "lblTitulo"};
    // Declared before the controls placed inside it, since members are built in declaration order
    // and each of those receives this frame.
    ui::Frame ugbFiltros{this, "ugbFiltros"};
    ui::Label lblPeriodoInicial{this, "lblPeriodoInicial", ugbFiltros};
    ui::DateBox utxtPeriodoInicial{this, "utxtPeriodoInicial", ugbFiltros};
    ui::Label lblPeriodoFinal{this, "lblPeriodoFinal", ugbFiltros};
    ui::DateBox utxtPeriodoFinal{this, "utxtPeriodoFinal", ugbFiltros};
    ui::Label lblReceberPagar{this, "lblReceberPagar", ugbFiltros};
    ui::SuiteComboBox ucbReceberPagar{this, "ucbReceberPagar", ugbFiltros};
    ui::Label lblEmissaoVencimentoPagos{this, "lblEmissaoVencimentoPagos", ugbFiltros};
    ui::SuiteComboBox ucbEmissaoVencimentoPagos{this, "ucbEmissaoVencimentoPagos", ugbFiltros};
    ui::Label lblFormato{this, "lblFormato", ugbFiltros};
    ui::SuiteComboBox ucbFormato{this, "ucbFormato", ugbFiltros};
    ui::Label lblPessoa{this, "lblPessoa", ugbFiltros};
    ui::TextBox utxtCodigoPessoa{this, "utxtCodigoPessoa", ugbFiltros};
    ui::TextBox utxtPessoaNome{this, "utxtPessoaNome", ugbFiltros};
    ui::Label lblDocumento{this, "lblDocumento", ugbFiltros};
    ui::TextBox utxtCodigoDocumento{this, "utxtCodigoDocumento", ugbFiltros};
    ui::TextBox utxtTipoDocumento{this, "utxtTipoDocumento", ugbFiltros};
    ui::Label lblPortador{this, "lblPortador", ugbFiltros};
    ui::TextBox utxtCodigoPortador{this, "utxtCodigoPortador", ugbFiltros};
    ui::TextBox utxtPortador{this, "utxtPortador", ugbFiltros};
    ui::Grid ufgListagemClientes{this, "ufgListagemClientes", ui::GridFamily::Data};
    ui::CommandButton ubSelecionaTodos{this, "ubSelecionaTodos"};
    ui::Label lblQuantidade{this, "lblQuantidade"};
    ui::TextBox utxtQuantidade{this, "utxtQuantidade"};
    ui::Label lblTotal{this, "lblTotal"};
    ui::TextBox utxtTotal{this, "utxtTotal"};
    // Must likewise come before the buttons and key captions that are built on it.
    ui::Frame ugbImprimir{this, "ugbImprimir"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", ugbImprimir};
    ui::CommandButton ubImprimir{this, "ubImprimir", ugbImprimir};
    ui::CommandButton ubCancelar{this, "ubCancelar", ugbImprimir};
    ui::CommandButton ubSair{this, "ubSair", ugbImprimir};
    ui::Label lblF1{this, "lblF1", ugbImprimir};
    ui::Label lblF2{this, "lblF2", ugbImprimir};
    ui::Label lblF3{this, "lblF3", ugbImprimir};
    ui::Label lblF4{this, "lblF4", ugbImprimir};

protected:
    // The events run in pairs: a key goes down through the function keys, and its release moves
    // the focus unless a refused code holds it.
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

private:
    void preencheucbReceberPagar();
    void preencheucbEmissaoVencimentoPagos();
    void PreencheComboFormato();
    void ucbReceberPagar_Change();
    void ucbEmissaoVencimentoPagos_Change();

    // Each Pesquisar method obtains a record and gives it to its Preencher partner, which accepts
    // null and then clears both boxes.
    void PesquisarPessoaCliente();
    void PreencherPessoaCliente(const std::shared_ptr<cDPCliente>& cliente);
    void PesquisarTipoDocumento();
    void PreencherTipoDocumento(const std::shared_ptr<cDPTipoDocumento>& tipo);
    void PesquisarPortador();
    void PreencherPortador(const std::shared_ptr<cDPPortador>& portador);

    void pesquisa();
    // False means the search must not run.
    bool PreencheObjetoPesquisa();
    void PreencherGradeDuplicataClientes();
    void LimpaGrade();

    bool Marcada(int linha) const;
    // Adds to what the boxes already show, so a full count starts with ZeraTotais.
    void SomaLinha(int linha);
    void ZeraTotais();
    void ufgListagemClientes_ColumnClick();
    void ubSelecionaTodos_Click();
    void SelecionaTodosGrade();

    void imprimirDuplicata();
    void limpaCampos();

    void Protege(const char* procedimento, const std::function<void()>& corpo);
    // Use these two instead of the fields below, which are null until first use and again after
    // the form unloads.
    std::shared_ptr<dtoTelaEmissaoDuplicata> Pesquisa();
    std::shared_ptr<cCtrlRelEmissaoDuplicata> Controlador();

    // Also holds the titles of the last search, which printing takes its records from.
    std::shared_ptr<dtoTelaEmissaoDuplicata> pesquisa_;
    std::shared_ptr<cCtrlRelEmissaoDuplicata> controlador_;
    // The direction of the last tick-all click, set by ubSelecionaTodos_Click just before
    // SelecionaTodosGrade applies it to every row.
    bool selecionaTodos_ = false;
    // A lookup code refused on Enter: the key's release leaves the focus on
    // its box instead of moving on.
    bool ficaNaCaixa_ = false;
    // Filled once in the constructor and consulted on every key press in Form_KeyDown.
    ui::FunctionKeys teclas_;
};

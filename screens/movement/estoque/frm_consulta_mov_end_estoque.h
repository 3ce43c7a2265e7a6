#pragma once
// The movements of the stock addresses in a period, filtered by document
// number (compared with the document of the kind chosen), address, product
// and group: one row per movement with its signed quantity, the totals of
// entries and exits, and the printout of the rows with the period they
// were searched for.

#include <screens/movement/estoque/JanelaEstoque.h>
#include <screens/movement/estoque/FiltrosEnderecoEstoque.h>

#include <ui/Controls.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <memory>
#include <string>

class cCtrlConsultaMovEndEstoque;
class cDPParametrosSistema;
namespace rt {
class Collection;
}

class frm_consulta_mov_end_estoque : public janela_estoque::DialogoEstoque {
public:
    frm_consulta_mov_end_estoque();
    ~frm_consulta_mov_end_estoque() override;

    ui::Label lblTela{this, "lblTela"};
    ui::Label lblPeriodo{this, "lblPeriodo"};
    ui::DateBox udpDataInicial{this, "udpDataInicial"};
    ui::DateBox udpDataFinal{this, "udpDataFinal"};
    ui::Label lblNDocumento{this, "lblNDocumento"};
    ui::TextBox utxtNDocumento{this, "utxtNDocumento"};
    ui::Label lblTipoMovimentacao{this, "lblTipoMovimentacao"};
    ui::ComboBox ucbTipoMovimentacao{this, "ucbTipoMovimentacao"};
    ui::Label lblEnderecoEstoque{this, "lblEnderecoEstoque"};
    ui::TextBox utxtCodigoEnderecoEstoque{this, "utxtCodigoEnderecoEstoque"};
    ui::TextBox utxtDescricaoEnderecoEstoque{this, "utxtDescricaoEnderecoEstoque"};
    ui::Label lblProduto{this, "lblProduto"};
    ui::TextBox utxtCodigoProduto{this, "utxtCodigoProduto"};
    ui::TextBox utxtDescricaoProduto{this, "utxtDescricaoProduto"};
    ui::Label lblGrupoProduto{this, "lblGrupoProduto"};
    ui::TextBox utxtCodigoGrupoProduto{this, "utxtCodigoGrupoProduto"};
    ui::TextBox utxtDescricaoGrupoProduto{this, "utxtDescricaoGrupoProduto"};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Data};
    ui::Label lblTotalEntrada{this, "lblTotalEntrada"};
    ui::TextBox utxtTotalEntrada{this, "utxtTotalEntrada"};
    ui::Label lblTotalSaida{this, "lblTotalSaida"};
    ui::TextBox utxtTotalSaida{this, "utxtTotalSaida"};
    ui::Label lblSaldoFinal{this, "lblSaldoFinal"};
    ui::TextBox utxtSaldoFinal{this, "utxtSaldoFinal"};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", ugbPainel};
    ui::CommandButton ubImprimir{this, "ubImprimir", ugbPainel};
    ui::CommandButton ubSair{this, "ubSair", ugbPainel};
    ui::Label lblTeclaPesquisar{this, "lblTeclaPesquisar", ugbPainel};
    ui::Label lblTeclaImprimir{this, "lblTeclaImprimir", ugbPainel};
    ui::Label lblTeclaSair{this, "lblTeclaSair", ugbPainel};

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool FicaNoCampo(int KeyCode) override;

private:
    cCtrlConsultaMovEndEstoque& Controlador();
    std::string Origem(const char* procedimento) const;
    std::shared_ptr<cDPFiltrosEnderecoEstoque> ObterDPFiltros() const;
    void PreencherGrade();
    void Imprimir();

    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::unique_ptr<cCtrlConsultaMovEndEstoque> ctrl_;
    // The last search's rows and the period they were searched for.
    std::shared_ptr<rt::Collection> registros_;
    std::string dataInicialPesquisa_, dataFinalPesquisa_;
    FiltrosEnderecoEstoque filtros_;
};

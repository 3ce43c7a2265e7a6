#pragma once
// Compares each product's stored balance at each stock address with the
// total of its address movements and brings the balances that differ to
// that total. The update sends the pairs the last search found, with their
// exact difference, and changes a balance only while it is still the one
// the search read.

#include <screens/movement/estoque/JanelaEstoque.h>
#include <screens/movement/estoque/FiltrosEnderecoEstoque.h>

#include <ui/Controls.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <memory>
#include <string>

class cCtrlConsultaSalEndEstoque;
class cDPParametrosSistema;
namespace rt {
class Collection;
}

class frm_processa_endereco_estoque : public janela_estoque::DialogoEstoque {
public:
    frm_processa_endereco_estoque();
    ~frm_processa_endereco_estoque() override;

    ui::Label lblTela{this, "lblTela"};
    ui::Label lblGrupoProduto{this, "lblGrupoProduto"};
    ui::TextBox utxtCodigoGrupoProduto{this, "utxtCodigoGrupoProduto"};
    ui::TextBox utxtDescricaoGrupoProduto{this, "utxtDescricaoGrupoProduto"};
    ui::Label lblProduto{this, "lblProduto"};
    ui::TextBox utxtCodigoProduto{this, "utxtCodigoProduto"};
    ui::TextBox utxtDescricaoProduto{this, "utxtDescricaoProduto"};
    ui::Label lblEnderecoEstoque{this, "lblEnderecoEstoque"};
    ui::TextBox utxtCodigoEnderecoEstoque{this, "utxtCodigoEnderecoEstoque"};
    ui::TextBox utxtDescricaoEnderecoEstoque{this, "utxtDescricaoEnderecoEstoque"};
    ui::Grid ufgGradeItens{this, "ufgGradeItens", ui::GridFamily::Data};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", ugbPainel};
    ui::CommandButton ubAtualizarSaldoEndereco{this, "ubAtualizarSaldoEndereco", ugbPainel};
    ui::CommandButton ubSair{this, "ubSair", ugbPainel};
    ui::Label lblTeclaPesquisar{this, "lblTeclaPesquisar", ugbPainel};
    ui::Label lblTeclaAtualizar{this, "lblTeclaAtualizar", ugbPainel};
    ui::Label lblTeclaSair{this, "lblTeclaSair", ugbPainel};

    // Brings every pair of the last search whose difference is not zero to
    // its movement total; true when the controller did.
    bool AtualizarSaldoEndereco();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool FicaNoCampo(int KeyCode) override;

private:
    cCtrlConsultaSalEndEstoque& Controlador();
    std::string Origem(const char* procedimento) const;
    void PreencherGradeItens();
    // The pairs of the last search with a difference (all of them when
    // soComDiferenca is false), under their ChaveColecao.
    std::shared_ptr<rt::Collection> ObterColecaoDtoEnderecoEstoqueProc(bool soComDiferenca) const;

    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::unique_ptr<cCtrlConsultaSalEndEstoque> ctrl_;
    std::shared_ptr<rt::Collection> itens_;  // the last search's pairs
    FiltrosEnderecoEstoque filtros_;
};

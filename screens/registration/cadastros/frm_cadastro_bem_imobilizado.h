#pragma once
// The fixed assets (function-key frame, enabled variant): an asset of a
// product, a main asset ("Bem") or a component of one ("Componente"), booked
// to a ledger account and depreciated over a number of instalments. The
// three code boxes (product, main asset, account) find their description by
// the exact code, or through the generic lookup when left empty.
// cCtrlBemImobilizado checks, saves and deletes; the screen shows its message.

#include <screens/registration/frame/CodigoComNome.h>
#include <screens/registration/frame/cTelaCadastroTeclas.h>

#include <core/Enumeracoes.h>

#include <memory>
#include <string>

class cCtrlBemImobilizado;
class cDPRetornoConsulta;

class frm_cadastro_bem_imobilizado : public cTelaCadastroTeclas {
public:
    frm_cadastro_bem_imobilizado();
    ~frm_cadastro_bem_imobilizado() override;

    ui::Label lblCodigo{this, "lblCodigo"};
    ui::TextBox utxtCodigo{this, "utxtCodigo"};
    ui::Label lblProduto{this, "lblProduto"};
    ui::TextBox utxtCodigoProduto{this, "utxtCodigoProduto"};
    ui::TextBox utxtDescricaoProduto{this, "utxtDescricaoProduto"};
    ui::Label lblTipoMercadoria{this, "lblTipoMercadoria"};
    ui::SuiteComboBox ucbTipoMercadoria{this, "ucbTipoMercadoria"};
    ui::Label lblDescricao{this, "lblDescricao"};
    ui::TextBox utxtDescricao{this, "utxtDescricao"};
    ui::Label lblBemPrincipal{this, "lblBemPrincipal"};
    ui::TextBox utxtCodigoBemPrincipal{this, "utxtCodigoBemPrincipal"};
    ui::TextBox utxtDescricaoBemPrincipal{this, "utxtDescricaoBemPrincipal"};
    ui::Label lblConta{this, "lblConta"};
    ui::TextBox utxtCodigoConta{this, "utxtCodigoConta"};
    ui::TextBox utxtDescricaoConta{this, "utxtDescricaoConta"};
    ui::Label lblNumeroParcelas{this, "lblNumeroParcelas"};
    ui::TextBox utxtNumeroParcelas{this, "utxtNumeroParcelas"};

protected:
    void Pesquisar() override;
    void Inserir() override;
    void Alterar() override;
    void Excluir() override;
    void Cancelar() override;
    void Salvar() override;
    void AoAlternarEdicao(bool editando) override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    using Busca = std::shared_ptr<cDPRetornoConsulta> (cCtrlBemImobilizado::*)(const std::string&);

    cCtrlBemImobilizado& Controlador();
    bool Componente() const;
    void ucbTipoMercadoria_Click();
    // A code box's description: by the exact code, or the generic lookup of
    // its kind for an empty box; a code found replaces the typed one.
    // Whether one was found.
    bool BuscaCodigo(ui::TextBox& codigo, ui::TextBox& descricao, eConsultaCadastro tipo, Busca busca);
    void BuscarProduto();
    void BuscarBemPrincipal();
    void BuscarConta();
    void LimparCampos();

    std::unique_ptr<cCtrlBemImobilizado> ctrl_;
    // A product, main asset or account typed and not looked up is looked up
    // before the save.
    bool ProcuraProduto();
    bool ProcuraBemPrincipal();
    bool ProcuraConta();
    CodigoComNome produto_{*this, utxtCodigoProduto, utxtDescricaoProduto, [this] { return ProcuraProduto(); },
                           "Código do Produto não cadastrado!"};
    CodigoComNome principal_{*this, utxtCodigoBemPrincipal, utxtDescricaoBemPrincipal,
                             [this] { return ProcuraBemPrincipal(); }, "Código do Bem Principal não cadastrado!"};
    CodigoComNome conta_{*this, utxtCodigoConta, utxtDescricaoConta, [this] { return ProcuraConta(); },
                         "Código da Conta não cadastrada!"};
};

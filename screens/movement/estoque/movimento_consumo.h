#pragma once
// An own-consumption movement: products of kind consumption the store takes
// out of its own stock, under one header (emission date, responsible user,
// observation). Opened modally by its search, empty to enter a new movement
// (insert mode) or showing a stored one (view mode), which can be printed
// again or deleted but not changed. The save takes each quantity out of
// stock and prints the slip; the delete puts the quantities back.

#include <screens/movement/FacesTelas.h>
#include <screens/registration/frame/CodigoComNome.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <memory>
#include <string>

class cCtrlMovimentacaoConsumo;
class cDPEmpresas;
class cDPUsuario;

namespace rt {
class Collection;
}

class movimento_consumo : public face::movimento_consumo {
public:
    movimento_consumo();
    ~movimento_consumo() override;

    ui::ImageList imgToolbar{this, "imgToolbar"};
    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Frame fraIdentificacao{this, "fraIdentificacao"};
    ui::Label lblMovimento{this, "lblMovimento", fraIdentificacao};
    ui::Label lblResponsavel{this, "lblResponsavel", fraIdentificacao};
    ui::TextBox txt_codigoResponsavel{this, "txt_codigoResponsavel", fraIdentificacao};
    ui::TextBox txt_nomeResponsavel{this, "txt_nomeResponsavel", fraIdentificacao};
    ui::Label lblDataEmissao{this, "lblDataEmissao", fraIdentificacao};
    ui::MaskEdBox msk_dataEmissao{this, "msk_dataEmissao", fraIdentificacao};
    ui::Label lblObservacoes{this, "lblObservacoes", fraIdentificacao};
    ui::TextBox txt_observacoes{this, "txt_observacoes", fraIdentificacao};
    ui::Frame fraItens{this, "fraItens"};
    ui::Label lblProduto{this, "lblProduto", fraItens};
    ui::TextBox txt_codigoProduto{this, "txt_codigoProduto", fraItens};
    ui::TextBox txt_nomeProduto{this, "txt_nomeProduto", fraItens};
    ui::Label lblUnidade{this, "lblUnidade", fraItens};
    ui::TextBox txt_unidade{this, "txt_unidade", fraItens};
    ui::Label lblQuantidade{this, "lblQuantidade", fraItens};
    ui::TextBox txt_quantidade{this, "txt_quantidade", fraItens};
    ui::Label lbl_informacaoQuantidade{this, "lbl_informacaoQuantidade", fraItens};
    ui::CommandButton cmd_lancar{this, "cmd_lancar", fraItens};
    ui::Grid gradeProdutos{this, "gradeProdutos", ui::GridFamily::List};

    void ativaControles(bool bolAtivar);
    void mudaCorCampo(ui::Control& Campo, bool bolfoco);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlMovimentacaoConsumo& Controlador();
    void Toolbar1_ButtonClick(const ui::ToolbarButton& botao);
    void formataGradeProdutos();
    void preencheUsuario();
    void carregaMovimento(int32_t identificador);
    void preencheGradeProdutos(const std::shared_ptr<rt::Collection>& itens, int primeiraLinha, bool limpa);
    // Whether the code typed names a consumption product (it then fills the
    // product's boxes).
    bool localizaProduto();
    void txt_quantidade_KeyPress(int& KeyAscii);
    void lancaProdutoNaGrade();
    bool verificaIntegridadeItem();
    bool verificaProdutoJaLancado();
    void limpaCamposProduto();
    bool validaMovimento();
    std::shared_ptr<cDPMovimentacaoConsumo> preencheObjeto();
    std::shared_ptr<rt::Collection> preencheColecaoItens();
    void salvaMovimento();
    void excluiMovimento();
    void imprimeMovimento(std::shared_ptr<cDPMovimentacaoConsumo>& movimento, bool bolTipoImpressao);
    void limpaTela();

    std::unique_ptr<cCtrlMovimentacaoConsumo> ctrl_;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPUsuario> usuario_;
    std::string encontrado_;  // the code of the consumption product found last
    // A product typed and not looked up is looked up before it is launched.
    CodigoComNome produto_{*this, txt_codigoProduto, txt_nomeProduto, [this] { return localizaProduto(); }};
};

#pragma once
// The layout of a supplier's traceability file: the file type (delimited,
// fixed width or mixed), the separator, the length of a valid line and the
// fields with their order number or positions. The grid is the working copy
// of the fields; nothing is stored before "Salvar", and a saved layout is
// read back so its fields show their keys. F1 to F5 press the panel's
// buttons; Enter moves along the entry, past the boxes the file type
// disables.

#include <screens/registration/frame/CodigoComNome.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <rt/Collection.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

class cCtrlImportacaoRastLayout;
class cDPLayoutImportacaoRast;
class cDPRetorno;

class cadastro_layout_importacao_rastreabilidade : public ui::Form {
public:
    cadastro_layout_importacao_rastreabilidade();
    ~cadastro_layout_importacao_rastreabilidade() override;

    ui::Frame fraCabecalho{this, "fraCabecalho"};
    ui::Label lblTitulo{this, "lblTitulo", fraCabecalho};
    ui::Frame fraPrincipal{this, "fraPrincipal"};
    ui::Label lblIdentificadorLayout{this, "lblIdentificadorLayout", fraPrincipal};
    ui::TextBox utxtIdentificadorLayout{this, "utxtIdentificadorLayout", fraPrincipal};
    ui::Label lblFornecedor{this, "lblFornecedor", fraPrincipal};
    ui::TextBox utxtCodigoFornecedor{this, "utxtCodigoFornecedor", fraPrincipal};
    ui::TextBox utxt_NomeFornecedor{this, "utxt_NomeFornecedor", fraPrincipal};
    ui::Label lblTipoArquivo{this, "lblTipoArquivo", fraPrincipal};
    ui::ComboBox ucboTipoArquivo{this, "ucboTipoArquivo", fraPrincipal};
    ui::Label lblSeparador{this, "lblSeparador", fraPrincipal};
    ui::TextBox utxtSeparador{this, "utxtSeparador", fraPrincipal};
    ui::Label lblTamanhoLinhaValida{this, "lblTamanhoLinhaValida", fraPrincipal};
    ui::TextBox utxtTamanhoLinhaValida{this, "utxtTamanhoLinhaValida", fraPrincipal};
    ui::Frame fraCampo{this, "fraCampo", fraPrincipal};
    ui::ComboBox ucboTipoCampo{this, "ucboTipoCampo", fraCampo};
    ui::Label lblNumeroOrdem{this, "lblNumeroOrdem", fraCampo};
    ui::TextBox utxtNumeroOrdem{this, "utxtNumeroOrdem", fraCampo};
    ui::Label lblPosicaoInicial{this, "lblPosicaoInicial", fraCampo};
    ui::TextBox utxtPosicaoInicial{this, "utxtPosicaoInicial", fraCampo};
    ui::Label lblPosicaoFinal{this, "lblPosicaoFinal", fraCampo};
    ui::TextBox utxtPosicaoFinal{this, "utxtPosicaoFinal", fraCampo};
    ui::CommandButton ubtAdicionarCampo{this, "ubtAdicionarCampo", fraCampo};
    ui::Grid uGradeCampos{this, "uGradeCampos", ui::GridFamily::Data, fraPrincipal};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", ugbPainel};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::CommandButton ubtLimpar{this, "ubtLimpar", ugbPainel};
    ui::CommandButton ubExcluir{this, "ubExcluir", ugbPainel};
    ui::CommandButton ubtSair{this, "ubtSair", ugbPainel};
    ui::Label lblF1{this, "lblF1", ugbPainel};
    ui::Label lblF2{this, "lblF2", ugbPainel};
    ui::Label lblF3{this, "lblF3", ugbPainel};
    ui::Label lblF4{this, "lblF4", ugbPainel};
    ui::Label lblF5{this, "lblF5", ugbPainel};

    // The grid's columns.
    enum Coluna { kSel, kId, kCodigoCampo, kNomeCampo, kNumeroOrdem, kPosicaoInicial, kPosicaoFinal };

    void PreencherTela(const cDPLayoutImportacaoRast& layout);
    void PreencherGradeCampos(const std::shared_ptr<rt::Collection>& campos);
    std::shared_ptr<cDPLayoutImportacaoRast> PreencherObjetoLayoutDaTela();
    std::shared_ptr<rt::Collection> ObterColecaoCamposDaTela();
    bool ValidarCampos();
    // The field kind checked against the entry's initial position and the
    // grid's other rows (linhaIgnorada: the row being edited, or -1).
    std::shared_ptr<cDPRetorno> ValidarAdicaoCampo(int32_t tipoCampo, int linhaIgnorada);
    void Pesquisar(int32_t lngIdentificador);
    void Salvar();
    void Excluir();
    void LimparTela();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const { return FormName() + " - " + rotina; }
    cCtrlImportacaoRastLayout& Ctrl();
    void PreencherComboTipoArquivo();
    void PreencherComboTipoCampo();
    void ucboTipoArquivo_ListIndexChange();
    void utxtCodigoFornecedor_KeyPress(int& KeyAscii);
    // The supplier's lookup as Enter runs it (an empty box or 0 opens the
    // picker), without moving the focus; whether the box names a supplier.
    bool BuscaFornecedor();
    void ubtAdicionarCampo_Click();
    void uGradeCampos_AfterEdit(int linha, int coluna, std::string& texto, bool& Cancel);
    bool Delimitado() const;
    // Enter in de: the focus goes to the first of the boxes that can take it.
    static void AvancaCom(ui::Control& de, std::initializer_list<ui::Control*> para);

    bool aberta_ = false;
    std::unique_ptr<cCtrlImportacaoRastLayout> ctrl_;
    ui::FunctionKeys teclas_;
    // The layout's supplier is the box's, looked up.
    CodigoComNome fornecedor_{*this, utxtCodigoFornecedor, utxt_NomeFornecedor, [this] { return BuscaFornecedor(); },
                              "Fornecedor inválido!"};
};

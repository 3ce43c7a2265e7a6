#pragma once
// What the commission registration screens (participant function,
// participant group, definition) share: the footer-panel look with its
// title, the panel's buttons with their key labels, the keys acting as the
// buttons above them, the first activation, capitals in the text boxes,
// the commission controller, the errors reported as "<screen> - <routine>"
// and the seller lookup of the group and definition screens.
//
//     class cadastro_comissao_x : public cTelaComissao {
//         cadastro_comissao_x() : cTelaComissao("cadastro_comissao_x", "Título", Painel::ComPesquisa, 6000, 1500) {}
//         void PrimeiraAtivacao() override;  // once per opening
//         void Salvar() override; void LimparTela() override; void Pesquisar() override;
//     };

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class cCtrlCadastroComissao;

class cTelaComissao : public ui::Form {
public:
    ~cTelaComissao() override;

    ui::Frame fraCabecalho{this, "fraCabecalho"};
    ui::Label lblTitulo{this, "lblTitulo", fraCabecalho};
    ui::Frame fraPrincipal{this, "fraPrincipal"};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubtPesquisar{this, "ubtPesquisar", ugbPainel};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::CommandButton ubtLimpar{this, "ubtLimpar", ugbPainel};
    ui::CommandButton ubtSair{this, "ubtSair", ugbPainel};
    ui::Label lblF1{this, "lblF1", ugbPainel};
    ui::Label lblF2{this, "lblF2", ugbPainel};
    ui::Label lblF3{this, "lblF3", ugbPainel};
    ui::Label lblF4{this, "lblF4", ugbPainel};

    // The seller chosen by its code, or in the generic lookup of sellers for
    // a code of 0 or less, written into the two boxes when its code is above
    // 0; otherwise the boxes stay as they are. Errors are reported under
    // the origin given. Whether a seller was found.
    static bool ConsultarVendedor(int32_t lngId, ui::TextBox& codigo, ui::TextBox& nome,
                                  const char* origem = "cadastro_comissao_grupo_participante - ConsultarVendedor");
    // The seller box looked up through ConsultarVendedor, as its Enter does.
    static bool ConsultarVendedorDaCaixa(ui::TextBox& codigo, ui::TextBox& nome, std::string_view campo,
                                         const char* origem = "cadastro_comissao_grupo_participante - ConsultarVendedor");

    // The box as a 32-bit code for a lookup: 0 when it is no number; a
    // number past 32 bits is refused naming the box (nome) with the focus
    // back on it, and nothing comes back: the caller looks nothing up.
    static std::optional<int32_t> CodigoDaCaixa(ui::TextBox& caixa, std::string_view nome);

protected:
    // With "Pesquisar" the panel reads Pesquisar (F1), Salvar (F2), Limpar
    // (F3), Sair (F4); without it Salvar (F1), Limpar (F2), Sair (F3).
    enum class Painel { ComPesquisa, SemPesquisa };
    cTelaComissao(const char* nome, const char* titulo, Painel painel, int largura, int altura);

    virtual void PrimeiraAtivacao() = 0;
    virtual void Salvar() = 0;
    virtual void LimparTela() = 0;
    virtual void Pesquisar() {}

    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    std::string Origem(const char* rotina) const { return FormName() + " - " + rotina; }
    cCtrlCadastroComissao& Ctrl();
    // Capitals, as every text box of these screens keeps.
    static void Maiusculas(std::initializer_list<ui::TextBox*> caixas);
    // Numbers only, right-aligned.
    static void Numericas(std::initializer_list<ui::TextBox*> caixas);

private:
    bool aberta_ = false;
    std::unique_ptr<cCtrlCadastroComissao> ctrl_;
    ui::FunctionKeys teclas_;
};

#pragma once
// The card terminals (POS) of the store with the acquirer that serves each,
// through cCtrlCadastroPOS, which checks, asks and reports; opened by the
// terminal lookup for a new terminal (code 0) or a stored one.
//
//     auto tela = ui::New<cadastro_pos>();
//     tela->lngCodigo = 4;                  // shown once, at the next activation
//     tela->Show(ui::Modality::Modal);
//
// The acquirer code box takes digits only, so a code that is no number
// never reaches the save; an empty box is a terminal without acquirer (0).
// A code typed and left without Enter is looked up at the save, as Enter
// does: one that names no acquirer is refused, nothing stored.

#include <screens/registration/frame/CodigoComNome.h>
#include <screens/registration/frame/cTelaCadastroBarra.h>

#include <rt/Collection.h>

#include <cstdint>
#include <memory>

class cCtrlCadastroPOS;
class cDPEmpresas;
class dtoCadastroPOS;

class cadastro_pos : public cTelaCadastroBarra {
public:
    cadastro_pos();
    ~cadastro_pos() override;

    int32_t lngCodigo = 0;

    ui::Frame fra_dados{this, "fra_dados"};
    ui::Label lbl_codigo{this, "lbl_codigo", fra_dados};
    ui::Label lbl_descricao{this, "lbl_descricao", fra_dados};
    ui::TextBox txt_codigo{this, "txt_codigo", fra_dados};
    ui::TextBox txt_descricao{this, "txt_descricao", fra_dados};
    ui::Label lbl_localizacao{this, "lbl_localizacao", fra_dados};
    ui::TextBox txt_localizacao{this, "txt_localizacao", fra_dados};
    ui::Label lbl_numeroserie{this, "lbl_numeroserie", fra_dados};
    ui::TextBox txt_numeroserie{this, "txt_numeroserie", fra_dados};
    ui::Label lbl_credenciadora{this, "lbl_credenciadora", fra_dados};
    ui::TextBox txtcodigocredenciadora{this, "txtcodigocredenciadora", fra_dados};
    ui::TextBox txtcredenciadora{this, "txtcredenciadora", fra_dados};
    ui::CheckBox chk_inativo{this, "chk_inativo", fra_dados};

    // True while a stored terminal is shown.
    bool Alterando() const;

    void Excluir() override;
    void Salvar() override;
    void LimpaTela() override;

protected:
    void AoAtivar() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    cCtrlCadastroPOS& Controlador();
    void PreencheDtoTela();
    void PreencheObjeto();
    void AtualizaTela(const std::shared_ptr<rt::Collection>& colecao);
    // The acquirer of the code box, as Enter runs it: whether it names one.
    bool BuscaCredenciadora();

    std::unique_ptr<cCtrlCadastroPOS> ctrl_;
    std::shared_ptr<dtoCadastroPOS> pedido_;
    std::shared_ptr<cDPEmpresas> empresa_;
    CodigoComNome credenciadora_{*this, txtcodigocredenciadora, txtcredenciadora, [this] { return BuscaCredenciadora(); }};
};

#pragma once
// A seal authorization: its code, date and numbered range, stored with one
// seal per number through cCtrlTelaCadastroLacre; or, opened on a stored
// authorization, shown for deletion, which the controller refuses while any
// of its seals is in use or in a technician's hands.
//
// The range follows the first number and the quantity: the quantity must be
// a whole number above 0 and the save writes the last number from them, so
// the stored authorization always says what its seals are. After a save
// "Salvar" stays disabled until "Limpar Tela", so a second click cannot
// store the same batch again.
//
//     auto tela = ui::New<cadastro_lacre>();
//     tela->DPAutorizacao = autorizacao;   // with bolExcluir: the deletion view
//     tela->bolExcluir = true;
//     tela->Show(ui::Modality::Modal);

#include <rt/Currency.h>
#include <ui/Controls.h>
#include <ui/Form.h>

#include <memory>
#include <optional>

class cCtrlTelaCadastroLacre;
class cDPAutorizacaoLacre;

class cadastro_lacre : public ui::Form {
public:
    cadastro_lacre();
    ~cadastro_lacre() override;

    bool bolExcluir = false;
    std::shared_ptr<cDPAutorizacaoLacre> DPAutorizacao;

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Frame fra_dados{this, "fra_dados"};
    ui::Label lbl_identificador{this, "lbl_identificador", fra_dados};
    ui::TextBox txt_identificador{this, "txt_identificador", fra_dados};
    ui::Label lbl_codigoAutorizacao{this, "lbl_codigoAutorizacao", fra_dados};
    ui::TextBox txt_codigoAutorizacao{this, "txt_codigoAutorizacao", fra_dados};
    ui::Label lbl_dataEmissao{this, "lbl_dataEmissao", fra_dados};
    ui::MaskEdBox msk_dataEmissao{this, "msk_dataEmissao", fra_dados};
    ui::Label lbl_lacreInicial{this, "lbl_lacreInicial", fra_dados};
    ui::TextBox txt_lacreInicial{this, "txt_lacreInicial", fra_dados};
    ui::Label lbl_quantidade{this, "lbl_quantidade", fra_dados};
    ui::TextBox txt_quantidade{this, "txt_quantidade", fra_dados};
    ui::Label lbl_lacreFinal{this, "lbl_lacreFinal", fra_dados};
    ui::TextBox txt_lacreFinal{this, "txt_lacreFinal", fra_dados};

    // The record routines.
    void limpaTela();
    void preencheTelaParaExclusao();
    bool ValidaCampos();
    bool salvar();
    bool Excluir();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlTelaCadastroLacre& Controlador();
    std::shared_ptr<cDPAutorizacaoLacre> preencheObjetoLacre();
    void preencheColecaoLacre(cDPAutorizacaoLacre& autorizacao);
    void mudaCorCampo(ui::Control& campo, bool bolFoco);
    void CalculaNumeroFinal();
    void FormataQuantidade();
    // The quantity as a whole number above 0, or 0 when it is none.
    int32_t QuantidadeInteira() const;
    std::optional<rt::Currency> QuantidadeDigitada() const;
    void Botoes(bool bolExclusao);

    std::unique_ptr<cCtrlTelaCadastroLacre> ctrl_;
};

#pragma once
// The product lines, each tied to a product sub-group, through
// cCtrlCadLinhaProduto, which checks, asks and reports. Opened by the
// product-line lookup (lngCodigo: the line to show, 0 for a new one) and by
// the registration display.
//
//     auto tela = ui::New<cadastro_linha_produto>();
//     tela->lngCodigo = 2;
//     tela->Show(ui::Modality::Modal);

#include <screens/registration/frame/CodigoComNome.h>
#include <screens/registration/frame/cTelaCadastroBarra.h>

#include <cstdint>
#include <memory>

class cCtrlCadLinhaProduto;
class cDPEmpresas;
class cDPParametrosSistema;
class dtoTelaLinhaProduto;

class cadastro_linha_produto : public cTelaCadastroBarra {
public:
    cadastro_linha_produto();
    ~cadastro_linha_produto() override;

    int32_t lngCodigo = 0;

    ui::Frame fra_grupo{this, "fra_grupo"};
    ui::Label lbl_grupo{this, "lbl_grupo", fra_grupo};
    ui::TextBox txt_codigo_grupo{this, "txt_codigo_grupo", fra_grupo};
    ui::CommandButton cmd_buscagrupo{this, "cmd_buscagrupo", fra_grupo};
    ui::Label lbl_nome_grupo{this, "lbl_nome_grupo", fra_grupo};
    ui::Frame fra_dados{this, "fra_dados"};
    ui::Label lbl_codigo{this, "lbl_codigo", fra_dados};
    ui::Label lbl_descricao{this, "lbl_descricao", fra_dados};
    ui::TextBox txt_codigo{this, "txt_codigo", fra_dados};
    ui::TextBox txt_descricao{this, "txt_descricao", fra_dados};
    ui::CheckBox chk_inativo{this, "chk_inativo", fra_dados};

    // True while a stored line is shown.
    bool Alterando() const;

    void Excluir() override;
    void Salvar() override;
    void LimpaTela() override;

protected:
    void AoAtivar() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    cCtrlCadLinhaProduto& Controlador();
    void PreencheDtoTela();
    bool PreencheObjeto();
    void AtualizaTela();
    // Whether the code typed names a sub-group (the lookup for none).
    bool BuscaGrupo();
    void MascaraCodigoGrupo();
    std::string GrupoSemMascara() const;

    std::unique_ptr<cCtrlCadLinhaProduto> ctrl_;
    std::shared_ptr<dtoTelaLinhaProduto> pedido_;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    // The sub-group typed and not looked up is looked up before the save.
    CodigoComNome grupo_{*this, txt_codigo_grupo, lbl_nome_grupo, [this] { return BuscaGrupo(); }};
};

#pragma once
// The item-data dialog of a purchase: quantity, gross value, discount and
// the rates of one item of a purchase movement, with what follows from them
// (net value, subtotal, IPI, PIS and COFINS, the ICMS and substitution
// figures, the invoice's apportioned amounts, the final value, the weight
// and the unit cost).
//
// Openers reach it through its face, a fresh one per item:
//
//     auto tela = telas_movimento::AtualComo<face::frm_movimento_dados_produto>("frm_movimento_dados_produto");
//     tela->dtoTelaLanc->ItemMovimento = item;        // normal mode
//     // manual mode: tela->bolLancamentoManual = true; item->Movimentacao(mov);
//     //              tela->dtoTelaLanc->colGeral = mov->ItemMovimentacao();
//     tela->Show(ui::Modality::Modal);
//     telas_movimento::Solta("frm_movimento_dados_produto", tela.get());
//     if (tela->bolConfirmado) ... tela->dtoTelaLanc->ItemMovimento ...
//
// The dialog works on the caller's item object. Only a confirmed OK keeps
// what it did there: "Sair", the close box or any other close put the item
// (and, in manual mode, the movement's item collection) back as they came.
// A confirmed item always carries its product and, in manual mode, sits
// once in the movement's collection under that product's code.

#include <domain/faturamento/dtoTelaLancTributacaoProd.h>
#include <screens/movement/FacesTelas.h>

#include <ui/Controls.h>
#include <ui/Form.h>

#include <memory>
#include <string>
#include <vector>

class cCtrlLancTributacaoProd;
class cCtrlMovimentoDadosProduto;
class cDPItemMovimentacao;
class cDPParametrosSistema;
struct CampoDadosProduto;
struct CopiaItemMovimento;

// Which refresh loads a field: AtualizaTela, AtualizaTelaTributacao, or
// neither (the calculation or the form's design fills it).
enum class BlocoDadosProduto { Nenhum, Tela, Tributacao };

class frm_movimento_dados_produto : public face::frm_movimento_dados_produto {
public:
    frm_movimento_dados_produto();
    ~frm_movimento_dados_produto() override;

    void AtualizaTela();
    void AtualizaTelaTributacao();
    bool PreencheObjeto();
    void Calculos();
    void limpaTela();
    // "Aberto" collapses the dialog to its first two rows, anything else
    // expands it; the button's Tag then holds the new state.
    void RedimensionaTela(const std::string& estado);

    // Whether a field changed since the last calculation that ran to its end.
    bool RecalculoPendente() const noexcept { return recalcula_; }
    bool Expandida() const { return cmd_redimensiona.Tag() == "Aberto"; }

    // First row.
    ui::Label lblCodigo{this, "lblCodigo"};
    ui::TextBox txt_codigoproduto{this, "txt_codigoproduto"};
    ui::Label lbl_descricao{this, "lbl_descricao"};
    ui::Label lbl_unidade{this, "lbl_unidade"};
    ui::CommandButton cmd_redimensiona{this, "cmd_redimensiona"};

    // Second row.
    ui::Label lblQuantidade{this, "lblQuantidade"};
    ui::TextBox txt_quantidade{this, "txt_quantidade"};
    ui::CommandButton cmd_quantidade{this, "cmd_quantidade"};
    ui::Label lblValorBruto{this, "lblValorBruto"};
    ui::TextBox txt_valor_bruto{this, "txt_valor_bruto"};
    ui::Label lblDesconto{this, "lblDesconto"};
    ui::TextBox txt_desconto{this, "txt_desconto"};
    ui::Label lblValorUnitario{this, "lblValorUnitario"};
    ui::Label lbl_valor_unitario{this, "lbl_valor_unitario"};
    ui::Label lblPctIpi{this, "lblPctIpi"};
    ui::TextBox txt_pct_ipi{this, "txt_pct_ipi"};
    ui::Label lblPercIpi{this, "lblPercIpi"};
    ui::Label lblSubTotal{this, "lblSubTotal"};
    ui::Label lbl_valor_total{this, "lbl_valor_total"};
    ui::Label lblCusto{this, "lblCusto"};
    ui::Label custo{this, "custo"};
    ui::CommandButton cmd_ok{this, "cmd_ok"};
    ui::CommandButton cmd_sair{this, "cmd_sair"};

    // ICMS.
    ui::Frame fra_icms{this, "fra_icms"};
    ui::Label lblRedIcms{this, "lblRedIcms", fra_icms};
    ui::TextBox txt_red_icms{this, "txt_red_icms", fra_icms};
    ui::Label lblBaseIcms{this, "lblBaseIcms", fra_icms};
    ui::TextBox txt_base_icms{this, "txt_base_icms", fra_icms};
    ui::Label lblPctIcms{this, "lblPctIcms", fra_icms};
    ui::TextBox txt_pct_icms{this, "txt_pct_icms", fra_icms};
    ui::Label lblValorIcms{this, "lblValorIcms", fra_icms};
    ui::TextBox txt_valor_icms{this, "txt_valor_icms", fra_icms};
    ui::Label lblOutras{this, "lblOutras", fra_icms};
    ui::TextBox txt_outras_desp{this, "txt_outras_desp", fra_icms};
    ui::Label lblIsentas{this, "lblIsentas", fra_icms};
    ui::TextBox txt_isentas{this, "txt_isentas", fra_icms};

    // ICMS substitution: enabled only for products of tax code 2.
    ui::Frame fra_substituicao{this, "fra_substituicao"};
    ui::Label lblIva{this, "lblIva", fra_substituicao};
    ui::TextBox txt_pct_iva{this, "txt_pct_iva", fra_substituicao};
    ui::Label lblRedSubst{this, "lblRedSubst", fra_substituicao};
    ui::TextBox txt_red_subst{this, "txt_red_subst", fra_substituicao};
    ui::Label lblBaseSubst{this, "lblBaseSubst", fra_substituicao};
    ui::TextBox txt_base_subst{this, "txt_base_subst", fra_substituicao};
    ui::Label lblAliqSubst{this, "lblAliqSubst", fra_substituicao};
    ui::TextBox txt_aliq_subst{this, "txt_aliq_subst", fra_substituicao};
    ui::Label lblValorSubst{this, "lblValorSubst", fra_substituicao};
    ui::TextBox txt_valor_susbt{this, "txt_valor_susbt", fra_substituicao};

    // Situation codes, IPI, PIS and COFINS.
    ui::Frame fra_impostos{this, "fra_impostos"};
    ui::Label lblCstCfop{this, "lblCstCfop", fra_impostos};
    ui::TextBox txt_cst{this, "txt_cst", fra_impostos};
    ui::TextBox txt_cfop{this, "txt_cfop", fra_impostos};
    ui::Label lblCstIpi{this, "lblCstIpi", fra_impostos};
    ui::TextBox txt_cstipi{this, "txt_cstipi", fra_impostos};
    ui::Label lblValorIpi{this, "lblValorIpi", fra_impostos};
    ui::TextBox txt_valor_ipi{this, "txt_valor_ipi", fra_impostos};
    ui::Label lblPisCofins{this, "lblPisCofins", fra_impostos};
    ui::TextBox txt_pis{this, "txt_pis", fra_impostos};
    ui::TextBox txt_cofins{this, "txt_cofins", fra_impostos};
    ui::Label lblCstPisCofins{this, "lblCstPisCofins", fra_impostos};
    ui::TextBox txt_cstpis{this, "txt_cstpis", fra_impostos};
    ui::TextBox txt_cstcofins{this, "txt_cstcofins", fra_impostos};

    // Import.
    ui::Frame fra_importacao{this, "fra_importacao"};
    ui::Label lblBCImportacao{this, "lblBCImportacao", fra_importacao};
    ui::TextBox txt_BCImportacao{this, "txt_BCImportacao", fra_importacao};
    ui::Label lblDespAduaneiras{this, "lblDespAduaneiras", fra_importacao};
    ui::TextBox TxtDespAduneiras{this, "TxtDespAduneiras", fra_importacao};
    ui::Label lblImpostoImp{this, "lblImpostoImp", fra_importacao};
    ui::TextBox TxtImpostoImp{this, "TxtImpostoImp", fra_importacao};
    ui::Label lblIof{this, "lblIof", fra_importacao};
    ui::TextBox txtiof{this, "txtiof", fra_importacao};

    // The invoice's amounts shared to the item.
    ui::Frame fra_nota{this, "fra_nota"};
    ui::Label lblDespAcessorias{this, "lblDespAcessorias", fra_nota};
    ui::TextBox txt_desp_acessorias{this, "txt_desp_acessorias", fra_nota};
    ui::Label lblFreteNota{this, "lblFreteNota", fra_nota};
    ui::TextBox txt_frete_nota{this, "txt_frete_nota", fra_nota};
    ui::Label lblValorSeguro{this, "lblValorSeguro", fra_nota};
    ui::TextBox txt_valor_seguro{this, "txt_valor_seguro", fra_nota};
    ui::Label lblDescontosExtras{this, "lblDescontosExtras", fra_nota};
    ui::TextBox txt_valor_descontoextras{this, "txt_valor_descontoextras", fra_nota};
    ui::Label lblBonificacao{this, "lblBonificacao", fra_nota};
    ui::TextBox txt_bonificacao{this, "txt_bonificacao", fra_nota};
    ui::Label lblFreteConhec{this, "lblFreteConhec", fra_nota};
    ui::TextBox txt_frete_conhec{this, "txt_frete_conhec", fra_nota};
    ui::Label lblIcmsConhec{this, "lblIcmsConhec", fra_nota};
    ui::TextBox txt_valor_icmsconh{this, "txt_valor_icmsconh", fra_nota};

    // Costs and result.
    ui::Frame fra_custos{this, "fra_custos"};
    ui::Label lblUltimoCusto{this, "lblUltimoCusto", fra_custos};
    ui::Label ultimo_custo{this, "ultimo_custo", fra_custos};
    ui::Label lblCustoMedio{this, "lblCustoMedio", fra_custos};
    ui::Label custo_medio{this, "custo_medio", fra_custos};
    ui::Label lblPesoTotal{this, "lblPesoTotal", fra_custos};
    ui::Label peso_bruto{this, "peso_bruto", fra_custos};
    ui::Label lblValorFinal{this, "lblValorFinal", fra_custos};
    ui::Label spn_valor_final{this, "spn_valor_final", fra_custos};
    ui::Label lblFormulaCusto{this, "lblFormulaCusto", fra_custos};
    ui::Label lbl_desccusto{this, "lbl_desccusto", fra_custos};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& Cancel) override;

private:
    cDPItemMovimentacao& Item();
    std::string Origem(const char* procedimento) const;
    // The text shown by a field of the table (a text box or a label).
    std::string TextoDe(const CampoDadosProduto& campo) const;
    void Mostra(const CampoDadosProduto& campo, const std::string& texto);
    std::string Formata(const CampoDadosProduto& campo, const rt::Variant& valor) const;
    void Carrega(BlocoDadosProduto bloco);

    void LigaCampo(const CampoDadosProduto& campo);
    void EntraCampo(const CampoDadosProduto& campo);
    void TeclaCampo(const CampoDadosProduto& campo, int& KeyAscii);
    void SaiCampo(const CampoDadosProduto& campo);
    void MoveFoco(const char* destino);
    bool Normaliza(ui::TextBox& campo);
    void txt_quantidade_LostFocus();
    void txt_valor_bruto_LostFocus();
    void txt_codigoproduto_KeyPress(int& KeyAscii);
    void cmd_ok_Click();
    void cmd_sair_Click();
    // Manual mode at OK: the typed code attached to the item and the item
    // filed in its movement, or false with the dialog kept open.
    bool AnexaProduto();
    void HabilitaSubstituicao();

    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::unique_ptr<cCtrlLancTributacaoProd> ctrlTributacao_;
    std::unique_ptr<cCtrlMovimentoDadosProduto> ctrlProduto_;
    std::unique_ptr<CopiaItemMovimento> original_;
    bool recalcula_ = false;
    bool ativado_ = false;
    std::string ultimoCodigo_;
    // The code under which an OK filed the item in its movement (manual mode).
    std::string chaveAdicionada_;
};

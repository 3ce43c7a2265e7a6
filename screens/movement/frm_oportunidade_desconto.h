#pragma once
// The discount offered at sale time from a threshold: a quantity of one
// item (the current quantity above 0) or the sale's total (a current
// quantity of 0). It shows what is missing to reach the threshold and the
// price with the discount, or that the discount was reached, and answers
// one number in curValorSelecionado: the threshold quantity as displayed
// (item), the discount percentage (sale total above 0), or 0 ("Não,
// obrigado", or a sale total of 0). Amounts take the store's sale format,
// quantities its stock format. Borderless, centred, out of the taskbar; only
// its two buttons close it.

#include <screens/movement/FacesTelas.h>

#include <ui/Controls.h>

#include <rt/Currency.h>

#include <memory>
#include <string>

class cDPParametrosSistema;

class frm_oportunidade_desconto : public face::frm_oportunidade_desconto {
public:
    frm_oportunidade_desconto();
    ~frm_oportunidade_desconto() override;

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Frame ugbDados{this, "ugbDados"};
    ui::Label lblValorAtual{this, "lblValorAtual", ugbDados};
    ui::TextBox utxtValorAtual{this, "utxtValorAtual", ugbDados};
    ui::Label lblCompreMais{this, "lblCompreMais", ugbDados};
    ui::TextBox utxtCompreMais{this, "utxtCompreMais", ugbDados};
    ui::Label lblGanheDesconto{this, "lblGanheDesconto", ugbDados};
    ui::Label lblPercentualDesconto{this, "lblPercentualDesconto", ugbDados};
    ui::Label lblPrecoUnitarioAtual{this, "lblPrecoUnitarioAtual", ugbDados};
    ui::TextBox utxtValorUnitarioAtual{this, "utxtValorUnitarioAtual", ugbDados};
    ui::Label lblValorUnitarioComDesconto{this, "lblValorUnitarioComDesconto", ugbDados};
    ui::TextBox utxtValorUnitarioComDesconto{this, "utxtValorUnitarioComDesconto", ugbDados};
    ui::CommandButton ubNaoObrigado{this, "ubNaoObrigado", ugbDados};
    ui::CommandButton ubComprarMais{this, "ubComprarMais", ugbDados};

    // The value less its discount: B - B x % / 100, the discount kept to
    // four decimals (half to even).
    static rt::Currency ComDesconto(rt::Currency base, rt::Currency percentual);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    bool ModoItem() const { return curQuantidadeAtual > rt::Currency(); }
    void LayoutInicial();
    void LayoutItem();
    void LayoutCompreMais();
    void LayoutAlcancado();
    void Alturas(int grupo, int janela);
    std::string Venda(rt::Currency valor) const;
    std::string Estoque(rt::Currency valor) const;
    void ubComprarMais_Click();

    std::shared_ptr<cDPParametrosSistema> parametros_;
};

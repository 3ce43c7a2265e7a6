#pragma once
// The summary of one commercial movement (a sale, a return, a purchase, a
// quote, an order or a cancellation), read only: its header, tax totals
// and items as the summary mapper reads them for the sequence and the type
// text the opener set. A sequence that finds nothing leaves every field and
// the grid empty under the type's title. F1 or "Sair" close it.
//
//     auto t = telas_movimento::AtualComo<face::frm_resumo_movimento>("frm_resumo_movimento");
//     t->lngSequencia = 12; t->strTipoMovimento = "VENDA"; t->Show(ui::Modality::Modal);

#include <screens/movement/FacesTelas.h>

#include <ui/Controls.h>
#include <ui/Grid.h>

#include <memory>

class cDPResumoMovimento;

class frm_resumo_movimento : public face::frm_resumo_movimento {
public:
    frm_resumo_movimento();

    ui::Label lblTela{this, "lblTela"};
    ui::Frame fraDados{this, "fraDados"};
    ui::Label lblDataEmissao{this, "lblDataEmissao", fraDados};
    ui::TextBox utxtDataEmissao{this, "utxtDataEmissao", fraDados};
    ui::Label lblDataEntrada{this, "lblDataEntrada", fraDados};
    ui::TextBox utxtDataEntrada{this, "utxtDataEntrada", fraDados};
    ui::Label lblNumero{this, "lblNumero", fraDados};
    ui::TextBox utxtNumero{this, "utxtNumero", fraDados};
    ui::Label lblModelo{this, "lblModelo", fraDados};
    ui::TextBox utxtModelo{this, "utxtModelo", fraDados};
    ui::Label lblSerie{this, "lblSerie", fraDados};
    ui::TextBox utxtSerie{this, "utxtSerie", fraDados};
    ui::Label lblChaveAcesso{this, "lblChaveAcesso", fraDados};
    ui::TextBox utxtChaveAcesso{this, "utxtChaveAcesso", fraDados};
    ui::Label lblDestinatario{this, "lblDestinatario", fraDados};
    ui::TextBox utxtDestinatario{this, "utxtDestinatario", fraDados};
    ui::TextBox utxtDescricaoDestinatario{this, "utxtDescricaoDestinatario", fraDados};
    ui::Label lblFormaFaturamento{this, "lblFormaFaturamento", fraDados};
    ui::TextBox utxtFormaFaturamento{this, "utxtFormaFaturamento", fraDados};
    ui::TextBox utxtDescricaoFormaFaturamento{this, "utxtDescricaoFormaFaturamento", fraDados};
    ui::Label lblValorICMS{this, "lblValorICMS", fraDados};
    ui::TextBox utxtValorICMS{this, "utxtValorICMS", fraDados};
    ui::Label lblValorICMSST{this, "lblValorICMSST", fraDados};
    ui::TextBox utxtValorICMSST{this, "utxtValorICMSST", fraDados};
    ui::Label lblValorIPI{this, "lblValorIPI", fraDados};
    ui::TextBox utxtValorIPI{this, "utxtValorIPI", fraDados};
    ui::Label lblValorSeguro{this, "lblValorSeguro", fraDados};
    ui::TextBox utxtValorSeguro{this, "utxtValorSeguro", fraDados};
    ui::Label lblValorFrete{this, "lblValorFrete", fraDados};
    ui::TextBox utxtValorFrete{this, "utxtValorFrete", fraDados};
    ui::Label lblValorOutros{this, "lblValorOutros", fraDados};
    ui::TextBox utxtValorOutros{this, "utxtValorOutros", fraDados};
    ui::Label lblValorProdutos{this, "lblValorProdutos", fraDados};
    ui::TextBox utxtValorProdutos{this, "utxtValorProdutos", fraDados};
    ui::Label lblValorNota{this, "lblValorNota", fraDados};
    ui::TextBox utxtValorNota{this, "utxtValorNota", fraDados};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Data};
    ui::Frame ugbRodape{this, "ugbRodape"};
    ui::CommandButton ubSair{this, "ubSair", ugbRodape};
    ui::Label lblF1{this, "lblF1", ugbRodape};

    // The grid's columns.
    enum Coluna {
        kCodigo, kDescricao, kUN, kQuantidade, kValorUnitario, kValorTotal,
        kValorICMS, kValorICMSST, kValorIPI, kDesconto, kCFOP
    };

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void PreencherMovimento(const std::shared_ptr<cDPResumoMovimento>& resumo);
    void PreencherItens(const std::shared_ptr<cDPResumoMovimento>& resumo);
};

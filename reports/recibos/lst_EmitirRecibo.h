#pragma once
// The receipt issuing screen ("Emissão de Recibo"): the store's settled
// receivables ("Recebimento") or settled payables ("Pagamento") of a period
// of payment or due date, narrowed to a person, a ledger account (payables),
// a document type or one title number, listed in a grid where the titles
// are ticked (a running count and total). "Imprimir" groups the ticked
// titles into one receipt per person, the paid values summed, or prints
// one loose receipt ("Recibo Avulso") of a typed amount for a registered or
// only named person, in the simple or the complete layout ("Tipo Recibo"),
// shown modeless. The screen runs no SQL: the receipt controller searches
// and looks up.
//
// A print is refused, with the focus put back, when the total is empty
// ("Valor do recibo invalido") or the emission date holds no date ("Data
// inválida ou não informada!").

#include <reports/cTelaFiltroRelatorio.h>

#include <ui/Grid.h>

#include <memory>
#include <string>

namespace rt {
class Collection;
}
class cCtrlRelEmissaoRecibo;
class dtoTelaEmissaoRecibo;

class lst_EmitirRecibo : public cTelaFiltroRelatorio {
public:
    lst_EmitirRecibo();
    ~lst_EmitirRecibo() override;

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Frame fraFiltro{this, "fraFiltro"};
    ui::Label lblFinanceiro{this, "lblFinanceiro", fraFiltro};
    ui::SuiteComboBox cbo_tipofinanceiro{this, "cbo_tipofinanceiro", fraFiltro};
    ui::Label lblTipoRecibo{this, "lblTipoRecibo", fraFiltro};
    ui::SuiteComboBox cbo_tiporecibos{this, "cbo_tiporecibos", fraFiltro};
    ui::Label lblPeriodo{this, "lblPeriodo", fraFiltro};
    ui::DateBox msk_data_i{this, "msk_data_i", fraFiltro};
    ui::DateBox msk_data_f{this, "msk_data_f", fraFiltro};
    ui::OptionButton opt_pgto{this, "opt_pgto", fraFiltro};
    ui::OptionButton opt_vencimento{this, "opt_vencimento", fraFiltro};
    ui::Label lblPessoa{this, "lblPessoa", fraFiltro};
    ui::TextBox txt_codigopessoa{this, "txt_codigopessoa", fraFiltro};
    ui::CommandButton cmdPessoa{this, "cmdPessoa", fraFiltro};
    ui::TextBox lbl_nomepessoa{this, "lbl_nomepessoa", fraFiltro};
    ui::Label lblPlanoContas{this, "lblPlanoContas", fraFiltro};
    ui::TextBox txt_contareduzida{this, "txt_contareduzida", fraFiltro};
    ui::CommandButton cmdPlanoContas{this, "cmdPlanoContas", fraFiltro};
    ui::Label lbl_nomeconta{this, "lbl_nomeconta", fraFiltro};
    ui::Label lblDocumento{this, "lblDocumento", fraFiltro};
    ui::SuiteComboBox cbo_tipodocumento{this, "cbo_tipodocumento", fraFiltro};
    ui::CheckBox chk_especifica{this, "chk_especifica", fraFiltro};
    ui::TextBox txt_duplicata_inicial{this, "txt_duplicata_inicial", fraFiltro};
    ui::CheckBox chk_avulso{this, "chk_avulso", fraFiltro};

    ui::Grid grdOutlook{this, "grdOutlook", ui::GridFamily::List};
    ui::ImageList ilsIcons{this, "ilsIcons"};

    ui::Label lblProveniente{this, "lblProveniente"};
    ui::TextBox txt_provenientede{this, "txt_provenientede"};
    ui::Label lblDataEmissao{this, "lblDataEmissao"};
    ui::DateBox msk_data{this, "msk_data"};
    ui::Label lblQtdTitulos{this, "lblQtdTitulos"};
    ui::TextBox txt_total_itens{this, "txt_total_itens"};
    ui::Label lblTotal{this, "lblTotal"};
    ui::TextBox txt_valor_total{this, "txt_valor_total"};

    // The search criteria and results, and the receipts of the last print
    // (made at the first use, kept until the screen unloads).
    std::shared_ptr<dtoTelaEmissaoRecibo> Recibo();
    // Whether the row's tick column shows "CHECK".
    bool Marcada(int linha) const;

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void cbo_tipofinanceiro_Click();
    void BuscaPessoa();
    void BuscaPlanoConta();
    void PreencheComboTipoDocumento();
    void FormataGridPesquisa();
    void Pesquisar();
    bool PreencheObjeto();
    void PreencheGridOCX();
    void grdOutlook_RequestEdit(int linha, int coluna, bool& Cancel);
    void grdOutlook_ColumnClick(int coluna);
    void SomaProduto();
    void Imprimir();
    bool ValidaValorRecibo();
    bool ValidaDataEmissao();
    void BuscaDadosCompletosPessoa();
    bool PreencheColReciboAvulso();
    bool PreencheColRecibo();
    void LimpaGrade();

    std::string Origem(const char* procedimento) const { return Caption() + " - " + procedimento; }
    std::shared_ptr<cCtrlRelEmissaoRecibo> Controlador();

    std::shared_ptr<dtoTelaEmissaoRecibo> dto_;
    std::shared_ptr<cCtrlRelEmissaoRecibo> controlador_;
    // The document types of the combo, for the grid's "Doc." column.
    std::shared_ptr<rt::Collection> tiposDocumento_;
};

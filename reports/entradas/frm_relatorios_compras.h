#pragma once
// The purchase fiscal reports screen ("Relatórios de Compras"), opened
// modeless from the report centre's "Compras" button: "Compras FunRural"
// (entries from rural producers with the contribution withheld) or "Compras
// DIFAL" (entries owing the ICMS rate difference), each by supplier. The
// period, its date kind, an invoice number and a supplier filter both;
// DIFAL adds the benefit box (printed in the header) and the spreadsheet
// file instead of the report. A blank supplier code at Enter opens the
// external supplier lookup; a typed one is read from the registration.
// "Restaurar Padrão" returns to FunRural.

#include <reports/cTelaFiltroRelatorio.h>

#include <ui/Controls.h>

#include <memory>

class cCtrlRelatorios;
class cDPFiltrosEntradasFunRural;

class frm_relatorios_compras : public cTelaFiltroRelatorio {
public:
    enum class Tipo { FunRural, DIFAL };

    frm_relatorios_compras();
    ~frm_relatorios_compras() override;

    ui::CommandButton ubComprasFunRural{this, "ubComprasFunRural"};
    ui::CommandButton ubComprasDifal{this, "ubComprasDifal"};
    ui::Frame fraFiltros{this, "fraFiltros"};
    ui::Label lblTipoData{this, "lblTipoData", fraFiltros};
    ui::SuiteComboBox ucbENTTipoData{this, "ucbENTTipoData", fraFiltros};
    ui::Label lblDataInicial{this, "lblDataInicial", fraFiltros};
    ui::DateBox udpENTDataInicial{this, "udpENTDataInicial", fraFiltros};
    ui::Label lblDataFinal{this, "lblDataFinal", fraFiltros};
    ui::DateBox udpENTDataFinal{this, "udpENTDataFinal", fraFiltros};
    ui::Label lblNota{this, "lblNota", fraFiltros};
    ui::TextBox utxtENTNota{this, "utxtENTNota", fraFiltros};
    ui::Label lblFornecedor{this, "lblFornecedor", fraFiltros};
    ui::TextBox utxtENTCodigoFornecedor{this, "utxtENTCodigoFornecedor", fraFiltros};
    ui::CommandButton ubENTCadastroFornecedor{this, "ubENTCadastroFornecedor", fraFiltros};
    ui::TextBox utxtENTNomeFornecedor{this, "utxtENTNomeFornecedor", fraFiltros};
    ui::CheckBox uchkENTUtilizaBeneficio{this, "uchkENTUtilizaBeneficio", fraFiltros};
    ui::CheckBox uchkGerarExcel{this, "uchkGerarExcel", fraFiltros};
    ui::CommandButton ubENTLimpar{this, "ubENTLimpar"};
    ui::CommandButton ubENTGerar{this, "ubENTGerar"};

    Tipo TipoRelatorio() const noexcept { return tipo_; }

    // The steps the screen is made of, public for the tests that drive one.
    std::shared_ptr<cDPFiltrosEntradasFunRural> ObterDPTela();
    void GerarRelatorio();

protected:
    void Form_Load() override;

private:
    void EscolherEntradasFunRural();
    void EscolherEntradasDIFAL();
    void Escolher(Tipo tipo);
    void PreencherComboTipoData();
    void ConsultarFornecedor();
    void AbrirCadastroFornecedor();
    void GerarEntradasFunRural();
    void GerarEntradasDIFAL();
    void CriarArquivoCSV();
    cCtrlRelatorios& Controle();

    Tipo tipo_ = Tipo::FunRural;
    std::shared_ptr<cCtrlRelatorios> controle_;
};

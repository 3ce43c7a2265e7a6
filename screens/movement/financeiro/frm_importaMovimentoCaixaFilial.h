#pragma once
// The branch cash import: the general-cash entries of another company of
// the group, read from that branch's own database for a period (a bill
// number and a movement kind narrowing them), listed when the store's own
// book does not hold them yet; the rows ticked are brought into the store's
// general cash with their journal entries, in one transaction. Every read
// and write is the branch-import controller's.

#include <screens/movement/financeiro/cTelaFinanceira.h>

#include <ui/Controls.h>
#include <ui/Grid.h>

#include <memory>

namespace rt {
class Collection;
}
class cCtrlImportarCaixaFilial;
class cDPEmpresas;
class cDPFiltrosFluxoCaixaAnalitico;
class cDPMovimentoCaixaDiario;

class frm_importaMovimentoCaixaFilial : public cTelaFinanceira {
public:
    frm_importaMovimentoCaixaFilial();
    ~frm_importaMovimentoCaixaFilial() override;

    enum Coluna { cSel, cData, cConta, cHistorico, cTipo, cValor, cNumero, cIdentificador };

    ui::Label lblPeriodo{this, "lblPeriodo"};
    ui::DateBox udpDataInicial{this, "udpDataInicial"};
    ui::Label lblA{this, "lblA"};
    ui::DateBox udpDataFinal{this, "udpDataFinal"};
    ui::Label lblNDocumento{this, "lblNDocumento"};
    ui::TextBox utxtNDocumento{this, "utxtNDocumento"};
    ui::Label lblTipoMovimentacao{this, "lblTipoMovimentacao"};
    ui::SuiteComboBox ucbTipoMovimentacao{this, "ucbTipoMovimentacao"};
    ui::Label lblConexao{this, "lblConexao"};
    ui::SuiteComboBox ucboConexao{this, "ucboConexao"};
    ui::Grid ufgGradeItens{this, "ufgGradeItens", ui::GridFamily::Data};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", fraBotoes};
    ui::CommandButton ubImportar{this, "ubImportar", fraBotoes};
    ui::CommandButton ubSair{this, "ubSair", fraBotoes};
    ui::Label lblF1{this, "lblF1", fraBotoes};
    ui::Label lblF2{this, "lblF2", fraBotoes};
    ui::Label lblF3{this, "lblF3", fraBotoes};

    // The entries of the last search, keyed by their identifier's text.
    const std::shared_ptr<rt::Collection>& Resultado() const { return resultado_; }

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

private:
    cCtrlImportarCaixaFilial& Controlador();

    bool PrepararConexao();
    void Pesquisar();
    bool PeriodoInformado();
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico> PreencheDPFiltros();
    void PreencherGrade();
    bool VerificaExistenciaDeMovimento(std::shared_ptr<cDPMovimentoCaixaDiario>& mov,
                                       std::shared_ptr<cDPEmpresas>& empresa);
    std::shared_ptr<rt::Collection> PrepararColecaoParaImportar();
    bool ImportarMovimentoCaixa();

    std::unique_ptr<cCtrlImportarCaixaFilial> ctrl_;
    std::shared_ptr<rt::Collection> resultado_;
};

#pragma once
// The cash species transfer: receivable titles of an origin carrier, picked
// in the receivables picker, move to a destination carrier with their cash,
// in their own species or in the one chosen, optionally settled. The
// controller records it all in one transaction; the screen checks and shows.
// A carrier code typed and left without Enter is looked up as Enter does
// before the search and the transfer read it; another origin typed drops
// the titles listed, which were picked for the origin of the search.

#include <screens/movement/financeiro/cTelaFinanceira.h>
#include <screens/registration/frame/CodigoComNome.h>

#include <ui/Controls.h>
#include <ui/Grid.h>

#include <memory>

namespace rt {
class Collection;
}
class cCtrlTransEspecieCaixa;

class frm_trans_especies_caixa : public cTelaFinanceira {
public:
    frm_trans_especies_caixa();
    ~frm_trans_especies_caixa() override;

    enum Coluna { cDocumento, cDuplicata, cCliente, cEntrada, cVencimento, cTipoDocumento, cValor };

    ui::Label lblPortadorOrigem{this, "lblPortadorOrigem"};
    ui::TextBox utxtCodigoPortadorOrigem{this, "utxtCodigoPortadorOrigem"};
    ui::TextBox utxtDescricaoPortadorOrigem{this, "utxtDescricaoPortadorOrigem"};
    ui::Label lblPortadorDestino{this, "lblPortadorDestino"};
    ui::TextBox utxtCodigoPortadorDestino{this, "utxtCodigoPortadorDestino"};
    ui::TextBox utxtDescricaoPortadorDestino{this, "utxtDescricaoPortadorDestino"};
    ui::Label lblEspecieDestino{this, "lblEspecieDestino"};
    ui::SuiteComboBox ucbEspecieDestino{this, "ucbEspecieDestino"};
    ui::CheckBox uchkBaixaTitulos{this, "uchkBaixaTitulos"};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Data};
    ui::Label lblTotal{this, "lblTotal"};
    ui::TextBox utxtTotal{this, "utxtTotal"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", fraBotoes};
    ui::CommandButton ubTransferir{this, "ubTransferir", fraBotoes};
    ui::CommandButton ubSair{this, "ubSair", fraBotoes};
    ui::Label lblF1{this, "lblF1", fraBotoes};
    ui::Label lblF2{this, "lblF2", fraBotoes};
    ui::Label lblF3{this, "lblF3", fraBotoes};

    // The titles the last search took from the picker.
    const std::shared_ptr<rt::Collection>& Titulos() const { return titulos_; }

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    cCtrlTransEspecieCaixa& Controlador();
    void EsvaziaGrade();

    void PreencherEspecies();
    // The name a carrier code box is refused under.
    const char* NomeDaCaixa(const ui::TextBox& codigo) const;
    // Enter in a carrier code box: whether the box names a carrier after it.
    bool PesquisarPortador(ui::TextBox& codigo, ui::TextBox& nome);
    void PreencherGrade();
    bool VerificarCampos();
    void Transferir();

    std::unique_ptr<cCtrlTransEspecieCaixa> ctrl_;
    std::shared_ptr<rt::Collection> titulos_;
    // The carriers as their boxes show them, looked up before the search and
    // the transfer read them.
    CodigoComNome origem_{*this, utxtCodigoPortadorOrigem, utxtDescricaoPortadorOrigem,
                          [this] { return PesquisarPortador(utxtCodigoPortadorOrigem, utxtDescricaoPortadorOrigem); }};
    CodigoComNome destino_{*this, utxtCodigoPortadorDestino, utxtDescricaoPortadorDestino, [this] {
        return PesquisarPortador(utxtCodigoPortadorDestino, utxtDescricaoPortadorDestino);
    }};
};

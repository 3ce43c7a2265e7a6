#pragma once
// What the goal screen's two quota editors (by period, by seller) share:
// the properties the caller sets before every showing and reads back after
// it (kept between showings), the goal shown at the top, the quota-kind
// list, the item grid, the footer with Salvar, Cancelar and Sair, the
// activation that runs once per loading, and the errors reported as
// "MovimentoMetaVendasCota - <procedure>".
//
//     auto& editor = ui::DefaultInstance<MovimentoMetaVendasVendedor>();
//     editor.DPMetaVendasCota = cota;  editor.lngIDMeta = 7;  editor.bolEditar = true;
//     editor.Show(ui::Modality::Modal);
//     if (editor.bolConfirmar) { /* recompute the goal's totals */ }

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <rt/Currency.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class cDPMetaVendas;
class cDPMetaVendasCota;
class cDPRetorno;

class cEditorCotaMeta : public ui::Form {
public:
    ~cEditorCotaMeta() override;

    std::shared_ptr<cDPMetaVendasCota> DPMetaVendasCota;
    int32_t lngIDMeta = 0;
    std::string strNomeMeta;
    rt::Currency curValorMeta;
    bool bolEditar = false;     // an existing quota: the editor closes after a save
    bool bolConfirmar = false;  // something was stored (Cancelar answers False)

    ui::Frame fraCabecalho{this, "fraCabecalho"};
    ui::Label lblTitulo{this, "lblTitulo", fraCabecalho};
    ui::Frame fraPrincipal{this, "fraPrincipal"};
    ui::Label lblIdentificadorMeta{this, "lblIdentificadorMeta", fraPrincipal};
    ui::TextBox utxtIdentificadorMeta{this, "utxtIdentificadorMeta", fraPrincipal};
    ui::Label lblNomeMeta{this, "lblNomeMeta", fraPrincipal};
    ui::TextBox utxtNomeMeta{this, "utxtNomeMeta", fraPrincipal};
    ui::Label lblValorMeta{this, "lblValorMeta", fraPrincipal};
    ui::TextBox utxtValorMeta{this, "utxtValorMeta", fraPrincipal};
    ui::Label lblTipoCota{this, "lblTipoCota", fraPrincipal};
    ui::SuiteComboBox ucboTipoCota{this, "ucboTipoCota", fraPrincipal};
    ui::Label lblIdentificador{this, "lblIdentificador", fraPrincipal};
    ui::TextBox utxtIdentificador{this, "utxtIdentificador", fraPrincipal};
    ui::Label lblNomeCadastro{this, "lblNomeCadastro", fraPrincipal};
    ui::TextBox utxtNomeCadastro{this, "utxtNomeCadastro", fraPrincipal};
    ui::Grid uGradeCotaItens{this, "uGradeCotaItens", ui::GridFamily::Data, fraPrincipal};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::CommandButton ubtCancelar{this, "ubtCancelar", ugbPainel};
    ui::CommandButton ubtSair{this, "ubtSair", ugbPainel};
    ui::Label lblF1{this, "lblF1", ugbPainel};
    ui::Label lblF2{this, "lblF2", ugbPainel};
    ui::Label lblF3{this, "lblF3", ugbPainel};

protected:
    // The grid sits under the fields, from topoGrade down to the footer.
    cEditorCotaMeta(const char* formulario, const char* titulo, int altura, int topoGrade);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    // The activation work of one loading, inside its trap.
    virtual void Ativacao() = 0;
    virtual void Salvar() = 0;

    // The kind list's entry for the quota's kind, and the goal at the top.
    void MostraMeta();
    // Whether the controller stored what it was sent; a refusal shows its
    // message (a failure it already reported shows nothing more).
    bool Gravou(const std::shared_ptr<cDPRetorno>& r);
    // The body inside the trap of the procedure; false when it failed.
    bool Protege(const char* rotina, const std::function<void()>& corpo, const char* tela = nullptr);
    // The goal's key as the box shows it.
    int32_t IdMeta() const;
    // The goal's stored period with that key; none when it is not one.
    static std::shared_ptr<cDPMetaVendasCota> PeriodoGuardado(const std::shared_ptr<cDPMetaVendas>& meta,
                                                              int32_t chave);

    bool ativacao_ = false;

private:
    void PreencherComboTipoCota();
};

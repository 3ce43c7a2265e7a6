#pragma once
// The small read-only screens that show one product's details to the
// buyer (its purchase history, pending orders, suppliers and manufacturers,
// lots): a grey heading naming the product, an exit button at its right,
// the store and its parameters loaded at load, the data fetched on the
// first activation only (coming back from another window fetches nothing)
// and Esc closing the screen. Each screen gives its grids and its fetch.
//
//     class frm_x : public cTelaDetalheProduto<face::frm_x> {
//         void Busca() override { ... }   // the first activation's fetch
//     };

#include <screens/registration/frame/mdl_migrado.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>
#include <ui/Keys.h>

#include <memory>
#include <string>

template <class Face>
class cTelaDetalheProduto : public Face {
public:
    // The exit button, under each screen's own name for it.
    ui::CommandButton cmdSair;

protected:
    // Where Esc closes the screen: anywhere, or only in the given grids.
    enum class Esc { EmQualquerLugar, NasGrades };

    cTelaDetalheProduto(const char* nomeSair, Esc esc, int largura, int altura)
        : cmdSair(this, nomeSair), esc_(esc) {
        this->SetKeyPreview(true);
        auto& titulo = this->lbl_descricao;
        titulo.SetCaption("CODIGO - DESCRICAO");
        titulo.SetBackColor(ui::RGB(224, 224, 224));
        titulo.SetFontName("Tahoma");
        titulo.SetFontSize(12);
        titulo.SetFontBold(true);
        cmdSair.SetToolTipText("Sair");
        cmdSair.SetPicture("SAIR");
        this->Move(0, 0, largura, altura);
        cmdSair.Click = [this] { this->Unload(); };
    }

    // The screen's fetch, on the first activation.
    virtual void Busca() = 0;
    // The grids in which Esc closes the screen (Esc::NasGrades).
    virtual bool GradeDoEsc(const ui::Control*) const { return false; }
    // The logged-in store, or the one the opener handed over.
    virtual std::shared_ptr<cDPEmpresas> EmpresaDosParametros() {
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        empresa_ = utilitarios ? utilitarios->CarregaDominioProblemaEmpresa() : nullptr;
        return empresa_;
    }

    std::string Origem(const char* rotina) const { return this->Caption() + " - " + rotina; }
    std::string FormatoEstoque() const { return parametros_ ? parametros_->FormatoDecimalEstoque : std::string(); }
    std::string FormatoVenda() const { return parametros_ ? parametros_->FormatoDecimalVenda : std::string(); }
    std::string FormatoCusto() const { return parametros_ ? parametros_->FormatoDecimalCusto : std::string(); }
    // A grid's look, its grouping hint, and a header click sorting it.
    void PreparaGrade(ui::Grid& g, const char* rotinaOrdena) {
        g.SetGroupingAreaHint("Clique na coluna e arraste até aqui para agrupar.");
        g.ColumnClick = [this, &g, rotinaOrdena](int coluna) {
            ProtegeChamada(Origem(rotinaOrdena), [&] { mdl_migrado::OrdenaColunaPesquisa(coluna, g); });
        };
    }
    // Row 1 selected and the focus in the grid, when it has rows.
    void SelecionaPrimeira(ui::Grid& g) {
        if (g.DataRowCount() == 0) return;
        g.SetSelectedRow(g.RowBase());
        if (this->Visible() && mdl_migrado::ComponentePodeReceberFoco(g)) g.SetFocus();
    }

    void Form_Load() override {
        ProtegeChamada(Origem("Form_Load"), [&] {
            desativada_ = false;
            FormaGrades();
            auto empresa = EmpresaDosParametros();
            auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
            if (utilitarios && empresa) parametros_ = utilitarios->CarregaDominioProblemaParametrosSistema(empresa);
        });
    }
    virtual void FormaGrades() = 0;
    void Form_Activate() override {
        if (desativada_) return;
        ProtegeChamada(Origem("Form_Activate"), [&] { Busca(); });
    }
    void Form_Deactivate() override { desativada_ = true; }
    void Form_KeyDown(int& KeyCode, int) override {
        if (KeyCode != ui::vbKeyEscape) return;
        if (esc_ == Esc::NasGrades && !GradeDoEsc(this->ActiveControl())) return;
        KeyCode = 0;
        this->Unload();
    }
    void Form_Unload(int&) override {
        parametros_.reset();
        empresa_.reset();
    }

    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;

private:
    Esc esc_;
    bool desativada_ = false;
};

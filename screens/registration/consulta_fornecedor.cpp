/*
 * Runs the supplier search from three inputs and hands back one code. Loading fills the field
 * list, and the chosen field decides which criteria are offered and whether the condition takes
 * digits only. Enter in the condition or a click on "Buscar" refills the grid through the supplier
 * map. Taking a row stores its code in strCodigoFornecedor before the form unloads, so the caller
 * reads it after the form closes.
 */
#include <screens/registration/consulta_fornecedor.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapFornecedor.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>

#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

// Prefixes the routine name for ProtegeChamada: "Form_Load" gives "Consulta Fornecedores -
// Form_Load".
std::string Origem(const char* rotina) { return std::string("Consulta Fornecedores - ") + rotina; }

} // namespace

consulta_fornecedor::consulta_fornecedor() : Form("consulta_fornecedor", "Fenrow") {
    SetCaption("Consulta Fornecedores");
    ui::WindowLook janela = Window();
    janela.minButton = false;
    janela.maxButton = false;
    janela.borderStyle = 2;
    SetWindow(janela);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);
    lblCampo.SetCaption("Campo");
    lblCriterio.SetCaption("Critério");
    lblCondicao.SetCaption("Condição");
    uBuscar.SetCaption("Buscar");
    ubSair.SetCaption("Sair");
    ucbCampo.SetStyle(ui::ComboStyle::DropDownList);
    ucbCriterio.SetStyle(ui::ComboStyle::DropDownList);
    // The order must match the cells given to AddRow in PopularListagem, and the code must stay in
    // column 0, where ObterCodigoFornecedorNaGrid reads it.
    ufgListagem.SetHeaderDefinition({{"Código", 1000}, {"Razão Social", 3000}, {"Nome Fantasia", 3000},
                                     {"CNPJ/CPF", 2000}, {"Cidade", 1500}, {"Telefone", 1500}});
    ufgListagem.SetBuiltInHeaderSort(true);
    ufgListagem.SetFullRowSelect(true);

    ucbCampo.Click = [this] { ucbCampo_Change(); };
    ucbCampo.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        // The key arrives by reference, so zeroing it tells the sender that it was used up here.
        k = 0;
        ucbCriterio.SetFocus();
    };
    ucbCriterio.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        utxtCondicao.SetFocus();
    };
    ucbCriterio.KeyDown = [this](int& k, int) {
        if (k != ui::vbKeyEscape) return;
        k = 0;
        ucbCampo.SetFocus();
    };
    utxtCondicao.KeyDown = [this](int& k, int) {
        if (k != ui::vbKeyEscape) return;
        k = 0;
        ucbCriterio.SetFocus();
    };
    // Enter in the condition searches at once and goes to the grid.
    utxtCondicao.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        PopularListagem();
        // Runs whatever the search gave, even when the grid was left unchanged; the "Buscar"
        // button does not move the focus to the grid.
        ufgListagem.SetFocus();
    };
    uBuscar.Click = [this] { PopularListagem(); };
    ufgListagem.DblClick = [this] { ObterCodigoFornecedorNaGrid(); };
    ufgListagem.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        ObterCodigoFornecedorNaGrid();
    };
    ubSair.Click = [this] {
        ProtegeChamada(Origem("ubSair_Click"), [&] { Unload(); });
    };
}

void consulta_fornecedor::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        // While this is set, ucbCampo_Change leaves the focus alone; Form_Activate places it in
        // the condition box.
        carregando_ = true;
        for (const char* campo : {"Código", "Razão Social", "Nome Fantasia", "CNPJ/CPF"}) ucbCampo.AddItem(campo);
        // Index 1 is "Razão Social", so the call below fills the text criteria and selects
        // "Contém".
        ucbCampo.SetListIndex(1);
        ucbCampo_Change();
        carregando_ = false;
    });
}

void consulta_fornecedor::Form_Activate() { utxtCondicao.SetFocus(); }

void consulta_fornecedor::ucbCampo_Change() {
    ProtegeChamada(Origem("ucbCampo_Change"), [&] {
        // Without the clear, each field change would append its criteria to those of the previous
        // field.
        ucbCriterio.Clear();
        const bool codigo = ucbCampo.Text() == "Código";
        if (codigo)
            for (const char* c : {"Igual", "Maior", "Menor"}) ucbCriterio.AddItem(c);
        else
            for (const char* c : {"Contém", "Igual", "Inicia", "Termina"}) ucbCriterio.AddItem(c);
        utxtCondicao.SetDigitsOnly(codigo);
        ucbCriterio.SetListIndex(0);
        if (!carregando_) ucbCriterio.SetFocus();
    });
}

void consulta_fornecedor::PopularListagem() {
    ProtegeChamada(Origem("PopularListagem"), [&] {
        auto mapa = cCrdCadastros().CrieMapFornecedor();
        if (!mapa) return;
        std::string campo = ucbCampo.Text(), criterio = ucbCriterio.Text(), condicao = utxtCondicao.Text();
        auto linhas = mapa->ObterFornecedores(campo, criterio, condicao);
        // No collection leaves the previous rows in the grid, whereas an empty one clears them.
        if (!linhas) return;
        ufgListagem.SetRedraw(false);
        ufgListagem.RemoveAllRows();
        // Items are fetched by text keys counted from one: a Count of 3 reads "1", "2" and "3". An
        // item that is not a cDPfornecedor is skipped.
        for (int32_t i = 1; i <= linhas->Count(); ++i) {
            auto f = linhas->ItemAs<cDPfornecedor>(rt::Variant(std::to_string(i)));
            if (!f) continue;
            auto p = f->DPPessoa();
            ufgListagem.AddRow({std::to_string(f->Codigo), p->RazaoSocial, p->NomeFantasia, p->CNPJ(),
                                p->DPCidade()->Descricao, p->Telefone()});
        }
        ufgListagem.SetRedraw(true);
    });
}

void consulta_fornecedor::ObterCodigoFornecedorNaGrid() {
    ProtegeChamada(Origem("ObterCodigoFornecedorNaGrid"), [&] {
        const int linha = ufgListagem.SelectedRow();
        // Enter or a double click with no data row selected takes nothing and keeps the form open.
        if (!ufgListagem.IsDataRow(linha)) return;
        // Read from the cell and not from a search position, so the code stays right after the
        // user sorts the grid by a header.
        const std::string codigo = rt::Trim(ufgListagem.CellText(linha, 0));
        if (codigo.empty()) return;
        strCodigoFornecedor = codigo;
        Unload();
    });
}

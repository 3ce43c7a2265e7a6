/*
 * Shows one brand at a time and moves it between the boxes and the controller. Pesquisar loads a
 * brand, Inserir and Alterar open the editing, and Salvar closes it again after a success. The
 * code box carries the state: empty stands for a new brand, filled for an existing one, which
 * Alterar and Excluir require. The right to the screen and the use of a brand by products are read
 * by queries through gerente_, not through the controller.
 */
#include <screens/registration/produtos/frm_cadastro_marca.h>

#include <controllers/cadastros/cCtrlCadastroMarca.h>
#include <core/ProtegeChamada.h>
#include <core/cGerentePersistencia.h>
#include <core/cUtlGeral.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/consultas/consulta_marca.h>

#include <ado/Recordset.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <rt/Variant.h>
#include <ui/Keys.h>

frm_cadastro_marca::frm_cadastro_marca() : cTelaCadastroPainel("frm_cadastro_marca", "Cadastro de Marcas") {
    fraMarcas.SetCaption("Marcas");
    fraMarcas.Move(120, 120, 7200, 1020);
    lblCodigo.SetCaption("Código");
    lblCodigo.Move(120, 300, 1200, 255);
    utxtCodigo.Move(120, 555, 1200, 315);
    // The code comes from the lookup and is not typed: Salvar and Excluir take the text of this
    // box as the brand to work on.
    utxtCodigo.SetLocked(true);
    utxtCodigo.SetEnabled(false);
    lblDescricao.SetCaption("Descrição");
    lblDescricao.Move(1440, 300, 1500, 255);
    utxtDescricao.Move(1440, 555, 5600, 315);
    utxtDescricao.SetMaxLength(60);  // what the description column holds
    fraStatus.SetCaption("Status");
    fraStatus.Move(7440, 120, 1560, 1020);
    chk_inativo.SetCaption("Inativo");
    chk_inativo.Move(120, 555, 1200, 255);
    PosicionaPainel(120, 1260);
    Move(0, 0, 9240, 2400);
    ControlesDaSuite();

    // The status follows the box, whether the user or the screen changes it.
    chk_inativo.Click = [this] { status_ = chk_inativo.IsChecked() ? 1 : 0; };
    utxtDescricao.LostFocus = [this] { utxtDescricao.SetText(rt::UCase(utxtDescricao.Text())); };
}

frm_cadastro_marca::~frm_cadastro_marca() = default;

// Creates the controller at its first use; Form_Unload drops it.
cCtrlCadastroMarca& frm_cadastro_marca::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroMarca>();
    return *ctrl_;
}

void frm_cadastro_marca::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] { HabilitaEdicao(false); });
}

void frm_cadastro_marca::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (TemDireito()) return;
        dlg::MsgBox("Usuario não possui permissão para acessar esse cadastro!");
        Unload();
    });
}

void frm_cadastro_marca::Form_Unload(int&) {
    ctrl_.reset();
    gerente_.reset();
}

// Looks in the menu table for a row with the logged-in company, the user and the name of this
// right. The row's existence is the right, so none of its columns is read.
bool frm_cadastro_marca::TemDireito() {
    cUtlGeral utl;
    std::string sql = utl.sqlNumero("SELECT 1 FROM menu WHERE ", 2, "empresa = ", utl.RetornaCodigoEmpresaLogada());
    utl.sqlNumero1(sql, 2, " AND usuario = ", utl.RetornaCodigoUsuarioLogado());
    // The name is the one stored in the table, in the singular. It differs from the window title
    // "Cadastro de Marcas", so a new title must not be copied here.
    utl.sqlTexto1(sql, 2, " AND nome = ", std::string("Cadastro de Marca"));
    if (!gerente_) gerente_ = std::make_unique<cGerentePersistencia>();
    auto rs = gerente_->AbreConsulta(sql, 1);
    // No recordset counts as no right, and the screen then closes.
    const bool tem = rs && !rs->Eof();
    if (rs) rs->Close();
    return tem;
}

// The status box opens with "Alterar" and closes with the switch.
void frm_cadastro_marca::AoAlternarEdicao(bool editando) {
    utxtDescricao.SetEnabled(editando);
    if (!editando) chk_inativo.SetEnabled(false);
}

// A lookup left without a row hands back code 0: the boxes then show no brand.
void frm_cadastro_marca::Pesquisar() {
    auto consulta = ui::New<consulta_marca>();
    // A modal Show returns only when the lookup is closed, so the selection read below is final.
    consulta->Show(ui::Modality::Modal);
    utxtCodigo.SetText(consulta->lngCodigoSelecionado > 0 ? std::to_string(consulta->lngCodigoSelecionado) : "");
    utxtDescricao.SetText(consulta->strDescricaoSelecionada);
    chk_inativo.SetValue(consulta->lngStatusInativo != 0 ? ui::vbChecked : ui::vbUnchecked);
}

void frm_cadastro_marca::Inserir() {
    // The empty code makes Salvar send 0. A code left from an earlier search would send the new
    // text under that brand's code.
    utxtCodigo.SetText("");
    utxtDescricao.SetText("");
    HabilitaEdicao(true);
    utxtDescricao.SetFocus();
}

void frm_cadastro_marca::Alterar() {
    if (rt::Trim(utxtCodigo.Text()).empty()) {
        dlg::MsgBox("Primeiro busque uma Marca para alterar!");
        return;
    }
    HabilitaEdicao(true);
    // Comes after HabilitaEdicao, so the status box opens only for a brand that already exists.
    chk_inativo.SetEnabled(true);
}

void frm_cadastro_marca::Salvar() {
    auto marca = std::make_shared<cDPMarca>();
    const std::string codigo = rt::Trim(utxtCodigo.Text());
    // An empty box gives 0 and "15" gives 15; the empty text is caught before the conversion.
    marca->Codigo = codigo.empty() ? 0 : rt::CLng(rt::Variant(codigo));
    marca->Descricao = utxtDescricao.Text();
    marca->Inativo = status_;
    auto retorno = Controlador().InserirAlterarMarca(marca);
    if (!retorno) return;
    dlg::MsgBox(retorno->Mensagem);
    // A refused save leaves the text and the editing open, so the user can correct it and save
    // again.
    if (!retorno->Resultado) return;
    utxtCodigo.SetText("");
    utxtDescricao.SetText("");
    HabilitaEdicao(false);
}

// Goes from the cheapest test to the final step: a code must be shown, the user must confirm, no
// product may use the brand, and only then is the controller asked to delete.
void frm_cadastro_marca::Excluir() {
    const std::string codigo = rt::Trim(utxtCodigo.Text());
    if (codigo.empty()) {
        dlg::MsgBox("Primeiro busque uma Marca para alterar!");
        return;
    }
    if (dlg::MsgBox("Deseja excluir este registro?", dlg::vbYesNo) != dlg::vbYes) return;
    if (!ValidaCampos()) return;
    auto retorno = Controlador().ExcluirMarca(rt::CLng(rt::Variant(codigo)));
    if (!retorno) return;
    dlg::MsgBox(retorno->Mensagem);
    if (!retorno->Resultado) return;
    utxtCodigo.SetText("");
    utxtDescricao.SetText("");
}

bool frm_cadastro_marca::ValidaCampos() {
    // The false handed over here is the answer when the check itself raises an error.
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        cUtlGeral utl;
        const std::string sql = utl.sqlNumero("SELECT fk_marca FROM produto WHERE ", 2, "fk_marca = ",
                                              rt::CLng(rt::Variant(rt::Trim(utxtCodigo.Text()))));
        if (!gerente_) gerente_ = std::make_unique<cGerentePersistencia>();
        auto rs = gerente_->AbreConsulta(sql, 1);
        // A missing recordset says nothing about the use of the brand, so it is raised as an error
        // instead of being taken for "not used".
        if (!rs) rt::Raise(rt::errnum::ObjectNotSet);
        // One product is enough: being at the end right after opening means that no product refers
        // to the brand.
        const bool usada = !rs->Eof();
        rs->Close();
        if (!usada) return true;
        dlg::MsgBox("Marca Localizado no Cadastro de Produtos!", dlg::vbCritical, "Atenção!");
        return false;
    });
}

/*
 * Edits the links between one client and its custom groups in a grid that works as a copy of the
 * stored rows. A client code is looked up into the boxes, and ListaVinculos then records that
 * client in cliente_ and fills the grid. Adding a row checks the client, the type and the group in
 * turn and changes the grid alone; SalvarVinculo later sends every grid row to the controller and
 * lists the client again. Both steps begin with ClienteDaGrade, which compares the client box with
 * cliente_. Type lookups fill the group list and leave tipoDaLista_ and aEscolher_ behind, which
 * decide whether a chosen group survives and whether adding must wait.
 */
#include <screens/registration/clientes/grupo_personalizado_cliente.h>

#include <controllers/cadastros/cCtrlGrupoPersonalizado.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapGrupoPersonalizado.h>
#include <domain/pessoas/cDPGrupoPersonalizado.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <utility>

namespace {

// Column keys of the grid: the constructor creates the columns under them, and the cells are read
// back by the same keys when a row is checked, saved or deleted.
constexpr const char* kSelVinculo = "Sel";
constexpr const char* kIdTipoVinculo = "IdTipoGrupo";
constexpr const char* kTipoVinculo = "TipoGrupo";
constexpr const char* kIdGrupoVinculo = "IdGrupo";
constexpr const char* kGrupoVinculo = "NomeGrupo";
constexpr const char* kIdDoVinculo = "IdVinculo";

} // namespace

grupo_personalizado_cliente::grupo_personalizado_cliente()
    : cTelaGrupoPersonalizado("grupo_personalizado_cliente", "Grupo personalizado Cliente", 8400, 6000) {
    lblCliente.SetCaption("Cliente");
    lblCliente.Move(120, 540, 3000, 255);
    utxtIdCliente.Move(120, 795, 1200, 315);
    utxtNomeCliente.Move(1440, 795, 6720, 315);
    lblTipoGrupoPersonalizado.SetCaption("Tipo grupo personalizado");
    lblTipoGrupoPersonalizado.Move(120, 1230, 3000, 255);
    utxtIdTipoGrupoPersonalizado.Move(120, 1485, 1200, 315);
    utxtTipoGrupoPersonalizado.Move(1440, 1485, 6120, 315);
    ubtCadastroTipoGrupoPersonalizado.SetCaption("+");
    ubtCadastroTipoGrupoPersonalizado.Move(7680, 1470, 480, 345);
    lblGrupoPersonalizado.SetCaption("Grupo personalizado");
    lblGrupoPersonalizado.Move(120, 1920, 3000, 255);
    ucboGrupoPersonalizado.SetStyle(ui::ComboStyle::DropDownList);
    ucboGrupoPersonalizado.Move(120, 2175, 4800, 315);
    ubtCadastroGrupoPersonalizado.SetCaption("+");
    ubtCadastroGrupoPersonalizado.Move(5040, 2160, 480, 345);
    ubtAdicionarGPersonalizado.SetCaption("Adicionar");
    ubtAdicionarGPersonalizado.Move(6840, 2130, 1320, 400);
    auto& grade = uGradeGrupoPersonalizado;
    grade.Move(120, 2640, 8040, 2280);
    // AddRow fills cells by position, so the order of these columns must match the value lists in
    // ListaVinculos and AdicionarDadosDaTelaNaGrade: mark, type key, type name, group key, group
    // name, link key.
    grade.AddColumn(kSelVinculo, "Sel.", 40, ui::Alignment::Center, ui::ColumnKind::Check);
    grade.AddColumn(kIdTipoVinculo, "IdTipoGrupo", 0);
    grade.AddColumn(kTipoVinculo, "Tipo Grupo", 240);
    grade.AddColumn(kIdGrupoVinculo, "IdGrupo", 0);
    grade.AddColumn(kGrupoVinculo, "Nome Grupo", 250);
    grade.AddColumn(kIdDoVinculo, "IdVinculo", 0);
    // The three key columns are hidden from the clerk but still needed: the duplicate check, the
    // save and the delete read their cells.
    for (const char* oculta : {kIdTipoVinculo, kIdGrupoVinculo, kIdDoVinculo}) grade.SetColumnVisible(grade.ColumnIndex(oculta), false);
    utxtNomeCliente.SetEnabled(false);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);
    DeclaraBotoes(5040, {{&ubSalvar, &lblF1, "Salvar", ui::vbKeyF1, [this] { SalvarVinculo(); }},
                         {&ubtLimpar, &lblF2, "Limpar", ui::vbKeyF2, [this] { LimpaCampos(); }},
                         {&ubtSair, &lblF3, "Sair", ui::vbKeyF3, [this] { Unload(); }}});

    utxtIdCliente.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        Protege("utxtIdCliente_KeyPress", [&] {
            const std::string texto = rt::Trim(utxtIdCliente.Text());
            // A number goes through clienteCaixa_, whose lookup is ProcuraCliente(false); an empty
            // box or other text goes to ProcuraCliente(true), which may open the lookup list.
            const bool achou = !texto.empty() && rt::IsNumeric(rt::Variant(texto)) ? clienteCaixa_.Procura()
                                                                                   : ProcuraCliente(true);
            // The links are listed just when a client was found, so a failed lookup leaves the
            // grid and cliente_ as they were.
            if (achou) ListaVinculos();
        });
    };
    utxtIdTipoGrupoPersonalizado.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        Protege("utxtIdTipoGrupoPersonalizado_KeyPress", [&] { tipo_.Procura(); });
    };
    ubtCadastroTipoGrupoPersonalizado.Click = [this] {
        Protege("ubtCadastroTipoGrupoPersonalizado_Click", [&] { CadastroTipo(); });
    };
    ubtCadastroGrupoPersonalizado.Click = [this] {
        Protege("ubtCadastroGrupoPersonalizado_Click", [&] { CadastroGrupo(); });
    };
    ubtAdicionarGPersonalizado.Click = [this] {
        Protege("ubtAdicionarGPersonalizado_Click", [&] { AdicionarDadosDaTelaNaGrade(); });
    };
    LigaExclusaoDaGrade(grade, [this](int linha) {
        if (!ConfirmaExclusao()) return false;
        // The link is deleted for cliente_, not for the code in the client box, which may have
        // been typed over since the grid was filled.
        return ExclusaoGrupoPersonalizado(Numero(uGradeGrupoPersonalizado.CellText(linha, kIdGrupoVinculo)), cliente_);
    });
    // The full stop takes the row off the grid only: a stored link stays
    // stored (the Delete key deletes it).
    grade.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != '.') return;
        // Zeroing the character consumes the full stop, so it is not handled further as typed
        // input.
        KeyAscii = 0;
        Protege("uGradeGrupoPersonalizado_KeyPress", [&] {
            const int linha = uGradeGrupoPersonalizado.SelectedRow();
            // The check covers a selection that is not on a data row, where there is nothing to
            // remove.
            if (uGradeGrupoPersonalizado.IsDataRow(linha)) uGradeGrupoPersonalizado.RemoveRow(linha);
        });
    };
}

// Defined here, where the controller's header is included: the class header just forward-declares
// cCtrlGrupoPersonalizado, and unique_ptr needs the complete type to destroy it.
grupo_personalizado_cliente::~grupo_personalizado_cliente() = default;

// Creates the controller on first use and keeps it until AoDescarregar drops it; a later call
// would create a new one.
cCtrlGrupoPersonalizado& grupo_personalizado_cliente::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlGrupoPersonalizado>();
    return *ctrl_;
}

void grupo_personalizado_cliente::AoDescarregar() {
    ctrl_.reset();
    cliente_ = 0;
    nomeCliente_.clear();
}

void grupo_personalizado_cliente::Form_Activate() {
    Protege("Form_Activate", [&] {
        utxtTipoGrupoPersonalizado.SetEnabled(false);
        // Activations after the first stop here, so coming back to the screen does not reset the
        // type boxes or list the client again over unsaved rows.
        if (!PrimeiraAtivacao()) return;
        utxtIdTipoGrupoPersonalizado.SetText("0");
        utxtTipoGrupoPersonalizado.SetText("");
        // The conditions run in this order: the client is looked up and listed if a key was given,
        // and the box is locked only after it was found. With an unknown key the box stays open
        // for another code.
        if (lngIdCliente > 0 && ObterCliente(std::to_string(lngIdCliente)) && bolBloquearMudancaDoCliente)
            utxtIdCliente.SetEnabled(false);
    });
}

// The grid always lists the links of the client in the boxes: a code that
// finds no client gives back the one shown, so a save never hands its links
// to another client.
bool grupo_personalizado_cliente::ObterCliente(const std::string& codigo) {
    return Protege("ObterCliente", false, [&] {
        utxtIdCliente.SetText(codigo);
        if (!ProcuraCliente(true)) return false;
        ListaVinculos();
        return true;
    });
}

// Changes the boxes but not cliente_, so ClienteDaGrade can still tell the client found from the
// one listed. If 12 is listed and 77 finds nothing, the boxes return to 12 and its name; if no
// client is listed, both are emptied.
bool grupo_personalizado_cliente::ProcuraCliente(bool lista) {
    return Protege("ObterCliente", false, [&] {
        const std::string texto = rt::Trim(utxtIdCliente.Text());
        // Text that is no number names no client before a step: the lookup
        // list is Enter's.
        const Encontrado cliente = lista || (!texto.empty() && rt::IsNumeric(rt::Variant(texto)))
                                       ? Localiza(eConsultaCadastro::ConsultaCliente, "Código", texto)
                                       : Encontrado{};
        if (cliente.codigo.empty() || Numero(cliente.codigo) <= 0) {
            utxtIdCliente.SetText(cliente_ > 0 ? std::to_string(cliente_) : "");
            utxtNomeCliente.SetText(cliente_ > 0 ? nomeCliente_ : "");
            return false;
        }
        utxtIdCliente.SetText(cliente.codigo);
        utxtNomeCliente.SetText(cliente.nome);
        return true;
    });
}

void grupo_personalizado_cliente::ListaVinculos() {
    Protege("ObterCliente", [&] {
        // The client is taken from the boxes, so a successful lookup must have filled them before
        // this runs. The name is kept too, for ProcuraCliente to put back after a failed lookup.
        cliente_ = Numero(utxtIdCliente.Text());
        nomeCliente_ = utxtNomeCliente.Text();
        auto vinculos = Controlador().ObterColecaoGruposPersonalizadosDoCliente(cliente_);
        auto& grade = uGradeGrupoPersonalizado;
        // Rows added and not yet saved are dropped here as well. With a null collection the loop
        // does not run and the grid stays empty.
        grade.RemoveAllRows();
        // The collection is indexed from 1, hence the inclusive upper bound.
        for (int32_t i = 1; vinculos && i <= vinculos->Count(); ++i) {
            auto g = vinculos->ItemAs<cDPGrupoPersonalizado>(rt::Variant(i));
            if (!g) continue;
            grade.AddRow({"False", std::to_string(g->DPTipoGrupoPersonalizado()->IdTipoGrupoPersonalizado),
                          g->DPTipoGrupoPersonalizado()->NomeTipoGrupoPersonalizado, std::to_string(g->Identificador),
                          g->NomeGrupoPersonalizado, std::to_string(g->IdVinculoCliente)});
        }
    });
}

// Stored links keep their key and take the client they are saved with, so
// the grid's links go only to the client they were listed for. With none
// listed yet, the client typed is looked up and the step goes on.
bool grupo_personalizado_cliente::ClienteDaGrade() {
    return Protege("ClienteDaGrade", false, [&] {
        if (!clienteCaixa_.Informado("Cliente não informado! ")) return false;
        if (clienteCaixa_.Nomeia(std::to_string(cliente_))) return true;
        // Must be read before ListaVinculos overwrites cliente_. With 12 listed and 13 typed, the
        // links of 13 are listed and the result is false, so the step stops; with none listed (0),
        // the same listing returns true and the step continues.
        const bool listava = cliente_ > 0;
        ListaVinculos();
        return !listava;
    });
}

bool grupo_personalizado_cliente::ObterTipoGrupoPersonalizado(const std::string& codigo) {
    return Protege("ObterTipoGrupoPersonalizado", false, [&] {
        const Encontrado tipo = Localiza(eConsultaCadastro::ConsultaTipoGrupoPersonalizado, "Identificador", codigo);
        if (tipo.codigo.empty()) {
            // Emptying the name makes ValidaCampos refuse a later add, although the group list
            // still holds the entries of the type listed before.
            utxtTipoGrupoPersonalizado.SetText("");
            utxtIdTipoGrupoPersonalizado.SetText("");
            cErros().Alerta("Tipo Grupo Personalizado não Encontrado !", 48);
            utxtIdTipoGrupoPersonalizado.SetFocus();
            return false;
        }
        int32_t chave = Numero(tipo.codigo);
        if (chave <= 0) return false;
        utxtIdTipoGrupoPersonalizado.SetText(tipo.codigo);
        utxtTipoGrupoPersonalizado.SetText(tipo.nome);
        auto& lista = ucboGrupoPersonalizado;
        // Read before ListaGrupos clears the list. With SUL (11) chosen from type 1, looking up
        // type 1 again gives 11, while looking up type 2 gives 0.
        const int32_t escolhido = tipoDaLista_ == chave ? Escolhido() : 0;
        // Enter shows the first group before anything is added. Before a
        // step (or a type handed back) the clerk has not seen this list: a
        // group chosen from the same type's list stays chosen, otherwise
        // the choice waits for the clerk.
        const bool mantido = ListaGrupos(chave, tipo_.AntesDoPasso() ? escolhido : 0);
        // A type without groups still counts as found. aEscolher_ is not set, so adding goes on to
        // ValidaCampos, which reports the missing group instead of waiting for a choice that
        // cannot be made.
        if (lista.ListCount() == 0) return true;
        if (!tipo_.AntesDoPasso())
            lista.SetListIndex(0);
        else if (!mantido)
            aEscolher_ = true;
        return true;
    });
}

int32_t grupo_personalizado_cliente::Escolhido() const {
    const auto& lista = ucboGrupoPersonalizado;
    // A negative index means nothing is chosen, and the item data is then not read.
    return lista.ListIndex() >= 0 ? lista.ItemData(lista.ListIndex()) : 0;
}

// Callers pass the chosen key as a value taken before the call, because the list is cleared here.
// A null mapper or collection leaves the list empty, yet tipoDaLista_ still becomes the type asked
// for.
bool grupo_personalizado_cliente::ListaGrupos(int32_t tipo, int32_t manter) {
    auto& lista = ucboGrupoPersonalizado;
    auto mapa = cCrdCadastros().CrieMapGrupoPersonalizado();
    auto grupos = mapa ? mapa->ObterGruposPersonalizadosPorTipo(tipo) : nullptr;
    lista.Clear();
    for (int32_t i = 1; grupos && i <= grupos->Count(); ++i)
        if (auto g = grupos->ItemAs<cDPGrupoPersonalizado>(rt::Variant(i)))
            lista.AddItem(g->NomeGrupoPersonalizado, g->Identificador);
    tipoDaLista_ = tipo;
    // A group that is gone from the type gives -1: nothing is selected and the result is false.
    const int i = manter > 0 ? lista.IndexOfItemData(manter) : -1;
    if (i >= 0) lista.SetListIndex(i);
    return i >= 0;
}

// The group registration may have added, renamed or deleted groups of the
// type listed: its list is read again, the group chosen kept while it is
// still one of them.
void grupo_personalizado_cliente::CadastroGrupo() {
    cDisplayCadastros().CadastroGrupoPersonalizado();
    // Reads again the type the list was filled for, which may differ from the one now typed in the
    // box; with 0 no list was ever filled.
    if (tipoDaLista_ > 0) ListaGrupos(tipoDaLista_, Escolhido());
}

bool grupo_personalizado_cliente::ValidaCampos() {
    return Protege("ValidaCampos", false, [&] {
        // Tests the name, not the key box, because the key box shows "0" when no type is chosen
        // while the name is filled by a successful lookup.
        if (rt::Trim(utxtTipoGrupoPersonalizado.Text()).empty()) {
            cErros().Alerta("Grupo não informado! ", 48);
            utxtIdTipoGrupoPersonalizado.SetFocus();
            return false;
        }
        if (rt::Trim(ucboGrupoPersonalizado.Text()).empty()) {
            cErros().Alerta("Grupo Personalizado invalido! ", 48);
            ucboGrupoPersonalizado.SetFocus();
            return false;
        }
        return true;
    });
}

// Compares types, not groups, and counts unsaved rows too: with NORTE of type 1 on the grid, SUL
// of type 1 is refused as well.
bool grupo_personalizado_cliente::VerificaDadosGrade() {
    return Protege("VerificaDadosGrade", false, [&] {
        const auto& grade = uGradeGrupoPersonalizado;
        const int32_t tipo = Numero(utxtIdTipoGrupoPersonalizado.Text());
        for (int l = grade.RowBase(); l < grade.RowBase() + grade.DataRowCount(); ++l) {
            if (Numero(grade.CellText(l, kIdTipoVinculo)) != tipo) continue;
            cErros().Alerta("Grupo já adicionado para esse Cliente!", 48);
            return false;
        }
        return true;
    });
}

void grupo_personalizado_cliente::AdicionarDadosDaTelaNaGrade() {
    Protege("AdicionarDadosDaTelaNaGrade", [&] {
        // Cleared first because a type handed back by CadastroTipo may have left it set. The clerk
        // has had the chance to choose since then, so only a lookup made by Confirmado during this
        // click should stop the add.
        aEscolher_ = false;
        if (!ClienteDaGrade() || !tipo_.Confirmado()) return;
        // The type typed was looked up now and its groups listed: nothing
        // is added until the clerk has chosen one of them.
        if (std::exchange(aEscolher_, false)) {
            ucboGrupoPersonalizado.SetFocus();
            return;
        }
        if (!ValidaCampos() || !VerificaDadosGrade()) return;
        const std::string grupo = ucboGrupoPersonalizado.Text();
        const int indice = mdl_migrado::ObterIndiceComboUC(ucboGrupoPersonalizado, grupo);
        // Link key "0" marks a row that is not stored yet; listing again after a save replaces it
        // with the real key.
        uGradeGrupoPersonalizado.AddRow({"False", std::to_string(Numero(utxtIdTipoGrupoPersonalizado.Text())),
                                         utxtTipoGrupoPersonalizado.Text(),
                                         std::to_string(ucboGrupoPersonalizado.ItemData(indice)), grupo, "0"});
        LimpaCampos();
        utxtIdTipoGrupoPersonalizado.SetFocus();
    });
}

// Sends the whole grid, stored and new rows alike, once ClienteDaGrade confirms whose rows they
// are. If that call has just listed another client, nothing is saved.
void grupo_personalizado_cliente::SalvarVinculo() {
    Protege("SalvarVinculo", [&] {
        if (!ClienteDaGrade()) return;
        const auto& grade = uGradeGrupoPersonalizado;
        auto colecao = std::make_shared<rt::Collection>();
        for (int i = 1; i <= grade.DataRowCount(); ++i) {
            const int l = grade.RowBase() + i - 1;
            auto g = std::make_shared<cDPGrupoPersonalizado>();
            g->DPTipoGrupoPersonalizado()->IdTipoGrupoPersonalizado = Numero(grade.CellText(l, kIdTipoVinculo));
            g->DPTipoGrupoPersonalizado()->NomeTipoGrupoPersonalizado = grade.CellText(l, kTipoVinculo);
            g->Identificador = Numero(grade.CellText(l, kIdGrupoVinculo));
            g->NomeGrupoPersonalizado = grade.CellText(l, kGrupoVinculo);
            g->IdCliente = cliente_;
            // Stored rows carry their link key and new ones 0, which lets the two be told apart in
            // the collection.
            g->IdVinculoCliente = Numero(grade.CellText(l, kIdDoVinculo));
            colecao->Add(rt::Variant(rt::ObjectPtr(g)), rt::Variant(std::to_string(i)));
        }
        auto retorno = Controlador().SalvarVinculoGrupoPersonalizadoCliente(colecao);
        // Listing again brings in the keys of the new links, so 100,0 becomes 100,101. After a
        // failed save the grid keeps its rows for another try.
        if (retorno && retorno->Resultado) ObterCliente(std::to_string(cliente_));
    });
}

// Finds the link by the pair of group and client, not by link key, so a row added but not saved
// has no stored link to match.
bool grupo_personalizado_cliente::ExclusaoGrupoPersonalizado(int32_t grupo, int32_t cliente) {
    return Protege("ExclusaoGrupoPersonalizado", false, [&] {
        return ExcluiLinha("tb_grupo_personalizado_cliente", "fk_grupo_personalizado", grupo, "fk_cliente", cliente);
    });
}

// The type saved there goes through the type box's lookup, which lists its
// groups; a screen left without a save hands back key 0, which is none.
void grupo_personalizado_cliente::CadastroTipo() {
    auto tipo = cDisplayCadastros().CadastroTipoGrupoPersonalizado();
    // A null type becomes an empty code, and a screen closed without a save gives "0".
    tipo_.Devolvido(tipo ? std::to_string(tipo->IdTipoGrupoPersonalizado) : std::string());
}

// Puts the type boxes back to their opening state; the client and the grid are untouched, so
// several groups can be added in a row.
void grupo_personalizado_cliente::LimpaCampos() {
    Protege("LimpaCampos", [&] {
        utxtIdTipoGrupoPersonalizado.SetText("0");
        utxtTipoGrupoPersonalizado.SetText("");
        ucboGrupoPersonalizado.SetText("");
    });
}

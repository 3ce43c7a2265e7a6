/*
 * Edits one named group and its list of units, where a key of 0 stands for a group not yet stored.
 * A unit is looked up by BuscaUnidade, joins the grid through the add button, and leaves it
 * through the grid's own delete, which records stored keys in removidas_. ubSalvar_Click sends the
 * name, the remaining rows and the removed keys together, then reads the group back. PreencherTela
 * and LimparTela switch the screen to another group, so both also empty removidas_.
 */
#include <screens/registration/produtos/cadastro_grupo_apresentacao.h>

#include <controllers/cadastros/cCtrlCadastroGrupoApresentacao.h>
#include <controllers/metas/cCtrlMetaVendas.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/produtos/cDPGrupoApresentacao.h>
#include <domain/produtos/cDPGrupoApresentacaoUnidade.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/frame/mdl_migrado.h>
#include <screens/registration/produtos/CamposDescontoProgressivo.h>
#include <screens/registration/produtos/GradeUnidadesApresentacao.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

// The grid is built in the initialiser list because it needs its family and its parent frame;
// fraPrincipal is declared before it and therefore already exists.
cadastro_grupo_apresentacao::cadastro_grupo_apresentacao()
    : Form("cadastro_grupo_apresentacao", "Fenrow"), uGradeUnidades(this, "uGradeUnidades", ui::GridFamily::Data, fraPrincipal) {
    SetCaption("Grupo de apresentação");
    SetKeyPreview(true);
    painel_rodape::JanelaSemBorda(*this);

    painel_rodape::Aplica(*this, fraCabecalho, lblTitulo, fraPrincipal, ugbPainel, 6600, 4200);
    lblTitulo.SetCaption("Grupo de apresentação");
    lblIdentificador.SetCaption("Código");
    lblIdentificador.Move(120, 120, 1000, 255);
    utxtIdentificador.Move(120, 360, 1000, 315);
    // The user cannot type a key: it comes from a search or a save, and "0" means that the next
    // save is for a new group.
    utxtIdentificador.SetEnabled(false);
    utxtIdentificador.SetText("0");
    lblNome.SetCaption("Grupo de apresentação");
    lblNome.Move(1240, 120, 5200, 255);
    utxt_Nome.Move(1240, 360, 5200, 315);
    utxt_Nome.SetMaxLength(100);
    lblUnidade.SetCaption("Unidade");
    lblUnidade.Move(120, 780, 1000, 255);
    utxtCodigoUnidade.Move(120, 1020, 1000, 315);
    utxtSiglaUnidade.Move(1240, 1020, 1600, 315);
    utxtSiglaUnidade.SetEnabled(false);
    ubtAdicionarUnidade.SetCaption("+");
    ubtAdicionarUnidade.Move(2960, 1000, 360, 360);
    grade_unidades::Prepara(uGradeUnidades, 120, 1500, 6360, 2580, false);
    // Lets the user delete rows in the grid itself; BeforeDelete below then records the stored
    // ones.
    uGradeUnidades.SetAllowDelete(true);
    // The four buttons centred in the panel's 6600 twips: from 1200, "Sair"
    // stood past its right edge.
    painel_rodape::Dispoe({{ubPesquisar, lblF1, "Pesquisar", "F1"},
                           {ubSalvar, lblF2, "Salvar", "F2"},
                           {ubtLimpar, lblF3, "Limpar", "F3"},
                           {ubtSair, lblF4, "Sair", "F4"}},
                          540);
    for (ui::Label* l : {&lblF1, &lblF2, &lblF3, &lblF4}) l->SetForeColor(ui::vbWhite);

    utxt_Nome.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        if (utxtCodigoUnidade.Enabled()) utxtCodigoUnidade.SetFocus();
    };
    // Enter looks the unit up before moving the focus. The focus change fires LostFocus, which by
    // then finds the text equal to unidadeBuscada_ and does not search again.
    utxtCodigoUnidade.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        ProtegeChamada(Origem("utxtCodigoUnidade_KeyPress"), [&] { BuscaUnidade(); });
        if (ubSalvar.Enabled()) ubSalvar.SetFocus();
    };
    // Looks up a code that was typed and left without Enter. An empty box only clears the
    // abbreviation here, so tabbing past it does not open the lookup, as Enter would. If "UN" was
    // resolved to code "7", the box and unidadeBuscada_ both hold "7" and leaving does nothing.
    utxtCodigoUnidade.LostFocus = [this] {
        ProtegeChamada(Origem("utxtCodigoUnidade_KeyPress"), [&] {
            if (rt::Trim(utxtCodigoUnidade.Text()).empty())
                utxtSiglaUnidade.SetText("");
            else if (utxtCodigoUnidade.Text() != unidadeBuscada_)
                BuscaUnidade();
        });
    };
    ubtAdicionarUnidade.Click = [this] {
        ProtegeChamada(Origem("ubtAdicionarUnidade_Click"), [&] { ubtAdicionarUnidade_Click(); });
    };
    // Delete on a row: a stored unit joins the removed list, then the row goes.
    uGradeUnidades.BeforeDelete = [this](int linha, bool&) {
        // The key has to be read now, while the row still exists. A row whose key is not above
        // zero was never stored, so it goes without being recorded.
        ProtegeChamada(Origem("uGradeUnidades_KeyDown"), [&] {
            const std::string chave = rt::Trim(uGradeUnidades.CellText(linha, grade_unidades::kChave));
            if (grade_unidades::Inteiro(uGradeUnidades, linha, grade_unidades::kChave) > 0) removidas_.push_back(chave);
        });
    };
    ubPesquisar.Click = [this] { ProtegeChamada(Origem("ubPesquisar_Click"), [&] { ubPesquisar_Click(); }); };
    ubSalvar.Click = [this] { ProtegeChamada(Origem("ubSalvar_Click"), [&] { ubSalvar_Click(); }); };
    ubtLimpar.Click = [this] { ProtegeChamada(Origem("LimparTela"), [&] { LimparTela(); }); };
    ubtSair.Click = [this] { Unload(); };
    // The function keys call the buttons' Click handlers, so a key and a click share the same
    // error handling.
    teclas_.Bind(ui::vbKeyF1, ubPesquisar, [this] { ubPesquisar.Click(); })
        .Bind(ui::vbKeyF2, ubSalvar, [this] { ubSalvar.Click(); })
        .Bind(ui::vbKeyF3, ubtLimpar, [this] { ubtLimpar.Click(); })
        .Bind(ui::vbKeyF4, ubtSair, [this] { ubtSair.Click(); });
}

cadastro_grupo_apresentacao::~cadastro_grupo_apresentacao() = default;

cCtrlCadastroGrupoApresentacao& cadastro_grupo_apresentacao::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroGrupoApresentacao>();
    return *ctrl_;
}

// Runs once per opening. A later activation must not reach the reset to "0": it would part the
// group on screen from its key, and the next save would treat it as new.
void cadastro_grupo_apresentacao::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (ativada_) return;
        ativada_ = true;
        if (utxt_Nome.Enabled()) utxt_Nome.SetFocus();
        utxtIdentificador.SetText("0");
    });
}

void cadastro_grupo_apresentacao::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

// Clearing the flag lets the first-activation steps run again if the form is reopened.
void cadastro_grupo_apresentacao::Form_Unload(int&) {
    ativada_ = false;
    ctrl_.reset();
}

// A number is a unit code, other text an abbreviation, an empty box opens
// the unit lookup.
void cadastro_grupo_apresentacao::BuscaUnidade() {
    std::string texto = rt::Trim(utxtCodigoUnidade.Text());
    auto unidade = cCtrlMetaVendas().ObterUnidade(texto);
    if (!unidade) return;  // reported by the controller: the boxes stay
    // A unit without a code means that nothing matched, unlike the null above, which means the
    // lookup failed. Only this case empties the boxes and the remembered text.
    if (unidade->Codigo.empty()) {
        dlg::MsgBox("Registro não encontrado!");
        utxtCodigoUnidade.SetText("");
        utxtSiglaUnidade.SetText("");
        unidadeBuscada_.clear();
        return;
    }
    utxtCodigoUnidade.SetText(unidade->Codigo);
    utxtSiglaUnidade.SetText(unidade->Descricao);
    // Remembers the code written to the box, not what the user typed, because LostFocus compares
    // against the box.
    unidadeBuscada_ = unidade->Codigo;
}

// Adds the looked-up unit to the grid. The abbreviation box is disabled and filled by
// BuscaUnidade, so an empty one means that no unit has been found yet.
void cadastro_grupo_apresentacao::ubtAdicionarUnidade_Click() {
    const std::string codigo = rt::Trim(utxtCodigoUnidade.Text());
    const std::string sigla = utxtSiglaUnidade.Text();
    const rt::Variant numero(codigo);
    // The order matters: IsNumeric is tested before CLng, which cannot convert text such as "KG".
    // Codes of zero or below are refused too.
    if (codigo.empty() || !rt::IsNumeric(numero) || rt::CLng(numero) <= 0 || sigla.empty()) {
        cErros().Alerta("Informe uma unidade válida!", 48);
        if (utxtCodigoUnidade.Enabled()) utxtCodigoUnidade.SetFocus();
        return;
    }
    // Repeats are detected by abbreviation, not by code.
    if (grade_unidades::TemSigla(uGradeUnidades, sigla)) {
        cErros().Alerta("A unidade " + sigla + " já foi informada!", 48);
        if (utxtCodigoUnidade.Enabled()) utxtCodigoUnidade.SetFocus();
        return;
    }
    grade_unidades::Acrescenta(uGradeUnidades, codigo, sigla, false);
    // The remembered code is cleared along with the boxes. Otherwise typing "7" again after adding
    // unit 7 would match it on leaving, skip the lookup and leave the abbreviation empty.
    utxtCodigoUnidade.SetText("");
    utxtSiglaUnidade.SetText("");
    unidadeBuscada_.clear();
    if (utxtCodigoUnidade.Enabled()) utxtCodigoUnidade.SetFocus();
}

// A key of 0 leaves the choice of group to the user; ubSalvar_Click calls the same method with a
// real key to read one group back.
void cadastro_grupo_apresentacao::ubPesquisar_Click() {
    int32_t chave = 0;
    auto grupo = Controlador().ObterGrupoApresentacao(chave);
    // Left without a choice: the screen keeps what it shows.
    if (!grupo || grupo->Identificador <= 0) return;
    PreencherTela(*grupo);
}

// Shows a group in place of the current one. The unit boxes are left as they are, so a unit typed
// but not yet added stays there.
void cadastro_grupo_apresentacao::PreencherTela(const cDPGrupoApresentacao& grupo) {
    utxtIdentificador.SetText(std::to_string(grupo.Identificador));
    utxt_Nome.SetText(grupo.Nome);
    grade_unidades::Preenche(uGradeUnidades, grupo.UnidadesReferencia(), false);
    removidas_.clear();
}

// Stops at the first problem, so one message appears at a time. The numeric test on the key also
// protects the CLng conversion in ubSalvar_Click.
bool cadastro_grupo_apresentacao::ValidarCampos() {
    if (!rt::IsNumeric(rt::Variant(rt::Trim(utxtIdentificador.Text())))) {
        cErros().Alerta("Identificador inválido!", 48);
        return false;
    }
    if (rt::Trim(utxt_Nome.Text()).empty()) {
        cErros().Alerta("Nome inválido!", 48);
        return false;
    }
    if (uGradeUnidades.DataRowCount() == 0) {
        cErros().Alerta("Nenhuma unidade informada!", 48);
        return false;
    }
    return true;
}

// Turns each grid row into a unit object, keyed from "1" in grid order. Row 0 of the data is read
// at RowBase and gets key "1".
std::shared_ptr<rt::Collection> cadastro_grupo_apresentacao::ObterColecaoUnidadesDaTela() {
    auto unidades = std::make_shared<rt::Collection>();
    for (int i = 0; i < uGradeUnidades.DataRowCount(); ++i) {
        const int linha = uGradeUnidades.RowBase() + i;
        auto u = std::make_shared<cDPGrupoApresentacaoUnidade>();
        // The row's stored key goes along with the unit code, so units already stored can be told
        // from newly added ones.
        u->IdentificadorGAUnidade = grade_unidades::Inteiro(uGradeUnidades, linha, grade_unidades::kChave);
        u->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo =
            grade_unidades::Inteiro(uGradeUnidades, linha, grade_unidades::kCodigo);
        unidades->Add(rt::Variant(rt::ObjectPtr(u)), rt::Variant(std::to_string(i + 1)));
    }
    return unidades;
}

void cadastro_grupo_apresentacao::ubSalvar_Click() {
    if (!ValidarCampos()) return;
    auto grupo = std::make_shared<cDPGrupoApresentacao>();
    grupo->Identificador = rt::CLng(rt::Variant(rt::Trim(utxtIdentificador.Text())));
    grupo->Nome = utxt_Nome.Text();
    // The group hands out its own collection, so adding to it fills the group directly. Removed
    // keys 12 and 15 go in as items "1" and "2".
    auto excluidas = grupo->UnidadesExcluidas();
    for (size_t i = 0; i < removidas_.size(); ++i)
        excluidas->Add(rt::Variant(removidas_[i]), rt::Variant(std::to_string(i + 1)));
    grupo->UnidadesReferencia(ObterColecaoUnidadesDaTela());
    auto r = Controlador().SalvarCadastroGrupoApresentacao(grupo);
    // A null or negative result leaves the key, the grid and removidas_ as they were, so the user
    // can save again with the same removals.
    if (!r || !r->Resultado) {
        cErros().Alerta("Falha!!!", 16);
        return;
    }
    cErros().Alerta("Sucesso!", 64);
    // Published before the read-back, so the opener gets the saved group even if reading it again
    // fails.
    IdentificadorCompartilhado = r->CodigoRegistro;
    NomeCompartilhado = grupo->Nome;
    utxtIdentificador.SetText(std::to_string(r->CodigoRegistro));
    // Read back: the grid takes the stored keys, the removals are done.
    int32_t chave = r->CodigoRegistro;
    // If the group cannot be read back, the removals are still emptied: they were part of the save
    // that succeeded, and keeping them would send them again next time.
    auto salvo = Controlador().ObterGrupoApresentacao(chave);
    if (salvo && salvo->Identificador > 0)
        PreencherTela(*salvo);
    else
        removidas_.clear();
}

// Returns to a new, empty group. IdentificadorCompartilhado and NomeCompartilhado are kept, so the
// opener still learns of the last save after the screen is cleared.
void cadastro_grupo_apresentacao::LimparTela() {
    utxtIdentificador.SetText("0");
    for (ui::TextBox* t : {&utxt_Nome, &utxtCodigoUnidade, &utxtSiglaUnidade}) t->SetText("");
    uGradeUnidades.RemoveAllRows();
    removidas_.clear();
    unidadeBuscada_.clear();
}

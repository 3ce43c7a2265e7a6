/*
 * Keeps product groups and sub-groups in one table, grupo, where status 1 marks a group and 2 a
 * sub-group whose code begins with the group's first level. Picking a row in either grid re-reads
 * it into the boxes, and a group also relists its sub-groups. The two mode fields hold 1 for
 * insert and 2 for update; nivel_ names the level being worked on and must be set before the
 * shared checks and writes read it. Saves and deletes check first, write inside a transaction
 * confirmed on success, then reload the lists.
 */
#include <screens/registration/produtos/Cadastro_grupo.h>

#include <core/ProtegeChamada.h>
#include <core/TransacaoPersistencia.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cErros.h>
#include <core/cGerentePersistencia.h>
#include <core/cMapLogSenhas.h>
#include <core/cUtlGeral.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <screens/registration/frame/LeituraCampos.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <ado/Recordset.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <vector>

namespace {

// Used as the window caption, as the screen name in the audit rows and as the prefix of the
// origins given to ProtegeChamada, so a change here shows in all three.
constexpr const char* kTelaGrupoProduto = "Cadastro de Grupo";

std::string OrigemGrupoProduto(const char* rotina) { return std::string(kTelaGrupoProduto) + " - " + rotina; }

// Boxes and grids hold the masked code while the table is searched by the plain one, so a code
// read from the screen passes through here before it reaches a query.
std::string DigitosGrupo(const std::string& texto) { return rt::CStr(cUtlGeral().RetiraCaracter(rt::Variant(texto))); }

// No digits, or only zeros: no group.
bool SemCodigoGrupo(const std::string& texto) {
    const std::string d = DigitosGrupo(texto);
    // "0" and "000" count as no group, "010" as a group.
    return d.empty() || d.find_first_not_of('0') == std::string::npos;
}

using OpGrupo = cCondicao::Operador;
using ComoGrupo = cCondicao::Comparacao;

// Codes are compared as text, so leading zeros count: "03" and "3" are different groups.
std::shared_ptr<cCondicao> ColunaGrupo(const char* coluna, OpGrupo op, const std::string& valor) {
    return cColecaoMetaDados::CondicaoFixa(coluna, op, ComoGrupo::Texto, valor);
}
// Status is the level of the row, compared as a number: 1 for a group, 2 for a sub-group.
std::shared_ptr<cCondicao> StatusGrupo(int status) {
    return cColecaoMetaDados::CondicaoFixa("status", OpGrupo::Igual, ComoGrupo::Numero, std::to_string(status));
}
// The parts joined by AND, as SQL; TRUE when none restricts (a code that
// begins with an empty prefix is every code).
std::string OndeGrupo(const std::vector<std::shared_ptr<cCondicao>>& partes) {
    std::shared_ptr<cCondicao> todas;
    for (const auto& p : partes) {
        // A missing part raises an error instead of being skipped, since a WHERE with one
        // condition fewer would reach more rows, and the updates and deletes use this text too.
        if (!p) rt::Raise(rt::errnum::InvalidProcedureCall, "Condição inválida.");
        todas = todas ? cCondicao::E(todas, p) : p;
    }
    return todas && !todas->Vazia() ? todas->Sql() : std::string("TRUE");
}

std::string AgoraGrupo() { return rt::Format(rt::Variant(rt::Now()), "yyyy-mm-dd hh:mm:ss"); }

// Yes/No with No chosen, the question icon.
bool PerguntaGrupo(const std::string& texto, const char* titulo) {
    // With No as the default button, pressing Enter alone doesn't confirm a delete.
    return dlg::MsgBox(texto, dlg::vbYesNo + dlg::vbQuestion + dlg::vbDefaultButton2, titulo) == dlg::vbYes;
}

// Pads with zeros on the left and doesn't cut: 7 with length 3 gives "007", while 1000 gives
// "1000". The callers rely on that, as a result longer than asked for tells them that the codes
// have run out.
std::string PreencheCodigoGrupo(int64_t numero, int tamanho) {
    std::string r = std::to_string(numero);
    if (static_cast<int>(r.size()) < tamanho) r.insert(0, static_cast<size_t>(tamanho) - r.size(), '0');
    return r;
}

} // namespace

Cadastro_grupo::Cadastro_grupo() : Form("Cadastro_grupo", "Fenrow") {
    SetCaption(kTelaGrupoProduto);
    // The form has to see keys before the focused control does, or F1, F5 and F8 would not reach
    // Form_KeyDown while a text box has the focus.
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    Move(0, 0, 7500, 8400);
    // The upper and lower frames have the same layout, so one row of controls for each lets a
    // single loop build both.
    struct Caixa {
        ui::Frame* quadro;
        const char* legenda;
        ui::Label* rotuloCodigo;
        ui::TextBox* codigo;
        ui::Label* rotuloNome;
        ui::TextBox* nome;
        ui::CommandButton* novo;
        ui::Grid* grade;
        ui::CommandButton* salvar;
        ui::CommandButton* excluir;
        // Frames are 3540 high: the first, at 120, ends at 3660 and the second, at 3780, ends at
        // 7320, just above the button frame at 7380. A change of height has to move all three.
        int topo;
    };
    const Caixa caixas[] = {
        {&fraGrupo, "Grupo", &lblCodigo, &txt_codigo, &lblNome, &txt_nome, &usbAddGrupo, &grid1, &usbSalvarGrupo,
         &usbExcluirGrupo, 120},
        {&usgSubGrupo, "Subgrupo", &lblCodigoSubGrupo, &txtCodigoSubGrupo, &lblNomeSubGrupo, &txtNomeSubGrupo,
         &usbAddSubGrupo, &grid2, &usbSalvarSubGrupo, &usbExcluirSubGrupo, 3780},
    };
    for (const Caixa& c : caixas) {
        c.quadro->SetCaption(c.legenda);
        c.quadro->Move(120, c.topo, 7140, 3540);
        c.rotuloCodigo->SetCaption("Código");
        c.rotuloCodigo->Move(120, 240, 1300, 255);
        c.codigo->Move(120, 495, 1300, 315);
        c.rotuloNome->SetCaption("Descrição");
        c.rotuloNome->Move(1540, 240, 3000, 255);
        c.nome->Move(1540, 495, 4380, 315);
        c.nome->SetMaxLength(60);
        c.novo->SetCaption("+");
        c.novo->Move(6040, 480, 480, 345);
        c.grade->Move(120, 960, 6900, 1980);
        c.salvar->SetCaption("Salvar");
        c.salvar->Move(4440, 3060, 1200, 375);
        c.excluir->SetCaption("Excluir");
        c.excluir->Move(5760, 3060, 1200, 375);
        // The column names "Codigo" and "Descricao" are the keys by which the handlers and the
        // reload find the columns; the other text is what the user reads.
        c.grade->AddColumn("Codigo", "Código", 80, ui::Alignment::Right);
        c.grade->AddColumn("Descricao", "Descrição", 290);
    }
    // Codes are proposed by the screen, so both boxes start locked; AddGrupo opens the group's one
    // for a new group.
    txt_codigo.SetEnabled(false);
    txtCodigoSubGrupo.SetEnabled(false);
    grid2.SetToolTipText("Efetue duplo clique para editar item");
    fraBotoes.Move(120, 7380, 7140, 720);
    ubCancelar.SetCaption("Cancelar");
    ubCancelar.Move(4440, 75, 1200, 375);
    lblF5.SetCaption("F5");
    lblF5.Move(4440, 465, 1200, 225);
    ubSair.SetCaption("Sair");
    ubSair.Move(5760, 75, 1200, 375);
    lblF8.SetCaption("F8");
    lblF8.Move(5760, 465, 1200, 225);
    for (ui::Label* l : {&lblF5, &lblF8}) l->SetAlignment(ui::Alignment::Center);

    usbAddGrupo.Click = [this] { AddGrupo(); };
    // The number is the level, which an insert also stores as the row's status.
    usbSalvarGrupo.Click = [this] { Salvar(1); };
    usbExcluirGrupo.Click = [this] { ExcluirNivel(1); };
    usbAddSubGrupo.Click = [this] { AddSubGrupo(); };
    usbSalvarSubGrupo.Click = [this] { Salvar(2); };
    usbExcluirSubGrupo.Click = [this] { ExcluirNivel(2); };
    ubCancelar.Click = [this] { LimpaCamposGrupo(); };
    ubSair.Click = [this] { Unload(); };
    grid1.SelectionChange = [this](int, int) { BuscaCodigos(); };
    // Entering the grid doesn't change its selection, so without this the row already selected
    // would not be loaded.
    grid1.GotFocus = [this] { BuscaCodigos(); };
    grid2.SelectionChange = [this](int, int) { ObtenhaSubGrupoSelecionadoNaGrid(); };
    // A click on the row already selected raises no change of selection, yet has to bring the
    // sub-group back into the boxes.
    grid2.Click = [this] { ObtenhaSubGrupoSelecionadoNaGrid(); };
    grid2.DblClick = [this] { ObtenhaSubGrupoSelecionadoNaGrid(); };
    txt_nome.GotFocus = [this] {
        txt_nome.SetBackColor(ui::vbYellow);
        txt_nome.SelectAll();
    };
    txt_nome.LostFocus = [this] {
        txt_nome.SetBackColor(ui::vbWhite);
        NomeAoSair();
    };
}

Cadastro_grupo::~Cadastro_grupo() = default;

// --- Life cycle ---

cGerentePersistencia& Cadastro_grupo::Gerente() {
    // Built on first use and dropped in Form_Unload; a call after that would build a new one.
    if (!gerente_) gerente_ = std::make_unique<cGerentePersistencia>();
    return *gerente_;
}

// Without a loaded company the code is 0, so callers need no null check of their own.
int32_t Cadastro_grupo::Empresa() const { return empresa_ ? empresa_->Codigo : 0; }
// The level lengths are kept as text and read as numbers here; without parameters the length is 0.
int Cadastro_grupo::Nivel1() const { return parametros_ ? static_cast<int>(rt::Val(parametros_->NivelGrupo1)) : 0; }
int Cadastro_grupo::Nivel2() const { return parametros_ ? static_cast<int>(rt::Val(parametros_->NivelGrupo2)) : 0; }

std::string Cadastro_grupo::Mascara(const std::string& codigo) const {
    // Until the parameters are loaded there are no level lengths to mask by, so the code is shown
    // as it is.
    if (!parametros_) return codigo;
    return cUtlGeral().MascaraGrupo(codigo, parametros_->NivelGrupo1, parametros_->NivelGrupo2,
                                    parametros_->NivelGrupo3);
}

void Cadastro_grupo::Form_Load() {
    ProtegeChamada(OrigemGrupoProduto("Form_Load"), [&] {
        reativacao_ = false;
        cUtilitariosCadastros utilitarios;
        // The company comes first, because the parameters are loaded for it.
        empresa_ = utilitarios.CarregaDominioProblemaEmpresa();
        parametros_ = utilitarios.CarregaDominioProblemaParametrosSistema(empresa_);
    });
}

void Cadastro_grupo::Form_Activate() {
    ProtegeChamada(OrigemGrupoProduto("Form_Activate"), [&] {
        // Coming back to the screen (after a box or another window) keeps it
        // as the user left it, unless a group was handed over meanwhile.
        const bool volta = reativacao_;
        reativacao_ = false;
        if (volta && rt::Val(rt::Trim(strCodigo)) == 0) return;
        LimpaCamposGrupo();
        if (rt::Val(rt::Trim(strCodigo)) == 0) {
            AtualizaGrid();
            if (txt_nome.Visible() && txt_nome.Enabled()) txt_nome.SetFocus();
            return;
        }
        // Status 1 restricts the handed code to a group; the code of a sub-group finds no row
        // here.
        auto rs = LeGrupo(DigitosGrupo(strCodigo), 1);
        if (!rs) return;
        if (!rs->Eof()) {
            LimpaCamposGrupo();
            AtualTela(*rs);
            rs->Close();
            AtualizaGrid();
            // Needs the group's code in txt_codigo, so it has to come after AtualTela.
            AtualizaGrid2();
            // The handed code is used once; left in place, the next activation would load the
            // group again over the user's typing.
            strCodigo = "0";
            return;
        }
        rs->Close();
    });
}

void Cadastro_grupo::Form_KeyDown(int& KeyCode, int) {
    ProtegeChamada(OrigemGrupoProduto("Form_KeyDown"), [&] {
        switch (KeyCode) {
        case ui::vbKeyF1: frm_help::Mostra(); break;
        case ui::vbKeyF5: LimpaCamposGrupo(); break;
        case ui::vbKeyF8: Unload(); break;
        // Other keys leave before KeyCode is zeroed below, so they still reach the focused
        // control; a zero marks the key as handled.
        default: return;
        }
        KeyCode = 0;
    });
}

void Cadastro_grupo::Form_Unload(int&) {
    ProtegeChamada(OrigemGrupoProduto("Form_Unload"), [&] {
        gerente_.reset();
        empresa_.reset();
        parametros_.reset();
    });
}

void Cadastro_grupo::LimpaCamposGrupo() {
    // SemCodigoGrupo treats this "0" as no group, so a cleared screen lists no sub-groups, can't
    // take a new one and can't be saved.
    txt_codigo.SetText("0");
    txt_nome.SetText("");
    txtCodigoSubGrupo.SetText("");
    txtNomeSubGrupo.SetText("");
    // Both levels go back to insert; the grids and nivel_ are left as they are.
    modoGrupo_ = 1;
    modoSubGrupo_ = 1;
}

// --- The lists ---

std::shared_ptr<ado::Recordset> Cadastro_grupo::LeGrupo(const std::string& digitos, int status) {
    // The quoted aliases are the names by which AtualTela and the sub-group load read the fields.
    // The status filter keeps a code of the other level from being loaded into the wrong boxes.
    return Gerente().ExecutaQuery("SELECT codigo, nome AS \"Nome\", status AS \"Status\" FROM grupo WHERE " +
                                      OndeGrupo({StatusGrupo(status), ColunaGrupo("codigo", OpGrupo::Igual, digitos)}),
                                  1);
}

void Cadastro_grupo::AtualizaGrid() {
    ProtegeChamada(OrigemGrupoProduto("AtualizaGrid"), [&] {
        // Removing and adding rows can raise selection events, and BuscaCodigos would then load a
        // group in the middle of the refill. The flag mutes it.
        carregando_ = true;
        grid1.RemoveAllRows();
        auto rs = Gerente().ExecutaQuery("SELECT codigo, nome FROM grupo WHERE STATUS = 1 ORDER BY codigo");
        if (rs) {
            for (; !rs->Eof(); rs->MoveNext())
                grid1.AddRow({Mascara(leitura::Texto(*rs, "codigo")), leitura::Texto(*rs, "nome")});
            rs->Close();
        }
        grid1.SetColumnHeader(grid1.ColumnIndex("Codigo"), "Código");
        grid1.SetColumnHeader(grid1.ColumnIndex("Descricao"), "Descrição");
        FlexCores(ui::RGB(255, 255, 255), ui::RGB(233, 237, 244));
        carregando_ = false;
    });
    // Repeated outside the protected block: if that block ends early, the grid events must not
    // stay muted.
    carregando_ = false;
}

// Data rows counted from 1: the odd ones in the odd colour.
void Cadastro_grupo::FlexCores(ui::Color par, ui::Color impar) {
    for (int i = 1; i <= grid1.DataRowCount(); ++i) {
        // Turns the count from 1 into a grid row: with RowBase 1 the first data row is 1, with
        // RowBase 0 it is 0. Counting data rows keeps the stripes the same whatever the base is.
        const int linha = grid1.RowBase() + i - 1;
        for (int c = grid1.ColBase(); c < grid1.ColBase() + grid1.Cols(); ++c)
            grid1.SetCellBackColor(linha, c, i % 2 != 0 ? impar : par);
    }
}

void Cadastro_grupo::BuscaCodigos() {
    if (carregando_) return;
    ProtegeChamada(OrigemGrupoProduto("BuscaCodigos"), [&] {
        const int linha = grid1.SelectedRow();
        // Header rows and rows without a code load nothing, so the group on the screen stays.
        if (!grid1.IsDataRow(linha) || rt::Trim(grid1.CellText(linha, "Codigo")).empty()) return;
        MostraGrupo(DigitosGrupo(grid1.CellText(linha, "Codigo")));
        // Lists by the code now in txt_codigo, so it must follow MostraGrupo. If the row is gone
        // from the table, the sub-groups of the group still shown are listed again.
        AtualizaGrid2();
    });
}

// Loads a group by its plain code and tells whether it was found. The screen is cleared only once
// the row is there, so a failed search keeps what was on it. Clearing also empties the sub-group
// boxes, which belonged to the group shown before.
bool Cadastro_grupo::MostraGrupo(const std::string& digitos) {
    auto rs = LeGrupo(digitos, 1);
    if (!rs) return false;
    const bool achou = !rs->Eof();
    if (achou) {
        LimpaCamposGrupo();
        AtualTela(*rs);
    }
    rs->Close();
    return achou;
}

void Cadastro_grupo::AtualTela(ado::Recordset& rs) {
    ProtegeChamada(OrigemGrupoProduto("AtualTela"), [&] {
        txt_codigo.SetText(Mascara(leitura::Texto(rs, "codigo")));
        txt_nome.SetText(leitura::Texto(rs, "Nome"));
        nivel_ = static_cast<uint8_t>(leitura::Longo(rs, "Status"));
        // From here on a save updates this row. Its code is the key of that update, so the box is
        // locked again below.
        modoGrupo_ = 2;
        txt_codigo.SetEnabled(false);
    });
}

// A box without a group (empty, or the "0" of a cleared screen) lists none.
void Cadastro_grupo::AtualizaGrid2() {
    ProtegeChamada(OrigemGrupoProduto("AtualizaGrid2"), [&] {
        carregando_ = true;
        grid2.RemoveAllRows();
        grid2.SetColumnHeader(grid2.ColumnIndex("Codigo"), "Código");
        grid2.SetColumnHeader(grid2.ColumnIndex("Descricao"), "Descrição");
        // An empty prefix would match the codes of all groups, so the list stops here, already
        // emptied.
        if (SemCodigoGrupo(txt_codigo.Text())) {
            carregando_ = false;
            return;
        }
        // Only the first level links the two: with a first level of 2, group "03" lists "0301" and
        // "0302". The group's own row begins with "03" as well and is kept out by status 2.
        const std::string prefixo = rt::Left(DigitosGrupo(txt_codigo.Text()), Nivel1());
        auto rs = Gerente().ExecutaQuery("SELECT codigo, nome FROM grupo WHERE " +
                                         OndeGrupo({StatusGrupo(2), ColunaGrupo("codigo", OpGrupo::ComecaCom, prefixo)}) +
                                         " ORDER BY codigo");
        if (rs) {
            for (; !rs->Eof(); rs->MoveNext())
                grid2.AddRow({Mascara(leitura::Texto(*rs, "codigo")), leitura::Texto(*rs, "nome")});
            rs->Close();
        }
        carregando_ = false;
    });
    // Same reason as in AtualizaGrid: the flag must not outlive a block that ended early.
    carregando_ = false;
}

// Fills the lower boxes from the table and leaves the group's boxes alone. The stored name
// replaces whatever was typed there, and the next save at this level becomes an update.
void Cadastro_grupo::ObtenhaSubGrupoSelecionadoNaGrid() {
    if (carregando_) return;
    ProtegeChamada(OrigemGrupoProduto("ObtenhaSubGrupoSelecionadoNaGrid"), [&] {
        const int linha = grid2.SelectedRow();
        if (!grid2.IsDataRow(linha) || rt::Trim(grid2.CellText(linha, "Codigo")).empty()) return;
        auto rs = LeGrupo(DigitosGrupo(grid2.CellText(linha, "Codigo")), 2);
        if (!rs) return;
        if (!rs->Eof()) {
            // Shown masked again, as the query above worked on the plain digits.
            txtCodigoSubGrupo.SetText(Mascara(leitura::Texto(*rs, "codigo")));
            txtNomeSubGrupo.SetText(leitura::Texto(*rs, "Nome"));
            nivel_ = static_cast<uint8_t>(leitura::Longo(*rs, "Status"));
            modoSubGrupo_ = 2;
        }
        rs->Close();
    });
}

// --- The code proposals ---

void Cadastro_grupo::AddGrupo() {
    ProtegeChamada(OrigemGrupoProduto("usbAddGrupo_Click"), [&] {
        // Set before the focus moves, since NomeAoSair looks for duplicate names in insert mode
        // alone.
        modoGrupo_ = 1;
        txt_codigo.SetText("");
        txt_nome.SetText("");
        txt_codigo.SetEnabled(true);
        ProximoCodigoGrupo();
        txtCodigoSubGrupo.SetText("");
        txtNomeSubGrupo.SetText("");
        // A group that isn't stored yet has no sub-groups, so the list of the group shown before
        // has to go.
        grid2.RemoveAllRows();
        txt_nome.SetFocus();
    });
}

// The highest code of any row (sub-groups too), compared as a number; a
// code that is not all digits is no number and is passed over. A first
// level that would no longer fit its length is refused.
void Cadastro_grupo::ProximoCodigoGrupo() {
    ProtegeChamada(OrigemGrupoProduto("ProximoCodigoGrupo"), [&] {
        auto rs = Gerente().ExecutaQuery("SELECT codigo FROM grupo WHERE codigo ~ '^[0-9]+$' "
                                         "ORDER BY cast(codigo as bigint) DESC LIMIT 1");
        if (!rs) return;
        // An empty table, or one without an all-digit code, starts at 1.
        int64_t proximo = 1;
        if (!rs->Eof()) proximo = static_cast<int64_t>(rt::Val(rt::Left(leitura::Texto(*rs, "codigo"), Nivel1()))) + 1;
        rs->Close();
        const std::string codigo = PreencheCodigoGrupo(proximo, Nivel1());
        // With a first level of 2, a highest code of "9912" gives 99 + 1 = 100, three digits where
        // two fit. The box then stays empty, and ValidaCampos refuses a save without a code.
        if (static_cast<int>(codigo.size()) > Nivel1()) {
            cErros().Alerta("Não há mais códigos livres para novos grupos!", 64);
            return;
        }
        txt_codigo.SetText(Mascara(codigo));
        nivel_ = 1;
    });
}

void Cadastro_grupo::AddSubGrupo() {
    ProtegeChamada(OrigemGrupoProduto("usbAddSubGrupo_Click"), [&] {
        // The new code is built from the group's first level, so there must be a group in the box;
        // "0" doesn't count as one.
        if (SemCodigoGrupo(txt_codigo.Text())) {
            cErros().Alerta("Insira ou selecione um grupo antes de inserir um novo subgrupo!", 48);
            return;
        }
        modoSubGrupo_ = 1;
        txtCodigoSubGrupo.SetText("");
        txtNomeSubGrupo.SetText("");
        ProximoCodigoSubGrupo();
        txtNomeSubGrupo.SetFocus();
    });
}

// The sub-groups of a group follow, in text order, the highest code that
// begins with the group's first level; the group row itself (second level
// zero) gives the first. Only the first level of the group box counts.
void Cadastro_grupo::ProximoCodigoSubGrupo() {
    ProtegeChamada(OrigemGrupoProduto("ProximoCodigoSubGrupo"), [&] {
        const std::string digitos = DigitosGrupo(txt_codigo.Text());
        // The box holds the plain digits only while the query runs. Each way out of the query puts
        // the mask back, and a new one has to do the same.
        txt_codigo.SetText(digitos);
        // With a first level of 2, both "03" and "0300" give the prefix "03".
        const std::string prefixo = rt::Left(digitos, Nivel1());
        auto rs = Gerente().ExecutaQuery("SELECT codigo FROM grupo WHERE " +
                                         OndeGrupo({ColunaGrupo("codigo", OpGrupo::ComecaCom, prefixo)}) +
                                         " ORDER BY codigo DESC LIMIT 1");
        if (!rs) {
            txt_codigo.SetText(Mascara(digitos));
            return;
        }
        const bool achou = !rs->Eof();
        const std::string maior = achou ? leitura::Texto(*rs, "codigo") : std::string();
        rs->Close();
        txt_codigo.SetText(Mascara(digitos));
        if (!achou) {
            if (!PerguntaGrupo("Grupo não localizado. Deseja criar um novo?", "Aviso!")) return;
        } else {
            // With levels of 2 and 2, "0304" gives "04", so 5 is next and the proposal is "0305".
            // If the group's own row "03" is the highest, its second level is empty and reads as
            // 0, which gives "0301".
            const int64_t proximo = static_cast<int64_t>(rt::Val(rt::Mid(maior, Nivel1() + 1, Nivel2()))) + 1;
            const std::string numero = PreencheCodigoGrupo(proximo, Nivel2());
            // After "0399" comes 100, too long for a second level of 2. Writing it would push a
            // digit into the next level, so the proposal is refused.
            if (static_cast<int>(numero.size()) > Nivel2()) {
                cErros().Alerta("Não há mais códigos livres para novos subgrupos neste grupo!", 64);
                return;
            }
            txtCodigoSubGrupo.SetText(Mascara(prefixo + numero));
        }
        // Marks the lower level as the one being worked on.
        nivel_ = 2;
    });
}

// A new group named exactly as a stored group or sub-group is asked about;
// the name is then upper-cased in any case.
void Cadastro_grupo::NomeAoSair() {
    ProtegeChamada(OrigemGrupoProduto("txt_nome_LostFocus"), [&] {
        const std::string nome = txt_nome.Text();
        // Editing a stored group doesn't ask, because its own row would be found under the same
        // name.
        if (modoGrupo_ == 1 && !rt::Trim(nome).empty()) {
            auto rs = Gerente().ExecutaQuery("SELECT nome AS \"Nome\" FROM grupo WHERE " +
                                                 OndeGrupo({ColunaGrupo("nome", OpGrupo::Igual, nome)}),
                                             1);
            if (rs) {
                const bool igual = !rs->Eof() && rt::UCase(leitura::Texto(*rs, "Nome")) == rt::UCase(nome);
                // Closed before the question, so no recordset stays open while the user decides.
                rs->Close();
                if (igual && !PerguntaGrupo("Existe outro grupo cadastrado com o mesmo nome.\n\nDeseja cadastrar assim mesmo?",
                                       "Duplicidade de Registro!"))
                    txt_nome.SetFocus();
            }
        }
        txt_nome.SetText(rt::UCase(txt_nome.Text()));
    });
}

// --- The save ---

bool Cadastro_grupo::ValidaCampos() {
    return ProtegeChamada(OrigemGrupoProduto("ValidaCampos"), false, [&] {
        // Both levels share the checks, and nivel_ picks the boxes. Salvar sets it just before
        // calling.
        const bool grupo = nivel_ == 1;
        ui::TextBox& codigo = grupo ? txt_codigo : txtCodigoSubGrupo;
        ui::TextBox& nome = grupo ? txt_nome : txtNomeSubGrupo;
        // Returns false so that a check can tell, focus and refuse in one statement. A locked code
        // box can't take the focus, hence the test before SetFocus.
        auto recusa = [](const char* texto, ui::TextBox& campo) {
            cErros().Alerta(texto, 64);
            if (campo.Enabled() && campo.Visible()) campo.SetFocus();
            return false;
        };
        // The "0" a cleared screen shows is no code: it would be stored as one.
        if (SemCodigoGrupo(codigo.Text()))
            return recusa(grupo ? "Código do grupo inválido!" : "Código do sub-grupo inválido!", codigo);
        if (rt::Trim(nome.Text()).empty())
            return recusa(grupo ? "Informe o nome do grupo!" : "Informe o nome do sub-grupo!", nome);
        // The replication gate concerns new rows; a change to a stored group or sub-group doesn't
        // ask it.
        if ((grupo ? modoGrupo_ : modoSubGrupo_) == 1 && !cUtilitariosCadastros().ConsultaValidaReplicacao("Grupos")) {
            cErros().Alerta("Cadastro Não Liberado para Inclusão por Motivo de Replicação", 64);
            return false;
        }
        return true;
    });
}

// Inserts go unaudited; an update writes its audit row. An update of a
// group another company stored changes no row and is refused, not told
// as saved.
bool Cadastro_grupo::AtualTabe() {
    return ProtegeChamada(OrigemGrupoProduto("AtualTabe"), false, [&] {
        const bool grupo = nivel_ == 1;
        // Another level would be stored as a status that neither list shows, so nothing is
        // written.
        if (nivel_ != 1 && nivel_ != 2) return false;
        const std::string codigo = DigitosGrupo((grupo ? txt_codigo : txtCodigoSubGrupo).Text());
        // Upper-cased here as well: txt_nome is converted when the user leaves it, but a save by
        // key or button must not depend on that, and no such handler is attached above to the
        // sub-group's name.
        const std::string nome = rt::UCase((grupo ? txt_nome : txtNomeSubGrupo).Text());
        const uint8_t modo = grupo ? modoGrupo_ : modoSubGrupo_;
        cUtlGeral utl;
        const std::string empresa = std::to_string(Empresa());
        // Read once, so the creation and change dates of a new row are equal.
        const std::string agora = AgoraGrupo();
        auto& g = Gerente();
        if (modo == 1) {
            // The values are joined in the order of the column list below: code, name, company,
            // status and the two dates. A column added to one has to be added at the same place in
            // the other, and the last value carries no comma.
            std::string valores;
            utl.sqlTexto1(valores, 1, ",", rt::Variant(codigo));
            utl.sqlTexto1(valores, 1, ",", rt::Variant(nome));
            utl.sqlTexto1(valores, 1, ",", rt::Variant(empresa));
            // The level becomes the status: 1 puts the row in the upper grid, 2 in the lower one.
            utl.sqlTexto1(valores, 1, ",", rt::Variant(std::to_string(nivel_)));
            utl.sqlTexto1(valores, 1, ",", rt::Variant(agora));
            utl.sqlTexto1(valores, 1, "", rt::Variant(agora));
            return g.InserirRecordset("grupo", "codigo,nome,empresa,status,data_cadastro,data_alteracao", valores,
                                      Empresa(), false);
        }
        if (modo != 2) return false;
        // One condition serves the check and the update, so both look at the same row: this code
        // within this company.
        const std::string condicao = OndeGrupo({ColunaGrupo("empresa", OpGrupo::Igual, empresa), ColunaGrupo("codigo", OpGrupo::Igual, codigo)});
        auto rs = g.ExecutaQuery("SELECT count(*) AS n FROM grupo WHERE " + condicao);
        if (!rs) return false;
        const bool existe = leitura::Longo(*rs, "n") > 0;
        rs->Close();
        if (!existe) {
            cErros().Alerta("Registro não localizado nesta empresa para alteração!", 64);
            return false;
        }
        std::string campos;
        utl.sqlTexto1(campos, 2, "codigo = ", rt::Variant(codigo));
        utl.sqlTexto1(campos, 2, ", Nome = ", rt::Variant(nome));
        utl.sqlTexto1(campos, 2, ", data_alteracao = ", rt::Variant(agora));
        // A failed update leaves before the audit. The audit's own result is returned below, so a
        // change without its audit row isn't confirmed by Salvar either.
        if (!g.AlterarRecordset("grupo", campos, condicao, Empresa(), false)) return false;
        return cMapLogSenhas().PersistiDadosLogSenha("Alteração no cadastro do grupo: " + codigo + " - " + nome, kTelaGrupoProduto,
                                                     Empresa(), 0, "");
    });
}

void Cadastro_grupo::Salvar(uint8_t nivel) {
    ProtegeChamada(OrigemGrupoProduto("Salvar"), [&] {
        // Set again on each save, because picking a row in the other grid or asking for a new code
        // may have changed it.
        nivel_ = nivel;
        if (!ValidaCampos()) return;
        bool gravado = false;
        {
            // The inner block ends the transaction before the success box opens, so it isn't held
            // while the user reads. Confirma is reached only when AtualTabe reports success.
            TransacaoPersistencia transacao(Gerente());
            if (AtualTabe()) {
                transacao.Confirma();
                gravado = true;
            }
        }
        if (!gravado) return;
        cErros().Alerta("Registro salvo com sucesso!", 64);
        Recarrega(nivel);
    });
}

void Cadastro_grupo::Recarrega(uint8_t nivel) {
    if (nivel == 1) {
        // Keeps Form_Activate from taking its early return. With no group handed over, it clears
        // the boxes, lists the groups again and puts the focus on the name, ready for the next
        // one.
        reativacao_ = false;
        Form_Activate();
        return;
    }
    // After a sub-group the group stays on the screen: it is read again, which empties the lower
    // boxes, and its list is refreshed with the change.
    MostraGrupo(DigitosGrupo(txt_codigo.Text()));
    AtualizaGrid2();
}

// --- The delete ---

bool Cadastro_grupo::validacamposii(const std::string& codigo) {
    return ProtegeChamada(OrigemGrupoProduto("validacamposii"), false, [&] {
        if (SemCodigoGrupo(codigo)) {
            cErros().Alerta("Selecione um item para exclusão!", 48);
            return false;
        }
        const std::string digitos = DigitosGrupo(codigo);
        // Kept as a flag instead of returning at once, so a group with both products and
        // sub-groups gets both messages.
        bool pode = true;
        auto produtos = Gerente().ExecutaQuery(
            "SELECT codigo FROM produto WHERE " + OndeGrupo({ColunaGrupo("codigo_grupo", OpGrupo::Igual, digitos)}), 1);
        // If the query brings no result, nobody can tell whether the group is in use, so the
        // delete is refused.
        if (!produtos) return false;
        if (!produtos->Eof()) {
            cErros().Alerta("Grupo localizado no cadastro de produtos!", 48);
            pode = false;
        }
        produtos->Close();
        // Asked for groups alone. The search goes by the first level, so with a length of 2, group
        // "03" is held by any "03.." row of status 2; for a sub-group the same prefix would find
        // the sub-group itself.
        if (nivel_ == 1) {
            auto subgrupos = Gerente().ExecutaQuery(
                "SELECT codigo FROM grupo WHERE " +
                    OndeGrupo({StatusGrupo(2), ColunaGrupo("codigo", OpGrupo::ComecaCom, rt::Left(digitos, Nivel1()))}),
                1);
            if (!subgrupos) return false;
            if (!subgrupos->Eof()) {
                cErros().Alerta("Grupo não pode ser excluído por ter um ou mais sub-grupos!", 48);
                pode = false;
            }
            subgrupos->Close();
        }
        return pode;
    });
}

void Cadastro_grupo::ExcluirNivel(uint8_t nivel) {
    // Excluir and its checks read the level from the field, so it has to be set first.
    nivel_ = nivel;
    Excluir();
}

// The question comes before the transaction: nothing stays open while the
// user decides.
void Cadastro_grupo::Excluir() {
    ProtegeChamada(OrigemGrupoProduto("Excluir"), [&] {
        const bool grupo = nivel_ == 1;
        // Code and name are taken before the question, so the user is asked about, and the audit
        // row names, the same record.
        const std::string codigo = (grupo ? txt_codigo : txtCodigoSubGrupo).Text();
        const std::string nome = (grupo ? txt_nome : txtNomeSubGrupo).Text();
        // An item that can't be deleted is refused before the question, so the user isn't asked to
        // confirm something that would then fail.
        if (!validacamposii(codigo)) return;
        if (!PerguntaGrupo("Deseja excluir este registro ?", "Exclusão de Registro!")) return;
        bool excluido = false;
        {
            TransacaoPersistencia transacao(Gerente());
            if (ExcluirRegistro(codigo, nome)) {
                // Delete and audit row are confirmed together, once ExcluirRegistro reports both
                // as done.
                transacao.Confirma();
                excluido = true;
            }
        }
        // Reloads at the level of the record that went: a group clears the screen, a sub-group
        // leaves its group showing.
        if (excluido) Recarrega(grupo ? 1 : 2);
    });
}

// True only when a row went and its audit row was written.
bool Cadastro_grupo::ExcluirRegistro(const std::string& codigo, const std::string& nome) {
    return ProtegeChamada(OrigemGrupoProduto("ExcluirRegistro"), false, [&] {
        if (!Gerente().DeleteSintetico("grupo", OndeGrupo({ColunaGrupo("codigo", OpGrupo::Igual, DigitosGrupo(codigo))}), Empresa(), true,
                                       false))
            return false;
        // The code goes into this text as the box showed it, with its mask, while the audit of an
        // update writes the plain digits. A search of the audit by code has to allow for both.
        return cMapLogSenhas().PersistiDadosLogSenha("Exclusão No Cadastro do Grupo " + codigo + " - " + nome, kTelaGrupoProduto,
                                                     Empresa(), 0, "");
    });
}

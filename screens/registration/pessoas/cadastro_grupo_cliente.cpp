/*
 * Shows, inserts, renames and deletes the rows of grupo_clientes, with estado_ choosing between
 * insert (1) and update (2). Form_Activate loads the group named in strCodigo and moves estado_ to
 * 2, while LimpaTela brings it back to 1. A save runs ValidaCampos and then AtualTabe, which ends
 * by starting the screen again through Recomeca. A delete locks the group, asks validacamposii
 * whether it is in use and then removes it. Both paths write through the one manager that
 * Gerente() holds, inside a TransacaoPersistencia that stands only once Confirma is called.
 */
#include <screens/registration/pessoas/cadastro_grupo_cliente.h>

#include <core/ProtegeChamada.h>
#include <core/TransacaoPersistencia.h>
#include <core/TravaCadastro.h>
#include <core/cErros.h>
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cMapLogSenhas.h>
#include <core/cUtlGeral.h>
#include <domain/empresa/cDPEmpresas.h>
#include <screens/registration/frame/LeituraCampos.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

// Besides the caption, this text opens the origin given to ProtegeChamada and goes into the audit
// rows, so changing it changes those too.
constexpr const char* kTelaGrupoCliente = "Cadastro Grupo de Pessoas";

std::string OrigemGrupoCliente(const char* rotina) {
    return std::string(kTelaGrupoCliente) + " - " + rotina;
}

// Text that Numerico turns down counts as 0 and never reaches CDbl. " 12 " is trimmed before the
// conversion, and a result of 0 is what Form_Activate takes as no group to load.
double ValorGrupoCliente(const std::string& texto) {
    return numero_caixa::Numerico(texto) ? rt::CDbl(rt::Variant(rt::Trim(texto))) : 0;
}

} // namespace

cadastro_grupo_cliente::cadastro_grupo_cliente() : Form("cadastro_grupo_cliente", "Fenrow") {
    SetCaption(kTelaGrupoCliente);
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 7200, 2100);
    Toolbar1.Move(0, 0, 7200, 600);
    Toolbar1.AddButton("Excluir", "Excluir", "excluir");
    Toolbar1.AddButton("Salvar", "Salvar", "salvar");
    Toolbar1.AddButton("Limpar Tela", "Limpar", "limpar");
    Toolbar1.AddButton("Ajuda", "Ajuda", "ajuda");
    Toolbar1.AddButton("Sair", "Sair", "sair");
    frm_dados.Move(120, 660, 6840, 900);
    txt_codigo.Move(120, 420, 1000, 315);
    txt_codigo.SetEnabled(false);
    txt_descricao.Move(1200, 420, 5500, 315);
    pecas_tela::Legendas({{Label1, "Código", txt_codigo}, {lbl_descricao, "Descrição do Grupo", txt_descricao}});
    txt_descricao.SetMaxLength(100);

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { ToolbarClick(b); };
    txt_descricao.GotFocus = [this] {
        txt_descricao.SetBackColor(ui::vbYellow);
        txt_descricao.SelectAll();
    };
    // A save by F6 can run while the box still has the focus, before this handler has changed the
    // text. That is why ValidaCampos and AtualTabe put the description in capitals themselves.
    txt_descricao.LostFocus = [this] {
        txt_descricao.SetText(rt::UCase(txt_descricao.Text()));
        txt_descricao.SetBackColor(ui::vbWhite);
    };
}

cadastro_grupo_cliente::~cadastro_grupo_cliente() = default;

// --- Life cycle ---

cGerentePersistencia& cadastro_grupo_cliente::Gerente() {
    // Made on first use and kept until Form_Unload. A transaction and the statements meant to be
    // in it must go through this same object.
    if (!gerente_) gerente_ = std::make_unique<cGerentePersistencia>();
    return *gerente_;
}

// Gives 0 while no company is loaded, which is the case before Form_Load and after Form_Unload.
int32_t cadastro_grupo_cliente::Empresa() const { return empresa_ ? empresa_->Codigo : 0; }

bool cadastro_grupo_cliente::ReplicaCadastro() const { return cGerentePrpsCompartilhadas().GravaReplCad(); }

void cadastro_grupo_cliente::Form_Load() {
    ProtegeChamada(OrigemGrupoCliente("Form_Load"), [&] {
        // With the flag down, the first activation clears the fields instead of keeping them.
        reativacao_ = false;
        empresa_ = cUtilitariosCadastros().CarregaDominioProblemaEmpresa();
    });
}

void cadastro_grupo_cliente::Form_Activate() {
    ProtegeChamada(OrigemGrupoCliente("Form_Activate"), [&] {
        // Form_Deactivate raises the flag, so coming back from another window keeps what was
        // typed. It is lowered here and therefore spares the fields for one activation only.
        if (reativacao_) {
            reativacao_ = false;
        } else {
            LimpaTela();
        }
        // Nothing to load: the cursor goes to the description, provided the box can take the focus
        // at this moment.
        if (ValorGrupoCliente(strCodigo) == 0) {
            if (txt_descricao.Visible() && txt_descricao.Enabled()) txt_descricao.SetFocus();
            return;
        }
        auto rs = Gerente().ConsultaComParametros(
            "SELECT codigo, descricao FROM grupo_clientes WHERE codigo = CAST(? AS integer) "
            "ORDER BY codigo DESC LIMIT 1",
            {rt::Trim(strCodigo)});
        if (!rs) return;
        if (!rs->Eof()) {
            txt_codigo.SetText(std::to_string(leitura::Longo(*rs, "codigo")));
            txt_descricao.SetText(leitura::Texto(*rs, "descricao"));
            // From here a save updates this group instead of inserting a new one.
            estado_ = 2;
            // The request is used up once the group is shown. With "12", the first activation
            // loads group 12 and leaves "0" here, so the Recomeca after a save ends on an empty
            // screen and does not load 12 again. A code that finds no row stays in strCodigo.
            strCodigo = "0";
        }
        rs->Close();
    });
}

void cadastro_grupo_cliente::Form_KeyDown(int& KeyCode, int) {
    ProtegeChamada(OrigemGrupoCliente("Form_KeyDown"), [&] {
        switch (KeyCode) {
            case ui::vbKeyF1:
                frm_help::Mostra();
                break;
            case ui::vbKeyF4:
                ExcluirRegistro();
                break;
            case ui::vbKeyF6:
                Salvar();
                break;
            case ui::vbKeyF7:
                LimpaTela();
                break;
            case ui::vbKeyF10:
                Unload();
                break;
            default:
                return;
        }
        // Reached only by the keys handled above, which are used up here. The default case returns
        // earlier, so other keys still reach the focused box.
        KeyCode = 0;
    });
}

void cadastro_grupo_cliente::Form_Unload(int&) {
    gerente_.reset();
    empresa_.reset();
}

void cadastro_grupo_cliente::ToolbarClick(ui::ToolbarButton& botao) {
    // The button is told by its trimmed caption, so a change of caption has to be made in these
    // comparisons as well.
    const std::string legenda = rt::Trim(botao.Caption());
    if (legenda == "Excluir")
        ExcluirRegistro();
    else if (legenda == "Salvar")
        Salvar();
    else if (legenda == "Limpar Tela")
        LimpaTela();
    else if (legenda == "Ajuda")
        frm_help::Mostra();
    else if (legenda == "Sair")
        Unload();
}

// Setting estado_ to 1 is what makes the next save an insert. strCodigo is left alone, so a code
// still waiting there is loaded by the next activation.
void cadastro_grupo_cliente::LimpaTela() {
    txt_codigo.SetText("");
    txt_descricao.SetText("");
    estado_ = 1;
}

// The flag may have been raised by a deactivation since the last activation. Left up, it would
// make Form_Activate keep the old fields and the old estado_.
void cadastro_grupo_cliente::Recomeca() {
    reativacao_ = false;
    Form_Activate();
}

// --- The save ---

void cadastro_grupo_cliente::Salvar() {
    if (ValidaCampos()) AtualTabe();
}

bool cadastro_grupo_cliente::ValidaCampos() {
    return ProtegeChamada(OrigemGrupoCliente("ValidaCampos"), false, [&] {
        // Compared as it is stored: a description typed in small letters
        // and saved without leaving the box is still the same name.
        const std::string descricao = rt::UCase(rt::Trim(txt_descricao.Text()));
        if (descricao.empty()) {
            cErros().Alerta("Descrição do Grupo Inválida!", 16);
            txt_descricao.SetFocus();
            return false;
        }
        // The code box is empty for a new group and holds the group's own code for a stored one.
        if (cUtlGeral().VerificaDuplicidadeCad("grupo_clientes", txt_codigo.Text(), descricao, "descricao", "")) {
            cErros().Alerta("Grupo de Clientes já Registrado com esta Descrição", 64);
            txt_descricao.SetFocus();
            return false;
        }
        // Replication can hold back an insert only; a change to a stored group skips this
        // question.
        if (estado_ == 1 && !cUtilitariosCadastros().ConsultaValidaReplicacao("Grupo de Clientes")) {
            cErros().Alerta("Cadastro Não Liberado para Inclusão por Motivo de Replicação", 64);
            return false;
        }
        return true;
    });
}

// The question comes first; then the group row, its audit row and the
// copies of its name stand or fall together. The code of a new group is
// the table's highest plus one, read with the table locked until the
// commit so that two workstations never take the same one.
bool cadastro_grupo_cliente::AtualTabe() {
    bool gravado = false;
    ProtegeChamada(OrigemGrupoCliente("AtualTabe"), [&] {
        // Read once at the start, because Recomeca puts estado_ back to 1 before the routine ends.
        const bool novo = estado_ == 1;
        // Any answer but 6 writes nothing and starts the screen again, dropping the typed text.
        // AtualTabe then returns false, as it does for a failed write.
        if (cErros().Confirma(novo ? "Confirma inclusão de registro ? " : "Confirma Alteração ? ") != 6) {
            Recomeca();
            return;
        }
        cUtlGeral utl;
        const std::string descricao = rt::UCase(txt_descricao.Text());
        // Kept so that the box can be put back if the insert fails after the new code has been
        // shown.
        const std::string codigoAntes = txt_codigo.Text();
        auto& g = Gerente();
        {
            // The inner block ends the transaction before Recomeca runs. A return from inside it
            // skips Confirma, and none of the writes stand.
            TransacaoPersistencia transacao(g);
            std::string codigo = rt::Trim(codigoAntes);
            if (novo) {
                // This mode holds off other writers and other takers of the same lock, while plain
                // reads go on. It has to come before the MAX below, or two inserts could read the
                // same highest code.
                g.ExecutaNaoQuery("LOCK TABLE grupo_clientes IN SHARE ROW EXCLUSIVE MODE");
                // MAX over an empty table is null, which COALESCE turns into 0, so the first group
                // gets code 1. With 41 as the highest code, the next is 42.
                auto rs = g.ExecutaQuery("SELECT COALESCE(MAX(codigo), 0) + 1 AS codigo FROM grupo_clientes");
                if (!rs) return;
                codigo = std::to_string(leitura::Longo(*rs, "codigo"));
                rs->Close();
                txt_codigo.SetText(codigo);
                std::string valores;
                // Each call appends to valores, in the order of the column list passed to
                // InserirRecordset. With 1 the given text follows the value, so the last call
                // passes an empty one; with 2, as in the update below, it goes before the value.
                utl.sqlTexto1(valores, 1, ", ", rt::Variant(codigo));
                utl.sqlTexto1(valores, 1, ", ", rt::Variant(descricao));
                utl.sqlTexto1(valores, 1, "", rt::Variant(std::to_string(Empresa())));
                // The audit row is tried only after the insert has worked, and a failure of either
                // leaves before Confirma.
                if (!g.InserirRecordset("grupo_clientes", "codigo,descricao,empresa", valores, Empresa(),
                                        ReplicaCadastro()) ||
                    !cMapLogSenhas().PersistiDadosLogSenha("Inclusão no Cadastro Grupo de Clientes - " + descricao,
                                                           kTelaGrupoCliente, Empresa(), 0, "")) {
                    // The new code was not taken, so the box goes back to what it showed and a
                    // second try reads the highest code again.
                    txt_codigo.SetText(codigoAntes);
                    return;
                }
            } else {
                std::string campos;
                utl.sqlTexto1(campos, 2, "codigo = ", rt::Variant(codigo));
                utl.sqlTexto1(campos, 2, ", descricao = ", rt::Variant(descricao));
                utl.sqlTexto1(campos, 2, ", empresa = ", rt::Variant(std::to_string(Empresa())));
                // The company is in the condition too: another store's group
                // under the same code is not this one.
                std::string condicao = utl.sqlTexto("", 2, "codigo = ", rt::Variant(codigo));
                utl.sqlTexto1(condicao, 2, " AND empresa = ", rt::Variant(std::to_string(Empresa())));
                // The || runs these in order and stops at the first failure: the group row, its
                // audit row, then the name copied to clients and suppliers. Nothing is confirmed
                // unless all three worked.
                if (!g.AlterarRecordset("grupo_clientes", campos, condicao, Empresa(), ReplicaCadastro()) ||
                    !cMapLogSenhas().PersistiDadosLogSenha("Alteração no Cadastro Grupo de Clientes - " + descricao,
                                                           kTelaGrupoCliente, Empresa(), 0, "") ||
                    !AtualizaCadastros(codigo, descricao))
                    return;
            }
            transacao.Confirma();
            // Set only after Confirma, so true means that the transaction was confirmed.
            gravado = true;
        }
        // Reached only after a confirmed write. A failed one returned earlier, which leaves the
        // typed text on the screen.
        Recomeca();
    });
    return gravado;
}

// Clients and suppliers join their group by code alone, so the copy of its
// name follows the same key; they get the name as the group stores it. A table with none of the group's rows is
// passed over: an update that hits no row would read as a failure.
bool cadastro_grupo_cliente::AtualizaCadastros(const std::string& codigo, const std::string& descricao) {
    // Called with AtualTabe's transaction open and using the same manager, so a false here also
    // takes back the group's new name.
    return ProtegeChamada(OrigemGrupoCliente("AtualizaCadastros"), false, [&] {
        // The two tables hold the same pair, group code and group name, under different column
        // names.
        struct Copia {
            const char* tabela;
            const char* nome;
            const char* grupo;
        };
        cUtlGeral utl;
        auto& g = Gerente();
        const std::string valor = rt::Trim(codigo);
        for (const Copia& c : {Copia{"cliente", "nome_grupo_cliente", "codigo_grupo_cliente"},
                               Copia{"fornecedor", "nome_grupo", "codigo_grupo"}}) {
            // Counting first tells no rows from a failed query. With three clients and no supplier
            // in the group, cliente is updated, fornecedor is skipped and the result is still
            // true.
            auto rs = g.ConsultaComParametros(std::string("SELECT count(*) AS n FROM ") + c.tabela + " WHERE " +
                                                  c.grupo + " = CAST(? AS integer)",
                                              {valor});
            if (!rs) return false;
            const bool tem = leitura::Longo(*rs, "n") > 0;
            rs->Close();
            if (tem && !g.AlterarRecordset(c.tabela, utl.sqlTexto("", 2, std::string(c.nome) + " = ", rt::Variant(descricao)),
                                           utl.sqlTexto("", 2, std::string(c.grupo) + " = ", rt::Variant(valor)),
                                           Empresa(), ReplicaCadastro()))
                return false;
        }
        return true;
    });
}

// --- The delete ---

// True when no client or supplier names the group. usado tells a group in
// use apart from a check that could not run (reported), which keeps it too.
bool cadastro_grupo_cliente::validacamposii(bool& usado) {
    usado = false;
    return ProtegeChamada(OrigemGrupoCliente("validacamposii"), false, [&] {
        // A new group has an empty code box and stops here, with usado still false.
        if (!numero_caixa::Numerico(txt_codigo.Text())) return false;
        // One row from either table is enough, hence the LIMIT 1 in each branch. A UNION takes its
        // column names from the first branch, so a supplier's code is also read as
        // codigo_grupo_cliente.
        auto rs = Gerente().ConsultaComParametros(
            "SELECT codigo_grupo_cliente FROM ("
            "(SELECT codigo_grupo_cliente FROM cliente WHERE codigo_grupo_cliente = CAST(? AS integer) LIMIT 1) "
            "UNION ALL "
            "(SELECT codigo_grupo FROM fornecedor WHERE codigo_grupo = CAST(? AS integer) LIMIT 1)) usos LIMIT 1",
            {rt::Trim(txt_codigo.Text()), rt::Trim(txt_codigo.Text())});
        // A check that could not run keeps the group.
        if (!rs) return false;
        usado = !rs->Eof() && !(*rs)("codigo_grupo_cliente").IsNull();
        rs->Close();
        return !usado;
    });
}

// The group is taken before its users are asked for, so a supplier given
// the group by another workstation in between is seen (the supplier's save
// reads the group FOR SHARE); the refusal is told once the group is let go.
void cadastro_grupo_cliente::ExcluirRegistro() {
    ProtegeChamada(OrigemGrupoCliente("ExcluirRegistro"), [&] {
        // Asked before the transaction opens, so no lock is held while the user decides.
        if (cErros().Confirma("Deseja excluir este Registro ?", 0) != 6) return;
        if (!numero_caixa::Numerico(txt_codigo.Text())) return;
        cUtlGeral utl;
        // The same condition serves the lock and the delete, so the row locked is the row removed.
        std::string condicao = utl.sqlTexto("", 2, "codigo = ", rt::Variant(rt::Trim(txt_codigo.Text())));
        utl.sqlTexto1(condicao, 2, " AND empresa = ", rt::Variant(std::to_string(Empresa())));
        // Declared outside the block because the message and the clearing wait until the
        // transaction has ended.
        bool usado = false, excluido = false;
        {
            TransacaoPersistencia transacao(Gerente());
            trava_cadastro::ParaExcluir(Gerente(), "grupo_clientes", condicao);
            // The other stores are told of the delete as they were of the insert.
            if (validacamposii(usado) &&
                Gerente().DeleteSintetico("grupo_clientes", condicao, Empresa(), true, ReplicaCadastro())) {
                transacao.Confirma();
                excluido = true;
            }
        }
        // If the check could not run or the delete failed, both flags are false and the group
        // stays on the screen.
        if (usado) cErros().Alerta("Cadastro de Grupo de Pessoas com Movimento no Sistema!", 16);
        // Also returns estado_ to 1, so a save after the delete inserts a new group and does not
        // update the removed one.
        if (excluido) LimpaTela();
    });
}

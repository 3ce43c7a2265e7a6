/*
 * Gives the custom-group screens their window, button row and key handling, plus the database
 * steps they share: finding a record, checking whether it is in use and deleting a row. Button
 * actions and key events run through Protege, so errors are reported under the routine's name. A
 * deletion started in a grid passes through the handler set by LigaExclusaoDaGrade, which lets the
 * row go only when the screen's callback confirms it.
 */
#include <screens/registration/frame/cTelaGrupoPersonalizado.h>

#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cErros.h>
#include <core/cGerentePersistencia.h>
#include <creators/cCrdCadastros.h>
#include <domain/resultados/cDPConsultasCadastros.h>
#include <domain/interfaces/cIMapConsultasCadastros.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <ado/Recordset.h>
#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Grid.h>
#include <ui/Keys.h>

cTelaGrupoPersonalizado::cTelaGrupoPersonalizado(std::string nome, const std::string& titulo, int largura,
                                                 int altura)
    : Form(std::move(nome), "Fenrow") {
    SetCaption(titulo);
    SetKeyPreview(true);
    // The window draws its own title bar: no system one (nor its buttons)
    // over it, which would show the title twice.
    mdl_migrado::JanelaFixaCentrada(*this, 0);
    // Read after JanelaFixaCentrada and written back whole, so the settings made there are kept
    // and only the control box changes.
    ui::WindowLook janela = Window();
    janela.controlBox = false;
    SetWindow(janela);
    Move(0, 0, largura, altura);
    lblTitulo.SetCaption(titulo);
    painel_rodape::BarraDeTitulo(lblTitulo, largura);
}

// Each button's action is handed to Protege with its routine name, so a screen declares plain
// actions without a trap of their own.
void cTelaGrupoPersonalizado::DeclaraBotoes(int topo, std::vector<Botao> botoes) {
    painel_rodape::Declara(*this, fraBotoes, topo, std::move(botoes), 1300, teclas_,
                           painel_rodape::Teclas::Disponivel,
                           [this](const std::string& rotina, const std::function<void()>& faz) {
                               Protege(rotina.c_str(), faz);
                           });
}

// Val reads the leading number and the cast drops decimals: "12abc" gives 12, "3.7" gives 3 and
// empty text 0.
int32_t cTelaGrupoPersonalizado::Numero(const std::string& texto) {
    return static_cast<int32_t>(rt::Val(rt::Trim(texto)));
}

// The question itself uses up the answer: the first call after opening gives true and later ones
// false until Form_Unload, so a handler should ask once and keep the result.
bool cTelaGrupoPersonalizado::PrimeiraAtivacao() {
    if (ativada_) return false;
    ativada_ = true;
    return true;
}

void cTelaGrupoPersonalizado::Form_KeyDown(int& KeyCode, int Shift) {
    Protege("Form_KeyDown", [&] {
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

void cTelaGrupoPersonalizado::Form_KeyUp(int& KeyCode, int Shift) {
    Protege("Form_KeyUp",
            [&] { mdl_migrado::MudarFocoComponente(*this, KeyCode, Shift, mdl_migrado::NasPontas::DaAVolta); });
}

void cTelaGrupoPersonalizado::Form_Unload(int&) {
    ativada_ = false;
    AoDescarregar();
}

// Numeric text is searched as an exact code; empty or other text opens the lookup window instead.
// " 15 ", for example, is trimmed and sent as the filter "15" with porCodigo set. An empty codigo
// in the result means that nothing was found or chosen, and porCodigo tells which way was taken.
cTelaGrupoPersonalizado::Encontrado cTelaGrupoPersonalizado::Localiza(eConsultaCadastro tipo, const char* campo,
                                                                     const std::string& texto) {
    Encontrado r;
    const std::string codigo = rt::Trim(texto);
    if (!codigo.empty() && rt::IsNumeric(rt::Variant(codigo))) {
        r.porCodigo = true;
        auto pedido = std::make_shared<cDPConsultasCadastros>();
        pedido->Consulta = tipo;
        pedido->Campo = campo;
        pedido->Criterio = "Igual";
        pedido->Filtro = codigo;
        pedido->TipoString = false;
        auto mapa = cCrdCadastros().CrieMapConsultasCadastros();
        auto linhas = mapa ? mapa->ObterCadastros(tipo, pedido) : nullptr;
        // A missing mapper, a missing list and an empty list all end as a typed code that was not
        // found.
        if (!linhas || linhas->Count() == 0) return r;
        const rt::ObjectPtr primeira = linhas->Item(rt::Variant(1)).AsObject();
        // Only these two record types are read; a row of another type leaves code and name empty.
        if (auto t = std::dynamic_pointer_cast<cDPTipoGrupoPersonalizado>(primeira)) {
            r.codigo = std::to_string(t->IdTipoGrupoPersonalizado);
            r.nome = t->NomeTipoGrupoPersonalizado;
        } else if (auto c = std::dynamic_pointer_cast<cDPCliente>(primeira)) {
            r.codigo = std::to_string(c->Codigo);
            r.nome = c->DPPessoa()->RazaoSocial;
        }
        return r;
    }
    bool inativos = false;
    auto escolhido = cDisplayCadastros().ConsultasCadastros(tipo, inativos);
    if (escolhido) {
        r.codigo = rt::Trim(escolhido->Codigo);
        r.nome = escolhido->Descricao;
    }
    return r;
}

// Answers true when in doubt: a missing condition, a missing recordset or an error caught by the
// trap counts as in use, so a failed check does not clear the way for a deletion. The alerts
// appear only when a row was really found.
bool cTelaGrupoPersonalizado::EmUso(const char* tabela, const char* coluna, int32_t valor, const char* mostra,
                                    const std::string& uso) {
    return Protege("EmUso", true, [&] {
        auto condicao = cColecaoMetaDados::CondicaoFixa(coluna, cCondicao::Operador::Igual,
                                                        cCondicao::Comparacao::Numero, std::to_string(valor));
        if (!condicao) return true;
        cGerentePersistencia gerente;
        // tabela, coluna and mostra enter the statement as they are, so they have to be plain
        // table and column names. The ordering makes the record named in the alert the first one
        // by mostra.
        auto rs = gerente.ExecutaQuery(std::string("SELECT ") + mostra + " FROM " + tabela + " WHERE " + condicao->Sql() +
                                           " ORDER BY " + mostra,
                                       1);
        if (!rs) return true;
        const bool usado = !rs->Eof();
        // Read before Close, while the recordset still stands on the row.
        const std::string quem = usado ? rt::CStr((*rs)(mostra)) : std::string();
        rs->Close();
        if (usado) {
            cErros().Alerta("Não Foi Possivel Realizar a Exclusão !", 48);
            // The pieces are joined without a separator, so uso has to bring its own trailing
            // space.
            cErros().Alerta(uso + quem + " !", 48);
        }
        return usado;
    });
}

bool cTelaGrupoPersonalizado::ConfirmaExclusao() {
    return cErros().Confirma("Deseja realmente realizar a exclusão?") == dlg::vbYes;
}

// Both columns must match, which limits the deletion to the link between the two values. There is
// no trap here: an error goes on to the caller.
bool cTelaGrupoPersonalizado::ExcluiLinha(const char* tabela, const char* coluna1, int32_t valor1,
                                          const char* coluna2, int32_t valor2) {
    using Op = cCondicao::Operador;
    using Como = cCondicao::Comparacao;
    auto condicao = cCondicao::E(cColecaoMetaDados::CondicaoFixa(coluna1, Op::Igual, Como::Numero, std::to_string(valor1)),
                                 cColecaoMetaDados::CondicaoFixa(coluna2, Op::Igual, Como::Numero, std::to_string(valor2)));
    // Without a condition nothing is deleted, so DeleteSintetico is not reached with an
    // unrestricted request.
    if (!condicao) return false;
    return cGerentePersistencia().DeleteSintetico(tabela, condicao->Sql(), 0, true, false);
}

void cTelaGrupoPersonalizado::LigaExclusaoDaGrade(ui::Grid& grade, std::function<bool(int linha)> exclui) {
    grade.SetAllowDelete(true);
    grade.BeforeDelete = [this, exclui = std::move(exclui)](int linha, bool& Cancel) {
        // Refused first and allowed only afterwards: if exclui throws, the trap takes the error
        // and Cancel stays true, so the row remains in the grid. When exclui returns true, Cancel
        // becomes false and the grid removes the row, keeping it in step with the database.
        Cancel = true;
        Protege("ExclusaoGrupoPersonalizado", [&] { Cancel = !exclui(linha); });
    };
}

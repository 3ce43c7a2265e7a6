/*
 * Lists open receivable titles by the filters at the top, lets marked rows be changed inside the
 * grid, and then saves or deletes those rows in bulk. montaConsulta turns the filters into a
 * condition, BuscaTitulosParaAlteracao runs it, and PreencheGradeAlteracao writes the rows while
 * lidos_ keeps what was read of each. Changes stay in the cells, with flags in lidos_, until
 * cmd_salvar_Click collects the marked rows. validaInformacoes has to pass before
 * alteraValoresNaGrade runs. The hidden "body" cell ties a row to its entry in lidos_, so sorting
 * the grid does not break the link.
 */
#include <screens/movement/financeiro/frm_alteraFinanceiroReceber.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/Senha.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <core/Enumeracoes.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <creators/cCrdMovimento.h>
#include <domain/cadastros/cDPPontoLocacao.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/financeiro/dtoAlteraFinanceiro.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapCadEmpresas.h>
#include <domain/interfaces/cIMapFinanceiro.h>
#include <domain/interfaces/cIMapTipoDocumento.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Dispatch.h>
#include <com/Registry.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

HOLVEX_REGISTRA_TELA(frm_alteraFinanceiroReceber);

namespace {

constexpr const char* kData = "dd/mm/yyyy";

// The grid's columns after the mark column, in order: key, header, width
// (pixels), alignment.
struct ColunaAlteracao {
    const char* chave;
    const char* cabecalho;
    int largura;
    ui::Alignment alinhamento;
};
constexpr ui::Alignment kEsq = ui::Alignment::Left, kDir = ui::Alignment::Right, kCen = ui::Alignment::Center;
// The keys are what the rest of the form holds on to: filling, changing, saving and deleting
// address cells by key. A header, a width or the order can change here alone, but a renamed key
// has to be renamed in each of those places too.
const ColunaAlteracao kColunasAlteracao[] = {
    {"numeroDocumento", "Identificador", 85, kDir}, {"tipoDocumento", "Doc", 50, kDir},
    {"nomeDocumento", "Documento", 150, kEsq},      {"codigoCliente", "cliente", 50, kDir},
    {"nomeCliente", "Nome", 150, kEsq},             {"codigoPortador", "Port", 50, kDir},
    {"nomePortador", "Portador", 150, kEsq},        {"dataEntrada", "Entrada", 100, kCen},
    {"dataEmissao", "Emissão", 100, kCen},          {"numeroDuplicata", "Numero", 150, kCen},
    {"dataVencimento", "Vencimento", 100, kCen},    {"dataProrrogado", "Prorrogado", 100, kCen},
    {"valorVencimento", "Valor", 100, kDir},        {"valorSaldo", "Saldo", 100, kDir},
    {"pontoLocacao", "Ponto", 75, kDir},            {"nomePontoLocacao", "Ponto Locação", 150, kEsq},
};

// An unset date becomes an empty cell. For "dataProrrogado" that matters at the save, where
// preencheColecaoParaAlteracao reads an empty cell as a title without extension.
std::string Data(const rt::Date& d) { return d == rt::Date() ? std::string() : rt::Format(rt::Variant(d), kData); }

// The text made here is more than display: the change and the save read amounts back from the
// cells, so what is cut off here is gone from the amount they work with.
std::string Valor(const rt::Variant& v) { return rt::Format(v, cUtlGeral().CasasDecimais(2)); }

// A box's text as a whole number; not numeric: 0 (which opens the lookup).
// A number past the 32-bit codes is named as campo, the focus back on the
// box, and nothing comes back.
std::optional<int32_t> CodigoDe(ui::TextBox& caixa, std::string_view campo) {
    const std::string t = rt::Trim(caixa.Text());
    if (!numero_caixa::Numerico(t)) return 0;
    // Read as a double first, so that a number such as 3000000000 reaches the range check; CLng
    // would raise an overflow on it instead.
    const double lido = rt::CDbl(rt::Variant(t));
    if (!numero_caixa::Cabe(caixa, lido, campo, INT32_MIN, INT32_MAX)) return std::nullopt;
    return rt::CLng(rt::Variant(t));
}

// The leading digits of a box's text; none gives 0.
int32_t DigitosIniciais(const std::string& texto) {
    // Stops at the first character that is no digit: "12-3" gives 12, while "-5" and "abc" give 0.
    // The caller checks the range beforehand, since a long run of digits would overflow in CLng.
    std::string d;
    for (char c : rt::Trim(texto)) {
        if (c < '0' || c > '9') break;
        d += c;
    }
    return d.empty() ? 0 : rt::CLng(rt::Variant(d));
}

// The empty test covers a box left blank; IsDate then turns away text that was typed but forms no
// date.
bool DataValida(const ui::DateBox& caixa) { return !caixa.IsEmpty() && rt::IsDate(rt::Variant(caixa.Text())); }

// A code box's value as the condition takes it: a quoted literal, so a
// typed text can only fail to match or fail the statement.
std::shared_ptr<cCondicao> Igual(const char* coluna, const std::string& valor) {
    return cColecaoMetaDados::CondicaoFixa(coluna, cCondicao::Operador::Igual, cCondicao::Comparacao::Texto,
                                           rt::Trim(valor));
}
// The values passed here are constants of this code. What the user types goes through Igual, which
// quotes it.
std::shared_ptr<cCondicao> Numero(const char* coluna, cCondicao::Operador op, const char* valor) {
    return cColecaoMetaDados::CondicaoFixa(coluna, op, cCondicao::Comparacao::Numero, valor);
}

// What a change is aimed at. The combo holds plain texts; the switches work on this enum, so the
// texts are compared in a single place.
enum class Alvo { TipoDocumento, Portador, Vencimento, Valor, NumeroDuplicata, Nenhum };

// The match is exact, accents included, so these texts have to stay equal to the items
// PreparacombosAlteracao adds. A text that fits none gives Nenhum, which offers no kind of change
// and alters no row.
Alvo AlvoDe(const std::string& item) {
    if (item == "Tipo Documento") return Alvo::TipoDocumento;
    if (item == "Portador") return Alvo::Portador;
    if (item == "Vencimento") return Alvo::Vencimento;
    if (item == "Valor do Título") return Alvo::Valor;
    if (item == "Numero Duplicata") return Alvo::NumeroDuplicata;
    return Alvo::Nenhum;
}

}  // namespace

// Builds the fixed parts only: captions, positions and handlers. Starting values, the grid's
// columns and the enabled state are set later, in Form_Load.
frm_alteraFinanceiroReceber::frm_alteraFinanceiroReceber() : Form("frm_alteraFinanceiroReceber", "Holvex") {
    SetCaption("Alteração de Títulos");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    for (ui::DateBox* d : {&msk_data_i, &msk_data_f, &usData}) d->SetLibrary(ui::ControlLibrary::Suite);
    for (ui::ComboBox* c : {static_cast<ui::ComboBox*>(&cbo_alterar), static_cast<ui::ComboBox*>(&cbo_tipoAlteracao)}) {
        c->SetLibrary(ui::ControlLibrary::Suite);
        c->SetStyle(ui::ComboStyle::DropDownList);
    }
    gridTitulos.SetLibrary(ui::ControlLibrary::Suite);
    // These keys are how the icons are found again: Marcada asks for "CHECK" and the filling of
    // the grid for "UNCHECK". The mark of a row is one of these images, not a value.
    ilsIcons.Add("CHECKHEADER");
    ilsIcons.Add("CHECK");
    ilsIcons.Add("UNCHECK");

    fraPesquisa.SetCaption("Pesquisar Por");
    opt_emissao.SetCaption("Por Emissao");
    opt_vencimento.SetCaption("Por Vencimento");
    lblPeriodo.SetCaption("Período");
    chk_empresa.SetCaption("Empresa");
    chk_Cliente.SetCaption("Cliente");
    chk_documento.SetCaption("Tipo Documento");
    chk_portador.SetCaption("Portador");
    chk_vendedor.SetCaption("Vendedor");
    chk_pontolocacao.SetCaption("Ponto Locacao");
    chk_titulo_recebiveis.SetCaption("Apenas  Recebíveis");
    chk_titulo_recebiveis.SetToolTipText("Não busca titulos que o portador tem previsão inativa");
    chk_titulos_descontados.SetCaption("Títulos Descontados");
    chk_titulos_descontados.SetToolTipText("Apresenta títulos descontados");
    chk_acerto.SetCaption("Acerto Vendedores");
    chk_acerto.SetToolTipText("Títulos marcados na tela de acerto de vendedores");
    fraAlteracao.SetCaption("Alteração no contas a receber");
    cmd_alteraTitulosNaGrade.SetCaption("Altera títulos na grade");
    cmd_processar.SetCaption("Processar");
    cmd_salvar.SetCaption("Salvar");
    cmd_excluir.SetCaption("Excluir");
    cmd_cancelar.SetCaption("Cancelar");
    ubSair.SetCaption("Sair");
    for (ui::TextBox* t : {&txt_codigo_empresa, &txt_codigo_cliente, &txt_tipo_documento, &txt_codigo_portador,
                           &txt_codigo_vendedor, &txt_codpontolocacao, &txt_valor})
        t->SetAlignment(ui::Alignment::Right);

    // The filter lines, the switches at their right, the change frame, the
    // grid and the button bar.
    fraPesquisa.Move(120, 60, 11400, 3000);
    opt_emissao.Move(240, 300, 1500, 255);
    opt_vencimento.Move(1800, 300, 1700, 255);
    lblPeriodo.Move(3600, 320, 700, 225);
    msk_data_i.Move(4320, 285, 1300, 315);
    msk_data_f.Move(5700, 285, 1300, 315);
    struct Linha {
        ui::CheckBox* marca;
        ui::TextBox* codigo;
        ui::TextBox* nome;
    };
    const Linha linhas[] = {{&chk_empresa, &txt_codigo_empresa, &txt_nome_empresa},
                            {&chk_Cliente, &txt_codigo_cliente, &txt_nome_cliente},
                            {&chk_documento, &txt_tipo_documento, &txt_nome_documento},
                            {&chk_portador, &txt_codigo_portador, &txt_nome_portador},
                            {&chk_vendedor, &txt_codigo_vendedor, &txt_nome_vendedor},
                            {&chk_pontolocacao, &txt_codpontolocacao, &lbl_nomepontolocacao}};
    int topo = 660;
    // Each line stands 380 below the one before, from 660 down to 2560, which still fits the
    // frame's height of 3000. The text boxes sit 30 higher than their check box to line up with
    // its caption.
    for (const Linha& l : linhas) {
        l.marca->Move(240, topo, 1800, 255);
        l.codigo->Move(2100, topo - 30, 1000, 315);
        l.nome->Move(3200, topo - 30, 3800, 315);
        topo += 380;
    }
    chk_titulo_recebiveis.Move(7400, 700, 2600, 255);
    chk_titulos_descontados.Move(7400, 1080, 2600, 255);
    chk_acerto.Move(7400, 1460, 2600, 255);
    fraAlteracao.Move(120, 3120, 11400, 900);
    cbo_alterar.Move(240, 495, 2100, 315);
    cbo_tipoAlteracao.Move(2440, 495, 2000, 315);
    txt_valor.Move(4540, 495, 1500, 315);
    // The same rectangle as txt_valor. The two boxes share the place, and cbo_alterar_Validate
    // decides which of them is visible.
    usData.Move(4540, 495, 1500, 315);
    txt_complemento.Move(6140, 495, 2700, 315);
    // "Valor" heads the value box and the date box that takes its place.
    pecas_tela::Legendas({{lblAlterar, "Alterar", cbo_alterar},
                          {lblTipoAlteracao, "Tipo alteração", cbo_tipoAlteracao},
                          {lblValor, "Valor", txt_valor},
                          {lblComplemento, "Complemento", txt_complemento}},
                         pecas_tela::Lado::Sobre, 225);
    cmd_alteraTitulosNaGrade.Move(8940, 420, 2300, 420);
    gridTitulos.Move(120, 4080, 11400, 3600);
    int esquerda = 120;
    for (ui::CommandButton* b : {&cmd_processar, &cmd_salvar, &cmd_excluir, &cmd_cancelar}) {
        // A width of 1500 and a gap of 120 give the step of 1620, so the four buttons start at
        // 120, 1740, 3360 and 4980.
        b->Move(esquerda, 7800, 1500, 420);
        esquerda += 1620;
    }
    ubSair.Move(10020, 7800, 1500, 420);
    Move(0, 0, 11760, 8700);

    cmd_processar.Click = [this] { cmd_processar_Click(); };
    cmd_cancelar.Click = [this] { cmd_cancelar_Click(); };
    cmd_salvar.Click = [this] { cmd_salvar_Click(); };
    cmd_excluir.Click = [this] { cmd_excluir_Click(); };
    ubSair.Click = [this] { Unload(); };
    cmd_alteraTitulosNaGrade.Click = [this] { cmd_alteraTitulosNaGrade_Click(); };
    gridTitulos.RequestEdit = [this](int linha, int coluna, bool& Cancel) {
        gridTitulos_RequestEdit(linha, coluna, Cancel);
    };
    gridTitulos.ColumnClick = [this](int coluna) { gridTitulos_ColumnClick(coluna); };

    // The company's check box gets no handler: Form_Load ticks and disables it, so the company is
    // a fixed part of the search.
    chk_Cliente.Click = [this] { MarcaFiltro(chk_Cliente, txt_codigo_cliente, txt_nome_cliente); };
    chk_documento.Click = [this] { MarcaFiltro(chk_documento, txt_tipo_documento, txt_nome_documento); };
    chk_portador.Click = [this] { MarcaFiltro(chk_portador, txt_codigo_portador, txt_nome_portador); };
    chk_vendedor.Click = [this] { MarcaFiltro(chk_vendedor, txt_codigo_vendedor, txt_nome_vendedor); };
    // Not done through MarcaFiltro because here the name box is enabled and disabled together with
    // the code box, and the focus stays where it is.
    chk_pontolocacao.Click = [this] {
        const bool marcado = chk_pontolocacao.IsChecked();
        txt_codpontolocacao.SetEnabled(marcado);
        lbl_nomepontolocacao.SetEnabled(marcado);
        if (!marcado) {
            txt_codpontolocacao.SetText("");
            lbl_nomepontolocacao.SetText("");
        }
    };

    // The code boxes: yellow while focused, their lookup on Enter.
    for (ui::TextBox* t : {&txt_codigo_cliente, &txt_tipo_documento, &txt_codigo_portador, &txt_codigo_vendedor,
                           &txt_codpontolocacao, &txt_codigo_empresa}) {
        // The handlers copy the pointer t. The box it points to is a member of the form, whereas
        // the loop variable itself is gone by the time the event fires.
        t->GotFocus = [t] { mdl_migrado::RealcarFoco(*t); };
        t->LostFocus = [this, t] {
            t->SetBackColor(t == &txt_codpontolocacao ? ui::vbWhite : ui::vbWindowBackground);
        };
    }
    // Makes an Enter handler out of a member function. KeyAscii is zeroed before the call, so the
    // key counts as consumed even if the lookup opens a window or ends in an error.
    const auto enter = [](void (frm_alteraFinanceiroReceber::*acao)(), frm_alteraFinanceiroReceber* tela) {
        return [acao, tela](int& KeyAscii) {
            if (KeyAscii != ui::vbKeyReturn) return;
            KeyAscii = 0;
            (tela->*acao)();
        };
    };
    txt_codigo_cliente.KeyPress = enter(&frm_alteraFinanceiroReceber::ConsultaCliente, this);
    txt_codigo_portador.KeyPress = enter(&frm_alteraFinanceiroReceber::ConsultaPortador, this);
    txt_codigo_vendedor.KeyPress = enter(&frm_alteraFinanceiroReceber::ConsultaVendedor, this);
    txt_tipo_documento.KeyPress = enter(&frm_alteraFinanceiroReceber::ConsultaTipoDocumento, this);
    txt_codpontolocacao.KeyPress = enter(&frm_alteraFinanceiroReceber::ConsultaPontoLocacao, this);
    // Esc goes back to the first enabled box of the list. From the carrier that is the document
    // type, or the client if the type is disabled. If none is enabled, KeyCode keeps its value and
    // the key is not consumed.
    const auto esc = [](ui::TextBox& de, std::vector<ui::TextBox*> para) {
        de.KeyDown = [para](int& KeyCode, int) {
            if (KeyCode != ui::vbKeyEscape) return;
            for (ui::TextBox* p : para)
                if (p->Enabled()) {
                    KeyCode = 0;
                    p->SetFocus();
                    return;
                }
        };
    };
    esc(txt_codigo_cliente, {&txt_codigo_empresa});
    esc(txt_tipo_documento, {&txt_codigo_cliente});
    esc(txt_codigo_portador, {&txt_tipo_documento, &txt_codigo_cliente});

    for (ui::DateBox* d : {&msk_data_i, &msk_data_f}) {
        d->GotFocus = [d] { mdl_migrado::RealcarFoco(*d); };
        d->LostFocus = [d] {
            mdl_migrado::CompletarAnoData(*d);
            mdl_migrado::RestaurarCorFoco(*d);
        };
    }
    mdl_migrado::PassaFoco(msk_data_i, ui::vbKeyReturn, msk_data_f);
    mdl_migrado::PassaFoco(msk_data_f, ui::vbKeyReturn, chk_Cliente);
    mdl_migrado::PassaFoco(msk_data_f, ui::vbKeyEscape, msk_data_i);

    // The change frame.
    cbo_alterar.Validate = [this](bool&) { cbo_alterar_Validate(); };
    cbo_alterar.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        // The kinds are refilled before the focus moves on, so the second combo already shows
        // those of the chosen target.
        cbo_alterar_Validate();
        cbo_tipoAlteracao.SetFocus();
    };
    cbo_tipoAlteracao.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        // Vencimento shows the date box in place of the value box, so the focus has to follow the
        // one that is visible.
        if (AlvoDe(cbo_alterar.Text()) == Alvo::Vencimento) usData.SetFocus();
        else txt_valor.SetFocus();
    };
    txt_valor.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        txt_valor_Enter();
    };
    mdl_migrado::PassaFoco(usData, ui::vbKeyReturn, cmd_alteraTitulosNaGrade);
    // The date has to reach txt_complemento, though it looks like a mere echo: for Vencimento,
    // alteraValoresNaGrade writes usData into "dataVencimento" and txt_complemento into
    // "dataProrrogado". Without this copy the extension would not take the new date.
    usData.LostFocus = [this] { txt_complemento.SetText(usData.Text()); };
}

frm_alteraFinanceiroReceber::~frm_alteraFinanceiroReceber() = default;

std::string frm_alteraFinanceiroReceber::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// A row counts as marked when its first column shows the CHECK image. The grid change, the save
// and the deletion all ask here, so a change in how marks are drawn has to be followed in this
// test.
bool frm_alteraFinanceiroReceber::Marcada(int linha) const {
    return gridTitulos.CellIcon(linha, gridTitulos.ColBase()) == mdl_migrado::ObterIndiceIcone("CHECK", ilsIcons);
}

// Sets the state before any search: the company and "Apenas Recebíveis" ticked, the date box
// hidden behind the value box, and saving and deleting disabled. Those two open once
// cmd_processar_Click has filled the grid.
void frm_alteraFinanceiroReceber::Form_Load() {
    bolTitulosMarcados_ = false;
    opt_emissao.SetValue(true);
    chk_empresa.SetValue(ui::vbChecked);
    chk_empresa.SetEnabled(false);
    chk_titulo_recebiveis.SetValue(ui::vbChecked);
    for (ui::TextBox* t : {&txt_nome_cliente, &txt_nome_documento, &txt_nome_portador, &txt_nome_vendedor,
                           &txt_codigo_cliente, &txt_codigo_portador, &txt_codigo_vendedor, &txt_codpontolocacao,
                           &lbl_nomepontolocacao})
        t->SetEnabled(false);
    usData.SetEnabled(false);
    usData.SetVisible(false);
    txt_complemento.SetEnabled(false);
    FormaGrid();
    PreencheCamposEmpresaLogada();
    PreparacombosAlteracao();
    cmd_salvar.SetEnabled(false);
    cmd_excluir.SetEnabled(false);
    cmd_processar.SetEnabled(true);
    cmd_cancelar.SetEnabled(true);
}

// --- The search ---

void frm_alteraFinanceiroReceber::FormaGrid() {
    ProtegeChamada(Origem("FormaGrid"), [&] {
        mdl_migrado::PropriedadesGridPesquisa(gridTitulos);
        gridTitulos.SetImageList(&ilsIcons);
        // The edit request of a click is the mark toggle; no cell is edited.
        gridTitulos.SetEditable(true);
        gridTitulos.ClearColumns();
        // Has to be the first column added: Marcada and PreencheGradeAlteracao reach it as
        // ColBase(), not by its key.
        const int marca = gridTitulos.AddColumn("Sel.", "", 30, ui::Alignment::Center, ui::ColumnKind::Icon);
        // The icon sort type also identifies the column to gridTitulos_RequestEdit, which ignores
        // a click on a column of another type. With a different type the marks could no longer be
        // toggled.
        gridTitulos.SetColumnSortType(marca, ui::SortType::Icon);
        gridTitulos.SetColumnHeaderImage(marca, ilsIcons.Index("CHECKHEADER"));
        gridTitulos.SetColumnKeepsHeaderImage(marca, true);
        for (const ColunaAlteracao& c : kColunasAlteracao) {
            const int col = gridTitulos.AddColumn(c.chave, c.cabecalho, c.largura, c.alinhamento);
            gridTitulos.SetColumnHeaderAlignment(col, ui::Alignment::Left);
            gridTitulos.SetColumnEditable(col, false);
        }
        // The row number of each row; kept out of sight.
        const int corpo = gridTitulos.AddColumn("body", "", 0);
        gridTitulos.SetColumnVisible(corpo, false);
        gridTitulos.SetColumnEditable(corpo, false);
        gridTitulos.SetRedraw(true);
    });
}

// Fills in the logged company and locks both boxes. If it cannot be read, the boxes are emptied
// and left open for typing; montaConsulta then goes back to the logged company as long as no
// number is entered.
void frm_alteraFinanceiroReceber::PreencheCamposEmpresaLogada() {
    ProtegeChamada(Origem("PreencheCamposEmpresaLogada"), [&] {
        auto empresa = std::make_shared<cDPEmpresas>();
        // The code is the question and the same object takes the answer, so it has to be set
        // before the call.
        empresa->Codigo = cUtlGeral().RetornaCodigoEmpresaLogada();
        auto mapa = cCrdCadastros().CrieMapCadEmpresa();
        const bool achou = mapa && mapa->PreencheDPEmpresa(empresa) && empresa;
        txt_codigo_empresa.SetText(achou ? std::to_string(empresa->Codigo) : "");
        txt_nome_empresa.SetText(achou ? empresa->Nome : "");
        txt_codigo_empresa.SetEnabled(!achou);
        txt_nome_empresa.SetEnabled(!achou);
    });
}

// Empties the grid, the filters and the period, and allows a new search. lidos_ is left alone:
// with no rows there is no "body" cell to point into it, and the next filling clears it first.
void frm_alteraFinanceiroReceber::limpaTela() {
    ProtegeChamada(Origem("limpaTela"), [&] {
        gridTitulos.RemoveAllRows();
        for (ui::CheckBox* c : {&chk_Cliente, &chk_portador, &chk_documento, &chk_pontolocacao, &chk_vendedor})
            if (c->IsChecked()) c->SetValue(ui::vbUnchecked);
        for (ui::TextBox* t :
             {&txt_codigo_cliente, &txt_codigo_portador, &txt_tipo_documento, &txt_codigo_vendedor, &txt_codpontolocacao})
            t->SetText("");
        cmd_processar.SetEnabled(true);
        cmd_cancelar.SetEnabled(true);
        msk_data_i.SetText("");
        msk_data_f.SetText("");
        bolTitulosMarcados_ = false;
    });
}

// Ticking a filter opens its code box; unticking closes it and drops both the code and the name,
// so no leftover code is shown beside a filter that is off. The name box stays disabled, since its
// text comes from the lookup.
void frm_alteraFinanceiroReceber::MarcaFiltro(ui::CheckBox& marca, ui::TextBox& codigo, ui::TextBox& nome) {
    if (marca.IsChecked()) {
        codigo.SetEnabled(true);
        // The focus moves only once the form is on screen; before that, a tick merely enables the
        // box.
        if (Visible()) codigo.SetFocus();
        return;
    }
    codigo.SetEnabled(false);
    codigo.SetText("");
    nome.SetText("");
}

// Joins the chosen filters with AND, starting from the company, which is present in any case. An
// error inside the trap gives a null condition, and cmd_processar_Click takes that as a reason not
// to search at all.
std::shared_ptr<cCondicao> frm_alteraFinanceiroReceber::montaConsulta() {
    return ProtegeChamada(Origem("montaConsulta"), std::shared_ptr<cCondicao>(), [&] {
        using Op = cCondicao::Operador;
        // A company box without a number lists the logged company's titles,
        // never every company's.
        std::shared_ptr<cCondicao> c =
            Igual("DP.empresa", numero_caixa::Numerico(txt_codigo_empresa.Text())
                                    ? txt_codigo_empresa.Text()
                                    : std::to_string(cUtlGeral().RetornaCodigoEmpresaLogada()));
        // Replaces c with the conjunction of itself and the new part. It works on c by reference,
        // so the order of the calls below is the order of the parts.
        const auto e = [&c](const std::shared_ptr<cCondicao>& outra) { c = cCondicao::E(c, outra); };
        // The two switches are not combined. With discounted titles ticked, the receivables switch
        // is not looked at, even though Form_Load ticks it. With neither ticked, discounted and
        // undiscounted titles are both listed.
        if (chk_titulos_descontados.IsChecked()) {
            e(Numero("DP.descontados", Op::Igual, "1"));
        } else if (chk_titulo_recebiveis.IsChecked()) {
            e(Numero("DP.descontados", Op::Igual, "0"));
            e(Numero("DP.codigo_fornecedor", Op::Igual, "0"));
        }
        if (chk_Cliente.IsChecked()) e(Igual("DP.codigo_do_cliente", txt_codigo_cliente.Text()));
        if (chk_documento.IsChecked()) {
            e(Igual("DP.tipo_de_documento", txt_tipo_documento.Text()));
        } else {
            // Without a chosen type, those of 0 and below are left out, and type 8 as well unless
            // a salesperson is filtered. Choosing type 8 in the box still finds it, because this
            // branch is then skipped.
            e(Numero("DP.tipo_de_documento", Op::Maior, "0"));
            if (!chk_vendedor.IsChecked()) e(Numero("DP.tipo_de_documento", Op::Diferente, "8"));
        }
        if (chk_portador.IsChecked()) e(Igual("DP.codigo_portador", txt_codigo_portador.Text()));
        if (chk_vendedor.IsChecked()) e(Igual("DP.vendedor", txt_codigo_vendedor.Text()));
        if (chk_pontolocacao.IsChecked()) e(Igual("TPL.pk_pontolocacao", txt_codpontolocacao.Text()));
        std::shared_ptr<cCondicao> periodoAcerto;
        // A period needs both ends: with one box empty no date condition is added, and
        // periodoAcerto stays null. The option buttons choose whether it applies to the extended
        // due date or to the issue date.
        if (DataValida(msk_data_i) && DataValida(msk_data_f)) {
            // The condition writes each date as its 'yyyy-mm-dd' literal.
            const std::string de = msk_data_i.Text();
            const std::string ate = msk_data_f.Text();
            const char* coluna = opt_vencimento.Value() ? "DP.data_prorrogado" : "DP.data_de_emissao";
            e(cColecaoMetaDados::CondicaoFixa(coluna, Op::Entre, cCondicao::Comparacao::Data, de, ate));
            periodoAcerto = cColecaoMetaDados::CondicaoFixa("AV.data_de_emissao", Op::Entre,
                                                            cCondicao::Comparacao::Data, de, ate);
        }
        // Keeps the titles that have a matching row in acerto_vendedores, matched on order, issue
        // date, bill number and salesperson together. The period handed to it looks at that
        // table's issue date, even when the titles themselves are filtered by due date.
        if (chk_acerto.IsChecked())
            e(cColecaoMetaDados::CondicaoExiste("acerto_vendedores", "AV",
                                                {{"AV.numero_pedido", "DP.numero_pedido"},
                                                 {"AV.data_de_emissao", "DP.data_de_emissao"},
                                                 {"AV.numero_da_duplicata", "DP.numero_da_duplicata"},
                                                 {"AV.vendedor", "DP.vendedor"}},
                                                periodoAcerto));
        return c;
    });
}

// Runs the condition held in dto and returns the collection the mapper leaves there. A missing
// mapper, a failed query and a trapped error all come back as null, which PreencheGradeAlteracao
// reports as no title found.
std::shared_ptr<rt::Collection> frm_alteraFinanceiroReceber::BuscaTitulosParaAlteracao(
    std::shared_ptr<dtoTelasConsulta>& dto) {
    return ProtegeChamada(Origem("BuscaTitulosParaAlteracao"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = cCrdMovimento().CrieMapFinanceiro();
        // Filled by the call but not used by this form.
        std::string pessoa;
        if (!mapa || !mapa->ObtemDadosReceberPendentes(dto, &pessoa)) return std::shared_ptr<rt::Collection>();
        return dto->colecao();
    });
}

// Writes one grid row for each title found, unmarked. A null collection gives the notice and false
// before anything is touched, so the rows of the previous search stay on screen.
bool frm_alteraFinanceiroReceber::PreencheGradeAlteracao(const std::shared_ptr<rt::Collection>& titulos) {
    return ProtegeChamada(Origem("PreencheGradeAlteracao"), false, [&] {
        if (!titulos) {
            cErros().Alerta("Nenhum título encontrado!", 48);
            return false;
        }
        gridTitulos.RemoveAllRows();
        // Emptied together with the rows. The "body" numbers start again at 1, so an old entry
        // left here would put each new row onto the wrong title.
        lidos_.clear();
        mdl_migrado::PropriedadesGridPesquisa(gridTitulos);
        gridTitulos.SetEditable(true);
        const int desmarcada = mdl_migrado::ObterIndiceIcone("UNCHECK", ilsIcons);
        // The collection counts from 1, and the same n becomes the "body" value further down.
        for (int32_t n = 1; n <= titulos->Count(); ++n) {
            const auto t = titulos->ItemAs<cDPFinanceiro>(rt::Variant(n));
            const int linha = gridTitulos.AddRow();
            gridTitulos.SetCellIcon(linha, gridTitulos.ColBase(), desmarcada);
            const auto celula = [&](const char* chave, std::string texto) {
                gridTitulos.SetCellText(linha, std::string_view(chave), std::move(texto));
            };
            celula("numeroDocumento", std::to_string(t->IDFinanceiro));
            celula("tipoDocumento", std::to_string(t->DPTipoDocumento()->Codigo));
            celula("nomeDocumento", t->DPTipoDocumento()->Descricao());
            celula("codigoCliente", std::to_string(t->DPPessoa()->Codigo));
            celula("nomeCliente", t->DPPessoa()->RazaoSocial);
            celula("codigoPortador", std::to_string(t->DPPortador()->Codigo));
            celula("nomePortador", t->DPPortador()->NomeBanco);
            celula("dataEntrada", Data(t->DataEntrada));
            celula("dataEmissao", Data(t->DataEmissao));
            celula("numeroDuplicata", t->NumeroDuplicata);
            celula("dataVencimento", Data(t->DataVencimento));
            celula("dataProrrogado", Data(t->DataProrrogado));
            celula("valorVencimento", Valor(rt::Variant(t->ValorVencimento)));
            celula("valorSaldo", Valor(rt::Variant(t->Saldo)));
            celula("pontoLocacao", std::to_string(t->DPPontoLocacao()->Identificador));
            celula("nomePontoLocacao", t->DPPontoLocacao()->Descricao);
            // The position in lidos_ counted from 1: the third title gets "3" and its entry is
            // lidos_[2]. The number travels with the row when the grid is sorted, which the row
            // index does not.
            celula("body", std::to_string(n));
            // Kept next to the cells because these are the values as read: the company has no
            // column, and the balance's cell holds only its two-decimal text. Exactly one entry is
            // added per row, in the same order as "body".
            lidos_.push_back({t->DPEmpresa()->Codigo, t->Saldo, t->DataProrrogado});
        }
        gridTitulos.SetRedraw(true);
        return true;
    });
}

// Checks the period, builds the condition, searches and fills the grid, stopping at the first step
// that fails. Saving and deleting are enabled only after the grid was filled.
void frm_alteraFinanceiroReceber::cmd_processar_Click() {
    ProtegeChamada(Origem("cmd_processar_Click"), [&] {
        // A date typed that is no date lists nothing, rather than every
        // title of any date; an empty box is no end of the period.
        if (mdl_migrado::RecusaPeriodo({{&msk_data_i, "Data Inicial"}, {&msk_data_f, "Data Final"}}, false)) return;
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Condicao = montaConsulta();
        // A condition that could not be built searches nothing.
        auto titulos = dto->Condicao ? BuscaTitulosParaAlteracao(dto) : nullptr;
        if (!PreencheGradeAlteracao(titulos)) return;
        cmd_salvar.SetEnabled(true);
        cmd_excluir.SetEnabled(true);
        cmd_cancelar.SetEnabled(true);
        // Back to the value box. If the target is still Vencimento, the date box returns once
        // cbo_alterar is validated, and the focus is put there for that.
        usData.SetVisible(false);
        txt_valor.SetVisible(true);
        cbo_alterar.SetFocus();
    });
}

void frm_alteraFinanceiroReceber::cmd_cancelar_Click() {
    limpaTela();
    cmd_processar.SetEnabled(true);
    cmd_salvar.SetEnabled(false);
    cmd_excluir.SetEnabled(false);
}

// A click on the mark column arrives as a request to edit the cell. Setting Cancel keeps the
// editor from opening, so the click only toggles the mark. In other columns Cancel is left as it
// came, and those were declared not editable.
void frm_alteraFinanceiroReceber::gridTitulos_RequestEdit(int linha, int coluna, bool& Cancel) {
    ProtegeChamada(Origem("gridTitulos_RequestEdit"), [&] {
        if (gridTitulos.ColumnSortType(coluna) != ui::SortType::Icon) return;
        gridTitulos.SetRedraw(false);
        Cancel = true;
        if (gridTitulos.ColumnKey(coluna) == "Sel.") {
            mdl_migrado::AlternarSelecionar(linha, gridTitulos, ilsIcons);
            if (Marcada(linha)) bolTitulosMarcados_ = true;
        }
        gridTitulos.SetRedraw(true);
    });
}

// A click on a header sorts by that column, except on the mark column, where it toggles the marks.
// Each row is switched on its own, so the marks are inverted rather than made equal: with one of
// three rows marked, the other two are marked afterwards.
void frm_alteraFinanceiroReceber::gridTitulos_ColumnClick(int coluna) {
    ProtegeChamada(Origem("gridTitulos_ColumnClick"), [&] {
        if (gridTitulos.ColumnKey(coluna) != "Sel.") {
            mdl_migrado::OrdenaColunaPesquisa(coluna, gridTitulos);
            return;
        }
        // With no row or a single one, the header does nothing; a lone title is marked in its own
        // cell.
        if (gridTitulos.DataRowCount() <= 1) return;
        gridTitulos.SetRedraw(false);
        for (int l = gridTitulos.RowBase(); l < gridTitulos.RowBase() + gridTitulos.DataRowCount(); ++l) {
            mdl_migrado::AlternarSelecionar(l, gridTitulos, ilsIcons);
            if (Marcada(l)) bolTitulosMarcados_ = true;
        }
        gridTitulos.SetRedraw(true);
    });
}

// The typed code is put into an empty client object, which the display screen completes; 0 makes
// it open its lookup. A code past 32 bits returns early and leaves the name as it was, while a
// search without result empties both boxes.
void frm_alteraFinanceiroReceber::ConsultaCliente() {
    ProtegeChamada(Origem("txt_codigo_cliente_KeyPress"), [&] {
        const auto codigo = CodigoDe(txt_codigo_cliente, "Cliente");
        if (!codigo) return;
        auto cliente = std::make_shared<cDPCliente>();
        cliente->Codigo = *codigo;
        auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        const bool achou = display && display->ConsultaCliente(false, cliente, false) && cliente;
        txt_codigo_cliente.SetText(achou ? std::to_string(cliente->Codigo) : "");
        txt_nome_cliente.SetText(achou ? cliente->DPPessoa()->RazaoSocial : "");
    });
}

void frm_alteraFinanceiroReceber::ConsultaPortador() {
    ProtegeChamada(Origem("txt_codigo_portador_KeyPress"),
                   [&] { BuscaPortador(txt_codigo_portador, txt_nome_portador, "Portador"); });
}

// Shared by the carrier filter and the change frame, hence the boxes and the field name as
// parameters. Recusado means the code was out of range and nothing was searched; Nenhum means the
// search ran but gave no carrier. Callers need the difference, since only a refusal keeps the
// focus on the box.
frm_alteraFinanceiroReceber::Achado frm_alteraFinanceiroReceber::BuscaPortador(ui::TextBox& codigo, ui::TextBox& nome,
                                                                             std::string_view campo) {
    const auto lido = CodigoDe(codigo, campo);
    if (!lido) return Achado::Recusado;
    auto portador = std::make_shared<cDPPortador>();
    portador->Codigo = *lido;
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    // The pointer is tested again after the call, because the display screen is handed the pointer
    // itself and it is dereferenced right below.
    const bool achou = display && display->ConsultaPortador(false, portador) && portador;
    codigo.SetText(achou ? std::to_string(portador->Codigo) : "");
    nome.SetText(achou ? portador->NomeBanco : "");
    // The lookup left without a choice names no carrier: code 0.
    return achou && portador->Codigo != 0 ? Achado::Encontrado : Achado::Nenhum;
}

void frm_alteraFinanceiroReceber::ConsultaVendedor() {
    ProtegeChamada(Origem("txt_codigo_vendedor_KeyPress"), [&] {
        const auto codigo = CodigoDe(txt_codigo_vendedor, "Vendedor");
        if (!codigo) return;
        auto vendedor = std::make_shared<cDPFuncionario>();
        vendedor->Codigo = *codigo;
        auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        const bool achou = display && display->ConsultaFuncionario(false, vendedor, false, "") && vendedor;
        txt_codigo_vendedor.SetText(achou ? std::to_string(vendedor->Codigo) : "");
        txt_nome_vendedor.SetText(achou ? vendedor->DPPessoa()->RazaoSocial : "");
    });
}

// The focus goes on even when no type was found; only a refused number holds it on the box.
void frm_alteraFinanceiroReceber::ConsultaTipoDocumento() {
    ProtegeChamada(Origem("txt_tipo_documento_KeyPress"), [&] {
        if (BuscaTipoDocumento(txt_tipo_documento, txt_nome_documento, "Tipo Documento") != Achado::Recusado)
            FocoAposTipoDocumento();
    });
}

// A number is resolved straight through the mapper, without a window; a blank or other text opens
// the lookup. The filter and the change frame both use it, with their own pair of boxes.
frm_alteraFinanceiroReceber::Achado frm_alteraFinanceiroReceber::BuscaTipoDocumento(ui::TextBox& codigo,
                                                                                  ui::TextBox& nome,
                                                                                  std::string_view campo) {
    const std::string texto = rt::Trim(codigo.Text());
    if (numero_caixa::Numerico(texto)) {
        const auto lido = CodigoDe(codigo, campo);
        if (!lido) return Achado::Recusado;
        // A number that names no type leaves both boxes as they are; 0 or
        // less asks for every type and takes the first.
        auto tipos = std::make_shared<rt::Collection>();
        auto mapa = cCrdCadastros().CrieMapTipoDocumento();
        // The count is checked before the first item is taken, since item 1 of an empty collection
        // would raise an error.
        if (!mapa || !mapa->ObtenhaDados(tipos, *lido) || !tipos || tipos->Count() == 0) return Achado::Nenhum;
        const auto tipo = tipos->ItemAs<cDPTipoDocumento>(rt::Variant(int32_t{1}));
        codigo.SetText(std::to_string(tipo->Codigo));
        nome.SetText(tipo->Descricao());
        return Achado::Encontrado;
    }
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    eConsultaCadastro consulta = eConsultaCadastro::ConsultaDocumento;
    bool inativos = false;
    auto escolhido = display ? display->ConsultasCadastros(consulta, inativos) : nullptr;
    const std::string escolha = escolhido ? rt::Trim(escolhido->Codigo) : std::string();
    // A choice counts only with a numeric code above zero. Closing the lookup gives an empty code,
    // so both boxes are emptied and the result is Nenhum.
    const bool valido = numero_caixa::Numerico(escolha) && rt::CDbl(rt::Variant(escolha)) > 0;
    codigo.SetText(valido ? escolha : "");
    nome.SetText(valido ? escolhido->Descricao : "");
    return valido ? Achado::Encontrado : Achado::Nenhum;
}

// Goes to the next filter that is open, the carrier before the salesperson, and to the start of
// the period when both are closed.
void frm_alteraFinanceiroReceber::FocoAposTipoDocumento() {
    if (txt_codigo_portador.Enabled()) txt_codigo_portador.SetFocus();
    else if (txt_codigo_vendedor.Enabled()) txt_codigo_vendedor.SetFocus();
    else msk_data_i.SetFocus();
}

void frm_alteraFinanceiroReceber::ConsultaPontoLocacao() {
    ProtegeChamada(Origem("txt_codpontolocacao_KeyPress"), [&] {
        // The range is checked on the double that Val reads from the start of the text, before
        // DigitosIniciais converts the digits to 32 bits.
        if (!numero_caixa::Cabe(txt_codpontolocacao, rt::Val(rt::Trim(txt_codpontolocacao.Text())), "Ponto Locacao",
                                INT32_MIN, INT32_MAX))
            return;
        auto ponto = std::make_shared<cDPPontoLocacao>();
        ponto->Identificador = DigitosIniciais(txt_codpontolocacao.Text());
        // This lookup lives in a COM component called by name. The object passed in is filled by
        // it, so the answer itself only says whether a point was found.
        rt::ObjectPtr componente = com::CreateObject("Quorvel.cCtrlClientePonto");
        const rt::Variant achou =
            com::CallByName(componente, "BuscaDPPontoLocacao", {rt::Variant(rt::ObjectPtr(ponto))});
        componente.reset();
        // No answer counts as not found; the component fills the object.
        if (achou.IsEmpty() || achou.IsNull() || !rt::CBool(achou)) return;
        txt_codpontolocacao.SetText(std::to_string(ponto->Identificador));
        lbl_nomepontolocacao.SetText(ponto->Descricao);
    });
}

// --- The changes ---

void frm_alteraFinanceiroReceber::PreparacombosAlteracao() {
    ProtegeChamada(Origem("PreparacombosAlteracao"), [&] {
        cbo_alterar.Clear();
        for (const char* item : {"Tipo Documento", "Portador", "Vencimento", "Valor do Título", "Numero Duplicata"})
            cbo_alterar.AddItem(item);
        cbo_alterar.SetListIndex(0);
        cbo_tipoAlteracao.Clear();
    });
}

// Offers the kinds of change that fit the chosen target and shows the matching input. The state
// for the value box is set first for all targets, and the Vencimento case then swaps in the date
// box, so switching back from it needs no code of its own.
void frm_alteraFinanceiroReceber::cbo_alterar_Validate() {
    ProtegeChamada(Origem("cbo_alterar_Validate"), [&] {
        // A code looked up for another target is no code of this one.
        codigoDoValor_.Esquece();
        cbo_tipoAlteracao.Clear();
        txt_valor.SetVisible(true);
        usData.SetEnabled(false);
        usData.SetVisible(false);
        switch (AlvoDe(cbo_alterar.Text())) {
            case Alvo::Valor:
                for (const char* k : {"Substituir Valor", "Somar Valor", "Somar Percentual"}) cbo_tipoAlteracao.AddItem(k);
                break;
            case Alvo::NumeroDuplicata: cbo_tipoAlteracao.AddItem("Sequencial"); break;
            case Alvo::TipoDocumento:
            case Alvo::Portador: cbo_tipoAlteracao.AddItem("Substituir"); break;
            case Alvo::Vencimento:
                cbo_tipoAlteracao.AddItem("Substituir");
                txt_valor.SetVisible(false);
                usData.SetEnabled(true);
                usData.SetVisible(true);
                break;
            case Alvo::Nenhum: break;
        }
        // For an unknown target the list is empty and there is no first item to select.
        if (cbo_tipoAlteracao.ListCount() > 0) cbo_tipoAlteracao.SetListIndex(0);
    });
}

// Enter completes the typed value for the current target and goes on to the change button. For a
// type or a carrier it runs the lookup, and an amount is rewritten with two decimals.
void frm_alteraFinanceiroReceber::txt_valor_Enter() {
    ProtegeChamada(Origem("txt_valor_KeyPress"), [&] {
        const std::string texto = rt::Trim(txt_valor.Text());
        // A refused value keeps the focus on its box.
        bool aceito = true;
        switch (AlvoDe(cbo_alterar.Text())) {
            case Alvo::TipoDocumento:
            case Alvo::Portador:
                codigoDoValor_.Procura();
                // Only a refusal holds the focus here. A search that found nothing goes on to the
                // button, where validaInformacoes stops a code that is not confirmed.
                aceito = ultimaBusca_ != Achado::Recusado;
                break;
            case Alvo::Vencimento: txt_complemento.SetText(usData.Text()); break;
            case Alvo::Valor:
                // Read as the change will read it: "12.5" is no amount here
                // either, and is never shown as 125,00.
                if (!texto.empty()) {
                    const auto lido = numero_caixa::Le(txt_valor, CampoDoValor());
                    aceito = lido.Aceita();
                    if (aceito) txt_valor.SetText(Valor(rt::Variant(lido.valor->ToCurrency())));
                }
                break;
            case Alvo::NumeroDuplicata:
            case Alvo::Nenhum: break;
        }
        if (aceito) cmd_alteraTitulosNaGrade.SetFocus();
    });
}

// Runs the lookup that belongs to the target, with txt_valor as code box and txt_complemento as
// name box. alteraValoresNaGrade later writes these two into the code and the name column, so both
// have to come from the same lookup.
frm_alteraFinanceiroReceber::Achado frm_alteraFinanceiroReceber::BuscaCodigoDoValor() {
    switch (AlvoDe(cbo_alterar.Text())) {
        case Alvo::TipoDocumento: return BuscaTipoDocumento(txt_valor, txt_complemento, cbo_alterar.Text());
        case Alvo::Portador: return BuscaPortador(txt_valor, txt_complemento, cbo_alterar.Text());
        default: return Achado::Nenhum;
    }
}

// A title's new amount is not negative; what is added (an amount or a
// percentage) may take some off.
numero_digitado::Campo frm_alteraFinanceiroReceber::CampoDoValor() const {
    // With "Somar Valor" an entry of -10 is accepted, with "Substituir Valor" it is refused. The
    // Enter key, the validation and the change all read the box through this field, so they agree
    // on what counts as an amount.
    return cbo_tipoAlteracao.Text() == "Substituir Valor" ? numero_digitado::Valor("Valor do Título")
                                                          : numero_digitado::ValorComSinal("Valor do Título");
}

// Decides whether the change may touch the grid; each return of false leaves it unaltered. The
// cheap checks come first, so no lookup is run for a change that lacks a kind, a marked title or a
// value.
bool frm_alteraFinanceiroReceber::validaInformacoes() {
    return ProtegeChamada(Origem("validaInformacoes"), false, [&] {
        cErros erros;
        if (cbo_tipoAlteracao.Text().empty()) {
            erros.Alerta("Selecione um tipo para a alteração!", 48);
            if (cbo_tipoAlteracao.Visible() && cbo_tipoAlteracao.Enabled()) cbo_tipoAlteracao.SetFocus();
            return false;
        }
        if (!bolTitulosMarcados_) {
            erros.Alerta("Não há títulos selecionados!", 48);
            return false;
        }
        const bool vencimento = AlvoDe(cbo_alterar.Text()) == Alvo::Vencimento;
        // Vencimento is exempt because its value comes from usData, which is checked further down;
        // txt_valor is hidden then.
        if (!vencimento && rt::Trim(txt_valor.Text()).empty()) {
            erros.Alerta("Dado para alteração inválido!", 48);
            txt_valor.SetFocus();
            return false;
        }
        // A new document type or carrier typed and not looked up is looked
        // up as Enter does, so the titles never take a code that names
        // nothing, nor an earlier lookup's name beside a new code.
        const Alvo alvo = AlvoDe(cbo_alterar.Text());
        if ((alvo == Alvo::TipoDocumento || alvo == Alvo::Portador) && !codigoDoValor_.Confirmado()) {
            // The carrier's lookup says so itself; the type's finds nothing
            // without a word.
            if (alvo == Alvo::TipoDocumento && ultimaBusca_ == Achado::Nenhum)
                erros.Alerta("Tipo Documento não Localizado!", 48);
            return false;
        }
        if (vencimento && !DataValida(usData)) {
            erros.Alerta("Data Inválida!", 48);
            return false;
        }
        // An amount for the titles, read strictly: "12.5" is none (never
        // 125 written over every title marked).
        if (AlvoDe(cbo_alterar.Text()) == Alvo::Valor && !numero_caixa::Le(txt_valor, CampoDoValor()).Aceita())
            return false;
        return true;
    });
}

// Applies the change to the marked rows, in the cells only; nothing is stored before the save.
// Amounts take two passes: the first works out and checks every new value, the second writes. That
// is how a value below zero can stop the whole change while the grid is still untouched.
bool frm_alteraFinanceiroReceber::alteraValoresNaGrade() {
    // Switches drawing back on when the block is left, including the early returns and an error
    // thrown midway. Without it such an exit would leave the grid frozen.
    struct Redesenha {
        ui::Grid& g;
        ~Redesenha() { g.SetRedraw(true); }
    };
    return ProtegeChamada(Origem("alteraValoresNaGrade"), false, [&] {
        const Alvo alvo = AlvoDe(cbo_alterar.Text());
        const char* chave = nullptr;
        const char* segunda = nullptr;
        switch (alvo) {
            case Alvo::TipoDocumento: chave = "tipoDocumento", segunda = "nomeDocumento"; break;
            case Alvo::Portador: chave = "codigoPortador", segunda = "nomePortador"; break;
            case Alvo::Vencimento: chave = "dataVencimento", segunda = "dataProrrogado"; break;
            case Alvo::Valor: chave = "valorVencimento"; break;
            case Alvo::NumeroDuplicata: chave = "numeroDuplicata"; break;
            // No target means no change; true lets the caller carry on as after a finished one.
            case Alvo::Nenhum: return true;
        }
        const std::string tipo = cbo_tipoAlteracao.Text();
        const int primeira = gridTitulos.RowBase();
        const int ultima = primeira + gridTitulos.DataRowCount();
        int marcadas = 0;
        // The total has to be known before the first number is written, as it is part of each of
        // them.
        if (tipo == "Sequencial")
            for (int l = primeira; l < ultima; ++l) marcadas += Marcada(l) ? 1 : 0;
        if (gridTitulos.DataRowCount() == 0) return true;
        gridTitulos.SetRedraw(false);
        Redesenha redesenha{gridTitulos};
        const bool deValor = tipo == "Substituir Valor" || tipo == "Somar Valor" || tipo == "Somar Percentual";
        // Each marked title's new value, or none where its value cannot
        // change (part of it was paid). A change that would leave any of them
        // below zero changes none of them.
        std::vector<std::optional<rt::Currency>> novos(static_cast<size_t>(ultima - primeira));
        if (deValor) {
            // Checked by validaInformacoes.
            const auto lido = numero_digitado::Le(txt_valor.Text(), CampoDoValor());
            if (!lido.Aceita()) return false;
            const rt::Currency digitado = lido.valor->ToCurrency();
            for (int l = primeira; l < ultima; ++l) {
                if (!Marcada(l)) continue;
                const rt::Currency valor = rt::CCur(rt::Variant(gridTitulos.CellText(l, "valorVencimento")));
                const rt::Currency saldo = rt::CCur(rt::Variant(gridTitulos.CellText(l, "valorSaldo")));
                // A title of 100,00 with a balance of 60,00 was partly paid. Its entry stays
                // empty, and the second pass reports it and goes on to the next row.
                if (saldo != valor) continue;
                rt::Currency novo;
                if (tipo == "Substituir Valor") novo = digitado;
                else if (tipo == "Somar Valor") novo = valor + digitado;
                else novo = valor + rt::CCur(rt::Variant(rt::CDbl(rt::Variant(valor)) * lido.valor->ToDouble() / 100.0));
                // What the cell will show, and so what the save will store.
                novo = rt::CCur(rt::Variant(Valor(rt::Variant(novo))));
                // Adding -80 to a title of 50,00 would give -30,00. Returning here leaves the
                // values already worked out for other rows unused, so no title is changed.
                if (novo < rt::Currency()) {
                    cErros().Alerta("Valor do Título: o valor do título numero " +
                                        gridTitulos.CellText(l, "numeroDuplicata") + " ficaria negativo (" +
                                        Valor(rt::Variant(novo)) + ").",
                                    48);
                    if (txt_valor.CanTakeFocus()) txt_valor.SetFocus();
                    return false;
                }
                novos[static_cast<size_t>(l - primeira)] = novo;
            }
        }
        // What the save will write of a row this change touches.
        const auto altera = [&](int l) {
            // Flags are only switched on here. Several changes can therefore be made one after
            // another, and a single save covers them all.
            TituloLido& lido = Lido(l);
            switch (alvo) {
                case Alvo::TipoDocumento: lido.tipoDocumento = true; break;
                case Alvo::Portador: lido.portador = true; break;
                case Alvo::Vencimento: lido.vencimento = true; break;
                case Alvo::Valor: lido.valor = true; break;
                case Alvo::NumeroDuplicata: lido.numeroDuplicata = true; break;
                case Alvo::Nenhum: break;
            }
        };
        int k = 1;
        for (int l = primeira; l < ultima; ++l) {
            if (!Marcada(l)) continue;
            if (tipo == "Substituir") {
                gridTitulos.SetCellText(l, std::string_view(chave),
                                        alvo == Alvo::Vencimento ? usData.Text() : txt_valor.Text());
                // The second column has to move along with the first: the name beside the code, or
                // the extended date beside the due date. In each case it comes from
                // txt_complemento.
                if (segunda) gridTitulos.SetCellText(l, std::string_view(segunda), txt_complemento.Text());
                altera(l);
            } else if (tipo == "Sequencial") {
                // With "4512" typed and three rows marked, the cells become "4512/1-3", "4512/2-3"
                // and "4512/3-3". The count follows the rows as displayed, so sorting the grid
                // beforehand changes which title gets which number.
                gridTitulos.SetCellText(l, std::string_view(chave), txt_valor.Text() + "/" + std::to_string(k) + "-" +
                                                                        std::to_string(marcadas));
                altera(l);
                ++k;
            } else if (deValor) {
                const auto& novo = novos[static_cast<size_t>(l - primeira)];
                if (!novo) {
                    cErros().Alerta("Não é possível alterar o valor do título numero " +
                                        gridTitulos.CellText(l, "numeroDuplicata") + "!",
                                    48);
                    continue;
                }
                const std::string texto = Valor(rt::Variant(*novo));
                // Amount and balance were equal for the rows that get here, and writing the same
                // text to both keeps them equal. A further change of the amount would otherwise
                // take the title for a partly paid one.
                gridTitulos.SetCellText(l, "valorVencimento", texto);
                gridTitulos.SetCellText(l, "valorSaldo", texto);
                altera(l);
            }
        }
        return true;
    });
}

// The inputs are emptied only after the change went through; when it is refused they keep their
// text for correction.
void frm_alteraFinanceiroReceber::cmd_alteraTitulosNaGrade_Click() {
    ProtegeChamada(Origem("cmd_alteraTitulosNaGrade_Click"), [&] {
        if (!validaInformacoes() || !alteraValoresNaGrade()) return;
        txt_valor.SetText("");
        txt_complemento.SetText("");
        cbo_alterar.SetFocus();
    });
}

// Reuses the lookup and its range check from the const version. Casting the const away is allowed
// because this overload is called on a form that is not const itself.
frm_alteraFinanceiroReceber::TituloLido& frm_alteraFinanceiroReceber::Lido(int linha) {
    return const_cast<TituloLido&>(std::as_const(*this).Lido(linha));
}

const frm_alteraFinanceiroReceber::TituloLido& frm_alteraFinanceiroReceber::Lido(int linha) const {
    // The row is found through its "body" number, not its place on screen, so the result stays
    // right after sorting. A negative number would turn into a huge size_t and fail the upper
    // bound.
    const size_t n = static_cast<size_t>(rt::CLng(rt::Variant(gridTitulos.CellText(linha, "body"))));
    if (n < 1 || n > lidos_.size()) rt::Raise(rt::errnum::SubscriptOutOfRange, "Linha da grade sem título pesquisado.");
    return lidos_[n - 1];
}

// Adds what the search had read, taken from lidos_ and not from the cells: the balance before
// rounding and the extension before any change made here. The save and the deletion both send
// these values.
void frm_alteraFinanceiroReceber::ComoPesquisado(int linha, dtoAlteraFinanceiro& item) const {
    const TituloLido& lido = Lido(linha);
    item.Empresa = lido.empresa;
    item.SaldoLido = lido.saldo;
    item.DataProrrogadoLida = lido.prorrogado;
}

// Turns each marked row into one item, reading the cells as they stand now. A marked row that no
// change touched is sent as well; its flags then tell that nothing of it is to be written. An
// error in any cell gives null instead of a shorter list.
std::shared_ptr<rt::Collection> frm_alteraFinanceiroReceber::preencheColecaoParaAlteracao() {
    return ProtegeChamada(Origem("preencheColecaoParaAlteracao"), std::shared_ptr<rt::Collection>(), [&] {
        auto colecao = std::make_shared<rt::Collection>();
        int32_t chave = 0;
        for (int l = gridTitulos.RowBase(); l < gridTitulos.RowBase() + gridTitulos.DataRowCount(); ++l) {
            if (!Marcada(l)) continue;
            const auto celula = [&](const char* k) { return rt::Variant(gridTitulos.CellText(l, k)); };
            auto item = std::make_shared<dtoAlteraFinanceiro>();
            item->Identificador = rt::CLng(celula("numeroDocumento"));
            item->DataVencimento = rt::CDate(celula("dataVencimento"));
            item->TipoDocumento = rt::CLng(celula("tipoDocumento"));
            item->NomeDocumento = gridTitulos.CellText(l, "nomeDocumento");
            item->Portador = rt::CLng(celula("codigoPortador"));
            item->NomePortador = gridTitulos.CellText(l, "nomePortador");
            item->NomeCliente = gridTitulos.CellText(l, "nomeCliente");
            item->CodigoCliente = rt::CLng(celula("codigoCliente"));
            item->NumeroDuplicata = gridTitulos.CellText(l, "numeroDuplicata");
            item->ValorVencimento = rt::CCur(celula("valorVencimento"));
            // The balance and the extension go as the row shows them, so a
            // change of another field keeps a partly paid or extended
            // title's own. A title without extension takes its due date.
            item->Saldo = rt::CCur(celula("valorSaldo"));
            // Only what a change touched is written: a change of the carrier
            // alone must not round a title of 33,3333 to the 33,33 its cells
            // show, nor rename its document after the type's registry.
            const TituloLido& lido = Lido(l);
            item->AlteraTipoDocumento = lido.tipoDocumento;
            item->AlteraPortador = lido.portador;
            item->AlteraVencimento = lido.vencimento;
            item->AlteraValor = lido.valor;
            item->AlteraNumeroDuplicata = lido.numeroDuplicata;
            const std::string prorrogado = rt::Trim(gridTitulos.CellText(l, "dataProrrogado"));
            // A title due on 10/05/2024 with an empty extension is sent with 10/05/2024 in both
            // fields.
            item->DataProrrogado = prorrogado.empty() ? item->DataVencimento : rt::CDate(rt::Variant(prorrogado));
            ComoPesquisado(l, *item);
            // The keys are the running numbers "1", "2" and so on; they count marked rows only, so
            // they differ from the "body" numbers.
            colecao->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(++chave)));
        }
        return colecao;
    });
}

// A deletion needs less than a save: the identifier, the values as searched, and the client and
// bill number. Edited amounts, dates or codes are not sent.
std::shared_ptr<rt::Collection> frm_alteraFinanceiroReceber::preencheColecaoParaExclusao() {
    return ProtegeChamada(Origem("preencheColecaoParaExclusao"), std::shared_ptr<rt::Collection>(), [&] {
        auto colecao = std::make_shared<rt::Collection>();
        int32_t chave = 0;
        for (int l = gridTitulos.RowBase(); l < gridTitulos.RowBase() + gridTitulos.DataRowCount(); ++l) {
            if (!Marcada(l)) continue;
            auto item = std::make_shared<dtoAlteraFinanceiro>();
            item->Identificador = rt::CLng(rt::Variant(gridTitulos.CellText(l, "numeroDocumento")));
            ComoPesquisado(l, *item);
            item->NomeCliente = gridTitulos.CellText(l, "nomeCliente");
            item->NumeroDuplicata = gridTitulos.CellText(l, "numeroDuplicata");
            colecao->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(++chave)));
        }
        return colecao;
    });
}

// Asks for the release named in liberacao. Both callers stop on false, before anything is handed
// to the mapper.
bool frm_alteraFinanceiroReceber::Autorizado(const char* titulo, const char* liberacao) {
    return Senha::Pede(titulo, liberacao, Caption(), liberacao);
}

// Shared end of a save and of a deletion. limpaTela comes last and enables searching and
// cancelling again, so in the end only saving and deleting stay disabled, until a search brings
// new rows.
void frm_alteraFinanceiroReceber::DepoisDeGravar() {
    cmd_excluir.SetEnabled(false);
    cmd_salvar.SetEnabled(false);
    cmd_cancelar.SetEnabled(false);
    limpaTela();
}

void frm_alteraFinanceiroReceber::cmd_salvar_Click() {
    ProtegeChamada(Origem("cmd_salvar_Click"), [&] {
        auto linhas = preencheColecaoParaAlteracao();
        // Tested before the release is asked for, so nobody has to enter a password for an empty
        // selection.
        if (!linhas || linhas->Count() == 0) {
            cErros().Alerta("Não há títulos selecionados!", 48);
            return;
        }
        if (!Autorizado("Liberação para alteração de títulos em massa!", "Receber (Alteração)")) return;
        // Collected anew after the release, so what is sent is the grid as it stands at that
        // moment.
        linhas = preencheColecaoParaAlteracao();
        auto mapa = cCrdMovimento().CrieMapFinanceiro();
        if (!linhas || !mapa || !mapa->alteraFinanceiroEmMassa(linhas)) {
            // On failure the rows, the marks and the changed cells stay in place, so the save can
            // be tried again without repeating the changes.
            cErros().Alerta("Não foi possível alterar os títulos!", 48);
            return;
        }
        cErros().Alerta("Títulos alterados com sucesso!", 64);
        DepoisDeGravar();
    });
}

void frm_alteraFinanceiroReceber::cmd_excluir_Click() {
    ProtegeChamada(Origem("cmd_excluir_Click"), [&] {
        // This same collection is sent after the release; unlike in the save, it is not gathered a
        // second time.
        auto linhas = preencheColecaoParaExclusao();
        if (!linhas || linhas->Count() == 0) {
            cErros().Alerta("Não há títulos selecionados!", 48);
            return;
        }
        if (!Autorizado("Liberação para exclusão de títulos em massa!", "Receber (Exclusão)")) return;
        auto mapa = cCrdMovimento().CrieMapFinanceiro();
        // A refused or failed deletion removed nothing: the search and the
        // marks stay for another try or a new search.
        if (!mapa || !mapa->excluirTitulosEmMassa(linhas)) {
            cErros().Alerta("Não foi possível excluir os títulos!", 48);
            return;
        }
        cErros().Alerta("Títulos excluidos com sucesso!", 64);
        DepoisDeGravar();
    });
}

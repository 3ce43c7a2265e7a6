/*
 * Runs the monthly stock inventory screen: generating a month's inventory, finding one, counting
 * its products, saving the counts, and closing, reopening or deleting it. The handlers share one
 * request object, dto_, whose current inventory holds the period, the situation, the loaded items
 * and the adjustments not yet saved. A period comes from the picker or is proposed from the latest
 * inventory; a search then loads items into the grid, a launch records a count on copies kept in
 * lancados_, and a save completes and writes a further copy. Closing can pass through an
 * accounting panel that takes the place of the products, with its figures held in fechamento_
 * until confirmed or cancelled. The situation and key of the current inventory decide which
 * toolbar buttons are enabled, so those are refreshed after each change of state.
 */
#include <screens/movement/estoque/frm_encerramento_inventario.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/estoque/JanelaEstoque.h>
#include <screens/movement/estoque/frm_busca_inventario.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/NumeroBrasileiro.h>
#include <controllers/estoque/cCtrlEncerramentoInventario.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/cDPFechamentoEstoqueContabil.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/estoque/cDPConsertaEstoque.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/cDPItemInventario.h>
#include <domain/estoque/dtoTelaEncInventario.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <utility>

HOLVEX_REGISTRA_TELA(frm_encerramento_inventario);

namespace {

constexpr ui::Color kAzulAberto = ui::RGB(0, 0, 192);
constexpr ui::Color kVermelhoFechado = ui::RGB(255, 0, 0);
// Two decimals for the balances of the accounting panel. Confirming reads the text back from the
// boxes, so this format also sets the precision of what is handed on: 1234.567 goes on as 1234.57.
constexpr const char* kFormatoSaldo = "##,###,##0.00";
constexpr const char* kMotivo = "ACERTO DE INVENTÁRIO";
constexpr const char* kSemInventario = "Inventário não localizado para este período!";

// The grid's columns: key, header, width (pixels), alignment, cut with an ellipsis.
struct Coluna {
    const char* chave;
    const char* titulo;
    int largura;
    ui::Alignment alinhamento;
    bool reticencias;
};
// The keys are also the names by which cells are written and read when the grid is filled, a row
// is taken and a launch is shown, so a key changed here must change there too. The hidden "ID" and
// the "body" column are added apart, in FormataGridPesquisa.
const Coluna kColunasInventario[] = {
    {"Codigo", "Código", 100, ui::Alignment::Right, false},
    {"Descrição", "Descrição", 350, ui::Alignment::Left, true},
    {"Estoque", "Estoque", 80, ui::Alignment::Right, false},
    {"Custo", "Custo", 80, ui::Alignment::Right, false},
    {"Custo M.", "Custo M.", 80, ui::Alignment::Right, false},
    {"Motivo", "Motivo", 200, ui::Alignment::Left, true},
    {"Grupo", "Grupo", 100, ui::Alignment::Left, true},
};

// The inventory's key followed directly by the product code: inventory 12 and product "0005" give
// "120005". Lookups in the item collection use this form, while the adjustments and lancados_ are
// looked up by the bare product code.
std::string ChaveItem(const cDPInventario& inventario, const std::string& produto) {
    return std::to_string(inventario.Identificador) + produto;
}

// The inventory's header (key, date, situation, company, closing), with
// neither items nor launches.
std::shared_ptr<cDPInventario> CopiaDoCabecalho(const cDPInventario& inventario) {
    auto copia = std::make_shared<cDPInventario>();
    copia->Identificador = inventario.Identificador;
    copia->DataInventario = inventario.DataInventario;
    copia->Situacao = inventario.Situacao;
    copia->DPEmpresa(inventario.DPEmpresa());
    copia->FechamentoEstoque = inventario.FechamentoEstoque;
    return copia;
}

// Wraps another inventory in a request with the screen's own flags, so the controller can work on
// a copy while dto_ keeps pointing at the inventory on screen.
std::shared_ptr<dtoTelaEncInventario> PedidoSobre(const dtoTelaEncInventario& tela,
                                                  std::shared_ptr<cDPInventario> inventario) {
    auto pedido = std::make_shared<dtoTelaEncInventario>();
    pedido->LiberaAltMovContabil = tela.LiberaAltMovContabil;
    pedido->Alterar = tela.Alterar;
    pedido->DPInventario(std::move(inventario));
    return pedido;
}

// The save completes a launch (its product's description and brand, the
// user): it does so on a copy of its own.
std::shared_ptr<cDPConsertaEstoque> CopiaDoAjuste(const cDPConsertaEstoque& ajuste) {
    auto copia = std::make_shared<cDPConsertaEstoque>(ajuste);
    // The copy constructor above leaves both adjustments pointing at the same product and user, so
    // each is replaced by a copy; otherwise completing the copy would write into the launch still
    // held by the screen. Both pointers are dereferenced, so an adjustment must have a product and
    // a user.
    copia->DPProduto(std::make_shared<cDPProduto>(*ajuste.DPProduto()));
    copia->DPUsuario(std::make_shared<cDPUsuario>(*ajuste.DPUsuario()));
    return copia;
}

}  // namespace

// Builds the whole screen in code: positions and captions first, then starting states, then the
// handlers. Data is not touched here; the load and the first activation do that.
frm_encerramento_inventario::frm_encerramento_inventario()
    : Form("frm_encerramento_inventario", "Holvex"),
      progresso_(Timer, barra, &lbl_carregando,
                 [this](int32_t& total, int32_t& feitos, std::string& texto) {
                     // Asked for the total, the amount done and the text while a run is in
                     // progress. It goes through Controlador(), so the progress comes from the
                     // same controller instance that does the generating.
                     Controlador().RetornaDadosProgressBar(total, feitos, texto);
                 },
                 progresso::Valor::Arredondado) {
    SetCaption("Manutenção de Inventário");

    // Where each piece stands, with its caption. Period, situation and the
    // bar; the product search; the products, their count row, grid and save;
    // the accounting group over them.
    pecas_tela::Dispoe<ui::Label>({
        {lblMes, "Mês", 120, 120, 1800, 225},
        {lblAno, "Ano", 2040, 120, 900, 225},
        {lbl_carregando, nullptr, 5400, 120, 6000, 225},
        {lblCampo, "Campo", 120, 255, 2600, 225},
        {lblCriterio, "Critério", 2840, 255, 1800, 225},
        {lblCondicao, "Condição", 4760, 255, 6000, 225},
        {lblCodigo, "Código    ", 120, 255, 1500, 225},
        {lblDescricao, "Descrição", 1740, 255, 5200, 225},
        {lblQuantidade, "Quantidade", 7060, 255, 1500, 225},
        {lblCusto, "Custo ", 8680, 255, 1500, 225},
        {lblCustoMedio, "Custo Médio", 10300, 255, 1500, 225},
        {lblTipoCusto, "Tipo de Custo", 240, 360, 2400, 225},
        {lblContaSaldoInicial, "Conta do Saldo Inicial", 240, 1140, 2000, 225},
        {lblValorSaldoInicial, "Saldo Inicial", 8480, 1140, 2000, 225},
        {lblContaSaldoFinal, "Conta do Saldo Final", 240, 1920, 2000, 225},
        {lblValorSaldoFinal, "Saldo Final", 8480, 1920, 2000, 225},
    });
    // The products group and the accounting group have exactly the same rectangle. They are meant
    // to take turns, which TravaParaContabil and the visibility of ugbContabil arrange together.
    pecas_tela::Dispoe<ui::Frame>({
        {USGroupBox1, "Filtros dos Produtos", 120, 780, 14760, 900},
        {ugbProdutos, "Produtos do Inventário", 120, 1740, 14760, 6000},
        {cmd_lancar, "Inventário", 120, 300, 14520, 5580},
        {ugbContabil, "Lançamento Contábil", 120, 1740, 14760, 6000},
    });
    pecas_tela::Dispoe<ui::CommandButton>({
        {ubFiltrar, "Filtrar", 10880, 420, 1300, 420},
        {ubLancar, "Lançar", 11920, 420, 1200, 420},
        {cmd_ok, "Salvar Alterações", 12400, 5100, 2000, 420},
        {ubConfirmarContabil, "Confirmar", 240, 2760, 1500, 420},
        {ubCancelarContabil, "Cancelar", 1860, 2760, 1500, 420},
    });
    pecas_tela::Dispoe<ui::CheckBox>({{uchkLancarContabil, "Lançar Estoque final no contábil", 2880, 600, 4000, 315}});
    pecas_tela::Dispoe<ui::Control>({
        {utxtMes, nullptr, 120, 360, 1800, 315},
        {txt_ano, nullptr, 2040, 360, 900, 315},
        {lbl_painel, nullptr, 3060, 360, 2200, 315},
        {barra, nullptr, 5400, 360, 6000, 315},
        {cbo_campo, nullptr, 120, 495, 2600, 315},
        {cbo_criterio, nullptr, 2840, 495, 1800, 315},
        {txt_condicao, nullptr, 4760, 495, 6000, 315},
        {lbl_codproduto, nullptr, 120, 495, 1500, 315},
        {lbl_descproduto, nullptr, 1740, 495, 5200, 315},
        {txt_quantidade, nullptr, 7060, 495, 1500, 315},
        {txt_custo, nullptr, 8680, 495, 1500, 315},
        {txt_customedio, nullptr, 10300, 495, 1500, 315},
        {grdprodutos, nullptr, 120, 960, 14280, 4080},
        {ucbTipoCusto, nullptr, 240, 600, 2400, 315},
        {utxtContaSaldoInicial, nullptr, 240, 1380, 2000, 315},
        {utxtDescricaoSaldoInicial, nullptr, 2360, 1380, 6000, 315},
        {utxtValorSaldoInicial, nullptr, 8480, 1380, 2000, 315},
        {utxtContaSaldoFinal, nullptr, 240, 2160, 2000, 315},
        {utxtDescricaoSaldoFinal, nullptr, 2360, 2160, 6000, 315},
        {utxtValorSaldoFinal, nullptr, 8480, 2160, 2000, 315},
    });

    // Month and year are never typed: the code fills them from the picker or from the proposed
    // period. The month box shows a name, and mes_ keeps the number that calculations use.
    for (ui::TextBox* t : {&utxtMes, &txt_ano, &lbl_painel}) t->SetEnabled(false);
    txt_ano.SetAlignment(ui::Alignment::Center);
    lbl_painel.SetAlignment(ui::Alignment::Center);
    lbl_painel.SetFontBold(true);
    lbl_painel.SetText("ABERTO");
    lbl_painel.SetForeColor(kAzulAberto);
    barra.SetVisible(false);
    lbl_carregando.SetVisible(false);
    cbo_campo.SetStyle(ui::ComboStyle::DropDownList);
    cbo_criterio.SetStyle(ui::ComboStyle::DropDownList);
    lbl_codproduto.SetEnabled(false);
    lbl_descproduto.SetEnabled(false);
    for (ui::TextBox* t : {&txt_quantidade, &txt_custo, &txt_customedio}) t->SetAlignment(ui::Alignment::Right);
    ugbContabil.SetVisible(false);
    ugbContabil.SetBackColor(ui::RGB(236, 236, 236));
    ucbTipoCusto.SetStyle(ui::ComboStyle::DropDownList);
    // The opening balance is missing from this list on purpose of use: its lock depends on the
    // figures and is set each time the panel opens.
    for (ui::TextBox* t : {&utxtContaSaldoInicial, &utxtDescricaoSaldoInicial, &utxtContaSaldoFinal,
                           &utxtDescricaoSaldoFinal, &utxtValorSaldoFinal})
        t->SetLocked(true);
    utxtValorSaldoInicial.SetAlignment(ui::Alignment::Right);
    utxtValorSaldoFinal.SetAlignment(ui::Alignment::Right);

    // The button bar, each button over its key label.
    ugbToolBar.Move(120, 7860, 14760, 660);
    struct Botao {
        ui::CommandButton& botao;
        const char* legenda;
    };
    const Botao botoes[] = {{ubBuscar, "Buscar"}, {ubGerar, "Gerar"},     {ubReabrir, "Reabrir"}, {ubFechar, "Fechar"},
                            {ubExcluir, "Excluir"}, {ubLimpar, "Limpar"}, {ubSair, "Sair"}};
    // Positions and key labels advance together: the first button stands at 120 with "F1", the
    // second at 1740 with "F2", the seventh at 9840 with "F7". The label's name reads tecla before
    // the next line increments it.
    int esquerda = 120;
    int tecla = 1;
    for (const Botao& b : botoes) {
        auto rotulo = std::make_unique<ui::Label>(this, "lblF" + std::to_string(tecla), ugbToolBar);
        janela_estoque::BotaoComTecla(b.botao, b.legenda, *rotulo, "F" + std::to_string(tecla++), esquerda);
        // The labels are created at run time, so the form has to own them; without this move each
        // would be destroyed at the end of its pass.
        rotulosTeclas.push_back(std::move(rotulo));
        esquerda += 1620;
    }
    Move(0, 0, 15120, 9060);

    // The buttons act on click alone: no key is bound to them.
    ubBuscar.Click = Acao("ubBuscar_Click", [this] { BuscaInventario(); });
    ubGerar.Click = Acao("ubGerar_Click", [this] { Gerar(); });
    ubReabrir.Click = Acao("ubReabrir_Click", [this] { Reabrir(); });
    ubFechar.Click = Acao("ubFechar_Click", [this] { Fechar(); });
    ubExcluir.Click = Acao("ubExcluir_Click", [this] { Excluir(); });
    ubLimpar.Click = Acao("ubLimpar_Click", [this] { LimpaTela(); });
    ubSair.Click = Acao("ubSair_Click", [this] { Unload(); });
    ubFiltrar.Click = Acao("ubFiltrar_Click", [this] { Pesquisar(); });
    ubLancar.Click = Acao("ubLancar_Click", [this] { Lancar(); });
    cmd_ok.Click = Acao("cmd_ok_Click", [this] { Salvar(); });
    ubConfirmarContabil.Click = Acao("ubConfirmarContabil_Click", [this] { ConfirmaFechamento(); });
    ubCancelarContabil.Click = Acao("ubCancelarContabil_Click", [this] { CancelarFechamento(); });
    // Bound without Acao, so it is protected but not held back during a generation. It only
    // rewrites one box, and does nothing while no closing is being prepared.
    ucbTipoCusto.Click = [this] { ProtegeChamada(Origem("ucbTipoCusto_Click"), [&] { MostraSaldoFinal(); }); };

    // Enter forward and Esc back along the search and the count row.
    struct Passo {
        ui::Control& de;
        int tecla;
        ui::Control& para;
    };
    // Each row reads: from this control, on this key, to that one. Enter in the condition box is
    // absent because it runs the search instead of moving on, and Enter after the average cost
    // ends on the launch button, which still has to be pressed.
    const Passo passos[] = {
        {cbo_campo, ui::vbKeyReturn, cbo_criterio},        {cbo_criterio, ui::vbKeyEscape, cbo_campo},
        {cbo_criterio, ui::vbKeyReturn, txt_condicao},     {txt_condicao, ui::vbKeyEscape, cbo_criterio},
        {txt_quantidade, ui::vbKeyReturn, txt_custo},      {txt_quantidade, ui::vbKeyEscape, txt_condicao},
        {txt_custo, ui::vbKeyReturn, txt_customedio},      {txt_custo, ui::vbKeyEscape, txt_quantidade},
        {txt_customedio, ui::vbKeyReturn, ubLancar},       {txt_customedio, ui::vbKeyEscape, txt_custo},
    };
    for (const Passo& p : passos) mdl_migrado::PassaFoco(p.de, p.tecla, p.para);
    auto pesquisa = Acao("txt_condicao_KeyPress", [this] { Pesquisar(); });
    // Keys other than Enter pass through untouched. Zeroing the key consumes Enter before the
    // search starts. The action is captured by value because the local variable is gone once the
    // constructor returns.
    txt_condicao.KeyPress = [pesquisa](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        pesquisa();
    };
    txt_condicao.GotFocus = [this] { mdl_migrado::RealcarTextBox(txt_condicao); };
    txt_condicao.LostFocus = [this] {
        txt_condicao.SetText(rt::UCase(rt::Trim(txt_condicao.Text())));
        txt_condicao.SetBackColor(ui::vbWhite);
    };

    grdprodutos.ColumnClick = [this](int coluna) { mdl_migrado::OrdenaColunaPesquisa(coluna, grdprodutos); };
    // Shared by Enter and double click: the old product is cleared, the selected row is copied
    // into the boxes, and the focus goes to the count, ready for typing.
    auto tomaLinha = [this] {
        // An empty grid has no row to take.
        if (grdprodutos.SelectedRow() <= 0) return;
        LimpaCamposProduto();
        PreencheCampoProdutos();
        Foca(txt_quantidade);
    };
    auto toma = Acao("grdprodutos_KeyPress", tomaLinha);
    grdprodutos.KeyPress = [toma](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        toma();
    };
    // A double click on a row takes its product, as Enter does.
    grdprodutos.DblClick = Acao("grdprodutos_DblClick", tomaLinha);

    // The flag picks the number format on leaving the box: true for the stock format, false for
    // the cost format.
    const std::pair<ui::TextBox*, bool> valores[] = {{&txt_quantidade, true}, {&txt_custo, false},
                                                     {&txt_customedio, false}};
    for (const auto& [caixa, estoque] : valores) {
        // The pointer is copied into each handler, since the array and the loop's bindings do not
        // outlive the constructor. The boxes it points to are members and do.
        caixa->GotFocus = [caixa = caixa] { mdl_migrado::RealcarTextBox(*caixa); };
        caixa->LostFocus = [this, caixa = caixa, estoque = estoque] {
            ProtegeChamada(Origem((caixa->Name() + "_LostFocus").c_str()), [&] { SaiDoValor(*caixa, estoque); });
        };
    }
}

frm_encerramento_inventario::~frm_encerramento_inventario() = default;

std::string frm_encerramento_inventario::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// Creates the controller on first use and keeps it, so the progress, the searches and the saves
// share one instance. Unloading drops it, and a call after that would build a new one.
cCtrlEncerramentoInventario& frm_encerramento_inventario::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlEncerramentoInventario>();
    return *ctrl_;
}

// Wraps a handler so that it is ignored during a generation and otherwise runs under the error
// protection. The origin text is built at each call, with the caption of that moment. Only the
// pointer in rotina is kept, so it must outlive the form, as a string literal does.
std::function<void()> frm_encerramento_inventario::Acao(const char* rotina, std::function<void()> corpo) {
    return [this, rotina, corpo = std::move(corpo)] {
        // The generation yields to the message loop after each product: a
        // click then would start a second run or free the screen under it.
        if (progresso_.EmCurso()) return;
        ProtegeChamada(Origem(rotina), corpo);
    };
}

// Moves the focus only where it can land. Callers may therefore ask freely, for instance while the
// form is not yet visible or the target sits in a disabled group; the request is then dropped.
void frm_encerramento_inventario::Foca(ui::Control& controle) {
    if (!Visible() || !mdl_migrado::ComponentePodeReceberFoco(controle) || !ui::ButtonAvailable(controle)) return;
    controle.SetFocus();
}


// ---- Loading, activation, closing ----

void frm_encerramento_inventario::Form_Load() {
    // The order matters: the parameters are loaded for the company, and the permission is asked of
    // the user. Where one of these is missing the screen goes on with a null pointer, and later
    // code falls back to company 0, user 0 and empty number formats.
    ProtegeChamada(Origem("Form_Load"), [&] {
        dto_ = std::make_shared<dtoTelaEncInventario>();
        pesquisa_ = std::make_shared<dtoTelasConsulta>();
        ativadoAntes_ = false;
        mes_ = 0;
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (utilitarios) {
            empresa_ = utilitarios->CarregaDominioProblemaEmpresa();
            if (empresa_) parametros_ = utilitarios->CarregaDominioProblemaParametrosSistema(empresa_);
            usuario_ = utilitarios->CarregaDominioProblemaUsuario();
        }
        // A missing user counts as no permission, because the test stops before the call.
        // PedidoSobre carries this flag into the requests for launches and saves.
        dto_->LiberaAltMovContabil =
            usuario_ && usuario_->RetornaLiberacaodeAcesso("Lançamento Estoque", eTipoModulosSistema::ModuloSistema01);
        PreencheComboPesquisa();
        mdl_migrado::PreencheCriteriosTelaPesquisa(*this, "cbo_criterio");
        FormataGridPesquisa();
    });
}

// Clears the screen on first showing. The flag is set on deactivation, not here, so coming back
// from another window, such as the picker, keeps the inventory and the counts in progress.
void frm_encerramento_inventario::Form_Activate() {
    if (ativadoAntes_) return;
    ProtegeChamada(Origem("Form_Activate"), [&] { LimpaTela(); });
}

void frm_encerramento_inventario::Form_Deactivate() { ativadoAntes_ = true; }

// Refuses to close during a generation: the run is still executing inside this object and gives
// way to the message loop, so unloading would destroy members it goes on using.
void frm_encerramento_inventario::Form_QueryUnload(int& Cancel, int) {
    if (progresso_.EmCurso()) Cancel = 1;
}

void frm_encerramento_inventario::Form_Unload(int&) {
    dto_.reset();
    pesquisa_.reset();
    campos_.reset();
    metaDados_.clear();
    fechamento_.reset();
    empresa_.reset();
    parametros_.reset();
    usuario_.reset();
    ctrl_.reset();
    // Kept last, since it gives up this form by name and pointer; nothing after it may use a
    // member.
    telas_movimento::Solta(FormName(), this);
}

void frm_encerramento_inventario::PreencheComboPesquisa() {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        Controlador().PreencheComboPesquisa(campos_, metaDados_);
        cbo_campo.Clear();
        int32_t posicao = 0;
        // The item data stores the field's position in metaDados_, so the third field carries 2,
        // and the search sends that number. A null entry still gets an empty line, which keeps
        // later positions in step.
        for (const auto& campo : metaDados_) {
            cbo_campo.AddItem(campo ? campo->ValorVisao : std::string());
            cbo_campo.SetItemData(cbo_campo.NewIndex(), posicao++);
        }
        if (cbo_campo.ListCount() > 0) cbo_campo.SetListIndex(0);
    });
}

void frm_encerramento_inventario::FormataGridPesquisa() {
    ProtegeChamada(Origem("FormataGridPesquisa"), [&] {
        auto& g = grdprodutos;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.ClearColumns();
        for (const Coluna& c : kColunasInventario) {
            const int n = g.AddColumn(c.chave, c.titulo, c.largura, c.alinhamento);
            g.SetColumnHeaderAlignment(n, ui::Alignment::Left);
        }
        // Beyond the visible columns, "ID" holds the running row number and stays hidden, while
        // "body" has no width and serves as the grid's row text column.
        const int id = g.AddColumn("ID", "");
        g.SetColumnVisible(id, false);
        g.SetRowTextColumn(g.AddColumn("body", "", 0));
        g.SetRedraw(true);
    });
}

// ---- Clearing, period and situation ----

void frm_encerramento_inventario::LimpaTela() {
    ProtegeChamada(Origem("LimpaTela"), [&] {
        // Brings the screen back to its starting point. It is also the one place that enables the
        // picker button again after a search has filled the grid, so starting on another inventory
        // goes through here.
        dto_->Alterar = false;
        // A cleared screen holds no inventory: a search there lists nothing
        // and a save there has no period.
        auto vazio = std::make_shared<cDPInventario>();
        if (empresa_) vazio->DPEmpresa(empresa_);
        dto_->DPInventario(vazio);
        lancados_.clear();
        LimpaCamposProduto();
        // The number and the two texts are emptied together. PreenchedtoTela proposes a period
        // only when both the year text and mes_ are blank, so leaving one behind would stop the
        // proposal.
        mes_ = 0;
        utxtMes.SetText("");
        txt_ano.SetText("");
        grdprodutos.RemoveAllRows();
        Foca(txt_condicao);
        lbl_painel.SetText("ABERTO");
        lbl_painel.SetForeColor(kAzulAberto);
        ubGerar.SetEnabled(true);
        ubBuscar.SetEnabled(true);
        ubReabrir.SetEnabled(false);
        ubFechar.SetEnabled(false);
        ubExcluir.SetEnabled(false);
        barra.SetVisible(false);
    });
}

// Sets a fresh inventory for the period on screen into dto_, proposing a period first if none is
// there. The new object has no stored key yet; ObtemCabecalhoInventario or the generation goes on
// from it.
void frm_encerramento_inventario::PreenchedtoTela() {
    ProtegeChamada(Origem("PreenchedtoTela"), [&] {
        const int32_t empresa = empresa_ ? empresa_->Codigo : 0;
        // The proposal is the month after the latest inventory, closed or open: a latest one in
        // December 2023 gives January 2024. With none at all it is the month before today's: from
        // 15 May, two months back and one forward give 15 April. A period set by the picker skips
        // this block.
        if (rt::Trim(txt_ano.Text()).empty() && mes_ == 0) {
            auto fechados = eTipoSituacaoFechInventario{};  // 0: the closed ones
            auto abertos = eTipoSituacaoFechInventario::Pendente;
            const rt::Date fechado = Controlador().RetornaMesAnoUltimoInventarioFechado(empresa, fechados);
            const rt::Date aberto = Controlador().RetornaMesAnoUltimoInventarioFechado(empresa, abertos);
            rt::Date ultimo = fechado > aberto ? fechado : aberto;
            if (ultimo.IsZero()) ultimo = rt::DateAdd("m", -2, rt::Today());
            const rt::Date sugerido = rt::DateAdd("m", 1, ultimo);
            mes_ = rt::Month(sugerido);
            utxtMes.SetText(NomeMesInventario(mes_));
            txt_ano.SetText(std::to_string(rt::Year(sugerido)));
        }
        if (rt::Trim(txt_ano.Text()).empty() || mes_ == 0) return;
        auto inventario = std::make_shared<cDPInventario>();
        inventario->ItemInventario(std::make_shared<rt::Collection>());
        if (empresa_) inventario->DPEmpresa(empresa_);
        // The period is held as the first day of its month. FinalizaAtualizacaoObjeto later
        // derives the month's last day from it to date the adjustments.
        inventario->DataInventario = rt::DateSerial(static_cast<int>(rt::Val(txt_ano.Text())), mes_, 1);
        dto_->DPInventario(inventario);
        // Launches belong to the inventory just replaced. They are keyed by product code alone, so
        // one left over would be taken for a launch of the same product in the new period.
        lancados_.clear();
    });
}

// Opens the picker as a modal window and reads its choice before unloading it. Year and month must
// both be above zero; otherwise the screen stays as it was.
void frm_encerramento_inventario::BuscaInventario() {
    auto picker = ui::New<frm_busca_inventario>();
    picker->intEmpresa = empresa_ ? empresa_->Codigo : 0;
    picker->Show(ui::Modality::Modal);
    if (picker->intAno > 0 && picker->intMes > 0) {
        mes_ = picker->intMes;
        utxtMes.SetText(NomeMesInventario(mes_));
        txt_ano.SetText(std::to_string(picker->intAno));
        // The period fields are already filled at this point, so the header is fetched for the
        // chosen month and no other is proposed.
        ObtemCabecalhoInventario();
    }
    picker->Unload();
}

void frm_encerramento_inventario::ObtemCabecalhoInventario() {
    ProtegeChamada(Origem("ObtemCabecalhoInventario"), [&] {
        LimpaCamposProduto();
        PreenchedtoTela();
        // The controller works on this local pointer, which is then stored back, so dto_ ends up
        // with whatever inventory the variable holds after the call. The flag and the buttons are
        // derived only after that.
        auto inventario = dto_->DPInventario();
        Controlador().ObtemCabecalhoInventario(inventario);
        dto_->DPInventario(inventario);
        MarcaExistente();
        AtualizaSituacao();
    });
}

// Ties the update flag to a stored key: zero means new, anything else means existing. Filling the
// grid sets the flag to true regardless, which is why saving derives it again.
void frm_encerramento_inventario::MarcaExistente() { dto_->Alterar = dto_->DPInventario()->Identificador != 0; }

// Derives the panel and the four action buttons from the key and the situation. Situation 1 can be
// closed or deleted; a higher one can be reopened or deleted, with 3 shown as "FECHADO ANT.". The
// picker button is left alone, as it depends on the search.
void frm_encerramento_inventario::AtualizaSituacao() {
    ProtegeChamada(Origem("AtualizaSituacao"), [&] {
        auto inventario = dto_->DPInventario();
        const auto situacao = static_cast<int32_t>(inventario->Situacao);
        if (inventario->Identificador == 0 || situacao <= 0) {
            // A month without inventory: only "Gerar" has something to act on.
            lbl_painel.SetText("ABERTO");
            lbl_painel.SetForeColor(kAzulAberto);
            ubGerar.SetEnabled(true);
            ubReabrir.SetEnabled(false);
            ubFechar.SetEnabled(false);
            ubExcluir.SetEnabled(false);
        } else if (situacao == 1) {
            lbl_painel.SetText("ABERTO");
            lbl_painel.SetForeColor(kAzulAberto);
            ubGerar.SetEnabled(false);
            ubReabrir.SetEnabled(false);
            ubFechar.SetEnabled(true);
            ubExcluir.SetEnabled(true);
        } else {
            lbl_painel.SetText(situacao == 3 ? "FECHADO ANT." : "FECHADO");
            lbl_painel.SetForeColor(kVermelhoFechado);
            ubGerar.SetEnabled(false);
            ubReabrir.SetEnabled(true);
            ubFechar.SetEnabled(false);
            ubExcluir.SetEnabled(true);
        }
    });
}

// ---- Generation ----

void frm_encerramento_inventario::Gerar() {
    // On a cleared screen this proposes the month to generate; after the picker found no inventory
    // it keeps the chosen month. Either way the generation starts from a fresh inventory, marked
    // as pending before it is handed over.
    PreenchedtoTela();
    dto_->DPInventario()->Situacao = eTipoSituacaoFechInventario::Pendente;
    lbl_carregando.SetCaption("");
    barra.SetValue(0);
    // The work runs under the progress bar, which lets window messages through; the guard in Acao
    // ignores clicks meanwhile. On success the buttons follow the new inventory; on failure the
    // half-prepared period is cleared from the screen.
    const bool gerado = progresso_.Executa([&] { return Controlador().GerarInventario(dto_); });
    if (gerado) {
        MarcaExistente();
        AtualizaSituacao();
    } else {
        LimpaTela();
    }
}

// ---- Product search ----

void frm_encerramento_inventario::Pesquisar() {
    // Chosen by the field's visible text, so this must match the caption that comes with the
    // search metadata. The code is rewritten in its formatted form in the box, and the search
    // below reads the box again.
    if (cbo_campo.Text() == "Código Produto") {
        std::string codigo = txt_condicao.Text();
        txt_condicao.SetText(Controlador().ObterCodigoProdutoFormatado(codigo));
    }
    auto inventario = dto_->DPInventario();
    LimpaCamposProduto();
    // Items, boxes and grid are emptied before the search, so a search that finds nothing leaves
    // an empty list rather than the rows of the one before.
    inventario->ItemInventario(std::make_shared<rt::Collection>());
    // The field goes out as its position in the metadata, taken from the item data; with nothing
    // selected it is 0, the first. The criterion is the combo's own index, and -1 becomes 0 in the
    // same way.
    pesquisa_->IndexCampo = cbo_campo.ListIndex() >= 0
                                ? static_cast<uint8_t>(cbo_campo.ItemData(cbo_campo.ListIndex()))
                                : uint8_t{0};
    pesquisa_->Campo = cbo_campo.Text();
    pesquisa_->Criterio = static_cast<uint8_t>(cbo_criterio.ListIndex() < 0 ? 0 : cbo_criterio.ListIndex());
    pesquisa_->colecao(std::make_shared<rt::Collection>());
    grdprodutos.RemoveAllRows();
    // Whatever the search gives, counts not yet saved are dropped.
    struct Descarta {
        std::shared_ptr<cDPInventario> inventario;
        std::map<std::string, std::shared_ptr<cDPItemInventario>>& lancados;
        // As a destructor this runs on each way out: the early return, a failed search, an error,
        // or a filled grid. It has to come after the new items are loaded, because the launches
        // dropped here refer to the previous list.
        ~Descarta() {
            inventario->colConsertaEstoque(std::make_shared<rt::Collection>());
            lancados.clear();
        }
    } descarta{inventario, lancados_};
    // A cleared screen has no period to search in.
    if (inventario->DataInventario.IsZero()) return;
    if (Controlador().AtualizaGrid(campos_, metaDados_, pesquisa_, inventario, txt_condicao.Text())) {
        PreencheGridOCX();
        // Once products are listed another inventory cannot be picked until the screen is cleared.
        ubBuscar.SetEnabled(false);
    }
}

// Rebuilds the grid from the loaded items, not from the launches, so it shows stored counts and
// costs. Each item is expected to have a product, and that product a group, since both are
// dereferenced.
void frm_encerramento_inventario::PreencheGridOCX() {
    ProtegeChamada(Origem("PreencheGridOCX"), [&] {
        dto_->Alterar = true;
        auto& g = grdprodutos;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.RemoveAllRows();
        const std::string estoque = parametros_ ? parametros_->FormatoDecimalEstoque : std::string();
        const std::string custo = parametros_ ? parametros_->FormatoDecimalCusto : std::string();
        // Counts the items really shown; null elements are skipped and use up no number. At zero
        // no row is selected and the focus stays where it is.
        int32_t numero = 0;
        for (const auto& elemento : *dto_->DPInventario()->ItemInventario()) {
            auto item = elemento.AsObject<cDPItemInventario>();
            if (!item) continue;
            auto produto = item->DPProduto();
            const int linha = g.AddRow();
            g.SetCellText(linha, "Codigo", produto->Codigo);
            g.SetCellText(linha, "Descrição", produto->Descricao);
            g.SetCellText(linha, "Estoque", numero_br::Formata(rt::Variant(item->Quantidade), estoque));
            g.SetCellText(linha, "Custo", numero_br::Formata(rt::Variant(item->PrecoCusto), custo));
            g.SetCellText(linha, "Custo M.", numero_br::Formata(rt::Variant(item->PrecoCustoMedio), custo));
            g.SetCellText(linha, "Motivo", "");
            g.SetCellText(linha, "Grupo", produto->DPGrupo()->Codigo);
            g.SetCellText(linha, "ID", std::to_string(++numero));
            for (int c = 0; c < static_cast<int>(std::size(kColunasInventario)); ++c)
                if (kColunasInventario[c].reticencias) g.SetCellEllipsis(linha, g.ColumnIndex(kColunasInventario[c].chave), true);
        }
        g.SetRedraw(true);
        if (numero > 0) {
            g.SetSelectedRow(g.RowBase());
            Foca(g);
        }
    });
}

// ---- Closing, reopening, deleting ----

std::string frm_encerramento_inventario::DataTexto() const {
    return rt::Format(rt::Variant(dto_->DPInventario()->DataInventario), "Short Date");
}

void frm_encerramento_inventario::TravaParaContabil(bool travada) {
    // The accounting group stands where the products do: while it is open
    // they are out of sight, not drawn under it.
    ugbProdutos.SetVisible(!travada);
    // The containers are disabled rather than their buttons, so the state that AtualizaSituacao
    // gave to each button survives and applies again when the panel closes.
    USGroupBox1.SetEnabled(!travada);
    cmd_lancar.SetEnabled(!travada);
    ugbToolBar.SetEnabled(!travada);
}

void frm_encerramento_inventario::Fechar() {
    if (cErros().Confirma("Confirma fechamento do inventário") != dlg::vbYes) return;
    FecharInventario();
}

// Closes directly when accounting is not in use. Otherwise it only fetches the figures and opens
// the panel; the inventory stays unchanged until ConfirmaFechamento.
void frm_encerramento_inventario::FecharInventario() {
    ProtegeChamada(Origem("FecharInventario"), [&] {
        if (!Controlador().VerificarUtilizacaoContabil()) {
            ConfirmaFechamento();
            return;
        }
        // Earlier figures are dropped first, so if the fetch brings nothing, no old closing is
        // left behind to be confirmed.
        fechamento_.reset();
        int32_t chave = dto_->DPInventario()->Identificador;
        std::string data = DataTexto();
        auto valores = Controlador().ObterFechamentoEstoque(chave, data);
        if (!valores) {
            cErros().Alerta("Há um problema com as contas contábeis padrões do estoque. Verifique!", 16);
            return;
        }
        fechamento_ = valores;
        uchkLancarContabil.SetValue(ui::vbChecked);
        ucbTipoCusto.Clear();
        ucbTipoCusto.AddItem("Custo");
        ucbTipoCusto.AddItem("Custo Médio");
        // "Custo" starts selected, matching the closing balance written into the box further down.
        // MostraSaldoFinal compares against these same texts.
        ucbTipoCusto.SetListIndex(0);
        auto conta = [](const std::shared_ptr<cDPContaContabil>& c, ui::TextBox& numero, ui::TextBox& descricao) {
            numero.SetText(c ? c->NumeroConta : std::string());
            descricao.SetText(c ? c->Descricao : std::string());
        };
        conta(valores->ContaSaldoInicial, utxtContaSaldoInicial, utxtDescricaoSaldoInicial);
        conta(valores->ContaSaldoFinal, utxtContaSaldoFinal, utxtDescricaoSaldoFinal);
        utxtValorSaldoInicial.SetText(numero_br::Formata(rt::Variant(valores->SaldoInicial), kFormatoSaldo));
        utxtValorSaldoFinal.SetText(numero_br::Formata(rt::Variant(valores->SaldoFinal), kFormatoSaldo));
        // A known opening balance cannot be edited; only a zero one is left open for the user to
        // type.
        utxtValorSaldoInicial.SetLocked(valores->SaldoInicial != 0);
        ugbContabil.SetVisible(true);
        TravaParaContabil(true);
    });
}

void frm_encerramento_inventario::MostraSaldoFinal() {
    if (!fechamento_) return;
    // Swaps the closing balance shown: with 1000 at cost and 980 at average cost, choosing "Custo
    // Médio" shows 980. Only the box changes here, and the confirmation reads the box.
    const double saldo = ucbTipoCusto.Text() == "Custo" ? fechamento_->SaldoFinal : fechamento_->SaldoFinalMedio;
    utxtValorSaldoFinal.SetText(numero_br::Formata(rt::Variant(saldo), kFormatoSaldo));
}

// Reached from the panel's confirm button and directly from FecharInventario when accounting is
// not in use. In the second case there are no figures, so the inventory is closed without an
// accounting entry attached.
void frm_encerramento_inventario::ConfirmaFechamento() {
    ProtegeChamada(Origem("ConfirmaFechamento"), [&] {
        auto inventario = dto_->DPInventario();
        const bool contabil = Controlador().VerificarUtilizacaoContabil();
        if (!fechamento_ || !contabil) {
            inventario->FechamentoEstoque.reset();
        } else {
            // Both balances are read before anything changes: a balance that
            // is no number ends here, with the group still open.
            const auto inicial = numero_caixa::Le(utxtValorSaldoInicial, numero_digitado::ValorComSinal("Saldo Inicial"));
            if (!inicial.Aceita()) return;
            const auto final_ = numero_caixa::Le(utxtValorSaldoFinal, numero_digitado::ValorComSinal("Saldo Final"));
            if (!final_.Aceita()) return;
            fechamento_->LancarContabil = uchkLancarContabil.IsChecked();
            fechamento_->SaldoInicial = inicial.valor->ToDouble();
            // Takes what the box shows, so the chosen cost type reaches the controller through
            // this field: with "Custo Médio" selected, SaldoFinal now holds the average cost
            // balance.
            fechamento_->SaldoFinal = final_.valor->ToDouble();
            inventario->FechamentoEstoque = fechamento_;
        }
        // The situation is changed first because the controller reads it through dto_, which holds
        // this same inventory. If the closing is refused it goes back to pending, so that the
        // buttons set below again offer closing.
        inventario->Situacao = eTipoSituacaoFechInventario::Fechado;
        if (!Controlador().ReabrirFecharInventario(dto_)) inventario->Situacao = eTipoSituacaoFechInventario::Pendente;
        ugbContabil.SetVisible(false);
        fechamento_.reset();
        AtualizaSituacao();
        TravaParaContabil(false);
    });
}

// Needs no undoing in the inventory: up to the confirmation the figures live only in fechamento_
// and in the boxes.
void frm_encerramento_inventario::CancelarFechamento() {
    fechamento_.reset();
    ugbContabil.SetVisible(false);
    TravaParaContabil(false);
}

void frm_encerramento_inventario::Reabrir() {
    auto inventario = dto_->DPInventario();
    int32_t chave = inventario->Identificador;
    std::string data = DataTexto();
    // Checked before the question is asked, so the user is not made to confirm something the
    // accounting closing already rules out.
    if (Controlador().VerificarFechamentoContabil(chave, data)) {
        cErros().Alerta("Não é possível reabrir um inventário de um período com o fechamento contábil realizado!");
        return;
    }
    if (cErros().Confirma("Confirma reabertura do inventário") != dlg::vbYes) return;
    // More than one situation counts as closed, so the exact previous value is kept and restored
    // on refusal instead of a fixed one.
    const auto anterior = inventario->Situacao;
    inventario->Situacao = eTipoSituacaoFechInventario::Pendente;
    if (!Controlador().ReabrirFecharInventario(dto_)) inventario->Situacao = anterior;
    AtualizaSituacao();
}

// Passes three gates in order: no accounting closing for the period, no objection from the check
// on later inventories, and the user's confirmation, which names the period as in 03/2024. After
// the deletion the screen is cleared, since the inventory it held is gone.
void frm_encerramento_inventario::Excluir() {
    auto inventario = dto_->DPInventario();
    int32_t chave = inventario->Identificador;
    std::string data = DataTexto();
    if (Controlador().VerificarFechamentoContabil(chave, data)) {
        cErros().Alerta("Não é possível excluir um inventário de um período com o fechamento contábil realizado!");
        return;
    }
    if (Controlador().VerificaInventarioPosterior(dto_)) return;
    if (cErros().Confirma("Confirma exclusão do inventário do Período " +
                          rt::Format(rt::Variant(inventario->DataInventario), "mm/yyyy")) != dlg::vbYes)
        return;
    Controlador().Excluir(inventario);
    LimpaTela();
}

// ---- Counting and saving ----

void frm_encerramento_inventario::LimpaCamposProduto() {
    for (ui::TextBox* t : {&lbl_codproduto, &lbl_descproduto, &txt_custo, &txt_customedio, &txt_quantidade})
        t->SetText("");
}

// Reads the cells rather than the loaded item, so a product launched earlier comes back with the
// values last launched, not the stored ones.
void frm_encerramento_inventario::PreencheCampoProdutos() {
    const int linha = grdprodutos.SelectedRow();
    if (linha <= 0) return;
    lbl_codproduto.SetText(grdprodutos.CellText(linha, "Codigo"));
    lbl_descproduto.SetText(grdprodutos.CellText(linha, "Descrição"));
    txt_quantidade.SetText(grdprodutos.CellText(linha, "Estoque"));
    txt_custo.SetText(grdprodutos.CellText(linha, "Custo"));
    txt_customedio.SetText(grdprodutos.CellText(linha, "Custo M."));
}

// Reformats a value on leaving its box. An empty box is left empty, because a blank means "not
// given" to the launch; returning early also keeps the optional reading below from being accepted
// without a value to dereference.
void frm_encerramento_inventario::SaiDoValor(ui::TextBox& caixa, bool estoque) {
    caixa.SetBackColor(ui::vbWindowBackground);
    if (rt::Trim(caixa.Text()).empty()) return;
    // A text that is no number stays as typed, with the focus back on it.
    const auto leitura = numero_caixa::Le(caixa, CampoDaCaixa(caixa).Opcional());
    if (!leitura.Aceita()) return;
    const double valor = leitura.valor->ToDouble();
    const std::string formato =
        parametros_ ? (estoque ? parametros_->FormatoDecimalEstoque : parametros_->FormatoDecimalCusto) : std::string();
    caixa.SetText(numero_br::Formata(rt::Variant(valor), formato));
}

bool frm_encerramento_inventario::ValidaLancamento() {
    if (!rt::Trim(lbl_codproduto.Text()).empty()) return true;
    cErros().Alerta("Selecione um produto na grid!", 64);
    Foca(grdprodutos);
    return false;
}

// Tells the boxes apart by address and gives the reading rules and the name for each. Leaving a
// box and launching both use it, so they accept the same input.
numero_digitado::Campo frm_encerramento_inventario::CampoDaCaixa(const ui::TextBox& caixa) const {
    if (&caixa == &txt_quantidade) return numero_digitado::Quantidade("Quantidade");
    return numero_digitado::Valor(&caixa == &txt_custo ? "Custo" : "Custo Médio");
}

// Records one product's count and costs in memory; nothing is stored until Salvar. The inventory
// on screen changes only after the controller has accepted the launch.
void frm_encerramento_inventario::Lancar() {
    if (!ValidaLancamento()) return;
    // Each box read before anything is launched: a refused one keeps the
    // focus and nothing changes.
    for (ui::TextBox* caixa : {&txt_quantidade, &txt_custo, &txt_customedio})
        if (!numero_caixa::Le(*caixa, CampoDaCaixa(*caixa).Opcional()).Aceita()) return;
    const std::string codigo = lbl_codproduto.Text();
    std::string quantidade = txt_quantidade.Text();
    auto inventario = dto_->DPInventario();
    // The controller launches on a copy of the product's item, as its last
    // launch left it: the loaded item keeps what is stored until a save
    // commits, and the launch's previous quantity is the loaded count.
    auto lancamento = CopiaDoCabecalho(*inventario);
    std::shared_ptr<cDPItemInventario> item;
    auto itens = inventario->ItemInventario();
    const std::string chave = ChaveItem(*inventario, codigo);
    // When the product is not among the loaded items, the copy goes to the controller without an
    // item, item stays null, and nothing is remembered in lancados_.
    if (itens->Exists(chave)) {
        const auto anterior = lancados_.find(codigo);
        item = std::make_shared<cDPItemInventario>(
            anterior != lancados_.end() ? *anterior->second : *itens->ItemAs<cDPItemInventario>(rt::Variant(chave)));
        lancamento->AdicioneItemInventario(item);
        // No count typed: the item keeps the count it was loaded with (the
        // controller would record no new count, and the save would then
        // write 0), and the typed costs apply as the grid will show them.
        if (rt::Trim(quantidade).empty()) quantidade = numero_br::Texto(rt::Variant(item->Quantidade));
    }
    auto pedido = PedidoSobre(*dto_, lancamento);
    if (!Controlador().LancaQuantidadeObjeto(pedido, codigo, quantidade, txt_custo.Text(), txt_customedio.Text(),
                                             parametros_)) {
        Foca(txt_quantidade);
        return;
    }
    // Only now do the adjustments move from the working copy to the real inventory. A refused
    // launch returned above, taking its copy with it.
    for (const auto& elemento : *lancamento->colConsertaEstoque())
        if (auto ajuste = elemento.AsObject<cDPConsertaEstoque>()) inventario->AdicioneItemConsertaEstoque(ajuste);
    if (item) lancados_[codigo] = item;
    // The launched product's row, wherever the selection went since.
    int linha = grdprodutos.SelectedRow();
    for (int r = grdprodutos.RowBase(); r < grdprodutos.RowBase() + grdprodutos.DataRowCount(); ++r)
        if (grdprodutos.CellText(r, "Codigo") == codigo) linha = r;
    if (linha > 0) {
        const std::pair<ui::TextBox*, const char*> celulas[] = {
            {&txt_quantidade, "Estoque"}, {&txt_custo, "Custo"}, {&txt_customedio, "Custo M."}};
        // A box left blank does not touch its cell, so the grid goes on showing the earlier value
        // for it.
        for (const auto& [caixa, coluna] : celulas)
            if (!rt::Trim(caixa->Text()).empty()) grdprodutos.SetCellText(linha, coluna, caixa->Text());
    }
    LimpaCamposProduto();
    Foca(grdprodutos);
}

// Fills in, on the copy about to be saved, what a launch leaves open: item count, date, time,
// user, reason and previous costs. It works from the adjustments, so items without a launch pass
// through unmarked. The false passed to ProtegeChamada is the answer on error, and Salvar then
// stops before writing.
bool frm_encerramento_inventario::FinalizaAtualizacaoObjeto(cDPInventario& inventario) {
    return ProtegeChamada(Origem("FinalizaAtualizacaoObjeto"), false, [&] {
        // For an inventory dated 1 February 2024 the date derived below is DateSerial(2024, 3, 0),
        // which is 29 February 2024.
        const rt::Date data = inventario.DataInventario;
        // Day 0 of the next month: the month's last day.
        const rt::Date ultimoDia = rt::DateSerial(rt::Year(data), rt::Month(data) + 1, 0);
        // Taken once, before the loop, so the adjustments of one save carry the same time.
        const std::string horario = rt::Format(rt::Variant(rt::Now()), "hh:mm:ss");
        for (const auto& elemento : *inventario.colConsertaEstoque()) {
            auto correcao = elemento.AsObject<cDPConsertaEstoque>();
            if (!correcao) continue;
            auto produto = correcao->DPProduto();
            auto item = inventario.ItemInventario()->ItemAs<cDPItemInventario>(
                rt::Variant(ChaveItem(inventario, produto->Codigo)));
            // An adjustment without its item cannot be completed. Raising here ends the whole save
            // instead of writing the others without it.
            if (!item) rt::Raise(rt::errnum::ObjectNotSet);
            // The launch left the new count in the adjustment's product; it becomes the item's
            // count here, and the mark on the next line flags the item as changed.
            item->Quantidade = produto->DPEstoque()->Quantidade;
            item->Alterado = true;
            produto->Descricao = item->DPProduto()->Descricao;
            produto->Marca = item->DPProduto()->Marca;
            correcao->Custo = item->PrecoCusto;
            correcao->Data = ultimoDia;
            if (empresa_) correcao->DPEmpresa(empresa_);
            // Writes into the user object of the adjustment, which is why CopiaDoAjuste gives each
            // copy a user of its own.
            correcao->DPUsuario()->Codigo = usuario_ ? usuario_->Codigo : 0;
            correcao->Horario = horario;
            correcao->Motivo = kMotivo;
            correcao->FkProduto = item->FkProduto;
            correcao->FkInventario = item->FkInventario;
            correcao->CustoAnterior = item->PrecoCustoAnterior;
            correcao->CustoMedioAnterior = item->PrecoCustoMedioAnterior;
        }
        return true;
    });
}

// Builds the inventory to be written: header, one copy per loaded item, and copies of the
// adjustments. The result shares no item or adjustment with the screen, so completing it leaves
// the screen's own untouched.
std::shared_ptr<cDPInventario> frm_encerramento_inventario::CopiaParaSalvar(const cDPInventario& inventario) const {
    auto copia = CopiaDoCabecalho(inventario);
    auto ajustes = inventario.colConsertaEstoque();
    for (const auto& elemento : *inventario.ItemInventario()) {
        auto item = elemento.AsObject<cDPItemInventario>();
        if (!item) continue;
        const std::string& codigo = item->DPProduto()->Codigo;
        // The launched version replaces the loaded item only if an adjustment exists under that
        // product code. With ten items loaded and two launched, eight copies come from the loaded
        // list and two from lancados_.
        const auto lancado = ajustes->Exists(codigo) ? lancados_.find(codigo) : lancados_.end();
        copia->AdicioneItemInventario(
            std::make_shared<cDPItemInventario>(lancado != lancados_.end() ? *lancado->second : *item));
    }
    for (const auto& elemento : *ajustes)
        if (auto ajuste = elemento.AsObject<cDPConsertaEstoque>()) copia->AdicioneItemConsertaEstoque(CopiaDoAjuste(*ajuste));
    return copia;
}

void frm_encerramento_inventario::Salvar() {
    auto inventario = dto_->DPInventario();
    // A period without a stored inventory would be saved as a new, empty
    // header that then blocks the month's generation.
    if (inventario->Identificador == 0 && !inventario->DataInventario.IsZero()) {
        cErros().Alerta(kSemInventario, 0);
        return;
    }
    // A stored inventory is updated, never given a second header.
    MarcaExistente();
    // The save completes and writes a copy: declined, or failed and rolled
    // back, it leaves the loaded items and the launches as they were, so the
    // next launch still starts from the stored count.
    auto copia = CopiaParaSalvar(*inventario);
    // Both steps work on the copy, so either can fail without any repair: the launches stay in
    // place and the user can save again.
    if (!FinalizaAtualizacaoObjeto(*copia)) return;
    if (!Controlador().Salvar(PedidoSobre(*dto_, copia))) return;
    // Committed: the saved items are the loaded ones now, and the launches
    // are done (handed over again they would add their change twice).
    inventario->Identificador = copia->Identificador;
    // The inventory object itself stays, since dto_ points to it; only its contents are exchanged.
    // The list is replaced by a new collection first, so the saved items do not meet the old ones
    // under the same keys.
    inventario->ItemInventario(std::make_shared<rt::Collection>());
    for (const auto& elemento : *copia->ItemInventario())
        if (auto item = elemento.AsObject<cDPItemInventario>()) inventario->AdicioneItemInventario(item);
    inventario->colConsertaEstoque(std::make_shared<rt::Collection>());
    lancados_.clear();
}

/*
 * Runs the purchase analysis screen, in which a buyer filters products, reads their figures and
 * builds a purchase order. The panel and the boxes are written into one request object, the
 * controller searches with it, and the products left in it fill the result grid. Selecting a row
 * fills the footer and starts a second, smaller query for that product's monthly sales and
 * entries, which borrows the same request. Function keys open modal detail screens, while Enter or
 * a double click opens the dialog that puts a product into the order held by the request's
 * movement. Load must come before activation, because clearing the screen and the quick analysis
 * of one product both need the filled combos.
 */
#include <screens/movement/compras/frm_analise_compras.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/registration/consultas/cTelaConsultaFamilia.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/compras/cCtrlAnaliseCompras.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cDPTipoTributacao.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdRelatorios.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPItemMovimentoEntrada.h>
#include <domain/movimentacao/cDPTransportes.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/faturamento/dtoTelaLancTributacaoProd.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPDadosProduto.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <limits>
#include <optional>
#include <utility>

HOLVEX_REGISTRA_TELA(frm_analise_compras);

namespace {

constexpr const char* kFormatoFixo = "##,###,##0.00";  // percentages and monthly totals
// The screens a result row opens.
constexpr const char* kHistorico = "frm_dadoscompraproduto";
constexpr const char* kPendentes = "frm_consultapedidoscompraemaberto";
constexpr const char* kLotes = "frm_loteporproduto";
constexpr const char* kFornecedores = "frm_fabforndosprodutos";
// Opened by Enter or a double click and the only one of these that can change the order. The four
// above answer F2, F3, F4 and F6, in the order they stand here.
constexpr const char* kDialogo = "frm_movimento_dados_produto";

// A currency as text without a format (no thousands mark, no fixed decimals).
std::string Simples(const rt::Currency& valor) { return rt::CStr(rt::Variant(valor)); }

// The secondary rows' columns by kind; "Localização 1" and "2" write none.
constexpr const char* kColunasSecundarias[] = {"PD.descricao",   "PD.codigo",          "PD.subcodigo",
                                               "PD.codigo_barras", "PD.codigo_grupo",   "PD.nome_fornecedor",
                                               "PD.fabricante_produtos", "PD.cor", "PD.referencia"};

// A number box as the request reads it: its numeric text to the nearest
// whole number (a half to the even neighbour), else 0. A number written as
// no Brazilian writes it ("12.5") or beyond the member's range is refused by
// name, the focus back on the box, and nothing comes back.
template <class Inteiro>
std::optional<Inteiro> NumeroDaCaixa(ui::TextBox& caixa, const char* campo) {
    // Zero is an accepted answer and differs from an empty optional: the caller carries on with 0
    // and abandons the search when nothing comes back.
    if (!rt::IsNumeric(rt::Variant(caixa.Text()))) return Inteiro{0};
    const auto lido = numero_caixa::Le(caixa, numero_digitado::ValorComSinal(campo));
    if (!lido.Aceita()) return std::nullopt;
    // The rounded value is still a double when its range is checked, because converting a double
    // that does not fit the integer type is undefined in C++. With int16_t, 2,5 becomes 2 and 3,5
    // becomes 4, while 40000 lies above 32767 and is refused before the cast.
    const double arredondado = lido.valor->Round(0).ToDouble();
    if (!numero_caixa::Cabe(caixa, arredondado, campo, std::numeric_limits<Inteiro>::min(),
                            std::numeric_limits<Inteiro>::max()))
        return std::nullopt;
    return static_cast<Inteiro>(arredondado);
}

// The grid's columns: key, caption, width, numeric sort, alignment.
struct ColunaProduto {
    // The key is what CellText looks a cell up by, so "Código" and "Descrição" must keep their
    // spelling here and in CodigoSelecionado and DescricaoSelecionada. The caption can change on
    // its own, as "Preço de Varejo" shown as "Preço Varejo" does.
    const char* chave;
    const char* titulo;
    int largura;
    // Picks the sort type in FormaGridProdutos. Compared as text, 100 would come before 20.
    bool numerica;
    ui::Alignment alinhamento;
};
using A = ui::Alignment;
// The order is a contract with two other places: the cell array in PreencheGridOCX is written left
// to right against it, and ColunaGrade numbers it from 1. "Estoque" is the seventh entry and
// therefore cEstoque = 7; "ID", the thirty-second, is cID = 32. A column inserted in the middle
// shifts the formats and the cells unless all three are changed together.
const ColunaProduto kColunas[] = {
    {" ", " ", 10, false, A::Left},
    {"Código", "Código", 100, false, A::Right},
    {"Cod.Pd.F.Principal", "Cod.Pd.F.Principal", 115, false, A::Right},
    {"Referência", "Referência", 110, false, A::Left},
    {"Descrição", "Descrição", 250, false, A::Left},
    {"UN", "UN", 30, false, A::Center},
    {"Estoque", "Estoque", 90, true, A::Right},
    {"Estoque Dias", "Estoque Dias", 93, true, A::Right},
    {"Custo Normal", "Custo Normal", 90, true, A::Right},
    {"Preço de Varejo", "Preço Varejo", 90, true, A::Right},
    {"Preço de Atacado", "Preço Atacado", 90, true, A::Right},
    {"Estoque Máximo", "Estoque Máximo", 108, true, A::Right},
    {"Estoque Mínimo", "Estoque Mínimo", 105, true, A::Right},
    {"Qtde.Sugestão", "Qtde.Sugestão", 98, true, A::Right},
    {"Qtde.Pedida", "Qtde.Pedida", 90, true, A::Right},
    {"Qtde.Reserva", "Qtde.Reserva", 90, true, A::Right},
    {"Qtde.Trânsito", "Qtde.Trânsito", 90, true, A::Right},
    {"Qtde.Produção", "Qtde.Produção", 97, true, A::Right},
    {"Qtde.Exc/Falta", "Qtde.Exc/Falta", 90, true, A::Right},
    {"Curva ABC", "Curva ABC", 70, false, A::Left},
    {"Giro Período", "Giro Período", 82, true, A::Right},
    {"Ponto Pedido", "Ponto Pedido", 90, true, A::Right},
    {"Margem Contr.", "Margem Contr.", 100, true, A::Right},
    {"Venda Período", "Venda Período", 100, true, A::Right},
    {"Preço Sugerido", "Preço Sugerido", 100, true, A::Right},
    {"Custo Médio", "Custo Médio", 100, true, A::Right},
    {"Valor Estoque", "Valor Estoque", 100, true, A::Right},
    {"Marckup Varejo", "Marckup Varejo", 100, true, A::Right},
    {"Marckup Atacado", "Marckup Atacado", 112, true, A::Right},
    {"Classificação/NCM", "Classificação/NCM", 118, true, A::Right},
    {"Tributação", "Tributação", 130, true, A::Left},
    {"ID", "", -1, false, A::Left},
};
// Columns 7 to 19 in the stock format, 24-25 in the sales and 26-27 in the
// cost format; 21-23 and 28-29 plain.
enum ColunaGrade { cCodigo = 2, cEstoque = 7, cQtdeExcFalta = 19, cVendaPeriodo = 24, cPrecoSugerido = 25,
                   cCustoMedio = 26, cValorEstoque = 27, cID = 32 };

}  // namespace

frm_analise_compras::frm_analise_compras()
    : painel(this, SSTab1.Page(0),
             cPainelSelecaoProdutos::Opcoes{
                 .tipos =
                     [this](std::shared_ptr<cColecaoMetaDados>& colecao,
                            std::vector<std::shared_ptr<cDPMetaDados>>& tipos) {
                         // The panel's callbacks go through Controlador() and Requisicao(), which
                         // create their object on first use, so neither has to exist while the
                         // panel is being constructed.
                         Controlador().PreencheComboPesquisa(colecao, tipos);
                     },
                 .habilitaPesquisar = [this](bool sim) { HabilitaPesquisar(sim); },
                 .guardaDigitado = [this](const std::shared_ptr<rt::Collection>& c) { Requisicao()->colGeral(c); },
             }) {
    // Lets the form see a key before the focused control does, which F5, F7 and F10 in
    // Form_KeyDown need to work from any box.
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 14565, 9750);

    // The captions double as identifiers: HabilitaPesquisar, Form_KeyDown and Toolbar1_ButtonClick
    // find a button by this exact text. Rewording one here without the others leaves a button that
    // does nothing.
    for (const char* botao : {"Pesquisar", "Calc.Sugestão", "Calc.Curva ABC", "Limpa Tela", "Ajuda", "Sair"})
        Toolbar1.AddButton(botao);
    Toolbar1.SetImageList(&imgToolbar);
    Toolbar1.Move(0, 0, 14565, 840);
    // This tab is page 0, the one the selection panel was placed on and the one Ativa returns to,
    // so it has to be added first.
    SSTab1.AddTab("Principal");
    SSTab1.AddTab("Filtros Avançados");
    SSTab1.Move(0, 840, 14520, 2490);

    fraSubParametros.SetCaption("Sub Paramêtros");
    fraSubParametros.Move(6600, 360, 7080, 2040);
    chk_apenas_ativo.SetCaption("Apenas Produtos Ativos");
    chk_apenas_ativo.Move(240, 270, 2980, 255);
    // The one check box that starts ticked. LimpaTela resets combos and the panel but no check
    // box, so whatever the user ticks survives "Limpa Tela" and F7.
    chk_apenas_ativo.SetValue(ui::vbChecked);
    chk_pd_estoque.SetCaption("Apenas Produtos c/ Estoque");
    chk_pd_estoque.Move(240, 630, 2980, 255);
    chk_apenas_sugestao.SetCaption("Apenas Produtos c/ Sugestão");
    chk_apenas_sugestao.Move(240, 990, 2980, 255);
    // A check box whose sentence a box completes: its words before the box,
    // the unit after it in a label of its own (written as one caption with
    // blanks where the box stands, the box hid the unit).
    chk_est_abaixo.SetCaption("Apenas Itens com Estoque abaixo de");
    chk_est_abaixo.Move(240, 1350, 3540, 255);
    txt_dias_est_abaixo.SetAlignment(A::Center);
    txt_dias_est_abaixo.Move(3840, 1350, 700, 285);
    lbl_dias_est_abaixo.SetCaption("Dias");
    lbl_dias_est_abaixo.Move(4620, 1365, 600, 255);
    chk_comgiro.SetCaption("Apenas Produtos c/ Giro");
    chk_comgiro.Move(240, 1665, 2980, 255);
    chk_Apenascompontopedido.SetCaption("Apenas Prod c/Ponto Pedido Alçançado");
    chk_Apenascompontopedido.Move(3240, 270, 3800, 255);
    cmd_agrupador.SetToolTipText("Ativa/Desativa agrupador da grid.");
    cmd_agrupador.SetPicture("AGRUPADOR");
    cmd_agrupador.Move(13800, 1560, 615, 645);

    frm_filtros_avanc.Move(120, 360, 14280, 2040);
    chk_movimento.SetCaption("Análise Vendas");
    chk_movimento.Move(120, 300, 2100, 255);
    cbo_venda.SetToolTipText("Filtros Baseados nas Informações das Vendas/Compras.");
    cbo_venda.Move(2280, 240, 2800, 315);
    txt_ultimos_dias.SetAlignment(A::Right);
    txt_ultimos_dias.Move(5160, 240, 600, 315);
    lbl_ultimos_dias.SetCaption("Dias");
    lbl_ultimos_dias.Move(5820, 270, 600, 255);
    chk_giro_qtd.SetCaption("Produtos com giro acima de");
    chk_giro_qtd.Move(120, 680, 2700, 255);
    txt_vezes_giro.SetAlignment(A::Right);
    txt_vezes_giro.Move(2835, 645, 600, 315);
    lbl_vezes_giro.SetCaption("vezes.");
    lbl_vezes_giro.Move(3495, 680, 700, 255);
    chk_curva_abc.SetCaption("Filtrar Produtos da classe da Curva ABC :");
    chk_curva_abc.Move(120, 1035, 4300, 255);
    txt_curva.SetAlignment(A::Center);
    txt_curva.Move(4440, 960, 500, 315);
    chk_estoque.SetCaption("Filtrar Produtos com :");
    chk_estoque.Move(120, 1420, 2700, 255);
    cbo_estoque.SetToolTipText("Filtros com informações do estoque.");
    cbo_estoque.Move(2880, 1335, 2800, 315);
    chk_filtroSecundario.SetCaption("Filtros Secundarios ");
    chk_filtroSecundario.Move(120, 1800, 2700, 255);
    int topo = 240;
    // Each pair is one secondary filter row, a kind and its text, and PreencheDtoTela reads them
    // in the same pairs. The rows are 600 apart, so their tops are 240, 840 and 1440.
    for (auto [combo, caixa] : {std::pair{&cbo_filtro, &txt_condicaoAdicional},
                                std::pair{&cbo_secundarioOutros, &txt_condicaoOutros},
                                std::pair{&cbo_Outros, &txt_condicaoAuxiliar}}) {
        combo->Move(7080, topo, 2760, 315);
        caixa->Move(9960, topo, 4200, 315);
        caixa->SetToolTipText("Teclar [Enter] Para confirmar Pesquisa");
        topo += 600;
    }
    // The user can only pick from a closed list, so the selected position alone says what was
    // chosen, and that position is what goes into the request.
    for (ui::ComboBox* c : {&cbo_venda, &cbo_estoque, &cbo_filtro, &cbo_secundarioOutros, &cbo_Outros})
        c->SetStyle(ui::ComboStyle::DropDownList);
    // The boxes that take typing: yellow with the whole text selected while
    // they have the focus.
    for (ui::TextBox* t : {&txt_dias_est_abaixo, &txt_ultimos_dias, &txt_vezes_giro, &txt_curva,
                           &txt_condicaoAdicional, &txt_condicaoOutros, &txt_condicaoAuxiliar}) {
        // The secondary texts are kept in capitals once left.
        const bool secundaria = t == &txt_condicaoAdicional || t == &txt_condicaoOutros || t == &txt_condicaoAuxiliar;
        // The pointer is captured by value: the loop variable is gone when the event fires, while
        // the text box it points to is still there.
        t->GotFocus = [t] { mdl_migrado::RealcarTextBox(*t); };
        t->LostFocus = [t, secundaria] {
            t->SetBackColor(ui::vbWindowBackground);
            if (secundaria) t->SetText(rt::UCase(t->Text()));
        };
    }

    grdprodutos.Move(-15, 3345, 14520, 3840);
    grdprodutos.SetToolTipText("Efetue click duplo ou Enter para lançar produto");
    grdprodutos.SetGroupingAreaHint("Clique na coluna e arraste até aqui para agrupar.");
    grdSaidas.Move(0, 7200, 14535, 1140);

    SSTab2.AddTab("Geral");
    SSTab2.AddTab("Estoque");
    SSTab2.AddTab("Custo/Vendas");
    SSTab2.Move(0, 8400, 14535, 1335);
    // Each caption on its own label over its panel (and each key on its
    // own), so that none stands over its neighbour's panel.
    int esquerda = 120;
    for (ui::Panel* p : {&spn_totalprodcadastrados, &spn_totalprodpesquisados, &spn_representa, &spTotalQtdSugerida}) {
        p->Move(esquerda, 600, 2100, 300);
        // A panel 2100 wide and a step of 2220 leave a gap of 120, which gives left edges of 120,
        // 2340, 4560 and 6780.
        esquerda += 2220;
    }
    using pecas_tela::Legendas;
    using pecas_tela::Lado;
    Legendas({{lblTotalCadastrados, "Total Produtos Cadastrados", spn_totalprodcadastrados},
              {lblTotalPesquisados, "Total Prod.Pesquisados", spn_totalprodpesquisados},
              {lblRepresenta, "Representa %", spn_representa},
              {lblTotalSugerido, "Total Sugerido", spTotalQtdSugerida}},
             Lado::Sobre, 225);
    pecas_tela::Dispoe<ui::Label>({{lblTeclaF2, "F2 - Dados da Compra", 120, 960, 2400, 225},
                                   {lblTeclaF3, "F3 - Pedidos Compra Aberto", 2640, 960, 2700, 225},
                                   {lblTeclaF4, "F4 - Dados do Lote por Produto", 5460, 960, 3000, 225},
                                   {lblTeclaF6, "F6 - Fornecedor/Fabricantes do Produto", 8580, 960, 3600, 225}});
    for (ui::Label* l : {&lblTeclaF2, &lblTeclaF3, &lblTeclaF4, &lblTeclaF6}) {
        l->SetFontName("Tahoma");
        l->SetFontSize(8.25);
    }
    esquerda = 120;
    for (ui::Panel* p : {&spn_qtd_reserva, &spn_qtd_transito, &spn_excesso_falta, &spn_curva_abc, &spn_ponto_pedido,
                         &spn_contribuicao, &spn_venda_periodo, &spn_estoque_financeiro}) {
        p->Move(esquerda, 600, 1400, 300);
        // Eight panels of 1400 at a step of 1500: the last starts at 10620 and ends at 12020,
        // within the tab control's 14535.
        esquerda += 1500;
    }
    Legendas({{lblQtdReserva, "Qtde. Reserva", spn_qtd_reserva},
              {lblQtdTransito, "Qtde. Trânsito", spn_qtd_transito},
              {lblExcessoFalta, "Excesso/Falta", spn_excesso_falta},
              {lblCurvaABC, "Curva ABC", spn_curva_abc},
              {lblPontoPedido, "Ponto Pedido", spn_ponto_pedido},
              {lblContribuicao, "M.Contribuição", spn_contribuicao},
              {lblVendaPeriodo, "Venda Período", spn_venda_periodo},
              {lblValorEstoque, "Valor Estoque", spn_estoque_financeiro}},
             Lado::Sobre, 225);
    fraCustos.SetCaption("Custos");
    fraCustos.Move(120, 360, 3300, 900);
    spn_custo.Move(120, 495, 1400, 300);
    spn_custo_medio.Move(1620, 495, 1400, 300);
    Legendas({{lblCustoNormal, "Normal", spn_custo}, {lblCustoMedio, "Médio", spn_custo_medio}}, Lado::Sobre, 225);
    fraValoresVenda.SetCaption("Valores de Venda");
    fraValoresVenda.Move(3540, 360, 7800, 900);
    esquerda = 120;
    for (ui::Panel* p :
         {&spn_marckup_varejo, &spn_marckup_atacado, &spn_preco_sugerido, &spn_precovarejo, &spn_precoatacado}) {
        p->Move(esquerda, 495, 1400, 300);
        esquerda += 1500;
    }
    Legendas({{lblMarckupVarejo, "Marckup Varejo", spn_marckup_varejo},
              {lblMarckupAtacado, "Marckup Atacado", spn_marckup_atacado},
              {lblPrecoSugerido, "Preço Sugerido", spn_preco_sugerido},
              {lblPrecoVarejo, "Preço Varejo", spn_precovarejo},
              {lblPrecoAtacado, "Preço Atacado", spn_precoatacado}},
             Lado::Sobre, 225);

    // These handlers are attached after the controls have been laid out and filled, so nothing
    // done to the controls above can run them.
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
    chk_filtroSecundario.Click = [this] { chk_filtroSecundario_Click(); };
    cmd_agrupador.Click = [this] {
        ProtegeChamada(Origem("cmd_agrupador_Click"),
                       [&] { grdprodutos.SetGroupingAreaVisible(!grdprodutos.GroupingAreaVisible()); });
    };
    grdprodutos.ColumnClick = [this](int coluna) { mdl_migrado::OrdenaColunaPesquisa(coluna, grdprodutos); };
    grdprodutos.SelectionChange = [this](int, int) { grdprodutos_SelectionChange(); };
    grdprodutos.KeyDown = [this](int& KeyCode, int) { grdprodutos_KeyDown(KeyCode); };
    // Enter arrives here as a character. The function keys produce none, which is why they are
    // handled in KeyDown instead.
    grdprodutos.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        // Comes back empty when no data row is selected or the selection is a group heading, so
        // Enter there opens nothing.
        const std::string codigo = CodigoSelecionado();
        if (!codigo.empty()) ChamaTelaLancamento(codigo);
    };
    grdprodutos.DblClick = [this] {
        const std::string codigo = CodigoSelecionado();
        if (!codigo.empty()) ChamaTelaLancamento(codigo);
    };
}

// Defined here, where the controller's full definition is included, because deleting through a
// unique_ptr needs the complete type. Where a class is only forward declared, an implicit
// destructor would not compile.
frm_analise_compras::~frm_analise_compras() = default;

// Names the screen and the routine for ProtegeChamada, so that a reported error says where it
// happened.
std::string frm_analise_compras::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// Creates the controller on first need. Form_Unload drops it, so a call after that simply makes a
// new one.
cCtrlAnaliseCompras& frm_analise_compras::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlAnaliseCompras>();
    return *ctrl_;
}

// A request already placed in the member is kept, with its movement and its CodProdutoConsRapida;
// an empty one is made only when there is none. Every step of the search goes through here, so
// they all see the same object.
const std::shared_ptr<dtoTelaAnaliseCompras>& frm_analise_compras::Requisicao() {
    if (!dtoTelaACompras) dtoTelaACompras = std::make_shared<dtoTelaAnaliseCompras>();
    return dtoTelaACompras;
}

// Governs F5 as well as the button, since Form_KeyDown asks the button whether it is enabled. The
// panel calls this with false when a lookup starts or an entry is removed, and with true when an
// entry is added.
void frm_analise_compras::HabilitaPesquisar(bool habilitado) {
    if (auto* b = Toolbar1.ButtonByCaption("Pesquisar")) b->SetEnabled(habilitado);
}

void frm_analise_compras::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        // Makes the next Form_Activate run Ativa, even if this object had been activated before.
        ativado_ = false;
        HabilitaPesquisar(false);
        // The combos are filled during load because LimpaTela, run at activation, selects the
        // first item only of a list that has items.
        PreencheComboSecundarios();
        PreecheComboTela();
        FormaGridProdutos();
        if (auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros()) {
            empresa_ = utilitarios->CarregaDominioProblemaEmpresa();
            // The parameters belong to a store, so they can only be loaded once the store is
            // known. Without them PreencheGridOCX falls back to empty column formats.
            if (empresa_) parametros_ = utilitarios->CarregaDominioProblemaParametrosSistema(empresa_);
        }
        // On its own the screen's movement is new, of company 0: the history
        // filter and the pending orders then look at the logged-in store.
        auto mov = Requisicao()->DPMovimentacao();
        // Only a movement without a company takes the logged-in store. One handed over with its
        // own company keeps it, and the pending orders opened by F3 then use that company.
        if (empresa_ && mov->Empresa()->Codigo == 0) mov->Empresa(empresa_);
        tributacao_ = std::make_shared<cDPTipoTributacao>();
        // Loaded once per screen; PreencheGridOCX looks up the tax description of each row in it
        // without another query.
        cUtlGeral().CarregaDescricaoTipoTributacao(tributacao_);
    });
}

void frm_analise_compras::PreencheComboSecundarios() {
    ProtegeChamada(Origem("PreencheComboSecundarios"), [&] {
        for (ui::ComboBox* c : {&cbo_filtro, &cbo_secundarioOutros, &cbo_Outros}) {
            // Emptied first, so that filling again does not list the kinds twice. The positions
            // must follow kColunasSecundarias: "Cor" is position 7 and filters on PD.cor, while
            // positions 9 and 10, the two locations, lie past the end of that array.
            c->Clear();
            for (const char* tipo : {"Nome", "Código", "Código Avançado", "Código de Barras", "Código Grupo",
                                     "Fornecedor", "Fabricante", "Cor", "Referência", "Localização 1",
                                     "Localização 2"})
                c->AddItem(tipo);
            // The rows stay disabled until chk_filtroSecundario is ticked, which enables them
            // through its click handler.
            c->SetEnabled(false);
        }
        for (ui::TextBox* t : {&txt_condicaoAdicional, &txt_condicaoOutros, &txt_condicaoAuxiliar})
            t->SetEnabled(false);
    });
}

void frm_analise_compras::PreecheComboTela() {
    // The position counts, not the number in the text: choosing "3 - Abaixo/Igual Est.Mínimo"
    // sends 2. Items are appended without a Clear, so this belongs to the load only, and a new
    // entry in the middle would change the meaning of those after it.
    ProtegeChamada(Origem("PreecheComboTela"), [&] {
        for (const char* e : {"1 - Falta no Estoque", "2 - Excesso no Estoque", "3 - Abaixo/Igual Est.Mínimo"})
            cbo_estoque.AddItem(e);
        for (const char* v : {"1 - Nunca Venderam", "2 - Venderam nos últimos", "3 - Não venderam a mais de",
                              "4 - Nunca Comprado", "5 - Compraram nos últimos", "6 - Não compram a mais de"})
            cbo_venda.AddItem(v);
        painel.PreencheComboPesquisa();
    });
}

void frm_analise_compras::chk_filtroSecundario_Click() {
    ProtegeChamada(Origem("chk_filtroSecundario_Click"), [&] {
        const bool ligado = chk_filtroSecundario.IsChecked();
        // Both ticking and unticking return the kinds to the first one. PreencheDtoTela never
        // looks at this check box; a row is ignored because its kind is 0 and its text is empty,
        // so unticking has to restore both.
        for (ui::ComboBox* c : {&cbo_filtro, &cbo_secundarioOutros, &cbo_Outros}) {
            c->SetEnabled(ligado);
            if (c->ListCount() > 0) c->SetListIndex(0);
        }
        for (ui::TextBox* t : {&txt_condicaoAdicional, &txt_condicaoOutros, &txt_condicaoAuxiliar}) {
            t->SetEnabled(ligado);
            if (!ligado) t->SetText("");
        }
    });
}

void frm_analise_compras::Form_Activate() {
    // The flag is set on the first deactivation, so only activations before that clear the screen.
    // Closing a detail screen or the order dialog brings this one back with its result, its
    // filters and its selection untouched.
    if (ativado_) return;
    Ativa();
}

void frm_analise_compras::Ativa() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        // Clearing comes first because it empties the panel and selects the first kind, product,
        // which is the kind the quick analysis needs for its entry. It also refreshes the total of
        // registered products, which PreencheRepresenta divides by.
        LimpaTela();
        SSTab1.SetTab(0);
        if (mdl_migrado::ComponentePodeReceberFoco(painel.cbo_selecionar)) painel.cbo_selecionar.SetFocus();
        if (!Requisicao()->CodProdutoConsRapida.empty()) DisparaConsultaEspecifica();
    });
}

void frm_analise_compras::Form_Deactivate() { ativado_ = true; }

void frm_analise_compras::Form_KeyDown(int& KeyCode, int) {
    switch (KeyCode) {
        case ui::vbKeyF5: {
            // A key acts only while its button is enabled.
            auto* b = Toolbar1.ButtonByCaption("Pesquisar");
            if (b && b->Enabled()) Pesquisar();
            break;
        }
        case ui::vbKeyF7:
            // F7 repeats the first activation: filters back to their start and focus on the kind
            // combo. Rows already in the result grid stay until the next search.
            ativado_ = false;
            Ativa();
            break;
        case ui::vbKeyF10: Unload(); break;
        default: break;
    }
}

// Lets go of what the load and the controller getter obtained. The request is not among them, so
// the order items confirmed in it remain available to whoever else holds it.
void frm_analise_compras::Form_Unload(int&) {
    ctrl_.reset();
    empresa_.reset();
    parametros_.reset();
    tributacao_.reset();
    telas_movimento::Solta(FormName(), this);
}

void frm_analise_compras::Toolbar1_ButtonClick(const ui::ToolbarButton& botao) {
    ProtegeChamada(Origem("Toolbar1_ButtonClick"), [&] {
        const std::string& b = botao.Caption();
        if (b == "Pesquisar") {
            Pesquisar();
        } else if (b == "Calc.Sugestão") {
            constexpr const char* kSugestao = "frm_calculasugestaocompras";
            auto tela = telas_movimento::Atual(kSugestao);
            if (!tela) {
                cTelaConsultaFamilia::TelaIndisponivel(kSugestao);
                return;
            }
            // A modal Show returns once the window is closed, so the screen is released only after
            // use. No search follows, and the grid goes on showing the last result.
            tela->Show(ui::Modality::Modal);
            telas_movimento::Solta(kSugestao, tela.get());
        } else if (b == "Calc.Curva ABC") {
            if (auto relatorios = cCrdRelatorios().CrieDisplayRelatorio()) relatorios->ChamaTelaRelCurvaABCProdutos(1);
        } else if (b == "Limpa Tela") {
            LimpaTela();
        } else if (b == "Ajuda") {
            frm_help::Mostra();
        } else if (b == "Sair") {
            Unload();
        }
    });
}

// Resets the panel and the combos and reads the registered total again. Check boxes, typed numbers
// and the result grid are left as they are.
void frm_analise_compras::LimpaTela() {
    ProtegeChamada(Origem("LimpaTela"), [&] {
        painel.Limpa();
        for (ui::ComboBox* c : {&cbo_estoque, &cbo_filtro, &cbo_secundarioOutros, &cbo_Outros, &cbo_venda})
            if (c->ListCount() > 0) c->SetListIndex(0);
        // Written as bare digits on purpose of being read back: PreencheRepresenta turns this
        // caption into a number again, and a thousands mark would spoil that.
        spn_totalprodcadastrados.SetCaption(std::to_string(Controlador().ObtemTotalProdutosCadastrados()));
    });
}

// Covers the panels that describe one product, on the "Estoque" and "Custo/Vendas" tabs. The
// totals on "Geral" describe the whole search and are kept while the user moves between rows.
void frm_analise_compras::LimpaTotalizadores() {
    ProtegeChamada(Origem("LimpaTotalizadores"), [&] {
        for (ui::Panel* p : {&spn_qtd_reserva, &spn_qtd_transito, &spn_excesso_falta, &spn_curva_abc,
                             &spn_ponto_pedido, &spn_contribuicao, &spn_venda_periodo, &spn_estoque_financeiro,
                             &spn_custo, &spn_custo_medio, &spn_marckup_varejo, &spn_marckup_atacado,
                             &spn_preco_sugerido, &spn_precovarejo, &spn_precoatacado})
            p->SetCaption("");
    });
}

void frm_analise_compras::Pesquisar() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        auto& dto = *Requisicao();
        // The request outlives each search, and PreencheDtoTela sets a secondary condition only
        // when its row has one, so last time's conditions would otherwise still apply. Condicao
        // also needs it because PesquisaSaidas leaves a single-product filter there.
        dto.Condicao.reset();
        dto.CondicaoAuxiliar(nullptr);
        dto.CondicaoComplementar(nullptr);
        dto.CondicaoOutros(nullptr);
        // The request is written before anything is cleared: a step that
        // failed (reported) ends the search, and the grid keeps the last
        // result with the products it shows, instead of a search run with
        // the previous search's later filters.
        if (!PreencheFiltroPrincipal() || !PreencheDtoTela()) return;
        // The rows go before the products, so that no row is left whose code can no longer be
        // found in the request.
        grdprodutos.RemoveAllRows();
        dto.Produtos(nullptr);
        LimpaTotalizadores();
        // A copy of the pointer, not of the request: what the controller writes into the object is
        // what PreencheGridOCX reads through Requisicao().
        auto pedido = Requisicao();
        Controlador().PesquisaProdutos(pedido);
        // Fills the count of products found, which PreencheRepresenta then reads from its panel;
        // the two calls cannot change places.
        PreencheGridOCX();
        PreencheRepresenta();
    });
}

bool frm_analise_compras::PreencheFiltroPrincipal() {
    return ProtegeChamada(Origem("PreencheFiltroPrincipal"), false, [&] {
        auto& dto = *Requisicao();
        // Cleared on every search because the request is reused. After a search by group, one by
        // brand would otherwise still carry PesquisaPorGrupo.
        dto.PesquisaPorGrupo = false;
        dto.PesquisaPorFornecedor = false;
        dto.PesquisaPorFabricante = false;
        dto.Condicao = painel.ObtenhaFiltroPrincipal(painel.ColunaSelecionada());
        // No condition means it could not be built, and that ends the search. An empty list is
        // different: it gives an empty condition, and the search goes on without restricting the
        // main column.
        if (!dto.Condicao) return false;
        // A typed supplier's product code sets the same flag as a chosen supplier. Product, brand,
        // reference, model and the two locations leave all three flags false and rely on the
        // condition alone.
        switch (painel.TipoSelecionado()) {
            case cPainelSelecaoProdutos::PorGrupo: dto.PesquisaPorGrupo = true; break;
            case cPainelSelecaoProdutos::PorFornecedor:
            case cPainelSelecaoProdutos::PorCodProdFornecedor: dto.PesquisaPorFornecedor = true; break;
            case cPainelSelecaoProdutos::PorFabricante: dto.PesquisaPorFabricante = true; break;
            default: break;
        }
        return true;
    });
}

bool frm_analise_compras::PreencheDtoTela() {
    return ProtegeChamada(Origem("PreencheDtoTela"), false, [&] {
        auto& dto = *Requisicao();
        // A combo with nothing selected reports -1, which as uint8_t would become 255; it counts
        // as the first item, 0.
        auto posicao = [](const ui::ComboBox& c) { return static_cast<uint8_t>(std::max(c.ListIndex(), 0)); };
        dto.ProdutosAtivos = chk_apenas_ativo.IsChecked();
        dto.ProdutosEstoque = chk_pd_estoque.IsChecked();
        dto.ProdutosComSugestao = chk_apenas_sugestao.IsChecked();
        dto.ItensAbaixoEstoque = chk_est_abaixo.IsChecked();
        // The three numbers are read whether or not their check box is ticked, so a refused number
        // stops the search either way. They are stored only after all three have been accepted.
        const auto diasEstoque = NumeroDaCaixa<int16_t>(txt_dias_est_abaixo, "Dias de estoque abaixo");
        if (!diasEstoque) return false;
        const auto ultimosDias = NumeroDaCaixa<int16_t>(txt_ultimos_dias, "Dias de movimentação");
        if (!ultimosDias) return false;
        const auto giro = NumeroDaCaixa<int32_t>(txt_vezes_giro, "Giro acima de");
        if (!giro) return false;
        dto.QtdeDiasEstoque = *diasEstoque;
        dto.ApenasComGiro = chk_comgiro.IsChecked();
        dto.AnaliseVendas = chk_movimento.IsChecked();
        dto.ComboFiltroMovimentacao = posicao(cbo_venda);
        dto.ValorDiasMovimentacao = *ultimosDias;
        dto.AnaliseEstoque = chk_estoque.IsChecked();
        dto.FaltaOuExcesso = posicao(cbo_estoque);
        dto.FiltroAdicional = posicao(cbo_filtro);
        dto.FiltroOutro = posicao(cbo_secundarioOutros);
        dto.FiltroComplementar = posicao(cbo_Outros);
        // Each secondary row: the column of its kind contains its text, in
        // capitals and matched literally; a row without text (the builder's
        // empty condition), or of a location kind, restricts nothing.
        auto secundaria = [](uint8_t tipo, const ui::TextBox& caixa) -> std::shared_ptr<cCondicao> {
            // The size test comes before the array is indexed: it holds nine columns, so kinds 9
            // and 10 stop here. Empty text stops here only for the first kind; for the others the
            // builder receives the empty text.
            if ((caixa.Text().empty() && tipo == 0) || tipo >= std::size(kColunasSecundarias)) return nullptr;
            auto c = cColecaoMetaDados::CondicaoFixa(kColunasSecundarias[tipo], cCondicao::Operador::Contem,
                                                     cCondicao::Comparacao::Texto, caixa.Text());
            // A condition that could not be built must not pass for an absent one, or the search
            // would run wider than the user asked. Raising makes the whole method fail and
            // Pesquisar stop.
            if (!c) rt::Raise(rt::errnum::InvalidProcedureCall);
            return c;
        };
        // Mind the crossed names: CondicaoAuxiliar comes from txt_condicaoAdicional, while
        // txt_condicaoAuxiliar, beside cbo_Outros, ends up in CondicaoComplementar. Each is set
        // only when present, which relies on Pesquisar having emptied all three.
        if (auto c = secundaria(dto.FiltroAdicional, txt_condicaoAdicional)) dto.CondicaoAuxiliar(c);
        if (auto c = secundaria(dto.FiltroOutro, txt_condicaoOutros)) dto.CondicaoOutros(c);
        if (auto c = secundaria(dto.FiltroComplementar, txt_condicaoAuxiliar)) dto.CondicaoComplementar(c);
        dto.ProdutosComGiro = chk_giro_qtd.IsChecked();
        dto.ValorGiro = *giro;
        dto.ProdutosCurvaABC = chk_curva_abc.IsChecked();
        dto.ValorCurvaABC = txt_curva.Text();
        dto.ProdutosPontoPedidoAlcancado = chk_Apenascompontopedido.IsChecked();
        return true;
    });
}

void frm_analise_compras::FormaGridProdutos() {
    ProtegeChamada(Origem("FormaGridProdutos"), [&] {
        auto& g = grdprodutos;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.ClearColumns();
        for (const ColunaProduto& c : kColunas) {
            // The number returned by AddColumn is used for the settings that follow, so they stay
            // with their column if the list grows.
            const int n = g.AddColumn(c.chave, c.titulo, c.largura, c.alinhamento);
            g.SetColumnHeaderAlignment(n, A::Left);
            g.SetColumnSortType(n, c.numerica ? ui::SortType::Numeric : ui::SortType::Text);
        }
        // Holds each row's sequence number from PreencheGridOCX and is not meant for the user.
        g.SetColumnVisible(cID, false);
        g.SetRedraw(true);
    });
}

void frm_analise_compras::PreencheGridOCX() {
    ProtegeChamada(Origem("PreencheGridOCX"), [&] {
        auto& g = grdprodutos;
        mdl_migrado::PropriedadesGridPesquisa(g);
        // Grouping chosen on the previous result is dropped before the new rows arrive.
        g.ClearGrouping();
        g.RemoveAllRows();
        const std::string estoque = parametros_ ? parametros_->FormatoDecimalEstoque : std::string();
        const std::string venda = parametros_ ? parametros_->FormatoDecimalVenda : std::string();
        const std::string custo = parametros_ ? parametros_->FormatoDecimalCusto : std::string();
        // The formats are set on every search from the store's parameters. The range takes in the
        // cost and the two prices in columns 9 to 11 as well as the quantities.
        for (int c = cEstoque; c <= cQtdeExcFalta; ++c) g.SetColumnFormat(c, estoque);
        g.SetColumnFormat(cVendaPeriodo, venda);
        g.SetColumnFormat(cPrecoSugerido, venda);
        g.SetColumnFormat(cCustoMedio, custo);
        g.SetColumnFormat(cValorEstoque, custo);
        // With no descriptions loaded, an empty collection stands in, so that each lookup below
        // finds nothing and the tax cell stays blank.
        auto descricoes = tributacao_ ? tributacao_->DescricaoTrib() : std::make_shared<rt::Collection>();
        int32_t linha = 1;
        double sugerido = 0;
        for (const auto& elemento : *Requisicao()->Produtos()) {
            auto p = elemento.AsObject<cDPProduto>();
            // An element that is not a product gets no row and is not counted in the total either.
            if (!p) continue;
            auto d = p->DadosProduto();
            auto e = p->DPEstoque();
            std::string codigoFornecedor;
            auto fornecedores = p->colFornecedor();
            // Collections count from 1, so the first supplier is item 1. A product without
            // suppliers keeps an empty code.
            if (fornecedores->Count() > 0) {
                if (auto f = fornecedores->ItemAs<cDPfornecedor>(rt::Variant(1))) codigoFornecedor = f->CodigoProduto;
            }
            const std::string chave = std::to_string(p->CodTributacao);
            const std::string tributacao =
                descricoes->Exists(chave) ? rt::CStr(descricoes->Item(rt::Variant(chave))) : std::string();
            // One cell for each entry of kColunas, in the same order. The twenty-seventh, the
            // stock value, is worked out here as quantity times normal cost: 10 units at 2,50 give
            // 25. PreencheRodape repeats that sum for the footer, so a change to one belongs in
            // both.
            const rt::Variant celulas[] = {
                rt::Variant(std::string()),
                rt::Variant(p->Codigo),
                rt::Variant(codigoFornecedor),
                rt::Variant(p->Referencia),
                rt::Variant(p->Descricao),
                rt::Variant(p->DPUnidade()->Unidade),
                rt::Variant(e->Quantidade),
                rt::Variant(d->CoberturaEstoque),
                rt::Variant(p->PrecoCusto),
                rt::Variant(p->PrecoVarejo),
                rt::Variant(p->PrecoAtacado),
                rt::Variant(d->EstoqueMaximo),
                rt::Variant(d->EstoqueMinimo),
                rt::Variant(d->QtdeSugestao),
                rt::Variant(d->QuantidadePedida),
                rt::Variant(e->QuantidadeReserva),
                rt::Variant(e->QuantidadeTransito),
                rt::Variant(e->QuantidadeProducao),
                rt::Variant(e->QuantidadeExecessoFalta),
                rt::Variant(d->CurvaABC),
                rt::Variant(d->GiroPeriodo),
                rt::Variant(d->PontoPedido),
                rt::Variant(d->MargemContribuicao),
                rt::Variant(d->VendaPeriodo),
                rt::Variant(d->PrecoSugerido),
                rt::Variant(d->CustoMedio),
                rt::Variant(e->Quantidade * d->CustoNormal),
                rt::Variant(p->MarckupVarejo),
                rt::Variant(p->MarckupAtacado),
                rt::Variant(p->CodigoNCM),
                rt::Variant(tributacao),
                rt::Variant(linha),
            };
            const int r = g.AddRow();
            int coluna = g.ColBase();
            // Cells are placed by position alone, starting at the grid's first column; nothing
            // checks them against the column keys.
            for (const rt::Variant& v : celulas) g.SetCellValue(r, coluna++, v);
            ++linha;
            sugerido += d->QtdeSugestao.ToDouble();
        }
        spTotalQtdSugerida.SetCaption(rt::CStr(rt::Variant(sugerido)));
        // The counter starts at 1 and is raised after each row, so it ends one above the number of
        // rows: three products leave it at 4 and show 3.
        spn_totalprodpesquisados.SetCaption(std::to_string(linha - 1));
        g.SetRedraw(true);
        if (g.DataRowCount() > 0) {
            g.SetSelectedRow(g.RowBase());
            // Focus is moved only while the form is visible and the grid can take it, since a
            // search may also run while the screen is still being activated.
            if (Visible() && mdl_migrado::ComponentePodeReceberFoco(g)) g.SetFocus();
        }
    });
}

void frm_analise_compras::PreencheRepresenta() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        // Val expects plain digits with a point as the decimal mark, and std::to_string writes
        // both captions that way. Grouped as "12.345", a total would be read as a little over
        // twelve.
        const double cadastrados = rt::Val(spn_totalprodcadastrados.Caption());
        const double pesquisados = rt::Val(spn_totalprodpesquisados.Caption());
        // No registered product: nothing to be a share of.
        const double parte = cadastrados > 0 ? pesquisados / cadastrados * 100 : 0;
        spn_representa.SetCaption(rt::Format(rt::Variant(parte), kFormatoFixo));
    });
}

std::string frm_analise_compras::CodigoSelecionado() const {
    const int linha = grdprodutos.SelectedRow();
    // A group heading can be selected like a row but stands for no product, so it gives an empty
    // code, which the callers test for.
    if (!grdprodutos.IsDataRow(linha) || grdprodutos.RowIsGroup(linha)) return {};
    // Read by column key, so it does not depend on the column's position. The trimmed text is used
    // as the key into the request's products and the order's items.
    return rt::Trim(grdprodutos.CellText(linha, "Código"));
}

void frm_analise_compras::grdprodutos_SelectionChange() {
    ProtegeChamada(Origem("grdprodutos_SelectionChange"), [&] {
        // Moving onto a group heading keeps the figures of the product selected before.
        if (CodigoSelecionado().empty()) return;
        // The panels are blanked first because PreencheRodape returns early when the code is not
        // among the products, and the previous product's figures would then stand under the new
        // row.
        LimpaTotalizadores();
        PreencheRodape();
        PesquisaSaidas();
    });
}

void frm_analise_compras::PreencheRodape() {
    ProtegeChamada(Origem("PreencheRodape"), [&] {
        auto produtos = Requisicao()->Produtos();
        const std::string codigo = CodigoSelecionado();
        if (!produtos->Exists(codigo)) return;
        // The product is found by its code and not by the row's number, so sorting or grouping the
        // grid cannot pair a row with another product's figures.
        auto p = produtos->ItemAs<cDPProduto>(rt::Variant(codigo));
        auto d = p->DadosProduto();
        auto e = p->DPEstoque();
        spn_qtd_reserva.SetCaption(Simples(e->QuantidadeReserva));
        spn_qtd_transito.SetCaption(Simples(e->QuantidadeTransito));
        spn_excesso_falta.SetCaption(Simples(e->QuantidadeExecessoFalta));
        spn_curva_abc.SetCaption(d->CurvaABC);
        spn_ponto_pedido.SetCaption(Simples(d->PontoPedido));
        spn_contribuicao.SetCaption(Simples(d->MargemContribuicao));
        spn_venda_periodo.SetCaption(Simples(d->VendaPeriodo));
        spn_estoque_financeiro.SetCaption(Simples(e->Quantidade * d->CustoNormal));
        spn_custo.SetCaption(Simples(d->CustoNormal));
        spn_custo_medio.SetCaption(Simples(d->CustoMedio));
        spn_marckup_varejo.SetCaption(Simples(p->MarckupVarejo));
        spn_marckup_atacado.SetCaption(Simples(p->MarckupAtacado));
        spn_preco_sugerido.SetCaption(Simples(d->PrecoSugerido));
        spn_precovarejo.SetCaption(Simples(p->PrecoVarejo));
        spn_precoatacado.SetCaption(Simples(p->PrecoAtacado));
    });
}

void frm_analise_compras::PesquisaSaidas() {
    ProtegeChamada(Origem("PesquisaSaidas"), [&] {
        auto dto = Requisicao();
        // Removes the months of the product selected before. The query borrows the search's own
        // request and also replaces its main condition, which is harmless to the result shown
        // because Pesquisar rebuilds that condition each time.
        dto->colGeral(nullptr);
        dto->Condicao = cColecaoMetaDados::CondicaoFixa("PD.codigo", cCondicao::Operador::Igual,
                                                        cCondicao::Comparacao::Texto, CodigoSelecionado());
        // Cleared before the query, so that a product without movement leaves an empty grid
        // instead of its predecessor's months.
        grdSaidas.ClearColumns();
        if (Controlador().RetornaValorVendaMesAno(dto)) {
            // Columns first, then cells: both methods walk the same collection, and the second
            // writes by column position.
            FormaGridSaidas();
            PreencheGridSaidas(dto);
        }
    });
}

void frm_analise_compras::FormaGridSaidas() {
    ProtegeChamada(Origem("FormaGridSaidas"), [&] {
        auto& g = grdSaidas;
        g.ClearColumns();
        mdl_migrado::PropriedadesGridPesquisa(g);
        // The first column carries the row names, "VENDAS" and "ENTRADAS"; the months begin in the
        // second.
        g.AddColumn("", "", 100);
        for (const auto& elemento : *Requisicao()->colGeral()) {
            auto nota = elemento.AsObject<cDPNotasFiscais>();
            if (!nota) continue;
            // Month and year without padding, so a note issued in March is headed by 3, a slash
            // and the year.
            const std::string titulo =
                std::to_string(rt::Month(nota->DataEmissao)) + "/" + std::to_string(rt::Year(nota->DataEmissao));
            const int n = g.AddColumn("", titulo, 65, A::Right);
            g.SetColumnHeaderAlignment(n, A::Left);
            g.SetColumnFormat(n, kFormatoFixo);
        }
        const int id = g.AddColumn("ID", "");
        g.SetColumnVisible(id, false);
    });
}

void frm_analise_compras::PreencheGridSaidas(std::shared_ptr<dtoTelaAnaliseCompras>& dto) {
    ProtegeChamada(Origem("PreencheGridSaidas"), [&] {
        auto& g = grdSaidas;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.RemoveAllRows();
        const int vendas = g.AddRow();
        const int entradas = g.AddRow();
        const int rotulo = g.ColBase();
        g.SetCellText(vendas, rotulo, "VENDAS");
        g.SetCellText(entradas, rotulo, "ENTRADAS");
        for (int linha : {vendas, entradas}) {
            g.SetCellFont(linha, rotulo, "Tahoma", 9, true);
            g.SetCellAlignment(linha, rotulo, A::Left);
        }
        // Starts just after the label column and moves on only for elements that are notes,
        // exactly as FormaGridSaidas skipped the others. If the two loops skipped differently, the
        // figures would stand under the wrong month.
        int coluna = rotulo + 1;
        for (const auto& elemento : *dto->colGeral()) {
            auto nota = elemento.AsObject<cDPNotasFiscais>();
            if (!nota) continue;
            // In this query's result a note stands for a month rather than a document: TotalNota
            // holds the sales and TotalProdutos the entries.
            g.SetCellValue(vendas, coluna, rt::Variant(nota->TotalNota));
            g.SetCellValue(entradas, coluna, rt::Variant(nota->TotalProdutos));
            ++coluna;
        }
        g.SetRedraw(true);
    });
}

void frm_analise_compras::DisparaConsultaEspecifica() {
    ProtegeChamada(Origem("DisparaConsultaEspecifica"), [&] {
        auto& dto = *Requisicao();
        auto itens = dto.DPMovimentacao()->ItemMovimentacao();
        // An item missing under the code ends here, before the search.
        auto item = itens->ItemAs<cDPItemMovimentacao>(rt::Variant(dto.CodProdutoConsRapida));
        auto produto = item->cDPProduto();
        // Takes the place of whatever the panel listed and counts as an entry of the product kind,
        // which LimpaTela has just selected in Ativa.
        painel.SubstituiPorEntrada(produto->Codigo, produto->Descricao);
        Pesquisar();
        // Forgotten once the search has been run, so that a later F7 gives a cleared screen and
        // does not repeat the quick analysis. When the item is missing this line is not reached
        // and the code stays.
        dto.CodProdutoConsRapida.clear();
    });
}

std::string frm_analise_compras::DescricaoSelecionada() const {
    const int linha = grdprodutos.SelectedRow();
    // The same test as in CodigoSelecionado, so a code and a description taken one after the other
    // belong to the same row.
    if (!grdprodutos.IsDataRow(linha) || grdprodutos.RowIsGroup(linha)) return {};
    return grdprodutos.CellText(linha, "Descrição");
}

namespace {

// The detail screen of the kind, modal, placed at the given top edge (none:
// where it is), given what it receives, then let go.
template <class Face, class Preenche>
void MostraDetalhe(const char* formulario, std::optional<int> topo, Preenche preenche) {
    auto t = telas_movimento::AtualComo<Face>(formulario);
    if (!t) {
        cTelaConsultaFamilia::TelaIndisponivel(formulario);
        return;
    }
    // Runs before Show because the detail screens read what they are given while loading or on
    // their first activation; anything set later would come too late.
    preenche(*t);
    // Only the top edge changes; the screen keeps its own left edge and size.
    if (topo) t->Move(t->Left(), *topo, t->Width(), t->Height());
    t->Show(ui::Modality::Modal);
    // The local pointer keeps the screen alive until this point, after the modal Show has
    // returned.
    telas_movimento::Solta(formulario, t.get());
}

// An order item to edit: the same product and movement, its own tax
// figures, transport amounts, entry calculation and order state, so that
// what the dialog does to the copy leaves the order's item as it was.
std::shared_ptr<cDPItemMovimentacao> CopiaParaEdicao(const cDPItemMovimentacao& item) {
    auto copia = std::make_shared<cDPItemMovimentacao>(item);
    // The four parts are replaced by copies one by one, as a plain copy of the item could go on
    // sharing them with the order. Each getter has to give an object, because it is dereferenced.
    // The product is left shared.
    copia->Tributo(std::make_shared<rt::Collection>(*item.Tributo()));
    copia->DPTransportes(std::make_shared<cDPTransportes>(*item.DPTransportes()));
    copia->DPItemMovEntrada(std::make_shared<cDPItemMovimentoEntrada>(*item.DPItemMovEntrada()));
    copia->DPItemPedidoCompra(std::make_shared<cDPItemPedidoCompra>(*item.DPItemPedidoCompra()));
    return copia;
}

}  // namespace

void frm_analise_compras::grdprodutos_KeyDown(int KeyCode) {
    ProtegeChamada(Origem("grdprodutos_KeyDown"), [&] {
        // Leaves early for other keys, so that moving through the grid with the arrows does not
        // read the selected row here.
        if (KeyCode != ui::vbKeyF2 && KeyCode != ui::vbKeyF3 && KeyCode != ui::vbKeyF4 && KeyCode != ui::vbKeyF6)
            return;
        const std::string codigo = CodigoSelecionado();
        if (codigo.empty()) return;
        const std::string descricao = DescricaoSelecionada();
        // The grid's height serves as the top edge for the history and the pending orders: 3840 as
        // the constructor lays it out.
        const int topo = grdprodutos.Height();
        switch (KeyCode) {
            case ui::vbKeyF2:
                MostraDetalhe<face::frm_dadoscompraproduto>(kHistorico, topo, [&](face::frm_dadoscompraproduto& t) {
                    t.lbl_descricao.SetCaption(codigo + " - " + descricao);
                    // The detail screen gets a request of its own, so the condition written into
                    // it does not disturb this screen's search or its order.
                    if (!t.dtoTelaCompras) t.dtoTelaCompras = std::make_shared<dtoTelaAnaliseCompras>();
                    t.dtoTelaCompras->Condicao = cColecaoMetaDados::CondicaoFixa(
                        "MN.codigo_do_produto", cCondicao::Operador::Igual, cCondicao::Comparacao::Texto, codigo);
                });
                break;
            case ui::vbKeyF3:
                MostraDetalhe<face::frm_consultapedidoscompraemaberto>(
                    kPendentes, topo, [&](face::frm_consultapedidoscompraemaberto& t) {
                        // The company first: the screen reads its parameters when it loads.
                        if (!t.dtoTelaAnalise) t.dtoTelaAnalise = std::make_shared<dtoTelaAnaliseCompras>();
                        t.dtoTelaAnalise->DPMovimentacao()->Empresa(Requisicao()->DPMovimentacao()->Empresa());
                        t.lbl_descricao.SetCaption(codigo + " - " + descricao);
                        t.dtoTelaAnalise->Condicao = cColecaoMetaDados::CondicaoFixa(
                            "IM.fk_produto", cCondicao::Operador::Igual, cCondicao::Comparacao::Texto, codigo);
                    });
                break;
            case ui::vbKeyF4:
                MostraDetalhe<face::frm_loteporproduto>(kLotes, std::nullopt, [&](face::frm_loteporproduto& t) {
                    // This screen takes the bare code instead of a condition, and its heading
                    // shows the description without the code.
                    t.strCodProduto = codigo;
                    t.lbl_descricao.SetCaption(descricao);
                });
                break;
            // Only F6 can arrive here, since the test at the top has turned away every key but the
            // four.
            default:
                MostraDetalhe<face::frm_fabforndosprodutos>(kFornecedores, std::nullopt,
                                                            [&](face::frm_fabforndosprodutos& t) {
                                                                if (!t.DPProduto) t.DPProduto = std::make_shared<cDPProduto>();
                                                                t.DPProduto->Codigo = codigo;
                                                                t.DPProduto->Descricao = descricao;
                                                                // Without a loaded store the company goes over as 0.
                                                                t.DPProduto->Empresa = empresa_ ? empresa_->Codigo : 0;
                                                            });
                break;
        }
    });
}

// The dialog edits a copy of the order item; only a confirmation puts the
// copy into the order (at its end), a quantity of 0 or less takes the
// product out, anything else leaves the order as it was.
void frm_analise_compras::ChamaTelaLancamento(const std::string& codigo) {
    ProtegeChamada(Origem("ChamaTelaLancamento"), [&] {
        auto mov = Requisicao()->DPMovimentacao();
        auto itens = mov->ItemMovimentacao();
        std::shared_ptr<cDPItemMovimentacao> copia;
        if (itens->Exists(codigo)) {
            // A product already in the order is opened with its present quantities and figures,
            // not as a new entry.
            copia = CopiaParaEdicao(*itens->ItemAs<cDPItemMovimentacao>(rt::Variant(codigo)));
        } else {
            auto produtos = Requisicao()->Produtos();
            copia = std::make_shared<cDPItemMovimentacao>();
            // A new item takes its product from the last search. If the code is no longer there,
            // the dialog receives an item to which no product was assigned.
            if (produtos->Exists(codigo)) copia->cDPProduto(produtos->ItemAs<cDPProduto>(rt::Variant(codigo)));
        }
        // Set for both cases: a new item has no movement yet, and a copied one is tied to the
        // current one again.
        copia->Movimentacao(mov);
        auto dialogo = telas_movimento::AtualComo<face::frm_movimento_dados_produto>(kDialogo);
        if (!dialogo) {
            cTelaConsultaFamilia::TelaIndisponivel(kDialogo);
            return;
        }
        // A dialog left without OK puts back what it changed of the copy's
        // product (its cost), an object the order shares.
        dialogo->dtoTelaLanc->ItemMovimento = copia;
        dialogo->Show(ui::Modality::Modal);
        // The answer is taken from the dialog before it is released.
        const bool confirmado = dialogo->bolConfirmado;
        telas_movimento::Solta(kDialogo, dialogo.get());
        if (!confirmado) return;
        // The old item has to leave before the copy enters, because items are found by product
        // code and one code must not stand for two. Changing 5 to 8 removes the old item and
        // appends the copy with 8; confirming 0 only removes it, and a new item confirmed with 0
        // changes nothing.
        if (itens->Exists(codigo)) itens->Remove(rt::Variant(codigo));
        if (copia->Quantidade > rt::Currency()) mov->AdicioneItemMovimentacao(copia);
    });
}

/*
 * Searches purchase orders by filters, lists them with the items of the selected one, and lets the
 * user open, authorise, confirm, close, cancel or print them. cmdPEsquisar_Click copies the
 * filters into requisicao_, the controller searches with it, and PreencheGridPedidos lists the
 * orders found in its colGeral. Selecting a row makes that order pedido_ and loads its items on
 * demand. The status buttons act on pedido_ and, when the controller reports success, repeat the
 * search, whereas opening and printing take the number from the grid row. Form_Load must run
 * first, as it creates the shared objects and loads the company and parameters.
 */
#include <screens/movement/compras/frm_manutencao_pedidos_compras.h>

#include <screens/movement/FacesTelas.h>
#include <screens/movement/TelasMovimento.h>
#include <screens/registration/consultas/cTelaConsultaFamilia.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/compras/cCtrlManutencaoPedidosCompra.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdRelatorios.h>
#include <domain/compras/dtoTelaManutencaoPedidosCompras.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/pessoas/cDPfornecedor.h>

#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <functional>
#include <utility>

HOLVEX_REGISTRA_TELA(frm_manutencao_pedidos_compras);

namespace {

constexpr const char* kFormatoValor = "###,###,##0.00";
constexpr const char* kFormatoData = "dd/mm/yyyy";

// The orders list's columns, from 1.
enum ColunaPedido { cAut = 1, cStatus, cNumero, cEmissao, cFornecedor, cValor, cRestante, cForma, cTransportadora,
                    cPrevisao };
// Follows the order of the AddColumn calls in FormaGridProdutos, where iEmbalagem to iAtendida are
// added by one loop.
enum ColunaItem { iCodigo = 1, iDescricao, iUnidade, iEmbalagem, iQuantidade, iAtendida, iValor, iStatus };

// A value that cannot be had leaves its cell empty and the row goes on.
void Celula(ui::Grid& grade, int linha, int coluna, const std::function<rt::Variant()>& valor) {
    // The value comes as a function so that its whole chain of getters runs inside this try.
    // Passed as a ready value it would be worked out before the call, and an order without a
    // supplier would end the fill instead of leaving one blank cell.
    try {
        grade.SetCellValue(linha, coluna, valor());
    } catch (const rt::Error& e) {
        // Only the errors of an absent or unusable value are absorbed. Any other goes on to the
        // ProtegeChamada of the method filling the grid and stops that fill.
        if (e.Number() != rt::errnum::TypeMismatch && e.Number() != rt::errnum::InvalidUseOfNull &&
            e.Number() != rt::errnum::ObjectNotSet)
            throw;
    }
}

// A default-constructed date means "no date" and gives an empty cell instead of the type's zero
// date.
rt::Variant DataOuVazio(const rt::Date& data) { return data == rt::Date() ? rt::Variant() : rt::Variant(data); }

}  // namespace

frm_manutencao_pedidos_compras::frm_manutencao_pedidos_compras()
    : Form("frm_manutencao_pedidos_compras", "Holvex") {
    SetCaption("Manutenção Pedidos de Compras");
    // Lets Form_KeyDown see Enter and Esc before the control with the focus does; the filter chain
    // depends on it.
    SetKeyPreview(true);
    // The casts give the braced list a single element type, without which the loop would not
    // compile for controls of different classes.
    for (ui::ComboBox* c : {static_cast<ui::ComboBox*>(&cbo_status), static_cast<ui::ComboBox*>(&cbo_campo),
                            static_cast<ui::ComboBox*>(&cbo_criterio), static_cast<ui::ComboBox*>(&cbo_tipodedatas)}) {
        c->SetLibrary(ui::ControlLibrary::Suite);
        c->SetStyle(ui::ComboStyle::DropDownList);
    }
    for (ui::DateBox* d : {&dt_DataInicial, &dt_DataFinal}) d->SetLibrary(ui::ControlLibrary::Suite);
    for (ui::Grid* g : {&grdpedidos, &grdprodutos}) g->SetLibrary(ui::ControlLibrary::Suite);

    lblStatus.SetCaption("Status");
    lblCampo.SetCaption("Campo");
    lblCriterio.SetCaption("Critério");
    lblCondicao.SetCaption("Condição");
    lblTipoData.SetCaption("Tipo de Data");
    lblDataInicial.SetCaption("Data Inicial");
    lblDataFinal.SetCaption("Data Final");
    cmdPEsquisar.SetCaption("Pesquisar");
    lblLegenda.SetCaption("- Autorizado");
    lblLegendaNaoAutorizado.SetCaption("- Não Autorizado");
    picAutorizado.SetPictureKey("AUTORIZADO");
    picNaoAutorizado.SetPictureKey("NAOAUTORIZADO");
    ubInserir.SetCaption("Inserir");
    ubAlterar.SetCaption("Alterar");
    ubAutorizar.SetCaption("Autorizar");
    ubConfirmar.SetCaption("Confirmação");
    ubFecha.SetCaption("Fecha Pedido");
    ubCancelar.SetCaption("Cancelar");
    USButton1.SetCaption("Imprimir");
    ubSair.SetCaption("Sair");
    // PreencheGridPedidos looks these keys up by name to get the icon indexes, so a key changed
    // here must change there too.
    imgIcones.Add("AUTORIZADO");
    imgIcones.Add("NAOAUTORIZADO");

    // The filter line, then the two lists and the button row.
    lblStatus.Move(120, 120, 1500, 225);
    cbo_status.Move(120, 360, 1500, 315);
    lblCampo.Move(1740, 120, 2200, 225);
    cbo_campo.Move(1740, 360, 2200, 315);
    lblCriterio.Move(4060, 120, 1600, 225);
    cbo_criterio.Move(4060, 360, 1600, 315);
    lblCondicao.Move(5780, 120, 3000, 225);
    txt_condicao.Move(5780, 360, 3000, 315);
    lblTipoData.Move(8900, 120, 1700, 225);
    cbo_tipodedatas.Move(8900, 360, 1700, 315);
    lblDataInicial.Move(10720, 120, 1300, 225);
    dt_DataInicial.Move(10720, 360, 1300, 315);
    lblDataFinal.Move(12140, 120, 1300, 225);
    dt_DataFinal.Move(12140, 360, 1300, 315);
    cmdPEsquisar.Move(13560, 300, 1300, 420);
    grdpedidos.Move(120, 840, 14740, 4200);
    grdprodutos.Move(120, 5160, 14740, 2400);
    picAutorizado.Move(120, 7680, 240, 240);
    picNaoAutorizado.Move(2520, 7680, 240, 240);
    lblLegenda.Move(420, 7700, 1980, 225);
    lblLegendaNaoAutorizado.Move(2820, 7700, 2000, 225);
    int esquerda = 120;
    for (ui::CommandButton* b :
         {&ubInserir, &ubAlterar, &ubAutorizar, &ubConfirmar, &ubFecha, &ubCancelar, &USButton1, &ubSair}) {
        b->Move(esquerda, 8040, 1700, 420);
        // A step of 1820 for buttons 1700 wide leaves gaps of 120. The eighth starts at 120 + 7 x
        // 1820 = 12860 and ends at 14560, inside the form's 15100; a ninth would not fit.
        esquerda += 1820;
    }
    Move(0, 0, 15100, 9000);

    cmdPEsquisar.Click = [this] { cmdPEsquisar_Click(); };
    grdpedidos.SelectionChange = [this](int, int) { grdpedidos_SelectionChange(); };
    grdpedidos.DblClick = [this] { AbreSelecionado(); };
    grdpedidos.ColumnClick = [this](int coluna) { mdl_migrado::OrdenaColunaPesquisa(coluna, grdpedidos); };
    ubAlterar.Click = [this] { AbreSelecionado(); };
    // Zero stands for no listed order; AbreSelecionado never passes it on, because it returns for
    // numbers below 1.
    ubInserir.Click = [this] { ChamaTelaPedidoMercadoria(0); };
    // The four status buttons share MudaSituacao, which receives the action as a pointer to member
    // and decides whether to search again.
    ubAutorizar.Click = [this] { MudaSituacao(&frm_manutencao_pedidos_compras::Autoriza); };
    ubConfirmar.Click = [this] { MudaSituacao(&frm_manutencao_pedidos_compras::Confirma); };
    ubFecha.Click = [this] { MudaSituacao(&frm_manutencao_pedidos_compras::Fecha); };
    ubCancelar.Click = [this] { MudaSituacao(&frm_manutencao_pedidos_compras::Cancela); };
    USButton1.Click = [this] { Imprime(); };
    ubSair.Click = [this] { Unload(); };
    dt_DataInicial.LostFocus = [this] { CompletaAno(dt_DataInicial); };
    dt_DataFinal.LostFocus = [this] { CompletaAno(dt_DataFinal); };
}

frm_manutencao_pedidos_compras::~frm_manutencao_pedidos_compras() = default;

std::string frm_manutencao_pedidos_compras::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// Created at first use and dropped on unload, so callers must go through this method and not
// through ctrl_, which may be null.
cCtrlManutencaoPedidosCompra& frm_manutencao_pedidos_compras::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlManutencaoPedidosCompra>();
    return *ctrl_;
}

// The order matters. requisicao_ must exist before PreencheDtoTela writes the company into it, and
// the parameters that PreencheDtoTela loads are read by FormaGridProdutos for its decimal formats
// and by the last line here.
void frm_manutencao_pedidos_compras::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        pedido_ = std::make_shared<cDPPedidoCompra>();
        requisicao_ = std::make_shared<dtoTelaManutencaoPedidosCompras>();
        PreencheDtoTela();
        PreencheComboStatusPedidoCompras();
        mdl_migrado::PreencheCriteriosTelaPesquisa(*this, "cbo_criterio");
        PreencheComboPesquisa();
        PreencheComboData();
        FormaGridPedidos();
        FormaGridProdutos();
        dt_DataInicial.SetValue(rt::Variant(rt::Today()));
        dt_DataFinal.SetValue(rt::Variant(rt::Today()));
        // Authorising stays off both when the setting is 0 and when the parameters could not be
        // loaded.
        if (!parametros_ || parametros_->UtilizaAutorizaPedCompra == 0) ubAutorizar.SetEnabled(false);
    });
}

void frm_manutencao_pedidos_compras::Form_Unload(int&) {
    requisicao_.reset();
    campos_.reset();
    metaDados_.clear();
    parametros_.reset();
    ctrl_.reset();
    // The next opening builds a fresh screen.
    telas_movimento::Solta(FormName(), this);
}

// The parameters are loaded for a company, so without one parametros_ stays null and requisicao_
// keeps its default company. Code that reads parametros_ has to allow for null.
void frm_manutencao_pedidos_compras::PreencheDtoTela() {
    ProtegeChamada(Origem("PreencheDtoTela"), [&] {
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (utilitarios) empresa_ = utilitarios->CarregaDominioProblemaEmpresa();
        utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (utilitarios && empresa_) parametros_ = utilitarios->CarregaDominioProblemaParametrosSistema(empresa_);
        if (empresa_) requisicao_->Empresa = empresa_->Codigo;
    });
}

void frm_manutencao_pedidos_compras::PreencheComboStatusPedidoCompras() {
    ProtegeChamada(Origem("PreencheComboStatusPedidoCompras"), [&] {
        static const char* const situacoes[] = {"Todos",    "Aberto",    "Autorizado",  "Confirmado",
                                                "Fechado",  "Cancelado", "Fechado Aut."};
        cbo_status.Clear();
        int32_t valor = 0;
        for (const char* s : situacoes) cbo_status.AddItem(s, valor++);
        cbo_status.SetListIndex(1);
    });
}

void frm_manutencao_pedidos_compras::PreencheComboPesquisa() {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        Controlador().PreencheComboPesquisa(campos_, metaDados_);
        cbo_campo.Clear();
        int32_t posicao = 0;
        // ItemData is the position in metaDados_, sent later as IndexCampo. A null entry still
        // gets a blank line, so the positions of the following fields stay right.
        for (const auto& campo : metaDados_) cbo_campo.AddItem(campo ? campo->ValorVisao : std::string(), posicao++);
        if (cbo_campo.ListCount() > 0) cbo_campo.SetListIndex(0);
    });
}

void frm_manutencao_pedidos_compras::PreencheComboData() {
    ProtegeChamada(Origem("PreencheComboData"), [&] {
        cbo_tipodedatas.Clear();
        // The search sends the list position as TipoData, with 0 when no kind of date was chosen;
        // the order of these three lines is therefore part of the request.
        cbo_tipodedatas.AddItem("Selecionar", 0);
        cbo_tipodedatas.AddItem("Data emissão", 1);
        cbo_tipodedatas.AddItem("Data entrega", 2);
        cbo_tipodedatas.SetListIndex(0);
    });
}

void frm_manutencao_pedidos_compras::FormaGridPedidos() {
    ProtegeChamada(Origem("FormaGridPedidos"), [&] {
        using A = ui::Alignment;
        using K = ui::ColumnKind;
        using S = ui::SortType;
        auto& g = grdpedidos;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.SetImageList(&imgIcones);
        g.ClearColumns();
        struct Coluna {
            const char* titulo;
            int largura;
            A alinhamento;
            K tipo;
            S ordem;
            const char* formato;
        };
        // The amounts sort as numbers: as text "1.000,00" came before "200,00".
        const Coluna colunas[] = {
            {"Aut.", 40, A::Center, K::Icon, S::Icon, ""},
            {"Status", 90, A::Left, K::Text, S::Text, ""},
            {"N.Pedido", 70, A::Right, K::Number, S::Numeric, "0"},
            {"Data Emissão", 85, A::Center, K::Date, S::Date, kFormatoData},
            {"Fornecedor", 180, A::Left, K::Text, S::Text, ""},
            {"Valor", 95, A::Right, K::Number, S::Numeric, kFormatoValor},
            {"Vlr Restante", 95, A::Right, K::Number, S::Numeric, kFormatoValor},
            {"Forma Pagamento", 120, A::Left, K::Text, S::Text, ""},
            {"Transportadora", 120, A::Left, K::Text, S::Text, ""},
            {"Previsão", 85, A::Center, K::Date, S::Date, kFormatoData},
        };
        // Columns are numbered as they are added, so the table above must keep the order of
        // ColunaPedido.
        for (const Coluna& c : colunas) {
            const int n = g.AddColumn(c.titulo, c.titulo, c.largura, c.alinhamento, c.tipo);
            g.SetColumnSortType(n, c.ordem);
            // An empty format text marks the icon and text columns, which get no format.
            if (*c.formato) g.SetColumnFormat(n, c.formato);
        }
        g.SetRedraw(true);
    });
}

void frm_manutencao_pedidos_compras::FormaGridProdutos() {
    ProtegeChamada(Origem("FormaGridProdutos"), [&] {
        using A = ui::Alignment;
        using K = ui::ColumnKind;
        auto& g = grdprodutos;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.ClearColumns();
        // Without parameters both formats are empty and the grid is still built. Quantities take
        // the stock decimals, the value column the sales decimals.
        const std::string estoque = parametros_ ? parametros_->FormatoDecimalEstoque : std::string();
        const std::string venda = parametros_ ? parametros_->FormatoDecimalVenda : std::string();
        g.AddColumn("Cod.Produto", "Cod.Produto", 100);
        g.AddColumn("Descrição", "Descrição", 320);
        g.AddColumn("UN", "UN", 40);
        for (const char* titulo : {"Embalagem", "Quantidade", "Qtde.Atendida"}) {
            const int n = g.AddColumn(titulo, titulo, 90, A::Right, K::Number);
            g.SetColumnFormat(n, estoque);
        }
        const int valor = g.AddColumn("Valor", "Valor", 95, A::Right, K::Number);
        g.SetColumnFormat(valor, venda);
        g.AddColumn("Status", "Status", 90);
        g.SetRedraw(true);
    });
}

void frm_manutencao_pedidos_compras::cmdPEsquisar_Click() {
    ProtegeChamada(Origem("cmdPEsquisar_Click"), [&] {
        // A true result means the period was refused: the method leaves before touching
        // requisicao_, and both lists stay as they were.
        if (mdl_migrado::RecusaPeriodo({{&dt_DataInicial, "Data Inicial"}, {&dt_DataFinal, "Data Final"}}, false)) return;
        auto& r = *requisicao_;
        // Emptied before the search, so that orders of an earlier one cannot be listed again with
        // the new ones.
        r.colGeral()->Clear();
        const int campo = cbo_campo.ListIndex();
        // With nothing selected ListIndex is -1, which cast straight to uint8_t would become 255;
        // it is sent as 0 instead.
        r.IndexCampo = static_cast<uint8_t>(campo >= 0 ? cbo_campo.ItemData(campo) : 0);
        r.Campo = cbo_campo.Text();
        // The same guard by another route: max(-1, 0) gives 0.
        r.Criterio = static_cast<uint8_t>(std::max(cbo_criterio.ListIndex(), 0));
        const std::string condicao = txt_condicao.Text();
        const int status = cbo_status.ListIndex();
        r.StatusPedido = static_cast<uint8_t>(status >= 0 ? cbo_status.ItemData(status) : 0);
        r.TipoData = static_cast<uint8_t>(std::max(cbo_tipodedatas.ListIndex(), 0));
        r.DataInicial = dt_DataInicial.Text();
        r.DataFinal = dt_DataFinal.Text();
        Controlador().PesquisaPedidos(campos_, metaDados_, requisicao_, condicao);
        PreencheGridPedidos();
        grdprodutos.RemoveAllRows();
    });
}

void frm_manutencao_pedidos_compras::PreencheGridPedidos() {
    ProtegeChamada(Origem("PreencheGridPedidos"), [&] {
        auto& g = grdpedidos;
        g.SetRedraw(false);
        g.RemoveAllRows();
        // The rows listed now are all the buttons may act on: an order of
        // an earlier list is no longer shown and is not chosen any more.
        pedido_ = std::make_shared<cDPPedidoCompra>();
        const int autorizado = mdl_migrado::ObterIndiceIcone("AUTORIZADO", imgIcones);
        const int naoAutorizado = mdl_migrado::ObterIndiceIcone("NAOAUTORIZADO", imgIcones);
        for (const auto& elemento : *requisicao_->colGeral()) {
            auto pedido = elemento.AsObject<cDPPedidoCompra>();
            // An element of another type is skipped before a row is added, so it leaves no blank
            // line.
            if (!pedido) continue;
            const int l = g.AddRow();
            auto mov = pedido->Movimentacao();
            // The icon separates Aberto from all other states: a confirmed or closed order also
            // carries the authorised one.
            g.SetCellIcon(l, cAut, pedido->SituacaoPedido == eTipoSituacaoPedido::Aberto ? naoAutorizado : autorizado);
            Celula(g, l, cStatus, [&] { return rt::Variant(pedido->RetornaDescricaoEnumSituacaoPedido(pedido->SituacaoPedido)); });
            Celula(g, l, cNumero, [&] { return rt::Variant(pedido->NumeroPedido); });
            Celula(g, l, cEmissao, [&] { return DataOuVazio(mov->DataCriacao); });
            Celula(g, l, cFornecedor, [&] { return rt::Variant(pedido->DPFornecedor()->DPPessoa()->RazaoSocial); });
            Celula(g, l, cValor, [&] { return rt::Variant(mov->DPNotas()->TotalNota); });
            Celula(g, l, cRestante, [&] {
                // The received total is a double and is turned into Currency first, so the
                // subtraction is done in fixed decimals: 1000.00 less 250.50 gives 749.50.
                return rt::Variant(mov->DPNotas()->TotalNota - rt::Currency::FromDouble(pedido->TotalRecebido));
            });
            Celula(g, l, cForma, [&] { return rt::Variant(mov->DPFormaFaturamento()->Descricao); });
            // The carrier is taken from the item stored under the order's own number. This cell
            // has to be filled before the items are cleared at the end of the loop; afterwards the
            // key would not be found and the column would be blank.
            Celula(g, l, cTransportadora, [&] {
                const std::string chave = std::to_string(pedido->NumeroPedido);
                auto itens = mov->ItemMovimentacao();
                if (!itens->Exists(chave)) return rt::Variant();
                auto item = itens->ItemAs<cDPItemMovimentacao>(rt::Variant(chave));
                return rt::Variant(item->DPTransportes()->Transportadora()->Nome);
            });
            Celula(g, l, cPrevisao, [&] { return DataOuVazio(mov->DataEntrega); });
            // Its items are read when it is selected.
            mov->ItemMovimentacao()->Clear();
        }
        g.SetRedraw(true);
        if (g.DataRowCount() > 0) {
            g.SetSelectedRow(g.RowBase());
            // The focus moves only if the form is visible and the grid can take it, so a search on
            // a hidden form leaves it alone.
            if (Visible() && mdl_migrado::ComponentePodeReceberFoco(g)) g.SetFocus();
        }
    });
}

// Keeps pedido_ in step with the highlighted row. The early returns, for no valid number or an
// order not in the collection, leave both pedido_ and the item list unchanged.
void frm_manutencao_pedidos_compras::grdpedidos_SelectionChange() {
    ProtegeChamada(Origem("grdpedidos_SelectionChange"), [&] {
        const int32_t numero = NumeroSelecionado();
        if (numero <= 0) return;
        const std::string chave = std::to_string(numero);
        auto pedidos = requisicao_->colGeral();
        if (!pedidos->Exists(chave)) return;
        pedido_ = pedidos->ItemAs<cDPPedidoCompra>(rt::Variant(chave));
        auto mov = pedido_->Movimentacao();
        // Items are fetched when the order holds none yet, so going back to a row already visited
        // does not read them again. An order that really has no items is asked for at each visit.
        if (mov->ItemMovimentacao()->Count() == 0) {
            // The loader receives only the movement, so the company has to be put on it
            // beforehand.
            mov->Empresa(empresa_);
            Controlador().CarregaItemMovimentacao(mov);
        }
        PreencheGridProdutos();
    });
}

void frm_manutencao_pedidos_compras::PreencheGridProdutos() {
    ProtegeChamada(Origem("PreencheGridProdutos"), [&] {
        auto& g = grdprodutos;
        g.SetRedraw(false);
        g.RemoveAllRows();
        // Reads the items of pedido_, so the caller must have chosen the order and loaded its
        // items first.
        for (const auto& elemento : *pedido_->Movimentacao()->ItemMovimentacao()) {
            auto item = elemento.AsObject<cDPItemMovimentacao>();
            if (!item) continue;
            const int l = g.AddRow();
            auto produto = item->cDPProduto();
            Celula(g, l, iCodigo, [&] { return rt::Variant(produto->Codigo); });
            Celula(g, l, iDescricao, [&] { return rt::Variant(produto->Descricao); });
            Celula(g, l, iUnidade, [&] { return rt::Variant(produto->DPUnidade()->Unidade); });
            Celula(g, l, iEmbalagem, [&] { return rt::Variant(int32_t{0}); });
            Celula(g, l, iQuantidade, [&] { return rt::Variant(item->Quantidade); });
            Celula(g, l, iAtendida, [&] { return rt::Variant(item->DPItemPedidoCompra()->QuantidadeRecebida); });
            Celula(g, l, iValor, [&] { return rt::Variant(item->ValorBruto); });
            Celula(g, l, iStatus, [&] {
                // Item states are put into words by the order's own function, so both lists use
                // the same terms.
                return rt::Variant(pedido_->RetornaDescricaoEnumSituacaoPedido(item->DPItemPedidoCompra()->SituacaoItem));
            });
        }
        g.SetRedraw(true);
    });
}

// Returns 0 for every case without a usable number: no data row selected, an empty cell or a text
// that is not numeric. Callers test for values above 0 instead of handling an error.
int32_t frm_manutencao_pedidos_compras::NumeroSelecionado() const {
    const int linha = grdpedidos.SelectedRow();
    if (!grdpedidos.IsDataRow(linha)) return 0;
    const std::string texto = rt::Trim(grdpedidos.CellText(linha, cNumero));
    if (texto.empty() || !rt::IsNumeric(rt::Variant(texto))) return 0;
    return rt::CLng(rt::Variant(texto));
}

void frm_manutencao_pedidos_compras::AbreSelecionado() {
    if (grdpedidos.DataRowCount() == 0) return;
    const int32_t numero = NumeroSelecionado();
    if (numero <= 0) return;
    ChamaTelaPedidoMercadoria(numero);
}

void frm_manutencao_pedidos_compras::ChamaTelaPedidoMercadoria(int32_t numero) {
    ProtegeChamada(Origem("ChamaTelaPedidoMercadoria"), [&] {
        // The library's kept entry screen: one opened from here and still
        // open takes the new number and comes to the front.
        constexpr const char* kEntrada = "movimento_pedido_mercadoria";
        // Returns null when the entry screen cannot be had; the user is told and nothing is
        // opened.
        auto entrada = telas_movimento::AtualComo<face::movimento_pedido_mercadoria>(kEntrada);
        if (!entrada) {
            cTelaConsultaFamilia::TelaIndisponivel(kEntrada);
            return;
        }
        // The order is handed over before Show, so the screen comes up already on it. Show is
        // modeless and returns at once, which is why no new search follows here: the user may
        // still be editing.
        entrada->AbrePedido(numero);
        entrada->Show(ui::Modality::Modeless);
    });
}

// Searches again only after an action that returned true, so the list shows the new status. That
// search replaces pedido_ with an empty order, and a row must be selected anew before the next
// action; after false the list and the selection stay.
void frm_manutencao_pedidos_compras::MudaSituacao(bool (frm_manutencao_pedidos_compras::*acao)()) {
    if ((this->*acao)()) cmdPEsquisar_Click();
}

// Like the other three actions it passes pedido_ as it stands, which is a blank order until a row
// has been selected.
bool frm_manutencao_pedidos_compras::Autoriza() { return Controlador().AutorizaPedido(pedido_); }

// Confirming also hands over the parameters, which are null if they could not be loaded.
bool frm_manutencao_pedidos_compras::Confirma() { return Controlador().ConfirmaPedido(pedido_, parametros_); }

bool frm_manutencao_pedidos_compras::Fecha() { return Controlador().FechaPedido(pedido_); }

bool frm_manutencao_pedidos_compras::Cancela() { return Controlador().CancelaPedido(pedido_); }

void frm_manutencao_pedidos_compras::Imprime() {
    ProtegeChamada(Origem("Imprimir"), [&] {
        if (grdpedidos.DataRowCount() == 0) return;
        const int linha = grdpedidos.SelectedRow();
        // The number is checked for blanks here, before the report object is created, so an empty
        // selection ends quietly.
        if (!grdpedidos.IsDataRow(linha) || rt::Trim(grdpedidos.CellText(linha, cNumero)).empty()) return;
        auto relatorios = cCrdRelatorios().CrieDisplayRelatorio();
        if (relatorios) relatorios->ImpressaoPedidoMercadoria(NumeroSelecionado(), false);
    });
}

// Runs when a date field loses the focus. The text is written back only if completing the year
// changed it, so a full date is not set again.
void frm_manutencao_pedidos_compras::CompletaAno(ui::DateBox& data) {
    const std::string completa = cUtlGeral().AutoCompletarDataComAno(data.Text());
    if (completa != data.Text()) data.SetText(completa);
}

void frm_manutencao_pedidos_compras::Form_KeyDown(int& KeyCode, int) {
    // Other keys leave before ProtegeChamada and reach their control unchanged.
    if (KeyCode != ui::vbKeyReturn && KeyCode != ui::vbKeyEscape) return;
    ProtegeChamada(Origem("txt_condicao_KeyPress"), [&] {
        // The filter fields' chain: Enter forward, Esc back.
        struct Passo {
            ui::Control* de;
            ui::Control* enter;
            ui::Control* esc;
        };
        const Passo cadeia[] = {
            {&cbo_status, &cbo_campo, nullptr},
            {&cbo_campo, &cbo_criterio, &cbo_status},
            {&cbo_criterio, &txt_condicao, &cbo_campo},
            {&txt_condicao, &cbo_tipodedatas, &cbo_criterio},
            {&cbo_tipodedatas, &dt_DataInicial, &txt_condicao},
            {&dt_DataInicial, &dt_DataFinal, &cbo_tipodedatas},
            {&dt_DataFinal, &cmdPEsquisar, &dt_DataInicial},
        };
        for (const Passo& p : cadeia) {
            // A control outside the chain, such as a grid, matches no step, so its Enter or Esc
            // keeps its usual effect.
            if (ActiveControl() != p.de) continue;
            ui::Control* alvo = KeyCode == ui::vbKeyReturn ? p.enter : p.esc;
            // The key is consumed even if there is nowhere to go, as with Esc on cbo_status, the
            // first field.
            KeyCode = 0;
            if (alvo && mdl_migrado::ComponentePodeReceberFoco(*alvo)) alvo->SetFocus();
            // Needed because the focus has just moved. Without it, Enter on cbo_status would go to
            // cbo_campo, the next step would match that field with KeyCode now 0, take the Esc
            // branch and send the focus back.
            return;
        }
    });
}

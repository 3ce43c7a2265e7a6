#include <reports/compras/lst_pedido_compra.h>

#include <reports/cRelatorios.h>
#include <reports/compras/ar_RelPedidoMercadoriaAnalitico.h>

#include <controllers/relatorios/cCtrlRelPedidosCompra.h>
#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/compras/dtoTelaRelPedidosCompra.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapFornecedor.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <initializer_list>
#include <utility>

namespace {

void PreencheComboPedido(ui::ComboBox& combo, std::initializer_list<std::pair<const char*, int32_t>> itens) {
    combo.Clear();
    for (const auto& [texto, dado] : itens) {
        combo.AddItem(texto);
        combo.SetItemData(combo.NewIndex(), dado);
    }
    combo.SetListIndex(0);
}

} // namespace

lst_pedido_compra::lst_pedido_compra() : cTelaFiltroRelatorio("lst_pedido_compra") {
    SetCaption("Relatório de Pedidos de Compra");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 8400, 6600);
    Toolbar1.Move(0, 0, 8400, 600);
    BarraImprimirAjudaSair(
        Toolbar1, [this] { Imprimir(); }, "Imprime", {}, ui::Modality::Modeless);

    ColocaRotulados({
        {&lblTipoRelatorio, "Tipo de Relatorio", &cbo_tiporelatorio, 120, 720, 2400},
        {&lblStatus, "Status do Pedido", &cbo_status, 2640, 720, 2400},
        {&lblTipoData, "Por data", &cbo_tipodedatas, 5160, 720, 2400},
        {&lblDataInicial, "Período Inicial", &msk_data_i, 120, 1380, 1400},
        {&lblDataFinal, "Final", &msk_data_f, 1640, 1380, 1400},
    });
    for (ui::ComboBox* c : {&cbo_tiporelatorio, &cbo_status, &cbo_tipodedatas}) {
        c->SetStyle(ui::ComboStyle::DropDownList);
        c->GotFocus = [c] { c->ShowDropDown(true); };
    }
    cbo_tiporelatorio.SetTag("Tipo Relatório:");
    cbo_status.SetTag("Situação:");
    cbo_tipodedatas.SetTag("Tipo de Datas:");
    msk_data_i.SetTag("Data Inicial:");
    msk_data_f.SetTag("Data Final:");

    fraSelecao.SetCaption("Seleção");
    fraSelecao.Move(3240, 1380, 2000, 900);
    opt_produto.SetCaption("Por Produto");
    opt_produto.SetTag("Por Produto:");
    opt_produto.Move(120, 270, 1700, 255);
    opt_grupo.SetCaption("Grupo");
    opt_grupo.SetTag("Por Grupo:");
    opt_grupo.Move(120, 570, 1700, 255);
    opt_grupo.SetValue(true);

    fraCondicao.SetCaption("");
    fraCondicao.Move(5400, 1380, 2760, 1300);
    int topo = 180;
    for (auto [opcao, legenda] : {std::pair{&opt_geral, " Geral"}, std::pair{&opt_inicial_final, " Inicial e Final"},
                                  std::pair{&opt_selecao, "Por Seleção"}, std::pair{&opt_omitir, "Omitir"}}) {
        opcao->SetCaption(legenda);
        opcao->Move(120, topo, 2500, 255);
        topo += 270;
    }
    opt_geral.SetCaption("Geral");
    opt_geral.SetValue(true);
    btnAddFiltro.SetCaption("+");
    btnAddFiltro.SetToolTipText("Adicionar valor individual à lista");
    btnAddFiltro.Move(120, 2760, 420, 375);
    list_filtros.Move(600, 2760, 7560, 1440);

    lblFornecedor.SetCaption("Fornecedor");
    lblFornecedor.Move(120, 4440, 1100, 255);
    txt_codigofornecedor.SetTag("Por Fornecedor: ");
    txt_codigofornecedor.Move(1260, 4400, 1000, 315);
    txt_nomefornecedor.Move(2340, 4400, 5820, 315);
    txt_nomefornecedor.SetLocked(true);
    lblNumeroPedido.SetCaption("N.Pedido");
    lblNumeroPedido.Move(120, 4890, 1100, 255);
    txt_numeropedido.SetTag("Por N.Pedido:");
    txt_numeropedido.Move(1260, 4850, 1000, 315);

    DeclaraRealce({&msk_data_i, &msk_data_f, &txt_codigofornecedor, &txt_numeropedido});
    DeclaraEnter({{&cbo_tiporelatorio, &cbo_status},
                  {&cbo_status, &cbo_tipodedatas},
                  {&cbo_tipodedatas, &msk_data_i},
                  {&msk_data_i, &msk_data_f},
                  {&txt_codigofornecedor, nullptr, {}, [this] { BuscarFornecedor(); }}});
    DeclaraEsc({{&cbo_status, &cbo_tiporelatorio},
                {&cbo_tipodedatas, &cbo_status},
                {&msk_data_i, &cbo_tipodedatas},
                {&msk_data_f, &msk_data_i},
                {&txt_codigofornecedor, &msk_data_f},
                {&txt_numeropedido, &txt_codigofornecedor}});
    for (ui::TextBox* caixa : {&txt_codigofornecedor, &txt_numeropedido})
        caixa->KeyPress = [this](int& tecla) {
            ProtegeChamada(Caption() + " - txt_codigofornecedor_KeyPress", [&] {
                int16_t t = static_cast<int16_t>(tecla);
                cUtlGeral().ValidaInteiro(t);
                tecla = t;
            });
        };
    btnAddFiltro.Click = [this] { AdicionaFiltro(); };
    opt_geral.Click = [this] { list_filtros.Clear(); };
    list_filtros.KeyDown = [this](int& tecla, int) {
        if (tecla != ui::vbKeyDelete) return;
        const int i = list_filtros.ListIndex();
        if (i >= 0) list_filtros.RemoveItem(i);
    };
}

lst_pedido_compra::~lst_pedido_compra() = default;

void lst_pedido_compra::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    ProtegeChamada(Caption() + " - Form_Load", [&] {
        dto_ = std::make_shared<dtoTelaRelPedidosCompra>();
        controlador_ = std::make_shared<cCtrlRelPedidosCompra>();
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
        auto empresa = utilitarios->CarregaDominioProblemaEmpresa();
        utilitarios->CarregaDominioProblemaParametrosSistema(empresa);
        empresa_ = empresa ? empresa->Codigo : 0;
        dto_->Empresa = empresa_;
        ProtegeChamada(Caption() + " - PreencheComboStatusPedidoCompras", [&] {
            PreencheComboPedido(cbo_status, {{"Todos", 0},
                                             {"Aberto", 1},
                                             {"Confirmado", 3},
                                             {"Autorizado", 2},
                                             {"Fechado", 4},
                                             {"Cancelado", 5}});
        });
        ProtegeChamada(Caption() + " - PreencheComboData", [&] {
            PreencheComboPedido(cbo_tipodedatas, {{"Data emissão", 0}, {"Data entrega", 1}});
        });
        ProtegeChamada(Caption() + " - PrencheComboTipoRelatorio", [&] {
            PreencheComboPedido(cbo_tiporelatorio, {{"Por Pedido", 1}, {"Sintetico", 2}});
        });
    });
}

void lst_pedido_compra::Form_Activate() {
    if (Deixada()) return;
    ProtegeChamada(Caption() + " - Form_Activate", [&] { list_filtros.Clear(); });
}

void lst_pedido_compra::Form_Unload(int&) {
    dto_.reset();
    controlador_.reset();
}

void lst_pedido_compra::Form_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == ui::vbKeyF10) {
        KeyCode = 0;
        Unload();
        return;
    }
    cTelaFiltroRelatorio::Form_KeyDown(KeyCode, Shift);
}

void lst_pedido_compra::BuscarFornecedor() {
    ProtegeChamada(Caption() + " - BuscarFornecedor", [&] {
        if (rt::Trim(txt_codigofornecedor.Text()).empty()) {
            auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
            if (!display) return;
            std::shared_ptr<cDPfornecedor> nenhum;
            txt_codigofornecedor.SetText(display->ConsultaFornecedor(nenhum));
        }
        std::string codigo = rt::Trim(txt_codigofornecedor.Text());
        if (codigo.empty()) return;
        // Read as the print reads it: a code past the supplier column is
        // named, with the focus back on the box.
        if (!NumeroInicialDaCaixa(txt_codigofornecedor, "Fornecedor")) return;
        auto mapa = cCrdCadastros().CrieMapFornecedor();
        if (!mapa) return;
        auto fornecedor = mapa->ObterFornecedor(codigo);
        if (!fornecedor) {
            txt_nomefornecedor.SetText("");
            return;
        }
        txt_codigofornecedor.SetText(std::to_string(fornecedor->Codigo));
        txt_nomefornecedor.SetText(fornecedor->DPPessoa()->RazaoSocial);
    });
}

void lst_pedido_compra::AdicionaFiltro() {
    ProtegeChamada(Caption() + " - btnAddFiltro_Click", [&] {
        auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (!display) return;
        std::string codigo, texto;
        if (opt_produto.Value()) {
            auto produto = std::make_shared<cDPProduto>();
            display->ConsultaProdutos(false, produto, false, "");
            if (produto) codigo = produto->Codigo, texto = produto->Descricao;
        } else if (opt_grupo.Value()) {
            auto grupo = std::make_shared<cDPGrupo>();
            display->ConsultaGrupoProduto(false, grupo);
            if (grupo) codigo = grupo->Codigo, texto = grupo->Nome;
        }
        if (rt::Trim(codigo).empty()) return;
        if (opt_inicial_final.Value() && list_filtros.ListCount() == 2) list_filtros.Clear();
        list_filtros.AddItem(codigo + " - " + texto);
    });
}

bool lst_pedido_compra::PreencheDtoTela() {
    return ProtegeChamada(Caption() + " - PreencheDtoTela", false, [&] {
        dtoTelaRelPedidosCompra& d = *dto_;
        d.Empresa = empresa_;
        d.StatusPedido = static_cast<uint8_t>(cbo_status.ListIndex() < 0 ? 0 : cbo_status.ItemData(cbo_status.ListIndex()));
        d.TipoData = static_cast<uint8_t>(cbo_tipodedatas.ListIndex() < 0 ? 0 : cbo_tipodedatas.ListIndex());
        const auto fornecedor = NumeroInicialDaCaixa(txt_codigofornecedor, "Fornecedor");
        if (!fornecedor) return false;
        const auto numeroPedido = NumeroInicialDaCaixa(txt_numeropedido, "N.Pedido");
        if (!numeroPedido) return false;
        d.Fornecedor = *fornecedor;
        d.DataInicial = msk_data_i.Text();
        d.DataFinal = msk_data_f.Text();
        d.NumeroPedido = *numeroPedido;
        d.TipoRelatorio = static_cast<uint8_t>(
            cbo_tiporelatorio.ListIndex() < 0 ? 0 : cbo_tiporelatorio.ItemData(cbo_tiporelatorio.ListIndex()));
        std::shared_ptr<cCondicao> condicao;
        ProtegeChamada(Caption() + " - PreencheFiltroPrincipal", [&] {
            condicao = mdl_migrado::BuscaListagens("list_filtros", "opt_inicial_final", "opt_selecao", "opt_omitir",
                                                   *this, opt_produto.Value() ? "PD.codigo" : "GP.codigo",
                                                   mdl_migrado::Biblioteca::Relatorios);
        });
        if (!condicao) return false;
        d.Condicao = condicao;
        return true;
    });
}

void lst_pedido_compra::Imprimir() {
    ProtegeChamada(Caption() + " - Imprimir", [&] {
        if (!dto_) return;
        // A date typed that is none would print the orders of every date.
        if (mdl_migrado::RecusaPeriodo({{&msk_data_i, "Data Inicial"}, {&msk_data_f, "Data Final"}}, false)) return;
        auto filtros = std::make_shared<rt::Collection>();
        dto_->colFiltros(filtros);
        dto_->colGeral(std::make_shared<rt::Collection>());
        cRelatorios().VerificaFiltrosSelecionados(*this, filtros);
        dto_->colFiltros(filtros);
        if (!PreencheDtoTela()) return;
        if (!controlador_->ObtemDadosRelatorioporPedido(dto_)) return;
        if (dto_->TipoRelatorio == 2) {
            auto layout = rpt::New<ar_RelatorioPedidosMercadoriaSintetico>();
            layout->dtoTelaRelatorio = dto_;
            rpt::Show(layout, ui::Modality::Modeless);
        } else {
            auto layout = rpt::New<ar_RelPedidoMercadoriaAnalitico>();
            layout->dtoTelaPC = dto_;
            rpt::Show(layout, ui::Modality::Modeless);
        }
    });
}

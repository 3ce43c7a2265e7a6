/*
 * Builds the filter window, reads a goal into its boxes and turns those boxes into one request
 * object for the report. Enter in the goal box leads to ObterMeta, which fills the name and both
 * dates; the print button leads to GerarRelatorioMetaVendas. There two controller calls work on
 * the same request, first the product group levels and then the measured goal, and the layout
 * receives it only when both have succeeded. The request is also kept in pedido_, where
 * UltimoPedido reads it.
 */
#include <reports/metas/frm_relatorio_movimento_meta_vendas.h>

#include <core/TextoNumerico.h>
#include <reports/metas/ar_RelMovimentoMetaVendas.h>

#include <controllers/metas/cCtrlMetaVendas.h>
#include <controllers/relatorios/cCtrlRelMovimentoMetaVendas.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/dtoRelatorioMetaVendas.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <screens/registration/frame/PainelRodape.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

// Callers file the line in the collection under a key equal to its id as text, so "De: " has id 1
// and key "1"; keep the two in step.
std::shared_ptr<cDPFiltroRelatorio> LinhaCabecalho(const char* filtro, std::string condicao, int32_t id) {
    auto f = std::make_shared<cDPFiltroRelatorio>();
    f->Filtro = filtro;
    f->Condicao = std::move(condicao);
    f->IDColecao = id;
    return f;
}

} // namespace

frm_relatorio_movimento_meta_vendas::frm_relatorio_movimento_meta_vendas()
    : cTelaFiltroRelatorio("frm_relatorio_movimento_meta_vendas") {
    SetCaption("Relatório Meta de Vendas");
    // This is a copy of the window's look, so the changes below have no effect until SetWindow
    // hands it back.
    ui::WindowLook janela = Window();
    janela.borderStyle = 0;
    janela.controlBox = false;
    janela.minButton = janela.maxButton = false;
    janela.startUpPosition = 2;
    SetWindow(janela);
    Move(0, 0, 7800, 4560);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    // The window's own title strip, the big title under it. Drawn as wide
    // as the rows (it spans the window all the same), it leaves the window
    // as wide as they make it.
    lblBarraTitulo.SetCaption(Caption());
    // 7680 is the right edge of the frames: they start at 120 and are 7560 wide.
    painel_rodape::BarraDeTitulo(lblBarraTitulo, 7680);
    lblTela.SetCaption("Relatório Meta de Vendas");
    lblTela.SetFontBold(true);
    lblTela.SetFontSize(12);
    lblTela.Move(120, 420, 7500, 375);
    ugbFiltros.Move(120, 840, 7560, 2400);
    lblMeta.SetCaption("Meta");
    lblMeta.Move(120, 120, 1200, 255);
    utxtIdentificadorMeta.Move(120, 360, 1000, 315);
    utxtNomeMeta.Move(1200, 360, 5500, 315);
    utxtNomeMeta.SetLocked(true);
    ubtCadastroMetas.SetCaption("+");
    ubtCadastroMetas.Move(6800, 360, 420, 315);
    lblDataInicio.SetCaption("Data Inicial");
    lblDataInicio.Move(120, 840, 1500, 255);
    udpDataInicio.Move(120, 1080, 1500, 315);
    lblDataEncerramento.SetCaption("Data Final");
    lblDataEncerramento.Move(1740, 840, 1500, 255);
    udpDataEncerramento.Move(1740, 1080, 1500, 315);
    uchkApresentarProdutos.SetCaption("Apresentar Produtos");
    uchkApresentarProdutos.Move(120, 1620, 3000, 255);

    ugbBotoes.Move(120, 3360, 7560, 960);
    BotoesImprimirSair(ubtImprimir, lblF1, ubtSair, lblF2, 4200, 1500, 1680);
    // The wait frame covers 1560 to 2560, inside the filter frame's 840 to 3240, so it has to
    // start hidden.
    ugbAguarde.Move(1900, 1560, 4000, 1000);
    lblAguarde.Move(120, 420, 3760, 255);
    EscondeAguarde();

    DeclaraRealce({&utxtIdentificadorMeta, &udpDataInicio, &udpDataEncerramento});
    // The goal box names no next control because ObterMeta moves the focus itself, and only after
    // a goal was found; otherwise the user stays in the box.
    DeclaraEnter({{&utxtIdentificadorMeta, nullptr, {}, [this] { ObterMeta(); }},
                  {&udpDataInicio, &udpDataEncerramento},
                  {&udpDataEncerramento, &ubtImprimir}});
    ubtImprimir.Click = [this] { Protege("ubtImprimir_Click", [&] { GerarRelatorioMetaVendas(); }); };
    ubtSair.Click = [this] { Unload(); };
}

frm_relatorio_movimento_meta_vendas::~frm_relatorio_movimento_meta_vendas() = default;

void frm_relatorio_movimento_meta_vendas::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    Protege("Form_Load", [&] {
        udpDataInicio.SetValue(rt::Variant(rt::Today()));
        udpDataEncerramento.SetValue(rt::Variant(rt::Today()));
    });
}

void frm_relatorio_movimento_meta_vendas::Form_Activate() {
    Protege("Form_Activate", [&] { utxtIdentificadorMeta.SetFocus(); });
}

// A refused number or a goal that does not come back leaves the name and dates as they were.
void frm_relatorio_movimento_meta_vendas::ObterMeta() {
    Protege("utxtIdentificadorMeta_KeyPress", [&] {
        const auto lido = InteiroDaCaixa(utxtIdentificadorMeta, "Meta");
        if (!lido) return;
        int32_t identificador = *lido;
        auto meta = cCtrlMetaVendas().ObterMetaVendas(identificador);
        if (!meta) return;
        // The box takes the identifier of the goal returned, not the typed one, so that it agrees
        // with the name and dates even when the two differ.
        utxtIdentificadorMeta.SetText(std::to_string(meta->IdentificadorMeta));
        utxtNomeMeta.SetText(meta->Nome);
        udpDataInicio.SetValue(rt::Variant(meta->DataInicio));
        udpDataEncerramento.SetValue(rt::Variant(meta->DataEncerramento));
        udpDataInicio.SetFocus();
    });
}

void frm_relatorio_movimento_meta_vendas::GerarRelatorioMetaVendas() {
    Protege("GerarRelatorioMetaVendas", [&] {
        // A box without a whole date counts as not given.
        const char* recusa = !texto_numerico::Numerico(utxtIdentificadorMeta.Text())        ? "Meta não informada!"
                             : udpDataInicio.Value().IsNull()       ? "Data inicial não informada!"
                             : udpDataEncerramento.Value().IsNull() ? "Data final não informada!"
                                                                    : nullptr;
        // Only the first missing item is reported, in the order goal, start, end: with a goal
        // typed and both dates blank, the message is the one for the start date.
        if (recusa) {
            cErros().Alerta(recusa, 0);
            return;
        }
        auto pedido = std::make_shared<dtoRelatorioMetaVendas>();
        const auto identificador = InteiroDaCaixa(utxtIdentificadorMeta, "Meta");
        // Numeric text can still fail the conversion to an integer; leaving here keeps the
        // previous request in pedido_.
        if (!identificador) return;
        pedido->DPMetaVendas()->IdentificadorMeta = *identificador;
        auto filtros = std::make_shared<rt::Collection>();
        // The header lines carry the dates as the boxes display them, while DataInicial and
        // DataFinal below carry them as date values.
        filtros->Add(rt::Variant(rt::ObjectPtr(LinhaCabecalho("De: ", udpDataInicio.Text(), 1))), rt::Variant("1"));
        filtros->Add(rt::Variant(rt::ObjectPtr(LinhaCabecalho("Até: ", udpDataEncerramento.Text(), 2))),
                     rt::Variant("2"));
        pedido->colFiltros = filtros;
        pedido->DataInicial = rt::CDate(udpDataInicio.Value());
        pedido->DataFinal = rt::CDate(udpDataEncerramento.Value());
        pedido->ApresentarCiclos = true;
        pedido->ApresentarProdutos = uchkApresentarProdutos.IsChecked();
        pedido->ApresentarVendedores = true;
        // Stored before the controllers run, so UltimoPedido returns this request even when one of
        // them stops the print.
        pedido_ = pedido;
        cCtrlRelMovimentoMetaVendas ctrl;
        if (!ctrl.ObterNivelGrupoProdutos(pedido)) return;
        auto medida = ctrl.ObterDadosRelatorioMetaVendas(pedido);
        if (!medida) return;  // reported by the controller
        // Replaces the goal that held just the identifier with the measured one, which the layout
        // then finds in the request.
        pedido->DPMetaVendas(medida);
        EmEspera espera(*this);
        auto layout = rpt::New<ar_RelMovimentoMetaVendas>();
        // The layout shares the request and the filter lines instead of copying them. The report
        // is modeless and may stay open after this method ends; since each print builds new
        // objects, a later print does not alter an open report.
        layout->dtoRelatorio = pedido;
        layout->colFiltros = filtros;
        rpt::Show(layout, ui::Modality::Modeless);
    });
}

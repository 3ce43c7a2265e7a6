/*
 * Opens the report screens and prints of the program: a caller asks for a screen, or hands over
 * data already gathered, and a window is shown modal or modeless. Methods that carry data create a
 * layout or form, assign the caller's objects to its members and only then show it, because the
 * show call itself takes no data. Streamed listings go through MostraSeInteiro, which is also
 * given the means to learn that the rows broke off. Except in ImpressaoConsumo, the work runs
 * inside ProtegeChamada under an origin text for error reports. The methods keep nothing in the
 * class, so calls need no order among themselves.
 */
#include <reports/cDisplaydeRelatorios.h>

#include <reports/comissoes/ar_RelMovComissaoParticipante.h>
#include <reports/comissoes/frm_relatorio_movimento_comissao.h>
#include <reports/comissoes/lst_vendascomissoespart.h>
#include <reports/compras/ar_PedidoMercadoria.h>
#include <reports/compras/cCtrlRelatoriosCompras.h>
#include <reports/compras/lst_pedido_compra.h>
#include <reports/contabil/frm_ImpressaoBalancete.h>
#include <reports/duplicatas/frmEmitirDuplicata.h>
#include <reports/entradas/frm_relatorio_nota_fiscal_entrada.h>
#include <reports/estoque/arMovimentacaoEndEstoque.h>
#include <reports/estoque/ar_InventarioProduto.h>
#include <reports/estoque/ar_RelatorioBalanco.h>
#include <reports/estoque/ar_impressaoConsumo.h>
#include <reports/estoque/lst_balanco.h>
#include <reports/estoque/lst_anvisa_entorpecente.h>
#include <reports/estoque/lst_produto_controlado_pf.h>
#include <reports/financeiro/ar_RelRetornoBancario.h>
#include <reports/financeiro/lst_extratopessoa.h>
#include <reports/financeiro/lst_relatorioFaixaInadimplencia.h>
#include <reports/fiscal/ar_ListNotasEmiContr.h>
#include <reports/fiscal/ar_ListNotasSaidas.h>
#include <reports/fiscal/lst_nota_emitida.h>
#include <reports/fiscal/lst_pisccofins.h>
#include <reports/frm_central_relatorios.h>
#include <reports/listagens/ar_ListClienteAnalitico.h>
#include <reports/listagens/ar_ListPessoaSintetico.h>
#include <reports/metas/frm_relatorio_movimento_meta_vendas.h>
#include <reports/producao/ar_PrevisaoInsumo.h>
#include <reports/produtos/list_produtos.h>
#include <reports/produtos/lst_curva_abcd.h>
#include <reports/recibos/ar_RelRecibo.h>
#include <reports/recibos/lst_EmitirRecibo.h>
#include <reports/vendas/cCtrlRelatoriosVenda.h>
#include <reports/vendas/relatorios/ar_relatorio_vendas_geral.h>

#include <com/Registry.h>
#include <core/Enumeracoes.h>
#include <core/ProtegeChamada.h>
#include <domain/documentos/cDPImpressaoPedido.h>
#include <domain/estoque/dtoDetInventario.h>
#include <domain/estoque/dtoInventarioProduto.h>
#include <domain/listagens/dtoTelaListMovSaidas.h>
#include <domain/pessoas/dtoListagemClientes.h>

#include <ado/Recordset.h>
#include <report/Viewer.h>
#include <rt/Error.h>
#include <ui/Form.h>

#include <algorithm>
#include <vector>

// Callers that create the class by name depend on this exact text, so renaming the C++ class must
// not change it.
COM_REGISTER_CLASS(cDisplaydeRelatorios, "Gastiq.cDisplaydeRelatorios");

namespace {

// The origins the members always reported under, odd ones as they were.
std::string DeRelatorios(const char* membro) { return std::string("cDisplaydeRelatorios - ") + membro; }
// DaInterface("ChamaListagemProdutos") gives "cDisplaydeRelatorios -
// cIDisplayRelatorios_ChamaListagemProdutos": the class, then an interface name without "de", then
// the member.
std::string DaInterface(const char* membro) {
    return std::string("cDisplaydeRelatorios - cIDisplayRelatorios_") + membro;
}
// DoContrato("ImprimirPedido") gives "cIDisplaydeRelatorios - ImprimirPedido". The three prefixes
// are not interchangeable: swapping one changes the origin under which an error is reported.
std::string DoContrato(const char* membro) { return std::string("cIDisplaydeRelatorios - ") + membro; }

} // namespace

// The lambda captures both arguments by reference, as the lambdas below do, so it has to run
// before the method returns and must not be stored for later.
bool cDisplaydeRelatorios::ImpressaoPedidoMercadoria(int32_t lngNumeroPedido, bool bolImpObsFor) {
    ProtegeChamada(DeRelatorios("ImpressaoPedidoMercadoria"),
                   [&] { ar_PedidoMercadoria::Mostra(lngNumeroPedido, bolImpObsFor, ui::Modality::Modeless); });
    // Stands outside the trapped call, so it is reached after a reported error too; callers cannot
    // read success or failure from the result.
    return false;
}

bool cDisplaydeRelatorios::ChamaTelaRelPedidoCompra() {
    ProtegeChamada(DeRelatorios("ChamaTelaRelPedidoCompra"),
                   [&] { ui::New<lst_pedido_compra>()->Show(ui::Modality::Modeless); });
    return false;
}

// Answers False whether the screen opened or not, as it always did.
bool cDisplaydeRelatorios::ChamaTelaRelAnvisa() {
    ProtegeChamada(DeRelatorios("ChamaTelaRelAnvisa"),
                   [&] { ui::New<lst_anvisa_entorpecente>()->Show(ui::Modality::Modeless); });
    return false;
}

// The reported origin spells the member with a capital C, unlike the method itself, so a
// case-sensitive search for one misses the other.
void cDisplaydeRelatorios::chamaTelaRelControladoPF() {
    ProtegeChamada(DoContrato("ChamaTelaRelControladoPF"),
                   [&] { ui::New<lst_produto_controlado_pf>()->Show(ui::Modality::Modeless); });
}

void cDisplaydeRelatorios::RelatorioRetornoBancario(std::shared_ptr<dtoTelaRetornoBancario>& dtoTelaRetBancario) {
    ProtegeChamada(DoContrato("RelatorioRetornoBancario"), [&] {
        // A new layout for each call matters with a modeless window: an earlier report may still
        // be open, and a second call must not replace the data it holds.
        auto layout = rpt::New<ar_RelRetornoBancario>();
        // Must come before Show, which receives only the layout and the modality and so has no
        // other way to get the data.
        layout->dtoTelaRetBancario = dtoTelaRetBancario;
        rpt::Show(layout, ui::Modality::Modeless);
    });
}

namespace {

// The listing the request's kind names, over its rows.
std::shared_ptr<cLayoutListagemPessoas> ListagemDoPedido(const std::shared_ptr<dtoListagemClientes>& pedido) {
    std::shared_ptr<cLayoutListagemPessoas> layout;
    // Tests only the first character, because rfind from position 0 can match nowhere else: "1"
    // and "10" both give the synthetic listing, while "2", an empty text or a null request give
    // the analytic one.
    if (pedido && pedido->TipoRelatorio.rfind("1", 0) == 0)
        layout = rpt::New<ar_ListPessoaSintetico>();
    else
        layout = rpt::New<ar_ListClienteAnalitico>();
    // A null request is passed on as it is; the null test above only guards the choice of layout.
    layout->IListagemCliente = pedido;
    return layout;
}

} // namespace

// Takes rows already gathered in a collection and shows them without an interruption check;
// RelatorioListagemClienteEmLinhas is the variant for rows that are still being read.
void cDisplaydeRelatorios::RelatorioListagemCliente(std::shared_ptr<dtoListagemClientes>& IListagemCliente,
                                                    const std::shared_ptr<rt::Collection>& colClientes) {
    ProtegeChamada(DoContrato("RelatorioListagemCliente"), [&] {
        auto layout = ListagemDoPedido(IListagemCliente);
        layout->colTitulos = colClientes;
        rpt::Show(layout, ui::Modality::Modal);
    });
}

void cDisplaydeRelatorios::RelatorioListagemClienteEmLinhas(std::shared_ptr<dtoListagemClientes>& IListagemCliente,
                                                            const std::shared_ptr<LinhasRelatorio>& linhas) {
    // The same origin as RelatorioListagemCliente, so an error report does not tell which of the
    // two variants was running.
    ProtegeChamada(DoContrato("RelatorioListagemCliente"), [&] {
        auto layout = ListagemDoPedido(IListagemCliente);
        layout->linhas = linhas;
        // A stream cut short was reported by the run: the clients before it
        // are not the listing.
        MostraSeInteiro(layout, linhas, ui::Modality::Modal);
    });
}

// The numeric kind picks the layout, and the layout's base class picks the lambda that fills and
// shows it. The two bases report an interrupted reading through differently named methods, which
// is why there are two lambdas.
void cDisplaydeRelatorios::ListagemNotasEmitidas(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaidas) {
    ProtegeChamada(DoContrato("ListagemNotasEmitidas"), [&] {
        // The notes stream as they print: a kind whose notes stopped coming
        // was reported by the run, and the notes before it are no listing.
        auto mostraNotas = [&](std::shared_ptr<cListagemNotasSaidas> layout) {
            layout->dtoTelaListSaidas = dtoTelaListSaidas;
            // The layout itself knows whether its reading broke off, so a question is passed here
            // instead of a row stream. It refers to this lambda's own parameter and is valid only
            // until the lambda returns.
            MostraSeInteiro(layout, [&] { return layout->LeituraInterrompida(); }, ui::Modality::Modeless);
        };
        // The same for the taxpayer listings' lines.
        auto mostraContribuinte = [&](std::shared_ptr<cListagemContribuinte> layout) {
            layout->dtoTelaListSaidas = dtoTelaListSaidas;
            MostraSeInteiro(layout, [&] { return layout->Interrompida(); }, ui::Modality::Modeless);
        };
        // Any other kind shows nothing.
        switch (dtoTelaListSaidas ? dtoTelaListSaidas->TipoRelatorio : 0) {
        // A null request was turned into kind 0 by the switch expression, so it ends in the
        // default branch without being dereferenced. Kinds 1 and 4 share the notes base, 2 and 3
        // the taxpayer base.
        case 1: mostraNotas(rpt::New<ar_ListNotasSaidas>()); break;
        case 2: mostraContribuinte(rpt::New<ar_ListNotasEmiContr>()); break;
        case 3: mostraContribuinte(rpt::New<ar_ListCredOutorgado>()); break;
        case 4: mostraNotas(rpt::New<ar_TodasListNotasSaidas>()); break;
        default: break;
        }
    });
}

void cDisplaydeRelatorios::ChamaTelaListagemNotasEmitidas() {
    ProtegeChamada(DoContrato("ChamaTelaListagemNotasEmitidas"),
                   [&] { ui::New<lst_nota_emitida>()->Show(ui::Modality::Modeless); });
}

void cDisplaydeRelatorios::ChamaTelaRelPisCofins() {
    ProtegeChamada(DoContrato("ChamaTelaRelPisCofins"), [&] { ui::New<lst_pisccofins>()->Show(ui::Modality::Modeless); });
}

void cDisplaydeRelatorios::ChamaTelaRelBalanco() {
    ProtegeChamada(DoContrato("ChamaTelaRelBalanco"), [&] { ui::New<lst_balanco>()->Show(ui::Modality::Modeless); });
}

bool cDisplaydeRelatorios::RelatorioBalanco(const std::shared_ptr<dtoRelBalanco>& RelBalanco) {
    ProtegeChamada(DeRelatorios("RelatorioBalanco"), [&] {
        auto layout = rpt::New<ar_RelatorioBalanco>();
        layout->dtoRelBalanco = RelBalanco;
        rpt::Show(layout, ui::Modality::Modeless);
    });
    return false;
}

// The origin is written out in full because its ending differs from the method name; look for the
// literal when tracing a report from here.
void cDisplaydeRelatorios::ChamaTelaRelCurvaABCProdutos(uint8_t bytTipoModal) {
    ProtegeChamada("cIDisplaydeRelatorios - ChamaTelaRelCurvaABCProdutoso", [&] {
        // The layout is shown later with the screen's modality.
        auto tela = ui::New<lst_curva_abcd>();
        // Set before Show, since a modal Show returns only once the screen is closed. The raw
        // number is stored, not the modality derived from it on the next line.
        tela->bytModalRel = bytTipoModal;
        // Only 1 means modal; 0, 2 or another value opens the screen modeless.
        tela->Show(bytTipoModal == 1 ? ui::Modality::Modal : ui::Modality::Modeless);
    });
}

void cDisplaydeRelatorios::ChamaTelaExtratoFinanceiro() {
    ProtegeChamada("cIDisplaydeRelatorios - ChamaTelaExtratoFinanceiroo",
                   [&] { ui::New<lst_extratopessoa>()->Show(ui::Modality::Modeless); });
}

void cDisplaydeRelatorios::ChamaTelaRelVendaComissaoParticipantes() {
    // This origin starts with "cDisplayRelatorios", without "de", so none of the helpers above can
    // build it.
    ProtegeChamada("cDisplayRelatorios - cIDisplayRelatorios_ChamaTelaRelVendaComissaoParticipantes",
                   [&] { ui::New<lst_vendascomissoespart>()->Show(ui::Modality::Modeless); });
}

void cDisplaydeRelatorios::ChamaTelaRelEmissaoRecibo() {
    // Uses the form's default instance where most screens here are made with ui::New, so repeated
    // calls address the same form instead of adding another.
    ProtegeChamada(DoContrato("ChamaTelaRelEmissaoRecibo"),
                   [&] { ui::DefaultInstance<lst_EmitirRecibo>().Show(ui::Modality::Modeless); });
}

void cDisplaydeRelatorios::ChamaTelaRelEmissaoDuplicata() {
    ProtegeChamada(DoContrato("ChamaTelaRelEmissaoDuplicata"),
                   [&] { ui::DefaultInstance<frmEmitirDuplicata>().Show(ui::Modality::Modeless); });
}

// Follows the modality rule of the ABC curve screen: 1 waits for the preview to close, other
// values return while it is open.
bool cDisplaydeRelatorios::EmissaoRecibo(const std::shared_ptr<dtoTelaEmissaoRecibo>& dtoTelaRecibo,
                                         uint8_t bytModal) {
    ProtegeChamada(DeRelatorios("EmissaoRecibo"), [&] {
        auto layout = rpt::DefaultInstance<ar_RelRecibo>();
        // Replaces whatever receipt data the default instance held from an earlier call, so it
        // cannot be skipped.
        layout->dtoTelaEmRecibo = dtoTelaRecibo;
        rpt::Show(layout, bytModal == 1 ? ui::Modality::Modal : ui::Modality::Modeless);
    });
    return false;
}

// Modal, so the caller waits until the preview is closed. The result is an empty Variant and
// carries no information.
rt::Variant cDisplaydeRelatorios::ImpressaoConsumo(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo,
                                                   bool& bolTipoImpressao) {
    // No trap of its own: an error reaches the movement screen, which reports it.
    auto layout = rpt::DefaultInstance<ar_impressaoConsumo>();
    layout->DPMovConsumo = DPMovConsumo;
    layout->bolTipoImpressao = bolTipoImpressao;
    rpt::Show(layout, ui::Modality::Modal);
    return {};
}

void cDisplaydeRelatorios::ChamaListagemProdutos() {
    ProtegeChamada(DaInterface("ChamaListagemProdutos"),
                   [&] { ui::New<list_produtos>()->Show(ui::Modality::Modeless); });
}

// rsVendas may hold either of two row sources, told apart by the type of the object inside it: a
// LinhasRelatorio is tried first and anything else is taken as a recordset. The layout has a
// separate member for each.
void cDisplaydeRelatorios::RelatorioVendaGeral(rt::Variant& rsVendas, std::shared_ptr<dtoRelVendaGeral>& dtoVenda) {
    ProtegeChamada(DoContrato("RelatorioVendaGeral"), [&] {
        auto layout = rpt::New<ar_relatorio_vendas_geral>();
        layout->dtoVendaGeral = dtoVenda;
        // The rows as they stream from the mapper, or a recordset made first.
        if (auto linhas = std::dynamic_pointer_cast<LinhasRelatorio>(rsVendas.AsObject())) {
            layout->linhas = linhas;
            // No modality is given, so the default of MostraSeInteiro applies, whereas the
            // recordset path names modal explicitly.
            MostraSeInteiro(layout, linhas);
            // Leaves only the lambda, which is enough to keep the recordset path from running on a
            // stream.
            return;
        }
        layout->rsVendaGeral = rsVendas.AsObject<ado::Recordset>();
        rpt::Show(layout, ui::Modality::Modal);
    });
}

void cDisplaydeRelatorios::CentralRelatorios() {
    ProtegeChamada(DoContrato("CentralRelatorios"),
                   [&] { ui::DefaultInstance<frm_central_relatorios>().Show(ui::Modality::Modeless); });
}

// Works in two passes: it first lists the windows to close, then unloads them from the last listed
// to the first, checking before each one that it is still open.
void cDisplaydeRelatorios::FechaTelas() {
    ProtegeChamada("cDisplayRelatorios - FechaTelas", [&] {
        // Report previews are recognised by type, whatever library they give as theirs; forms of
        // other libraries stay open.
        auto nossa = [](ui::Form* f) { return f->Library() == "Gastiq" || dynamic_cast<rpt::Viewer*>(f); };
        std::vector<ui::Form*> abertas;
        for (ui::Form* f : ui::OpenForms())
            if (nossa(f)) abertas.push_back(f);
        // With A, B and C listed, C is unloaded first. If that also closes B, B is missing from
        // the fresh list and is skipped, and A follows. The search compares pointers without
        // following them, so an entry whose form is gone does no harm.
        for (auto it = abertas.rbegin(); it != abertas.rend(); ++it) {
            // A form closed by another's unloading is not visited again.
            const auto agora = ui::OpenForms();
            if (std::find(agora.begin(), agora.end(), *it) == agora.end()) continue;
            (*it)->Unload();
        }
    });
}

void cDisplaydeRelatorios::ChamaTelaRelInadimplenciaPorFaixa() {
    ProtegeChamada(DoContrato("ChamaTelaRelInadimplenciaPorFaixa"),
                   [&] { ui::New<lst_relatorioFaixaInadimplencia>()->Show(ui::Modality::Modeless); });
}

void cDisplaydeRelatorios::ImprimirPedido(std::shared_ptr<cDPImpressaoPedido>& DPImpressao) {
    ProtegeChamada(DoContrato("ImprimirPedido"), [&] {
        // Raised inside the trap, a null order becomes an ordinary reported error; without this
        // test the switch below would dereference a null pointer.
        if (!DPImpressao) rt::Raise(rt::errnum::ObjectNotSet);
        auto controlador = std::make_shared<cCtrlRelatoriosVenda>();
        switch (DPImpressao->TipoImpressao) {
        // The three separation kinds print the stock picker's sheet. A new kind added to the
        // enumeration prints as an order unless it is listed here.
        case eImpressaoVenda::ImpressaoSeparacaoEstoquista:
        case eImpressaoVenda::ImpressaoSeparacaoEstoquistaOrcamento:
        case eImpressaoVenda::ReimpressaoSeparacao: controlador->GerarSeparacaoEstoquista(DPImpressao); break;
        default: controlador->GerarImpressaoPedido(DPImpressao); break;
        }
    });
}

void cDisplaydeRelatorios::ChamaRelatorioInventarioProdutoActive(
    std::shared_ptr<dtoInventarioProduto>& InventarioProduto) {
    ProtegeChamada(DoContrato("ChamaRelatorioInventarioProdutoActive"), [&] {
        auto layout = rpt::DefaultInstance<ar_InventarioProduto>();
        layout->dtoInventario = InventarioProduto;
        // A kind whose items stopped coming was reported by the run: the
        // book printed before it is not the inventory.
        const auto livro = InventarioProduto;
        // The test is a lambda because the book has one stream per kind, not a single one to pass.
        // It holds its own copy of the pointer, so the book stays alive even if the caller's
        // variable changes while the modal window is open.
        MostraSeInteiro(
            layout,
            [livro] {
                // Without a book there is no stream that could have failed, so nothing counts as
                // interrupted.
                if (!livro) return false;
                for (int32_t i = 1; i <= livro->Itens()->Count(); ++i) {
                    // Kinds are asked for by the text of their number, counted from 1: a book with
                    // three kinds is read as "1", "2" and "3". Items stored under other texts
                    // would not be found this way.
                    auto tipo = livro->Itens()->ItemAs<dtoDetInventario>(rt::Variant(std::to_string(i)));
                    // One failed kind is enough to condemn the whole book. A kind without a stream
                    // has nothing to break off and is passed over.
                    if (tipo && tipo->linhas && tipo->linhas->Falhou()) return true;
                }
                return false;
            },
            ui::Modality::Modal);
    });
}

// Both the report data and the records are assigned afresh on each call, because the default
// instance may still hold those of the previous one.
void cDisplaydeRelatorios::ImprimirMovimentacoesEnderecoEstoque(std::shared_ptr<cDPRelatorio>& DPRelatorio,
                                                                std::shared_ptr<rt::Collection>& colRegistros) {
    ProtegeChamada(DoContrato("ImprimirMovimentacoesEnderecoEstoque"), [&] {
        auto layout = rpt::DefaultInstance<arMovimentacaoEndEstoqueAnalitico>();
        layout->cDPRelatorio = DPRelatorio;
        layout->colRegistros = colRegistros;
        rpt::Show(layout, ui::Modality::Modal);
    });
}

void cDisplaydeRelatorios::ImprimirRelatorioBalancete(std::shared_ptr<dtoRelatorioBalancete>& dtoRelatorio) {
    ProtegeChamada(DoContrato("ImprimirRelatorioBalancete"), [&] {
        auto tela = ui::New<frm_ImpressaoBalancete>();
        // The target is a form, not a layout, but the order is the same: data first, then Show.
        tela->dtoRelatorio = dtoRelatorio;
        tela->Show(ui::Modality::Modeless);
    });
}

// The controller is a temporary that is destroyed as soon as the call returns, so nothing it
// leaves on screen may depend on it afterwards.
void cDisplaydeRelatorios::ImprimirEntradaMercadoria(int32_t& lngSequencia) {
    ProtegeChamada(DoContrato("ImprimirEntradaMercadoria"),
                   [&] { cCtrlRelatoriosCompras().GerarImpressaoEntrada(lngSequencia); });
}

void cDisplaydeRelatorios::ImprimirSeparacaoEntrada(int32_t& lngSequencia) {
    ProtegeChamada(DoContrato("ImprimirSeparacaoEntrada"),
                   [&] { cCtrlRelatoriosCompras().GerarSeparacaoEntrada(lngSequencia); });
}

void cDisplaydeRelatorios::ChamaTelaRelatorioMovimentoMetaVendas() {
    ProtegeChamada(DaInterface("ChamaTelaRelatorioMovimentoMetaVendas"),
                   [&] { ui::New<frm_relatorio_movimento_meta_vendas>()->Show(ui::Modality::Modeless); });
}

void cDisplaydeRelatorios::ChamaTelaRelatorioComissaoParticipantes() {
    ProtegeChamada(DaInterface("ChamaTelaRelatorioComissaoParticipantes"),
                   [&] { ui::New<frm_relatorio_movimento_comissao>()->Show(ui::Modality::Modeless); });
}

// The layout needs three separate assignments before it is shown; leaving one out would print with
// what the default instance already had in that member.
void cDisplaydeRelatorios::ImprimirPrevisaoInsumo(std::shared_ptr<cDPEmpresas>& DPEmpresas,
                                                  std::shared_ptr<rt::Collection>& colPrevisaoInsumo,
                                                  std::string& strTipo) {
    ProtegeChamada(DaInterface("ImprimirPrevisaoInsumo"), [&] {
        auto layout = rpt::DefaultInstance<ar_PrevisaoInsumo>();
        layout->cDPEmpresas = DPEmpresas;
        layout->colPrevisaoInsumo = colPrevisaoInsumo;
        layout->strTipoRelatorio = strTipo;
        rpt::Show(layout, ui::Modality::Modal);
    });
}

void cDisplaydeRelatorios::ChamaTelaRelatorioNotaFiscalEntrada() {
    ProtegeChamada(DaInterface("ChamaTelaRelatorioNotaFiscalEntrada"),
                   [&] { ui::New<frm_relatorio_nota_fiscal_entrada>()->Show(ui::Modality::Modeless); });
}

// Shown modeless over a new layout, so several participants' reports can be open side by side,
// each with its own data.
void cDisplaydeRelatorios::ChamaRelatorioMovimentoComissaoParticipante(
    std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
    ProtegeChamada(DaInterface("ChamaRelatorioMovimentoComissaoParticipante"), [&] {
        auto layout = rpt::New<ar_RelMovComissaoParticipante>();
        layout->dtoRelatorio = dtoRelatorio;
        rpt::Show(layout, ui::Modality::Modeless);
    });
}

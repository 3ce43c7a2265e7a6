// The purchase fiscal, cash-flow, service-invoice and incoming-invoice
// screens as real windows, and page 1 of the DIFAL, rural-contribution, the two cash-flow,
// the two service-invoice and the incoming-invoice layouts drawn by the Qt
// renderer, as pictures in the build folder's screenshots/.
#include <reports/qt/tests/FigurasQt.h>
#include <reports/qt/tests/TintaImpressa.h>
#include <reports/tests/RelatoriosTest.h>

#include <reports/entradas/arEntradasDIFAL.h>
#include <reports/entradas/arEntradasFunRural.h>
#include <reports/entradas/ar_RelNotaFiscalEntrada.h>
#include <reports/entradas/frm_relatorio_nota_fiscal_entrada.h>
#include <reports/entradas/frm_relatorios_compras.h>
#include <reports/fluxocaixa/arFCaixaAnaliticoGeral.h>
#include <reports/fluxocaixa/arFCaixaAnaliticoSemDia.h>
#include <reports/fluxocaixa/frm_relatorios_fluxo_caixa.h>
#include <reports/servicos/arNFSesEmitidas.h>
#include <reports/servicos/frm_relatorios_servico.h>

#include <com/Registry.h>

#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/fiscal/cDPAgrupadorEntradasDIFAL.h>
#include <domain/fiscal/cDPAgrupadorEntradasFunRural.h>
#include <domain/fiscal/cDPConsultaNFSe.h>
#include <domain/fiscal/cDPEntradaFunRural.h>
#include <domain/fiscal/cDPFiltrosServico.h>
#include <domain/fiscal/cDPNotaEntradaDIFAL.h>
#include <domain/interfaces/cIMapNFSe.h>
#include <domain/relatorios/cDPRelatorio.h>
#include <domain/relatorios/dtoRelNotaFiscalEntrada.h>
#include <domain/relatorios/dtoRelNotaFiscalEntradaItem.h>
#include <domain/relatorios/dtoRelatorioEntrada.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/Captions.h>
#include <uiqt/testing/PicturePlatform.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Feeds each screen and layout with small made-up data, handed over as objects, as database rows
// or through a registered class, and passes the result to the figuras helpers. A screen is filled
// and checked before the helper gets it, because the helper unloads it at the end. Apart from the
// DIFAL columns and the incoming-invoice title, what can fail a test lies in those helpers: a cut
// text, a PDF that does not convert, or a picture that is not saved. The amounts are chosen to add
// up, so that a picture can be checked by eye.
class FigurasRelatoriosEntradasQt : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        reportqt::EnsureApplication();
    }
    // Supplies the fixture's platform. The figuras:: prefix is needed: without it the name would
    // find this method, which does not take three arguments.
    void FotografaTela(ui::Form& tela, const char* nome) { figuras::FotografaTela(tela, nome, plataforma); }
    // Makes a new header on each call, so a test may change its copy without touching another
    // layout's; the cash-flow test does so.
    static std::shared_ptr<cDPRelatorio> Cabecalho(const char* titulo) {
        auto c = std::make_shared<cDPRelatorio>();
        c->Relatorio = titulo;
        c->Empresa = "LOJA TESTE LTDA - 11.222.333/0001-81";
        c->Periodo = "01/03/2024 até 31/03/2024";
        c->Versao = "Versão 7.1";
        c->Observacoes = true;
        return c;
    }

    uiqt::test::PicturePlatform plataforma;
};

TEST_F(FigurasRelatoriosEntradasQt, PurchaseFiscalScreenInTheDIFALKind) {
    auto tela = ui::New<frm_relatorios_compras>();
    // Shown here already, though FotografaTela shows it again, so that the click and the typed
    // supplier act on a live window and are in the picture.
    tela->Show(ui::Modality::Modeless);
    tela->ubComprasDifal.Click();
    tela->utxtENTCodigoFornecedor.SetText("15");
    tela->utxtENTNomeFornecedor.SetText("DISTRIBUIDORA SUL");
    FotografaTela(*tela, "relatorios_compras");
}

TEST_F(FigurasRelatoriosEntradasQt, DIFALAndFunRuralFirstPages) {
    auto difal = rpt::New<arEntradasDIFAL>();
    difal->DPRelatorio = Cabecalho("Entradas com DIFAL");
    difal->colRegistros = std::make_shared<rt::Collection>();
    auto grupo = std::make_shared<cDPAgrupadorEntradasDIFAL>();
    grupo->Codigo = 15;
    grupo->CPF = "01234567000";
    grupo->Nome = "DISTRIBUIDORA SUL";
    for (int i = 1; i <= 3; ++i) {
        auto n = std::make_shared<cDPNotaEntradaDIFAL>();
        n->Numero = 1519 + i;
        n->DataEntrada = "05/03/2024";
        // The count supplies the last digit, which makes the three keys differ and brings each to
        // the full 44 digits.
        n->ChaveAcesso = "3524020123456700018955001000001520100001520" + std::to_string(i);
        n->CFOP = 2102;
        n->AliqICMSOri = 12;
        n->AliqICMSDest = 17;
        // The rates and amounts agree: 17 - 12 = 5, and for the first note 12% of 1000 is 120 and
        // 5% is 50.
        n->AliqutaUtilizada = 5;
        n->Beneficio = "NAO";
        n->ValorOperacao = 1000 * i;
        n->ValorICMS = 120 * i;
        n->Difal = 50 * i;
        // The group's totals are summed here, note by note, and reach 6000, 720 and 300 after the
        // third. A new note value must be added here too, or the total will not match the lines
        // above it.
        grupo->TotalOperacao += n->ValorOperacao;
        grupo->TotalICMS += n->ValorICMS;
        grupo->TotalDIFAL += n->Difal;
        grupo->Itens->Add(rt::Variant(n), rt::Variant(std::to_string(i)));
    }
    difal->colRegistros->Add(rt::Variant(grupo), rt::Variant("1"));
    // Run once and kept: the picture shows page 1 only, while the column check below goes through
    // every page of the same document.
    const rpt::Document paginas = rpt::Run(*difal);
    figuras::FotografaDocumento(paginas, "entradas_difal");
    // The notes' columns and their headings two blanks apart ("5,00%" and
    // "NAO" read as one).
    for (const rpt::Page& p : paginas.Pages())
        for (const std::string& junta : figuras::ColunasJuntas(p, [](const rpt::Item& i) {
                 // Only items whose chain names the notes' detail layout are compared, so the page
                 // header and other parts cannot raise a false alarm.
                 return i.Chain.find("arEntradasDIFALDetalhe") != std::string::npos;
             }))
            ADD_FAILURE() << "página " << p.Number << ", colunas juntas: " << junta;

    auto funrural = rpt::New<arEntradasFunRural>();
    funrural->DPRelatorio = Cabecalho("Entradas com FunRural");
    funrural->colRegistros = std::make_shared<rt::Collection>();
    auto produtor = std::make_shared<cDPAgrupadorEntradasFunRural>();
    produtor->Codigo = 30;
    produtor->CPF = "11122233344";
    produtor->Nome = "SITIO BOA ESPERANCA";
    for (int i = 1; i <= 2; ++i) {
        auto n = std::make_shared<cDPEntradaFunRural>();
        n->dtEmissao = "02/03/2024";
        n->DtEntrada = "04/03/2024";
        n->Numero = 10 + i;
        n->ValorNota = n->ValorProdutos = 1000 * i;
        n->Aliquota = 1.5;
        // 1.5% of the note's value: 15 on 1000 and 30 on 2000, so the producer's totals come to
        // 3000, 3000 and 45.
        n->ValorFundo = 15 * i;
        produtor->TotalValorNotas += n->ValorNota;
        produtor->TotalValorProdutos += n->ValorProdutos;
        produtor->TotalValorFundos += n->ValorFundo;
        produtor->Itens->Add(rt::Variant(n), rt::Variant(std::to_string(i)));
    }
    funrural->colRegistros->Add(rt::Variant(produtor), rt::Variant("1"));
    figuras::Fotografa(*funrural, "entradas_funrural");
}

TEST_F(FigurasRelatoriosEntradasQt, CashFlowScreenAndBothLayouts) {
    // The tables are emptied first so that rows from the fixture's set-up neither mix with these
    // nor clash with their codes. Each row is made to pass the filters below: company 3, holders 1
    // and 7, receivable types 1 and 5, payable type 1, and due dates between 1 March and 30 April
    // 2024.
    Db().Exec(
        "DELETE FROM duplicata_receber; DELETE FROM contas_apagar; DELETE FROM banco; "
        "DELETE FROM tipo_documento; DELETE FROM tipo_documento_pagar; DELETE FROM movimento_caixa_geral; "
        "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'COFRE', 0), (7, 'BANCO SUL', 0); "
        "INSERT INTO tipo_documento (codigo, descricao) VALUES (1, 'DUPLICATA'), (5, 'CHEQUE'); "
        "INSERT INTO tipo_documento_pagar (codigo, descricao) VALUES (1, 'BOLETO'); "
        "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_portador, "
        "data_de_entrada, data_prorrogado, saldo, descontados) VALUES "
        "(3, 1, 1, 1, '2024-03-01', '2024-03-20', 1000, 0), (3, 2, 5, 7, '2024-03-01', '2024-04-10', 450, 0); "
        "INSERT INTO contas_apagar (empresa, sequencia, tipo_documento, codigo_portador, data_de_entrada, "
        "data_prorrogacao, data_do_vencimento, valor, valor_restante) VALUES "
        "(3, 1, 1, 1, '2024-03-01', '2024-03-22', '2024-03-22', 100, 100)");
    // Holds today at 15 March 2024 until the test ends, for the screen and both layouts, so the
    // pictures do not change with the day they are taken. The three due dates, 20 and 22 March and
    // 10 April, all lie ahead of it.
    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
    // The temporary pointer lives until the whole statement ends, which keeps the screen alive
    // through the call.
    FotografaTela(*ui::New<frm_relatorios_fluxo_caixa>(), "relatorios_fluxo_caixa");

    auto filtros = std::make_shared<cDPFiltrosFluxoCaixaAnalitico>();
    filtros->DataInicial = rt::DateSerial(2024, 3, 1);
    filtros->DataFinal = rt::DateSerial(2024, 4, 30);
    filtros->Empresa = 3;
    filtros->Variacao = 10;
    filtros->Previsao = 2;
    filtros->TipoSaldo = "Saldo";
    filtros->TipoPeriodo = "Semanal";
    // Packs codes into a collection keyed by position, not by code: {1, 7} becomes 1 under "1" and
    // 7 under "2".
    auto codigos = [](std::initializer_list<int32_t> lista) {
        auto c = std::make_shared<rt::Collection>();
        for (int32_t v : lista) c->Add(rt::Variant(v), rt::Variant(std::to_string(c->Count() + 1)));
        return c;
    };
    filtros->Portadores = codigos({1, 7});
    filtros->TiposDocumentosReceber = codigos({1, 5});
    filtros->TiposDocumentosPagar = codigos({1});
    // Both layouts get the same filters object; only the header and the layout class differ.
    for (const char* titulo : {"Fluxo de Caixa - Analítico Geral", "Fluxo de Caixa - Analítico Semanal"}) {
        auto cabecalho = Cabecalho(titulo);
        // The shared header speaks of March alone, while these filters run to 30 April, so the
        // period is replaced along with the company.
        cabecalho->Empresa = "LOJA TESTE LTDA";
        cabecalho->Periodo = "01/03/2024 até 30/04/2024";
        // The title's ending picks the layout and the picture's name. Any title not ending in
        // "Geral" takes the other branch, so a third one would overwrite fluxo_caixa_por_periodo.
        if (std::string(titulo).ends_with("Geral")) {
            auto geral = rpt::New<arFCaixaAnaliticoGeral>();
            geral->DPRelatorio = cabecalho;
            geral->DPFiltros = filtros;
            figuras::Fotografa(*geral, "fluxo_caixa_geral");
        } else {
            auto semanal = rpt::New<arFCaixaAnaliticoSemDia>();
            semanal->DPRelatorio = cabecalho;
            semanal->DPFiltros = filtros;
            figuras::Fotografa(*semanal, "fluxo_caixa_por_periodo");
        }
    }
}

// Three issued invoices, a company's and two persons'.
class MapaNFSeFigura : public cIMapNFSe {
public:
    // Takes no notice of its three arguments and leaves them unchanged: whatever the filters ask,
    // the same three notes come back, newest number first, in a collection built anew on each
    // call.
    std::shared_ptr<rt::Collection> ObterNotasEmitidas(std::string&, std::string&, int32_t&) override {
        auto notas = std::make_shared<rt::Collection>();
        struct Nota {
            int32_t numero;
            const char* tomador;
            const char* documento;
            double total;
        };
        for (const Nota& n :
             {Nota{1003, "OFICINA BETA LTDA", "11222333000181", 1500},
              Nota{1002, "JOAO DA SILVA", "01234567890", 250.5}, Nota{1001, "MARIA SOUZA", "98765432100", 100}}) {
            auto nota = std::make_shared<cDPConsultaNFSe>();
            nota->Numero = n.numero;
            nota->Emissao = rt::DateSerial(2024, 3, 10);
            nota->Tomador = n.tomador;
            nota->CNPJTomador = n.documento;
            nota->TelefoneTomador = "041999998888";
            nota->Servico = "MANUTENCAO PREVENTIVA DE EQUIPAMENTOS DE REFRIGERACAO";
            nota->ValorTotal = n.total;
            // 5% of the total: 75 on 1500, 12.525 on 250.5 and 5 on 100. The middle one has a
            // third decimal, so the printed value depends on rounding.
            nota->ISS = n.total * 0.05;
            // Only the company's note has a federal retention, so the column is pictured both
            // filled and at zero.
            nota->RetFederais = n.numero == 1003 ? 69.75 : 0;
            notas->Add(rt::Variant(nota), rt::Variant(std::to_string(notas->Count() + 1)));
        }
        return notas;
    }
};

TEST_F(FigurasRelatoriosEntradasQt, ServiceInvoiceScreenAndBothForms) {
    // The layouts below are handed filters but no notes; those come from the class registered
    // under this name. The registration must therefore last until the final layout has run, which
    // its scope ensures.
    com::ScopedClassRegistration registro{"Jarnel.cMapNFSe",
                                          [] { return rt::ObjectPtr(std::make_shared<MapaNFSeFigura>()); }};
    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
    FotografaTela(*ui::New<frm_relatorios_servico>(), "relatorios_servico");
    // 0 is the analytic form and 1 the synthetic; the value goes into the filter and also picks
    // the title and the picture's name, so neither form overwrites the other.
    for (int16_t tipo : {0, 1}) {
        auto filtros = std::make_shared<cDPFiltrosServico>();
        filtros->TipoRelatorio = tipo;
        // These filter dates are texts, day first, unlike the cash-flow filters' rt::Date, and
        // cover the same month as the period in Cabecalho.
        filtros->DataInicial = "01/03/2024";
        filtros->DataFinal = "31/03/2024";
        auto layout = rpt::New<arNFSesEmitidas>();
        layout->DPRelatorio =
            Cabecalho(tipo ? "Serviço - Notas Emitidas Sinstético" : "Serviço - Notas Emitidas Analítico");
        layout->DPFiltros = filtros;
        figuras::Fotografa(*layout, tipo ? "nfse_emitidas_sintetico" : "nfse_emitidas_analitico");
    }
}

TEST_F(FigurasRelatoriosEntradasQt, IncomingInvoiceScreenWithAFilter) {
    auto tela = ui::New<frm_relatorio_nota_fiscal_entrada>();
    tela->Show(ui::Modality::Modeless);
    // The filter is put straight into the list, in the form the screen is to show it, with no
    // search made.
    tela->ulstPesquisa.AddItem("Fornecedor: 15 -|- DISTRIBUIDORA SUL");
    tela->ucboPesquisarPor.SetListIndex(2);
    // The control library's own title strip across the top.
    plataforma.ProcessEvents();
    // The title is checked while the window is still up; FotografaTela unloads it.
    EXPECT_EQ(uiqt::test::HeaderBar(*tela, tela->lblBarraTitulo), "");
    EXPECT_EQ(tela->lblBarraTitulo.Caption(), "Relatório Nota Fiscal Entrada");
    FotografaTela(*tela, "relatorio_nota_fiscal_entrada");
}

TEST_F(FigurasRelatoriosEntradasQt, IncomingInvoicesFirstPage) {
    auto pedido = std::make_shared<dtoRelatorioEntrada>();
    pedido->NomeRelatorio = "Relatório de Notas Fiscais de Entrada";
    pedido->Agrupador = "Fornecedor";
    pedido->TipoRelatorio = "Analítico";
    struct Fornecedor {
        const char* codigo;
        const char* nome;
        int notas;
    };
    // Runs on across the suppliers and is raised before use, so the notes are 1520 and 1521 for
    // the first and 1522 for the second.
    int numero = 1519;
    for (const Fornecedor& f : {Fornecedor{"15", "DISTRIBUIDORA SUL", 2}, Fornecedor{"21", "ATACADO NORTE", 1}}) {
        for (int n = 1; n <= f.notas; ++n) {
            auto nota = std::make_shared<dtoRelNotaFiscalEntrada>();
            // The request is a flat list with no supplier object: each note repeats its group's
            // code and name, and the notes of one supplier are added one after the other.
            nota->IdAgrupador = f.codigo;
            nota->NomeAgrupador = f.nome;
            nota->IdApresentacao = "2";
            nota->NomeApresentacao = "BOLETO 30 DIAS";
            nota->NumeroNF = ++numero;
            nota->DataEmissao = rt::DateSerial(2024, 3, n);
            // Goods come in three days after issue: the second note is issued on 2 March and
            // entered on the 5th.
            nota->DataEntrada = rt::DateSerial(2024, 3, n + 3);
            nota->PrazoMedio = rt::Currency::FromDouble(30);
            nota->VlrFreteNota = rt::Currency::FromDouble(25.5 * n);
            for (int i = 1; i <= 3; ++i) {
                auto item = std::make_shared<dtoRelNotaFiscalEntradaItem>();
                // Gives 000121, 000122 and 000123, the same three products in every note.
                item->DPProduto()->Codigo = "0001" + std::to_string(20 + i);
                item->DPProduto()->Descricao = i == 1 ? "PARAFUSO SEXTAVADO 6MM" : i == 2 ? "ARRUELA LISA" : "PORCA M6";
                item->DPProduto()->DPUnidade()->Unidade = "UN";
                item->Quantidade = rt::Currency::FromDouble(100 * i);
                item->VlrUnitario = rt::Currency::FromDouble(1.25 * i);
                // Quantity times unit price goes to the product's total and then to the tax base:
                // 125, 500 and 1125 for the three items. The tax on the next line reads the base,
                // so it has to follow.
                item->VlrBC = item->VlrTotalProduto = item->Quantidade * item->VlrUnitario;
                item->VlrICMS = item->VlrBC * 0.12;
                nota->VlrBCICMS += item->VlrBC;
                nota->VlrICMS += item->VlrICMS;
                nota->ColecaoItens()->Add(rt::Variant(item), rt::Variant(std::to_string(i)));
            }
            // Waits for the item loop, which builds up the base: 1750 plus freight of 25.50 gives
            // 1775.50 for a supplier's first note, and 1801.00 with the 51.00 of a second.
            nota->VlrTotal = nota->VlrBCICMS + nota->VlrFreteNota;
            auto notas = pedido->NotasFiscais();
            // The key counts the notes of all suppliers, "1" to "3"; n starts again with each
            // supplier and would give "1" twice.
            notas->Add(rt::Variant(nota), rt::Variant(std::to_string(notas->Count() + 1)));
        }
    }
    auto layout = rpt::New<ar_RelNotaFiscalEntrada>();
    layout->dtoRelatorio = pedido;
    figuras::Fotografa(*layout, "nota_fiscal_entrada");
}

} // namespace

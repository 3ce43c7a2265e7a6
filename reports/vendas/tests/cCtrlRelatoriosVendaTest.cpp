// The sales printout controller on the real database: quote 10 (order 500
// of client 1, two items, lots, an address and traceability) and sale 20
// (order 777, invoice 9001) read by the real mapper; the thermal bridge as a
// recording stand-in, a file printer for direct printing and the modal
// preview read while it is open.
#include "VendasTest.h"

#include <reports/cDisplaydeRelatorios.h>
#include <reports/vendas/ImpOrcamento.h>
#include <reports/vendas/ImpSeparacao.h>
#include <reports/vendas/cCtrlRelatoriosVenda.h>

#include <com/Registry.h>
#include <domain/interfaces/cIChamadorPontoNet.h>

#include <report/Printer.h>
#include <report/Viewer.h>
#include <reportqt/Render.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using T = eImpressaoVenda;

// Takes the place of the thermal printer bridge. Each override adds one text to a list instead of
// printing, so a test can compare which calls came, in what order and with what data.
class PonteRegistrada : public cIChamadorPontoNet {
public:
    // The list is static because the bridge object is made by a registered factory and the test
    // never holds it. It therefore lasts from one test to the next, and SetUp has to clear it.
    static std::vector<std::string>& Chamadas() {
        static std::vector<std::string> c;
        return c;
    }
    void ImprimirPedidoImpressoraTermica(std::shared_ptr<cDPImpressaoPedido>& p) override {
        // The order number is taken from the sale at the moment of the call, so the text shows
        // whether the sale had been read by then.
        Chamadas().push_back("Pedido " + std::to_string(p->Venda->NumeroPedido) + " " + p->Impressora);
    }
    void ImprimirSeparacaoImpressoraTermica(std::shared_ptr<cDPImpressaoPedido>& p) override {
        // A request that names no printer leaves the text ending in a space, as in "Separacao 777
        // ".
        Chamadas().push_back("Separacao " + std::to_string(p->Venda->NumeroPedido) + " " + p->Impressora);
    }
};

// The quote and the sale every test prints.
inline const char* kVendas =
    "DELETE FROM movimento_cabecalho_orcamento; DELETE FROM movimento_orcamento; "
    "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
    "DELETE FROM cliente; DELETE FROM produto; DELETE FROM tb_marca; DELETE FROM transportadora; "
    "DELETE FROM movimento_lote; DELETE FROM tb_endereco_estoque; DELETE FROM tb_movimento_endereco_estoque; "
    "DELETE FROM tb_rastreabilidade; DELETE FROM tb_rastreabilidade_movimento; "
    "DELETE FROM tb_rastreabilidade_movimento_documento; DELETE FROM prazo_medio; DELETE FROM duplicata_receber; "
    "DELETE FROM condicao_pagamento;"
    "INSERT INTO condicao_pagamento (codigo, descricao) VALUES (1, 'A VISTA');"
    "INSERT INTO transportadora (codigo, nome) VALUES (1, 'TRANSPORTES SUL');"
    "INSERT INTO cliente (codigo, razao_social, nome_fantasia, telefone, pessoa) VALUES "
    "(1, 'MERCADO SILVA LTDA', 'MERCADO SILVA', '06232221111', 2);"
    "INSERT INTO tb_marca (pk_marca, descricao) VALUES (1, 'MARCA UM');"
    "INSERT INTO produto (codigo, descricao, fk_marca, locacao_1) VALUES ('A', 'ARROZ', 1, 'B2'), "
    "('B', 'FEIJAO', 1, 'A1');"
    "INSERT INTO movimento_cabecalho_orcamento (empresa, sequencia, numero_pedido, status, codigo_do_cliente, "
    "nome_do_cliente, pessoa, cgc, endereco, bairro, cidade, uf, cep, endereco_entrega, entrega, "
    "codigo_transportadora, codigo_do_vendedor, nome_do_vendedor, tipo_do_documento, nome_documento, "
    "data_de_emissao, hora, total_icmssubstituicao, outras_despesas, frete, total_da_nota, observacoes) VALUES "
    "(3, 10, 500, 'A', 1, 'MERCADO SILVA LTDA', '2', '12345678000190', 'RUA UM, 1', 'CENTRO', 'GOIANIA', 'GO', "
    "'74000000', 'RUA DA ENTREGA, 5', 'S', 1, 4, 'VENDEDOR QUATRO', 1, 'A VISTA', '2024-03-05', '14:30:15', 0, 0, "
    "5, 45, 'OBS DO ORCAMENTO');"
    "INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, ordem_item, codigo_do_produto, "
    "nome_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, valor_ipi, "
    "desconto_produto, desconto_pe, locacao) VALUES "
    "(101, 3, 500, 10, 1, 'A', 'ARROZ', 'UN', 2, 1, 10, 20, 0, 0, 0, 'B2'),"
    "(102, 3, 500, 10, 2, 'B', 'FEIJAO', 'KG', 4, 1, 5, 20, 0, 0, 0, 'A1');"
    "INSERT INTO movimento_lote (empresa, sequencia, codigo_produto, numero_lote, data_vencimento, qtde_da_nota) "
    "VALUES "
    "(3, 10, 'A', 'L10', '2025-01-31', 2);"
    "INSERT INTO tb_endereco_estoque (fk_empresa, pk_endereco_estoque, descricao) VALUES (3, 2, 'RUA DO ORCAMENTO');"
    "INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_endereco_estoque, fk_item_orcamento) VALUES (3, 2, 102);"
    "INSERT INTO tb_rastreabilidade (pk_rastreabilidade, identificador, descricao) VALUES (2, 'SP1', 'SERIE');"
    "INSERT INTO tb_rastreabilidade_movimento (pk_rastreabilidade_movimento, fk_rastreabilidade, quantidade) "
    "VALUES (2, 2, 4);"
    "INSERT INTO tb_rastreabilidade_movimento_documento (fk_rastreabilidade_movimento, tipo_movimentacao, "
    "fk_item_orcamento) VALUES (2, 'OR', 102);"
    "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_orcamento, numero_nf, "
    "codigo_do_cliente, nome_do_cliente, cgc, endereco, bairro, cidade, uf, cep, codigo_do_vendedor, "
    "nome_do_vendedor, forma_pagamento, codigo_transportadora, data_de_emissao, hora_saida, valor_total_produtos, "
    "valor_icms_substituicao, outras_despesas, valor_ipi, frete, total_da_nota, observacoes) VALUES "
    "(3, 20, 777, 9001, 1, 'MERCADO SILVA LTDA', '12345678000190', 'RUA UM, 1', 'CENTRO', 'GOIANIA', 'GO', "
    "'74000000', 4, 'VENDEDOR QUATRO', 1, 1, '2024-03-06', '09:00:00', 30, 0, 0, 0, 0, 30, 'OBS DA VENDA');"
    "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, data_de_emissao, "
    "codigo_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, desconto_produto, "
    "desconto_pe, locacao) VALUES (201, 3, 20, 9001, '2024-03-06', 'A', 'UN', 3, 1, 10, 30, 0, 0, 'B2')";

// Gives each test the same rows, a printer that writes to a file and a check on each PDF. The
// printer service and the PDF hook are process-wide settings, so SetUp keeps the former ones and
// TearDown puts them back.
class CtrlRelatoriosVenda : public VendasTest {
protected:
    void SetUp() override {
        VendasTest::SetUp();
        // The script empties each table before filling it, so its fixed keys can be inserted again
        // for the next test.
        Db().Exec(kVendas);
        PonteRegistrada::Chamadas().clear();
        // The process id in the folder name keeps two test programs running at the same time from
        // finding each other's balcao.pdf.
        pasta = std::filesystem::temp_directory_path() / ("vendas-" + std::to_string(::getpid()));
        std::filesystem::create_directories(pasta);
        // "Balcao" is the only printer this service knows. Printing to it leaves balcao.pdf in the
        // folder, so the tests prove a print, or its absence, by looking for that file.
        impressoras = std::make_shared<reportqt::QtPrinterService>(
            std::map<std::string, std::filesystem::path>{{"Balcao", pasta / "balcao.pdf"}});
        anterior = rpt::SetPrinterService(impressoras);
        // Every page printed is checked while its boxes are known.
        hookAntes = reportqt::SetPdfHook([](const rpt::Document& doc, const std::filesystem::path& pdf) {
            // ADD_FAILURE records the failure and carries on, so a single print reports each text
            // that was cut and not just the first.
            for (const std::string& corte : reportqt::TextsCut(doc))
                ADD_FAILURE() << "texto cortado em " << pdf.filename().string() << ", " << corte;
        });
    }
    // Undoes SetUp in reverse order: hook, printer service, folder and last the base fixture.
    void TearDown() override {
        reportqt::SetPdfHook(std::move(hookAntes));
        rpt::SetPrinterService(anterior);
        // The folder name is the same for all tests of one process, so a PDF left here would make
        // a later test believe that something had been printed.
        std::filesystem::remove_all(pasta);
        VendasTest::TearDown();
    }

    // A request for the sale of that sequence, as a caller puts it.
    std::shared_ptr<cDPImpressaoPedido> Requisicao(int32_t sequencia, T tipo, int32_t rodape = 1) {
        // The sale carries nothing but its sequence, the key by which the controller has it read:
        // 10 finds the quote, 20 the sale and 999 nothing.
        auto v = std::make_shared<cDPVenda>();
        v->Sequencia = sequencia;
        return Pedido(v, tipo, 0, rodape);
    }

    // What the modal preview showed, read while it was open.
    struct Visto {
        std::string layout;
        std::string titulo;
        std::vector<std::string> produtos;
        std::string cliente;
    };
    // The handler has to be registered before chamada runs, because the preview is modal: it
    // opens, is read and is closed inside that call. The handler writes to v by reference, which
    // is still alive at that point.
    Visto Mostra(const std::function<void()>& chamada) {
        Visto v;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            // A cast to a reference throws when the form is not a Viewer, so the wrong window
            // cannot pass as an empty result.
            auto& viewer = dynamic_cast<rpt::Viewer&>(f);
            v.layout = viewer.Layout()->Name;
            v.titulo = Texto(viewer.Doc(), "lblTitulo");
            v.produtos = Textos(viewer.Doc(), "txtCodigoProduto");
            v.cliente = Texto(viewer.Doc(), "txtCliente", "ImpOrcamentoCliente");
            // The texts are copied into v first, since the viewer and its document are not to be
            // used after the form is unloaded.
            f.Unload();
        });
        chamada();
        return v;
    }

    std::filesystem::path pasta;
    // The first is the service made for this test, the second the one it displaced, held so that
    // TearDown can restore it.
    std::shared_ptr<rpt::PrinterService> impressoras, anterior;
    reportqt::PdfHook hookAntes;
};

TEST_F(CtrlRelatoriosVenda, OrcamentoDoBancoNaVisualizacaoComAEmpresaLogada) {
    cCtrlRelatoriosVenda ctrl;
    auto pedido = Requisicao(10, T::ImpressaoOrcamento);
    // What the caller put in the request is replaced.
    pedido->Venda->NumeroPedido = 99;
    // Neither the number 99 nor this name is in the rows for sequence 10, so the checks below can
    // tell data that was read from data left over from the caller.
    pedido->Venda->Empresa()->Nome = "OUTRA LOJA";
    const auto visto = Mostra([&] { ctrl.GerarImpressaoPedido(pedido); });
    EXPECT_EQ(visto.layout, "ImpOrcamento");
    EXPECT_EQ(visto.titulo, "Orçamento");
    // The order A, B is that of ordem_item 1 and 2. Sorted by locacao, B at A1 would come before A
    // at B2.
    EXPECT_EQ(visto.produtos, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(visto.cliente, "1 - MERCADO SILVA LTDA");
    EXPECT_EQ(pedido->Venda->NumeroPedido, 500);
    // Compares the pointers, not the contents: the request must end up sharing the controller's
    // own company object.
    EXPECT_EQ(pedido->Venda->Empresa().get(), ctrl.ControladorGeral()->dpEmpresa.get());
    EXPECT_EQ(pedido->Venda->Empresa()->Nome, "LOJA TESTE LTDA");
    // Printing must not leave a default instance of the layout behind, where the data of one quote
    // could reach the next.
    EXPECT_FALSE(rpt::HasDefaultInstance<ImpOrcamento>());

    // A second quote builds its own layout: the order's items only.
    const auto venda = Mostra([&] {
        auto outro = Requisicao(20, T::ImpressaoVenda);
        ctrl.GerarImpressaoPedido(outro);
    });
    EXPECT_EQ(venda.titulo, "Pedido");
    // Sale 20 has one item. If anything of the first quote were kept, B would show up here too.
    EXPECT_EQ(venda.produtos, (std::vector<std::string>{"A"}));
}

// Checks that the slip gathers details tied to the quote by different keys: the address and the
// traceability hang on item 102, product B, while the lot is found by sequence 10 and product A.
TEST_F(CtrlRelatoriosVenda, SeparacaoPeloControlador) {
    cCtrlRelatoriosVenda ctrl;
    auto pedido = Requisicao(10, T::ImpressaoOrcamento);
    std::vector<std::string> enderecos, rastros, lotes;
    // Registered by hand instead of through Mostra, because the lists wanted here come from nested
    // layouts for which Visto has no field.
    telas->ExpectModal("Visualizador", [&](ui::Form& f) {
        auto& viewer = dynamic_cast<rpt::Viewer&>(f);
        EXPECT_EQ(viewer.Layout()->Name, "ImpSeparacao");
        EXPECT_EQ(Texto(viewer.Doc(), "lblTitulo"), "Orçamento");
        enderecos = Textos(viewer.Doc(), "txtDescricao", "ImpSeparacaoEnderecoEstoque");
        rastros = Textos(viewer.Doc(), "txtIdentificador", "impOrcamentoRastreabilidade");
        lotes = Textos(viewer.Doc(), "txtNumero", "ImpOrcamentoLoteItens");
        f.Unload();
    });
    // The request has the same kind as in the first test, where GerarImpressaoPedido showed
    // ImpOrcamento. Here the method called leads to the slip, while the title still says that it
    // is a quote.
    ctrl.GerarSeparacaoEstoquista(pedido);
    EXPECT_EQ(enderecos, (std::vector<std::string>{"2 - RUA DO ORCAMENTO"}));
    EXPECT_EQ(rastros, (std::vector<std::string>{"SP1"}));
    EXPECT_EQ(lotes, (std::vector<std::string>{"L10"}));
}

// The report display sends the three separation kinds to the slip and every
// other kind to the quote or order document.
TEST_F(CtrlRelatoriosVenda, DisplayEscolheOLayoutPeloTipo) {
    // The display is called directly, so the choice of layout is tested without the controller.
    cDisplaydeRelatorios display;
    // Each kind is paired with a sequence that exists for it: 20 for the sale kinds and 10 for the
    // quote kinds.
    const struct {
        T tipo;
        int32_t sequencia;
        const char* layout;
    } casos[] = {
        {T::ReimpressaoSeparacao, 20, "ImpSeparacao"},
        {T::ImpressaoSeparacaoEstoquista, 20, "ImpSeparacao"},
        {T::ImpressaoSeparacaoEstoquistaOrcamento, 10, "ImpSeparacao"},
        {T::ReimpressaoOR, 10, "ImpOrcamento"},
        {T::ImpressaoVenda, 20, "ImpOrcamento"},
    };
    for (const auto& c : casos) {
        auto pedido = Requisicao(c.sequencia, c.tipo);
        EXPECT_EQ(Mostra([&] { display.ImprimirPedido(pedido); }).layout, c.layout)
            << static_cast<int>(c.tipo);
    }
    // None of the five previews may have raised a message box on the way.
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(CtrlRelatoriosVenda, TermicaVaiAPonteSemLayout) {
    // The bridge is looked up by this class name. The registration lasts as long as the variable,
    // and being declared before the controller it also outlives it.
    com::ScopedClassRegistration ponte("Nubrel.cChamadorDotNet",
                                       [] { return rt::ObjectPtr(std::make_shared<PonteRegistrada>()); });
    cCtrlRelatoriosVenda ctrl;
    auto pedido = Requisicao(10, T::ImpressaoOrcamento);
    pedido->ImpressaoTermica = true;
    // Direct printing is asked for as well, to show that the thermal flag wins: the bridge is
    // called and balcao.pdf is not written.
    pedido->ImprimeDireto = true;
    pedido->Impressora = "Balcao";
    ctrl.GerarImpressaoPedido(pedido);
    auto separacao = Requisicao(20, T::ImpressaoSeparacaoEstoquista);
    // Here the thermal flag stands alone, without direct printing or a printer name, and is still
    // enough to keep the preview from opening.
    separacao->ImpressaoTermica = true;
    ctrl.GerarSeparacaoEstoquista(separacao);
    // The requests held only sequences 10 and 20, so the numbers 500 and 777 prove that the sale
    // was read before the bridge was called.
    EXPECT_EQ(PonteRegistrada::Chamadas(), (std::vector<std::string>{"Pedido 500 Balcao", "Separacao 777 "}));
    // Nothing printed on the page printer and no preview.
    EXPECT_FALSE(std::filesystem::exists(pasta / "balcao.pdf"));
}

TEST_F(CtrlRelatoriosVenda, DiretoNaImpressoraPeloNome) {
    cCtrlRelatoriosVenda ctrl;
    auto pedido = Requisicao(20, T::ImpressaoVenda);
    pedido->ImprimeDireto = true;
    pedido->Impressora = "Balcao";
    ctrl.GerarImpressaoPedido(pedido);
    // An ASSERT, because the rest of the test makes no sense without the file. It is then removed
    // so that the later check speaks of the second print alone.
    ASSERT_TRUE(std::filesystem::exists(pasta / "balcao.pdf"));
    std::filesystem::remove(pasta / "balcao.pdf");

    // A printer nobody knows: the error handler's printer message, nothing printed.
    pedido->Impressora = "Nenhuma";
    // The box has to be expected before the call that shows it.
    caixas->ExpectMsgBox();
    ctrl.GerarImpressaoPedido(pedido);
    EXPECT_EQ(caixas->LastBox().prompt,
              "Há um problema de conexão com a impressora.\r\n\r\n"
              "Por Favor, verifique se a impressora está conectada e ligada.");
    EXPECT_FALSE(std::filesystem::exists(pasta / "balcao.pdf"));
    // The unknown name must not be taken as the name of a file to write either.
    EXPECT_FALSE(std::filesystem::exists(pasta / "Nenhuma"));
}

// A sale that is not there prints nothing, neither to the printer nor in
// a preview; the mapper has told why.
TEST_F(CtrlRelatoriosVenda, VendaInexistenteNaoImprime) {
    cCtrlRelatoriosVenda ctrl;
    // Runs both ways out, the printer and the preview, because each has to stop when the sale is
    // not found.
    for (bool direto : {true, false}) {
        auto pedido = Requisicao(999, T::ImpressaoOrcamento);
        pedido->ImprimeDireto = direto;
        pedido->Impressora = "Balcao";
        // The mapper reports through an input box, so one empty answer is prepared ahead of each
        // call.
        caixas->ExpectInputBox("");
        ctrl.GerarImpressaoPedido(pedido);
        // The failed read leaves an empty sale in the request: sequence 999 has become 0. The
        // separation call below therefore starts from 0 and fails in its turn.
        EXPECT_EQ(pedido->Venda->Sequencia, 0);
        caixas->ExpectInputBox("");
        ctrl.GerarSeparacaoEstoquista(pedido);
    }
    // Two passes with two calls each give four boxes. A fifth would mean that something went on to
    // print after the failed read.
    EXPECT_EQ(caixas->Boxes().size(), 4u);
    // Each the mapper's own report of the sale it could not read, nothing after it.
    for (const auto& b : caixas->Boxes())
        EXPECT_NE(b.prompt.find("cMapRelatoriosVenda - PreencherDPVenda"), std::string::npos) << b.prompt;
    EXPECT_FALSE(std::filesystem::exists(pasta / "balcao.pdf"));
}

} // namespace

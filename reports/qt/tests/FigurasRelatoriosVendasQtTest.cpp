// The sales report screen and the stock-address sales screen as real
// windows; page 1 of the analysis, clients by brand, sales with height and
// width and the variation as their previews show them from the database, and
// of general sales and the two client listings from rows built here, drawn
// by the Qt renderer as pictures in the build folder's screenshots/.
#include <reports/qt/tests/FigurasQt.h>
#include <reports/qt/tests/TintaImpressa.h>
#include <reports/tests/RelatoriosTest.h>
#include <reports/vendas/ImpOrcamento.h>
#include <reports/vendas/ImpSeparacao.h>
#include <reports/vendas/tests/VendasTest.h>
#include <reports/compras/ImpEntradaMercadorias.h>
#include <reports/compras/tests/ComprasTest.h>

#include <reports/listagens/ar_ListClienteAnalitico.h>
#include <reports/listagens/ar_ListPessoaSintetico.h>
#include <reports/vendas/relatorios/ar_relatorio_vendas_geral.h>
#include <reports/vendas/relatorios/frm_relatorio_vendas_end_estoque.h>
#include <reports/vendas/relatorios/frm_relatorios_vendas.h>

#include <domain/pessoas/dtoListagemClientes.h>
#include <domain/relatorios/dtoRelVendaGeral.h>
#include <domain/relatorios/dtoRelatorioPessoa.h>
#include <testsupport/TestDatabase.h>

#include <ado/Ado.h>
#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <ui/Input.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every bar code, box, rule and picture of the document's pages ends at least
// 40 twips above what prints under it (the next band's texts and rules), and
// the serial numbers' bar code printed.
void DesenhosComFolga(const rpt::Document& doc, const char* figura) {
    int barras = 0;
    for (const rpt::Page& p : doc.Pages()) {
        for (const rpt::Item& i : p.Items) barras += i.Kind == rpt::ItemKind::Barcode && i.Control == "codigoBarra";
        for (const std::string& falta : figuras::DesenhosSemFolga(p, [](const rpt::Item&) { return true; }))
            ADD_FAILURE() << figura << ", página " << p.Number << ": " << falta;
    }
    EXPECT_GT(barras, 0) << figura;
}

class FigurasRelatoriosVendasQt : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        reportqt::EnsureApplication();
        Db().Exec(
            "UPDATE dados_impressora SET decimal_estoque = 3, decimal_venda = 2, decimal_custo = 2; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM cliente; DELETE FROM funcionario; DELETE FROM fornecedor; DELETE FROM fornecedor_produtos; "
            "DELETE FROM produto; DELETE FROM tb_marca; DELETE FROM condicao_pagamento; "
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, telefone, codigo_vendedor, inativo) VALUES "
            "(12, 'MERCADO SILVA LTDA', 'MERCADO SILVA', '12345678000199', '4133334444', 7, 0), "
            "(13, 'PADARIA SOUZA', 'PADARIA', '12345678909', '4132221111', 7, 0), "
            "(14, 'CONSTRUTORA ALVES', 'ALVES', '98765432000111', '4130001234', 7, 0), "
            "(15, 'VIDRACARIA NUNES', 'NUNES', '11222333000181', '4139998888', 7, 0); "
            "INSERT INTO funcionario (codigo, nome) VALUES (7, 'CARLOS'); "
            "INSERT INTO condicao_pagamento (codigo, descricao) VALUES (1, 'A VISTA'); "
            "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia) VALUES (10, 'ACME LTDA', 'ACME'); "
            "INSERT INTO tb_marca (pk_marca, descricao, inativo) VALUES (1, 'MARCA UM', 0), (2, 'MARCA DOIS', 0); "
            "INSERT INTO produto (codigo, descricao, fk_marca) VALUES "
            "('P1', 'PARAFUSO SEXTAVADO', 1), ('P2', 'VIDRO TEMPERADO 8MM', 2); "
            "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
            "('P1', 3, 10, 1), ('P2', 3, 10, 1)");
        struct Venda {
            int cliente;
            const char* nome;
            const char* cnpj;
            const char* produto;
            int quantidade;
            double unitario, custo;
        };
        const Venda vendas[] = {{12, "MERCADO SILVA", "12345678000199", "P1", 20, 2.5, 1.2},
                                {12, "MERCADO SILVA", "12345678000199", "P2", 2, 180, 95},
                                {13, "PADARIA", "12345678909", "P1", 5, 2.5, 1.2},
                                {14, "ALVES", "98765432000111", "P2", 6, 175, 95}};
        int sequencia = 0;
        for (const Venda& v : vendas) {
            const std::string s = std::to_string(++sequencia);
            const std::string total = std::to_string(v.quantidade * v.unitario);
            Db().Exec(
                "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
                "codigo_do_cliente, nome_do_cliente, cgc, forma_pagamento, codigo_do_vendedor, nome_do_vendedor, "
                "total_da_nota, saida_dev, venda) VALUES (3, " +
                s + ", '2024-03-0" + s + "', " + std::to_string(500 + sequencia) + ", " + std::to_string(v.cliente) +
                ", '" + v.nome + "', '" + v.cnpj + "', 1, 7, 'CARLOS', " + total +
                ", 'S', 'V'); "
                "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
                "codigo_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, "
                "desconto_produto, preco_custo, valor_do_icms, preco_ipi, preco_pis, preco_cofins) VALUES (" +
                s + ", 3, " + s + ", '2024-03-0" + s + "', '" + v.produto + "', 'UN', " +
                std::to_string(v.quantidade) + ", 1, " + std::to_string(v.unitario) + ", " + total + ", 0, " +
                std::to_string(v.quantidade * v.custo) + ", 0, 0, 0, 0)");
        }
        // The glass sold to two clients measured: the pieces, their height
        // and width, as the sale stored them.
        Db().Exec(
            "DELETE FROM tb_altura_largura_item; INSERT INTO tb_altura_largura_item (fk_item, fk_movimento, "
            "tipo_movimento, quantidade, altura, largura) VALUES (2, 2, 'S', 2, 1.2, 0.85), (4, 4, 'S', 6, 2.15, 1.05)");
    }
    // "Gerar" pressed, the modeless preview's document pictured, looked at by
    // `verifica` and closed.
    void FotografaGerado(ui::CommandButton& gerar, const char* nome,
                         const std::function<void(const rpt::Document&)>& verifica = {}) {
        ui::user::Click(gerar);
        rpt::Viewer* previa = UltimaPrevia();
        ASSERT_NE(previa, nullptr) << nome;
        figuras::FotografaDocumento(previa->Doc(), nome);
        if (verifica) verifica(previa->Doc());
        // Nothing printed within a quarter of an inch of either edge of the
        // sheet: every sales preview keeps its margins.
        const rpt::Document& doc = previa->Doc();
        for (int p = 0; p < doc.PageCount(); ++p)
            for (const rpt::Item& i : doc.Page(p).Items) {
                if (i.Kind == rpt::ItemKind::Text && i.Text.empty()) continue;
                EXPECT_GE(i.Left, 360) << nome << ", " << i.Control << " \"" << i.Text << "\"";
                EXPECT_LE(i.Left + i.Width, doc.Page(p).Width - 360) << nome << ", " << i.Control << " \"" << i.Text << "\"";
            }
        previa->Unload();
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 15, 10, 0, 0)};
    uiqt::test::PicturePlatform plataforma;
};

TEST_F(FigurasRelatoriosVendasQt, TheTwoScreens) {
    auto tela = ui::New<frm_relatorios_vendas>();
    tela->Show(ui::Modality::Modeless);
    ui::user::Click(tela->ubAnaliseVendas);
    figuras::FotografaTela(*tela, "relatorios_vendas", plataforma);
    auto endereco = ui::New<frm_relatorio_vendas_end_estoque>();
    figuras::FotografaTela(*endereco, "relatorio_vendas_endereco_estoque", plataforma);
}

TEST_F(FigurasRelatoriosVendasQt, TheScreensReportsFromTheDatabase) {
    auto tela = ui::New<frm_relatorios_vendas>();
    tela->Show(ui::Modality::Modeless);
    const auto periodo = [&] {
        tela->udpDataInicial.SetText("01/03/2024");
        tela->udpDataFinal.SetText("31/03/2024");
    };
    ui::user::Click(tela->ubAnaliseVendas);
    periodo();
    FotografaGerado(tela->ubGerar, "vendas_analise");
    // The clients analysed by supplier and product: the three nested levels.
    ui::user::ChooseItem(tela->ucbAnalisarPor, "Fornecedor/Produto");
    FotografaGerado(tela->ubGerar, "vendas_analise_tres_niveis");
    ui::user::Click(tela->ubClientesPorMarca);
    periodo();
    FotografaGerado(tela->ubGerar, "vendas_clientes_por_marca");
    ui::user::Click(tela->ubVendaAlturaLargura);
    periodo();
    // Each glass line with the measures its sale stored (three decimals of
    // stock); the screws, measured by no one, with none.
    FotografaGerado(tela->ubGerar, "vendas_altura_largura", [](const rpt::Document& doc) {
        using Textos = std::vector<std::string>;
        const rpt::Page p = doc.Page(0);
        EXPECT_EQ(p.Texts("txtAltura"), (Textos{"0,000", "1,200", "0,000", "2,150"}));
        EXPECT_EQ(p.Texts("txtLargura"), (Textos{"0,000", "0,850", "0,000", "1,050"}));
        EXPECT_EQ(p.Texts("txtQuantidade"), (Textos{"0,000", "2,000", "0,000", "6,000"}));
    });
    ui::user::Click(tela->ubVariacaoVendas);
    ui::user::ChooseItem(tela->ucbAnalisar, "Clientes que nunca compraram");
    FotografaGerado(tela->ubGerarVariacao, "vendas_variacao");
    // With the extra data: the trade name and the contacts under each client,
    // the contacts as long as their column holds.
    Db().Exec("UPDATE cliente SET nome_fantasia = 'VIDRACARIA E VIDROS TEMPERADOS NUNES', contatos = "
              "'LIGAR ANTES DE VISITAR; SO ATENDE PELA MANHA; PEDIDOS ACIMA DE 5 MIL COM O GERENTE DE OBRAS - ANDREA' "
              "WHERE codigo = 15");
    ui::user::Click(tela->chkMostrarDadosAdicionais);
    ASSERT_TRUE(tela->chkMostrarDadosAdicionais.IsChecked());
    FotografaGerado(tela->ubGerarVariacao, "vendas_variacao_dados_adicionais");
    tela->Unload();
}

TEST_F(FigurasRelatoriosVendasQt, GeneralSalesAndTheClientListings) {
    ado::Connection conexao;
    conexao.Open(testsupport::TestDatabase::Suite().OdbcConnectionString());
    auto rs = std::make_shared<ado::Recordset>();
    rs->Open(
        "SELECT 'V' AS ordem, 10 AS codigo_fornecedor, 'ACME' AS nome_fornecedor, codigo_do_produto, "
        "nome_do_produto, 'REF-' || codigo_do_produto AS referencia, 'AZUL' AS \"Cor\", 'M' AS locacao_2, "
        "quantidade_estoque, quantidade_venda, quantidade_devolvida, valor_venda, desconto_produto, "
        "valor_bruto_devolvido, desconto_produto_devolvido FROM (VALUES "
        "('P1', 'PARAFUSO SEXTAVADO', 100::numeric, 25::numeric, 2::numeric, 62.50::numeric, 1.00::numeric, "
        "5.00::numeric, 0::numeric), "
        "('P2', 'VIDRO TEMPERADO 8MM', 14, 8, 0, 1410.00, 30.00, 0, 0)) "
        "AS v(codigo_do_produto, nome_do_produto, quantidade_estoque, quantidade_venda, quantidade_devolvida, "
        "valor_venda, desconto_produto, valor_bruto_devolvido, desconto_produto_devolvido)",
        conexao);
    auto geral = rpt::New<ar_relatorio_vendas_geral>();
    geral->rsVendaGeral = rs;
    geral->dtoVendaGeral = std::make_shared<dtoRelVendaGeral>();
    geral->dtoVendaGeral->ComFiltroPorFornecedor = true;
    figuras::Fotografa(*geral, "vendas_geral");

    const auto pessoas = [] {
        auto c = std::make_shared<rt::Collection>();
        const char* nomes[] = {"MERCADO SILVA LTDA", "PADARIA SOUZA", "CONSTRUTORA ALVES"};
        for (int i = 0; i < 3; ++i) {
            auto p = std::make_shared<dtoRelatorioPessoa>();
            p->Codigo = 12 + i;
            p->RazaoSocial = nomes[i];
            p->Identidade = "123456";
            p->InscricaoEstadual = "ISENTO";
            p->Cgc = "12345678000199";
            p->Telefone = "4133334444";
            p->Endereco = "RUA XV DE NOVEMBRO, " + std::to_string(100 + i);
            // A capital's accent and a cedilla in the framed address and
            // notes, where they come nearest the frame's rules.
            p->Bairro = i == 1 ? "ÁGUA VERDE" : "CENTRO";
            p->Cidade = i == 1 ? "FOZ DO IGUAÇU" : "CURITIBA";
            p->UF = "PR";
            p->CEP = "80020310";
            p->Observacoes = i == 1 ? "ÚLTIMA COMPRA À VISTA EM 12/03/2024; ENTREGA SÓ PELA MANHÃ, PELO PORTÃO DOS FUNDOS, "
                                      "COM AGENDAMENTO PRÉVIO (LIGAR ANTES) E CONFERÊNCIA DA NOTA NA PORTARIA, SEM EXCEÇÃO"
                                    : "CLIENTE DESDE 2019";
            p->EnderecoCobranca = "AV. SETE DE SETEMBRO, 900";
            p->CepCobranca = "80230000";
            p->Agrupador = i < 2 ? "7" : "8";
            p->NomeAgrupador = i < 2 ? "CARLOS" : "MARIA";
            p->DefinicaoAgrupamento = "Vendedor";
            c->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(i + 1)));
        }
        return c;
    };
    auto pedido = std::make_shared<dtoListagemClientes>();
    pedido->NomeRelatorio = "Listagem de Clientes";
    pedido->ApresentaEndereco = pedido->ApresentaObservacoes = pedido->ApresentaEndCobranca = true;
    auto sintetico = rpt::New<ar_ListPessoaSintetico>();
    sintetico->IListagemCliente = pedido;
    sintetico->colTitulos = pessoas();
    figuras::Fotografa(*sintetico, "listagem_clientes_sintetica");
    auto analitico = rpt::New<ar_ListClienteAnalitico>();
    analitico->IListagemCliente = pedido;
    analitico->colTitulos = pessoas();
    figuras::Fotografa(*analitico, "listagem_clientes_analitica");
}

// Page 1 of a quote of two items, one discounted, with amounts of seven
// digits, and of its separation slip: every heading of the item columns
// reads whole over its values, and the totals are those of the lines.
class FigurasOrcamentoQt : public VendasTest {
protected:
    void SetUp() override {
        VendasTest::SetUp();
        reportqt::EnsureApplication();
    }

    // The printed totals read against the printed lines: their count,
    // quantities, discounts and totals; the grand total is the products'
    // with the freight and taxes, as the header's value and the
    // installments, when there are any, have it.
    static void TotaisConferemComAsLinhas(const rpt::Document& doc, const char* figura) {
        SCOPED_TRACE(figura);
        const auto valor = [](const std::string& texto) { return rt::CDbl(rt::Variant(texto)); };
        const auto linhas = [&](const char* caixa) {
            double soma = 0;
            for (const std::string& t : Textos(doc, caixa, "ImpOrcamentoItens")) soma += valor(t);
            return soma;
        };
        const auto total = [&](const char* caixa) { return valor(Texto(doc, caixa, "ImpOrcamentoTotalizadores")); };
        EXPECT_EQ(total("txtItens"), static_cast<double>(Textos(doc, "txtCodigoProduto", "ImpOrcamentoItens").size()));
        EXPECT_NEAR(total("txtQuantidades"), linhas("txtQuantidade"), 0.0005);
        EXPECT_NEAR(total("txtDesconto"), linhas("txtDesconto"), 0.005);
        EXPECT_NEAR(total("txtTotalProdutos"), linhas("txtValorTotal"), 0.005);
        const double geral = total("txtTotalGeral");
        EXPECT_NEAR(geral, total("txtTotalProdutos") + total("txtFrete") + total("txtImpostos"), 0.005);
        EXPECT_EQ(Texto(doc, "txtValorTotal", "ImpOrcamentoCabecalhoCompleto"),
                  Texto(doc, "txtTotalGeral", "ImpOrcamentoTotalizadores"));
        double parcelas = 0;
        for (const char* caixa : {"txtValor1", "txtValor2", "txtValor3"})
            for (const std::string& t : Textos(doc, caixa, "ImpOrcamentoParcelamento"))
                if (!t.empty()) parcelas += valor(t);
        if (Impresso(doc, "ImpOrcamentoParcelamento")) EXPECT_NEAR(parcelas, geral, 0.005);
    }
};

TEST_F(FigurasOrcamentoQt, QuotePageOne) {
    auto venda = Venda();
    Acrescenta(venda->Itens(), ItemVenda(1, "000001", 6, 24.5));
    Acrescenta(venda->Itens(), ItemVenda(2, "000002", 1000, 1234.56, 1234.56));
    TotaisDasLinhas(*venda);
    auto pedido = std::make_shared<cDPImpressaoPedido>();
    pedido->Venda = venda;
    pedido->TipoImpressao = eImpressaoVenda::ImpressaoOrcamento;
    pedido->TipoRodape = 1;
    auto layout = rpt::New<ImpOrcamento>();
    layout->DPimpressao = pedido;
    const rpt::Document doc = rpt::Run(*layout);
    figuras::FotografaDocumento(doc, "orcamento");
    TotaisConferemComAsLinhas(doc, "orcamento");
    EXPECT_EQ(Texto(doc, "txtTotalProdutos", "ImpOrcamentoTotalizadores"), "1.233.472,44");
    // The same sale's stock separation slip.
    auto separacao = rpt::New<ImpSeparacao>();
    separacao->DPimpressao = pedido;
    figuras::Fotografa(*separacao, "orcamento_separacao");
}

// The blocks a quote prints only for some items or sales: each item with a
// detail of its own (a size grid, lots, a measured size, serial numbers,
// a stock address on the slip) with texts of 30 characters and amounts of seven digits,
// installments of two lines, and the cancellation's signature block.
TEST_F(FigurasOrcamentoQt, DetailBlocksPageOne) {
    auto venda = Venda();
    auto comGrade = ItemVenda(1, "000001", 3, 5);
    Acrescenta(comGrade->ItensGrade(), Grade("PP", 1234567.5, "AZUL TURQUESA METALICO"));
    Acrescenta(comGrade->ItensGrade(), Grade("EXTRA GG", 1.5, "VERDE"));
    auto comLotes = ItemVenda(2, "000002", 2, 10);
    Acrescenta(comLotes->ItensLote(), Lote("LT-2025-000123456", rt::DateSerial(2025, 1, 31), 1234567.1234));
    Endereco(*comLotes, 123456, "DEPOSITO CENTRAL PRATELEIRA 12", 1234567.5);
    auto medido = ItemVenda(3, "000003", 2, 7);
    medido->AlturaLargura = std::make_shared<cDPAlturaLarguraItem>();
    medido->AlturaLargura->Quantidade = 1234567;
    medido->AlturaLargura->Altura = 1234.5;
    medido->AlturaLargura->Largura = 2345.25;
    // The pump is priced so that the sale (its lines, 20,50 of freight and
    // 30,00 of taxes) is paid in four installments of 1.234.567,89.
    auto rastreado = ItemVenda(4, "000004", 1, 4 * 1234567.89 - 15 - 20 - 14 - 20.5 - 30);
    Acrescenta(rastreado->ItensRastreabilidade(),
               Rastro("SN-000000000123456789", "SERIE DO MOTOR DA BOMBA DE 30 CV", 1234567));
    Endereco(*rastreado, 7, "RUA B", 0);
    for (auto& i : {comGrade, comLotes, medido, rastreado}) Acrescenta(venda->Itens(), i);
    TotaisDasLinhas(*venda);
    for (int n = 1; n <= 4; ++n)
        Acrescenta(venda->Parcelamento(),
                   Parcela("1234567/" + std::to_string(n), "0" + std::to_string(n) + "/04/2024", 1234567.89));

    const struct {
        eImpressaoVenda tipo;
        bool separacao;
        const char* figura;
    } casos[] = {{eImpressaoVenda::ImpressaoOrcamento, false, "orcamento_detalhes"},
                 {eImpressaoVenda::ImpressaoCancelamento, false, "orcamento_cancelamento"},
                 {eImpressaoVenda::ImpressaoSeparacaoEstoquista, true, "orcamento_separacao_detalhes"}};
    for (const auto& c : casos) {
        auto pedido = Pedido(venda, c.tipo);
        if (c.separacao) {
            auto layout = rpt::New<ImpSeparacao>();
            layout->DPimpressao = pedido;
            const rpt::Document doc = rpt::Run(*layout);
            figuras::FotografaDocumento(doc, c.figura);
            DesenhosComFolga(doc, c.figura);
        } else {
            auto layout = rpt::New<ImpOrcamento>();
            layout->DPimpressao = pedido;
            const rpt::Document doc = rpt::Run(*layout);
            figuras::FotografaDocumento(doc, c.figura);
            TotaisConferemComAsLinhas(doc, c.figura);
            DesenhosComFolga(doc, c.figura);
        }
    }
}

// Page 1 of the goods receipt mirror and of its put-away slip, each item
// with the details of its own (a size grid, lots, serial numbers, a stock
// address) under its row.
class FigurasEntradaMercadoriasQt : public ComprasTest {
protected:
    void SetUp() override {
        ComprasTest::SetUp();
        reportqt::EnsureApplication();
    }
};

TEST_F(FigurasEntradaMercadoriasQt, MirrorAndSlipWithItemDetails) {
    auto compra = Compra();
    auto comLotes = ItemCompra(501, "000001", 24, 1234.5);
    Acrescenta(comLotes->ItensGrade(), Grade("EXTRA GG", 3, "AZUL TURQUESA METALICO"));
    Acrescenta(comLotes->ItensLote(), Lote("LT-2025-000123456", rt::DateSerial(2025, 6, 30), 1234567.1234));
    EnderecoCompra(*comLotes, 123456, "DEPOSITO CENTRAL PRATELEIRA 12", 1234567.5);
    auto rastreado = ItemCompra(502, "000002", 5, 4);
    Acrescenta(rastreado->ItensRastreabilidade(),
               Rastro("SN-000000000123456789", "SERIE DO MOTOR DA BOMBA DE 30 CV", 1234567));
    for (auto& i : {comLotes, rastreado}) Acrescenta(compra->Itens(), i);
    // The invoice's totals, as the loader reads them with its items.
    compra->TotalProdutos = 24 * 1234.5 + 5 * 4;
    compra->Quantidades = 29;
    compra->Total = compra->TotalProdutos;
    // A note of three lines, as the clerk typed it: the box two rows high
    // above the entry's rule holds them all.
    compra->Observacao = "ENTREGA PARCIAL, RESTANTE EM 15 DIAS\nCONFERIDO POR PEDRO NA DOCA 2\nDUAS CAIXAS AVARIADAS";
    auto espelho = rpt::New<ImpEntradaMercadorias>();
    espelho->DPCompra = compra;
    const rpt::Document doc = rpt::Run(*espelho);
    figuras::FotografaDocumento(doc, "entrada_mercadorias_detalhes");
    EXPECT_EQ(doc.Page(0).Texts("txtObservacao"), std::vector<std::string>{compra->Observacao});
    DesenhosComFolga(doc, "entrada_mercadorias_detalhes");
    for (const char* total : {"txtTotalProdutos", "txtTotalDaNota"})
        EXPECT_EQ(doc.Page(0).Texts(total), std::vector<std::string>{"29.648,00"}) << total;
    auto separacao = rpt::New<ImpSeparacaoEntradaMercadorias>();
    separacao->DPCompra = compra;
    figuras::Fotografa(*separacao, "entrada_mercadorias_separacao_detalhes");
}

}  // namespace

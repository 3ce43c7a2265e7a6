// The purchase order printout on the real database: order 15 of supplier 41
// (two items, terms of 30, 60 and 90 days, carrier 7 with CIF freight, an
// IPI and a substitution ICMS amount), order 16 without items, and an order
// number that does not exist. The preview is modeless; the tests read it
// and press its tools like the user.
#include "ComprasTest.h"

#include <reports/tests/ExportacoesDaPrevia.h>

#include <reports/TelefoneImpresso.h>
#include <reports/compras/ImpEntradaMercadorias.h>
#include <reports/compras/ar_PedidoMercadoria.h>

#include <core/cUtlGeral.h>
#include <domain/pessoas/cDPPessoa.h>

#include <com/Registry.h>
#include <domain/email/dtoDadosEnvioEmail.h>
#include <domain/interfaces/cIDisplayMovimento.h>

#include <report/Viewer.h>
#include <ui/Input.h>

#include <filesystem>
#include <fstream>

namespace {

// The movement display as the frame reaches it: records each mail request.
class MovimentoGravador : public cIDisplayMovimento {
public:
    // The list is static because the recorder is created by the registered factory, out of the
    // test's reach; the test reads the requests without holding the instance. It outlives a single
    // test, so SetUp empties it.
    static std::vector<std::pair<dtoDadosEnvioEmail, bool>>& Envios() {
        static std::vector<std::pair<dtoDadosEnvioEmail, bool>> e;
        return e;
    }
    // Keeps a copy of the request, not the shared pointer, so later changes to the object do not
    // alter the record. Whether the attachment exists is looked up at the moment of the call,
    // since the file need not be there when the test checks.
    void EnvioEmail(const std::shared_ptr<dtoDadosEnvioEmail>& dto) override {
        Envios().emplace_back(*dto, std::filesystem::exists(dto->LocalAnexo));
    }
};

// The fixture seeds the purchase tables, fills in the store and opens orders through Mostra, which
// returns the live preview. Tests read the page from that preview's Doc() and press its tools.
// Since the preview is modeless it stays open after the call, so a test can print a second order
// over it, and TearDown closes whatever is left.
class PedidoMercadoria : public ComprasTest {
protected:
    void SetUp() override {
        ComprasTest::SetUp();
        // The recorded requests are static and would otherwise carry over from the test before.
        MovimentoGravador::Envios().clear();
        Db().Exec(
            "UPDATE dados_impressora SET decimal_custo = 4;"
            "DELETE FROM fornecedor; DELETE FROM cadastro_cidades; DELETE FROM funcionario; DELETE FROM transportadora; "
            "DELETE FROM produto; DELETE FROM grupo; DELETE FROM cadastro_unidades; DELETE FROM tb_email; "
            "DELETE FROM tb_email_fornecedor; DELETE FROM fornecedor_produtos; DELETE FROM tb_movimentacao; "
            "DELETE FROM tb_pedido_compra; DELETE FROM tb_item_movimentacao; DELETE FROM tb_transporte; "
            "DELETE FROM tb_prazo_faturamento; DELETE FROM tb_tributo; DELETE FROM tb_tributo_itemmovimentacao; "
            "DELETE FROM tb_item_pedidocompra; DELETE FROM estoque;"
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'CURITIBA', 'PR');"
            "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, codigo_cidade, cidade, endereco, bairro, "
            "telefone, fax, observacoes) VALUES (41, 'ZETA FERRAGENS LTDA', 'ZETA', 1, 'CURITIBA', 'RUA B, 20', "
            "'REBOUCAS', '1133334444', '', "
            "'LIGAR ANTES DE ENTREGAR');"
            "INSERT INTO tb_email (pk_email, email, recebe_documentos) VALUES (1, 'a@x.com', '1'), (2, 'b@y.com', '1'), "
            "(3, 'c@z.com', '0'), (4, 'vendas@omega.com', '1');"
            "INSERT INTO tb_email_fornecedor (fk_fornecedor, fk_email) VALUES (41, 1), (41, 2), (41, 3), (42, 4);"
            "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, codigo_cidade, cidade, endereco) VALUES "
            "(42, 'OMEGA TINTAS LTDA', 'OMEGA', 1, 'CURITIBA', 'RUA C, 30');"
            "INSERT INTO funcionario (codigo, nome) VALUES (8, 'BRUNA COMPRADORA');"
            "INSERT INTO transportadora (codigo, nome) VALUES (7, 'RAPIDO SUL');"
            "INSERT INTO cadastro_unidades (codigo, unidade) VALUES (2, 'CX');"
            "INSERT INTO grupo (codigo, nome, empresa) VALUES ('01', 'FERRAGENS', 3);"
            "INSERT INTO produto (codigo, descricao, codigo_grupo, codigo_unidade, embalagem) VALUES "
            "('P1', 'PARAFUSO', '01', 2, 12), ('P2', 'PORCA', '01', 2, 0);"
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo) VALUES (3, 'P1', '01'), (3, 'P2', '01');"
            // P2 is sold by another supplier only.
            "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, codfornecedor) VALUES "
            "('P1', 3, 41, 'Z-100'), ('P2', 3, 42, 'OUTRO-9');"
            "INSERT INTO tb_movimentacao (pk_movimentacao, fk_empresa, data_criacao, data_entrega, fk_funcionario, "
            "observacoes) VALUES (900, 3, '2024-03-04', '2024-03-20', 8, 'ENTREGAR NA DOCA 2'), "
            "(901, 3, '2024-03-05', NULL, NULL, 'PEDIDO SEM ITENS'), (902, 3, '2024-03-06', NULL, 8, '');"
            "INSERT INTO tb_pedido_compra (numeropedido, fk_movimentacao, fk_empresa, fk_fornecedor, situacao, "
            "nomevendedorfornecedor) VALUES (15, 900, 3, 41, 1, 'ROSA'), (16, 901, 3, 41, 1, ''), (17, 902, 3, 42, 1, '');"
            "INSERT INTO tb_transporte (pk_transporte, fk_empresa, fk_transportadora, tipo_frete) VALUES (70, 3, 7, 1);"
            "INSERT INTO tb_item_movimentacao (pk_item_movimentacao, fk_movimentacao, fk_empresa, fk_produto, "
            "fk_unidade, ordem, quantidade, valor_bruto, fk_transporte) VALUES "
            "(9001, 900, 3, 'P1', 2, 1, 1234.5, 2, 70), (9002, 900, 3, 'P2', 2, 2, 0.25, 10, NULL), "
            "(9003, 902, 3, 'P2', 2, 1, 3, 7, 70);"
            "INSERT INTO tb_prazo_faturamento (fk_movimentacao, fk_empresa, quantidade_dias) VALUES "
            "(900, 3, 30), (900, 3, 60), (900, 3, 90);"
            "INSERT INTO tb_tributo (pk_tributo, tipo_tributo, tipo_valor_tributo) VALUES (22, 2, 2), (62, 6, 2);"
            "INSERT INTO tb_tributo_itemmovimentacao (fk_item_movimentacao, fk_movimentacao, fk_empresa, fk_tributo, "
            "valor_tributo) VALUES (9001, 900, 3, 22, 10), (9002, 900, 3, 62, 5.25)");
        // Thirteen digits, one short of a full CNPJ; the header test expects the mask with a blank
        // in the first place.
        empresa->Cgc = "1234567000199";
        empresa->InscricaoEstadual = "90.123.456-7";
        empresa->Logradouro = "RUA XV";
        empresa->Bairro = "CENTRO";
        empresa->Estado = "PR";
        empresa->CEP = "80010000";
        empresa->Telefone = "4133334444";
        empresa->Fax = "";
    }
    // Modeless previews outlive the test body, so they are unloaded before the base fixture is
    // taken down.
    void TearDown() override {
        for (ui::Form* f : ui::OpenForms())
            if (dynamic_cast<rpt::Viewer*>(f)) f->Unload();
        ComprasTest::TearDown();
    }

    // The open preview of the order, or nothing.
    static rpt::Viewer* Previa() {
        // Recognizes the preview by the name of its layout, so a viewer showing another report is
        // passed over. The result is null when the order's preview is not open.
        for (ui::Form* f : ui::OpenForms())
            if (auto* v = dynamic_cast<rpt::Viewer*>(f); v && v->Layout()->Name == "ar_PedidoMercadoria") return v;
        return nullptr;
    }
    // Throws when no preview opened, so the test fails with a message instead of using a null
    // pointer. The reference holds only until that preview is unloaded. An unknown order cannot be
    // tested for through this helper when nothing is open; those tests call the class's own
    // Mostra.
    rpt::Viewer& Mostra(int32_t numero, bool observacoes) {
        ar_PedidoMercadoria::Mostra(numero, observacoes, ui::Modality::Modeless);
        auto* v = Previa();
        if (!v) throw std::runtime_error("sem a visualização do pedido");
        return *v;
    }
};

TEST_F(PedidoMercadoria, CabecalhoItensETotaisDoPedido) {
    auto& previa = Mostra(15, true);
    EXPECT_EQ(previa.Caption(), "Relatório Pedido de Compra");
    const auto& doc = previa.Doc();
    // The comparison is exact, including the trailing blanks of the title caption. The term lists
    // the three rows of days joined with slashes, and a ten-digit phone gets a three-place area
    // code: 4133334444 prints as (041)3333-4444.
    const std::pair<const char*, const char*> cabecalho[] = {
        {"lblTituloPedido", "Pedido de Compra Nº.:      "},
        {"lbl_NumeroPedido", "15"},
        {"lblStatus", "Status..:"},
        {"lbl_status", "Aberto"},
        {"lbl_DataPedido", "04/03/2024"},
        {"lbl_DataPrevisao", "20/03/2024"},
        {"lbl_DataImpressao", "15/03/2024 - 10:20:30"},
        {"txt_empresa", "LOJA TESTE LTDA"},
        {"lbl_NomeComprador", "BRUNA COMPRADORA"},
        // Thirteen characters, masked as a CNPJ all the same.
        {"lbl_CNPJEmpresa", " 1.234.567/0001-99"},
        {"lbl_InscricaoEmpresa", "90.123.456-7"},
        {"txtEnderecoEmpresa", "RUA XV"},
        {"lbl_TelefoneEmpresa", "(041)3333-4444"},
        {"lbl_CidadeEmpresa", "CURITIBA-PR"},
        {"lbl_CepEmpresa", "80.010-000"},
        {"lbl_prazo", "30 / 60 / 90"},
        {"txt_observacoes", "ENTREGAR NA DOCA 2"},
        {"txtNomeFornecedor", "ZETA FERRAGENS LTDA"},
        {"txtEnderecoFor", "RUA B, 20"},
        {"txt_bairro", "REBOUCAS"},
        {"txtCidadeFor", "CURITIBA"},
        // The supplier's phones as the person gives them; no fax, nothing.
        {"lbl_FoneFornecedor", "(011)3333-4444"},
        {"lbl_FaxFornecedor", ""},
        {"lbl_NomeVendedor", "ROSA"},
        {"lbl_NomeTransportadora", "RAPIDO SUL"},
        {"lbl_TipoFrete", "1- CIF"},
        {"txt_for_observacoes", "LIGAR ANTES DE ENTREGAR"},
    };
    for (auto [controle, valor] : cabecalho) EXPECT_EQ(Texto(doc, controle), valor) << controle;
    EXPECT_EQ(Textos(doc, "txt_CodigoProduto"), (std::vector<std::string>{"P1", "P2"}));
    // P2 has no code of this supplier.
    EXPECT_EQ(Textos(doc, "CodFornecedor"), (std::vector<std::string>{"Z-100", ""}));
    EXPECT_EQ(Textos(doc, "txt_Descricao"), (std::vector<std::string>{"PARAFUSO", "PORCA"}));
    EXPECT_EQ(Textos(doc, "txt_Unidade"), (std::vector<std::string>{"CX", "CX"}));
    // Quantities and packaging print with three decimals; the unit values below follow the four
    // set in decimal_custo, and the totals keep two.
    EXPECT_EQ(Textos(doc, "txt_Quantidade"), (std::vector<std::string>{"1.234,500", "0,250"}));
    EXPECT_EQ(Textos(doc, "txt_Embalagem"), (std::vector<std::string>{"12,000", "0,000"}));
    EXPECT_EQ(Textos(doc, "txt_ValorUnitario"), (std::vector<std::string>{"2,0000", "10,0000"}));
    // 1.234,5 × 2 and 0,25 × 10.
    EXPECT_EQ(Textos(doc, "txt_ValorTotal"), (std::vector<std::string>{"2.469,00", "2,50"}));
    // Field3 counts the item rows and Field2 adds up their quantities: 1.234,5 + 0,25 = 1.234,75.
    EXPECT_EQ(Texto(doc, "Field3"), "2");
    EXPECT_EQ(Texto(doc, "Field2"), "1.234,75");
    // IPI 10,00 and substitution ICMS 5,25; the products 2.471,50.
    EXPECT_EQ(Texto(doc, "txt_totalimpostos"), "15,25");
    // The sum of the two rows, 2.469,00 + 2,50. The 15,25 of taxes has its own box and is not
    // added here.
    EXPECT_EQ(Texto(doc, "txt_totalGeral"), "2.471,50");
    // The tests press these tools by their captions, so a changed caption also breaks the e-mail
    // and export tests.
    EXPECT_EQ(previa.Layout()->Tools(),
              (std::vector<std::string>{"Gerar PDF", "Gerar Excel", "Gerar Texto", "Gerar RTF", "Email"}));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(PedidoMercadoria, ObservacoesDoFornecedorSoComAOpcao) {
    // Both changes are made before the order is opened, because the page is built from the
    // database at that point. Without term rows the box prints empty.
    Db().Exec("DELETE FROM tb_prazo_faturamento; UPDATE tb_transporte SET tipo_frete = 0");
    const auto& doc = Mostra(15, false).Doc();
    EXPECT_EQ(Texto(doc, "txt_for_observacoes"), "");
    EXPECT_EQ(Texto(doc, "lbl_prazo"), "");
    EXPECT_EQ(Texto(doc, "lbl_TipoFrete"), "2- FOB");
    // The preview is closed so the next call builds a new one from the changed row. The doc
    // reference above belongs to the closed preview and must not be read after this.
    Previa()->Unload();
    Db().Exec("UPDATE tb_transporte SET tipo_frete = 2");
    // Freight types 0 and 2 both print as FOB; type 1, in the header test, prints as CIF.
    EXPECT_EQ(Texto(Mostra(15, false).Doc(), "lbl_TipoFrete"), "2- FOB");
}

TEST_F(PedidoMercadoria, EmailAoFornecedorComOPdf) {
    // While this object lives, a request for the class name yields the recorder. It is declared
    // before the click because the e-mail tool needs the movement display when it is pressed.
    com::ScopedClassRegistration movimento("Holvex.cDisplayMovimentos",
                                           [] { return rt::ObjectPtr(std::make_shared<MovimentoGravador>()); });
    auto& previa = Mostra(15, false);
    ui::user::ClickButton(previa.tbFerramentas, "Email");
    // An assertion that stops the test, since front() below is undefined on an empty list.
    ASSERT_EQ(MovimentoGravador::Envios().size(), 1u);
    const auto& [envio, existia] = MovimentoGravador::Envios().front();
    EXPECT_EQ(envio.Assunto, "PEDIDO DE COMPRAS");
    // Supplier 41 has three addresses; the third has recebe_documentos '0' and is left out, and
    // the others are joined by a comma.
    EXPECT_EQ(envio.Emaildestinatario, "a@x.com,b@y.com");
    // The recipient goes by the trade name, not by the registered name the page prints.
    EXPECT_EQ(envio.NomeDestinatario, "ZETA");
    EXPECT_EQ(std::filesystem::path(envio.LocalAnexo).filename(), "Pedido de Compra.pdf");
    // The PDF must be written before the request is sent; this flag was taken during the call.
    EXPECT_TRUE(existia);
}

// The order's layout is one shared instance: printing a second order of
// another supplier shows it in the one preview, and every tool of that
// preview sends the second order, to the second supplier.
TEST_F(PedidoMercadoria, OutroPedidoNaPreviaAbertaESeusBotoesMandamEsse) {
    ExportacoesDaPrevia saida("pedido_mercadoria");
    // Order 15 is left open on purpose, so that the next call meets an existing preview.
    Mostra(15, false);
    auto& previa = Mostra(17, false);
    int abertas = 0;
    // Counts viewers of any layout, not just this one; each comparison adds 0 or 1. A second
    // window for order 17 would make it 2.
    for (ui::Form* f : ui::OpenForms()) abertas += dynamic_cast<rpt::Viewer*>(f) != nullptr;
    EXPECT_EQ(abertas, 1);
    EXPECT_EQ(Texto(previa.Doc(), "lbl_NumeroPedido"), "17");
    EXPECT_EQ(Texto(previa.Doc(), "txtNomeFornecedor"), "OMEGA TINTAS LTDA");

    // 3 × 7,00; order 15 totals 2.471,50.
    const auto ehOPedido17 = [](const std::string& texto) {
        // The marks come from different parts of the order: its number, the supplier, that
        // supplier's own product code and the total, so a page mixed from two orders does not
        // pass.
        for (const char* esperado : {"Nº.: 17", "OMEGA TINTAS LTDA", "OUTRO-9", "21,00"})
            EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << " in:\n" << texto;
        // These appear only in order 15. Product P2 is in both orders, so its description could
        // not tell them apart.
        for (const char* alheio : {"ZETA FERRAGENS", "2.471,50", "PARAFUSO"})
            EXPECT_EQ(texto.find(alheio), std::string::npos) << alheio << " in:\n" << texto;
    };
    const auto envio = saida.Email(previa);
    // The address belongs to supplier 42, so the recipient was looked up for the order now shown
    // and not kept from the first one.
    EXPECT_EQ(envio.pedido.Emaildestinatario, "vendas@omega.com");
    EXPECT_EQ(envio.pedido.NomeDestinatario, "OMEGA");
    ehOPedido17(envio.textoAnexo);
    // The PDF tool is checked apart from the mail, as each tool makes its own output from the
    // layout.
    ehOPedido17(saida.GeraPdf(previa, "pedido17"));
    EXPECT_TRUE(caixas->Boxes().empty());
}

// One reading of a stored phone wherever it shows: the formatter's report
// mode and the person's getter (what the screens show), the documents'
// "(###)####-####" (the goods receipt prints it so) and the purchase order,
// whose supplier phone and fax print as the person gives them. The stored
// text stays as it was.
// An order number that is not there, asked while order 15's preview is
// open: the message, and the preview's tools still send order 15 to its
// supplier.
TEST_F(PedidoMercadoria, PedidoDesconhecidoDeixaAPreviaAbertaComOSeuPedido) {
    ExportacoesDaPrevia saida("pedido_desconhecido");
    auto& previa = Mostra(15, false);
    // The message box is announced before the call that raises it.
    caixas->ExpectMsgBox();
    ar_PedidoMercadoria::Mostra(777, true, ui::Modality::Modeless);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro não encontrado!");
    // The same viewer object is still open, neither closed nor replaced by the failed request.
    ASSERT_EQ(Previa(), &previa);
    // The page alone would not show whether the shared layout had already taken number 777 or lost
    // its supplier, so the mail tool is pressed to see which order it sends.
    const auto envio = saida.Email(previa);
    EXPECT_EQ(envio.pedido.Emaildestinatario, "a@x.com,b@y.com");
    EXPECT_EQ(envio.pedido.NomeDestinatario, "ZETA");
    EXPECT_NE(envio.textoAnexo.find("2.471,50"), std::string::npos) << envio.textoAnexo;
    // The next order still shows in the same preview.
    EXPECT_EQ(&Mostra(17, false), &previa);
    EXPECT_EQ(Texto(previa.Doc(), "lbl_NumeroPedido"), "17");
}

TEST_F(PedidoMercadoria, TelefonesGravadosPorUmaSoRegra) {
    const struct {
        const char* gravado;
        const char* formatado;  // three-place area code
        const char* impresso;   // "(###)####-####"
    } casos[] = {
        {"1132221111", "(011)3222-1111", "(11)3222-1111"},    // imported without the trunk zero
        {"0113222111", "(011)322-2111", "(011)322-2111"},     // ten with it: a seven-digit number
        {"11987654321", "(011)98765-4321", "(11)98765-4321"},
        {"01132221111", "(011)3222-1111", "(11)3222-1111"},
        {"32221111", "3222-1111", "3222-1111"},
        {"", "", ""},
        {"(011)3222-1111", "(011)3222-1111", "(011)3222-1111"},  // as the registration screens store it
    };
    // Each stored text goes through the formatter, the person's getters, the mirror and the order.
    // The two expected columns differ only where the area code is complete: 1132221111 gains a
    // zero as (011)3222-1111 in one and prints as (11)3222-1111 in the other. Eight digits have no
    // area code in either, and text already masked passes unchanged.
    for (const auto& c : casos) {
        // Adds the stored text to any failure message, since all rows run through the same checks.
        SCOPED_TRACE(c.gravado);
        EXPECT_EQ(cUtlGeral().FormataTelefone(c.gravado, 2), c.formatado);
        cDPPessoa pessoa;
        pessoa.Telefone(c.gravado);
        pessoa.Fax(c.gravado);
        EXPECT_EQ(pessoa.Telefone(), c.formatado);
        EXPECT_EQ(pessoa.Fax(), c.formatado);
        EXPECT_EQ(TelefoneImpresso(c.gravado), c.impresso);

        // The layout is made anew for each number and run without a preview; only the supplier's
        // phone differs from the standard entry.
        auto espelho = rpt::New<ImpEntradaMercadorias>();
        espelho->DPCompra = Compra();
        espelho->DPCompra->TelefoneFornecedor = c.gravado;
        EXPECT_EQ(Texto(rpt::Run(*espelho), "txtTelefone"), c.impresso);

        // Phone and fax get the same text, so both boxes on the order share one expected value.
        Db().Exec(std::string("UPDATE fornecedor SET telefone = '") + c.gravado + "', fax = '" + c.gravado +
                  "' WHERE codigo = 41");
        auto& previa = Mostra(15, false);
        EXPECT_EQ(Texto(previa.Doc(), "lbl_FoneFornecedor"), c.formatado);
        EXPECT_EQ(Texto(previa.Doc(), "lbl_FaxFornecedor"), c.formatado);
        // Closing the preview here makes each round start without one; the reference is dead from
        // this point on.
        previa.Unload();
        // Formatting happens on the way out only: the row must still hold exactly what was
        // written.
        EXPECT_EQ(Db().QueryValue("SELECT telefone FROM fornecedor WHERE codigo = 41"), std::string(c.gravado));
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A store without a postcode, city or state prints none of them: no bare
// postcode mask, no lone dash.
TEST_F(PedidoMercadoria, EmpresaSemCepNemCidadeNaoImprimeMascaraNemTraco) {
    // The store is changed after SetUp filled it and before the order is opened, since the page
    // takes these fields when it is built.
    empresa->CEP = "";
    empresa->NomeCidade = "";
    empresa->Estado = "";
    const auto& doc = Mostra(15, false).Doc();
    EXPECT_EQ(Texto(doc, "lbl_CepEmpresa"), "");
    EXPECT_EQ(Texto(doc, "lbl_CidadeEmpresa"), "");
    // The caption is a separate control, told apart by the missing underscore, and it still prints
    // beside the empty value.
    EXPECT_EQ(Texto(doc, "lblCepEmpresa"), "CEP..............:");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(PedidoMercadoria, PedidoSemItensGuardaOCabecalho) {
    const auto& doc = Mostra(16, false).Doc();
    EXPECT_EQ(Texto(doc, "lbl_NumeroPedido"), "16");
    EXPECT_EQ(Texto(doc, "lbl_DataImpressao"), "15/03/2024 - 10:20:30");
    EXPECT_EQ(Texto(doc, "txt_observacoes"), "PEDIDO SEM ITENS");
    // Carrier and freight reach the order through its items, so an order without items has neither
    // and both boxes print empty.
    EXPECT_EQ(Texto(doc, "lbl_NomeTransportadora"), "");
    EXPECT_EQ(Texto(doc, "lbl_TipoFrete"), "");
    // No detail row was laid out at all, which differs from the empty boxes above. The totals
    // still print, as 0 and 0,00.
    EXPECT_EQ(Texto(doc, "txt_CodigoProduto"), "<nada>");
    EXPECT_EQ(Texto(doc, "Field3"), "0");
    EXPECT_EQ(Texto(doc, "txt_totalGeral"), "0,00");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(PedidoMercadoria, LogotipoDaEmpresaComOPedidoSemItens) {
    // The process number in the name keeps test runs going on at the same time from sharing the
    // file.
    const auto logo = std::filesystem::temp_directory_path() / ("logo-" + std::to_string(::getpid()) + ".png");
    // A one-pixel PNG.
    const unsigned char png[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                                 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                                 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
                                 0x9c, 0x63, 0xf8, 0xff, 0xff, 0x3f, 0x00, 0x05, 0xfe, 0x02, 0xfe, 0xa7, 0x35, 0x81,
                                 0x84, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    {
        // The inner block closes the stream, so the whole image is on disk before the layout loads
        // it.
        std::ofstream f(logo, std::ios::binary);
        f.write(reinterpret_cast<const char*>(png), sizeof png);
    }
    empresa->Figura = logo.string();
    // One order with items and one without: the picture must appear exactly once in both cases.
    for (int32_t numero : {15, 16}) {
        EXPECT_EQ(Mostra(numero, false).Doc().PictureCount(), 1) << numero;
        // Each round starts without an open preview, so the count belongs to a page built for that
        // order alone.
        Previa()->Unload();
    }
    std::filesystem::remove(logo);
}

TEST_F(PedidoMercadoria, PedidoDesconhecidoNaoAbreAVisualizacao) {
    caixas->ExpectMsgBox();
    // Calls the class directly, because the fixture's helper would throw when no preview opens.
    ar_PedidoMercadoria::Mostra(777, true, ui::Modality::Modeless);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro não encontrado!");
    EXPECT_EQ(Previa(), nullptr);
    // With no preview open beforehand, the refused order must not leave the shared layout instance
    // behind either.
    EXPECT_FALSE(rpt::HasDefaultInstance<ar_PedidoMercadoria>());
}

} // namespace

// The facts of a remote authorization: each reason's collection stored in
// tb_informacoes_senha_externa, read back and turned into the supervisor's
// text, byte for byte; amounts stored as Brazilian decimal text whatever
// the workstation's settings.
#include <controllers/vendas/cCtrlInformacoesLiberacaoSenha.h>

#include <mappers/testing/MapeadoresTest.h>

#include <domain/empresa/cDPInformacoesLiberacaoSenha.h>

#include <rt/Collection.h>
#include <rt/Locale.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Ctrl = cCtrlInformacoesLiberacaoSenha;

class LiberacaoSenhaTest : public MapeadoresTest {
protected:
    void SetUp() override {
        // Overriding SetUp replaces the base version, so it has to be called explicitly.
        MapeadoresTest::SetUp();
        // These rows supply the names that the builders look up from bare codes, such as "Arroz
        // Tipo 1" for A1 and "30 DIAS" for condition 4. The document type is stored as
        // "09-BOLETO", while the expected text shows only "BOLETO".
        Db().Exec("DELETE FROM tb_informacoes_senha_externa; DELETE FROM produto; DELETE FROM grupo; "
                  "DELETE FROM estoque; DELETE FROM tipo_documento; DELETE FROM condicao_pagamento; "
                  "INSERT INTO grupo (codigo, nome, empresa) VALUES ('01', 'Mercearia', 3); "
                  "INSERT INTO produto (codigo, descricao, codigo_grupo) VALUES ('A1', 'Arroz Tipo 1', '01'); "
                  "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('A1', 3, 2); "
                  "INSERT INTO tipo_documento (codigo, descricao, empresa, tipo) VALUES (9, '09-BOLETO', 3, 1); "
                  "INSERT INTO condicao_pagamento (codigo, descricao) VALUES (3, 'A VISTA'), (4, '30 DIAS')");
    }

    // Stored under the request's key and read back, as the supervisor's
    // workstation reads it.
    Ctrl::Colecao Gravada(Ctrl::Colecao construida, int32_t pedido = 77) {
        ctrl.InserirInformacoesLiberacaoSenha(pedido, construida);
        return ctrl.ObterInformacoesLiberacaoSenha(pedido);
    }

    Ctrl ctrl;
};

// The builder is a function rather than a ready collection because it queries the seeded tables,
// which exist only once SetUp has run. The reason is kept as an int and cast to the enum in the
// test.
struct CasoTexto {
    const char* nome;
    int motivo;
    std::function<Ctrl::Colecao(Ctrl&)> constroi;
    std::string texto;
};

// The texts carry computed values: a discount of 15 on 150 gives 10,00%, and 250 on 1234.5 gives
// 20,25%. A discount on a total of zero shows 0,00% instead of dividing. A limit of 1000 less 800
// pending and 300 for the invoice leaves -100,00; a stock of 2 less 5 leaves -3,00; and 3.456 is
// rounded to 3,46. Some texts end in CRLF and others do not, and the comparison includes that.
const std::vector<CasoTexto> kTextos = {
    {"DescontoProduto", 1, [](Ctrl& c) { return c.ObterColecaoInformacoesDescontoProduto("A1", 15, 150, 42, "Ana Lúcia"); },
     "Codigo Cliente: 42 Nome: Ana Lúcia\r\nCodigo Produto: A1 Nome: Arroz Tipo 1\r\n"
     "Valor Unitario: 150,00 Valor Desconto: 15,00\r\nPorcentagem de Desconto: 10,00%"},
    {"DescontoTotalSobreZero", 2, [](Ctrl& c) { return c.ObterColecaoInformacoesDescontoTotal(12.5, 0, 42, "Ana"); },
     "Codigo Cliente: 42 Nome: Ana\r\nValor Total: 0,00 Valor Desconto: 12,50\r\nPorcentagem de Desconto: 0,00%"},
    {"DescontoTotal", 2, [](Ctrl& c) { return c.ObterColecaoInformacoesDescontoTotal(250, 1234.5, 42, "Ana"); },
     "Codigo Cliente: 42 Nome: Ana\r\nValor Total: 1.234,50 Valor Desconto: 250,00\r\n"
     "Porcentagem de Desconto: 20,25%"},
    {"TipoVendaNaoPermitida", 3,
     [](Ctrl& c) { return c.ObterColecaoInformacoesTipoVendaNaoPermitida(42, "Ana", 3, "A VISTA", 9); },
     "Codigo Cliente: 42 Nome: Ana\r\nCodigo Forma Pagamento: 3 Nome: A VISTA\r\nTipo Documento: BOLETO\r\n"},
    {"LimiteDeCreditoExcedido", 4,
     [](Ctrl& c) { return c.ObterColecaoInformacoesLimiteDeCreditoExcedido(42, "Ana", 1000, 800, 300); },
     "Codigo Cliente: 42 Nome: Ana\r\nLimite de Crédito: 1.000,00 Pendente: 800,00\r\n"
     "Valor Nota: 300,00 Crédito Final: -100,00\r\n"},
    {"AlteracaoFormaPagamentoAnteriorNoTipo7", 5,
     [](Ctrl& c) { return c.ObterColecaoInformacoesAlteracaoFormaPagamento(42, "Ana", 3, 4); },
     "Codigo Cliente: 42 Nome: Ana\r\nForma de Pagamento Anterior: A VISTA\r\nForma de Pagamento Atual: 30 DIAS\r\n"},
    {"AlteracaoVendedor", 6, [](Ctrl& c) { return c.ObterColecaoInformacoesAlteracaoVendedor(42, "Ana", 8, "Rui"); },
     "Codigo Cliente: 42 Nome: Ana\r\nCodigo Vendedor: 8 Nome: Rui\r\n"},
    {"PrecoUnitarioInferior", 7,
     [](Ctrl& c) { return c.ObterColecaoInformacoesPrecoUnitarioInferior(42, "Ana", "A1", 3.456); },
     "Codigo Cliente: 42 Nome: Ana\r\nCodigo Produto: A1 Nome: Arroz Tipo 1\r\nValor Unitário: 3,46"},
    {"ClienteAtrasoCarteira", 8,
     [](Ctrl& c) { return c.ObterColecaoInformacoesClienteAtrasoCarteira(42, "Ana", 1500, 2000.1, 0); },
     "Codigo Cliente: 42 Nome: Ana\r\nValor Atraso: 1.500,00\r\nValor Saldo: 2.000,10\r\nValor Juros: 0,00\r\n"},
    {"ClienteRestricao", 9,
     [](Ctrl& c) { return c.ObterColecaoInformacoesClienteRestricao(42, "Ana", "Cheque devolvido; 'não vender'"); },
     "Codigo Cliente: 42 Nome: Ana\r\nObservações: Cheque devolvido; 'não vender'\r\n"},
    {"VendaAtacadoConsumidor", 10,
     [](Ctrl& c) { return c.ObterColecaoInformacoesVendaAtacadoConsumidor(42, "Ana", 4, "30 DIAS"); },
     "Codigo Cliente: 42 Nome: Ana\r\nForma Pagamento Codigo: 4 Nome: 30 DIAS\r\n"},
    {"EstoqueNegativo", 11, [](Ctrl& c) { return c.ObterColecaoInformacoesEstoqueNegativo("A1", 5, 2); },
     "Codigo Produto: A1 Nome: Arroz Tipo 1\r\nQuantidade: 5,00 Estoque: 2,00\r\nTotal: -3,00"},
};

// The fixture already descends from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class TextoLiberacaoTest : public LiberacaoSenhaTest, public ::testing::WithParamInterface<CasoTexto> {};

// Built on a workstation set to another number format, read on a Brazilian
// one: the stored text is what both read.
TEST_P(TextoLiberacaoTest, DasLinhasGravadas) {
    const auto& caso = GetParam();
    // Declared outside the block so that the rows outlive the foreign locale under which they were
    // built and stored.
    Ctrl::Colecao gravada;
    {
        rt::ScopedLocale outra(rt::Locale::EnUS());
        gravada = Gravada(caso.constroi(ctrl));
    }
    ASSERT_TRUE(gravada);
    auto motivo = static_cast<eTipoLiberacaoSenha>(caso.motivo);
    EXPECT_EQ(ctrl.ObterInformacoesAdicionaisLiberacaoSenhaExterna(motivo, gravada), caso.texto);
    {
        // The same rows are read again under the other locale, so both parsing and formatting must
        // ignore the workstation's settings.
        rt::ScopedLocale outra(rt::Locale::EnUS());
        EXPECT_EQ(ctrl.ObterInformacoesAdicionaisLiberacaoSenhaExterna(motivo, gravada), caso.texto);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Motivos, TextoLiberacaoTest, ::testing::ValuesIn(kTextos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(LiberacaoSenhaTest, LinhasGravadasNaOrdemComTextoDecimalBrasileiro) {
    int32_t pedido = 12;
    // Covers an apostrophe in the name, a fraction below one, and 1e6, which must be stored as
    // 1000000 without an exponent or thousands points.
    auto itens = ctrl.ObterColecaoInformacoesLimiteDeCreditoExcedido(42, "Ana d'Ávila", 1000.5, 0.25, 1e6);
    ASSERT_TRUE(itens);
    EXPECT_EQ(itens->Count(), 5);
    ctrl.InserirInformacoesLiberacaoSenha(pedido, itens);
    // Linhas joins columns with commas, and the decimal comma looks the same: "12,10,1000,5" is
    // request 12, kind 10, text "1000,5".
    EXPECT_EQ(Linhas("SELECT fk_logsenhatemp, tipo, informacao FROM tb_informacoes_senha_externa ORDER BY codigo"),
              "12,4,42|12,5,Ana d'Ávila|12,10,1000,5|12,11,0,25|12,6,1000000");
}

TEST_F(LiberacaoSenhaTest, KindsInTheOrderOfEachReason) {
    // Each built collection lists the kinds of its reason in order, keys "1"..
    auto kinds = [](const Ctrl::Colecao& c) {
        std::string r;
        for (int i = 1; i <= c->Count(); ++i) {
            auto item = c->ItemAs<cDPInformacoesLiberacaoSenha>(rt::Variant(std::to_string(i)));
            r += (r.empty() ? "" : ",") + std::to_string(item->tipo);
        }
        return r;
    };
    // The kind numbers are stored in the table and shared between reasons: 4 and 5 are the
    // client's code and name, while 6 holds the total for a total discount and the invoice value
    // for the credit limit. Renumbering one would change how rows already stored are read.
    EXPECT_EQ(kinds(ctrl.ObterColecaoInformacoesDescontoProduto("A1", 1, 2, 3, "x")), "1,2,3,4,5");
    EXPECT_EQ(kinds(ctrl.ObterColecaoInformacoesDescontoTotal(1, 2, 3, "x")), "2,6,4,5");
    EXPECT_EQ(kinds(ctrl.ObterColecaoInformacoesTipoVendaNaoPermitida(1, "x", 2, "y", 3)), "4,5,7,8,9");
    EXPECT_EQ(kinds(ctrl.ObterColecaoInformacoesLimiteDeCreditoExcedido(1, "x", 2, 3, 4)), "4,5,10,11,6");
    EXPECT_EQ(kinds(ctrl.ObterColecaoInformacoesAlteracaoFormaPagamento(1, "x", 2, 3)), "4,5,7,12");
    EXPECT_EQ(kinds(ctrl.ObterColecaoInformacoesAlteracaoVendedor(1, "x", 2, "y")), "4,5,13,14");
    EXPECT_EQ(kinds(ctrl.ObterColecaoInformacoesPrecoUnitarioInferior(1, "x", "A1", 2)), "4,5,1,3");
    EXPECT_EQ(kinds(ctrl.ObterColecaoInformacoesClienteAtrasoCarteira(1, "x", 2, 3, 4)), "4,5,6,15,16");
    EXPECT_EQ(kinds(ctrl.ObterColecaoInformacoesClienteRestricao(1, "x", "y")), "4,5,17");
    EXPECT_EQ(kinds(ctrl.ObterColecaoInformacoesVendaAtacadoConsumidor(1, "x", 2, "y")), "4,5,7,8");
    EXPECT_EQ(kinds(ctrl.ObterColecaoInformacoesEstoqueNegativo("A1", 1, 2)), "1,18,19");
}

TEST_F(LiberacaoSenhaTest, TextosVazios) {
    // Complete, valid rows, so the empty texts below are due to the reason and not to missing
    // data.
    auto gravada = Gravada(ctrl.ObterColecaoInformacoesDescontoTotal(10, 100, 42, "Ana"));
    // 0 and 12 lie just outside the reasons 1 to 11 of the table above, and -1 is negative; none
    // of them may raise a message.
    for (int motivo : {0, 12, -1}) {
        SCOPED_TRACE(motivo);
        EXPECT_EQ(ctrl.ObterInformacoesAdicionaisLiberacaoSenhaExterna(static_cast<eTipoLiberacaoSenha>(motivo), gravada),
                  "");
    }
    EXPECT_TRUE(caixas->Boxes().empty());

    // An empty collection is not a failure: empty text, no box.
    auto vazia = std::make_shared<rt::Collection>();
    EXPECT_EQ(ctrl.ObterInformacoesGravadasDescontoTotal(vazia), "");
    EXPECT_TRUE(caixas->Boxes().empty());

    // The built collection is keyed "1".."4", not by kind: the text fails
    // and says so once.
    auto construida = ctrl.ObterColecaoInformacoesDescontoTotal(10, 100, 42, "Ana");
    // The failure is reported through an input box, answered here with an empty text. Its prompt
    // must name the class and method.
    caixas->ExpectInputBox("");
    EXPECT_EQ(ctrl.ObterInformacoesGravadasDescontoTotal(construida), "");
    EXPECT_NE(caixas->LastBox().prompt.find("cCtrlInformacoesLiberacaoSenha - ObterInformacoesGravadasDescontoTotal"),
              std::string::npos)
        << caixas->LastBox().prompt;
}

TEST_F(LiberacaoSenhaTest, TextoGravadoIlegivelFalhaEmVezDeLerOutroNumero) {
    // A row written with a point where the stored rows use a comma is not
    // read as another amount.
    Db().Exec("INSERT INTO tb_informacoes_senha_externa (fk_logsenhatemp, tipo, informacao) VALUES "
              "(5, 4, '42'), (5, 5, 'Ana'), (5, 2, '15.5'), (5, 6, '100')");
    auto gravada = ctrl.ObterInformacoesLiberacaoSenha(5);
    caixas->ExpectInputBox("");
    EXPECT_EQ(ctrl.ObterInformacoesGravadasDescontoTotal(gravada), "");
}

} // namespace

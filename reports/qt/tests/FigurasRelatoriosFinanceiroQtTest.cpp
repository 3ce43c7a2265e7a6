// The financial report screen as a real window and the first page of each
// layout family (general, grouped analytic, synthetic, product group) drawn
// by the Qt renderer, as pictures in the build folder's screenshots/.
#include <reports/financeiro/tests/FinanceiroTest.h>
#include <reports/qt/tests/FigurasQt.h>
#include <reports/qt/tests/TintaImpressa.h>
#include <reports/financeiro/ar_RelRetornoBancario.h>

#include <reports/financeiro/arFinanceiroGenerico.h>
#include <reports/financeiro/arSubFinanceiroReceberClienteAnalitico.h>
#include <reports/financeiro/arSubFinanceiroReceberDataSintetico.h>
#include <reports/financeiro/arSubFinanceiroReceberGrupoProdutos.h>
#include <reports/financeiro/frm_relatorios_financeiro.h>

#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/cDPFinanceiroRelatorio.h>
#include <domain/financeiro/dtoTelaRetornoBancario.h>

#include <report/Document.h>
#include <reportqt/Render.h>
#include <rt/Date.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using figuras::Fotografa;
using figuras::Pasta;

// Shares the company and its settings row as the stock reports' fixture does, but sets no stock
// decimals and no fixed clock. The dates on these pages are constants in the tests.
class FigurasRelatoriosFinanceiroQt : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        auto empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        empresa->Nome = "LOJA EXEMPLO LTDA";
        empresa->NomeCidade = "CURITIBA";
        prps.CompartilharObj("5", empresa);
        // Clears the table first, so that this is its one row; the remaining columns are left to
        // their defaults.
        Db().Exec("DELETE FROM dados_impressora; INSERT INTO dados_impressora (fk_empresa) VALUES (3)");
    }

    // Makes a layout of type L with a header of its own and the titles of r, which must not be
    // null. The header is new at each call, so a caller may change its fields afterwards without
    // touching another report. The number in tipo has to suit the layout, as each pairing is
    // written out at the call.
    template <class L>
    static std::shared_ptr<L> Layout(int16_t tipo, const char* titulo, std::shared_ptr<cDPRelatorioFinanceiro> r) {
        auto l = rpt::New<L>();
        l->DPRelatorio = std::make_shared<cDPRelatorio>();
        l->DPRelatorio->Relatorio = titulo;
        l->DPRelatorio->Periodo = "01/03/2024 A 31/03/2024";
        l->DPRelatorio->Versao = "Pendentes";
        l->DPRelatorioFinanceiro = r;
        // The rows are the result's own collection, so the layout reaches the same titles by
        // either member.
        l->colFinanceiro = r->Financeiro();
        l->eRelatorio = tipo;
        return l;
    }
};

// Takes the screen's picture, then draws the receivables layouts one after another from a few
// titles made by small helpers. Layouts whose text is also checked are run first and drawn from
// that document.
TEST_F(FigurasRelatoriosFinanceiroQt, TheScreenAndAPageOfEachLayoutFamily) {
    uiqt::test::PicturePlatform telas;
    reportqt::EnsureApplication();

    auto tela = ui::New<frm_relatorios_financeiro>();
    tela->Show(ui::Modality::Modeless);
    telas.ProcessEvents();
    const fs::path figura = Pasta() / "relatorios_financeiro.png";
    // An old picture is removed first, so that what is found after the run was made by it.
    fs::remove(figura);
    EXPECT_TRUE(uiqt::SaveFormPicture(*tela, figura));
    tela->Unload();
    telas.ProcessEvents();

    // The last amount is the value plus the interest: D1 with 100 and 1.5 comes to 101.5. Client
    // code, document and phone are the same on each title, so the titles read as one client's.
    auto ana = [](const char* n, double v, double j) {
        auto t = Titulo("ANA COMERCIO LTDA", n, v, j, 0, v + j);
        t->CodigoCliente = 12;
        t->CpfCnpj = "12.345.678/0001-95";
        t->Telefone = "(041)3333-4444";
        return t;
    };
    auto beto = [](const char* n, double v) {
        auto t = Titulo("BETO MATERIAIS", n, v, 0, 0, v);
        t->CodigoCliente = 13;
        t->CpfCnpj = "123.456.789-09";
        t->Telefone = "(041)3222-1111";
        return t;
    };
    Fotografa(*Layout<arFinanceiroGenerico>(1, "Contas a Receber - Geral",
                                            Resultado({ana("D1", 100, 1.5), ana("D2", 50, 0), beto("D3", 200.25)})),
              "financeiro_geral");
    // A client's titles stand next to each other, two for Ana and then two for Beto, as a grouped
    // listing needs.
    const rpt::Document porCliente = rpt::Run(*Layout<arSubFinanceiroReceberClienteAnalitico>(
        3, "Contas a Receber por Cliente - Analítico",
        Resultado({ana("D1", 100, 1.5), ana("D2", 50, 0), beto("D3", 200.25), beto("D4", 19.9)})));
    figuras::FotografaDocumento(porCliente, "financeiro_cliente_analitico");
    // Each client's heading carries the client's document and phone.
    std::vector<std::string> clientes;
    // Reads both fields in the page's order. Four titles must give four texts, a document and a
    // phone for each of the two clients; eight would mean that the heading repeats with each
    // title.
    for (const rpt::Item& i : porCliente.Page(0).Items)
        if (i.Control == "txtCpfCnpj" || i.Control == "txtTelefone") clientes.push_back(i.Text);
    EXPECT_EQ(clientes, (std::vector<std::string>{"12.345.678/0001-95", "(041)3333-4444", "123.456.789-09",
                                                  "(041)3222-1111"}));
    // One row that stands for a whole day: the date goes where a title has the client's name, and
    // the number of titles where it has the document number. 300 with interest of 3 totals 303.
    auto dia = [](const char* data, const char* qtd, double sub, double juros) {
        auto r = Titulo(data, qtd, sub, juros, 0, sub + juros);
        // The same text goes into the three fields, so the day is there whichever of them a layout
        // prints.
        r->Emissao = r->Empresa = r->Documento = data;
        return r;
    };
    Fotografa(*Layout<arSubFinanceiroReceberDataSintetico>(
                  5, "Contas a Receber por Data - Sintético",
                  Resultado({dia("05/03/2024", "3", 300, 3), dia("12/03/2024", "2", 150.25, 0)})),
              "financeiro_data_sintetico");

    // The other receivables kinds the report centre issues: by date and by
    // rental point title by title; a line per client, rental point and
    // document kind.
    auto ponto = [&](const char* n, double v, const char* local) {
        auto t = ana(n, v, 0);
        t->Ponto = local;
        return t;
    };
    Fotografa(*Layout<arSubFinanceiroReceberDataAnalitico>(
                  2, "Contas a Receber por Data - Analítico",
                  Resultado({ana("D1", 100, 1.5), ana("D2", 50, 0), beto("D3", 200.25)})),
              "financeiro_data_analitico");
    // The second amount has seven digits, so the picture shows whether its column is wide enough.
    Fotografa(*Layout<arSubFinanceiroReceberLocacaoAnalitico>(
                  4, "Contas a Receber por Ponto de Locação - Analítico",
                  Resultado({ponto("D1", 100, "LOJA CENTRO"), ponto("D2", 1234567.89, "LOJA CENTRO")})),
              "financeiro_locacao_analitico");
    // Like dia, a row that sums several titles, but named by a client, rental point or document
    // kind. The client code is 0 where the row isn't about a client.
    auto linha = [](const char* nome, const char* qtd, double sub, double juros, int32_t cliente) {
        auto r = Titulo(nome, qtd, sub, juros, 0, sub + juros);
        r->Empresa = r->Documento = nome;
        r->CodigoCliente = cliente;
        return r;
    };
    Fotografa(*Layout<arSubFinanceiroReceberClienteSintetico>(
                  6, "Contas a Receber por Cliente - Sintetico",
                  Resultado({linha("ANA COMERCIO DE ALIMENTOS LTDA", "2", 150, 1.5, 12),
                             linha("BETO MATERIAIS", "2", 1234567.89, 0, 13)})),
              "financeiro_cliente_sintetico");
    Fotografa(*Layout<arSubFinanceiroReceberLocacaoSintetico>(
                  7, "Contas a Receber por Ponto de Locação - Sintetico",
                  Resultado({linha("LOJA CENTRO", "3", 300, 3, 0), linha("LOJA BAIRRO", "1", 50, 0, 0)})),
              "financeiro_locacao_sintetico");
    Fotografa(*Layout<arSubFinanceiroReceberTipoDocSintetico>(
                  13, "Contas a Receber por Tipo de Documento - Sintetico",
                  Resultado({linha("BOLETO", "3", 300, 3, 0), linha("DUPLICATA MERCANTIL", "1", 50, 0, 0)})),
              "financeiro_tipo_documento_sintetico");

    // The last two figures are the group's part and the title's whole amount. D1 is split between
    // two groups, 60 + 40 = 100, while D2 lies in one with all its 25.5.
    auto pedido = PedidoGrupoProdutos({{"01 - BEBIDAS", "D1", "ANA COMERCIO LTDA", 60, 100},
                                       {"01 - BEBIDAS", "D2", "BETO MATERIAIS", 25.5, 25.5},
                                       {"02 - LIMPEZA", "D1", "ANA COMERCIO LTDA", 40, 100}});
    // Beto is client 13, as in the other pages.
    pedido->Itens()->ItemAs<dtoRelFinanceiroGrupoProduto>(rt::Variant("2"))->CodigoCliente = 13;
    // This layout takes the whole request instead of a header and a collection, so Layout can't
    // build it.
    auto grupos = rpt::New<arSubFinanceiroReceberGrupoProdutos>();
    grupos->dtoRelatorio = pedido;
    const rpt::Document doc = rpt::Run(*grupos);
    figuras::FotografaDocumento(doc, "financeiro_grupo_produtos");
    // Each line names its group beside the group's code, as the loader
    // gives it.
    EXPECT_EQ(doc.Page(0).Texts("txtNomeGrupo"), (std::vector<std::string>{"BEBIDAS", "BEBIDAS", "LIMPEZA"}));
    EXPECT_EQ(doc.Page(0).Texts("txtCodigoCliente"), (std::vector<std::string>{"12", "13", "12"}));
    EXPECT_EQ(doc.Page(0).Texts("txtNomeCliente"),
              (std::vector<std::string>{"ANA COMERCIO LTDA", "BETO MATERIAIS", "ANA COMERCIO LTDA"}));
}

// What the general and the client analytic reports print under a title only
// when asked: its notes
// (a long line that wraps), or the payments of a settled title, with a
// document kind, a bearer and an account as long as the store names them
// and an amount of seven digits.
TEST_F(FigurasRelatoriosFinanceiroQt, NotesAndPaymentDetailsUnderATitle) {
    // No window is shown here, so the Qt application is enough and no picture platform is set up.
    reportqt::EnsureApplication();
    auto titulo = Titulo("ANA COMERCIO DE ALIMENTOS LTDA", "D1", 1234567.89, 0, 0, 1234567.89, "Baixados");
    titulo->CodigoCliente = 12;
    titulo->Observacoes = "ENTREGAR NO DEPOSITO DOS FUNDOS; COBRAR O FRETE DA SEGUNDA REMESSA JUNTO COM A "
                          "PROXIMA PARCELA, COMO COMBINADO COM O GERENTE DA LOJA EM 05/03/2024";
    // Two payments under the one title, alike except for their numbers, so the picture shows how
    // the lines follow each other.
    for (const char* numero : {"000123456/01", "000123456/02"}) {
        auto p = std::make_shared<cDPFinanceiro>();
        p->DPTipoDocumento()->Descricao("DUPLICATA MERCANTIL");
        p->NumeroDuplicata = numero;
        p->DataProrrogado = rt::DateSerial(2024, 3, 31);
        p->ValorPago = rt::Currency::FromDouble(1234567.89);
        p->DPPortador()->NomeBanco = "BANCO DO BRASIL S.A.";
        p->Banco = "001";
        p->Agencia = "1234-5";
        p->ContaCorrente = "0001234567-8";
        p->SituacaoTit = eTipoStatusTitFin::Baixados;
        auto pagamentos = titulo->ColecaoDadosPagamento();
        // The count is taken before the payment goes in, so the keys are "1" and "2".
        pagamentos->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(pagamentos->Count() + 1)));
    }
    // Notes and payments are asked for separately, each in the general and in the client layout;
    // no case has both. The figure names differ so that one picture doesn't overwrite another.
    const struct {
        bool observacoes, pagamento, porCliente;
        const char* figura;
    } casos[] = {{true, false, false, "financeiro_geral_observacoes"},
                 {false, true, false, "financeiro_geral_dados_pagamento"},
                 {true, false, true, "financeiro_cliente_analitico_observacoes"},
                 {false, true, true, "financeiro_cliente_analitico_dados_pagamento"}};
    for (const auto& c : casos) {
        // Takes layouts of different types, hence the auto parameter. It replaces the "Pendentes"
        // that Layout wrote and sets the two switches before the layout is drawn, as they decide
        // what is printed.
        auto pedir = [&](auto layout) {
            layout->DPRelatorio->Versao = "Baixados";
            layout->DPRelatorio->Observacoes = c.observacoes;
            layout->DPRelatorio->DadosPagamento = c.pagamento;
            Fotografa(*layout, c.figura);
        };
        if (c.porCliente)
            pedir(Layout<arSubFinanceiroReceberClienteAnalitico>(3, "Contas a Receber por Cliente - Analítico",
                                                                 Resultado({titulo})));
        else
            pedir(Layout<arFinanceiroGenerico>(1, "Contas a Receber - Geral", Resultado({titulo})));
    }
}

// The bank return's listing of a settled and a written-off title: its
// columns and their headings two blanks apart ("0,00" and "BAIXA
// SOLICITADA" read as one).
TEST_F(FigurasRelatoriosFinanceiroQt, BankReturnColumns) {
    // Drawing and measuring text both need the Qt application, so it comes first.
    reportqt::EnsureApplication();
    auto retorno = std::make_shared<dtoTelaRetornoBancario>();
    retorno->Banco = "BANCO EXEMPLO";
    retorno->Arquivo = "CB150301.RET";
    // A paid title and one written off with nothing paid. The second puts a zero amount next to
    // the longer reason.
    const struct {
        int32_t ocorrencia;
        const char* nome;
        const char* motivo;
        double vencimento, pago;
    } titulos[] = {{6, "LIQUIDACAO", "TITULO PAGO", 1234.56, 1234.56}, {9, "BAIXA", "BAIXA SOLICITADA", 1500, 0}};
    int n = 46;
    for (const auto& t : titulos) {
        auto f = std::make_shared<cDPFinanceiro>();
        // The counter moves on only in the document number below, so both numbers of a title
        // agree: 000046 with A-46, then 000047 with A-47.
        f->NossoNumero = "0000" + std::to_string(n);
        f->DPPessoa()->RazaoSocial = "MERCADO BOA VISTA LTDA";
        f->NumeroDuplicata = "A-" + std::to_string(n++);
        f->DataPagamento = rt::DateSerial(2026, 12, 16);
        f->ValorVencimento = rt::Currency::FromDouble(t.vencimento);
        f->ValorPago = rt::Currency::FromDouble(t.pago);
        f->CodigoOcorrencia = t.ocorrencia;
        f->NomeOcorrencia = t.nome;
        f->MotivoOcorrencia = t.motivo;
        // Added without a key, so these rows can be reached by order only.
        retorno->Financeiro()->Add(rt::Variant(rt::ObjectPtr(f)));
    }
    auto layout = rpt::New<ar_RelRetornoBancario>();
    layout->dtoTelaRetBancario = retorno;
    const rpt::Document doc = rpt::Run(*layout);
    figuras::FotografaDocumento(doc, "retorno_bancario_colunas");
    const rpt::Page p = doc.Page(0);
    // The column named Ocorrencia prints the reason, MotivoOcorrencia, and not the occurrence's
    // name: "TITULO PAGO", not "LIQUIDACAO".
    EXPECT_EQ(p.Texts("Ocorrencia"), (std::vector<std::string>{"TITULO PAGO", "BAIXA SOLICITADA"}));
    // Looks at the listing's own rows and group footers, and in the page header at the controls
    // whose names start with "lbl", the column headings. Other header texts are left out, as they
    // don't stand in columns.
    for (const std::string& junta : figuras::ColunasJuntas(p, [](const rpt::Item& i) {
             return i.Chain == "ar_RelRetornoBancario" &&
                    (i.Band == rpt::SectionKind::Detail || i.Band == rpt::SectionKind::GroupFooter ||
                     (i.Band == rpt::SectionKind::PageHeader && i.Control.rfind("lbl", 0) == 0));
         }))
        ADD_FAILURE() << "colunas juntas: " << junta;
}

} // namespace

// The shipping control through the host's class, the data service a
// stand-in and the boxes scripted: the warnings for an order without
// batches by kind, the question, No showing nothing, the headings by kind,
// the batch lines and the client; a failing service gives no second report.
#include "ProducaoTest.h"

#include <reports/producao/ar_ControleExpedicaoPedido.h>
#include <reports/producao/cCtrlRelatoriosProducao.h>

#include <com/Registry.h>
#include <domain/documentos/cDPControleExpedicao.h>
#include <domain/producao/cDPProducaoCliente.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPProduto.h>

#include <dlg/Dialogs.h>

namespace {

using Lista = std::vector<std::string>;

// Runs the controller's ImprimeControleExpedicao from call to preview. A test puts a control in
// the slot MapaProducaoTeste::Controle(), scripts the message box and, where a preview is due, the
// modal viewer, then calls Imprime and reads the boxes and the printed document. The mapper
// registered by the fixture is how the controller reaches that slot, so slot and scripts have to
// be ready before the call. One test asks the layout for its headings directly, without controller
// or dialogs.
class ControleExpedicao : public ProducaoTest {
protected:
    void SetUp() override {
        ProducaoTest::SetUp();
        // The slot is static and outlives a test. A control left in it would reach
        // ServicoQueFalhaNaoRelataDeNovo, which counts on finding it empty.
        MapaProducaoTeste::Controle().reset();
    }
    // Order 57's control of the kind, with the client 12 Ana and the batches.
    static std::shared_ptr<cDPControleExpedicao> Controle(const std::string& tipo, int lotes) {
        auto c = std::make_shared<cDPControleExpedicao>();
        c->TipoMovimento = tipo;
        c->CidadeEmpresa = "CURITIBA";
        c->DataRelatorio = rt::DateSerial(2024, 3, 15);
        auto e = c->Empresa();
        e->CodigoEmpresa = 1;
        e->NomeEmpresa = "Matriz";
        e->NumeroPedido = 57;
        e->CNPJ = "12345678000199";
        auto cli = c->Cliente();
        cli->CodigoCliente = 12;
        cli->NomeCliente = "Ana";
        cli->CPF = "111";
        cli->RG = "RG1";
        cli->CidadeCliente = "Castro";
        // The counter is also the month of the due date, so lotes must stay within 1 to 12; day 28
        // exists in each of them. With 2, the batches are L-1 of product 701, due 28/01/2025,
        // quantity 2.5, and L-2 of product 702, due 28/02/2025, quantity 5. With 0 nothing is
        // added, which is the case that warns.
        for (int n = 1; n <= lotes; ++n) {
            auto l = Lote("L-" + std::to_string(n), rt::DateSerial(2025, n, 28), 2.5 * n);
            l->DPProduto()->Codigo = std::to_string(700 + n);
            l->DPProduto()->Descricao = "TECIDO " + std::to_string(n);
            Acrescenta(c->Itens(), l);
        }
        return c;
    }
    // The control printed with Yes to the question: the preview's pages.
    rpt::Document Mostra(std::shared_ptr<cDPControleExpedicao> controle) {
        // The controller gets the order from the mapper during the call, so the slot is filled
        // before Imprime runs.
        MapaProducaoTeste::Controle() = std::move(controle);
        caixas->ExpectMsgBox(dlg::vbYes);
        rpt::Document doc;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            // The document is copied out before the form unloads, because the tests read it after
            // the viewer is gone.
            doc = dynamic_cast<rpt::Viewer&>(f).Doc();
            f.Unload();
        });
        // The answer is False after a preview as well, so it cannot tell a printed control from a
        // refused one; the boxes and the document have to show that.
        EXPECT_FALSE(Imprime("E"));
        return doc;
    }
    // Order 57, the date and client 12 agree with what Controle builds. The kind is given twice,
    // here and as the control's TipoMovimento, and the tests that fill the slot keep both equal.
    bool Imprime(std::string tipo) {
        cCtrlRelatoriosProducao ctrl;
        std::string pedido = "57";
        rt::Date dia = rt::DateSerial(2024, 3, 15);
        int32_t produto = 50, cliente = 12;
        return ctrl.ImprimeControleExpedicao(pedido, dia, empresa, produto, cliente, tipo);
    }
    // A member, so the registration is in place before SetUp and lasts for one test's fixture. The
    // factory makes a new mapper on each request, which is why the control travels through a
    // static slot and not through the object.
    com::ScopedClassRegistration mapa_{"Jarnel.cMapRelatoriosPedidoProducao",
                                       [] { return rt::ObjectPtr(std::make_shared<MapaProducaoTeste>()); }};
};

TEST_F(ControleExpedicao, SemLotesAvisaPeloTipo) {
    for (auto [tipo, texto] : {std::pair{"SI", "Não há lotes de matéria prima lançados para o pedido!"},
                               std::pair{"I", "Não há lotes de produção lançados para o pedido!"}}) {
        SCOPED_TRACE(tipo);
        // Boxes of the previous kind are dropped, so the count of one below covers this round
        // alone.
        caixas->Clear();
        MapaProducaoTeste::Controle() = Controle(tipo, 0);
        caixas->ExpectMsgBox();
        EXPECT_FALSE(Imprime(tipo));
        // One box means the warning ended the call before the question. The assertion stops the
        // test here because LastBox needs a box to read.
        ASSERT_EQ(caixas->Boxes().size(), 1u) << "no question";
        EXPECT_EQ(caixas->LastBox().prompt, texto);
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    }
}

TEST_F(ControleExpedicao, NaoNaoMostraNada) {
    // One batch is enough to get past the warning and reach the question.
    MapaProducaoTeste::Controle() = Controle("SI", 1);
    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(Imprime("SI"));
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Deseja imprimir o controle de expedição da matéria prima?");
    EXPECT_EQ(caixas->LastBox().ButtonSet(), dlg::vbYesNo);
    // Answering No leaves no shared layout behind. The check also relies on earlier tests having
    // left none.
    EXPECT_FALSE(rpt::HasDefaultInstance<ar_ControleExpedicaoPedido>());
}

TEST_F(ControleExpedicao, SimMostraOsLotesComOCabecalhoDoTipo) {
    // E has a heading of its own, while X is a kind the layout does not know and falls back to the
    // plain one.
    for (auto [tipo, cabecalho] : {std::pair{"E", "Movimento lotes - Entrada Compras / Outroas"},
                                   std::pair{"X", "Movimento lotes"}}) {
        SCOPED_TRACE(tipo);
        caixas->Clear();
        MapaProducaoTeste::Controle() = Controle(tipo, 2);
        caixas->ExpectMsgBox(dlg::vbYes);
        rpt::Document doc;
        bool aberta = false;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            doc = dynamic_cast<rpt::Viewer&>(f).Doc();
            aberta = true;
            f.Unload();
        });
        EXPECT_FALSE(Imprime(tipo));
        // Without this flag, a viewer that never opened would show up as a long list of wrong
        // texts from an empty document.
        ASSERT_TRUE(aberta);
        // Both kinds ask about production; the raw material wording is the one seen with SI.
        EXPECT_EQ(caixas->LastBox().prompt, "Deseja imprimir o controle de expedição da produção?");
        EXPECT_EQ(doc.Title(), "Controle De Expedição");
        EXPECT_EQ(Texto(doc, "txtTipoMovimento"), cabecalho);
        EXPECT_EQ(Texto(doc, "lblTitulo"), "CONTROLE EXPEDIÇÃO");
        EXPECT_EQ(Texto(doc, "lbl_empresa"), "1-Matriz");
        EXPECT_EQ(Texto(doc, "lbl_numero_pedido"), "57");
        EXPECT_EQ(Texto(doc, "txtCliente"), "12-Ana");
        EXPECT_EQ(Texto(doc, "txtRg_insc"), "RG1");
        EXPECT_EQ(Texto(doc, "txtCgc"), "111");
        EXPECT_EQ(Texto(doc, "lbl_cidade"), "CURITIBA,");
        EXPECT_EQ(Textos(doc, "CodigoProduto"), (Lista{"701", "702"}));
        EXPECT_EQ(Textos(doc, "NomeProduto"), (Lista{"TECIDO 1", "TECIDO 2"}));
        EXPECT_EQ(Textos(doc, "Lote"), (Lista{"L-1", "L-2"}));
        EXPECT_EQ(Textos(doc, "DtVencimento"), (Lista{"28/01/2025", "28/02/2025"}));
        EXPECT_EQ(Textos(doc, "Quantidade"), (Lista{"2,5000", "5,0000"}));
    }
}

// A company without a city signs its date line without a lone comma, and a
// client without city or state prints them empty, not the 0 they were read as.
TEST_F(ControleExpedicao, SemCidadeNaoImprimeVirgulaNemZero) {
    auto controle = Controle("E", 1);
    controle->CidadeEmpresa = "";
    controle->Cliente()->CidadeCliente = "0";
    const rpt::Document doc = Mostra(controle);
    // Texto gives "<nada>" for a control that printed nothing. Either that or an empty text is
    // accepted, since both look the same on paper.
    for (const char* campo : {"lbl_cidade", "txtCidade"}) {
        const std::string t = Texto(doc, campo);
        EXPECT_TRUE(t.empty() || t == "<nada>") << campo << ": " << t;
    }
}

// A company or client without its name prints its code alone ("12", not
// "12-").
TEST_F(ControleExpedicao, CodigoSemNomeSemTracoSozinho) {
    auto controle = Controle("E", 1);
    controle->Empresa()->NomeEmpresa.clear();
    controle->Cliente()->NomeCliente.clear();
    const rpt::Document doc = Mostra(controle);
    EXPECT_EQ(Texto(doc, "lbl_empresa"), "1");
    EXPECT_EQ(Texto(doc, "txtCliente"), "12");
}

TEST_F(ControleExpedicao, CabecalhoDeCadaTipo) {
    ar_ControleExpedicaoPedido layout;
    // The kind is matched exactly, case included: "si" does not get the heading of "SI" but the
    // plain one, as the empty kind does.
    const std::pair<const char*, const char*> casos[] = {
        {"I", "Movimento lotes - Entrada indústria"},
        {"SI", "Movimento lotes - Saída indústria"},
        {"S", "Movimento lotes - Saída Vendas / Outras"},
        {"E", "Movimento lotes - Entrada Compras / Outroas"},
        {"", "Movimento lotes"},
        {"si", "Movimento lotes"}};
    for (auto [codigo, texto] : casos) EXPECT_EQ(layout.RetornaTipoMovimento(codigo), texto) << codigo;
}

// The service reports its failure itself and hands back nothing: the call
// ends there, with no second report and nothing shown.
TEST_F(ControleExpedicao, ServicoQueFalhaNaoRelataDeNovo) {
    // The slot is still null from SetUp and no box or viewer is scripted, so the mapper hands the
    // controller no control at all.
    EXPECT_FALSE(Imprime("I"));
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_FALSE(rpt::HasDefaultInstance<ar_ControleExpedicaoPedido>());
}

} // namespace

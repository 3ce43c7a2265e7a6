// The order entry controller: its checks as one table of orders, the save
// and its reopening of an authorized order, the delete, the load, the term
// and delivery-date checks and the parameter catalog, over the real mappers.
#include "ControladoresComprasFixture.h"

#include <controllers/compras/cCtrlPedidoCompra.h>

#include <domain/movimentacao/cDPParametrosCalculo.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Variant.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Situacao = eTipoSituacaoPedido;

// One expected message box. The icon also settles the rest of the check: a question takes a
// scripted answer and the title "Alerta!", any other box takes OK and the title "Atenção!".
struct Caixa {
    std::string texto;
    int icone;
};

// One row of the validation table: prepara spoils an otherwise valid order, and the other fields
// say what ValidaObjeto must show, answer and leave behind. respostas needs one entry for each box
// in caixas with the question icon, because the test reads the next answer at each of them without
// checking for the end.
struct CasoValidacao {
    const char* nome;
    std::function<void(cDPPedidoCompra&)> prepara;
    std::vector<int> respostas;  // the questions' answers, in order
    std::vector<Caixa> caixas;   // every box shown, in order
    bool resultado;
    Situacao situacaoDepois;
};

// The \r is part of the expected text, since prompts are compared whole. This constant, kPrazo and
// the icon constants stand above kValidacao because objects of one file are initialised in the
// order they are written, and the table copies their values.
const std::string kAutorizado = "Pedido com status Autorizado serão retornados para aberto\r Deseja Prosseguir?";
const std::string kPrazo = "Prazo de entrega acima do informado pelo fornecedor!\rDeseja continuar?";

void Situa(cDPPedidoCompra& p, Situacao s) { p.SituacaoPedido = s; }
// Sets the supplier's term and puts the delivery date a number of days after DataSaida. With prazo
// 10 and dias 11 the delivery is one day beyond the term and the question is due; with dias 10 it
// is still within it.
void Entrega(cDPPedidoCompra& p, int prazo, int dias) {
    p.DPFornecedor()->PrazoEntrega = prazo;
    p.Movimentacao()->DataEntrega = rt::DateAdd("d", dias, p.Movimentacao()->DataSaida);
}
// Clears the unit code on the items named. Each code must be in the order, as the item found is
// used without a check; the order under test holds P1 to P4.
void SemUnidade(cDPPedidoCompra& p, std::initializer_list<const char*> codigos) {
    for (const char* c : codigos)
        p.Movimentacao()->ObtenhaItemPeloCodigoDoProduto(c)->cDPProduto()->DPUnidade()->Codigo = 0;
}

const int Q = dlg::vbQuestion;
const int I = dlg::vbInformation;
const int E = dlg::vbExclamation;

// The rows cover the checks that end at the first failure, the situations that can be reopened
// after a question and those refused outright, the limit of the delivery term, and the unit check,
// which goes through all the items. In the last row P1, P2 and P4 lack a unit and P3 has one, so
// three boxes are due and the check must not stop at the first.
const std::vector<CasoValidacao> kValidacao = {
    {"DataZero", [](auto& p) { p.Movimentacao()->DataCriacao = rt::Date(); }, {},
     {{"Data do Pedido Inválido!", I}}, false, Situacao::Aberto},
    {"FormaPagamentoZero", [](auto& p) { p.Movimentacao()->DPFormaFaturamento()->Codigo = 0; }, {},
     {{"Forma de pagamento não informado!", E}}, false, Situacao::Aberto},
    {"FornecedorZero", [](auto& p) { p.DPFornecedor()->Codigo = 0; }, {}, {{"Fornecedor não informado!", E}},
     false, Situacao::Aberto},
    {"DataAntesDaFormaEDoFornecedor",
     [](auto& p) {
         // Date and supplier are both wrong here, yet only the date box is expected: the date is
         // checked first and its failure ends the validation.
         p.Movimentacao()->DataCriacao = rt::Date();
         p.DPFornecedor()->Codigo = 0;
     },
     {}, {{"Data do Pedido Inválido!", I}}, false, Situacao::Aberto},
    {"AutorizadoNaoFicaAutorizado", [](auto& p) { Situa(p, Situacao::Autorizado); }, {dlg::vbNo},
     {{kAutorizado, Q}}, false, Situacao::Autorizado},
    {"AutorizadoSimVoltaAAberto", [](auto& p) { Situa(p, Situacao::Autorizado); }, {dlg::vbYes},
     {{kAutorizado, Q}}, true, Situacao::Aberto},
    {"ConfirmadoSimVoltaAAberto", [](auto& p) { Situa(p, Situacao::Confirmado); }, {dlg::vbYes},
     {{"Pedido com status Confirmado serão retornados para aberto\r Deseja Prosseguir?", Q}}, true,
     Situacao::Aberto},
    {"FechadoRecusado", [](auto& p) { Situa(p, Situacao::Fechado); }, {},
     {{"Pedido com status Fechado não podem ser alterados", I}}, false, Situacao::Fechado},
    {"CanceladoRecusado", [](auto& p) { Situa(p, Situacao::Cancelado); }, {},
     {{"Pedido com status Cancelado não podem ser alterados", I}}, false, Situacao::Cancelado},
    {"FechadoAutRecusado", [](auto& p) { Situa(p, Situacao::FechadoAut); }, {},
     {{"Pedido com status Fechado Aut. não podem ser alterados", I}}, false, Situacao::FechadoAut},
    {"PrazoZeroNuncaPergunta", [](auto& p) { Entrega(p, 0, 400); }, {}, {}, true, Situacao::Aberto},
    {"PrazoDezEntregaEmDezPassa", [](auto& p) { Entrega(p, 10, 10); }, {}, {}, true, Situacao::Aberto},
    {"PrazoDezEntregaEmOnzePergunta", [](auto& p) { Entrega(p, 10, 11); }, {dlg::vbNo}, {{kPrazo, Q}}, false,
     Situacao::Aberto},
    {"PrazoDezEntregaEmOnzeSim", [](auto& p) { Entrega(p, 10, 11); }, {dlg::vbYes}, {{kPrazo, Q}}, true,
     Situacao::Aberto},
    {"TresItensSemUnidadeTresCaixas", [](auto& p) { SemUnidade(p, {"P1", "P2", "P4"}); }, {},
     {{"Cadastro de unidade do produto P1  não informado no cadastro de produto!", I},
      {"Cadastro de unidade do produto P2  não informado no cadastro de produto!", I},
      {"Cadastro de unidade do produto P4  não informado no cadastro de produto!", I}},
     false, Situacao::Aberto},
};

class ValidacaoPedidoTest : public ControladoresComprasTest, public ::testing::WithParamInterface<CasoValidacao> {};

// Runs one table row: the order is built and spoiled, the boxes are scripted, ValidaObjeto is
// called, and then the boxes, the result and the situation are compared.
TEST_P(ValidacaoPedidoTest, CaixasResultadoESituacao) {
    const auto& caso = GetParam();
    auto pedido = Pedido({"P1", "P2", "P3", "P4"});
    caso.prepara(*pedido);
    auto resposta = caso.respostas.begin();
    // The answers are queued before the call, in the order of the boxes. Only a question moves the
    // answer iterator on, so a row of plain information boxes can leave respostas empty.
    for (const auto& caixa : caso.caixas) caixas->ExpectMsgBox(caixa.icone == Q ? *resposta++ : dlg::vbOK);
    EXPECT_EQ(cCtrlPedidoCompra().ValidaObjeto(pedido), caso.resultado);
    const auto vistas = caixas->Boxes();
    // An ASSERT and not an EXPECT: the loop below indexes both lists by the same i, so a different
    // count has to end the test here.
    ASSERT_EQ(vistas.size(), caso.caixas.size());
    for (size_t i = 0; i < vistas.size(); ++i) {
        EXPECT_EQ(vistas[i].prompt, caso.caixas[i].texto);
        EXPECT_EQ(vistas[i].Icon(), caso.caixas[i].icone);
        EXPECT_EQ(vistas[i].title, caso.caixas[i].icone == Q ? "Alerta!" : "Atenção!");
    }
    // Checked for refused orders too: answering No must leave Autorizado as it was, while Yes
    // turns it into Aberto.
    EXPECT_EQ(pedido->SituacaoPedido, caso.situacaoDepois);
}

// The nome of each row becomes part of the test's name, so it must be unique in the table and hold
// only letters and digits, as GoogleTest asks of parameter names.
INSTANTIATE_TEST_SUITE_P(Pedidos, ValidacaoPedidoTest, ::testing::ValuesIn(kValidacao),
                         [](const auto& info) { return std::string(info.param.nome); });

class PedidoCompraCtrlTest : public ControladoresComprasTest {
protected:
    cCtrlPedidoCompra ctrl;
};

TEST_F(PedidoCompraCtrlTest, AutorizadoAlteradoESalvoFicaAbertoNoBanco) {
    auto pedido = Salvo(Situacao::Autorizado);
    // Two questions are due in this order: first the reopening of the authorized order, then the
    // confirmation of the save, which is read below as box 1.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbYes);
    EXPECT_TRUE(ctrl.SalvarPedidoCompra(pedido, true));
    EXPECT_EQ(caixas->Boxes()[1].prompt, "Confirma Alteração?");
    EXPECT_EQ(pedido->SituacaoPedido, Situacao::Aberto);
    // The reopening must reach the row too, not just the object: 1 is stored for Aberto, where the
    // next test reads 2 for an order still Autorizado.
    EXPECT_EQ(Valor("SELECT situacao FROM tb_pedido_compra"), "1");
}

// The reopening stands only with the save: declining the save, or a save
// that is not written, leaves the order as authorized as its row.
TEST_F(PedidoCompraCtrlTest, ReaberturaSoComAGravacao) {
    // First pass: the user says No to the save. Second pass: the user says Yes and the UPDATE
    // fails. Both must give false and the old situation.
    for (bool falhaMapa : {false, true}) {
        SCOPED_TRACE(falhaMapa ? "mapeador não grava" : "Não em Confirma Alteração?");
        auto pedido = Salvo(Situacao::Autorizado);
        // The first answer is Yes in both passes, so the reopening is accepted before the save
        // falls through; without that there would be nothing to put back.
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(falhaMapa ? dlg::vbYes : dlg::vbNo);
        if (falhaMapa) {
            // Set only after Salvo has stored the order, so that the failure meets the save under
            // test and not the preparation.
            Falha("tb_pedido_compra", "UPDATE");
            caixas->ExpectInputBox("");  // the error report
            caixas->ExpectMsgBox();      // "Inconsistência na atualização dos dados"
        }
        EXPECT_FALSE(ctrl.SalvarPedidoCompra(pedido, true));
        // Object and row are checked apart: an object left as Aberto over a row still at 2 would
        // show a reopening that was never stored.
        EXPECT_EQ(pedido->SituacaoPedido, Situacao::Autorizado);
        EXPECT_EQ(Valor("SELECT situacao FROM tb_pedido_compra"), "2");
        SemFalha();
        // The next pass stores an order of its own, and Valor reads situacao without a WHERE
        // clause, so the row of this pass must go first.
        Db().Exec("DELETE FROM tb_pedido_compra");
        caixas->Clear();
    }
}

TEST_F(PedidoCompraCtrlTest, InclusaoPerguntaEGrava) {
    auto pedido = Pedido();
    caixas->ExpectMsgBox(dlg::vbNo);
    // The false argument asks for an inclusion, which changes the question to "Confirma
    // Inclusão?"; the tests above pass true for an alteration.
    EXPECT_FALSE(ctrl.SalvarPedidoCompra(pedido, false));
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma Inclusão?");
    EXPECT_EQ(Db().CountRows("tb_pedido_compra"), 0);
    // The same object is saved after the refusal, which shows that a No leaves it fit for a later
    // inclusion.
    caixas->ExpectMsgBox(dlg::vbYes);
    EXPECT_TRUE(ctrl.SalvarPedidoCompra(pedido, false));
    // The order built by Pedido() without arguments has two items, and both must be stored with
    // it.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM tb_item_pedidocompra"), "2");
}

TEST_F(PedidoCompraCtrlTest, Exclusao) {
    auto novo = Pedido();
    // Two boxes are queued at once: the first serves the refusal of the unsaved order, the second
    // the refusal of the closed one further down.
    caixas->ExpectMsgBox().ExpectMsgBox();
    EXPECT_FALSE(ctrl.Excluir(novo));
    EXPECT_EQ(caixas->LastBox().prompt, "Escolha um item para exclusão!");

    auto pedido = Salvo(Situacao::Fechado);
    EXPECT_FALSE(ctrl.Excluir(pedido));
    EXPECT_EQ(caixas->LastBox().prompt, "Pedido com status Fechado não disponível para exclusão!");

    // Changed in the object only, without a save: Excluir goes by the situation the object holds,
    // so the refusal gives way to the confirmation question.
    pedido->SituacaoPedido = Situacao::Confirmado;
    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(ctrl.Excluir(pedido));
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma exclusão do registro?");
    EXPECT_EQ(Db().CountRows("tb_pedido_compra"), 1);

    caixas->Clear();
    // Yes to the confirmation, then two more boxes, the last of them being the success message
    // checked below.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox().ExpectMsgBox();
    EXPECT_TRUE(ctrl.Excluir(pedido));
    EXPECT_EQ(caixas->LastBox().prompt, "Registro excluído com sucesso!");
    // Counts cannot be negative, so a sum of 0 proves all three tables empty: the delete must take
    // the items and the movement along with the order.
    EXPECT_EQ(Db().CountRows("tb_pedido_compra") + Db().CountRows("tb_item_movimentacao") + Db().CountRows("tb_movimentacao"), 0);
}

TEST_F(PedidoCompraCtrlTest, CargaPeloNumeroEEmpresa) {
    auto salvo = Salvo(Situacao::Confirmado);
    auto lido = std::make_shared<cDPPedidoCompra>();
    // Only the number and the company are filled in; the situation, supplier and items checked
    // below can therefore come only from the load.
    lido->NumeroPedido = salvo->NumeroPedido;
    lido->Movimentacao()->Empresa()->Codigo = 3;
    EXPECT_TRUE(ctrl.IniciaBuscaDados(lido));
    EXPECT_EQ(lido->SituacaoPedido, Situacao::Confirmado);
    EXPECT_EQ(lido->DPFornecedor()->Codigo, 41);
    EXPECT_EQ(lido->Movimentacao()->ItemMovimentacao()->Count(), 2);

    auto outro = std::make_shared<cDPPedidoCompra>();
    // A number one above the only stored order matches no row, so the load must answer false.
    outro->NumeroPedido = salvo->NumeroPedido + 1;
    outro->Movimentacao()->Empresa()->Codigo = 3;
    EXPECT_FALSE(ctrl.IniciaBuscaDados(outro));
}

TEST_F(PedidoCompraCtrlTest, PrazoDeTrintaDiasDuasVezes) {
    auto mov = std::make_shared<cDPMovimentacao>();
    // The check does not add the term to the movement. That is why 30 passes here on an empty list
    // and is refused only after AdicioneItemPrazos has put it there.
    EXPECT_TRUE(ctrl.ValidaLancPrazo(30, mov));
    auto prazo = std::make_shared<cDPPrazos>();
    prazo->Prazo = 30;
    mov->AdicioneItemPrazos(prazo);
    // A different term still passes with 30 in the list, so the refusal below is due to the equal
    // term and not to the list having an entry.
    EXPECT_TRUE(ctrl.ValidaLancPrazo(60, mov));
    EXPECT_TRUE(caixas->Boxes().empty());
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.ValidaLancPrazo(30, mov));
    EXPECT_EQ(caixas->LastBox().prompt, "Este prazo já foi lançado na grade anteriormente!");
    EXPECT_EQ(caixas->LastBox().Icon(), E);
}

TEST_F(PedidoCompraCtrlTest, DataDeEntrega) {
    struct Caso {
        const char* emissao;
        rt::Variant entrega;
        bool resultado;
    };
    // The delivery may come as text or as a date, and both forms of 9 March are refused against an
    // issue on 10 March. The same day passes, so the limit is inclusive. An empty text or an
    // unfilled mask counts as no delivery date, and without an issue date there is nothing to
    // compare.
    const Caso casos[] = {
        {"10/03/2024", rt::Variant("09/03/2024"), false},
        {"10/03/2024", rt::Variant(rt::DateSerial(2024, 3, 9)), false},
        {"10/03/2024", rt::Variant("10/03/2024"), true},
        {"10/03/2024", rt::Variant("11/03/2024"), true},
        {"10/03/2024", rt::Variant(""), true},
        {"10/03/2024", rt::Variant("__/__/____"), true},
        {"", rt::Variant("09/03/2024"), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.emissao) + " / " + rt::CStr(c.entrega));
        // Boxes of the previous case are dropped, so the count below belongs to this case alone.
        caixas->Clear();
        if (!c.resultado) caixas->ExpectMsgBox();
        EXPECT_EQ(ctrl.ValidaDataEntrega(c.emissao, c.entrega), c.resultado);
        EXPECT_EQ(caixas->Boxes().size(), c.resultado ? 0u : 1u);
        if (!c.resultado) {
            EXPECT_EQ(caixas->LastBox().prompt, "Data de entrega inferior a data de emissão!");
        }
    }
}

TEST_F(PedidoCompraCtrlTest, CatalogoDeParametrosSubstituiALista) {
    // Both tables are emptied first, so the list can hold only parameters 10 and 12 inserted here,
    // whose second column matches tributes 1 and 3. That makes the expected count exactly 2.
    Db().Exec("DELETE FROM tb_parametro_calculo; DELETE FROM tb_tributo; "
              "INSERT INTO tb_tributo VALUES (1, 1, 1), (3, 2, 1); "
              "INSERT INTO tb_parametro_calculo VALUES (10, 1, 1, 1), (12, 3, 4, 1)");
    auto lista = std::make_shared<rt::Collection>();
    ctrl.PreencheListcomParametrosCalculo(lista);
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 2);
}

} // namespace

// The order maintenance controller over the real order mapper: each of the
// four status changes refused by the status, declined, refused by the
// supervisor, not written by the mapper, and done; the order search.
#include "ControladoresComprasFixture.h"

#include <controllers/compras/cCtrlManutencaoPedidosCompra.h>

#include <core/cColecaoMetaDados.h>
#include <domain/compras/dtoTelaManutencaoPedidosCompras.h>
#include <domain/empresa/cDPParametrosSistema.h>

#include <dlg/Dialogs.h>

#include <functional>
#include <string>

namespace {

using Situacao = eTipoSituacaoPedido;

// One status change as the maintenance screen calls it.
struct Operacao {
    // Becomes the start of the generated test name, so it has to hold characters that GoogleTest
    // accepts there: letters, digits and underscores.
    const char* nome;
    // One signature for the four changes lets a single test body run them. The last argument is
    // the authorization setting, which ConfirmaPedido alone uses.
    std::function<bool(cCtrlManutencaoPedidosCompra&, std::shared_ptr<cDPPedidoCompra>&, uint8_t)> chama;
    // The status allowed with UtilizaAutorizaPedCompra 1 and 0, and one refused.
    Situacao permitida1, permitida0, recusada1, recusada0;
    // The start of the refusal message; the description of the order's current status is appended
    // to it.
    const char* recusa;
    const char* pergunta;  // "#" is the order number
    // This text and the next two are expected in the request shown to the supervisor, not in a
    // message box.
    const char* titulo;
    const char* liberacao;
    const char* historico;
    Situacao nova;
    const char* sucesso;
};

// Replaces the first "#" and leaves a text without one as it is, like the question of FechaPedido.
// For order 12, "N.#" becomes "N.12".
std::string ComNumero(std::string texto, int32_t numero) {
    if (auto p = texto.find('#'); p != std::string::npos) texto.replace(p, 1, std::to_string(numero));
    return texto;
}

// The setting changes the rule for ConfirmaPedido alone: with 1 the order must be authorized first
// and an open one is refused, with 0 an open order is accepted and an authorized one refused. The
// other three never receive the setting, so their two columns just try further statuses, such as
// closing from confirmed and from authorized.
const Operacao kOperacoes[] = {
    {"AutorizaPedido", [](auto& c, auto& p, uint8_t) { return c.AutorizaPedido(p); }, Situacao::Aberto,
     Situacao::Aberto, Situacao::Autorizado, Situacao::Confirmado,
     "Não é possível efetuar a autorização do pedido com status ", "Confirma autorização do pedido de compra N.#",
     "Autoriza Pedido de Compra", "Autoriza Pedido", "Autorização Pedido Compras N.#", Situacao::Autorizado,
     "Pedido de compra autorizado com sucesso!"},
    {"ConfirmaPedido",
     [](auto& c, auto& p, uint8_t usa) {
         // The setting reaches the controller inside a parameters object, made anew for each call.
         auto parametros = std::make_shared<cDPParametrosSistema>();
         parametros->UtilizaAutorizaPedCompra = usa;
         return c.ConfirmaPedido(p, parametros);
     },
     Situacao::Autorizado, Situacao::Aberto, Situacao::Aberto, Situacao::Autorizado,
     "Não é possível efetuar a confirmação do pedido com status ",
     "Deseja efetuar a confirmação do pedido de compra N.#", "Confirma Pedido de Compra", "Confirma Pedido",
     "Confirmação Pedido Compras N.#", Situacao::Confirmado, "Pedido de compra confirmado com sucesso!"},
    {"FechaPedido", [](auto& c, auto& p, uint8_t) { return c.FechaPedido(p); }, Situacao::Confirmado,
     Situacao::Autorizado, Situacao::Fechado, Situacao::FechadoAut,
     "Não é possível efetuar o fechamento do pedido com status ",
     "Os itens do pedido serão atualizados como recebidos!\rDeseja Continuar? ", "Fecha Pedido de Compra",
     "Fecha Pedido", "Fecha Pedido Compras N.#", Situacao::Fechado, "Pedido de compra fechado com sucesso!"},
    {"CancelaPedido", [](auto& c, auto& p, uint8_t) { return c.CancelaPedido(p); }, Situacao::Aberto,
     Situacao::Confirmado, Situacao::Cancelado, Situacao::Fechado,
     "Não é possível efetuar o cancelamento do pedido com status ", "Confirma cancelamento do pedido de compra N.#",
     "Cancela Pedido de Compra", "Cancela Pedido", "Cancelamento Pedido Compras N.#", Situacao::Cancelado,
     "Pedido de compra cancelado com sucesso!"},
};

// The order matters: the test compares with >= SupervisorRecusa to pick the paths that reach the
// supervisor, and the position also goes into the test name. A new path has to be placed with that
// in mind.
enum class Caminho { Recusa, Nao, SupervisorRecusa, FalhaMapeador, Sucesso };

// The wording is taken from the domain class, so the expected refusal follows any change in its
// descriptions. The order is created just to make the call.
std::string Texto(Situacao s) { return cDPPedidoCompra().RetornaDescricaoEnumSituacaoPedido(s); }

struct CasoMudanca {
    // Points into kOperacoes, which has static storage and so outlives the cases.
    const Operacao* op;
    uint8_t usa;
    Caminho caminho;
};

// Four operations, two settings and five paths give 40 cases.
std::vector<CasoMudanca> CasosMudanca() {
    std::vector<CasoMudanca> r;
    for (const auto& op : kOperacoes)
        for (uint8_t usa : {uint8_t{1}, uint8_t{0}})
            for (Caminho c : {Caminho::Recusa, Caminho::Nao, Caminho::SupervisorRecusa, Caminho::FalhaMapeador,
                              Caminho::Sucesso})
                r.push_back({&op, usa, c});
    return r;
}

class MudancaSituacaoTest : public ControladoresComprasTest, public ::testing::WithParamInterface<CasoMudanca> {};

// Four operations, with and without the authorization step, along every
// path: what is asked, what the supervisor is asked, what is written and
// what the order object says afterwards.
TEST_P(MudancaSituacaoTest, RecusaPerguntaSupervisorEGravacao) {
    const auto& op = *GetParam().op;
    const uint8_t usa = GetParam().usa;
    const Caminho caminho = GetParam().caminho;
    // Takes the status the operation must refuse on the refusal path and an accepted one on the
    // rest. ConfirmaPedido with the setting at 0 starts from authorized to be refused, and from
    // open otherwise.
    const Situacao inicial = caminho == Caminho::Recusa ? (usa ? op.recusada1 : op.recusada0)
                                                        : (usa ? op.permitida1 : op.permitida0);
    // Salvo puts the status in the rows and in the object alike, so both can be compared with it
    // at the end.
    auto pedido = Salvo(inicial);
    const auto antes = Situacoes();
    const std::string n = std::to_string(pedido->NumeroPedido);

    // The refusal, or the question.
    caixas->ExpectMsgBox(caminho == Caminho::Recusa ? dlg::vbOK : caminho == Caminho::Nao ? dlg::vbNo : dlg::vbYes);
    display->respostaSenha = caminho != Caminho::SupervisorRecusa;
    if (caminho == Caminho::FalhaMapeador) {
        // The failure is armed after Salvo, which itself updates this table and has to succeed.
        Falha("tb_pedido_compra", "UPDATE");
        caixas->ExpectInputBox("");  // the mapper's own report
    }
    // Boxes are scripted in the order they appear, so the success message comes after the answer
    // to the question.
    if (caminho == Caminho::Sucesso) caixas->ExpectMsgBox();

    cCtrlManutencaoPedidosCompra ctrl;
    const bool r = op.chama(ctrl, pedido, usa);
    EXPECT_EQ(r, caminho == Caminho::Sucesso);

    const auto caixasVistas = caixas->Boxes();
    if (caminho == Caminho::Recusa) {
        ASSERT_EQ(caixasVistas.size(), 1u);
        EXPECT_EQ(caixasVistas[0].prompt, op.recusa + Texto(inicial));
        EXPECT_EQ(caixasVistas[0].title, "Atenção!");
        // A refused status must end the change before the supervisor is disturbed.
        EXPECT_TRUE(display->pedidosSenha.empty());
    } else {
        ASSERT_GE(caixasVistas.size(), 1u);
        EXPECT_EQ(caixasVistas[0].prompt, ComNumero(op.pergunta, pedido->NumeroPedido));
        EXPECT_EQ(caixasVistas[0].title, "Alerta!");
        EXPECT_EQ(caixasVistas[0].ButtonSet(), dlg::vbYesNo);
    }
    if (caminho == Caminho::Nao) {
        EXPECT_EQ(caixasVistas.size(), 1u);
        EXPECT_TRUE(display->pedidosSenha.empty());
    }
    if (caminho >= Caminho::SupervisorRecusa) {
        // The three remaining paths ask for consent exactly once. The mapper failure is among
        // them, so consent is obtained before the write is tried.
        ASSERT_EQ(display->pedidosSenha.size(), 1u);
        // Reads the copy taken at the moment of asking, because the controller refills the same
        // request object for a later change.
        const auto& senha = display->pedidosSenha[0];
        EXPECT_EQ(senha.Titulo, op.titulo);
        EXPECT_EQ(senha.Liberacao, op.liberacao);
        EXPECT_EQ(senha.Tela, "Manutenção Pedido Compras");
        EXPECT_EQ(senha.Historico, ComNumero(op.historico, pedido->NumeroPedido));
    }
    // After the supervisor's refusal the controller adds no message of its own; the question stays
    // the single box.
    if (caminho == Caminho::SupervisorRecusa) EXPECT_EQ(caixasVistas.size(), 1u);
    if (caminho == Caminho::Sucesso) {
        ASSERT_EQ(caixasVistas.size(), 2u);
        EXPECT_EQ(caixasVistas[1].prompt, op.sucesso);
        EXPECT_EQ(pedido->SituacaoPedido, op.nova);
        const auto s = std::to_string(static_cast<int>(op.nova));
        // The order's status comes first, then its two items, P1 and P2, as status and received
        // quantity. A change must move the items along with the order, and the received quantity
        // stays at 0 in all four operations.
        EXPECT_EQ(Situacoes(), s + " | " + s + ":0.0000|" + s + ":0.0000");
    } else {
        // On the other paths the object must agree with the untouched rows. This matters most when
        // the write fails: the caller's order may not be left showing a status that was never
        // stored.
        EXPECT_EQ(pedido->SituacaoPedido, inicial);
        EXPECT_EQ(Situacoes(), antes);
    }
}

INSTANTIATE_TEST_SUITE_P(Operacoes, MudancaSituacaoTest, ::testing::ValuesIn(CasosMudanca()),
                         [](const auto& info) {
                             // Operation, setting and path together make the name unique, as
                             // GoogleTest requires. ConfirmaPedido_Autoriza0_3 is the confirmation
                             // without the authorization step whose write fails.
                             std::string nome = std::string(info.param.op->nome) + "_Autoriza" +
                                                std::to_string(info.param.usa) + "_" +
                                                std::to_string(static_cast<int>(info.param.caminho));
                             return nome;
                         });

} // namespace

namespace {

class PesquisaPedidosTest : public ControladoresComprasTest {
protected:
    void SetUp() override {
        ControladoresComprasTest::SetUp();
        // Supplier 41 and payment form 2 are the codes that Pedido() gives its orders, so those
        // orders have matching rows here. The doubled quote is SQL for one quote, so the stored
        // name is LATICÍNIOS D'OESTE.
        Db().Exec("DELETE FROM fornecedor; DELETE FROM forma_faturamento; "
                  "INSERT INTO fornecedor (codigo, razao_social) VALUES (41, 'CEREALISTA SUL'), "
                  "(42, 'LATICÍNIOS D''OESTE'); "
                  "INSERT INTO forma_faturamento (codigo, descricao, entrada_saida) VALUES (2, 'Compra a prazo', 'E')");
    }
    cCtrlManutencaoPedidosCompra ctrl;
};

TEST_F(PesquisaPedidosTest, CamposCriterioETexto) {
    auto sul = Salvo();
    auto oeste = Pedido();
    oeste->DPFornecedor()->Codigo = 42;
    bool alterar = false;
    // The number of this order is read further down, so the test stops here if the save did not
    // succeed.
    ASSERT_TRUE(cCrdMovimento().CrieMapPedidoCompra()->SalvarPedidoCompra(oeste, alterar));

    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
    // The position in this list is what IndexCampo refers to below: 0 is the order number, 1 the
    // supplier's name and 2 the supplier's code.
    ctrl.PreencheComboPesquisa(campos, metaDados);
    std::vector<std::string> legendas;
    for (const auto& m : metaDados) legendas.push_back(m->ValorVisao);
    EXPECT_EQ(legendas, (std::vector<std::string>{"Numero Pedido", "Nome Fornecedor", "Código Fornecedor",
                                                   "Nome Funcionário"}));

    // Kept in a variable because the case table stores its c_str() pointer, which must stay valid
    // through the loop.
    const std::string numeroOeste = std::to_string(oeste->NumeroPedido);
    struct Caso {
        uint8_t campo, criterio;
        const char* texto;
        std::vector<int32_t> pedidos;
    };
    // "sul" is inside CEREALISTA SUL but does not begin it, so "contém" finds the order and
    // "começa com" finds none. With codes 41 and 42, "menor que" 42 and "diferente" of 42 both
    // leave supplier 41. The last case also fixes the order of the list: the order saved later
    // comes first.
    const Caso casos[] = {
        {1, 0, "sul", {sul->NumeroPedido}},                       // "contém", the text in capitals
        {1, 1, "latic", {oeste->NumeroPedido}},                   // "começa com"
        {1, 0, "d'oeste", {oeste->NumeroPedido}},                 // a quote is a value
        {1, 1, "sul", {}},
        {2, 3, "42", {sul->NumeroPedido}},                        // "menor que"
        {2, 5, "42", {sul->NumeroPedido}},                        // "diferente"
        {0, 4, numeroOeste.c_str(), {oeste->NumeroPedido}},       // "igual a"
        {1, 9, "sul", {oeste->NumeroPedido, sul->NumeroPedido}},  // no criterion: no condition
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.campo) + "/" + std::to_string(c.criterio) + " " + c.texto);
        auto dto = std::make_shared<dtoTelaManutencaoPedidosCompras>();
        dto->Empresa = 3;
        dto->IndexCampo = c.campo;
        dto->Criterio = c.criterio;
        // The list is the answer: the mapper answers False whatever it found.
        ctrl.PesquisaPedidos(campos, metaDados, dto, c.texto);
        std::vector<int32_t> achados;
        for (const rt::Variant& v : *dto->colGeral()) achados.push_back(v.AsObject<cDPPedidoCompra>()->NumeroPedido);
        EXPECT_EQ(achados, c.pedidos);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(PesquisaPedidosTest, ItensDoPedidoEUmaSoTelaDeSenha) {
    auto pedido = Salvo();
    auto mov = std::make_shared<cDPMovimentacao>();
    // The new movement gets just the identifier and the company, so the items counted below must
    // have been read from the database and not carried over from the saved order.
    mov->Identificador = pedido->Movimentacao()->Identificador;
    mov->Empresa()->Codigo = 3;
    // The returned Variant is empty even when the load works; the items arrive in the movement
    // itself.
    EXPECT_TRUE(ctrl.CarregaItemMovimentacao(mov).IsEmpty());
    ASSERT_EQ(mov->ItemMovimentacao()->Count(), 2);
    EXPECT_TRUE(mov->ObtenhaItemPeloCodigoDoProduto("P2"));

    // Two changes of one screen refill the controller's one request.
    display->respostaSenha = false;
    // Both questions are answered yes and the supervisor then refuses, so the order stays open, a
    // status that authorizing and cancelling both accept.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbYes);
    EXPECT_FALSE(ctrl.AutorizaPedido(pedido));
    EXPECT_FALSE(ctrl.CancelaPedido(pedido));
    ASSERT_EQ(display->objetosSenha.size(), 2u);
    // Compares the pointers, not the contents: the second request is the first object with new
    // texts, so its title is now that of the cancellation.
    EXPECT_EQ(display->objetosSenha[0], display->objetosSenha[1]);
    EXPECT_EQ(display->objetosSenha[1]->Titulo, "Cancela Pedido de Compra");
}

} // namespace

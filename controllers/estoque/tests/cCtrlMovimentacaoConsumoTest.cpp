/*
 * Tests the consumption movement controller from date check to deletion, with a real database,
 * scripted message boxes and a fake lookup screen. The fixture stores the user, unit and products
 * that a movement refers to, and registers the fake under the class name through which the lookup
 * is created. Each test queues its expected boxes before calling the controller, then checks the
 * result, the texts shown and, where data is written, the row count. Boxes pile up until `caixas`
 * is cleared, so the positions checked depend on the calls made before.
 */
#include <controllers/estoque/cCtrlMovimentacaoConsumo.h>

#include <controllers/compras/tests/ControladoresComprasFixture.h>
#include <mappers/estoque/tests/MapeadoresEstoqueFixture.h>

#include <domain/estoque/cDPItemMovimentacaoConsumo.h>
#include <domain/estoque/cDPMovimentacaoConsumo.h>
#include <domain/produtos/cDPProduto.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>

#include <memory>
#include <string>

namespace {

// The lines are parted by a bare carriage return, and the comparison is exact, so a different line
// break would fail.
constexpr const char* kEncerrado =
    "O inventário para este período já foi encerrado!\rFaça manutenção do inventário antes de continuar!";

// Movimento builds an unsaved movement for user 5 and company 3, matching the user stored by SetUp
// and the company whose stock Consumo fills.
class MovimentacaoConsumoTest : public MapeadoresEstoqueTest {
protected:
    void SetUp() override {
        MapeadoresEstoqueTest::SetUp();
        Db().Exec("DELETE FROM log_senhas; DELETE FROM usuario; DELETE FROM cadastro_unidades; "
                  "INSERT INTO usuario (codigo, nome) VALUES (5, 'Marta'); "
                  "INSERT INTO cadastro_unidades (codigo, unidade) VALUES (1, 'UN')");
        // The factory returns the fixture's own `display` each time, so answers set by a test
        // reach the controller and the codes it looks up can be read back afterwards.
        registro = std::make_unique<com::ScopedClassRegistration>(
            "Fenrow.cDisplayCadastros", [d = display] { return rt::ObjectPtr(d); });
    }
    void TearDown() override {
        // The registration goes first, so the fake class is no longer offered while the base
        // fixture is taken down.
        registro.reset();
        MapeadoresEstoqueTest::TearDown();
    }
    // A consumption product with `estoque` units in company 3.
    void Consumo(const std::string& codigo, const std::string& estoque) {
        // The product row must exist before the update, which gives it unit 1 and the 'C' that
        // marks it as a consumption product.
        Produto(codigo, 0, estoque);
        Db().Exec("UPDATE produto SET codigo_unidade = 1, industria_revenda = 'C' WHERE codigo = " +
                  Db().Literal(codigo));
    }
    // The default of 2 units fits the stock of 5 used by the save test; the failure test passes 3
    // against a stock of 1.
    static std::shared_ptr<cDPMovimentacaoConsumo> Movimento(rt::Date data, const std::string& produto = "C1",
                                                             int quantidade = 2) {
        auto mov = std::make_shared<cDPMovimentacaoConsumo>();
        mov->DataEmissao = data;
        mov->DPUsuario()->Codigo = 5;
        mov->DPEmpresa()->Codigo = 3;
        mov->Observacao = "Limpeza";
        auto item = std::make_shared<cDPItemMovimentacaoConsumo>();
        item->DPProduto()->Codigo = produto;
        item->Quantidade = rt::Currency(quantidade);
        mov->ItemMovimentacaoConsumo()->Add(rt::Variant(rt::ObjectPtr(item)));
        return mov;
    }

    // Members are destroyed in reverse order, so keeping this above `registro` lets the fake
    // outlive its registration.
    std::shared_ptr<DisplayCadastrosFalso> display = std::make_shared<DisplayCadastrosFalso>();
    std::unique_ptr<com::ScopedClassRegistration> registro;
};

// The movement's month is compared with the stored inventories; a refusal shows the closed period
// notice and must not alter the date.
TEST_F(MovimentacaoConsumoTest, MesDoMovimentoDiantedosInventarios) {
    struct Caso {
        const char* nome;
        const char* inventarios;  // (key, date, status)
        rt::Date data;
        bool aceito;
    };
    // An inventory dated 2024-03-01 with status 2 refuses 20 March but accepts 2 April. With April
    // at status 2 and May at status 1, 15 May is refused as well, and 1 June is the first accepted
    // date tried.
    const Caso casos[] = {
        {"março fechado, em março", "(1, '2024-03-01', 2)", rt::DateSerial(2024, 3, 20), false},
        {"março fechado, em abril", "(1, '2024-03-01', 2)", rt::DateSerial(2024, 4, 2), true},
        {"maio aberto, abril fechado, em maio", "(1, '2024-04-01', 2), (2, '2024-05-01', 1)",
         rt::DateSerial(2024, 5, 15), false},
        {"maio aberto, abril fechado, em junho", "(1, '2024-04-01', 2), (2, '2024-05-01', 1)",
         rt::DateSerial(2024, 6, 1), true},
        {"nenhum inventário", "", rt::DateSerial(2024, 1, 10), true},
    };
    cCtrlMovimentacaoConsumo ctrl;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        SoInventarios(c.inventarios);
        caixas->Clear();
        if (!c.aceito) caixas->ExpectMsgBox();
        auto mov = Movimento(c.data);
        EXPECT_EQ(ctrl.validaUltimoInventario(mov), c.aceito);
        EXPECT_EQ(mov->DataEmissao, c.data);
        // Asserting the count first ends the test before LastBox() is read with no box to return.
        ASSERT_EQ(caixas->Boxes().size(), c.aceito ? 0u : 1u);
        if (!c.aceito) {
            EXPECT_EQ(caixas->LastBox().prompt, kEncerrado);
            EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);
        }
    }
}

// A filled code is resolved directly, and only an empty one opens the lookup screen. None of these
// paths shows a message box.
TEST_F(MovimentacaoConsumoTest, ProdutoDeConsumoPeloCodigoOuPelaConsulta) {
    Consumo("C1", "5");
    Produto("R1", 1);  // a resale product
    cCtrlMovimentacaoConsumo ctrl;
    std::string codigo = "C1";
    auto produto = ctrl.obtenhaProdutoConsumo(codigo);
    ASSERT_TRUE(produto);
    EXPECT_EQ(produto->Codigo, "C1");
    codigo = "R1";
    // A known product that is not for consumption gives nothing, and the empty list below proves
    // that the lookup was not opened as a second chance.
    EXPECT_FALSE(ctrl.obtenhaProdutoConsumo(codigo));
    EXPECT_TRUE(display->codigosConsultados.empty());

    // The lookup cancelled: the code stays empty.
    display->respostaProduto = false;
    // The variable still holds "R1", and it must be empty for the lookup to open.
    codigo.clear();
    EXPECT_FALSE(ctrl.obtenhaProdutoConsumo(codigo));
    EXPECT_EQ(codigo, "");
    EXPECT_EQ(display->codigosConsultados, std::vector<std::string>{""});

    // A product chosen in it.
    display->respostaProduto = true;
    display->produtoEscolhido = std::make_shared<cDPProduto>();
    display->produtoEscolhido->Codigo = "C1";
    // `codigo` is still empty after the cancelled lookup, so this call opens it again; the chosen
    // code is written back into the caller's variable.
    produto = ctrl.obtenhaProdutoConsumo(codigo);
    EXPECT_EQ(codigo, "C1");
    ASSERT_TRUE(produto);
    EXPECT_EQ(produto->Codigo, "C1");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The steps build on each other: the declined movement is saved next, read back by its new key and
// finally deleted.
TEST_F(MovimentacaoConsumoTest, SalvaLeEExcluiComAsPerguntas) {
    Consumo("C1", "5");
    cCtrlMovimentacaoConsumo ctrl;
    auto mov = Movimento(rt::DateSerial(2024, 7, 2));
    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(ctrl.Salvar(mov));
    EXPECT_EQ(Db().CountRows("tb_movimentacao_consumo"), 0);

    // The box from the declined save is not cleared, so three are expected below: the question
    // answered No, the question answered Yes and the success notice.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EXPECT_TRUE(ctrl.Salvar(mov));
    auto vistas = caixas->Boxes();
    ASSERT_EQ(vistas.size(), 3u);
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(vistas[i].prompt, "Deseja salvar o Movimento Consumo?");
        EXPECT_EQ(vistas[i].DefaultButton(), 0);  // Yes stays the default
    }
    EXPECT_EQ(vistas[2].prompt, "Movimento Consumo salvo com sucesso!");
    EXPECT_EQ(vistas[2].Icon(), dlg::vbInformation);

    // Salvar puts the generated key into the movement it was given, which is how the caller can
    // read it again.
    int32_t chave = mov->Identificador;
    auto lido = ctrl.obtenhaMovimentoConsumo(chave);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Identificador, chave);
    EXPECT_EQ(lido->Observacao, "Limpeza");
    EXPECT_EQ(ctrl.obtenhaItensConsumo(lido)->Count(), 1);

    // A key no movement has: nothing, and no report.
    caixas->Clear();
    // Only one movement is stored, so a key 100 above its own cannot exist.
    int32_t outra = chave + 100;
    EXPECT_FALSE(ctrl.obtenhaMovimentoConsumo(outra));
    EXPECT_TRUE(caixas->Boxes().empty());

    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EXPECT_TRUE(ctrl.Excluir(lido));
    vistas = caixas->Boxes();
    ASSERT_EQ(vistas.size(), 2u);
    EXPECT_EQ(vistas[0].prompt, "Deseja Excluir o Movimento Consumo?");
    EXPECT_EQ(vistas[0].DefaultButton(), 0);
    EXPECT_EQ(vistas[1].prompt, "Movimento Consumo excluido com sucesso!");
    EXPECT_EQ(Db().CountRows("tb_movimentacao_consumo"), 0);
}

// More consumed than held: the mapper saves nothing and the screen tells
// where to look.
TEST_F(MovimentacaoConsumoTest, FalhaAoSalvarComSeuTexto) {
    Consumo("C1", "1");
    cCtrlMovimentacaoConsumo ctrl;
    auto mov = Movimento(rt::DateSerial(2024, 7, 2), "C1", 3);
    // A Yes is still needed because the shortage, 3 wanted against 1 held, is reported only after
    // the question.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EXPECT_FALSE(ctrl.Salvar(mov));
    EXPECT_EQ(caixas->LastBox().prompt, "Inconsistência ao salvar o movimento, verifique o lançamento! \rDados do "
                                        "Produto \rQuantidade em estoque");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);
    EXPECT_EQ(Db().CountRows("tb_movimentacao_consumo"), 0);
}

} // namespace

// The purchase analysis and suggestion controllers: pick lists and counts
// over the real mappers, the suggestion's period checks, and its progress
// read by the screen's 30 ms timer while a mapper that yields computes.
#include <controllers/compras/cCtrlAnaliseCompras.h>
#include <controllers/compras/cCtrlCalculaSugestaoCompras.h>
#include <controllers/compras/cCtrlFabFornecedorporProduto.h>

#include <mappers/testing/MapeadoresTest.h>

#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cDPMetaDados.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/compras/dtoTelaCalcSugestaoCompras.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/produtos/cDPProduto.h>

#include <com/Registry.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/MessageLoop.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/testing/GTestScreens.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Rows are written straight into the test database and the controllers read them back through the
// real mappers, so each test's expected counts come from the seed in SetUp plus what the test
// itself inserts.
class AnaliseComprasTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        // The deletes run before the inserts so that exact counts hold whatever the tables had
        // before. Supplier 11 and product B2 are inactive on purpose: the supplier search must
        // leave 11 out, while the product total must count B2. Product A1 is linked to suppliers 9
        // and 10 under company 3.
        Db().Exec("DELETE FROM fornecedor; DELETE FROM cadastro_cidades; DELETE FROM produto; "
                  "DELETE FROM fornecedor_produtos; DELETE FROM fabricante_produtos; "
                  "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'Lapa', 'PR'); "
                  "INSERT INTO fornecedor (codigo, razao_social, codigo_cidade, inativo) VALUES "
                  "(9, 'Cerealista Sul', 1, 0), (10, 'Laticínios Norte', 1, 0), (11, 'Antiga', 1, 1); "
                  "INSERT INTO produto (codigo, descricao, inativo) VALUES ('A1', 'Arroz', 0), ('B2', 'Balde', 1), "
                  "('C3', 'Café', 0); "
                  "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor) VALUES ('A1', 3, 9), "
                  "('A1', 3, 10)");
    }
    // An empty code leaves Condicao as the new object has it, which the tests use as a search
    // without a filter. Any other code becomes an equality condition on "codigo", compared as a
    // number.
    static std::shared_ptr<dtoTelaAnaliseCompras> Codigo(const std::string& codigo) {
        auto dto = std::make_shared<dtoTelaAnaliseCompras>();
        if (!codigo.empty())
            dto->Condicao = cColecaoMetaDados::CondicaoFixa("codigo", cCondicao::Operador::Igual,
                                                            cCondicao::Comparacao::Numero, codigo);
        return dto;
    }
    cCtrlAnaliseCompras ctrl;
};

TEST_F(AnaliseComprasTest, FornecedoresPeloCodigoDigitado) {
    struct Caso {
        const char* codigo;
        bool achou;
        std::vector<std::string> chaves;  // the suppliers in colGeral
    };
    for (const auto& c : {Caso{"9", true, {"9"}}, Caso{"99", false, {}}, Caso{"", true, {"9", "10"}}}) {
        SCOPED_TRACE(c.codigo);
        auto dto = Codigo(c.codigo);
        // The type is checked before CBool, because a conversion alone would also accept an answer
        // that is not a Boolean.
        const rt::Variant r = ctrl.MontaPesquisaDeFornecedor(dto);
        ASSERT_EQ(r.Type(), rt::VarType::Boolean);
        EXPECT_EQ(rt::CBool(r), c.achou);
        ASSERT_TRUE(dto->colGeral());
        // The exact count and the key lookups work together: the lookups prove that the expected
        // suppliers are in the list, the count that nothing else is. With no code typed the list
        // must be 9 and 10, without the inactive 11. The count is an ASSERT, so a wrong list ends
        // the test here.
        ASSERT_EQ(dto->colGeral()->Count(), static_cast<int32_t>(c.chaves.size()));
        for (const auto& chave : c.chaves) EXPECT_NO_THROW(dto->colGeral()->Item(rt::Variant(chave))) << chave;
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(AnaliseComprasTest, FabricantesECamposDaPesquisa) {
    // Two manufacturers exist but A1 is linked to 5 alone, so the search without a code finds two
    // and the product's own list holds one.
    Db().Exec("DELETE FROM cadastro_fabricante; "
              "INSERT INTO cadastro_fabricante (empresa, codigo, nome_fabricante, codigo_cidade) VALUES "
              "(3, 4, 'Doceria', 1), (3, 5, 'Metalúrgica', 1); "
              "INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante) VALUES ('A1', 3, 5)");
    auto dto = Codigo("5");
    EXPECT_TRUE(rt::CBool(ctrl.MontaPesquisaDeFabricante(dto)));
    EXPECT_EQ(dto->colGeral()->Count(), 1);
    // A new object is used for the second search, so its count of 2 cannot include the row found
    // by the first.
    dto = Codigo("");
    EXPECT_TRUE(rt::CBool(ctrl.MontaPesquisaDeFabricante(dto)));
    EXPECT_EQ(dto->colGeral()->Count(), 2);

    auto produto = std::make_shared<cDPProduto>();
    // The code and the company are what this product is given for the lookup; the manufacturers
    // come back in colFabricante of the same object.
    produto->Codigo = "A1";
    produto->Empresa = 3;
    EXPECT_TRUE(cCtrlFabFornecedorporProduto().RetornaFabricanteProduto(produto));
    EXPECT_EQ(produto->colFabricante()->Count(), 1);

    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
    ctrl.PreencheComboPesquisa(campos, metaDados);
    std::vector<std::string> legendas;
    for (const auto& m : metaDados) legendas.push_back(m->ValorVisao);
    // Comparing whole vectors fixes the order of the captions as well as their text.
    EXPECT_EQ(legendas, (std::vector<std::string>{"Por Produto", "Por Marca", "Por Grupo", "Por Fornecedor",
                                                   "Por Fabricante", "Por Cod.Prod.Forn.", "Por Referência",
                                                   "Por Modelo", "Por Localização_01", "Por Localização_02"}));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(AnaliseComprasTest, GruposPeloCodigoComSeusZeros) {
    // The codes '01' and '0100' are separate groups, and a search for 0100 must find one row, so
    // the zeros of the typed code have to count. Group '0100' also has status 0 and is still
    // expected, alone and among the three rows of the search without a code.
    Db().Exec("DELETE FROM grupo; INSERT INTO grupo (codigo, nome, empresa, status) VALUES "
              "('01', 'Mercearia', 3, 1), ('0100', 'Cereais', 3, 0), ('02', 'Bazar', 3, 1)");
    for (auto [codigo, linhas] : {std::pair{"0100", 1}, std::pair{"03", 0}, std::pair{"", 3}}) {
        SCOPED_TRACE(codigo);
        auto dto = Codigo(codigo);
        // The answer follows the list: code 03 matches nothing, so it must give False with an
        // existing list of zero rows.
        EXPECT_EQ(rt::CBool(ctrl.MontaPesquisaDeGrupos(dto)), linhas > 0);
        EXPECT_EQ(dto->colGeral()->Count(), linhas);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The three products are A1, B2 and C3; B2 is inactive and counts too.
TEST_F(AnaliseComprasTest, TotalDeProdutosAtivosEInativos) { EXPECT_EQ(ctrl.ObtemTotalProdutosCadastrados(), 3); }

TEST_F(AnaliseComprasTest, FornecedoresDoProduto) {
    auto produto = std::make_shared<cDPProduto>();
    produto->Codigo = "A1";
    produto->Empresa = 3;
    EXPECT_TRUE(cCtrlFabFornecedorporProduto().RetornaFornecedorProduto(produto));
    EXPECT_EQ(produto->colFornecedor()->Count(), 2);
}

// The product mapper of the suggestion, as the controller keeps it: a
// calculation over `linhas` rows that moves its counters and yields to the
// screen between rows, the time of a row passing on the screen's clock.
class MapaProdutoQueCede : public cIMapProduto {
public:
    int linhas = 5;
    bool resposta = true;
    // Called once per row, before the yield. When it is left empty the calculation runs through
    // its rows without moving the clock.
    std::function<void()> passaTempo;
    int chamadas = 0;

    // The counters and the text are set before time passes and before the yield, so a tick at
    // either point reads the row in progress. The reader runs inside this loop on the same call
    // stack, so the members need no lock.
    bool MontaConsultaSugestaoComprasGiro(std::shared_ptr<dtoTelaCalcSugestaoCompras>&) override {
        ++chamadas;
        total_ = linhas;
        for (int i = 1; i <= linhas; ++i) {
            feitas_ = i;
            texto_ = "Calculando giro do produto " + std::to_string(i);
            if (passaTempo) passaTempo();
            rt::DoEvents();
        }
        texto_ = "Cálculo concluído";
        return resposta;
    }
    // It copies the members and changes nothing, so it can be called in the middle of a
    // calculation. Before the first one it gives 0, 0 and an empty text.
    void RetornaDadosProgressBar(int32_t& total, int32_t& feitas, std::string& texto) override {
        total = total_;
        feitas = feitas_;
        texto = texto_;
    }

private:
    int32_t total_ = 0, feitas_ = 0;
    std::string texto_;
};

class TelaSugestao : public ui::Form {
public:
    TelaSugestao() : Form("frm_sugestao", "Teste") {}
    ui::Timer tmrProgresso{this, "tmrProgresso"};
};

class SugestaoComprasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory gives out the same mapper every time, so a test can set its answer or read
        // its call count on the very object the controller works with.
        registro = std::make_unique<com::ScopedClassRegistration>("Jarnel.cMapProduto",
                                                                  [m = mapa] { return rt::ObjectPtr(m); });
    }
    static std::shared_ptr<dtoTelaCalcSugestaoCompras> Periodo(const char* inicial, const char* final_) {
        auto dto = std::make_shared<dtoTelaCalcSugestaoCompras>();
        dto->PeriodoInicial = inicial;
        dto->PeriodoFinal = final_;
        return dto;
    }
    dlg::test::ScriptedDialogsGuard caixas;
    ui::test::ScreensGuard telas;
    std::shared_ptr<MapaProdutoQueCede> mapa = std::make_shared<MapaProdutoQueCede>();
    // Declared last, so it is destroyed first and the class name is released while the mapper
    // still exists.
    std::unique_ptr<com::ScopedClassRegistration> registro;
};

TEST_F(SugestaoComprasTest, Periodos) {
    struct Caso {
        const char* inicial;
        const char* final_;
        const char* mensagem;  // nullptr: the calculation runs
    };
    // The two cases across a year end show that months are compared as dates: as plain text
    // "12/2023" sorts after "01/2024" and would be refused, and the reverse period would pass.
    // Equal months are a valid period, and when both fields are blank the message is about the
    // initial one.
    const Caso casos[] = {
        {"__/____", "__/____", "Informe a data inicial da pesquisa!"},
        {"__/____", "03/2024", "Informe a data inicial da pesquisa!"},
        {"03/2024", "__/____", "Informe a data final da pesquisa!"},
        {"05/2024", "03/2024", "Data inicial não pode ser superior a data final!"},
        {"12/2023", "01/2024", nullptr},
        {"03/2024", "03/2024", nullptr},
        {"01/2024", "12/2023", "Data inicial não pode ser superior a data final!"},
    };
    cCtrlCalculaSugestaoCompras ctrl;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.inicial) + " a " + c.final_);
        caixas->Clear();
        // The mapper lives through the whole loop, so its calls are measured as a difference from
        // this value: one more when the period is accepted, none when it is refused.
        const int antes = mapa->chamadas;
        caixas->ExpectMsgBox();
        auto dto = Periodo(c.inicial, c.final_);
        EXPECT_EQ(ctrl.IniciaCalculoGiro(dto), c.mensagem == nullptr);
        // Either way there is exactly one box, the refusal or the success message. The ASSERT
        // keeps LastBox from being read when there was none.
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt,
                  c.mensagem ? c.mensagem
                             : "Cálculo realizado com sucesso!\rConfirma os dados na tela de análise de compras");
        EXPECT_EQ(mapa->chamadas, antes + (c.mensagem ? 0 : 1));
    }
}

TEST_F(SugestaoComprasTest, MesQueNaoEMesNaoCalcula) {
    cCtrlCalculaSugestaoCompras ctrl;
    // A month out of range, a missing leading zero, a wrong separator and letters all take the
    // error path: False, a report naming the class and method, and no call to the mapper.
    for (const char* inicial : {"13/2024", "00/2024", "3/2024", "03-2024", "ab/2024"}) {
        SCOPED_TRACE(inicial);
        caixas->Clear();
        caixas->ExpectInputBox("");  // the error report
        auto dto = Periodo(inicial, "03/2024");
        EXPECT_FALSE(ctrl.IniciaCalculoGiro(dto));
        EXPECT_NE(caixas->LastBox().prompt.find("cCtrlCalculaSugestaoCompras - IniciaCalculoGiro"), std::string::npos);
    }
    EXPECT_EQ(mapa->chamadas, 0);
}

// The period is valid here, so False comes from the mapper, and the controller must pass it on
// without showing any box.
TEST_F(SugestaoComprasTest, RecusaDoMapeadorNaoDizSucesso) {
    mapa->resposta = false;
    cCtrlCalculaSugestaoCompras ctrl;
    auto dto = Periodo("01/2024", "03/2024");
    EXPECT_FALSE(ctrl.IniciaCalculoGiro(dto));
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The screen's timer reads the progress of the mapper that is working,
// between rows, and nothing before the calculation.
TEST_F(SugestaoComprasTest, ProgressoLidoPeloTimerDuranteOCalculo) {
    telas->StartClock(rt::DateSerial(2024, 3, 1));
    auto tela = ui::New<TelaSugestao>();
    tela->Show();
    cCtrlCalculaSugestaoCompras ctrl;

    // The starting values differ from the expected ones, so the zeros and the empty text prove
    // that the call wrote them.
    int32_t total = -1, feitas = -1;
    std::string texto = "?";
    ctrl.RetornaDadosProgressBar(total, feitas, texto);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(feitas, 0);
    EXPECT_EQ(texto, "");

    std::vector<std::string> leituras;
    tela->tmrProgresso.SetInterval(30);
    // The handler runs while IniciaCalculoGiro is still on the stack and asks the same controller
    // for progress. It captures locals by reference, which is sound because they outlive that
    // call.
    tela->tmrProgresso.Tick = [&] {
        int32_t t = 0, f = 0;
        std::string d;
        ctrl.RetornaDadosProgressBar(t, f, d);
        leituras.push_back(std::to_string(f) + "/" + std::to_string(t) + " " + d);
    };
    mapa->passaTempo = [&] { telas->Advance(10); };  // a row takes 10 ms
    // Seven rows of 10 ms make 70 ms, so a 30 ms timer ticks at 30 and 60, when rows 3 and 6 are
    // current. The next tick would fall at 90, after the end, which is why two readings are
    // expected.
    mapa->linhas = 7;
    caixas->ExpectMsgBox();
    auto dto = Periodo("01/2024", "03/2024");
    EXPECT_TRUE(ctrl.IniciaCalculoGiro(dto));
    EXPECT_EQ(leituras, (std::vector<std::string>{"3/7 Calculando giro do produto 3",
                                                   "6/7 Calculando giro do produto 6"}));
}

} // namespace

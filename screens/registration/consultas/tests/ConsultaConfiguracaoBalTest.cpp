// The scale configuration lookup and its controller, over the real
// configuration table and a scale driver put in place of the workstation's:
// the model list that stands over the condition box and the search by the
// model's position, the configuration of the row left with (emptied at the
// next showing); the weight read that asks a silent scale again up to seven
// times; the checks and saves; a workstation without a driver.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <controllers/cadastros/cCtrlCadConfiguracaoBalanca.h>
#include <controllers/cadastros/cIDriverBalanca.h>
#include <domain/fiscal/cDPConfiguracaoBalanca.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/consultas/consulta_configuracao_bal.h>

#include <com/Registry.h>
#include <rt/Error.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A driver whose reads fail with the given error numbers, in order, before
// it answers.
class DriverDeTeste : public cIDriverBalanca {
public:
    // Opens for a single combination, model 2 on COM1 at 9600, so a successful opening also proves
    // that the controller handed its three arguments on unchanged.
    bool AbrirComunicacao(int32_t modelo, const std::string& porta, int32_t velocidade) override {
        aberta = modelo == 2 && porta == "COM1" && velocidade == 9600;
        return aberta;
    }
    void FecharComunicacao() override { aberta = false; }
    double LerPesoAtual() override {
        // Counted before the failure is raised, so failed reads count too.
        ++leituras;
        if (!falhas.empty()) {
            const int32_t numero = falhas.front();
            // The number is removed before raising, because raising leaves the method. Left in
            // place, it would fail every later read: with six entries the first six reads fail and
            // the seventh returns the weight.
            falhas.erase(falhas.begin());
            rt::Raise(numero);
        }
        return peso;
    }
    // Ignores port and speed and does not need an opened connection; only model 2 has a weight.
    double Pesar(int32_t modelo, const std::string&, int32_t) override { return modelo == 2 ? 1.25 : 0; }
    // A model's number is its position in this list, counted from 0, so "MODELO C" is number 2.
    std::vector<std::string> Modelos() override { return {"MODELO A", "MODELO B", "MODELO C"}; }
    std::vector<std::string> Portas() override { return {"COM1", "COM2"}; }
    std::vector<int32_t> Velocidades() override { return {2400, 4800, 9600}; }

    bool aberta = false;
    // Error numbers still to be raised, one per read from the front; empty means that the next
    // read answers.
    std::vector<int32_t> falhas;
    int leituras = 0;
    double peso = 3.5;
};

// Registers a driver double under the program id the controller looks up, so both the screen and
// the controllers work without a scale. Each test gets its own fixture, and with it a new driver
// and registration.
class ConsultaConfiguracaoBalTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // Codes run from 1 in this order. ACOUGUE and PADARIA share model 2 and CAIXA 1 has model
        // 0, which the search by model relies on.
        Db().Exec("TRUNCATE tb_configuracao_balanca RESTART IDENTITY; INSERT INTO tb_configuracao_balanca "
                  "(descricao, modelo, porta, taxabps) VALUES ('CAIXA 1', 0, 'COM1', 9600), "
                  "('ACOUGUE', 2, 'COM2', 4800), ('PADARIA', 2, 'COM1', 2400)");
    }
    static std::string Codigos(const consulta_configuracao_bal& t) { return ColunaDaGrade(t.ufgListagem, 0); }

    std::shared_ptr<DriverDeTeste> driver = std::make_shared<DriverDeTeste>();
    // Hands out the fixture's own driver at each request, so a test can set failures and read
    // counters on the very object the controller uses. Declared after the driver, it is destroyed
    // before it.
    com::ScopedClassRegistration registro{kProgIdDriverBalanca, [this] { return rt::ObjectPtr(driver); }};
};

TEST_F(ConsultaConfiguracaoBalTest, SearchByTheModelChosenInTheModelList) {
    auto& tela = ui::DefaultInstance<consulta_configuracao_bal>();
    telas->ExpectModal<consulta_configuracao_bal>("consulta_configuracao_bal", [](consulta_configuracao_bal& t) {
        EXPECT_EQ(t.Caption(), "Consulta de Configuração de Marca");
        EXPECT_EQ(t.ucbCampo.Text(), "Código");
        EXPECT_FALSE(t.ucbModelos.Visible());
        ASSERT_EQ(t.ucbModelos.ListCount(), 3);

        // Typed only to be lost: switching to the model field must empty the condition box, as
        // checked below.
        ui::user::Type(t.utxtCondicao, "9");
        ui::user::ChooseItem(t.ucbCampo, "Modelo");
        EXPECT_TRUE(t.ucbModelos.Visible());
        EXPECT_FALSE(t.utxtCondicao.Visible());
        EXPECT_FALSE(t.ucbCriterio.Enabled());
        EXPECT_EQ(t.utxtCondicao.Text(), "");
        EXPECT_EQ(t.ActiveControl(), &t.ucbModelos);
        ui::user::ChooseItem(t.ucbModelos, "MODELO C");  // the third model: number 2
        ui::user::Click(t.uBuscar);
        // The search compares the number 2, the position of the chosen name, and finds codes 2 and
        // 3.
        EXPECT_EQ(Codigos(t), "2,3");
        const int linha = t.ufgListagem.RowBase() + 1;
        // The table stores only the number; the name shown is the driver's entry at that position.
        EXPECT_EQ(t.ufgListagem.CellText(linha, 3), "MODELO C");
        EXPECT_FALSE(t.ufgListagem.ColumnVisible(2));

        ui::user::ChooseItem(t.ucbCampo, "Descrição");  // back to the condition box
        EXPECT_FALSE(t.ucbModelos.Visible());
        EXPECT_TRUE(t.utxtCondicao.Visible());
        EXPECT_TRUE(t.ucbCriterio.Enabled());
        EXPECT_EQ(t.ActiveControl(), &t.ucbCriterio);
        // The row index was taken before the field changed. It still points at code 3, because
        // changing the field leaves the listing in place.
        ui::user::ClickCell(t.ufgListagem, linha, 1);
        ui::user::Click(t.ubSair);
    });
    tela.Show(ui::Modality::Modal);
    ASSERT_TRUE(tela.dpConfiguracaoBalanca);
    EXPECT_EQ(tela.dpConfiguracaoBalanca->Codigo, 3);
    EXPECT_EQ(tela.dpConfiguracaoBalanca->Descricao, "PADARIA");
    EXPECT_EQ(tela.dpConfiguracaoBalanca->Modelo, 2);
    EXPECT_EQ(tela.dpConfiguracaoBalanca->Porta, "COM1");
    EXPECT_EQ(tela.dpConfiguracaoBalanca->TaxaBps, 2400);

    // Shown again and left without a row: an empty configuration.
    telas->ExpectModal<consulta_configuracao_bal>("consulta_configuracao_bal", [](consulta_configuracao_bal& t) {
        // Only the criterion is chosen, although the screen was last left on the description
        // field. Finding code 1 shows that a new showing starts on the code field again, as no
        // description equals "1".
        ui::user::ChooseItem(t.ucbCriterio, "Igual");
        ui::user::Type(t.utxtCondicao, "1");
        ui::user::Click(t.uBuscar);
        EXPECT_EQ(Codigos(t), "1");
        // Takes the selection away by hand, so the screen is left with a row listed but none
        // selected.
        t.ufgListagem.SetSelectedRow(t.ufgListagem.NoRow());
        ui::user::Click(t.ubSair);
    });
    tela.Show(ui::Modality::Modal);
    // Leaving without a row gives an object with code 0, not a null pointer, so a caller tests the
    // code.
    ASSERT_TRUE(tela.dpConfiguracaoBalanca);
    EXPECT_EQ(tela.dpConfiguracaoBalanca->Codigo, 0);
    ui::ReleaseDefaultInstance<consulta_configuracao_bal>();
    EXPECT_TRUE(telas->Failures().empty());
}

TEST_F(ConsultaConfiguracaoBalTest, WeightReadAsksASilentScaleUpToSevenTimes) {
    // The failures are loaded into the driver; the other values are the expected weight, the
    // expected number of reads and whether a message box appears.
    struct Caso {
        const char* nome;
        std::vector<int32_t> falhas;
        double peso;
        int leituras;
        bool mensagem;
    };
    // Error 424 is the one that is asked again, up to seven reads in all. With {424, 5} the first
    // failure leads to a second read, whose error 5 ends the attempt at once with weight 0 and no
    // box.
    const Caso casos[] = {
        {"answers at once", {}, 3.5, 1, false},
        {"silent six times, answers at the seventh", std::vector<int32_t>(6, 424), 3.5, 7, false},
        {"silent seven times: told once, 0", std::vector<int32_t>(7, 424), 0, 7, true},
        {"another failure: 0 at once, nothing told", {424, 5}, 0, 2, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Boxes from the case before would spoil the count below.
        caixas->Clear();
        if (c.mensagem) caixas->ExpectMsgBox();
        cCtrlCadConfiguracaoBalanca ctrl;
        ASSERT_TRUE(ctrl.AtivarComunicacao(2, "COM1", 9600));
        // Each case has a new controller but the same driver, so the failures and the counter are
        // set afresh.
        driver->falhas = c.falhas;
        driver->leituras = 0;
        EXPECT_EQ(ctrl.LerPeso(), c.peso);
        EXPECT_EQ(driver->leituras, c.leituras);
        // Weight 0 alone does not tell the two failing cases apart; the box does.
        EXPECT_EQ(caixas->Boxes().size(), c.mensagem ? 1u : 0u);
        if (c.mensagem) EXPECT_EQ(caixas->LastBox().prompt, "Houve um  problema na comunicação com a balança!");
        ctrl.DesativarComunicacao();
        EXPECT_FALSE(driver->aberta);
    }
    cCtrlCadConfiguracaoBalanca ctrl;
    // Weighs without opening a connection first, on a port the double's opening would refuse.
    EXPECT_EQ(ctrl.ObterPeso(2, "COM2", 4800), 1.25);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(ctrl.ObterPortas(), (std::vector<std::string>{"COM1", "COM2"}));
    EXPECT_EQ(ctrl.ObterVelocidades(), (std::vector<int32_t>{2400, 4800, 9600}));
}

TEST_F(ConsultaConfiguracaoBalTest, ChecksAndSavesAnswerForTheScreenToShow) {
    cCtrlCadConfiguracaoBalanca ctrl;
    // Model -1 stands for no model chosen, since 0 is a valid position in the model list.
    auto configuracao = [](int32_t codigo, std::string descricao, int32_t modelo, std::string porta, int32_t bps) {
        auto c = std::make_shared<cDPConfiguracaoBalanca>();
        c->Codigo = codigo;
        c->Descricao = std::move(descricao);
        c->Modelo = modelo;
        c->Porta = std::move(porta);
        c->TaxaBps = bps;
        return c;
    };
    const char* kTodas = "SELECT pk_configuracao_balanca || ':' || descricao FROM tb_configuracao_balanca ORDER BY 1";
    // A delete uses only the code of the configuration; a save uses the whole object.
    struct Caso {
        const char* nome;
        std::shared_ptr<cDPConfiguracaoBalanca> dp;
        bool excluir;
        bool resultado;
        const char* mensagem;
        const char* linhas;
    };
    // The checks run in the order description, model, port, speed, and the first failure gives the
    // text; a port of one blank counts as empty. The cases share the table and must keep their
    // order: the insert adds code 4, the update renames code 2, the delete removes code 3, and
    // each expected listing includes what went before.
    const Caso casos[] = {
        {"every field empty: the first check, nothing written", configuracao(0, "", -1, "", 0), false, false,
         "Descrição não preenchida!", "1:CAIXA 1|2:ACOUGUE|3:PADARIA"},
        {"no model chosen", configuracao(0, "FRIOS", -1, "COM3", 9600), false, false, "Modelo não preenchida!",
         "1:CAIXA 1|2:ACOUGUE|3:PADARIA"},
        {"no port", configuracao(0, "FRIOS", 0, " ", 9600), false, false, "Porta não preenchida!",
         "1:CAIXA 1|2:ACOUGUE|3:PADARIA"},
        {"no speed", configuracao(0, "FRIOS", 0, "COM3", 0), false, false, "Velocidade não preenchida!",
         "1:CAIXA 1|2:ACOUGUE|3:PADARIA"},
        {"code 0 inserts (the first model is number 0)", configuracao(0, "FRIOS", 0, "COM3", 9600), false, true,
         "Registro inserido com Sucesso!", "1:CAIXA 1|2:ACOUGUE|3:PADARIA|4:FRIOS"},
        {"another code updates", configuracao(2, "ACOUGUE NOVO", 1, "COM2", 4800), false, true,
         "Registro alterado com Sucesso!", "1:CAIXA 1|2:ACOUGUE NOVO|3:PADARIA|4:FRIOS"},
        {"an update of no configuration", configuracao(99, "X", 1, "COM2", 4800), false, false,
         "Não foi possível alterar o registro!", "1:CAIXA 1|2:ACOUGUE NOVO|3:PADARIA|4:FRIOS"},
        {"delete", configuracao(3, "", 0, "", 0), true, true, "Registro excluido com Sucesso!",
         "1:CAIXA 1|2:ACOUGUE NOVO|4:FRIOS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto r = c.excluir ? ctrl.ExcluirConfiguracao(c.dp->Codigo) : ctrl.InserirAlterarConfiguracao(c.dp);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Resultado, c.resultado);
        EXPECT_EQ(r->Mensagem, c.mensagem);
        // Narrowed to code 0 because those are the refusals by the checks. The failed update of
        // code 99 gets past them, and its type is not compared here.
        if (!c.resultado && !c.excluir && c.dp->Codigo == 0) EXPECT_EQ(r->tipo, eTipoRetorno::Alerta);
        // Reading the whole table after a refusal also proves that nothing was written.
        EXPECT_EQ(Linhas(kTodas), c.linhas);
    }
}

TEST_F(ConsultaConfiguracaoBalTest, WithoutADriverTheScaleIsReportedAndNothingIsAnswered) {
    // Takes the place of the fixture's registration until this test ends and answers with a null
    // object. It must stand before the controller, whose construction already looks for the
    // driver.
    com::ScopedClassRegistration semDriver{kProgIdDriverBalanca, [] { return rt::ObjectPtr(); }};
    caixas->ExpectInputBox("");  // the controller could not reach the driver
    cCtrlCadConfiguracaoBalanca ctrl;
    // A second report is expected, from the attempt to open; the first belonged to the
    // constructor.
    caixas->ExpectInputBox("");
    EXPECT_FALSE(ctrl.AtivarComunicacao(0, "COM1", 9600));
    // The lists are empty and told nothing more: the driver was reported.
    EXPECT_TRUE(ctrl.ObterModelos().empty());
    EXPECT_TRUE(ctrl.ObterPortas().empty());
    EXPECT_TRUE(ctrl.ObterVelocidades().empty());
    // Still the two boxes from construction and opening, so the three list calls added none.
    EXPECT_EQ(caixas->Boxes().size(), 2u);
    EXPECT_NE(caixas->LastBox().prompt.find("cCtrlCadConfiguracaoBalanca - AtivarComunicacao"), std::string::npos);
    EXPECT_EQ(ctrl.LerPeso(), 0);  // silently
    // The registration itself still works.
    std::string campo = "Descrição", criterio = "Inicia", filtro = "PA";
    // The search needs the database alone. Of the three descriptions only PADARIA begins with
    // "PA".
    auto achadas = ctrl.ObterConfiguracao(campo, criterio, filtro);
    ASSERT_TRUE(achadas);
    EXPECT_EQ(achadas->Count(), 1);
}

} // namespace

// The scale configuration screen over the real configuration table and a
// scale driver put in place of the workstation's: a configuration found in
// the lookup (a port no longer listed shows the first), the save with the
// controller's refusal keeping the editing, the weight test and its format,
// and a workstation without a driver.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <controllers/cadastros/cIDriverBalanca.h>
#include <domain/fiscal/cDPConfiguracaoBalanca.h>
#include <screens/registration/consultas/consulta_configuracao_bal.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/produtos/frm_cadastro_configuracao_balanca.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <ui/Input.h>

#include <string>
#include <vector>

namespace {

class Balanca : public cIDriverBalanca {
public:
    bool AbrirComunicacao(int32_t, const std::string&, int32_t) override { return true; }
    void FecharComunicacao() override {}
    double LerPesoAtual() override { return peso; }
    double Pesar(int32_t modelo, const std::string& porta, int32_t velocidade) override {
        pedido = std::to_string(modelo) + "|" + porta + "|" + std::to_string(velocidade);
        return peso;
    }
    std::vector<std::string> Modelos() override { return {"MODELO A", "MODELO B", "MODELO C"}; }
    std::vector<std::string> Portas() override { return {"COM1", "COM2"}; }
    std::vector<int32_t> Velocidades() override { return {2400, 4800, 9600}; }

    double peso = 0;
    std::string pedido;
};

class CadastroConfiguracaoBalancaTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("TRUNCATE tb_configuracao_balanca RESTART IDENTITY; INSERT INTO tb_configuracao_balanca "
                  "(descricao, modelo, porta, taxabps) VALUES ('CAIXA 1', 2, 'COM7', 4800)");
    }
    std::shared_ptr<frm_cadastro_configuracao_balanca> Abre() {
        auto t = ui::New<frm_cadastro_configuracao_balanca>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Picks the stored configuration in the lookup.
    void Busca(frm_cadastro_configuracao_balanca& t) {
        telas->ExpectModal<consulta_configuracao_bal>("consulta_configuracao_bal", [](consulta_configuracao_bal& c) {
            ui::user::Click(c.uBuscar);
            ui::user::ClickCell(c.ufgListagem, c.ufgListagem.RowBase(), 1);
            ui::user::Click(c.ubSair);
        });
        ui::user::Click(t.ubPesquisar);
    }

    std::shared_ptr<Balanca> driver = std::make_shared<Balanca>();
    com::ScopedClassRegistration registro{kProgIdDriverBalanca, [this] { return rt::ObjectPtr(driver); }};
};

TEST_F(CadastroConfiguracaoBalancaTest, AConfigurationFoundInTheLookup) {
    auto t = Abre();
    EXPECT_EQ(t->Caption(), "Cadastro de Configuração de Balança");
    EXPECT_EQ(t->ucbModelos.ListCount() * 100 + t->ucbPorta.ListCount() * 10 + t->ucbVelocidade.ListCount(), 323);
    EXPECT_EQ(t->ucbVelocidade.List(2), "9600");
    EXPECT_FALSE(t->utxtDescricao.Enabled());

    // Nothing shown yet: change and delete both ask for a search first.
    for (ui::CommandButton* b : {&t->ubAlterar, &t->ubExcluir}) {
        caixas->ExpectMsgBox();
        ui::user::Click(*b);
        EXPECT_EQ(caixas->LastBox().prompt, "Primeiro busque uma Marca para alterar!");
    }
    // A lookup cancelled keeps the screen as it was.
    telas->ExpectModal<consulta_configuracao_bal>("consulta_configuracao_bal",
                                                  [](consulta_configuracao_bal& c) { ui::user::Click(c.ubSair); });
    ui::user::Click(t->ubPesquisar);
    EXPECT_EQ(t->utxtCodigo.Text(), "");

    Busca(*t);
    EXPECT_EQ(t->utxtCodigo.Text(), "1");
    EXPECT_EQ(t->utxtDescricao.Text(), "CAIXA 1");
    EXPECT_EQ(t->ucbModelos.Text(), "MODELO C");
    EXPECT_EQ(t->ucbPorta.Text(), "COM1");  // COM7 is no longer listed
    EXPECT_EQ(t->ucbVelocidade.Text(), "4800");

    // Changed and saved: the lists reload, the boxes empty.
    ui::user::Click(t->ubAlterar);
    EXPECT_TRUE(t->utxtDescricao.Enabled());
    EXPECT_FALSE(t->ubPesquisar.Enabled());
    t->utxtDescricao.SetText("CAIXA 2");
    ui::user::ChooseItem(t->ucbVelocidade, "9600");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro alterado com Sucesso!");
    EXPECT_EQ(Linhas("SELECT descricao || '|' || modelo || '|' || porta || '|' || taxabps FROM tb_configuracao_balanca"),
              "CAIXA 2|2|COM1|9600");
    EXPECT_EQ(t->utxtCodigo.Text() + t->utxtDescricao.Text(), "");
    EXPECT_TRUE(t->ubPesquisar.Enabled());

    // Deleted after the question; "No" keeps it.
    Busca(*t);
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::Click(t->ubExcluir);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_configuracao_balanca"), "1");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t->ubExcluir);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro excluido com Sucesso!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_configuracao_balanca"), "0");
    EXPECT_EQ(t->utxtCodigo.Text(), "");
}

TEST_F(CadastroConfiguracaoBalancaTest, ANewConfigurationAndTheRefusals) {
    auto t = Abre();
    ui::user::Click(t->ubInserir);
    EXPECT_EQ(t->ActiveControl(), &t->utxtDescricao);
    // No description: the controller's message, and editing goes on.
    ui::user::ChooseItem(t->ucbVelocidade, "2400");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(caixas->LastBox().prompt, "Descrição não preenchida!");
    EXPECT_TRUE(t->ubSalvar.Enabled());
    EXPECT_TRUE(t->utxtDescricao.Enabled());

    // "Cancelar" leaves editing with the typing kept.
    ui::user::Type(t->utxtDescricao, "RASCUNHO");
    ui::user::Click(t->ubCancelar);
    EXPECT_EQ(t->utxtDescricao.Text(), "RASCUNHO");
    EXPECT_FALSE(t->utxtDescricao.Enabled());

    // No speed chosen is named, never an error report; a code past its
    // column is named by the screen. Nothing saved.
    ui::user::Click(t->ubInserir);
    EXPECT_EQ(t->utxtDescricao.Text(), "");
    ui::user::Type(t->utxtDescricao, "PADARIA");
    ui::user::ChooseItem(t->ucbModelos, "MODELO A");
    ui::user::ChooseItem(t->ucbPorta, "COM2");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(caixas->LastBox().prompt, "Velocidade não preenchida!");
    t->utxtCodigo.SetText("12345678901234567890");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(caixas->LastBox().prompt, "Código: valor maior que o permitido (máximo 2.147.483.647).");
    t->utxtCodigo.SetText("");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_configuracao_balanca"), "1");

    ui::user::ChooseItem(t->ucbVelocidade, "2400");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro inserido com Sucesso!");
    EXPECT_EQ(Linhas("SELECT descricao || '|' || modelo || '|' || porta || '|' || taxabps FROM tb_configuracao_balanca "
                     "WHERE descricao = 'PADARIA'"),
              "PADARIA|0|COM2|2400");
    EXPECT_FALSE(t->ubSalvar.Enabled());
    EXPECT_EQ(t->ucbVelocidade.ListIndex(), -1);  // the lists loaded anew
}

TEST_F(CadastroConfiguracaoBalancaTest, TheWeightTest) {
    auto t = Abre();
    t->utxtPeso.SetText("antes");
    ui::user::Click(t->ubObterPeso);  // no model: nothing asked
    EXPECT_EQ(t->utxtPeso.Text(), "antes");
    EXPECT_EQ(driver->pedido, "");
    Busca(*t);
    struct Caso {
        double peso;
        const char* mostrado;
    };
    for (const Caso& c : {Caso{1234.5, "1.234,500"}, Caso{-2, "(2,000)"}, Caso{0.125, "0,125"}}) {
        driver->peso = c.peso;
        ui::user::Click(t->ubObterPeso);
        EXPECT_EQ(t->utxtPeso.Text(), c.mostrado);
    }
    EXPECT_EQ(driver->pedido, "2|COM1|4800");
}

TEST_F(CadastroConfiguracaoBalancaTest, WithoutADriverTheListsAreEmpty) {
    com::ScopedClassRegistration semDriver{kProgIdDriverBalanca, [] { return rt::ObjectPtr(); }};
    // The driver not reached is reported once; the lists asked of it are
    // empty, however often the screen fills them, with nothing more told.
    caixas->ExpectInputBox("");
    auto t = Abre();
    EXPECT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(t->ucbModelos.ListCount() + t->ucbPorta.ListCount() + t->ucbVelocidade.ListCount(), 0);
    ui::user::Click(t->ubObterPeso);
    EXPECT_EQ(t->utxtPeso.Text(), "");
    ui::user::Click(t->ubInserir);
    ui::user::Type(t->utxtDescricao, "PADARIA");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(caixas->LastBox().prompt, "Modelo não preenchida!");
    ui::user::Click(t->ubCancelar);
    EXPECT_EQ(caixas->Boxes().size(), 2u);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_configuracao_balanca"), "1");
}

TEST_F(CadastroConfiguracaoBalancaTest, OpenedModalByTheDisplay) {
    telas->ExpectModal<frm_cadastro_configuracao_balanca>("frm_cadastro_configuracao_balanca",
                                                          [](frm_cadastro_configuracao_balanca& t) {
                                                              EXPECT_EQ(t.ucbModelos.ListCount(), 3);
                                                              ui::user::Click(t.ubSair);
                                                          });
    cDisplayCadastros().cadastroConfiguracaoBalanca();
    EXPECT_TRUE(telas->Failures().empty());
}

} // namespace

// The CNAE and card-acquirer lookups as their registration screens open
// them (modal, the screen kept between showings), over the real CNAE and
// acquirer tables: the criteria per field, the outputs of the row left with
// and cleared at the next showing; and the two controllers' answers for the
// screens to show.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <controllers/cadastros/cCtrlCadastroCNAE.h>
#include <controllers/cadastros/cCtrlCadastroCredenciadora.h>
#include <domain/faturamento/cDPCNAE.h>
#include <domain/financeiro/cDPCredenciadora.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/consultas/consulta_cnae.h>
#include <screens/registration/consultas/consulta_credenciadora.h>

#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>

namespace {

// Drives two kept lookup screens through scripted users and then calls the two registration
// controllers directly, with both tables refilled before each test. A script is queued first; the
// modal showing then runs it and returns once the script has left the screen, so the test reads
// the chosen row from the screen's public fields afterwards. Because the same screen instance
// serves the next showing, a second visit without a choice proves that those fields are cleared.
// The controller test works down a table of operations whose writes build on one another,
// comparing the answer and the stored rows after each.
class ConsultaCnaeCredenciadoraTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        // The base set-up comes first, then the rows. Later expectations lean on the insertion
        // order: 8122200 is the third CNAE, so its key is 3, and PAGAMENTOS DO SUL LTDA is the
        // second acquirer, so its code is 2.
        TelasCadastroTest::SetUp();
        // Keys from 1, as the serial columns give them.
        Db().Exec("TRUNCATE tb_cnae_servico RESTART IDENTITY; INSERT INTO tb_cnae_servico (codigo_cnae, "
                  "descricao_atividade) VALUES ('8121400', 'Limpeza em prédios'), "
                  "('4520001', 'Serviços de manutenção de veículos'), ('8122200', 'Imunização e limpeza'); "
                  "TRUNCATE tb_credenciadora RESTART IDENTITY; INSERT INTO tb_credenciadora (razao_social, cnpj, "
                  "fk_empresa) VALUES ('REDE CARTOES SA', '01.425.787/0001-04', 3), "
                  "('PAGAMENTOS DO SUL LTDA', '02.038.232/0001-64', 3)");
    }
    template <class Tela>
    static std::string Codigos(const Tela& t) {
        // Column 0 holds the CNAE code on one screen and the acquirer's own code on the other. The
        // values come back joined by commas in grid order, so an expected "8121400,8122200" checks
        // the order as well as the rows.
        return ColunaDaGrade(t.ufgListagem, 0);
    }
    template <class Tela>
    static void Busca(Tela& t, const char* campo, const char* criterio, const std::string& valor) {
        // The field has to be chosen before the criterion, because choosing it changes the
        // criterion list: four entries for the description, three for the code.
        ui::user::ChooseItem(t.ucbCampo, campo);
        ui::user::ChooseItem(t.ucbCriterio, criterio);
        t.utxtCondicao.SetText("");  // the user empties the box first
        ui::user::Type(t.utxtCondicao, valor);
        ui::user::Click(t.uBuscar);
    }
    // The lookup shown as its registration screen shows it: the kept instance, modal.
    template <class Tela>
    Tela& Mostra(const char* nome, std::function<void(Tela&)> usuario) {
        // The script must be queued before Show, since the modal call does not return until the
        // screen has been left.
        telas->ExpectModal<Tela>(nome, std::move(usuario));
        // This is the same object at each call until it is released, which lets a caller keep the
        // returned reference and read the outputs of a later showing through it.
        auto& tela = ui::DefaultInstance<Tela>();
        tela.Show(ui::Modality::Modal);
        return tela;
    }
};

TEST_F(ConsultaCnaeCredenciadoraTest, CnaeLookupHandsBackTheRowLeftWithAndNothingAtTheNextShowing) {
    auto& tela = Mostra<consulta_cnae>("consulta_cnae", [](consulta_cnae& t) {
        EXPECT_EQ(t.Caption(), "Consula de CNAE");
        EXPECT_EQ(t.ucbCampo.Text(), "Descrição");
        EXPECT_EQ(t.ucbCriterio.List(0), "Igual");
        EXPECT_EQ(t.ucbCriterio.ListCount(), 4);
        EXPECT_FALSE(t.ufgListagem.ColumnVisible(2));  // the key column
        ui::user::ChooseItem(t.ucbCampo, "Código");
        EXPECT_EQ(t.ActiveControl(), &t.ucbCriterio);  // the choice is the user's
        EXPECT_EQ(t.ucbCriterio.ListCount(), 3);
        Busca(t, "Descrição", "Contém", "limpeza");
        EXPECT_EQ(Codigos(t), "8122200");  // as typed: "Limpeza" does not match
        // Of the three codes, 4520001 lies below 8000000 and drops out, while 8121400 and 8122200
        // stay.
        Busca(t, "Código", "Maior", "8000000");
        EXPECT_EQ(Codigos(t), "8121400,8122200");
        EXPECT_EQ(t.ActiveControl(), &t.ufgListagem);
        // RowBase() is the first data row, so one past it is the second row found, 8122200.
        ui::user::ClickCell(t.ufgListagem, t.ufgListagem.RowBase() + 1, 1);
        ui::user::Keystroke(t, ui::vbKeyReturn);  // Enter in the grid goes to "Sair"
        EXPECT_EQ(t.ActiveControl(), &t.ubSair);
        // The first Enter only moved the focus to the button; this second one presses it and ends
        // the showing.
        ui::user::Keystroke(t, ui::vbKeyReturn);
    });
    // The key comes back although its column is hidden in the grid.
    EXPECT_EQ(tela.lngPKCodigoSelecionado, 3);
    EXPECT_EQ(tela.strCodigoCNAESelecionado, "8122200");
    EXPECT_EQ(tela.strDescricaoSelecionada, "Imunização e limpeza");

    // Shown again and left after a search that found nothing: no output.
    Mostra<consulta_cnae>("consulta_cnae", [](consulta_cnae& t) {
        // The reference taken at the first showing still carries key 3 at this point unless the
        // screen resets it, so an empty search followed by "Sair" tells a cleared output from a
        // stale one.
        Busca(t, "Descrição", "Inicia", "Nada");
        EXPECT_EQ(t.ufgListagem.DataRowCount(), 0);
        ui::user::Click(t.ubSair);
    });
    EXPECT_EQ(tela.lngPKCodigoSelecionado, 0);
    EXPECT_EQ(tela.strCodigoCNAESelecionado, "");
    // Releasing comes after the last read through the reference, which must not be used from here
    // on.
    ui::ReleaseDefaultInstance<consulta_cnae>();
    EXPECT_TRUE(telas->Failures().empty());
}

TEST_F(ConsultaCnaeCredenciadoraTest, AcquirerLookupHandsBackCodeNameAndCnpj) {
    auto& tela = Mostra<consulta_credenciadora>("consulta_credenciadora", [](consulta_credenciadora& t) {
        EXPECT_EQ(t.Caption(), "Consulta de Credenciadora");
        EXPECT_EQ(t.ucbCampo.Text(), "Razão Social");
        Busca(t, "Razão Social", "Contém", "sul");  // without regard to case
        EXPECT_EQ(Codigos(t), "2");
        // The click picks the row explicitly, so the outputs below do not depend on what the
        // search itself selected.
        ui::user::ClickCell(t.ufgListagem, t.ufgListagem.RowBase(), 1);
        ui::user::Click(t.ubSair);
    });
    EXPECT_EQ(tela.lngCodigo, 2);
    EXPECT_EQ(tela.strRazaoSocial, "PAGAMENTOS DO SUL LTDA");
    EXPECT_EQ(tela.strCNPJ, "02.038.232/0001-64");

    Mostra<consulta_credenciadora>("consulta_credenciadora", [](consulta_credenciadora& t) {
        // The earlier search left one row in this same instance; an empty grid here shows that the
        // listing is reset together with the outputs.
        EXPECT_EQ(t.ufgListagem.DataRowCount(), 0);
        ui::user::Click(t.ubSair);
    });
    EXPECT_EQ(tela.lngCodigo, 0);
    EXPECT_EQ(tela.strRazaoSocial, "");
    ui::ReleaseDefaultInstance<consulta_credenciadora>();
}

TEST_F(ConsultaCnaeCredenciadoraTest, ControllersAnswerForTheScreenToShow) {
    cCtrlCadastroCNAE cnae;
    cCtrlCadastroCredenciadora credenciadora;
    // Builds a new object at each call, so no case sees values left by another. Key 0 asks the
    // save for an insert, a key above 0 for an update.
    auto dpCnae = [](int32_t chave, std::string codigo, std::string descricao) {
        auto c = std::make_shared<cDPCNAE>();
        c->PKCodigo = chave;
        c->CodigoCNAE = std::move(codigo);
        c->Descricao = std::move(descricao);
        return c;
    };
    auto dpCred = [](int32_t codigo, std::string razao, std::string cnpj) {
        auto c = std::make_shared<cDPCredenciadora>();
        c->Codigo = codigo;
        c->RazaoSocial = std::move(razao);
        c->CNPJ = std::move(cnpj);
        return c;
    };
    // The coalesce keeps a row without a description visible, since joining text with NULL gives
    // NULL in SQL. The order is by the joined text, which agrees with the key order while keys
    // have one digit.
    const char* kCnaes = "SELECT pk_cnae_servico || ':' || codigo_cnae || ':' || coalesce(descricao_atividade, '') "
                         "FROM tb_cnae_servico ORDER BY 1";
    const char* kCreds = "SELECT pk_codigo || ':' || razao_social FROM tb_credenciadora ORDER BY pk_codigo";
    // The operation is stored as a function so that it runs in the loop, at its turn, and not
    // while the table is being built. The query is read after it and compared with the expected
    // rows joined by "|".
    struct Caso {
        const char* nome;
        std::function<std::shared_ptr<cDPRetorno>()> operacao;
        bool resultado;
        const char* mensagem;
        const char* consulta;
        const char* linhas;
    };
    // Order matters: the cases share the tables, so those expecting the untouched rows stand
    // before the writes to the same table. The two controllers differ. The CNAE check stops at its
    // first failure and its save does not call it, so a caller wanting the check runs
    // ValidarCampos itself. The acquirer save does run its check, where the last failure gives the
    // text: with name and CNPJ both empty the CNPJ message wins, with CNPJ "1" the name message
    // remains.
    const Caso casos[] = {
        {"CNAE check, every field empty: the first check's text", [&] { return cnae.ValidarCampos(dpCnae(0, "", "")); },
         false, "Código do CNAE não preenchido!", kCnaes,
         "1:8121400:Limpeza em prédios|2:4520001:Serviços de manutenção de veículos|3:8122200:Imunização e limpeza"},
        {"CNAE check, description empty", [&] { return cnae.ValidarCampos(dpCnae(0, "9999999", " ")); }, false,
         "Descrição não preenchida!", kCnaes,
         "1:8121400:Limpeza em prédios|2:4520001:Serviços de manutenção de veículos|3:8122200:Imunização e limpeza"},
        {"CNAE save checks nothing itself", [&] { return cnae.InserirAlterar(dpCnae(0, "9602501", "")); }, true,
         "Registro inserido com Sucesso!", "SELECT codigo_cnae FROM tb_cnae_servico WHERE codigo_cnae = '9602501'",
         "9602501"},
        {"CNAE key above 0 updates", [&] { return cnae.InserirAlterar(dpCnae(2, "4520001", "Manutenção")); }, true,
         "Registro alterado com Sucesso!", "SELECT descricao_atividade FROM tb_cnae_servico WHERE pk_cnae_servico = 2",
         "Manutenção"},
        {"CNAE update of no row", [&] { return cnae.InserirAlterar(dpCnae(99, "1", "X")); }, false,
         "Não foi possível alterar o registro!", "SELECT count(*) FROM tb_cnae_servico WHERE codigo_cnae = '1'", "0"},
        {"CNAE delete", [&] { return cnae.Excluir(1); }, true, "Registro excluido com Sucesso!",
         "SELECT count(*) FROM tb_cnae_servico WHERE pk_cnae_servico = 1", "0"},
        {"acquirer check, every field empty: the last check's text",
         [&] { return credenciadora.ValidarCampos(dpCred(0, "", "")); }, false, "CNPJ não preenchido!", kCreds,
         "1:REDE CARTOES SA|2:PAGAMENTOS DO SUL LTDA"},
        {"acquirer save refused by its check", [&] { return credenciadora.InserirAlterarCredenciadora(dpCred(0, "", "1")); },
         false, "Razão Social não preenchida!", kCreds, "1:REDE CARTOES SA|2:PAGAMENTOS DO SUL LTDA"},
        {"acquirer code 0 inserts",
         [&] { return credenciadora.InserirAlterarCredenciadora(dpCred(0, "NOVA CREDENCIADORA", "3")); }, true,
         "Registro inserido com Sucesso!", "SELECT count(*) FROM tb_credenciadora WHERE razao_social = 'NOVA CREDENCIADORA'",
         "1"},
        {"acquirer another code updates",
         [&] { return credenciadora.InserirAlterarCredenciadora(dpCred(1, "REDE CARTOES S.A.", "01.425.787/0001-04")); }, true,
         "Registro alterado com Sucesso!", "SELECT razao_social FROM tb_credenciadora WHERE pk_codigo = 1",
         "REDE CARTOES S.A."},
        {"acquirer delete", [&] { return credenciadora.ExcluirCredenciadora(2); }, true, "Registro excluido com Sucesso!",
         "SELECT count(*) FROM tb_credenciadora WHERE pk_codigo = 2", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto r = c.operacao();
        // A missing answer ends the test here, as the next lines read through the pointer.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Resultado, c.resultado);
        EXPECT_EQ(r->Mensagem, c.mensagem);
        EXPECT_EQ(Linhas(c.consulta), c.linhas);
    }
    // Acquirer 1 was renamed by an earlier case and acquirer 2 deleted, so this reads the
    // surviving row and checks the CNPJ which the update wrote along with the new name.
    auto uma = credenciadora.Obter(1);
    ASSERT_TRUE(uma);
    EXPECT_EQ(uma->CNPJ, "01.425.787/0001-04");
}

} // namespace

// The country and quick person screens over the real tables: the country's
// first activation, its new key after a save and its function keys; the
// quick person's role from the opener, the checks that keep the save from
// running, and the saved person handed back through the display.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/pessoas/cadastro_pais.h>
#include <screens/registration/pessoas/frm_cadastro_rapido_pessoa.h>

#include <domain/pessoas/cDPPessoa.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>

namespace {

// Fixture for both screens. The tests compare whole tables and exact keys, so they rely on SetUp
// leaving one country, BRASIL with key 1058, and no clients, suppliers or carriers.
class PaisPessoaRapidaTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // The parameters name accounts by reduced number, while people are stored with the full
        // account. A new client follows conta_cliente 11 to the plano_conta row with
        // conta_reduzida 11 and stores '1120001'; suppliers go 21 to '2110001' and carriers 41 to
        // '2130001'. Change a number here and the expected rows of the quick person tests change
        // with it.
        Db().Exec("DELETE FROM tb_pais; INSERT INTO tb_pais VALUES (1058, 'BRASIL', 1058); "
                  "DELETE FROM cliente; DELETE FROM fornecedor; DELETE FROM transportadora; "
                  "DELETE FROM empresas; DELETE FROM cadastro_cidades; DELETE FROM plano_conta; "
                  "DELETE FROM dados_impressora; "
                  "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (10, 'CURITIBA', 'PR'); "
                  "INSERT INTO empresas (codigo, nome, cod_cidade) VALUES (3, 'LOJA TESTE LTDA', 10); "
                  "INSERT INTO plano_conta (conta, nome, conta_reduzida) VALUES ('1120001', 'CLIENTES', 11), "
                  "('2110001', 'FORNECEDORES', 21), ('2130001', 'FRETES', 41); "
                  "INSERT INTO dados_impressora (fk_empresa, conta_cliente, conta_fornecedor, "
                  "conta_transportadora) VALUES (3, 11, 21, 41)");
    }
    void TearDown() override {
        // The tests reach the country screen through its default instance, which is shared between
        // them. It is released before the base teardown so that text or a key left by one test
        // doesn't show up in the next.
        ui::ReleaseDefaultInstance<cadastro_pais>();
        TelasCadastroTest::TearDown();
    }
    // A person that carries a role and nothing else. The quick person screen takes its role from
    // DPPessoa, so the tests assign this before Show.
    static std::shared_ptr<cDPPessoa> Papel(eTipoDefinicaoPessoa tipo) {
        auto p = std::make_shared<cDPPessoa>();
        p->TipoDefPessoa = tipo;
        return p;
    }
};

TEST_F(PaisPessoaRapidaTest, ACountrySavedByF1ShowsItsNewKeyAndOnlyTheFirstActivationClears) {
    cDisplayCadastros display;
    display.CadastroPais();
    auto& t = ui::DefaultInstance<cadastro_pais>();
    ASSERT_TRUE(t.IsLoaded());
    EXPECT_EQ(t.utxtIdentificador.Text(), "0");
    EXPECT_FALSE(t.utxtIdentificador.Enabled());
    EXPECT_EQ(t.utxtCodigoBacen.Text(), "0");

    // The name, then Tab into the Bacen code's "0": the code typed replaces it.
    EXPECT_EQ(t.ActiveControl(), &t.utxt_NomePais);
    ui::user::Type(t.utxt_NomePais, "argentina");
    EXPECT_EQ(t.utxt_NomePais.Text(), "ARGENTINA");
    ui::user::Tab(t);
    // An ASSERT, because the code typed next only makes sense if Tab really landed on the Bacen
    // box.
    ASSERT_EQ(t.ActiveControl(), &t.utxtCodigoBacen);
    ui::user::Type(t.utxtCodigoBacen, "639");
    // The answer is queued before the key press, because the message box opens while F1 is still
    // being handled.
    Responde(dlg::vbOK);
    ui::user::PressKey(t, ui::vbKeyF1);
    EXPECT_EQ(Caixas(), "País salvo com sucesso! (64)");
    // The key is handed out during the save, so the test reads it back by name. An empty result
    // stops the test here; otherwise the query further down would end in "pk_pais = " with no
    // value.
    const std::string chave = Valor("SELECT pk_pais FROM tb_pais WHERE nome_pais = 'ARGENTINA'");
    ASSERT_FALSE(chave.empty());
    EXPECT_EQ(t.utxtIdentificador.Text(), chave);
    // Linhas joins columns with a comma and rows with "|", so this also proves that a single row
    // matched.
    EXPECT_EQ(Linhas("SELECT nome_pais, codigo_bacen FROM tb_pais WHERE pk_pais = " + chave), "ARGENTINA,639");

    // The box of the save came and went: the screen keeps what it shows.
    EXPECT_EQ(t.utxt_NomePais.Text(), "ARGENTINA");
    // F2 starts another country: the key goes back to "0", the value a screen shows before its
    // first save, and F3 then closes it.
    ui::user::PressKey(t, ui::vbKeyF2);
    EXPECT_EQ(t.utxtIdentificador.Text(), "0");
    EXPECT_EQ(t.utxt_NomePais.Text(), "");
    ui::user::PressKey(t, ui::vbKeyF3);
    EXPECT_FALSE(t.IsLoaded());
}

// The screen only inserts: a key already stored (another country's, or the
// one it saved a moment ago and shows) is refused with its message, never
// the database's error report, and the stored country is kept.
TEST_F(PaisPessoaRapidaTest, AKeyAlreadyTakenIsRefusedKeepingTheScreenAsTypedAndTheStoredCountry) {
    auto& t = ui::DefaultInstance<cadastro_pais>();
    t.Show(ui::Modality::Modeless);
    ui::user::Type(t.utxt_NomePais, "OUTRO");
    // The identifier box is disabled for the user, so the key is set from code. 1058 is the key of
    // the seeded BRASIL row, which makes this save collide with it.
    t.utxtIdentificador.SetText("1058");
    caixas->ExpectMsgBox();
    ui::user::Click(t.ubSalvar);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "País já cadastrado com o código 1058!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    EXPECT_EQ(t.utxtIdentificador.Text(), "1058");
    EXPECT_EQ(t.utxt_NomePais.Text(), "OUTRO");
    EXPECT_EQ(Valor("SELECT nome_pais FROM tb_pais WHERE pk_pais = 1058"), "BRASIL");

    // Saved, then saved again as shown: the second is refused, one row.
    t.utxtIdentificador.SetText("0");
    // Boxes accumulate until cleared. Without this, Caixas() would still include the refusal from
    // the first half of the test.
    caixas->Clear();
    Responde(dlg::vbOK);
    ui::user::Click(t.ubSalvar);
    EXPECT_EQ(Caixas(), "País salvo com sucesso! (64)");
    // Nothing is retyped between the two saves. The first one wrote its new key into the box, and
    // the second sends that same key back, which is why it is refused.
    const std::string chave = t.utxtIdentificador.Text();
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(t.ubSalvar);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "País já cadastrado com o código " + chave + "!");
    EXPECT_EQ(Linhas("SELECT pk_pais, nome_pais FROM tb_pais WHERE nome_pais = 'OUTRO'"), chave + ",OUTRO");
}

TEST_F(PaisPessoaRapidaTest, ABacenCodeTooLargeForItsColumnIsNamedAndNothingIsStored) {
    auto& t = ui::DefaultInstance<cadastro_pais>();
    t.Show(ui::Modality::Modeless);
    ui::user::Type(t.utxt_NomePais, "OUTRO");
    // Two sizes of overflow: twenty digits don't fit even a 64-bit integer, whose maximum has
    // nineteen, while 2147483648 is just one above the 32-bit maximum. Both must end in the same
    // message, with the focus on the field.
    for (const char* codigo : {"12345678901234567890", "2147483648"}) {
        SCOPED_TRACE(codigo);
        t.utxtCodigoBacen.SetText(codigo);
        caixas->Clear();
        Responde(dlg::vbOK);
        ui::user::Click(t.ubSalvar);
        EXPECT_EQ(Caixas(), "Código Bacen: valor maior que o permitido (máximo 2.147.483.647). (48)");
        EXPECT_EQ(t.ActiveControl(), &t.utxtCodigoBacen);
        // The whole table is compared, not just a search for OUTRO, so a row stored with a cut or
        // wrapped code would show too.
        EXPECT_EQ(Linhas("SELECT pk_pais, nome_pais, codigo_bacen FROM tb_pais"), "1058,BRASIL,1058");
    }
    // The limit itself is accepted. The name typed before the loop is still in its box, so only
    // the code has to change.
    t.utxtCodigoBacen.SetText("2147483647");
    caixas->Clear();
    Responde(dlg::vbOK);
    ui::user::Click(t.ubSalvar);
    EXPECT_EQ(Caixas(), "País salvo com sucesso! (64)");
    EXPECT_EQ(Valor("SELECT codigo_bacen FROM tb_pais WHERE nome_pais = 'OUTRO'"), "2147483647");
}

// Outros has no option button on this screen, so its expected caption is empty.
TEST_F(PaisPessoaRapidaTest, TheHandedRoleSelectsItsOption) {
    const struct {
        eTipoDefinicaoPessoa tipo;
        const char* marcada;
    } casos[] = {{eTipoDefinicaoPessoa::Fornecedor, "Fornecedor"},
                 {eTipoDefinicaoPessoa::Transportadora, "Transportadora"},
                 {eTipoDefinicaoPessoa::Funcionario, "Funcionário"},
                 {eTipoDefinicaoPessoa::Cliente, "Cliente"},
                 {eTipoDefinicaoPessoa::Outros, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.marcada);
        auto t = ui::New<frm_cadastro_rapido_pessoa>();
        t->DPPessoa = Papel(c.tipo);
        t->Show(ui::Modality::Modeless);
        std::string marcadas;
        // The captions of all marked options are joined, so two marked at once would read
        // "ClienteFornecedor" and fail, and none marked gives the empty string expected for
        // Outros.
        for (ui::OptionButton* o : {&t->uoptCliente, &t->uoptFornecedor, &t->uoptTransportadora, &t->uoptFuncionario})
            if (o->Value()) marcadas += o->Caption();
        EXPECT_EQ(marcadas, c.marcada);
        t->Unload();
    }
}

TEST_F(PaisPessoaRapidaTest, NoNameOrNoRoleDoesNothingAndSaysNothing) {
    auto t = ui::New<frm_cadastro_rapido_pessoa>();
    t->DPPessoa = Papel(eTipoDefinicaoPessoa::Fornecedor);
    t->Show(ui::Modality::Modeless);
    // Blanks alone count as no name.
    ui::user::Type(t->utxt_NomePessoa, "   ");
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_NE(t->ActiveControl(), &t->ubSalvar);  // Enter moves on only with a name
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_TRUE(t->IsLoaded());

    // The opposite case: a name but no DPPessoa handed over, so no role is chosen. The empty box
    // list checked below covers both screens.
    auto sem = ui::New<frm_cadastro_rapido_pessoa>();
    sem->Show(ui::Modality::Modeless);
    ui::user::Type(sem->utxt_NomePessoa, "JOSE");
    ui::user::Click(sem->ubSalvar);
    EXPECT_TRUE(sem->IsLoaded());
    EXPECT_TRUE(caixas->Boxes().empty());
    // The two counts are strings placed side by side, not added: "0" and "0" give "00".
    EXPECT_EQ(Valor("SELECT count(*) FROM fornecedor") + Valor("SELECT count(*) FROM cliente"), "00");
}

TEST_F(PaisPessoaRapidaTest, ASavedPersonClosesTheScreenAndGoesBackToTheOpenerWithItsCode) {
    auto pessoa = Papel(eTipoDefinicaoPessoa::Fornecedor);
    // A second pointer to the person handed in. It keeps that object alive, so the comparison
    // after the call can tell that the opener's pointer now refers to a different person.
    auto original = pessoa;
    // Registered before the display call, because the modal screen opens and closes inside it; the
    // steps in this lambda run while that call is waiting.
    telas->ExpectModal<frm_cadastro_rapido_pessoa>("frm_cadastro_rapido_pessoa", [&](frm_cadastro_rapido_pessoa& t) {
        EXPECT_TRUE(t.uoptFornecedor.Value());
        ui::user::Type(t.utxt_NomePessoa, "distribuidora sul");
        ui::user::PressKey(t, ui::vbKeyReturn);
        EXPECT_EQ(t.ActiveControl(), &t.ubSalvar);
        Responde(dlg::vbOK);
        ui::user::PressKey(t, ui::vbKeyF1);
    });
    cDisplayCadastros display;
    // The return value is false even though the person was saved. The outcome is read from the
    // pointer, which the call replaces.
    EXPECT_FALSE(display.CadastroRapidoPessoa(pessoa));
    EXPECT_EQ(Caixas(), "Cadastro realizado com sucesso! (64)");
    ASSERT_TRUE(pessoa);
    EXPECT_NE(pessoa, original);
    EXPECT_EQ(pessoa->TipoDefPessoa, eTipoDefinicaoPessoa::Fornecedor);
    EXPECT_GT(pessoa->CodigoDefVinculado, 0);
    EXPECT_EQ(Linhas("SELECT razao_social FROM fornecedor WHERE codigo = " +
                     std::to_string(pessoa->CodigoDefVinculado)),
              "DISTRIBUIDORA SUL");
}

// What a quick client, supplier and carrier store: CPF/CNPJ as digits, and
// the ledger account the parameters name for new people of the role; a
// carrier without one is refused, nothing stored.
TEST_F(PaisPessoaRapidaTest, QuickPeopleStoreDigitsAndTheirRolesAccount) {
    // One row per role, plus a carrier whose account parameter is zeroed. The client is typed
    // without a document and still stores 99999999999, while the supplier and the carrier leave
    // cgc empty, hence the expected text that starts with a comma.
    struct Caso {
        const char* nome;
        eTipoDefinicaoPessoa papel;
        const char* semContaPadrao;  // parameter column set to 0 first, or nullptr
        const char* caixa;
        const char* consulta;
        const char* gravado;
    } casos[] = {
        {"cliente", eTipoDefinicaoPessoa::Cliente, nullptr, "Cadastro realizado com sucesso! (64)",
         "SELECT cgc, conta_contabil FROM cliente", "99999999999,1120001"},
        {"fornecedor", eTipoDefinicaoPessoa::Fornecedor, nullptr, "Cadastro realizado com sucesso! (64)",
         "SELECT cgc, conta_contabil FROM fornecedor", ",2110001"},
        {"transportadora", eTipoDefinicaoPessoa::Transportadora, nullptr, "Cadastro realizado com sucesso! (64)",
         "SELECT cgc, conta_contabil FROM transportadora", ",2130001"},
        {"transportadora sem conta", eTipoDefinicaoPessoa::Transportadora, "conta_transportadora",
         "Informe a Conta Contábil de Transportadoras - Verifique suas Configurações! (48)",
         "SELECT count(*) FROM transportadora", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Conta_transportadora is put back to 41 for each case, so a case that sets it to 0 can't
        // affect one placed after it.
        Db().Exec("DELETE FROM cliente; DELETE FROM fornecedor; DELETE FROM transportadora; "
                  "UPDATE dados_impressora SET conta_transportadora = 41");
        if (c.semContaPadrao) Db().Exec(std::string("UPDATE dados_impressora SET ") + c.semContaPadrao + " = 0");
        auto t = ui::New<frm_cadastro_rapido_pessoa>();
        t->DPPessoa = Papel(c.papel);
        t->Show(ui::Modality::Modeless);
        ui::user::Type(t->utxt_NomePessoa, "pessoa rapida");
        caixas->Clear();
        Responde(dlg::vbOK);
        ui::user::PressKey(*t, ui::vbKeyF1);
        EXPECT_EQ(Caixas(), c.caixa);
        EXPECT_EQ(Linhas(c.consulta), c.gravado);
        // A successful save has already closed the screen; the refused carrier leaves it open, and
        // it must be unloaded here.
        if (t->IsLoaded()) t->Unload();
    }
}

TEST_F(PaisPessoaRapidaTest, ARefusedSaveKeepsTheScreenWithTheControllersText) {
    auto t = ui::New<frm_cadastro_rapido_pessoa>();
    t->DPPessoa = Papel(eTipoDefinicaoPessoa::Cliente);
    t->Show(ui::Modality::Modeless);
    // The box stops at what the name columns hold: 120 characters typed
    // keep 100, and the save reaches the store.
    ui::user::Type(t->utxt_NomePessoa, std::string(120, 'A'));
    const std::string nome(100, 'A');
    EXPECT_EQ(t->utxt_NomePessoa.Text(), nome);
    // Makes inserts into cliente fail, so the refusal comes from the store and not from a check on
    // the screen.
    Falha("cliente", "INSERT");
    caixas->ExpectInputBox("").ExpectMsgBox();  // the store's error report, then the refusal
    ui::user::Click(t->ubSalvar);
    EXPECT_TRUE(t->IsLoaded());
    EXPECT_EQ(caixas->LastBox().prompt, "Não foi possível salvar o cadastro rápido do tipo cliente!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    // The name survives the failure, so the user can try again without typing it anew.
    EXPECT_EQ(t->utxt_NomePessoa.Text(), nome);
    EXPECT_EQ(Valor("SELECT count(*) FROM cliente"), "0");
}

}  // namespace

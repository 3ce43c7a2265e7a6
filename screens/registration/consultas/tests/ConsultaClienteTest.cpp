// The client lookup as the registration display opens it, over the real
// client and city tables: the pick protocol (cancel, search then close,
// header sort then pick) with a fresh screen at every showing, the inactive
// switch the opener hands down, the fetch by code that shows nothing, the
// open check, and the person dispatchers' client branch.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPPessoa.h>
#include <screens/registration/consultas/consulta_cliente.h>
#include <screens/registration/frame/cDisplayCadastros.h>

#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>

namespace {

class ConsultaClienteTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("DELETE FROM cliente; DELETE FROM cadastro_cidades; "
                  "INSERT INTO cadastro_cidades (codigo, cidade, estado, inativo) VALUES (10, 'CAMPINAS', 'SP', 0); "
                  "INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, endereco, bairro, codigo_cidade, uf, "
                  "cep_cobranca, telefone, inativo) VALUES "
                  "(9, 'JOSE DA SILVA', 'ZE', '123.456.789-09', 'RUA A, 1', 'CENTRO', 10, 'SP', '13010000', "
                  "'1932000000', 0), "
                  "(10, 'MERCADO SILVANO LTDA', 'SILVANO', '11.222.333/0001-81', 'AV B, 2', 'CAMBUI', 10, 'SP', "
                  "'13020000', '1932000001', 0), "
                  "(100, 'MARIA SILVA', 'MARIA', '987.654.321-00', 'RUA C, 3', 'CENTRO', 10, 'SP', '13030000', "
                  "'1932000002', 0), "
                  "(200, 'SILVA INATIVO ME', 'INATIVO', '22.333.444/0001-90', 'RUA D, 4', 'CENTRO', 10, 'SP', "
                  "'13040000', '1932000003', 1)");
    }

    // A picker call: the user's part runs on the fresh screen.
    bool Escolhe(std::shared_ptr<cDPCliente>& cliente, bool inativos, std::function<void(consulta_cliente&)> usuario) {
        telas->ExpectModal<consulta_cliente>("consulta_cliente", std::move(usuario));
        return cDisplayCadastros().ConsultaCliente(false, cliente, inativos);
    }
    static void Busca(consulta_cliente& t, const char* campo, const char* criterio, const std::string& valor) {
        ui::user::ChooseItem(t.cbo_campo, campo);
        ui::user::ChooseItem(t.cbo_criterio, criterio);
        ui::user::Type(t.txt_condicao, valor);
        ui::user::Keystroke(t, ui::vbKeyReturn);
    }
    static std::string Codigos(const consulta_cliente& t) {
        return ColunaDaGrade(t.grdOutlook, t.grdOutlook.ColumnIndex("Codigo"));
    }
};

TEST_F(ConsultaClienteTest, PickProtocol) {
    auto propria = std::make_shared<cDPCliente>();
    auto cliente = propria;

    // Closed before any search: the opener's own object.
    EXPECT_TRUE(Escolhe(cliente, false, [](consulta_cliente& t) {
        EXPECT_EQ(t.Caption(), "Consulta Cliente");
        EXPECT_TRUE(t.Toolbar1.Visible());
        EXPECT_EQ(t.ActiveControl(), &t.cbo_campo);
        ASSERT_EQ(t.cbo_campo.ListCount(), 8);
        EXPECT_EQ(t.cbo_campo.Text(), "Razão Social");
        EXPECT_EQ(t.cbo_campo.List(5), "Código");
        EXPECT_EQ(t.grdOutlook.ColumnHeader(t.grdOutlook.ColumnIndex("Codigo")), "Código");
        ui::user::ClickButton(t.Toolbar1, "Sair");
    }));
    EXPECT_EQ(cliente, propria);

    // Search, then close: row 1, which the fill selected, comes back whole.
    std::string primeira;
    EXPECT_TRUE(Escolhe(cliente, false, [&primeira](consulta_cliente& t) {
        Busca(t, "Razão Social", "contém", "silva");  // compared in capitals; the inactive one left out
        EXPECT_EQ(t.grdOutlook.DataRowCount(), 3);
        EXPECT_EQ(Codigos(t).find("200"), std::string::npos);
        EXPECT_EQ(t.ActiveControl(), &t.grdOutlook);
        EXPECT_EQ(t.grdOutlook.CellText(t.grdOutlook.RowBase(), "Cidade"), "CAMPINAS");
        primeira = t.grdOutlook.CellText(t.grdOutlook.RowBase(), "Codigo");
        ui::user::PressKey(t, ui::vbKeyF10);
    }));
    ASSERT_NE(cliente, propria);
    EXPECT_EQ(std::to_string(cliente->Codigo), primeira);
    EXPECT_FALSE(cliente->DPPessoa()->NomeFantasia.empty());

    // A header click on the code sorts by number (9 before 10), the second
    // one descending; closing takes the row selected now.
    cliente = propria;
    EXPECT_TRUE(Escolhe(cliente, false, [](consulta_cliente& t) {
        EXPECT_EQ(t.grdOutlook.DataRowCount(), 0);  // a fresh screen
        Busca(t, "Bairro", "igual a", "centro");
        const int codigo = t.grdOutlook.ColumnIndex("Codigo");
        ui::user::ClickHeader(t.grdOutlook, codigo);
        EXPECT_EQ(Codigos(t), "9,100");
        ui::user::ClickHeader(t.grdOutlook, codigo);
        EXPECT_EQ(Codigos(t), "100,9");
        ui::user::ClickCell(t.grdOutlook, t.grdOutlook.RowBase(), codigo);
        ui::user::Keystroke(t, ui::vbKeyReturn);  // Enter in the grid closes
    }));
    EXPECT_EQ(cliente->Codigo, 100);

    // The opener's inactive switch reaches the search; "Limpa Tela" then
    // empties the grid and closing hands back the opener's object.
    cliente = propria;
    EXPECT_TRUE(Escolhe(cliente, true, [](consulta_cliente& t) {
        Busca(t, "Razão Social", "começa com", "silva");
        EXPECT_EQ(Codigos(t), "200");
        ui::user::ClickButton(t.Toolbar1, "Limpa Tela");
        EXPECT_EQ(t.grdOutlook.DataRowCount(), 0);
        EXPECT_EQ(t.ActiveControl(), &t.txt_condicao);
        ui::user::Keystroke(t, ui::vbKeyEscape);
        ui::user::Keystroke(t, ui::vbKeyEscape);
        EXPECT_EQ(t.ActiveControl(), &t.cbo_campo);
        ui::user::Keystroke(t, ui::vbKeyEscape);  // Escape in the field list closes
    }));
    EXPECT_EQ(cliente, propria);
    EXPECT_TRUE(telas->Failures().empty());
}

TEST_F(ConsultaClienteTest, FetchByCodeShowsNothingAndTellsAMissingClient) {
    struct Caso {
        const char* nome;
        int32_t codigo;
        bool inativos;
        bool achado;
        const char* razao;
    };
    const Caso casos[] = {
        {"active client", 10, false, true, "MERCADO SILVANO LTDA"},
        {"inactive client, inactive ones left out", 200, false, false, ""},
        {"inactive client, inactive ones included", 200, true, true, "SILVA INATIVO ME"},
        {"code that does not exist", 999, true, false, ""},
    };
    cDisplayCadastros display;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        caixas->Clear();
        if (!c.achado) caixas->ExpectMsgBox();
        auto cliente = std::make_shared<cDPCliente>();
        cliente->Codigo = c.codigo;
        EXPECT_EQ(display.ConsultaCliente(false, cliente, c.inativos), c.achado);
        EXPECT_EQ(cliente->Codigo, c.codigo);
        EXPECT_EQ(cliente->DPPessoa()->RazaoSocial, c.razao);
        if (!c.achado) EXPECT_EQ(caixas->LastBox().prompt, "Cliente não localizado ou inativo no sistema!");
    }
}

TEST_F(ConsultaClienteTest, MaintenanceModeAndTheOpenCheck) {
    IRegistroTelas::Define(std::make_shared<RegistroDoModelo>());
    cDisplayCadastros display;
    EXPECT_TRUE(display.ConsultaCliente(true, {}, true));
    auto* t = dynamic_cast<consulta_cliente*>(ui::FindOpenForm("Consulta Cliente"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->dtoTelasCons()->BuscaInativos);
    // New and edit open nothing and leave the lookup open, without a box.
    ui::user::PressKey(*t, ui::vbKeyF2);
    ui::user::ClickButton(t->Toolbar1, "Editar");
    EXPECT_TRUE(t->IsLoaded());

    auto cliente = std::make_shared<cDPCliente>();
    auto antes = cliente;
    caixas->ExpectMsgBox();
    EXPECT_FALSE(display.ConsultaCliente(false, cliente, false));
    EXPECT_EQ(caixas->LastBox().prompt, "Tela já se encontra aberta");
    EXPECT_EQ(cliente, antes);
    display.FechaTelas();
    EXPECT_EQ(ui::FindOpenForm("Consulta Cliente"), nullptr);
    IRegistroTelas::Define(nullptr);
}

TEST_F(ConsultaClienteTest, PersonDispatchersReachTheClient) {
    cDisplayCadastros display;
    auto pessoa = [](int32_t codigo) {
        auto p = std::make_shared<cDPPessoa>();
        p->TipoDefPessoa = eTipoDefinicaoPessoa::Cliente;
        p->Codigo = codigo;
        return p;
    };

    // By code: code and name; the answer is always false, the outcome is the person.
    auto curta = pessoa(100);
    EXPECT_FALSE(display.ObtemDadosPorDefinicaoPessoa(false, curta, false));
    EXPECT_EQ(curta->RazaoSocial, "MARIA SILVA");
    EXPECT_TRUE(curta->Endereco.empty());

    // The complete fill: the postcode as digits only, the address and the city.
    auto completa = pessoa(10);
    EXPECT_FALSE(display.ObtemDadosCompletoPorDefinicaoPessoa(false, completa, false));
    EXPECT_EQ(completa->Codigo, 10);
    EXPECT_EQ(completa->RazaoSocial, "MERCADO SILVANO LTDA");
    EXPECT_EQ(completa->Endereco, "AV B, 2");
    EXPECT_EQ(completa->CepCobranca, "13020000");
    EXPECT_EQ(completa->DPCidade()->Descricao, "CAMPINAS");
    EXPECT_EQ(completa->DPCidade()->Estado, "SP");

    // Without a code the client lookup is shown and the row picked comes back.
    auto escolhida = pessoa(0);
    telas->ExpectModal<consulta_cliente>("consulta_cliente", [](consulta_cliente& t) {
        Busca(t, "Código", "igual a", "9");
        ui::user::ClickButton(t.Toolbar1, "Sair");
    });
    EXPECT_FALSE(display.ObtemDadosPorDefinicaoPessoa(false, escolhida, false));
    EXPECT_EQ(escolhida->Codigo, 9);
    EXPECT_EQ(escolhida->RazaoSocial, "JOSE DA SILVA");

    // A client that does not exist: the lookup's message, the person's code kept.
    auto ausente = pessoa(999);
    caixas->ExpectMsgBox();
    EXPECT_FALSE(display.ObtemDadosCompletoPorDefinicaoPessoa(false, ausente, false));
    EXPECT_EQ(caixas->LastBox().prompt, "Cliente não localizado ou inativo no sistema!");
    EXPECT_EQ(ausente->Codigo, 999);
    EXPECT_TRUE(telas->Failures().empty());
}

} // namespace

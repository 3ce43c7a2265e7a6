// The field-criterion lookups as the registration display opens them, over
// the real company and supplier tables: the company lookup's criteria per
// field, its search by CNPJ, the company of the row left with handed back to
// the picker's caller and the fetch by code; the supplier lookup's own steps
// (Enter searches, Enter on the grid takes the row, "Sair" takes none); the
// brand lookup with its "Inativo" box, and its controller's answers; the
// price-list lookup that answers on every exit.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/frame/cDisplayCadastros.h>
#include <controllers/cadastros/cCtrlCadastroMarca.h>
#include <domain/produtos/cDPListaPrecoCliente.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <screens/registration/consultas/consulta_ListaPreco.h>
#include <screens/registration/consultas/consulta_empresa.h>
#include <screens/registration/consultas/consulta_fornecedor.h>
#include <screens/registration/consultas/consulta_marca.h>

#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>

namespace {

class ConsultaCriterioTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("DELETE FROM empresas; INSERT INTO empresas (codigo, nome, fantasia, cgc, telefone) VALUES "
                  "(3, 'LOJA TESTE LTDA', 'TESTE', '11.222.333/0001-81', '4433221100'), "
                  "(4, 'FILIAL NORTE LTDA', 'NORTE', '44.555.666/0001-10', NULL), "
                  "(7, 'FILIAL SUL LTDA', 'SUL', '44.555.666/0002-00', NULL); "
                  "DELETE FROM cadastro_cidades; INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES "
                  "(1, 'LAPA', 'PR'); DELETE FROM fornecedor; INSERT INTO fornecedor (codigo, razao_social, "
                  "nome_fantasia, cgc, cidade, codigo_cidade, inativo) VALUES "
                  "(11, 'CEREALISTA SUL', 'CEREAIS', '1', 'LAPA', 1, 0), (12, 'DOCES DO SUL', 'DOCES', '2', 'LAPA', 1, 0), "
                  "(13, 'MOINHO NORTE', 'MOINHO', '3', 'LAPA', 1, 0)");
    }
    template <class Tela>
    static std::string Codigos(const Tela& t) {
        return ColunaDaGrade(t.ufgListagem, 0);
    }
    static void Busca(consulta_empresa& t, const char* campo, const char* criterio, const std::string& valor) {
        ui::user::ChooseItem(t.ucbCampo, campo);
        ui::user::ChooseItem(t.ucbCriterio, criterio);
        ui::user::Type(t.utxtCondicao, valor);
        ui::user::Click(t.uBuscar);
    }
};

TEST_F(ConsultaCriterioTest, PickerHandsBackTheCompanyOfTheRowLeftWith) {
    auto propria = std::make_shared<cDPEmpresas>();
    auto escolhida = propria;
    // Left at once: nothing chosen, the caller keeps its own object.
    telas->ExpectModal<consulta_empresa>("consulta_empresa", [](consulta_empresa& t) {
        EXPECT_EQ(t.Caption(), "Consulta Empresas");
        EXPECT_EQ(t.ucbCampo.Text(), "Razão Social");
        EXPECT_EQ(t.ucbCriterio.Text(), "Igual");
        EXPECT_EQ(t.ucbCriterio.ListCount(), 4);
        EXPECT_EQ(t.ActiveControl(), &t.utxtCondicao);
        ui::user::ChooseItem(t.ucbCampo, "Código");
        EXPECT_EQ(t.ucbCriterio.List(1), "Maior");
        EXPECT_EQ(t.ActiveControl(), &t.ucbCriterio);  // a field change after loading
        ui::user::Click(t.ubSair);
    });
    EXPECT_TRUE(cDisplayCadastros().ConsultaEmpresa(false, escolhida, false));
    EXPECT_EQ(escolhida, propria);

    telas->ExpectModal<consulta_empresa>("consulta_empresa", [](consulta_empresa& t) {
        Busca(t, "CNPJ", "Inicia", "44.555");
        EXPECT_EQ(Codigos(t), "4,7");
        EXPECT_EQ(t.ActiveControl(), &t.ufgListagem);
        ui::user::ClickCell(t.ufgListagem, t.ufgListagem.RowBase() + 1, 1);
        ui::user::Keystroke(t, ui::vbKeyReturn);  // Enter in the grid goes to "Sair"
        EXPECT_EQ(t.ActiveControl(), &t.ubSair);
        ui::user::Keystroke(t, ui::vbKeyReturn);
    });
    EXPECT_TRUE(cDisplayCadastros().ConsultaEmpresa(false, escolhida, false));
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(escolhida->Codigo, 7);
    EXPECT_EQ(escolhida->Cgc, "44.555.666/0002-00");

    // A search that finds nothing empties the grid; leaving then sets nothing.
    escolhida = propria;
    telas->ExpectModal<consulta_empresa>("consulta_empresa", [](consulta_empresa& t) {
        Busca(t, "Razão Social", "Contém", "filial");
        EXPECT_EQ(Codigos(t), "4,7");
        Busca(t, "Nome Fantasia", "Igual", "oeste");
        EXPECT_EQ(t.ufgListagem.DataRowCount(), 0);
        ui::user::Click(t.ubSair);
    });
    EXPECT_TRUE(cDisplayCadastros().ConsultaEmpresa(false, escolhida, false));
    EXPECT_EQ(escolhida, propria);
    EXPECT_TRUE(telas->Failures().empty());
}

// A double click on a row leaves with it, as Enter and then "Sair" do.
TEST_F(ConsultaCriterioTest, PickerLeavesWithADoubleClickedRow) {
    auto escolhida = std::make_shared<cDPEmpresas>();
    telas->ExpectModal<consulta_empresa>("consulta_empresa", [](consulta_empresa& t) {
        Busca(t, "CNPJ", "Inicia", "44.555");
        ASSERT_EQ(Codigos(t), "4,7");
        ui::user::DoubleClickCell(t.ufgListagem, t.ufgListagem.RowBase() + 1, 1);
        EXPECT_FALSE(t.IsLoaded());
    });
    EXPECT_TRUE(cDisplayCadastros().ConsultaEmpresa(false, escolhida, false));
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(escolhida->Codigo, 7);
    EXPECT_TRUE(telas->Failures().empty());
}

TEST_F(ConsultaCriterioTest, FetchByCodeShowsNothing) {
    cDisplayCadastros display;
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 4;
    EXPECT_TRUE(display.ConsultaEmpresa(false, empresa, false));
    EXPECT_EQ(empresa->Nome, "FILIAL NORTE LTDA");
    auto ausente = std::make_shared<cDPEmpresas>();
    ausente->Codigo = 99;
    caixas->ExpectMsgBox();
    EXPECT_FALSE(display.ConsultaEmpresa(false, ausente, false));
    EXPECT_EQ(caixas->LastBox().prompt, "Grupo de pessoa não localizado ou inativo no sistema!");
    EXPECT_EQ(ausente->Codigo, 99);
}

TEST_F(ConsultaCriterioTest, SupplierLookupSearchesOnEnterAndTakesTheRowOnEnter) {
    // "Sair" takes no row: nothing comes back, the caller's object stays.
    auto fornecedor = std::make_shared<cDPfornecedor>();
    telas->ExpectModal<consulta_fornecedor>("consulta_fornecedor", [](consulta_fornecedor& t) {
        EXPECT_EQ(t.Caption(), "Consulta Fornecedores");
        EXPECT_EQ(t.ucbCampo.Text(), "Razão Social");
        EXPECT_EQ(t.ucbCriterio.Text(), "Contém");
        ui::user::Type(t.utxtCondicao, "sul");
        ui::user::Keystroke(t, ui::vbKeyReturn);  // searches at once
        EXPECT_EQ(Codigos(t), "11,12");
        EXPECT_EQ(t.ActiveControl(), &t.ufgListagem);
        ui::user::Click(t.ubSair);
    });
    EXPECT_EQ(cDisplayCadastros().ConsultaFornecedor(fornecedor), "");
    EXPECT_EQ(fornecedor->Codigo, 0);

    // A field change selects the first criterion and moves to the list; Esc
    // goes back a box; Enter on the grid takes the row under the sort.
    telas->ExpectModal<consulta_fornecedor>("consulta_fornecedor", [](consulta_fornecedor& t) {
        ui::user::ChooseItem(t.ucbCampo, "Código");
        EXPECT_EQ(t.ucbCriterio.Text(), "Igual");
        EXPECT_EQ(t.ActiveControl(), &t.ucbCriterio);
        ui::user::PressKey(t, ui::vbKeyEscape);
        EXPECT_EQ(t.ActiveControl(), &t.ucbCampo);
        ui::user::ChooseItem(t.ucbCampo, "Nome Fantasia");
        ui::user::ChooseItem(t.ucbCriterio, "Termina");
        ui::user::Type(t.utxtCondicao, "s");
        ui::user::Click(t.uBuscar);
        EXPECT_EQ(Codigos(t), "11,12");
        EXPECT_EQ(t.ActiveControl(), &t.uBuscar);  // the search itself keeps the focus
        ui::user::ClickHeader(t.ufgListagem, 1);
        ui::user::ClickHeader(t.ufgListagem, 1);  // descending
        EXPECT_EQ(Codigos(t), "12,11");
        ui::user::ClickCell(t.ufgListagem, t.ufgListagem.RowBase(), 1);
        ui::user::Keystroke(t, ui::vbKeyReturn);
    });
    EXPECT_EQ(cDisplayCadastros().ConsultaFornecedor(fornecedor), "12");
    EXPECT_EQ(fornecedor->DPPessoa()->RazaoSocial, "DOCES DO SUL");
}

// A lower-case accented search finds the stored capitals, whatever the
// database's ctype: here the names are collated "C", under which the
// database folds no accented letter by itself. Accents still count.
TEST_F(ConsultaCriterioTest, SupplierLookupFoldsTheCaseOfAccentedLetters) {
    Db().Exec("INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, cgc, cidade, codigo_cidade, inativo) VALUES "
              "(14, 'LATICÍNIOS SERRA', 'SERRA', '4', 'LAPA', 1, 0), (15, 'AÇÚCAR UNIÃO', 'UNIAO', '5', 'LAPA', 1, 0), "
              "(16, 'LATICINIOS DO VALE', 'VALE', '6', 'LAPA', 1, 0)");
    const std::string tipo = Db().QueryValue("SELECT format_type(atttypid, atttypmod) FROM pg_attribute "
                                             "WHERE attrelid = 'fornecedor'::regclass AND attname = 'razao_social'")
                                 .value_or("varchar(60)");
    Db().Exec("ALTER TABLE fornecedor ALTER COLUMN razao_social TYPE " + tipo + " COLLATE \"C\"");
    const struct {
        const char* digitado;
        const char* codigos;
    } casos[] = {
        {"laticí", "14"}, {"Laticí", "14"}, {"LATICÍ", "14"}, {"açúcar", "15"}, {"união", "15"},
        {"laticinios", "16"},  // without the accent: only the name without it
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        telas->ExpectModal<consulta_fornecedor>("consulta_fornecedor", [&](consulta_fornecedor& t) {
            ui::user::Type(t.utxtCondicao, c.digitado);
            ui::user::Keystroke(t, ui::vbKeyReturn);
            EXPECT_EQ(Codigos(t), c.codigos);
            ui::user::Click(t.ubSair);
        });
        auto fornecedor = std::make_shared<cDPfornecedor>();
        cDisplayCadastros().ConsultaFornecedor(fornecedor);
    }
    Db().Exec("ALTER TABLE fornecedor ALTER COLUMN razao_social TYPE " + tipo + " COLLATE \"default\"");
}

TEST_F(ConsultaCriterioTest, BrandLookupHandsBackTheInativoBoxAsItWasWhenLeaving) {
    Db().Exec("DELETE FROM tb_marca; INSERT INTO tb_marca (pk_marca, descricao, inativo) VALUES "
              "(1, 'ACME', 0), (2, 'BRAVA', 1), (3, 'CASA ALTA', 0)");
    telas->ExpectModal<consulta_marca>("consulta_marca", [](consulta_marca& t) {
        EXPECT_EQ(t.Caption(), "Consulta de Marca");
        EXPECT_EQ(t.ucbCampo.Text(), "Descrição");
        EXPECT_EQ(t.ucbCriterio.Text(), "Contém");
        ui::user::ChooseItem(t.ucbCampo, "Código");
        EXPECT_EQ(t.ucbCriterio.Text(), "Igual");  // the first criterion, the focus stays
        EXPECT_NE(t.ActiveControl(), &t.ucbCriterio);
        ui::user::ChooseItem(t.ucbCampo, "Descrição");
        ui::user::Type(t.utxtCondicao, "a");
        ui::user::Click(t.uBuscar);
        EXPECT_EQ(Codigos(t), "1,3");  // active brands only
        EXPECT_EQ(t.ufgListagem.CellText(t.ufgListagem.RowBase(), 2), "Ativo");
        ui::user::ClickCell(t.ufgListagem, t.ufgListagem.RowBase() + 1, 1);
        ui::user::Click(t.chk_inativo);  // changed after the search
        ui::user::Click(t.ubSair);
    });
    EXPECT_EQ(cDisplayCadastros().ConsultaMarca(), 3);
    EXPECT_EQ(ui::DefaultInstance<consulta_marca>().strDescricaoSelecionada, "CASA ALTA");
    EXPECT_EQ(ui::DefaultInstance<consulta_marca>().lngStatusInativo, 1);

    // The lookup is kept, its outputs cleared: a showing left without a row answers 0.
    telas->ExpectModal<consulta_marca>("consulta_marca", [](consulta_marca& t) {
        EXPECT_EQ(t.ufgListagem.DataRowCount(), 0);
        ui::user::Click(t.chk_inativo);
        ui::user::Click(t.uBuscar);
        EXPECT_EQ(Codigos(t), "2");  // the inactive ones
        EXPECT_EQ(t.ufgListagem.CellText(t.ufgListagem.RowBase(), 2), "Inativo");
        t.ufgListagem.SetSelectedRow(t.ufgListagem.NoRow());
        ui::user::Click(t.ubSair);
    });
    EXPECT_EQ(cDisplayCadastros().ConsultaMarca(), 0);
    ui::ReleaseDefaultInstance<consulta_marca>();
}

TEST_F(ConsultaCriterioTest, BrandControllerAnswersForTheScreenToShow) {
    Db().Exec("DELETE FROM tb_marca; INSERT INTO tb_marca (pk_marca, descricao, inativo) VALUES (1, 'ACME', 0)");
    cCtrlCadastroMarca ctrl;
    auto marca = [](int32_t codigo, std::string descricao) {
        auto m = std::make_shared<cDPMarca>();
        m->Codigo = codigo;
        m->Descricao = std::move(descricao);
        return m;
    };
    struct Caso {
        const char* nome;
        std::function<std::shared_ptr<cDPRetorno>()> operacao;
        bool resultado;
        const char* mensagem;
        const char* marcas;
    };
    const Caso casos[] = {
        {"a blank description is refused", [&] { return ctrl.InserirAlterarMarca(marca(0, "  ")); }, false,
         "Descrição não preenchida!", "1:ACME"},
        {"code 0 inserts", [&] { return ctrl.InserirAlterarMarca(marca(0, "BRAVA")); }, true,
         "Registro inserido com Sucesso!", "1:ACME|2:BRAVA"},
        {"another code updates", [&] { return ctrl.InserirAlterarMarca(marca(1, "ACME S.A.")); }, true,
         "Registro alterado com Sucesso!", "1:ACME S.A.|2:BRAVA"},
        {"-1 is an update, of no brand", [&] { return ctrl.InserirAlterarMarca(marca(-1, "NOVA")); }, false,
         "Não foi possível alterar o registro!", "1:ACME S.A.|2:BRAVA"},
        {"delete", [&] { return ctrl.ExcluirMarca(2); }, true, "Registro excluido com Sucesso!", "1:ACME S.A."},
        // The code column holds more than 16 bits: cut to them, 65537 updated brand 1.
        {"a code past 16 bits updates its own brand",
         [&] {
             Db().Exec("INSERT INTO tb_marca (pk_marca, descricao, inativo) VALUES (65537, 'ZETA', 0)");
             return ctrl.InserirAlterarMarca(marca(65537, "ZETA S.A."));
         },
         true, "Registro alterado com Sucesso!", "1:ACME S.A.|65537:ZETA S.A."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto r = c.operacao();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Resultado, c.resultado);
        EXPECT_EQ(r->Mensagem, c.mensagem);
        EXPECT_EQ(Linhas("SELECT pk_marca || ':' || descricao FROM tb_marca ORDER BY pk_marca"), c.marcas);
    }
}

TEST_F(ConsultaCriterioTest, PriceListLookupAnswersOnEveryExit) {
    Db().Exec("DELETE FROM tb_lista_precos; INSERT INTO tb_lista_precos (pk_lista_precos, nom_lista_precos) VALUES "
              "(1, 'Promoções'), (2, 'Atacado Norte'), (3, 'Varejo'), (4, 'Atacado Sul')");
    // Left at once: code 0 and an empty description, never nothing.
    telas->ExpectModal<consulta_ListaPreco>("consulta_ListaPreco", [](consulta_ListaPreco& t) {
        EXPECT_EQ(t.Caption(), "Consulta Lista De Preco");
        EXPECT_EQ(t.ucbCampo.Text(), "Nome");
        ui::user::Click(t.ubSair);
    });
    auto lista = cDisplayCadastros().ConsultaListaPrecoCliente();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Codigo, 0);
    EXPECT_EQ(lista->Descricao, "");

    telas->ExpectModal<consulta_ListaPreco>("consulta_ListaPreco", [this](consulta_ListaPreco& t) {
        // The code compared by "Igual" needs a code: told, nothing searched.
        ui::user::ChooseItem(t.ucbCampo, "Código");
        ui::user::ChooseItem(t.ucbCriterio, "Igual");
        caixas->ExpectMsgBox();
        ui::user::Click(t.uBuscar);
        EXPECT_EQ(caixas->LastBox().prompt, "Condição Invalido !");
        EXPECT_EQ(t.ActiveControl(), &t.utxtCondicao);
        EXPECT_EQ(t.ufgListagem.DataRowCount(), 0);
        // The name with nothing typed lists every list; compared as typed.
        ui::user::ChooseItem(t.ucbCampo, "Nome");
        ui::user::ChooseItem(t.ucbCriterio, "Igual");
        ui::user::Click(t.uBuscar);
        EXPECT_EQ(Codigos(t), "1,2,3,4");
        ui::user::ChooseItem(t.ucbCriterio, "Inicia");
        ui::user::Type(t.utxtCondicao, "Atacado");
        ui::user::Click(t.uBuscar);
        EXPECT_EQ(Codigos(t), "2,4");
        ui::user::ClickCell(t.ufgListagem, t.ufgListagem.RowBase() + 1, 1);
        ui::user::Click(t.ubSair);
    });
    lista = cDisplayCadastros().ConsultaListaPrecoCliente();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Codigo, 4);
    EXPECT_EQ(lista->Descricao, "Atacado Sul");
    EXPECT_EQ(ui::FindOpenForm("Consulta Lista De Preco"), nullptr);  // closed by the display
}

} // namespace

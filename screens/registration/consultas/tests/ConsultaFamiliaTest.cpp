// The lookup family as the registration display opens it, over the real
// city, ledger-account and carrier tables: the pick protocol (cancel, search
// then close, header sort then pick) with a fresh screen at every showing,
// the fetch by code that shows nothing, the open check, and the condition
// the controller builds.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <controllers/consultas/cCtrlConsultaCadTributacao.h>
#include <controllers/consultas/cCtrlConsultaCidade.h>
#include <controllers/consultas/cCtrlConsultaEmpresas.h>
#include <controllers/consultas/cCtrlConsultaFornecedor.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/faturamento/cDPCadastroTributacao.h>
#include <core/cColecaoMetaDados.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/pessoas/cDPConveniado.h>
#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPGrupoPessoa.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPLinhaProduto.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/resultados/dtoTelasConsulta.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/consultas/consulta_cidades.h>
#include <screens/registration/consultas/consulta_faturamento.h>
#include <screens/registration/consultas/consulta_grupo.h>
#include <screens/registration/produtos/Cadastro_grupo.h>
#include <screens/registration/produtos/cadastro_linha_produto.h>
#include <screens/registration/consultas/consulta_linhaproduto.h>
#include <screens/registration/consultas/consulta_planocontas.h>
#include <screens/registration/consultas/consulta_transportadora.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Collection.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <type_traits>
#include <algorithm>
#include <string>
#include <vector>

namespace {

class ConsultaFamiliaTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("DELETE FROM cadastro_cidades; INSERT INTO cadastro_cidades (codigo, cidade, estado, codigo_municipio, "
                  "inativo) VALUES (10, 'SAO PAULO', 'SP', 3550308, 0), (20, 'SAO CARLOS', 'SP', 3548906, 0), "
                  "(30, 'CAMPINAS', 'SP', 3509502, 0), (40, 'SANTA BARBARA D''OESTE', 'SP', 3545803, 0)");
    }

    // A picker call of the city lookup: the user's part runs on the fresh screen.
    bool EscolheCidade(std::shared_ptr<cDPCidades>& cidade, std::function<void(consulta_cidades&)> usuario) {
        telas->ExpectModal<consulta_cidades>("consulta_cidades", std::move(usuario));
        return cDisplayCadastros().ConsultaCidade(false, cidade, false, false);
    }
    static void Busca(consulta_cidades& t, const char* campo, const char* criterio, const std::string& valor) {
        ui::user::ChooseItem(t.cbo_campo, campo);
        ui::user::ChooseItem(t.cbo_criterio, criterio);
        ui::user::Type(t.txt_condicao, valor);
        ui::user::Keystroke(t, ui::vbKeyReturn);
    }
};

TEST_F(ConsultaFamiliaTest, PickProtocol) {
    auto propria = std::make_shared<cDPCidades>();
    auto cidade = propria;

    // Closed before any search: the opener's own object, and no city chosen.
    EXPECT_FALSE(EscolheCidade(cidade, [](consulta_cidades& t) {
        EXPECT_EQ(t.Caption(), "Consulta Cidades");
        EXPECT_FALSE(t.Toolbar1.Visible());  // a button-panel member
        EXPECT_EQ(t.ActiveControl(), &t.txt_condicao);
        EXPECT_EQ(t.cbo_campo.Text(), "Cidade");
        EXPECT_EQ(t.cbo_criterio.ListCount(), 6);
        EXPECT_EQ(t.cbo_criterio.Text(), "contém");
        ui::user::Click(t.ubSair);
    }));
    EXPECT_EQ(cidade, propria);

    // Search, then close: the row the fill selected (row 1) comes back.
    EXPECT_TRUE(EscolheCidade(cidade, [](consulta_cidades& t) {
        Busca(t, "Cidade", "começa com", "sao");  // compared in capitals
        ASSERT_EQ(t.grdOutlook.DataRowCount(), 2);
        EXPECT_EQ(t.ActiveControl(), &t.grdOutlook);
        EXPECT_EQ(t.grdOutlook.CellText(t.grdOutlook.RowBase(), "Cidade"), "SAO PAULO");
        ui::user::Click(t.ubSair);
    }));
    ASSERT_TRUE(cidade);
    EXPECT_EQ(cidade->Codigo, 10);

    // A header click re-sorts: closing takes the row selected now.
    cidade = propria;
    EXPECT_TRUE(EscolheCidade(cidade, [](consulta_cidades& t) {
        // A fresh screen: no rows from the last showing.
        EXPECT_EQ(t.grdOutlook.DataRowCount(), 0);
        Busca(t, "Estado", "igual a", "SP");
        ASSERT_EQ(t.grdOutlook.DataRowCount(), 4);
        ui::user::ClickHeader(t.grdOutlook, t.grdOutlook.ColumnIndex("Cidade"));
        EXPECT_EQ(t.grdOutlook.ColumnHeaderImage(t.grdOutlook.ColumnIndex("Cidade")), 17);
        ui::user::ClickCell(t.grdOutlook, t.grdOutlook.RowBase(), t.grdOutlook.ColumnIndex("Cidade"));
        EXPECT_EQ(t.grdOutlook.CellText(t.grdOutlook.RowBase(), "Cidade"), "CAMPINAS");
        ui::user::Keystroke(t, ui::vbKeyReturn);  // Enter in the grid closes
    }));
    EXPECT_EQ(cidade->Codigo, 30);

    // "Limpar" empties the grid: closing then hands back the opener's object.
    cidade = propria;
    EXPECT_FALSE(EscolheCidade(cidade, [](consulta_cidades& t) {
        Busca(t, "Código", "maior que", "0");
        EXPECT_EQ(t.grdOutlook.DataRowCount(), 4);
        ui::user::Click(t.ubLimpar);
        EXPECT_EQ(t.grdOutlook.DataRowCount(), 0);
        EXPECT_EQ(t.ActiveControl(), &t.txt_condicao);
        ui::user::PressKey(t, ui::vbKeyF10);
    }));
    EXPECT_EQ(cidade, propria);
    EXPECT_TRUE(telas->Failures().empty());
}

// The family lookups put the typed text in capitals in the program: an
// accented lower-case text finds its stored capitals, accents still count.
TEST_F(ConsultaFamiliaTest, AccentedLowerCaseTextFindsItsCapitals) {
    Db().Exec("INSERT INTO cadastro_cidades (codigo, cidade, estado, codigo_municipio, inativo) VALUES "
              "(50, 'SÃO JOSÉ DOS PINHAIS', 'PR', 4125506, 0), (60, 'ITAJAÍ', 'SC', 4208203, 0)");
    const struct {
        const char* criterio;
        const char* digitado;
        std::vector<std::string> cidades;
    } casos[] = {
        {"começa com", "são josé", {"SÃO JOSÉ DOS PINHAIS"}},
        {"começa com", "São", {"SÃO JOSÉ DOS PINHAIS"}},
        {"contém", "itajaí", {"ITAJAÍ"}},
        {"começa com", "sao", {"SAO CARLOS", "SAO PAULO"}},  // the accent counts
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        auto cidade = std::make_shared<cDPCidades>();
        EscolheCidade(cidade, [&](consulta_cidades& t) {
            Busca(t, "Cidade", c.criterio, c.digitado);
            std::vector<std::string> achadas;
            for (int r = t.grdOutlook.RowBase(); r < t.grdOutlook.RowBase() + t.grdOutlook.DataRowCount(); ++r)
                achadas.push_back(t.grdOutlook.CellText(r, "Cidade"));
            std::sort(achadas.begin(), achadas.end());
            EXPECT_EQ(achadas, c.cidades);
            ui::user::Click(t.ubSair);
        });
    }
}

TEST_F(ConsultaFamiliaTest, FetchByCodeShowsNothing) {
    cDisplayCadastros display;
    auto cidade = std::make_shared<cDPCidades>();
    cidade->Codigo = 20;
    EXPECT_TRUE(display.ConsultaCidade(false, cidade, false, false));
    EXPECT_EQ(cidade->Descricao, "SAO CARLOS");

    auto municipio = std::make_shared<cDPCidades>();
    municipio->CodigoMunicipio = 3509502;
    EXPECT_TRUE(display.ConsultaCidade(false, municipio, false, true));
    EXPECT_EQ(municipio->Codigo, 30);

    auto ausente = std::make_shared<cDPCidades>();
    ausente->Codigo = 99;
    caixas->ExpectMsgBox();
    EXPECT_FALSE(display.ConsultaCidade(false, ausente, false, false));
    EXPECT_EQ(caixas->LastBox().prompt, "Grupo de pessoa não localizado ou inativo no sistema!");
    EXPECT_EQ(ausente->Codigo, 99);

    // Another store's account under the same reduced number is not the one taken.
    Db().Exec("DELETE FROM plano_conta; INSERT INTO plano_conta (conta, nome, conta_reduzida, inativo, empresa) "
              "VALUES ('2101999', 'OUTRA LOJA', 7, 0, 4), ('2101001', 'FORNECEDOR A', 7, 0, 3)");
    auto conta = std::make_shared<cDPPlanoConta>();
    conta->ContaReduzida = 7;
    EXPECT_TRUE(display.ConsultaPlanoContas(false, conta, false));
    EXPECT_EQ(conta->Descricao, "FORNECEDOR A");
    EXPECT_TRUE(caixas->Boxes().size() == 1);
}

TEST_F(ConsultaFamiliaTest, OpenCheckAndMaintenanceMode) {
    IRegistroTelas::Define(std::make_shared<RegistroDoModelo>());
    cDisplayCadastros display;
    // Maintenance: the lookup stays open modeless, nothing comes back.
    EXPECT_TRUE(display.ConsultaTransportadora(true, {}, false));
    ASSERT_NE(ui::FindOpenForm("Consulta Transportadora"), nullptr);
    // A pick while it is open is refused and leaves the argument alone.
    auto transportadora = std::make_shared<cDPTransportadora>();
    auto antes = transportadora;
    caixas->ExpectMsgBox();
    EXPECT_FALSE(display.ConsultaTransportadora(false, transportadora, false));
    EXPECT_EQ(caixas->LastBox().prompt, "Tela já se encontra aberta");
    EXPECT_EQ(transportadora, antes);
    // FechaTelas closes it.
    display.FechaTelas();
    EXPECT_EQ(ui::FindOpenForm("Consulta Transportadora"), nullptr);
    IRegistroTelas::Define(nullptr);
}

TEST_F(ConsultaFamiliaTest, EveryMemberOpensItsLookupAndTellsAMissingCode) {
    struct Caso {
        const char* legenda;
        std::function<bool(cDisplayCadastros&)> manutencao;
        std::function<bool(cDisplayCadastros&)> ausente;
        const char* mensagem;
    };
    auto codigo = [](auto objeto, int32_t valor) {
        objeto->Codigo = valor;
        return objeto;
    };
    const Caso casos[] = {
        {"Consulta Portador", [](cDisplayCadastros& d) { return d.ConsultaPortador(true, {}); },
         [&](cDisplayCadastros& d) {
             auto p = codigo(std::make_shared<cDPPortador>(), 999);
             return d.ConsultaPortador(false, p);
         },
         "Portador/Banco não localizado ou inativo no sistema!"},
        {"Consulta Fabricante", [](cDisplayCadastros& d) { return d.ConsultaFabricante(true, {}, false); },
         [&](cDisplayCadastros& d) {
             auto f = codigo(std::make_shared<cDPFabricante>(), 999);
             return d.ConsultaFabricante(false, f, false);
         },
         "Fabricante não localizado ou inativo no sistema!"},
        {"Consulta Funcionário", [](cDisplayCadastros& d) { return d.ConsultaFuncionario(true, {}, false, ""); },
         [&](cDisplayCadastros& d) {
             auto f = codigo(std::make_shared<cDPFuncionario>(), 999);
             return d.ConsultaFuncionario(false, f, false, "");
         },
         "Funcionário não localizado ou inativo no sistema!"},
        {"Consulta Convênio", [](cDisplayCadastros& d) { return d.ConsultaConvenio(true, {}, false); },
         [](cDisplayCadastros& d) {
             auto c = std::make_shared<cDPConveniado>();
             c->CodigoFuncConveniado = 999;
             return d.ConsultaConvenio(false, c, false);
         },
         "Conveniado não localizado ou inativo no sistema!"},
        {"Consulta Linha de Produtos", [](cDisplayCadastros& d) { return d.ConsultaLinhaProduto(true, {}, false); },
         [&](cDisplayCadastros& d) {
             auto l = codigo(std::make_shared<cDPLinhaProduto>(), 999);
             return d.ConsultaLinhaProduto(false, l, false);
         },
         "Linha de produto não localizado ou inativo no sistema!"},
        {"Consulta Plano de Contas", [](cDisplayCadastros& d) { return d.ConsultaPlanoContas(true, {}, false); },
         [](cDisplayCadastros& d) {
             auto c = std::make_shared<cDPPlanoConta>();
             c->ContaReduzida = 999;
             return d.ConsultaPlanoContas(false, c, false);
         },
         "Plano de Contas não localizado ou inativo no sistema!"},
    };
    cDisplayCadastros display;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.legenda);
        EXPECT_TRUE(c.manutencao(display));
        ui::Form* tela = ui::FindOpenForm(c.legenda);
        ASSERT_NE(tela, nullptr);
        EXPECT_GT(tela->FindControlAs<ui::ComboBox>("cbo_campo")->ListCount(), 0);  // the mapper's fields
        display.FechaTelas();
        caixas->Clear();
        caixas->ExpectMsgBox();
        EXPECT_FALSE(c.ausente(display));
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
    }
}

TEST_F(ConsultaFamiliaTest, ProductLinesOfTheOpenersGroupAndEnterThatEdits) {
    Db().Exec("DELETE FROM tb_cad_linha_produto; DELETE FROM grupo; "
              "INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('01', 'BEBIDAS', 3, 1), ('02', 'LIMPEZA', 3, 1); "
              "INSERT INTO tb_cad_linha_produto (pk_codigo, descricao, fk_grupo, inativo) VALUES "
              "(1, 'REFRIGERANTES', '01', 0), (2, 'SUCOS', '01', 0), (3, 'DETERGENTES', '02', 0)");
    auto linha = std::make_shared<cDPLinhaProduto>();
    linha->IDGrupo = "01";
    telas->ExpectModal<consulta_linhaproduto>("consulta_linhaproduto", [this](consulta_linhaproduto& t) {
        ui::user::ChooseItem(t.cbo_campo, "Descrição");
        ui::user::Type(t.txt_condicao, "");
        ui::user::Keystroke(t, ui::vbKeyReturn);
        ASSERT_EQ(t.grdOutlook.DataRowCount(), 2);  // the group's lines only
        ui::user::ClickCell(t.grdOutlook, t.grdOutlook.RowBase() + 1, t.grdOutlook.ColumnIndex("Descrição"));
        // Enter edits: the line screen, modal over the modal lookup.
        telas->ExpectModal<cadastro_linha_produto>("cadastro_linha_produto", [](cadastro_linha_produto& l) {
            EXPECT_EQ(l.txt_descricao.Text(), "SUCOS");
            ui::user::PressKey(l, ui::vbKeyF10);
        });
        ui::user::Keystroke(t, ui::vbKeyReturn);
        EXPECT_TRUE(t.IsLoaded());
        ui::user::PressKey(t, ui::vbKeyF10);
    });
    EXPECT_TRUE(cDisplayCadastros().ConsultaLinhaProduto(false, linha, false));
    EXPECT_EQ(linha->Descricao, "SUCOS");
}

// The group lookup as a picker (shown modally, as the stock-taking report's
// "Adiciona Item" opens it): its double click and "Alterar" open the group
// screen on the selected row modally over it, never the error report of a
// modeless screen under a modal one; the lookup then still hands back the
// row Enter takes.
TEST_F(ConsultaFamiliaTest, TheGroupPickersEditActionsOpenTheGroupScreenOverIt) {
    Db().Exec("DELETE FROM grupo; INSERT INTO grupo (codigo, nome, empresa, status) VALUES "
              "('0100', 'FERRAGENS', 3, 1), ('0200', 'MERCEARIA', 3, 1); "
              "DELETE FROM dados_impressora; DELETE FROM niveis_codigo_grupo; "
              "INSERT INTO dados_impressora (fk_empresa) VALUES (3); "
              "INSERT INTO niveis_codigo_grupo VALUES (3, '2', '2', NULL)");
    const struct {
        const char* acao;
        std::function<void(consulta_grupo&, int linha)> faz;
    } casos[] = {
        {"double click", [](consulta_grupo& t, int linha) { ui::user::DoubleClickCell(t.grdOutlook, linha, 1); }},
        {"Alterar", [](consulta_grupo& t, int linha) {
             ui::user::ClickCell(t.grdOutlook, linha, 1);
             ui::user::Click(t.btnAlterar);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.acao);
        auto grupo = std::make_shared<cDPGrupo>();
        telas->ExpectModal<consulta_grupo>("consulta_grupo", [&](consulta_grupo& t) {
            ui::user::Type(t.txt_condicao, "");
            ui::user::Keystroke(t, ui::vbKeyReturn);
            ASSERT_EQ(t.grdOutlook.DataRowCount(), 2);
            const int linha = t.grdOutlook.RowBase() + 1;
            ASSERT_EQ(t.grdOutlook.CellText(linha, "Descrição"), "MERCEARIA");
            std::string mostrado;
            telas->ExpectModal<Cadastro_grupo>("Cadastro_grupo", [&](Cadastro_grupo& g) {
                mostrado = g.txt_codigo.Text() + " " + g.txt_nome.Text();
                ui::user::Click(g.ubSair);
            });
            c.faz(t, linha);
            EXPECT_EQ(mostrado, "02.00 MERCEARIA");  // the code in the store's mask
            EXPECT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
            ASSERT_TRUE(t.IsLoaded());
            ui::user::ClickCell(t.grdOutlook, linha, 1);
            ui::user::Keystroke(t, ui::vbKeyReturn);  // a picker's Enter takes the row
        });
        EXPECT_TRUE(cDisplayCadastros().ConsultaGrupoProduto(false, grupo));
        ASSERT_TRUE(grupo);
        EXPECT_EQ(grupo->Codigo, "0200");
        EXPECT_TRUE(telas->Failures().empty());
    }
}

// The billing-form lookup and the product-line lookup opened with no group
// list every registration at a first search with nothing typed, on a text
// or a number field, a registration without a description included; a
// text typed still narrows the list.
TEST_F(ConsultaFamiliaTest, NothingTypedListsEveryBillingFormAndEveryProductLine) {
    Db().Exec("DELETE FROM forma_faturamento; DELETE FROM tb_cad_linha_produto; DELETE FROM grupo; "
              "INSERT INTO forma_faturamento (codigo, descricao, entrada_saida, inativo) VALUES "
              "(1, 'VENDA', 'S', 0), (2, 'COMPRA', 'E', 0), (3, NULL, 'S', 0); "
              "INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('01', 'BEBIDAS', 3, 1), ('02', 'LIMPEZA', 3, 1); "
              "INSERT INTO tb_cad_linha_produto (pk_codigo, descricao, fk_grupo, inativo) VALUES "
              "(1, 'REFRIGERANTES', '01', 0), (2, NULL, '01', 0), (3, 'DETERGENTES', '02', 0)");
    auto linhas = [](const ui::Grid& g, const char* coluna) { return ColunaDaGrade(g, g.ColumnIndex(coluna)); };
    struct Caso {
        const char* campo;
        const char* criterio;
        const char* valor;
        const char* formas;
        const char* linhas;
    };
    const Caso casos[] = {
        {"Descrição", "contém", "", "1,2,3", "1,2,3"},
        {"Descrição", "começa com", "", "1,2,3", "1,2,3"},
        {"Código", "contém", "", "1,2,3", "1,2,3"},
        {"Descrição", "contém", "e", "1", "1,3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.criterio + " '" + c.valor + "'");
        auto busca = [&](auto& t) {
            ui::user::ChooseItem(t.cbo_campo, t.cbo_campo.IndexOfText(c.campo) >= 0 ? c.campo : "Codigo");
            ui::user::ChooseItem(t.cbo_criterio, c.criterio);
            ui::user::Type(t.txt_condicao, c.valor);
            ui::user::Keystroke(t, ui::vbKeyReturn);
        };
        std::string formas, lista;
        telas->ExpectModal<consulta_faturamento>("consulta_faturamento", [&](consulta_faturamento& t) {
            busca(t);
            formas = linhas(t.grdOutlook, "Codigo");
            ui::user::Click(t.btnSair);
        });
        std::shared_ptr<cDPFormaFaturamento> forma;
        cDisplayCadastros().ConsultaFormaFat(false, forma, false);
        EXPECT_EQ(formas, c.formas);
        telas->ExpectModal<consulta_linhaproduto>("consulta_linhaproduto", [&](consulta_linhaproduto& t) {
            busca(t);
            lista = linhas(t.grdOutlook, "Código");
            ui::user::PressKey(t, ui::vbKeyF10);
        });
        auto linha = std::make_shared<cDPLinhaProduto>();
        cDisplayCadastros().ConsultaLinhaProduto(false, linha, false);
        EXPECT_EQ(lista, c.linhas);
    }
    EXPECT_TRUE(telas->Failures().empty());
}

TEST_F(ConsultaFamiliaTest, MemberThatReportsAnErrorAnswersFalse) {
    // A lookup that cannot be shown (here: nobody scripted it) is an error
    // the member reports; it then answers false, not the true it started with.
    telas->SetFailureHandler([](const std::string&) {});
    caixas->ExpectInputBox("");
    auto grupo = std::make_shared<cDPGrupoPessoa>();
    EXPECT_FALSE(cDisplayCadastros().ConsultaGrupoPessoa(false, grupo, false));
    EXPECT_NE(caixas->LastBox().prompt.find("cDisplayCadastros - ConsultaGrupoPessoa"), std::string::npos);
}

TEST_F(ConsultaFamiliaTest, ControllerConditionFromFieldCriterionAndValue) {
    struct Caso {
        const char* nome;
        uint8_t campo;
        uint8_t criterio;
        const char* valor;
        const char* codigos;
    };
    const Caso casos[] = {
        {"contains, in capitals", 0, 0, "carlos", "20"},
        {"a quote stays one literal", 0, 0, "D'OESTE", "40"},
        {"number greater than", 1, 2, "20", "30,40"},
        {"different", 2, 5, "SP", ""},
        {"criterion outside 0 to 5: no condition of the user's", 0, 9, "nada", "10,20,30,40"},
    };
    cCtrlConsultaCidade ctrl;
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
    ctrl.PreencheComboPesquisa(campos, metaDados);
    ASSERT_EQ(metaDados.size(), 5u);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->IndexCampo = c.campo;
        pedido->Criterio = c.criterio;
        ctrl.AtualizaGrid(campos, metaDados, pedido, c.valor);
        std::string codigos;
        for (const rt::Variant& v : *pedido->colecao())
            codigos += (codigos.empty() ? "" : ",") + std::to_string(v.AsObject<cDPCidades>()->Codigo);
        EXPECT_EQ(codigos, c.codigos);
    }
}

// The lookup controllers the host uses without a screen of this library:
// each searches its own mapper with the family's condition.
TEST_F(ConsultaFamiliaTest, HostControllersSearchTheirMappers) {
    Db().Exec("DELETE FROM fornecedor; INSERT INTO fornecedor (codigo, razao_social, codigo_cidade, inativo) VALUES "
              "(11, 'CEREALISTA SUL', 10, 0), (12, 'DOCES DO SUL', 10, 1), (13, 'MOINHO', 10, 0); "
              "DELETE FROM empresas; INSERT INTO empresas (codigo, nome) VALUES (3, 'LOJA TESTE'), (4, 'FILIAL NORTE'), "
              "(7, 'FILIAL SUL'); DELETE FROM tb_cadastro_tributacao; INSERT INTO tb_cadastro_tributacao "
              "(pk_codigo, descricao, inativo) VALUES (1, 'TRIBUTADO 18', 0), (2, 'ISENTO', 0), (3, 'TRIBUTADO 7', 1)");
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<cCtrlConsultaFamilia>()> cria;
        bool inativos;
        const char* valor;
        std::function<std::string(const rt::Variant&)> codigo;
        const char* codigos;
    };
    auto codigoDe = [](auto* tipo) {
        return [](const rt::Variant& v) {
            using T = std::remove_pointer_t<decltype(tipo)>;
            return std::to_string(v.AsObject<T>()->Codigo);
        };
    };
    const Caso casos[] = {
        {"suppliers, active only", [] { return std::make_unique<cCtrlConsultaFornecedor>(); }, false, "sul",
         codigoDe(static_cast<cDPfornecedor*>(nullptr)), "11"},
        {"suppliers, inactive too", [] { return std::make_unique<cCtrlConsultaFornecedor>(); }, true, "sul",
         codigoDe(static_cast<cDPfornecedor*>(nullptr)), "11,12"},
        {"companies", [] { return std::make_unique<cCtrlConsultaEmpresas>(); }, false, "filial",
         codigoDe(static_cast<cDPEmpresas*>(nullptr)), "4,7"},
        {"tax groups, every one", [] { return std::make_unique<cCtrlConsultaCadTributacao>(); }, false, "tributado",
         codigoDe(static_cast<cDPCadastroTributacao*>(nullptr)), "1,3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto ctrl = c.cria();
        std::shared_ptr<cColecaoMetaDados> campos;
        std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
        ctrl->PreencheComboPesquisa(campos, metaDados);
        ASSERT_FALSE(metaDados.empty());
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->IndexCampo = 0;
        pedido->Criterio = cColecaoMetaDados::Contem;
        pedido->BuscaInativos = c.inativos;
        EXPECT_TRUE(ctrl->AtualizaGrid(campos, metaDados, pedido, c.valor));
        std::string codigos;
        for (const rt::Variant& v : *pedido->colecao()) codigos += (codigos.empty() ? "" : ",") + c.codigo(v);
        EXPECT_EQ(codigos, c.codigos);
    }
}

// A small screen for the shared procedures.
class tela_procedimentos : public ui::Form {
public:
    tela_procedimentos() : Form("tela_procedimentos", "Fenrow") {
        a.SetTabIndex(0);
        b.SetTabIndex(1);
        c.SetTabIndex(2);
        oculto.SetTabIndex(3);
        oculto.SetVisible(false);
        grade.SetTabStop(false);
    }
    ui::TextBox a{this, "a"}, b{this, "b"}, c{this, "c"}, oculto{this, "oculto"};
    ui::Grid grade{this, "grade", ui::GridFamily::List};
};

TEST_F(ConsultaFamiliaTest, SharedProceduresFocusSortAndMarks) {
    auto t = ui::New<tela_procedimentos>();
    t->Show();
    // Enter on the last control goes to the next-highest, Esc on the first to
    // the next-lowest; a hidden control is skipped.
    t->c.SetFocus();
    int tecla = ui::vbKeyReturn;
    mdl_migrado::MudarFocoComponente(*t, tecla, 0);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(t->ActiveControl(), &t->b);
    t->a.SetFocus();
    tecla = ui::vbKeyEscape;
    mdl_migrado::MudarFocoComponente(*t, tecla, 0);
    EXPECT_EQ(t->ActiveControl(), &t->b);

    auto& g = t->grade;
    const int codigo = g.AddColumn("Codigo", "Código");
    const int marca = g.AddColumn("Sel", "Sel.");
    for (auto [cod, sel] : {std::pair{"0012", "S"}, {"3", ""}, {"15", "s"}}) {
        const int linha = g.AddRow();
        g.SetCellText(linha, codigo, cod);
        g.SetCellText(linha, marca, sel);
    }
    EXPECT_EQ(mdl_migrado::MarcaCelulasGridPesquisa(g, codigo), "");  // no row selected
    g.SetSelectedRow(g.RowBase());
    EXPECT_EQ(mdl_migrado::MarcaCelulasGridPesquisa(g, codigo), "0012");
    EXPECT_EQ(mdl_migrado::MarcaCelulasGridPesquisa(g, codigo, true, marca, -2), "('12','15')");
    // Ascending (arrow 17), descending (18), ascending again.
    for (auto [ordem, seta] : {std::pair{ui::SortOrder::Ascending, 17}, {ui::SortOrder::Descending, 18},
                               {ui::SortOrder::Ascending, 17}}) {
        mdl_migrado::OrdenaColunaPesquisa(codigo, g);
        EXPECT_EQ(g.ColumnSortOrder(codigo), ordem);
        EXPECT_EQ(g.ColumnHeaderImage(codigo), seta);
    }
    t->Unload();
}

} // namespace

// The host as the user meets it, with real Qt windows (offscreen): the
// session filled from the settings, the registration display asked of the
// creators, the main window, the supplier screen opened from it, a supplier
// typed and saved, and the row found in the database. A picture of the
// screen before the save is kept in the build folder (screenshots/).
#include <mappers/testing/MapeadoresTest.h>

#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/produtos/cDPProduto.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdRelatorios.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/estoque/dtoDetInventario.h>
#include <domain/estoque/dtoInventarioProduto.h>
#include <domain/documentos/cDPControleExpedicao.h>
#include <domain/interfaces/cIMapRelatoriosPedidoProducao.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/producao/cDPProducaoCliente.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <rt/Collection.h>
#include <rt/Format.h>

#include <dlg/Dialogs.h>
#include <dlg/FileDialogs.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <dlg/testing/GTestDialogs.h>
#include <report/Viewer.h>
#include <reportqt/Render.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/Keys.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "ConfiguracaoConexao.h"
#include "ConfiguracaoDoTeste.h"
#include "ImpressoesProducao.h"
#include "FamiliasCentral.h"
#include "JanelaPrincipal.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class RetaguardaQtTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec(
            "DELETE FROM fornecedor; DELETE FROM plano_conta; DELETE FROM dados_impressora; "
            "DELETE FROM cadastro_cidades; DELETE FROM grupo_clientes; DELETE FROM menu; DELETE FROM tb_inventario; "
            "DELETE FROM tb_item_inventario; "
            "DELETE FROM funcionario; DELETE FROM tb_lacre_servico; DELETE FROM tb_lacre_funcionario; "
            "DELETE FROM tb_lacre; DELETE FROM tb_autorizacao_lacre; DELETE FROM tb_gerenciador_tef; "
            "DELETE FROM produto; DELETE FROM tb_dados_produto; DELETE FROM estoque; DELETE FROM grupo; DELETE FROM cadastro_unidades; "
            "DELETE FROM forma_faturamento; DELETE FROM tb_cadastro_tributacao; DELETE FROM tb_propriedades_tributacao; "
            "DELETE FROM tipo_documento; DELETE FROM tipo_documento_pagar; DELETE FROM banco; DELETE FROM cliente; "
            "DELETE FROM duplicata_receber; DELETE FROM contas_apagar; DELETE FROM tb_movimentacao; "
            "DELETE FROM tb_pedido_compra; DELETE FROM tb_item_movimentacao; DELETE FROM tb_item_pedidocompra; "
            "DELETE FROM tb_notas_fiscais; DELETE FROM tb_desconto_progressivo_valor; "
            "DELETE FROM tb_desconto_progressivo_produto; "
            "DELETE FROM movimento_cabecalho_orcamento; DELETE FROM movimento_orcamento; "
            "DELETE FROM transportadora; DELETE FROM tb_tributo; "
            "DELETE FROM tb_parametro_calculo; DELETE FROM tb_cadastro_faixa_periodo; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_impostos; DELETE FROM movimento_cabecalho_nota_fiscal_cancelada; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM duplicatas_baixadas; DELETE FROM contas_pagas; "
            "DELETE FROM niveis_codigo_grupo; DELETE FROM tb_credenciadora; DELETE FROM cadastro_pos; "
            "DELETE FROM tb_cad_linha_produto; DELETE FROM tb_grupo_apresentacao; "
            "DELETE FROM tb_grupo_apresentacao_unidades_referencia; DELETE FROM tb_grupo_apresentacao_produto; "
            "DELETE FROM tb_grupo_apresentacao_unidade; DELETE FROM tb_movimento_meta_vendas_vinculo; "
            "DELETE FROM tb_movimento_meta_vendas; DELETE FROM tb_movimento_meta_vendas_periodo; "
            "DELETE FROM tb_movimento_meta_vendas_vendedor; DELETE FROM tb_movimento_meta_vendas_vendedor_item; "
            "DELETE FROM tb_endereco_estoque; DELETE FROM tb_endereco_estoque_saldo; DELETE FROM codigo_barras; "
            "DELETE FROM tb_unidade_secundaria; DELETE FROM tb_unidadesecundaria_codigobarras; "
            "DELETE FROM abertura_caixa; DELETE FROM movimento_caixa; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; "
            "DELETE FROM movimento_lote; DELETE FROM tb_movimento_endereco_estoque; DELETE FROM tb_email; "
            "DELETE FROM tb_email_fornecedor; DELETE FROM tb_prazo_faturamento; "
            "DELETE FROM tb_movimentacao_consumo; DELETE FROM tb_item_movimentacaoconsumo; "
            "DELETE FROM composicao_produto; DELETE FROM cadastro_etapas; DELETE FROM movimento_industria; "
            "DELETE FROM cad_grade; DELETE FROM movimento_grade; DELETE FROM cadastro_cores; "
            "DELETE FROM cadastro_caracteristica; DELETE FROM cadastro_tamanhocaracteristica; "
            "DELETE FROM estoque_tamanho; DELETE FROM movimento_entrada_saida_grade;");
        // The sample's first order is number 1, as in a new store's database
        // (its terms and the main window's printout name it).
        Db().Exec("SELECT setval(pg_get_serial_sequence('tb_pedido_compra', 'numeropedido'), 1, false)");
        // The day is read once: the sample data's dates and the screens'
        // clock both come from it, so that a run crossing midnight (a
        // month's last one above all) cannot see two days. The screens'
        // clock runs from noon of that day.
        hoje = rt::SystemNow().DatePart();
        relogio.emplace([meioDia = hoje.ToOle() + 0.5, inicio = std::chrono::steady_clock::now()] {
            const std::chrono::duration<double> passado = std::chrono::steady_clock::now() - inicio;
            return rt::Date(meioDia + passado.count() / 86400.0);
        });
        std::ifstream arquivo(std::filesystem::path(RETAGUARDA_FONTES) / "scripts" / "dados-exemplo.sql");
        std::stringstream sql;
        sql << arquivo.rdbuf();
        ASSERT_FALSE(sql.str().empty());
        char dia[sizeof "DATE '9999-12-31'"];
        std::snprintf(dia, sizeof dia, "DATE '%04d-%02d-%02d'", rt::Year(hoje), rt::Month(hoje), rt::Day(hoje));
        Db().Exec(std::regex_replace(sql.str(), std::regex("current_date", std::regex::icase), dia));
    }

    rt::Date hoje;
    std::optional<rt::ScopedClock> relogio;

    // The settings the host reads, pointing at the test database.
    host::ConfiguracaoConexao Configuracao() const { return ConfiguracaoDoTeste(*dados); }
    // The host's session on the test database.
    bool SessaoPreparada() const {
        std::string erro;
        const bool pronta = host::PreparaSessao(Configuracao(), erro);
        EXPECT_TRUE(pronta) << erro;
        return pronta;
    }
    template <class T>
    static T& Controle(ui::Form& f, const char* nome) {
        auto* c = f.FindControlAs<T>(nome);
        if (!c) throw std::runtime_error(std::string("controle ausente: ") + nome);
        return *c;
    }

    // The screen a main-window button opens, shown in a real window.
    static ui::Form* AbrePelaJanela(host::frm_principal& janela, uiqt::Platform& telas, const char* botao,
                                    const char* legenda) {
        ui::CommandButton* abre = janela.Botao(botao);
        if (!abre) return nullptr;
        ui::user::Click(*abre);
        telas.ProcessEvents();
        ui::Form* tela = ui::FindOpenForm(legenda);
        return tela && uiqt::WindowOf(*tela) ? tela : nullptr;
    }
    // The screen's picture, kept in the build folder's screenshots/.
    static void GuardaFigura(ui::Form& tela, const char* arquivo) {
        const auto pasta = std::filesystem::path(std::getenv("PROJECT_BINARY_DIR")) / "screenshots";
        std::filesystem::create_directories(pasta);
        const auto figura = pasta / arquivo;
        std::filesystem::remove(figura);
        uiqt::test::PictureCheck verifica;
        EXPECT_TRUE(uiqt::SaveFormPicture(tela, figura));
        EXPECT_GT(std::filesystem::file_size(figura), 0u);
    }
};

// The tests that start from the main window: the host's session on the
// test database, the main window over the registration display in a real
// window, its notice of an inventory left open answered (the box stays
// readable in respostas); the window unloaded at the end.
class RetaguardaQtJanelaTest : public RetaguardaQtTest {
protected:
    void SetUp() override {
        RetaguardaQtTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(SessaoPreparada());
        janela = ui::New<host::frm_principal>(host::CrieDisplayCadastros());
        respostas->ExpectMsgBox();
        janela->Show();
        telas.ProcessEvents();
    }
    void TearDown() override {
        if (janela && janela->IsLoaded()) {
            janela->Unload();
            telas.ProcessEvents();
        }
        RetaguardaQtTest::TearDown();
    }

    uiqt::Platform telas;
    // The boxes are answered by the test, over the Qt ones.
    dlg::test::ScriptedDialogsGuard respostas;
    std::shared_ptr<host::frm_principal> janela;
};

TEST_F(RetaguardaQtJanelaTest, SupplierTypedInTheRealWindowsLandsInTheDatabase) {
    EXPECT_EQ(rt::CLng(prps.ObtenhaItem("1")), 1);
    EXPECT_EQ(rt::CLng(prps.ObtenhaItem("7")), 1);
    EXPECT_TRUE(prps.ObtenhaObj("5"));

    // The example store closed the month before last and has last month
    // open: the main window says so.
    EXPECT_EQ(respostas->LastBox().prompt, "Inventário do mês " +
                                               std::to_string(rt::Month(rt::DateAdd("m", -1, hoje))) +
                                               " se encontra pendente de fechamento!");
    respostas->Clear();
    EXPECT_NE(uiqt::WindowOf(*janela), nullptr);
    EXPECT_EQ(janela->lblLoja.Caption(), "Empresa 1 - LOJA EXEMPLO LTDA");

    ui::Form* tela = AbrePelaJanela(*janela, telas, "Cadastro de Fornecedores", "Cadastro de Fornecedores");
    ASSERT_NE(tela, nullptr);

    ui::user::Click(Controle<ui::CommandButton>(*tela, "ubInserir"));
    ui::user::ChooseItem(Controle<ui::ComboBox>(*tela, "cbo_tipo_cliente"), "2 - Jurídica");
    ui::user::Type(Controle<ui::MaskEdBox>(*tela, "msk_cgc"), "11444777000161");
    ui::user::Type(Controle<ui::TextBox>(*tela, "txt_razao_social"), "distribuidora boa vista ltda");
    ui::user::Type(Controle<ui::TextBox>(*tela, "txt_endereco"), "avenida central, 500");
    ui::user::Type(Controle<ui::TextBox>(*tela, "txt_bairro"), "jardim");
    ui::user::Type(Controle<ui::TextBox>(*tela, "txt_codigo_cidade"), "1");
    ui::user::Keystroke(*tela, ui::vbKeyReturn);
    ui::user::Type(Controle<ui::TextBox>(*tela, "txt_codigo_grupo"), "1");
    ui::user::Keystroke(*tela, ui::vbKeyReturn);
    telas.ProcessEvents();

    GuardaFigura(*tela, "cadastro_fornecedor.png");
    // The group's name, set after the screen was shown, shows whole.
    auto& grupo = Controle<ui::Label>(*tela, "lbl_grupo");
    EXPECT_FALSE(grupo.Caption().empty());
    auto* rotulo = qobject_cast<QLabel*>(uiqt::WidgetOf(grupo));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(QString::fromStdString(grupo.Caption())))
        << grupo.Caption();

    respostas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(Controle<ui::CommandButton>(*tela, "ubSalvar"));
    telas.ProcessEvents();
    EXPECT_EQ(respostas->LastBox().prompt, "Registro atualizado com sucesso!");
    // After the sample data's supplier.
    EXPECT_EQ(Linhas("SELECT codigo, razao_social, cgc, cidade, conta_contabil, empresa FROM fornecedor "
                     "WHERE codigo > 1"),
              "2,DISTRIBUIDORA BOA VISTA LTDA,11444777000161,SAO PAULO,2101002,1");
    // The next reduced code after the sample accounts (the supplier ones, 1
    // and 2, and the cash and bank ones, 3 to 5).
    EXPECT_EQ(Linhas("SELECT nome, conta_reduzida FROM plano_conta WHERE conta = '2101002'"),
              "DISTRIBUIDORA BOA VISTA LTDA,6");
    EXPECT_EQ(Linhas("SELECT nome_usuario, historico FROM log_senhas"),
              "ADMINISTRADOR,Inclusão no Cadastro de Fornecedor DISTRIBUIDORA BOA VISTA LTDA");

    // Closing the main window closes the screens of the registration library.
    janela->Unload();
    telas.ProcessEvents();
    EXPECT_EQ(ui::FindOpenForm("Cadastro de Fornecedores"), nullptr);
}

TEST_F(RetaguardaQtTest, TheMainWindowOpensWithTheNoticeOfAnInventoryLeftOpen) {
    std::string erro;
    ASSERT_TRUE(host::PreparaSessao(Configuracao(), erro)) << erro;
    rt::ScopedClock relogio{rt::DateFromParts(2026, 6, 15, 9, 0, 0)};
    struct Caso {
        const char* ultimoFechado;
        const char* aviso;  // "" = no box
    } casos[] = {{"2026-03-01", "Inventário do mês 4 se encontra pendente de fechamento!"}, {"2026-05-01", ""}};
    uiqt::Platform telas;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ultimoFechado);
        Db().Exec(std::string("DELETE FROM tb_inventario; INSERT INTO tb_inventario VALUES (1, 1, 2, '") +
                  c.ultimoFechado + "')");
        dlg::test::ScriptedDialogsGuard respostas;
        if (*c.aviso) respostas->ExpectMsgBox();
        auto janela = ui::New<host::frm_principal>(nullptr);
        janela->Show();
        telas.ProcessEvents();
        if (*c.aviso) {
            EXPECT_EQ(respostas->LastBox().prompt, c.aviso);
            EXPECT_EQ(respostas->LastBox().title, "Atenção!");
            EXPECT_EQ(respostas->LastBox().Icon(), dlg::vbExclamation);
        } else {
            EXPECT_TRUE(respostas->Boxes().empty());
        }
        janela->Unload();
        telas.ProcessEvents();
    }
}

// The sample store's inventory book of the month before last, as the main
// window prints it: every kind it lists has its name over its box, and once
// its items were read the tax classes' rows add up to its general total.
TEST_F(RetaguardaQtTest, TheSampleInventoryBookNamesEveryKindAndItsClassesAddUpToTheWhole) {
    ASSERT_TRUE(SessaoPreparada());
    struct GuardaLivro : cIDisplayRelatorios {
        void ChamaRelatorioInventarioProdutoActive(std::shared_ptr<dtoInventarioProduto>& l) override { livro = l; }
        std::shared_ptr<dtoInventarioProduto> livro;
    } display;
    host::impressoes::InventarioProduto(display);
    const auto& livro = display.livro;
    ASSERT_TRUE(livro);
    ASSERT_GT(livro->Itens()->Count(), 0);
    int32_t itens = 0;
    for (int32_t i = 1; i <= livro->Itens()->Count(); ++i) {
        auto tipo = livro->Itens()->ItemAs<dtoDetInventario>(rt::Variant(std::to_string(i)));
        ASSERT_TRUE(tipo && tipo->linhas);
        EXPECT_FALSE(tipo->DescricaoTipo.empty()) << "kind \"" << tipo->tipo << "\" prints an empty box";
        while (!tipo->linhas->Proxima().IsEmpty()) ++itens;
    }
    EXPECT_EQ(itens, 3) << "the screws, the rice and the beans";
    EXPECT_NEAR(livro->QuantidadeIsenta + livro->QuantidadeTributado + livro->QuantidadeSubstituicao,
                livro->QuantidadeGeral, 0.00005);
    EXPECT_NEAR(livro->TotalIsento + livro->TotalTributado + livro->TotalSubstituicao, livro->TotalGeral, 0.00005);
    EXPECT_GT(livro->TotalGeral, 0);
}

// The seal lookup opened from the main window over the example store: the
// technician's two seals linked, the third free; its picture is kept.
TEST_F(RetaguardaQtJanelaTest, SealLookupFromTheMainWindowListsTheExampleSeals) {
    ui::Form* tela = AbrePelaJanela(*janela, telas, "Lacres", "Consulta lacre");
    ASSERT_NE(tela, nullptr);
    ui::user::ClickButton(Controle<ui::Toolbar>(*tela, "Toolbar1"), "Pesquisar");
    telas.ProcessEvents();
    auto& grade = Controle<ui::Grid>(*tela, "gradeLacre");
    ASSERT_EQ(grade.DataRowCount(), 3);
    const int vinculado = grade.ColumnIndex("Vinculado");
    EXPECT_EQ(grade.CellText(grade.RowBase(), vinculado), "Sim");
    EXPECT_EQ(grade.CellText(grade.RowBase() + 2, vinculado), "Não");
    EXPECT_EQ(grade.CellText(grade.RowBase(), grade.ColumnIndex("NomeFuncionario")), "TECNICO EXEMPLO");

    GuardaFigura(*tela, "consulta_lacre.png");
    janela->Unload();
    telas.ProcessEvents();
}

// The order maintenance opened from the main window's movement section
// lists the example store's two orders.
TEST_F(RetaguardaQtJanelaTest, OrderMaintenanceFromTheMainWindowListsTheExampleOrders) {
    ui::Form* tela = AbrePelaJanela(*janela, telas, "Manutenção Pedidos de Compras", "Manutenção Pedidos de Compras");
    ASSERT_NE(tela, nullptr);
    ui::user::ChooseItem(Controle<ui::ComboBox>(*tela, "cbo_status"), "Todos");
    ui::user::ChooseItem(Controle<ui::ComboBox>(*tela, "cbo_campo"), "Nome Fornecedor");
    ui::user::Click(Controle<ui::CommandButton>(*tela, "cmdPEsquisar"));
    telas.ProcessEvents();
    auto& grade = Controle<ui::Grid>(*tela, "grdpedidos");
    ASSERT_EQ(grade.DataRowCount(), 2);
    EXPECT_EQ(grade.CellText(grade.RowBase(), 2), "Autorizado");
    EXPECT_EQ(grade.CellText(grade.RowBase(), 6), "120,00");
    EXPECT_EQ(grade.CellText(grade.RowBase(), 10), "");
    EXPECT_EQ(grade.CellText(grade.RowBase() + 1, 2), "Aberto");
    EXPECT_EQ(grade.CellText(grade.RowBase() + 1, 5), "DISTRIBUIDORA ACO FORTE LTDA");
    EXPECT_EQ(grade.CellText(grade.RowBase() + 1, 6), "960,00");
}

// The TEF manager lookup opened from the main window; its picture is kept.
TEST_F(RetaguardaQtJanelaTest, TefManagerLookupFromTheMainWindow) {
    ui::Form* tela = AbrePelaJanela(*janela, telas, "Gerenciadores TEF", "Consulta Gerenciador TEF");
    ASSERT_NE(tela, nullptr);
    GuardaFigura(*tela, "consulta_gerenciador_tef.png");
}

// The product release screen opened from the main window finds the example
// products, the inactive one too.
TEST_F(RetaguardaQtJanelaTest, ProductReleaseScreenFromTheMainWindowListsTheExampleProducts) {
    ui::Form* tela = AbrePelaJanela(*janela, telas, "Liberações/Bloqueios de Produtos", "Liberações/Bloqueios de Produtos");
    ASSERT_NE(tela, nullptr);
    ui::user::Type(Controle<ui::TextBox>(*tela, "txt_condicao"), "KG");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    telas.ProcessEvents();
    EXPECT_EQ(Controle<ui::Grid>(*tela, "grdOutlook").DataRowCount(), 3);
    tela->Unload();
}

// The presentation-group placement opened from the main window shows the
// example rice in its group of boxes and bundles, with their factors.
TEST_F(RetaguardaQtJanelaTest, PresentationGroupScreenFromTheMainWindowShowsThePlacedRice) {
    ui::Form* tela = AbrePelaJanela(*janela, telas, "Grupo de apresentação produto", "Grupo de apresentação produto");
    ASSERT_NE(tela, nullptr);
    ui::user::Type(Controle<ui::TextBox>(*tela, "utxtCodigoProduto"), "000001");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    telas.ProcessEvents();
    EXPECT_EQ(Controle<ui::TextBox>(*tela, "utxt_NomeGrupoApresentacao").Text(), "CAIXAS E FARDOS");
    auto& grade = Controle<ui::Grid>(*tela, "uGradeUnidades");
    ASSERT_EQ(grade.DataRowCount(), 2);
    EXPECT_EQ(grade.CellText(grade.RowBase(), 3), "CX");
    EXPECT_EQ(grade.CellText(grade.RowBase() + 1, 4), "30,0000000");
    tela->Unload();
}

// The incoming-invoice report opened from the main window's report section
// prints the example entry of December and the return beside it.
TEST_F(RetaguardaQtJanelaTest, IncomingInvoiceReportFromTheMainWindowPrintsTheExampleEntryAndReturn) {
    ui::Form* tela = AbrePelaJanela(*janela, telas, "Relatório Nota Fiscal Entrada", "Relatório Nota Fiscal Entrada");
    ASSERT_NE(tela, nullptr);
    Controle<ui::DatePicker>(*tela, "udpDataInicio").SetValue(rt::Variant(rt::DateSerial(2026, 12, 1)));
    Controle<ui::DatePicker>(*tela, "udpDataFinal").SetValue(rt::Variant(rt::DateSerial(2026, 12, 31)));
    ui::user::Click(Controle<ui::CommandButton>(*tela, "ubtImprimir"));
    telas.ProcessEvents();
    rpt::Viewer* previa = nullptr;
    for (ui::Form* f : ui::OpenForms())
        if (auto* v = dynamic_cast<rpt::Viewer*>(f)) previa = v;
    ASSERT_NE(previa, nullptr);
    const rpt::Page p = previa->Doc().Page(0);
    EXPECT_EQ(p.Texts("NumeroNF"), (std::vector<std::string>{"5501", "503"}));
    EXPECT_EQ(p.Texts("NomeAgrupador"), std::vector<std::string>{"DISTRIBUIDORA ACO FORTE LTDA"});
    EXPECT_EQ(respostas->Boxes().size(), 1u);  // the main window's notice alone
}

}  // namespace

namespace {

// Where a window opens: inside the screen, centred on the one it is
// centred on unless that would put it off the screen.
void EsperaCentrada(QWidget* janela, QWidget* sobre) {
    ASSERT_NE(janela, nullptr);
    ASSERT_NE(sobre, nullptr);
    const QRect area = janela->screen()->availableGeometry();
    const QRect quadro = janela->frameGeometry();
    // One larger than the screen opens at its top left corner.
    if (quadro.width() > area.width() || quadro.height() > area.height()) {
        EXPECT_TRUE(quadro.left() == area.left() || quadro.top() == area.top());
        EXPECT_TRUE(area.contains(quadro.topLeft()));
        return;
    }
    EXPECT_TRUE(area.contains(quadro)) << quadro.x() << "," << quadro.y() << " " << quadro.width() << "x"
                                       << quadro.height() << " in " << area.width() << "x" << area.height();
    const QPoint centro = sobre->frameGeometry().center();
    const QRect desejado(centro - janela->rect().center(), janela->frameGeometry().size());
    if (area.contains(desejado)) EXPECT_LE((janela->frameGeometry().center() - centro).manhattanLength(), 2);
}

// The first day on the sample store: the administrator holds the brands
// screen's right and saves a brand in the modal screen, which opens over
// the main window; the supplier screen opens over it too.
TEST_F(RetaguardaQtJanelaTest, TheSampleUserSavesABrandAndWindowsOpenOverTheMainWindow) {
    QWidget* principal = uiqt::WindowOf(*janela);
    bool vista = false;
    // Run inside the modal screen's own loop; unloading it ends the loop.
    QTimer::singleShot(0, [&] {
        ui::Form* tela = ui::FindOpenForm("Cadastro de Marcas");
        if (!tela || !tela->IsLoaded()) return;
        vista = true;
        EsperaCentrada(uiqt::WindowOf(*tela), principal);
        ui::user::Click(Controle<ui::CommandButton>(*tela, "ubInserir"));
        ui::user::Type(Controle<ui::TextBox>(*tela, "utxtDescricao"), "primeiro dia");
        respostas->ExpectMsgBox();
        ui::user::Click(Controle<ui::CommandButton>(*tela, "ubSalvar"));
        EXPECT_EQ(respostas->LastBox().prompt, "Registro inserido com Sucesso!");
        tela->Unload();
    });
    respostas->Clear();
    ui::user::Click(*janela->Botao("Cadastro de Marcas"));
    telas.ProcessEvents();
    EXPECT_TRUE(vista);
    EXPECT_EQ(Linhas("SELECT inativo FROM tb_marca WHERE descricao = 'PRIMEIRO DIA'"), "0");
    // No box but the save's: no refusal of the right.
    EXPECT_EQ(respostas->Boxes().size(), 1u);

    ui::Form* fornecedores = AbrePelaJanela(*janela, telas, "Cadastro de Fornecedores", "Cadastro de Fornecedores");
    ASSERT_NE(fornecedores, nullptr);
    EsperaCentrada(uiqt::WindowOf(*fornecedores), principal);
    fornecedores->Unload();
}

// The box over the sections keeps the entries whose caption holds the typed
// text, accents and case ignored; a section left empty goes; the entries
// left move up, with no gap; Enter opens the first.
TEST_F(RetaguardaQtJanelaTest, TheFilterBoxNarrowsTheEntriesAndEnterOpensTheFirst) {
    auto visiveis = [&] {
        std::string r;
        for (ui::CommandButton* b : janela->Entradas())
            if (b->Visible()) r += (r.empty() ? "" : "|") + b->Caption();
        return r;
    };
    const size_t todas = janela->Entradas().size();
    struct Caso {
        const char* digitado;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"analise de produtos", "Análise de produtos para compra"},
                          Caso{"ANÁLISE DE PRODUTOS", "Análise de produtos para compra"},
                          Caso{"  marcas ", "Cadastro de Marcas"},
                          Caso{"pais", "Cadastro de País"},
                          Caso{"central de rel", "Central de Relatórios"},
                          Caso{"xyzw", ""}}) {
        SCOPED_TRACE(c.digitado);
        ui::user::Type(janela->txtFiltro, c.digitado);
        telas.ProcessEvents();
        EXPECT_EQ(visiveis(), c.esperado);
        janela->txtFiltro.SetText("");
    }
    telas.ProcessEvents();
    size_t mostradas = 0;
    for (ui::CommandButton* b : janela->Entradas()) mostradas += b->Visible() ? 1 : 0;
    EXPECT_EQ(mostradas, todas);
    EXPECT_TRUE(janela->fraCadastros.Visible());

    ui::user::Type(janela->txtFiltro, "endereco de estoque");
    telas.ProcessEvents();
    EXPECT_FALSE(janela->fraRelatorios.Visible());
    EXPECT_TRUE(janela->fraCadastros.Visible());
    EXPECT_TRUE(janela->fraMovimentos.Visible());
    // The one registration left stands in the section's first row.
    ui::CommandButton* cadastro = janela->Botao("Cadastro Endereço de estoque");
    ASSERT_NE(cadastro, nullptr);
    EXPECT_LT(uiqt::WidgetOf(*cadastro)->y(), 40);

    janela->txtFiltro.SetText("");
    ui::user::Type(janela->txtFiltro, "cadastro de fornecedores");
    ui::user::Keystroke(*janela, ui::vbKeyReturn);
    telas.ProcessEvents();
    ui::Form* fornecedores = ui::FindOpenForm("Cadastro de Fornecedores");
    ASSERT_NE(fornecedores, nullptr);
    fornecedores->Unload();
}

// The main window on a screen smaller than its hundred entries (the
// off-screen one, 800 x 600) stays inside the screen: what it cannot show
// at once scrolls, its scroll bars whole inside the window, and the last
// entry is reached; the search box is never scrolled away with the entries.
TEST_F(RetaguardaQtJanelaTest, TheMainWindowFitsTheScreenAndScrollsToItsLastEntry) {
    QWidget* principal = uiqt::WindowOf(*janela);
    ASSERT_NE(principal, nullptr);
    const QRect area = principal->screen()->availableGeometry();
    const QRect quadro = principal->frameGeometry();
    EXPECT_TRUE(area.contains(quadro)) << quadro.width() << "x" << quadro.height() << " at " << quadro.x() << ","
                                       << quadro.y() << " in " << area.width() << "x" << area.height();
    auto* rolagem = principal->findChild<QScrollArea*>();
    ASSERT_NE(rolagem, nullptr);
    bool algumaBarra = false;
    for (QScrollBar* barra : {rolagem->horizontalScrollBar(), rolagem->verticalScrollBar()}) {
        if (!barra->isVisible()) continue;
        algumaBarra = true;
        const QRect onde(barra->mapTo(principal, QPoint(0, 0)), barra->size());
        EXPECT_TRUE(principal->rect().contains(onde)) << onde.x() << "," << onde.y() << " " << onde.width() << "x"
                                                      << onde.height();
    }
    EXPECT_TRUE(algumaBarra) << "the entries are larger than this screen";
    // The entries wrap within the window's width: only the upright bar, no
    // strip of a level one at the bottom edge.
    EXPECT_FALSE(rolagem->horizontalScrollBar()->isVisible());
    EXPECT_LE(rolagem->widget()->width(), rolagem->viewport()->width());
    GuardaFigura(*janela, "janela_principal.png");
    // Typing in "Procurar:" narrows the entries without the window growing
    // wider at each letter, nor a level bar showing.
    const int largura = principal->width();
    for (const char* letra : {"c", "o", "n", "s"}) {
        ui::user::Type(janela->txtFiltro, letra);
        telas.ProcessEvents();
        EXPECT_EQ(principal->width(), largura) << janela->txtFiltro.Text();
        EXPECT_FALSE(rolagem->horizontalScrollBar()->isVisible()) << janela->txtFiltro.Text();
    }
    EXPECT_EQ(janela->txtFiltro.Text(), "cons");
    janela->txtFiltro.SetText("");
    telas.ProcessEvents();
    QWidget* ultima = uiqt::WidgetOf(*janela->Entradas().back());
    ASSERT_NE(ultima, nullptr);
    rolagem->ensureWidgetVisible(ultima);
    const QRect vista(ultima->mapTo(rolagem->viewport(), QPoint(0, 0)), ultima->size());
    EXPECT_TRUE(rolagem->viewport()->rect().contains(vista));
    // In a window made small and scrolled to its last entry, down and right,
    // "Procurar:" and its box still stand whole in it, above the scrolled
    // entries, and the box still narrows them. Made as small as anything may
    // ask, narrower than the box's right edge, the window keeps its heading
    // whole (nothing scrolls it back) and the entries still scroll under it.
    for (QSize pedido : {QSize(520, 360), QSize(200, 120), QSize(1, 1)}) {
        SCOPED_TRACE(std::to_string(pedido.width()) + "x" + std::to_string(pedido.height()));
        principal->resize(pedido);
        telas.ProcessEvents();
        ASSERT_TRUE(rolagem->verticalScrollBar()->isVisible());
        rolagem->ensureWidgetVisible(ultima);
        telas.ProcessEvents();
        ASSERT_GT(rolagem->verticalScrollBar()->value(), 0);
        const QRect entradas(rolagem->mapTo(principal, QPoint(0, 0)), rolagem->size());
        EXPECT_TRUE(principal->rect().contains(entradas));
        for (ui::Control* c : std::initializer_list<ui::Control*>{&janela->lblFiltro, &janela->txtFiltro}) {
            SCOPED_TRACE(c->Name());
            QWidget* w = uiqt::WidgetOf(*c);
            ASSERT_NE(w, nullptr);
            const QRect onde(w->mapTo(principal, QPoint(0, 0)), w->size());
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(principal->rect().contains(onde))
                << onde.x() << "," << onde.y() << " " << onde.width() << "x" << onde.height() << " in "
                << principal->width() << "x" << principal->height();
            EXPECT_FALSE(onde.intersects(entradas)) << onde.y() << " within the entries from " << entradas.y();
        }
        if (pedido == QSize(520, 360)) GuardaFigura(*janela, "janela_principal_rolada.png");
        if (pedido == QSize(1, 1)) GuardaFigura(*janela, "janela_principal_minima.png");
    }
    ui::user::Type(janela->txtFiltro, "endereco de estoque");
    telas.ProcessEvents();
    EXPECT_FALSE(janela->Entradas().back()->Visible());
}

// A double click on a lookup's row in the real window picks it, as Enter
// does: the product lookup opened to pick over the sample store.
TEST_F(RetaguardaQtJanelaTest, ADoubleClickInTheRealWindowPicksTheLookupsRow) {
    auto display = host::CrieDisplayCadastros();
    ASSERT_TRUE(display);
    bool vista = false;
    // Run inside the modal lookup's own loop.
    QTimer::singleShot(0, [&] {
        ui::Form* tela = ui::FindOpenForm("Consulta Produtos");
        if (!tela || !tela->IsLoaded()) return;
        vista = true;
        ui::user::ChooseItem(Controle<ui::ComboBox>(*tela, "cbo_campo"), "Descrição");
        ui::user::ChooseItem(Controle<ui::ComboBox>(*tela, "cbo_criterio"), "contém");
        ui::user::Type(Controle<ui::TextBox>(*tela, "txt_condicao"), "feijao");
        ui::user::Keystroke(*tela, ui::vbKeyReturn);
        telas.ProcessEvents();
        auto* tabela = uiqt::WidgetOf(Controle<ui::Grid>(*tela, "grdOutlook"))->findChild<QTableView*>();
        if (!tabela) tabela = qobject_cast<QTableView*>(uiqt::WidgetOf(Controle<ui::Grid>(*tela, "grdOutlook")));
        ASSERT_NE(tabela, nullptr);
        ASSERT_GT(tabela->model()->rowCount(), 0);
        const QPoint celula = tabela->visualRect(tabela->model()->index(0, 2)).center();
        QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, celula);
        QTest::mouseDClick(tabela->viewport(), Qt::LeftButton, {}, celula);
        telas.ProcessEvents();
        if (tela->IsLoaded()) {
            ADD_FAILURE() << "the double click left the lookup open";
            tela->Unload();
        }
    });
    auto produto = std::make_shared<cDPProduto>();
    EXPECT_TRUE(display->ConsultaProdutos(false, produto, false, ""));
    EXPECT_TRUE(vista);
    ASSERT_TRUE(produto);
    EXPECT_EQ(produto->Codigo, "000002");
    EXPECT_EQ(produto->Descricao, "FEIJAO CARIOCA 1KG");
}

// The purchase analysis's search over the sample store finds its three
// products: each has a cost and the taxed registration the search joins.
TEST_F(RetaguardaQtTest, ThePurchaseAnalysisFindsTheSampleProducts) {
    ASSERT_TRUE(SessaoPreparada());
    auto mapa = cCrdCadastros().CrieMapProduto();
    ASSERT_TRUE(mapa);
    auto pedido = std::make_shared<dtoTelaAnaliseCompras>();
    pedido->DPMovimentacao()->Empresa()->Codigo = 1;
    pedido->Condicao = cColecaoMetaDados::CondicaoFixa("PD.codigo", cCondicao::Operador::Diferente,
                                                       cCondicao::Comparacao::Texto, "");
    ASSERT_TRUE(mapa->MontaConsultaAnaliseCompras(pedido));
    std::string codigos;
    for (int32_t i = 1; i <= pedido->Produtos()->Count(); ++i) {
        auto p = pedido->Produtos()->ItemAs<cDPProduto>(rt::Variant(i));
        codigos += p->Codigo + ":" + rt::Format(rt::Variant(p->PrecoCusto), "0.00") + "|";
    }
    EXPECT_EQ(codigos, "1001:0,45|000001:18,90|000002:7,80|");
}

// The sample store and its first client stand in the sample city, as the
// registration screens store them (the city's code and, for a client, its
// name and state beside it): the production order of the sample kit names
// the client's city and state and the store's city in its address line.
TEST_F(RetaguardaQtTest, TheSampleProductionOrderNamesTheClientsAndTheStoresCity) {
    ASSERT_TRUE(SessaoPreparada());
    auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
    ASSERT_TRUE(utilitarios);
    auto empresa = utilitarios->CarregaDominioProblemaEmpresa();
    ASSERT_TRUE(empresa);
    EXPECT_EQ(empresa->NomeCidade, "SAO PAULO");
    auto mapa = cCrdRelatorios().CrieMapRelatoriosPedidosProducao();
    ASSERT_TRUE(mapa);
    std::string pedido = "57", tipo = "I";
    rt::Date dia = rt::Today();
    int32_t produto = 3001, cliente = 1;
    auto expedicao = mapa->ObterRelatorioControleExpedicao(pedido, dia, empresa, produto, cliente, tipo);
    ASSERT_TRUE(expedicao);
    EXPECT_EQ(expedicao->Cliente()->CidadeCliente, "SAO PAULO");
    EXPECT_EQ(expedicao->Cliente()->UFCliente, "SP");
    EXPECT_EQ(expedicao->Empresa()->EnderecoEmpresa, "RUA DAS PALMEIRAS - 100, CENTRO, SAO PAULO - SP");
}

}  // namespace

namespace {

// Every box answered with its first button and recorded; the product code
// the stock dialogs of "Movimentos" ask for given as the sample screw's (it
// has stock addresses, secondary units and bar codes); every other input box
// cancelled, as every file dialog.
class RespondeAbertura : public dlg::DialogService {
public:
    int MessageBox(const dlg::MessageBoxRequest& r) override {
        caixas.push_back(r.prompt);
        return dlg::AnswersOf(r.ButtonSet()).front();
    }
    std::optional<std::string> InputBox(const dlg::InputBoxRequest& r) override {
        if (r.prompt == "Informe o código do produto:") return std::string("1001");
        return std::nullopt;
    }
    std::vector<std::string> caixas;
};
class CancelaArquivos : public dlg::FileDialogService {
public:
    std::optional<dlg::FileDialogAnswer> ShowFileDialog(const dlg::FileDialogRequest&) override {
        return std::nullopt;
    }
};

// The picture's name of an entry: its caption in lower case, letters and
// digits only ("Relatório Pis/Cofins" is "relatorio_pis_cofins").
std::string NomeDaFigura(const std::string& legenda) {
    std::string nome;
    for (char c : host::frm_principal::FormaDoFiltro(legenda)) {
        const bool letra = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (letra)
            nome += c;
        else if (!nome.empty() && nome.back() != '_')
            nome += '_';
    }
    while (!nome.empty() && nome.back() == '_') nome.pop_back();
    return nome;
}

// Opens a screen by `abre` and keeps a picture of the last window it shows
// (taken inside the screen's own loop when it is modal); then closes what
// it opened. False when it showed no window.
bool FotografaAbertura(uiqt::test::PicturePlatform& telas, const std::filesystem::path& figura,
                       const std::function<void()>& abre) {
    const auto lista = ui::OpenForms();
    const std::set<ui::Form*> antes(lista.begin(), lista.end());
    auto novas = [&] {
        std::vector<ui::Form*> v;
        for (ui::Form* f : ui::OpenForms())
            if (!antes.count(f)) v.push_back(f);
        return v;
    };
    auto fecha = [&] {
        for (int volta = 0; volta < 3; ++volta) {
            auto v = novas();
            for (auto it = v.rbegin(); it != v.rend(); ++it)
                if (!(*it)->Unload()) (*it)->Hide();
        }
    };
    bool feita = false, aberta = true;
    int voltas = 0;
    std::function<void()> tenta = [&] {
        if (feita || !aberta) return;
        telas.ProcessEvents();
        auto v = novas();
        for (auto it = v.rbegin(); it != v.rend() && !feita; ++it)
            if ((*it)->Visible() && uiqt::WindowOf(**it)) {
                std::filesystem::remove(figura);
                feita = uiqt::SaveFormPicture(**it, figura);
                // A preview's pages are checked as any page written.
                if (auto* previa = dynamic_cast<rpt::Viewer*>(*it))
                    for (const std::string& corte : reportqt::TextsCut(previa->Doc()))
                        ADD_FAILURE() << "texto cortado na prévia " << figura.filename().string() << ", " << corte;
            }
        // A modal screen's loop ends when it goes; one that never shows ends
        // after about two seconds.
        if (feita || ++voltas > 200) {
            fecha();
            return;
        }
        QTimer::singleShot(10, tenta);
    };
    QTimer::singleShot(0, tenta);
    abre();
    telas.ProcessEvents();
    if (!feita) tenta();
    aberta = false;
    fecha();
    telas.ProcessEvents();
    return feita && std::filesystem::exists(figura);
}

}  // namespace

// Every screen the main window opens and every family of the report centre,
// opened from there on the sample store in real windows: each one's picture
// is kept as screenshots/janela_<entry>.png (central_<family>.png), each
// tab page beside it, with its captions and layout checked (nothing cut,
// covered, on a border, clipped, no blank button); an entry that showed no
// window is named.
TEST_F(RetaguardaQtTest, EveryEntryOfTheMainWindowOpensAPictureWithItsCaptionsWhole) {
    ASSERT_TRUE(SessaoPreparada());
    auto respostas = std::make_shared<RespondeAbertura>();
    dlg::ScopedService escopoCaixas(respostas);
    dlg::ScopedFileDialogService escopoArquivos(std::make_shared<CancelaArquivos>());
    const auto pasta = std::filesystem::path(std::getenv("PROJECT_BINARY_DIR")) / "screenshots";
    uiqt::test::PicturePlatform telas;
    auto janela = ui::New<host::frm_principal>(host::CrieDisplayCadastros());
    janela->Show();
    telas.ProcessEvents();

    std::vector<std::string> semFigura;
    for (ui::CommandButton* b : janela->Entradas()) {
        if (b == &janela->cmdCentralRelatorios) continue;
        SCOPED_TRACE(b->Caption());
        const size_t caixas = respostas->caixas.size();
        if (!FotografaAbertura(telas, pasta / ("janela_" + NomeDaFigura(b->Caption()) + ".png"),
                               [b] { ui::user::Click(*b); })) {
            std::string ditas;
            for (size_t i = caixas; i < respostas->caixas.size(); ++i) ditas += " \"" + respostas->caixas[i] + "\"";
            semFigura.push_back(b->Caption() + (ditas.empty() ? "" : ", que disse" + ditas));
        }
    }

    ui::Form* central = AbreCentralRelatorios(*janela);
    ASSERT_NE(central, nullptr);
    telas.ProcessEvents();
    const auto familias = FamiliasDaCentral(*central);
    EXPECT_FALSE(familias.empty());
    for (ui::CommandButton* b : familias) {
        SCOPED_TRACE(b->Name());
        if (!FotografaAbertura(telas, pasta / ("central_" + NomeDaFigura(b->Name()) + ".png"),
                               [b] { ui::user::Click(*b); }))
            semFigura.push_back("Central de Relatórios - " + b->Name());
    }
    central->Unload();
    janela->Unload();
    telas.ProcessEvents();

    std::string faltam;
    for (const auto& n : semFigura) faltam += "\n  " + n;
    EXPECT_TRUE(semFigura.empty()) << "entradas sem figura:" << faltam;
}

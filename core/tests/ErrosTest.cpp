// The error sink, the standard boxes and the debug log.
#include <core/testing/PersistenciaTest.h>

#include <core/ErroValorDigitado.h>
#include <core/ICapturaTela.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cGerenteLog.h>

#include <dlg/ScriptedDialogs.h>
#include <rt/Date.h>

#include <fstream>
#include <sstream>

namespace {

class Erros : public PersistenciaTest {
protected:
    void SetUp() override {
        PersistenciaTest::SetUp();
        captura = std::make_shared<cCapturaTelaGravadora>();
        DefineCapturaTela(captura);
        rt::Err().Clear();
    }
    void TearDown() override {
        DefineCapturaTela(nullptr);
        PersistenciaTest::TearDown();
    }

    std::shared_ptr<cCapturaTelaGravadora> captura;
    rt::ScopedClock relogio{rt::DateFromParts(2024, 1, 31, 9, 8, 7)};
};

struct CasoConhecido {
    int32_t numero;
    const char* descricao;
    int icone;
    const char* texto;
};

class ErrosConhecidos : public Erros, public ::testing::WithParamInterface<CasoConhecido> {};

TEST_P(ErrosConhecidos, MostramSoOTextoFixo) {
    const auto& c = GetParam();
    caixas->ExpectMsgBox(dlg::vbOK);
    EXPECT_EQ(cErros().ValidaErros(rt::Error(c.numero, c.descricao), "cTeste - Conhecido"), c.numero);
    auto boxes = caixas->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, c.texto);
    EXPECT_EQ(boxes[0].title, "Atenção!");
    EXPECT_EQ(boxes[0].Icon(), c.icone);
    EXPECT_TRUE(captura->Arquivos.empty());
    EXPECT_EQ(Linhas("loginconsistencia"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, ErrosConhecidos,
    ::testing::Values(
        CasoConhecido{7, "", 64,
                      "Não há memória suficiente para executar o sistema.\r\n\r\n"
                      "Por favor, feche alguns aplicativos para poder executar."},
        CasoConhecido{482, "", 64,
                      "Há um problema de conexão com a impressora.\r\n\r\n"
                      "Por Favor, verifique se a impressora está conectada e ligada."},
        CasoConhecido{32757, "", 64,
                      "Há um problema de conexão com a impressora.\r\n\r\n"
                      "Por Favor, verifique se a impressora está conectada e ligada."},
        CasoConhecido{484, "", 64,
                      "Não existe uma impressora definida no Windows.\r\n\r\n"
                      "Por Favor, verifique se a impressora está conectada e ligada."},
        CasoConhecido{28663, "", 64,
                      "Não existe uma impressora padrão definida no Windows.\r\n\r\n"
                      "Por favor, verifique as configurações de impressora."},
        CasoConhecido{3051, "", 16,
                      "O sistema tentou abrir um banco de dados que está sendo usado em modo exclusivo por outro "
                      "usuário ou você não tem permissão para acessar esse banco ou a pasta onde ele está !\r\n"
                      "Favor entre em contato com o administrador do sistema !"},
        CasoConhecido{3144, "", 64,
                      "O sistema não está conseguindo atualizar/gravar os dados.\r\n\r\n"
                      "Por favor, entre em contato com administrador do sistema para que ele possa verificar as "
                      "suas configurações do sistema ou entre em contato com o suporte."},
        CasoConhecido{75, "c:\\x.txt", 64,
                      "O sistema não está conseguindo gravar\\acessar o arquivo: c:\\x.txt\r\n\r\n"
                      "Por favor, entre em contato com administrador da rede para que ele possa verificar as "
                      "suas permissões na pasta deste arquivo."},
        // a value the user typed: only its description, no support report
        CasoConhecido{kErroValorDigitado, "Informe a data para a pesquisa por \"Emissão\" (dd/mm/aaaa).", 48,
                      "Informe a data para a pesquisa por \"Emissão\" (dd/mm/aaaa)."}));

TEST_F(Erros, ConexaoPerdidaNaoMostraNada) {
    for (const char* d : {"x COULD NOT ESTABLISH CONNECTION y", "Could not send Query(connection dead)",
                          "ela está fechada ou é inválida neste contexto", "ELA ESTÁ FECHADA OU É INVÁLIDA NESTE CONTEXTO",
                          "could not send query to backend"}) {
        EXPECT_EQ(cErros().ValidaErros(rt::Error(-2147467259, d), "cTeste - Perdida"), -2147467259);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_TRUE(captura->Arquivos.empty());
    EXPECT_EQ(Linhas("loginconsistencia"), 0);
}

TEST_F(Erros, RelatorioCompletoGravaALinhaDoErro) {
    const std::string origem = "cMapComOrigemMuitoComprida - ProcedimentoDeNomeLongoDemaisXY";  // 60
    ASSERT_EQ(origem.size(), 60u);
    caixas->ExpectInputBox("  Apertei o botão 'Processar'  ");
    const rt::Error erro(5, "  Chamada inválida  ", "Jarnel");
    EXPECT_EQ(cErros().ValidaErros(erro, origem), 5);

    const auto caixa = caixas->LastBox();
    EXPECT_EQ(caixa.kind, dlg::ScriptedDialogs::Kind::Input);
    EXPECT_EQ(caixa.title, "Suporte Técnico");
    EXPECT_EQ(caixa.prompt, cErros::TextoRelatorio(5, "  Chamada inválida  ", origem));
    EXPECT_EQ(caixa.prompt.rfind("Alerta: 5\r\nDescrição: Chamada inválida\r\nOrigem: " + origem + "\r\n\r\n\r\n", 0),
              0u);
    EXPECT_EQ(captura->Arquivos, std::vector<std::filesystem::path>{pasta / "imagensErros" / "Erro5.jpg"});

    auto linhas = Db().Query(
        "SELECT logi_empresa::text, logi_numerro::text, logi_origem, logi_usrcad, logi_datacad, logi_descr,"
        " logi_atividade, logi_objeto, logi_nomepc <> '', logi_sistemaop FROM loginconsistencia");
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0][0], "3");
    EXPECT_EQ(linhas[0][1], "5");
    EXPECT_EQ(linhas[0][2], origem.substr(0, 50));
    EXPECT_EQ(linhas[0][3], "TESTE");
    EXPECT_EQ(linhas[0][4], "01/31/2024 09:08:07");
    EXPECT_EQ(linhas[0][5], "Chamada inválida");
    EXPECT_EQ(linhas[0][6], "Apertei o botão 'Processar'");
    EXPECT_EQ(linhas[0][7], "Jarnel");
    EXPECT_EQ(linhas[0][8], "t");
    EXPECT_NE(linhas[0][9].value_or(""), "");
}

TEST_F(Erros, RespostaNullEhGuardadaComoTexto) {
    caixas->ExpectInputBox("Null");
    cErros().ValidaErros(rt::Error(5, "Null"), "Null");
    EXPECT_EQ(Valor("SELECT logi_atividade || '|' || logi_descr || '|' || logi_origem FROM loginconsistencia"),
              "Null|Null|Null");
}

TEST_F(Erros, AlteracaoConcorrenteMostraACaixaEDepoisORelatorio) {
    for (int32_t numero : {6160, -2147217864, -2147217885}) {
        caixas->Clear();
        caixas->ExpectMsgBox(dlg::vbOK).ExpectInputBox("");
        cErros().ValidaErros(rt::Error(numero, "conflito"), "cTeste - Concorrente");
        auto boxes = caixas->Boxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].prompt,
                  "O Registro selecionado foi alterado por um outro processo! ou por outro usuário.\r\n\r\n"
                  "Por Favor, atualize os dados da tela e tente alterar o registro novamente !");
        EXPECT_EQ(boxes[1].title, "Suporte Técnico");
    }
    EXPECT_EQ(Linhas("loginconsistencia"), 3);
}

TEST_F(Erros, Erro55RelataComoQualquerOutro) {
    caixas->ExpectInputBox("");
    cErros().ValidaErros(rt::Error(55), "cTeste - Arquivo");
    EXPECT_EQ(Linhas("loginconsistencia"), 1);
}

// The row must survive the rollback that follows most failures, and a
// failure to write it must not report again (which would never end).
TEST_F(Erros, LinhaDoErroSobreviveAoRollbackEFalhaDelaNaoRelataDeNovo) {
    cGerentePersistencia g;
    g.BeginTrans();
    caixas->ExpectInputBox("");
    EXPECT_EQ(g.ExecutaNaoQuery("INSERT INTO tabela_que_nao_existe VALUES (1)"), 0);
    g.RollbackTrans();
    EXPECT_EQ(Linhas("loginconsistencia"), 1);

    Db().Exec("ALTER TABLE loginconsistencia RENAME TO loginconsistencia_fora");
    caixas->ExpectInputBox("");
    EXPECT_EQ(g.ExecutaNaoQuery("INSERT INTO tabela_que_nao_existe VALUES (1)"), 0);
    Db().Exec("ALTER TABLE loginconsistencia_fora RENAME TO loginconsistencia");
    EXPECT_EQ(caixas->Boxes().size(), 2u);
}

// A failure raised while the report itself runs (here by the screen
// capture) is not reported again.
TEST_F(Erros, RelatoDentroDoRelatoNaoSeRepete) {
    struct CapturaQueRelata : ICapturaTela {
        bool SalvaTela(const std::filesystem::path&) override {
            return cErros().ValidaErros(rt::Error(91, "dentro"), "cTeste - Captura") == 91;
        }
    };
    DefineCapturaTela(std::make_shared<CapturaQueRelata>());
    caixas->ExpectInputBox("");
    EXPECT_EQ(cErros().ValidaErros(rt::Error(5, "fora"), "cTeste - Fora"), 5);
    EXPECT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(Valor("SELECT logi_descr FROM loginconsistencia"), "fora");
}

TEST_F(Erros, ChaveUmVaziaGravaEmpresaZero) {
    prps.CompartilharItem("1", "");
    caixas->ExpectInputBox("");
    cErros().ValidaErros(rt::Error(5, "x"), "cTeste - Vazia");
    EXPECT_EQ(Valor("SELECT logi_empresa FROM loginconsistencia"), "0");
}

TEST_F(Erros, FalhaDaCapturaNaoParaORelatorio) {
    captura->falhar = true;
    caixas->ExpectInputBox("");
    cErros().ValidaErros(rt::Error(5, "x"), "cTeste - Captura");
    EXPECT_EQ(Linhas("loginconsistencia"), 1);
}

TEST_F(Erros, ProtegeChamadaDevolveONeutroERelataComAOrigem) {
    caixas->ExpectInputBox("").ExpectInputBox("");
    EXPECT_EQ(ProtegeChamada("cTeste - Corpo", -1, [] () -> int { rt::Raise(9); }), -1);
    EXPECT_NE(caixas->LastBox().prompt.find("Alerta: 9\r\n"), std::string::npos);
    EXPECT_EQ(ProtegeChamada("cTeste - Excecao", std::string("n"),
                             []() -> std::string { throw std::out_of_range("fora"); }),
              "n");
    EXPECT_NE(caixas->LastBox().prompt.find("Descrição: fora\r\nOrigem: cTeste - Excecao"), std::string::npos);
    EXPECT_EQ(Valor("SELECT string_agg(logi_numerro::text, ',' ORDER BY logi_codigo) FROM loginconsistencia"), "9,9");
}

TEST(ProtegeComCaixa, MostraACaixaDoProcedimentoEDevolveONeutro) {
    dlg::test::ScriptedDialogsGuard caixas;
    caixas->ExpectMsgBox(dlg::vbOK);
    EXPECT_EQ(ProtegeComCaixa("Inserir Registro", -1, []() -> int { rt::Raise(5, "sem tabela"); },
                              "Erro na Atualização do Registro\n"),
              -1);
    const auto b = caixas->LastBox();
    EXPECT_EQ(b.prompt, "Erro na Atualização do Registro\nsem tabela");
    EXPECT_EQ(b.title, "Inserir Registro");
    EXPECT_EQ(b.Icon(), dlg::vbCritical);
    EXPECT_EQ(ProtegeComCaixa("t", 0, [] { return 7; }), 7);
}

// A box a test did not script is no failure of the procedure: neither trap
// form reports it or hides it behind the neutral value.
TEST(ProtegeChamada, CaixaNaoRoteirizadaAtravessaAsDuasFormas) {
    auto caixas = std::make_shared<dlg::ScriptedDialogs>();
    dlg::ScopedService servico(caixas);
    caixas->SetFailureHandler([](const std::string&) {});
    const auto caixa = [] () -> int { return dlg::MsgBox("inesperada"); };
    EXPECT_THROW(ProtegeChamada("cTeste - Caixa", -1, caixa), dlg::UnscriptedDialog);
    EXPECT_THROW(ProtegeComCaixa("Caixa", -1, caixa), dlg::UnscriptedDialog);
    EXPECT_EQ(caixas->Boxes().size(), 2u);  // only the two unscripted ones: nothing was reported
}

TEST(Alerta, SoTresIconesSaoAceitos) {
    dlg::test::ScriptedDialogsGuard caixas;
    for (int icone : {16, 32, 48, 64, 0}) caixas->ExpectMsgBox(dlg::vbOK);
    for (int icone : {16, 32, 48, 64, 0}) cErros().Alerta("m", icone);
    std::vector<int> icones;
    for (const auto& b : caixas->Boxes()) {
        EXPECT_EQ(b.title, "Atenção!");
        EXPECT_EQ(b.ButtonSet(), dlg::vbOKOnly);
        icones.push_back(b.Icon());
    }
    EXPECT_EQ(icones, (std::vector<int>{16, 64, 48, 64, 64}));
}

struct CasoConfirma {
    int32_t botao;
    bool cancelar;
    int botoes;
    int padrao;
};

class Confirma : public ::testing::TestWithParam<CasoConfirma> {};

TEST_P(Confirma, BotaoPadraoValidado) {
    dlg::test::ScriptedDialogsGuard caixas;
    const auto& c = GetParam();
    caixas->ExpectMsgBox(c.cancelar ? dlg::vbCancel : dlg::vbNo);
    EXPECT_EQ(cErros().Confirma("Confirma?", c.botao, c.cancelar), c.cancelar ? dlg::vbCancel : dlg::vbNo);
    const auto b = caixas->LastBox();
    EXPECT_EQ(b.title, "Alerta!");
    EXPECT_EQ(b.Icon(), dlg::vbQuestion);
    EXPECT_EQ(b.ButtonSet(), c.botoes);
    EXPECT_EQ(b.DefaultButton(), c.padrao);
}

INSTANTIATE_TEST_SUITE_P(Padroes, Confirma,
                         ::testing::Values(CasoConfirma{512, true, dlg::vbYesNoCancel, 512},
                                           CasoConfirma{512, false, dlg::vbYesNo, 0},
                                           CasoConfirma{256, false, dlg::vbYesNo, 256},
                                           CasoConfirma{256, true, dlg::vbYesNoCancel, 256},
                                           CasoConfirma{7, true, dlg::vbYesNoCancel, 0}));

TEST_F(Erros, CriaLogAcrescentaNoArquivoDoDia) {
    std::filesystem::create_directories(pasta / "log");
    cGerenteLog log;
    std::string a = "primeira", b = "segunda";
    log.CriaLog(a);
    log.CriaLog(b);
    const auto arquivo = pasta / "log" / "DEBUG_31_01_2024.LOG";
    EXPECT_EQ(cGerenteLog::ArquivoDoDia(), arquivo);
    std::ifstream entrada(arquivo);
    std::stringstream conteudo;
    conteudo << entrada.rdbuf();
    EXPECT_EQ(conteudo.str(), "primeira\nsegunda\n");
}

TEST_F(Erros, CriaLogSemAPastaMostraAsDuasCaixas) {
    caixas->ExpectMsgBox(dlg::vbOK).ExpectMsgBox(dlg::vbOK);
    std::string linha = "perdida";
    cGerenteLog().CriaLog(linha);
    const auto boxes = caixas->Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, "Erro: CriaLogCupom");
    EXPECT_EQ(boxes[1].prompt, "Erro ao criar LOG TEF: perdida");
    EXPECT_EQ(boxes[1].Icon(), dlg::vbInformation);
}

TEST(PastaDoSistema, NomesRelativosDoWindowsFicamSobARaiz) {
    DefinePastaSistema("/raiz");
    EXPECT_EQ(CaminhoSistema("C:\\tarvo\\imagensErros\\Erro5.jpg"), "/raiz/imagensErros/Erro5.jpg");
    EXPECT_EQ(CaminhoSistema("log\\DEBUG_31_01_2024.LOG"), "/raiz/log/DEBUG_31_01_2024.LOG");
    EXPECT_EQ(CaminhoSistema("c:\\Tarvo\\Java\\"), "/raiz/Java/");
    DefinePastaSistema({});
}

} // namespace

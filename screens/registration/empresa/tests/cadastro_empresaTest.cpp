// The company screen driven as a user drives it, over the real company,
// city, parameter and audit tables: what showing a company puts on the
// screen, what a save keeps and writes, the delete's boxes, the field
// events, the revenue lookup through a stand-in bridge, and the audit rows
// of opening and closing.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <domain/cadastros/dtoConsultaCNPJReceita.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIMapCadEmpresas.h>
#include <screens/registration/consultas/consulta_empresa.h>
#include <screens/registration/empresa/cadastro_empresa.h>
#include <screens/registration/frame/cDisplayCadastros.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <dlg/FileDialogs.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Modo = cTelaCadastroTeclas::Modo;

// Test fixture that rebuilds the tables for each test and holds the helpers the tests share. The
// base fixture supplies the database, the scripted message boxes and modals, and the shared
// properties. A test opens the screen with Abre, queues the boxes it expects, acts through
// ui::user or straight on the controls, then compares the controls, Caixas() and the table rows.
// The expected texts rest on the rows seeded here, so a changed seed value changes the
// expectations too.
class cadastro_empresaTest : public TelasCadastroTest {
protected:
    // The base SetUp runs first because the seeding uses the shared properties and the database it
    // prepares. Company 3, user 5 and city 10 refer to one another across the inserts, so their
    // codes must stay in step.
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // Makes company 3 the logged-in one. The screen opens on it, and its rules about the send
        // switch and the replication frame compare the company shown with this code.
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{3});
        // Several tests read whole tables with no WHERE, such as the audit rows or the count of
        // companies, so rows left from before would break their exact comparisons.
        Db().Exec("DELETE FROM empresa_adicional; DELETE FROM empresas; DELETE FROM cadastro_cidades; "
                  "DELETE FROM dados_impressora; DELETE FROM log_senhas; DELETE FROM usuario;");
        // The code 5 comes back as codigo_usuario in the audit row, and access type 1 is what lets
        // the replication frame be visible when the screen opens.
        Db().Exec("INSERT INTO usuario (codigo, nome, senha, tipo_de_acesso, inativo, empresa) "
                  "VALUES (5, 'OPERADOR', 'x', 1, 0, 3)");
        Db().Exec("INSERT INTO dados_impressora (fk_empresa, busca_orcamento) VALUES (3, 1)");
        Db().Exec("INSERT INTO cadastro_cidades (codigo, cidade, estado, cep, codigo_municipio, codigo_pais, inativo) "
                  "VALUES (10, 'SAO PAULO', 'SP', '01001000', 3550308, 1058, 0)");
        // Company 3 has four different non-zero counters (quote 57, invoice 300, RPS 12, service
        // invoice 8) and two dates, so a save that reset or swapped any of them would show.
        // Company 4 starts with zero counters and null dates and is the one with envia_cadastros
        // set, which the send switch test reads. With 3 and 4 stored, the next new company gets
        // code 5, and the insertion tests count on that.
        Db().Exec("INSERT INTO empresas (codigo, nome, fantasia, bairro, logradouro, numero, estado, cep, cgc, "
                  "inscricao_estadual, inscricao_municipal, inscricao_junta, contato, telefone, fax, orcamento, "
                  "nota_fiscal, numeracao_rps, nota_servico, tipo_nfe, nota_fiscal_eletronica, cod_cidade, modelo, "
                  "serie, porta, super_simples, serie_nf_servico, modelo_nf_servico, verifica_estoque, backup, "
                  "central, sequencia_central, envia_cadastros, regime_especial_tributacao, opt_sn, inccult, email) "
                  "VALUES (3, 'LOJA TESTE LTDA', 'LOJA TESTE', 'CENTRO', 'RUA A', '10', 'SP', '01001000', "
                  "'11222333000181', '110042490114', '123', '456', 'JOSE', '011987654321', '01133334444', 57, 300, "
                  "12, 8, '1', '1', 10, 55, 1, 5432, 3, '1', 'NFS', '2026-01-05', '2026-12-01', 0, 0, 0, 6, 2, 2, "
                  "'loja@teste.com'), "
                  "(4, 'OUTRA LOJA LTDA', 'OUTRA', 'CENTRO', 'RUA B', '20', 'SP', '01001000', '11444777000161', "
                  "'110042490114', '1', '2', 'ANA', '1133334444', '1133334444', 0, 0, 0, 0, '1', '1', 10, 55, 1, 5432, "
                  "3, '1', 'NFS', NULL, NULL, 0, 0, 1, 1, 1, 1, '')");
        // Company 3 alone has this additional row. Its codes are what the opening test sees as
        // list texts, for example cod_incidencia_tributaria '2' as "2- Regime cumulativo".
        Db().Exec("INSERT INTO empresa_adicional (id_empresa, codigo_cnae, codigo_iest, cod_incidencia_tributaria, "
                  "cod_apropriacao_credito, atividade_empresa) VALUES (3, 4711302, 'IEST1', '2', '2', '05')");
    }
    // Closing the screen writes an audit row, so the forms go before the base fixture is torn
    // down. Releasing the default instance makes the next Abre start from a new screen; otherwise
    // state such as the hidden replication frame or the company shown would pass from one test to
    // the next.
    void TearDown() override {
        ui::CloseForms("Fenrow");
        ui::ReleaseDefaultInstance<cadastro_empresa>();
        TelasCadastroTest::TearDown();
    }

    // Opens the screen through the same display routine the application uses, then returns the
    // default instance that routine showed. The reference is good until TearDown releases the
    // instance.
    cadastro_empresa& Abre() {
        cDisplayCadastros().cadastroEmpresa();
        return ui::DefaultInstance<cadastro_empresa>();
    }

    // Joins the prompts of the boxes shown so far with "|", so one comparison checks their texts,
    // their number and their order. Boxes "A" then "B" give "A|B", and no box gives an empty
    // string. The list grows until caixas->Clear(), so a test with several steps clears it between
    // them.
    std::string Caixas() const {
        std::string r;
        for (const auto& b : caixas->Boxes()) r += (r.empty() ? "" : "|") + b.prompt;
        return r;
    }

    // A company every check of the controller accepts, as the store stores it.
    static std::shared_ptr<cDPEmpresas> Empresa(int32_t codigo) {
        // Built in memory and not read from the table, so the city name has to be given beside
        // code 10. The name FILIAL LTDA differs from both stored companies, and a test sets on top
        // only the fields it is about. Passing 3 or 4 decides whether the screen takes it for the
        // logged-in company or for another one.
        auto e = std::make_shared<cDPEmpresas>();
        e->Codigo = codigo;
        e->Nome = "FILIAL LTDA";
        e->Logradouro = "RUA C";
        e->Numero = "30";
        e->Bairro = "CENTRO";
        e->CodCidade = 10;
        e->NomeCidade = "SAO PAULO";
        e->Estado = "SP";
        e->CEP = "01001000";
        e->Cgc = "11222333000181";
        e->InscricaoEstadual = "110042490114";
        e->InscricaoMunicipal = "1";
        e->InscricaoJunta = "2";
        e->NotaFiscalEletronica = "1";
        e->TipoNFe = "1";
        e->TipoRegTributario = 3;
        e->Porta = 5432;
        return e;
    }

    // Types what a new company needs on the first page, from Inserir on.
    static void DigitaNova(cadastro_empresa& t) {
        // F2 has to be taken in viewing mode, and it clears the screen, so tests can call this
        // again after a refused save. Names are typed in lower case and the tests expect them back
        // in capitals. The other fields are set directly, the CNPJ as bare digits. The city name
        // is left out, since the save finds it from code 10.
        ui::user::PressKey(t, ui::vbKeyF2);
        ui::user::Type(t.txt_nome, "nova loja ltda");
        ui::user::Type(t.txtlogradouro, "rua nova");
        ui::user::Type(t.txtnumero, "99");
        ui::user::Type(t.txt_bairro, "centro");
        t.txt_cod_cidade.SetText("10");
        t.cbo_uf.SetText("SP");
        t.msk_cgc.SetText("11444777000161");
        t.txt_inscricao_estadual.SetText("110042490114");
        t.txt_insc_municipal.SetText("77");
        t.txt_insc_junta.SetText("88");
    }
};

// The company mapper's save only, to see the numbering switch the screen
// makes the controller hand over.
class SalvarGravado : public cIMapCadEmpresas {
public:
    // Records the two flags and reports success without writing anything. The parameters are
    // references to the caller's variables, so their values are copied at the time of the call.
    bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar, bool& bolNumeracaoBD) override {
        ++chamadas;
        alterar = bolAlterar;
        numeracao = bolNumeracaoBD;
        return true;
    }
    int chamadas = 0;
    // Each flag starts at the opposite of what the test expects, so the checks cannot pass on the
    // initial values when Salvar was never called.
    bool alterar = false, numeracao = true;
};

// The revenue registry's answer for the CNPJ asked.
class ConsultaReceita : public cIChamadorPontoNet {
public:
    // Keeps the CNPJ it was asked for and hands out whatever the test put in resposta, which is
    // null until then. The same object is returned each time, so a test can change its fields
    // between two clicks and the next lookup sees them.
    std::shared_ptr<dtoConsultaCNPJReceita> AbrirConsultaCNPJReceita(std::string& strCNPJ) override {
        pedido = strCNPJ;
        return resposta;
    }
    std::string pedido;
    std::shared_ptr<dtoConsultaCNPJReceita> resposta;
};

// Opening reads company 3 and leaves the screen in viewing mode: the first page is locked, Salvar
// is off and Alterar is on. Alterando() is already true here, because it tells that a stored
// company is on the screen and not that the user is editing.
TEST_F(cadastro_empresaTest, OpensOnTheLoggedCompanyViewingAndRecordsEntryAndExit) {
    auto& t = Abre();
    EXPECT_EQ(t.txt_codigo.Text(), "3");
    EXPECT_EQ(t.txt_nome.Text(), "LOJA TESTE LTDA");
    EXPECT_EQ(t.txt_cidade.Text(), "SAO PAULO");
    EXPECT_EQ(t.cbo_uf.Text(), "SP");
    EXPECT_EQ(t.msk_cgc.Text(), "11.222.333/0001-81");
    EXPECT_EQ(t.txtCnae.Text(), "4711302");
    EXPECT_EQ(t.txtIEST.Text(), "IEST1");
    EXPECT_EQ(t.cbo_incidenciatributaria.Text(), "2- Regime cumulativo");
    EXPECT_EQ(t.cbo_indicadorapropriacaocredito.Text(), "2-Método Rateio Proporcional");
    EXPECT_EQ(t.cbcRegimeTributario.Text(), "3 - Lucro Presumido");
    EXPECT_EQ(t.txt_loja.Text(), "0");  // the store number is never loaded
    EXPECT_EQ(t.OrcamentoAnterior(), 57);
    EXPECT_TRUE(t.Alterando());
    EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);
    EXPECT_FALSE(t.frm_dados.Enabled());
    EXPECT_FALSE(t.ubSalvar.Enabled());
    EXPECT_TRUE(t.ubAlterar.Enabled());
    EXPECT_TRUE(t.usbConsultaCNPJReceita.Visible());
    // Linhas puts commas between columns and "|" between rows, so this also proves that opening
    // wrote exactly one audit row.
    EXPECT_EQ(Linhas("SELECT historico, tela, codigo_usuario FROM log_senhas"),
              "Acesso a Tela de Empresa,Cadastro de Empresa,5");
    t.Unload();
    // Both rows can carry the same time, so the text is the second sort key and keeps the result
    // stable: "Acesso" sorts before "Sair".
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas ORDER BY hora, historico"),
              "Acesso a Tela de Empresa|Sair da Tela de Empresa");
}

TEST_F(cadastro_empresaTest, ShowingACompanyAsOneTable) {
    // The first five fields go into the company; the rest is what the controls must show for it.
    // Adding a case means giving both halves.
    struct Caso {
        const char* cgc;
        const char* telefone;
        const char* tipoNFe;
        int16_t regimeEspecial;
        const char* atividade;
        // What the screen shows.
        const char* mascaraDocumento;
        const char* rotulo;
        const char* mascaraTelefone;
        const char* modo;
        bool scan;
        const char* regimeMostrado;
        const char* atividadeMostrada;
    };
    // The digits choose the masks. A document of 14 digits gets the CNPJ mask and one of 11 the
    // CPF mask, even though the company built here has NF-e on. Phones of 12, 11 and 10 digits get
    // "(###)#####-####", "(###)####-####" and "(##)####-####". The second case also covers codes
    // with no match: regime 99 shows "Microempresa municipal" and an empty activity shows the "00"
    // entry.
    const Caso casos[] = {
        {"11222333000181", "011987654321", "3", 6, "05", "##.###.###/####-##", "CNPJ", "(###)#####-####", "3 - SCAN",
         true, "Microempresário e Empresa de Pequeno Porte (ME EPP)", "05 - Equiparado a industrial - Por opção"},
        {"12345678909", "01133334444", "1", 99, "", "###.###.###-##", "CPF", "(###)####-####", "1 - Normal", false,
         "Microempresa municipal", "00 - Industrial - Transformação"},
        {"11222333000181", "1133334444", "1", 13, "09", "##.###.###/####-##", "CNPJ", "(##)####-####", "1 - Normal",
         false, "Sociedade de Profissionais Pessoa Jurídica", "09 - Outros"},
        // Longer than any phone mask: every digit in the box, none refused.
        {"11222333000181", "0554133334444", "1", 13, "09", "##.###.###/####-##", "CNPJ", "#############", "1 - Normal",
         false, "Sociedade de Profissionais Pessoa Jurídica", "09 - Outros"},
    };
    // All cases run on one open screen, so each also proves that showing a company overwrites the
    // one before. The first case unlocks the SCAN fields and the second must find them locked
    // again.
    auto& t = Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cgc) + " " + c.telefone);
        auto e = Empresa(4);
        e->Cgc = c.cgc;
        e->Telefone = c.telefone;
        e->TipoNFe = c.tipoNFe;
        // Series 7 and number 900 are given in every case, but they reach the screen only with
        // tipoNFe "3". With "1" both boxes must show 0 whatever the company holds.
        e->SerieNfe = 7;
        e->NumeroContingencia = 900;
        e->regimeEspecialTributacao = c.regimeEspecial;
        e->AtividadeEmpresa = c.atividade;
        t.PreencheTela(e);
        EXPECT_EQ(t.msk_cgc.Mask(), c.mascaraDocumento);
        EXPECT_EQ(t.msk_cgc.ClipText(), c.cgc);
        EXPECT_EQ(t.lbl_cnpj.Caption(), c.rotulo);
        EXPECT_EQ(t.msktelefone.Mask(), c.mascaraTelefone);
        EXPECT_EQ(t.msktelefone.ClipText(), c.telefone);
        EXPECT_EQ(t.CmbContigencia.Text(), c.modo);
        EXPECT_EQ(t.txtSerieScan.Enabled(), c.scan);
        EXPECT_EQ(t.txtSerieScan.Text(), c.scan ? "7" : "0");
        EXPECT_EQ(t.txtNumeroNFeSCAN.Text(), c.scan ? "900" : "0");
        EXPECT_EQ(t.cbo_RegimeEspecialTributacao.Text(), c.regimeMostrado);
        EXPECT_EQ(t.cboAtividadeEmpresa.Text(), c.atividadeMostrada);
        // This compares pointers: the screen keeps the very object it was given, not a copy of it.
        EXPECT_EQ(t.EmpresaExibida(), e);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(cadastro_empresaTest, AnotherCompanyUnlocksItsSendSwitchAndHidesTheReplicatorUntilClosed) {
    // Follows the frame through three companies: visible on 3, hidden on 4, still hidden when 3 is
    // shown again. The send switch has no such memory and is set anew for each company, so it is
    // locked again on the logged-in one.
    auto& t = Abre();
    EXPECT_TRUE(t.frm_replicador.Visible());  // access type 1
    EXPECT_FALSE(t.chk_enviacadastro.Enabled());

    // The script must be queued before F1, because the key press opens the search modally and
    // returns only once it has closed. Clicking the first row's cell picks company 4 and ubSair
    // closes the search.
    telas->ExpectModal<consulta_empresa>("consulta_empresa", [](consulta_empresa& c) {
        ui::user::ChooseItem(c.ucbCampo, "Código");
        ui::user::ChooseItem(c.ucbCriterio, "Igual");
        ui::user::Type(c.utxtCondicao, "4");
        ui::user::Click(c.uBuscar);
        ui::user::ClickCell(c.ufgListagem, c.ufgListagem.RowBase(), 1);
        ui::user::Click(c.ubSair);
    });
    ui::user::PressKey(t, ui::vbKeyF1);
    EXPECT_EQ(t.txt_nome.Text(), "OUTRA LOJA LTDA");
    EXPECT_TRUE(t.chk_enviacadastro.Enabled());
    EXPECT_TRUE(t.chk_enviacadastro.IsChecked());
    EXPECT_FALSE(t.frm_replicador.Visible());

    t.PreencheTela(Empresa(3));
    EXPECT_FALSE(t.chk_enviacadastro.Enabled());
    EXPECT_FALSE(t.frm_replicador.Visible());
}

TEST_F(cadastro_empresaTest, TheLogoIsShownFromItsSwappedPathAndAMissingOneAlertsOnceAndTheRestIsShown) {
    // The process id in the folder name keeps test runs going on at the same time from deleting
    // each other's file.
    const fs::path pasta = fs::temp_directory_path() / ("empresa_logo_" + std::to_string(getpid()));
    fs::create_directories(pasta);
    const fs::path arquivo = pasta / "logo.png";
    // The screen is checked for the path it shows and not for image data, so three letters are
    // enough. The temporary stream closes at the end of the statement, so the file is complete
    // before the screen looks for it.
    std::ofstream(arquivo) << "png";
    std::string armazenado = arquivo.string();
    // Companies hold the logo path with backslashes, so "/tmp/a/logo.png" is stored as
    // "\tmp\a\logo.png". The screen swaps it when showing, and PreencheObjeto swaps it back when
    // reading the controls.
    for (char& c : armazenado) c = c == '/' ? '\\' : c;

    auto& t = Abre();
    auto e = Empresa(4);
    e->Figura = armazenado;
    t.PreencheTela(e);
    EXPECT_EQ(t.Text1.Text(), arquivo.string());
    EXPECT_EQ(t.foto.Picture(), arquivo.string());

    auto perdida = Empresa(4);
    perdida->Figura = "\\nao\\existe\\logo.png";
    // The e-mail is the witness that showing goes on after the logo alert: the missing file stops
    // its own step, while the later fields are still filled and the company still becomes the one
    // shown.
    perdida->Email = "depois@logo.com";
    caixas->ExpectMsgBox();
    t.PreencheTela(perdida);
    EXPECT_EQ(Caixas(), "Arquivo de imagem da logo não localizado!");
    EXPECT_EQ(t.Text1.Text(), "/nao/existe/logo.png");
    EXPECT_EQ(t.txt_email.Text(), "depois@logo.com");
    EXPECT_EQ(t.EmpresaExibida(), perdida);

    // Removing it empties the path; the save stores it swapped back.
    ui::user::PressKey(t, ui::vbKeyF3);
    auto servico = std::make_shared<dlg::ScriptedFileDialogs>();
    servico->SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    // The scripted service replaces the file dialogs until the end of the scope, so it has to be
    // in place before cmd_adicionar is clicked.
    dlg::ScopedFileDialogService escopo(servico);
    servico->ExpectOpen(arquivo.string());
    ui::user::Click(t.cmd_adicionar);
    EXPECT_EQ(t.foto.Picture(), arquivo.string());
    auto lida = std::make_shared<cDPEmpresas>();
    ASSERT_TRUE(t.PreencheObjeto(lida));
    EXPECT_EQ(lida->Figura, armazenado);
    ui::user::Click(t.cmd_remover);
    EXPECT_EQ(t.Text1.Text(), "");
    EXPECT_EQ(t.foto.Picture(), "");
    fs::remove_all(pasta);
}

// The screen has no controls for these counters and dates, so PreencheObjeto alone cannot supply
// them; they have to come from the company shown. After an update that company stays on the
// screen, while an insertion clears it.
TEST_F(cadastro_empresaTest, AnUpdateKeepsTheStoredCountersAndDatesAndTheAlteredCompanyStaysShown) {
    auto& t = Abre();
    ui::user::PressKey(t, ui::vbKeyF3);
    EXPECT_EQ(t.ModoAtual(), Modo::Edicao);
    ui::user::Type(t.txt_fantasia, "loja nova ");
    t.txtlogradouro.SetFocus();  // leaving it writes it in capitals
    // Boxes are queued in the order they will appear: Yes to the question, then the success
    // message. They must be queued before F6, which runs the whole save.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Confirma Alteração?|Dados Atualizados com sucesso!");
    // The four numbers and two dates are the seeded ones, unchanged. The trailing space of the
    // trade name is kept too, so the text is stored as typed apart from the capitals.
    EXPECT_EQ(Linhas("SELECT fantasia, orcamento, numeracao_rps, nota_fiscal, nota_servico, verifica_estoque, backup "
                     "FROM empresas WHERE codigo = 3"),
              "LOJA NOVA ,57,12,300,8,2026-01-05,2026-12-01");
    EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);
    EXPECT_EQ(t.txt_fantasia.Text(), "LOJA NOVA ");
    ASSERT_TRUE(t.EmpresaExibida());
    EXPECT_EQ(t.EmpresaExibida()->NumeracaoRps, 12);
}

// While the stored company is edited its code box takes no typing, so the
// save updates that company only; the other company's counters stay.
TEST_F(cadastro_empresaTest, TheCodeOfAStoredCompanyCannotBeRetypedWhileItIsEdited) {
    // Company 4 gets counters that differ from those of company 3. If the save went to the wrong
    // row, the numbers 77, 9, 40 and 2 would turn into those of company 3.
    Db().Exec("UPDATE empresas SET orcamento = 77, numeracao_rps = 9, nota_fiscal = 40, nota_servico = 2, "
              "verifica_estoque = '2026-02-02', backup = '2026-11-11' WHERE codigo = 4");
    const std::string contadores = "SELECT codigo, nome, orcamento, numeracao_rps, nota_fiscal, nota_servico, "
                                   "verifica_estoque, backup FROM empresas ORDER BY codigo";
    auto& t = Abre();
    ui::user::PressKey(t, ui::vbKeyF3);
    ASSERT_EQ(t.ModoAtual(), Modo::Edicao);
    EXPECT_TRUE(t.txt_codigo.Locked());
    ui::user::Focus(t.txt_codigo);
    t.txt_codigo.SelectAll();
    // The lock stops the keyboard only, so this has to go through ui::user::Type. SetText still
    // changes a locked box, and the refusal test uses that to put bad codes in it.
    ui::user::Type(t.txt_codigo, "4");
    EXPECT_EQ(t.txt_codigo.Text(), "3");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Confirma Alteração?|Dados Atualizados com sucesso!");
    EXPECT_EQ(Linhas(contadores), "3,LOJA TESTE LTDA,57,12,300,8,2026-01-05,2026-12-01|"
                                  "4,OUTRA LOJA LTDA,77,9,40,2,2026-02-02,2026-11-11");
    // A new company takes its code again.
    ui::user::PressKey(t, ui::vbKeyF2);
    EXPECT_FALSE(t.txt_codigo.Locked());
}

TEST_F(cadastro_empresaTest, AnUnchangedQuoteNumberLeavesTheNumberingSwitchOff) {
    auto& t = Abre();
    auto gravado = std::make_shared<SalvarGravado>();
    // Replaces the registered mapper for this scope. The factory captures the shared pointer and
    // returns the same object each time, so the test can read what was recorded after the save.
    com::ScopedClassRegistration registro{"Jarnel.cMapEmpresas", [gravado] { return rt::ObjectPtr(gravado); }};
    ui::user::PressKey(t, ui::vbKeyF3);
    caixas->ExpectMsgBox(dlg::vbYes);
    ui::user::PressKey(t, ui::vbKeyF6);
    ASSERT_EQ(gravado->chamadas, 1);
    EXPECT_TRUE(gravado->alterar);
    // The quote number of the company shown is 57, the same as when it was loaded, so there is no
    // new numbering to apply and the flag arrives false.
    EXPECT_FALSE(gravado->numeracao);
}

TEST_F(cadastro_empresaTest, ANewCompanyIsSavedWithInitialCountersAndClearsTheScreen) {
    // A new company's backup date is taken from the clock, so the clock is fixed to make
    // 2026-12-17 a value the test can compare.
    rt::ScopedClock relogio{rt::DateSerial(2026, 12, 17)};
    auto& t = Abre();
    DigitaNova(t);
    EXPECT_EQ(t.txt_codigo.Text(), "0");
    EXPECT_FALSE(t.Alterando());
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t.ubSalvar);
    EXPECT_EQ(Caixas(), "Confirma Inclusão?|Dados Atualizados com sucesso!");
    // The box showed code 0, and the row is stored as 5, the next after 3 and 4. The port 5432 was
    // not typed; it is the value the cleared screen starts with.
    EXPECT_EQ(Linhas("SELECT codigo, nome, cgc, orcamento, numeracao_rps, verifica_estoque, backup, porta "
                     "FROM empresas WHERE codigo = 5"),
              "5,NOVA LOJA LTDA,11444777000161,0,0,1900-01-01,2026-12-17,5432");
    EXPECT_EQ(t.txt_codigo.Text(), "0");
    EXPECT_EQ(t.txt_nome.Text(), "");
    EXPECT_EQ(t.msk_cgc.Text(), "__.___.___/____-__");
    EXPECT_FALSE(t.EmpresaExibida());
    EXPECT_FALSE(t.usbConsultaCNPJReceita.Visible());
    EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);
}

TEST_F(cadastro_empresaTest, RefusalsKeepWhatWasTypedAndNothingIsSaved) {
    auto& t = Abre();
    // The snapshot of the whole table is compared once at the end, so one check covers every
    // refusal in this test.
    const std::string antes = Linhas("SELECT * FROM empresas ORDER BY codigo");

    // The controller's own refusal, as it shows it.
    DigitaNova(t);
    t.txt_nome.SetText("");
    caixas->ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Informe a razão social da empresa!");
    EXPECT_EQ(t.txtlogradouro.Text(), "RUA NOVA");
    EXPECT_EQ(t.msk_cgc.ClipText(), "11444777000161");
    // A refused save leaves editing but keeps the typed data, so the next attempt has to enter
    // editing again. DigitaNova does it with F2 and the loop below with F3.
    EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);

    // Declined at the question: viewing again, with the data typed.
    caixas->Clear();
    DigitaNova(t);
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::PressKey(t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Confirma Inclusão?");
    EXPECT_EQ(t.txt_nome.Text(), "NOVA LOJA LTDA");
    EXPECT_EQ(t.msk_cgc.ClipText(), "11444777000161");
    EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);

    // A number or an amount that is none: reported, nothing reaches the
    // controller. A code keeps its own rule (the error report), but one past
    // its column is named, as the typed amount and rates are by the strict
    // reader of typed numbers.
    const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    struct Caso {
        ui::TextBox* campo;
        const char* texto;
        std::string recusa;  // "": the error report
    };
    const Caso casos[] = {{&t.txt_codigo, "12a", ""},
                          {&t.txt_modelo, "x", ""},
                          {&t.txtCnae, "", ""},
                          {&t.txt_dolar, "dez", "Dolar do Dia: \"dez" + invalido},
                          {&t.txt_dolar, "5.25", "Dolar do Dia: \"5.25" + invalido},
                          {&t.txt_perc_simples, "1,2,3a", "% ICMS S.Simples: \"1,2,3a" + invalido},
                          {&t.txt_perc_iss_simples, "101", "% ISS S.Simples: valor maior que o permitido (máximo 100)."},
                          {&t.txt_codigo, "12345678901234567890", "Código: valor maior que o permitido (máximo 2.147.483.647)."},
                          {&t.txtNumeroNFeSCAN, "12345678901234567890",
                           "Nº NFe SCAN: valor maior que o permitido (máximo 2.147.483.647)."},
                          {&t.txt_sequencia, "32768", "Nº Incremental dos IDs: valor maior que o permitido (máximo 32.767)."},
                          // Below zero each of them was stored as typed; a port is a TCP port.
                          {&t.txt_codigo, "-1", "Código: o valor não pode ser negativo."},
                          {&t.txt_loja, "-2", "BD: o valor não pode ser negativo."},
                          {&t.txt_modelo, "-55", "Modelo: o valor não pode ser negativo."},
                          {&t.txt_serie, "-1", "Série: o valor não pode ser negativo."},
                          {&t.txtSerieScan, "-1", "Série SCAN: o valor não pode ser negativo."},
                          {&t.txtNumeroNFeSCAN, "-10", "Nº NFe SCAN: o valor não pode ser negativo."},
                          {&t.txt_porta, "-5432", "Porta: o valor não pode ser negativo."},
                          {&t.txt_porta, "65536", "Porta: valor maior que o permitido (máximo 65.535)."},
                          {&t.txt_sequencia, "-1", "Nº Incremental dos IDs: o valor não pode ser negativo."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo->Name() + " " + c.texto);
        // Clearing first makes the count of one box below belong to this case alone.
        caixas->Clear();
        ui::user::PressKey(t, ui::vbKeyF3);
        // The good text is put back at the end of the turn, so each save meets a single bad field
        // and the message can only be about that one.
        const std::string original = c.campo->Text();
        c.campo->SetText(c.texto);
        // The error report arrives as an input box and the named refusals as message boxes, so the
        // kind queued has to match the case.
        if (c.recusa.empty())
            caixas->ExpectInputBox("");
        else
            caixas->ExpectMsgBox();
        ui::user::PressKey(t, ui::vbKeyF6);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        if (c.recusa.empty())
            EXPECT_NE(caixas->LastBox().prompt.find("Cadastro de Empresas - PreencheObjeto"), std::string::npos);
        else
            EXPECT_EQ(caixas->LastBox().prompt, c.recusa);
        EXPECT_EQ(c.campo->Text(), c.texto);
        c.campo->SetText(original);
    }
    EXPECT_EQ(Linhas("SELECT * FROM empresas ORDER BY codigo"), antes);
}

// The city box of a new company, typed and saved without Enter: a code
// that names no city (-1 was stored) is refused by the city lookup, the
// box keeping what was typed and nothing saved; a code that names one goes
// with its name and state; an empty box is no city, which the company's
// own checks ask for.
TEST_F(cadastro_empresaTest, TheCityTypedMustNameACityOrBeEmpty) {
    const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    const std::string naoAchada = "Grupo de pessoa não localizado ou inativo no sistema!";
    // gravado is read only when recusa is empty; the refused cases leave it blank.
    const struct {
        const char* digitado;
        std::string recusa;   // "": saved
        const char* gravado;  // the new company's city code and state
    } casos[] = {
        {"-1", naoAchada, ""},
        {"99", naoAchada, ""},
        {"1,5", "Cidade: informe um número inteiro.", ""},
        {"x", "Cidade: \"x" + invalido, ""},
        {"10", "", "10,SP"},
        {"", "Informe a cidade!", ""},
    };
    auto& t = Abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        // Each turn needs code 5 free, because both the row count and the saved row are looked up
        // by that code.
        Db().Exec("DELETE FROM empresa_adicional WHERE id_empresa = 5; DELETE FROM empresas WHERE codigo = 5");
        caixas->Clear();
        DigitaNova(t);
        t.txt_cod_cidade.SetText(c.digitado);
        // The name is blanked and the state set to RJ, which does not match city 10. The stored
        // "10,SP" then proves that the save itself ran the lookup and corrected the state.
        t.txt_cidade.SetText("");
        t.cbo_uf.SetText("RJ");
        if (c.recusa.empty()) caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        else caixas->ExpectMsgBox();
        ui::user::PressKey(t, ui::vbKeyF6);
        // "-1" and "99" are whole numbers that name no city, so the lookup refuses them. "1,5" is
        // a number but not whole, and "x" is none, so each has its own message. The empty box
        // passes as city 0 and is stopped later, by the company's checks.
        if (!c.recusa.empty()) {
            EXPECT_EQ(Caixas(), c.recusa);
            EXPECT_EQ(t.txt_cod_cidade.Text(), c.digitado);
            EXPECT_EQ(Linhas("SELECT count(*) FROM empresas WHERE codigo = 5"), "0");
            continue;
        }
        EXPECT_EQ(Caixas(), "Confirma Inclusão?|Dados Atualizados com sucesso!");
        EXPECT_EQ(Linhas("SELECT cod_cidade, estado FROM empresas WHERE codigo = 5"), c.gravado);
    }
}

// A company stored with no city (the sample store's) shows an empty city
// box, not "0"; saved so, the company's checks ask for the city, as for
// a new one, and nothing changes.
TEST_F(cadastro_empresaTest, ACompanyWithNoCityShowsAnEmptyCityBox) {
    // Done before Abre, because opening reads the company.
    Db().Exec("UPDATE empresas SET cod_cidade = 0 WHERE codigo = 3");
    const std::string antes = Linhas("SELECT * FROM empresas ORDER BY codigo");
    auto& t = Abre();
    EXPECT_EQ(t.txt_cod_cidade.Text(), "");
    EXPECT_EQ(t.txt_cidade.Text(), "");
    ui::user::PressKey(t, ui::vbKeyF3);
    caixas->ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Informe a cidade!");
    EXPECT_EQ(Linhas("SELECT * FROM empresas ORDER BY codigo"), antes);
    EXPECT_EQ(t.txt_cod_cidade.Text(), "");
}

TEST_F(cadastro_empresaTest, ClearingKeepsTheFieldsItDoesNotResetAndTakesTheLoggedCompanysReplication) {
    // The logged-in company object gets replication values that its table row does not have (0 and
    // 0 there). Finding 1 and 4 on the screen after clearing therefore shows that they came from
    // this object.
    empresa->Central = 1;
    empresa->SequenciaCentral = 4;
    auto& t = Abre();
    t.PreencheTela(Empresa(4));
    // These boxes, the two lists and the amounts are given values that clearing could wipe. The
    // first group must come through unchanged, while the dollar rate and the TARE option must go
    // back to their initial state.
    t.txtIEST.SetText("IE-ST");
    t.utxtCmc.SetText("CMC1");
    t.utxtCodigoTributarioMunicipio.SetText("0107");
    t.ucbOptanteSN.SetListIndex(4);
    t.ucbIncCult.SetListIndex(3);
    t.txt_dolar.SetText("5,25");
    t.chk_optante_tare.SetValue(ui::vbChecked);
    t.LimpaTela();
    EXPECT_EQ(t.cbo_uf.Text(), "SP");
    EXPECT_EQ(t.txtIEST.Text(), "IE-ST");
    EXPECT_EQ(t.utxtCmc.Text(), "CMC1");
    EXPECT_EQ(t.utxtCodigoTributarioMunicipio.Text(), "0107");
    EXPECT_EQ(t.ucbOptanteSN.Text(), "Simples Federal(Alíquota 0,5%)");
    EXPECT_EQ(t.ucbIncCult.Text(), "Programa Minha Casa Minha Vida");
    EXPECT_TRUE(t.chk_central.IsChecked());
    EXPECT_EQ(t.txt_sequencia.Text(), "4");
    EXPECT_EQ(t.txt_codigo.Text(), "0");
    EXPECT_EQ(t.txt_porta.Text(), "5432");
    EXPECT_EQ(t.txt_dolar.Text(), "0,00");
    EXPECT_EQ(t.txt_perc_simples.Text(), "0,00");
    // The cleared screen is set to regime 3, which has no Simples percentages, so the boxes show
    // 0,00 and are locked.
    EXPECT_FALSE(t.txt_perc_simples.Enabled());
    EXPECT_EQ(t.cbcRegimeTributario.Text(), "3 - Lucro Presumido");
    EXPECT_EQ(t.msktelefone.Mask(), "(###)####-####");
    EXPECT_EQ(t.msktelefone.ClipText(), "");
    EXPECT_FALSE(t.chk_optante_tare.IsChecked());
    EXPECT_FALSE(t.txt_observacao_tare.Enabled());
    EXPECT_FALSE(t.Alterando());
    EXPECT_FALSE(t.EmpresaExibida());
}

TEST_F(cadastro_empresaTest, SaveNeedsACodeAndKeysActOnlyWhileTheirButtonIsEnabled) {
    auto& t = Abre();
    ui::user::PressKey(t, ui::vbKeyF6);  // viewing: Salvar is disabled
    ui::user::PressKey(t, ui::vbKeyF5);
    EXPECT_TRUE(caixas->Boxes().empty());
    ui::user::PressKey(t, ui::vbKeyF3);
    // A single space counts as no code. The save stops before any question or message, and the
    // screen stays in editing.
    t.txt_codigo.SetText(" ");
    ui::user::PressKey(t, ui::vbKeyF6);  // an empty code reaches no save
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(t.ModoAtual(), Modo::Edicao);

    // F5 only leaves editing; the button shows the kept company again.
    t.txt_codigo.SetText("3");
    t.txt_nome.SetText("MUDADO");
    // Both ways of cancelling return to viewing, but the key leaves the changed name on the
    // screen. The button fills the screen again from the company kept, so MUDADO goes back to LOJA
    // TESTE LTDA.
    ui::user::PressKey(t, ui::vbKeyF5);
    EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);
    EXPECT_EQ(t.txt_nome.Text(), "MUDADO");
    ui::user::PressKey(t, ui::vbKeyF3);
    ui::user::Click(t.ubCancelar);
    EXPECT_EQ(t.txt_nome.Text(), "LOJA TESTE LTDA");
    EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);

    // Alterar and Excluir without a code.
    t.LimpaTela();
    // LimpaTela leaves "0" in the box, which is not an empty code, so the box is emptied by hand
    // to reach this message.
    t.txt_codigo.SetText("");
    caixas->ExpectMsgBox().ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF3);
    ui::user::PressKey(t, ui::vbKeyF4);
    EXPECT_EQ(Caixas(), "Primeiro busque uma Empresa para alterar!|Primeiro busque uma Empresa para alterar!");
    EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);
}

TEST_F(cadastro_empresaTest, DeleteAsksAndTellsItsOutcome) {
    auto& t = Abre();
    t.PreencheTela(Empresa(4));
    t.txt_nome.SetText("OUTRA LOJA LTDA");

    // Three outcomes in turn: refused at the screen's question, refused at the mapper's question,
    // and accepted at both. The order matters, since the last one removes the row the others need.
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::PressKey(t, ui::vbKeyF4);
    EXPECT_EQ(Caixas(), "Deseja excluir este registro?");
    EXPECT_EQ(Linhas("SELECT count(*) FROM empresas"), "2");

    // The mapper declined at its own question: the screen tells the failure.
    caixas->Clear();
    // Yes to the screen, No to the mapper, then the screen's failure message. The company stays
    // displayed, so the deletion can be tried again.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbNo).ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF4);
    EXPECT_EQ(caixas->LastBox().prompt, "Houve um Problema na exclusão do Registro!");
    EXPECT_EQ(t.txt_codigo.Text(), "4");

    caixas->Clear();
    // Two questions answered Yes are followed by two messages, and the last is the screen's own.
    // Only then is the screen cleared.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbYes).ExpectMsgBox().ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF4);
    EXPECT_EQ(caixas->Boxes().front().prompt, "Deseja excluir este registro?");
    EXPECT_EQ(caixas->LastBox().prompt, "Registro Excluido com Sucesso!");
    EXPECT_EQ(Linhas("SELECT codigo FROM empresas"), "3");
    EXPECT_EQ(t.txt_codigo.Text(), "0");
    EXPECT_EQ(t.txt_nome.Text(), "");
}

TEST_F(cadastro_empresaTest, FieldEvents) {
    auto& t = Abre();
    ui::user::PressKey(t, ui::vbKeyF2);

    // An 11-digit document is a CPF only without NF-e.
    t.chk_Nfe.SetValue(ui::vbUnchecked);
    t.msk_cgc.SetText("12345678909");
    // Setting the text does not run the document check; leaving the box does. So the focus is put
    // in it and moved to the postal code, here and wherever a test changes the CNPJ this way.
    t.msk_cgc.SetFocus();
    t.msk_cep.SetFocus();
    EXPECT_EQ(t.msk_cgc.Mask(), "###.###.###-##");
    EXPECT_EQ(t.lbl_cnpj.Caption(), "CPF");
    EXPECT_EQ(t.msk_cgc.ClipText(), "12345678909");
    t.USTab.SetTab(1);
    t.chk_Nfe.SetValue(ui::vbChecked);
    EXPECT_TRUE(t.ugbInformacoesNFe.Enabled());
    t.USTab.SetTab(0);
    // The box still holds the same 11 digits. With NF-e now on, leaving it gives them the CNPJ
    // mask, which shows that here the mask depends on the switch as well as on the length.
    t.msk_cgc.SetFocus();
    t.msk_cep.SetFocus();
    EXPECT_EQ(t.msk_cgc.Mask(), "##.###.###/####-##");
    EXPECT_EQ(t.lbl_cnpj.Caption(), "CNPJ");

    // Enter on an empty state registration.
    t.txt_inscricao_estadual.SetText("");
    t.txt_inscricao_estadual.SetFocus();
    ui::user::Keystroke(t, ui::vbKeyReturn);
    EXPECT_EQ(t.txt_inscricao_estadual.Text(), "ISENTO");
    EXPECT_EQ(t.ActiveControl(), &t.txt_insc_municipal);
    // Typed into an empty one, the key replaces the word.
    t.txt_inscricao_estadual.SetText("");
    t.txt_inscricao_estadual.SetFocus();
    ui::user::Type(t.txt_inscricao_estadual, "1");
    EXPECT_EQ(t.txt_inscricao_estadual.Text(), "1");

    // The regime unlocks the Simples percentages and the SPED data.
    t.USTab.SetTab(2);
    // percentuais tells whether the two Simples percentages are unlocked, and sped whether the
    // SPED frame is. Regime 2 unlocks neither, so one is not simply the reverse of the other.
    struct Caso {
        const char* regime;
        bool percentuais;
        bool sped;
    };
    const Caso casos[] = {{"1 - Simples Nacional", true, false},
                          {"2 - Simples Nacional - Excesso de sublimite (receita bruta)", false, false},
                          {"3 - Lucro Presumido", false, true},
                          {"5 - Lucro Arbitrario", false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.regime);
        t.cbcRegimeTributario.SetFocus();
        ui::user::ChooseItem(t.cbcRegimeTributario, c.regime);
        // Enter is what follows the choice with the locking and the move of the focus, so it is
        // sent after each item is chosen.
        ui::user::Keystroke(t, ui::vbKeyReturn);
        EXPECT_EQ(t.txt_perc_simples.Enabled(), c.percentuais);
        EXPECT_EQ(t.txt_perc_iss_simples.Enabled(), c.percentuais);
        EXPECT_EQ(t.frm_dadossped.Enabled(), c.sped);
        if (c.percentuais) EXPECT_EQ(t.ActiveControl(), &t.txt_perc_simples);
        else EXPECT_EQ(t.txt_perc_simples.Text(), "0");
    }

    // SCAN unlocks its series and number; another mode zeroes and locks them.
    t.USTab.SetTab(1);
    t.CmbContigencia.SetFocus();
    ui::user::ChooseItem(t.CmbContigencia, "3 - SCAN");
    ui::user::Keystroke(t, ui::vbKeyReturn);
    EXPECT_EQ(t.ActiveControl(), &t.txtSerieScan);
    // The 5 gives the change to DPEC something to erase; without it the final "0" could just be
    // the value from before.
    ui::user::Type(t.txtSerieScan, "5");
    t.CmbContigencia.SetFocus();
    ui::user::ChooseItem(t.CmbContigencia, "4 - DPEC");
    ui::user::Keystroke(t, ui::vbKeyReturn);
    EXPECT_FALSE(t.txtSerieScan.Enabled());
    EXPECT_EQ(t.txtSerieScan.Text(), "0");
}

TEST_F(cadastro_empresaTest, RevenueLookupFillsWhatItKnows) {
    auto ponte = std::make_shared<ConsultaReceita>();
    com::ScopedClassRegistration registro{"Nubrel.cChamadorDotNet", [ponte] { return rt::ObjectPtr(ponte); }};
    auto& t = Abre();
    ui::user::PressKey(t, ui::vbKeyF2);
    // A number typed beforehand shows how the answer is merged: "S/N" leaves the 77 alone, and the
    // later "123" replaces it.
    t.txtnumero.SetText("77");
    t.msktelefone.SetText("1199998888");
    t.msk_cgc.SetText("11444777000161");
    t.msk_cgc.SetFocus();
    t.msk_cep.SetFocus();
    ASSERT_TRUE(t.usbConsultaCNPJReceita.Visible());

    auto r = std::make_shared<dtoConsultaCNPJReceita>();
    r->RazaoSocial = "EMPRESA DA RECEITA SA";
    r->NomeFantasia = "RECEITA";
    r->NumeroDaInscricao = "11444777000161";
    r->Endereco = "AV PAULISTA";
    r->Numero = "S/N";
    r->Bairro = "BELA VISTA";
    r->Cidade = "SAO PAULO";
    r->UF = "SP";
    r->CEP = "01310100";
    r->Telefones = "1130304040";
    ponte->resposta = r;
    ui::user::Click(t.usbConsultaCNPJReceita);
    // The bridge is asked with the 14 digits alone, without the punctuation of the mask.
    EXPECT_EQ(ponte->pedido, "11444777000161");
    EXPECT_EQ(t.txt_nome.Text(), "EMPRESA DA RECEITA SA");
    EXPECT_EQ(t.txtlogradouro.Text(), "AV PAULISTA");
    EXPECT_EQ(t.txtnumero.Text(), "77");
    // The answer brings only the city's name; the code 10 is found from it in the city table.
    EXPECT_EQ(t.txt_cod_cidade.Text(), "10");
    EXPECT_EQ(t.txt_cidade.Text(), "SAO PAULO");
    EXPECT_EQ(t.msk_cep.ClipText(), "01310100");
    EXPECT_EQ(t.txt_bairro.Text(), "BELA VISTA");
    // The ten digits of the answer get a leading zero, 1130304040 becoming 01130304040, which
    // fills the 11 places of "(###)####-####".
    EXPECT_EQ(t.msktelefone.ClipText(), "01130304040");
    EXPECT_TRUE(caixas->Boxes().empty());

    // Changes the object the bridge already holds, so the second click receives these values. An
    // unknown city empties the code box and shows a message, but the rest of the answer is still
    // applied, and a blank phone keeps the number already there.
    r->Cidade = "CIDADE NENHUMA";
    r->Numero = "123";
    r->Telefones = " ";
    caixas->ExpectMsgBox();
    ui::user::Click(t.usbConsultaCNPJReceita);
    EXPECT_EQ(Caixas(), "Cidade não localizada!\r\nVerifique o seu cadastro ou faça a consulta manual.");
    EXPECT_EQ(t.txt_cod_cidade.Text(), "");
    EXPECT_EQ(t.txtnumero.Text(), "123");
    EXPECT_EQ(t.msktelefone.ClipText(), "01130304040");

    // Wrong check digits hide the button (the check shows its own box); clearing hides it too.
    caixas->Clear();
    caixas->ExpectMsgBox();
    t.msk_cgc.SetText("11444777000199");
    t.msk_cgc.SetFocus();
    t.msk_cep.SetFocus();
    EXPECT_FALSE(t.usbConsultaCNPJReceita.Visible());
    EXPECT_EQ(caixas->Boxes().size(), 1u);
    // Correct digits bring the button back, so the last check proves that clearing hides it and
    // not the earlier wrong number.
    t.msk_cgc.SetText("11444777000161");
    t.msk_cgc.SetFocus();
    t.msk_cep.SetFocus();
    EXPECT_TRUE(t.usbConsultaCNPJReceita.Visible());
    t.LimpaTela();
    EXPECT_FALSE(t.usbConsultaCNPJReceita.Visible());
}

} // namespace

// The fiscal-document settings screen over the real settings tables: the
// stored settings shown (lists by code, by text, by position), the defaults
// of a store without settings from the button and from its key, the offline
// contingency (box, notice, pending documents, the checks of the button and
// of its key), the save (first key, the no-activation marker, the audit row
// of each save while on, numbers that do not fit), the write-only passwords,
// the installation's technical responsible, and the small dialogs.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <core/Enumeracoes.h>
#include <core/PastaSistema.h>
#include <core/SenhaEmail.h>
#include <core/cDPConfiguracaoInstalacao.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <screens/registration/configuracao/frm_cadastro_configuracao_docfiscal.h>
#include <screens/registration/frame/cDisplayCadastros.h>

#include <dlg/Dialogs.h>
#include <dlg/FileDialogs.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>

namespace {

using Tela = frm_cadastro_configuracao_docfiscal;

// Each test begins with company 3 logged in and the settings tables empty. A test that needs a
// stored configuration calls Guarda before Abre, because the screen shows what it finds when it
// opens. A test that skips Guarda gets a store without settings, whose PKCodigo is 0.
class ConfiguracaoDocFiscalTelaTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // The same company number stands in the fk_empresa of Guarda and in the invoice header of
        // the contingency test. Change all of them together, or the screen finds no settings.
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{3});
        // The password log and the invoice headers are emptied too. Auditoria and several counts
        // read whole tables without a WHERE, so a row left by another test would change their
        // results.
        Db().Exec("DELETE FROM tb_configuracao_documento_fiscal_eletronico; DELETE FROM tb_configuracao_nfe; "
                  "DELETE FROM tb_configuracao_nfce; DELETE FROM tb_configuracao_mdfe; DELETE FROM tb_configuracao_nfse; "
                  "DELETE FROM tb_configuracao_proxy; DELETE FROM cad_servidoremail; DELETE FROM tb_csrt_sefaz; "
                  "DELETE FROM log_senhas; DELETE FROM movimento_cabecalho_nota_fiscal_saida");
        // These values come back in the expectations: the contact and the telephone as columns of
        // the saved main row, and the host inside the default return address. The CNPJ is filled
        // in so that TheSave can show it being left out.
        auto instalacao = std::make_shared<cDPConfiguracaoInstalacao>();
        instalacao->RTCNPJ = "11222333000181";
        instalacao->RTContato = "ANA";
        instalacao->RTEmail = "ana@software.com.br";
        instalacao->RTTelefone = "6232120000";
        instalacao->HostVerificacaoNFSe = "nfse.exemplo.gov.br";
        prps.CompartilharObj(kChaveConfiguracaoInstalacao, instalacao);
    }
    void TearDown() override {
        // Takes back the record that SetUp shared before the base class dismantles its own part.
        prps.CompartilharObj(kChaveConfiguracaoInstalacao, nullptr);
        TelasCadastroTest::TearDown();
    }
    // A stored configuration of company 3 (key 7), contingency as given.
    void Guarda(bool contingencia = false) {
        // Key 7 ties each child row to the main row. Several values differ from the defaults of
        // "Alterar" (state 35 shows SP, not GO; SSL is 1, not off), so a screen showing defaults
        // instead of the row would be noticed. The contingency argument fills three NFC-e columns
        // at once: the switch, its activation time and its reason. The e-mail password goes in
        // through CriptografarSenhaEmail and the proxy password as plain text, the forms in which
        // the tests read them back.
        Db().Exec("INSERT INTO tb_configuracao_documento_fiscal_eletronico (pk_codigo, fk_empresa, codigo_uf, "
                  "chave_parceiro, fuso_horario, resp_tecnico_cnpj) VALUES (7, 3, 35, 'PARC', '-03:00', ''); "
                  "INSERT INTO tb_configuracao_nfe (fk_configuracao_documento_fiscal_eletronico, ambiente, versao, "
                  "plataforma_emissao, tipo_certificado, protocolo_seguranca, timeout, "
                  "imprimir_valor_total_produto_liquido) VALUES (7, 2, '4.00', 1, 'A3', 'TLS', 3000, true); "
                  "INSERT INTO tb_configuracao_nfce (fk_configuracao_documento_fiscal_eletronico, numero, modelo, serie, "
                  "ambiente, versao, id_token, csc, contingencia_offline, data_hora_ativacao_contingencia, "
                  "justificativa_contingencia) VALUES (7, 150, '65', 1, 1, '4.00', '12', 'CSC', " +
                  std::string(contingencia ? "true, '2026-12-16 14:30:05', 'SEM INTERNET'" : "false, NULL, ''") +
                  "); INSERT INTO tb_configuracao_mdfe (fk_configuracao_documento_fiscal_eletronico, numero, modelo, "
                  "serie, ambiente, versao, tipo_emitente, tipo_emissao, rntrc) VALUES (7, 9, '58', 1, 1, '3.00', 1, 2, 77); "
                  "INSERT INTO tb_configuracao_nfse (fk_configuracao_documento_fiscal_eletronico, ambiente, versao, "
                  "aliquota_iss, timeout) VALUES (7, 2, '1', 2.5, 60); "
                  "INSERT INTO cad_servidoremail (fk_configuracao_documento_fiscal_eletronico, titulo_email, servidor, "
                  "usuario, senha, porta, ssl, enviar_copia_oculta) VALUES (7, 'LOJA', 'smtp.loja.com.br', "
                  "'nfe@loja.com.br', " + testsupport::TestDatabase::Literal(CriptografarSenhaEmail("guardada", false)) +
                  ", '587', 1, false); "
                  "INSERT INTO tb_configuracao_proxy (fk_configuracao_documento_fiscal_eletronico, host, usuario, senha, "
                  "porta) VALUES (7, 'proxy.loja', 'LOJA', 'px-guardada', '3128')");
    }
    // Shown modeless, so the call returns and the test drives the open screen. Each call builds a
    // new form that reads the tables again; a test that opens a second one unloads the first
    // beforehand.
    std::shared_ptr<Tela> Abre() {
        auto t = ui::New<Tela>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Saves with the button, answering the controller's message.
    void Salva(Tela& t, int tecla = 0) {
        // The answer has to be queued before the click or the key, because the message appears
        // while the save is still running.
        caixas->ExpectMsgBox();
        // Zero stands for the button; any other value is the key to press, such as F6.
        if (tecla)
            ui::user::PressKey(t, tecla);
        else
            ui::user::Click(t.ubSalvar);
    }
    // The contingency box, on its page, switched as the user does.
    static void Contingencia(Tela& t) {
        // The pages are chosen from the outside in, since the box lies three tab levels deep.
        // Switching the contingency on raises a notice, so the caller queues an ExpectMsgBox
        // first; switching it off raises none.
        ui::user::SelectTab(t.utInformacoesPrincipais, 0);
        ui::user::SelectTab(t.utDocumentosFiscais, 1);
        ui::user::SelectTab(t.usgDadosSefaz, 1);
        t.uchkContigenciaOffline.UserToggle();
    }
    // Both password boxes are on page 1 of the outer tabs. The text is sent as keystrokes, and
    // page 0 is brought back afterwards so the caller continues where it was.
    static void Digita(Tela& t, ui::TextBox& senha, const char* texto) {
        ui::user::SelectTab(t.utInformacoesPrincipais, 1);
        ui::user::Type(senha, texto);
        ui::user::SelectTab(t.utInformacoesPrincipais, 0);
    }
    // Columns are joined by a comma and rows by a bar, so two audit rows read
    // "historico,tela|historico,tela" and an empty log reads as an empty string.
    std::string Auditoria() { return Linhas("SELECT historico, tela FROM log_senhas"); }
};

// Compares the freshly opened screen with the rows of Guarda, through the text the user sees and
// not through the stored codes.
TEST_F(ConfiguracaoDocFiscalTelaTest, TheStoredSettingsAreShown) {
    Guarda();
    auto t = Abre();
    EXPECT_EQ(t->Caption(), "Configurações de documento fiscal eletrônico");
    // The key of the stored main row; a store without settings would give 0 here.
    EXPECT_EQ(t->PKCodigo(), 7);
    struct Caso {
        const char* nome;
        std::function<std::string()> mostrado;
        const char* esperado;
    };
    // The functions capture t by reference and run in the loop below, so they must be used before
    // t is given another screen. Examples of the conversion: the rate 2.5 becomes "2,50", the
    // token "12" is padded to "000012", and emission type 2 becomes "Contingência". Both passwords
    // are stored, yet their boxes must be empty.
    const Caso casos[] = {
        {"state by code", [&] { return t->ucbUF.Text(); }, "SP"},
        {"time zone by text", [&] { return t->ucbFusoHorario.Text(); }, "-03:00"},
        {"platform by code", [&] { return t->ucbPlataformaEmissao.Text(); }, "Nuvem"},
        {"certificate other than A1", [&] { return t->ucbTipoCertificado.Text(); }, "A3"},
        {"protocol other than SSL", [&] { return t->ucbProtocoloSeguranca.Text(); }, "TLS"},
        {"NFS-e environment by position", [&] { return t->ucbAmbienteNFSe.Text(); }, "Homologação"},
        {"rate", [&] { return t->utxtAliquotaISS.Text(); }, "2,50"},
        {"id token", [&] { return t->utxtIdToken.Text(); }, "000012"},
        {"MDF-e emission type", [&] { return t->ucbTipoEmissaoMDFe.Text(); }, "Contingência"},
        {"MDF-e issuer", [&] { return t->ucbTipoEmitenteMDFe.Text(); }, "1 - Prestador de serviço de transporte"},
        {"SSL by code", [&] { return t->ucbSSL.Text(); }, "Ativo"},
        {"e-mail password never shown", [&] { return t->utxtSenha.Text(); }, ""},
        {"proxy password never shown", [&] { return t->utxtSenhaProxy.Text(); }, ""},
        {"no activation", [&] { return t->utxtDataHoraAtivacaoContingencia.Text(); }, ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.mostrado(), c.esperado) << c.nome;
    // The stored CNPJ is empty, which leaves the technical responsible unticked, although the
    // installation has a CNPJ of its own.
    EXPECT_FALSE(t->chkInformarResponsavelTecnico.IsChecked());
    EXPECT_TRUE(t->chkDanfeValorLiquido.IsChecked());
    // Read-only until "Alterar"; the proxy group is never switched.
    EXPECT_FALSE(t->ubSalvar.Enabled());
    EXPECT_FALSE(t->utDocumentosFiscais.Enabled());
    EXPECT_TRUE(t->ugbInformacoesProxy.Enabled());
    t->Unload();

    // A time zone the list lacks shows the first.
    Db().Exec("UPDATE tb_configuracao_documento_fiscal_eletronico SET fuso_horario = '-05:00'");
    // "-05:00" is not in the list; the reopened screen has to fall back to the first entry and not
    // stay blank.
    t = Abre();
    EXPECT_EQ(t->ucbFusoHorario.Text(), "-01:00");
}

// The button and F3 must lead to the same result, so both go through the same checks.
TEST_F(ConfiguracaoDocFiscalTelaTest, AStoreWithoutSettingsGetsTheDefaultsFromTheButtonAndTheKey) {
    // Nothing is saved in either round. The defaults only fill the boxes, so the second round
    // again finds a store with key 0.
    for (bool pelaTecla : {false, true}) {
        SCOPED_TRACE(pelaTecla ? "F3" : "Alterar");
        auto t = Abre();
        EXPECT_EQ(t->PKCodigo(), 0);
        // Before "Alterar" the boxes are empty; the defaults come with the editing and not with
        // the opening.
        EXPECT_EQ(t->utxtVersao.Text(), "");
        if (pelaTecla)
            ui::user::PressKey(*t, ui::vbKeyF3);
        else
            ui::user::Click(t->ubAlterar);
        EXPECT_EQ(t->ucbUF.Text(), "GO");
        EXPECT_EQ(t->utxtVersao.Text(), "4.00");
        EXPECT_EQ(t->utxtModeloMDFe.Text(), "58");
        EXPECT_EQ(t->ucbTipoEmitenteMDFe.Text(), "2 - Transportador de Carga Própria");
        EXPECT_EQ(t->ucbSSL.Text(), "Desativo");
        // The host comes from the installation record of SetUp. The parts in braces stay in the
        // box as they are, not replaced by values.
        EXPECT_EQ(t->utxtURLRetorno.Text(), "http://nfse.exemplo.gov.br/sistemas/snfse/asp/snfse00200w0.asp"
                                            "?inscricao={I_M}&nota={NOTA}&verificador={CODIGO_VERIFICADOR}");
        EXPECT_TRUE(t->ubSalvar.Enabled());
        EXPECT_FALSE(t->ubAlterar.Enabled());
        // The key of a disabled button does nothing.
        t->utxtVersao.SetText("X");
        // "Alterar" is disabled by now. If F3 still acted, it would fill in the defaults again and
        // turn "X" back into "4.00".
        ui::user::PressKey(*t, ui::vbKeyF3);
        EXPECT_EQ(t->utxtVersao.Text(), "X");
        t->Unload();
    }
}

// Follows the switch through its states: turned on with its notice, refused without a reason,
// turned off again, then loaded as on, with and without pending documents.
TEST_F(ConfiguracaoDocFiscalTelaTest, TheOfflineContingency) {
    // The clock stands still for the whole test, so the activation time can be compared as exact
    // text.
    rt::ScopedClock relogio(rt::DateFromParts(2026, 12, 17, 10, 30, 0));
    auto t = Abre();
    ui::user::Click(t->ubAlterar);
    EXPECT_FALSE(t->utxtJustificativaContingenciaNFCe.Enabled());
    caixas->ExpectMsgBox();
    Contingencia(*t);
    // A copy, because the refusals below replace the last box.
    const auto aviso = caixas->LastBox();
    EXPECT_EQ(aviso.prompt, "Habilitando o modo de Contigência de NFC-e Offline \r\nvocê terá até 24 horas para enviar "
                            "estes documentos \r\npara SEFAZ, sendo de total responsabilidade sua acessar \r\na Central "
                            "e enviar os documentos.");
    EXPECT_EQ(aviso.Icon(), dlg::vbInformation);
    EXPECT_EQ(t->utxtDataHoraAtivacaoContingencia.Text(), "17/12/2026 10:30:00");
    EXPECT_TRUE(t->utxtJustificativaContingenciaNFCe.Enabled());

    // Neither the button nor its key saves an active contingency without a reason.
    for (int tecla : {0, static_cast<int>(ui::vbKeyF6)}) {
        // Queued anew in each round, since each attempt shows its own message. The contingency
        // stays on between the two.
        caixas->ExpectMsgBox();
        if (tecla)
            ui::user::PressKey(*t, tecla);
        else
            ui::user::Click(t->ubSalvar);
        EXPECT_EQ(caixas->LastBox().prompt, "Informe a Justificativa da ativação da Contingência!");
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    }
    // The store had no settings, so a count of zero shows that neither refused attempt wrote an
    // NFC-e row.
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_configuracao_nfce"), "0");

    // Unticked: both boxes empty, the reason locked, no notice.
    caixas->Clear();
    // The reason is filled in first; otherwise an empty box after the switch would prove nothing.
    t->utxtJustificativaContingenciaNFCe.SetText("SEM INTERNET");
    Contingencia(*t);
    EXPECT_TRUE(caixas->Boxes().empty());
    // The joined text is empty only if both boxes are.
    EXPECT_EQ(t->utxtDataHoraAtivacaoContingencia.Text() + t->utxtJustificativaContingenciaNFCe.Text(), "");
    EXPECT_FALSE(t->utxtJustificativaContingenciaNFCe.Enabled());
    t->Unload();

    // Stored on with documents still pending: the box is locked and the note shown.
    Guarda(true);
    // An invoice header of company 3 with model 65, the model of the NFC-e settings. This row is
    // what makes the screen treat documents as pending.
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
              "modelo_nf, status_nfe, id_nfe) VALUES (3, 1, '2026-12-16', 10, '65', 'CO', 5)");
    t = Abre();
    EXPECT_TRUE(t->uchkContigenciaOffline.IsChecked());
    // Stored year first as 2026-12-16, shown day first.
    EXPECT_EQ(t->utxtDataHoraAtivacaoContingencia.Text(), "16/12/2026 14:30:05");
    EXPECT_FALSE(t->uchkContigenciaOffline.Enabled());
    EXPECT_TRUE(t->lblDesativarContingencia.Visible());
    t->Unload();
    // Nothing else changes between the two openings, so the lock and the note must depend on this
    // row.
    Db().Exec("DELETE FROM movimento_cabecalho_nota_fiscal_saida");
    t = Abre();
    EXPECT_TRUE(t->uchkContigenciaOffline.Enabled());
    EXPECT_FALSE(t->lblDesativarContingencia.Visible());
}

// Begins with a store without settings, then saves the same screen again with the contingency on,
// still on, and off.
TEST_F(ConfiguracaoDocFiscalTelaTest, TheSave) {
    rt::ScopedClock relogio(rt::DateFromParts(2026, 12, 17, 10, 30, 0));
    auto t = Abre();
    ui::user::Click(t->ubAlterar);
    // Typed into the box itself, as the password is written only when the box holds one.
    Digita(*t, t->utxtSenha, "segredo");
    // The installation has a CNPJ, so the empty column checked below comes from this box and not
    // from an absent value.
    t->chkInformarResponsavelTecnico.SetValue(ui::vbUnchecked);
    Salva(*t);
    // Key 1 handed over: the alteration path, which writes the missing rows under the new main row.
    EXPECT_EQ(caixas->LastBox().prompt, "Registro alterado com Sucesso!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_configuracao_documento_fiscal_eletronico WHERE fk_empresa = 3"), "1");
    // The key is read back and not assumed; the screen had 0 until the save.
    const std::string chave = Linhas("SELECT pk_codigo FROM tb_configuracao_documento_fiscal_eletronico");
    // DISTINCT reduces equal keys to one line. A child row written under another key would add a
    // second line, and the comparison with chave would fail.
    EXPECT_EQ(Linhas("SELECT DISTINCT fk_configuracao_documento_fiscal_eletronico FROM (SELECT "
                     "fk_configuracao_documento_fiscal_eletronico FROM tb_configuracao_nfce UNION ALL SELECT "
                     "fk_configuracao_documento_fiscal_eletronico FROM cad_servidoremail) f"),
              chave);
    // The screen has to take over the new key in place of its 0.
    EXPECT_EQ(t->PKCodigo(), std::stoi(chave));
    // The responsible's CNPJ only when asked for; the other three always.
    EXPECT_EQ(Linhas("SELECT resp_tecnico_cnpj || '|' || resp_tecnico_contato || '|' || resp_tecnico_telefone FROM "
                     "tb_configuracao_documento_fiscal_eletronico"),
              "|ANA|6232120000");
    // With the contingency off the column receives this fixed marker, not a Null and not the time
    // of the save.
    EXPECT_EQ(Linhas("SELECT data_hora_ativacao_contingencia FROM tb_configuracao_nfce"), "0001-01-01 01:01:01");
    // The comparison relies on CriptografarSenhaEmail giving the same text for the same input.
    EXPECT_EQ(Linhas("SELECT senha FROM cad_servidoremail"), CriptografarSenhaEmail("segredo", false));
    EXPECT_EQ(t->utxtSenha.Text(), "");
    EXPECT_FALSE(t->ubSalvar.Enabled());
    // A save with the contingency off leaves no audit row.
    EXPECT_EQ(Auditoria(), "");

    // Two saves with the contingency on: two audit rows; then off: the marker, no row.
    ui::user::Click(t->ubAlterar);
    caixas->ExpectMsgBox();
    Contingencia(*t);
    t->utxtJustificativaContingenciaNFCe.SetText("SEM INTERNET");
    Salva(*t);
    // The time of the fixed clock, taken when the box was switched on.
    EXPECT_EQ(Linhas("SELECT data_hora_ativacao_contingencia FROM tb_configuracao_nfce"), "2026-12-17 10:30:00");
    ui::user::Click(t->ubAlterar);
    // Nothing about the contingency changes here. The second row appears because the audit follows
    // each save made while it is on, not only the switching.
    Salva(*t);
    EXPECT_EQ(Auditoria(), "Ativado modo CONTINGÊNCIA OFFLINE - NFCe,Configuração Documento Fiscal Eletrônico|"
                           "Ativado modo CONTINGÊNCIA OFFLINE - NFCe,Configuração Documento Fiscal Eletrônico");
    ui::user::Click(t->ubAlterar);
    // No answer is queued for the switch, since turning it off shows no notice.
    Contingencia(*t);
    Salva(*t, ui::vbKeyF6);
    EXPECT_EQ(Linhas("SELECT data_hora_ativacao_contingencia FROM tb_configuracao_nfce"), "0001-01-01 01:01:01");
    // Still the two rows from before: the save with the contingency off added none.
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "2");
    // The password kept through every untouched save.
    EXPECT_EQ(Linhas("SELECT senha FROM cad_servidoremail"), CriptografarSenhaEmail("segredo", false));
}

// Each row: a box and what reaches it, then the value stored, or the
// refusal naming the box, the focus back on it and nothing stored (no
// error report escapes). Ports stay text; "NaN" is never one.
TEST_F(ConfiguracaoDocFiscalTelaTest, NumbersAreReadStrictlyAndARefusedOneSavesNothing) {
    Guarda();
    auto t = Abre();
    // Begins with the closing quote of the rejected text: "NaN plus this tail gives the whole
    // message.
    const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    // The parts in order: NFC-e series, RNTRC, NF-e timeout, ISS rate, e-mail port and proxy port,
    // all as Guarda stores them. It must follow the order of the query in guardado.
    const std::string kGuardado = "1|77|3000|2.5|587|3128";
    // Each caixa points into the open screen, so t has to stay alive while the table is used. In
    // "8.080" the dot groups three digits and the port becomes 8080; in "2.5" it does not, so the
    // text is refused. The twenty-digit timeout is refused for its size and not as a non-number.
    struct Caso {
        ui::TextBox* caixa;
        const char* texto;
        const char* gravado;  // nullptr: refused
        std::string mensagem;
    } casos[] = {
        {&t->utxtPorta, "465", "1|77|3000|2.5|465|3128", ""},
        {&t->utxtProxyPorta, "8.080", "1|77|3000|2.5|587|8080", ""},
        {&t->utxtProxyPorta, "", "1|77|3000|2.5|587|", ""},
        {&t->utxtAliquotaISS, "5,25", "1|77|3000|5.25|587|3128", ""},
        {&t->utxtPorta, "NaN", nullptr, "Porta do E-mail: \"NaN" + invalido},
        {&t->utxtProxyPorta, "NaN", nullptr, "Porta do Proxy: \"NaN" + invalido},
        {&t->utxtPorta, "70000", nullptr, "Porta do E-mail: valor maior que o permitido (máximo 65.535)."},
        {&t->utxtProxyPorta, "-1", nullptr, "Porta do Proxy: o valor não pode ser negativo."},
        {&t->utxtAliquotaISS, "-1", nullptr, "Alíquota ISS: o valor não pode ser negativo."},
        {&t->utxtAliquotaISS, "101", nullptr, "Alíquota ISS: valor maior que o permitido (máximo 100)."},
        {&t->utxtAliquotaISS, "2.5", nullptr, "Alíquota ISS: \"2.5" + invalido},
        {&t->utxtSerieNFCe, "256", nullptr, "Série NFC-e: valor maior que o permitido (máximo 255)."},
        {&t->utxtRNTRC, "40000", nullptr, "RNTRC: valor maior que o permitido (máximo 32.767)."},
        {&t->utxtTimeout, "abc", nullptr, "TimeOut: \"abc" + invalido},
        {&t->utxtTimeout, "12345678901234567890", nullptr, "TimeOut: valor maior que o permitido (máximo 2.147.483.647)."},
    };
    // The inner queries work because each table holds a single row. In SQL a Null part would make
    // the whole joined text Null, hence the coalesce on the proxy port, which one case leaves
    // empty.
    const auto guardado = [&] {
        return Linhas("SELECT serie || '|' || (SELECT rntrc FROM tb_configuracao_mdfe) || '|' || "
                      "(SELECT timeout FROM tb_configuracao_nfe) || '|' || (SELECT aliquota_iss FROM "
                      "tb_configuracao_nfse) || '|' || (SELECT porta FROM cad_servidoremail) || '|' || "
                      "(SELECT coalesce(porta, '') FROM tb_configuracao_proxy) FROM tb_configuracao_nfce");
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Both a save and "Cancelar" leave the screen read-only, so each case has to enter editing
        // again.
        ui::user::Click(t->ubAlterar);
        const std::string antes = c.caixa->Text();
        c.caixa->SetText(c.texto);
        caixas->Clear();
        if (c.gravado) {
            Salva(*t);
            EXPECT_EQ(guardado(), c.gravado);
            // An accepted value is stored for good. Saving the earlier text again brings the rows
            // back to kGuardado, which the following cases compare with.
            ui::user::Click(t->ubAlterar);
            c.caixa->SetText(antes);
            Salva(*t);
            EXPECT_EQ(guardado(), kGuardado);
            continue;
        }
        caixas->ExpectMsgBox();
        ui::user::Click(t->ubSalvar);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_TRUE(t->ubSalvar.Enabled());  // still editing
        EXPECT_EQ(guardado(), kGuardado);
        c.caixa->SetText(antes);
        // Leaves the editing that the refusal kept open, so that the next case can click
        // "Alterar".
        ui::user::Click(t->ubCancelar);
    }
}

// An empty password box means that the stored password is kept; a filled one replaces it. In both
// cases the box is empty after the save.
TEST_F(ConfiguracaoDocFiscalTelaTest, ThePasswordsAreWriteOnly) {
    Guarda();
    auto t = Abre();
    ui::user::Click(t->ubAlterar);
    // Only another field changes, so the save runs with both password boxes empty.
    t->utxtChaveParceiro.SetText("PARC-2");
    Salva(*t);
    EXPECT_EQ(Linhas("SELECT senha FROM cad_servidoremail"), CriptografarSenhaEmail("guardada", false));
    EXPECT_EQ(Linhas("SELECT senha FROM tb_configuracao_proxy"), "px-guardada");
    EXPECT_EQ(t->utxtSenha.Text() + t->utxtSenhaProxy.Text(), "");

    ui::user::Click(t->ubAlterar);
    Digita(*t, t->utxtSenha, "nova");
    Digita(*t, t->utxtSenhaProxy, "px-nova");
    Salva(*t);
    EXPECT_EQ(Linhas("SELECT senha FROM cad_servidoremail"), CriptografarSenhaEmail("nova", false));
    EXPECT_EQ(Linhas("SELECT senha FROM tb_configuracao_proxy"), "px-nova");
    EXPECT_EQ(t->utxtSenha.Text() + t->utxtSenhaProxy.Text(), "");
    // What is typed is masked as well.
    EXPECT_EQ(t->utxtSenha.PasswordChar(), "*");
}

TEST_F(ConfiguracaoDocFiscalTelaTest, TheFieldsAndDialogs) {
    Guarda();
    auto t = Abre();
    ui::user::Click(t->ubAlterar);
    ui::user::SelectTab(t->utDocumentosFiscais, 1);
    ui::user::SelectTab(t->usgDadosSefaz, 0);
    // The token is padded on the left to six digits: "42" gives "000042". Seven digits are not
    // cut, and "AB", which holds no number, gives "000000".
    for (const auto& [digitado, mostrado] : {std::pair{"42", "000042"}, std::pair{"1234567", "1234567"},
                                             std::pair{"AB", "000000"}}) {
        // The text is set while the box has the focus, because the formatting happens when the
        // focus moves on to the next box.
        t->utxtIdToken.SetFocus();
        t->utxtIdToken.SetText(digitado);
        t->utxtCSC.SetFocus();
        EXPECT_EQ(t->utxtIdToken.Text(), mostrado);
    }
    ui::user::SelectTab(t->utDocumentosFiscais, 2);
    // Formatting on leaving again: "1,5" becomes "1,50".
    t->utxtAliquotaPIS.SetFocus();
    t->utxtAliquotaPIS.SetText("1,5");
    t->utxtAliquotaCOFINS.SetFocus();
    EXPECT_EQ(t->utxtAliquotaPIS.Text(), "1,50");

    // The certificate: a choice given up keeps the number, a chosen one replaces it.
    ui::user::SelectTab(t->utDocumentosFiscais, 0);
    t->utxtNumeroSerieCertificado.SetText("ANTIGO");
    // An empty answer stands for a choice given up.
    telas->ExpectCertificate("");
    ui::user::Click(t->usbBuscarCertificado);
    EXPECT_EQ(t->utxtNumeroSerieCertificado.Text(), "ANTIGO");
    telas->ExpectCertificate("5A0F3C");
    ui::user::Click(t->usbBuscarCertificado);
    EXPECT_EQ(t->utxtNumeroSerieCertificado.Text(), "5A0F3C");

    // The logo's file dialog.
    auto arquivos = std::make_shared<dlg::ScriptedFileDialogs>();
    // Turns a dialog call that does not follow the script into a test failure.
    arquivos->SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    // Replaces the file dialogs until the end of the test, so no real dialog opens.
    dlg::ScopedFileDialogService escopo(arquivos);
    arquivos->ExpectOpen("/tmp/logo.png");
    ui::user::Click(t->usbProcurarLogo);
    EXPECT_EQ(t->utxtLogo.Text(), "/tmp/logo.png");
    ASSERT_EQ(arquivos->Requests().size(), 1u);
    EXPECT_EQ(arquivos->Requests()[0].filter, "Images JPG (*.jpg)|*.jpg|PNG (*.png)|*.png|BMP (*.bmp)|*.bmp");
    EXPECT_EQ(arquivos->Requests()[0].initDir, CaminhoSistema("nfe\\").string());

    // The help of the return address, shown modal and closed by its key.
    ui::user::SelectTab(t->utDocumentosFiscais, 2);
    // Queued before the click, because a modal form holds that call until it closes. The function
    // runs while the form is open, so F8 has to close it from inside.
    telas->ExpectModal<frm_help_retorno_municipio>("frm_help_retorno_municipio", [](frm_help_retorno_municipio& h) {
        EXPECT_EQ(h.Caption(), "URL do Retorno do Municipio");
        ui::user::PressKey(h, ui::vbKeyF8);
        EXPECT_FALSE(h.IsLoaded());
    });
    ui::user::Click(t->ubCadastroServico);

    // Enter walks the principal data into the NF-e page.
    ui::user::SelectTab(t->utDocumentosFiscais, 3);
    // The last stop of page 3: Enter must first bring page 0 forward and only then put the focus
    // on its first box.
    t->utxtChaveComunicacao.SetFocus();
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->utDocumentosFiscais.Tab(), 0);
    EXPECT_EQ(t->ActiveControl(), &t->ucbAmbiente);
    // From the e-mail page to the NFC-e number, on its pages.
    ui::user::SelectTab(t->utInformacoesPrincipais, 1);
    t->utxtPorta.SetFocus();
    ui::user::PressKey(*t, ui::vbKeyReturn);
    // Two page numbers in one: outer page 0 times 10 plus document page 1 gives 1.
    EXPECT_EQ(t->utInformacoesPrincipais.Tab() * 10 + t->utDocumentosFiscais.Tab(), 1);
    EXPECT_EQ(t->ActiveControl(), &t->utxtNumeroNFCe);

    // "Cancelar" (F5) shows the stored settings again, read-only.
    ui::user::PressKey(*t, ui::vbKeyF5);
    // Guarda stores no certificate number, so "5A0F3C" from the dialog has to give way to an empty
    // box.
    EXPECT_EQ(t->utxtNumeroSerieCertificado.Text(), "");
    EXPECT_FALSE(t->ubSalvar.Enabled());
}

TEST_F(ConfiguracaoDocFiscalTelaTest, OpenedModalByTheDisplay) {
    // The key is pressed from inside the modal screen, so this must be queued before the display
    // opens it.
    telas->ExpectModal<Tela>("frm_cadastro_configuracao_docfiscal", [](Tela& t) { ui::user::PressKey(t, ui::vbKeyF7); });
    cDisplayCadastros().cadastroConfiguracaoDocumentoFiscal();
    EXPECT_TRUE(telas->Failures().empty());
}

} // namespace

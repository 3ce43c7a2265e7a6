/*
 * Checks the mapper of the electronic fiscal document configuration against a real database: one
 * main row and its NF-e, NFC-e, MDF-e, NFS-e, e-mail and proxy children. The tests build a
 * configuration with Nova, write it through the mapper, then look both at the raw tables and at
 * what ObterConfiguracao gives back, since several values are stored in another form than the one
 * typed. They also cover children missing at a change, a failure halfway through an insert,
 * dropped columns and the adjustable shift of the e-mail password.
 */
#include "MapeadoresConfiguracaoFixture.h"

#include <core/SenhaEmail.h>
#include <mappers/configuracao/cMapConfiguracaoDocFiscal.h>

#include <domain/email/cDPConfiguracaoEmail.h>
#include <domain/fiscal/cDPConfiguracaoDocumentoFiscal.h>
#include <domain/fiscal/cDPConfiguracaoMDFe.h>
#include <domain/fiscal/cDPConfiguracaoNFCe.h>
#include <domain/fiscal/cDPConfiguracaoNFSe.h>
#include <domain/fiscal/cDPConfiguracaoNFe.h>
#include <domain/fiscal/cDPConfiguracaoProxy.h>

#include <com/Registry.h>

namespace {

class ConfiguracaoDocFiscalTest : public MapeadoresConfiguracaoTest {
protected:
    // Emptying the tables for each test is what lets Tabelas expect exact counts and Valor read a
    // column without a condition. The one row put in tb_csrt_sefaz is for state 35, the CodigoUF
    // that Nova gives.
    void SetUp() override {
        MapeadoresConfiguracaoTest::SetUp();
        Db().Exec("DELETE FROM tb_configuracao_documento_fiscal_eletronico; DELETE FROM tb_configuracao_nfe; "
                  "DELETE FROM tb_configuracao_nfce; DELETE FROM tb_configuracao_mdfe; DELETE FROM tb_configuracao_nfse; "
                  "DELETE FROM tb_configuracao_proxy; DELETE FROM cad_servidoremail; DELETE FROM tb_csrt_sefaz; "
                  "INSERT INTO tb_csrt_sefaz (codigo_uf, id_csrt, csrt_sefaz) VALUES (35, 1, 'G8063VRTNDMO')");
    }
    // A configuration not yet stored: PKCodigo is left alone, and so are the contingency fields.
    // The children are filled through the pointers their getters return, so those must be the
    // objects the configuration itself holds. Some values are picked to show a conversion: the
    // token "12" is shorter than its stored width, the rate 2.5678 has more than two decimals, and
    // the logo path has backslashes.
    static std::shared_ptr<cDPConfiguracaoDocumentoFiscal> Nova() {
        auto c = std::make_shared<cDPConfiguracaoDocumentoFiscal>();
        c->FKEmpresa = 3;
        c->CodigoUF = 35;
        c->ChaveParceiro = "parc-01";
        c->ChaveComunicacao = "com-02";
        c->FusoHorario = "-03:00";
        c->ImprimirNomeFantasiaEmitente = true;
        c->RTCNPJ = "11222333000181";
        c->RTContato = "Ana";
        auto nfe = c->ConfiguracaoNFe();
        nfe->Ambiente = 2;
        nfe->Versao = "4.00";
        nfe->Logo = "C:\\tarvo\\logo.bmp";
        nfe->TimeOut = 30;
        nfe->ImprimirValorTotalProdutoLiquido = true;
        auto nfce = c->ConfiguracaoNFCe();
        nfce->Numero = 150;
        nfce->Modelo = "65";
        nfce->Serie = 1;
        nfce->IdTokenCSC = "12";
        nfce->CSCSefaz = "CSC-123";
        auto mdfe = c->ConfiguracaoMDFe();
        mdfe->Modelo = "58";
        mdfe->RNTRC = 1234;
        auto nfse = c->ConfiguracaoNFSe();
        nfse->URLRetornoMunicipio = "https://nfse.cidade.gov.br";
        nfse->AliquotaISS = 2.5678;
        nfse->AliquotaPIS = 0.65;
        nfse->TimeOutNFSe = 60;
        auto email = c->ConfiguracaoEmail();
        email->NomeExibicao = "Loja Modelo";
        email->ServidorSmtp = "smtp.loja.com.br";
        email->Email = "nfe@loja.com.br";
        email->Senha = "s3nh@Forte";
        email->Porta = "587";
        email->SSL = 1;
        auto proxy = c->ConfiguracaoProxy();
        proxy->Host = "proxy.loja";
        proxy->Usuario = "rede";
        proxy->Senha = "Px!1";
        proxy->Porta = "3128";
        return c;
    }
    // The same company as FKEmpresa in Nova, so that reads find what the inserts wrote.
    int32_t empresa = 3;
    // Row counts joined by commas, in the order main, NF-e, NFC-e, MDF-e, NFS-e, e-mail, proxy.
    // One whole configuration gives "1,1,1,1,1,1,1"; a 0 shows by its place which row is absent.
    std::string Tabelas() {
        return Linhas("SELECT (SELECT count(*) FROM tb_configuracao_documento_fiscal_eletronico), "
                      "(SELECT count(*) FROM tb_configuracao_nfe), (SELECT count(*) FROM tb_configuracao_nfce), "
                      "(SELECT count(*) FROM tb_configuracao_mdfe), (SELECT count(*) FROM tb_configuracao_nfse), "
                      "(SELECT count(*) FROM cad_servidoremail), (SELECT count(*) FROM tb_configuracao_proxy)");
    }
};

TEST_F(ConfiguracaoDocFiscalTest, InsereELeTudo) {
    cMapConfiguracaoDocFiscal mapa;
    auto c = Nova();
    ASSERT_TRUE(mapa.InserirConfiguracao(c));
    // The insert does not hand the new key back in the object, so the test takes it from the
    // table.
    EXPECT_EQ(c->PKCodigo, 0);
    EXPECT_EQ(Tabelas(), "1,1,1,1,1,1,1");
    const std::string chave = Valor("SELECT pk_codigo FROM tb_configuracao_documento_fiscal_eletronico");
    // Every child names the main row.
    EXPECT_EQ(Linhas("SELECT DISTINCT fk_configuracao_documento_fiscal_eletronico FROM (SELECT "
                     "fk_configuracao_documento_fiscal_eletronico FROM tb_configuracao_nfe UNION ALL SELECT "
                     "fk_configuracao_documento_fiscal_eletronico FROM tb_configuracao_proxy UNION ALL SELECT "
                     "fk_configuracao_documento_fiscal_eletronico FROM cad_servidoremail) f"),
              chave);
    // The password is kept shifted; the insert keeps the logo path and the rate as typed.
    EXPECT_NE(Valor("SELECT senha FROM cad_servidoremail"), "s3nh@Forte");
    // With false the function encodes, with true it decodes. The proxy password, by contrast, is
    // stored as typed.
    EXPECT_EQ(Valor("SELECT senha FROM cad_servidoremail"), CriptografarSenhaEmail("s3nh@Forte", false));
    EXPECT_EQ(Valor("SELECT senha FROM tb_configuracao_proxy"), "Px!1");
    EXPECT_EQ(Valor("SELECT logo FROM tb_configuracao_nfe"), "C:\\tarvo\\logo.bmp");
    EXPECT_EQ(Valor("SELECT aliquota_iss FROM tb_configuracao_nfse"), "2.5678");
    // The contingency off: the no-activation marker, read back as no moment.
    EXPECT_EQ(Valor("SELECT data_hora_ativacao_contingencia FROM tb_configuracao_nfce"), "0001-01-01 01:01:01");

    auto lida = mapa.ObterConfiguracao(empresa);
    ASSERT_TRUE(lida);
    EXPECT_EQ(std::to_string(lida->PKCodigo), chave);
    EXPECT_EQ(lida->FKEmpresa, 3);
    EXPECT_EQ(lida->ChaveParceiro, "parc-01");
    EXPECT_TRUE(lida->ImprimirNomeFantasiaEmitente);
    EXPECT_EQ(lida->RTCNPJ, "11222333000181");
    // Nova sets neither of these two: they come from the tb_csrt_sefaz row that SetUp inserts.
    EXPECT_EQ(lida->IdCSRT, 1);
    EXPECT_EQ(lida->CSRT, "G8063VRTNDMO");
    EXPECT_EQ(lida->ConfiguracaoNFe()->Versao, "4.00");
    EXPECT_TRUE(lida->ConfiguracaoNFe()->ImprimirValorTotalProdutoLiquido);
    // Typed as "12", the token comes back padded with zeros to six digits.
    EXPECT_EQ(lida->ConfiguracaoNFCe()->IdTokenCSC, "000012");
    EXPECT_EQ(lida->ConfiguracaoNFCe()->Numero, 150);
    EXPECT_TRUE(lida->ConfiguracaoNFCe()->DataAtivacaoContigencia.IsZero());
    EXPECT_EQ(lida->ConfiguracaoMDFe()->RNTRC, 1234);
    EXPECT_DOUBLE_EQ(lida->ConfiguracaoNFSe()->AliquotaISS, 2.5678);
    EXPECT_EQ(lida->ConfiguracaoNFSe()->TimeOutNFSe, 60);
    EXPECT_EQ(lida->ConfiguracaoEmail()->Senha, "s3nh@Forte");
    EXPECT_EQ(lida->ConfiguracaoEmail()->Email, "nfe@loja.com.br");
    EXPECT_EQ(lida->ConfiguracaoEmail()->SSL, 1);
    EXPECT_EQ(lida->ConfiguracaoProxy()->Senha, "Px!1");
    EXPECT_EQ(std::to_string(lida->ConfiguracaoProxy()->FKConfiguracaoDocumentoFiscal), chave);

    // Without a proxy row the configuration has no proxy of its own: the
    // child reads as a new, empty object.
    Db().Exec("DELETE FROM tb_configuracao_proxy");
    lida = mapa.ObterConfiguracao(empresa);
    EXPECT_EQ(lida->ConfiguracaoProxy()->FKConfiguracaoDocumentoFiscal, 0);
    EXPECT_EQ(lida->ConfiguracaoProxy()->Host, "");

    // A company with no configuration gives a null pointer and no message, so callers have to test
    // the result before using it.
    int32_t outra = 4;
    EXPECT_FALSE(mapa.ObterConfiguracao(outra));
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A change has to insert a child row that is missing and update those that exist. It also stores
// some values differently from the insert, which the checks on the rate and the logo pin down.
TEST_F(ConfiguracaoDocFiscalTest, AlteracaoCompletaOQueFalta) {
    cMapConfiguracaoDocFiscal mapa;
    auto c = Nova();
    ASSERT_TRUE(mapa.InserirConfiguracao(c));
    Db().Exec("DELETE FROM tb_configuracao_nfce");
    auto lida = mapa.ObterConfiguracao(empresa);
    ASSERT_TRUE(lida);
    // The row was deleted before the read, so the child is taken from the first object; the mapper
    // must tie it to the main row that was read.
    lida->ConfiguracaoNFCe(c->ConfiguracaoNFCe());
    lida->ConfiguracaoNFCe()->ContingenciaOffLine = true;
    // A date is a day number whose fraction is the time of day, so adding the two parts gives one
    // moment: 14:30:05 is 52205 of 86400 seconds, about 0.6042 of a day.
    lida->ConfiguracaoNFCe()->DataAtivacaoContigencia = rt::Date(rt::DateSerial(2026, 12, 16).ToOle() + rt::TimeSerial(14, 30, 5).ToOle());
    lida->ConfiguracaoNFSe()->AliquotaISS = 2.5678;
    lida->ConfiguracaoNFe()->Logo = "C:\\tarvo\\novo.bmp";
    lida->ConfiguracaoEmail()->Senha = "Outra";
    lida->ChaveParceiro = "parc-99";
    lida->FKEmpresa = 3;
    ASSERT_TRUE(mapa.AlterarConfiguracao(lida));
    EXPECT_EQ(Tabelas(), "1,1,1,1,1,1,1");
    EXPECT_EQ(Valor("SELECT fk_configuracao_documento_fiscal_eletronico FROM tb_configuracao_nfce"),
              std::to_string(lida->PKCodigo));
    EXPECT_EQ(Valor("SELECT data_hora_ativacao_contingencia FROM tb_configuracao_nfce"), "2026-12-16 14:30:05");
    // The change rounds the rate to two decimals, 2.5678 to 2.57, where the insert kept all four.
    EXPECT_EQ(Valor("SELECT aliquota_iss FROM tb_configuracao_nfse"), "2.57");
    // The change also turns the backslashes of the path into forward slashes.
    EXPECT_EQ(Valor("SELECT logo FROM tb_configuracao_nfe"), "C:/tarvo/novo.bmp");
    EXPECT_EQ(Valor("SELECT chave_parceiro FROM tb_configuracao_documento_fiscal_eletronico"), "parc-99");
    EXPECT_EQ(mapa.ObterConfiguracao(empresa)->ConfiguracaoEmail()->Senha, "Outra");

    // A change without a moment while the contingency stays on leaves the
    // stored one alone; switched off, the marker replaces it.
    lida->ConfiguracaoNFCe()->DataAtivacaoContigencia = rt::Date();
    ASSERT_TRUE(mapa.AlterarConfiguracao(lida));
    EXPECT_EQ(Valor("SELECT data_hora_ativacao_contingencia FROM tb_configuracao_nfce"), "2026-12-16 14:30:05");
    lida->ConfiguracaoNFCe()->ContingenciaOffLine = false;
    ASSERT_TRUE(mapa.AlterarConfiguracao(lida));
    EXPECT_EQ(Valor("SELECT data_hora_ativacao_contingencia FROM tb_configuracao_nfce"), "0001-01-01 01:01:01");
    EXPECT_TRUE(mapa.ObterConfiguracao(empresa)->ConfiguracaoNFCe()->DataAtivacaoContigencia.IsZero());
}

// A fault at the last row written leaves no row of the configuration.
TEST_F(ConfiguracaoDocFiscalTest, FalhaNoProxyNaoDeixaNada) {
    // The proxy insert is made to fail after the other six rows were written, so the zeros below
    // show that those were undone together with it.
    Falha("tb_configuracao_proxy", "INSERT");
    // The failure is reported in a box that asks for input; its empty answer has to be arranged
    // before the call.
    caixas->ExpectInputBox("");
    cMapConfiguracaoDocFiscal mapa;
    auto c = Nova();
    EXPECT_FALSE(mapa.InserirConfiguracao(c));
    EXPECT_EQ(Tabelas(), "0,0,0,0,0,0,0");
}

// A database of an older version, without a column, still reads.
TEST_F(ConfiguracaoDocFiscalTest, ColunaAusentePulada) {
    cMapConfiguracaoDocFiscal mapa;
    auto c = Nova();
    ASSERT_TRUE(mapa.InserirConfiguracao(c));
    Db().Exec("ALTER TABLE tb_configuracao_nfse DROP COLUMN timeout; "
              "ALTER TABLE tb_configuracao_documento_fiscal_eletronico DROP COLUMN fuso_horario");
    auto lida = mapa.ObterConfiguracao(empresa);
    ASSERT_TRUE(lida);
    // A missing column leaves its field at the empty value, "" or 0, while the other columns of
    // the same row are still read.
    EXPECT_EQ(lida->FusoHorario, "");
    EXPECT_EQ(lida->ChaveComunicacao, "com-02");
    EXPECT_EQ(lida->ConfiguracaoNFSe()->TimeOutNFSe, 0);
    EXPECT_DOUBLE_EQ(lida->ConfiguracaoNFSe()->AliquotaISS, 2.5678);
    EXPECT_TRUE(caixas->Boxes().empty());
    // SetUp empties tables but does not rebuild their columns, so the test puts back what it
    // dropped for those that run after it.
    Db().Exec("ALTER TABLE tb_configuracao_nfse ADD COLUMN timeout smallint; "
              "ALTER TABLE tb_configuracao_documento_fiscal_eletronico ADD COLUMN fuso_horario varchar(10)");
}

// The shift is a setting outside the mapper that outlasts a single call. With 3, each letter moves
// three places: a to d, b to e, c to f; decoding moves them back.
TEST_F(ConfiguracaoDocFiscalTest, DeslocamentoDaSenhaEhUmAjuste) {
    DefineDeslocamentoSenhaEmail(3);
    EXPECT_EQ(CriptografarSenhaEmail("abc", false), "def");
    EXPECT_EQ(CriptografarSenhaEmail("def", true), "abc");
    // Zero does not mean an unshifted password: it returns to the default shift, which the other
    // tests rely on too.
    DefineDeslocamentoSenhaEmail(0);
    EXPECT_EQ(DeslocamentoSenhaEmail(), cUtlGeral::DeslocamentoSenha());
    // Accented letters, a space, a digit and punctuation must survive the round trip, not just
    // plain letters.
    EXPECT_EQ(CriptografarSenhaEmail(CriptografarSenhaEmail("Ação 9!", false), true), "Ação 9!");
}

// The registered name must yield an object that works through the interface alone, for writing as
// well as reading.
TEST_F(ConfiguracaoDocFiscalTest, CriadoPeloProgID) {
    auto mapa = com::CreateObjectAs<cIMapConfiguracaoDocFiscal>("Jarnel.cMapConfiguracaoDocFiscal");
    auto c = Nova();
    EXPECT_TRUE(mapa->InserirConfiguracao(c));
    EXPECT_TRUE(mapa->ObterConfiguracao(empresa));
}

}  // namespace

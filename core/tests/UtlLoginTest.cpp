/*
 * Exercises the login, registry, XML, lookup, password and duplicate-check helpers of utl against
 * fakes installed in process-wide services. LoginTest installs an in-memory registry before a test
 * and clears the registry, screen and lookup services afterwards, so a test can put in its own
 * fake without undoing it. Failure tests follow a fixed order: announce the expected dialog or
 * report, call the helper, then check what was shown. DuplicidadeTest stands apart, because it
 * runs against a small database table that it refills before a test.
 */
#include "UtlApoio.h"

#include <core/IRegistroTelas.h>
#include <core/testing/PersistenciaTest.h>
#include <core/cGerentePrpsCompartilhadas.h>

#include <lookup/TabelaConsulta.h>
#include <registry/Registro.h>
#include <rt/Collection.h>
#include <rt/Strings.h>
#include <spm/SharedProperties.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include <gmock/gmock.h>

namespace {

// Answers from a fixed set of captions. The set compares whole strings, so a caption that differs
// only in letter case counts as not open.
class TelasAbertas : public IRegistroTelas {
public:
    explicit TelasAbertas(std::set<std::string> legendas) : legendas_(std::move(legendas)) {}
    bool TelaAberta(std::string_view legenda) const override { return legendas_.count(std::string(legenda)) > 0; }

private:
    std::set<std::string> legendas_;
};

class LoginTest : public UtlTest {
protected:
    // Shared properties outlive a test in the same process, so they are reset before anything
    // reads them; otherwise the zero expected for a company never written could be a value left by
    // an earlier test.
    void SetUp() override {
        spm::ResetForTests();
        registro_ = std::make_shared<registry::RegistroMemoria>();
        registry::DefineServico(registro_);
    }
    // The services are global pointers. Leaving one set would let the next test use this test's
    // fake, so they go back to null here even when the test never replaced them.
    void TearDown() override {
        registry::DefineServico(nullptr);
        IRegistroTelas::Define(nullptr);
        lookup::DefineFabrica(nullptr);
        for (auto& p : arquivos_) std::filesystem::remove(p);
        spm::ResetForTests();
    }
    // Writes the text to a temporary file and returns its path. The name joins the process id and
    // the current size of arquivos_, so parallel runs do not collide and two files in one test get
    // the suffixes 0 and 1.
    std::string ArquivoXML(const std::string& conteudo) {
        auto p = std::filesystem::temp_directory_path() /
                 ("utl_xml_" + std::to_string(::getpid()) + "_" + std::to_string(arquivos_.size()) + ".xml");
        // The stream is a temporary, destroyed at the end of the statement. That flushes and
        // closes the file before the path reaches the code that reads it.
        std::ofstream(p) << conteudo;
        arquivos_.push_back(p);
        return p.string();
    }
    std::shared_ptr<registry::RegistroMemoria> registro_;
    // Serves both as the counter behind the file names and as the list TearDown deletes from, so a
    // path must be added once per file written.
    std::vector<std::filesystem::path> arquivos_;
};

TEST_F(LoginTest, EmpresaEUsuarioLogados) {
    EXPECT_EQ(utl.RetornaCodigoEmpresaLogada(), 0);  // never written: zero
    EXPECT_EQ(utl.RetornaCodigoUsuarioLogado(), 0);
    cGerentePrpsCompartilhadas prps;
    // Key "1" holds the company and key "7" the user. One is stored as an integer and the other as
    // text, to show that the text "12" is still read as the number 12.
    prps.CompartilharItem("1", int32_t{3});
    prps.CompartilharItem("7", rt::Variant("12"));
    EXPECT_EQ(utl.RetornaCodigoEmpresaLogada(), 3);
    EXPECT_EQ(utl.RetornaCodigoUsuarioLogado(), 12);
}

TEST_F(LoginTest, TelaAbertaAvisaComAMensagemOuOTextoPadrao) {
    EXPECT_FALSE(utl.VerificaTelaAberta("Cadastro de Clientes", ""));  // no screen registry
    IRegistroTelas::Define(std::make_shared<TelasAbertas>(std::set<std::string>{"Cadastro de Clientes"}));
    // The box is announced before the call that opens it. An empty message selects the default
    // text, while the later call shows its own message instead.
    dialogs->ExpectMsgBox();
    EXPECT_TRUE(utl.VerificaTelaAberta("Cadastro de Clientes", ""));
    auto caixa = dialogs->LastBox();
    EXPECT_EQ(caixa.prompt, "Tela já se encontra aberta");
    EXPECT_EQ(caixa.title, "PostMessage");
    EXPECT_EQ(caixa.Icon(), dlg::vbCritical);
    dialogs->ExpectMsgBox();
    EXPECT_TRUE(utl.VerificaTelaAberta("Cadastro de Clientes", "Feche o cadastro antes."));
    EXPECT_EQ(dialogs->LastBox().prompt, "Feche o cadastro antes.");
    EXPECT_FALSE(utl.VerificaTelaAberta("Cadastro de Fornecedores", ""));
    EXPECT_FALSE(utl.VerificaTelaAberta("cadastro de clientes", ""));  // the caption exactly
}

TEST_F(LoginTest, RegistroGuardaTextoELeSoTexto) {
    // The constant is above the largest int32_t, so it is written as unsigned and cast; the root
    // passed to the registry is therefore a negative number.
    const int32_t raiz = static_cast<int32_t>(0x80000001u);
    EXPECT_EQ(utl.SaveString(raiz, "Software\\Loja", "Servidor", "srv01"), rt::Variant(""));
    EXPECT_EQ(utl.GetString(raiz, "Software\\Loja", "Servidor"), rt::Variant("srv01"));
    EXPECT_EQ(utl.GetString(raiz, "Software\\Loja", "Outro"), rt::Variant(""));
    // A numeric value exists under this name, yet reading it gives the same empty text as a
    // missing name. Callers cannot tell the two apart through GetString.
    registro_->Grava(raiz, "Software\\Loja", "Porta", uint32_t{5432});
    EXPECT_EQ(utl.GetString(raiz, "Software\\Loja", "Porta"), rt::Variant(""));
    // The length 7 is passed explicitly to keep the zero byte and what follows it. Built from the
    // literal alone, the string would already end at "abc" and the cut made by GetString would go
    // untested.
    registro_->Grava(raiz, "Software\\Loja", "ComNulo", std::string("abc\0def", 7));
    EXPECT_EQ(utl.GetString(raiz, "Software\\Loja", "ComNulo"), rt::Variant("abc"));
}

TEST_F(LoginTest, FalhaDoRegistroERelatada) {
    auto pasta = std::filesystem::temp_directory_path() / ("utl_reg_" + std::to_string(::getpid()));
    // A directory occupying the file's path makes the write fail on any account, with no need to
    // change permissions.
    std::filesystem::create_directories(pasta / "registro.txt");  // a folder where the file goes
    registry::DefineServico(std::make_shared<registry::RegistroArquivo>(pasta / "registro.txt"));
    EsperaRelatorio();
    // Failure is told from success by the result: an Empty variant here, against the empty string
    // that a successful SaveString returns.
    EXPECT_TRUE(utl.SaveString(1, "a", "b", "c").IsEmpty());
    ConfereRelatorio("cUtlNfe - SaveString");
    std::filesystem::remove_all(pasta);
}

TEST_F(LoginTest, TagXMLDaNFe) {
    // The tags sit at different depths and under a default namespace, and the lookups below give
    // only the bare tag name. The accented name also checks that UTF-8 text comes back unchanged.
    auto nfe = ArquivoXML(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
        "<NFe><infNFe><ide><nNF>1234</nNF><natOp>  </natOp></ide>"
        "<emit><xNome>Açougue Bom Preço</xNome></emit></infNFe></NFe>"
        "<protNFe><infProt><chNFe>35240112345678000195550010000012341000012345</chNFe></infProt></protNFe>"
        "</nfeProc>");
    EXPECT_EQ(utl.RetornaTagXML(nfe, "nNF"), "1234");
    EXPECT_EQ(utl.RetornaTagXML(nfe, "xNome"), "Açougue Bom Preço");
    EXPECT_EQ(utl.RetornaTagXML(nfe, "chNFe"), "35240112345678000195550010000012341000012345");
    EXPECT_EQ(utl.RetornaTagXML(nfe, "natOp"), "");  // blank text
    EXPECT_EQ(utl.RetornaTagXML(nfe, "vNF"), "");    // no such tag, no box
    EXPECT_TRUE(dialogs->Boxes().empty());
}

TEST_F(LoginTest, TagXMLDeArquivoQueNaoAbreAvisa) {
    // The first path does not exist. The second file exists but closes nfe while nNF is still
    // open, so it is not well-formed; both cases must end in the same message and an empty result.
    for (const std::string& caminho : {std::string("/nao/existe/nota.xml"), ArquivoXML("<nfe><nNF>1</nfe>")}) {
        dialogs->ExpectMsgBox();
        EXPECT_EQ(utl.RetornaTagXML(caminho, "nNF"), "");
        auto caixa = dialogs->LastBox();
        EXPECT_EQ(caixa.prompt, "Não foi possível abrir o arquivo XML da NFe especificada para Leitura.");
        EXPECT_EQ(caixa.title, "Erro.");
        EXPECT_EQ(caixa.Icon(), dlg::vbCritical);
    }
}

TEST_F(LoginTest, ConsultasDeTabela) {
    // The code is accepted with or without its dot: "5102" and "5.405" both find their
    // description.
    EXPECT_EQ(utl.ObtenhaDescricaodaCFOP("5102"), "Venda de mercadoria adquirida ou recebida de terceiros");
    EXPECT_EQ(utl.ObtenhaDescricaodaCFOP("5.405"),
              "Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao "
              "regime de substituição tributária, na condição de contribuinte substituído");
    // A state is found by its accented name, by its name in capitals or by its two-letter
    // abbreviation. An unknown name gives 0 and raises no report.
    EXPECT_EQ(utl.ObtenhaCodigoEstado("São Paulo"), 35);
    EXPECT_EQ(utl.ObtenhaCodigoEstado("MINAS GERAIS"), 31);
    EXPECT_EQ(utl.ObtenhaCodigoEstado("RS"), 43);
    EXPECT_EQ(utl.ObtenhaCodigoEstado("Atlântida"), 0);
}

// Lets the table selection succeed and throws only on the query, so the error reaches the helper
// from the middle of its work.
class TabelaQueFalha : public lookup::ITabelaConsulta {
public:
    void SelecionaTabela(int) override {}
    std::string Consulta(const std::string&) override { throw std::runtime_error("componente fora do ar"); }
};

TEST_F(LoginTest, FalhaDoComponenteDeConsultaERelatada) {
    // The fake stays installed for both lookups below. They catch the same exception but return
    // the neutral value of their own type, 0 for the state code and empty text for the
    // description.
    lookup::DefineFabrica([] { return std::make_shared<TabelaQueFalha>(); });
    EsperaRelatorio();
    EXPECT_EQ(utl.ObtenhaCodigoEstado("SP"), 0);
    ConfereRelatorio("cUtlGeral - ObtenhaCodigoEstado");
    EXPECT_NE(dialogs->LastBox().prompt.find("componente fora do ar"), std::string::npos);
    EsperaRelatorio();
    EXPECT_EQ(utl.ObtenhaDescricaodaCFOP("5102"), "");
    ConfereRelatorio("cUtlGeral - ObtenhaDescricaodaCFOP");
}

TEST_F(LoginTest, SenhaDeslocadaVoltaEmMaiusculas) {
    const int d = cUtlGeral::DeslocamentoSenha();
    std::string senha = "abc";
    std::string cifrada = utl.Kriptografa(senha);
    // Kriptografa overwrites its argument with the shifted text as well as returning it, so a
    // caller that still needs the plain password must keep a copy.
    EXPECT_EQ(senha, cifrada);
    // Letters are raised to capitals before the shift, so "abc" starts from 'A', not 'a'. That
    // loses the original case, which is why decoding gives "ABC". The casts are needed because
    // braces refuse to narrow int to char.
    const std::string esperada{static_cast<char>('A' + d), static_cast<char>('B' + d), static_cast<char>('C' + d)};
    EXPECT_EQ(cifrada, esperada);
    EXPECT_EQ(utl.DesKriptografa(cifrada), "ABC");

    // Accented letters, symbols and the top of the 8-bit set come back
    // intact, and the shifted text is always valid UTF-8 without control characters.
    for (std::string original : {std::string("ação-ÿ~ 9"), std::string("senha ÇÃO ÿþý"), std::string("Zz}~")}) {
        // Kriptografa receives this copy because it changes its argument; original must survive
        // for the comparison with its upper-case form.
        std::string texto = original;
        std::string c = utl.Kriptografa(texto);
        EXPECT_EQ(utl.DesKriptografa(c), rt::UCase(original)) << original;
        // The loop has no increment because Next moves i past the code point it reads, which may
        // take several bytes.
        for (size_t i = 0; i < c.size();) {
            char32_t cp = rt::utf8::Next(c, i);
            EXPECT_NE(cp, U'\uFFFD');
            EXPECT_GE(cp, U' ');
        }
    }
}

TEST_F(LoginTest, DeslocamentoEConfiguravel) {
    // The shift is static and shared by the tests in this process, so the old value is kept and
    // put back. With a shift of 3, "a" becomes 'A' and then 'D'. EXPECT_EQ does not stop the test,
    // so the restore runs even after a mismatch.
    const int anterior = cUtlGeral::DeslocamentoSenha();
    cUtlGeral::DefineDeslocamentoSenha(3);
    std::string s = "a";
    EXPECT_EQ(utl.Kriptografa(s), "D");
    cUtlGeral::DefineDeslocamentoSenha(anterior);
    EXPECT_THROW(cUtlGeral::DefineDeslocamentoSenha(0), rt::Error);
}

TEST_F(LoginTest, KeyExistis) {
    auto col = std::make_shared<rt::Collection>();
    col->Add(rt::Variant("x"), rt::Variant("Chave"));
    // Keys match without regard to case. A missing key is an ordinary false with no dialog, while
    // a null collection also gives false but is reported as an error.
    EXPECT_EQ(utl.KeyExistis(col, "chave"), rt::Variant(true));
    EXPECT_EQ(utl.KeyExistis(col, "outra"), rt::Variant(false));
    EXPECT_TRUE(dialogs->Boxes().empty());
    EsperaRelatorio();
    EXPECT_EQ(utl.KeyExistis(nullptr, "chave"), rt::Variant(false));
    ConfereRelatorio("cUtlGeral - KeyExistis");
}

TEST_F(LoginTest, VersaoEIdentificadores) {
    EXPECT_EQ(utl.retornaVersaoAplicativo(), "2020.3.0");
    for (const char* bom : {"produto", "tb_cidades", "publico.cidade", "_x1"})
        EXPECT_TRUE(cUtlGeral::IdentificadorValido(bom)) << bom;
    // The rejected names mark the limits: no empty name, no leading digit, no blanks or
    // punctuation, and at most one dot, which must have a name after it.
    for (const char* ruim : {"", "1abc", "produto; DROP TABLE x", "a.b.c", "nome'", "a b", "a.", "cidade--"})
        EXPECT_FALSE(cUtlGeral::IdentificadorValido(ruim)) << ruim;
}

// The duplicate test runs its query on the real database.
class DuplicidadeTest : public PersistenciaTest {
protected:
    // The base fixture is set up before Db() is used. The table may remain from an earlier run,
    // since it is created only if absent, so its rows are deleted before the five known ones go
    // in.
    void SetUp() override {
        PersistenciaTest::SetUp();
        Db().Exec(
            "CREATE TABLE IF NOT EXISTS utl_cidade (codigo integer, nome varchar(60), estado varchar(2));"
            "DELETE FROM utl_cidade;"
            "INSERT INTO utl_cidade VALUES (1, 'Campinas', 'SP'), (2, 'Bom Jesus', 'PI'), (0, 'Zero', 'SP'),"
            "(5, 'Pau d''Alho', 'PE'), (6, 'Null', 'SP');");
    }
    cUtlGeral utl;
};

TEST_F(DuplicidadeTest, OutraLinhaComAMesmaDescricao) {
    // The code names the record being edited, and its own row does not count. Code 9 is not in the
    // table, so row 1 is a duplicate; with code 1 the same row is skipped.
    EXPECT_TRUE(utl.VerificaDuplicidadeCad("utl_cidade", "9", "Campinas", "nome", ""));
    EXPECT_FALSE(utl.VerificaDuplicidadeCad("utl_cidade", "1", "Campinas", "nome", ""));  // the row itself
    // A state given as the last argument narrows the search: Bom Jesus is stored under PI, so
    // asking with SP finds nothing. An empty state searches them all.
    EXPECT_TRUE(utl.VerificaDuplicidadeCad("utl_cidade", "9", "Bom Jesus", "nome", "PI"));
    EXPECT_FALSE(utl.VerificaDuplicidadeCad("utl_cidade", "9", "Bom Jesus", "nome", "SP"));
    EXPECT_TRUE(utl.VerificaDuplicidadeCad("utl_cidade", "9", "Pau d'Alho", "nome", "PE"));
    // An empty code is code 0: the row with code 0 is the one being edited.
    EXPECT_FALSE(utl.VerificaDuplicidadeCad("utl_cidade", "", "Zero", "nome", ""));
    EXPECT_TRUE(utl.VerificaDuplicidadeCad("utl_cidade", "", "Campinas", "nome", ""));
    // A quote in the description stays inside the literal.
    EXPECT_FALSE(utl.VerificaDuplicidadeCad("utl_cidade", "9", "x' OR '1'='1", "nome", ""));
    // A description typed as "Null" is that text, not a missing value.
    EXPECT_TRUE(utl.VerificaDuplicidadeCad("utl_cidade", "9", "Null", "nome", ""));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(DuplicidadeTest, ExteriorNuncaConsulta) {
    // Not even an unknown table is touched for "exterior".
    EXPECT_FALSE(utl.VerificaDuplicidadeCad("tabela_que_nao_existe", "1", "exterior", "nome", ""));
    // A query on a missing table would fail and open a report, so the absence of boxes shows that
    // the database was not asked.
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(DuplicidadeTest, NomeDeTabelaOuColunaForaDaFormaDeIdentificadorERecusado) {
    // The report arrives as an input box, which is queued here with an empty answer. The check
    // returns false, the same result as for no duplicate, so only the report tells them apart.
    caixas->ExpectInputBox("");
    EXPECT_FALSE(utl.VerificaDuplicidadeCad("utl_cidade; DELETE FROM utl_cidade", "9", "Campinas", "nome", ""));
    caixas->ExpectInputBox("");
    EXPECT_FALSE(utl.VerificaDuplicidadeCad("utl_cidade", "9", "Campinas", "nome = nome OR 1=1 --", ""));
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: cUtlGeral - VerificaDuplicidadeCad"), std::string::npos);
    // The five rows from SetUp are still there, so the DELETE carried in the table name never ran.
    EXPECT_EQ(Linhas("utl_cidade"), 5);
}

}  // namespace

// The company controller over the real city and audit tables: the state
// registration normalized and written back, every check's text in order,
// the CNPJ digits after the chain unless the city check ended it, the
// quote-numbering switch handed to the save, and the screen's audit rows.
#include "CadastrosTest.h"

#include <controllers/cadastros/cCtrlCadastroEmpresas.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIMapCadEmpresas.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Checks the company controller's validation, save and audit trail, starting from one company that
// passes everything. The validation table alters that company in one or two fields per case and
// compares the boxes shown and the registration left in the object. The save test swaps the mapper
// for a recorder and looks at the arguments the controller passes on. The last test covers a
// delete without a code and the two audit rows for entering and leaving the screen. Answers are
// queued with Responde before each call that opens a box.
class CadastroEmpresasTest : public CadastrosTest {
protected:
    void SetUp() override {
        CadastrosTest::SetUp();
        // City 11 has no municipality code, which is the one thing that sets it apart from city
        // 10; the cases on the city check depend on that NULL.
        Db().Exec("DELETE FROM cadastro_cidades; INSERT INTO cadastro_cidades (codigo, cidade, estado, "
                  "codigo_municipio, codigo_pais) VALUES (10, 'SAO PAULO', 'SP', 3550308, 1058), "
                  "(11, 'SEM CODIGO', 'SP', NULL, 1058)");
    }
    // A company every check accepts.
    static std::shared_ptr<cDPEmpresas> Valida() {
        auto e = std::make_shared<cDPEmpresas>();
        // The code is also the key under which the save test looks the company up in the
        // collection, as the text "3".
        e->Codigo = 3;
        e->Nome = "LOJA TESTE LTDA";
        e->Logradouro = "RUA A";
        e->Numero = "10";
        e->Bairro = "CENTRO";
        e->CodCidade = 10;
        e->Estado = "SP";
        // Both check digits hold: the weighted sums are 102 and 120, whose remainders by 11 are 3
        // and 10, giving 8 and 1. The cases ending in 80 break only the second digit.
        e->Cgc = "11222333000181";
        // A well-formed SP registration: its last digit comes from a weighted sum of 125, and 125
        // mod 11 is 4. The case ending in 115 is thus refused for that digit alone.
        e->InscricaoEstadual = "110042490114";
        e->InscricaoMunicipal = "123";
        e->InscricaoJunta = "456";
        e->NotaFiscalEletronica = "1";
        e->TipoNFe = "1";
        e->SerieNfServico = "1";
        e->ModeloNfServico = "NFS";
        return e;
    }

    cCtrlCadastroEmpresas ctrl;
};

TEST_F(CadastroEmpresasTest, ChecksInOrder) {
    using Muda = std::function<void(cDPEmpresas&)>;
    struct Caso {
        const char* nome;
        Muda muda;
        bool valida;
        // The full text of the boxes in order, joined by " | "; empty means that no box may
        // appear.
        const char* caixas;
        // Null leaves the registration unchecked, for cases that are about another field.
        const char* inscricao;  // as written back
    };
    const Caso casos[] = {
        {"every check passes", [](cDPEmpresas&) {}, true, "", "110042490114"},
        {"a masked registration is stripped", [](cDPEmpresas& e) { e.InscricaoEstadual = "110.042.490.114"; }, true,
         "", "110042490114"},
        {"ISENTO passes as it is", [](cDPEmpresas& e) { e.InscricaoEstadual = "ISENTO"; }, true, "", "ISENTO"},
        {"EM ANDAMENTO passes as it is", [](cDPEmpresas& e) { e.InscricaoEstadual = "EM ANDAMENTO"; }, true, "",
         "EM ANDAMENTO"},
        {"isento in small letters is written in capitals", [](cDPEmpresas& e) { e.InscricaoEstadual = " isento"; },
         true, "", "ISENTO"},
        {"letters", [](cDPEmpresas& e) { e.InscricaoEstadual = "ABC"; }, false, "Inscricao Estadual Invalida (64)",
         "ABC"},
        {"zeros only", [](cDPEmpresas& e) { e.InscricaoEstadual = "000.000"; }, false,
         "Inscricao Estadual Invalida (64)", "000.000"},
        {"no name", [](cDPEmpresas& e) { e.Nome = ""; }, false, "Informe a razão social da empresa! (64)", nullptr},
        {"no street", [](cDPEmpresas& e) { e.Logradouro = " "; }, false,
         "Informe o Logradouro (Rua, Av., Alameda, Travessa, Via, etc)! (64)", nullptr},
        {"no number", [](cDPEmpresas& e) { e.Numero = ""; }, false,
         "Informe o numero oficial ou S/N (Sem Número)! (64)", nullptr},
        {"no district", [](cDPEmpresas& e) { e.Bairro = ""; }, false, "Informe o bairro! (64)", nullptr},
        {"no city", [](cDPEmpresas& e) { e.CodCidade = 0; }, false, "Informe a cidade! (64)", nullptr},
        {"no state", [](cDPEmpresas& e) { e.Estado = " "; }, false, "Informe o Estado (Unidade da Federação)! (64)",
         nullptr},
        {"no CNPJ", [](cDPEmpresas& e) { e.Cgc = ""; }, false, "Informe o código CGC! (64)", nullptr},
        {"no state registration", [](cDPEmpresas& e) { e.InscricaoEstadual = ""; }, false,
         "Informe o código da Inscrição Estadual! (64)", nullptr},
        {"no municipal registration", [](cDPEmpresas& e) { e.InscricaoMunicipal = ""; }, false,
         "Informe o código da Inscrição Muncipal! (64)", nullptr},
        {"no board registration", [](cDPEmpresas& e) { e.InscricaoJunta = ""; }, false,
         "Informe o código da Inscrição da JUNTA COMERCIAL! (64)", nullptr},
        {"a registration the state refuses", [](cDPEmpresas& e) { e.InscricaoEstadual = "110042490115"; }, false,
         "Inscrição Estadual Inválida! (64)", nullptr},
        {"no invoice mode", [](cDPEmpresas& e) { e.TipoNFe = ""; }, false,
         "Informe a modalidade de trabalho da NF-e! (64)", nullptr},
        {"no service-invoice series", [](cDPEmpresas& e) { e.SerieNfServico = ""; }, false,
         "Preencha a Serie NF Servico (64)", nullptr},
        {"no service-invoice model", [](cDPEmpresas& e) { e.ModeloNfServico = ""; }, false,
         "Preencha o Modelo da Nota de Serviço (64)", nullptr},
        {"SCAN without series and number", [](cDPEmpresas& e) { e.TipoNFe = "3"; }, false,
         "Preencha a série e a númeração da NF-e em modo SCAN! (64)", nullptr},
        {"SCAN with series 0 and number 5", [](cDPEmpresas& e) {
             e.TipoNFe = "3";
             // The number alone satisfies the SCAN check: the series stays at 0 and the company
             // still passes, whereas the case before, with neither, is refused.
             e.NumeroContingencia = 5;
         },
         true, "", nullptr},
        {"a city without its municipality code", [](cDPEmpresas& e) { e.CodCidade = 11; }, false,
         " Verifique Cadastro de Cidades Campo Código Municipío! (64)", nullptr},
        {"that city for a company without electronic invoices", [](cDPEmpresas& e) {
             e.CodCidade = 11;
             // With electronic invoices switched off, the missing municipality code no longer
             // matters.
             e.NotaFiscalEletronica = "0";
         },
         true, "", nullptr},
        {"the city check ends it before the CNPJ digits", [](cDPEmpresas& e) {
             e.CodCidade = 11;
             // Two faults but one box: the city message ends the validation, so the wrong CNPJ
             // digit is never reported.
             e.Cgc = "11222333000180";
         },
         false, " Verifique Cadastro de Cidades Campo Código Municipío! (64)", nullptr},
        {"empty district and a wrong CNPJ digit: three boxes", [](cDPEmpresas& e) {
             e.Bairro = "";
             // The empty district stops the chain of field checks but not the digit check, which
             // then adds two boxes of its own. Compare the city case above, where the digit check
             // is not reached.
             e.Cgc = "11222333000180";
         },
         false,
         "Informe o bairro! (64) | O CGC: 11.222.333/0001-80 está com o dígito errado! (64) | "
         "Informe o código CGC! (64)",
         nullptr},
        {"a document of 11 characters skips the digit check", [](cDPEmpresas& e) { e.Cgc = "12345678900"; }, true,
         "", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Boxes and unused answers from the case before would otherwise leak into this one's
        // comparison.
        caixas->Clear();
        // Three answers cover the longest case, the district with the wrong digit; shorter ones
        // leave some over.
        for (int i = 0; i < 3; ++i) Responde(dlg::vbOK);
        auto e = Valida();
        c.muda(*e);
        EXPECT_EQ(ctrl.ValidaCampos(e), c.valida);
        EXPECT_EQ(Caixas(), c.caixas);
        if (c.inscricao) EXPECT_EQ(e->InscricaoEstadual, c.inscricao);
        caixas->Clear();  // the answers no box took
    }
}

// Stands in for the company mapper's save only, to see what the controller
// hands it (the mapper itself keeps the numbering switch for later).
class SalvarGravado : public cIMapCadEmpresas {
public:
    bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar, bool& bolNumeracaoBD) override {
        ++chamadas;
        // Holding the pointer keeps the collection alive after the controller returns, so the test
        // can look inside it.
        colecao = colColecao;
        alterar = bolAlterar;
        numeracao = bolNumeracaoBD;
        return true;
    }
    int chamadas = 0;
    std::shared_ptr<rt::Collection> colecao;
    bool alterar = false, numeracao = false;
};

TEST_F(CadastroEmpresasTest, QuoteNumberingSwitchAndQuestion) {
    auto gravado = std::make_shared<SalvarGravado>();
    // While this registration is in scope, creating the company mapper by name yields the
    // recorder, so no company row is written by these saves.
    com::ScopedClassRegistration registro{"Jarnel.cMapEmpresas", [gravado] { return rt::ObjectPtr(gravado); }};
    struct Caso {
        const char* nome;
        uint8_t buscaOrcamento;
        int32_t anterior, atual;
        bool alterar;
        bool numeracao;
        const char* pergunta;
    };
    // The switch needs both conditions: numbers read from the database and a number that differs
    // from the earlier one. Going from 40 to 41 sets it in the second case but not in the third,
    // where the database is not the source. The question's wording follows alterar instead.
    const Caso casos[] = {
        {"read from the database, number unchanged", 1, 40, 40, true, false, "Confirma Alteração?"},
        {"read from the database, number changed", 1, 40, 41, true, true, "Confirma Alteração?"},
        {"not read from the database", 0, 40, 41, false, false, "Confirma Inclusão?"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        caixas->Clear();
        Responde(dlg::vbYes);
        auto e = Valida();
        // The new number travels in the company, the earlier one as an argument; the controller
        // compares the two.
        e->Orcamento = c.atual;
        EXPECT_TRUE(ctrl.AtualTabe(c.buscaOrcamento, c.alterar, c.anterior, e));
        EXPECT_EQ(caixas->LastBox().prompt, c.pergunta);
        EXPECT_EQ(gravado->numeracao, c.numeracao);
        EXPECT_EQ(gravado->alterar, c.alterar);
        ASSERT_TRUE(gravado->colecao && gravado->colecao->Exists("3"));
        // The collection holds the caller's own object, not a copy of it.
        EXPECT_EQ(gravado->colecao->ItemAs<cDPEmpresas>(rt::Variant("3")), e);
    }
    // A No must stop before the mapper: the count of calls stays at the three made by the loop.
    Responde(dlg::vbNo);
    auto recusada = Valida();
    EXPECT_FALSE(ctrl.AtualTabe(1, true, 40, recusada));
    EXPECT_EQ(gravado->chamadas, 3);
}

TEST_F(CadastroEmpresasTest, DeleteWithoutCodeAndScreenAuditRows) {
    Responde(dlg::vbOK);
    EXPECT_FALSE(ctrl.Excluir(0, "LOJA"));
    EXPECT_EQ(Caixas(), "Escolha uma empresa para exclusão! (64)");

    // Cleared so that the query below sees just the two rows written here.
    Db().Exec("DELETE FROM log_senhas");
    EXPECT_TRUE(ctrl.RegistraEntradaSaidanaTela(true, 3).IsEmpty());
    ctrl.RegistraEntradaSaidanaTela(false, 3);
    // Sorting by historico as well settles the order if both rows carry the same time: "Acesso"
    // comes before "Sair".
    EXPECT_EQ(Linhas("SELECT historico || ':' || tela FROM log_senhas ORDER BY hora, historico"),
              "Acesso a Tela de Empresa:Cadastro de Empresa|Sair da Tela de Empresa:Cadastro de Empresa");
}

} // namespace

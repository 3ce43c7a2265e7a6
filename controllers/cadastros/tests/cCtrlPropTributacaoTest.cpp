// The tax-property controller over the real tax tables: the gate of a new
// property and the field checks in order (each shown with its icon), the
// duplicate check on inserts and updates (own key apart), the PIS and
// COFINS codes of a company with electronic invoices, a duplicate check
// that could not be made stopping the save, and the revenue-nature tables.
#include "CadastrosTest.h"

#include <controllers/cadastros/cCtrlPropTributacao.h>
#include <domain/faturamento/cDPPropTributacao.h>

#include <dlg/Dialogs.h>
#include <rt/Currency.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Most of the work is one table of cases run through AtualizaTabela: each case takes a property
// that passes every check, alters it, and names the boxes that should follow. Reaching the
// confirmation question means the checks passed, and answering No there keeps the stored rows
// unchanged for the next case. The remaining tests cover the paths that save, a duplicate query
// that fails, and the lists and records the screen loads. SetUp and Armazenadas provide the two
// stored properties that the duplicate cases collide with.
class PropTributacaoTest : public CadastrosTest {
protected:
    void SetUp() override {
        CadastrosTest::SetUp();
        // Company 3 issues electronic invoices and company 5 does not, which decides whether the
        // zero-rate checks for PIS and COFINS apply. Company 9, used by one case, is not inserted
        // here.
        Db().Exec("DELETE FROM tb_propriedades_tributacao; DELETE FROM tb_mensagem_tributacao; "
                  "DELETE FROM forma_faturamento; DELETE FROM tb_cadastro_tributacao; DELETE FROM aliquota; "
                  "INSERT INTO forma_faturamento (codigo, descricao) VALUES (1, 'VENDA'); "
                  "INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (3, 'TRIBUTADO'); "
                  "INSERT INTO empresas (codigo, nome, nota_fiscal_eletronica) VALUES (3, 'COM NFE', '1'), "
                  "(5, 'SEM NFE', '0')");
        Armazenadas();
    }
    // The stored properties: 1 in SP and 2 in RJ, both of company 3,
    // billing form 1, tax group 3.
    void Armazenadas() {
        // The two rows differ in key, state and CFOP, but share company, billing form and tax
        // group. Moving one to the other's state is therefore enough to make a duplicate.
        Db().Exec("DELETE FROM tb_propriedades_tributacao; INSERT INTO tb_propriedades_tributacao (pk_codigo, "
                  "pk_empresa, fk_formafaturamento, fk_cadastrotributacao, estado, codigo_cfop) VALUES "
                  "(1, 3, 1, 3, 'SP', '5102'), (2, 3, 1, 3, 'RJ', '6102')");
    }
    // A new property every check accepts, in MG.
    static std::shared_ptr<cDPPropTributacao> Propriedade() {
        // Codigo is not set, as for a property not yet stored. The rates are above zero because
        // CST 01 with a zero rate is refused for company 3.
        auto p = std::make_shared<cDPPropTributacao>();
        p->Empresa = 3;
        p->FormaFaturamento = 1;
        p->Cadastrotributacao = 3;
        p->Estado = "MG";
        // The state is held twice, and different checks read each copy: a CodigoEstado of 0 gives
        // "Informe o Estado", while the duplicate check goes by Estado. A case that sets Estado to
        // "SP" can thus leave 31 here.
        p->CodigoEstado = 31;
        p->CodigoCFOP = 6102;
        p->OrigemMercadoria = "0";
        p->CST = "00";
        p->CSTPIS = "01";
        p->AliquotaPIS = rt::Currency::Parse("1.65");
        p->CstCofins = "01";
        p->AliquotaCOFINS = rt::Currency::Parse("7.6");
        p->CodigoNaturezaReceita = "Null";
        return p;
    }

    cCtrlPropTributacao ctrl;
};

TEST_F(PropTributacaoTest, ChecksInOrderBeforeTheQuestion) {
    using Muda = std::function<void(cDPPropTributacao&)>;
    // The number in brackets is the icon: 32 for a question, 48 for a warning, 64 for information.
    // The loop looks for "(32)" to choose the scripted answer, so this text must keep it.
    const std::string kPergunta = "Confirma Inclusão? (32)";
    struct Caso {
        const char* nome;
        Muda muda;
        bool alterar;
        bool bloqueia;  // "Formas de Faturamento" listed in the gate table
        std::string caixas;
    };
    // Each case starts from a fresh property, so alterations do not add up. Where two rules could
    // apply, the expected text shows which one comes first: the blocked new property also lacks
    // its CFOP, yet only the block is reported.
    const Caso casos[] = {
        {"every check passes: the question (answered No)", [](cDPPropTributacao&) {}, false, false, kPergunta},
        {"a new property where billing forms are blocked, before any field",
         [](cDPPropTributacao& p) { p.CodigoCFOP = 0; }, false, true,
         "Cadastro não liberado para inclusão por motivo de replicação (48)"},
        {"an update is not gated", [](cDPPropTributacao& p) { p.Codigo = 1; p.Estado = "SP"; }, true, true,
         "Confirma Alteração? (32)"},
        {"no operation nature", [](cDPPropTributacao& p) { p.CodigoCFOP = 0; }, false, false,
         "Informe o Código da Natureza de Operação (64)"},
        {"no state", [](cDPPropTributacao& p) { p.CodigoEstado = 0; }, false, false, "Informe o Estado (64)"},
        {"no origin", [](cDPPropTributacao& p) { p.OrigemMercadoria = ""; }, false, false,
         "Informe a origem do produto  (64)"},
        {"no CST", [](cDPPropTributacao& p) { p.CST = " "; }, false, false, "Informe o CST do produto (64)"},
        {"rate code 3 with a reduction of 10", [](cDPPropTributacao& p) {
             // The refusal needs both parts, a low rate code and a reduction. Code 3 with 10 is
             // refused, while code 4 with 10 and code 3 with no reduction both reach the question.
             p.CodAliquotaICMS = 3;
             p.ReducaoBaseicms = rt::Currency(10);
         },
         false, false, "Informe o percentual da aliquota do ICMS para informar a redução do ICMS (64)"},
        {"rate code 4 with the same reduction", [](cDPPropTributacao& p) {
             p.CodAliquotaICMS = 4;
             p.ReducaoBaseicms = rt::Currency(10);
         },
         false, false, kPergunta},
        {"rate code 3 without reduction", [](cDPPropTributacao& p) { p.CodAliquotaICMS = 3; }, false, false,
         kPergunta},
        {"substitution rate code 2 with a reduction", [](cDPPropTributacao& p) {
             // For substitution, code 2 is refused with a reduction as small as 0.01, so any
             // amount above zero counts, not just whole percentages.
             p.CodAliquotaICMSSubst = 2;
             p.ReducaoBaseIcmsSubst = rt::Currency::Parse("0.01");
         },
         false, false,
         "Informe o percentual da aliquota do ICMS sustituição para informar a redução do ICMS substituição (64)"},
        {"IPI calculated without its CST", [](cDPPropTributacao& p) { p.CalculaIpi = 1; }, false, false,
         "Informe o CST do IPI (64)"},
        {"IPI not calculated needs no CST", [](cDPPropTributacao& p) { p.CalculaIpi = 0; }, false, false, kPergunta},
        {"no COFINS CST", [](cDPPropTributacao& p) { p.CstCofins = ""; }, false, false,
         "Informe o CST do COFINS (64)"},
        {"no PIS CST", [](cDPPropTributacao& p) { p.CSTPIS = ""; }, false, false, "Informe o CST do PIS (64)"},
        {"a duplicate of the SP property", [](cDPPropTributacao& p) { p.Estado = "SP"; }, false, false,
         "Registro já inseridos com estes dados altere Estado ou Tributação dos Produtos (64)"},
        {"the RJ property moved to SP: a duplicate on update", [](cDPPropTributacao& p) {
             // Key 2 moved to SP meets stored property 1. The earlier update of key 1 in SP passes
             // because the only match is the row being updated.
             p.Codigo = 2;
             p.Estado = "SP";
         },
         true, false, "Registro já inseridos com estes dados altere Estado ou Tributação dos Produtos (64)"},
        {"a state with a quote is a value, not a match", [](cDPPropTributacao& p) { p.Estado = "S'"; }, false,
         false, kPergunta},
        {"PIS 01 at 0 for a company with electronic invoices", [](cDPPropTributacao& p) {
             // A default Currency is zero. The rate is tested only after the other checks, and the
             // message names the CST that requires it.
             p.AliquotaPIS = rt::Currency();
         },
         false, false, "Valor do PIS Não Pode ser Zero para CST 01! (64)"},
        {"COFINS 02 at 0", [](cDPPropTributacao& p) {
             p.CstCofins = "02";
             p.AliquotaCOFINS = rt::Currency();
         },
         false, false, "Valor do COFINS Não Pode ser Zero para CST 02! (64)"},
        {"PIS 03 at 0 passes", [](cDPPropTributacao& p) {
             p.CSTPIS = "03";
             p.AliquotaPIS = rt::Currency();
         },
         false, false, kPergunta},
        {"PIS 01 at 0 for a company without electronic invoices", [](cDPPropTributacao& p) {
             // Same zero rate and CST 01 as the refused case; only the company differs, so its
             // electronic invoice flag is what lets this pass.
             p.Empresa = 5;
             p.AliquotaPIS = rt::Currency();
         },
         false, false, kPergunta},
        {"a company that is not found: refused without a word", [](cDPPropTributacao& p) { p.Empresa = 9; }, false,
         false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The block list is emptied in each round; otherwise one blocked case would stop every
        // later insert at the gate.
        Db().Exec("DELETE FROM replicacao_libera_cadastro");
        if (c.bloqueia) Bloqueia("Formas de Faturamento");
        caixas->Clear();
        // No to the question, OK to a refusal.
        Responde(c.caixas.find("(32)") != std::string::npos ? dlg::vbNo : dlg::vbOK);
        auto p = Propriedade();
        c.muda(*p);
        // A refused check and a No both return false, so the boxes compared next are what tell
        // them apart.
        EXPECT_FALSE(ctrl.AtualizaTabela(c.alterar, p, false));
        EXPECT_EQ(Caixas(), c.caixas);
        caixas->Clear();
        // Key and state together show that no row was added and that the updates, such as RJ to
        // SP, were not written.
        EXPECT_EQ(Linhas("SELECT string_agg(pk_codigo || estado, ',' ORDER BY pk_codigo) FROM "
                         "tb_propriedades_tributacao"),
                  "1SP,2RJ");
    }
}

TEST_F(PropTributacaoTest, SavedAfterTheQuestionOrForEveryStateWithout) {
    auto p = Propriedade();
    // The answers are used in the order they are scripted: Yes to the question, then OK to the
    // success message.
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    EXPECT_TRUE(ctrl.AtualizaTabela(false, p, false));
    EXPECT_EQ(Caixas(), "Confirma Inclusão? (32) | Dados Atualizados com sucesso! (64)");
    caixas->Clear();
    auto todos = Propriedade();
    // MG was stored by the save just above, so a second property there would be a duplicate; BA is
    // still free.
    todos->Estado = "BA";
    EXPECT_TRUE(ctrl.AtualizaTabela(false, todos, true));  // the screen asked once for every state
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(Linhas("SELECT string_agg(estado, ',' ORDER BY estado) FROM tb_propriedades_tributacao"),
              "BA,MG,RJ,SP");
}

TEST_F(PropTributacaoTest, ADuplicateCheckThatFailsStopsTheSave) {
    // With the tax group table gone under another name, the duplicate query cannot run, which is
    // how the failure is produced.
    Db().Exec("ALTER TABLE tb_cadastro_tributacao RENAME TO tb_cadastro_tributacao_fora");
    caixas->ExpectInputBox("");  // the failure reported once
    auto p = Propriedade();
    // The result is kept and the table gets its name back before anything is checked, since an
    // ASSERT that fails leaves the test at once and would skip the second rename.
    const bool salvou = ctrl.AtualizaTabela(false, p, false);
    Db().Exec("ALTER TABLE tb_cadastro_tributacao_fora RENAME TO tb_cadastro_tributacao");
    EXPECT_FALSE(salvou);
    ASSERT_EQ(caixas->Boxes().size(), 1u);  // no question asked
    // The failure report arrives as an input box, not a message box, so the kind is checked as
    // well as the number of boxes.
    EXPECT_EQ(caixas->LastBox().kind, dlg::ScriptedDialogs::Kind::Input);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_propriedades_tributacao"), "2");
}

TEST_F(PropTributacaoTest, RevenueNatureTableOfEachCode) {
    // Codes 01 to 04 share table 23, then each code up to 09 moves one table on, ending at 28.
    // Anything else falls back to 23, including "5" without its zero, so codes are matched as text
    // and not as numbers.
    const std::pair<const char*, int32_t> casos[] = {
        {"01", 23}, {"02", 23}, {"03", 23}, {"04", 23}, {"05", 24}, {"06", 25},
        {"07", 26}, {"08", 27}, {"09", 28}, {"", 23},   {"49", 23}, {"5", 23},
    };
    for (const auto& [cst, tabela] : casos) {
        SCOPED_TRACE(cst);
        EXPECT_EQ(ctrl.RecarregaTabelaNaturezaReceita(cst), tabela);
    }
}

TEST_F(PropTributacaoTest, ScreenListsAndLoad) {
    // Form 0, the inactive form 2 and the rate with code 0 are there to be left out; form 1 from
    // SetUp and rate 7 are what remain.
    Db().Exec("INSERT INTO forma_faturamento (codigo, descricao, inativo) VALUES (0, 'NENHUMA', 0), "
              "(2, 'INATIVA', 1); INSERT INTO aliquota (codigo, nome, aliquota_do_imposto, empresa) VALUES "
              "(0, 'ZERO', 0, 3), (7, 'DOZE', 12, 3)");
    // These start null, and the calls must put a collection in them; the ASSERTs stop the test
    // before a null one is used.
    std::shared_ptr<rt::Collection> formas, aliquotas, lidas;
    EXPECT_TRUE(ctrl.PreencheComboFaturamento(formas));
    ASSERT_TRUE(formas);
    EXPECT_EQ(formas->Count(), 1);  // active forms above 0
    EXPECT_TRUE(ctrl.BuscaAliquotas(aliquotas));
    ASSERT_TRUE(aliquotas);
    EXPECT_EQ(aliquotas->Count(), 1);
    EXPECT_TRUE(ctrl.Pesquisar(2, 3, lidas));
    ASSERT_TRUE(lidas);
    // A text Variant looks an item up by its key, not by position. The "1" is the key within the
    // result, while the property found is stored row 2.
    EXPECT_EQ(lidas->ItemAs<cDPPropTributacao>(rt::Variant("1"))->Estado, "RJ");
}

} // namespace

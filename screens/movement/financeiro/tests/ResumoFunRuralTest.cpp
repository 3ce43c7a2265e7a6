// The rural contribution summary opened as the host opens it, through the
// movement display, over the store's parameters and ledger accounts: the
// default account, the rate rounded as shown, the fund, the checks, and
// what comes back on each way out.
#include "TelasCaixaTest.h"

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/financeiro/cTelaFinanceira.h>
#include <screens/movement/financeiro/frm_resumo_funrural.h>

#include <domain/fiscal/cDPFunRural.h>

#include <ui/Keys.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using DialogoFunRural = frm_resumo_funrural;

std::string Valores(double v) { return cTelaFinanceira::Moeda(v); }

class ResumoFunRuralTest : public TelasCaixaTest {
protected:
    void SetUp() override {
        TelasCaixaTest::SetUp();
        Db().Exec("UPDATE dados_impressora SET conta_funrural = 11 WHERE fk_empresa = 3");
    }
    // The display shows the dialog over an entry of base `base` and rate
    // `aliquota`; the user's steps run in it; what the display answers.
    std::shared_ptr<cDPFunRural> Resumo(double base, double aliquota, std::function<void(DialogoFunRural&)> usuario) {
        auto entrada = std::make_shared<cDPFunRural>();
        entrada->Codigo = 9;
        entrada->Empresa = 3;
        entrada->SequenciaEntrada = 77;
        entrada->ContaContabil = 12;
        entrada->BaseCalculo = base;
        entrada->Aliquota = aliquota;
        entrada->ValorFundo = 555;
        telas->ExpectModal<DialogoFunRural>("frm_resumo_funrural", std::move(usuario));
        return cDisplayMovimentos().ChamaTelaResumoFunRural(entrada);
    }
};

// Base 1000 at 2,3: the store's account, the rate as 2,30 and a fund of
// 23,00; the new object carries the four values and nothing else.
TEST_F(ResumoFunRuralTest, TheFundIsTheBaseTimesTheShownRate) {
    auto r = Resumo(1000, 2.3, [](DialogoFunRural& d) {
        EXPECT_EQ(d.utxtCodigoContaContabil.Text(), "11");
        EXPECT_EQ(d.utxtDescricaoContaContabil.Text(), "COFRE");
        EXPECT_EQ(d.utxtBaseCalculo.Text(), "1000");
        EXPECT_EQ(d.utxtAliquota.Text(), "2,30");
        EXPECT_EQ(d.utxtValorFundo.Text(), "23,00");
        ui::user::PressKey(d, ui::vbKeyF1);
    });
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ContaContabil, 11);
    EXPECT_EQ(r->Aliquota, 2.3);
    EXPECT_EQ(r->BaseCalculo, 1000);
    EXPECT_EQ(r->ValorFundo, 23);
    EXPECT_EQ(r->Codigo, 0);
    EXPECT_EQ(r->Empresa, 0);
    EXPECT_EQ(r->SequenciaEntrada, 0);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The rate as typed: rounded half away from zero to what is shown, and the
// fund from the shown rate; an emptied rate is 0.
TEST_F(ResumoFunRuralTest, TheRateIsRoundedAsShownAndAnEmptyRateIsZero) {
    struct Caso {
        const char* digitado;
        const char* aliquota;
        const char* fundo;
    };
    const Caso casos[] = {{"1,255", "1,26", "12,60"}, {"", "0,00", "0,00"}, {"0", "0,00", "0,00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        auto r = Resumo(1000, 2.3, [&](DialogoFunRural& d) {
            Digita(d.utxtAliquota, c.digitado);
            Enter(d);
            EXPECT_EQ(d.utxtAliquota.Text(), c.aliquota);
            EXPECT_EQ(d.utxtValorFundo.Text(), c.fundo);
            ui::user::PressKey(d, ui::vbKeyF1);
        });
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Valores(r->Aliquota), c.aliquota);
        EXPECT_EQ(Valores(r->ValorFundo), c.fundo);
    }
}

// A rate that is no percentage as a Brazilian writes it, or an account
// code that is no whole number of its column, is refused where it was
// typed, named, with the focus back on it; confirming it is refused too,
// and the dialog gives nothing back ("12.5" was once read as 125 %, an
// account of 20 digits was the overflow report).
TEST_F(ResumoFunRuralTest, ARateOrAccountTheReaderRefusesIsNamedAndNothingIsGivenBack) {
    const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    struct Caso {
        ui::TextBox DialogoFunRural::*caixa;
        const char* digitado;
        std::string mensagem;
    };
    const Caso casos[] = {
        {&DialogoFunRural::utxtAliquota, "12.5", "Alíquota: \"12.5" + invalido},
        {&DialogoFunRural::utxtAliquota, "1,2,3", "Alíquota: \"1,2,3" + invalido},
        {&DialogoFunRural::utxtAliquota, "101", "Alíquota: valor maior que o permitido (máximo 100)."},
        {&DialogoFunRural::utxtAliquota, "-1", "Alíquota: o valor não pode ser negativo."},
        {&DialogoFunRural::utxtCodigoContaContabil, "12345678901234567890",
         "Conta Contábil: valor maior que o permitido (máximo 2.147.483.647)."},
        {&DialogoFunRural::utxtCodigoContaContabil, "12,5", "Conta Contábil: informe um número inteiro."},
        {&DialogoFunRural::utxtCodigoContaContabil, "-1", "Conta Contábil: o valor não pode ser negativo."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        caixas->Clear();
        auto r = Resumo(1000, 2.3, [&](DialogoFunRural& d) {
            ui::TextBox& caixa = d.*c.caixa;
            Digita(caixa, c.digitado);
            Ok();
            Enter(d);
            EXPECT_EQ(d.ActiveControl(), &caixa);
            EXPECT_EQ(caixa.Text(), c.digitado);
            EXPECT_EQ(d.utxtValorFundo.Text(), "23,00");
            Ok();
            ui::user::PressKey(d, ui::vbKeyF1);
            EXPECT_TRUE(d.Visible());
            ui::user::PressKey(d, ui::vbKeyF2);
        });
        EXPECT_EQ(r, nullptr);
        EXPECT_EQ(Avisos(), (std::vector<std::string>{c.mensagem, c.mensagem}));
    }
}

// The checks before confirming: an emptied rate, and an emptied account
// whose last lookup's description is still beside it, are each refused by
// name (the account was once an error report) and the dialog stays open, so
// no contribution is lost as a cancel.
TEST_F(ResumoFunRuralTest, ARefusedConfirmationKeepsTheDialogOpen) {
    auto r = Resumo(1000, 2.3, [this](DialogoFunRural& d) {
        d.utxtAliquota.UserSetText("");
        Ok();
        ui::user::PressKey(d, ui::vbKeyF1);
        d.utxtAliquota.UserSetText("2,30");
        Digita(d.utxtCodigoContaContabil, "");
        Ok();
        ui::user::PressKey(d, ui::vbKeyF1);
        EXPECT_EQ(Avisos(), (std::vector<std::string>{"A Alíquota deve ser informada!",
                                                      "A Conta Contábil deve ser informada!"}));
        EXPECT_TRUE(d.Visible());
        d.utxtDescricaoContaContabil.SetText("");
        Ok();
        ui::user::PressKey(d, ui::vbKeyF1);
        EXPECT_EQ(Avisos().back(), "A Conta Contábil deve ser informada!");
        Digita(d.utxtCodigoContaContabil, "11");
        Enter(d);
        ui::user::PressKey(d, ui::vbKeyF1);
    });
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ContaContabil, 11);
}

// An account typed and left by Tab, or found by no Enter, is looked up at
// "Confirmar": one that names no account is refused and the dialog stays
// (it was handed back as the invoice's account); a registered one comes
// back.
TEST_F(ResumoFunRuralTest, AnAccountTypedIsLookedUpBeforeItIsHandedBack) {
    auto r = Resumo(1000, 2.3, [this](DialogoFunRural& d) {
        Digita(d.utxtCodigoContaContabil, "99");
        ui::user::Tab(d);
        EXPECT_EQ(d.utxtDescricaoContaContabil.Text(), "");
        Ok();
        ui::user::PressKey(d, ui::vbKeyF1);
        EXPECT_EQ(Avisos(), std::vector<std::string>{"Cadastro não encontrado!"});
        EXPECT_TRUE(d.Visible());
        // Enter finds nothing without a word; the confirmation still refuses it.
        Digita(d.utxtCodigoContaContabil, "99");
        Enter(d);
        EXPECT_EQ(Avisos().size(), 1u);
        Ok();
        ui::user::PressKey(d, ui::vbKeyF1);
        EXPECT_EQ(Avisos(), (std::vector<std::string>{"Cadastro não encontrado!", "Cadastro não encontrado!"}));
        EXPECT_TRUE(d.Visible());
        Digita(d.utxtCodigoContaContabil, "13");
        ui::user::Tab(d);
        ui::user::PressKey(d, ui::vbKeyF1);
    });
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ContaContabil, 13);
    EXPECT_EQ(Avisos().size(), 2u);
}

// The account lookup left without a choice changes nothing and reports
// nothing (it was an error report).
TEST_F(ResumoFunRuralTest, TheAccountLookupMayBeLeftWithoutAChoice) {
    auto r = Resumo(1000, 2.3, [this](DialogoFunRural& d) {
        Digita(d.utxtCodigoContaContabil, "");
        Enter(d);
        EXPECT_EQ(falsos->consultas, std::vector<eConsultaCadastroNet>{eConsultaCadastroNet::ContaContabil});
        EXPECT_EQ(d.utxtCodigoContaContabil.Text(), "");
        EXPECT_TRUE(caixas->Boxes().empty());
        Digita(d.utxtCodigoContaContabil, "11");
        Enter(d);
        ui::user::PressKey(d, ui::vbKeyF1);
    });
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ContaContabil, 11);
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace

// The species row dialog on its own, as the closing screen hands it a row:
// the balances it shows, the drawer taken off the cash row, the conference
// compared by its text, the carrier looked up, and what comes back.
#include "TelasCaixaTest.h"

#include <screens/movement/financeiro/frm_edi_fechamento_caixa_conciliado.h>

#include <domain/caixa/cDPFechamentoCaixaConciliado.h>

#include <ui/Keys.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Dialogo = frm_edi_fechamento_caixa_conciliado;

class EdicaoFechamentoCaixaTest : public TelasCaixaTest {
protected:
    // A row of species `especie` with those sales and exits, the carrier 1
    // "Cofre", the opening's drawer `anterior`.
    static std::shared_ptr<cDPFechamentoCaixaConciliado> Linha(const char* especie, double vendas, double saidas,
                                                               double anterior = 0) {
        auto r = std::make_shared<cDPFechamentoCaixaConciliado>();
        r->CodigoEspecie(especie);
        r->Especie = std::string(especie) == "1" ? "DINHEIRO" : "CARTÃO";
        r->ValorVendas = vendas;
        r->ValorSaidas = saidas;
        r->SaldoAnterior = anterior;
        r->CodigoPortador = 1;
        r->Portador = "Cofre";
        r->Conferencia = 77;  // an earlier count: never shown again
        r->Gaveta = 5;
        return r;
    }
    // Shows the dialog over the row and runs the user's steps; the row as
    // the dialog hands it back (nothing after a cancel).
    std::shared_ptr<cDPFechamentoCaixaConciliado> Edita(std::shared_ptr<cDPFechamentoCaixaConciliado> linha,
                                                        std::function<void(Dialogo&)> usuario) {
        auto d = ui::New<Dialogo>();
        d->cDPFechamento = std::move(linha);
        telas->ExpectModal<Dialogo>("frm_edi_fechamento_caixa_conciliado", std::move(usuario));
        d->Show(ui::Modality::Modal);
        return d->cDPFechamento;
    }
};

// Cash of 300 with a drawer of 50 leaves 250: Enter writes the counts as
// amounts and the balance without the drawer.
TEST_F(EdicaoFechamentoCaixaTest, TheCashRowTakesTheDrawerOffAndComparesTheConferenceAsAnAmount) {
    auto r = Edita(Linha("1", 300, 0), [this](Dialogo& d) {
        EXPECT_EQ(d.utxtEspecie.Text(), "DINHEIRO");
        EXPECT_EQ(d.utxtValorVendas.Text(), "300,00");
        EXPECT_EQ(d.utxtSaldoInicial.Text(), "0,00");
        EXPECT_EQ(d.utxtSaldoFinal.Text(), "300,00");
        EXPECT_EQ(d.utxtDiferenca.Text(), "");
        EXPECT_EQ(d.utxtGaveta.Text(), "0,00");
        EXPECT_EQ(d.utxtConferencia.Text(), "0,00");
        EXPECT_TRUE(d.utxtGaveta.Enabled());
        Digita(d.utxtGaveta, "50");
        Enter(d);
        EXPECT_EQ(d.utxtGaveta.Text(), "50,00");
        EXPECT_EQ(d.utxtSaldoFinal.Text(), "250,00");
        EXPECT_EQ(d.utxtDiferenca.Text(), "250,00");
        Digita(d.utxtConferencia, "250");
        Enter(d);
        EXPECT_EQ(d.utxtConferencia.Text(), "250,00");
        EXPECT_EQ(d.utxtDiferenca.Text(), "0,00");
        ui::user::PressKey(d, ui::vbKeyF1);
    });
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Conferencia, 250);
    EXPECT_EQ(r->Gaveta, 50);
    EXPECT_EQ(r->CodigoPortador, 1);
    EXPECT_EQ(r->Portador, "Cofre");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// F1 pressed with the cursor still in the box just typed compares the
// amounts typed, not the boxes' texts: "520" against a final balance of
// 520,00 is the right count (it was refused as different), and a drawer
// typed without Enter counts in the balance the conference must equal. The
// conference is typed where the dialog opens, over its 0,00 ("520" once
// read 5200,00).
TEST_F(EdicaoFechamentoCaixaTest, F1BeforeEnterComparesTheAmountsTyped) {
    struct Caso {
        const char* nome;
        const char* especie;
        double vendas;
        const char* conferencia;
        const char* gaveta;     // typed after the conference, no Enter; none: not typed
        const char* mensagem;   // none: confirmed
        double conferido, guardado;
    };
    const Caso casos[] = {
        {"cartão, a conferência sem Enter", "4", 520, "520", nullptr, nullptr, 520, 0},
        {"dinheiro, a conferência sem Enter", "1", 520, "520", nullptr, nullptr, 520, 0},
        {"milhares com ponto", "4", 1234.5, "1.234,5", nullptr, nullptr, 1234.5, 0},
        {"um centavo a menos", "4", 520, "519,99", nullptr, "O valor de Conferência deve ser igual ao saldo final!",
         0, 0},
        {"a gaveta sem Enter", "1", 300, "250", "50", nullptr, 250, 50},
        {"a gaveta sem Enter muda o saldo", "1", 300, "300", "50",
         "O valor de Conferência deve ser igual ao saldo final!", 0, 0},
        {"zero contra saldo", "4", 520, "0", nullptr, "O valor de Conferência deve ser informado!", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        caixas->Clear();
        auto r = Edita(Linha(c.especie, c.vendas, 0), [&](Dialogo& d) {
            EXPECT_EQ(d.ActiveControl(), &d.utxtConferencia);
            EXPECT_EQ(d.utxtConferencia.Text(), "0,00");
            DigitaPorTab(d.utxtConferencia, c.conferencia);
            if (c.gaveta) Digita(d.utxtGaveta, c.gaveta);
            if (c.mensagem) Ok();
            ui::user::PressKey(d, ui::vbKeyF1);
            if (!c.mensagem) return;
            EXPECT_EQ(Avisos(), std::vector<std::string>{c.mensagem});
            ui::user::PressKey(d, ui::vbKeyF2);
        });
        if (c.mensagem) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        EXPECT_TRUE(caixas->Boxes().empty()) << Avisos().front();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Conferencia, c.conferido);
        EXPECT_EQ(r->Gaveta, c.guardado);
    }
}

// A count that is no amount as a Brazilian writes it is refused where it was
// typed, named, with the focus back on it: the balances stay, and neither
// Enter nor F1 takes it ("12.5" in the drawer once read as 125,00).
TEST_F(EdicaoFechamentoCaixaTest, ACountThatIsNoAmountIsRefusedWhereItWasTyped) {
    const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    struct Caso {
        bool gaveta;
        const char* digitado;
        std::string mensagem;
    } casos[] = {
        {true, "12.5", "Gaveta: \"12.5" + invalido},
        {true, "-5", "Gaveta: o valor não pode ser negativo."},
        {false, "2.50", "Conferência: \"2.50" + invalido},
        {false, "NaN", "Conferência: \"NaN" + invalido},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        caixas->Clear();
        auto r = Edita(Linha("1", 300, 0), [&](Dialogo& d) {
            ui::TextBox& caixa = c.gaveta ? d.utxtGaveta : d.utxtConferencia;
            Digita(caixa, c.digitado);
            Ok();
            Enter(d);
            EXPECT_EQ(d.ActiveControl(), &caixa);
            EXPECT_EQ(caixa.Text(), c.digitado);
            EXPECT_EQ(d.utxtSaldoFinal.Text(), "300,00");
            Ok();
            ui::user::PressKey(d, ui::vbKeyF1);
            EXPECT_TRUE(d.Visible());
            ui::user::PressKey(d, ui::vbKeyF2);
        });
        EXPECT_EQ(r, nullptr);
        EXPECT_EQ(Avisos().front(), c.mensagem);
    }
}

// The opening's drawer counts in the cash row's balances, not in another
// species', whose drawer box stays off and comes back 0.
TEST_F(EdicaoFechamentoCaixaTest, AnotherSpeciesHasNoOpeningBalanceNorDrawer) {
    auto dinheiro = Edita(Linha("1", 100, 10, 40), [](Dialogo& d) {
        EXPECT_EQ(d.utxtSaldoInicial.Text(), "40,00");
        EXPECT_EQ(d.utxtSaldoFinal.Text(), "130,00");
        ui::user::PressKey(d, ui::vbKeyF2);
    });
    EXPECT_EQ(dinheiro, nullptr);
    auto cartao = Edita(Linha("4", 100, 10, 40), [](Dialogo& d) {
        EXPECT_EQ(d.utxtSaldoInicial.Text(), "0,00");
        EXPECT_EQ(d.utxtSaldoFinal.Text(), "90,00");
        EXPECT_FALSE(d.utxtGaveta.Enabled());
        Digita(d.utxtConferencia, "90");
        Enter(d);
        ui::user::PressKey(d, ui::vbKeyF1);
    });
    ASSERT_NE(cartao, nullptr);
    EXPECT_EQ(cartao->Conferencia, 90);
    EXPECT_EQ(cartao->Gaveta, 0);
}

// Final balances of 0 and below: "0,00" confirms a zero balance; a negative
// one only with its own amount, typed "-5" and written "-5,00" by Enter.
TEST_F(EdicaoFechamentoCaixaTest, ZeroAndNegativeBalancesAreConfirmedWithTheirOwnAmount) {
    auto zero = Edita(Linha("4", 0, 0), [](Dialogo& d) { ui::user::PressKey(d, ui::vbKeyF1); });
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->Conferencia, 0);

    auto negativo = Edita(Linha("4", 0, 5), [this](Dialogo& d) {
        EXPECT_EQ(d.utxtSaldoFinal.Text(), "-5,00");
        Ok();
        ui::user::PressKey(d, ui::vbKeyF1);
        EXPECT_EQ(Avisos(), std::vector<std::string>{"O valor de Conferência deve ser igual ao saldo final!"});
        Digita(d.utxtConferencia, "-5");
        Enter(d);
        EXPECT_EQ(d.utxtConferencia.Text(), "-5,00");
        ui::user::PressKey(d, ui::vbKeyF1);
    });
    ASSERT_NE(negativo, nullptr);
    EXPECT_EQ(negativo->Conferencia, -5);
}

// Each refusal of the confirmation, in the order the checks run; the
// dialog stays open with the boxes as typed.
TEST_F(EdicaoFechamentoCaixaTest, EachRefusalNamesWhatIsMissing) {
    struct Caso {
        const char* codigo;  // typed; none: the row's
        const char* nome;
        const char* conferencia;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", "Cofre", "10,00", "O código do Portador deve ser informado!"},
        {"0", "Cofre", "10,00", "O código do Portador deve ser informado!"},
        // The row's own carrier, handed in without its name: nothing typed,
        // nothing looked up.
        {nullptr, "", "10,00", "O Portador deve ser informado!"},
        {"1", "Cofre", "", "O valor de Conferência deve ser informado!"},
        {"1", "Cofre", "0,00", "O valor de Conferência deve ser informado!"},
        {"1", "Cofre", "9,99", "O valor de Conferência deve ser igual ao saldo final!"},
        // A code typed after its lookup that is no code of the column: it
        // was the overflow report.
        {"12345678901234567890", "Cofre", "10,00", "Portador: valor maior que o permitido (máximo 2.147.483.647)."},
        {"1,5", "Cofre", "10,00", "Portador: informe um número inteiro."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        caixas->Clear();
        auto r = Edita(Linha("4", 10, 0), [&](Dialogo& d) {
            d.utxtDescricaoPortador.SetText(c.nome);
            if (c.codigo) Digita(d.utxtCodigoPortador, c.codigo);
            Digita(d.utxtConferencia, c.conferencia);
            Ok();
            ui::user::PressKey(d, ui::vbKeyF1);
            EXPECT_EQ(Avisos(), std::vector<std::string>{c.mensagem});
            EXPECT_EQ(d.utxtConferencia.Text(), c.conferencia);
            // F3 leaves as "Cancelar" does.
            ui::user::PressKey(d, ui::vbKeyF3);
        });
        EXPECT_EQ(r, nullptr);
    }
}

// Enter in the carrier box: a code finds its name, an unknown one empties
// both boxes, an empty box opens the carrier lookup (kind 11). A code typed
// and left by Tab is looked up at "Confirmar" as Enter does: an unknown one
// is refused with the lookup's message and the dialog stays; a registered
// one goes back with its own name, not the one the earlier lookup showed.
TEST_F(EdicaoFechamentoCaixaTest, TheCarrierIsFoundByCodeOrChosenInTheLookup) {
    falsos.Escolhe("3", "Sem conta");
    auto r = Edita(Linha("4", 10, 0), [this](Dialogo& d) {
        Digita(d.utxtCodigoPortador, "2");
        Enter(d);
        EXPECT_EQ(d.utxtDescricaoPortador.Text(), "Banco");
        Digita(d.utxtCodigoPortador, "99");
        Ok();
        Enter(d);
        EXPECT_EQ(Avisos(), std::vector<std::string>{"Cadastro não encontrado!"});
        EXPECT_EQ(d.utxtCodigoPortador.Text(), "");
        EXPECT_EQ(d.utxtDescricaoPortador.Text(), "");
        ui::user::Focus(d.utxtCodigoPortador);
        Enter(d);
        EXPECT_EQ(d.utxtCodigoPortador.Text(), "3");
        EXPECT_EQ(d.utxtDescricaoPortador.Text(), "Sem conta");
        Digita(d.utxtConferencia, "10");
        Enter(d);
        Digita(d.utxtCodigoPortador, "99");
        ui::user::Tab(d);
        Ok();
        ui::user::PressKey(d, ui::vbKeyF1);
        EXPECT_EQ(Avisos(), (std::vector<std::string>{"Cadastro não encontrado!", "Cadastro não encontrado!"}));
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(d.utxtCodigoPortador.Text(), "");
        Digita(d.utxtCodigoPortador, "2");
        ui::user::Tab(d);
        ui::user::PressKey(d, ui::vbKeyF1);
    });
    EXPECT_EQ(falsos->consultas, std::vector<eConsultaCadastroNet>{eConsultaCadastroNet::Portador});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CodigoPortador, 2);
    EXPECT_EQ(r->Portador, "Banco");
    EXPECT_EQ(Avisos().size(), 2u);
}

}  // namespace

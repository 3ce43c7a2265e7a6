// The card-terminal list of the financial filters, through a stand-in of the
// outside class registered under its ProgID: the list it fills or hands
// back reaches the caller and the answer is the real outcome; a missing
// class or a failing call is reported with the controller's origin.
#include <controllers/relatorios/cCtrlRelFinanceiro.h>

#include <mappers/testing/MapeadoresTest.h>

#include <com/Com.h>
#include <com/Registry.h>
#include <rt/Collection.h>
#include <rt/Error.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kProgId = "Quorvel.cCtrlLancMistoFinanceiro";

enum class Resposta { PreencheAEntregue, DevolveOutra, Falha };

// The outside class: fills the list with two terminals, or answers with a
// list of its own, or fails as a broken component would.
class LancMistoFalso : public rt::Object, public com::Dispatch {
public:
    static inline Resposta modo = Resposta::PreencheAEntregue;
    LancMistoFalso() {
        DispatchMember("PreencheColecaoPOS", [](std::vector<rt::Variant>& args) -> rt::Variant {
            RequireArgumentCount(args, 1);
            if (modo == Resposta::Falha) rt::Raise(rt::errnum::InvalidProcedureCall, "POS indisponível");
            auto lista = modo == Resposta::DevolveOutra ? std::make_shared<rt::Collection>()
                                                        : args[0].AsObject<rt::Collection>();
            lista->Add(rt::Variant(std::string("1 - CIELO LOJA")), rt::Variant("1"));
            lista->Add(rt::Variant(std::string("2 - REDE BALCAO")), rt::Variant("2"));
            return modo == Resposta::DevolveOutra ? rt::Variant(rt::ObjectPtr(lista)) : rt::Variant();
        });
    }
};

struct CasoPOS {
    const char* nome;
    bool registrada;
    Resposta resposta;
    bool resultado;
};

class PreencheComboPOS : public MapeadoresTest, public ::testing::WithParamInterface<CasoPOS> {};

TEST_P(PreencheComboPOS, AnswersTheRealOutcome) {
    const auto& caso = GetParam();
    LancMistoFalso::modo = caso.resposta;
    std::unique_ptr<com::ScopedClassRegistration> classe;
    if (caso.registrada)
        classe = std::make_unique<com::ScopedClassRegistration>(kProgId, &com::MakeObject<LancMistoFalso>);
    auto lista = std::make_shared<rt::Collection>();
    const auto original = lista;
    if (!caso.resultado) caixas->ExpectInputBox("");

    EXPECT_EQ(cCtrlRelFinanceiro().PreencheComboPOS(lista), caso.resultado);

    if (caso.resultado) {
        ASSERT_TRUE(lista);
        ASSERT_EQ(lista->Count(), 2);
        EXPECT_EQ(lista->Item(rt::Variant("2")).ToString(), "2 - REDE BALCAO");
        EXPECT_EQ(lista == original, caso.resposta == Resposta::PreencheAEntregue);
        EXPECT_TRUE(caixas->Boxes().empty());
    } else {
        EXPECT_EQ(lista, original);
        EXPECT_EQ(lista->Count(), 0);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_NE(caixas->LastBox().prompt.find("cCtrlRelFinanceiro - PreencheComboPOS"), std::string::npos)
            << caixas->LastBox().prompt;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PreencheComboPOS,
                         ::testing::Values(CasoPOS{"ClassFillsTheGivenList", true, Resposta::PreencheAEntregue, true},
                                           CasoPOS{"ClassHandsBackItsOwnList", true, Resposta::DevolveOutra, true},
                                           CasoPOS{"ClassFails", true, Resposta::Falha, false},
                                           CasoPOS{"ClassNotInstalled", false, Resposta::PreencheAEntregue, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

class ComboPOS : public MapeadoresTest {};

TEST_F(ComboPOS, GivesAListToACallerWithout) {
    LancMistoFalso::modo = Resposta::PreencheAEntregue;
    com::ScopedClassRegistration classe(kProgId, &com::MakeObject<LancMistoFalso>);
    std::shared_ptr<rt::Collection> lista;
    EXPECT_TRUE(cCtrlRelFinanceiro().PreencheComboPOS(lista));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 2);
}

}  // namespace

// The ABC(D) curve controller keeps the product mapper it made when it was
// created (a stand-in under the mapper's ProgID here): the calculation and
// the screen's progress timer reach the same mapper; a request refused by
// the checks starts nothing; the progress read is not trapped, so its
// failure reaches the timer.
#include <controllers/relatorios/cCtrlRelCurvaABCProd.h>

#include <mappers/testing/MapeadoresTest.h>

#include <domain/interfaces/cIMapProduto.h>
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

#include <com/Registry.h>
#include <rt/Error.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Counts the mappers made; the progress answers what this very mapper has
// calculated.
class ProdutoCalculando : public cIMapProduto {
public:
    static inline int criados = 0;
    static inline bool falhaProgresso = false;
    ProdutoCalculando() { ++criados; }
    bool IniciaCalculoCurvaABC(std::shared_ptr<dtoTelaRelCurvaABCD>& dto) override {
        calculados_ += 10;
        return true;
    }
    void RetornaDadosProgressBar(int32_t& total, int32_t& registro, std::string& descricao) override {
        if (falhaProgresso) rt::Raise(rt::errnum::InvalidProcedureCall, "contagem indisponível");
        total = 100;
        registro = calculados_;
        descricao = "Calculando...";
    }

private:
    int32_t calculados_ = 0;
};

class CurvaABC : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        ProdutoCalculando::criados = 0;
        ProdutoCalculando::falhaProgresso = false;
    }
    static std::shared_ptr<dtoTelaRelCurvaABCD> Pedido(int16_t classeD) {
        auto dto = std::make_shared<dtoTelaRelCurvaABCD>();
        dto->DataInicial = rt::DateSerial(2024, 3, 1);
        dto->DataFinal = rt::DateSerial(2024, 3, 31);
        dto->PercClasseA = 50;
        dto->PercClasseB = 30;
        dto->PercClasseC = 15;
        dto->PercClasseD = classeD;
        return dto;
    }
    com::ScopedClassRegistration mapa_{"Jarnel.cMapProduto", &com::MakeObject<ProdutoCalculando>};
};

TEST_F(CurvaABC, TheTimerReadsTheMapperThatIsCalculating) {
    cCtrlRelCurvaABCProd ctrl;
    auto pedido = Pedido(5);
    ASSERT_TRUE(ctrl.Imprimir(pedido));
    ASSERT_TRUE(ctrl.Imprimir(pedido));
    int32_t total = 0, registro = 0;
    std::string descricao;
    ctrl.RetornaDadosProgressBar(total, registro, descricao);
    EXPECT_EQ(registro, 20);
    EXPECT_EQ(total, 100);
    EXPECT_EQ(descricao, "Calculando...");
    EXPECT_EQ(ProdutoCalculando::criados, 1);
}

TEST_F(CurvaABC, RefusedRequestStartsNothing) {
    cCtrlRelCurvaABCProd ctrl;
    auto pedido = Pedido(4);
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.Imprimir(pedido));
    EXPECT_EQ(caixas->LastBox().prompt, "Soma das Classes Não Equivalente a 100%");
    int32_t total = 0, registro = 0;
    std::string descricao;
    ctrl.RetornaDadosProgressBar(total, registro, descricao);
    EXPECT_EQ(registro, 0);
}

TEST_F(CurvaABC, ProgressFailureReachesTheTimer) {
    cCtrlRelCurvaABCProd ctrl;
    ProdutoCalculando::falhaProgresso = true;
    int32_t total = 0, registro = 0;
    std::string descricao;
    EXPECT_THROW(ctrl.RetornaDadosProgressBar(total, registro, descricao), rt::Error);
    EXPECT_TRUE(caixas->Boxes().empty()) << "no report of its own";
}

}  // namespace

// The main screen's notice of an inventory month left open, over the real
// inventory mapper and a fixed clock.
#include "CadastrosMenoresTest.h"

#include <controllers/cadastros/cCtrlTelaPrincipal.h>

#include <com/Dispatch.h>
#include <rt/Convert.h>
#include <rt/Date.h>

namespace {

class TelaPrincipalTest : public CadastrosMenoresTest {
protected:
    void SetUp() override {
        CadastrosMenoresTest::SetUp();
        Db().Exec("DELETE FROM tb_inventario");
    }
};

struct CasoInventario {
    const char* inventarios;  // VALUES of tb_inventario (pk, empresa, situacao, data)
    const char* aviso;
};

class AvisoDeInventario : public TelaPrincipalTest, public ::testing::WithParamInterface<CasoInventario> {};

TEST_P(AvisoDeInventario, TheMonthAfterTheLastClosedOneIsPendingUntilItIsClosed) {
    const auto& caso = GetParam();
    if (*caso.inventarios) Db().Exec(std::string("INSERT INTO tb_inventario VALUES ") + caso.inventarios);
    rt::ScopedClock relogio{rt::DateFromParts(2026, 6, 15, 10, 0, 0)};

    EXPECT_EQ(cCtrlTelaPrincipal().MensagemInventarioAberto(3), caso.aviso);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AvisoDeInventario,
    ::testing::Values(CasoInventario{"(1, 3, 2, '2026-03-01')",
                                     "Inventário do mês 4 se encontra pendente de fechamento!"},
                      CasoInventario{"(1, 3, 2, '2026-05-01')", ""},
                      // An open inventory is no closed one; another company's closing is not this one's.
                      CasoInventario{"(1, 3, 2, '2026-03-01'), (2, 3, 1, '2026-05-01'), (3, 4, 2, '2026-05-01')",
                                     "Inventário do mês 4 se encontra pendente de fechamento!"},
                      CasoInventario{"", "Inventário do mês 1 se encontra pendente de fechamento!"}));

TEST_F(TelaPrincipalTest, TheHostReachesTheNoticeByNameAndProgId) {
    Db().Exec("INSERT INTO tb_inventario VALUES (1, 3, 2, '2026-03-01')");
    rt::ScopedClock relogio{rt::DateFromParts(2026, 6, 15, 10, 0, 0)};
    auto ctrl = com::CreateObject("Mirtox.cCtrlTelaPrincipal");
    EXPECT_EQ(rt::CStr(com::CallByName(ctrl, "MensagemInventarioAberto", {rt::Variant(int32_t{3})})),
              "Inventário do mês 4 se encontra pendente de fechamento!");
}

}  // namespace

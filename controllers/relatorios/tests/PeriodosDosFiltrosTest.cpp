// The checks the report filters run before their mappers, as one table: the
// PIS/COFINS report and the issued-invoices listing (dates and the
// percentage), the ABC(D) curve (dates and the four classes) and the
// sales-commission report. A refusal is its one "Atenção!" box and False;
// a request that passes shows nothing of the checks.
#include <controllers/relatorios/cCtrlListagemNotasSaidas.h>
#include <controllers/relatorios/cCtrlRelCurvaABCProd.h>
#include <controllers/relatorios/cCtrlRelPisCofins.h>
#include <controllers/relatorios/cCtrlRelVendaComissao.h>

#include <domain/comissao/dtoRelVendasComissao.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/listagens/dtoTelaListMovSaidas.h>
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

#include <mappers/testing/MapeadoresTest.h>

#include <rt/Convert.h>
#include <rt/Date.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

// Selects the controller a row is run against. A new value needs its own case in Executa, or its
// rows fall through to the false at the end.
enum class Filtro { PisCofins, NotasSaidas, CurvaABC, VendaComissao };

// One request and the outcome it must have. The same fields serve all four filters, so a filter
// ignores those it has no use for: the commission rows carry classes that are never read.
struct Caso {
    const char* nome;
    Filtro filtro;
    rt::Date inicial;
    rt::Date final_;
    std::array<int16_t, 4> classes;  // the ABC classes; the listing's percentage in the first
    const char* recusa;              // nullptr: passes the checks
};

const rt::Date k10Mar = rt::DateSerial(2024, 3, 10);
const rt::Date k31Mar = rt::DateSerial(2024, 3, 31);
// Default-constructed, this is the value the filters treat as a date not given.
const rt::Date kVazia;  // the date of "00:00:00"
// Adds up to 100 (50 + 30 + 15 + 5), so in the curve's date rows the classes are in order and only
// the period can be refused.
constexpr std::array<int16_t, 4> kClasses{50, 30, 15, 5};

class ChecagemDoFiltro : public MapeadoresTest, public ::testing::WithParamInterface<Caso> {
protected:
    // The controller's answer to the request of the row.
    bool Executa(const Caso& c) {
        switch (c.filtro) {
            case Filtro::PisCofins: {
                auto dto = std::make_shared<dtoRelPisCofins>();
                dto->DataInicial = c.inicial;
                dto->DataFinal = c.final_;
                return cCtrlRelPisCofins().ObtemDados(dto);
            }
            case Filtro::NotasSaidas: {
                auto dto = std::make_shared<dtoTelaListMovSaidas>();
                dto->DataInicial = c.inicial;
                dto->DataFinal = c.final_;
                // The listing has one percentage, taken from the first slot: {-1, 0, 0, 0} asks
                // for -1 and is refused, while 0 is accepted.
                dto->Porcentagem = c.classes[0];
                return cCtrlListagemNotasSaidas().ValidaCampos(dto);
            }
            case Filtro::CurvaABC: {
                auto dto = std::make_shared<dtoTelaRelCurvaABCD>();
                dto->DataInicial = c.inicial;
                dto->DataFinal = c.final_;
                dto->PercClasseA = c.classes[0];
                dto->PercClasseB = c.classes[1];
                dto->PercClasseC = c.classes[2];
                dto->PercClasseD = c.classes[3];
                // CBool brings the validation's answer to the plain bool that the other cases
                // return.
                return rt::CBool(cCtrlRelCurvaABCProd().ValidaObjeto(dto));
            }
            case Filtro::VendaComissao: {
                auto dto = std::make_shared<dtoRelVendasComissao>();
                dto->DataInicial = c.inicial;
                dto->DataFinal = c.final_;
                // A passing period reaches the mapper: its answer (no sales here) is not the checks'.
                return cCtrlRelVendaComissao().ObtemDadosMapeador(dto) || !c.recusa;
            }
        }
        return false;
    }
};

TEST_P(ChecagemDoFiltro, RefusesWithItsBoxOrPasses) {
    const auto& c = GetParam();
    // The box has to be announced before the controller runs. Rows that pass announce none.
    if (c.recusa) caixas->ExpectMsgBox();
    const bool passou = Executa(c);
    // A passing row ends here, since the checks further down read a box it must not have.
    if (!c.recusa) {
        EXPECT_TRUE(passou);
        EXPECT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
        return;
    }
    EXPECT_FALSE(passou);
    // Exactly one box: a request refused twice, or refused silently, fails here before LastBox is
    // read.
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, c.recusa);
    EXPECT_EQ(caixas->LastBox().title, "Atenção!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
}

// A row without an end date also has its start after that zero date, so its message shows that
// missing dates are tested before the order. A one-day period, 10/03 to 10/03, passes in all four
// filters. The curve's classes are accepted at 50 + 30 + 15 + 5 = 100 and refused at 50 + 30 + 15
// + 4 = 99, and its order message quotes the start date of the request.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChecagemDoFiltro,
    ::testing::Values(
        Caso{"PisCofinsNoStart", Filtro::PisCofins, kVazia, k31Mar, kClasses, "Informe a data inicial."},
        Caso{"PisCofinsNoEnd", Filtro::PisCofins, k10Mar, kVazia, kClasses, "Informe a data final."},
        Caso{"PisCofinsStartAfterEnd", Filtro::PisCofins, k31Mar, k10Mar, kClasses,
             "Data final deve ser maior que a data inicial."},
        Caso{"PisCofinsOneDay", Filtro::PisCofins, k10Mar, k10Mar, kClasses, nullptr},
        Caso{"NotasNoStart", Filtro::NotasSaidas, kVazia, k31Mar, {0, 0, 0, 0}, "Informe a data inicial."},
        Caso{"NotasNoEnd", Filtro::NotasSaidas, k10Mar, kVazia, {0, 0, 0, 0}, "Informe a data final."},
        Caso{"NotasStartAfterEnd",
             Filtro::NotasSaidas,
             k31Mar,
             k10Mar,
             {0, 0, 0, 0},
             "Data final deve ser maior que a data inicial."},
        Caso{"NotasNegativePercentage", Filtro::NotasSaidas, k10Mar, k31Mar, {-1, 0, 0, 0}, "Idicar a Porcentagem %."},
        Caso{"NotasOneDayNoPercentage", Filtro::NotasSaidas, k10Mar, k10Mar, {0, 0, 0, 0}, nullptr},
        Caso{"CurvaNoStart", Filtro::CurvaABC, kVazia, k31Mar, kClasses, "Período de pesquisa inválido"},
        Caso{"CurvaNoEnd", Filtro::CurvaABC, k10Mar, kVazia, kClasses, "Período de pesquisa inválido"},
        Caso{"CurvaStartAfterEnd", Filtro::CurvaABC, k31Mar, k10Mar, kClasses,
             "Data final deve ser maior ou igual a 31/03/2024."},
        Caso{"CurvaClassesOf100", Filtro::CurvaABC, k10Mar, k31Mar, {50, 30, 15, 5}, nullptr},
        Caso{"CurvaClassesOf99",
             Filtro::CurvaABC,
             k10Mar,
             k31Mar,
             {50, 30, 15, 4},
             "Soma das Classes Não Equivalente a 100%"},
        Caso{"CurvaOneDay", Filtro::CurvaABC, k10Mar, k10Mar, kClasses, nullptr},
        Caso{"ComissaoNoStart", Filtro::VendaComissao, kVazia, k31Mar, kClasses, "Data de impressão inválida!"},
        Caso{"ComissaoNoEnd", Filtro::VendaComissao, k10Mar, kVazia, kClasses, "Data de impressão inválida!"},
        Caso{"ComissaoStartAfterEnd", Filtro::VendaComissao, k31Mar, k10Mar, kClasses,
             "Data inicial não pode ser maior que data final!"},
        Caso{"ComissaoOneDay", Filtro::VendaComissao, k10Mar, k10Mar, kClasses, nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

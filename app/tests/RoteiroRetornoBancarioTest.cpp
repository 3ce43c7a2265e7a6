// The sample bank return from the host's main window: the button hands the
// report display the return the host built, the listing opens in a modeless
// preview, its "Gerar PDF" writes the file the scripted save dialog names,
// and the PDF's lines hold the figures worked out by hand. Page 1 goes to
// screenshots/retorno_bancario.png.
#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Form.h>

#include "RoteiroDoHost.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

class RoteiroRetornoBancario : public RoteiroDoHost {
protected:
    RoteiroRetornoBancario() : RoteiroDoHost("roteiro_retorno") {}
    // The lines that begin with `inicio`.
    static std::vector<std::string> ComInicio(const std::string& texto, const std::string& inicio) {
        std::vector<std::string> v;
        for (const auto& l : LinhasDoPdf(texto))
            if (l.rfind(inicio, 0) == 0) v.push_back(l);
        return v;
    }
    rt::ScopedClock relogio{rt::DateFromParts(2026, 12, 16, 9, 0, 0)};
};

TEST_F(RoteiroRetornoBancario, TheSampleReturnFromTheMainWindowToThePdf) {
    auto janela = AbreJanela();
    Clica(*janela, "Listagem de Retorno Bancário");
    rpt::Viewer* previa = nullptr;
    for (ui::Form* f : ui::OpenForms())
        if (auto* v = dynamic_cast<rpt::Viewer*>(f)) previa = v;
    ASSERT_NE(previa, nullptr) << "the preview is modeless and stays open";
    const std::string lido = GeraPdf(*previa, "retorno_bancario");

    for (const char* esperado : {"Listagem de Retorno Bancário", "LOJA TESTE LTDA", "Banco:", "BANCO EXEMPLO",
                                 "Arquivo:", "CB150301.RET", "Nosso Número", "Valor Crédito", "RESUMO", "Operação"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    EXPECT_EQ(lido.find("Filtros:"), std::string::npos) << "the header has no filter lines";
    // By hand, from the sample's three titles paid today: the due amount
    // under "Valor Pago", the amount paid under "Valor Crédito"; code 6
    // holds 1.234,56 + 10,00 = 1.244,56 due and 1.234,56 + 10,50 = 1.245,06
    // paid with 0,50 interest, code 9 a written-off title of 1.500,00. The
    // summary's amounts other than the paid one print as the data gives them.
    using V = std::vector<std::string>;
    EXPECT_EQ(ComInicio(lido, "0000"),
              (V{"000046 MERCADO BOA VISTA LTDA A-46 16/12/2026 0 0 0 1.234,56 1.234,56 TITULO PAGO",
                 "000047 ARMAZEM SAO JOSE LTDA A-47 16/12/2026 0 0,5 0 10,00 10,50 TITULO PAGO",
                 "000048 MERCADO BOA VISTA LTDA A-48 16/12/2026 0 0 0 1.500,00 0,00 BAIXA SOLICITADA"}));
    EXPECT_EQ(ComInicio(lido, "Total..:"), (V{"Total..: 0,00 0,00 0,50 0,00 1.244,56 1.245,06",
                                              "Total..: 0,00 0,00 0,00 0,00 1.500,00 0,00"}));
    // The group headers, then the summary's lines in first-appearance order,
    // their amounts with the thousands dot and two decimals.
    EXPECT_EQ(ComInicio(lido, "6 - LIQUIDACAO"),
              (V{"6 - LIQUIDACAO 6", "6 - LIQUIDACAO 2 1.244,56 0,00 0,50 0,00 1.245,06"}));
    EXPECT_EQ(ComInicio(lido, "9 - BAIXA"), (V{"9 - BAIXA 9", "9 - BAIXA 1 1.500,00 0,00 0,00 0,00 0,00"}));
    EXPECT_EQ(ComInicio(lido, "Total Geral..:"), V{"Total Geral..: 3 2.744,56 0,00 0,50 0,00 1.245,06"});
    previa->Unload();
    janela->Unload();
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

} // namespace

// The fiscal and statement report screens as real windows, and the first
// page of their layouts drawn by the Qt renderer, as pictures in the build
// folder's screenshots/.
#include <reports/qt/tests/FigurasQt.h>
#include <reports/tests/RelatoriosTest.h>

#include <reports/contabil/frm_ImpressaoBalancete.h>
#include <reports/financeiro/ar_ListInadimplenciaPorFaixa.h>
#include <reports/financeiro/lst_relatorioFaixaInadimplencia.h>

#include <domain/contabil/dtoRelatorioBalancete.h>
#include <domain/financeiro/cDPFaixaPeriodoInadimplencia.h>
#include <domain/financeiro/dtoRelInadimplenciaPorFaixa.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <report/Document.h>
#include <reportqt/Render.h>
#include <uiqt/Platform.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using figuras::Fotografa;
using figuras::Pasta;

class FigurasRelatoriosFiscaisQt : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        reportqt::EnsureApplication();
    }
    // The screen, shown modeless, as a picture.
    void FotografaTela(ui::Form& tela, const char* nome) {
        tela.Show(ui::Modality::Modeless);
        plataforma.ProcessEvents();
        const fs::path figura = Pasta() / (std::string(nome) + ".png");
        fs::remove(figura);
        EXPECT_TRUE(uiqt::SaveFormPicture(tela, figura)) << nome;
        tela.Unload();
        plataforma.ProcessEvents();
    }

    uiqt::Platform plataforma;
};

TEST_F(FigurasRelatoriosFiscaisQt, TrialBalancePrintScreen) {
    auto tela = ui::New<frm_ImpressaoBalancete>();
    tela->dtoRelatorio = std::make_shared<dtoRelatorioBalancete>();
    tela->dtoRelatorio->RelatorioPorMovimentacao = true;
    FotografaTela(*tela, "impressao_balancete");
}

TEST_F(FigurasRelatoriosFiscaisQt, AgeBandScreenAndLayout) {
    Db().Exec(
        "DELETE FROM tb_cadastro_faixa_periodo; INSERT INTO tb_cadastro_faixa_periodo (pk_cadastro_faixa_periodo, "
        "descricao_faixa, qtde_dias_inicial, qtde_faixas, qtde_dias_faixa) VALUES (5, 'ATRASO CURTO', 1, 2, 30)");
    FotografaTela(*ui::New<lst_relatorioFaixaInadimplencia>(), "relatorio_faixa_inadimplencia");

    auto faixa = std::make_shared<cDPFaixaPeriodoInadimplencia>();
    auto filtro = std::make_shared<cDPFiltroRelatorio>();
    filtro->IDColecao = 1;
    filtro->Filtro = "Faixa: \r\n";
    filtro->Condicao = "5-ATRASO CURTO\r\n";
    faixa->colFiltros()->Add(rt::Variant(rt::ObjectPtr(filtro)), rt::Variant("1"));
    struct Banda {
        rt::Date inicio, fim;
        int32_t titulos;
        double valor;
    };
    const Banda bandas[] = {{rt::DateSerial(2024, 1, 30), rt::DateSerial(2024, 1, 1), 1, 100},
                            {rt::DateSerial(2023, 12, 31), rt::DateSerial(2023, 12, 2), 0, 0},
                            {rt::DateSerial(2023, 12, 1), rt::DateSerial(1900, 1, 1), 2, 200}};
    int32_t n = 0;
    for (const Banda& b : bandas) {
        auto d = std::make_shared<dtoRelInadimplenciaPorFaixa>();
        d->Identificador = ++n;
        d->DataInicial = b.inicio;
        d->DataFinal = b.fim;
        d->QtdeDias = 30;
        d->QtdeTitulos = b.titulos;
        d->ValorTitulos = rt::Currency::FromDouble(b.valor);
        faixa->colPeriodosFaixa()->Add(rt::Variant(rt::ObjectPtr(d)), rt::Variant(std::to_string(n)));
    }
    auto layout = rpt::New<ar_ListInadimplenciaPorFaixa>();
    layout->DPFaixaPeriodo = faixa;
    Fotografa(*layout, "inadimplencia_por_faixa");
}

} // namespace

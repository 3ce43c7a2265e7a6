// The purchase fiscal screen as a real window, and page 1 of the DIFAL and
// rural-contribution layouts drawn by the Qt renderer, as pictures in the
// build folder's screenshots/.
#include <reports/qt/tests/FigurasQt.h>
#include <reports/tests/RelatoriosTest.h>

#include <reports/entradas/arEntradasDIFAL.h>
#include <reports/entradas/arEntradasFunRural.h>
#include <reports/entradas/frm_relatorios_compras.h>

#include <domain/fiscal/cDPAgrupadorEntradasDIFAL.h>
#include <domain/fiscal/cDPAgrupadorEntradasFunRural.h>
#include <domain/fiscal/cDPEntradaFunRural.h>
#include <domain/fiscal/cDPNotaEntradaDIFAL.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class FigurasRelatoriosEntradasQt : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        reportqt::EnsureApplication();
    }
    void FotografaTela(ui::Form& tela, const char* nome) { figuras::FotografaTela(tela, nome, plataforma); }
    static std::shared_ptr<cDPRelatorio> Cabecalho(const char* titulo) {
        auto c = std::make_shared<cDPRelatorio>();
        c->Relatorio = titulo;
        c->Empresa = "LOJA TESTE LTDA - 11.222.333/0001-81";
        c->Periodo = "01/03/2024 até 31/03/2024";
        c->Versao = "Versão 7.1";
        c->Observacoes = true;
        return c;
    }

    uiqt::test::PicturePlatform plataforma;
};

TEST_F(FigurasRelatoriosEntradasQt, PurchaseFiscalScreenInTheDIFALKind) {
    auto tela = ui::New<frm_relatorios_compras>();
    tela->Show(ui::Modality::Modeless);
    tela->ubComprasDifal.Click();
    tela->utxtENTCodigoFornecedor.SetText("15");
    tela->utxtENTNomeFornecedor.SetText("DISTRIBUIDORA SUL");
    FotografaTela(*tela, "relatorios_compras");
}

TEST_F(FigurasRelatoriosEntradasQt, DIFALAndFunRuralFirstPages) {
    auto difal = rpt::New<arEntradasDIFAL>();
    difal->DPRelatorio = Cabecalho("Entradas com DIFAL");
    difal->colRegistros = std::make_shared<rt::Collection>();
    auto grupo = std::make_shared<cDPAgrupadorEntradasDIFAL>();
    grupo->Codigo = 15;
    grupo->CPF = "01234567000";
    grupo->Nome = "DISTRIBUIDORA SUL";
    for (int i = 1; i <= 3; ++i) {
        auto n = std::make_shared<cDPNotaEntradaDIFAL>();
        n->Numero = 1519 + i;
        n->DataEntrada = "05/03/2024";
        n->ChaveAcesso = "3524020123456700018955001000001520100001520" + std::to_string(i);
        n->CFOP = 2102;
        n->AliqICMSOri = 12;
        n->AliqICMSDest = 17;
        n->AliqutaUtilizada = 5;
        n->Beneficio = "NAO";
        n->ValorOperacao = 1000 * i;
        n->ValorICMS = 120 * i;
        n->Difal = 50 * i;
        grupo->TotalOperacao += n->ValorOperacao;
        grupo->TotalICMS += n->ValorICMS;
        grupo->TotalDIFAL += n->Difal;
        grupo->Itens->Add(rt::Variant(n), rt::Variant(std::to_string(i)));
    }
    difal->colRegistros->Add(rt::Variant(grupo), rt::Variant("1"));
    figuras::Fotografa(*difal, "entradas_difal");

    auto funrural = rpt::New<arEntradasFunRural>();
    funrural->DPRelatorio = Cabecalho("Entradas com FunRural");
    funrural->colRegistros = std::make_shared<rt::Collection>();
    auto produtor = std::make_shared<cDPAgrupadorEntradasFunRural>();
    produtor->Codigo = 30;
    produtor->CPF = "11122233344";
    produtor->Nome = "SITIO BOA ESPERANCA";
    for (int i = 1; i <= 2; ++i) {
        auto n = std::make_shared<cDPEntradaFunRural>();
        n->dtEmissao = "02/03/2024";
        n->DtEntrada = "04/03/2024";
        n->Numero = 10 + i;
        n->ValorNota = n->ValorProdutos = 1000 * i;
        n->Aliquota = 1.5;
        n->ValorFundo = 15 * i;
        produtor->TotalValorNotas += n->ValorNota;
        produtor->TotalValorProdutos += n->ValorProdutos;
        produtor->TotalValorFundos += n->ValorFundo;
        produtor->Itens->Add(rt::Variant(n), rt::Variant(std::to_string(i)));
    }
    funrural->colRegistros->Add(rt::Variant(produtor), rt::Variant("1"));
    figuras::Fotografa(*funrural, "entradas_funrural");
}

}  // namespace

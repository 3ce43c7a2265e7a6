// The goal screen and its two quota editors as real windows (Qt,
// offscreen): the goal with its periods and sellers on each tab, the period
// editor listing a group's shares and the seller editor with a proposal.
// The editors are shown modeless here: a real window runs no scripted modal
// form.
#ifdef HOLVEX_COM_QT
#include "MetaVendasTelasTest.h"

#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

namespace {

class FiguraMetaVendasTest : public MetaVendasTelasTest {};

TEST_F(FiguraMetaVendasTest, TheGoalScreenAndItsEditorsArePictured) {
    rt::ScopedClock relogio(Dia(15, 6, 2025));
    Venda(1, "7", 10, "2025-03-01", 10, 6);
    const int32_t meta = MetaGuardada("Meta do semestre", 1, 2025, 6, 0, 12000);
    CotaVendedor(meta, 10, 7200, {"7:1200:7200"});
    CotaVendedor(meta, 11, 4800, {"8:2400:4800"});
    Db().Exec("UPDATE tb_movimento_meta_vendas_periodo SET percentual_meta = 100.0 / 6, valor_cota = 2000");
    // Each seller's share of the goal, as the goal's totals write it beside
    // the seller's quota.
    Db().Exec("UPDATE tb_movimento_meta_vendas_vendedor SET percentual_meta = valor_cota * 100 / 12000");
    uiqt::test::PicturePlatform janelas;
    const auto pasta = PastaFiguras();

    auto t = AbreMeta();
    Pesquisa(*t, meta);
    ui::user::ClickCell(t->uGradeCotaPeriodo, 0, MovimentoMetaVendas::kPerNome);
    janelas.ProcessEvents();
    EXPECT_EQ(t->uGradeCotaPeriodo.Rows(), 6);
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "MovimentoMetaVendas.png"));
    // The share and the quota are kept as read ("16,6667", "2000") and shown
    // through their columns' format.
    EXPECT_EQ(t->uGradeCotaPeriodo.CellText(0, MovimentoMetaVendas::kPerPercentual), "16,6667");
    const std::pair<int, const char*> mostrados[] = {{MovimentoMetaVendas::kPerPercentual, "16,67"},
                                                     {MovimentoMetaVendas::kPerValor, "2.000,00"}};
    for (const auto& [coluna, texto] : mostrados)
        EXPECT_EQ(uiqt::ShownCellText(t->uGradeCotaPeriodo, 0, coluna), texto) << coluna;
    EXPECT_EQ(uiqt::ShownCellText(t->uGradeCotaPeriodo, 0, MovimentoMetaVendas::kPerNome),
              t->uGradeCotaPeriodo.CellText(0, MovimentoMetaVendas::kPerNome));
    ui::user::SelectTab(t->uTabCotas, 1);
    ui::user::ClickCell(t->uGradeCotaVendedores, 0, MovimentoMetaVendas::kVenNome);
    janelas.ProcessEvents();
    EXPECT_EQ(t->uGradeCotaProdutos.Rows(), 1);
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "MovimentoMetaVendas_vendedores.png"));
    // The sellers' shares add up to the whole goal, as their quotas do.
    const ui::Grid& vendedores = t->uGradeCotaVendedores;
    EXPECT_EQ(uiqt::ShownCellText(vendedores, 0, MovimentoMetaVendas::kVenPercentual), "60,00");
    EXPECT_EQ(vendedores.ColumnTotalText(MovimentoMetaVendas::kVenPercentual), "100,00");
    EXPECT_EQ(vendedores.ColumnTotalText(MovimentoMetaVendas::kVenValor), "12.000,00");
    // The products' totals line under the quantities and quota values, none
    // under the unit price or the conversion factor.
    const ui::Grid& produtos = t->uGradeCotaProdutos;
    const std::pair<const char*, const char*> totais[] = {
        {"Valor unitário", ""}, {"Quantidade", "1.200,00"}, {"Valor Cota", "7.200,00"}, {"Fator conversão", ""}};
    for (const auto& [coluna, total] : totais)
        EXPECT_EQ(produtos.ColumnTotalText(produtos.ColumnIndex(coluna)), total) << coluna;

    auto periodo = ui::New<movimentoMetaVendasPeriodo>();
    periodo->DPMetaVendasCota = std::make_shared<cDPMetaVendasCota>();
    periodo->lngIDMeta = meta;
    periodo->strNomeMeta = "Meta do semestre";
    periodo->curValorMeta = rt::Currency(12000);
    periodo->Show(ui::Modality::Modeless);
    periodo->utxtIdentificador.SetText("1");
    ui::user::PressKey(*periodo, ui::vbKeyReturn);
    janelas.ProcessEvents();
    EXPECT_EQ(periodo->uGradeCotaItens.Rows(), 6);
    EXPECT_TRUE(uiqt::SaveFormPicture(*periodo, pasta / "movimentoMetaVendasPeriodo.png"));
    // The totals line under the shares and values, none under the period keys.
    const ui::Grid& cotas = periodo->uGradeCotaItens;
    EXPECT_EQ(cotas.ColumnTotalText(cotas.ColumnIndex("IdCota")), "");
    EXPECT_NE(cotas.ColumnTotalText(cotas.ColumnIndex("Perc. Período")), "");
    periodo->Unload();

    auto vendedor = ui::New<MovimentoMetaVendasVendedor>();
    vendedor->DPMetaVendasCota = std::make_shared<cDPMetaVendasCota>();
    vendedor->DPMetaVendasCota->ETipoCota = ETipoCota::CotaVendedor;
    vendedor->lngIDMeta = meta;
    vendedor->strNomeMeta = "Meta do semestre";
    vendedor->curValorMeta = rt::Currency(12000);
    vendedor->utxtPercentualAcrescimo.SetText("10");
    vendedor->Show(ui::Modality::Modeless);
    ui::user::Type(vendedor->utxtIdentificador, "10");
    ui::user::PressKey(*vendedor, ui::vbKeyReturn);
    ui::user::Click(vendedor->ubtCarregarItens);
    janelas.ProcessEvents();
    EXPECT_EQ(vendedor->uGradeCotaItens.Rows(), 2);
    EXPECT_TRUE(uiqt::SaveFormPicture(*vendedor, pasta / "MovimentoMetaVendasVendedor.png"));
    vendedor->Unload();
    t->Unload();
    janelas.ProcessEvents();
}

}  // namespace
#endif

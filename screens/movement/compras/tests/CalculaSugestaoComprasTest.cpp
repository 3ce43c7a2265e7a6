// The purchase-suggestion screen over the real product, stock, inventory and
// sales tables of company 3: the request it writes, and a real calculation
// over 60 products whose progress its own 30 ms timer shows while the
// headless clock moves 40 ms at every yield of the calculation.
#include "AnaliseComprasTest.h"

#include <screens/movement/compras/frm_calculasugestaocompras.h>

#include <core/cCondicao.h>
#include <domain/compras/dtoTelaCalcSugestaoCompras.h>

#include <dlg/Dialogs.h>
#include <rt/MessageLoop.h>

#include <algorithm>
#include <functional>
#include <vector>

#ifdef HOLVEX_COM_QT
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>
#endif

namespace {

class CalculaSugestaoComprasTest : public AnaliseComprasTest {
protected:
    using Sugestao = frm_calculasugestaocompras;

    void SetUp() override {
        AnaliseComprasTest::SetUp();
        telas->StartClock(rt::DateFromParts(2024, 5, 15, 10, 0, 0));
        Db().Exec("DELETE FROM tb_inventario; DELETE FROM tb_item_inventario; DELETE FROM log_senhas; "
                  "UPDATE dados_impressora SET tempo_reposicao_produto = 10, prazo_entrega_fornecedor = 5");
    }

    // n products P01.. (not services, registered without a date, so no
    // inventory is asked for), each sold once in February 2024.
    void Produtos(int n) {
        for (int i = 1; i <= n; ++i) {
            const std::string codigo = (i < 10 ? "P0" : "P") + std::to_string(i);
            Produto(codigo, "PRODUTO " + codigo, 10, "servico_produto = 'Produto'", "tempo_reposicao = 10");
        }
        Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, saida_dev, "
                  "venda) SELECT 3, g, '2024-02-01', 'S', 'V' FROM generate_series(1, " + std::to_string(n) +
                  ") g; INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
                  "codigo_do_produto, quantidade, valor_total, preco_custo) SELECT g, 3, g, '2024-02-01', "
                  "'P' || lpad(g::text, 2, '0'), 3, 0, 0 FROM generate_series(1, " + std::to_string(n) + ") g");
    }

    std::shared_ptr<Sugestao> AbreSugestao() {
        auto t = ui::New<Sugestao>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    static void Mes(ui::MaskEdBox& m, const std::string& texto) {
        ui::user::Focus(m);
        m.SetText("");
        if (!texto.empty()) ui::user::Type(m, texto);
    }
    static void Texto(ui::TextBox& caixa, const std::string& texto) {
        ui::user::Focus(caixa);
        caixa.SetText("");
        if (!texto.empty()) ui::user::Type(caixa, texto);
    }
    static void Processa(Sugestao& t) { ui::user::ClickButton(t.Toolbar1, "Processar"); }
};

// A month typed alone takes the current year on leaving; the empty mask stays.
TEST_F(CalculaSugestaoComprasTest, MonthsAreCompletedOnLeaving) {
    auto t = AbreSugestao();
    EXPECT_EQ(t->msk_periodoinicial.Text(), "__/____");
    struct Caso {
        const char* digitado;
        const char* depois;
    } casos[] = {{"03", "03/2024"}, {"", "__/____"}, {"112023", "11/2023"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        Mes(t->msk_periodoinicial, c.digitado);
        ui::user::Focus(t->msk_periodofinal);
        EXPECT_EQ(t->msk_periodoinicial.Text(), c.depois);
    }
}

// What "Processar" writes into the request: the days as the leading number
// to the nearest whole (halves to even), the lead time only when typed here,
// the panel's condition and switch. Empty months end at the controller's
// first refusal, after the request was written.
TEST_F(CalculaSugestaoComprasTest, TheRequestIsWrittenFromTheControls) {
    auto t = AbreSugestao();
    EXPECT_TRUE(t->chk_atualizaestmaximo.IsChecked());
    EXPECT_FALSE(t->txt_prazoentrega.Enabled());
    struct Caso {
        const char* dias;
        int16_t cobertura;
        bool manual;
        const char* prazo;
        uint8_t usaPrazo;
        int32_t prazoEsperado;
    } casos[] = {
        {"7.5", 8, false, "", 0, 0},   {"6.5", 6, true, "15", 1, 15}, {"abc", 0, false, "", 0, 0},
        {"12 dias", 12, true, "0", 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dias);
        Texto(t->txt_suprirestoque, c.dias);
        if (t->chk_prazoentrega.IsChecked() != c.manual) ui::user::Click(t->chk_prazoentrega);
        EXPECT_EQ(t->txt_prazoentrega.Enabled(), c.manual);
        if (c.manual) {
            Texto(t->txt_prazoentrega, c.prazo);
        } else {
            EXPECT_EQ(t->txt_prazoentrega.Text(), "0");
        }
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        Processa(*t);
        EXPECT_EQ(caixas->LastBox().prompt, "Informe a data inicial da pesquisa!");
        const auto& dto = *t->Requisicao();
        EXPECT_EQ(dto.PeriodoInicial, "__/____");
        EXPECT_EQ(dto.TempoCobertura, c.cobertura);
        EXPECT_EQ(dto.UtilizaPzEntregaManual, c.usaPrazo);
        EXPECT_EQ(dto.PrazoEntrega, c.prazoEsperado);
        EXPECT_TRUE(dto.AtualizaEstMinMax);
        EXPECT_EQ(dto.Condicao, nullptr);  // an empty list: every product
        EXPECT_FALSE(t->Timer.Running());
        EXPECT_FALSE(t->lbl_processando.Visible());
    }
}

TEST_F(CalculaSugestaoComprasTest, GroupsBySelectionSwitchOnlyTheGroupJoin) {
    auto t = AbreSugestao();
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorGrupo);
    for (const char* codigo : {"1", "3"}) {
        auto g = std::make_shared<cDPGrupo>();
        g->Codigo = codigo;
        g->Nome = "G";
        cadastros->grupo = g;
        ui::user::Click(t->painel.cmd_adiciona);
    }
    Mes(t->msk_periodoinicial, "052024");
    Mes(t->msk_periodofinal, "032024");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    Processa(*t);
    EXPECT_EQ(caixas->LastBox().prompt, "Data inicial não pode ser superior a data final!");
    const auto& dto = *t->Requisicao();
    ASSERT_TRUE(dto.Condicao);
    EXPECT_EQ(dto.Condicao->Sql(), "((GP.codigo = '1') OR (GP.codigo = '3'))");
    EXPECT_TRUE(dto.PesquisaPorGrupo);
    EXPECT_FALSE(dto.PesquisaPorFornecedor);
    EXPECT_FALSE(dto.PesquisaPorFabricante);
    // The entries stay for a further run; "Limpa Tela" empties only the panel.
    EXPECT_EQ(t->painel.list_filtros.ListCount(), 2);
    ui::user::ClickButton(t->Toolbar1, "Limpa Tela");
    EXPECT_EQ(t->painel.list_filtros.ListCount(), 0);
    EXPECT_EQ(t->msk_periodoinicial.Text(), "05/2024");
}

// "Por Cod.Prod.Forn." adds nothing; the typed kinds start at "Por Referência".
TEST_F(CalculaSugestaoComprasTest, TheSupplierProductCodeKindAddsNothing) {
    auto t = AbreSugestao();
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorCodProdFornecedor);
    EXPECT_TRUE(t->painel.cmd_adiciona.Visible());
    ui::user::Click(t->painel.cmd_adiciona);
    EXPECT_EQ(cadastros->chamadas, 0);
    EXPECT_EQ(t->painel.list_filtros.ListCount(), 0);
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorProduto);
    EXPECT_TRUE(t->painel.opt_inicial_final.Enabled());
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorReferencia);
    EXPECT_TRUE(t->painel.txt_produto.Visible());
    ui::user::Type(t->painel.txt_produto, "ab-1");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->painel.list_filtros.List(0), "AB-1");
}

// No to the question: nothing runs and the timer stays off. A number of days
// beyond its member ends the run after its report, before the controller.
TEST_F(CalculaSugestaoComprasTest, NoAndDaysBeyondTheirMemberRunNothing) {
    auto t = AbreSugestao();
    caixas->ExpectMsgBox(dlg::vbNo);
    Processa(*t);
    EXPECT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma o processamento do cálculo para análise de compras");
    EXPECT_FALSE(t->Timer.Running());
    EXPECT_FALSE(t->Timer.Enabled());
    EXPECT_FALSE(t->lbl_processando.Visible());

    for (auto* caixa : {&t->txt_suprirestoque, &t->txt_prazoentrega}) {
        if (caixa == &t->txt_prazoentrega) {
            Texto(t->txt_suprirestoque, "5");
            ui::user::Click(t->chk_prazoentrega);
        }
        Texto(*caixa, "4000000000");
        caixas->Clear();
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();  // refused by name, never an overflow report
        Processa(*t);
        ASSERT_EQ(caixas->Boxes().size(), 2u);
        EXPECT_EQ(caixas->LastBox().prompt, caixa == &t->txt_suprirestoque
                                                ? "Suprir Estoque para: valor maior que o permitido (máximo 32.767)."
                                                : "Prazo de Entrega Manual: valor maior que o permitido (máximo "
                                                  "2.147.483.647).");
        EXPECT_FALSE(t->Timer.Running());
        EXPECT_FALSE(t->barra.Visible());
    }
}

// The calculation over 60 products (and one registered long ago without an
// inventory, asked for last and answered No): the bar rises within each
// phase and starts again with the next, the label shows the phases in
// order; F5, "Processar", "Limpa Tela" and closing, tried while it runs,
// change nothing; afterwards the timer is stopped and nothing shows.
TEST_F(CalculaSugestaoComprasTest, TheRunShowsItsPhasesAndRefusesWhatWouldDisturbIt) {
    Produtos(60);
    Produto("Z1", "ANTIGO", 10, "servico_produto = 'Produto', data_cadastro = '2020-01-01'");
    auto t = AbreSugestao();
    Mes(t->msk_periodoinicial, "012024");
    Mes(t->msk_periodofinal, "032024");
    // Every product but one that does not exist.
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorProduto);
    cadastros->produto = std::make_shared<cDPProduto>();
    cadastros->produto->Codigo = "Z9";
    ui::user::Click(t->painel.cmd_adiciona);
    ui::user::Click(t->painel.opt_omitir);
    ASSERT_EQ(t->painel.list_filtros.ListCount(), 1);

    struct Leitura {
        std::string fase;
        float valor;
    };
    std::vector<Leitura> leituras;
    int cedidas = 0;
    bool labelVisivel = true;
    rt::ScopedYieldHook cede([&] {
        telas->Advance(40);
        ++cedidas;
        labelVisivel = labelVisivel && t->lbl_processando.Visible() && t->barra.Visible();
        if (leituras.empty() || leituras.back().fase != t->lbl_processando.Caption() ||
            leituras.back().valor != t->barra.Value())
            leituras.push_back({t->lbl_processando.Caption(), t->barra.Value()});
        switch (cedidas) {
            case 5: ui::user::PressKey(*t, ui::vbKeyF5); break;
            case 6: Processa(*t); break;
            case 7: ui::user::CloseWindow(*t); break;
            case 8: ui::user::PressKey(*t, ui::vbKeyF10); break;
            case 9: ui::user::ClickButton(t->Toolbar1, "Limpa Tela"); break;
            case 10: ui::user::PressKey(*t, ui::vbKeyF7); break;
            case 11: ui::user::ClickButton(t->Toolbar1, "Sair"); break;
            case 12: ui::user::Click(t->painel.cmd_adiciona); break;
            default: break;
        }
    });
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbNo).ExpectMsgBox();
    Processa(*t);
    ASSERT_GT(cedidas, 150);

    const auto caixasVistas = caixas->Boxes();
    ASSERT_EQ(caixasVistas.size(), 3u);
    EXPECT_EQ(caixasVistas[1].prompt,
              "Não existe inventário fechado do mês 12/2023 para o produto Z1- Deseja Continuar?");
    EXPECT_EQ(caixasVistas[2].prompt,
              "Cálculo realizado com sucesso!\rConfirma os dados na tela de análise de compras");
    EXPECT_TRUE(labelVisivel);
    EXPECT_TRUE(t->IsLoaded());
    EXPECT_EQ(t->painel.list_filtros.ListCount(), 1);
    EXPECT_EQ(cadastros->chamadas, 1);
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas"),
              "Cálculo Análise Compras Período:01/2024 a 03/2024 Filtro : ((PD.codigo <> Z9) OR (PD.codigo IS NULL))");
    // Z1 was not loaded: No stopped the loading there.
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_dados_produto WHERE cobertura_estoque IS NOT NULL"), "60");

    // The phases in order, each bar rising from its start.
    const std::vector<std::string> fases = {"Carregando produtos para cálculo", "Obtendo quantidade de venda do período",
                                            "Calculando dados para sugestão "};
    std::vector<std::string> vistas;
    for (size_t i = 0; i < leituras.size(); ++i) {
        const auto& l = leituras[i];
        if (vistas.empty() || vistas.back() != l.fase) {
            if (!vistas.empty() && std::find(fases.begin(), fases.end(), vistas.back()) != fases.end()) {
                EXPECT_LT(l.valor, leituras[i - 1].valor) << l.fase << " starts again";
            }
            vistas.push_back(l.fase);
        } else {
            EXPECT_GT(l.valor, leituras[i - 1].valor) << l.fase;
        }
    }
    ASSERT_GE(vistas.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(vistas.end() - 3, vistas.end()), fases);

    // Afterwards: no tick, label and bar hidden.
    EXPECT_FALSE(t->Timer.Running());
    EXPECT_EQ(t->Timer.Interval(), 0);
    EXPECT_FALSE(t->lbl_processando.Visible());
    EXPECT_FALSE(t->barra.Visible());
    const float ultimo = t->barra.Value();
    telas->Advance(200);
    EXPECT_EQ(t->barra.Value(), ultimo);
    // Idle again, the screen closes.
    ui::user::PressKey(*t, ui::vbKeyF10);
    EXPECT_FALSE(t->IsLoaded());
}

// Store 7 buys P01 mainly from supplier 40 (50 days) and P02 from 41, whom
// store 3 buys P01 from (20 days); both stores take P01 from manufacturer 8.
// A calculation by supplier 41 or by manufacturer 8 at store 3 figures P01
// alone, with store 3's lead time and its sales counted once.
TEST_F(CalculaSugestaoComprasTest, TheStoresOwnSuppliersAndManufacturersAreUsed) {
    Produtos(2);
    Db().Exec("INSERT INTO fornecedor (codigo, razao_social, prazo_entrega) VALUES (40, 'OESTE', 50), "
              "(41, 'NORTE', 20); "
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
              "('P01', 3, 41, 1), ('P01', 7, 40, 1), ('P02', 7, 41, 1); "
              "INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante, principal) VALUES "
              "('P01', 3, 8, 1), ('P01', 7, 8, 1), ('P02', 7, 8, 1)");
    const struct {
        const char* tipo;
        int painel;
    } casos[] = {{"fornecedor", Painel::PorFornecedor}, {"fabricante", Painel::PorFabricante}};
    auto t = AbreSugestao();
    Mes(t->msk_periodoinicial, "012024");
    Mes(t->msk_periodofinal, "032024");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        Db().Exec("UPDATE tb_dados_produto SET venda_periodo = NULL, ponto_pedido = NULL");
        ui::user::ClickButton(t->Toolbar1, "Limpa Tela");
        ui::user::ChooseItem(t->painel.cbo_selecionar, c.painel);
        cadastros->fornecedor = std::make_shared<cDPfornecedor>();
        cadastros->fornecedor->Codigo = 41;
        cadastros->fabricante = std::make_shared<cDPFabricante>();
        cadastros->fabricante->Codigo = 8;
        ui::user::Click(t->painel.cmd_adiciona);
        ASSERT_EQ(t->painel.list_filtros.ListCount(), 1);
        caixas->Clear();
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        Processa(*t);
        ASSERT_EQ(caixas->Boxes().size(), 2u);
        EXPECT_EQ(caixas->LastBox().prompt,
                  "Cálculo realizado com sucesso!\rConfirma os dados na tela de análise de compras");
        // 3 sold over the 91 days: 0.033 a day, over the 10 days of
        // replacement and the 20 of delivery.
        EXPECT_EQ(Linhas("SELECT fk_produto, venda_periodo, ponto_pedido FROM tb_dados_produto WHERE fk_empresa = 3 "
                         "AND venda_periodo IS NOT NULL ORDER BY fk_produto"),
                  "P01,3.0000,0.9900");
    }
}

#ifdef HOLVEX_COM_QT
// The screen mid-run as a real window: the picture is taken from inside the
// calculation, while the bar shows the sales phase.
TEST_F(CalculaSugestaoComprasTest, TheRunIsPicturedAsARealWindow) {
    Produtos(20);
    uiqt::test::PicturePlatform janelas;
    const auto pasta = PastaFiguras();
    auto t = AbreSugestao();
    Mes(t->msk_periodoinicial, "012024");
    Mes(t->msk_periodofinal, "032024");
    Texto(t->txt_suprirestoque, "30");
    bool gravada = false;
    rt::ScopedYieldHook cede([&] {
        telas->Advance(40);
        if (!gravada && t->lbl_processando.Caption() == "Obtendo quantidade de venda do período" &&
            t->barra.Value() >= 40) {
            janelas.ProcessEvents();
            gravada = uiqt::SaveFormPicture(*t, pasta / "frm_calculasugestaocompras.png");
        }
    });
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    Processa(*t);
    EXPECT_TRUE(gravada);
    t->Unload();
    janelas.ProcessEvents();
}
#endif

}  // namespace

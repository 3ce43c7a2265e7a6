// The two goal screens on the real database, the clock fixed. The earlier
// model's follow-up: the day counts of a period, a goal not found, the
// searches its kind allows, and a month of sales measured by hand. The
// current model's analysis: the three refusals, the goal's dates filled in,
// and a seller's products printed under their product groups.
#include <reports/comissoes/tests/ComissoesTest.h>
#include <reports/tests/TelasFiltroTeste.h>

#include <reports/metas/frm_relatorio_movimento_meta_vendas.h>
#include <reports/metas/frm_relatorios_metas.h>

#include <com/Registry.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/metas/cDPFiltrosMetas.h>
#include <domain/metas/dtoRelatorioMetaVendas.h>

#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

namespace {

// Types as a user would: focus, text, then Return sent to the form. The tests rely on the Return
// to start a lookup, so one that sets the text directly doesn't ask for it.
void Enter(ui::Form& tela, ui::TextBox& caixa, const std::string& texto) {
    ui::user::Focus(caixa);
    caixa.SetText(texto);
    ui::user::PressKey(tela, ui::vbKeyReturn);
}

// Imprimir or Gerar, and page 1 of the preview it opened (none: an empty page).
rpt::Page Imprime(ui::CommandButton& botao, std::vector<rpt::Viewer*> (*previas)()) {
    // The count before the click is what shows whether a preview opened, since previews of earlier
    // clicks may still be in the list. With no new one, the empty page has no Items, which the
    // test of the required fields checks.
    const size_t antes = previas().size();
    ui::user::Click(botao);
    const auto depois = previas();
    if (depois.size() == antes) return {};
    return depois.back()->Doc().Page(0);
}

// Calls ContaDias without a screen or database. Both ends of the period count and today counts as
// elapsed: from the 1st to the 30th, on the 10th, that is 30 days, 10 gone and 20 left. In each
// case elapsed and remaining add up to the total.
TEST(ContaDias, ElapsedUpToTodayOrTheEndAndRemainingNeverNegative) {
    // June unless a month is given, so d(1, 7) is 1 July, the day after the period's end.
    const auto d = [](int dia, int mes = 6) { return rt::DateSerial(2024, mes, dia); };
    const struct {
        const char* caso;
        rt::Date inicio, fim, hoje;
        int total, corridos, faltantes;
    } casos[] = {
        {"today the 10th", d(1), d(30), d(10), 30, 10, 20},
        {"ended yesterday", d(1), d(30), d(1, 7), 30, 30, 0},
        {"starts tomorrow", d(11), d(30), d(10), 20, 0, 20},
        {"one day, today", d(10), d(10), d(10), 1, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto r = frm_relatorios_metas::ContaDias(c.inicio, c.fim, c.hoje);
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(r.corridos, c.corridos);
        EXPECT_EQ(r.faltantes, c.faltantes);
    }
}

// --- the earlier model ---

// Goal 1 by value, a seasonality of 30: ANA 3.000,00 and BIA 600,00; goal 2
// by supplier. ANA sold 1.000,00 on 03/06/2024; BIA nothing.
class TelaMetas : public ComissoesTest {
protected:
    // The rows go in before the screen is created and shown. Goal 1 has kind 0 and goal 2 kind 2,
    // which is what makes their searches differ; the goal tables are emptied first, so the fixed
    // keys can be used.
    void SetUp() override {
        ComissoesTest::SetUp();
        Db().Exec("DELETE FROM tb_meta_vendas; DELETE FROM tb_sazonalidade_metas; DELETE FROM tb_meta_vendas_item; "
                  "DELETE FROM tb_meta_vendas_produto; DELETE FROM tb_meta_vendas_fornecedor; "
                  "INSERT INTO funcionario (codigo, nome, inativo) VALUES (10, 'ANA', 0), (20, 'BIA', 0); "
                  "INSERT INTO tb_sazonalidade_metas (pk_sazonalidade_metas, tipo) VALUES (1, 30); "
                  "INSERT INTO tb_meta_vendas (pk_meta_vendas, descricao, tipo, fk_sazonalidade_metas) VALUES "
                  "(1, 'JUNHO', 0, 1), (2, 'FORNECEDORES', 2, 1); "
                  "INSERT INTO tb_meta_vendas_item (pk_meta_vendas_item, fk_meta_vendas, fk_funcionario, valor) VALUES "
                  "(1, 1, 10, 3000), (2, 1, 20, 600); "
                  "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, venda, "
                  "saida_dev, codigo_do_vendedor, total_da_nota) VALUES (3, 1, '2024-06-03', 'V', 'S', 10, 1000)");
        tela = ui::New<frm_relatorios_metas>();
        tela->Show();
        tela->udpMETDataInicial.SetValue(rt::Variant(rt::DateSerial(2024, 6, 1)));
        tela->udpMETDataFinal.SetValue(rt::Variant(rt::DateSerial(2024, 6, 30)));
    }
    void TearDown() override {
        // TearDown also runs when SetUp has failed, so tela may still be null; a form already
        // unloaded is left alone. The form is unloaded before the base class does its own
        // TearDown.
        if (tela && tela->IsLoaded()) tela->Unload();
        ComissoesTest::TearDown();
    }
    // Declared before tela, so it is set first and released last: the fixture holds the screen
    // wholly under the fixed time.
    rt::ScopedClock relogio{rt::DateFromParts(2024, 6, 10, 9, 0, 0)};
    std::shared_ptr<frm_relatorios_metas> tela;
};

TEST_F(TelaMetas, AGoalNotFoundAndTheSearchesOfEachKind) {
    caixas->ExpectMsgBox();
    Enter(*tela, tela->utxtMETCodigoMeta, "99");
    EXPECT_EQ(caixas->LastBox().prompt, "Meta não encontrada!");
    EXPECT_EQ(tela->utxtMETCodigoMeta.Text(), "");

    // Kind 0 allows just the seller search, kind 2 three of them. Going from goal 1 to goal 2 on
    // the same screen also shows that the list is filled again when the goal changes.
    Enter(*tela, tela->utxtMETCodigoMeta, "1");
    EXPECT_EQ(tela->utxtMETDescricaoMeta.Text(), "JUNHO");
    EXPECT_EQ(Itens(tela->ucbMETPesquisarPor), "Vendedor");
    Enter(*tela, tela->utxtMETCodigoMeta, "2");
    EXPECT_EQ(tela->utxtMETDescricaoMeta.Text(), "FORNECEDORES");
    EXPECT_EQ(Itens(tela->ucbMETPesquisarPor), "Vendedor|Produto|Fornecedor");
}

// A goal code too large for its column is refused by its box's name, the
// focus back on it, at its lookup and at "Gerar": no lookup, no report; a
// seller's code condition that is no number is refused the same way and
// nothing is listed.
TEST_F(TelaMetas, AGoalCodePast32BitsOrASellerCodeThatIsNoNumberIsRefused) {
    // A valid goal comes first, so the search list is filled for the steps below; they depend on
    // it, hence the ASSERT.
    Enter(*tela, tela->utxtMETCodigoMeta, "1");
    ASSERT_EQ(Itens(tela->ucbMETPesquisarPor), "Vendedor");
    const std::string mensagem = "Meta: valor maior que o permitido (máximo 2.147.483.647).";
    // Twenty digits go past even a signed 64-bit integer, so a wider conversion alone would not be
    // enough; the limit named in the message is the largest signed 32-bit value.
    EsperaRecusa(*tela, tela->utxtMETCodigoMeta, mensagem,
                 [&] { Enter(*tela, tela->utxtMETCodigoMeta, "12345678901234567890"); });

    // Moves the focus away first; otherwise it could still be on the code box and finding it there
    // would prove nothing. The code isn't typed again: "Gerar" has to refuse the one left in the
    // box.
    ui::user::Focus(tela->udpMETDataInicial);
    const size_t previas = Previas().size();
    EsperaRecusa(*tela, tela->utxtMETCodigoMeta, mensagem, [&] { ui::user::Click(tela->ubMETGerar); });
    EXPECT_EQ(Previas().size(), previas) << "no report";
    // The form must be usable again after a refusal, not left disabled.
    EXPECT_TRUE(tela->Enabled());

    ui::user::ChooseItem(tela->ucbMETCampo, "Código");
    // Two texts that a loose check could let through: NaN is accepted by common number parsers,
    // and the other has the shape of a date but names a day that doesn't exist.
    for (const char* condicao : {"NaN", "31/02/2026"}) {
        SCOPED_TRACE(condicao);
        caixas->Clear();
        caixas->ExpectMsgBox();
        Enter(*tela, tela->utxtMETCondicao, condicao);
        ASSERT_EQ(caixas->Boxes().size(), 1u) << "one refusal, no error report";
        // An rfind from position 0 that returns 0 means the message starts with this text; what
        // follows it is not fixed by the test.
        EXPECT_EQ(caixas->LastBox().prompt.rfind("Código: \"" + std::string(condicao) + "\" não é um número", 0), 0u)
            << caixas->LastBox().prompt;
        EXPECT_EQ(tela->lblMETPesquisa.ListCount(), 0);
        EXPECT_EQ(tela->utxtMETCondicao.Text(), condicao);
    }
}

TEST_F(TelaMetas, AMonthOfSalesMeasuredOnTheTenth) {
    Enter(*tela, tela->utxtMETCodigoMeta, "1");
    const rpt::Page p = Imprime(tela->ubMETGerar, &ComissoesTest::Previas);
    const auto& filtro = *tela->UltimoFiltro();
    EXPECT_EQ(filtro.TotalDias, 30);
    EXPECT_EQ(filtro.DiasCorridos, 10);
    EXPECT_EQ(filtro.DiasFaltantes, 20);
    // 1.000,00 in 10 days: 100,00 a day, 2.000,00 more in the 20 to come.
    EXPECT_EQ(De(p, "txtDiasCorridos"), Textos{"10/30"});
    EXPECT_EQ(De(p, "txtNome"), (Textos{"ANA", "BIA"}));
    EXPECT_EQ(De(p, "txtMediaVendas"), (Textos{"100,00", "0,00"}));
    EXPECT_EQ(De(p, "txtProjecao"), (Textos{"2.000,00", "0,00"}));
    // 1.000,00 sold plus 2.000,00 projected is exactly ANA's goal, hence 100 %. BIA, without a
    // sale, is still listed, with zeros.
    EXPECT_EQ(De(p, "txtProjecaoFinal"), (Textos{"3.000,00", "0,00"}));
    EXPECT_EQ(De(p, "txtMeta"), (Textos{"3.000,00", "600,00"}));
    EXPECT_EQ(De(p, "txtConclusao"), (Textos{"100,00%", "0,00%"}));
    // 3.000,00 over both goals, 3.600,00: BIA's 600,00 counts although she sold nothing.
    EXPECT_EQ(De(p, "txtConclusaoTotal"), Textos{"83,33%"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The goals cover every store, and store 7 buys P1 mainly from FERRO while
// store 3 buys it from ACO: ANA's P1 is listed once with both stores' sales,
// and each supplier counts the sales of the store that buys P1 from it.
TEST_F(TelaMetas, AProductBoughtFromAnotherSupplierInAnotherStoreIsCountedOnce) {
    // Store 3's sale is the one SetUp inserted, with a note total of 1000; the new item line gives
    // P1 just 100 of it, so the expected 140 shows that item lines are summed, not notes. Both
    // notes have sequencia 1 and differ by store. ACO is also a secondary supplier in store 7, and
    // that row must not bring it the store's 40.
    Db().Exec("DELETE FROM fornecedor; DELETE FROM fornecedor_produtos; "
              "INSERT INTO produto (codigo, descricao) VALUES ('P1', 'PARAFUSO'); "
              "INSERT INTO fornecedor (codigo, razao_social) VALUES (5, 'ACO'), (6, 'FERRO'); "
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
              "('P1', 3, 5, 1), ('P1', 7, 6, 1), ('P1', 7, 5, 0); "
              "INSERT INTO tb_meta_vendas (pk_meta_vendas, descricao, tipo, fk_sazonalidade_metas) VALUES "
              "(3, 'PRODUTOS', 1, 1); "
              "INSERT INTO tb_meta_vendas_item (pk_meta_vendas_item, fk_meta_vendas, fk_funcionario, valor) VALUES "
              "(3, 3, 10, 0), (4, 2, 10, 0); "
              "INSERT INTO tb_meta_vendas_produto (fk_meta_vendas_item, fk_produto, valor) VALUES (3, 'P1', 300); "
              "INSERT INTO tb_meta_vendas_fornecedor (fk_meta_vendas_item, fk_fornecedor, valor) VALUES "
              "(4, 5, 300), (4, 6, 300); "
              "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, venda, "
              "saida_dev, codigo_do_vendedor, total_da_nota) VALUES (7, 1, '2024-06-04', 'V', 'S', 10, 40); "
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
              "valor_total) VALUES (1, 3, 1, 'P1', 100), (2, 7, 1, 'P1', 40)");
    // The same sales seen two ways: goal 3 by product gives one line of 100 + 40, goal 2 by
    // supplier gives 100 to ACO and 40 to FERRO. Counting a sale for both suppliers would push the
    // total past 140,00.
    const struct {
        const char* meta;
        Textos codigos, vendas;
        const char* total;
    } casos[] = {{"3", {"P1"}, {"140,00"}, "140,00"}, {"2", {"5", "6"}, {"100,00", "40,00"}, "140,00"}};
    const std::string itens = "arMetasVendasAgrupadoItens";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.meta);
        Enter(*tela, tela->utxtMETCodigoMeta, c.meta);
        const rpt::Page p = Imprime(tela->ubMETGerar, &ComissoesTest::Previas);
        // BIA has no line in goals 2 and 3, so ANA is the only seller printed.
        EXPECT_EQ(De(p, "txtNome", "arMetasVendasAgrupado"), Textos{"ANA"});
        EXPECT_EQ(De(p, "txtCodigo", itens), c.codigos);
        EXPECT_EQ(De(p, "txtVendasAtuais", itens), c.vendas);
        EXPECT_EQ(De(p, "txtTotalVendasAtuais", itens), Textos{c.total});
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// --- the current model ---

// The 2025 goal by product, monthly; ANA's quota of 1.000,00 over P1 (group
// 01 BEBIDAS) and P2 (02 DOCES), both sold in March.
class TelaMovimentoMeta : public ComissoesTest {
protected:
    void SetUp() override {
        ComissoesTest::SetUp();
        // The twelve periods come from generate_series, each ending the day before the next month
        // starts; March has 10 % and the others 0. ANA's items make up her quota, 60 x 10 + 40 x
        // 10 = 1000, and her sales are 5 x 10 = 50 of P1 and 2 x 10 = 20 of P2.
        Db().Exec(
            "DELETE FROM tb_movimento_meta_vendas; DELETE FROM tb_movimento_meta_vendas_periodo; "
            "DELETE FROM tb_movimento_meta_vendas_periodo_item; DELETE FROM tb_movimento_meta_vendas_vendedor; "
            "DELETE FROM tb_movimento_meta_vendas_vendedor_item; DELETE FROM cadastro_unidades; "
            "DELETE FROM niveis_codigo_grupo; "
            "INSERT INTO funcionario (codigo, nome, inativo) VALUES (10, 'ANA', 0); "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'); "
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'BEBIDAS'), ('02', 'DOCES'); "
            "INSERT INTO produto (codigo, descricao, codigo_grupo, codigo_unidade) VALUES ('P1', 'SUCO', '01', 1), "
            "('P2', 'BALA', '02', 1); "
            "INSERT INTO tb_movimento_meta_vendas (pk_movimento_meta_vendas, nome_meta, data_inicio, "
            "data_encerramento, status, tipo_ciclo, quantidade_ciclos, valor_meta, valor_apurado, tipo_meta) "
            "VALUES (1, 'META 2025', '2025-01-01', '2025-12-31', 1, 0, 12, 1000, 0, 0); "
            "INSERT INTO tb_movimento_meta_vendas_periodo (pk_meta_vendas_periodo, fk_movimento_meta_vendas, "
            "data_inicio, data_encerramento, percentual_meta, status, nome_periodo, valor_cota) "
            "SELECT m, 1, make_date(2025, m, 1), (make_date(2025, m, 1) + interval '1 month' - interval '1 day')::date, "
            "CASE m WHEN 3 THEN 10 ELSE 0 END, 1, 'P' || m, 0 FROM generate_series(1, 12) AS m; "
            "INSERT INTO tb_movimento_meta_vendas_vendedor (pk_movimento_meta_venda_vendedor, "
            "fk_movimento_meta_venda, fk_vendedor, percentual_meta, valor_cota) VALUES (1, 1, 10, 100, 1000); "
            "INSERT INTO tb_movimento_meta_vendas_vendedor_item (pk_movimento_meta_venda_vendedor_item, "
            "fk_movimento_meta_venda_vendedor, fk_cadastro, fk_unidade, fator_conversao, quantidade, "
            "valor_unitario, valor_cota) VALUES (1, 1, 'P1', 1, 1, 60, 10, 600), (2, 1, 'P2', 1, 1, 40, 10, 400); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, "
            "codigo_do_vendedor) VALUES (3, 1, '2025-03-10', 10), (3, 2, '2025-03-12', 10); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
            "codigo_do_produto, codigo_do_vendedor, quantidade, fator_conversao, valor_unitario, valor_total) "
            "VALUES (1, 3, 1, '2025-03-10', 'P1', 10, 5, 1, 10, 50), (2, 3, 2, '2025-03-12', 'P2', 10, 2, 1, 10, 20)");
        // The screen is opened through the display interface and then looked up by its title. The
        // cast gives null when there is no such form or it has another type, and the ASSERT then
        // fails SetUp, so the test body doesn't run on a null pointer.
        display->ChamaTelaRelatorioMovimentoMetaVendas();
        tela = dynamic_cast<frm_relatorio_movimento_meta_vendas*>(ui::FindOpenForm("Relatório Meta de Vendas"));
        ASSERT_NE(tela, nullptr);
    }
    rt::ScopedClock relogio{rt::DateFromParts(2025, 4, 2, 9, 0, 0)};
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
    frm_relatorio_movimento_meta_vendas* tela = nullptr;
};

TEST_F(TelaMovimentoMeta, AGoalAndBothDatesAreRequired) {
    const struct {
        const char *meta, *mensagem;
        bool inicio, fim;
    } casos[] = {{"", "Meta não informada!", true, true},
                 {"1", "Data inicial não informada!", false, true},
                 {"1", "Data final não informada!", true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Set without Return, so the test doesn't ask for the lookup, which would fill in the
        // dates that two of the cases want empty.
        tela->utxtIdentificadorMeta.SetText(c.meta);
        // Both dates are written in each pass, Null for an empty one, because the same screen
        // serves the three cases.
        tela->udpDataInicio.SetValue(c.inicio ? rt::Variant(rt::DateSerial(2025, 3, 1)) : rt::Variant::Null());
        tela->udpDataEncerramento.SetValue(c.fim ? rt::Variant(rt::DateSerial(2025, 3, 31)) : rt::Variant::Null());
        caixas->ExpectMsgBox();
        EXPECT_TRUE(Imprime(tela->ubtImprimir, &ComissoesTest::Previas).Items.empty());
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
    }
}

TEST_F(TelaMovimentoMeta, ASellersProductsUnderTheirGroups) {
    Enter(*tela, tela->utxtIdentificadorMeta, "1");
    EXPECT_EQ(tela->utxtNomeMeta.Text(), "META 2025");
    EXPECT_EQ(tela->udpDataInicio.Text(), "01/01/2025");
    EXPECT_EQ(tela->udpDataEncerramento.Text(), "31/12/2025");
    // March is set after the lookup, since the lookup fills both boxes with the goal's own dates.
    tela->udpDataInicio.SetValue(rt::Variant(rt::DateSerial(2025, 3, 1)));
    tela->udpDataEncerramento.SetValue(rt::Variant(rt::DateSerial(2025, 3, 31)));
    tela->uchkApresentarProdutos.SetValue(ui::vbChecked);
    const rpt::Page p = Imprime(tela->ubtImprimir, &ComissoesTest::Previas);
    const auto& pedido = *tela->UltimoPedido();
    EXPECT_TRUE(pedido.ApresentarProdutos);
    EXPECT_EQ(De(p, "lblPeriodoInicio"), Textos{"De: 01/03/2025"});
    EXPECT_EQ(De(p, "lblPeriodoFim"), Textos{"Até: 31/03/2025"});
    EXPECT_EQ(De(p, "lblBlocoPeriodo"), Textos{"PERÍODO: 01/03/2025 ATÉ 31/03/2025"});
    EXPECT_EQ(De(p, "lblVendedor"), Textos{"Vendedor: 10 - ANA"});
    EXPECT_EQ(De(p, "lblGrupo"), (Textos{"Grupo: 01 - BEBIDAS", "Grupo: 02 - DOCES"}));
    EXPECT_EQ(De(p, "Produto", "ar_SubRelMetaVendasCotaProduto"), (Textos{"P1 - SUCO", "P2 - BALA"}));
    // The sales fall on 10 and 12 March, inside the chosen month.
    EXPECT_EQ(De(p, "VendaPeriodo", "ar_SubRelMetaVendasCotaProduto"), (Textos{"50,00", "20,00"}));
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace

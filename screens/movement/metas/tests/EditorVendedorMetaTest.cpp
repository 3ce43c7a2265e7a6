// The quota editor by seller, product and group, opened from the goal
// screen's buttons over the real goal tables: the layout by the quota's
// kind, share and value on Enter, the proposal from the seller's sales
// raised by "% Acrescimo", the item arithmetic, the stored value as the sum
// of the items, the stored items kept with their factor, and what Cancelar
// answers after a save.
#include "MetaVendasTelasTest.h"
#include <screens/registration/tests/CaixaPorTab.h>

#include <dlg/Dialogs.h>

namespace {

class EditorVendedorMetaTest : public MetaVendasTelasTest {
protected:
    using Editor = MovimentoMetaVendasVendedor;

    void SetUp() override {
        MetaVendasTelasTest::SetUp();
        // Ana sold 10 juices at 6,00 and no sweets in the last year; Beto 5 sweets at 2,00.
        Venda(1, "7", 10, "2025-03-01", 10, 6);
        Venda(2, "8", 11, "2025-04-01", 5, 2);
        meta = MetaGuardada("Anual", 1, 2025, 12, 0, 5000);
        goal = AbreMeta();
        Pesquisa(*goal, meta);
    }
    void Edita(ui::CommandButton& botao, const std::function<void(Editor&)>& script) {
        telas->ExpectModal<Editor>("MovimentoMetaVendasVendedor", script);
        ui::user::Click(botao);
    }
    static void Vendedor(Editor& e, const char* codigo) {
        e.utxtIdentificador.SetText("");
        ui::user::Type(e.utxtIdentificador, codigo);
        ui::user::PressKey(e, ui::vbKeyReturn);
    }
    // The box reached by Tab (or the screen's Enter), the value typed over
    // what it shows, then Enter.
    static void Enter(Editor& e, ui::TextBox& caixa, const char* texto) {
        EXPECT_TRUE(caixa_por_tab::Chega(caixa)) << caixa.Name();
        ui::user::Type(caixa, texto);
        ui::user::PressKey(e, ui::vbKeyReturn);
    }
    static std::string Titulos(const ui::Grid& g) {
        std::string r;
        for (int c = 0; c < g.Cols(); ++c)
            if (g.ColumnVisible(c)) r += (c ? "|" : "") + g.ColumnHeader(c);
        return r;
    }
    std::string ItensGuardados() {
        return Linhas("SELECT fk_cadastro || ':' || quantidade::float || ':' || valor_cota::float || ':' || "
                      "fator_conversao::float FROM tb_movimento_meta_vendas_vendedor_item ORDER BY 1");
    }

    rt::ScopedClock relogio{Dia(15, 6, 2025)};
    int32_t meta = 0;
    std::shared_ptr<MovimentoMetaVendas> goal;
};

TEST_F(EditorVendedorMetaTest, ThePeriodAndSellerLayoutsFollowTheQuotasKind) {
    Edita(goal->ubtAdicionarCotaPeriodo, [&](Editor& e) {
        EXPECT_EQ(e.lblTitulo.Caption(), "Movimento Meta de Vendas Vendedor");
        EXPECT_EQ(Titulos(e.uGradeCotaItens), "Sel|Id Grupo|Grupo|Perc. Periodo|Valor cota");
        EXPECT_EQ(e.utxtIdentificador.Text(), "0");
        EXPECT_FALSE(e.utxtIdentificador.Enabled());
        EXPECT_TRUE(e.udpDataInicial.Enabled());
        // The product groups of the goal's products.
        ui::user::Click(e.ubtCarregarItens);
        EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kGrupo), "Bebidas|Doces");
        ui::user::Click(e.ubtSair);
    });
    ui::user::SelectTab(goal->uTabCotas, 1);
    Edita(goal->ubtAdicionarCotaVendedor, [&](Editor& e) {
        EXPECT_EQ(Titulos(e.uGradeCotaItens), "Sel|Id Produto|Produto|UND|Vl. Unitário|Quantidade|Valor Cota");
        EXPECT_TRUE(e.utxtIdentificador.Enabled());
        EXPECT_FALSE(e.udpDataInicial.Enabled());
        EXPECT_EQ(e.ucboTipoCota.Text(), "Cota Vendedor");
        ui::user::Click(e.ubtSair);
    });
}

TEST_F(EditorVendedorMetaTest, EnterTurnsAShareIntoAValueAndBackAgainstTheGoal) {
    ui::user::SelectTab(goal->uTabCotas, 1);
    Edita(goal->ubtAdicionarCotaVendedor, [&](Editor& e) {
        Vendedor(e, "10");
        EXPECT_EQ(e.utxtNomeCadastro.Text(), "Ana");
        EXPECT_EQ(e.ActiveControl(), &e.utxtPercentualMeta);
        Enter(e, e.utxtPercentualMeta, "10");
        EXPECT_EQ(e.utxtValorCota.Text(), "500");
        Enter(e, e.utxtValorCota, "1250");
        EXPECT_EQ(e.utxtPercentualMeta.Text(), "25");
        // A goal of 0: the share of a value is the division error, reported; the share stays.
        e.utxtValorMeta.SetText("0,00");
        caixas->ExpectInputBox("");
        Enter(e, e.utxtValorCota, "300");
        EXPECT_NE(caixas->LastBox().prompt.find("utxtValorCota_KeyPress"), std::string::npos);
        EXPECT_EQ(e.utxtPercentualMeta.Text(), "25");
        // A code that finds nobody leaves the code as typed; the name shown
        // before went when it was typed.
        e.utxtNomeCadastro.SetText("Quem");
        Vendedor(e, "99");
        EXPECT_EQ(e.utxtIdentificador.Text(), "99");
        EXPECT_EQ(e.utxtNomeCadastro.Text(), "");
        ui::user::Click(e.ubtSair);
    });
}

TEST_F(EditorVendedorMetaTest, TheProposalRaisesSoldQuantitiesByTheIncreaseOnly) {
    struct Caso {
        const char* acrescimo;
        const char* quantidades;
        const char* valores;
    };
    ui::user::SelectTab(goal->uTabCotas, 1);
    for (const Caso& c : {Caso{"10", "11|0", "66|0"}, Caso{"0", "10|0", "60|0"}, Caso{"-5", "10|0", "60|0"}}) {
        SCOPED_TRACE(c.acrescimo);
        goal->utxtPercentualAcrescimo.SetText(c.acrescimo);
        Edita(goal->ubtAdicionarCotaVendedor, [&](Editor& e) {
            EXPECT_EQ(e.utxtPercentualAcrescimo.Text(), c.acrescimo);
            Vendedor(e, "10");
            ui::user::Click(e.ubtCarregarItens);
            EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kProduto), "Suco|Bala");
            EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kQuantidade), c.quantidades);
            EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kValorCota), c.valores);
            // A second press appends the same proposal again.
            ui::user::Click(e.ubtCarregarItens);
            EXPECT_EQ(e.uGradeCotaItens.Rows(), 4);
            ui::user::Click(e.ubtSair);
        });
    }
}

// What the numeric boxes would not let through arrives pasted; a refused
// cell keeps what it showed and its value is not recomputed, a refused box
// keeps the editor open with nothing stored.
TEST_F(EditorVendedorMetaTest, TypedSharesQuantitiesAndValuesAreReadAsABrazilianWritesThem) {
    const std::string invalido =
        "\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os milhares: 1.234,56).";
    struct Caso {
        int coluna;
        const char* digitado;
        const char* quantidade;  // row 0 afterwards
        const char* valor;
        std::string mensagem;    // "" when accepted
    };
    const Caso casos[] = {
        {Editor::kQuantidade, "1.000", "1.000", "6000", ""},
        {Editor::kQuantidade, "1.2.3", "1.000", "6000", "Quantidade: \"1.2.3" + invalido},
        {Editor::kQuantidade, "-1", "1.000", "6000", "Quantidade: o valor não pode ser negativo."},
        {Editor::kUnitario, "2.50", "1.000", "6000", "Vl. Unitário: \"2.50" + invalido},
        {Editor::kValorCota, "12a", "1.000", "6000", "Valor Cota: \"12a" + invalido},
        {Editor::kValorCota, "12345678901234567890", "1.000", "6000", "Valor Cota: valor maior que o permitido"},
    };
    ui::user::SelectTab(goal->uTabCotas, 1);
    goal->utxtPercentualAcrescimo.SetText("0");
    Edita(goal->ubtAdicionarCotaVendedor, [&](Editor& e) {
        Vendedor(e, "10");
        ui::user::Click(e.ubtCarregarItens);
        ASSERT_EQ(Coluna(e.uGradeCotaItens, Editor::kValorCota), "60|0");
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.digitado);
            caixas->Clear();
            if (!c.mensagem.empty()) caixas->ExpectMsgBox();
            EXPECT_EQ(ui::user::EditCell(e.uGradeCotaItens, 0, c.coluna, c.digitado), c.mensagem.empty());
            EXPECT_EQ(e.uGradeCotaItens.CellText(0, Editor::kQuantidade), c.quantidade);
            EXPECT_EQ(e.uGradeCotaItens.CellText(0, Editor::kValorCota), c.valor);
            EXPECT_EQ(Mensagens().substr(0, c.mensagem.size()), c.mensagem);
            EXPECT_EQ(caixas->Boxes().size(), c.mensagem.empty() ? 0u : 1u);
        }
        // The share pasted as "12.5": named at the save, the editor stays, nothing stored.
        for (const char* share : {"12.5", "101", ""}) {
            SCOPED_TRACE(share);
            e.utxtPercentualMeta.SetText(share);
            caixas->Clear();
            caixas->ExpectMsgBox();
            ui::user::Click(e.ubSalvar);
            EXPECT_EQ(Mensagens().substr(0, 20), "Percentual da meta: ");
            EXPECT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_TRUE(e.IsLoaded());
            EXPECT_EQ(e.utxtIdentificador.Text(), "10");
            EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_vendedor"), 0);
        }
        e.utxtPercentualMeta.SetText("12,5");
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::Click(e.ubSalvar);
        ui::user::Click(e.ubtCancelar);
    });
    EXPECT_EQ(Linhas("SELECT valor_cota::float FROM tb_movimento_meta_vendas_vendedor"), "6000");
    EXPECT_EQ(ItensGuardados(), "7:1000:6000:1|8:0:0:1");

    // An increase pasted as "12.5" is named before any proposal row is added.
    goal->utxtPercentualAcrescimo.SetText("12.5");
    Edita(goal->ubtAdicionarCotaVendedor, [&](Editor& e) {
        Vendedor(e, "11");
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::Click(e.ubtCarregarItens);
        EXPECT_EQ(Mensagens(), "% Acrescimo: \"12.5" + invalido);
        EXPECT_EQ(e.uGradeCotaItens.Rows(), 0);
        ui::user::Click(e.ubtSair);
    });
}

TEST_F(EditorVendedorMetaTest, AnItemsValueFollowsItsUnitValueAndQuantity) {
    ui::user::SelectTab(goal->uTabCotas, 1);
    Edita(goal->ubtAdicionarCotaVendedor, [&](Editor& e) {
        Vendedor(e, "10");
        ui::user::Click(e.ubtCarregarItens);
        ui::user::EditCell(e.uGradeCotaItens, 0, Editor::kQuantidade, "20");
        EXPECT_EQ(e.uGradeCotaItens.CellText(0, Editor::kValorCota), "120");
        ui::user::EditCell(e.uGradeCotaItens, 0, Editor::kValorCota, "150");
        EXPECT_EQ(e.uGradeCotaItens.CellText(0, Editor::kUnitario), "7,5");
        // Quantity 0: the unit value of a value is the division error; the cell keeps the value typed.
        caixas->ExpectInputBox("");
        ui::user::EditCell(e.uGradeCotaItens, 1, Editor::kValorCota, "9");
        EXPECT_EQ(e.uGradeCotaItens.CellText(1, Editor::kValorCota), "9");
        EXPECT_EQ(e.uGradeCotaItens.CellText(1, Editor::kUnitario), "2");
        ui::user::Click(e.ubtSair);
    });
}

TEST_F(EditorVendedorMetaTest, TheStoredValueIsTheSumOfTheItemsAndCancelarAfterASaveStillRecalculates) {
    ui::user::SelectTab(goal->uTabCotas, 1);
    goal->utxtPercentualAcrescimo.SetText("0");
    Edita(goal->ubtAdicionarCotaVendedor, [&](Editor& e) {
        Vendedor(e, "10");
        ui::user::Click(e.ubtCarregarItens);
        Enter(e, e.utxtValorCota, "999");
        ui::user::Click(e.ubSalvar);
        // Without edit mode the editor stays, cleared, for the next quota.
        EXPECT_TRUE(e.IsLoaded());
        EXPECT_EQ(e.utxtIdentificador.Text(), "0");
        EXPECT_EQ(e.uGradeCotaItens.Rows(), 0);
        // The next seller's proposal comes from his own sales.
        Vendedor(e, "11");
        ui::user::Click(e.ubtCarregarItens);
        EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kQuantidade), "5|0");
        EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kProduto), "Bala|Suco");
        e.uGradeCotaItens.RemoveAllRows();
        ui::user::Click(e.ubSalvar);
        ui::user::Click(e.ubtCancelar);
    });
    EXPECT_TRUE(ui::DefaultInstance<Editor>().bolConfirmar);
    EXPECT_EQ(Linhas("SELECT fk_vendedor || ':' || valor_cota::float FROM tb_movimento_meta_vendas_vendedor "
                     "ORDER BY 1"),
              "10:60|11:0");
    EXPECT_EQ(ItensGuardados(), "7:10:60:1|8:0:0:1");
    // The goal's totals were recomputed: its value is the sum of the items.
    EXPECT_EQ(goal->utxtValorMeta.Text(), "R$ 60,00");
    EXPECT_EQ(Coluna(goal->uGradeCotaVendedores, MovimentoMetaVendas::kVenNome), "Ana|Beto");
}

TEST_F(EditorVendedorMetaTest, ARefusedQuotaIsShownAndAnswersNothingStored) {
    ui::user::SelectTab(goal->uTabCotas, 1);
    Falha("tb_movimento_meta_vendas_vendedor", "INSERT");
    Edita(goal->ubtAdicionarCotaVendedor, [&](Editor& e) {
        Vendedor(e, "10");
        caixas->Clear();
        caixas->ExpectInputBox("").ExpectMsgBox();
        ui::user::Click(e.ubSalvar);
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
        EXPECT_NE(caixas->LastBox().prompt.find("Ocorreu um problema ao"), std::string::npos);
        ui::user::Click(e.ubtCancelar);
    });
    EXPECT_FALSE(ui::DefaultInstance<Editor>().bolConfirmar);
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_vendedor"), 0);
}

// After a save the editor is cleared to seller "0" for the next quota; a
// save from there, or with the box emptied, is refused naming the box, where
// it stored a quota for no seller. The editor stays open.
TEST_F(EditorVendedorMetaTest, ASaveWithoutASellerIsRefusedNamingTheBox) {
    ui::user::SelectTab(goal->uTabCotas, 1);
    Edita(goal->ubtAdicionarCotaVendedor, [&](Editor& e) {
        Vendedor(e, "10");
        ui::user::Click(e.ubSalvar);
        ASSERT_EQ(e.utxtIdentificador.Text(), "0");
        for (const char* caixa : {"0", ""}) {
            SCOPED_TRACE(std::string("caixa \"") + caixa + "\"");
            e.utxtIdentificador.SetText(caixa);
            caixas->Clear();
            caixas->ExpectMsgBox();
            ui::user::Click(e.ubSalvar);
            EXPECT_EQ(caixas->LastBox().prompt, "Vendedor não informado no campo IDCadastro!");
            EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
            EXPECT_TRUE(e.IsLoaded());
            EXPECT_EQ(e.ActiveControl(), &e.utxtIdentificador);
        }
        ui::user::Click(e.ubtCancelar);
    });
    EXPECT_EQ(Linhas("SELECT fk_vendedor FROM tb_movimento_meta_vendas_vendedor ORDER BY 1"), "10");
}

TEST_F(EditorVendedorMetaTest, EditingKeepsTheStoredZeroQuantityItemsAndEachItemsFactor) {
    CotaVendedor(meta, 10, 48, {"7:0:0", "8:2:48"});
    Db().Exec("UPDATE tb_movimento_meta_vendas_vendedor_item SET fator_conversao = 12 WHERE fk_cadastro = '8'");
    ui::user::Click(goal->ubtLimparTela);
    Pesquisa(*goal, meta);
    ui::user::SelectTab(goal->uTabCotas, 1);
    ui::user::ClickCell(goal->uGradeCotaVendedores, 0, MovimentoMetaVendas::kVenSel);
    Edita(goal->ubtAlterarCotaVendedor, [&](Editor& e) {
        EXPECT_EQ(e.utxtIdentificador.Text(), "10");
        EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kProduto), "Bala");
        ui::user::EditCell(e.uGradeCotaItens, 0, Editor::kQuantidade, "3");
        ui::user::Click(e.ubSalvar);
        EXPECT_FALSE(e.IsLoaded());
    });
    EXPECT_EQ(ItensGuardados(), "7:0:0:1|8:3:72:12");
    EXPECT_EQ(Valor("SELECT valor_cota::float FROM tb_movimento_meta_vendas_vendedor"), "72");
}

}  // namespace

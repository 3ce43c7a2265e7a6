// The stock processing screen over the real stock tables of company 3: the
// kind chosen by the combo's first character, the list turned into the
// condition on the group or product column, a new request per run, and the
// progress of a real processing moved by the screen's own timer.
#include "EstoqueConsumoTest.h"

#include <screens/movement/estoque/processamento_estoque.h>

#include <core/cCondicao.h>
#include <domain/estoque/dtoTelaProcessamentoEstoque.h>

#include <dlg/Dialogs.h>
#include <rt/MessageLoop.h>

#include <testsupport/TwoStores.h>

#include <vector>

namespace {

class ProcessamentoEstoqueTest : public EstoqueConsumoTest {
protected:
    using Tela = processamento_estoque;

    void SetUp() override {
        EstoqueConsumoTest::SetUp();
        telas->StartClock(rt::DateFromParts(2024, 6, 20, 9, 0, 0));
        Produto("A", "02");
        Produto("B", "05");
        Produto("C", "07");
    }
    std::shared_ptr<Tela> Abre() {
        auto t = ui::New<Tela>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    void Grupo(Tela& t, const char* codigo) {
        lookups->EscolheGrupo(codigo);
        ui::user::Click(t.btnAddFiltro);
    }
    // "Processar" answered Yes; the success message acknowledged.
    void Processa(Tela& t) {
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        ui::user::ClickButton(t.Toolbar1, "Processar");
    }
    // The kind chosen (0 normal, 1 transit, 2 industry) processed, with
    // success.
    void ProcessaOTipo(Tela& t, int tipo) {
        ui::user::ChooseItem(t.cboTipoEstoque, tipo);
        Processa(t);
        EXPECT_EQ(caixas->LastBox().prompt, "Estoque Processado com Sucesso!");
    }
};

TEST_F(ProcessamentoEstoqueTest, NoSendsNothing) {
    auto t = Abre();
    EXPECT_EQ(t->cboTipoEstoque.Text(), "1 - Estoque Empresa");
    EXPECT_TRUE(t->opt_grupo.Value());
    EXPECT_TRUE(t->opt_geral.Value());
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::ClickButton(t->Toolbar1, "Processar");
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma Processamento de Estoque");
    EXPECT_EQ(caixas->LastBox().title, "Atenção !!");
    EXPECT_EQ(caixas->LastBox().buttons, dlg::vbQuestion + dlg::vbYesNo);
    EXPECT_FALSE(t->Timer.Running());
    EXPECT_EQ(Estoques(), "A=99.0/99.0/99.0|B=99.0/99.0/99.0|C=99.0/99.0/99.0");
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
}

// Each kind recomputes its own figure (no movement: 0) of the products of
// groups 02 and 05 only; a new request each run, dated this month and today.
TEST_F(ProcessamentoEstoqueTest, EachKindChangesItsOwnQuantityOfTheListedGroups) {
    auto t = Abre();
    ui::user::Click(t->opt_selecao);
    Grupo(*t, "02");
    Grupo(*t, "05");
    EXPECT_EQ(t->list_filtros.List(1), "05 - G");
    const char* esperados[] = {"A=0.0/99.0/99.0|B=0.0/99.0/99.0|C=99.0/99.0/99.0",
                               "A=0.0/0.0/99.0|B=0.0/0.0/99.0|C=99.0/99.0/99.0",
                               "A=0.0/0.0/0.0|B=0.0/0.0/0.0|C=99.0/99.0/99.0"};
    std::shared_ptr<dtoTelaProcessamentoEstoque> anterior;
    for (int tipo = 0; tipo < 3; ++tipo) {
        SCOPED_TRACE(tipo);
        ProcessaOTipo(*t, tipo);
        EXPECT_EQ(Estoques(), esperados[tipo]);
        auto dto = t->Requisicao();
        ASSERT_TRUE(dto && dto->Condicao);
        EXPECT_NE(dto, anterior);
        anterior = dto;
        EXPECT_EQ(dto->Condicao->Sql(), "((GP.codigo = '02') OR (GP.codigo = '05'))");
        EXPECT_EQ(dto->DataFinal, "20/06/2024");
        EXPECT_EQ(dto->DataInicial, tipo == 0 ? "01/1900" : "06/2024");  // the normal run rewrites it
        EXPECT_EQ(dto->Empresa, 3);
        EXPECT_TRUE(dto->LerEntidadeOrcamento);
        EXPECT_FALSE(dto->ProcPeloInventario);
        EXPECT_EQ(t->lbl_status.Caption(), "");
        EXPECT_FALSE(t->Timer.Running());
    }
}

// Products are written by other programs: N has no group, U's group 77 is
// not registered. Each kind reprocesses their figures as any other's (their
// sales here: N -2, U -3); the groups chosen still process their own alone,
// an omitted group leaves out its own alone, and "Geral" with a group left
// in the list processes every product.
TEST_F(ProcessamentoEstoqueTest, AProductWithoutARegisteredGroupIsProcessedToo) {
    Produto("N", "02");
    Produto("U", "02");
    Db().Exec("UPDATE produto SET codigo_grupo = NULL WHERE codigo = 'N'; "
              "UPDATE produto SET codigo_grupo = '77' WHERE codigo = 'U'; "
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
              "data_de_emissao) VALUES (1, 3, 1, 'N', 2, '2024-06-03'), (2, 3, 1, 'U', 3, '2024-06-03')");
    auto t = Abre();
    const char* esperados[] = {
        "A=0.0/99.0/99.0|B=0.0/99.0/99.0|C=0.0/99.0/99.0|N=-2.0/99.0/99.0|U=-3.0/99.0/99.0",
        "A=0.0/0.0/99.0|B=0.0/0.0/99.0|C=0.0/0.0/99.0|N=-2.0/0.0/99.0|U=-3.0/0.0/99.0",
        "A=0.0/0.0/0.0|B=0.0/0.0/0.0|C=0.0/0.0/0.0|N=-2.0/0.0/0.0|U=-3.0/0.0/0.0"};
    for (int tipo = 0; tipo < 3; ++tipo) {
        SCOPED_TRACE(tipo);
        ProcessaOTipo(*t, tipo);
        EXPECT_EQ(Estoques(), esperados[tipo]);
    }

    Db().Exec("UPDATE estoque SET quantidade = 5, qtde_transito = 5, producao = 5 WHERE empresa = 3");
    ui::user::Click(t->opt_selecao);
    Grupo(*t, "02");
    for (int tipo = 0; tipo < 3; ++tipo) ProcessaOTipo(*t, tipo);
    EXPECT_EQ(Estoques(), "A=0.0/0.0/0.0|B=5.0/5.0/5.0|C=5.0/5.0/5.0|N=5.0/5.0/5.0|U=5.0/5.0/5.0");

    Db().Exec("UPDATE estoque SET quantidade = 5, qtde_transito = 5, producao = 5 WHERE empresa = 3");
    ui::user::Click(t->opt_omitir);
    ASSERT_EQ(t->list_filtros.ListCount(), 1);
    for (int tipo = 0; tipo < 3; ++tipo) ProcessaOTipo(*t, tipo);
    EXPECT_EQ(Estoques(), "A=5.0/5.0/5.0|B=0.0/0.0/0.0|C=0.0/0.0/0.0|N=-2.0/0.0/0.0|U=-3.0/0.0/0.0");

    Db().Exec("UPDATE estoque SET quantidade = 5, qtde_transito = 5, producao = 5 WHERE empresa = 3");
    ui::user::Click(t->opt_geral);
    Grupo(*t, "05");
    ASSERT_EQ(t->list_filtros.ListCount(), 1);
    for (int tipo = 0; tipo < 3; ++tipo) ProcessaOTipo(*t, tipo);
    EXPECT_EQ(Estoques(), "A=0.0/0.0/0.0|B=0.0/0.0/0.0|C=0.0/0.0/0.0|N=-2.0/0.0/0.0|U=-3.0/0.0/0.0");
}

// Products registered with no stock row of this store (another store's, a
// product never stocked here) no longer stop the processing with an error
// report: without a movement here they take no part and the others are
// processed; one with a movement here stops it, named, and nothing changes.
TEST_F(ProcessamentoEstoqueTest, AProductWithoutThisStoresStockRowStopsOnlyWhenItMovedHere) {
    Db().Exec("UPDATE estoque SET quantidade = 5 WHERE codigo_do_produto = 'A'; "
              "INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, servico_produto, inativo) VALUES "
              "('F1', 91, 'DA FILIAL', '02', 'Produto', 0), ('F2', 92, 'NUNCA ESTOCADO', '02', 'Produto', 0); "
              "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES (4, 'F1', '02', 8)");
    auto t = Abre();
    Processa(*t);
    EXPECT_EQ(caixas->LastBox().prompt, "Estoque Processado com Sucesso!");
    EXPECT_EQ(Estoques(), "A=0.0/99.0/99.0|B=0.0/99.0/99.0|C=0.0/99.0/99.0");
    EXPECT_EQ(Linhas("SELECT count(*) FROM estoque WHERE codigo_do_produto IN ('F1', 'F2')"), "1");

    Db().Exec("UPDATE estoque SET quantidade = 5 WHERE empresa = 3; "
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
              "data_de_emissao) VALUES (1, 3, 1, 'F2', 2, '2024-06-03')");
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::ClickButton(t->Toolbar1, "Processar");
    ASSERT_EQ(caixas->Boxes().size(), 2u);
    EXPECT_EQ(caixas->LastBox().prompt,
              "O estoque não foi processado: produtos com movimentação nesta empresa e sem registro de estoque nela: F2.");
    EXPECT_EQ(Estoques(), "A=5.0/99.0/99.0|B=5.0/99.0/99.0|C=5.0/99.0/99.0");
    EXPECT_FALSE(t->Timer.Running());
    EXPECT_EQ(t->lbl_status.Caption(), "");
}

// The open quotes held back are this store's: store 4, holding quotes 1
// and 2 open under the same numbers, neither counts its own items here nor
// opens store 3's closed quote 2 (they were -9 here: quote 1 twice, the
// closed one once).
TEST_F(ProcessamentoEstoqueTest, AnotherStoresOpenQuoteOfTheSameNumberHoldsNothingHere) {
    Db().Exec("INSERT INTO movimento_cabecalho_orcamento (empresa, sequencia, numero_pedido, status, data_de_emissao) "
              "VALUES (3, 1, 1, 'R', '2024-06-03'), (3, 2, 2, 'F', '2024-06-04'); "
              "INSERT INTO movimento_orcamento (empresa, sequencia, numero_pedido, codigo_do_produto, quantidade, "
              "data_de_emissao) VALUES (3, 1, 1, 'A', 2, '2024-06-03'), (3, 2, 2, 'A', 5, '2024-06-04')");
    testsupport::CopyStoreRows(Db(), {"movimento_cabecalho_orcamento", "movimento_orcamento"}, 3, 4);
    Db().Exec("UPDATE movimento_cabecalho_orcamento SET status = 'V' WHERE empresa = 4");
    auto t = Abre();
    Processa(*t);
    EXPECT_EQ(caixas->LastBox().prompt, "Estoque Processado com Sucesso!");
    EXPECT_EQ(Estoques(), "A=-2.0/99.0/99.0|B=0.0/99.0/99.0|C=0.0/99.0/99.0");
}

// The entries keep their codes when the kind switches: group entries then
// count as product codes. "Geral" empties the list and covers every product;
// a range's third value starts a new range; Delete removes the selected one.
TEST_F(ProcessamentoEstoqueTest, TheListBecomesTheConditionOfTheKindChosen) {
    auto t = Abre();
    ui::user::Click(t->opt_selecao);
    Grupo(*t, "A");
    Grupo(*t, "C");
    ui::user::Click(t->opt_produto);
    EXPECT_EQ(t->list_filtros.ListCount(), 2);
    Processa(*t);
    EXPECT_EQ(t->Requisicao()->Condicao->Sql(), "((PD.codigo = 'A') OR (PD.codigo = 'C'))");
    EXPECT_EQ(Estoques(), "A=0.0/99.0/99.0|B=99.0/99.0/99.0|C=0.0/99.0/99.0");

    ui::user::Click(t->opt_omitir);
    lookups->Escolhe("B");
    ui::user::Click(t->btnAddFiltro);
    EXPECT_EQ(lookups->tipoPedido, "");
    EXPECT_EQ(t->list_filtros.List(2), "B - X");
    ui::user::Click(t->opt_geral);
    EXPECT_EQ(t->list_filtros.ListCount(), 0);
    Processa(*t);
    EXPECT_EQ(t->Requisicao()->Condicao, nullptr);
    EXPECT_EQ(Estoques(), "A=0.0/99.0/99.0|B=0.0/99.0/99.0|C=0.0/99.0/99.0");

    // "Geral" with entries (added after choosing it): no restriction.
    lookups->Escolhe("A");
    ui::user::Click(t->btnAddFiltro);
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::ClickButton(t->Toolbar1, "Processar");
    EXPECT_EQ(t->Requisicao()->Condicao, nullptr);

    ui::user::Click(t->opt_inicial_final);
    for (const char* c : {"A", "B", "C"}) {
        lookups->Escolhe(c);
        ui::user::Click(t->btnAddFiltro);
    }
    ASSERT_EQ(t->list_filtros.ListCount(), 1);
    EXPECT_EQ(t->list_filtros.List(0), "C - X");
    lookups->produto.reset();  // a lookup closed without a choice
    ui::user::Click(t->btnAddFiltro);
    EXPECT_EQ(t->list_filtros.ListCount(), 1);
    ui::user::ChooseItem(t->list_filtros, 0);
    ui::user::PressKey(*t, ui::vbKeyDelete);
    EXPECT_EQ(t->list_filtros.ListCount(), 0);
}

// A real run over 30 products, the clock moving 40 ms at each yield: the
// status shows "Aguarde Processando..." and then the processing's phases in
// order, the bar rising within each; "Processar" and closing, tried while
// it runs, change nothing; afterwards the status is empty and no tick comes.
TEST_F(ProcessamentoEstoqueTest, TheRunShowsItsPhasesAndRefusesASecondRunOrTheClosing) {
    for (int i = 10; i < 40; ++i) Produto("P" + std::to_string(i), "07");
    auto t = Abre();
    std::vector<std::string> status;
    std::vector<std::pair<std::string, float>> leituras;
    int cedidas = 0;
    rt::ScopedYieldHook cede([&] {
        if (status.empty() || status.back() != t->lbl_status.Caption()) status.push_back(t->lbl_status.Caption());
        telas->Advance(40);
        ++cedidas;
        leituras.emplace_back(t->lbl_status.Caption(), t->barra.Value());
        if (cedidas == 3) ui::user::ClickButton(t->Toolbar1, "Processar");
        if (cedidas == 4) ui::user::CloseWindow(*t);
        if (cedidas == 5) ui::user::ClickButton(t->Toolbar1, "Sair");
    });
    Processa(*t);
    ASSERT_EQ(caixas->Boxes().size(), 2u);
    EXPECT_TRUE(t->IsLoaded());
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas WHERE historico LIKE 'Inicio%'"), "1");
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.front(), "Aguarde Processando...");
    std::vector<std::string> fases;
    for (const auto& [fase, valor] : leituras)
        if (fases.empty() || fases.back() != fase) fases.push_back(fase);
    EXPECT_EQ(fases, (std::vector<std::string>{"Obtendo Produtos para Processamento",
                                               "Processando movimentação do período 01/1900 a 20/06/2024",
                                               "Atualizando Estoque "}));
    for (size_t i = 1; i < leituras.size(); ++i)
        if (leituras[i].first == leituras[i - 1].first) {
            EXPECT_GE(leituras[i].second, leituras[i - 1].second);
        }
    EXPECT_EQ(t->lbl_status.Caption(), "");
    EXPECT_FALSE(t->Timer.Running());
    const float ultimo = t->barra.Value();
    telas->Advance(200);
    EXPECT_EQ(t->barra.Value(), ultimo);  // the bar keeps its last position
    EXPECT_EQ(t->lbl_status.Caption(), "");
    ui::user::ClickButton(t->Toolbar1, "Sair");
    EXPECT_FALSE(t->IsLoaded());
}

}  // namespace

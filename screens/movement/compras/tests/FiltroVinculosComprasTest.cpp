// The purchase analysis and the purchase suggestion filtered by group,
// supplier, supplier's product code and manufacturer, over the real tables
// of two stores that hold the same product codes with ties of their own:
// which products each lists or calculates, and how much of each one's sales
// the calculation counts.
#include "AnaliseComprasTest.h"

#include <screens/movement/compras/frm_calculasugestaocompras.h>

#include <dlg/Dialogs.h>
#include <testsupport/TwoStores.h>

#include <string>
#include <vector>

namespace {

enum class Opcao { Selecao, Intervalo, Omitir, Nenhuma };

// Store 3 (logged) and store 7 hold products A to E:
//   A  group 01; supplier 41 (its code F-A), manufacturer 8
//   B  no group; no tie in store 3; store 7 buys it from 41, made by 8
//   C  group 77, which no group row holds; no tie
//   D  group 02; supplier 42 (no code of its own), manufacturer 9
//   E  group 02; suppliers 41 and 42, manufacturers 8 and 9
// Store 7 buys A from 42, made by 9. In February 2024 store 3 sold 1 A,
// 2 B, 3 C, 4 D and 5 E; store 7 sold 100 of each.
class FiltroVinculosComprasTest : public AnaliseComprasTest {
protected:
    void SetUp() override {
        AnaliseComprasTest::SetUp();
        telas->StartClock(rt::DateFromParts(2024, 5, 15, 10, 0, 0));
        Db().Exec("DELETE FROM tb_inventario; DELETE FROM tb_item_inventario; DELETE FROM log_senhas; "
                  "UPDATE dados_impressora SET tempo_reposicao_produto = 10, prazo_entrega_fornecedor = 5");
        const struct {
            const char* codigo;
            const char* grupo;
        } produtos[] = {{"A", "'01'"}, {"B", "NULL"}, {"C", "'77'"}, {"D", "'02'"}, {"E", "'02'"}};
        for (const auto& p : produtos)
            Produto(p.codigo, std::string("PRODUTO ") + p.codigo, 10,
                    "servico_produto = 'Produto', codigo_grupo = " + std::string(p.grupo), "tempo_reposicao = 10");
        testsupport::CopyStoreRows(Db(), {"tb_dados_produto", "estoque"}, 3, 7);
        Db().Exec(
            "INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('01', 'FERRAGENS', 3, 1), "
            "('02', 'FIXADORES', 3, 1); "
            "INSERT INTO fornecedor (codigo, razao_social, prazo_entrega) VALUES (41, 'NORTE', 20), (42, 'SUL', 20); "
            "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, codfornecedor, principal) "
            "VALUES ('A', 3, 41, 'F-A', 1), ('D', 3, 42, NULL, 1), ('E', 3, 41, 'F-E1', 1), ('E', 3, 42, 'F-E2', 0), "
            "('B', 7, 41, 'F-B', 1), ('A', 7, 42, 'F-A7', 1); "
            "INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante, principal) VALUES "
            "('A', 3, 8, 1), ('D', 3, 9, 1), ('E', 3, 8, 1), ('E', 3, 9, 0), ('B', 7, 8, 1), ('A', 7, 9, 1); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, saida_dev, venda) "
            "SELECT loja, g, '2024-02-01', 'S', 'V' FROM generate_series(1, 5) g, (VALUES (3), (7)) l(loja); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
            "codigo_do_produto, quantidade, valor_total, preco_custo) "
            "SELECT g + loja * 10, loja, g, '2024-02-01', chr(64 + g), CASE loja WHEN 3 THEN g ELSE 100 END, 0, 0 "
            "FROM generate_series(1, 5) g, (VALUES (3), (7)) l(loja)");
    }

    // The panel of either screen set to the kind, the option and the
    // entries, each added as the user adds it (a lookup, or typed).
    void Monta(cPainelSelecaoProdutos& painel, ui::Form& tela, int tipo, Opcao opcao,
               const std::vector<std::string>& valores) {
        ui::user::ChooseItem(painel.cbo_selecionar, tipo);
        if (opcao == Opcao::Intervalo) ui::user::Click(painel.opt_inicial_final);
        if (opcao == Opcao::Omitir) ui::user::Click(painel.opt_omitir);
        for (const std::string& v : valores) {
            if (tipo == Painel::PorCodProdFornecedor) {
                painel.txt_produto.SetText("");
                ui::user::Type(painel.txt_produto, v);
                ui::user::Keystroke(tela, ui::vbKeyReturn);
                continue;
            }
            cadastros->grupo = std::make_shared<cDPGrupo>();
            cadastros->grupo->Codigo = v;
            cadastros->grupo->Nome = "G";
            cadastros->fornecedor = std::make_shared<cDPfornecedor>();
            cadastros->fornecedor->Codigo = std::stoi(v);
            cadastros->fabricante = std::make_shared<cDPFabricante>();
            cadastros->fabricante->Codigo = std::stoi(v);
            ui::user::Click(painel.cmd_adiciona);
        }
        ASSERT_EQ(painel.list_filtros.ListCount(), static_cast<int>(valores.size()));
        // None of the three options: every product, whatever the list holds.
        if (opcao == Opcao::Nenhuma) painel.opt_selecao.SetValue(false);
    }

    // Store 3's products the calculation wrote, with the sales it counted.
    std::string Calculados() {
        return Linhas("SELECT fk_produto, venda_periodo FROM tb_dados_produto WHERE fk_empresa = 3 "
                      "AND venda_periodo IS NOT NULL ORDER BY fk_produto");
    }
};

struct Caso {
    const char* nome;
    int tipo;
    Opcao opcao;
    std::vector<std::string> valores;
    const char* analise;   // the codes the analysis lists
    const char* sugestao;  // what the suggestion calculates; null where the kind adds nothing there
};

// "Omitir" keeps a product with no value of the kind in store 3 (none at
// all, a group no row holds, a tie of store 7 only, a supplier's tie with
// no code of its own) and one tied to the omitted value and another; a
// selection or a range leaves the first out. A product of two suppliers or
// two manufacturers that both pass is listed once and its sales counted
// once.
const Caso kCasos[] = {
    {"omitir o grupo 01", AnaliseComprasTest::Painel::PorGrupo, Opcao::Omitir, {"01"}, "B|C|D|E|",
     "B,2.0000|C,3.0000|D,4.0000|E,5.0000"},
    {"grupo 01 por seleção", AnaliseComprasTest::Painel::PorGrupo, Opcao::Selecao, {"01"}, "A|", "A,1.0000"},
    {"grupos 01 a 80, que passam pelo 77 sem cadastro", AnaliseComprasTest::Painel::PorGrupo, Opcao::Intervalo,
     {"01", "80"}, "A|D|E|", "A,1.0000|D,4.0000|E,5.0000"},
    {"omitir o fornecedor 41", AnaliseComprasTest::Painel::PorFornecedor, Opcao::Omitir, {"41"}, "B|C|D|E|",
     "B,2.0000|C,3.0000|D,4.0000|E,5.0000"},
    {"fornecedores 41 e 42 por seleção", AnaliseComprasTest::Painel::PorFornecedor, Opcao::Selecao, {"41", "42"},
     "A|D|E|", "A,1.0000|D,4.0000|E,5.0000"},
    {"fornecedores 41 a 42", AnaliseComprasTest::Painel::PorFornecedor, Opcao::Intervalo, {"41", "42"}, "A|D|E|",
     "A,1.0000|D,4.0000|E,5.0000"},
    {"fornecedor escolhido sem opção: todos", AnaliseComprasTest::Painel::PorFornecedor, Opcao::Nenhuma, {"41"},
     "A|B|C|D|E|", "A,1.0000|B,2.0000|C,3.0000|D,4.0000|E,5.0000"},
    {"omitir o fabricante 8", AnaliseComprasTest::Painel::PorFabricante, Opcao::Omitir, {"8"}, "B|C|D|E|",
     "B,2.0000|C,3.0000|D,4.0000|E,5.0000"},
    {"fabricantes 8 e 9 por seleção", AnaliseComprasTest::Painel::PorFabricante, Opcao::Selecao, {"8", "9"},
     "A|D|E|", "A,1.0000|D,4.0000|E,5.0000"},
    {"omitir o código F-A do fornecedor", AnaliseComprasTest::Painel::PorCodProdFornecedor, Opcao::Omitir, {"f-a"},
     "B|C|D|E|", nullptr},
};

TEST_F(FiltroVinculosComprasTest, TheAnalysisListsTheProductsTheFilterAloneKeepsEachOnce) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        auto t = Abre();
        Monta(t->painel, *t, c.tipo, c.opcao, c.valores);
        Pesquisa(*t);
        EXPECT_EQ(Codigos(t->grdprodutos), c.analise);
        t->Unload();
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(FiltroVinculosComprasTest, TheSuggestionCalculatesTheProductsTheFilterAloneKeepsCountingEachOnce) {
    testsupport::StoreChangeRecorder loja7(Db(), {"tb_dados_produto", "estoque"}, 7);
    for (const Caso& c : kCasos) {
        if (!c.sugestao) continue;
        SCOPED_TRACE(c.nome);
        Db().Exec("UPDATE tb_dados_produto SET venda_periodo = NULL WHERE fk_empresa = 3");
        auto t = ui::New<frm_calculasugestaocompras>();
        t->Show(ui::Modality::Modeless);
        for (ui::MaskEdBox* m : {&t->msk_periodoinicial, &t->msk_periodofinal}) {
            ui::user::Focus(*m);
            m->SetText("");
            ui::user::Type(*m, m == &t->msk_periodoinicial ? "012024" : "032024");
        }
        Monta(t->painel, *t, c.tipo, c.opcao, c.valores);
        caixas->Clear();
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        ui::user::ClickButton(t->Toolbar1, "Processar");
        ASSERT_EQ(caixas->Boxes().size(), 2u);
        EXPECT_EQ(caixas->LastBox().prompt,
                  "Cálculo realizado com sucesso!\rConfirma os dados na tela de análise de compras");
        EXPECT_EQ(Calculados(), c.sugestao);
        t->Unload();
    }
    EXPECT_TRUE(loja7.Changes().empty()) << loja7.Describe();
}

}  // namespace

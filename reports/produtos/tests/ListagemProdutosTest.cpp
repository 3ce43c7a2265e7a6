// The product listing on the real database, as the report display opens
// it: five products (DETERGENTE inactive, CERVEJA without tax group) in two
// groups, REFRIGERANTE and SABAO EM PO with progressive discounts; the
// products as they stream from the mapper's cursor across blocks' ends
// against the products made first into the collection, and products that
// stop coming or cannot be read.
#include "RelatoriosProdutosTest.h"

#include <reports/produtos/ar_ListProdutos.h>
#include <reports/produtos/list_produtos.h>

#include <controllers/relatorios/cCtrlListProduto.h>
#include <core/cCondicao.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/produtos/dtoListProduto.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <dlg/ScriptedDialogs.h>
#include <report/Document.h>

#include <regex>

namespace {

class ListagemProdutos : public RelatoriosProdutosTest {
protected:
    void SetUp() override {
        RelatoriosProdutosTest::SetUp();
        Db().Exec(
            "DELETE FROM produto; DELETE FROM grupo; DELETE FROM estoque; DELETE FROM cadastro_unidades; "
            "DELETE FROM tb_cadastro_tributacao; DELETE FROM tb_desconto_progressivo_produto; "
            "UPDATE dados_impressora SET decimal_estoque = 3 WHERE fk_empresa = 3; "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'), (2, 'Caixa', 'CX');"
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'BEBIDAS'), ('02', 'LIMPEZA');"
            "INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (1, 'TRIBUTADO'), (2, 'ISENTO');"
            "INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, "
            "codificacao_fiscal, fk_cadastrotributacao, fk_marca, marca, inativo, preco_varejo) VALUES "
            "('P1', 5, 'SABAO EM PO', '02', 1, 'UN', '34022000', 1, 1, 'LIMPAX', 0, 12.5), "
            "('P2', 2, 'AGUA MINERAL', '01', 1, 'UN', '22011000', 2, 2, 'FONTE', 0, 2), "
            "('P3', 4, 'REFRIGERANTE', '01', 1, 'UN', '22021000', 1, 3, 'COLA', 0, 7.9), "
            "('P4', 1, 'DETERGENTE', '02', 1, 'UN', '34022000', 1, 1, 'LIMPAX', 1, 3.4), "
            "('P5', 3, 'CERVEJA', '01', 2, 'CX', '22030000', NULL, 4, 'MALTE', 0, 1234.5);"
            "INSERT INTO estoque (empresa, codigo_do_produto) SELECT 3, codigo FROM produto;"
            "INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, "
            "fator_conversao, quantidade, percentual_desconto, percentual_apresentacao) VALUES "
            "(3, 'P3', 1, false, NULL, 10, 5, 4.5), (3, 'P3', 2, true, 12, 2, 8.125, 7.25), "
            "(3, 'P1', 1, false, NULL, 20, 3, 0)");
    }
    list_produtos& Abre() {
        display->ChamaListagemProdutos();
        auto* t = dynamic_cast<list_produtos*>(ui::FindOpenForm("Listagem de Produtos"));
        EXPECT_NE(t, nullptr);
        return *t;
    }
    // "Imprimir", and the preview it opened (none: nothing).
    rpt::Viewer* Imprime(list_produtos& t) {
        const size_t antes = Previas().size();
        ui::user::Click(t.ubImprimir);
        return Previas().size() > antes ? UltimaPrevia() : nullptr;
    }
    // The products a print lists, by code, with the order and the
    // condition's SQL the request carried.
    Textos Codigos(list_produtos& t) {
        auto* v = Imprime(t);
        EXPECT_NE(v, nullptr);
        if (!v) return {};
        Textos codigos;
        for (const rpt::Page& p : v->Doc().Pages())
            for (const std::string& c : p.Texts("txtCodigo")) codigos.push_back(c);
        ui::user::CloseWindow(*v);
        return codigos;
    }
    void Adiciona(list_produtos& t, ui::OptionButton& tipo, std::initializer_list<const char*> codigos) {
        ui::user::Click(tipo);
        for (const char* c : codigos) {
            lookups->Escolhe(c);
            ui::user::Click(t.btnAddFiltro);
        }
    }

    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

// Status by the list: the condition the request carries and the rows.
TEST_F(ListagemProdutos, StatusAndListBecomeTheConditionAndSelectTheRows) {
    struct Caso {
        const char* status;
        const char* opcao;  // none: no condition option chosen
        std::vector<const char*> codigos;
        const char* sql;
        Textos linhas;
    } casos[] = {
        {"Todos", nullptr, {}, "", {"P2", "P5", "P4", "P3", "P1"}},
        {"Ativos", nullptr, {}, "PD.inativo = 0", {"P2", "P5", "P3", "P1"}},
        {"Inativos", nullptr, {}, "PD.inativo = 1", {"P4"}},
        {"Todos", "opt_selecao", {"P2", "P3"}, "((PD.codigo = 'P2') OR (PD.codigo = 'P3'))", {"P2", "P3"}},
        {"Ativos", "opt_inicial_final", {"P2", "P4"}, "(PD.inativo = 0) AND (PD.codigo BETWEEN 'P2' AND 'P4')",
         {"P2", "P3"}},
        {"Todos", "opt_omitir", {"P1"}, "((PD.codigo <> 'P1') OR (PD.codigo IS NULL))", {"P2", "P5", "P4", "P3"}},
        // Entries without an option: no condition.
        {"Todos", nullptr, {"P1"}, "", {"P2", "P5", "P4", "P3", "P1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.status) + " " + (c.opcao ? c.opcao : "-") + " " + c.sql);
        auto& t = Abre();
        ui::user::ChooseItem(t.cbo_status, t.cbo_status.IndexOfText(c.status));
        if (c.opcao) ui::user::Click(dynamic_cast<ui::OptionButton&>(t.ControlByName(c.opcao)));
        for (const char* codigo : c.codigos) {
            lookups->Escolhe(codigo);
            ui::user::Click(t.btnAddFiltro);
        }
        EXPECT_EQ(Codigos(t), c.linhas);
        const auto& d = *t.Requisicao();
        EXPECT_EQ(d.Condicao ? d.Condicao->Sql() : std::string(), c.sql);
        EXPECT_EQ(d.Ordenacao, "PD.descricao ASC");
        t.Unload();
    }
}

// Grouping by order: the rows in the order the listing's ORDER BY gives,
// and the group each falls in.
TEST_F(ListagemProdutos, GroupingAndOrderSortTheRowsAndMakeTheGroups) {
    struct Caso {
        const char* agrupamento;
        const char* ordenacao;
        const char* ordem;
        Textos linhas;
        Textos grupos;  // txt_nomeagrupador of each group header
    } casos[] = {
        {"Selecione", "Numérica", "PD.subcodigo ASC", {"P4", "P2", "P5", "P3", "P1"}, {""}},
        {"Por Grupo", "Alfabética", "GP.nome ASC, PD.descricao ASC", {"P2", "P5", "P3", "P4", "P1"},
         {"BEBIDAS", "LIMPEZA"}},
        {"Por NCM", "Numérica", "PD.codificacao_fiscal ASC, PD.subcodigo ASC", {"P2", "P3", "P5", "P4", "P1"},
         {"22011000", "22021000", "22030000", "34022000"}},
        {"Por Tributação", "Alfabética", "PD.fk_cadastrotributacao ASC, PD.descricao ASC",
         {"P4", "P3", "P1", "P2", "P5"}, {"TRIBUTADO", "ISENTO", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.agrupamento) + " " + c.ordenacao);
        auto& t = Abre();
        ui::user::ChooseItem(t.cbo_Agrupamento, t.cbo_Agrupamento.IndexOfText(c.agrupamento));
        ui::user::ChooseItem(t.cbo_ordenacao, t.cbo_ordenacao.IndexOfText(c.ordenacao));
        auto* v = Imprime(t);
        ASSERT_NE(v, nullptr);
        const rpt::Page p = v->Doc().Page(0);
        EXPECT_EQ(p.Texts("txtCodigo"), c.linhas);
        EXPECT_EQ(p.Texts("txt_nomeagrupador"), c.grupos);
        EXPECT_EQ(t.Requisicao()->Ordenacao, c.ordem);
        // Every group footer shows the store's counts, whatever it lists.
        const Textos ativos(c.grupos.size(), "4"), inativos(c.grupos.size(), "1"), geral(c.grupos.size(), "5");
        EXPECT_EQ(p.Texts("txtQtdAtivos"), ativos);
        EXPECT_EQ(p.Texts("txtQtdInativos"), inativos);
        EXPECT_EQ(p.Texts("txtQtdGeral"), geral);
        ui::user::CloseWindow(*v);
        t.Unload();
    }
}

// The page items of a plain listing: header, columns, price format.
TEST_F(ListagemProdutos, ThePlainListingPrintsItsColumnsAndHeader) {
    auto& t = Abre();
    ui::user::ChooseItem(t.cbo_status, t.cbo_status.IndexOfText("Ativos"));
    auto* v = Imprime(t);
    ASSERT_NE(v, nullptr);
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Listagem de Produtos"});
    EXPECT_EQ(p.Texts("lblNCM"), Textos{"NCM"});
    EXPECT_EQ(p.Texts("lblUnidade"), Textos{"UN"});
    EXPECT_EQ(p.Texts("txtDescricao"), (Textos{"AGUA MINERAL", "CERVEJA", "REFRIGERANTE", "SABAO EM PO"}));
    EXPECT_EQ(p.Texts("txtUnidade"), (Textos{"UN", "CX", "UN", "UN"}));
    EXPECT_EQ(p.Texts("txtNCM"), (Textos{"22011000", "22030000", "22021000", "34022000"}));
    EXPECT_EQ(p.Texts("txtGrupo"), (Textos{"BEBIDAS", "BEBIDAS", "BEBIDAS", "LIMPEZA"}));
    EXPECT_EQ(p.Texts("txtPrecoVenda"), (Textos{"2,00", "1.234,50", "7,90", "12,50"}));
    EXPECT_EQ(p.Texts("lblQtdAtivos"), Textos{"Quantidade de produto ativos:"});
    EXPECT_EQ(p.Texts("txtQtdGeral"), Textos{"5"});
    // The status reaches the header's filter lines.
    EXPECT_NE(p.Texts("lbl_filtro").at(0).find("Por Produto"), std::string::npos);
    EXPECT_EQ(v->Caption(), "Listagem de Produtos");
}

// The discount kind: only the products with steps, the brand under
// "Marca", no unit and no counts, each product's steps under it.
TEST_F(ListagemProdutos, TheDiscountKindPrintsTheStepsUnderEachProduct) {
    auto& t = Abre();
    ui::user::ChooseItem(t.ucboTipoRelatorio, 1);
    auto* v = Imprime(t);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(t.Requisicao()->ApresentarDescontoProgressivo);
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Listagem de Produtos com Desconto Progressivo"});
    EXPECT_EQ(p.Texts("txtDescricao"), (Textos{"REFRIGERANTE", "SABAO EM PO"}));
    EXPECT_EQ(p.Texts("lblNCM"), Textos{"Marca"});
    EXPECT_EQ(p.Texts("txtNCM"), (Textos{"COLA", "LIMPAX"}));
    for (const char* oculto : {"lblUnidade", "txtUnidade", "lblQtdAtivos", "txtQtdAtivos", "lblQtdInativos",
                               "txtQtdInativos", "lblQtdGeral", "txtQtdGeral"})
        EXPECT_TRUE(p.Texts(oculto).empty()) << oculto;
    // By quantity: the box of 12 first; the stock format has three places.
    EXPECT_EQ(p.Texts("Unidade"), (Textos{"CX | 12", "UN", "UN"}));
    EXPECT_EQ(p.Texts("Quantidade"), (Textos{"2,000", "10,000", "20,000"}));
    EXPECT_EQ(p.Texts("PercentualDescontoLiberado"), (Textos{"8,12500", "5,00000", "3,00000"}));
    EXPECT_EQ(p.Texts("PercentualApresentacao"), (Textos{"7,25", "4,50", "0,00"}));
    EXPECT_EQ(p.Texts("lblPercentualDesconto").size(), 2u);  // one heading per product
    // The steps print between their product and the next.
    std::vector<int> topos;
    for (const auto& item : p.Items)
        if (item.Control == "txtDescricao" || item.Control == "Quantidade") topos.push_back(item.Top);
    EXPECT_TRUE(std::is_sorted(topos.begin(), topos.end()));
}

// Nothing matches: an empty listing, no error.
TEST_F(ListagemProdutos, NoProductOpensAnEmptyListing) {
    auto& t = Abre();
    ui::user::ChooseItem(t.cbo_status, t.cbo_status.IndexOfText("Inativos"));
    ui::user::Click(t.opt_selecao);
    lookups->Escolhe("P1");
    ui::user::Click(t.btnAddFiltro);
    auto* v = Imprime(t);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(caixas->Boxes().empty());
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_TRUE(p.Texts("txtCodigo").empty());
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Listagem de Produtos"});
    EXPECT_TRUE(p.Texts("lblCodigo").empty());  // no group without a product
}

// Adding entries: the four lookups, "Inicial e Final" keeping a range's two
// ends, "Geral" emptying the list, Delete, a lookup closed without a choice.
TEST_F(ListagemProdutos, EntriesComeFromTheLookupsOfTheChosenKind) {
    auto& t = Abre();
    EXPECT_FALSE(t.opt_geral.Value() || t.opt_inicial_final.Value() || t.opt_selecao.Value() || t.opt_omitir.Value());
    ui::user::Click(t.opt_inicial_final);
    Adiciona(t, t.opt_produto, {"P1", "P2", "P3"});
    ASSERT_EQ(t.list_filtros.ListCount(), 1);
    EXPECT_EQ(t.list_filtros.List(0), "P3 - X");
    ui::user::Click(t.opt_geral);
    EXPECT_EQ(t.list_filtros.ListCount(), 0);

    ui::user::Click(t.opt_selecao);
    Adiciona(t, t.opt_Marca, {"1"});
    EXPECT_EQ(lookups->tipoPedido, static_cast<int>(eConsultaCadastro::ConsultaMarca));
    EXPECT_EQ(Codigos(t), (Textos{"P4", "P1"}));
    EXPECT_EQ(t.Requisicao()->Condicao->Sql(), "PD.fk_marca = '1'");

    t.list_filtros.Clear();
    Adiciona(t, t.opt_grupoTributacao, {"2"});
    EXPECT_EQ(lookups->tipoPedido, static_cast<int>(eConsultaCadastro::ConsultaGrupoTributacao));
    EXPECT_EQ(Codigos(t), Textos{"P2"});

    t.list_filtros.Clear();
    Adiciona(t, t.opt_grupo, {"02"});
    lookups->Escolhe("");  // closed without a choice
    ui::user::Click(t.btnAddFiltro);
    ASSERT_EQ(t.list_filtros.ListCount(), 1);
    EXPECT_EQ(Codigos(t), (Textos{"P4", "P1"}));
    ui::user::ChooseItem(t.list_filtros, 0);
    ui::user::PressKey(t, ui::vbKeyDelete);
    EXPECT_EQ(t.list_filtros.ListCount(), 0);
}

// F1 prints, F2 closes; a combo taking the focus turns yellow and goes back
// to the window background.
TEST_F(ListagemProdutos, FunctionKeysAndComboColours) {
    auto& t = Abre();
    t.cbo_status.SetFocus();
    EXPECT_EQ(t.cbo_status.BackColor(), ui::RGB(255, 255, 0));
    t.cbo_ordenacao.SetFocus();
    EXPECT_EQ(t.cbo_status.BackColor(), ui::vbWindowBackground);
    const size_t antes = Previas().size();
    ui::user::PressKey(t, ui::vbKeyF1);
    EXPECT_EQ(Previas().size(), antes + 1);
    ui::user::PressKey(t, ui::vbKeyF2);
    EXPECT_FALSE(t.IsLoaded());
}

// Sixty products more in the two groups and the two tax groups, every third
// with two discount steps, read in blocks of 3: 65 products (64 active) over
// several pages, 22 of them with steps.
class ListagemProdutosEmFluxo : public ListagemProdutos {
protected:
    void SetUp() override {
        ListagemProdutos::SetUp();
        LinhasPorBloco(3);
        Db().Exec(
            "INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, "
            "codificacao_fiscal, fk_cadastrotributacao, fk_marca, marca, inativo, preco_varejo) SELECT "
            "'Q' || lpad(k::text, 2, '0'), 100 + k, 'ITEM ' || lpad(k::text, 2, '0'), "
            "CASE WHEN k % 2 = 0 THEN '01' ELSE '02' END, 1, 'UN', '2202' || lpad(k::text, 4, '0'), 1 + k % 2, 1, "
            "'MARCA ' || k % 4, 0, 1.5 * k FROM generate_series(1, 60) k;"
            "INSERT INTO estoque (empresa, codigo_do_produto) SELECT 3, codigo FROM produto WHERE codigo LIKE 'Q%';"
            "INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, "
            "fator_conversao, quantidade, percentual_desconto, percentual_apresentacao) SELECT "
            "3, 'Q' || lpad(k::text, 2, '0'), u, u = 2, CASE WHEN u = 2 THEN 6 END, 5 * u, u, u / 2.0 "
            "FROM generate_series(3, 60, 3) k, generate_series(1, 2) u");
    }
    void TearDown() override {
        LinhasPorBloco(0);
        ListagemProdutos::TearDown();
    }
};

TEST_F(ListagemProdutosEmFluxo, StreamedProductsPrintTheSamePagesAsTheCollection) {
    struct Caso {
        int tipo;
        const char* agrupamento;
        const char* ordenacao;
        int32_t produtos;
    } casos[] = {
        {0, "Selecione", "Numérica", 65}, {0, "Por Grupo", "Alfabética", 65}, {1, "Selecione", "Alfabética", 22}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.agrupamento) + (c.tipo ? " discounts" : ""));
        auto& t = Abre();
        ui::user::ChooseItem(t.ucboTipoRelatorio, c.tipo);
        ui::user::ChooseItem(t.cbo_Agrupamento, t.cbo_Agrupamento.IndexOfText(c.agrupamento));
        ui::user::ChooseItem(t.cbo_ordenacao, t.cbo_ordenacao.IndexOfText(c.ordenacao));
        auto* v = Imprime(t);
        ASSERT_NE(v, nullptr);
        ASSERT_GT(v->Doc().PageCount(), 1);
        auto d = t.Requisicao();
        EXPECT_FALSE(d->linhasProdutos) << "the layout took the stream off the request";
        // The same request with its products made first into the collection.
        auto produtos = cCtrlListProduto().obtenhaColecaoProdutos(d);
        ASSERT_TRUE(produtos);
        ASSERT_EQ(produtos->Count(), c.produtos);
        d->colProdutos(produtos);
        auto layout = rpt::New<ar_ListProdutos>();
        layout->dtoListagem = d;
        EXPECT_EQ(PaginasImpressas(v->Doc()), PaginasImpressas(rpt::Run(*layout)));
        // The count, and the store's counts the group footers print, are
        // known before the first product is read.
        d->TotalProdutosAtivos = d->TotalProdutosInativos = -1;
        auto linhas = cCtrlListProduto().obtenhaLinhasProdutos(d);
        ASSERT_TRUE(linhas);
        EXPECT_EQ(linhas->Count(), c.produtos);
        EXPECT_EQ(d->TotalProdutosAtivos, 64);
        EXPECT_EQ(d->TotalProdutosInativos, 1);
        ui::user::CloseWindow(*v);
        t.Unload();
    }
    EXPECT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
}

// The discount kind over four products, one a block. Each product's steps
// are read on the host's connection, which waits on a lock the test holds on
// the units, so the listing's cursor, open with its first blocks, has its
// server session ended: the products stop at the second or third of four,
// the run reports it and no preview shows. Or the listing's statement waits
// on a lock on the stock rows and is cancelled: the mapper reports why and
// nothing shows.
TEST_F(ListagemProdutos, ProductsThatStopComingOrCannotBeReadShowNoPreview) {
    LinhasPorBloco(1);
    struct Volta {
        ~Volta() { LinhasPorBloco(0); }
    } volta;
    Db().Exec(
        "INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, "
        "fator_conversao, quantidade, percentual_desconto, percentual_apresentacao) VALUES "
        "(3, 'P2', 1, false, NULL, 6, 1, 1), (3, 'P5', 1, false, NULL, 3, 2, 2)");
    struct Caso {
        const char* nome;
        const char* tabela;  // locked while the print runs
        const char* alvo;    // the server session acted on
        const char* acao;
        const char* origem;
        const char* texto;  // what the report says
    } casos[] = {
        {"products cut", "cadastro_unidades", kCursorOciosoNaEspera, "pg_terminate_backend",
         "ar_ListProdutos - ActiveReport_FetchData",
         "A leitura do relatório foi interrompida na linha [23] de 4: a conexão com o banco de dados foi "
         "perdida\\."},
        {"statement cancelled", "estoque", kCursorNaEspera, "pg_cancel_backend",
         "cMapProduto - cIMapProduto_obtenhaListagemProdutos", "canceling statement due to user request"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& t = Abre();
        ui::user::ChooseItem(t.ucboTipoRelatorio, 1);
        caixas->Clear();
        caixas->ExpectInputBox("");  // the error report's request for what the user was doing
        Db().Exec(std::string("BEGIN; LOCK TABLE ") + c.tabela + " IN ACCESS EXCLUSIVE MODE");
        rpt::Viewer* v = nullptr;
        ASSERT_TRUE(AgeNaSessao(c.alvo, c.acao, [&] { v = Imprime(t); }));
        EXPECT_EQ(v, nullptr);
        if (v) ui::user::CloseWindow(*v);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        const std::string& texto = caixas->LastBox().prompt;
        EXPECT_NE(texto.find(c.origem), std::string::npos) << texto;
        EXPECT_TRUE(std::regex_search(texto, std::regex(c.texto))) << texto;
        EXPECT_FALSE(t.Requisicao()->linhasProdutos);
        t.Unload();
    }
}

} // namespace

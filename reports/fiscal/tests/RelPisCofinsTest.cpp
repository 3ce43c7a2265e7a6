// The PIS/COFINS report on the real database, as the report display opens
// the screen: an outgoing invoice 10 and an incoming invoice 20 of March
// 2024, each with rice (NCM 1006) and sugar (NCM 1701); the NCM and CST
// lists, the report without grouping and grouped by NCM, one side left out,
// a side without invoices, and an erased date; the rows as they stream from
// the mappers' cursors across blocks' ends against the rows made first into
// the collections, and a side whose rows stop coming or cannot be read.
#include <reports/tests/RelatoriosTest.h>

#include <reports/fiscal/ar_RelPisCofins.h>
#include <reports/fiscal/lst_pisccofins.h>

#include <controllers/relatorios/cCtrlRelPisCofins.h>

#include <com/Registry.h>
#include <creators/cCrdMovimento.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapMovimentoEntradas.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <report/Document.h>
#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

class RelPisCofins : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        Db().Exec(
            "DELETE FROM cadastro_cidades; DELETE FROM cliente; DELETE FROM fornecedor; DELETE FROM produto; DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; DELETE FROM movimento_impostos; DELETE FROM movimento_nota_fiscal_devolvida; "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'GOIANIA', 'GO');"
            "INSERT INTO cliente (codigo, razao_social, pessoa, codigo_cidade) VALUES (1, 'JOAO', 1, 1);"
            "INSERT INTO fornecedor (codigo, razao_social) VALUES (1, 'ATACADO SUL');"
            "INSERT INTO produto (codigo, descricao, codificacao_fiscal) VALUES ('A', 'ARROZ', '1006'), "
            "('B', 'ACUCAR', '1701');"
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "saida_dev, codigo_do_cliente, codigo_cidade) VALUES (3, 1, '2024-03-05', 10, 'S', 1, 1);"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, "
            "codigo_do_produto, codificacao_fiscal, quantidade, valor_total, preco_pis, preco_cofins) VALUES "
            "(1, 3, 1, 10, 'A', 5102, 2, 20, 0.33, 1.52), (2, 3, 1, 10, 'B', 5405, 1, 10, 0.17, 0.76);"
            "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, serie, "
            "data_de_emissao, data_de_entrada, codigo_do_fornecedor, nome_fornecedor, tipo_do_documento, "
            "total_da_nota) VALUES (3, 1, 20, '1', '2024-03-10', '2024-03-10', 1, 'ATACADO SUL', 5, 18);"
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
            "nome_do_produto, quantidade, valor_unitario, valor_total, preco_pis, preco_cofins, codificacao_fiscal) "
            "VALUES (50, 3, 1, 20, 'A', 'ARROZ', 3, 2, 6, 0.10, 0.46, 1102), "
            "(51, 3, 1, 20, 'B', 'ACUCAR', 4, 3, 12, 0.20, 0.91, 1403);"
            "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalsaida, cst_pis, cst_cofins, percentual_pis, "
            "percentual_cofins) VALUES (3, 1, '01', '01', 1.65, 7.6), (3, 2, '01', '01', 1.65, 7.6);"
            "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalentrada, cst_pis, cst_cofins, "
            "percentual_pis, percentual_cofins) VALUES (3, 50, '50', '50', 1.65, 7.6), (3, 51, '50', '50', 1.65, 7.6)");
    }
    lst_pisccofins& Abre() {
        display->ChamaTelaRelPisCofins();
        auto* t = dynamic_cast<lst_pisccofins*>(ui::FindOpenForm("Relatório Pis/Cofins"));
        EXPECT_NE(t, nullptr);
        t->msk_data_i.SetValue(rt::Variant(rt::DateSerial(2024, 3, 1)));
        t->msk_data_f.SetValue(rt::Variant(rt::DateSerial(2024, 3, 31)));
        return *t;
    }
    static void Enter(lst_pisccofins& t, ui::TextBox& caixa, const std::string& texto) {
        ui::user::Focus(caixa);
        caixa.SetText(texto);
        ui::user::PressKey(t, ui::vbKeyReturn);
    }
    // Imprimir, and the newest preview it opened (none: nullptr).
    static rpt::Viewer* Previa(lst_pisccofins& t) {
        const size_t antes = Previas().size();
        ui::user::ClickButton(t.Toolbar1, "Imprimir");
        return Previas().size() == antes ? nullptr : UltimaPrevia();
    }
    // Imprimir, and page 1 of the newest preview (none: an empty page).
    rpt::Page Imprime(lst_pisccofins& t) {
        rpt::Viewer* nova = Previa(t);
        if (!nova) return {};
        return nova->Doc().Page(0);
    }
    // The texts of a control printed by the named sub-layout.
    static Textos De(const rpt::Page& p, const std::string& layout, const std::string& controle) {
        Textos r;
        for (const rpt::Item& it : p.Items)
            if (it.Kind == rpt::ItemKind::Text && it.Control == controle && it.Chain.find(layout) != std::string::npos)
                r.push_back(it.Text);
        return r;
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 15, 9, 0, 0)};
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

const std::string kSaida = "ar_SubRelPisCofinsSaida", kEntrada = "ar_SubRelPisCofinsEntrada";

TEST_F(RelPisCofins, TheNcmAndCstLists) {
    auto& t = Abre();
    EXPECT_EQ(t.cbo_selecionar.Text(), "Por NCM");
    EXPECT_EQ(t.cboAgrupador.Text(), "Nenhum");
    EXPECT_TRUE(t.opt_selecao.Value());
    Enter(t, t.txt_condicao, "  ");
    EXPECT_EQ(t.list_filtros.ListCount(), 0);
    Enter(t, t.txt_condicao, "ab12");
    ASSERT_EQ(t.list_filtros.ListCount(), 1);
    EXPECT_EQ(t.list_filtros.List(0), "AB12");
    EXPECT_EQ(t.txt_condicao.Text(), "");

    for (const char* c : {"01", "02"}) Enter(t, t.txtCstPis, c);
    for (const char* c : {"01", "02", "03"}) Enter(t, t.txtCstCofins, c);
    EXPECT_EQ(t.txtCstPis.Text(), "");
    // Delete with nothing chosen leaves the list; with an entry chosen drops it.
    t.lstCstCofins.SetListIndex(-1);
    ui::user::Focus(t.lstCstCofins);
    ui::user::PressKey(t, 46);
    EXPECT_EQ(t.lstCstCofins.ListCount(), 3);
    t.list_filtros.SetListIndex(0);
    ui::user::Focus(t.list_filtros);
    ui::user::PressKey(t, 46);
    EXPECT_EQ(t.list_filtros.ListCount(), 0);

    const rpt::Page p = Imprime(t);
    const auto& d = *t.Requisicao();
    ASSERT_EQ(d.CSTPIS()->Count(), 2);
    ASSERT_EQ(d.CstCofins()->Count(), 3);
    EXPECT_EQ(rt::CStr(d.CSTPIS()->Item(rt::Variant("2"))), "02");
    EXPECT_EQ(rt::CStr(d.CstCofins()->Item(rt::Variant("1"))), "01");
    // Only the sales carry CST 01.
    EXPECT_EQ(De(p, kSaida, "Codigo"), (Textos{"A", "B"}));
    EXPECT_TRUE(De(p, kEntrada, "Codigo").empty());

    // " Inicial e Final" empties the three lists.
    Enter(t, t.txt_condicao, "1006");
    ui::user::Click(t.opt_inicial_final);
    EXPECT_EQ(t.list_filtros.ListCount() + t.lstCstPis.ListCount() + t.lstCstCofins.ListCount(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(RelPisCofins, BothSectionsPlainAndGroupedByNcm) {
    auto& t = Abre();
    rpt::Page p = Imprime(t);
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Relatório Pis/Cofins"});
    EXPECT_EQ(De(p, kSaida, "lblTitulo"), Textos{"NOTAS SAIDAS"});
    EXPECT_EQ(De(p, kEntrada, "lblTitulo"), Textos{"NOTAS ENTRADAS"});
    EXPECT_EQ(p.Texts("lbl_ncm"), (Textos{"NCM", "NCM"}));
    EXPECT_EQ(De(p, kSaida, "NCM"), (Textos{"1006", "1701"}));
    EXPECT_EQ(De(p, kSaida, "Nota"), (Textos{"10", "10"}));
    EXPECT_EQ(De(p, kSaida, "CstPis"), (Textos{"01", "01"}));
    EXPECT_EQ(De(p, kSaida, "PercCofins"), (Textos{"7,60", "7,60"}));
    EXPECT_EQ(De(p, kSaida, "ValorPis"), (Textos{"0,33", "0,17"}));
    EXPECT_EQ(De(p, kSaida, "txtTotalValorPis"), Textos{"0,50"});
    EXPECT_EQ(De(p, kSaida, "txtTotalValorCofins"), Textos{"2,28"});
    EXPECT_EQ(De(p, kSaida, "txtTotalValorTotal"), Textos{"30,00"});
    EXPECT_EQ(De(p, kEntrada, "txtTotalQuantidade"), Textos{"7,00"});
    EXPECT_EQ(De(p, kEntrada, "txtTotalValorTotal"), Textos{"18,00"});

    // Grouped: the CFOP under the column, one group per NCM in each section.
    t.cboAgrupador.SetListIndex(1);
    p = Imprime(t);
    EXPECT_EQ(p.Texts("lbl_ncm"), (Textos{"CFOP", "CFOP", "CFOP", "CFOP"}));
    EXPECT_EQ(De(p, kSaida, "NomeAgrupador"), (Textos{"1006", "1701"}));
    EXPECT_EQ(De(p, kSaida, "TipoAgrupamento"), (Textos{"Por NCM", "Por NCM"}));
    EXPECT_EQ(De(p, kSaida, "NCM"), (Textos{"5102", "5405"}));
    EXPECT_EQ(De(p, kEntrada, "NomeAgrupador"), (Textos{"1006", "1701"}));
    EXPECT_EQ(De(p, kEntrada, "txtTotalValorTotal"), (Textos{"6,00", "12,00"}));
    EXPECT_EQ(p.Texts("lblTotalGeral").size(), 4u);

    // One NCM chosen: only its rows.
    t.cboAgrupador.SetListIndex(0);
    Enter(t, t.txt_condicao, "1006");
    p = Imprime(t);
    EXPECT_EQ(De(p, kSaida, "Codigo"), Textos{"A"});
    EXPECT_EQ(De(p, kEntrada, "Codigo"), Textos{"A"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(RelPisCofins, ASideLeftOutOrWithoutInvoicesAndAnErasedDate) {
    auto& t = Abre();
    t.chk_entradas.SetValue(ui::vbUnchecked);
    rpt::Page p = Imprime(t);
    EXPECT_EQ(De(p, kSaida, "Codigo"), (Textos{"A", "B"}));
    EXPECT_TRUE(De(p, kEntrada, "lblTitulo").empty());
    EXPECT_EQ(t.Requisicao()->colEntrada()->Count(), 0);

    // No incoming invoice in the period: the outgoing section still prints.
    Db().Exec("DELETE FROM movimento_nota_fiscal_entrada");
    t.chk_entradas.SetValue(ui::vbChecked);
    p = Imprime(t);
    EXPECT_EQ(De(p, kSaida, "Codigo"), (Textos{"A", "B"}));
    EXPECT_TRUE(De(p, kEntrada, "Codigo").empty());

    struct Caso {
        const char* inicio;
        const char* fim;
        const char* mensagem;
    } casos[] = {{"", "31/03/2024", "Informe a data inicial."},
                 {"01/03/2024", "", "Informe a data final."},
                 {"02/03/2024", "01/03/2024", "Data final deve ser maior que a data inicial."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        t.msk_data_i.SetText(c.inicio);
        t.msk_data_f.SetText(c.fim);
        caixas->ExpectMsgBox();
        EXPECT_TRUE(Imprime(t).Items.empty());
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_EQ(caixas->LastBox().title, "Atenção!");
    }
}

// Beside the two invoices, five outgoing invoices of twelve products (in
// three NCMs) and a return of the same, three incoming invoices of the
// twelve: 74 outgoing and 38 incoming rows over several pages, read in
// blocks of 3.
class RelPisCofinsEmFluxo : public RelPisCofins {
protected:
    void SetUp() override {
        RelPisCofins::SetUp();
        LinhasPorBloco(3);
        Db().Exec(
            "INSERT INTO produto (codigo, descricao, codificacao_fiscal) SELECT 'P' || lpad(k::text, 2, '0'), "
            "'PRODUTO ' || k, (ARRAY['1006', '1701', '2202'])[1 + k % 3] FROM generate_series(1, 12) k;"
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "saida_dev, codigo_do_cliente, codigo_cidade) SELECT 3, 10 + n, DATE '2024-03-01' + n, 100 + n, "
            "CASE WHEN n = 5 THEN 'D' ELSE 'S' END, 1, 1 FROM generate_series(0, 5) n;"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, "
            "codigo_do_produto, codificacao_fiscal, quantidade, valor_total, preco_pis, preco_cofins) SELECT "
            "100 + n * 12 + k, 3, 10 + n, 100 + n, 'P' || lpad(k::text, 2, '0'), 5102 + k % 2, 1 + k, 10 * k + n, "
            "0.01 * k, 0.05 * k FROM generate_series(0, 5) n, generate_series(1, 12) k;"
            "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalsaida, cst_pis, cst_cofins, percentual_pis, "
            "percentual_cofins) SELECT 3, 100 + n * 12 + k, '01', '01', 1.65, 7.6 FROM generate_series(0, 5) n, "
            "generate_series(1, 12) k;"
            "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, serie, "
            "data_de_emissao, data_de_entrada, codigo_do_fornecedor, nome_fornecedor, tipo_do_documento, "
            "total_da_nota) SELECT 3, 10 + n, 200 + n, '1', DATE '2024-03-02' + n, DATE '2024-03-02' + n, 1, "
            "'ATACADO SUL', 5, 0 FROM generate_series(0, 2) n;"
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
            "nome_do_produto, quantidade, valor_unitario, valor_total, preco_pis, preco_cofins, codificacao_fiscal) "
            "SELECT 500 + n * 12 + k, 3, 10 + n, 200 + n, 'P' || lpad(k::text, 2, '0'), 'PRODUTO ' || k, k, 2, "
            "2 * k, 0.02 * k, 0.09 * k, 1102 FROM generate_series(0, 2) n, generate_series(1, 12) k;"
            "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalentrada, cst_pis, cst_cofins, "
            "percentual_pis, percentual_cofins) SELECT 3, 500 + n * 12 + k, '50', '50', 1.65, 7.6 FROM "
            "generate_series(0, 2) n, generate_series(1, 12) k");
    }
    void TearDown() override {
        LinhasPorBloco(0);
        RelPisCofins::TearDown();
    }
};

TEST_F(RelPisCofinsEmFluxo, StreamedRowsPrintTheSamePagesAsTheCollections) {
    auto& t = Abre();
    auto d = t.Requisicao();
    for (const int agrupador : {0, 1}) {
        SCOPED_TRACE(agrupador ? "grouped by NCM" : "not grouped");
        t.cboAgrupador.SetListIndex(agrupador);
        rpt::Viewer* v = Previa(t);
        ASSERT_NE(v, nullptr);
        ASSERT_GT(v->Doc().PageCount(), 2);
        // The sub-layouts took the streams off the request once printed.
        EXPECT_FALSE(d->linhasSaida || d->linhasEntrada);
        // The same request with its rows made first into the collections.
        d->colRelPisCofins(std::make_shared<rt::Collection>());
        d->colEntrada(std::make_shared<rt::Collection>());
        auto saidas = cCrdMovimento().CrieMapMovimentoSaidas();
        auto entradas = cCrdMovimento().CrieMapMovimentoEntradas();
        ASSERT_TRUE(saidas && entradas);
        ASSERT_TRUE(saidas->ObtemRelatorioPISCOFINS(d));
        ASSERT_TRUE(entradas->ObtemRelatorioPISCOFINS(d));
        ASSERT_EQ(d->colRelPisCofins()->Count(), 74);
        auto layout = rpt::New<ar_RelPisCofins>();
        layout->dtoRelPisCofins = d;
        EXPECT_EQ(PaginasImpressas(v->Doc()), PaginasImpressas(rpt::Run(*layout)));
    }
    // Each side's count is known before its first row is read.
    ASSERT_TRUE(cCtrlRelPisCofins().ObtemDados(d));
    ASSERT_TRUE(d->linhasSaida && d->linhasEntrada);
    EXPECT_EQ(d->linhasSaida->Count(), 74);
    EXPECT_EQ(d->linhasEntrada->Count(), 38);
    d->linhasSaida.reset();
    d->linhasEntrada.reset();
    EXPECT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
}

// The incoming side's statement waits on a lock the test holds on the
// incoming items. Meanwhile the outgoing side's cursor, open with its first
// blocks of one row, has its server session ended: the outgoing rows stop at
// the third of four, the run reports it and no preview shows. Or the
// incoming statement is cancelled while it waits: the mapper reports why
// and no report shows at all, the outgoing rows read for nothing.
TEST_F(RelPisCofins, ASideWhoseRowsStopComingOrCannotBeReadShowsNoPreview) {
    LinhasPorBloco(1);
    struct Volta {
        ~Volta() { LinhasPorBloco(0); }
    } volta;
    Db().Exec(
        "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
        "saida_dev, codigo_do_cliente, codigo_cidade) VALUES (3, 2, '2024-03-06', 11, 'S', 1, 1);"
        "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, "
        "codigo_do_produto, codificacao_fiscal, quantidade, valor_total, preco_pis, preco_cofins) VALUES "
        "(3, 3, 2, 11, 'A', 5102, 1, 10, 0.17, 0.76), (4, 3, 2, 11, 'B', 5405, 1, 10, 0.17, 0.76);"
        "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalsaida, cst_pis, cst_cofins, percentual_pis, "
        "percentual_cofins) VALUES (3, 3, '01', '01', 1.65, 7.6), (3, 4, '01', '01', 1.65, 7.6)");
    struct Caso {
        const char* nome;
        const char* alvo;  // the server session acted on
        const char* acao;
        const char* origem;
        const char* texto;  // what the report says
    } casos[] = {
        {"outgoing rows cut", kCursorOciosoNaEspera, "pg_terminate_backend",
         "ar_SubRelPisCofinsSaida - ActiveReport_FetchData",
         "A leitura do relatório foi interrompida na linha [23] de 4: a conexão com o banco de dados foi "
         "perdida\\."},
        {"incoming statement cancelled", kCursorNaEspera, "pg_cancel_backend",
         "cMapMovimentoEntradas - ObtemRelatorioPISCOFINS", "canceling statement due to user request"},
    };
    auto& t = Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        caixas->Clear();
        caixas->ExpectInputBox("");  // the error report's request for what the user was doing
        Db().Exec("BEGIN; LOCK TABLE movimento_nota_fiscal_entrada IN ACCESS EXCLUSIVE MODE");
        rpt::Viewer* v = nullptr;
        ASSERT_TRUE(AgeNaSessao(c.alvo, c.acao, [&] { v = Previa(t); }));
        EXPECT_EQ(v, nullptr);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        const std::string& texto = caixas->LastBox().prompt;
        EXPECT_NE(texto.find(c.origem), std::string::npos) << texto;
        EXPECT_TRUE(std::regex_search(texto, std::regex(c.texto))) << texto;
        // No cursor is left open on the request.
        EXPECT_FALSE(t.Requisicao()->linhasSaida || t.Requisicao()->linhasEntrada);
    }
}

} // namespace

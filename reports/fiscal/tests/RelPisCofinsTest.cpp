// The PIS/COFINS report on the real database, as the report display opens
// the screen: an outgoing invoice 10 and an incoming invoice 20 of March
// 2024, each with rice (NCM 1006) and sugar (NCM 1701); the NCM and CST
// lists, the report without grouping and grouped by NCM, one side left out,
// a side without invoices, and an erased date.
#include <reports/tests/RelatoriosTest.h>

#include <reports/fiscal/lst_pisccofins.h>

#include <com/Registry.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/interfaces/cIDisplayRelatorios.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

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
    // Imprimir, and page 1 of the newest preview (none: an empty page).
    rpt::Page Imprime(lst_pisccofins& t) {
        size_t antes = 0;
        for (ui::Form* f : ui::OpenForms()) antes += dynamic_cast<rpt::Viewer*>(f) != nullptr;
        ui::user::ClickButton(t.Toolbar1, "Imprimir");
        rpt::Viewer* nova = nullptr;
        size_t depois = 0;
        for (ui::Form* f : ui::OpenForms())
            if (auto* v = dynamic_cast<rpt::Viewer*>(f)) {
                ++depois;
                nova = v;
            }
        if (depois == antes || !nova) return {};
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

} // namespace

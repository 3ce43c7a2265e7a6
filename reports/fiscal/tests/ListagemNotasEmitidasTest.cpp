// The issued-invoice listings on the real database, as the report display
// opens the screen: the kind rules of the screen and back, its refusals
// (an erased date after a print among them), the header lines, and each
// sub-report's notes and totals in the preview, for March 2024: two sales
// (101 "À Vista", 102 of document kind 7), a cancelled invoice 103, a
// denied one 104, a return 105 of the invoices 101 and 102, an adjustment
// note 106; the taxpayer listings over the sale items, and their lines as
// they stream from the mapper's cursor across blocks' ends against the lines
// made first into a collection.
#include <reports/tests/RelatoriosTest.h>

#include <reports/fiscal/ar_ListNotasEmiContr.h>
#include <reports/fiscal/lst_nota_emitida.h>

#include <com/Registry.h>
#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>
#include <domain/listagens/dtoTelaListMovSaidas.h>
#include <domain/relatorios/LinhasRelatorio.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Input.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

class ListagemNotasEmitidas : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        // The notes stream from the mapper's cursor one a block: every page
        // below, written against the notes made into a collection first,
        // is then printed across blocks' ends.
        LinhasPorBloco(1);
        Db().Exec(
            "DELETE FROM cadastro_cidades; DELETE FROM cliente; DELETE FROM produto; DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_cabecalho_nota_fiscal_cancelada; DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_saida; DELETE FROM tb_nfe_cupom_eletronico; DELETE FROM tb_propriedades_tributacao; "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'GOIANIA', 'GO'), (2, 'PALMAS', 'TO');"
            "INSERT INTO cliente (codigo, razao_social, pessoa, codigo_cidade, inscricao_estadual, cgc) VALUES "
            "(1, 'MERCADO ALFA', 2, 2, '123', '11222333000181'), (2, 'JOAO', 1, 1, 'ISENTO', '');"
            "INSERT INTO produto (codigo, descricao, servico_produto) VALUES ('A', 'ARROZ', 'Produto');"
            // The sales of the month, one of April, and an adjustment note.
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "serie_nf, modelo_nf, cgc, saida_dev, status_nfe, codigo_do_cliente, nome_do_cliente, codigo_cidade, numero_orcamento, "
            "codificacao_fiscal, tipo_do_documento, valor_total_produtos, valor_do_desconto_produtos, "
            "valor_total_servico, valor_do_desconto_servico, outras_despesas, frete, total_da_nota, nf_complementacao) "
            "VALUES (3, 1, '2024-03-05', 101, '1', '55', '11222333000181', 'S', 'S', 1, 'MERCADO ALFA', 2, 11, 6102, 1, 100, 5, 20, 2, 3, 4, "
            "120, ''), (3, 2, '2024-03-06', 102, '1', '55', '', 'S', 'S', 2, 'JOAO', 1, 12, 5102, 7, 200, 0, 0, 0, 0, 0, 200, ''), "
            "(3, 3, '2024-04-02', 107, '1', '55', '', 'S', 'S', 1, 'MERCADO ALFA', 2, 13, 6102, 1, 999, 0, 0, 0, 0, 0, 999, ''), "
            "(3, 4, '2024-03-09', 106, '1', '55', '', 'N', 'S', 1, 'MERCADO ALFA', 2, 0, 6102, 1, 10, 0, 0, 0, 0, 0, 10, 'X');"
            "INSERT INTO movimento_cabecalho_nota_fiscal_cancelada (empresa, sequencia, data_de_emissao, "
            "data_cancelamento, numero_nf, serie_nf, status_nfe, codigo_do_cliente, tipo_do_documento, "
            "valor_total_produtos, outras_despesas, total_da_nota) VALUES "
            "(3, 20, '2024-03-02', '2024-03-03', 103, '1', 'S', 1, 2, 50, 1, 51), "
            "(3, 21, '2024-03-04', NULL, 104, '1', 'D', 2, 1, 30, 0, 30);"
            "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, numero_nf, "
            "data_emissao_devolvida, serie_nf, codigo_do_cliente, valor_total_produtos, total_da_nota) VALUES "
            "(3, 30, '2024-03-10', 105, '2024-03-10', '1', 1, 60, 60);"
            "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, sequencia_devolvida) VALUES "
            "(1, 3, 30, 1), (2, 3, 30, 2);"
            // The items of invoice 101: two ICMS rates under one CFOP.
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "codificacao_fiscal, porcentagem_do_icms, valor_total, base_calculo_icms, valor_do_icms, perc_red_icms) "
            "VALUES (1, 3, 1, 'A', 6102, 12, 600, 1000, 120, 0), (2, 3, 1, 'A', 6102, 7, 100, 100, 7, 0)");
    }
    void TearDown() override {
        LinhasPorBloco(0);
        RelatoriosTest::TearDown();
    }
    lst_nota_emitida& Abre() {
        display->ChamaTelaListagemNotasEmitidas();
        auto* t = dynamic_cast<lst_nota_emitida*>(ui::FindOpenForm("Emissão de Nota Fiscal Emitida"));
        EXPECT_NE(t, nullptr);
        return *t;
    }
    // The month of March, every document kind.
    static void Marco(lst_nota_emitida& t) {
        t.msk_data_i.SetValue(rt::Variant(rt::DateSerial(2024, 3, 1)));
        t.msk_data_f.SetValue(rt::Variant(rt::DateSerial(2024, 3, 31)));
        t.cbo_tipodocumento.SetListIndex(0);
    }
    // Imprimir, and page 1 of the preview it opened.
    rpt::Page Imprime(lst_nota_emitida& t) {
        const size_t antes = Previas().size();
        ui::user::Click(t.ubImprimir);
        auto previas = Previas();
        if (previas.size() != antes + 1) {
            ADD_FAILURE() << "no preview";
            return {};
        }
        visualizador = previas.back();
        return visualizador->Doc().Page(0);
    }
    // The texts of a control printed by the layout at the end of the chain.
    static Textos De(const rpt::Page& p, std::string_view layout, std::string_view controle) {
        Textos r;
        for (const rpt::Item& it : p.Items)
            if (it.Kind == rpt::ItemKind::Text && it.Control == controle && it.Chain.size() >= layout.size() &&
                it.Chain.compare(it.Chain.size() - layout.size(), layout.size(), layout) == 0)
                r.push_back(it.Text);
        return r;
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 15, 9, 0, 0)};
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
    rpt::Viewer* visualizador = nullptr;
};

TEST_F(ListagemNotasEmitidas, OpensWithItsDefaultsAndTheKindRulesGoBack) {
    auto& t = Abre();
    EXPECT_EQ(t.msk_data_i.Text(), "15/03/2024");
    EXPECT_EQ(t.msk_data_f.Text(), "15/03/2024");
    EXPECT_EQ(t.cbo_tipodocumento.Text(), "Apenas NF-e");
    EXPECT_EQ(t.cbo_tipodocumento.ItemData(5), 6);
    EXPECT_EQ(t.cbo_tipo_cliente.Text(), "0- Todos");
    EXPECT_EQ(t.cbo_tiporelatorio.Text(), "1- Notas Emitidas");
    EXPECT_EQ(t.cbo_dentro_fora_uf.Text(), "0- Todos");
    EXPECT_FALSE(t.txt_pocentagem_outorgado.Visible());
    EXPECT_EQ(t.txt_pocentagem_outorgado.Text(), "3");
    for (ui::CheckBox* c : {&t.chk_saidas, &t.chk_devolvidas, &t.chk_canceladas, &t.chk_ajustes, &t.chk_denegadas})
        EXPECT_TRUE(c->IsChecked()) << c->Caption();

    t.cbo_tiporelatorio.SetListIndex(2);  // "3- Cred.Outorgado"
    EXPECT_EQ(t.cbo_tipo_cliente.Text(), "5- Apenas Contribuinte");
    EXPECT_FALSE(t.cbo_tipo_cliente.Enabled());
    EXPECT_EQ(t.cbo_dentro_fora_uf.Text(), "1- Fora do Estado");
    EXPECT_TRUE(t.Label17.Visible());
    EXPECT_TRUE(t.txt_pocentagem_outorgado.Visible());
    t.cbo_tiporelatorio.SetListIndex(0);
    EXPECT_TRUE(t.cbo_tipo_cliente.Enabled());
    EXPECT_EQ(t.cbo_tipo_cliente.Text(), "0- Todos");
    EXPECT_EQ(t.cbo_dentro_fora_uf.Text(), "0- Todos");
    EXPECT_FALSE(t.txt_pocentagem_outorgado.Visible());
    t.cbo_tiporelatorio.SetListIndex(1);  // "2- Protege"
    EXPECT_EQ(t.cbo_tipo_cliente.Text(), "6- Contribuinte c/Redução");
    EXPECT_FALSE(t.cbo_tipo_cliente.Enabled());
    EXPECT_FALSE(t.txt_pocentagem_outorgado.Visible());
    t.cbo_tiporelatorio.SetListIndex(3);  // "4- NFe C/Razão Social": the lock stays as it was
    EXPECT_EQ(t.cbo_tipo_cliente.Text(), "7- Todos/Clientes");
    EXPECT_FALSE(t.cbo_tipo_cliente.Enabled());

    // The coupon kinds take "Devolvidas" away; the others give the box back.
    struct Caso {
        int indice;
        bool habilitada;
    } casos[] = {{2, false}, {1, true}, {3, false}, {0, true}, {4, true}, {5, true}};
    for (const Caso& c : casos) {
        t.cbo_tipodocumento.SetListIndex(c.indice);
        EXPECT_EQ(t.chk_devolvidas.Enabled(), c.habilitada) << t.cbo_tipodocumento.Text();
        if (!c.habilitada) EXPECT_FALSE(t.chk_devolvidas.IsChecked()) << t.cbo_tipodocumento.Text();
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ListagemNotasEmitidas, RefusalsStopThePrintAndAnErasedDateIsNotReused) {
    auto& t = Abre();
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* porcentagem;
        const char* mensagem;
    } casos[] = {
        {"", "31/03/2024", "3", "Informe a data inicial."},
        {"01/03/2024", "", "3", "Informe a data final."},
        {"31/02/2024", "31/03/2024", "3", "Informe a data inicial."},
        {"02/03/2024", "01/03/2024", "3", "Data final deve ser maior que a data inicial."},
        {"01/03/2024", "31/03/2024", "-1", "Idicar a Porcentagem %."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        t.msk_data_i.SetText(c.inicio);
        t.msk_data_f.SetText(c.fim);
        t.txt_pocentagem_outorgado.SetText(c.porcentagem);
        caixas->ExpectMsgBox();
        ui::user::Click(t.ubImprimir);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_TRUE(Previas().empty());
    }
    // A percentage that is no number is reported and nothing prints.
    t.txt_pocentagem_outorgado.SetText("3%");
    caixas->ExpectInputBox("");
    ui::user::Click(t.ubImprimir);
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: Emissão de Nota Fiscal Emitida - PreencheDtoTela"),
              std::string::npos)
        << caixas->LastBox().prompt;
    EXPECT_TRUE(Previas().empty());

    // Equal dates print that day; erasing the start date afterwards is
    // refused instead of printing the day again.
    t.txt_pocentagem_outorgado.SetText("3");
    t.msk_data_i.SetText("05/03/2024");
    t.msk_data_f.SetText("05/03/2024");
    const rpt::Page p = Imprime(t);
    EXPECT_EQ(De(p, "ar_subListNotasEmitidasSaidas", "Nota"), Textos{"101"});
    const size_t caixasAntes = caixas->Boxes().size();
    t.msk_data_i.SetText("");
    caixas->ExpectMsgBox();
    ui::user::Click(t.ubImprimir);
    ASSERT_EQ(caixas->Boxes().size(), caixasAntes + 1);
    EXPECT_EQ(caixas->LastBox().prompt, "Informe a data inicial.");
    EXPECT_EQ(caixas->LastBox().title, "Atenção!");
    EXPECT_EQ(Previas().size(), 1u);
}

TEST_F(ListagemNotasEmitidas, EachKindItsSubReportWithItsNotesAndTotals) {
    auto& t = Abre();
    Marco(t);
    const rpt::Page p = Imprime(t);
    ASSERT_NE(visualizador, nullptr);
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Listagem de Notas de Saidas"});
    EXPECT_EQ(p.Texts("txt_documentosFiscais"), Textos{"Todos"});
    // The header lists the ticked kinds in the screen's order.
    Textos linhas;
    for (const rt::Variant& v : *t.Requisicao()->colFiltros())
        linhas.push_back(v.AsObject<cDPFiltroRelatorio>()->Filtro + v.AsObject<cDPFiltroRelatorio>()->Condicao);
    EXPECT_EQ(linhas, (Textos{"Denegadas:\r\nSim\r\n", "Notas de Ajustes:\r\nSim\r\n", "Canceladas:\r\nSim\r\n",
                              "Devolvidas:\r\nSim\r\n", "Saidas:\r\nSim\r\n"}));

    const char* saidas = "ar_subListNotasEmitidasSaidas";
    EXPECT_EQ(De(p, saidas, "txt_nomeagrupador"), Textos{"NOTAS DE SAIDAS"});
    EXPECT_EQ(De(p, saidas, "Nota"), (Textos{"101", "102"}));
    EXPECT_EQ(De(p, saidas, "CFOP"), (Textos{"6102", "5102"}));
    EXPECT_EQ(De(p, saidas, "Pedido"), (Textos{"11", "12"}));
    // Invoices, not coupons: no coupon number, not 0.
    EXPECT_EQ(De(p, saidas, "Cupom"), (Textos{"", ""}));
    EXPECT_EQ(De(p, saidas, "Data"), (Textos{"05/03/2024", "06/03/2024"}));
    EXPECT_EQ(De(p, saidas, "Tipo"), (Textos{"À Vista", "Outros"}));
    EXPECT_EQ(De(p, saidas, "Descontos"), (Textos{"7,00", "0,00"}));
    EXPECT_EQ(De(p, saidas, "txtTotalProdutos"), Textos{"300,00"});
    EXPECT_EQ(De(p, saidas, "txtTotalDescontos"), Textos{"7,00"});
    EXPECT_EQ(De(p, saidas, "txtTotalServicos"), Textos{"20,00"});
    EXPECT_EQ(De(p, saidas, "txtTotalOutrasDespesas"), Textos{"3,00"});
    EXPECT_EQ(De(p, saidas, "txtTotalFrete"), Textos{"4,00"});
    EXPECT_EQ(De(p, saidas, "txtTotalTotalNota"), Textos{"320,00"});
    EXPECT_EQ(De(p, saidas, "lblOutrasDespesas"), Textos{"Outras/Imp"});
    EXPECT_EQ(De(p, saidas, "lblObsOutrasImp"), Textos{"*Outras/Imp:"});

    const char* canceladas = "ar_SubListNotasCanceladas";
    EXPECT_EQ(De(p, canceladas, "txt_nomeagrupador"), Textos{"NOTAS DE CANCELADAS"});
    EXPECT_EQ(De(p, canceladas, "Nota"), Textos{"103"});
    EXPECT_EQ(De(p, canceladas, "Tipo"), Textos{"À Prazo"});
    // The cancelled invoice was stored without CFOP, order or coupon: those
    // columns print empty, not 0.
    for (const char* campo : {"CFOP", "Pedido", "Cupom"}) EXPECT_EQ(De(p, canceladas, campo), Textos{""}) << campo;
    EXPECT_EQ(De(p, canceladas, "lblOutrasDespesas"), Textos{"Outras Dp."});
    EXPECT_EQ(De(p, canceladas, "txtTotalTotalNota"), Textos{"51,00"});
    EXPECT_TRUE(De(p, canceladas, "lblObsOutrasImp").empty());

    // The returns, then the adjustment notes: the same layout twice.
    const char* devolvidas = "ar_subListNotasDevolvidas";
    EXPECT_EQ(De(p, devolvidas, "txt_nomeagrupador"), (Textos{"NOTAS DEVOLVIDAS", "NOTAS DE AJUSTE"}));
    EXPECT_EQ(De(p, devolvidas, "Nota"), (Textos{"105", "106"}));
    EXPECT_EQ(De(p, devolvidas, "RelacaoNotas"), (Textos{"101/102", ""}));
    EXPECT_EQ(De(p, devolvidas, "lbTipo"), Textos{"Notas Fiscais Devolvidas"});
    EXPECT_EQ(De(p, devolvidas, "txtTotalTotalNota"), (Textos{"60,00", "10,00"}));

    const char* denegadas = "ar_subListNotasDenegadas";
    EXPECT_EQ(De(p, denegadas, "txt_nomeagrupador"), Textos{"NOTAS DENEGADAS"});
    EXPECT_EQ(De(p, denegadas, "Nota"), Textos{"104"});
    EXPECT_EQ(De(p, denegadas, "txtTotalProdutos"), Textos{"30,00"});
    EXPECT_TRUE(caixas->Boxes().empty());

    // Only "Canceladas": the header and that sub-report alone.
    for (ui::CheckBox* c : {&t.chk_saidas, &t.chk_devolvidas, &t.chk_ajustes, &t.chk_denegadas})
        c->SetValue(ui::vbUnchecked);
    const rpt::Page so = Imprime(t);
    EXPECT_EQ(De(so, canceladas, "Nota"), Textos{"103"});
    for (const char* outro : {saidas, devolvidas, denegadas}) EXPECT_TRUE(De(so, outro, "Nota").empty()) << outro;
    EXPECT_EQ(so.Texts("lbl_filtro"), Textos{"Canceladas:\r\n"});
}

// A kind's notes cut in the middle: the returns (every kind ticked) and the
// adjustment notes (the returns not ticked), four of each. Their notes read
// the returned invoices on the host's connection, which waits on a lock the
// test holds, so the kind's cursor has its server session ended at the first
// note, once it gave the second block and before the third is asked for. The
// cut is reported and no preview shows, though the other kinds came whole.
TEST_F(ListagemNotasEmitidas, AKindWhoseNotesStopComingShowsNoPreview) {
    Db().Exec(
        "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, numero_nf, "
        "data_emissao_devolvida, serie_nf, codigo_do_cliente, valor_total_produtos, total_da_nota) VALUES "
        "(3, 31, '2024-03-11', 108, '2024-03-11', '1', 1, 10, 10), "
        "(3, 32, '2024-03-12', 109, '2024-03-12', '1', 1, 10, 10), "
        "(3, 33, '2024-03-13', 110, '2024-03-13', '1', 1, 10, 10);"
        "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
        "serie_nf, modelo_nf, cgc, saida_dev, status_nfe, codigo_do_cliente, nome_do_cliente, codigo_cidade, "
        "numero_orcamento, codificacao_fiscal, tipo_do_documento, valor_total_produtos, total_da_nota, "
        "nf_complementacao) VALUES "
        "(3, 5, '2024-03-11', 111, '1', '55', '', 'N', 'S', 1, 'MERCADO ALFA', 2, 0, 6102, 1, 10, 10, 'X'), "
        "(3, 6, '2024-03-12', 112, '1', '55', '', 'N', 'S', 1, 'MERCADO ALFA', 2, 0, 6102, 1, 10, 10, 'X'), "
        "(3, 7, '2024-03-13', 113, '1', '55', '', 'N', 'S', 1, 'MERCADO ALFA', 2, 0, 6102, 1, 10, 10, 'X')");
    auto& t = Abre();
    Marco(t);
    for (const bool devolvidas : {true, false}) {
        SCOPED_TRACE(devolvidas ? "returns cut" : "adjustments cut");
        t.chk_devolvidas.SetValue(devolvidas ? ui::vbChecked : ui::vbUnchecked);
        caixas->Clear();
        caixas->ExpectInputBox("");  // the error report's request for what the user was doing
        Db().Exec("BEGIN; LOCK TABLE movimento_nota_fiscal_devolvida IN ACCESS EXCLUSIVE MODE");
        ASSERT_TRUE(AgeNaSessao(kCursorOciosoNaEspera, "pg_terminate_backend", [&] { ui::user::Click(t.ubImprimir); }));
        EXPECT_TRUE(Previas().empty());
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        const std::string& texto = caixas->LastBox().prompt;
        EXPECT_NE(texto.find("ar_subListNotasDevolvidas - ActiveReport_FetchData"), std::string::npos) << texto;
        EXPECT_TRUE(std::regex_search(texto, std::regex("A leitura do relatório foi interrompida na linha [23] de 4: "
                                                        "a conexão com o banco de dados foi perdida\\.")))
            << texto;
    }
}

// A kind whose statement the server refuses before its first note (its
// table lacks a column the statement reads): the failure is reported and
// no preview shows, though the other kinds came whole; on both masters.
TEST_F(ListagemNotasEmitidas, AKindWhoseNotesCannotBeReadAtAllShowsNoPreview) {
    struct Caso {
        int tipoRelatorio;  // the list index: "1- Notas Emitidas", "4- NFe C/Razão Social"
        const char* tabela;
        bool denegadas;  // the denied notes, of the cancelled notes' table
    };
    const Caso casos[] = {
        {0, "movimento_cabecalho_nota_fiscal_devolvida", true},
        {3, "movimento_cabecalho_nota_fiscal_cancelada", false},
    };
    auto& t = Abre();
    Marco(t);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        t.cbo_tiporelatorio.SetListIndex(c.tipoRelatorio);
        t.chk_denegadas.SetValue(c.denegadas ? ui::vbChecked : ui::vbUnchecked);
        const std::string tabela = c.tabela;
        Db().Exec("ALTER TABLE " + tabela + " RENAME COLUMN numero_nf TO numero_nf_antigo");
        caixas->Clear();
        caixas->ExpectInputBox("");  // the error report's request for what the user was doing
        ui::user::Click(t.ubImprimir);
        Db().Exec("ALTER TABLE " + tabela + " RENAME COLUMN numero_nf_antigo TO numero_nf");
        EXPECT_TRUE(Previas().empty());
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        const std::string& texto = caixas->LastBox().prompt;
        EXPECT_NE(texto.find("LinhasDaListagem"), std::string::npos) << texto;
        EXPECT_NE(texto.find("numero_nf"), std::string::npos) << texto;
    }
    // The same listing, its tables whole again, previews.
    t.cbo_tiporelatorio.SetListIndex(0);
    t.chk_denegadas.SetValue(ui::vbChecked);
    caixas->Clear();
    const rpt::Page p = Imprime(t);
    // The return 105 of 101 and 102, and the adjustment note.
    EXPECT_EQ(De(p, "ar_subListNotasDevolvidas", "RelacaoNotas"), (Textos{"101/102", ""}));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ListagemNotasEmitidas, TheClientListingAndTheTaxpayerListings) {
    auto& t = Abre();
    Marco(t);
    t.cbo_tiporelatorio.SetListIndex(3);
    t.cbo_tipo_cliente.SetListIndex(0);
    rpt::Page p = Imprime(t);
    const char* saidas = "ar_subTodasListNotasEmitidasSaidas";
    EXPECT_EQ(De(p, saidas, "Razao"), (Textos{"MERCADO ALFA", "JOAO"}));
    EXPECT_EQ(De(p, saidas, "CNPJ"), (Textos{"11222333000181", ""}));
    EXPECT_EQ(De(p, saidas, "txtTotalTotalNota"), Textos{"320,00"});
    EXPECT_EQ(De(p, "ar_subTodasListNotasDevolvidas", "RelacaoNotas"), Textos{"101/102"});
    EXPECT_EQ(De(p, "ar_subTodasListNotasDevolvidas", "lblRelacaoNotas"), Textos{"N. Dev"});

    // Granted credit at 3 %: 3 % of the ICMS base, one line per rate (in
    // no set order between the two rates).
    auto porAliquota = [](const rpt::Page& pg, const char* campo) {
        Textos r;
        const Textos aliquotas = pg.Texts("Aliquota"), valores = pg.Texts(campo);
        for (size_t i = 0; i < aliquotas.size() && i < valores.size(); ++i) r.push_back(aliquotas[i] + " " + valores[i]);
        std::sort(r.begin(), r.end());
        return r;
    };
    t.cbo_tiporelatorio.SetListIndex(2);
    p = Imprime(t);
    EXPECT_EQ(visualizador->Layout()->Name, "ar_ListCredOutorgado");
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"),
              Textos{"Listagem Notas Emitidas p/ Contribuinte Interestadual e Tributado Integralmente"});
    EXPECT_EQ(p.Texts("lblCreditoOutorgado"), Textos{"Cd.Out3%"});
    EXPECT_EQ(p.Texts("Nota"), (Textos{"101", "101"}));
    EXPECT_EQ(porAliquota(p, "CreditoOutorgado"), (Textos{"12,00 30,00", "7,00 3,00"}));
    EXPECT_EQ(p.Texts("txtTotalCreditoOutorgado"), Textos{"33,00"});
    EXPECT_EQ(p.Texts("txtTotalProdutos"), Textos{"700,00"});
    EXPECT_EQ(p.Texts("lblTotalGeral"), Textos{"Total Geral....:"});
    t.txt_pocentagem_outorgado.SetText("0");
    p = Imprime(t);
    EXPECT_EQ(p.Texts("lblCreditoOutorgado"), Textos{"Cd.Out0%"});
    EXPECT_EQ(p.Texts("CreditoOutorgado"), (Textos{"0,00", "0,00"}));
    t.txt_pocentagem_outorgado.SetText("2,5");
    p = Imprime(t);
    EXPECT_EQ(p.Texts("lblCreditoOutorgado"), Textos{"Cd.Out2,5%"});
    EXPECT_EQ(porAliquota(p, "CreditoOutorgado"), (Textos{"12,00 25,00", "7,00 2,50"}));

    // Protege: the ICMS base, the title with its closing blank; an invoice
    // counts when one of its items has a reduced base.
    Db().Exec("UPDATE movimento_nota_fiscal_saida SET perc_red_icms = 10 WHERE pk_codigo = 1");
    t.cbo_tiporelatorio.SetListIndex(1);
    p = Imprime(t);
    EXPECT_EQ(visualizador->Layout()->DocumentName, "Listagem de Notas Emitidas p/ Contribuinte ");
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Listagem de Notas Emitidas p/ Contribuinte "});
    EXPECT_EQ(porAliquota(p, "BaseCalculo"), (Textos{"12,00 1.000,00", "7,00 100,00"}));
    EXPECT_EQ(p.Texts("txtTotalValorICMS"), Textos{"127,00"});
    EXPECT_TRUE(caixas->Boxes().empty());
}


// Beside invoice 101, forty invoices of March to the taxpayer client, each
// of three items at 12, 7 and 18 % under two CFOPs: 122 lines over three
// pages, read in blocks of 3.
class ListagemContribuinteEmFluxo : public ListagemNotasEmitidas {
protected:
    void SetUp() override {
        ListagemNotasEmitidas::SetUp();
        LinhasPorBloco(3);
        Db().Exec(
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "serie_nf, modelo_nf, cgc, saida_dev, status_nfe, codigo_do_cliente, nome_do_cliente, codigo_cidade, "
            "numero_orcamento, codificacao_fiscal, tipo_do_documento, valor_total_produtos, total_da_nota, "
            "nf_complementacao) SELECT 3, 100 + n, DATE '2024-03-10' + n / 3, 300 + n, '1', '55', "
            "'11222333000181', 'S', 'S', 1, 'MERCADO ALFA', 2, 0, 6102, 1, 60, 60, '' FROM generate_series(1, 40) n;"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "codificacao_fiscal, porcentagem_do_icms, valor_total, base_calculo_icms, valor_do_icms, perc_red_icms) "
            "SELECT 100 + n * 3 + k, 3, 100 + n, 'A', CASE WHEN k = 2 THEN 5102 ELSE 6102 END, "
            "(ARRAY[12, 7, 18])[k + 1], 10 + n + k, 10 + n + k, (10 + n + k) * (ARRAY[12, 7, 18])[k + 1] / 100.0, 0 "
            "FROM generate_series(1, 40) n, generate_series(0, 2) k");
    }
    void TearDown() override {
        LinhasPorBloco(0);
        ListagemNotasEmitidas::TearDown();
    }
    // The listing asked for, of every client of March.
    lst_nota_emitida& AbreNaListagem(int tipoRelatorio) {
        auto& t = Abre();
        Marco(t);
        t.cbo_tiporelatorio.SetListIndex(tipoRelatorio);
        t.cbo_tipo_cliente.SetListIndex(0);
        return t;
    }
};

// The real mapper with the lines made first, as a collection.
class ProtegeMaterializado : public cIMapMovimentoSaidas {
public:
    explicit ProtegeMaterializado(std::shared_ptr<cIMapMovimentoSaidas> real) : real_(std::move(real)) {}
    rt::Variant ObtemDadosListagemNotasEmitidas(std::shared_ptr<dtoTelaListMovSaidas>& d) override {
        return real_->ObtemDadosListagemNotasEmitidas(d);
    }
    bool ObtenhaDadosRelatorioProtege(std::shared_ptr<rt::Collection>& c,
                                      const std::shared_ptr<cCondicao>& condicao) override {
        return real_->ObtenhaDadosRelatorioProtege(c, condicao);
    }

protected:
    std::shared_ptr<cIMapMovimentoSaidas> real_;
};

// Both taxpayer listings print from the stream the pages the collection
// printed: the lines by date, invoice, CFOP and rate, the page breaks and
// the grand totals; the count is known before the first line.
TEST_F(ListagemContribuinteEmFluxo, StreamedLinesPrintThePagesTheirCollectionPrinted) {
    struct Caso {
        int tipoRelatorio;  // the list index
        const char* layout;
        const char* base;  // the ICMS base column, or the granted credit's
        const char* totalBase;
    };
    const Caso casos[] = {
        {1, "ar_ListNotasEmiContr", "BaseCalculo", "4.880,00"},
        {2, "ar_ListCredOutorgado", "CreditoOutorgado", "146,40"},
    };
    auto real = cCrdMovimento().CrieMapMovimentoSaidas();
    ASSERT_NE(real, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout);
        auto& t = AbreNaListagem(c.tipoRelatorio);
        ui::user::Click(t.ubImprimir);
        rpt::Viewer* v = UltimaPrevia();
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->Layout()->Name, c.layout);
        ASSERT_GE(v->Doc().PageCount(), 3);
        const std::string fluxo = PaginasImpressas(v->Doc());
        Textos notas, aliquotas;
        for (int i = 0; i < v->Doc().PageCount(); ++i) {
            for (const std::string& n : v->Doc().Page(i).Texts("Nota")) notas.push_back(n);
            for (const std::string& a : v->Doc().Page(i).Texts("Aliquota")) aliquotas.push_back(a);
        }
        ASSERT_EQ(notas.size(), 122u);
        EXPECT_EQ(Textos(notas.begin(), notas.begin() + 5), (Textos{"101", "101", "301", "301", "301"}));
        // Within an invoice, by CFOP, then by rate.
        EXPECT_EQ(Textos(aliquotas.begin(), aliquotas.begin() + 5), (Textos{"7,00", "12,00", "18,00", "7,00", "12,00"}));
        const rpt::Page ultima = v->Doc().Page(v->Doc().PageCount() - 1);
        EXPECT_EQ(ultima.Texts(std::string("txtTotal") + c.base), Textos{c.totalBase});
        EXPECT_EQ(ultima.Texts("txtTotalProdutos"), Textos{"4.480,00"});

        // The same request's lines, counted before the first is read.
        auto d = std::dynamic_pointer_cast<cListagemContribuinte>(v->Layout())->dtoTelaListSaidas;
        ASSERT_NE(d, nullptr);
        auto linhas = real->LinhasRelatorioProtege(d->SqlSaidas);
        ASSERT_NE(linhas, nullptr);
        EXPECT_EQ(linhas->Count(), 122);
        linhas.reset();

        {
            com::ScopedClassRegistration materializado(
                "Jarnel.cMapMovimentoSaidas", [real] { return rt::ObjectPtr(std::make_shared<ProtegeMaterializado>(real)); });
            ui::user::Click(t.ubImprimir);
        }
        v = UltimaPrevia();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(fluxo, PaginasImpressas(v->Doc()));
        EXPECT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
        ui::CloseForms("Gastiq");
    }
}

// The real cursor, its server session ended by the test as the eighth line
// is asked for (past the first two blocks).
class ProtegeCortado : public ProtegeMaterializado {
public:
    ProtegeCortado(std::shared_ptr<cIMapMovimentoSaidas> real, std::function<void()> corta)
        : ProtegeMaterializado(std::move(real)), corta_(std::move(corta)) {}
    std::shared_ptr<LinhasRelatorio> LinhasRelatorioProtege(const std::shared_ptr<cCondicao>& condicao) override {
        auto linhas = real_->LinhasRelatorioProtege(condicao);
        return linhas ? std::make_shared<LinhasCortadas>(linhas, 8, corta_) : nullptr;
    }

private:
    std::function<void()> corta_;
};

// A taxpayer listing whose lines stop coming mid-way (the cursor's server
// session ended between two blocks), or whose statement the server refuses
// before the first (a column it reads renamed): no preview, the failure
// reported, instead of a shorter listing or an empty one with zero totals.
TEST_F(ListagemContribuinteEmFluxo, AListingWhoseLinesStopComingOrCannotBeReadShowsNoPreview) {
    auto real = cCrdMovimento().CrieMapMovimentoSaidas();
    ASSERT_NE(real, nullptr);
    com::ScopedClassRegistration cortado("Jarnel.cMapMovimentoSaidas", [&] {
        return rt::ObjectPtr(std::make_shared<ProtegeCortado>(real, [&] { EncerraCursores(); }));
    });
    struct Caso {
        int tipoRelatorio;
        bool recusada;  // the statement refused before the first line
        const char* origem;
        const char* texto;
    };
    const Caso casos[] = {
        {1, false, "ar_ListNotasEmiContr - ActiveReport_FetchData",
         "A leitura do relatório foi interrompida na linha (10|13) de 122: a conexão com o banco de dados foi "
         "perdida\\."},
        {2, false, "ar_ListCredOutorgado - ActiveReport_FetchData",
         "A leitura do relatório foi interrompida na linha (10|13) de 122: a conexão com o banco de dados foi "
         "perdida\\."},
        {2, true, "ObtenhaDadosRelatorioProtege", "inscricao_estadual"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.origem);
        auto& t = AbreNaListagem(c.tipoRelatorio);
        if (c.recusada) Db().Exec("ALTER TABLE cliente RENAME COLUMN inscricao_estadual TO inscricao_antiga");
        caixas->Clear();
        caixas->ExpectInputBox("");  // the error report's request for what the user was doing
        ui::user::Click(t.ubImprimir);
        if (c.recusada) Db().Exec("ALTER TABLE cliente RENAME COLUMN inscricao_antiga TO inscricao_estadual");
        EXPECT_TRUE(Previas().empty());
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        const std::string& texto = caixas->LastBox().prompt;
        EXPECT_NE(texto.find(c.origem), std::string::npos) << texto;
        EXPECT_TRUE(std::regex_search(texto, std::regex(c.texto))) << texto;
        ui::CloseForms("Gastiq");
    }
}

} // namespace

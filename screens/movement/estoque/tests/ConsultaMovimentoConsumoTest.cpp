// The own-consumption search over the real consumption tables: the field,
// criterion and condition (a typed date searched as that day), the items of
// the movement under the cursor, and the entry screen opened for a new or
// a chosen movement, with or without a new search afterwards.
#include "ConsumoTest.h"

#include <screens/movement/estoque/frm_consultaMovimentoConsumo.h>

#include <core/cCondicao.h>
#include <domain/resultados/dtoTelasConsulta.h>

namespace {

class ConsultaMovimentoConsumoTest : public ConsumoTest {
protected:
    using Tela = frm_consultaMovimentoConsumo;

    void SetUp() override {
        ConsumoTest::SetUp();
        Movimento(1, "2024-01-05", 5, "LIMPEZA", "('C1', 2), ('12', 1)");
        Movimento(2, "2024-01-06", 7, "COPA", "('123', 3)");
        Movimento(3, "2024-01-05", 7, "ESCRITORIO", "('12', 4)");
        // Store 4's movement, replicated here: never listed from store 3.
        Db().Exec("INSERT INTO tb_movimentacao_consumo (pk_movimentacaoconsumo, fk_empresa, fk_usuario, "
                  "data_emissao, observacao) VALUES (90, 4, 5, '2024-01-05', 'DA LOJA 4'); INSERT INTO "
                  "tb_item_movimentacaoconsumo (pk_item, fk_movimentacaoconsumo, fk_produto, quantidade) VALUES "
                  "(900, 90, 'C1', 1)");
    }
    std::shared_ptr<Tela> Abre() {
        auto t = ui::New<Tela>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Field and criterion by position, the condition typed, Enter.
    static void Pesquisa(Tela& t, int campo, int criterio, const std::string& condicao) {
        ui::user::ChooseItem(t.cbo_campo, campo);
        ui::user::ChooseItem(t.cbo_criterio, criterio);
        ui::user::Focus(t.txt_condicao);
        t.txt_condicao.SetText("");
        if (!condicao.empty()) ui::user::Type(t.txt_condicao, condicao);
        ui::user::Keystroke(t, ui::vbKeyReturn);
    }
    static std::string Coluna(const ui::Grid& g, const char* chave) {
        std::string r;
        for (int l = g.RowBase(); l < g.RowBase() + g.Rows(); ++l)
            if (g.IsDataRow(l)) r += g.CellText(l, chave) + "|";
        return r;
    }
    // The entry screen as it opens modally: its mode and identifier noted,
    // then closed (after `durante`).
    void EsperaEntrada(std::function<void()> durante = {}) {
        telas->ExpectModal("movimento_consumo", [this, durante](ui::Form& f) {
            auto& e = dynamic_cast<movimento_consumo&>(f);
            abertas.push_back(std::string(e.bolInserir ? "novo " : "ver ") + e.txt_identificador.Text() + "/" +
                              std::to_string(e.DPMovimentacaoConsumo()->Identificador));
            if (durante) durante();
            ui::user::PressKey(e, ui::vbKeyF10);
        });
    }
    std::vector<std::string> abertas;
};

TEST_F(ConsultaMovimentoConsumoTest, OpensEmptyOnTheFirstFieldAndContains) {
    auto t = Abre();
    EXPECT_EQ(t->gradeMovimentacaoConsumo.DataRowCount(), 0);
    EXPECT_EQ(t->gradeProdutos.DataRowCount(), 0);
    EXPECT_EQ(t->cbo_campo.Text(), "Identificador");
    EXPECT_EQ(t->cbo_campo.ListCount(), 3);
    EXPECT_TRUE(t->cbo_campo.DroppedDown());
    EXPECT_EQ(t->ActiveControl(), &t->cbo_campo);
    EXPECT_EQ(t->cbo_criterio.Text(), "contém");
    EXPECT_EQ(t->cbo_criterio.ListCount(), 6);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// What each field and criterion finds; a date typed day/month/year is
// searched as that day; the items of row 1 show after every search that
// finds movements, and a search that finds none empties both grids.
TEST_F(ConsultaMovimentoConsumoTest, SearchesByFieldCriterionAndCondition) {
    auto t = Abre();
    struct Caso {
        int campo, criterio;
        const char* condicao;
        const char* movimentos;
        const char* itens;  // of row 1
    } casos[] = {
        {0, 0, "", "1|2|3|", "C1|12|"},
        {1, 4, "05/01/2024", "1|3|", "C1|12|"},
        {1, 4, "5/1/2024", "1|3|", "C1|12|"},
        {1, 2, "05/01/2024", "2|", "123|"},
        {2, 4, "7", "2|3|", "123|"},
        {0, 4, "123", "", ""},
        {0, 1, "3", "3|", "12|"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.campo) + " " + std::to_string(c.criterio) + " " + c.condicao);
        Pesquisa(*t, c.campo, c.criterio, c.condicao);
        EXPECT_EQ(Coluna(t->gradeMovimentacaoConsumo, "Identificador"), c.movimentos);
        EXPECT_EQ(Coluna(t->gradeProdutos, "Codigo"), c.itens);
    }
    Pesquisa(*t, 1, 4, "05/01/2024");
    ASSERT_TRUE(t->Requisicao()->Condicao);
    EXPECT_NE(t->Requisicao()->Condicao->Sql().find("'2024-01-05'"), std::string::npos)
        << t->Requisicao()->Condicao->Sql();
    EXPECT_EQ(t->gradeMovimentacaoConsumo.CellText(t->gradeMovimentacaoConsumo.RowBase(), "DataEmissao"),
              "05/01/2024");
    EXPECT_EQ(t->gradeMovimentacaoConsumo.CellText(t->gradeMovimentacaoConsumo.RowBase(), "NomeResponsavel"), "MARTA");
    EXPECT_EQ(t->ActiveControl(), &t->gradeMovimentacaoConsumo);
    // Another row selected: its items.
    ui::user::ClickCell(t->gradeMovimentacaoConsumo, t->gradeMovimentacaoConsumo.RowBase() + 1, 1);
    EXPECT_EQ(Coluna(t->gradeProdutos, "Codigo"), "12|");
    EXPECT_EQ(Coluna(t->gradeProdutos, "Quantidade"), "4,0000|");
    // "Limpa Tela" empties the condition and both grids, field and criterion stay.
    ui::user::ClickButton(t->Toolbar1, "Limpa Tela");
    EXPECT_EQ(t->txt_condicao.Text(), "");
    EXPECT_EQ(t->gradeMovimentacaoConsumo.DataRowCount(), 0);
    EXPECT_EQ(t->gradeProdutos.DataRowCount(), 0);
    EXPECT_EQ(t->cbo_campo.Text(), "Data Emissão");
    EXPECT_EQ(t->cbo_criterio.Text(), "igual a");
}

// A date that is no date is not searched as Null: a plain box says why and
// the grids stay empty; the same search with a real date then finds.
TEST_F(ConsultaMovimentoConsumoTest, ADateThatIsNoneIsRefusedWithAPlainBox) {
    auto t = Abre();
    Pesquisa(*t, 0, 0, "");
    ASSERT_EQ(t->gradeMovimentacaoConsumo.DataRowCount(), 3);
    for (const char* texto : {"31/02/2024", "ontem"}) {
        SCOPED_TRACE(texto);
        caixas->ExpectMsgBox(dlg::vbOK);
        Pesquisa(*t, 1, 4, texto);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, std::string("O valor informado para a pesquisa por \"Data Emissão\" não "
                                                        "é uma data: ") +
                                                texto + "\r\n\r\nInforme a data como dd/mm/aaaa.");
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
        EXPECT_EQ(t->gradeMovimentacaoConsumo.DataRowCount(), 0);
        EXPECT_EQ(t->gradeProdutos.DataRowCount(), 0);
        caixas->Clear();
    }
    Pesquisa(*t, 1, 4, "06/01/2024");
    EXPECT_EQ(Coluna(t->gradeMovimentacaoConsumo, "Identificador"), "2|");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// "Novo" and "Visualizar" search again when the entry screen closes, F2 and
// F3 do not; a double click opens the row's movement; "Visualizar" without
// a row does nothing.
TEST_F(ConsultaMovimentoConsumoTest, OpeningTheEntryScreen) {
    auto t = Abre();
    ui::user::ClickButton(t->Toolbar1, "Visualizar");  // no row: nothing opens
    EXPECT_TRUE(abertas.empty());

    auto grava = [this](int chave) { return [this, chave] { Movimento(chave, "2024-02-01", 5, "NOVO", ""); }; };
    EsperaEntrada(grava(4));
    ui::user::ClickButton(t->Toolbar1, "Novo");
    EXPECT_EQ(Coluna(t->gradeMovimentacaoConsumo, "Identificador"), "1|2|3|4|");

    EsperaEntrada(grava(5));
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Coluna(t->gradeMovimentacaoConsumo, "Identificador"), "1|2|3|4|");

    auto& g = t->gradeMovimentacaoConsumo;
    ui::user::ClickCell(g, g.RowBase() + 1, 1);
    EsperaEntrada(grava(6));
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(Coluna(g, "Identificador"), "1|2|3|4|");

    ui::user::ClickCell(g, g.RowBase() + 2, 1);
    EsperaEntrada(grava(7));
    ui::user::ClickButton(t->Toolbar1, "Visualizar");
    EXPECT_EQ(Coluna(g, "Identificador"), "1|2|3|4|5|6|7|");

    ui::user::ClickCell(g, g.RowBase() + 3, 1);
    EsperaEntrada(grava(8));
    ui::user::DoubleClickCell(g, g.RowBase() + 3, 1);
    EXPECT_EQ(Coluna(g, "Identificador"), "1|2|3|4|5|6|7|8|");
    EXPECT_EQ(t->ActiveControl(), &t->txt_condicao);

    EXPECT_EQ(abertas, (std::vector<std::string>{"novo /0", "novo /0", "ver 2/2", "ver 3/3", "ver 4/4"}));
}

TEST_F(ConsultaMovimentoConsumoTest, EscInTheFieldListCloses) {
    auto t = Abre();
    ui::user::Focus(t->cbo_criterio);
    ui::user::PressKey(*t, ui::vbKeyEscape);
    EXPECT_EQ(t->ActiveControl(), &t->cbo_campo);
    ui::user::PressKey(*t, ui::vbKeyEscape);
    EXPECT_FALSE(t->IsLoaded());
}

}  // namespace

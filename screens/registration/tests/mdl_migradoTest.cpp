// The shared grid procedures of the check-icon grids, the code filter of the
// listing screens (a structured condition run against the real city table)
// and the shortcut help box the lookups open from "Ajuda".
#include "TelasCadastroTest.h"

#include <core/cCondicao.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <screens/registration/consulta_planocontas.h>
#include <screens/registration/frm_help.h>
#include <screens/registration/mdl_migrado.h>

#include <ui/Controls.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>
#include <vector>

namespace {

class mdl_migradoTest : public TelasCadastroTest {};

// A listing screen's code filter and a marking grid.
class tela_listagem : public ui::Form {
public:
    tela_listagem() : Form("tela_listagem", "Fenrow") {
        optIntervalo.SetCaption(" Inicial e Final");
        optSelecao.SetCaption("Por Seleção");
        optOmitir.SetCaption("Omitir");
        optSuite.SetLibrary(ui::ControlLibrary::Suite);
        for (const char* chave : {"CHECK", "UNCHECK", "CHECKHEADER"}) imgGrid.Add(chave);
        grade.SetEditable(true);
        grade.RequestEdit = [this](int linha, int coluna, bool& Cancel) {
            mdl_migrado::EditaMarcacaoCheckBoxnaGrid(grade, coluna, Cancel, linha, grade.ColBase(), imgGrid);
        };
    }
    ui::ListBox lstLista{this, "lstLista"};
    ui::OptionButton optIntervalo{this, "optIntervalo"};
    ui::OptionButton optSelecao{this, "optSelecao"};
    ui::OptionButton optOmitir{this, "optOmitir"};
    ui::OptionButton optSuite{this, "optSuite"};
    ui::ImageList imgGrid{this, "imgGrid"};
    ui::Grid grade{this, "grade", ui::GridFamily::List};
};

TEST_F(mdl_migradoTest, CheckIconsMarkRowsAndRefuseTextEdits) {
    auto t = ui::New<tela_listagem>();
    t->Show();
    auto& g = t->grade;
    EXPECT_EQ(mdl_migrado::ObterIndiceIcone("CHECK", t->imgGrid), 0);
    EXPECT_EQ(mdl_migrado::ObterIndiceIcone("UNCHECK", t->imgGrid), 1);
    const int check = 0, uncheck = 1;

    const int marca = g.AddColumn("Complete", "", 20, ui::Alignment::Left, ui::ColumnKind::Icon);
    std::vector<int> textos;
    for (const char* chave : {"Codigo", "Descricao", "Grupo", "Marca", "Preco"}) textos.push_back(g.AddColumn(chave, chave));
    g.SetFont("Tahoma", 9, false);
    const int linha = g.AddRow();
    g.SetCellIcon(linha, marca, uncheck);
    g.SetCellText(linha, textos[0], "12");

    // Marked: columns 2 to 5 in black in the grid's font; column 6 untouched.
    mdl_migrado::AlternarSelecionar(linha, g, t->imgGrid);
    EXPECT_EQ(g.CellIcon(linha, marca), check);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.CellForeColor(linha, textos[i]), ui::vbBlack);
        EXPECT_EQ(g.CellFontName(linha, textos[i]), "Tahoma");
    }
    EXPECT_EQ(g.CellForeColor(linha, textos[4]), -1);
    // Unmarked: back to the grid's own font and the window-text colour.
    mdl_migrado::AlternarSelecionar(linha, g, t->imgGrid);
    EXPECT_EQ(g.CellIcon(linha, marca), uncheck);
    EXPECT_EQ(g.CellForeColor(linha, textos[0]), ui::vbWindowText);
    EXPECT_EQ(g.CellFontName(linha, textos[0]), "");

    // A click on the icon column keyed "Complete" flips the mark and is no
    // text edit; a click on a text column edits as usual.
    ui::user::ClickCell(g, linha, marca);
    EXPECT_EQ(g.CellIcon(linha, marca), check);
    EXPECT_TRUE(g.Redraw());
    ui::user::ClickCell(g, linha, marca);
    EXPECT_EQ(g.CellIcon(linha, marca), uncheck);
    EXPECT_TRUE(ui::user::EditCell(g, linha, textos[1], "ALFA"));
    EXPECT_EQ(g.CellText(linha, textos[1]), "ALFA");
    // No row: refused as text, and nothing flips.
    bool cancela = false;
    mdl_migrado::EditaMarcacaoCheckBoxnaGrid(g, marca, cancela, 0, marca, t->imgGrid);
    EXPECT_TRUE(cancela);
    EXPECT_EQ(g.CellIcon(linha, marca), uncheck);
    // An icon column under another key is refused as text without a flip.
    g.SetColumnKey(marca, "Sel");
    cancela = false;
    mdl_migrado::EditaMarcacaoCheckBoxnaGrid(g, marca, cancela, linha, marca, t->imgGrid);
    EXPECT_TRUE(cancela);
    EXPECT_EQ(g.CellIcon(linha, marca), uncheck);
    t->Unload();
}

TEST_F(mdl_migradoTest, ListingFilterIsAConditionOnTheColumn) {
    Db().Exec("DELETE FROM cadastro_cidades; INSERT INTO cadastro_cidades (codigo, cidade, estado, inativo) VALUES "
              "(10, 'A', 'SP', 0), (12, 'B', 'SP', 0), (20, 'C', 'SP', 0), (30, 'D', 'SP', 0), (40, 'E', 'SP', 0)");
    auto t = ui::New<tela_listagem>();
    t->Show();
    auto cidades = [&](const std::shared_ptr<cCondicao>& c) {
        if (!c) return std::string("<nenhuma>");
        const std::string onde = c->Vazia() ? "" : " WHERE " + c->Sql();
        return Linhas("SELECT codigo FROM cadastro_cidades" + onde + " ORDER BY codigo");
    };
    auto filtro = [&] {
        return mdl_migrado::BuscaListagens("lstLista", "optIntervalo", "optSelecao", "optOmitir", *t, "codigo");
    };

    EXPECT_EQ(cidades(filtro()), "10|12|20|30|40");  // an empty list: no condition
    t->lstLista.AddItem("12 - ALFA");
    t->lstLista.AddItem(" 30 -BETA - LTDA");
    struct Caso {
        ui::OptionButton* opcao;
        const char* codigos;
    };
    const Caso casos[] = {
        {&t->optIntervalo, "12|20|30"},
        {&t->optSelecao, "12|30"},
        {&t->optOmitir, "10|20|40"},
        {nullptr, "10|12|20|30|40"},  // none on: every code from '0'
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigos);
        for (ui::OptionButton* o : {&t->optIntervalo, &t->optSelecao, &t->optOmitir}) o->SetValue(o == c.opcao);
        EXPECT_EQ(cidades(filtro()), c.codigos);
    }

    // A code holding a quote stays one literal: nothing is chosen by it.
    t->lstLista.Clear();
    t->lstLista.AddItem("1' OR '1'='1 - X");
    t->optSelecao.SetValue(true);
    auto c = filtro();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Sql(), "codigo = '1'' OR ''1''=''1'");
    EXPECT_EQ(Valor("SELECT count(*) FROM cadastro_cidades WHERE codigo::text = '1'' OR ''1''=''1'"), "0");

    // A control that is not on the form, or the suite's option button, is
    // reported and gives no condition: nothing is listed.
    caixas->ExpectInputBox("");
    EXPECT_EQ(cidades(mdl_migrado::BuscaListagens("lstNada", "optIntervalo", "optSelecao", "optOmitir", *t, "codigo")),
              "<nenhuma>");
    EXPECT_NE(caixas->LastBox().prompt.find("mdl_migrado - BuscaListagens"), std::string::npos);
    caixas->ExpectInputBox("");
    EXPECT_EQ(cidades(mdl_migrado::BuscaListagens("lstLista", "optSuite", "optSelecao", "optOmitir", *t, "codigo")),
              "<nenhuma>");
    // A column that is no plain column name is refused the same way.
    caixas->ExpectInputBox("");
    EXPECT_EQ(cidades(mdl_migrado::BuscaListagens("lstLista", "optIntervalo", "optSelecao", "optOmitir", *t,
                                                   "codigo; DELETE FROM cadastro_cidades")),
              "<nenhuma>");
    EXPECT_EQ(Linhas("SELECT count(*) FROM cadastro_cidades"), "5");
    t->Unload();
}

TEST_F(mdl_migradoTest, HelpBoxFromTheLookupsAjuda) {
    auto tela = ui::New<consulta_planocontas>();
    tela->Show(ui::Modality::Modeless);
    telas->ExpectModal<frm_help>("frm_help", [](frm_help& h) {
        EXPECT_EQ(h.lblSubtitulo.Caption(), "Informações Sobre Teclas de Atalho");
        EXPECT_EQ(h.lblTecla.front().Caption(), "F1 - Ajuda");
        EXPECT_EQ(h.lblTecla[7].Caption(), "F8 - Visualisa Relatório");
        EXPECT_EQ(h.lblTecla.back().Caption(), "F10 - Sair");
        EXPECT_FALSE(h.Window().controlBox);
        EXPECT_EQ(h.Command1.Caption(), "&Fechar");
        ui::user::Click(h.Command1);
    });
    ui::user::ClickButton(tela->Toolbar1, "Ajuda");
    EXPECT_TRUE(tela->IsLoaded());  // the lookup stays as it was
    tela->Unload();
}

} // namespace

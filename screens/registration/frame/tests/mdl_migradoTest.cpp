// The shared grid procedures of the check-icon grids, the code filter of the
// listing screens (a structured condition run against the real city table)
// and the shortcut help box the lookups open from "Ajuda".
#include <screens/registration/tests/TelasCadastroTest.h>

#include <core/cCondicao.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <screens/registration/consultas/consulta_planocontas.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Strings.h>
#include <ui/Controls.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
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
        {nullptr, "10|12|20|30|40"},  // none on ("Geral"): no condition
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

// A row with no value in the filtered column (a product with no group, read
// by a left join) is in no omitted entry: "Omitir" keeps it, "Geral" lists
// every row whatever the list holds; a range or a selection names values,
// so it leaves it out.
TEST_F(mdl_migradoTest, ListingFilterOverAColumnWithNoValue) {
    Db().Exec("DROP TABLE IF EXISTS tmp_listagem; CREATE TABLE tmp_listagem (codigo integer, grupo varchar(6)); "
              "INSERT INTO tmp_listagem VALUES (1, '01'), (2, '02'), (3, NULL), (4, '03')");
    auto linhas = [&](const std::shared_ptr<cCondicao>& c) {
        if (!c) return std::string("<nenhuma>");
        return Linhas("SELECT codigo FROM tmp_listagem" + (c->Vazia() ? std::string() : " WHERE " + c->Sql()) +
                      " ORDER BY codigo");
    };
    struct Caso {
        bool intervalo, selecao, omitir;
        std::vector<std::string> valores;
        const char* codigos;
    };
    const Caso casos[] = {
        {false, false, true, {"02"}, "1|3|4"},
        {false, false, true, {"01", "03"}, "2|3"},
        {false, false, false, {"01", "03"}, "1|2|3|4"},  // "Geral" with entries left in the list
        {false, true, false, {"01", "03"}, "1|4"},
        {true, false, false, {"01", "02"}, "1|2"},
        {false, false, true, {}, "1|2|3|4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigos);
        const auto condicao = mdl_migrado::CondicaoListagem(c.valores, c.intervalo, c.selecao, c.omitir, "grupo");
        EXPECT_EQ(linhas(condicao), c.codigos);
        // A statement's own term beside it holds over the whole filter.
        if (condicao && !condicao->Vazia())
            EXPECT_EQ(Linhas("SELECT codigo FROM tmp_listagem WHERE FALSE AND " + condicao->Sql()), "");
    }
    Db().Exec("DROP TABLE tmp_listagem");
}

// The condition of a listing filter written as the listing screens always
// wrote it: "codigo  BETWEEN '12' and '30'", "codigo IN ('12','30')",
// "codigo NOT IN (...)" (now with "OR codigo IS NULL"), each code with its
// quotes doubled; "Geral" is no condition.
std::string ComoNaListagem(const std::shared_ptr<cCondicao>& c) {
    if (!c) return "<nenhuma>";
    auto literal = [](const std::string& v) { return "'" + rt::Replace(v, "'", "''") + "'"; };
    // The comparisons of the condition, in order, however its parts nest.
    std::vector<const cCondicao*> comparacoes;
    bool nulo = false;
    std::function<void(const cCondicao&)> junta = [&](const cCondicao& e) {
        if (e.Forma() == cCondicao::Tipo::Comparacao && e.Op() == cCondicao::Operador::Nulo) nulo = true;
        else if (e.Forma() == cCondicao::Tipo::Comparacao) comparacoes.push_back(&e);
        for (const auto& p : e.Partes()) junta(*p);
    };
    junta(*c);
    if (c->Vazia() || comparacoes.empty()) return "";
    auto lista = [&](const cCondicao&) {
        std::string codigos;
        for (const cCondicao* p : comparacoes) codigos += (codigos.empty() ? "" : ",") + literal(p->Valor());
        return codigos;
    };
    const cCondicao* uma = comparacoes.front();
    switch (uma->Op()) {
    case cCondicao::Operador::Entre:
        return uma->Coluna() + "  BETWEEN " + literal(uma->Valor()) + " and " + literal(uma->Valor2());
    case cCondicao::Operador::Igual: return uma->Coluna() + " IN (" + lista(*c) + ")";
    case cCondicao::Operador::Diferente:
        return uma->Coluna() + " NOT IN (" + lista(*c) + ")" + (nulo ? " OR " + uma->Coluna() + " IS NULL" : "");
    case cCondicao::Operador::MaiorOuIgual: return uma->Coluna() + " >= " + literal(uma->Valor());
    default: return "?";
    }
}

// A report screen's listing filter: the suite's option buttons and combo.
class tela_listagem_relatorio : public ui::Form {
public:
    tela_listagem_relatorio() : Form("tela_listagem_relatorio", "Gastiq") {
        for (ui::OptionButton* o : {&optIntervalo, &optSelecao, &optOmitir}) o->SetLibrary(ui::ControlLibrary::Suite);
        cboLogradouro.SetLibrary(ui::ControlLibrary::Suite);
    }
    ui::ListBox lstMarcas{this, "lstMarcas"};
    ui::OptionButton optIntervalo{this, "optIntervalo"};
    ui::OptionButton optSelecao{this, "optSelecao"};
    ui::OptionButton optOmitir{this, "optOmitir"};
    ui::SuiteComboBox cboLogradouro{this, "cboLogradouro"};
    ui::Grid grade{this, "grade", ui::GridFamily::List};
};

TEST_F(mdl_migradoTest, ListingFilterOfTheReportScreensAsTheListingsWroteIt) {
    using mdl_migrado::Biblioteca;
    using mdl_migrado::EntradaLista;
    auto t = ui::New<tela_listagem_relatorio>();
    t->Show();
    auto filtro = [&](EntradaLista modo = EntradaLista::CodigoAntesDoTraco) {
        return ComoNaListagem(mdl_migrado::BuscaListagens("lstMarcas", "optIntervalo", "optSelecao", "optOmitir", *t,
                                                          "codigo", Biblioteca::Relatorios, modo));
    };
    EXPECT_EQ(filtro(), "");  // an empty list: no condition
    t->lstMarcas.AddItem("12 - ALFA");
    t->lstMarcas.AddItem("30 - BETA");
    struct Caso {
        ui::OptionButton* opcao;
        const char* condicao;
    };
    const Caso casos[] = {
        {&t->optIntervalo, "codigo  BETWEEN '12' and '30'"},
        {&t->optSelecao, "codigo IN ('12','30')"},
        {&t->optOmitir, "codigo NOT IN ('12','30') OR codigo IS NULL"},
        {nullptr, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.condicao);
        for (ui::OptionButton* o : {&t->optIntervalo, &t->optSelecao, &t->optOmitir}) o->SetValue(o == c.opcao);
        EXPECT_EQ(filtro(), c.condicao);
    }
    // Brands hold the name alone: the whole entry is the code.
    t->lstMarcas.Clear();
    t->lstMarcas.AddItem("COCA-COLA");
    t->lstMarcas.AddItem("D'ANTONIO");
    t->optSelecao.SetValue(true);
    EXPECT_EQ(filtro(EntradaLista::EntradaInteira), "codigo IN ('COCA-COLA','D''ANTONIO')");
    EXPECT_EQ(filtro(), "codigo IN ('COCA','D''ANTONIO')");
    // The registration screens know only the standard option buttons.
    caixas->ExpectInputBox("");
    EXPECT_EQ(ComoNaListagem(mdl_migrado::BuscaListagens("lstMarcas", "optIntervalo", "optSelecao", "optOmitir", *t,
                                                         "codigo")),
              "<nenhuma>");
    t->Unload();
}

TEST_F(mdl_migradoTest, SuiteComboByTextAndByItemDataPerLibrary) {
    using mdl_migrado::Biblioteca;
    auto t = ui::New<tela_listagem_relatorio>();
    t->Show();
    auto& combo = t->cboLogradouro;
    for (auto [texto, dado] : {std::pair{"AVENIDA", 3}, {"RUA", 7}, {"TRAVESSA", 12}}) combo.AddItem(texto, dado);

    // The report screens show the item as stored; the registration screens
    // select it and leave the text as it was.
    mdl_migrado::SelecionarComboPorTextoUC(combo, "rua", Biblioteca::Relatorios);
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.Text(), "RUA");
    combo.SetListIndex(-1);
    mdl_migrado::SelecionarComboPorTextoUC(combo, "travessa");
    EXPECT_EQ(combo.ListIndex(), 2);
    // No item of that text: the combo stays.
    mdl_migrado::SelecionarComboPorTextoUC(combo, "alameda", Biblioteca::Relatorios);
    EXPECT_EQ(combo.ListIndex(), 2);

    struct Caso {
        const char* texto;
        int32_t indice;
        bool reportado;
    };
    for (Caso c : {Caso{"7", 1, false}, Caso{"12", 2, false}, Caso{"99", 0, false}, Caso{"sete", 0, true}}) {
        SCOPED_TRACE(c.texto);
        if (c.reportado) caixas->ExpectInputBox("");
        EXPECT_EQ(mdl_migrado::ObterIndiceComboPorItemDataUC(combo, c.texto), c.indice);
        if (c.reportado)
            EXPECT_NE(caixas->LastBox().prompt.find("Module 1 - ObterIndiceComboPorItemDataUC"), std::string::npos);
    }
    EXPECT_EQ(mdl_migrado::ObterIndiceComboUC(combo, "ALAMEDA"), 0);

    // Marked codes: a code that is no number stops the walk, reported, with
    // the codes read before it.
    auto& g = t->grade;
    const int codigo = g.AddColumn("Codigo", "Código");
    const int marca = g.AddColumn("Sel", "Sel.");
    for (const char* cod : {"0012", "15", "X9", "20"}) g.SetCellText(g.AddRow(), codigo, cod);
    for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) g.SetCellText(l, marca, "S");
    g.SetSelectedRow(g.RowBase());
    caixas->ExpectInputBox("");
    EXPECT_EQ(mdl_migrado::MarcaCelulasGridPesquisa(g, codigo, true, marca, -2), "('12','15')");
    EXPECT_NE(caixas->LastBox().prompt.find("mdl_migrado - MarcaCelulasGridPesquisa"), std::string::npos);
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

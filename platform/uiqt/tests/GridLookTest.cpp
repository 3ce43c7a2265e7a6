// The grids' look beyond their cells: header pictures instead of Qt's sort
// mark, header and cell alignment apart, the row's preview line, the totals
// line, and rows grouped by a header dropped into the grouping area.
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QTableView>

#include <ui/Controls.h>
#include <ui/Headless.h>
#include <ui/Input.h>

#include "QtTestSupport.h"

namespace uiqt::testing {
namespace {

// Rows and columns of the List grid count from 1, those of the Data grid from 0, and the Qt models
// from 0. Grid row 2, column 1 of grdOutlook is therefore model index (1, 0), and column 2 of
// uGradeCotas is header section 2.
class TitulosForm : public ui::Form {
public:
    TitulosForm() : Form("marcacao_titulos_receber") {
        SetCaption("Títulos a Receber");
        // Setting cancel keeps the cell editor from opening, so a click on an icon column toggles
        // the tick instead. For other columns cancel is left as it came in and a text edit can
        // start.
        grdOutlook.RequestEdit = [this](int row, int col, bool& cancel) {
            if (grdOutlook.ColumnSortType(col) != ui::SortType::Icon) return;
            cancel = true;
            // A cell icon is one less than the key's Index in the image list, while a header image
            // takes Index as it is and 0 there means no picture.
            const int check = ilsIcons.Index("CHECK") - 1, uncheck = ilsIcons.Index("UNCHECK") - 1;
            // Whatever is not CHECK becomes CHECK, so a cell that shows another key is ticked by
            // its first click.
            grdOutlook.SetCellIcon(row, col, grdOutlook.CellIcon(row, col) == check ? uncheck : check);
        };
        grdOutlook.ColumnClick = [this](int col) {
            ui::SortOrder order = grdOutlook.ToggleColumnSort(col);
            // Dropping the old keys first makes the clicked column the sole sort key instead of
            // adding it to those of earlier clicks.
            grdOutlook.ClearSortKeys();
            grdOutlook.AddSortKey(col, order, grdOutlook.ColumnSortType(col));
            // Starts at 2 so that the tick column keeps its CHECKHEADER picture. The loop has to
            // run before the arrow is set, or it would wipe the new arrow as well.
            for (int c = 2; c <= grdOutlook.Cols(); ++c) grdOutlook.SetColumnHeaderImage(c, 0);
            grdOutlook.SetColumnHeaderImage(col, ilsIcons.Index(order == ui::SortOrder::Ascending ? "SETACIMA" : "SETABAIXO"));
            grdOutlook.Sort();
        };
    }
    // Declared before the grids because grdOutlook is given its address: members are destroyed in
    // reverse order, so the list outlives the grid that points to it.
    ui::ImageList ilsIcons{this, "ilsIcons"};
    ui::Grid grdOutlook{this, "grdOutlook", ui::GridFamily::List};
    ui::Grid uGradeCotas{this, "uGradeCotas", ui::GridFamily::Data};

protected:
    void Form_Load() override {
        // As the screens give them: keys without picture files.
        for (const char* chave : {"CHECKHEADER", "CHECK", "UNCHECK", "SETACIMA", "SETABAIXO", "SEMFIGURA"})
            ilsIcons.Add(chave);
        grdOutlook.SetImageList(&ilsIcons);
        grdOutlook.SetFullRowSelect(true);
        grdOutlook.SetEditable(true);
        // The columns number in the order they are added: mark is 1, Titulo 2, Cliente 3, valor 4
        // and body 5. The literal column numbers here and in the tests rely on that order.
        const int mark = grdOutlook.AddColumn("Complete", "", 26, ui::Alignment::Center, ui::ColumnKind::Icon);
        grdOutlook.SetColumnHeaderImage(mark, ilsIcons.Index("CHECKHEADER"));
        grdOutlook.AddColumn("Titulo", "Título", 90);
        grdOutlook.AddColumn("Cliente", "Cliente", 220);
        const int valor = grdOutlook.AddColumn("Valor", "Valor", 100, ui::Alignment::Right, ui::ColumnKind::Number);
        // The cells stay right-aligned from AddColumn; this changes the header alone, and the test
        // reads the two alignments separately.
        grdOutlook.SetColumnHeaderAlignment(valor, ui::Alignment::Left);
        grdOutlook.SetColumnFormat(valor, "##,###,##0.00");
        grdOutlook.AddColumn("body", "", 0);
        // Column 5 has width 0 and supplies the line drawn under the row, so its text shows
        // although the column itself is hidden.
        grdOutlook.SetRowTextColumn(5);
        const char* clientes[] = {"Mercado São João", "Padaria Pão Quente", "Açougue Boi Gordo", "Farmácia Popular"};
        for (int i = 0; i < 4; ++i) {
            // AddRow fills the first three cells; the amount goes in as a number below so that the
            // column's mask formats it and it sorts by value. For i = 3 the row holds 00123,
            // 603.00 and "Vencimento 13/01/2027 · parcela 4 de 4".
            const int r = grdOutlook.AddRow({"", "00" + std::to_string(120 + i), clientes[i]});
            grdOutlook.SetCellIcon(r, mark, ilsIcons.Index("UNCHECK") - 1);
            grdOutlook.SetCellValue(r, valor, rt::Variant(150.75 * (i + 1)));
            grdOutlook.SetCellText(r, 5, "Vencimento " + std::to_string(10 + i) + "/01/2027 · parcela " + std::to_string(i + 1) + " de 4");
        }
        grdOutlook.SetCellEllipsis(3, 3, true);

        // Bars separate the four columns and each definition begins with its caption, so Cota is
        // column 2 and Realizado column 3, as the SetCellValue calls below expect.
        uGradeCotas.SetColumnDefinitions("Sel.;450;5;3;;;5;0;0;-1;-1|Vendedor;2400;4;0;;;4;0;0;-1;-1|"
                                         "Cota;1500;6;1;##,###,##0.00;;4;0;0;-1;-1|Realizado;1500;6;1;##,###,##0.00;;4;0;0;-1;-1");
        uGradeCotas.SetShowTotals(true);
        uGradeCotas.SetAllowColumnResize(false);
        struct Cota {
            const char* who;
            double goal, done;
        };
        // The done amounts add up to 9800.5 + 8450 + 11230.25 = 29480.75, which the test expects
        // as the formatted total of column 3. Changing a value here means changing it there.
        for (Cota c : {Cota{"Ana Souza", 12000, 9800.5}, Cota{"Bruno Lima", 8000, 8450}, Cota{"Carla Dias", 15000, 11230.25}}) {
            const int r = uGradeCotas.AddRow({"False", c.who});
            uGradeCotas.SetCellValue(r, 2, rt::Variant(c.goal));
            uGradeCotas.SetCellValue(r, 3, rt::Variant(c.done));
        }
    }

};

using GridLookTest = QtScreensTest;

// Works for a grid whose widget is a QTableView; the tests call it once the form has been shown.
QTableView& Table(ui::Grid& grid) { return *qobject_cast<QTableView*>(WidgetOf(grid)); }

// Takes the model's row and column, counted from 0. The click goes to the viewport because
// visualRect gives viewport coordinates, and the events are processed so that the grid's handlers
// and the refresh are done before the caller checks anything.
void ClickCell(QTableView& t, int row, int col) {
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, t.visualRect(t.model()->index(row, col)).center());
    TestPlatform().ProcessEvents();
}

TEST_F(GridLookTest, TickColumnWithItsHeaderPicturePreviewLinesAndATotalsLine) {
    auto form = ui::New<TitulosForm>();
    ShowAndWait(*form);
    QTableView& titulos = Table(form->grdOutlook);
    QAbstractItemModel* model = titulos.model();
    // The role's value can carry a vertical flag too, so the mask leaves just the horizontal part
    // to compare.
    EXPECT_EQ(model->headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft) << "the amount's header stays left";
    EXPECT_EQ(model->index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(titulos.isColumnHidden(4)) << "the row-text column is a line under the row, not a column";
    EXPECT_GE(titulos.rowHeight(0), 2 * titulos.fontMetrics().height());

    ClickCell(titulos, 1, 0);  // ticks the second title
    ClickCell(titulos, 1, 2);  // another column: a text edit starts and is left
    // The key goes to whatever has the focus, here the editor that the click on column 2 opened.
    // Escape drops the edit, so the clicks that follow do not meet an open editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    TestPlatform().ProcessEvents();
    const int check = form->ilsIcons.Index("CHECK") - 1;
    // The row began as UNCHECK, so CHECK also shows that the request was asked an odd number of
    // times: a second toggle would have put UNCHECK back.
    EXPECT_EQ(form->grdOutlook.CellIcon(2, 1), check);
    // The ticked and the blank box are drawn, and differ.
    const auto figura = [&](int row) {
        // QIcon has no equality operator, so the icons are rendered at a fixed size and compared
        // as images. An empty icon gives a null image.
        return model->index(row, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    };
    EXPECT_FALSE(figura(1).isNull());
    EXPECT_FALSE(figura(0).isNull());
    EXPECT_NE(figura(1), figura(0));
    form->grdOutlook.SetCellIcon(3, 1, form->ilsIcons.Index("SEMFIGURA") - 1);
    EXPECT_TRUE(model->index(2, 0).data(Qt::DecorationRole).value<QIcon>().isNull()) << "an unknown key draws nothing";
    form->grdOutlook.SetCellIcon(3, 1, form->ilsIcons.Index("UNCHECK") - 1);

    // A header click sorts; the screen's arrow is the header's picture,
    // with no sort mark of Qt's own.
    QHeaderView* header = titulos.horizontalHeader();
    // Section 3 is grid column 4. Pressing 20 pixels inside it keeps clear of the section's edge,
    // where a press would start a resize. The amounts already ascend from 150.75 to 603.00, so
    // this first, ascending sort leaves the rows in place for the checks on row 3 below.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(3) + 20, header->height() / 2));
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->grdOutlook.ColumnHeaderImage(4), form->ilsIcons.Index("SETACIMA"));
    EXPECT_FALSE(header->isSortIndicatorShown());

    // Drawn in the window: the tick and the arrow change the pixels of their
    // cell and header section against a key that draws nothing.
    const auto diferentes = [](const QImage& a, const QImage& b) {
        // Counts the differing pixels over the area both images share; each comparison adds 0 or
        // 1.
        int n = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    const auto celula = [&] {
        // Pending changes are processed before the repaint, so the grab shows the icon just set
        // and not the previous one.
        TestPlatform().ProcessEvents();
        titulos.viewport()->repaint();
        return titulos.viewport()->grab(titulos.visualRect(model->index(2, 0))).toImage();
    };
    const auto secao = [&] {
        TestPlatform().ProcessEvents();
        header->viewport()->repaint();
        return header->viewport()->grab(QRect(header->sectionViewportPosition(3), 0, header->sectionSize(3), header->height())).toImage();
    };
    const int semFigura = form->ilsIcons.Index("SEMFIGURA");
    // The baseline is the same cell with a key that draws nothing. Background and grid lines are
    // then equal in both grabs, and the difference counted comes from the tick.
    form->grdOutlook.SetCellIcon(3, 1, semFigura - 1);
    const QImage semMarca = celula();
    form->grdOutlook.SetCellIcon(3, 1, check);
    EXPECT_GE(diferentes(semMarca, celula()), 12) << "the tick is drawn";
    form->grdOutlook.SetColumnHeaderImage(4, semFigura);
    const QImage semSeta = secao();
    form->grdOutlook.SetColumnHeaderImage(4, form->ilsIcons.Index("SETACIMA"));
    EXPECT_GE(diferentes(semSeta, secao()), 12) << "the arrow is drawn";

    QTableView& cotas = Table(form->uGradeCotas);
    EXPECT_EQ(cotas.horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed) << "columns may not be resized";
    EXPECT_EQ(cotas.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Cota"));
    EXPECT_EQ(form->uGradeCotas.ColumnTotalText(3), "29.480,75");
    QWidget* totals = cotas.findChild<QWidget*>(QStringLiteral("linhaTotais"));
    ASSERT_NE(totals, nullptr);
    EXPECT_TRUE(totals->isVisible());
    EXPECT_GE(totals->geometry().top(), cotas.viewport()->geometry().bottom()) << "under the rows";
    ASSERT_TRUE(SaveFormPicture(*form, BuildFolder() / "screenshots" / "grade_marcacao_totais.png"));
}

// With a preview line under each row, the grid's vertical lines stop at
// the cells' half: the line's text runs across the row uncrossed.
TEST_F(GridLookTest, VerticalLinesDoNotCrossThePreviewLine) {
    auto form = ui::New<TitulosForm>();
    ShowAndWait(*form);
    // A strong colour set on purpose, so that line pixels can be told from text and background by
    // colour alone.
    const ui::Color red = ui::RGB(255, 0, 0);
    form->grdOutlook.SetGridLines(true);
    form->grdOutlook.SetGridLineColor(red);
    TestPlatform().ProcessEvents();
    QTableView& titulos = Table(form->grdOutlook);
    const QImage image = titulos.viewport()->grab().toImage();
    const QRect cell = titulos.visualRect(titulos.model()->index(1, 1));
    auto reddish = [&](int x, int y) {
        // The grab can have more pixels than the widget has units on a scaled display. At a ratio
        // of 2, widget x = 50 is read at image x = 100.
        const QColor c = image.pixelColor(x * image.width() / titulos.viewport()->width(),
                                          y * image.height() / titulos.viewport()->height());
        return c.red() > 200 && c.green() < 80 && c.blue() < 80;
    };
    auto lineAt = [&](int y) {
        // Looks at four neighbouring pixels around the cell's right edge, so the check does not
        // hang on the exact pixel where the line is drawn.
        for (int x = cell.right() - 1; x <= cell.right() + 2; ++x)
            if (reddish(x, y)) return true;
        return false;
    };
    EXPECT_TRUE(lineAt(cell.top() + cell.height() / 4)) << "the line between the cells";
    // The cell's upper half holds its text and the lower half the preview. In a row 40 high the
    // samples are taken 10 and 30 below its top.
    EXPECT_FALSE(lineAt(cell.top() + 3 * cell.height() / 4)) << "no line across the preview";
    bool under = false;
    for (int y = cell.bottom() - 1; y <= cell.bottom() + 2; ++y) under = under || reddish(cell.center().x(), y);
    EXPECT_TRUE(under) << "the line under the row";
}

class AgrupamentoForm : public ui::Form {
public:
    AgrupamentoForm() : Form("analise_compras") { SetCaption("Análise de Compras"); }
    ui::Grid sgdResultado{this, "sgdResultado", ui::GridFamily::List};

protected:
    void Form_Load() override {
        sgdResultado.SetFullRowSelect(true);
        sgdResultado.SetGroupingAreaVisible(true);
        sgdResultado.SetGroupingAreaHint("Arraste o cabeçalho de uma coluna para cá para agrupar por ela");
        sgdResultado.AddColumn("Codigo", "Código", 70);
        sgdResultado.AddColumn("Descricao", "Descrição", 200);
        sgdResultado.AddColumn("Grupo", "Grupo", 110);
        sgdResultado.AddColumn("Marca", "Marca", 90);
        const int qtd = sgdResultado.AddColumn("Qtde", "Qtde", 70, ui::Alignment::Right, ui::ColumnKind::Number);
        struct P {
            const char *code, *name, *group, *brand;
            int qty;
        };
        // The groups come mixed (Bebidas, Limpeza, Limpeza, Bebidas, Bebidas), so grouping has to
        // move rows and not just insert headings.
        for (P p : {P{"101", "Refrigerante 2 L", "Bebidas", "Tupi", 24}, P{"205", "Detergente 500 ml", "Limpeza", "Cori", 60},
                    P{"207", "Sabão em pó 1 kg", "Limpeza", "Tupi", 18}, P{"110", "Suco de uva 1 L", "Bebidas", "Cori", 12},
                    P{"102", "Água mineral 1,5 L", "Bebidas", "Tupi", 48}}) {
            const int r = sgdResultado.AddRow({p.code, p.name, p.group, p.brand});
            sgdResultado.SetCellValue(r, qtd, rt::Variant(p.qty));
        }
    }
};

// Lists a List grid's rows in shown order, as one string per row. Group rows take row numbers of
// their own and are put in brackets, as in "[Grupo: Bebidas]", to tell them from a record's code
// such as "101".
std::vector<std::string> Rows(ui::Grid& grid) {
    std::vector<std::string> out;
    for (int r = 1; r <= grid.DataRowCount(); ++r)
        out.push_back(grid.RowIsGroup(r) ? "[" + grid.GroupRowText(r) + "]" : grid.CellText(r, 1));
    return out;
}

std::vector<std::string> HeadlessGrouping() {
    // Declared before the form so that it is destroyed after it. Both are gone on return, and the
    // caller gets plain strings that do not depend on them.
    ui::HeadlessScreens screens;
    auto form = ui::New<AgrupamentoForm>();
    form->Show();
    ui::user::DragHeaderToGroupingArea(form->sgdResultado, 3);
    ui::user::ClickCell(form->sgdResultado, 1, 2);  // a group row: no record
    return Rows(form->sgdResultado);
}

// A header dropped into the grouping area groups the rows as the headless
// driver's drag does; group rows span the row and are not picked.
TEST_F(GridLookTest, AHeaderDroppedIntoTheGroupingAreaGroupsTheRows) {
    // Taken before the Qt form is created, so the headless screens are gone by the time the real
    // window opens.
    const std::vector<std::string> expected = HeadlessGrouping();
    // Without this, two runs that both failed to group would still agree with each other.
    ASSERT_EQ(expected.front(), "[Grupo: Bebidas]");
    auto form = ui::New<AgrupamentoForm>();
    ShowAndWait(*form);
    QTableView& table = Table(form->sgdResultado);
    ASSERT_TRUE(SaveFormPicture(*form, BuildFolder() / "screenshots" / "grade_area_agrupamento.png"));
    QWidget* area = table.findChild<QWidget*>(QStringLiteral("areaAgrupamento"));
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(area->isVisible());
    QHeaderView* header = table.horizontalHeader();
    const QPoint press(header->sectionViewportPosition(2) + 10, header->height() / 2);
    // The release is sent to the header that took the press, so the drop point is converted into
    // the header viewport's coordinates. It lies outside that viewport, over the grouping area.
    const QPoint drop = header->viewport()->mapFromGlobal(area->mapToGlobal(area->rect().center()));
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, press);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, drop);
    TestPlatform().ProcessEvents();
    // Repeats the headless driver's click on the first group row: model index (0, 1) is grid row
    // 1, column 2.
    ClickCell(table, 0, 1);
    EXPECT_EQ(Rows(form->sgdResultado), expected);
    // Rows count from 1 in this grid, so 0 means that no row is selected.
    EXPECT_EQ(form->sgdResultado.SelectedRow(), 0) << "a group row is no record";
    // The span equals the form's five columns, so the group's text has the whole row to itself.
    EXPECT_EQ(table.columnSpan(0, 0), 5);
    EXPECT_EQ(table.model()->index(0, 0).data().toString(), QStringLiteral("Grupo: Bebidas"));
    EXPECT_FALSE(table.model()->flags(table.model()->index(0, 1)) & Qt::ItemIsSelectable);
    form->sgdResultado.GroupBy(4);
    TestPlatform().ProcessEvents();
    ClickCell(table, 2, 1);
    EXPECT_GE(table.horizontalHeader()->y(), area->geometry().bottom()) << "the area stays above the header";
    ASSERT_TRUE(SaveFormPicture(*form, BuildFolder() / "screenshots" / "grade_agrupada.png"));
}

} // namespace
} // namespace uiqt::testing

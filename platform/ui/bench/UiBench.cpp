// Lookup screens fill grids of many thousand rows; screens carry up to a
// couple of hundred controls. Figures only: nothing here asserts a time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <ui/Controls.h>
#include <ui/Grid.h>
#include <ui/Headless.h>

namespace {

class Lookup : public ui::Form {
public:
    Lookup() : Form("consulta", "Bench") {}
    ui::Grid grid{this, "grid", ui::GridFamily::List};
};

void FillGrid(benchmark::State& state) {
    ui::HeadlessScreens screens;
    auto form = ui::New<Lookup>();
    form->Show();
    const int rows = static_cast<int>(state.range(0));
    // The texts are made ahead of the timed loop, which then measures the grid and not the string
    // building.
    std::vector<std::string> codes(rows), names(rows);
    for (int i = 0; i < rows; ++i) {
        codes[i] = std::to_string(100000 + i);
        names[i] = "PRODUTO DE TESTE NUMERO " + std::to_string(i);
    }
    ui::Grid& g = form->grid;
    for (auto _ : state) {
        // Turned off and on again inside the timed loop, so whatever the final switch costs is
        // part of the figure.
        g.SetRedraw(false);
        // Every pass adds the same eight columns, so those of the pass before have to go first.
        g.ClearColumns();
        g.AddColumn("ID", "", 0);
        g.AddColumn("Codigo", "Código");
        g.AddColumn("Descricao", "Descrição", 300);
        g.AddColumn("Un", "UN");
        g.AddColumn("Marca", "Marca");
        g.AddColumn("Estoque", "Estoque", -1, ui::Alignment::Right, ui::ColumnKind::Number);
        g.AddColumn("Preco", "Preço", -1, ui::Alignment::Right, ui::ColumnKind::Number);
        g.AddColumn("Cadastro", "Cadastro", -1, ui::Alignment::Left, ui::ColumnKind::Date);
        for (int i = 0; i < rows; ++i) {
            int r = g.AddRow();
            // Cells are addressed by the row AddRow() returned, not by i; columns count from 1 in
            // the order added, so 1 is ID and 8 is Cadastro.
            g.SetCellValue(r, 1, rt::Variant(i + 1));
            g.SetCellText(r, 2, codes[i]);
            g.SetCellText(r, 3, names[i]);
            g.SetCellText(r, 4, "UN");
            g.SetCellText(r, 5, "MARCA");
            g.SetCellValue(r, 6, rt::Variant(i * 1.5));
            g.SetCellValue(r, 7, rt::Variant(i * 0.25 + 10));
            // The dates repeat every 365 rows: row 364 of the loop gets 45364 and row 365 starts
            // again at 45000.
            g.SetCellValue(r, 8, rt::Variant(rt::Date(45000.0 + i % 365)));
        }
        g.SetRedraw(true);
        benchmark::DoNotOptimize(g.DataRowCount());
    }
    state.counters["rows"] = rows;
    state.counters["cols"] = g.Cols();
}
BENCHMARK(FillGrid)->Arg(10000)->Unit(benchmark::kMillisecond);

// Times the sort alone, since the rows are filled once before the loop. Argument 0 sorts the codes
// as text, argument 1 the prices as numbers.
void SortGrid(benchmark::State& state) {
    ui::HeadlessScreens screens;
    auto form = ui::New<Lookup>();
    form->Show();
    ui::Grid& g = form->grid;
    g.AddColumn("Codigo", "Código");
    g.AddColumn("Preco", "Preço", -1, ui::Alignment::Right, ui::ColumnKind::Number);
    g.SetRedraw(false);
    for (int i = 0; i < 10000; ++i) {
        int r = g.AddRow();
        // 7919 shares no factor with 10000, so each code from 0 to 9999 comes up once, in
        // scattered order: 0, 7919, 5838 and so on.
        g.SetCellText(r, 1, std::to_string((i * 7919) % 10000));
        // Scattered the same way, from 0.00 to 99.99; row 1 gives 4729 and so 47.29. The largest
        // product, 9999 * 104729 = 1047185271, still fits an int.
        g.SetCellValue(r, 2, rt::Variant(((i * 104729) % 10000) * 0.01));
    }
    g.SetRedraw(true);
    bool up = true;
    for (auto _ : state) {
        g.ClearSortKeys();
        g.AddSortKey(state.range(0) ? 2 : 1, up ? ui::SortOrder::Ascending : ui::SortOrder::Descending,
                     state.range(0) ? ui::SortType::Numeric : ui::SortType::Text);
        g.Sort();
        // Flipping the direction means that, from the second pass on, the rows arrive in the
        // reverse of the order asked for and never already sorted.
        up = !up;
    }
}
BENCHMARK(SortGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A form with 200 controls of the usual kinds, built and loaded.
class Big : public ui::Form {
public:
    Big() : Form("grande", "Bench") {
        for (int i = 0; i < 40; ++i) {
            std::string n = std::to_string(i);
            // The frame goes in first because the four controls after it name it as their
            // container. The vector holds pointers, so its growth does not move the frames those
            // controls refer to.
            frames.push_back(std::make_unique<ui::Frame>(this, "fra" + n));
            labels.push_back(std::make_unique<ui::Label>(this, "lbl" + n, *frames.back()));
            texts.push_back(std::make_unique<ui::TextBox>(this, "txt" + n, *frames.back()));
            masks.push_back(std::make_unique<ui::MaskEdBox>(this, "msk" + n, *frames.back()));
            combos.push_back(std::make_unique<ui::ComboBox>(this, "cbo" + n, *frames.back()));
        }
    }
    // Declared first and so destroyed last, after the controls that sit in the frames.
    std::vector<std::unique_ptr<ui::Frame>> frames;
    std::vector<std::unique_ptr<ui::Label>> labels;
    std::vector<std::unique_ptr<ui::TextBox>> texts;
    std::vector<std::unique_ptr<ui::MaskEdBox>> masks;
    std::vector<std::unique_ptr<ui::ComboBox>> combos;

protected:
    void Form_Load() override {
        for (size_t i = 0; i < texts.size(); ++i) {
            labels[i]->SetCaption("Campo " + std::to_string(i));
            masks[i]->SetMask("##.###-###");
            combos[i]->AddItem("0 - Não");
            combos[i]->AddItem("1 - Sim");
            combos[i]->SetListIndex(0);
        }
    }
};

// Each pass times a form's whole life: construction, load, show, unload and, at the end of the
// pass, destruction.
void BuildForm(benchmark::State& state) {
    ui::HeadlessScreens screens;
    for (auto _ : state) {
        auto form = ui::New<Big>();
        form->Show();
        benchmark::DoNotOptimize(form->Controls().size());
        form->Unload();
    }
    // 40 rounds of five controls in Big's constructor; a change there must be repeated here by
    // hand.
    state.counters["controls"] = 200;
}
BENCHMARK(BuildForm)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

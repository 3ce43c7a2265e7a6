// The rendering's two costs a user feels: a search grid filled with ten
// thousand rows, and the opening of a large screen. Off-screen, each
// iteration ends with the window painted.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>
#include <uiqt/Platform.h>

namespace {

// Times two user-interface workloads through the real Qt widgets with Google Benchmark. main
// creates the one platform, shares it through this pointer and then runs the registered
// benchmarks, which use it to drain pending events. Each benchmark shows a form, processes events
// and forces a synchronous repaint, so painting falls inside the measured time.
uiqt::Platform* g_platform = nullptr;

class Consulta : public ui::Form {
public:
    Consulta() : Form("consulta_movimentos") { SetCaption("Consulta de Movimentos"); }
    ui::Grid grid{this, "sgdMovimentos", ui::GridFamily::Data};

protected:
    void Form_Load() override {
        const char* headers[] = {"Código", "Data", "Documento", "Cliente", "Produto", "Quantidade", "Valor", "Situação"};
        // Gives columns c0 to c7; this count has to stay in step with the headers array and with
        // the eight-cell row FillGrid adds.
        for (int c = 0; c < 8; ++c) grid.AddColumn("c" + std::to_string(c), headers[c], 1200);
    }
};

void FillGrid(benchmark::State& state) {
    auto form = ui::New<Consulta>();
    form->Show();
    g_platform->ProcessEvents();
    QWidget* table = uiqt::WidgetOf(form->grid);
    std::vector<std::string> row(8);
    for (auto _ : state) {
        // Clearing is timed too: the first iteration starts with an empty grid, later ones remove
        // the 10000 rows left by the one before.
        form->grid.RemoveAllRows();
        for (int r = 0; r < 10000; ++r) {
            row[0] = std::to_string(r + 1);
            row[1] = "16/12/2026";
            row[2] = "NF " + std::to_string(100000 + r);
            row[3] = "Cliente São José";
            row[4] = "Produto nº " + std::to_string(r % 500);
            row[5] = std::to_string(r % 17);
            row[6] = "1.234,56";
            row[7] = "Concluído";
            form->grid.AddRow(row);
        }
        g_platform->ProcessEvents();
        table->repaint();
    }
    // Counted in Qt's model rather than in the form's grid, so rows that never reached the widget
    // turn the run into an error.
    const int shown = static_cast<QTableView*>(table)->model()->rowCount();
    if (shown != 10000) state.SkipWithError("a grade não mostra as 10000 linhas");
    state.counters["linhas"] = shown;
    form->Unload();
    g_platform->ProcessEvents();
}
BENCHMARK(FillGrid)->Unit(benchmark::kMillisecond);

class Grande : public ui::Form {
public:
    Grande() : Form("cadastro_grande") {
        SetCaption("Cadastro com 200 controles");
        for (int i = 0; i < 50; ++i) {
            const std::string n = std::to_string(i);
            // This reference into the vector holds only until the next emplace_back on frames,
            // which comes in the next pass.
            auto& frame = frames.emplace_back(std::make_unique<ui::Frame>(this, "fra" + n));
            labels.emplace_back(std::make_unique<ui::Label>(this, "lbl" + n, *frame));
            texts.emplace_back(std::make_unique<ui::TextBox>(this, "txt" + n, *frame));
            checks.emplace_back(std::make_unique<ui::CheckBox>(this, "chk" + n, *frame));
        }
    }
    std::vector<std::unique_ptr<ui::Frame>> frames;
    std::vector<std::unique_ptr<ui::Label>> labels;
    std::vector<std::unique_ptr<ui::TextBox>> texts;
    std::vector<std::unique_ptr<ui::CheckBox>> checks;

protected:
    void Form_Load() override {
        Move(0, 0, 15 * 1280, 15 * 960);
        for (int i = 0; i < 50; ++i) {
            // Five frames to a row: i = 7 gives column 2, row 1, so left is 7600 and top 1400, and
            // the frame lands at 7720, 1520.
            const int left = (i % 5) * 3800, top = (i / 5) * 1400;
            frames[i]->Move(left + 120, top + 120, 3700, 1300);
            frames[i]->SetCaption("Grupo " + std::to_string(i + 1));
            labels[i]->Move(120, 300, 1200, 285);
            labels[i]->SetCaption("Descrição:");
            texts[i]->Move(1350, 270, 2200, 315);
            texts[i]->SetText("Informação nº " + std::to_string(i));
            checks[i]->Move(1350, 700, 2200, 285);
            checks[i]->SetCaption("Ativo");
        }
    }
};

void ShowLargeForm(benchmark::State& state) {
    for (auto _ : state) {
        auto form = ui::New<Grande>();
        form->Show();
        g_platform->ProcessEvents();
        uiqt::WindowOf(*form)->repaint();
        // Unloading and its events stay off the clock, leaving construction, loading, showing and
        // painting measured.
        state.PauseTiming();
        form->Unload();
        g_platform->ProcessEvents();
        state.ResumeTiming();
    }
    state.counters["controles"] = 200;
}
BENCHMARK(ShowLargeForm)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a QT_QPA_PLATFORM already set; it must run before the platform starts Qt.
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    uiqt::Platform platform;
    g_platform = &platform;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs while the platform still exists, since that local is destroyed only when main returns.
    ui::ResetForms();
    return 0;
}

/*
 * Holds a screen busy with its timer running for the length of a call, and draws the progress each
 * tick reports.
 */
#include <screens/movement/ChamadaLonga.h>

#include <utility>

ChamadaLonga::ChamadaLonga(bool& ocupado, ui::Timer& timer, std::function<void()> aoTerminar)
    : ocupado_(ocupado), timer_(timer), aoTerminar_(std::move(aoTerminar)) {
    ocupado_ = true;
    timer_.SetEnabled(true);
    timer_.SetInterval(30);
}

ChamadaLonga::~ChamadaLonga() {
    timer_.SetInterval(0);
    if (aoTerminar_) aoTerminar_();
    ocupado_ = false;
}

void MostraProgresso(int32_t total, int32_t feitos, const std::string& fase, ui::ProgressBar& barra,
                     ui::Label& rotulo, ui::Form& tela) {
    if (total == 0) return;
    // Dividing as double keeps the fraction: 1 of 3 shows 33.33, where whole numbers would give 0.
    barra.SetValue(static_cast<float>(static_cast<double>(feitos) / total * 100.0));
    rotulo.SetCaption(fase);
    tela.Refresh();
}

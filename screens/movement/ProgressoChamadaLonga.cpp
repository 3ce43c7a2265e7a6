/*
 * Runs one blocking call while a timer keeps a progress bar moving. Executa sets the running flag,
 * starts the timer and hands control to the call; each tick then enters PreencheProgressBar, which
 * pulls fresh figures through the reader and paints them. Ticks arrive only if the call lets
 * messages be processed.
 */
#include <screens/movement/ProgressoChamadaLonga.h>

#include <ui/Controls.h>
#include <ui/Form.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace progresso {

namespace {
constexpr int kIntervalo = 30;  // ms between two polls of the controller
}  // namespace

ChamadaLonga::ChamadaLonga(ui::Timer& timer, ui::ProgressBar& barra, ui::Label* texto, Leitura leitura, Valor valor,
                           Exibicao exibicao)
    : timer_(timer), barra_(barra), texto_(texto), leitura_(std::move(leitura)), valor_(valor), exibicao_(exibicao) {
    timer_.Tick = [this] { PreencheProgressBar(); };
}

bool ChamadaLonga::Executa(const std::function<bool()>& chamada, const std::function<void()>& aoTerminar) {
    struct Fim {
        ChamadaLonga& c;
        const std::function<void()>& aoTerminar;
        ~Fim() {
            c.timer_.SetInterval(0);
            c.Mostra(false);
            if (aoTerminar) aoTerminar();
            // Cleared last, so the screen's ending still runs with EmCurso() true.
            c.emCurso_ = false;
        }
    };
    emCurso_ = true;
    Fim fim{*this, aoTerminar};
    timer_.SetEnabled(true);
    timer_.SetInterval(kIntervalo);
    Mostra(true);
    return chamada();
}

void ChamadaLonga::Mostra(bool visivel) {
    if (exibicao_ == Exibicao::Permanente) return;
    barra_.SetVisible(visivel);
    if (texto_) texto_->SetVisible(visivel);
}

float ChamadaLonga::Percentual(int32_t feitos, int32_t total, Valor valor) {
    // Division in double keeps the fraction: 3 of 8 gives 37.5, shown as 38 when rounded.
    const double fracao = static_cast<double>(feitos) / static_cast<double>(total) * 100.0;
    // nearbyint rounds halves to even in the default rounding mode.
    const double mostrado = valor == Valor::Arredondado ? std::nearbyint(fracao) : fracao;
    // More done than planned stays in range: 11 of 10 gives 110 and shows 100.
    return static_cast<float>(std::clamp(mostrado, 0.0, 100.0));
}

void ChamadaLonga::PreencheProgressBar() {
    int32_t total = 0, feitos = 0;
    std::string texto;
    if (leitura_) leitura_(total, feitos, texto);
    // Also keeps Percentual from dividing by zero.
    if (total == 0) return;
    barra_.SetValue(Percentual(feitos, total, valor_));
    if (texto_) texto_->SetCaption(texto);
    barra_.Parent().Refresh();
}

}  // namespace progresso

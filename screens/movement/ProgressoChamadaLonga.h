#pragma once
// A long controller call with its moving bar (the suggestion calculation,
// the stock processing, the inventory generation). The call yields to the
// message loop after each product; while it is inside, the screen's timer
// ticks every 30 ms and asks the controller for its figures, and the bar
// and its text follow. A screen asks EmCurso() before any of its actions
// and refuses them (and its own closing) while the call runs: nothing may
// start a second run or free the screen under it.
//
//     progresso_(tmrProgresso, barra, &lbl_carregando,
//                [this](int32_t& t, int32_t& f, std::string& d) { Controlador().RetornaDadosProgressBar(t, f, d); },
//                progresso::Valor::Arredondado)
//     ...
//     const bool gerado = progresso_.Executa([&] { return Controlador().GerarInventario(dto_); },
//                                            [this] { Frame.SetEnabled(true); });

#include <cstdint>
#include <functional>
#include <string>

namespace ui {
class Label;
class ProgressBar;
class Timer;
}  // namespace ui

namespace progresso {

// The controller's figures of the running phase: total, done, its text.
using Leitura = std::function<void(int32_t& total, int32_t& feitos, std::string& texto)>;

// How done / total x 100 goes into the bar: rounded to a whole number,
// halves to even (1 of 8 shows 12), or as the fraction itself.
enum class Valor { Arredondado, Fracionado };

// The bar and its text shown for the call only (hidden once it is over),
// or left shown as the screen keeps them (the bar at its last position).
enum class Exibicao { DuranteAChamada, Permanente };

class ChamadaLonga {
public:
    // The bar and the label (optional) are the screen's; the timer's Tick
    // becomes this object's.
    ChamadaLonga(ui::Timer& timer, ui::ProgressBar& barra, ui::Label* texto, Leitura leitura, Valor valor,
                 Exibicao exibicao = Exibicao::DuranteAChamada);
    ChamadaLonga(const ChamadaLonga&) = delete;
    ChamadaLonga& operator=(const ChamadaLonga&) = delete;

    // The timer at 30 ms and the bar and text shown; the call; then,
    // whatever the call gave or raised, the interval 0 (no further tick; the
    // timer stays enabled), the bar and text hidden (for the call only), the
    // screen's own ending (aoTerminar), and EmCurso() false again.
    bool Executa(const std::function<bool()>& chamada, const std::function<void()>& aoTerminar = {});
    bool EmCurso() const noexcept { return emCurso_; }

    // One tick: a total of 0 changes nothing; otherwise the bar, the text,
    // and the window drawn at once.
    void PreencheProgressBar();
    // The bar's value for done of total (total above 0), kept in 0..100.
    static float Percentual(int32_t feitos, int32_t total, Valor valor);

private:
    void Mostra(bool visivel);

    ui::Timer& timer_;
    ui::ProgressBar& barra_;
    ui::Label* texto_;
    Leitura leitura_;
    Valor valor_;
    Exibicao exibicao_;
    bool emCurso_ = false;
};

}  // namespace progresso

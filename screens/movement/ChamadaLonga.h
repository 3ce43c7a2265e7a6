#pragma once
// The long controller calls of the movement screens (the suggestion, the
// stock processing) and the progress their 30 ms timer shows while the call
// lets the message loop in:
//
//     ChamadaLonga chamada(processando_, Timer, [this] { lbl_status.SetCaption(""); });
//     ctrl.ProcessaEstoqueNormal(dto);          // the timer ticks in its yields
//
//     Timer.Tick = [this] {                       // each tick
//         ctrl_->RetornaDadosProgressBar(total, feitos, fase);
//         MostraProgresso(total, feitos, fase, barra, lbl_status, *this);
//     };

#include <ui/Controls.h>
#include <ui/Form.h>

#include <cstdint>
#include <functional>
#include <string>

// For its scope: the screen's busy flag set and its timer running every
// 30 ms; on leaving, whatever the outcome, the timer stopped (interval 0),
// the screen's own ending run and the flag cleared.
class ChamadaLonga {
public:
    ChamadaLonga(bool& ocupado, ui::Timer& timer, std::function<void()> aoTerminar);
    ~ChamadaLonga();
    ChamadaLonga(const ChamadaLonga&) = delete;
    ChamadaLonga& operator=(const ChamadaLonga&) = delete;

private:
    bool& ocupado_;
    ui::Timer& timer_;
    std::function<void()> aoTerminar_;
};

// One tick: a total of 0 changes nothing; otherwise the bar takes done ÷
// total × 100 (a single, not rounded), the label the phase, and the screen
// repaints at once.
void MostraProgresso(int32_t total, int32_t feitos, const std::string& fase, ui::ProgressBar& barra,
                     ui::Label& rotulo, ui::Form& tela);

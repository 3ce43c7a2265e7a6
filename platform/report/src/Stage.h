#pragma once
#include <string>
#include <string_view>

#include <rt/Error.h>

namespace rpt {

// Hands a stage's escaping error to the installed reporter.
void ReportStageError(const std::string& origin, const rt::Error& e);

// Runs one stage of a layout; an escaping run-time error is reported with
// the origin "<layout> - <stage>" and the run goes on.
// The stage's name is only put together when it failed: "<section>" and
// "_Format" for a section's stage.
template <class F>
void RunStage(const std::string& layout, std::string_view stage, F&& f, std::string_view suffix = {}) {
    try {
        f();
    } catch (const rt::Error& e) {
        ReportStageError(layout + " - " + std::string(stage) + std::string(suffix), e);
    }
}

} // namespace rpt

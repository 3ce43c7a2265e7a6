#pragma once
#include <string>

#include <rt/Error.h>

namespace rpt {

// Hands a stage's escaping error to the installed reporter.
void ReportStageError(const std::string& origin, const rt::Error& e);

// Runs one stage of a layout; an escaping run-time error is reported with
// the origin "<layout> - <stage>" and the run goes on.
template <class F>
void RunStage(const std::string& layout, const char* stage, F&& f) {
    try {
        f();
    } catch (const rt::Error& e) {
        ReportStageError(layout + " - " + stage, e);
    }
}

} // namespace rpt

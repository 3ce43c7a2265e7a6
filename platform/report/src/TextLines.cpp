/*
 * Counts the lines a text takes and gives the line height, using measuring functions that can be
 * installed at run time. Where none is installed, it falls back to counting line breaks and to a
 * pitch taken from the font size alone.
 */
#include <report/TextLines.h>

#include <algorithm>
#include <mutex>

namespace rpt {
namespace {

std::mutex& MeasureGuard() {
    static std::mutex m;
    return m;
}

LineMeasure& InstalledMeasure() {
    static LineMeasure measure;
    return measure;
}

// A copy, so that the measure runs outside the guard.
LineMeasure CurrentMeasure() {
    std::lock_guard lock(MeasureGuard());
    return InstalledMeasure();
}

} // namespace

// Returns the measure that was installed before, so a caller can put it back later.
LineMeasure SetLineMeasure(LineMeasure measure) {
    std::lock_guard lock(MeasureGuard());
    std::swap(InstalledMeasure(), measure);
    return measure;
}

int WrappedLines(const Font& font, int width, const std::string& text) {
    const LineMeasure measure = CurrentMeasure();
    return measure.lines ? measure.lines(font, width, text) : BrokenLines(text);
}

double LinePitch(const Font& font) {
    const LineMeasure measure = CurrentMeasure();
    return measure.pitch ? measure.pitch(font) : font.Size * 30;
}

int BrokenLines(const std::string& text) {
    if (text.empty()) return 0;
    const int breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    // A closing break ends the last line and opens no new one: "a\nb" and "a\nb\n" both count 2,
    // and "\n" counts 1.
    return text.back() == '\n' ? breaks : breaks + 1;
}

int PrintedLines(const TextBox& box, const std::string& text) {
    return box.MultiLine ? WrappedLines(box.Font, box.Width, text) : BrokenLines(text);
}

} // namespace rpt

#pragma once
// The page view of a print preview (ui::PageView) draws its pages through a
// painter that the rendering of the source registers here: the report
// rendering registers one for report documents. Only the page shown is
// painted, on a painter whose unit is the twip.
#include <functional>

class QPainter;

namespace ui {
class PageSource;
} // namespace ui

namespace uiqt {

// Paints page index (from 0) of the source; returns false when the source
// is not of the kind it draws (the next painter registered is asked).
using PagePainter = std::function<bool(QPainter& painter, const ui::PageSource& source, int index)>;
void RegisterPagePainter(PagePainter painter);

} // namespace uiqt

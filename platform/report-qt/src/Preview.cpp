#include <reportqt/Render.h>

#include <QPainter>

#include <report/TextLines.h>
#include <report/Viewer.h>
#include <uiqt/PageView.h>

#include "Painting.h"

namespace reportqt {

void InstallPreview() {
    static const bool installed = [] {
        uiqt::RegisterPagePainter([](QPainter& painter, const ui::PageSource& source, int index) {
            const auto* pages = dynamic_cast<const rpt::DocumentPages*>(&source);
            if (!pages) return false;
            // One painter per document, so its pictures are decoded once.
            if (!pages->RenderState) pages->RenderState = std::make_shared<PagePainter>(pages->Doc());
            static_cast<PagePainter*>(pages->RenderState.get())->Paint(painter, pages->At(index));
            return true;
        });
        // The layouts size their growing boxes by the lines the painter
        // will print and their pitch, with the faces it draws with.
        rpt::SetLineMeasure({WrappedLines, LinePitch});
        return true;
    }();
    (void)installed;
}

} // namespace reportqt

#include <reportqt/Render.h>

#include <QPainter>
#include <mutex>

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
        // will print, with the faces it draws with.
        rpt::SetLineMeasure([](const rpt::Font& font, int width, const std::string& text) {
            static std::mutex guard;
            static const rpt::Document none;
            static PageLayout layout(none);
            std::lock_guard lock(guard);
            return layout.WrappedLines(font, width, QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        });
        return true;
    }();
    (void)installed;
}

} // namespace reportqt

/*
 * Shows a report's pages in a window with a toolbar for printing, paging and zooming, plus the
 * layout's own tools. Pages reach the preview through DocumentPages, which reads them from the
 * document on demand. The viewer shares ownership of the layout until it unloads, when it lets go
 * of it and calls its Release; code that can run afterwards therefore checks layout_ first.
 */
#include <report/Viewer.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include <dlg/Dialogs.h>
#include <report/Printer.h>
#include <rt/Error.h>

#include "Stage.h"

namespace rpt {

namespace {

constexpr int ZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};
constexpr const char* BuiltIn = "rpt";  // the tag of the built-in tools

Viewer* acting = nullptr;

} // namespace

const rpt::Page& DocumentPages::At(int index) const {
    // Only the last page read is kept, so repeated requests for it cost no file access. The
    // returned reference shows other contents once another index is asked for.
    if (index != index_) {
        doc_.Read(index, page_);
        index_ = index;
    }
    return page_;
}

Viewer::Viewer(std::shared_ptr<Report> layout, Document doc)
    : Form("Visualizador"), layout_(std::move(layout)), pages_(std::make_shared<DocumentPages>(std::move(doc))) {
    SetCaption(layout_->Caption.empty() ? Doc().Title() : layout_->Caption);
    Move(0, 0, 13500, 11000);
    tbFerramentas.Move(0, 0, 13500, 420);
    pvPaginas.Move(0, 420, 13380, 10100);
    // The tag, not the caption, marks a tool as built in, so a layout's tool with the same caption
    // still goes to the layout.
    for (const char* caption : {Print, PreviousPage, NextPage, ZoomOut, ZoomIn}) tbFerramentas.AddButton(caption).SetTag(BuiltIn);
    if (!layout_->Tools().empty()) tbFerramentas.AddSeparator();
    for (const auto& caption : layout_->Tools()) tbFerramentas.AddButton(caption);
    pvPaginas.SetSource(pages_);
    tbFerramentas.ButtonClick = [this](ui::ToolbarButton& tool) { ToolClicked(tool); };
}

void Viewer::Refresh(Document doc) {
    pages_ = std::make_shared<DocumentPages>(std::move(doc));
    if (layout_) {
        SetCaption(layout_->Caption.empty() ? Doc().Title() : layout_->Caption);
        // Adds only captions not yet on the bar, as the window may already carry the layout's
        // tools from before.
        for (const auto& caption : layout_->Tools())
            if (!tbFerramentas.ButtonByCaption(caption)) tbFerramentas.AddButton(caption);
    }
    pvPaginas.SetSource(pages_);
    pvPaginas.SetPage(1);
}

Viewer* Viewer::Acting() noexcept { return acting; }

void Viewer::ToolClicked(ui::ToolbarButton& tool) {
    if (tool.Tag() != BuiltIn) {
        if (!layout_) return;
        std::shared_ptr<Report> layout = layout_;  // the handler may close the window
        // Copied because the handler may change or remove the button while it runs.
        std::string caption = tool.Caption();
        // Marks this viewer as the acting one during the handler and restores the previous one on
        // every way out, so nested clicks unwind in order.
        struct Acts {
            Viewer* outer;
            explicit Acts(Viewer* v) : outer(std::exchange(acting, v)) {}
            ~Acts() { acting = outer; }
        } acts(this);
        RunStage(layout->Name, "ActiveReport_ToolbarClick", [&] { layout->ToolbarClick(caption); });
        return;
    }
    const std::string& caption = tool.Caption();
    if (caption == Print) {
        try {
            rpt::PrintTo(Doc(), layout_ ? layout_->PrinterName : std::string());
        } catch (const rt::Error& e) {
            dlg::MsgBox(e.Description(), dlg::vbCritical, Caption());
        }
    } else if (caption == PreviousPage) {
        if (pvPaginas.Page() > 1) pvPaginas.SetPage(pvPaginas.Page() - 1);
    } else if (caption == NextPage) {
        if (pvPaginas.Page() < pvPaginas.PageCount()) pvPaginas.SetPage(pvPaginas.Page() + 1);
    } else if (caption == ZoomIn) {
        // The first step above the current zoom: 100 goes to 125, and so does 110. At 400 nothing
        // changes.
        auto next = std::upper_bound(std::begin(ZoomSteps), std::end(ZoomSteps), pvPaginas.Zoom());
        if (next != std::end(ZoomSteps)) pvPaginas.SetZoom(*next);
    } else if (caption == ZoomOut) {
        // Finds the first step not below the current zoom and takes the one before it: 100 goes to
        // 75, 110 to 100. At 25 or less nothing changes.
        auto at = std::lower_bound(std::begin(ZoomSteps), std::end(ZoomSteps), pvPaginas.Zoom());
        if (at != std::begin(ZoomSteps)) pvPaginas.SetZoom(*std::prev(at));
    }
}

void Viewer::Form_Unload(int&) {
    if (acting == this) acting = nullptr;
    if (!layout_) return;
    // Moved out first, so layout_ is already empty while Release runs, and the local pointer keeps
    // the layout alive until it returns.
    std::shared_ptr<Report> layout = std::move(layout_);
    layout->Release();
}

std::shared_ptr<Viewer> Show(std::shared_ptr<Report> layout, ui::Modality modality) {
    // The run comes first because the next line gives the layout away.
    Document doc = Run(*layout);
    return Show(std::move(layout), std::move(doc), modality);
}

std::shared_ptr<Viewer> Show(std::shared_ptr<Report> layout, Document doc, ui::Modality modality) {
    // A layout already on show gets its new document in the same window, matched by identity and
    // not by name. That window is shown modeless whatever modality was asked for.
    for (ui::Form* f : ui::OpenForms())
        if (auto* open = dynamic_cast<Viewer*>(f); open && open->Layout() == layout) {
            open->Refresh(std::move(doc));
            open->Show(ui::Modality::Modeless);
            return std::static_pointer_cast<Viewer>(open->SharedFromThis());
        }
    auto viewer = ui::New<Viewer>(std::move(layout), std::move(doc));
    viewer->Show(modality);
    return viewer;
}

void Print(Report& layout) { PrintTo(Run(layout), layout.PrinterName); }

} // namespace rpt

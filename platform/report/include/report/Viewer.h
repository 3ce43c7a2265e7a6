#pragma once
#include <memory>
#include <string>

#include <report/Document.h>
#include <ui/Controls.h>
#include <ui/Form.h>

namespace rpt {

// The pages of a finished document as a page view shows them. The page last
// asked for is kept, so the size and the painting of the page shown read
// the spool once.
class DocumentPages : public ui::PageSource {
public:
    explicit DocumentPages(Document doc) : doc_(std::move(doc)) {}
    const Document& Doc() const noexcept { return doc_; }
    int PageCount() const override { return doc_.PageCount(); }
    int PageWidth(int index) const override { return At(index).Width; }
    int PageHeight(int index) const override { return At(index).Height; }
    // The page at index (from 0), read when it is not the one kept.
    const rpt::Page& At(int index) const;
    // A rendering's own state for this document (the Qt painter's decoded
    // pictures).
    mutable std::shared_ptr<void> RenderState;

private:
    Document doc_;
    mutable rpt::Page page_;
    mutable int index_ = -1;
};

// The preview window of a layout: its caption, the built-in tools (print,
// pages, zoom), then the layout's own tools in the order added, over the
// page view. A click on one of the layout's tools reaches its ToolbarClick
// with the tool's caption; the built-in ones never do. The print tool
// prints on the layout's printer through the printer service, without a
// dialog. Closing the window releases the layout (Terminate). A layout has
// one preview at a time: showing it again refreshes that preview.
class Viewer : public ui::Form {
public:
    Viewer(std::shared_ptr<Report> layout, Document doc);

    // The built-in tools' captions.
    static constexpr const char* Print = "Imprimir";
    static constexpr const char* PreviousPage = "Página anterior";
    static constexpr const char* NextPage = "Próxima página";
    static constexpr const char* ZoomOut = "Diminuir zoom";
    static constexpr const char* ZoomIn = "Aumentar zoom";

    ui::Toolbar tbFerramentas{this, "tbFerramentas"};
    ui::PageView pvPaginas{this, "pvPaginas"};

    const Document& Doc() const noexcept { return pages_->Doc(); }
    // The layout shown, until the window is closed.
    const std::shared_ptr<Report>& Layout() const noexcept { return layout_; }
    // Shows the pages of a new run of its layout, from the first page; a
    // tool the new run added joins the toolbar.
    void Refresh(Document doc);
    // The preview whose layout tool is being handled (ToolbarClick), else
    // nullptr: what that tool acts on.
    static Viewer* Acting() noexcept;

protected:
    void Form_Unload(int& Cancel) override;

private:
    void ToolClicked(ui::ToolbarButton& tool);
    std::shared_ptr<Report> layout_;
    std::shared_ptr<DocumentPages> pages_;
};

// Runs the layout and shows its pages in a preview window. Modal: returns
// when the window is closed (the screen under it is deactivated meanwhile);
// modeless: returns at once, the window open. A layout whose preview is open
// (a shared instance shown again) refreshes that preview with the new run
// and brings it to the front, whatever the modality asked: two windows of
// one layout would show pages its tools no longer describe.
std::shared_ptr<Viewer> Show(std::shared_ptr<Report> layout, ui::Modality modality = ui::Modality::Modeless);
// The same with the pages of a run already made (doc), for a caller that
// looks at the run before it shows it.
std::shared_ptr<Viewer> Show(std::shared_ptr<Report> layout, Document doc,
                             ui::Modality modality = ui::Modality::Modeless);

// Runs the layout and prints it on its printer (PrinterName) without a
// dialog; raises as PrintTo does.
void Print(Report& layout);

} // namespace rpt

#include <reportqt/Render.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <malloc.h>
#include <system_error>

#include <report/Files.h>
#include <rt/Error.h>

#include "Painting.h"

namespace reportqt {

namespace {

QPageLayout LayoutOf(const rpt::Page& page) {
    // Twips are 1/1440 inch; the sheet is given as it lies.
    QPageSize size(QSizeF(page.Width / 1440.0, page.Height / 1440.0), QPageSize::Inch, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// Qt's PDF engine compresses each page through buffers of several
// megabytes, allocated and freed again per page; under the allocator's
// default thresholds every page then grows and trims the heap, which costs
// more than the painting. While a document is written the freed room is
// kept; the defaults come back after it, and the room is handed back.
class KeepFreedRoom {
public:
    KeepFreedRoom() {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
    }
    ~KeepFreedRoom() {
        mallopt(M_MMAP_THRESHOLD, 128 << 10);
        mallopt(M_TRIM_THRESHOLD, 128 << 10);
        malloc_trim(0);
    }
};

// Paints every page on a device at 1440 dpi; newPage is the device's.
template <class Device>
bool PaintAll(Device& device, const rpt::Document& doc) {
    KeepFreedRoom room;
    QPainter painter;
    PagePainter pages(doc);
    rpt::Page page;
    for (int i = 0; i < doc.PageCount(); ++i) {
        doc.Read(i, page);
        device.setPageLayout(LayoutOf(page));
        if (i == 0) {
            if (!painter.begin(&device)) return false;
        } else if (!device.newPage()) {
            return false;
        }
        pages.Paint(painter, page);
    }
    if (!painter.isActive() && !painter.begin(&device)) return false;  // a document with no pages
    return painter.end();
}

PdfHook& PdfHookSet() {
    static PdfHook hook;
    return hook;
}

void Written(const rpt::Document& doc, const std::filesystem::path& file) {
    if (PdfHookSet()) PdfHookSet()(doc, file);
}

} // namespace

PdfHook SetPdfHook(PdfHook hook) {
    PdfHook before = std::move(PdfHookSet());
    PdfHookSet() = std::move(hook);
    return before;
}

std::vector<std::string> TextsCut(const rpt::Document& doc, int page) {
    EnsureApplication();
    PageLayout layout(doc);
    return layout.Cuts(doc.Page(page));
}

std::vector<std::string> TextsCut(const rpt::Document& doc) {
    EnsureApplication();
    PageLayout layout(doc);
    std::vector<std::string> cortes;
    for (int p = 0; p < doc.PageCount(); ++p)
        for (std::string& corte : layout.Cuts(doc.Page(p))) cortes.push_back("página " + std::to_string(p + 1) + ", " + corte);
    return cortes;
}

void WritePdf(const rpt::Document& doc, const std::filesystem::path& file) {
    EnsureApplication();
    rpt::WriteReplacing(file, [&](const std::filesystem::path& temporary) {
        switch (WriteOwnPdf(doc, temporary.string(), doc.Title())) {
        case PdfResult::Written: return true;
        case PdfResult::WriteFailed: return false;
        case PdfResult::FontUnsupported: break;  // Qt's writer embeds any font it can draw
        }
        QPdfWriter writer(QString::fromStdString(temporary.string()));
        writer.setResolution(1440);
        writer.setTitle(QString::fromStdString(doc.Title()));
        writer.setCreator(QStringLiteral("Retaguarda"));
        return PaintAll(writer, doc);
    });
    Written(doc, file);
}

QtPrinterService::QtPrinterService(std::map<std::string, std::filesystem::path> filePrinters)
    : files_(std::move(filePrinters)) {}

void QtPrinterService::Print(const rpt::Document& doc, const std::string& name) {
    EnsureApplication();
    auto file = files_.find(name);
    if (file != files_.end()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file->second.string()));
        printer.setResolution(1440);
        printer.setFullPage(true);
        printer.setDocName(QString::fromStdString(doc.Title()));
        if (!PaintAll(printer, doc)) rt::Raise(482, "Não foi possível imprimir em \"" + name + "\".");
        Written(doc, file->second);
        return;
    }
    // Only a printer the system knows by exactly that name; never the
    // default one in its place. No name is the default printer.
    QPrinterInfo info = name.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(QString::fromStdString(name));
    if (name.empty() && info.isNull()) rt::Raise(482, "Nenhuma impressora está instalada.");
    if (info.isNull() || (!name.empty() && info.printerName() != QString::fromStdString(name))) rpt::RaiseUnknownPrinter(name);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setResolution(1440);
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(doc.Title()));
    if (!PaintAll(printer, doc)) rt::Raise(482, "Não foi possível imprimir em \"" + name + "\".");
}

} // namespace reportqt

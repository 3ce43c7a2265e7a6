/*
 * Holds the one printer service of the process and sends documents to it; with none installed,
 * printing raises the unknown printer error.
 */
#include <report/Printer.h>

#include <rt/Error.h>

namespace rpt {

namespace {
std::shared_ptr<PrinterService>& Installed() {
    static std::shared_ptr<PrinterService> service;
    return service;
}
} // namespace

std::shared_ptr<PrinterService> SetPrinterService(std::shared_ptr<PrinterService> service) {
    std::swap(Installed(), service);
    return service;
}

std::shared_ptr<PrinterService> CurrentPrinterService() { return Installed(); }

void RaiseUnknownPrinter(const std::string& printer) {
    rt::Raise(482, "A impressora \"" + printer + "\" não foi encontrada.");
}

void PrintTo(const Document& doc, const std::string& printer) {
    // This copy of the pointer keeps the service alive while it prints, even if another is
    // installed meanwhile.
    auto service = Installed();
    if (!service) RaiseUnknownPrinter(printer);
    service->Print(doc, printer);
}

} // namespace rpt

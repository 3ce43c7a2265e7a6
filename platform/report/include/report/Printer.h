#pragma once
#include <memory>
#include <string>

#include <report/Document.h>

namespace rpt {

// Prints finished documents to a printer chosen by name, without a dialog.
// The rendering installs one (report_qt's prints through Qt); tests script
// their own.
class PrinterService {
public:
    virtual ~PrinterService() = default;
    // Raises "A impressora \"<nome>\" não foi encontrada." for a name it does
    // not know, and then prints nothing anywhere. An empty name is the
    // system's default printer.
    virtual void Print(const Document& doc, const std::string& printer) = 0;
};

// Returns the service it replaces.
std::shared_ptr<PrinterService> SetPrinterService(std::shared_ptr<PrinterService> service);
std::shared_ptr<PrinterService> CurrentPrinterService();

// Prints the document on the named printer through the installed service;
// raises when there is none or the printer is unknown.
void PrintTo(const Document& doc, const std::string& printer);

// The refusal of a printer name.
[[noreturn]] void RaiseUnknownPrinter(const std::string& printer);

} // namespace rpt

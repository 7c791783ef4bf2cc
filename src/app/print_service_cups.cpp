// The print service over CUPS. Qt PrintSupport lists the printers and turns the painted page into
// a job; Qt does not say whether CUPS took the job, so its last answer on this thread is read
// from CUPS itself once the job has gone.
#include <cups/cups.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <stdexcept>

#include "app/print_service.h"
#include "app/qt_conversions.h"

namespace grabwell {

namespace {

// Whether CUPS answered the last request made on this thread (Qt's included).
bool lastRequestFailed() { return cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE; }
std::string lastFailure() {
    const char* text = cupsLastErrorString();
    return text && *text ? text : ippErrorString(cupsLastError());
}
// The server this program talks to, as CUPS_SERVER or the client configuration names it.
std::string unreachable() {
    return std::string("The print service (") + cupsServer() + ") cannot be reached: " + lastFailure();
}

class CupsPrintService : public PrintService {
public:
    std::vector<std::string> PrinterNames() override {
        std::vector<std::string> names;
        for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(ToStdString(name));
        return names;
    }

    std::string DefaultPrinterName() override {
        const QString name = QPrinterInfo::defaultPrinterName();
        if (!name.isEmpty()) return ToStdString(name);
        if (lastRequestFailed()) throw std::runtime_error(unreachable());
        throw std::runtime_error("There is no default printer");
    }

    void SelectPrinter(const std::string& name) override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(name));
        if (info.isNull()) {
            if (lastRequestFailed()) throw std::runtime_error(unreachable());
            throw std::runtime_error("The printer \"" + name + "\" is not available");
        }
        QPrinter& printer = Printer();
        printer.setPrinterName(info.printerName());
        if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != info.printerName())
            throw std::runtime_error("The printer \"" + name + "\" is not available");
        current_ = name;
    }

    QPrinter& Printer() override {
        // Made at the first use: making it asks CUPS for its default printer.
        if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer_;
    }

    void StartJob() override {}

    void FinishJob() override {
        // CUPS keeps its last answer per thread; on the thread that sent the page the last
        // request is the job's (the printer was found before, so the name Qt sends is known): a
        // failure means the job was refused or the server went while it was sent. CUPS cancels
        // a job it created when the document cannot follow.
        if (lastRequestFailed())
            throw std::runtime_error("The printer \"" + current_ + "\" did not take the job: " + lastFailure());
    }

private:
    std::unique_ptr<QPrinter> printer_;
    std::string current_;
};

}  // namespace

std::unique_ptr<PrintService> CreateCupsPrintService() { return std::make_unique<CupsPrintService>(); }

}  // namespace grabwell

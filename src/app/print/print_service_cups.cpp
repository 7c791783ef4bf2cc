// The print service over CUPS. Qt PrintSupport lists the printers and turns the painted page into
// a job; Qt does not say whether CUPS took the job, so its last answer on this thread is read
// from CUPS itself once the job has gone.
#include <cups/cups.h>
#include <dlfcn.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <stdexcept>

#include "app/base/qt_conversions.h"
#include "app/print/print_service.h"

namespace grabwell {

namespace {

// The CUPS library is the one Qt's print plugin loads when printers are first asked for; it is
// looked up then, not linked, so that a resident program that never prints never loads it and
// the encryption libraries it brings (about 3.5 MB of resident pages).
struct CupsCalls {
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&ippErrorString) errorString = nullptr;
    decltype(&cupsServer) server = nullptr;
};

const CupsCalls* cups() {
    static const CupsCalls calls = [] {
        CupsCalls c;
        void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return c;
        c.lastError = reinterpret_cast<decltype(c.lastError)>(dlsym(library, "cupsLastError"));
        c.lastErrorString = reinterpret_cast<decltype(c.lastErrorString)>(dlsym(library, "cupsLastErrorString"));
        c.errorString = reinterpret_cast<decltype(c.errorString)>(dlsym(library, "ippErrorString"));
        c.server = reinterpret_cast<decltype(c.server)>(dlsym(library, "cupsServer"));
        if (!c.lastError || !c.lastErrorString || !c.errorString || !c.server) return CupsCalls{};
        return c;
    }();
    return calls.lastError ? &calls : nullptr;
}

// Whether CUPS answered the last request made on this thread (Qt's included). Without the
// library no request was made.
bool lastRequestFailed() { return cups() && cups()->lastError() > IPP_STATUS_OK_EVENTS_COMPLETE; }
std::string lastFailure() {
    const char* text = cups()->lastErrorString();
    return text && *text ? text : cups()->errorString(cups()->lastError());
}
// The server this program talks to, as CUPS_SERVER or the client configuration names it.
std::string unreachable() {
    return std::string("The print service (") + cups()->server() + ") cannot be reached: " + lastFailure();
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

#pragma once
// The printers the print command can use, and the printer object it prints on. The object is kept
// for the run, so the choices made in the printer setup dialog stay for later jobs. CUPS through
// Qt PrintSupport stands behind it on a running system; tests put a fake that writes PDF files.
#include <memory>
#include <string>
#include <vector>

class QPrinter;

namespace grabwell {

class PrintService {
public:
    virtual ~PrintService() = default;

    // The service's printer names in its order; none when it has none or cannot be reached.
    virtual std::vector<std::string> PrinterNames() = 0;
    // The system's default printer; an error (std::runtime_error) when there is none.
    virtual std::string DefaultPrinterName() = 0;
    // Makes the named printer the printer object's current printer; an error when the service
    // does not have it.
    virtual void SelectPrinter(const std::string& name) = 0;
    // The printer object.
    virtual QPrinter& Printer() = 0;
    // One job is the printer object painted from the painter's begin to its end: StartJob comes
    // before the begin, FinishJob after the end, on the thread that painted, and is an error when
    // the service did not take the job.
    virtual void StartJob() = 0;
    virtual void FinishJob() = 0;
};

// CUPS, as Qt PrintSupport reaches it (the server CUPS_SERVER names, or the system's).
std::unique_ptr<PrintService> CreateCupsPrintService();

}  // namespace grabwell

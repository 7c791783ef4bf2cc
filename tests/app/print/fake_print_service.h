#pragma once
// A print service for tests: a few named printers, one of them the default, and a printer object
// that writes each job to a PDF file of its own. Jobs can be refused from a given one on.
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "app/print/print_service.h"

namespace grabwell::testing {

class FakePrintService : public PrintService {
public:
    struct Job {
        std::string printer;
        QString file;
        QString documentName;
        QPageLayout page;
        int copyCount = 0;
    };

    std::vector<std::string> printers{"PDF-A", "PDF-B"};
    std::string defaultPrinter = "PDF-B";  // empty: none
    int refuseFromJob = 0;                 // the first job refused, counting from 1 (0: none)
    std::vector<Job> jobs;                 // the jobs taken
    int started = 0;
    std::string current;
    std::function<void()> whileSending;  // runs as a job is taken, on the thread that sends it

    int namesAsked = 0;                    // how often the printer names were asked for
    std::vector<std::string> PrinterNames() override {
        ++namesAsked;
        return printers;
    }
    std::string DefaultPrinterName() override {
        if (defaultPrinter.empty()) throw std::runtime_error("There is no default printer");
        return defaultPrinter;
    }
    void SelectPrinter(const std::string& name) override {
        if (std::find(printers.begin(), printers.end(), name) == printers.end())
            throw std::runtime_error("The printer \"" + name + "\" is not available");
        current = name;
    }
    QPrinter& Printer() override {
        if (!printer_) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer_->setOutputFormat(QPrinter::PdfFormat);
            // A4 without margins: the printable area is the whole sheet.
            printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        }
        return *printer_;
    }
    void StartJob() override {
        ++started;
        Printer().setOutputFileName(folder_.filePath(QStringLiteral("job-%1.pdf").arg(started)));
    }
    void FinishJob() override {
        if (whileSending) whileSending();
        if (refuseFromJob && started >= refuseFromJob) throw std::runtime_error("The printer refused the job");
        jobs.push_back(
            {current, printer_->outputFileName(), printer_->docName(), printer_->pageLayout(), printer_->copyCount()});
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace grabwell::testing

#include "app/grabwell_app.h"

#include <QApplication>

#include "app/command_guard.h"
#include "app/hint_handler.h"
#include "app/info1.h"
#include "app/main1.h"
#include "app/program.h"
#include "app/tray1.h"
#include "platform/registry_file.h"

namespace grabwell {

void PrepareApplication(QApplication& app) {
    app.setApplicationName(QStringLiteral("grabwell"));
    app.setApplicationVersion(QStringLiteral("5.10"));
    app.setDesktopFileName(QStringLiteral("grabwell"));
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/grabwell.svg")));
    app.setQuitOnLastWindowClosed(false);
}

namespace {

std::unique_ptr<RegistryStore> userRegistry() {
    try {
        return std::make_unique<FileRegistryStore>(defaultRegistryFile());
    } catch (const std::exception& e) {
        // No home folder: the settings live for this run only.
        ShowErrorReport(QString::fromUtf8(e.what()));
        return std::make_unique<MemoryRegistryStore>();
    }
}

}  // namespace

GrabwellApp::GrabwellApp(ProgramParts parts) {
    if (!parts.Platform) parts.Platform = CreatePlatform();
    if (!parts.Store) parts.Store = userRegistry();
    program_ = std::make_unique<ProgramState>(std::move(parts.Platform), std::move(parts.Store));
    program_->Printing = parts.Printing ? std::move(parts.Printing) : CreateCupsPrintService();
    hints_ = std::make_unique<HintHandler>();
    hints_->install();
    tray_ = std::make_unique<TTray1>(*program_, parts.Shell);
    main_ = std::make_unique<TMain1>(*program_, *tray_);
    info_ = std::make_unique<TInfo1>();
    program_->Core = std::make_unique<ProgramCore>(*program_, *tray_, *main_, *info_);
    main_->FormCreate();
    program_->Platform->OnHotkey = [p = program_.get()](int id) {
        RunGuarded([p, id] { p->Core->Dispatcher.OnHotkey(id); });
    };
    QObject::connect(tray_.get(), &TTray1::Closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

GrabwellApp::~GrabwellApp() {
    program_->Platform->OnHotkey = nullptr;
    info_.reset();
    main_.reset();
    // The controller's end releases the hotkeys and removes the icon.
    tray_.reset();
}

int GrabwellApp::Run() { return QApplication::exec(); }

}  // namespace grabwell

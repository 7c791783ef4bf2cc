// Grabwell: a resident screen-capture and picture-printing program for the X11 desktop.
#include <QApplication>

#include "app/grabwell_app.h"
#include "platform/single_instance.h"

int main(int argc, char* argv[]) {
    // One copy per user: a second start ends at once, before any window or icon exists.
    grabwell::SingleInstanceLock lock;
    if (lock.acquire() == grabwell::SingleInstanceLock::Result::AlreadyRunning) return 0;

    QApplication app(argc, argv);
    grabwell::PrepareApplication(app);
    grabwell::GrabwellApp grabwell;
    return grabwell.Run();
}

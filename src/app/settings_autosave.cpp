#include "app/settings_autosave.h"

#include <QCoreApplication>
#include <QEvent>

namespace grabwell {

namespace {

// The user's own input; a press counts as well as its release, since the release of a key that
// closed a dialog may go to a window that is not ours.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

}  // namespace

SettingsAutosave::SettingsAutosave(std::chrono::milliseconds quiet, std::function<void()> save, QObject* parent)
    : QObject(parent), debounce_(quiet, std::move(save)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    QCoreApplication::instance()->installEventFilter(this);
}

SettingsAutosave::~SettingsAutosave() { QCoreApplication::instance()->removeEventFilter(this); }

bool SettingsAutosave::Flush() {
    timer_.stop();
    return debounce_.Flush();
}

bool SettingsAutosave::eventFilter(QObject* watched, QEvent* event) {
    if (isUserInput(event->type())) changed();
    return QObject::eventFilter(watched, event);
}

// The timer runs from the first change of a burst; later changes only move the due time, so a
// burst of input costs no timer restarts.
void SettingsAutosave::changed() {
    const auto now = SaveDebounce::Clock::now();
    debounce_.Changed(now);
    if (!timer_.isActive()) timer_.start(debounce_.Remaining(now));
}

void SettingsAutosave::tick() {
    const auto now = SaveDebounce::Clock::now();
    if (!debounce_.Poll(now) && debounce_.Pending()) timer_.start(debounce_.Remaining(now));
}

}  // namespace grabwell

#include "app/save_at_exit.h"

#include <atomic>
#include <cstdlib>

namespace grabwell {

namespace {

std::atomic<SaveAtExit*> armed{nullptr};

void atExit() {
    if (SaveAtExit* hook = armed.exchange(nullptr)) hook->RunAtExit();
}

}  // namespace

SaveAtExit::SaveAtExit(std::function<void()> save) : save_(std::move(save)), thread_(std::this_thread::get_id()) {
    static const bool registered = std::atexit(atExit) == 0;
    if (registered) armed = this;
}

SaveAtExit::~SaveAtExit() {
    SaveAtExit* self = this;
    armed.compare_exchange_strong(self, nullptr);
}

void SaveAtExit::RunAtExit() {
    if (std::this_thread::get_id() == thread_ && save_) save_();
}

}  // namespace grabwell

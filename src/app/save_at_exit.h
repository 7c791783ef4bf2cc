#pragma once
// When the X server goes away, Qt's X11 platform ends the process itself with exit(1), from the
// event loop on the interface thread (a broken connection, or Xlib's I/O error handler). The
// windows and the settings are intact at that moment, and writing the settings file needs no
// display, so an exit-time hook can still write what changed. The hook acts only while this
// object lives (a normal end destroys it first) and only on the thread that made it: an exit()
// from any other thread could meet the interface thread inside the settings, so it writes nothing.
#include <functional>
#include <thread>

namespace grabwell {

class SaveAtExit {
public:
    explicit SaveAtExit(std::function<void()> save);
    ~SaveAtExit();
    SaveAtExit(const SaveAtExit&) = delete;
    SaveAtExit& operator=(const SaveAtExit&) = delete;

    // What the exit-time hook runs; public for tests.
    void RunAtExit();

private:
    std::function<void()> save_;
    std::thread::id thread_;
};

}  // namespace grabwell

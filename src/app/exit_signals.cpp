#include "app/exit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <QSocketNotifier>

namespace grabwell {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
// How long the orderly end may take before the program ends without it.
constexpr unsigned kOrderlyEndSeconds = 10;

// The pipe's ends; -1 while no ExitSignals exists. Only one exists at a time.
int pipeRead = -1, pipeWrite = -1;
volatile std::sig_atomic_t endRequested = 0;

// Only what a signal handler may do: a flag, an alarm, a write, and the default action for a
// second signal.
void onEndSignal(int sig) {
    if (endRequested) {
        std::signal(sig, SIG_DFL);
        ::raise(sig);  // delivered as the handler returns: the program ends at once
        return;
    }
    endRequested = 1;
    // The end runs in the event loop; should the loop be stuck (a library blocked on a bus that
    // the session already took away), SIGALRM's default action ends the program in time instead.
    ::alarm(kOrderlyEndSeconds);
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(pipeWrite, &byte, 1);
    errno = savedErrno;
}

}  // namespace

ExitSignals::ExitSignals(std::function<void()> end, QObject* parent) : QObject(parent), end_(std::move(end)) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("grabwell: no pipe for the end signals");
        return;
    }
    pipeRead = fds[0];
    pipeWrite = fds[1];
    endRequested = 0;
    notifier_ = new QSocketNotifier(pipeRead, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { received(); });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    // A system call the signal interrupts goes on (a save in progress finishes its write).
    action.sa_flags = SA_RESTART;
    for (int sig : kEndSignals) ::sigaction(sig, &action, nullptr);
}

ExitSignals::~ExitSignals() {
    if (pipeRead < 0) return;
    // From here on the signals end the program by their default action.
    for (int sig : kEndSignals) std::signal(sig, SIG_DFL);
    delete notifier_;
    ::close(pipeRead);
    ::close(pipeWrite);
    pipeRead = pipeWrite = -1;
}

void ExitSignals::received() {
    unsigned char bytes[16];
    while (::read(pipeRead, bytes, sizeof bytes) > 0) {}
    if (ended_) return;
    ended_ = true;
    end_();
}

}  // namespace grabwell

#pragma once
// The session ends a program with SIGTERM (at logout), SIGHUP (its terminal gone) or SIGINT (Ctrl+C).
// Each of them ends Grabwell the way its Exit command does, so nothing is lost: the handler only
// writes the signal's number to a pipe, and the end runs in the event loop, where the settings
// and the files can be written safely. A second signal while that end runs ends the program at
// once, by the signal's default action, and so does an end that has not finished in 10 seconds
// (its event loop stuck), by SIGALRM's.
#include <functional>

#include <QObject>

class QSocketNotifier;

namespace grabwell {

class ExitSignals : public QObject {
public:
    // `end` runs once, in the event loop, at the first of the signals.
    explicit ExitSignals(std::function<void()> end, QObject* parent = nullptr);
    ~ExitSignals() override;
    ExitSignals(const ExitSignals&) = delete;
    ExitSignals& operator=(const ExitSignals&) = delete;

private:
    void received();

    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
    bool ended_ = false;
};

}  // namespace grabwell

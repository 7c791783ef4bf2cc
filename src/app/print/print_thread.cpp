#include "app/print/print_thread.h"

#include <QEventLoop>
#include <QThread>
#include <future>
#include <memory>

namespace grabwell {

void RunWhileEventsFlow(const std::function<void()>& work) {
    // The work's end reaches this thread through the task's result, not through QThread::wait:
    // the result orders everything the work did before the caller goes on (the caller then frees
    // what the work read), by the standard's rules rather than by a lock inside Qt, and carries
    // the error the work threw.
    std::packaged_task<void()> task([&work] { work(); });
    std::future<void> ended = task.get_future();
    std::unique_ptr<QThread> thread(QThread::create([&task] { task(); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    // The loop also ends when the program is told to quit; the work is waited for all the same.
    if (!thread->isFinished()) loop.exec();
    thread->wait();
    ended.get();
}

}  // namespace grabwell

#include "app/print/print_thread.h"

#include <QEventLoop>
#include <QThread>
#include <exception>
#include <memory>

namespace grabwell {

void RunWhileEventsFlow(const std::function<void()>& work) {
    std::exception_ptr failure;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    // The loop also ends when the program is told to quit; the work is waited for all the same.
    if (!thread->isFinished()) loop.exec();
    thread->wait();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace grabwell

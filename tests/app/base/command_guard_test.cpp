#include <gtest/gtest.h>

#include <QAction>
#include <stdexcept>

#include "app/base/command_guard.h"

namespace grabwell {
namespace {

TEST(CommandGuard, ReportsTheErrorsTextAndTheProgramGoesOn) {
    QStringList reports;
    SetBoxRecorder([&](BoxKind k, const QString& t) {
        EXPECT_EQ(k, BoxKind::ErrorReport);
        reports << t;
    });
    QAction action;
    int after = 0;
    QObject::connect(&action, &QAction::triggered, Guarded([] { throw std::runtime_error("Disk full"); }));
    QObject::connect(&action, &QAction::triggered, Guarded([&] { ++after; }));
    action.trigger();
    action.trigger();
    EXPECT_EQ(reports, (QStringList{"Disk full", "Disk full"}));
    EXPECT_EQ(after, 2);
    RunGuarded([] { throw 42; });
    EXPECT_EQ(reports.last(), QStringLiteral("Unknown error"));
    SetBoxRecorder(nullptr);
}

}  // namespace
}  // namespace grabwell

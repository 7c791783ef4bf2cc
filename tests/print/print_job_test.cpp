#include "print/print_job.h"

#include <gtest/gtest.h>

namespace grabwell {
namespace {

TEST(PrintJob, DocumentNameNamesTheUser) { EXPECT_EQ(PrintDocumentName("anna"), "Printed from anna"); }

// The option's number is the size in points: "12 Cpi" gives the largest letters.
TEST(PrintJob, FooterPointSize) {
    EXPECT_EQ(FooterPointSize(true, false), 12);
    EXPECT_EQ(FooterPointSize(false, true), 10);
    EXPECT_EQ(FooterPointSize(false, false), 8);
}

}  // namespace
}  // namespace grabwell

#include "cli/help_text.h"

#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/capture_args.h"
#include "cli/render_args.h"

namespace grabwell::cli {
namespace {

// Every option the help names is one that render or capture takes: the text cannot name an
// option the parsers do not know.
TEST(HelpText, NamesOnlyOptionsRenderOrCaptureTakes) {
    const std::string help = HelpText();
    std::set<std::string> named;
    const std::regex option("--[a-z0-9-]+");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it)
        named.insert(it->str());
    named.erase("--help");
    named.erase("--version");
    // All of render's options (ten switches, fourteen with values) and capture's own eight.
    EXPECT_EQ(named.size(), 32u);
    auto known = [](const std::string& o, auto parse) {
        try {
            parse(o);  // enough values for any option; a value out of range is a different complaint
        } catch (const UsageError& e) {
            return std::string(e.what()).find("unknown option") == std::string::npos;
        }
        return true;
    };
    for (const std::string& o : named) {
        const bool render = known(o, [](const std::string& o) {
            parseRenderArgs({"in.bmp", "out.bmp", o, "16", "16"});
        });
        const bool capture = known(o, [](const std::string& o) { parseCaptureArgs({"-", o, "16", "16", "16", "16"}); });
        EXPECT_TRUE(render || capture) << o;
    }
}

TEST(HelpText, InfoOptions) {
    EXPECT_EQ(InfoOptionText("--help"), HelpText());
    EXPECT_EQ(InfoOptionText("--version"), VersionText());
    EXPECT_EQ(InfoOptionText("--helpme"), "");
    EXPECT_EQ(InfoOptionText("render"), "");
}

}  // namespace
}  // namespace grabwell::cli

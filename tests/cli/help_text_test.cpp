#include "cli/help_text.h"

#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/render_args.h"

namespace grabwell::cli {
namespace {

// Every option the help names is one that render takes: the text cannot name an option the
// parser does not know.
TEST(HelpText, NamesOnlyOptionsRenderTakes) {
    const std::string help = HelpText();
    std::set<std::string> named;
    const std::regex option("--[a-z0-9-]+");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it)
        named.insert(it->str());
    named.erase("--help");
    named.erase("--version");
    EXPECT_EQ(named.size(), 24u);  // all of render's options (ten switches, fourteen with values)
    for (const std::string& o : named) {
        // Enough values for any option; a value out of range is a different complaint.
        try {
            parseRenderArgs({"in.bmp", "out.bmp", o, "16", "16"});
        } catch (const UsageError& e) {
            EXPECT_EQ(std::string(e.what()).find("unknown option"), std::string::npos) << o << ": " << e.what();
        }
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

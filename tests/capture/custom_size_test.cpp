#include "capture/custom_size.h"

#include <gtest/gtest.h>

#include <deque>

namespace grabwell {
namespace {

// Answers the questions from a list (nullopt is Cancel) and records what each one showed.
struct ScriptedAsk {
    explicit ScriptedAsk(std::initializer_list<std::optional<std::string>> a) : answers(a) {}
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> shown;  // caption | prompt | text in the field
    AskText ask() {
        return [this](const SizeQuestion& q, const std::string& text) {
            shown.push_back(q.caption + " | " + q.prompt + " | " + text);
            auto answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

constexpr Rect kBounds{0, 0, 1024, 768};

TEST(CustomSize, RefusedAnswersAreAskedAgainShowingWhatWasEntered) {
    ScriptedAsk script({"abc", "10", "200", "100"});
    RectangleMemory memory;
    int w = 64, h = 64;
    EXPECT_TRUE(AskCustomSize(script.ask(), kBounds, memory, w, h));
    EXPECT_EQ(script.shown, (std::vector<std::string>{
                                "Customized Rectangle Width | Enter the Width ( 16 - 1014 ) | 64",
                                "Customized Rectangle Width | Enter the Width ( 16 - 1014 ) | abc",
                                "Customized Rectangle Width | Enter the Width ( 16 - 1014 ) | 10",
                                "Customized Rectangle Height | Enter the Height ( 16 - 758 ) | 64",
                            }));
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    EXPECT_EQ(memory.FixedWidth, 200);
    EXPECT_EQ(memory.FixedHeight, 100);
}

TEST(CustomSize, ACancelledHeightLeavesTheAcceptedWidthInForce) {
    ScriptedAsk script({"300", std::nullopt});
    RectangleMemory memory;
    int w = 64, h = 64;
    EXPECT_FALSE(AskCustomSize(script.ask(), kBounds, memory, w, h));
    EXPECT_EQ(memory.FixedWidth, 300);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(memory.FixedHeight, 32);
    EXPECT_EQ(h, 64);
}

TEST(CustomSize, ACancelledWidthChangesNothing) {
    ScriptedAsk script({"12", std::nullopt});
    RectangleMemory memory;
    int w = 64, h = 64;
    EXPECT_FALSE(AskCustomSize(script.ask(), kBounds, memory, w, h));
    EXPECT_EQ(script.shown.size(), 2u);
    EXPECT_EQ(memory.FixedWidth, 32);
    EXPECT_EQ(w, 64);
}

TEST(CustomSize, AnAnswerIsAnIntegerFromSixteenToTheBound) {
    const SizeQuestion width = WidthQuestion({1920, 0, 3840, 1080});
    EXPECT_EQ(width.prompt, "Enter the Width ( 16 - 3830 )") << "the capture area's right edge";
    struct Case {
        const char* answer;
        std::optional<int> side;
    };
    const Case cases[] = {
        {"16", 16},
        {"3830", 3830},
        {"15", std::nullopt},
        {"3831", std::nullopt},
        {"  200", 200},
        {"+200", 200},
        {"200 ", std::nullopt},
        {"-20", std::nullopt},
        {"", std::nullopt},
        {"2e2", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(AcceptedSide(c.answer, width), c.side) << '"' << c.answer << '"';
}

}  // namespace
}  // namespace grabwell

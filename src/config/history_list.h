#pragma once
// The list of the last pictures loaded, shown as the load button's drop-down menu: thirteen
// entries, a separator and the clear entry. The window shows what this model says.
#include <array>
#include <string>

namespace grabwell {

class HistoryList {
public:
    static constexpr int kEntries = 13;
    // Within a run the positions 0 to 11 are used in turn.
    static constexpr int kPositionsInRun = 12;

    HistoryList() = default;

    // The stored captions (Hist1 … Hist13): HistoryCount becomes the number of non-empty ones.
    void Restore(const std::array<std::string, kEntries>& stored);

    // A file was loaded: it takes the entry at HistoryCount (13 counts as 0), which becomes
    // checked; HistoryCount moves on and wraps to 0 after 12. A name already in the list is
    // added again, not moved.
    void Add(const std::string& path);

    // Every entry empty and hidden, HistoryCount 0, separator and clear entry hidden.
    void Clear();

    const std::string& Caption(int i) const { return captions_[i]; }
    bool Visible(int i) const { return !captions_[i].empty(); }
    // The checked entry, or -1 when none is.
    int Checked() const { return checked_; }
    // The separator N9 and ClearHistory1 are shown together.
    bool ClearVisible() const { return clearVisible_; }
    int HistoryCount() const { return count_; }
    // The captions as the settings store writes them.
    const std::array<std::string, kEntries>& Captions() const { return captions_; }

    friend bool operator==(const HistoryList&, const HistoryList&) = default;

private:
    std::array<std::string, kEntries> captions_;
    int count_ = 0;
    int checked_ = -1;
    bool clearVisible_ = false;
};

}  // namespace grabwell

#include "config/history_list.h"

namespace grabwell {

void HistoryList::Restore(const std::array<std::string, kEntries>& stored) {
    captions_ = stored;
    count_ = 0;
    for (const auto& c : captions_)
        if (!c.empty()) ++count_;
    checked_ = -1;
    clearVisible_ = count_ > 0;
}

void HistoryList::Add(const std::string& path) {
    if (count_ == kEntries) count_ = 0;  // thirteen restored at start
    captions_[count_] = path;
    checked_ = count_;
    ++count_;
    clearVisible_ = true;
    if (count_ > kPositionsInRun - 1) count_ = 0;
}

void HistoryList::Clear() {
    captions_.fill({});
    count_ = 0;
    checked_ = -1;
    clearVisible_ = false;
}

}  // namespace grabwell

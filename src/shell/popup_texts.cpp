#include "shell/popup_texts.h"

namespace grabwell {

std::string SavedPopupText(const std::string& fileName) {
    return "Picture Sucessfully Saved as  " + fileName;
}

std::string PrintedPopupText(const std::string& printer, int copyNumber) {
    return "Picture Sent to " + printer + " Copy Number " + std::to_string(copyNumber);
}

}  // namespace grabwell

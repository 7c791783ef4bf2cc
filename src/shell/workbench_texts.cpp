#include "shell/workbench_texts.h"

namespace grabwell {

std::string PrintButtonHint(const std::string& selectedPrinter) {
    return "Print the Picture to\r\n" + selectedPrinter;
}

std::string EditorButtonHint(const std::string& editor) {
    if (editor.empty()) return "Default BMP Editor";
    const auto slash = editor.find_last_of('/');
    return "Bmp Editor = " + (slash == std::string::npos ? editor : editor.substr(slash + 1));
}

std::string PictureViewHint(bool optionsShown) {
    return std::string(optionsShown ? "点击隐藏选项         " : "点击显示选项         ") +
           "\r\nCtrl + 点击挑选交换颜色         \r\n"
           "Shift + 点击挑选框架颜色         ";
}

Rect FormShowBounds(const Rect& window, std::int32_t desktopWidth, std::int32_t desktopHeight,
                    std::int32_t primaryWidth, std::int32_t primaryHeight) {
    if (window.left > desktopWidth || window.top > desktopHeight || window.width() > desktopWidth ||
        window.height() > desktopHeight)
        return Rect::FromSize(0, 0, primaryWidth, primaryHeight);
    return window;
}

Rect CentreOnScreen(const Rect& window, std::int32_t screenWidth, std::int32_t screenHeight) {
    return Rect::FromSize((screenWidth - window.width()) / 2, (screenHeight - window.height()) / 2, window.width(),
                          window.height());
}

}  // namespace grabwell

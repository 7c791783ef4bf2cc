// The core's texts that the windows show, as keys of the catalogue's context "CoreTexts": lupdate
// reads them here, Translated() looks them up at run time. Texts the core composes with values
// are listed with the values as %1, %2, ... in interface_language.cpp. Only texts in the source
// language (Chinese) are listed; the English ones stand as they are.
#include <QtGlobal>

namespace grabwell {

[[maybe_unused]] const char* const CoreTextKeys[] = {
    // The picture view's hint (PictureViewHint) and the status bar's (kStatusBarHint).
    QT_TRANSLATE_NOOP("CoreTexts",
                      "点击隐藏选项         \r\nCtrl + 点击挑选交换颜色         \r\nShift + 点击挑选框架颜色         "),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "点击显示选项         \r\nCtrl + 点击挑选交换颜色         \r\nShift + 点击挑选框架颜色         "),
    QT_TRANSLATE_NOOP("CoreTexts", "图片大小和系统信息"),
    // The colour counts of the status bar (ColorText).
    QT_TRANSLATE_NOOP("CoreTexts", "2 色    "),
    QT_TRANSLATE_NOOP("CoreTexts", "16 色    "),
    QT_TRANSLATE_NOOP("CoreTexts", "256 色    "),
    QT_TRANSLATE_NOOP("CoreTexts", "32K 色    "),
    QT_TRANSLATE_NOOP("CoreTexts", "64K 色    "),
    QT_TRANSLATE_NOOP("CoreTexts", "16M 色    "),
    QT_TRANSLATE_NOOP("CoreTexts", "64M 色    "),
    // The clean-up command's question and answer (CleanupQuestionText, CleanupDoneText).
    QT_TRANSLATE_NOOP(
        "CoreTexts",
        "清除注册表吗？    \r\n删除旧的 Grabwell 版本项目          \r\n并且重置配置为默认值。            "),
    QT_TRANSLATE_NOOP("CoreTexts", "注册表成功清除！             \r\n\r\n请重新运行 Grabwell！  "),
    // The message popup's caption (kPopupCaption) and the footer text box (kFooterInputCaption,
    // kFooterInputPrompt).
    QT_TRANSLATE_NOOP("CoreTexts", "从 Grabwell 来的信息消息"),
    QT_TRANSLATE_NOOP("CoreTexts", "页脚文本        "),
    QT_TRANSLATE_NOOP("CoreTexts", "输入文本 (最大 80 个字符)   "),
    // The hotkey dialog: each action's label and hint (HotkeyRows), "no key" in the key and
    // modifier lists, the mark of a key another program holds (KeyHeldElsewhereHint).
    QT_TRANSLATE_NOOP("CoreTexts", " 获得桌面"),
    QT_TRANSLATE_NOOP("CoreTexts", "获得整个桌面"),
    QT_TRANSLATE_NOOP("CoreTexts", " 获得桌面 + 保存"),
    QT_TRANSLATE_NOOP("CoreTexts", "获得整个桌面并保存为图片"),
    QT_TRANSLATE_NOOP("CoreTexts", " 复制桌面到剪贴板"),
    QT_TRANSLATE_NOOP("CoreTexts", "获得整个桌面并复制到剪贴板"),
    QT_TRANSLATE_NOOP("CoreTexts", " 获得活动窗口"),
    QT_TRANSLATE_NOOP("CoreTexts", "获得活动窗口"),
    QT_TRANSLATE_NOOP("CoreTexts", " 获得活动窗口 + 保存"),
    QT_TRANSLATE_NOOP("CoreTexts", "获得活动窗口并保存为图片"),
    QT_TRANSLATE_NOOP("CoreTexts", " 复制活动窗口到剪贴板 "),
    QT_TRANSLATE_NOOP("CoreTexts", "复制活动窗口并复制到剪贴板"),
    QT_TRANSLATE_NOOP("CoreTexts", " 获得矩形区域"),
    QT_TRANSLATE_NOOP("CoreTexts", "获得一个桌面的矩形区域"),
    QT_TRANSLATE_NOOP("CoreTexts", " 获得矩形区域 + 保存"),
    QT_TRANSLATE_NOOP("CoreTexts", "获得一个桌面的矩形区域并保存为图片"),
    QT_TRANSLATE_NOOP("CoreTexts", " 复制矩形区域到剪贴板"),
    QT_TRANSLATE_NOOP("CoreTexts", "获得一个桌面的矩形区域并复制到剪贴板"),
    QT_TRANSLATE_NOOP("CoreTexts", " 获得对象"),
    QT_TRANSLATE_NOOP("CoreTexts", "从桌面获得一个对象"),
    QT_TRANSLATE_NOOP("CoreTexts", " 获得对象 + 保存"),
    QT_TRANSLATE_NOOP("CoreTexts", "从桌面获得一个对象并保存为图片"),
    QT_TRANSLATE_NOOP("CoreTexts", " 复制对象到剪贴板"),
    QT_TRANSLATE_NOOP("CoreTexts", "从桌面获得一个对象并复制到剪贴板"),
    QT_TRANSLATE_NOOP("CoreTexts", "无  "),
    QT_TRANSLATE_NOOP("CoreTexts", "此热键已被其他程序占用 ( 请选择另一个 )"),
    // The file dialogs' filter names (LoadFilterText, the formats' load names).
    QT_TRANSLATE_NOOP("CoreTexts", "所有"),
    QT_TRANSLATE_NOOP("CoreTexts", "GIF 图象"),
    QT_TRANSLATE_NOOP("CoreTexts", "JPEG 图象文件"),
    QT_TRANSLATE_NOOP("CoreTexts", "位图"),
    QT_TRANSLATE_NOOP("CoreTexts", "图标"),
    QT_TRANSLATE_NOOP("CoreTexts", "增强图元文件"),
    QT_TRANSLATE_NOOP("CoreTexts", "图元文件"),
    QT_TRANSLATE_NOOP("CoreTexts", "PNG 图象"),
};

}  // namespace grabwell

#include "shell/workbench_texts.h"

#include <gtest/gtest.h>

#include "shell/popup_texts.h"

namespace grabwell {
namespace {

TEST(WorkbenchTexts, Hints) {
    EXPECT_EQ(PrintButtonHint("默认打印机     "), "Print the Picture to\r\n默认打印机     ");
    EXPECT_EQ(EditorButtonHint(""), "Default BMP Editor");
    EXPECT_EQ(EditorButtonHint("/usr/bin/gimp"), "Bmp Editor = gimp");
    EXPECT_EQ(EditorButtonHint("kolourpaint"), "Bmp Editor = kolourpaint");
    EXPECT_EQ(PictureViewHint(),
              "点击隐藏选项         \r\nCtrl + 点击挑选交换颜色         \r\nShift + 点击挑选框架颜色         ");
}

TEST(WorkbenchTexts, FormShowBounds) {
    struct Case { Rect in; bool reset; };
    // Desktop 3840 x 1080 over two monitors, primary 1920 x 1080.
    const Case cases[] = {
        {Rect::FromSize(100, 100, 626, 418), false},
        {Rect::FromSize(3840, 1080, 626, 418), false},   // equal values pass
        {Rect::FromSize(3841, 100, 626, 418), true},     // left beyond the desktop's width
        {Rect::FromSize(100, 1081, 626, 418), true},     // top below its height
        {Rect::FromSize(0, 0, 3840, 1080), false},       // exactly as wide and tall
        {Rect::FromSize(0, 0, 3841, 400), true},
        {Rect::FromSize(0, 0, 400, 1081), true},
        {Rect::FromSize(-500, -20, 626, 418), false},    // off to the left or top is not checked
    };
    for (const auto& c : cases) {
        const Rect out = FormShowBounds(c.in, 3840, 1080, 1920, 1080);
        EXPECT_EQ(out, c.reset ? Rect::FromSize(0, 0, 1920, 1080) : c.in) << c.in.left << "," << c.in.top;
    }
    EXPECT_EQ(CentreOnScreen(Rect::FromSize(0, 0, 626, 418), 1025, 768), Rect::FromSize(199, 175, 626, 418));
}

TEST(PopupTexts, ExactTexts) {
    EXPECT_STREQ(kClipboardPopupText,
                 "Picture Copied to the ClipBoard\r\ruse Paste from any Application\rto get the Picture into it");
    EXPECT_EQ(kClipboardPopupSeconds, 1);
    EXPECT_EQ(SavedPopupText("/tmp/MyPicture1.gif"), "Picture Sucessfully Saved as  /tmp/MyPicture1.gif");
    EXPECT_EQ(kSavedPopupSeconds, 1);
    EXPECT_EQ(PrintedPopupText("TESTPDF", 3), "Picture Sent to TESTPDF Copy Number 3");
    EXPECT_EQ(kPrintedPopupSeconds, 2);
}

}  // namespace
}  // namespace grabwell

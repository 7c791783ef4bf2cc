#pragma once
// Every stored setting as plain data. At run time the workbench's controls and a few program-wide
// variables hold these values; the window fills its controls from this struct after the load and
// gathers them back into it before a save. A field is named after its stored value (the control
// that shows it is in the comment), except the program-wide variables, which keep their own names.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "config/hotkey_table.h"
#include "platform/color.h"

namespace grabwell {

// The registry key below HKEY_CURRENT_USER that holds every setting.
constexpr const char* SettingsKey = "SOFTWARE\\Grabwell\\V5.10";
constexpr int HistoryEntries = 13;
constexpr int MonitorItems = 5;  // Monitor0 (all monitors), Monitor1 .. Monitor4
constexpr std::size_t DefaultFileMaxChars = 127;  // the numbered-saving name stem, in characters

// Positions a scroll bar or up-down control can take; a stored value outside is brought inside,
// as the control itself would do.
struct PositionRange {
    std::int32_t min, max;
    constexpr std::int32_t clamp(std::int32_t v) const { return v < min ? min : v > max ? max : v; }
};
constexpr PositionRange ToneRange{-255, 255};     // ScrollBar1, 2, 3, 5, 6, 7
constexpr PositionRange FrameRange{0, 20};        // ScrollBar4
constexpr PositionRange RotationRange{-180, 180}; // ScrollBar9
constexpr PositionRange ResizeRange{10, 400};     // ScrollBar8
constexpr PositionRange CopiesRange{1, 99};       // UpDown6
constexpr PositionRange PercentPRange{10, 100};   // UpDown5
constexpr PositionRange PercentIRange{10, 400};   // UpDown1

// The workbench window as designed, needed for the defaults of its bounds.
struct WorkbenchDesign {
    std::int32_t screenWidth = 0, screenHeight = 0;  // primary screen
    std::int32_t windowWidth = 0, windowHeight = 0;  // outer size for the designed client area 626 x 418
};

struct SettingsState {
    HotkeyTable Hotkeys = defaultHotkeyTable();

    // Picture options panel.
    std::int32_t Resize = 100;                  // ScrollBar8
    std::int32_t Brightness = 0;                // ScrollBar1
    std::int32_t Contrast = 0;                  // ScrollBar2
    std::int32_t Saturate = 0;                  // ScrollBar3
    std::int32_t Red = 0;                       // ScrollBar6
    std::int32_t Green = 0;                     // ScrollBar7
    std::int32_t Blue = 0;                      // ScrollBar5
    std::int32_t Frame = 0;                     // ScrollBar4
    std::int32_t Rotation = 0;                  // ScrollBar9
    TColor Color1 = clBlack;                    // Panel2, first swap colour
    TColor Color2 = clWhite;                    // Panel3, second swap colour
    TColor Color3 = clBlack;                    // Panel4, frame colour
    bool Grayed = false;                        // CheckBox1
    bool Inversed = false;                      // CheckBox2
    bool Swap = false;                          // CheckBox3
    bool Substitute = false;                    // CheckBox14
    bool Vertically = false;                    // CheckBox4
    bool Horizontally = false;                  // CheckBox15
    bool Emboss = false;                        // CheckBox10
    bool Sharpen = false;                       // CheckBox11
    std::int32_t Colors = 0;                    // ComboBox1 item index, colour depth

    // Workbench window's left, top, outer width and height.
    std::int32_t PosX = 0, PosY = 0, Width = 0, Height = 0;

    // Printer options tab.
    std::int16_t Copies = 1;                    // UpDown6: a 16-bit position
    std::int32_t Aligment = 0;                  // ComboBox3 item index, placement on the page
    bool Proportion = true;                     // CheckBox6
    bool PercentPic = true;                     // RadioButton8 } one group
    bool PercentPage = false;                   // RadioButton6 }
    std::int32_t PercentP = 100;                // UpDown5, percent of the page
    std::int32_t PercentI = 100;                // UpDown1, percent of the picture
    bool Portrait = true;                       // RadioButton1 } one group
    bool Landscape = false;                     // RadioButton2 }
    bool Cpi12 = false;                         // RadioButton3 }
    bool Cpi10 = false;                         // RadioButton4 } one group
    bool Cpi8 = true;                           // RadioButton5 }
    bool FDateTime = true;                      // CheckBox7
    bool FUserInfo = false;                     // CheckBox8
    bool FText = false;                         // CheckBox9

    // Menu check marks.
    bool Sound = true;                          // Sound1
    bool Cursor = false;                        // IncludeCursor1
    bool Client = false;                        // ClientAreaonly1
    bool ClipBoard = false;                     // AutocopytoClipboard1
    bool ClosePrint = true;                     // Closeafterprinting1
    bool Direct = false;                        // DirectPrintNoDialog1 (both menus)
    bool Tray = false;                          // HideIcononSystemTray1: icon hidden
    bool AutoSave = false;                      // StopTimer1 of the tray menu
    std::array<bool, MonitorItems> Monitor = {true, false, false, false, false};  // Monitor0..4
    int NSecondsChecked = 0;                    // delay item checked: 0 NSeconds2 .. 5 NSeconds7
    int ADelayChecked = 2;                      // auto-capture item checked: 0 ADelay1 .. 6 ADelay7

    // The dialogs' initial folders.
    std::string LoadFolder;                     // OpenPictureDialog1
    std::string SaveFolder;                     // SavePictureDialog1

    // Program-wide settings variables.
    bool Transparent = false;
    std::int32_t CustomW = 64, CustomH = 64;
    std::int32_t CaptureDelay = 1000;           // milliseconds
    std::int32_t TimerDelay = 30;               // seconds
    std::string SelectedPrinter = "Default Printer";
    std::string FooterText = "Grabwell Version 5.10";
    std::string DefaultFile = "MyPicture";
    std::string Editor;
    std::string DefaultExt = ".GIF";
    std::string AutoFolder;

    // Load history: captions of history1 .. history13 (an entry is visible exactly when its
    // caption is not empty), the next position, and the visibility of N9 and ClearHistory1.
    std::array<std::string, HistoryEntries> Hist{};
    std::int32_t HistoryCount = 0;
    bool HistoryExtrasVisible = false;

    friend bool operator==(const SettingsState&, const SettingsState&) = default;
};

// The state before anything is read: the designed controls, the variables' first values, the
// hotkey defaults, the window centred, both dialogs starting in the temporary-files folder.
SettingsState designedSettings(const WorkbenchDesign& design, const std::string& tempFolder);

// Radio items of one group: checking one unchecks its siblings; unchecking one leaves them alone.
void setRadio(std::initializer_list<bool*> group, bool& item, bool on);
void setMonitorItem(SettingsState& s, int item, bool on);

}  // namespace grabwell

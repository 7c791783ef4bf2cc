#pragma once
// Every stored setting as plain data. At run time the workbench's controls and a few program-wide
// variables hold these values; the window fills its controls from this struct after the load and
// gathers them back into it before a save. The picture options keep the names the render pipeline
// knows them by; the other fields are named after their stored value (the control that shows it is
// in the comment), except the program-wide variables, which keep their own names. Which stored
// value and which control go with which field: config/stored_controls.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/history_list.h"
#include "config/hotkey_table.h"
#include "render/picture_options.h"

namespace grabwell {

// The registry key below HKEY_CURRENT_USER that holds every setting.
constexpr const char* SettingsKey = "SOFTWARE\\Grabwell\\V5.10";
constexpr int HistoryEntries = HistoryList::kEntries;
constexpr int MonitorItems = 5;  // Monitor0 (all monitors), Monitor1 .. Monitor4
constexpr std::size_t DefaultFileMaxChars = 127;  // the numbered-saving name stem, in characters

// The workbench window as designed, needed for the defaults of its bounds.
struct WorkbenchDesign {
    std::int32_t screenWidth = 0, screenHeight = 0;  // primary screen
    std::int32_t windowWidth = 0, windowHeight = 0;  // outer size for the designed client area 626 x 418
};

struct SettingsState {
    HotkeyTable Hotkeys = defaultHotkeyTable();

    // Picture options panel.
    PictureOptions Picture;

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

    // The load history (Hist1 .. Hist13): the model the history menu shows.
    HistoryList History;

    friend bool operator==(const SettingsState&, const SettingsState&) = default;
};

// The state before anything is read: the designed controls, the variables' first values, the
// hotkey defaults, the window centred, both dialogs starting in the temporary-files folder.
SettingsState designedSettings(const WorkbenchDesign& design, const std::string& tempFolder);

}  // namespace grabwell

#pragma once
// The save-defaults dialog's rules: folder, name stem, extension and transparency for numbered
// saving. Every choice changes the settings at once; the name is taken when the dialog closes.
#include <array>
#include <optional>
#include <string>

#include "config/settings_state.h"

namespace grabwell {

// RadioButton1 .. RadioButton6 and the extension each one stands for.
constexpr std::array<const char*, 6> DefaultExtChoices = {".JPEG", ".JPG", ".BMP", ".WMF", ".EMF", ".GIF"};
constexpr int GifChoice = 5;
constexpr int DefaultFileEditMaxLength = 28;  // what Edit1 lets the user type
constexpr std::size_t AutoFolderMaxChars = 145;

// What the dialog's controls show.
struct SaveDefaultsView {
    std::string folderLabel;          // Label1
    std::string nameEdit;             // Edit1
    std::optional<int> extChoice;     // the radio button switched on; none: left as it was
    bool transparent = false;         // CheckBox1
};

class SaveDefaultsModel {
public:
    SaveDefaultsModel(SettingsState& settings, std::string tempFolder)
        : s_(settings), tempFolder_(std::move(tempFolder)) {}

    // FormActivate: the current settings; the extension matches one radio exactly or none.
    SaveDefaultsView FormActivate() const;
    // A radio button released (0 .. 5).
    void ExtChosen(int choice);
    // CheckBox1 released.
    void TransparentChosen(bool on) { s_.Transparent = on; }
    // The folder browser's answer: nothing when cancelled or without a path. Returns the new
    // folder for Label1 when one was taken.
    std::optional<std::string> FolderChosen(const std::optional<std::string>& path);
    // The defaults button: GIF, not transparent, "MyPicture" in the edit, the temporary folder.
    SaveDefaultsView DefaultsClicked();
    // Every close: the edit's text becomes the name stem, cut to DefaultFileMaxChars characters.
    void FormClose(const std::string& editText);

private:
    SettingsState& s_;
    std::string tempFolder_;
};

std::optional<int> extChoiceFor(const std::string& defaultExt);

}  // namespace grabwell

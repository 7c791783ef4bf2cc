#include "config/save_defaults.h"

#include "base/utf8.h"

namespace grabwell {

std::optional<int> extChoiceFor(const std::string& defaultExt) {
    for (std::size_t i = 0; i < DefaultExtChoices.size(); ++i)
        if (defaultExt == DefaultExtChoices[i]) return int(i);
    return std::nullopt;
}

SaveDefaultsView SaveDefaultsModel::FormActivate() const {
    return SaveDefaultsView{s_.AutoFolder, s_.DefaultFile, extChoiceFor(s_.DefaultExt), s_.Transparent};
}

void SaveDefaultsModel::ExtChosen(int choice) {
    if (choice >= 0 && choice < int(DefaultExtChoices.size())) s_.DefaultExt = DefaultExtChoices[std::size_t(choice)];
}

// The folder is used whole, root "/" included: numbered saving puts one "/" between folder and
// name, and a doubled separator names the same file.
std::optional<std::string> SaveDefaultsModel::FolderChosen(const std::optional<std::string>& path) {
    if (!path || path->empty()) return std::nullopt;
    s_.AutoFolder = firstCharacters(*path, AutoFolderMaxChars);
    return s_.AutoFolder;
}

SaveDefaultsView SaveDefaultsModel::DefaultsClicked() {
    s_.DefaultExt = DefaultExtChoices[GifChoice];
    s_.Transparent = false;
    s_.AutoFolder = tempFolder_;
    return SaveDefaultsView{s_.AutoFolder, "MyPicture", GifChoice, false};
}

void SaveDefaultsModel::FormClose(const std::string& editText) {
    s_.DefaultFile = firstCharacters(editText, DefaultFileMaxChars);
}

}  // namespace grabwell

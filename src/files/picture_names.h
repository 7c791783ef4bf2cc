#pragma once
// The naming rules of saved and loaded pictures: extensions, the name without its extension, the
// folder part, the save dialog's filter texts and the name the save dialog's choice turns into.
// "/" separates folders; every other character, ":" included, belongs to a name.
#include <optional>
#include <string>

namespace grabwell {

// The text from the last "." on, dot included, when that dot comes after the last "/";
// otherwise empty.
std::string ExtensionOf(const std::string& path);

// The file name part (after the last "/") without its extension.
std::string NameWithoutExtension(const std::string& path);

// The folder part, up to and including the last "/"; empty when there is none.
std::string FolderOf(const std::string& path);

// ASCII lower case (file names may hold UTF-8; only A–Z change).
std::string LowerAscii(std::string text);

// The path rebuilt as its folder, its name without extension and its extension in lower case.
std::string WithLowerExtension(const std::string& path);

// Filter entries of the save dialog, by the dialog's 1-based filter index: "All", then the
// formats in the order of PictureFormats().
enum SaveFilterIndex {
    kFilterAll = 1,
    kFilterGif = 2,
    kFilterJpg = 3,
    kFilterJpeg = 4,
    kFilterBmp = 5,
    kFilterIco = 6,
    kFilterEmf = 7,
    kFilterWmf = 8,
    kFilterPng = 9,  // ours, after the system's eight
};

// The save dialog's filter text for a default extension (".GIF", ".JPG", ".JPEG", ".BMP", ".EMF",
// ".WMF", ".PNG", compared exactly); nothing for any other text, which leaves the dialog's filter
// as it is.
std::optional<std::string> SaveFilterText(const std::string& defaultExt);

// The load dialog's filter, which never changes.
std::string LoadFilterText();

// The name to write for the name chosen in the save dialog under filter entry filterIndex.
std::string ComposeSaveName(const std::string& chosen, int filterIndex, const std::string& defaultExt);

}  // namespace grabwell

#include "files/picture_names.h"

namespace grabwell {

namespace {

std::size_t nameStart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

const char* const kCommonFilterRest =
    "|GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp"
    "|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";

struct FilterFirstEntry {
    const char* defaultExt;
    const char* firstEntry;
};

// The first entry lists the default extension first; the rest is common to all six.
const FilterFirstEntry kFirstEntries[] = {
    {".GIF", "All (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf"},
    {".JPG", "All (*.jpg;*.gif;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.gif;*.jpeg;*.bmp;*.ico;*.emf;*.wmf"},
    {".JPEG", "All (*.jpeg;*.jpg;*.gif;*.bmp;*.ico;*.emf;*.wmf)|*.jpeg;*.jpg;*.gif;*.bmp;*.ico;*.emf;*.wmf"},
    {".BMP", "All (*.bmp;*.jpg;*.jpeg;*.gif;*.ico;*.emf;*.wmf)|*.bmp;*.jpg;*.jpeg;*.gif;*.ico;*.emf;*.wmf"},
    {".EMF", "All (*.emf;*.jpg;*.jpeg;*.bmp;*.ico;*.gif;*.wmf)|*.emf;*.jpg;*.jpeg;*.bmp;*.ico;*.gif;*.wmf"},
    {".WMF", "All (*.wmf;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.gif)|*.wmf;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.gif"},
};

}  // namespace

const char* const kLoadFilterText =
    "所有 (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|GIF 图象 (*.gif)|*.gif"
    "|JPEG 图象文件 (*.jpg)|*.jpg|JPEG 图象文件 (*.jpeg)|*.jpeg|位图 (*.bmp)|*.bmp|图标 (*.ico)|*.ico"
    "|增强图元文件 (*.emf)|*.emf|图元文件 (*.wmf)|*.wmf";

std::string ExtensionOf(const std::string& path) {
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || dot < nameStart(path)) return {};
    return path.substr(dot);
}

std::string NameWithoutExtension(const std::string& path) {
    const std::string name = path.substr(nameStart(path));
    return name.substr(0, name.size() - ExtensionOf(name).size());
}

std::string FolderOf(const std::string& path) { return path.substr(0, nameStart(path)); }

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

std::string WithLowerExtension(const std::string& path) {
    return FolderOf(path) + NameWithoutExtension(path) + LowerAscii(ExtensionOf(path));
}

std::optional<std::string> SaveFilterText(const std::string& defaultExt) {
    for (const auto& f : kFirstEntries)
        if (defaultExt == f.defaultExt) return std::string(f.firstEntry) + kCommonFilterRest;
    return std::nullopt;
}

std::string ComposeSaveName(const std::string& chosen, int filterIndex, const std::string& defaultExt) {
    const std::string e = LowerAscii(ExtensionOf(chosen));
    std::string x;
    switch (filterIndex) {
    case kFilterAll:
        x = (e == ".jpg" || e == ".jpeg" || e == ".wmf" || e == ".emf" || e == ".bmp" || e == ".gif") ? e : defaultExt;
        break;
    case kFilterGif: x = ".gif"; break;
    case kFilterJpg: x = ".jpg"; break;
    case kFilterJpeg: x = ".jpeg"; break;
    case kFilterBmp: x = ".bmp"; break;
    case kFilterIco: x = ".ico"; break;
    case kFilterEmf: x = ".emf"; break;
    case kFilterWmf: x = ".wmf"; break;
    default: x = e; break;  // no such entry: the name keeps its own extension
    }
    return FolderOf(chosen) + NameWithoutExtension(chosen) + x;
}

}  // namespace grabwell

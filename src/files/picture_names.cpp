#include "files/picture_names.h"

#include <algorithm>
#include <vector>

#include "files/picture_formats.h"

namespace grabwell {

namespace {

std::size_t nameStart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

std::string upperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

// "*.gif;*.jpg;...": every extension, the first place going to `first` when it is given (the
// one it displaces takes its place).
std::string patternList(const PictureFormat* first = nullptr) {
    std::vector<const PictureFormat*> order;
    for (const PictureFormat& f : PictureFormats()) order.push_back(&f);
    if (first) std::swap(order.front(), *std::find(order.begin(), order.end(), first));
    std::string list;
    for (const PictureFormat* f : order) list += (list.empty() ? "*" : ";*") + std::string(f->extension);
    return list;
}

// The "all" entry, then one entry per format named by `name`.
std::string filterText(const char* all, const std::string& patterns, const char* PictureFormat::*name) {
    std::string text = std::string(all) + " (" + patterns + ")|" + patterns;
    for (const PictureFormat& f : PictureFormats())
        text += "|" + std::string(f.*name) + " (*" + f.extension + ")|*" + f.extension;
    return text;
}

}  // namespace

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

// The first entry lists the default extension first.
std::optional<std::string> SaveFilterText(const std::string& defaultExt) {
    for (const PictureFormat& f : PictureFormats())
        if (f.write && defaultExt == upperAscii(f.extension))
            return filterText("All", patternList(&f), &PictureFormat::saveName);
    return std::nullopt;
}

std::string LoadFilterText() { return filterText("所有", patternList(), &PictureFormat::loadName); }

std::string ComposeSaveName(const std::string& chosen, int filterIndex, const std::string& defaultExt) {
    const std::string e = LowerAscii(ExtensionOf(chosen));
    const auto formats = PictureFormats();
    std::string x = e;  // no such entry: the name keeps its own extension
    if (filterIndex == kFilterAll) {
        // A format that is written keeps its extension; any other gets the default.
        const PictureFormat* f = PictureFormatOf(e);
        x = f && f->write ? e : defaultExt;
    } else if (filterIndex > kFilterAll && std::size_t(filterIndex - kFilterAll) <= formats.size()) {
        x = formats[std::size_t(filterIndex - kFilterAll - 1)].extension;
    }
    return FolderOf(chosen) + NameWithoutExtension(chosen) + x;
}

}  // namespace grabwell

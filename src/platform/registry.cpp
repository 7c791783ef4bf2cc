#include "platform/registry.h"

#include <algorithm>
#include <utility>

namespace grabwell {

RegValue RegValue::integer(std::int32_t v) {
    RegValue r;
    r.type = std::uint32_t(RegType::Dword);
    r.dword = v;
    return r;
}

RegValue RegValue::string(std::string v) {
    RegValue r;
    r.type = std::uint32_t(RegType::Sz);
    r.text = std::move(v);
    return r;
}

RegValue RegValue::expandString(std::string v) {
    RegValue r;
    r.type = std::uint32_t(RegType::ExpandSz);
    r.text = std::move(v);
    return r;
}

RegValue RegValue::other(std::uint32_t type, std::vector<std::uint8_t> bytes) {
    RegValue r;
    r.type = type;
    r.raw = std::move(bytes);
    return r;
}

namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

}  // namespace

bool sameRegName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

bool regPathWithin(std::string_view path, std::string_view key) {
    if (path.size() < key.size()) return false;
    if (!sameRegName(path.substr(0, key.size()), key)) return false;
    return path.size() == key.size() || path[key.size()] == '\\';
}

const RegKeyData* RegistryData::findKey(std::string_view key) const {
    for (const auto& k : keys_)
        if (sameRegName(k.path, key)) return &k;
    return nullptr;
}

RegKeyData* RegistryData::findKeyMutable(std::string_view key) {
    return const_cast<RegKeyData*>(std::as_const(*this).findKey(key));
}

bool RegistryData::keyExists(std::string_view key) const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [&](const RegKeyData& k) { return regPathWithin(k.path, key); });
}

void RegistryData::createKey(std::string_view key) {
    if (!findKey(key)) keys_.push_back(RegKeyData{std::string(key), {}});
}

bool RegistryData::deleteKey(std::string_view key) {
    auto before = keys_.size();
    std::erase_if(keys_, [&](const RegKeyData& k) { return regPathWithin(k.path, key); });
    return keys_.size() != before;
}

const RegValue* RegistryData::findValue(std::string_view key, std::string_view name) const {
    const RegKeyData* k = findKey(key);
    if (!k) return nullptr;
    for (const auto& [n, v] : k->values)
        if (sameRegName(n, name)) return &v;
    return nullptr;
}

void RegistryData::setValue(std::string_view key, std::string_view name, RegValue value) {
    createKey(key);
    RegKeyData* k = findKeyMutable(key);
    for (auto& [n, v] : k->values) {
        if (sameRegName(n, name)) {
            v = std::move(value);
            return;
        }
    }
    k->values.emplace_back(std::string(name), std::move(value));
}

bool RegistryData::deleteValue(std::string_view key, std::string_view name) {
    RegKeyData* k = findKeyMutable(key);
    if (!k) return false;
    auto before = k->values.size();
    std::erase_if(k->values, [&](const auto& nv) { return sameRegName(nv.first, name); });
    return k->values.size() != before;
}

void MemoryRegistryStore::createKey(std::string_view key) {
    if (!data_.findKey(key)) {
        data_.createKey(key);
        dirty_ = true;
    }
}

bool MemoryRegistryStore::deleteKey(std::string_view key) {
    bool deleted = data_.deleteKey(key);
    dirty_ = dirty_ || deleted;
    return deleted;
}

void MemoryRegistryStore::setValue(std::string_view key, std::string_view name, RegValue value) {
    data_.setValue(key, name, std::move(value));
    dirty_ = true;
}

bool MemoryRegistryStore::deleteValue(std::string_view key, std::string_view name) {
    bool deleted = data_.deleteValue(key, name);
    dirty_ = dirty_ || deleted;
    return deleted;
}

void MemoryRegistryStore::flush() {
    ++flushes_;
    dirty_ = false;
}

std::string regRootName(RegRoot root) {
    return root == RegRoot::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

Registry::~Registry() {
    // Closing writes; a failure here has nobody to report to, and the caller that cared
    // has closed the key itself.
    try {
        CloseKey();
    } catch (const RegistryError&) {
    }
}

std::string Registry::fullPath(std::string_view key) const {
    while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
    while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
    std::string path = regRootName(root_);
    if (!key.empty()) {
        path += '\\';
        path += key;
    }
    return path;
}

bool Registry::OpenKey(std::string_view key, bool canCreate) {
    CloseKey();
    std::string path = fullPath(key);
    if (!store_.keyExists(path)) {
        if (!canCreate) return false;
        store_.createKey(path);
    }
    current_ = std::move(path);
    open_ = true;
    return true;
}

bool Registry::KeyExists(std::string_view key) const { return store_.keyExists(fullPath(key)); }

bool Registry::DeleteKey(std::string_view key) {
    std::string path = fullPath(key);
    if (open_ && regPathWithin(current_, path)) {
        open_ = false;
        current_.clear();
    }
    bool deleted = store_.deleteKey(path);
    store_.flush();
    return deleted;
}

void Registry::CloseKey() {
    if (!open_) return;
    open_ = false;
    current_.clear();
    store_.flush();
}

const std::string& Registry::requireKey() const {
    if (!open_) throw RegistryError("No registry key is open");
    return current_;
}

std::int32_t Registry::ReadInteger(std::string_view name) const {
    const RegValue* v = store_.findValue(requireKey(), name);
    if (!v) throw RegistryError("Failed to get data for '" + std::string(name) + "'");
    if (!v->is(RegType::Dword))
        throw RegistryError("Invalid data type for '" + std::string(name) + "'");
    return v->dword;
}

bool Registry::ReadBool(std::string_view name) const { return ReadInteger(name) != 0; }

std::string Registry::ReadString(std::string_view name) const {
    const RegValue* v = store_.findValue(requireKey(), name);
    if (!v) return {};
    if (!v->is(RegType::Sz) && !v->is(RegType::ExpandSz))
        throw RegistryError("Invalid data type for '" + std::string(name) + "'");
    return v->text;
}

void Registry::WriteInteger(std::string_view name, std::int32_t value) {
    store_.setValue(requireKey(), name, RegValue::integer(value));
}

void Registry::WriteBool(std::string_view name, bool value) { WriteInteger(name, value ? 1 : 0); }

void Registry::WriteString(std::string_view name, std::string_view value) {
    store_.setValue(requireKey(), name, RegValue::string(std::string(value)));
}

}  // namespace grabwell

#pragma once
// A typed registry of keys and named values, standing in for the Windows registry. The settings
// store reaches it through `Registry`, the counterpart of the registry wrapper it was written for;
// where the keys and values are kept is the business of a `RegistryStore`.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace grabwell {

// Value types, numbered as the Windows registry numbers them (the .reg file's hex(N) uses these).
enum class RegType : std::uint32_t {
    None = 0,
    Sz = 1,        // text
    ExpandSz = 2,  // text with %VARIABLES%, read as plain text
    Binary = 3,
    Dword = 4,     // 32-bit integer
    MultiSz = 7,
    Qword = 11,
};

struct RegValue {
    std::uint32_t type = std::uint32_t(RegType::None);
    std::int32_t dword = 0;          // RegType::Dword
    std::string text;                // RegType::Sz and ExpandSz, UTF-8
    std::vector<std::uint8_t> raw;   // any other type, kept as stored

    static RegValue integer(std::int32_t v);
    static RegValue string(std::string v);
    static RegValue expandString(std::string v);
    static RegValue other(std::uint32_t type, std::vector<std::uint8_t> bytes);

    bool is(RegType t) const { return type == std::uint32_t(t); }
    friend bool operator==(const RegValue&, const RegValue&) = default;
};

class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Key paths are full paths from the root, e.g. "HKEY_CURRENT_USER\SOFTWARE\Grabwell\V5.10".
// Key and value names compare without regard to ASCII case, as the registry compares them,
// and keep the spelling they were created with.
bool sameRegName(std::string_view a, std::string_view b);
// True when `path` is the key `key` itself or lies below it.
bool regPathWithin(std::string_view path, std::string_view key);

struct RegKeyData {
    std::string path;
    std::vector<std::pair<std::string, RegValue>> values;  // in the order first written
    friend bool operator==(const RegKeyData&, const RegKeyData&) = default;
};

// The keys and values themselves, in memory.
class RegistryData {
public:
    bool keyExists(std::string_view key) const;  // also true for a parent of a stored key
    void createKey(std::string_view key);
    bool deleteKey(std::string_view key);         // with every subkey; false when absent
    const RegValue* findValue(std::string_view key, std::string_view name) const;
    void setValue(std::string_view key, std::string_view name, RegValue value);
    bool deleteValue(std::string_view key, std::string_view name);

    const std::vector<RegKeyData>& keys() const { return keys_; }
    const RegKeyData* findKey(std::string_view key) const;
    friend bool operator==(const RegistryData&, const RegistryData&) = default;

private:
    RegKeyData* findKeyMutable(std::string_view key);
    std::vector<RegKeyData> keys_;
};

// Where the keys live. `flush` makes every change durable before it returns.
class RegistryStore {
public:
    virtual ~RegistryStore() = default;
    virtual bool keyExists(std::string_view key) const = 0;
    virtual void createKey(std::string_view key) = 0;
    virtual bool deleteKey(std::string_view key) = 0;
    virtual const RegValue* findValue(std::string_view key, std::string_view name) const = 0;
    virtual void setValue(std::string_view key, std::string_view name, RegValue value) = 0;
    virtual bool deleteValue(std::string_view key, std::string_view name) = 0;
    virtual void flush() = 0;
};

// A store that lives only as long as the program; tests use it in place of the file.
class MemoryRegistryStore : public RegistryStore {
public:
    MemoryRegistryStore() = default;
    explicit MemoryRegistryStore(RegistryData data) : data_(std::move(data)) {}

    bool keyExists(std::string_view key) const override { return data_.keyExists(key); }
    void createKey(std::string_view key) override;
    bool deleteKey(std::string_view key) override;
    const RegValue* findValue(std::string_view key, std::string_view name) const override {
        return data_.findValue(key, name);
    }
    void setValue(std::string_view key, std::string_view name, RegValue value) override;
    bool deleteValue(std::string_view key, std::string_view name) override;
    void flush() override;

    const RegistryData& data() const { return data_; }
    int flushCount() const { return flushes_; }
    bool dirty() const { return dirty_; }

protected:
    RegistryData data_;

private:
    bool dirty_ = false;
    int flushes_ = 0;
};

enum class RegRoot { CurrentUser, LocalMachine };
std::string regRootName(RegRoot root);  // "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"

// The operations the settings store uses: open a key below the root (creating it or not), test a
// key, read and write integers, flags and texts, delete a key, close. Lazy writing is off:
// closing a key flushes the store at once, and so does deleting a key.
class Registry {
public:
    explicit Registry(RegistryStore& store, RegRoot root = RegRoot::CurrentUser)
        : store_(store), root_(root) {}
    ~Registry();

    void setRoot(RegRoot root) { root_ = root; }
    RegRoot root() const { return root_; }

    bool OpenKey(std::string_view key, bool canCreate);
    bool KeyExists(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    void CloseKey();
    bool hasCurrentKey() const { return open_; }

    // A missing value or one of another type fails with RegistryError.
    std::int32_t ReadInteger(std::string_view name) const;
    bool ReadBool(std::string_view name) const;  // any non-zero integer is on
    // A missing value reads as empty text; REG_EXPAND_SZ reads as text; other types fail.
    std::string ReadString(std::string_view name) const;

    void WriteInteger(std::string_view name, std::int32_t value);
    void WriteBool(std::string_view name, bool value);  // 0 or 1
    void WriteString(std::string_view name, std::string_view value);

private:
    std::string fullPath(std::string_view key) const;
    const std::string& requireKey() const;

    RegistryStore& store_;
    RegRoot root_;
    std::string current_;
    bool open_ = false;
};

}  // namespace grabwell

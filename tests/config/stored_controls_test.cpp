// The rows of the stored control values: each fills a field of its own, starts as designed, and
// is written by the settings store under its stored name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/settings_store.h"
#include "config/stored_controls.h"

namespace grabwell {
namespace {

// A value the row's control can show that is not its designed one.
std::int32_t otherValue(const StoredControl& c) {
    if (IsFlag(c.kind)) return c.designed ? 0 : 1;
    return c.designed == c.range.max ? c.range.min : c.range.max;
}

TEST(StoredControls, NamesAreUnique) {
    std::set<std::string> stored, controls;
    for (const StoredControl& c : StoredControls()) {
        EXPECT_TRUE(stored.insert(c.stored).second) << c.stored;
        EXPECT_TRUE(controls.insert(c.control).second) << c.control;
    }
    EXPECT_STREQ(StoredControlNamed("Vertically").control, "CheckBox4");
    EXPECT_THROW(StoredControlNamed("PosX"), std::out_of_range);
}

TEST(StoredControls, EachRowStartsAsDesignedAndFillsAFieldOfItsOwn) {
    const SettingsState designed;
    for (const StoredControl& c : StoredControls()) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(c.setting.get(designed), c.designed);
        EXPECT_TRUE(c.range.contains(c.designed));
        SettingsState s;
        c.setting.set(s, otherValue(c));
        EXPECT_EQ(c.setting.get(s), otherValue(c));
        for (const StoredControl& other : StoredControls())
            if (&other != &c) EXPECT_EQ(other.setting.get(s), other.designed) << other.stored;
        // A picture option is the same field seen from the picture options.
        if (c.picture.get) {
            EXPECT_EQ(c.picture.get(s.Picture), otherValue(c));
            PictureOptions o;
            c.picture.set(o, otherValue(c));
            EXPECT_TRUE(o == s.Picture);
        }
    }
}

TEST(StoredControls, TheStoreWritesEveryRowUnderItsName) {
    MemoryRegistryStore store;
    SettingsState s;
    for (const StoredControl& c : StoredControls()) c.setting.set(s, otherValue(c));
    SaveSettings(store, s);
    for (const StoredControl& c : StoredControls()) {
        const RegValue* v = store.findValue(std::string("HKEY_CURRENT_USER\\") + SettingsKey, c.stored);
        ASSERT_NE(v, nullptr) << c.stored;
        EXPECT_EQ(*v, RegValue::integer(c.setting.get(s))) << c.stored;
    }
}

}  // namespace
}  // namespace grabwell

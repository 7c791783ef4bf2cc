#include "config/stored_controls.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace grabwell {

namespace {

template <class T>
constexpr T fromInteger(std::int32_t v) {
    if constexpr (std::is_same_v<T, bool>)
        return v != 0;
    else
        return static_cast<T>(v);
}

template <class C, class T>
T memberType(T C::*);

template <auto Member, class Holder>
constexpr FieldAccess<Holder> fieldOf() {
    using T = decltype(memberType(Member));
    return {[](const Holder& h) { return std::int32_t(h.*Member); },
            [](Holder& h, std::int32_t v) { h.*Member = fromInteger<T>(v); }};
}

// A picture option: the settings keep it in their picture options.
template <auto Member>
constexpr StoredControl picture(const char* stored, const char* control, ControlKind kind, ValueRange range,
                                std::int32_t designed) {
    using T = decltype(memberType(Member));
    const FieldAccess<SettingsState> inSettings = {
        [](const SettingsState& s) { return std::int32_t(s.Picture.*Member); },
        [](SettingsState& s, std::int32_t v) { s.Picture.*Member = fromInteger<T>(v); }};
    return {stored, control, ControlForm::Main1, kind, range, designed, RadioGroup::None, inSettings,
            fieldOf<Member, PictureOptions>()};
}

template <auto Member>
constexpr StoredControl setting(const char* stored, const char* control, ControlKind kind, ValueRange range,
                                std::int32_t designed, RadioGroup radio = RadioGroup::None,
                                ControlForm form = ControlForm::Main1) {
    return {stored, control, form, kind, range, designed, radio, fieldOf<Member, SettingsState>(), {}};
}

template <std::size_t Item>
constexpr StoredControl monitor(const char* stored, const char* control, std::int32_t designed) {
    const FieldAccess<SettingsState> item = {
        [](const SettingsState& s) { return std::int32_t(s.Monitor[Item]); },
        [](SettingsState& s, std::int32_t v) { s.Monitor[Item] = v != 0; }};
    return {stored, control, ControlForm::Main1, ControlKind::MenuItem, kFlagRange, designed, RadioGroup::Monitors,
            item, {}};
}

using K = ControlKind;
using P = PictureOptions;
using S = SettingsState;
constexpr ValueRange kCopiesRange{1, 99};
constexpr ValueRange kPlacementRange{0, 4};  // centred, top left, top right, bottom left, bottom right
constexpr ValueRange kPercentPRange{10, 100};
constexpr ValueRange kPercentIRange{10, 400};

constexpr StoredControl Rows[] = {
    // The picture options panel.
    picture<&P::resize>("Resize", "ScrollBar8", K::ScrollBar, kResizeRange, 100),
    picture<&P::brightness>("Brightness", "ScrollBar1", K::ScrollBar, kToneRange, 0),
    picture<&P::contrast>("Contrast", "ScrollBar2", K::ScrollBar, kToneRange, 0),
    picture<&P::saturation>("Saturate", "ScrollBar3", K::ScrollBar, kToneRange, 0),
    picture<&P::red>("Red", "ScrollBar6", K::ScrollBar, kToneRange, 0),
    picture<&P::green>("Green", "ScrollBar7", K::ScrollBar, kToneRange, 0),
    picture<&P::blue>("Blue", "ScrollBar5", K::ScrollBar, kToneRange, 0),
    picture<&P::frame>("Frame", "ScrollBar4", K::ScrollBar, kFrameRange, 0),
    picture<&P::rotation>("Rotation", "ScrollBar9", K::ScrollBar, kRotationRange, 0),
    picture<&P::color1>("Color1", "Panel2", K::ColourPanel, kColourRange, clBlack),
    picture<&P::color2>("Color2", "Panel3", K::ColourPanel, kColourRange, clWhite),
    picture<&P::frameColor>("Color3", "Panel4", K::ColourPanel, kColourRange, clBlack),
    picture<&P::grayScale>("Grayed", "CheckBox1", K::CheckBox, kFlagRange, 0),
    picture<&P::invert>("Inversed", "CheckBox2", K::CheckBox, kFlagRange, 0),
    picture<&P::swapColors>("Swap", "CheckBox3", K::CheckBox, kFlagRange, 0),
    picture<&P::substituteColor>("Substitute", "CheckBox14", K::CheckBox, kFlagRange, 0),
    picture<&P::flipVertical>("Vertically", "CheckBox4", K::CheckBox, kFlagRange, 0),
    picture<&P::flipHorizontal>("Horizontally", "CheckBox15", K::CheckBox, kFlagRange, 0),
    picture<&P::emboss>("Emboss", "CheckBox10", K::CheckBox, kFlagRange, 0),
    picture<&P::sharpen>("Sharpen", "CheckBox11", K::CheckBox, kFlagRange, 0),
    picture<&P::colorDepth>("Colors", "ComboBox1", K::ComboBox, kDepthRange, 0),

    // The printer options tab.
    setting<&S::Copies>("Copies", "UpDown6", K::UpDown, kCopiesRange, 1),
    setting<&S::Aligment>("Aligment", "ComboBox3", K::ComboBox, kPlacementRange, 0),
    setting<&S::Proportion>("Proportion", "CheckBox6", K::CheckBox, kFlagRange, 1),
    setting<&S::PercentPic>("PercentPic", "RadioButton8", K::RadioButton, kFlagRange, 1, RadioGroup::SizingMode),
    setting<&S::PercentPage>("PercentPage", "RadioButton6", K::RadioButton, kFlagRange, 0, RadioGroup::SizingMode),
    setting<&S::PercentP>("PercentP", "UpDown5", K::UpDown, kPercentPRange, 100),
    setting<&S::PercentI>("PercentI", "UpDown1", K::UpDown, kPercentIRange, 100),
    setting<&S::Portrait>("Portrait", "RadioButton1", K::RadioButton, kFlagRange, 1, RadioGroup::Orientation),
    setting<&S::Landscape>("Landscape", "RadioButton2", K::RadioButton, kFlagRange, 0, RadioGroup::Orientation),
    setting<&S::Cpi12>("Cpi12", "RadioButton3", K::RadioButton, kFlagRange, 0, RadioGroup::FooterSize),
    setting<&S::Cpi10>("Cpi10", "RadioButton4", K::RadioButton, kFlagRange, 0, RadioGroup::FooterSize),
    setting<&S::Cpi8>("Cpi8", "RadioButton5", K::RadioButton, kFlagRange, 1, RadioGroup::FooterSize),
    setting<&S::FDateTime>("FDateTime", "CheckBox7", K::CheckBox, kFlagRange, 1),
    setting<&S::FUserInfo>("FUserInfo", "CheckBox8", K::CheckBox, kFlagRange, 0),
    setting<&S::FText>("FText", "CheckBox9", K::CheckBox, kFlagRange, 0),

    // The menus' check marks.
    setting<&S::Sound>("Sound", "Sound1", K::MenuItem, kFlagRange, 1),
    setting<&S::Cursor>("Cursor", "IncludeCursor1", K::MenuItem, kFlagRange, 0),
    setting<&S::Client>("Client", "ClientAreaonly1", K::MenuItem, kFlagRange, 0),
    setting<&S::ClipBoard>("ClipBoard", "AutocopytoClipboard1", K::MenuItem, kFlagRange, 0),
    setting<&S::ClosePrint>("ClosePrint", "Closeafterprinting1", K::MenuItem, kFlagRange, 1),
    setting<&S::Direct>("Direct", "DirectPrintNoDialog1", K::MenuItem, kFlagRange, 0),
    setting<&S::Tray>("Tray", "HideIcononSystemTray1", K::MenuItem, kFlagRange, 0),
    monitor<0>("Monitor_0", "Monitor0", 1),
    monitor<1>("Monitor_1", "Monitor1", 0),
    monitor<2>("Monitor_2", "Monitor2", 0),
    monitor<3>("Monitor_3", "Monitor3", 0),
    monitor<4>("Monitor_4", "Monitor4", 0),
    setting<&S::AutoSave>("AutoSave", "StopTimer1", K::MenuItem, kFlagRange, 0, RadioGroup::None, ControlForm::Tray1),
};

// The picture options' designed values are the render pipeline's neutral options.
constexpr bool pictureRowsStartAsDesigned() {
    for (const StoredControl& c : Rows)
        if (c.picture.get && c.picture.get(PictureOptions{}) != c.designed) return false;
    return true;
}
static_assert(pictureRowsStartAsDesigned());

}  // namespace

std::span<const StoredControl> StoredControls() { return Rows; }

const StoredControl& StoredControlNamed(std::string_view stored) {
    for (const StoredControl& c : Rows)
        if (stored == c.stored) return c;
    throw std::out_of_range("no stored control value \"" + std::string(stored) + "\"");
}

void TakeStoredValue(SettingsState& s, const StoredControl& c, std::int32_t value) {
    if (c.radio != RadioGroup::None && value != 0)
        for (const StoredControl& sibling : Rows)
            if (sibling.radio == c.radio) sibling.setting.set(s, 0);
    c.setting.set(s, value);
    if (IsPosition(c.kind)) c.setting.set(s, c.range.clamp(c.setting.get(s)));
}

}  // namespace grabwell

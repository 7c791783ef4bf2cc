#pragma once
// A window system for tests: a desktop of given monitors whose "screen" is a picture, hotkeys
// that are recorded (and can be refused), and a pointer where the test puts it.
#include <map>
#include <set>

#include "app/platform_services.h"

namespace grabwell::testing {

class FakePlatform : public TPlatform {
public:
    std::vector<TCaptureRect> monitors{{0, 0, 640, 480}};
    std::map<int, std::pair<int, int>> hotkeys;  // id -> modifier, key
    std::set<int> refusedKeys;                   // keys another client holds
    Bitmap screen{640, 480, PixelFormat::Bits32};
    TCaptureRect foreground{10, 20, 110, 70};
    QPoint pointer{5, 5};
    int sounds = 0;
    std::vector<QPoint> arrows;

    TCaptureRect VirtualDesktop() const override {
        TCaptureRect r = monitors.front();
        for (const TCaptureRect& m : monitors) {
            r.Left = std::min(r.Left, m.Left), r.Top = std::min(r.Top, m.Top);
            r.Right = std::max(r.Right, m.Right), r.Bottom = std::max(r.Bottom, m.Bottom);
        }
        return r;
    }
    std::vector<TCaptureRect> Monitors() const override { return monitors; }
    bool RegisterHotkey(int id, int modifier, int key) override {
        if (key == 0 || refusedKeys.count(key)) return false;
        hotkeys[id] = {modifier, key};
        return true;
    }
    void UnregisterHotkey(int id) override { hotkeys.erase(id); }
    void GrabScreen(const TCaptureRect& rect, const TCaptureRect& bounds, Bitmap& picture) override {
        TCaptureRect r = rect;
        if (r.width() <= 0) r.Left = bounds.Left, r.Right = bounds.Right;
        if (r.height() <= 0) r.Top = bounds.Top, r.Bottom = bounds.Bottom;
        picture = Bitmap(r.width(), r.height(), PixelFormat::Bits32);
        picture.fill(clBlack);
        picture.draw(-r.Left, -r.Top, screen);
    }
    TCaptureRect ForegroundRect(bool, const TCaptureRect&) const override { return foreground; }
    QPoint PointerPosition() const override { return pointer; }
    void DrawArrow(Bitmap&, int x, int y) override { arrows.emplace_back(x, y); }
    void PlayCaptureSound() override { ++sounds; }
};

}  // namespace grabwell::testing

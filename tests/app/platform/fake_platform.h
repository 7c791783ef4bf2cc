#pragma once
// A window system for tests: a desktop of given monitors whose "screen" is a picture, hotkeys
// that are recorded (and can be refused), and a pointer where the test puts it.
#include <algorithm>
#include <map>
#include <set>

#include "app/platform/platform_services.h"

namespace grabwell::testing {

class FakePlatform : public PlatformServices {
public:
    std::vector<Rect> monitors{{0, 0, 640, 480}};
    std::map<int, std::pair<int, int>> hotkeys;  // id -> modifier, key
    std::set<int> refusedKeys;                   // keys another client holds
    Bitmap screen{640, 480, PixelFormat::Bits32};
    Rect foreground{10, 20, 110, 70};
    Point pointer{5, 5};
    Rect object{30, 40, 130, 90};  // what an object pick finds anywhere
    mutable std::vector<Point> objectQueries;
    int snapshots = 0;
    int sounds = 0;
    int desktopRefreshes = 0;
    std::vector<Point> arrows;

    Rect VirtualDesktop() const override {
        Rect r = monitors.front();
        for (const Rect& m : monitors) {
            r.left = std::min(r.left, m.left), r.top = std::min(r.top, m.top);
            r.right = std::max(r.right, m.right), r.bottom = std::max(r.bottom, m.bottom);
        }
        return r;
    }
    std::vector<Rect> Monitors() const override { return monitors; }
    bool RegisterHotkey(int id, int modifier, int key) override {
        if (key == 0 || refusedKeys.count(key)) return false;
        hotkeys[id] = {modifier, key};
        return true;
    }
    void UnregisterHotkey(int id) override { hotkeys.erase(id); }
    bool KeyHeldElsewhere(int, int key) override { return refusedKeys.count(key) > 0; }
    void GrabScreen(const Rect& rect, const Rect& bounds, Bitmap& picture) override {
        Rect r = rect;
        if (r.width() <= 0) r.left = bounds.left, r.right = bounds.right;
        if (r.height() <= 0) r.top = bounds.top, r.bottom = bounds.bottom;
        picture = Bitmap(r.width(), r.height(), PixelFormat::Bits32);
        picture.fill(clBlack);
        picture.draw(-r.left, -r.top, screen);
    }
    Rect ForegroundRect(bool, const Rect&) const override { return foreground; }
    Point PointerPosition() const override { return pointer; }
    std::unique_ptr<DesktopSnapshot> GrabDesktopSnapshot(std::uintptr_t) override {
        ++snapshots;
        Bitmap snapshot;
        GrabScreen(VirtualDesktop(), VirtualDesktop(), snapshot);
        return std::make_unique<HeldSnapshot>(std::move(snapshot));
    }
    Rect ObjectRectAt(Point at) const override {
        objectQueries.push_back(at);
        return object;
    }
    void DrawArrow(Bitmap&, Point tip) override { arrows.push_back(tip); }
    void PlayCaptureSound() override { ++sounds; }
    void RefreshDesktop() override { ++desktopRefreshes; }
};

}  // namespace grabwell::testing

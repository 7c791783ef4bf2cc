#include "platform/x11/accessible_objects.h"

#include <atspi/atspi.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/x11/x11_connection.h"
#include "platform/x11/xcb_reply.h"

namespace grabwell::x11 {
namespace {

// An application that does not answer within this time is taken as not on the bus.
constexpr int kAnswerMs = 1000;
// Bounds on walking an application's tree: a tree changing under us must not keep us walking.
constexpr int kMaxDepth = 48;
constexpr int kMaxWindows = 64;
constexpr int kMaxApplications = 256;

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};
using Object = std::unique_ptr<AtspiAccessible, Unref>;

// Every question passes no error out (GLib's null error): a failed question is one without an
// answer, which the callers treat as nothing found.

bool shown(AtspiAccessible* object) {
    std::unique_ptr<AtspiStateSet, Unref> states(atspi_accessible_get_state_set(object));
    return states && atspi_state_set_contains(states.get(), ATSPI_STATE_VISIBLE) &&
           atspi_state_set_contains(states.get(), ATSPI_STATE_SHOWING);
}

// The object's rectangle on the screen; nullopt for none, an empty one or one off every screen.
std::optional<Rect> extentsOf(AtspiAccessible* object) {
    std::unique_ptr<AtspiComponent, Unref> component(atspi_accessible_get_component_iface(object));
    if (!component) return std::nullopt;
    std::unique_ptr<AtspiRect, decltype(&g_free)> r(
        atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, nullptr), &g_free);
    if (!r || r->width <= 0 || r->height <= 0 || r->x == INT_MIN || r->y == INT_MIN) return std::nullopt;
    return Rect::FromSize(r->x, r->y, r->width, r->height);
}

bool contains(const Rect& r, Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// How far a window's rectangle on the bus lies from the X window's (the bus may count the frame).
long distance(const Rect& a, const Rect& b) {
    return std::labs(long(a.left) - b.left) + std::labs(long(a.top) - b.top) + std::labs(long(a.right) - b.right) +
           std::labs(long(a.bottom) - b.bottom);
}

Object childAt(AtspiAccessible* object, int index) {
    return Object(atspi_accessible_get_child_at_index(object, index, nullptr));
}

// The application's shown top-level window at the point that matches the X window best.
Object windowOf(AtspiAccessible* application, Point point, const Rect& window) {
    const int count = std::min(atspi_accessible_get_child_count(application, nullptr), kMaxWindows);
    Object best;
    long bestDistance = LONG_MAX;
    for (int i = 0; i < count; ++i) {
        Object candidate = childAt(application, i);
        if (!candidate || !shown(candidate.get())) continue;
        const auto r = extentsOf(candidate.get());
        if (!r || !contains(*r, point)) continue;
        if (const long d = distance(*r, window); d < bestDistance) {
            bestDistance = d;
            best = std::move(candidate);
        }
    }
    return best;
}

}  // namespace

AccessibleObjects::AccessibleObjects(const X11Connection& x) : x_(x) {}

bool AccessibleObjects::busRuns() {
    if (connected_) return true;
    const char* address = std::getenv("AT_SPI_BUS_ADDRESS");
    bool announced = address && *address;
    if (!announced) {
        xcb_connection_t* conn = x_.connection();
        const xcb_atom_t property = x_.atom("AT_SPI_BUS");
        auto reply = takeReply(xcb_get_property_reply, conn,
                               xcb_get_property(conn, 0, x_.root(), property, XCB_ATOM_STRING, 0, 1024));
        announced = property != XCB_ATOM_NONE && reply && xcb_get_property_value_length(reply.get()) > 0;
    }
    if (!announced) return false;  // asking the session bus would start the accessibility bus
    if (!atspi_is_initialized() && atspi_init() != 0) return false;
    atspi_set_timeout(kAnswerMs, kAnswerMs);
    connected_ = true;
    return true;
}

std::optional<Rect> AccessibleObjects::componentAt(Point point, int processId, const Rect& window) {
    if (processId <= 0 || !busRuns()) return std::nullopt;
    Object desktop(atspi_get_desktop(0));
    if (!desktop) return std::nullopt;
    const int applications = std::min(atspi_accessible_get_child_count(desktop.get(), nullptr), kMaxApplications);
    for (int i = 0; i < applications; ++i) {
        Object application = childAt(desktop.get(), i);
        if (!application || int(atspi_accessible_get_process_id(application.get(), nullptr)) != processId) continue;
        // Every answer fresh from the application: nothing here follows its changes.
        atspi_accessible_set_cache_mask(application.get(), ATSPI_CACHE_NONE);
        Object current = windowOf(application.get(), point, window);
        if (!current) continue;
        const auto windowRect = extentsOf(current.get());
        std::optional<Rect> found;
        for (int depth = 0; depth < kMaxDepth; ++depth) {
            std::unique_ptr<AtspiComponent, Unref> component(atspi_accessible_get_component_iface(current.get()));
            if (!component) break;
            Object child(atspi_component_get_accessible_at_point(component.get(), point.x, point.y,
                                                                 ATSPI_COORD_TYPE_SCREEN, nullptr));
            if (!child || !shown(child.get())) break;
            const auto r = extentsOf(child.get());
            if (!r || !contains(*r, point)) break;
            found = r;
            current = std::move(child);
        }
        // Nothing smaller than the window: the window itself, which the windows give with its frame.
        if (!found || found == windowRect) return std::nullopt;
        return found;
    }
    return std::nullopt;
}

}  // namespace grabwell::x11

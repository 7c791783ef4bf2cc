#include "platform/x11/desktop.h"

#include <xcb/randr.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>

#include "platform/x11/x11_connection.h"
#include "platform/x11/xcb_reply.h"

namespace grabwell::x11 {
namespace {

// Bounds on walking the window tree: a tree changing under us must not keep us walking.
constexpr int kMaxTreeDepth = 64;
constexpr std::size_t kMaxClientSearch = 4096;

}  // namespace

X11Desktop::X11Desktop(const X11Connection& x)
    : conn_(x.connection()),
      root_(x.root()),
      netActiveWindow_(x.atom("_NET_ACTIVE_WINDOW")),
      netFrameExtents_(x.atom("_NET_FRAME_EXTENTS")),
      wmState_(x.atom("WM_STATE")),
      netWmPid_(x.atom("_NET_WM_PID")) {}

Rect X11Desktop::virtualDesktop() const {
    auto g = takeReply(xcb_get_geometry_reply, conn_, xcb_get_geometry(conn_, root_));
    if (!g) return {};
    return {0, 0, g->width, g->height};
}

std::vector<Monitor> X11Desktop::monitors() const {
    std::vector<Monitor> list;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(conn_, &xcb_randr_id);
    if (ext && ext->present) {
        auto version = takeReply(xcb_randr_query_version_reply, conn_, xcb_randr_query_version(conn_, 1, 5));
        if (version && (version->major_version > 1 || version->minor_version >= 5)) {
            auto reply = takeReply(xcb_randr_get_monitors_reply, conn_, xcb_randr_get_monitors(conn_, root_, 1));
            if (reply) {
                for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
                     xcb_randr_monitor_info_next(&it)) {
                    const xcb_randr_monitor_info_t* m = it.data;
                    Monitor monitor;
                    monitor.bounds = {m->x, m->y, m->x + m->width, m->y + m->height};
                    monitor.primary = m->primary != 0;
                    auto name = takeReply(xcb_get_atom_name_reply, conn_, xcb_get_atom_name(conn_, m->name));
                    if (name)
                        monitor.name.assign(xcb_get_atom_name_name(name.get()),
                                            std::size_t(xcb_get_atom_name_name_length(name.get())));
                    list.push_back(std::move(monitor));
                }
            }
        }
    }
    if (list.empty()) list.push_back(Monitor{virtualDesktop(), true, {}});
    std::stable_partition(list.begin(), list.end(), [](const Monitor& m) { return m.primary; });
    return list;
}

std::optional<WindowId> X11Desktop::activeWindow() const {
    auto active = takeReply(xcb_get_property_reply, conn_, xcb_get_property(conn_, 0, root_, netActiveWindow_, XCB_ATOM_WINDOW, 0, 1));
    if (active && active->type == XCB_ATOM_WINDOW && active->format == 32 &&
        xcb_get_property_value_length(active.get()) >= 4) {
        const WindowId window = *static_cast<const WindowId*>(xcb_get_property_value(active.get()));
        if (window != XCB_WINDOW_NONE && windowGeometry(window)) return window;
    }
    // No window manager that names it: the top-level window holding the input focus.
    auto focus = takeReply(xcb_get_input_focus_reply, conn_, xcb_get_input_focus(conn_));
    if (!focus || focus->focus == XCB_WINDOW_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT ||
        focus->focus == root_)
        return std::nullopt;
    return topLevelAncestor(focus->focus);
}

std::optional<WindowId> X11Desktop::topLevelAncestor(WindowId window) const {
    for (int depth = 0; depth < kMaxTreeDepth; ++depth) {
        if (window == root_) return window;
        auto tree = takeReply(xcb_query_tree_reply, conn_, xcb_query_tree(conn_, window));
        if (!tree) return std::nullopt;
        if (tree->parent == root_ || tree->parent == XCB_WINDOW_NONE) return window;
        window = tree->parent;
    }
    return std::nullopt;
}

std::optional<Rect> X11Desktop::windowGeometry(WindowId window) const {
    auto g = takeReply(xcb_get_geometry_reply, conn_, xcb_get_geometry(conn_, window));
    if (!g) return std::nullopt;
    auto origin = takeReply(xcb_translate_coordinates_reply, conn_, xcb_translate_coordinates(conn_, window, root_, 0, 0));
    if (!origin) return std::nullopt;
    const int border = g->border_width;
    return Rect{origin->dst_x - border, origin->dst_y - border, origin->dst_x + g->width + border,
                origin->dst_y + g->height + border};
}

std::optional<Rect> X11Desktop::windowRect(WindowId window) const {
    auto top = topLevelAncestor(window);
    if (!top) return std::nullopt;
    auto rect = windowGeometry(*top);
    if (!rect || *top != window) return rect;  // a reparenting manager's frame
    auto extents = takeReply(xcb_get_property_reply, conn_, xcb_get_property(conn_, 0, window, netFrameExtents_, XCB_ATOM_CARDINAL, 0, 4));
    if (extents && extents->format == 32 && xcb_get_property_value_length(extents.get()) >= 16) {
        const auto* e = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
        rect->left -= int(e[0]);
        rect->right += int(e[1]);
        rect->top -= int(e[2]);
        rect->bottom += int(e[3]);
    }
    return rect;
}

bool X11Desktop::hasProperty(WindowId window, xcb_atom_t property) const {
    auto reply = takeReply(xcb_get_property_reply, conn_, xcb_get_property(conn_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0));
    return reply && reply->type != XCB_ATOM_NONE;
}

// The application's window: the given one when it carries WM_STATE, else the nearest such
// descendant (a frame was given), else the given one (no window manager).
std::optional<WindowId> X11Desktop::clientWindow(WindowId window) const {
    if (hasProperty(window, wmState_)) return window;
    std::deque<WindowId> queue{window};
    std::size_t visited = 0;
    while (!queue.empty() && visited++ < kMaxClientSearch) {
        const WindowId current = queue.front();
        queue.pop_front();
        auto tree = takeReply(xcb_query_tree_reply, conn_, xcb_query_tree(conn_, current));
        if (!tree) continue;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        for (int i = 0; i < count; ++i) {
            if (hasProperty(children[i], wmState_)) return children[i];
            queue.push_back(children[i]);
        }
    }
    return window;
}

std::optional<Rect> X11Desktop::clientRect(WindowId window) const {
    auto client = clientWindow(window);
    if (!client) return std::nullopt;
    auto g = takeReply(xcb_get_geometry_reply, conn_, xcb_get_geometry(conn_, *client));
    if (!g) return std::nullopt;
    auto origin = takeReply(xcb_translate_coordinates_reply, conn_, xcb_translate_coordinates(conn_, *client, root_, 0, 0));
    if (!origin) return std::nullopt;
    return Rect{origin->dst_x, origin->dst_y, origin->dst_x + g->width, origin->dst_y + g->height};
}

WindowId X11Desktop::windowAt(Point point) const {
    WindowId window = root_;
    for (int depth = 0; depth < kMaxTreeDepth; ++depth) {
        auto hit = takeReply(xcb_translate_coordinates_reply, conn_, xcb_translate_coordinates(conn_, root_, window, std::int16_t(point.x), std::int16_t(point.y)));
        if (!hit || hit->child == XCB_WINDOW_NONE) break;
        window = hit->child;
    }
    return window;
}

std::vector<WindowId> X11Desktop::chainAt(Point point) const {
    std::vector<WindowId> chain{windowAt(point)};
    if (chain.back() == root_) return {};
    while (chain.size() < std::size_t(kMaxTreeDepth)) {
        auto tree = takeReply(xcb_query_tree_reply, conn_, xcb_query_tree(conn_, chain.back()));
        if (!tree || tree->parent == root_ || tree->parent == XCB_WINDOW_NONE) break;
        chain.push_back(tree->parent);
    }
    return chain;
}

Rect X11Desktop::objectRect(Point point) const {
    const std::vector<WindowId> chain = chainAt(point);
    if (chain.empty()) return virtualDesktop();
    // Below the application's window (the top-level one without a window manager) lie its own
    // windows; a frame's caption and borders do not.
    const auto client = clientWindow(chain.back());
    const auto at = client ? std::find(chain.begin(), chain.end(), *client) : chain.end();
    if (at != chain.end() && at != chain.begin()) return windowGeometry(chain.front()).value_or(virtualDesktop());
    return windowRect(chain.front()).value_or(virtualDesktop());
}

std::optional<ApplicationWindow> X11Desktop::applicationAt(Point point) const {
    const std::vector<WindowId> chain = chainAt(point);
    if (chain.empty()) return std::nullopt;
    const auto client = clientWindow(chain.back());
    if (!client) return std::nullopt;
    const auto rect = windowGeometry(*client);
    if (!rect) return std::nullopt;
    ApplicationWindow app{*client, *rect, 0};
    auto pid = takeReply(xcb_get_property_reply, conn_,
                         xcb_get_property(conn_, 0, *client, netWmPid_, XCB_ATOM_CARDINAL, 0, 1));
    if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) >= 4)
        app.processId = int(*static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get())));
    return app;
}

Point X11Desktop::pointerPosition() const {
    auto p = takeReply(xcb_query_pointer_reply, conn_, xcb_query_pointer(conn_, root_));
    if (!p) return {};
    return {p->root_x, p->root_y};
}

Rect X11Desktop::foregroundRect(bool clientAreaOnly, const Rect& fallback) const {
    auto window = activeWindow();
    if (!window) return fallback;
    auto rect = clientAreaOnly ? clientRect(*window) : windowRect(*window);
    return rect.value_or(fallback);
}

}  // namespace grabwell::x11

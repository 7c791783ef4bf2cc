#pragma once
// Replies of the X server as owned pointers. A request that fails (a window closed meanwhile)
// gives no reply; its error is dropped here instead of reaching the event queue, where Qt would
// report it as a warning.
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <type_traits>

namespace grabwell::x11 {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

template <typename ReplyFunction, typename Cookie>
auto takeReply(ReplyFunction replyFunction, xcb_connection_t* conn, Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    auto* reply = replyFunction(conn, cookie, &error);
    std::free(error);
    return Reply<std::remove_pointer_t<decltype(reply)>>(reply);
}

}  // namespace grabwell::x11

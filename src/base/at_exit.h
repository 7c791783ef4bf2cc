#pragma once
// Runs a function when a scope ends, however it ends: `const AtExit clear{[&] { ... }};`.

namespace grabwell {

template <class F>
struct AtExit {
    F f;
    ~AtExit() { f(); }
};
template <class F>
AtExit(F) -> AtExit<F>;

}  // namespace grabwell

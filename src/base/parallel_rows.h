#pragma once
// Work split over the cores of the machine: a small pool of threads, started on first use, that
// runs the parts of one loop beside the calling thread. Only for loops whose parts are
// independent (each writes its own rows and reads nothing another part writes), so the result is
// the same bytes whatever thread runs which part and in what order.
#include <cstdint>
#include <functional>

namespace grabwell {

// Runs part(first, last) over [0, count) in pieces of at least minPerPart items, on the pool
// and the calling thread, and returns when every piece is done. Small loops, and loops started
// from within a piece, run on the calling thread alone. The first exception a piece throws is
// rethrown here once all pieces have ended.
void ParallelRows(std::int64_t count, std::int64_t minPerPart,
                  const std::function<void(std::int64_t first, std::int64_t last)>& part);

// Runs `first` and `second` at the same time on the calling thread and a pool thread (one after the
// other, in that order, where there is none free) and returns when both are done; the first
// exception either throws is rethrown here. The second may wait for the first's progress, never
// the reverse. The pool's threads are already running, so the machine keeps them on their own
// cores; a thread started for the purpose often shares the starter's core for several ms.
void RunSideBySide(const std::function<void()>& first, const std::function<void()>& second);

// Threads that ParallelRows uses at most, the calling one included: the machine's cores (at most
// 8), or fewer when the environment variable GRABWELL_THREADS asks for fewer.
int ParallelThreads();
// For tests and benchmarks: at most that many threads from now on (1 = the calling one alone;
// 0 = as many as the machine has cores).
void SetParallelThreads(int threads);

}  // namespace grabwell

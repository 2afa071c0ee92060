// Counts heap allocations made through global operator new, so benchmarks can report how many a
// steady frame makes (the aim is none). With WG_TRACE_ALLOCATIONS set in the environment, the
// allocations made while tracing is on are grouped by call stack and printed at exit, most
// frequent first (addresses as module+offset, for addr2line -Cfie).
#pragma once

namespace bench {
long long AllocationCount();
// Turns stack recording on or off (does nothing unless WG_TRACE_ALLOCATIONS is set).
void TraceAllocations(bool on);
}  // namespace bench

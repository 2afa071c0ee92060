// Counts heap allocations made through the global operator new, so tests can check that a path
// allocates nothing and benchmarks can report how many a frame makes (the aim is none). Sanitizer
// builds keep their own operator new: there CountsAllocations() is false and the count stays at
// zero. With WG_TRACE_ALLOCATIONS set in the environment, the allocations made while tracing is
// on are grouped by call stack and printed at exit, most frequent first (addresses as
// module+offset, for addr2line -Cfie).
#pragma once

namespace test_support {
bool CountsAllocations();
long long AllocationCount();
// Turns stack recording on or off (does nothing unless WG_TRACE_ALLOCATIONS is set).
void TraceAllocations(bool on);
}  // namespace test_support

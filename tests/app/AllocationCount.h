// Heap allocations made through the global operator new in this test binary, for tests that
// check a path allocates nothing. Sanitizer builds keep their own operator new: there
// CountsAllocations() is false and the count stays at zero.
#pragma once

namespace test_support {
bool CountsAllocations();
long long AllocationCount();
}  // namespace test_support

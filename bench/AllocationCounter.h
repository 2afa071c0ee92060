// Counts heap allocations made through global operator new, so benchmarks can report how many a
// steady frame makes (the aim is none).
#pragma once

namespace bench {
long long AllocationCount();
}

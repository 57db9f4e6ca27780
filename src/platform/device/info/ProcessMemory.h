#pragma once
// ProcessMemory: how much heap memory the process uses: what is allocated, and what the
// allocator holds from the system (allocated plus its free reserve), in bytes.
//
//   auto memory = ProcessMemory::Read();
//   memory.allocated;   // 41943040
//
// Rules: any thread; each Read asks the allocator afresh.

#include <cstdint>

namespace platform::device {

struct ProcessMemory {
    std::int64_t allocated = 0;
    std::int64_t reserved = 0;

    static ProcessMemory Read();
};

}  // namespace platform::device

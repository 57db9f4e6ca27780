#include "platform/device/info/ProcessMemory.h"

#include <malloc.h>

namespace platform::device {

ProcessMemory ProcessMemory::Read() {
    const struct mallinfo2 info = mallinfo2();
    ProcessMemory memory;
    // Large blocks are mapped apart from the arena and count on both sides.
    memory.allocated = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    memory.reserved = static_cast<std::int64_t>(info.arena + info.hblkhd);
    return memory;
}

}  // namespace platform::device

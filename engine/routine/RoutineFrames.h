#pragma once

#include <cstddef>

namespace Engine {

// Keeps the memory of finished routines for the next ones of the same size: a routine started in
// the middle of a battle (a unit waiting to chase) reuses a frame instead of allocating one. Frames
// are grouped by size in steps of kStep bytes; larger ones go straight to the heap. What is kept
// stays for the process: at most the most routines of each size that ever ran at once.
class RoutineFrames {
public:
    static constexpr std::size_t kStep = 64;
    static constexpr std::size_t kLargest = 4096;

    static void* Take(std::size_t size);
    static void Give(void* frame, std::size_t size) noexcept;
};

}  // namespace Engine

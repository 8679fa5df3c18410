#pragma once
// A step counter that each tick raises by one up to its limit, where it
// stays: the wall's displacement, the load step.

#include <algorithm>
#include <cstdint>

namespace kavenor {

// `ticks` ticks of the counter at once; false when none of them changed it.
inline bool CountUpTo(int& counter, int limit, std::uint64_t ticks) {
  if (counter >= limit || ticks == 0) return false;
  counter = static_cast<int>(
      std::min<std::uint64_t>(static_cast<std::uint64_t>(counter) + ticks, limit));
  return true;
}

}  // namespace kavenor

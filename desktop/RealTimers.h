#pragma once
// The lesson timers' real time on the desktop: a coarse toolkit timer each,
// ticking on the event loop.

namespace kavenor {

// Installs the toolkit's timers for every lesson timer made from now on.
void InstallRealTimers();

}  // namespace kavenor

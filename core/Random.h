#pragma once
// The program's one random-number generator, shared by every lesson.
//
// Randomize() reseeds it from a high-resolution clock, so two reseeds in a
// row give different sequences. Tests and the snapshot tool call SeedRandom()
// first: from then on Randomize() takes its new seeds from a sequence derived
// from that seed, so every picture is reproducible and yet each reseed still
// starts a fresh sequence.

#include <cstdint>
#include <optional>

namespace kavenor {

void SeedRandom(std::uint64_t seed);
void Randomize();
// An integer in [0, n - 1]; 0 when n <= 0.
int Random(int n);
// A real in [0, 1).
double Random();

// The generator's whole state, to set aside and put back: a second course
// made beside the one shown, seeded for its own picture, leaves the shown
// one's draws where they were.
struct RandomState {
  std::uint64_t state = 0;
  std::optional<std::uint64_t> seedSource;
  std::uint64_t reseeds = 0;
};
RandomState SaveRandom();
void RestoreRandom(const RandomState& saved);

}  // namespace kavenor

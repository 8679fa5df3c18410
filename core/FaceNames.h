#pragma once
// The names the program gives its typefaces. The face the program runs in
// maps them onto the fonts installed with it (desktop/Fonts.h); text in the
// Symbol face shows as the Greek letters and signs of that face's codes
// (a -> alpha, s -> sigma, byte 214 -> the radical sign, ...).

namespace kavenor {

inline constexpr const char* kSansFamily = "MS Sans Serif";
inline constexpr const char* kGaramondFamily = "Garamond";
inline constexpr const char* kSymbolFamily = "Symbol";

}  // namespace kavenor

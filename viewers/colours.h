#pragma once

#include <array>

namespace zorva {

struct Colour {
    int red, green, blue;
};

/// What `backcol`, `bordercol` and the drawings choose from.
inline constexpr std::array<Colour, 15> colours = {{
    {0, 0, 0},        // 0 black
    {255, 255, 255},  // 1 white
    {255, 0, 0},      // 2 red
    {0, 255, 0},      // 3 green
    {0, 0, 255},      // 4 blue
    {255, 0, 255},    // 5 magenta
    {255, 255, 0},    // 6 yellow
    {0, 255, 255},    // 7 cyan
    {128, 0, 0},      // 8 dark red
    {0, 128, 0},      // 9 dark green
    {0, 0, 128},      // 10 dark blue
    {128, 128, 0},    // 11 olive
    {128, 0, 128},    // 12 purple
    {0, 128, 128},    // 13 teal
    {128, 128, 128},  // 14 grey
}};

inline constexpr int black = 0;
inline constexpr int white = 1;
inline constexpr int first_track_colour = 2;
inline constexpr int track_colours = 12;

}  // namespace zorva

#include "viewers/display.h"

#include <allegro.h>

#include <filesystem>
#include <utility>

#include "common/failure.h"
#include "viewers/colours.h"

namespace zorva {
namespace {

/// The library reports success for empty and negative sizes, and at 16384 × 16384 it stalls.
bool is_possible_size(int width, int height) {
    constexpr int longest_side = 32767;  // the range of a window system's coordinates
    constexpr int most_pixels = 8192 * 8192;
    return width >= 1 && width <= longest_side && height >= 1 && height <= longest_side &&
           width * height <= most_pixels;
}

bool start_graphics(int width, int height, int wintype) {
    if (!is_possible_size(width, height)) return false;
    if (allegro_init() != 0 || install_keyboard() != 0) return false;
    set_color_depth(32);
    int preferred = GFX_AUTODETECT;
    int fallback = GFX_AUTODETECT_WINDOWED;
    if (wintype == 1) std::swap(preferred, fallback);
    return set_gfx_mode(preferred, width, height, 0, 0) >= 0 ||
           set_gfx_mode(fallback, width, height, 0, 0) >= 0;
}

int pixel_value(int colour) {
    const auto [red, green, blue] = colours[static_cast<std::size_t>(colour)];
    return makecol(red, green, blue);
}

/// Two headers, then rows of three bytes per pixel, each padded to a multiple of four.
std::uintmax_t bmp_size(int width, int height) {
    return static_cast<std::uintmax_t>(54 + (3 * width + 3) / 4 * 4 * height);
}

}  // namespace

Display::Display(const ViewSettings& settings) : width_(settings.width), height_(settings.height) {
    if (!start_graphics(width_, height_, settings.wintype)) {
        allegro_exit();
        throw Failure("Graphics error or wrong resolution.\nTry to set resolution to 640 480.");
    }
    set_palette(desktop_palette);
}

Display::~Display() { allegro_exit(); }

void Display::fill(PixelPair corners, int colour) {
    rectfill(screen, corners.a.x, corners.a.y, corners.b.x, corners.b.y, pixel_value(colour));
}

void Display::draw_line(PixelPair ends, int colour) {
    line(screen, ends.a.x, ends.a.y, ends.b.x, ends.b.y, pixel_value(colour));
}

bool Display::key_is_waiting() const { return keypressed() != 0; }

bool Display::save(const std::string& name) const {
    PALETTE palette;
    get_palette(palette);
    BITMAP* const picture = create_sub_bitmap(screen, 0, 0, width_, height_);
    if (!picture) return false;
    const int result = save_bitmap(name.c_str(), picture, palette);
    destroy_bitmap(picture);

    // The library's result does not cover the write of its last buffer.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    return result == 0 && !error && size >= bmp_size(width_, height_);
}

}  // namespace zorva

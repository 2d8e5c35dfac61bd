#pragma once

#include <string>

#include "viewers/projection.h"
#include "viewers/settings.h"

namespace zorva {

/// The graphics library, its screen and its keyboard, open for as long as this object lives.
/// Colours are indices into `colours`; shapes are clipped to the screen.
class Display {
public:
    /// Fails, with the library closed again, if there is no display or no such mode.
    explicit Display(const ViewSettings& settings);
    Display(const Display&) = delete;
    ~Display();

    void fill(PixelPair corners, int colour);
    void draw_line(PixelPair ends, int colour);

    /// Stays true once a key has been pressed.
    bool key_is_waiting() const;

    /// Writes the screen as a BMP file. False if the file is not complete.
    [[nodiscard]] bool save(const std::string& name) const;

private:
    int width_, height_;
};

}  // namespace zorva

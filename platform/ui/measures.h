// Screen measures and colours as the old screens gave them: positions and
// sizes in twips (15 to a pixel), colours as numbers of the 16-colour palette
// or as colour values whose lowest byte is red (&H00BBGGRR&).
#pragma once

#include <QColor>
#include <QRect>

#include <cstdint>

namespace zuv::ui {

inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel.
constexpr int twipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
inline QRect twipsRect(int left, int top, int width, int height) {
  return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Colour number 0..15 of the palette (0 black, 7 light grey, 11 light cyan,
// 14 yellow, 15 white); numbers outside it give black.
QColor paletteColour(int number);

// A colour value &H00BBGGRR&: &H00FF8080& is red 128, green 128, blue 255.
QColor colourValue(std::uint32_t bgr);

}  // namespace zuv::ui

// Palette and colour values.
#include "platform/ui/measures.h"

#include <array>

namespace zuv::ui {

QColor paletteColour(int number) {
  static constexpr std::array<QRgb, 16> palette = {
      qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
      qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
      qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
  // Negative numbers and numbers of 16 and up give black instead of reading past the table.
  if (number < 0 || number >= int(palette.size())) return QColor(Qt::black);
  return QColor(palette[std::size_t(number)]);
}

QColor colourValue(std::uint32_t bgr) {
  // The top byte is ignored and the lowest byte becomes red, so 0x000000FF gives pure red and
  // 0x00FF0000 pure blue.
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}  // namespace zuv::ui

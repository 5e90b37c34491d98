// Drawn pictures.
#include "trainer/intake/pictograms.h"

#include <QPainter>
#include <QPainterPath>

namespace zuv::intake {

QPixmap PulsePictogram(int size)
{
    // The pixmap is filled transparent first because the contents of a new QPixmap are undefined,
    // so only the heart and the line are opaque.
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;

    // Every coordinate is a fraction of size, so the drawing scales; the outline starts and ends
    // at the bottom point (0.5, 0.88), and its two lobes meet at the notch (0.5, 0.28).
    QPainterPath heart;
    heart.moveTo(0.5 * s, 0.88 * s);
    heart.cubicTo(0.05 * s, 0.55 * s, 0.02 * s, 0.25 * s, 0.27 * s, 0.15 * s);
    heart.cubicTo(0.40 * s, 0.10 * s, 0.48 * s, 0.20 * s, 0.5 * s, 0.28 * s);
    heart.cubicTo(0.52 * s, 0.20 * s, 0.60 * s, 0.10 * s, 0.73 * s, 0.15 * s);
    heart.cubicTo(0.98 * s, 0.25 * s, 0.95 * s, 0.55 * s, 0.5 * s, 0.88 * s);
    painter.fillPath(heart, QColor(200, 0, 0));

    // The pen width grows with size but never drops below 2 pixels: size 90 gives 3, and size 32
    // gives 2.
    QPen line(Qt::white, std::max(2.0, s / 30));
    painter.setPen(line);
    const QPointF beat[] = {{0.05 * s, 0.52 * s}, {0.32 * s, 0.52 * s}, {0.40 * s, 0.35 * s}, {0.50 * s, 0.70 * s},
                            {0.58 * s, 0.42 * s}, {0.64 * s, 0.52 * s}, {0.95 * s, 0.52 * s}};
    painter.drawPolyline(beat, int(std::size(beat)));
    return picture;
}

} // namespace zuv::intake

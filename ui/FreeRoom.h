#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where a screen laid out at fixed positions leaves room for one more box.
namespace free_room {

// The rectangles of `area` that keep at least `gap` pixels away from every obstacle and
// cannot grow in any direction, of at least `minimum` size, largest first.
QList<QRect> rectangles(const QRect &area, const QList<QRect> &obstacles, int gap,
                        const QSize &minimum);

} // namespace free_room

/*
 * Finds the room between obstacles by trying combinations of edges. Each obstacle is grown by the
 * gap, and its sides, with the area's own, supply the candidate left, right and top edges; each
 * usable combination is then extended down to the first obstacle in its way. Those lying inside
 * another are dropped at the end.
 */
#include "FreeRoom.h"

#include <algorithm>
#include <set>

namespace free_room {
namespace {

// The tallest rectangle between `left` and `right` whose top is `top`, or an empty one when
// an obstacle stands at that top.
QRect downFrom(int left, int right, int top, const QRect &area, const QList<QRect> &grown)
{
    int bottom = area.bottom();
    for (const QRect &o : grown) {
        if (o.right() < left || o.left() > right)
            continue;
        if (o.top() <= top && o.bottom() >= top)
            return {};
        // Obstacles wholly above the top don't matter; the nearest one below sets the bottom, so
        // one starting at y 100 ends the room at 99.
        if (o.top() > top)
            bottom = std::min(bottom, o.top() - 1);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QList<QRect> rectangles(const QRect &area, const QList<QRect> &obstacles, int gap,
                        const QSize &minimum)
{
    QList<QRect> grown;
    std::set<int> lefts{area.left()}, rights{area.right()}, tops{area.top()};
    for (const QRect &o : obstacles) {
        // With a gap of 8, an obstacle over x 100 to 199 covers 92 to 207, so a room may end at 91
        // or start at 208.
        const QRect g = o.adjusted(-gap, -gap, gap, gap);
        if (!g.intersects(area))
            continue;
        grown << g;
        lefts.insert(g.right() + 1);
        rights.insert(g.left() - 1);
        tops.insert(g.bottom() + 1);
    }
    QList<QRect> found;
    for (int left : lefts)
        for (int right : rights) {
            // An obstacle across the area's border gives edges outside it.
            if (left < area.left() || right > area.right() || right - left + 1 < minimum.width())
                continue;
            for (int top : tops) {
                if (top < area.top() || top > area.bottom())
                    continue;
                const QRect room = downFrom(left, right, top, area, grown);
                if (room.isValid() && room.height() >= minimum.height() && !found.contains(room))
                    found << room;
            }
        }
    // Keep only the rectangles no other one contains.
    QList<QRect> maximal;
    for (const QRect &r : found)
        if (std::none_of(found.begin(), found.end(),
                         [&](const QRect &other) { return other != r && other.contains(r); }))
            maximal << r;
    std::sort(maximal.begin(), maximal.end(), [](const QRect &a, const QRect &b) {
        return qint64(a.width()) * a.height() > qint64(b.width()) * b.height();
    });
    return maximal;
}

} // namespace free_room

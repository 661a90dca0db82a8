#include "ExplanationRoom.h"

#include <QString>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace explanation_room {
namespace {

using explanation_layout::HeadAt;
using explanation_layout::Parts;
using explanation_layout::Shape;

// An explanation of 560 characters, longer than any of the banks (at most 540 by their
// rule), a rule line naming two rules and a history line.
const explanation_layout::Texts &sample()
{
    static const explanation_layout::Texts texts = [] {
        const QString sentence =
            u"Nava care vine din dreapta are prioritate, iar nava obligată să se abată "
            u"manevrează din timp, hotărât și vizibil pentru cealaltă navă. "_s;
        QString repeated;
        while (repeated.size() < 560)
            repeated += sentence;
        return explanation_layout::Texts{
            u"Regula 10(j), Regula 18(a) · conduita într-o schemă de separare a traficului"_s,
            repeated.left(560),
            u"Până acum: 3 răspunsuri corecte din 5; ultimul, corect, acum două zile."_s};
    }();
    return texts;
}

QRect narrowed(const QRect &room, int preferredLeft)
{
    const int width = std::min(room.width(), largestWidth);
    int left = room.left();
    if (preferredLeft > room.left() && preferredLeft + width - 1 <= room.right())
        left = preferredLeft;
    return QRect(left, room.top(), width, room.height());
}

// How far a point is from a rectangle, squared.
qint64 distance(const QRect &r, const QPoint &p)
{
    const qint64 dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const qint64 dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return dx * dx + dy * dy;
}

// How good a room is for the sample: whole before cut; whole, the head on top before beside,
// then larger letters; cut, more lines in view; then the room nearer to where the eye is.
std::tuple<int, int, int, qint64> rank(const Parts &parts, const QRect &main, const QPoint &near)
{
    const int top = parts.headAt == HeadAt::Top;
    if (parts.whole)
        return {1, top, parts.pixelSize, -distance(main, near)};
    return {0, parts.bodyLines, top, -distance(main, near)};
}

} // namespace

Shape shapeAround(const QRect &main, const QList<QRect> &free)
{
    Shape shape{main, {}, {}};
    for (const QRect &f : free) {
        // Above the top edge, within the width, narrower: a notch beside what stands there.
        if (f.top() < main.top() && f.bottom() >= main.top() && f.left() >= main.left() &&
            f.right() <= main.right() && f.width() < main.width() &&
            (shape.notch.isNull() || f.right() > shape.notch.right()))
            shape.notch = QRect(f.left(), f.top(), f.width(), main.top() - f.top());
        // Right of the lower part, down to the same bottom edge.
        if (f.bottom() == main.bottom() && f.top() > main.top() && f.left() <= main.right() &&
            f.right() > main.right()) {
            const QRect foot(main.right() + 1, f.top(),
                             std::min(f.right() - main.right(), largestFootWidth), f.height());
            if (shape.foot.isNull() || qint64(foot.width()) * foot.height() >
                                           qint64(shape.foot.width()) * shape.foot.height())
                shape.foot = foot;
        }
    }
    return shape;
}

Room choose(const QList<QRect> &rooms, int preferredLeft, const QPoint &near)
{
    Room best;
    std::optional<Parts> bestParts;
    for (const QRect &free : rooms) {
        if (free.width() < minimumSize.width() || free.height() < minimumSize.height())
            continue;
        const Shape shape = shapeAround(narrowed(free, preferredLeft), rooms);
        const Parts parts = explanation_layout::arrange(
            shape, sample(), explanation_layout::largestPixelSize, HeadAt::Top);
        if (bestParts && rank(parts, shape.main, near) <= rank(*bestParts, best.shape.main, near))
            continue;
        bestParts = parts;
        best = {shape, parts.headAt, parts.pixelSize};
    }
    // Whole with the head on top, the panel needs neither the notch nor the foot, and only
    // the height the sample takes.
    if (bestParts && bestParts->whole && bestParts->headAt == HeadAt::Top) {
        best.shape.main.setHeight(std::min(best.shape.main.height(), bestParts->neededHeight));
        best.shape.notch = best.shape.foot = QRect();
    }
    return best;
}

} // namespace explanation_room

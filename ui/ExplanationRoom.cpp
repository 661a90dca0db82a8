#include "ExplanationRoom.h"

#include "ExplanationPanel.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace explanation_room {
namespace {

// An explanation of 560 characters, longer than any of the banks (at most 540 by their
// rule, 542 today), a rule line naming two rules and a history line.
const QString &sampleExplanation()
{
    static const QString text = [] {
        const QString sentence =
            u"Nava care vine din dreapta are prioritate, iar nava obligată să se abată "
            u"manevrează din timp, hotărât și vizibil pentru cealaltă navă. "_s;
        QString repeated;
        while (repeated.size() < 560)
            repeated += sentence;
        return repeated.left(560);
    }();
    return text;
}
const QString sampleRuleLine =
    u"Regula 10(j), Regula 18(a) · conduita într-o schemă de separare a traficului"_s;
const QString sampleHistory =
    u"Până acum: 3 răspunsuri corecte din 5; ultimul, corect, acum două zile."_s;

int neededHeight(int width, int pixelSize)
{
    return ExplanationPanel::heightFor(width, pixelSize, sampleRuleLine, sampleExplanation(),
                                       sampleHistory);
}

QRect narrowed(const QRect &room, int preferredLeft)
{
    const int width = std::min(room.width(), largestWidth);
    int left = room.left();
    if (preferredLeft > room.left() && preferredLeft + width - 1 <= room.right())
        left = preferredLeft;
    return QRect(left, room.top(), width, room.height());
}

} // namespace

Room choose(const QList<QRect> &rooms, int preferredLeft)
{
    Room best;
    double bestShare = -1; // of the sample shown at the smallest size, when none fits
    qint64 bestArea = -1;
    for (const QRect &free : rooms) {
        const QRect room = narrowed(free, preferredLeft);
        int size = ExplanationPanel::defaultPixelSize;
        while (size >= ExplanationPanel::smallestPixelSize &&
               neededHeight(room.width(), size) > room.height())
            --size;
        const bool fits = size >= ExplanationPanel::smallestPixelSize;
        const double share =
            fits ? 1.0
                 : double(room.height()) /
                       neededHeight(room.width(), ExplanationPanel::smallestPixelSize);
        const qint64 area = qint64(room.width()) * room.height();
        const bool better =
            fits ? (size > best.pixelSize || (size == best.pixelSize && area > bestArea))
                 : (best.pixelSize == 0 &&
                    (share > bestShare || (share == bestShare && area > bestArea)));
        if (!better)
            continue;
        best.pixelSize = fits ? size : 0;
        best.rect =
            fits ? QRect(room.topLeft(), QSize(room.width(), neededHeight(room.width(), size)))
                 : room;
        bestShare = share;
        bestArea = area;
    }
    if (best.pixelSize == 0)
        best.pixelSize = ExplanationPanel::smallestPixelSize;
    return best;
}

} // namespace explanation_room

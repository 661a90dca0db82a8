#include "ExplanationLayout.h"

#include "Screens.h"

#include <QFontMetrics>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace explanation_layout {
namespace {

constexpr int headGap = 2;   // between the head and the body
constexpr int buttonGap = 6; // between the head's text and the button
constexpr int slack = 1;     // what rounding of the text layout may add

// As a word-wrapped plain-text label lays it out.
int wrappedHeight(const QFont &font, int width, const QString &text)
{
    if (text.isEmpty())
        return 0;
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), Qt::TextWordWrap | Qt::AlignLeft,
                      text)
        .height();
}

int bodyHeight(int width, int pixelSize, const Texts &texts)
{
    const int explanation = wrappedHeight(bodyFont(pixelSize), width, texts.explanation);
    const int history = wrappedHeight(historyFont(pixelSize), width, texts.history);
    return explanation + (explanation && history ? lineGap : 0) + history;
}

QRect inside(const QRect &r)
{
    return r.adjusted(border, border, -border, -border);
}

// Counts what the body shows: everything, or the lines of its height.
Parts finished(Parts parts, const Texts &texts)
{
    const int needed = bodyHeight(parts.body.width() - 2 * side, parts.pixelSize, texts);
    parts.whole = needed + slack <= parts.body.height();
    parts.neededHeight = parts.body.top() - parts.head.top() + needed + slack + 2 * border;
    if (parts.headAt == HeadAt::Foot)
        parts.neededHeight = needed + slack + 2 * border;
    const double line = QFontMetricsF(bodyFont(parts.pixelSize)).lineSpacing();
    parts.bodyLines =
        int(parts.whole ? std::lround(needed / line) : std::floor(parts.body.height() / line));
    return parts;
}

// The head over the body, the button at the head's right end; on a row of its own below the
// head where beside it the head would take more lines.
Parts headOnTop(const Shape &shape, const Texts &texts, int pixelSize)
{
    const QRect in = inside(shape.main);
    const QSize button = buttonSize(pixelSize);
    const QFont font = headFont(pixelSize);
    const int fullWidth = in.width() - 2 * side;
    const int besideWidth = std::max(1, fullWidth - button.width() - buttonGap);
    const int alone = wrappedHeight(font, fullWidth, texts.head);
    const int beside = wrappedHeight(font, besideWidth, texts.head);
    Parts parts;
    parts.headAt = HeadAt::Top;
    parts.pixelSize = pixelSize;
    int headRows;
    if (beside <= alone) {
        parts.head = QRect(in.left() + side, in.top(), besideWidth, std::max(beside, 1));
        parts.button = QRect(QPoint(in.right() - side - button.width() + 1, in.top()), button);
        headRows = std::max(beside, button.height());
    } else {
        parts.head = QRect(in.left() + side, in.top(), fullWidth, alone);
        parts.button =
            QRect(QPoint(in.right() - side - button.width() + 1, in.top() + alone), button);
        headRows = alone + button.height();
    }
    parts.body = QRect(QPoint(in.left(), in.top() + headRows + headGap), in.bottomRight());
    return finished(parts, texts);
}

// The body in the whole main rectangle, the head in the foot beside it, the button in the
// notch; only where the head fits whole in the foot.
std::optional<Parts> headInFoot(const Shape &shape, const Texts &texts, int pixelSize)
{
    if (shape.notch.isEmpty() || shape.foot.isEmpty())
        return std::nullopt;
    const QSize button = buttonSize(pixelSize);
    const QRect notch = inside(shape.notch);
    const QRect foot = inside(shape.foot).adjusted(side, 0, -side, 0);
    if (notch.width() < button.width() || notch.height() < button.height() ||
        wrappedHeight(headFont(pixelSize), foot.width(), texts.head) > foot.height())
        return std::nullopt;
    Parts parts;
    parts.headAt = HeadAt::Foot;
    parts.pixelSize = pixelSize;
    parts.head = foot;
    parts.button = QRect(
        QPoint(notch.center().x() - button.width() / 2, notch.center().y() - button.height() / 2),
        button);
    parts.body = inside(shape.main);
    return finished(parts, texts);
}

std::optional<Parts> placed(HeadAt at, const Shape &shape, const Texts &texts, int pixelSize)
{
    if (at == HeadAt::Foot)
        return headInFoot(shape, texts, pixelSize);
    return headOnTop(shape, texts, pixelSize);
}

} // namespace

QRegion Shape::region() const
{
    return QRegion(main).united(notch).united(foot);
}

QRect Shape::bounds() const
{
    return main.united(notch).united(foot);
}

Shape Shape::translated(const QPoint &offset) const
{
    const auto moved = [&](const QRect &r) { return r.isNull() ? r : r.translated(offset); };
    return {moved(main), moved(notch), moved(foot)};
}

Parts arrange(const Shape &shape, const Texts &texts, int largest, HeadAt preferred)
{
    const HeadAt other = preferred == HeadAt::Top ? HeadAt::Foot : HeadAt::Top;
    for (HeadAt at : {preferred, other})
        for (int size = std::max(largest, smallestPixelSize); size >= smallestPixelSize; --size)
            if (const auto parts = placed(at, shape, texts, size); parts && parts->whole)
                return *parts;
    std::optional<Parts> best;
    for (HeadAt at : {preferred, other})
        if (const auto parts = placed(at, shape, texts, smallestPixelSize))
            if (!best || parts->bodyLines > best->bodyLines)
                best = parts;
    return *best; // the head on top always has a place, if a cramped one
}

QFont headFont(int pixelSize)
{
    return screens::timesNewRoman(pixelSize, true);
}

QFont bodyFont(int pixelSize)
{
    return screens::timesNewRoman(pixelSize);
}

QFont historyFont(int pixelSize)
{
    QFont font = screens::timesNewRoman(pixelSize);
    font.setItalic(true);
    return font;
}

QSize buttonSize(int pixelSize)
{
    const QFontMetrics metrics(bodyFont(pixelSize));
    return {metrics.horizontalAdvance(u"Textul regulii"_s) + 12,
            QFontMetrics(headFont(pixelSize)).height()};
}

} // namespace explanation_layout

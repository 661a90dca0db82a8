#pragma once

#include <QFont>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

// Where the parts of the explanation panel go in the room it has: its head (the rule and
// topic line), the "Textul regulii" button, and its body (the explanation and the history
// line, scrolled when they are too long), with the largest letters that show them whole.
namespace explanation_layout {

// The panel's room. A rectangle, and on a screen laid out at fixed positions two pieces of
// free room joined to it: a notch above its top edge, beside controls that stand on that
// edge, and a foot to the right of its lower part, below other controls.
struct Shape
{
    QRect main, notch, foot;

    QRegion region() const;
    QRect bounds() const;
    Shape translated(const QPoint &offset) const;
};

// Where the head goes: at the top of the main rectangle with the button at its right end, or
// in the foot, beside the body, with the button in the notch.
enum class HeadAt { Top, Foot };

struct Texts
{
    QString head, explanation, history;
};

struct Parts
{
    HeadAt headAt = HeadAt::Top;
    int pixelSize = 0;
    bool whole = false; // everything shows without scrolling
    QRect head, button, body;
    int bodyLines = 0;    // lines of the body in view at once
    int neededHeight = 0; // of the main rectangle, to show everything
};

inline constexpr int smallestPixelSize = 13;
inline constexpr int largestPixelSize = 19;

// The parts in the shape, in the largest letters up to `largest` that show everything, the
// `preferred` place of the head first; where nothing shows whole, the place that shows most
// lines of the body, at the smallest letters.
Parts arrange(const Shape &shape, const Texts &texts, int largest, HeadAt preferred = HeadAt::Top);

QFont headFont(int pixelSize);
QFont bodyFont(int pixelSize);
QFont historyFont(int pixelSize);
// The button is as tall as a line of the head.
QSize buttonSize(int pixelSize);

// Space left and right of the texts inside the body, and between the explanation and the
// history line.
inline constexpr int side = 4;
inline constexpr int lineGap = 2;
// The line around the shape.
inline constexpr int border = 1;

} // namespace explanation_layout

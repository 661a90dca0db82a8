#pragma once

#include "ExplanationLayout.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Which of the free rooms of a screen laid out at fixed positions takes the explanation
// panel, and how large its letters may be there. Judged by an explanation as long as the
// banks allow, with a long rule line and a history line, so that the panel keeps its place
// from question to question.
namespace explanation_room {

struct Room
{
    explanation_layout::Shape shape;
    explanation_layout::HeadAt headAt = explanation_layout::HeadAt::Top;
    int pixelSize = 0; // the letters' size at which that explanation fits whole
};

// Narrower or lower, a room shows too little to be read.
inline constexpr QSize minimumSize{150, 60};
// Wider, the lines grow too long to read.
inline constexpr int largestWidth = 820;
// Wider, a foot holds the head in lines too short for their letters.
inline constexpr int largestFootWidth = 260;

// The shape around one free rectangle: the notch above its top edge (the rightmost free
// room directly above it, within its width, holding the panel's button) and the foot to the
// right of its lower part (the widest free room that shares its bottom edge), both taken from
// the other free rectangles of the screen.
explanation_layout::Shape shapeAround(const QRect &main, const QList<QRect> &free);

// The room that shows the long explanation whole, with its head on top if it can, in the
// largest letters (the one nearer to `near`, where the eye is, when the letters are the
// same); where none shows it whole, the one showing most lines of it at the smallest size.
// The panel takes the room's top and as much of its height as that explanation needs, and
// starts at `preferredLeft` when the room allows. `rooms` are all the free rectangles of
// the screen, the small ones too (they give the notches and feet).
Room choose(const QList<QRect> &rooms, int preferredLeft, const QPoint &near);

} // namespace explanation_room

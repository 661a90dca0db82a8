#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Which of the free rooms of a screen laid out at fixed positions takes the explanation
// panel, and how large its letters may be there. Judged by an explanation as long as the
// banks allow, with its rule line and a history line, so that the panel keeps its place
// from question to question.
namespace explanation_room {

struct Room
{
    QRect rect;
    int pixelSize = 0; // the letters' size at which that explanation fits whole
};

// Narrower or lower, a room shows too little to be read.
inline constexpr QSize minimumSize{150, 60};
// Wider, the lines grow too long to read.
inline constexpr int largestWidth = 820;

// The room that shows the long explanation in the largest letters (the larger room, when
// the letters are the same); where none shows it whole, the one showing most of it at the
// smallest size. The panel takes the room's top and as much of its height as that
// explanation needs, and starts at `preferredLeft` when the room allows.
Room choose(const QList<QRect> &rooms, int preferredLeft);

} // namespace explanation_room

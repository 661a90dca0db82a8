#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The screen operations every screen uses, and the fonts the screens name.
namespace screens {

// Makes a screen visible (maximised), puts it in front of the others and activates it.
void show(QWidget *screen);

// Hides a screen; its controls keep their state for the next show.
void close(QWidget *screen);

// The visible screen shown last: the one in front of the others.
QWidget *inFront();

// Makes a top-level screen after the first: owned by the main window, so it has no
// taskbar button of its own and stays in front of it.
void makeOwnedScreen(QWidget *screen);

// Lets font matching find the metric-compatible Liberation families for the Windows
// fonts the screens name.
void installFontSubstitutes();

QFont timesNewRoman(int pixelSize, bool bold = false);

// Colours a control's text (labels, buttons, radio buttons, edit boxes) without
// touching its font.
void setTextColour(QWidget *control, const QColor &colour);
QFont msSansSerif(int pixelSize, bool bold = false);

// Puts a control of a screen after every other control in the Tab order, which keeps
// its order otherwise.
void placeLastInTabOrder(QWidget *screen, QWidget *control);

} // namespace screens

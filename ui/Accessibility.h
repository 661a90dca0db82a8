#pragma once

class QPushButton;
class QWidget;

// What assistive technology and keyboard users need from a screen.
namespace accessibility {

// Called once at the end of each screen's constructor. Gives the screen (its window
// title, exactly) and every control on it an accessible name: the caption of a button,
// label, radio button or menu; for a picture button, a picture or a text box, a short
// Romanian description or the text of the label beside it. A name set before is kept. The
// screen is reported as a window and a frame around controls as a group of them. Text boxes
// pass the Tab key on, so Tab and Shift+Tab go through every control of the screen.
void makeAccessible(QWidget *screen);

// A checkable push button that a press toggles (a sound that plays, a text shown in a
// panel's place) reaches a screen reader as a push button it can press, checked while it
// is down. The toolkit reports it as a check box, which a reader announces as a setting
// to tick ("check box not checked").
void showAsPushButton(QPushButton *button);

} // namespace accessibility

/*
 * Keeps one program-wide list of screens, moved to the end as they are shown, and works out from
 * it which one is in front. Hiding a screen leaves its entry, so the search skips hidden ones. The
 * rest sets fonts, text colours, window flags and Tab order on widgets the caller passes in.
 */
#include "Screens.h"

#include <QList>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace screens {
namespace {

// The screens in the order they were last shown; the last visible one is in front.
QList<QPointer<QWidget>> &stackingOrder()
{
    static QList<QPointer<QWidget>> order;
    return order;
}

} // namespace

void show(QWidget *screen)
{
    auto &order = stackingOrder();
    // Taking the screen out before appending keeps it in the list once, at its newest place.
    order.removeAll(screen);
    // A QPointer turns null when its widget is deleted; those entries go here.
    order.removeAll(nullptr);
    order.append(screen);
    screen->showMaximized();
    screen->raise();
    screen->activateWindow();
}

void close(QWidget *screen)
{
    screen->hide();
}

QWidget *inFront()
{
    const auto &order = stackingOrder();
    // With B then A in the list and A hidden, the backward walk returns B.
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    return nullptr;
}

void makeOwnedScreen(QWidget *screen)
{
    // Changing the flag hides a widget already visible, so call this before show().
    screen->setWindowFlag(Qt::Window, true);
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

namespace {

QFont font(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont timesNewRoman(int pixelSize, bool bold)
{
    return font(QStringLiteral("Times New Roman"), pixelSize, bold);
}

void setTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, colour);
    control->setPalette(palette);
}

QFont msSansSerif(int pixelSize, bool bold)
{
    return font(QStringLiteral("MS Sans Serif"), pixelSize, bold);
}

void placeLastInTabOrder(QWidget *screen, QWidget *control)
{
    QWidget *last = screen;
    // The focus chain is a ring, so the walk ends on coming back to the screen.
    for (QWidget *w = screen->nextInFocusChain(); w != screen; w = w->nextInFocusChain()) {
        if (w != control && screen->isAncestorOf(w))
            last = w;
    }
    if (last != screen)
        QWidget::setTabOrder(last, control);
}

} // namespace screens

#include "Screens.h"

#include <QWidget>

namespace screens {

void show(QWidget *screen)
{
    screen->showMaximized();
    screen->raise();
    screen->activateWindow();
}

void close(QWidget *screen)
{
    screen->hide();
}

void makeOwnedScreen(QWidget *screen)
{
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

QFont msSansSerif(int pixelSize, bool bold)
{
    return font(QStringLiteral("MS Sans Serif"), pixelSize, bold);
}

} // namespace screens

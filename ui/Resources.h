#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures, icons and long fixed texts the screens show.
namespace resources {

QString text(const QString &resourcePath);

QPixmap welcomePicture();
QPixmap menuPicture();
QIcon programIcon();
QIcon menuIcon();

// Button glyphs, from the toolkit's standard icons.
QIcon doorIcon();
QIcon handIcon();
QIcon confirmIcon();
QIcon arrowUp();
QIcon arrowDown();
QIcon arrowLeft();
QIcon arrowRight();

} // namespace resources

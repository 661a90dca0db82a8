#include "Resources.h"

#include <QApplication>
#include <QFile>
#include <QStyle>

namespace resources {
namespace {

QIcon standard(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which);
}

} // namespace

QString text(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QPixmap welcomePicture()
{
    return QPixmap(QStringLiteral(":/common/welcome.jpg"));
}

QPixmap menuPicture()
{
    return QPixmap(QStringLiteral(":/common/menu.jpg"));
}

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/common/program-icon.png"));
}

QIcon menuIcon()
{
    return QIcon(QStringLiteral(":/common/menu-icon.png"));
}

QIcon doorIcon()
{
    return standard(QStyle::SP_DialogCloseButton);
}

QIcon handIcon()
{
    return standard(QStyle::SP_ArrowBack);
}

QIcon confirmIcon()
{
    return standard(QStyle::SP_DialogApplyButton);
}

QIcon arrowUp()
{
    return standard(QStyle::SP_ArrowUp);
}

QIcon arrowDown()
{
    return standard(QStyle::SP_ArrowDown);
}

QIcon arrowLeft()
{
    return standard(QStyle::SP_ArrowLeft);
}

QIcon arrowRight()
{
    return standard(QStyle::SP_ArrowRight);
}

} // namespace resources

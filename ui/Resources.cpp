/*
 * Loads texts and pictures from the program's embedded resources, and button icons from the
 * current style. The button icons are wrapped in an engine that holds only which icon is wanted
 * until something draws or measures it. Callers get ordinary QIcon values and need not know of the
 * delay.
 */
#include "Resources.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QStyle>

namespace resources {
namespace {

// A standard icon read from the style the first time it is drawn or measured: the
// screens are all made at start-up, and most of their buttons are not seen for a while.
class StandardIconEngine : public QIconEngine
{
public:
    explicit StandardIconEngine(QStyle::StandardPixmap which) : m_which(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // The copy takes only the choice of icon and loads its own when first used.
    QIconEngine *clone() const override { return new StandardIconEngine(m_which); }

private:
    // Each drawing and measuring method goes through here, so whichever is called first does the
    // loading. The QApplication must exist by then, since the icon comes from its style.
    const QIcon &icon()
    {
        // A loaded icon is kept, so a later change of style does not alter it.
        if (m_icon.isNull())
            m_icon = QApplication::style()->standardIcon(m_which);
        return m_icon;
    }

    QStyle::StandardPixmap m_which;
    QIcon m_icon;
};

QIcon standard(QStyle::StandardPixmap which)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new StandardIconEngine(which));
}

} // namespace

QString text(const QString &resourcePath)
{
    QFile file(resourcePath);
    // A resource that cannot be opened gives an empty text, with no error raised.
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

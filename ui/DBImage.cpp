/*
 * Decodes the field into a picture and turns clipboard keys into writes of BMP bytes or null.
 * Every change goes through the bound field, whose callbacks redraw the box and keep m_editable
 * current.
 */
#include "DBImage.h"

#include "../data/PictureValue.h"
#include "Handler.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>

DBImage::DBImage(QWidget *parent)
    : QLabel(parent), m_field([this] { showValue(); }, [this](bool on) { m_editable = on; })
{
    setAlignment(Qt::AlignCenter);
    // A label takes no focus by default, and without it the keys would not arrive.
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
}

// Shows the field's picture. A value that is not a bitmap leaves the box empty and
// raises "Bitmap image is not valid".
void DBImage::showValue()
{
    // Emptied before decoding, which may throw; otherwise the previous row's picture would stay.
    m_image = {};
    clear();
    m_image = picture_value::decode(m_field.value().toByteArray());
    if (!m_image.isNull())
        setPixmap(QPixmap::fromImage(m_image));
}

void DBImage::pasteFromClipboard()
{
    const QImage pasted = QGuiApplication::clipboard()->image();
    if (pasted.isNull() || !m_editable)
        return;
    m_field.write(picture_value::encodeBmp(pasted));
}

void DBImage::cutToClipboard()
{
    if (!m_editable)
        return;
    // With no picture the clipboard keeps its content, but the field is still emptied.
    if (!m_image.isNull())
        QGuiApplication::clipboard()->setImage(m_image);
    m_field.write(QVariant());
}

void DBImage::keyPressEvent(QKeyEvent *event)
{
    // Only Ctrl and Shift are compared, so Ctrl+Shift+V does not paste.
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    const int key = event->key();
    if ((mods == Qt::ControlModifier && key == Qt::Key_V) ||
        (mods == Qt::ShiftModifier && key == Qt::Key_Insert)) {
        handler::run([this] { pasteFromClipboard(); });
    } else if ((mods == Qt::ControlModifier && key == Qt::Key_X) ||
               (mods == Qt::ShiftModifier && key == Qt::Key_Delete)) {
        handler::run([this] { cutToClipboard(); });
    } else if (mods == Qt::ControlModifier && key == Qt::Key_C && !m_image.isNull()) {
        QGuiApplication::clipboard()->setImage(m_image);
    } else if (key == Qt::Key_Escape) {
        handler::run([this] { m_field.cancelEdit(); });
    } else {
        QLabel::keyPressEvent(event);
    }
}

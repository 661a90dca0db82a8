/*
 * Shows the field as text and writes it back at every change the user makes.
 */
#include "DBEdit.h"

#include "Handler.h"

#include <QKeyEvent>

DBEdit::DBEdit(QWidget *parent)
    : QLineEdit(parent), m_field([this] { showValue(); }, [this](bool on) { setReadOnly(!on); })
{
    setReadOnly(true);
    // textEdited is emitted for the user's changes only, never for setText.
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString &text) { handler::run([&] { m_field.write(text); }); });
}

void DBEdit::showValue()
{
    const QString text = m_field.value().toString();
    // Setting equal text would still move the cursor to the end, which matters when the user's own
    // typing is reported back.
    if (text != this->text())
        setText(text);
}

void DBEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        handler::run([this] { m_field.cancelEdit(); });
        return;
    }
    QLineEdit::keyPressEvent(event);
}

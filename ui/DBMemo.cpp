/*
 * Shows the field as multi-line text and writes the whole text back whenever the user changes it.
 */
#include "DBMemo.h"

#include "Handler.h"

#include <QKeyEvent>

DBMemo::DBMemo(QWidget *parent)
    : QPlainTextEdit(parent), m_field([this] { showValue(); }, [this](bool on) { setReadOnly(!on); })
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setReadOnly(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { userEdited(); });
}

void DBMemo::showValue()
{
    const QString text = m_field.value().toString();
    if (text == toPlainText())
        return;
    // textChanged is emitted for setPlainText too; the flag keeps userEdited from writing the
    // displayed value back and so putting the row into editing.
    m_showing = true;
    setPlainText(text);
    m_showing = false;
}

void DBMemo::userEdited()
{
    if (!m_showing)
        handler::run([this] { m_field.write(toPlainText()); });
}

void DBMemo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        handler::run([this] { m_field.cancelEdit(); });
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

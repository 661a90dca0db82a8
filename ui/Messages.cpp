/*
 * Builds a message for each kind and hands it to the installed sink, or to a modal box when there
 * is none.
 */
#include "Messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace messages {
namespace {

// Not owned: whoever installs a sink must reset it before destroying it.
Sink *currentSink = nullptr;

void showDialog(const Message &message)
{
    // Plain and error messages have no owner, and a destroyed owner reads as null; the active
    // window then takes its place.
    QWidget *owner = message.owner ? message.owner.data() : QApplication::activeWindow();
    QMessageBox box(owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(message.caption);
    box.setText(message.text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setIcon(message.kind == Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    box.exec();
}

void deliver(const Message &message)
{
    if (currentSink)
        currentSink->show(message);
    else
        showDialog(message);
}

} // namespace

void setSink(Sink *sink)
{
    currentSink = sink;
}

void captioned(QWidget *owner, const QString &text, const QString &caption)
{
    deliver({Kind::Captioned, text, caption, owner});
}

void plain(const QString &text)
{
    deliver({Kind::Plain, text, programTitle(), nullptr});
}

void error(const QString &text)
{
    deliver({Kind::Error, text, programTitle(), nullptr});
}

QString programTitle()
{
    // Only the last extension is dropped: "a.b.exe" gives "a.b".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace messages

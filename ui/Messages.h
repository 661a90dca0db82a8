#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// The program's messages, all modal with one OK button. Screens call these functions;
// by default they open real message boxes, and a test installs a sink that records them.
namespace messages {

enum class Kind {
    Captioned, // owned by a screen, with a caption chosen by the handler, no icon
    Plain,     // the standard message dialog, titled with the program title
    Error,     // the error box: error icon, program title as caption
};

struct Message
{
    Kind kind;
    QString text;
    QString caption;
    QPointer<QWidget> owner;
};

class Sink
{
public:
    virtual ~Sink() = default;
    // Returns when the user has pressed OK.
    virtual void show(const Message &message) = 0;
};

// Installs the sink that receives every message; nullptr restores the real dialogs.
void setSink(Sink *sink);

void captioned(QWidget *owner, const QString &text, const QString &caption);
void plain(const QString &text);
void error(const QString &text);

// The program file's name without its extension: the caption of plain messages and
// of the error box.
QString programTitle();

} // namespace messages

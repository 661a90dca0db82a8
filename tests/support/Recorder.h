#pragma once

#include "ui/Messages.h"

#include <QList>
#include <QString>

#include <functional>

// Records every message instead of opening it, and every request to end the program.
// While installed, a message "is open" for the duration of onShow (a test can run a
// clock tick there, as the event loop would beneath a real message box).
class Recorder : public messages::Sink
{
public:
    Recorder();
    ~Recorder() override;

    void show(const messages::Message &message) override;

    // "kind|caption|text" for each message, in order.
    QStringList lines() const;
    QStringList texts() const;
    void clear();

    QList<messages::Message> messages;
    int endRequests = 0;
    std::function<void(const messages::Message &)> onShow;
};

QString kindName(messages::Kind kind);

/*
 * Stands in for the message boxes and the program's end while it lives: the constructor installs
 * it as sink and end action, and the destructor takes both out so neither is left pointing at a
 * dead object.
 */
#include "Recorder.h"

#include "ui/ProgramEnd.h"

Recorder::Recorder()
{
    messages::setSink(this);
    program_end::setAction([this] { ++endRequests; });
}

Recorder::~Recorder()
{
    messages::setSink(nullptr);
    program_end::setAction({});
}

void Recorder::show(const messages::Message &message)
{
    // Recorded before the callback, so onShow already finds the message in the list.
    messages.append(message);
    if (onShow)
        onShow(message);
}

QStringList Recorder::lines() const
{
    QStringList out;
    for (const auto &m : messages)
        out << kindName(m.kind) + u'|' + m.caption + u'|' + m.text;
    return out;
}

QStringList Recorder::texts() const
{
    QStringList out;
    for (const auto &m : messages)
        out << m.text;
    return out;
}

void Recorder::clear()
{
    // The onShow callback stays installed.
    messages.clear();
    endRequests = 0;
}

QString kindName(messages::Kind kind)
{
    switch (kind) {
    case messages::Kind::Captioned:
        return QStringLiteral("captioned");
    case messages::Kind::Plain:
        return QStringLiteral("plain");
    case messages::Kind::Error:
        return QStringLiteral("error");
    }
    return {};
}

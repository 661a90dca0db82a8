#include "ProgramEnd.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace program_end {
namespace {

std::function<void()> &action()
{
    static std::function<void()> current;
    return current;
}

} // namespace

void request()
{
    if (action()) {
        action()();
        return;
    }
    // exit(), not quit(): quit() first asks every window to close, and the welcome
    // screen answers a close by asking for the end again, for ever.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void setAction(std::function<void()> newAction)
{
    action() = std::move(newAction);
}

} // namespace program_end

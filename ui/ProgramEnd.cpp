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
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

void setAction(std::function<void()> newAction)
{
    action() = std::move(newAction);
}

} // namespace program_end

#pragma once

#include <QAbstractButton>

#include <functional>
#include <utility>

// The one place where an error that leaves a handler becomes the error box. The rest of
// the handler is skipped; what it did before the error stays done; the program goes on.
namespace handler {

void run(const std::function<void()> &body);

// Wraps a handler for a connection: handler::guard([this] { bitbtnOKClick(); }).
template <typename F>
auto guard(F &&body)
{
    return [body = std::forward<F>(body)](auto &&...) { run(body); };
}

// Runs a screen's click handler, guarded, whenever the button is clicked.
template <typename Screen>
void onClick(QAbstractButton *button, Screen *screen, void (Screen::*click)())
{
    QObject::connect(button, &QAbstractButton::clicked, screen,
                     guard([screen, click] { (screen->*click)(); }));
}

} // namespace handler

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
// The button itself is the connection's receiver: the toolkit reports to screen readers
// that a button controls every other receiver of its clicked signal, so with the screen as
// receiver each button claimed to control its whole window. The button is on the screen,
// so the connection still ends no later than the screen.
template <typename Screen>
void onClick(QAbstractButton *button, Screen *screen, void (Screen::*click)())
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     guard([screen, click] { (screen->*click)(); }));
}

} // namespace handler

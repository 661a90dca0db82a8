// The start-up floor: a bare Qt Widgets program that shows one empty window, maximised
// as the welcome screen is, and quits once it is shown and idle.
#include "Idle.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.showMaximized();
    quitWhenIdle(&window);
    return app.exec();
}

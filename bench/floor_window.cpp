// The start-up floor: a bare Qt Widgets program that shows one empty window, maximised
// as the welcome screen is, and quits once it is shown and idle. With --text the window
// holds one multi-line text box with a few lines in a serif font: the floor of any
// program that shows text, which must load the font database first.
#include "Idle.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto *text = new QPlainTextEdit(&window);
        text->setGeometry(40, 40, 600, 400);
        text->setFont(QFont(QStringLiteral("Liberation Serif"), 19));
        text->setPlainText(QStringLiteral("A window that shows text.\n").repeated(20));
    }
    window.showMaximized();
    quitWhenIdle(&window);
    return app.exec();
}

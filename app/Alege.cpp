/*
 * Builds the main menu window from an edition's data and turns menu choices into actions. The
 * constructor lays out the picture and the hidden instructions and walks the menu tree. Each
 * action it makes is connected to a guarded runCommand, which picks the handler for the stored
 * command. Those handlers show another screen, ask for the program to end, or toggle the
 * instructions. setScreens has to hand over the two target screens before their commands are
 * chosen.
 */
#include "Alege.h"

#include "../ui/Accessibility.h"
#include "../ui/Handler.h"
#include "../ui/ProgramEnd.h"
#include "../ui/Resources.h"
#include "../ui/Screens.h"

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>

TfrmAlege::TfrmAlege(const Edition &edition, QWidget *owner)
    : QMainWindow(owner), Image1(new QLabel), Memo1(new QPlainTextEdit), m_edition(edition)
{
    screens::makeOwnedScreen(this);
    setObjectName(QStringLiteral("frmAlege"));
    setWindowTitle(edition.menuCaption);
    setWindowIcon(resources::menuIcon());

    auto *area = new QWidget;
    setCentralWidget(area);
    Image1->setParent(area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(edition.menuImage);
    Image1->setScaledContents(edition.menuPictureStretched);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Memo1->setParent(area);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(edition.menuMemo);
    Memo1->setFont(screens::timesNewRoman(19));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setPlainText(resources::text(QStringLiteral(":/common/instructions.txt")));
    Memo1->hide();

    for (const MenuEntry &entry : edition.menuTree)
        addMenuEntry(entry);
    accessibility::makeAccessible(this);
}

// The picture is read when the menu is first shown: start-up shows the welcome screen only.
void TfrmAlege::showEvent(QShowEvent *event)
{
    // A null pixmap means the picture has not been set yet; later showings keep the one already
    // loaded.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(resources::menuPicture());
    QMainWindow::showEvent(event);
}

void TfrmAlege::setScreens(QWidget *learning, QWidget *test)
{
    m_learning = learning;
    m_test = test;
}

// Turns one top-level entry into a separator or a drop-down menu. The menu and the QAction that
// stands for it in the bar are separate objects, so both are given the entry's name.
void TfrmAlege::addMenuEntry(const MenuEntry &entry)
{
    if (entry.command == MenuCommand::Separator) {
        QAction *separator = menuBar()->addSeparator();
        separator->setObjectName(entry.item);
        return;
    }
    QMenu *menu = menuBar()->addMenu(entry.caption);
    menu->setObjectName(entry.item);
    menu->menuAction()->setObjectName(entry.item);
    buildMenu(menu, entry.submenu);
}

void TfrmAlege::buildMenu(QMenu *menu, const std::vector<MenuEntry> &entries)
{
    for (const MenuEntry &entry : entries) {
        QAction *action = menu->addAction(entry.caption);
        action->setObjectName(entry.item);
        // The command is copied, so the connection holds a plain value and no reference to the
        // entry.
        const MenuCommand command = entry.command;
        connect(action, &QAction::triggered, this,
                handler::guard([this, command] { runCommand(command); }));
    }
}

void TfrmAlege::runCommand(MenuCommand command)
{
    switch (command) {
    case MenuCommand::EndProgram:
        erminat1Click();
        break;
    case MenuCommand::ShowLearning:
        Invatare1Click();
        break;
    case MenuCommand::ShowTest:
        estarecapreciereprocentual1Click();
        break;
    case MenuCommand::ShowInstructions:
        showInstructions();
        break;
    case MenuCommand::HideInstructions:
        hideInstructions();
        break;
    // Neither value has an action to run; naming them keeps the switch complete over MenuCommand.
    case MenuCommand::OpenSubmenu:
    case MenuCommand::Separator:
        break;
    }
}

// Called last by the commands that leave the menu, after the new screen is shown or the end
// requested. Showing or hiding the instructions does not call it, because they are read on this
// window.
void TfrmAlege::closeAfterCommand()
{
    if (m_edition.menuClosesAfterCommand)
        screens::close(this);
}

void TfrmAlege::erminat1Click()
{
    program_end::request();
    closeAfterCommand();
}

void TfrmAlege::Invatare1Click()
{
    screens::show(m_learning);
    closeAfterCommand();
}

void TfrmAlege::estarecapreciereprocentual1Click()
{
    screens::show(m_test);
    closeAfterCommand();
}

void TfrmAlege::showInstructions()
{
    Memo1->show();
}

void TfrmAlege::hideInstructions()
{
    Memo1->hide();
}

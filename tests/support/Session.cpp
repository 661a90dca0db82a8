/*
 * Runs the program inside a test by clicking its own widgets. A Session prepares the bank in its
 * temporary folder, then builds a Trainer there and shows the main screen. showTestScreen and
 * showBrowser go on from that screen through menu, and answerRow confirms one row on the test
 * screen.
 */
#include "Session.h"

#include "Fixtures.h"
#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "selftest/TestColreg_Proc.h"
#include "ui/Screens.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

Session::Session(const Edition &edition, const std::function<void(const QString &)> &prepare)
    : m_edition(edition)
{
    if (prepare)
        prepare(bankPath());
    restart();
}

Session::~Session() = default;

void Session::restart()
{
    // Ends the old trainer before the new one is built; assignment alone would have both alive for
    // a while.
    trainer.reset();
    trainer = std::make_unique<Trainer>(m_edition, folder());
    screens::show(trainer->frmMain);
}

QString Session::bankPath() const
{
    return folder() + m_edition.connectionTail.section(u';', 0, 0);
}

std::function<void(const QString &)> fullBank(int questions)
{
    // Numbers start at 0: 30 questions are 0 to 29.
    return [questions](const QString &path) { fixtures::writeNumberedBank(path, 0, questions - 1); };
}

namespace {

void menu(Session &session, const QString &item)
{
    session.trainer->frmMain->bitbtnOK->click();
    session.trainer->frmAlege->findChild<QAction *>(item)->trigger();
}

} // namespace

TfrmColreg_Proc *showTestScreen(Session &session)
{
    menu(session, QStringLiteral("estarecapreciereprocentual1"));
    return session.trainer->frmColreg_Proc;
}

TfrmInv_Colreg *showBrowser(Session &session)
{
    menu(session, QStringLiteral("Invatare1"));
    return session.trainer->frmInv_Colreg;
}

QString answerRow(TfrmColreg_Proc *screen, Table &sheet, int k)
{
    const QString rb = sheet.text(QStringLiteral("Rb"));
    const QString wrong = rb == u"A" ? QStringLiteral("B") : QStringLiteral("A");
    // With Rb = B, k = 1 clicks A; k = 2 clicks nothing and returns what Rd already holds.
    const QString given = k % 3 == 0 ? rb : k % 3 == 1 ? wrong : sheet.text(QStringLiteral("Rd"));
    const QString letters = QStringLiteral("ABC");
    QRadioButton *choices[] = {screen->rdbtnA, screen->rdbtnB, screen->rdbtnC};
    if (k % 3 != 2)
        choices[letters.indexOf(given)]->click();
    screen->bitbtnUrmat->click();
    return given;
}

// Start-up: the four screens, the navigation between them in both editions, the
// opening of the database and what each failure leaves open.
#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "learning/Inv_Colreg.h"
#include "selftest/TestColreg_Proc.h"
#include "support/Fixtures.h"
#include "support/Session.h"
#include "ui/Screens.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs a whole trainer in a Session and reduces its state to short strings that data rows can
// spell out. Helpers turn screens and tables into words, and act turns a word into a click, a menu
// choice or a close. A navigation row compares the state after its last step, not the states in
// between. A failure row damages the bank before the trainer first opens it, then compares after a
// second start. Error boxes and end requests are read from the session's recorder. An edition name
// other than "ro" selects edition_en.
const Edition &editionNamed(const QString &name)
{
    return name == u"ro" ? edition_ro : edition_en;
}

// Screens are told apart by pointer, so any other widget, or null when no screen is in front,
// gives "none" and a failed comparison still prints a readable word.
QString screenName(const Trainer &t, const QWidget *w)
{
    if (w == t.frmMain)
        return u"main"_s;
    if (w == t.frmAlege)
        return u"menu"_s;
    if (w == t.frmInv_Colreg)
        return u"browser"_s;
    if (w == t.frmColreg_Proc)
        return u"test"_s;
    return u"none"_s;
}

// The order is fixed as main, menu, browser, test, whatever order the screens were opened in, so
// expected strings must follow it. A screen covered by another still counts as visible.
QString openScreens(const Trainer &t)
{
    QStringList open;
    // The list type is written out because the four pointers have different classes, from which a
    // plain braced list could not deduce a common type.
    for (const QWidget *w : std::initializer_list<const QWidget *>{t.frmMain, t.frmAlege, t.frmInv_Colreg, t.frmColreg_Proc})
        if (w->isVisible())
            open << screenName(t, w);
    return open.join(u' ');
}

// Performs one step directly on the widget, whether or not its screen is in front; the row that
// presses OK behind the browser depends on this. An unknown word ends the program, so a misspelt
// step cannot pass as one that did nothing.
void act(Trainer &t, const QString &step)
{
    // Actions are found by object name at any depth below frmAlege, so these names must match the
    // ones the menu gives its actions in both editions.
    const auto menu = [&](const char *item) { t.frmAlege->findChild<QAction *>(QLatin1String(item))->trigger(); };
    if (step == u"ok")
        t.frmMain->bitbtnOK->click();
    else if (step == u"learn")
        menu("Invatare1");
    else if (step == u"test")
        menu("estarecapreciereprocentual1");
    else if (step == u"menuEnd")
        menu("erminat1");
    else if (step == u"closeMain")
        t.frmMain->close();
    else if (step == u"closeMenu")
        t.frmAlege->close();
    else if (step == u"browserBack")
        t.frmInv_Colreg->Inapoi->click();
    else if (step == u"browserEnd")
        t.frmInv_Colreg->Terminat->click();
    else if (step == u"closeBrowser")
        t.frmInv_Colreg->close();
    else if (step == u"testBack")
        t.frmColreg_Proc->Inapoi->click();
    else if (step == u"testEnd")
        t.frmColreg_Proc->Terminat->click();
    else if (step == u"closeTest")
        t.frmColreg_Proc->close();
    else
        qFatal("unknown step %s", qPrintable(step));
}

// Lists the tables in a fixed order, so a result such as "Intrebari ManInt" shows how far the
// opening got. The names come from the tables themselves: tblTest appears as ManInt.
QString openTables(const TfrmMain &m)
{
    QStringList open;
    for (const Table *t : {&m.tblIntrebari, &m.tblTest, &m.tblRezultate, &m.tblStudenti})
        if (t->isOpen())
            open << t->name();
    return open.join(u' ');
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void navigation_data();
    void navigation();
    void openingFailures_data();
    void openingFailures();
    void healthyStartOpensEverythingAndShowsOnlyTheWelcome();
    void instructionsKeepTheirStateAcrossHideAndShow();
};

// The editions differ mainly in the menu: with ro it stays visible beneath the browser or the
// test, with en it is hidden when one of them opens.
void TestStartup::navigation_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("front");
    QTest::addColumn<int>("ends");

    for (const QString e : {u"ro"_s, u"en"_s}) {
        const bool ro = e == u"ro";
        // Starts a row tagged like "ro: OK" and fills the edition column, so what the caller
        // streams begins with the steps column.
        const auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s: %s", qPrintable(e), name) << e; };
        row("start") << u""_s << u"main"_s << u"main"_s << 0;
        row("OK") << u"ok"_s << u"main menu"_s << u"menu"_s << 0;
        row("OK, Invatare") << u"ok learn"_s << (ro ? u"main menu browser"_s : u"main browser"_s)
                            << u"browser"_s << 0;
        row("OK, Testare") << u"ok test"_s << (ro ? u"main menu test"_s : u"main test"_s)
                           << u"test"_s << 0;
        // Going back from the browser leaves it visible behind the menu, which is why "browser" is
        // still listed once the test has opened.
        row("browser back, then test") << u"ok learn browserBack test"_s
                                       << (ro ? u"main menu browser test"_s : u"main browser test"_s)
                                       << u"test"_s << 0;
        // Back from the test hides the test, unlike back from the browser, so both editions end
        // with main, menu and browser open and the menu in front.
        row("test back uncovers the menu") << u"ok learn browserBack test testBack"_s
                                           << u"main menu browser"_s << u"menu"_s << 0;
        // Closing the browser does not bring a hidden menu back: with en only the welcome screen
        // is left.
        row("browser closed") << u"ok learn closeBrowser"_s << (ro ? u"main menu"_s : u"main"_s)
                              << (ro ? u"menu"_s : u"main"_s) << 0;
        row("test closed") << u"ok test closeTest"_s << (ro ? u"main menu"_s : u"main"_s)
                           << (ro ? u"menu"_s : u"main"_s) << 0;
        row("menu closed, OK again") << u"ok closeMenu ok"_s << u"main menu"_s << u"menu"_s << 0;
        row("OK while the menu is behind the browser")
            << u"ok learn ok"_s << u"main menu browser"_s << u"menu"_s << 0;
        // An end request is counted by the recorder while the trainer lives on, so the screens
        // left open can still be compared.
        row("menu Terminat") << u"ok menuEnd"_s << (ro ? u"main menu"_s : u"main"_s)
                             << (ro ? u"menu"_s : u"main"_s) << 1;
        // With ro the browser goes away and uncovers the menu; with en it stays in front. The test
        // screen, in the next row, stays in both editions.
        row("browser Terminat") << u"ok learn browserEnd"_s
                                << (ro ? u"main menu"_s : u"main browser"_s)
                                << (ro ? u"menu"_s : u"browser"_s) << 1;
        row("test Terminat") << u"ok test testEnd"_s << (ro ? u"main menu test"_s : u"main test"_s)
                             << u"test"_s << 1;
        // Closing the welcome screen counts as one end request and leaves the screen visible.
        row("welcome closed") << u"closeMain"_s << u"main"_s << u"main"_s << 1;
    }
}

void TestStartup::navigation()
{
    QFETCH(QString, edition);
    QFETCH(QString, steps);
    QFETCH(QString, open);
    QFETCH(QString, front);
    QFETCH(int, ends);
    Session session(editionNamed(edition), fullBank(275));
    // Skipping empty parts makes the empty text of the "start" row mean no steps; otherwise act
    // would receive an empty word and stop the program.
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts))
        act(*session.trainer, step);
    QCOMPARE(openScreens(*session.trainer), open);
    // Visibility says nothing about stacking, so the screen in front is checked on its own.
    QCOMPARE(screenName(*session.trainer, screens::inFront()), front);
    QCOMPARE(session.recorder.endRequests, ends);
}

// The damage column is a small language: "missing", "text", "Jet" and "ACE" decide what file there
// is, "numbers: " is followed by an SQL expression for the question number, and any other word
// names a table to drop.
void TestStartup::openingFailures_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("openAfter");
    QTest::addColumn<QString>("errorMentions");

    for (const QString e : {u"ro"_s, u"en"_s}) {
        const auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s: %s", qPrintable(e), name) << e; };
        row("missing file") << u"missing"_s << u""_s << u"was not found"_s;
        row("not a database") << u"text"_s << u""_s << u"is not a database file"_s;
        // A bank brought from an older trainer built on Microsoft Access.
        const QString access = u"is a Microsoft Access database, which this program does not "
                               u"read. Question banks are built with colreg-bank build."_s;
        row("Access 97-2003 file") << u"Jet"_s << u""_s << access;
        row("Access 2007 file") << u"ACE"_s << u""_s << access;
        row("no Intrebari") << u"Intrebari"_s << u""_s << u"Intrebari"_s;
        // Opening stops at the first table that fails: without ManInt only Intrebari is open,
        // although Rezultate and Studenti are still in the file.
        row("no ManInt") << u"ManInt"_s << u"Intrebari"_s << u"ManInt"_s;
        row("no Rezultate") << u"Rezultate"_s << u"Intrebari ManInt"_s << u"Rezultate"_s;
        row("no Studenti") << u"Studenti"_s << u"Intrebari ManInt Rezultate"_s << u"Studenti"_s;
        // Question numbers the draw could never find: refused as soon as Intrebari is open.
        row("numbers as text") << u"numbers: 'no. ' || Nr_Intreb"_s << u"Intrebari"_s << u"Nr_Intreb"_s;
        // Questions 0 to 274 become 0.5 to 274.5, which are numeric but not whole.
        row("numbers as fractions") << u"numbers: Nr_Intreb + 0.5"_s << u"Intrebari"_s << u"Nr_Intreb"_s;
        // Whole numbers are accepted in a column that is not the table's key as well.
        row("numbers outside the key") << u"numbers: Nr_Intreb"_s << u"Intrebari ManInt Rezultate Studenti"_s << QString();
    }
}

void TestStartup::openingFailures()
{
    QFETCH(QString, edition);
    QFETCH(QString, damage);
    QFETCH(QString, openAfter);
    QFETCH(QString, errorMentions);
    Session session(editionNamed(edition), [&](const QString &path) {
        if (damage == u"missing")
            return;
        if (damage == u"text" || damage == u"Jet" || damage == u"ACE") {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(damage == u"text" ? QByteArray("Questions\nare kept elsewhere.\n")
                                         : fixtures::accessFile(qPrintable(damage)));
            return;
        }
        fixtures::writeNumberedBank(path, 0, 274);
        // The prefix "numbers: " is nine characters long, so mid(9) below leaves just the
        // expression, for example "Nr_Intreb + 0.5".
        if (damage.startsWith(u"numbers: ")) {
            // Intrebari made again with its numbers computed by an expression, in a column
            // that is not the key.
            fixtures::exec(path, u"CREATE TABLE Renumbered AS SELECT %1 AS Nr_Intreb, Intrebare, "
                                 u"Sol1, Sol2, Sol3, Poza, R1, R2, R3, Rb FROM Intrebari"_s
                                     .arg(damage.mid(9)));
            // The old table has to go first, because the rename needs its name to be free.
            fixtures::exec(path, u"DROP TABLE Intrebari"_s);
            fixtures::exec(path, u"ALTER TABLE Renumbered RENAME TO Intrebari"_s);
            return;
        }
        fixtures::exec(path, u"DROP TABLE "_s + damage);
    });
    // The session's first start has already happened here, so the folder is recorded between the
    // two starts and the comparisons at the end cover the second one.
    const QStringList filesBefore = QDir(session.folder()).entryList(QDir::Files);
    const QByteArray bytesBefore = fixtures::fileBytes(session.bankPath());
    session.restart(); // the same opening again, now with the folder's state recorded

    QCOMPARE(openTables(*session.trainer->frmMain), openAfter);
    // The local name equals that of the namespace, yet messages::Kind still works below, since a
    // name before :: is looked up only among namespaces, types and templates.
    const auto &messages = session.recorder.messages;
    // An empty text marks the row whose bank must open: neither start may show a message, and the
    // failure checks do not apply.
    if (errorMentions.isEmpty()) {
        QVERIFY(messages.isEmpty());
        return;
    }
    QCOMPARE(messages.size(), 2); // one error box for each of the two starts
    QCOMPARE(messages.last().kind, messages::Kind::Error);
    QCOMPARE(messages.last().caption, messages::programTitle());
    QVERIFY2(messages.last().text.contains(errorMentions), qPrintable(messages.last().text));
    QVERIFY(session.trainer->frmMain->isVisible());
    QCOMPARE(QDir(session.folder()).entryList(QDir::Files), filesBefore);
    QCOMPARE(fixtures::fileBytes(session.bankPath()), bytesBefore);
}

void TestStartup::healthyStartOpensEverythingAndShowsOnlyTheWelcome()
{
    for (const Edition *edition : {&edition_ro, &edition_en}) {
        Session session(*edition, fullBank(275));
        QCOMPARE(openTables(*session.trainer->frmMain), u"Intrebari ManInt Rezultate Studenti"_s);
        QVERIFY(session.recorder.messages.isEmpty());
        QCOMPARE(openScreens(*session.trainer), u"main"_s);
        QVERIFY(session.trainer->frmMain->windowState() & Qt::WindowMaximized);
        // Opening leaves the cursor on the first question, whose number is 0.
        QCOMPARE(session.trainer->frmMain->tblIntrebari.text(u"Nr_Intreb"_s), u"0"_s);
        session.trainer->frmMain->bitbtnOK->click();
        QVERIFY(!session.trainer->frmAlege->Image1->pixmap().isNull()); // read when first shown
    }
}

// Checks that the two menu items set the state of the instructions rather than toggle it, and that
// closing the menu does not reset it.
void TestStartup::instructionsKeepTheirStateAcrossHideAndShow()
{
    for (const Edition *edition : {&edition_ro, &edition_en}) {
        Session session(*edition, fullBank(275));
        TfrmAlege *menu = session.trainer->frmAlege;
        // The same two actions have different object names in the two editions.
        const QString show = edition == &edition_ro ? u"Help1"_s : u"InstruciuniOperare1"_s;
        const QString hide = edition == &edition_ro ? u"nchide1"_s : u"InchideiInstruciuni1"_s;
        // A child of a hidden window is never visible, so the menu is opened first; otherwise the
        // check on Memo1 would say nothing about the memo itself.
        act(*session.trainer, u"ok"_s);
        QVERIFY(!menu->Memo1->isVisible());
        // Triggered twice on purpose: a toggle would have hidden the memo again.
        menu->findChild<QAction *>(show)->trigger();
        menu->findChild<QAction *>(show)->trigger();
        QVERIFY(menu->Memo1->isVisible());
        act(*session.trainer, u"closeMenu"_s);
        act(*session.trainer, u"ok"_s);
        QVERIFY(menu->Memo1->isVisible());
        menu->findChild<QAction *>(hide)->trigger();
        menu->findChild<QAction *>(hide)->trigger();
        QVERIFY(!menu->Memo1->isVisible());
    }
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

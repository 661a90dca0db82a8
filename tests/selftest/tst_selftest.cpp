// A whole self-test on a fixture bank, leftover rows, the clock and the failures.
#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "selftest/TestColreg_Proc.h"
#include "support/Fixtures.h"
#include "support/Session.h"
#include "ui/DBMemo.h"
#include "ui/ExplanationPanel.h"
#include "ui/RuleTextView.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Compared whole, leading space and figures included. The 275 is fixed text: the Romanian bank in
// these tests has 201 questions and the greeting still says 275.
const QString greetingRo =
    u" Apasă Ok! Ai răbdare! Din cele 275 de întrebări, selectez aleator 30 de întrebări distincte   1.10502675144E+40  autorul aplicației, Dorvanel vă urează: SUCCES!"_s;
const QString right = u"Răspuns BUN. Bravo!"_s;
// Confirming an answer and reviewing it word the same verdict differently by one letter, "Învață"
// here and "Invață" below, so the two texts are not interchangeable in the checks.
const QString wrongConfirm = u"Răspuns ERONAT. Învață!"_s;
const QString wrongReview = u"Răspuns ERONAT. Invață!"_s;
// Both editions give this text when the test screen is left; what differs is the caption before
// it, "Colreg" or "RColreg".
const QString cleanupText =
    u" Apasă Ok! Ai răbdare! Fac ordine pe punte și în arboradă = FISIERE"_s;

// Counts the rows stored in the bank file, by its path and not through the program's own table, so
// a row still being edited there does not count.
int sheetRows(const Session &s)
{
    return fixtures::queryValue(s.bankPath(), u"SELECT count(*) FROM ManInt"_s).toInt();
}

// Fills ManInt as an earlier test that was not cleaned up would leave it. The numbers start at
// 500, above those of the fixture banks, so a leftover row cannot be taken for a drawn one.
void leaveRowsInSheet(const QString &path, int rows)
{
    for (int r = 0; r < rows; ++r)
        fixtures::exec(path, u"INSERT INTO ManInt (Nr_Intreb, Intrebare, Rb, Rd) "
                             u"VALUES (%1, 'left over %1', 'A', '?')"_s.arg(r + 500));
}

} // namespace

// Each test builds its own Session on its own fixture bank, so none depends on rows or counters
// left by another. The steps inside a test do build on each other and cannot be reordered.
class TestSelfTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeTest();
    void leftoverRowsAreShownFirstAndEmptiedByOneCleanup();
    void confirmOnAnEmptySheetDoesNothing();
    void gradeTwiceGivesFour();
    void drawnNumberMissingFromTheBankCopiesTheCurrentRow();
    void sheetWithElevenColumnsFailsCleanly();
    void readOnlyDatabaseFailsCleanly();
    void clockTicksWhileAMessageIsOpen();
    void englishStartShowsTheTimeAtOnce();
    void explanationOnlyInTheReview();
    void ruleTextOnlyInTheReview();
    void reviewPanelFits_data();
    void reviewPanelFits();
};

// One test from Start to cleanup: thirty rows drawn, twenty-nine answers, the grade, the thirtieth
// answer, then the review. answerRow gets the row's index k and answers by k % 3: 0 right, 1
// wrong, 2 without a choice.
void TestSelfTest::wholeTest()
{
    Session session(edition_ro, fullBank(201));
    TfrmColreg_Proc *screen = showTestScreen(session);
    Table &sheet = session.trainer->frmMain->tblTest;

    screen->btnStart->click();
    QCOMPARE(session.recorder.lines(), QStringList{u"captioned|Colreg|"_s + greetingRo});
    // The greeting must belong to the test screen, not to the main or menu window.
    QCOMPARE(session.recorder.messages[0].owner.data(), screen);
    // Start stays disabled until the cleanup, because a second Start would add thirty more rows to
    // the same sheet.
    QVERIFY(!screen->btnStart->isEnabled());
    QCOMPARE(sheetRows(session), 30);
    // "?" is the stored mark of a row not yet answered; a fresh sheet has it in all thirty rows.
    QCOMPARE(
        fixtures::queryValue(session.bankPath(), u"SELECT count(*) FROM ManInt WHERE Rd = '?'"_s)
            .toInt(),
        30);
    // No number is drawn twice, and all lie within the bank's 0 to 200.
    QCOMPARE(fixtures::queryValue(session.bankPath(),
                                  u"SELECT count(DISTINCT Nr_Intreb) FROM ManInt "
                                  u"WHERE Nr_Intreb BETWEEN 0 AND 200"_s)
                 .toInt(),
             30);
    // numere is filled from index 1, so numere[1] is the question of the sheet's first row.
    QCOMPARE(screen->dbMIntreb->toPlainText(), u"Question %1"_s.arg(screen->state.numere[1]));
    session.recorder.clear();

    int expectedRight = 0;
    // Stops one short of the end: "Nota" appears with the 29th answer, and the 30th brings a
    // second message, checked separately below.
    for (int k = 0; k < 29; ++k) {
        QCOMPARE(screen->Button1->isVisible(), false);
        answerRow(screen, sheet, k);
        // Adds 1 for k = 0, 3, ... 27, which makes 10 right answers out of 29.
        expectedRight += k % 3 == 0;
    }
    QCOMPARE(session.recorder.messages.size(), 29);
    QCOMPARE(session.recorder.messages[0].text, right);
    QCOMPARE(session.recorder.messages[1].text, wrongConfirm);
    // The third row was confirmed without a choice, and that counts as a wrong answer.
    QCOMPARE(session.recorder.messages[2].text, wrongConfirm);
    QCOMPARE(session.recorder.messages[2].caption, messages::programTitle());
    QCOMPARE(session.recorder.messages[2].kind, messages::Kind::Plain);
    QVERIFY(screen->Button1->isVisible() && screen->edtNota->isVisible());
    // With 10 right of 29 the fields show 10, 29 and 100 * 10 / 29, about 34.48 percent in the
    // locale's format; edtNrInt counts down and has 1 question left.
    QCOMPARE(screen->EdtRc->text(), QString::number(expectedRight));
    QCOMPARE(screen->edtRcRi->text(), u"29"_s);
    QCOMPARE(screen->edtRp->text(), test_rules::percentText(100.0 * expectedRight / 29, QLocale()));
    QCOMPARE(screen->edtNrInt->text(), u"1"_s);

    screen->Button1->click();
    // The grade follows from the number of right answers alone, not from the percentage.
    QCOMPARE(screen->edtNota->text(), QString::number(test_rules::grade(expectedRight)));
    session.recorder.clear();
    answerRow(screen, sheet, 29); // no choice
    // The last confirmation gives its verdict first and the end of the sheet after it.
    QCOMPARE(session.recorder.lines(),
             QStringList({u"plain|%1|%2"_s.arg(messages::programTitle(), wrongConfirm),
                          u"captioned|Colreg|Deja ești la sfârșitul fișierului!"_s}));
    QCOMPARE(screen->edtNrInt->text(), u"0"_s);
    QCOMPARE(screen->edtRcRi->text(), u"1"_s); // counted from zero after "Nota"
    session.recorder.clear();
    // With no question left a further confirmation must not count, give a verdict or repeat the
    // end message.
    screen->bitbtnUrmat->click(); // after the end: nothing
    QVERIFY(session.recorder.messages.isEmpty());

    // Review: the first row is shown without a verdict; down, then up reaches its verdict.
    screen->BitBtnVerificareTestare->click();
    QVERIFY(!screen->Panel1->isVisible() && !screen->Panel2->isVisible() &&
            !screen->Panel3->isVisible());
    // The letters stay empty on entering the review; they are filled by a step with the arrows.
    QVERIFY(screen->BitBtnVerifSus->isVisible() && screen->Edit1->text().isEmpty());
    // Already on the first row, so the arrow up reports the beginning instead of giving a verdict.
    screen->BitBtnVerifSus->click();
    QCOMPARE(session.recorder.texts().last(), u"Ești la începutul fișierului!"_s);
    screen->BitBtnVerifJos->click(); // row 2: answered wrong
    QCOMPARE(session.recorder.texts().last(), wrongReview);
    // A wrong choice shows two different letters, and the given one is a real letter, unlike the
    // "?" of row 3.
    QVERIFY(screen->Edit2->text() != screen->Edit1->text() && screen->Edit2->text() != u"?");
    screen->BitBtnVerifJos->click(); // row 3: not answered
    QCOMPARE(session.recorder.texts().last(), wrongReview);
    QCOMPARE(screen->Edit2->text(), u"?"_s);
    // Two steps, from row 3 over row 2 to row 1, whose verdict was not given when the review
    // opened.
    screen->BitBtnVerifSus->click();
    screen->BitBtnVerifSus->click(); // row 1: answered right
    QCOMPARE(session.recorder.texts().last(), right);
    QCOMPARE(screen->Edit1->text(), screen->Edit2->text());

    session.recorder.clear();
    screen->Inapoi->click();
    QCOMPARE(session.recorder.lines(), QStringList{u"captioned|Colreg|"_s + cleanupText});
    QCOMPARE(sheetRows(session), 0);
    QVERIFY(!screen->isVisible() && session.trainer->frmAlege->isVisible());
    // The cleanup also undoes what Start and the review changed, so the next test begins with its
    // controls in place. The screen is hidden by now, hence isVisibleTo, which asks whether a
    // control would show along with it.
    QVERIFY(screen->btnStart->isEnabled() && screen->Panel1->isVisibleTo(screen));
    QVERIFY(screen->BitBtnVerifSus->isVisibleTo(screen) && screen->Button1->isVisibleTo(screen));
}

// Start appends to the sheet and does not empty it: 30 leftover rows and 30 drawn ones make 60,
// and the first leftover row stays the current question. A single cleanup then removes them all.
void TestSelfTest::leftoverRowsAreShownFirstAndEmptiedByOneCleanup()
{
    Session session(edition_en, [](const QString &path) {
        fixtures::writeNumberedBank(path, 0, 273);
        leaveRowsInSheet(path, 30);
    });
    TfrmColreg_Proc *screen = showTestScreen(session);
    QCOMPARE(screen->dbMIntreb->toPlainText(), u"left over 500"_s); // before any Start
    screen->btnStart->click();
    QCOMPARE(sheetRows(session), 60);
    QCOMPARE(screen->dbMIntreb->toPlainText(), u"left over 500"_s);
    session.recorder.clear();
    screen->Terminat->click();
    QCOMPARE(session.recorder.lines(), QStringList{u"captioned|RColreg|"_s + cleanupText});
    // Terminat asks for the program to end; the recorder counts the request, so the test itself
    // runs on.
    QCOMPARE(session.recorder.endRequests, 1);
    QCOMPARE(sheetRows(session), 0);
}

// Without a Start there is no row to answer. The confirmation must leave the counters blank and
// the chosen button checked.
void TestSelfTest::confirmOnAnEmptySheetDoesNothing()
{
    Session session(edition_ro, fullBank(201));
    TfrmColreg_Proc *screen = showTestScreen(session);
    screen->rdbtnA->click();
    screen->bitbtnUrmat->click();
    QVERIFY(session.recorder.messages.isEmpty());
    QVERIFY(screen->edtNrInt->text().isEmpty() && screen->EdtRc->text().isEmpty());
    QVERIFY(screen->rdbtnA->isChecked());
}

// Button1Click grades the right answers counted so far and starts the count again: 26 give 9, and
// the second call finds none and gives 4. The count is set directly, without playing a test.
void TestSelfTest::gradeTwiceGivesFour()
{
    Session session(edition_ro, fullBank(201));
    TfrmColreg_Proc *screen = showTestScreen(session);
    screen->state.Rc = 26;
    screen->Button1Click();
    QCOMPARE(screen->edtNota->text(), u"9"_s);
    screen->Button1Click();
    QCOMPARE(screen->edtNota->text(), u"4"_s);
}

// A drawn number that the bank lacks leaves the bank on its current row, which is copied again.
// With draws of 8, 15 and 42 the sheet holds 8, 8 and 42, so a question can appear twice.
void TestSelfTest::drawnNumberMissingFromTheBankCopiesTheCurrentRow()
{
    // Only the even numbers exist: about half the draw finds no row.
    Session session(edition_ro, [](const QString &path) {
        QList<fixtures::Question> questions;
        for (int n = 0; n <= 200; n += 2)
            questions.append({n, u"Question %1"_s.arg(n)});
        fixtures::writeBank(path, questions);
    });
    TfrmColreg_Proc *screen = showTestScreen(session);
    screen->btnStart->click();
    QCOMPARE(session.recorder.messages.size(), 1); // the greeting, no error
    QSqlDatabase db = session.trainer->frmMain->conColreg.database();
    QSqlQuery rows(db);
    QVERIFY(rows.exec(u"SELECT Nr_Intreb, Intrebare FROM ManInt ORDER BY Id"_s));
    int expected = 0; // the bank's current row at Start: its first
    // k starts at 1 to run in step with numere, while the query walks the sheet in the order it
    // was written.
    for (int k = 1; rows.next(); ++k) {
        // An odd number was not found, so expected keeps the last even one, or 0 if none has come
        // yet.
        if (screen->state.numere[k] % 2 == 0)
            expected = screen->state.numere[k];
        QCOMPARE(rows.value(0).toInt(), expected);
        QCOMPARE(rows.value(1).toString(), u"Question %1"_s.arg(expected));
    }
}

// The sheet lacks its last column, Rd. Counted from zero, its eleven columns end at position 10,
// so copying a row fails at position 11, after the greeting.
void TestSelfTest::sheetWithElevenColumnsFailsCleanly()
{
    Session session(edition_ro, [](const QString &path) {
        fixtures::writeNumberedBank(path, 0, 200);
        fixtures::exec(path, u"DROP TABLE ManInt"_s);
        fixtures::exec(path,
                       u"CREATE TABLE ManInt (Id INTEGER PRIMARY KEY, Nr_Intreb INTEGER, "
                       u"Intrebare TEXT, Sol1 TEXT, Sol2 TEXT, Sol3 TEXT, Poza BLOB, R1 TEXT, "
                       u"R2 TEXT, R3 TEXT, Rb TEXT)"_s);
    });
    TfrmColreg_Proc *screen = showTestScreen(session);
    screen->btnStart->click();
    QCOMPARE(session.recorder.messages.size(), 2);
    const auto &error = session.recorder.messages[1];
    QCOMPARE(error.kind, messages::Kind::Error);
    QVERIFY2(error.text.contains(u"ManInt"_s) && error.text.contains(u"position 11"_s),
             qPrintable(error.text));
    QCOMPARE(sheetRows(session), 0); // the half-written row was given up
    // The failed copy does not stop the rest of Start: the counters are set and the button is
    // disabled, as for a full sheet. Leaving the screen enables it again.
    QCOMPARE(screen->state.ir, 30);
    QVERIFY(!screen->btnStart->isEnabled());
    QCOMPARE(screen->EdtRc->text(), u"0"_s);

    session.recorder.clear();
    screen->bitbtnUrmat->click(); // empty sheet: nothing
    screen->Inapoi->click();      // the cleanup of an empty sheet still returns
    QCOMPARE(session.recorder.lines(), QStringList{u"captioned|Colreg|"_s + cleanupText});
    QVERIFY(screen->btnStart->isEnabled());
}

// Start on a database that refuses writes must show one error after the greeting, change no byte
// of the file and leave no unstored row in the program's table.
void TestSelfTest::readOnlyDatabaseFailsCleanly()
{
    Session session(edition_ro, fullBank(201));
    TfrmColreg_Proc *screen = showTestScreen(session);
    // The connection itself refuses writes, as it does for a file the user cannot write.
    QSqlQuery(session.trainer->frmMain->conColreg.database()).exec(u"PRAGMA query_only = 1"_s);
    const QByteArray before = fixtures::fileBytes(session.bankPath());
    screen->btnStart->click();
    QCOMPARE(session.recorder.messages.size(), 2);
    QCOMPARE(session.recorder.messages[1].kind, messages::Kind::Error);
    QVERIFY2(session.recorder.messages[1].text.contains(u"read-only"_s),
             qPrintable(session.recorder.messages[1].text));
    QCOMPARE(fixtures::fileBytes(session.bankPath()), before);
    QCOMPARE(session.trainer->frmMain->tblTest.recordCount(), 0);
}

// Timer2Timer counts seconds in K3 and minutes in k2, and PanTime1 shows 30 - k2. From 58 seconds
// and 7 minutes two ticks reach 60, so K3 returns to 0, k2 becomes 8 and the label says 22.
void TestSelfTest::clockTicksWhileAMessageIsOpen()
{
    Session session(edition_ro, fullBank(201));
    TfrmColreg_Proc *screen = showTestScreen(session);
    screen->state.K3 = 58;
    screen->state.k2 = 7;
    // Two ticks fall while the greeting is open; Start then resets k2 but keeps K3.
    session.recorder.onShow = [&](const messages::Message &) {
        screen->Timer2Timer();
        screen->Timer2Timer();
    };
    screen->btnStartClick();
    // Removed before anything else can be shown, so that no later message adds ticks.
    session.recorder.onShow = {};
    QCOMPARE(screen->state.K3, 0); // 58 + 2 ticks made a minute step
    QCOMPARE(screen->state.k2, 0);
    QCOMPARE(screen->PanTime1->text(), u"22 min"_s); // shown by the tick, not refreshed by Start
    QVERIFY(!screen->PanTime->text().isEmpty());
    // The label follows at the next tick: k2 was reset by Start, so 30 - 0 gives 30.
    screen->Timer2Timer();
    QCOMPARE(screen->PanTime1->text(), u"30 min"_s);
}

// The English edition writes the time into PanTime during Start. The Romanian one leaves the field
// empty until the clock ticks.
void TestSelfTest::englishStartShowsTheTimeAtOnce()
{
    Session session(edition_en, fullBank(274));
    TfrmColreg_Proc *screen = showTestScreen(session);
    QVERIFY(screen->PanTime->text().isEmpty());
    screen->btnStart->click();
    QVERIFY(!screen->PanTime->text().isEmpty());
    QCOMPARE(screen->PanTime->text(), screen->state.str);

    Session ro(edition_ro, fullBank(201));
    TfrmColreg_Proc *roScreen = showTestScreen(ro);
    roScreen->btnStart->click();
    QVERIFY(roScreen->PanTime->text().isEmpty());
}

// The review explains the row whose letters it shows and follows the arrows; a question
// open for an answer is never explained, not even by the review arrows left on screen
// in a later test.
void TestSelfTest::explanationOnlyInTheReview()
{
    Session session(edition_ro, fullBank(201));
    TfrmColreg_Proc *screen = showTestScreen(session);
    Table &sheet = session.trainer->frmMain->tblTest;
    ExplanationPanel *panel = screen->pnlExplicatie;
    // Checks the panel against the sheet's current row, whichever that is. A failed check returns
    // from the lambda alone: the test is marked failed but its later steps still run.
    const auto explainsCurrentRow = [&] {
        const QString number = sheet.text(u"Nr_Intreb"_s);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->ruleLine(), u"Rule %1 · topic"_s.arg(number));
        QCOMPARE(panel->explanation(), u"Why %1."_s.arg(number));
        // Said by a screen reader: the letters, then all that the panel shows, the learner's
        // history with the question last.
        QVERIFY(!panel->history().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name),
                 u"Explicație: răspuns bun %1, răspuns dat %2. Rule %3 · topic. Why %3. %4"_s.arg(
                     screen->Edit1->text(), screen->Edit2->text(), number, panel->history()));
    };

    screen->btnStart->click();
    for (int k = 0; k < 3; ++k) {
        QVERIFY(!panel->isVisible());
        answerRow(screen, sheet, k);
    }
    QVERIFY(!panel->isVisible());

    screen->BitBtnVerificareTestare->click(); // the first row, no letters yet
    QVERIFY(!panel->isVisible());
    screen->BitBtnVerifJos->click();
    explainsCurrentRow();
    screen->BitBtnVerifJos->click();
    explainsCurrentRow();
    screen->BitBtnVerifSus->click();
    screen->BitBtnVerifSus->click(); // the first row
    explainsCurrentRow();
    // The arrow up on the first row also clears the letters, and the explanation has to go with
    // them.
    screen->BitBtnVerifSus->click(); // no earlier row: no letters, nothing explained
    QVERIFY(!panel->isVisible() && panel->ruleLine().isEmpty());
    screen->BitBtnVerifJos->click();
    explainsCurrentRow();

    screen->Inapoi->click(); // the cleanup
    QVERIFY(!panel->isVisibleTo(screen) && panel->ruleLine().isEmpty());

    // Opens a second test on the same screen, where the review arrows are visible again after the
    // cleanup.
    session.trainer->frmAlege->findChild<QAction *>(u"estarecapreciereprocentual1"_s)->trigger();
    screen->btnStart->click();
    session.recorder.clear();
    screen->BitBtnVerifJos->click(); // still on screen: gives a verdict, explains nothing
    QCOMPARE(session.recorder.texts().size(), 1);
    QVERIFY(!screen->Edit1->text().isEmpty());
    QVERIFY(!panel->isVisible());
}

// "Textul regulii" is the panel's: absent while a question is open for an answer, there in
// the review, where a step to another row closes the rule's text with the explanation.
void TestSelfTest::ruleTextOnlyInTheReview()
{
    Session session(edition_en, fullBank(274));
    TfrmColreg_Proc *screen = showTestScreen(session);
    Table &sheet = session.trainer->frmMain->tblTest;
    ExplanationPanel *panel = screen->pnlExplicatie;
    QPushButton *button = panel->ruleTextButton();
    screen->btnStart->click();
    QVERIFY(!button->isVisible());
    answerRow(screen, sheet, 0);
    QVERIFY(!button->isVisible());

    screen->BitBtnVerificareTestare->click();
    QVERIFY(!button->isVisible());
    screen->BitBtnVerifJos->click();
    QVERIFY(button->isVisible());
    sheet.edit(); // the row's rule, as a bank names it
    sheet.setValue(u"R1"_s, u"Rule 35(h)"_s);
    sheet.post();
    // The panel was already open when R1 changed, and the button must still find the new rule.
    // "Rule 35(h)" leads to the whole of Rule 35; the newline before the heading means that it
    // starts a line and is not the first one.
    button->click();
    QVERIFY(panel->ruleTextShown());
    QVERIFY2(panel->ruleTextView()->text().contains(u"\nRule 35 — "_s),
             qPrintable(panel->ruleTextView()->text()));
    screen->BitBtnVerifJos->click();
    QVERIFY(panel->isVisible());
    QVERIFY(!panel->ruleTextShown());
    button->click();
    screen->Inapoi->click();
    // Leaving closes the rule's text as well, so the next test does not start with it open.
    QVERIFY(!panel->ruleTextShown() && !button->isVisibleTo(screen));
}

// The low windows are the hard cases: a layout that needs too much height fails there first.
void TestSelfTest::reviewPanelFits_data()
{
    QTest::addColumn<QSize>("window"); // inside its frame, maximised in that room
    QTest::newRow("1280 x 680") << fixtures::insideMaximisedWindow({1280, 680});
    QTest::newRow("1366 x 728") << fixtures::insideMaximisedWindow({1366, 728});
    QTest::newRow("1440 x 860") << fixtures::insideMaximisedWindow({1440, 860});
    QTest::newRow("1920 x 1040") << fixtures::insideMaximisedWindow({1920, 1040});
    QTest::newRow("2x on 2560 x 1440") << fixtures::insideMaximisedWindow({2560, 1440}, 2);
}

// The screen keeps the size of the window it is maximised in, while a question waits for its
// answer and in the review (a layout that needed more would push its bottom row off the
// screen); the review's panel lies inside it and apart from the other controls, its rule's
// text too.
void TestSelfTest::reviewPanelFits()
{
    QFETCH(QSize, window);
    Session session(edition_ro, fullBank(201));
    TfrmColreg_Proc *screen = showTestScreen(session);
    // A maximised window takes its size from the window system, so the state is reset before the
    // test sets its own.
    screen->setWindowState(Qt::WindowNoState);
    screen->resize(window);
    screen->btnStart->click();
    // Layout changes wait in the event queue; without this the sizes would be read before they
    // take effect.
    QCoreApplication::processEvents();
    QCOMPARE(screen->size(), window);
    screen->BitBtnVerificareTestare->click();
    screen->BitBtnVerifJos->click();
    ExplanationPanel *panel = screen->pnlExplicatie;
    // The explanation is measured first, then the rule's text, which the button opens in the same
    // panel.
    for (bool ruleText : {false, true}) {
        if (ruleText)
            panel->ruleTextButton()->click();
        QCoreApplication::processEvents();
        QCOMPARE(screen->size(), window);
        const QRect at = QRect(panel->mapTo(screen, QPoint()), panel->size());
        QVERIFY(screen->rect().contains(at));
        // A panel squeezed to almost nothing would pass the checks on position and overlap.
        QVERIFY(panel->height() >= 100);
        for (QWidget *control : screen->findChildren<QWidget *>()) {
            // The panel's own children and the widgets around it overlap it by nature, hidden
            // controls take no room on screen, and separate windows are not part of this layout.
            if (control == panel || panel->isAncestorOf(control) || control->isAncestorOf(panel) ||
                !control->isVisible() || control->isWindow())
                continue;
            // Both rectangles are in the screen's coordinates; geometry() would be relative to
            // each control's own parent.
            const QRect other = QRect(control->mapTo(screen, QPoint()), control->size());
            QVERIFY2(!other.intersects(at), qPrintable(control->objectName()));
        }
    }
}

// Creates the application and runs the private slots, calling reviewPanelFits once for each row of
// its data. The moc include below is needed because the Q_OBJECT class is declared in a source
// file.
QTEST_MAIN(TestSelfTest)
#include "tst_selftest.moc"

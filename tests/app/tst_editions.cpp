// Each program's texts, menus and welcome text, exactly as the program shows them.
#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "learning/Inv_Colreg.h"
#include "selftest/TestColreg_Proc.h"
#include "support/Session.h"
#include "ui/Resources.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "caption[sub1|sub2]" for each top entry of the menu bar; "-" for a separator.
QString menuTree(TfrmAlege *menu)
{
    QStringList entries;
    for (QAction *top : menu->menuBar()->actions()) {
        // Separators are handled first because they carry no menu. Every other top entry must have
        // one, since its pointer is used unchecked below.
        if (top->isSeparator()) {
            entries << u"-"_s;
            continue;
        }
        QStringList subs;
        for (QAction *sub : top->menu()->actions())
            subs << sub->text();
        // A top entry "Help" with the entries "Open" and "Close" becomes "Help[Open|Close]".
        // Spaces inside captions are kept, so padding counts in the comparison.
        entries << top->text() + u'[' + subs.join(u'|') + u']';
    }
    return entries.join(u", "_s);
}

} // namespace

class TestEditions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name ending in _data and runs it once per
    // row, so renaming one means renaming both.
    void screenTexts_data();
    void screenTexts();
    void welcomeText_data();
    void welcomeText();
    void instructionsKeepTheirIndents();
};

void TestEditions::screenTexts_data()
{
    // The values of a row are streamed in the order of these columns, and QFETCH finds them by
    // name and type, so a new column needs a value in both rows and a matching fetch.
    QTest::addColumn<const Edition *>("edition");
    QTest::addColumn<QString>("welcome");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("questionsLeft");
    QTest::addColumn<QString>("minutesAtStart");
    QTest::addColumn<QColor>("variantColour");

    // Neighbouring literals join into one string, so the three menu lines are a single value for
    // the tree column. The browser title and the heading differ by one space before "ro.", which
    // is why they have separate columns.
    QTest::newRow("Tarvela")
        << &edition_ro << u"Bine ați venit la bord !"_s
        << u"Alegeți din meniu aplicația pe care doriți să o rulați "_s
        << u"Terminat[Terminat], -, -, Învățare           [Invatare], -, "
           u"Testare                [Testare cu apreciere procentuală           ], "
           u"Instrucțiuni operare aplicație[Help|Închide Help]"_s
        << u"Învățarea  Regulamentului Internațional pentru Prevenirea Abordajelor pe Mare (RIPPAM- COLREG  ro.)  prin parcurgerea  tuturor întrebărilor și variantelor de răspuns"_s
        << u"Învățarea  Regulamentului Internațional pentru Prevenirea Abordajelor pe Mare (RIPPAM- COLREG ro.)  prin parcurgerea  tuturor întrebărilor și variantelor de răspuns"_s
        << u"Testare la CoOLREG ro.    Evaluare procentuală"_s
        << u"Testarea cunoașterii prevederilor COLREG  ro."_s
        << u"Numărul de întrebări rămase"_s << u"Timpul rămas"_s << QColor(Qt::red);
    // This menu bar has four entries and no separators, against seven with three separators in the
    // other edition. The null string for minutesAtStart compares equal to an empty one, so the row
    // expects PanTime1 to start blank.
    QTest::newRow("Ondrisk")
        << &edition_en
        << u"Aplicație pentru îaprofudarea învățării Regulamentului internațional pentru prevenirea abordajelor pr mare (COLREG en.) prin testare și autotestare"_s
        << u"Alege din meniu"_s
        << u"       Terminat            [Terminat], Învățare           [Invatare], "
           u"Testare                [Testare cu apreciere procentuală           ], "
           u"Help[Deschide Instrucțiuni Operare|Inchideți Instrucțiuni operare]"_s
        << u"Învățarea  Regulamentului Internațional pentru Prevenirea Abordajelor pe Mare (RIPPAM- COLREG)  prin parcurgerea  tuturor întrebărilor și variantelor de răspuns"_s
        << u"Învățarea  Regulamentului Internațional pentru Prevenirea Abordajelor pe Mare (RIPPAM- COLREG  En.)  prin parcurgerea  tuturor întrebărilor și variantelor de răspuns"_s
        << u"Testare la COLREG. en.   Evaluare procentuală"_s
        << u"Testarea cunoașterii prevederilor COLREG en. (apreciere procentuală)"_s
        << u"Numărul de întrebări"_s << QString() << QColor(Qt::blue);
}

void TestEditions::screenTexts()
{
    QFETCH(const Edition *, edition);
    QFETCH(QString, welcome);
    QFETCH(QString, menu);
    QFETCH(QString, tree);
    QFETCH(QString, browser);
    QFETCH(QString, heading);
    QFETCH(QString, test);
    QFETCH(QString, title);
    QFETCH(QString, questionsLeft);
    QFETCH(QString, minutesAtStart);
    QFETCH(QColor, variantColour);
    // The session stays in scope to the end because t refers to the trainer it holds. Each row
    // builds its own, so nothing carries over between editions.
    Session session(*edition, fullBank(275));
    const Trainer &t = *session.trainer;
    QCOMPARE(t.frmMain->windowTitle(), welcome);
    QCOMPARE(t.frmAlege->windowTitle(), menu);
    QCOMPARE(menuTree(t.frmAlege), tree);
    QCOMPARE(t.frmInv_Colreg->windowTitle(), browser);
    QCOMPARE(t.frmInv_Colreg->Label1->text(), heading);
    QCOMPARE(t.frmColreg_Proc->windowTitle(), test);
    QCOMPARE(t.frmColreg_Proc->Label7->text(), title);
    QCOMPARE(t.frmColreg_Proc->Label2->text(), questionsLeft);
    QCOMPARE(t.frmColreg_Proc->PanTime1->text(), minutesAtStart);
    // The list type is spelled out because labels and radio buttons are different classes and no
    // common element type could be deduced.
    for (const QWidget *w : std::initializer_list<const QWidget *>{
             t.frmColreg_Proc->Label9, t.frmColreg_Proc->rdbtnA, t.frmColreg_Proc->rdbtnB,
             t.frmColreg_Proc->rdbtnC})
        QCOMPARE(w->palette().color(QPalette::WindowText), variantColour);
}

void TestEditions::welcomeText_data()
{
    QTest::addColumn<const Edition *>("edition");
    QTest::addColumn<int>("lines");
    // A zero-based index: 3 means that three lines come before the opening one.
    QTest::addColumn<int>("firstTextLine");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("signature");
    QTest::newRow("Tarvela") << &edition_ro << 23 << 0 << u"       NAVIGARE NECESSE EST...."_s
                             << u"                       Autorii"_s;
    QTest::newRow("Ondrisk") << &edition_en << 22 << 3 << u"  Welcome on board!You are a seaman"_s
                             << u"                     AUTORII"_s;
}

void TestEditions::welcomeText()
{
    QFETCH(const Edition *, edition);
    QFETCH(int, lines);
    QFETCH(int, firstTextLine);
    QFETCH(QString, opening);
    QFETCH(QString, signature);
    Session session(*edition, fullBank(275));
    // Splitting keeps empty parts, so blank lines count towards the expected total: "a", a blank
    // line and "b" make 3.
    const QStringList text = session.trainer->frmMain->Memo1->toPlainText().split(u'\n');
    // A failed comparison leaves the function, so the size check also guards the index used next.
    QCOMPARE(text.size(), lines);
    QCOMPARE(text[firstTextLine], opening);
    // The list is searched for a whole line, so the signature must match with its leading spaces
    // and nothing after it.
    QVERIFY(text.contains(signature));
    const QString joined = text.join(u'\n');
    // The two letter forms look almost alike on screen, so they are told apart by code point. The
    // edition is recognised by its address, and the other one skips this check.
    if (edition == &edition_ro) {
        // The Romanian welcome text keeps the cedilla forms; everything else uses comma below.
        QVERIFY(joined.contains(QChar(0x015F)) && joined.contains(QChar(0x0163)));
        QVERIFY(!joined.contains(QChar(0x0219)) && !joined.contains(QChar(0x021B)));
    }
}

void TestEditions::instructionsKeepTheirIndents()
{
    const QStringList lines =
        resources::text(u":/common/instructions.txt"_s).split(u'\n');
    // The indents are written as counts of spaces, so a changed width shows up as a missing line.
    const QStringList expected = {
        QString(23, u' ') + u"INSTRUCȚIUNI PENTRU OPERAREA APLICAȚIEI"_s,
        QString(9, u' ') + u"-COLREG - autotestare procedura de apreciere procentuală  și notă;"_s,
        QString(19, u' ') + u"if Rc>=28 then"_s,
        QString(24, u' ') + u"nota:=10;"_s,
        QString(20, u' ') + u"if (Rc<18) then"_s,
        QString(24, u' ') + u"nota:=4."_s,
        QString(12, u' ') + u"„Înapoi” sau „Terminat”."_s,
    };
    // Each line must occur somewhere in the text; neither its position nor the order is checked.
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line));
    QCOMPARE(lines.mid(0, 2), QStringList({QString(), QString()}));
    // Three empty parts at the end mean that the text closes with three line breaks. The seven
    // different lines found above ensure that the list is long enough for this slice.
    QCOMPARE(lines.mid(lines.size() - 3), QStringList({QString(), QString(), QString()}));
}

// Supplies the main function, with the application object that widgets need before they can be
// created, and runs the test slots.
QTEST_MAIN(TestEditions)
#include "tst_editions.moc"

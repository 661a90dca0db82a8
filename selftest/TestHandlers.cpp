// The handlers of the test screen: start, confirm, clock, grade, review and cleanup.
#include "TestColreg_Proc.h"

#include "../app/Edition.h"
#include "../app/Main.h"
#include "../app/RecordSummary.h"
#include "../ui/ExplanationPanel.h"
#include "../ui/Messages.h"
#include "../ui/ProgramEnd.h"
#include "../ui/Screens.h"
#include "ProgressPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Positions of the test sheet's columns, in ManInt's own column order.
namespace sheet {
constexpr int firstCopied = 1; // Nr_Intreb; 2 Intrebare ... 10 Rb, copied from the bank
constexpr int given = 11;      // Rd, the given letter
} // namespace sheet

// The bank columns copied into sheet positions 1 to 10, in that order.
const QStringList copiedBankColumns = {u"Nr_Intreb"_s, u"Intrebare"_s, u"Sol1"_s, u"Sol2"_s,
                                       u"Sol3"_s,      u"Poza"_s,      u"R1"_s,   u"R2"_s,
                                       u"R3"_s,        u"Rb"_s};

const QString colreg = u"Colreg"_s;
const QString cleanupText = u" Apasă Ok! Ai răbdare! Fac ordine pe punte și în arboradă = FISIERE"_s;

} // namespace

void TfrmColreg_Proc::btnStartClick()
{
    m_frmMain.record.startTest(QDateTime::currentDateTime());
    messages::captioned(this, m_edition.greeting, colreg);
    pnlProgres->hide(); // until "Nota"
    state.k2 = 0;
    state.k1 = 0;
    state.Rp = 0;
    state.Ri = 0;
    state.Rc = 0;
    state.ir = test_rules::questionsPerTest;
    btnStart->setEnabled(false);
    for (QLineEdit *box : {edtRc1, edtRcRi, edtRi, EdtRc, edtRp})
        box->setText(u"0"_s);
    Gen_Num();
    m_frmMain.tblIntrebari.open();
    CopFis_FisT();
    if (m_edition.clockRefreshedAtStart)
        showClockTime();
}

void TfrmColreg_Proc::Gen_Num()
{
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    test_rules::drawNumbers(state, m_edition.drawRange, random);
}

// The boxes showing the sheet, and the browser's boxes following the bank, show the rows
// the copy ends on, once, not every row on the way.
void TfrmColreg_Proc::CopFis_FisT()
{
    withControlsDisabled(m_frmMain.tblIntrebari, [&] {
        withControlsDisabled(m_frmMain.tblTest, [&] {
            for (int k = 1; k <= test_rules::questionsPerTest; ++k)
                copyOneQuestion(k);
        });
    });
}

// Appends one sheet row for numere[k]. A row that fails half-way is given up, so that
// no half-written row is stored by a later move.
void TfrmColreg_Proc::copyOneQuestion(int k)
{
    Table &bank = m_frmMain.tblIntrebari;
    Table &sheetTable = m_frmMain.tblTest;
    sheetTable.last();
    sheetTable.append();
    try {
        bank.locate(u"Nr_Intreb"_s, state.numere[k]);
        sheetTable.setValue(u"Nr_Intreb"_s, QString::number(state.numere[k]));
        for (int p = 0; p < copiedBankColumns.size(); ++p)
            sheetTable.setValue(sheet::firstCopied + p, bank.value(copiedBankColumns[p]));
        sheetTable.setValue(sheet::given, u"?"_s);
        sheetTable.post();
    } catch (...) {
        sheetTable.cancel();
        throw;
    }
    sheetTable.first();
}

bool TfrmColreg_Proc::takeChoice(QRadioButton *button)
{
    if (!button->isChecked())
        return false;
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
    return true;
}

void TfrmColreg_Proc::bitbtnUrmatClick()
{
    Table &sheetTable = m_frmMain.tblTest;
    if (sheetTable.eof())
        return;
    const QDateTime confirmed = QDateTime::currentDateTime();
    edtNrInt->setText(QString::number(state.ir));
    sheetTable.edit();
    const std::pair<QRadioButton *, QString> choices[] = {
        {rdbtnA, u"A"_s}, {rdbtnB, u"B"_s}, {rdbtnC, u"C"_s}};
    for (const auto &[choice, letter] : choices)
        if (takeChoice(choice))
            sheetTable.setValue(sheet::given, letter);
    const bool right = sheetTable.text(u"Rb"_s) == sheetTable.text(u"Rd"_s);
    if (right) {
        messages::plain(u"Răspuns BUN. Bravo!"_s);
        ++state.Rc;
    } else {
        messages::plain(u"Răspuns ERONAT. Învață!"_s);
        ++state.Ri;
    }
    state.Rp = test_rules::percentage(state.Rc, state.Ri);
    showScore(right);
    if (state.Rc + state.Ri == test_rules::gradeButtonAfter) {
        Button1->show();
        edtNota->show();
    }
    // The given letter and its record row are stored together, then the sheet moves on.
    m_frmMain.record.confirm(sheetTable, confirmed);
    sheetTable.next();
    if (sheetTable.eof())
        messages::captioned(this, u"Deja ești la sfârșitul fișierului!"_s, colreg);
    --state.ir;
    edtNrInt->setText(QString::number(state.ir));
    if (pnlProgres->isVisible())
        pnlProgres->refresh();
}

// A right answer refreshes the correct count, a wrong one the incorrect count; the
// percentage and the "correct of answered" line change with either.
void TfrmColreg_Proc::showScore(bool right)
{
    edtRp->setText(test_rules::percentText(state.Rp, QLocale()));
    edtRc1->setText(QString::number(state.Rc));
    edtRcRi->setText(QString::number(state.Rc + state.Ri));
    if (right)
        EdtRc->setText(QString::number(state.Rc));
    else
        edtRi->setText(QString::number(state.Ri));
}

void TfrmColreg_Proc::showClockTime()
{
    state.DateTime = QDateTime::currentDateTime();
    state.str = test_rules::timeText(state.DateTime.time(), QLocale());
    PanTime->setText(state.str);
}

void TfrmColreg_Proc::Timer2Timer()
{
    showClockTime();
    test_rules::tick(state);
    PanTime1->setText(test_rules::minutesText(state.k1));
}

void TfrmColreg_Proc::Button1Click()
{
    state.nota = test_rules::grade(state.Rc);
    edtNota->setText(QString::number(state.nota));
    state.Rc = 0;
    state.Ri = 0;
    showProgress();
}

// Shown, and so read anew, when the bank keeps the record.
void TfrmColreg_Proc::showProgress()
{
    if (!m_frmMain.record.kept())
        return;
    if (pnlProgres->isVisibleTo(this))
        pnlProgres->refresh();
    else
        pnlProgres->show();
}

void TfrmColreg_Proc::BitBtnVerificareTestareClick()
{
    for (QWidget *working : {Panel1, Panel2, Panel3})
        working->hide();
    const QList<QWidget *> review = {BitBtnVerifSus, BitBtnVerifJos, Edit1, Edit2, lblRb, lblRR};
    for (QWidget *control : review)
        control->show();
    emptyReviewedRow();
    m_reviewing = true;
    m_frmMain.tblTest.first();
}

void TfrmColreg_Proc::BitBtnVerifSusClick()
{
    m_frmMain.tblTest.prior();
    emptyReviewedRow();
    if (m_frmMain.tblTest.bof()) {
        messages::captioned(this, u"Ești la începutul fișierului!"_s, colreg);
        return;
    }
    showReviewedRow();
}

void TfrmColreg_Proc::BitBtnVerifJosClick()
{
    m_frmMain.tblTest.next();
    emptyReviewedRow();
    if (m_frmMain.tblTest.eof()) {
        messages::captioned(this, u"Ești la sfârșitul fișierului!"_s, colreg);
        return;
    }
    showReviewedRow();
}

// The letter boxes, and the explanation that goes with them, empty until a row's verdict.
void TfrmColreg_Proc::emptyReviewedRow()
{
    Edit1->clear();
    Edit2->clear();
    pnlExplicatie->conceal();
}

void TfrmColreg_Proc::showReviewedRow()
{
    state.culRB = m_frmMain.tblTest.text(u"Rb"_s);
    state.culRR = m_frmMain.tblTest.text(u"Rd"_s);
    if (state.culRR == state.culRB)
        messages::plain(u"Răspuns BUN. Bravo!"_s);
    else
        messages::plain(u"Răspuns ERONAT. Invață!"_s);
    Edit1->setText(state.culRB);
    Edit2->setText(state.culRR);
    if (m_reviewing) {
        pnlExplicatie->reveal(u"răspuns bun %1, răspuns dat %2"_s.arg(state.culRB, state.culRR));
        pnlExplicatie->setHistory(record_summary::historyOf(m_frmMain.record, m_frmMain.tblTest));
    }
}

// Empties the test sheet: one row deleted per pass, as many passes as the sheet had
// rows, so the sheet ends empty whatever row each pass lands on.
void TfrmColreg_Proc::cleanup(const QString &caption, int32_t &pass)
{
    messages::captioned(this, cleanupText, caption);
    Table &sheetTable = m_frmMain.tblTest;
    state.RecMax = sheetTable.recordCount();
    withControlsDisabled(sheetTable, [&] {
        sheetTable.first();
        for (pass = 1; pass <= state.RecMax; ++pass) {
            sheetTable.next();
            sheetTable.remove();
        }
    });
    btnStart->setEnabled(true);
    for (QWidget *working : {Panel1, Panel2, Panel3})
        working->show();
    m_reviewing = false;
    pnlExplicatie->conceal();
    m_frmMain.record.endTest();
    showProgress();
}

void TfrmColreg_Proc::InapoiClick()
{
    cleanup(colreg, state.i);
    screens::close(this);
    screens::show(m_frmAlege);
}

void TfrmColreg_Proc::TerminatClick()
{
    int32_t pass = 0;
    cleanup(u"RColreg"_s, pass);
    program_end::request();
}

/*
 * Builds the test screen and wires it up: controls, layouts, click handlers, data bindings and the
 * clock timer. The constructor sets the order: makeControls fills the widget pointers, and
 * connectHandlers and bindSheet then use them. The questions, answers, picture and explanation
 * come from the test sheet dsTest through bound widgets, while the sound is looked up in the
 * question bank by the number in the sheet's row. Texts and colours that differ between editions
 * come from Edition.
 */
#include "TestColreg_Proc.h"

#include "../app/Edition.h"
#include "../app/Main.h"
#include "../ui/Accessibility.h"
#include "../ui/DBImage.h"
#include "../ui/DBMemo.h"
#include "../ui/ExplanationPanel.h"
#include "../ui/Handler.h"
#include "../ui/Resources.h"
#include "../ui/Screens.h"
#include "../ui/SoundButton.h"
#include "ProgressPanel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Controls are laid out by layouts: this screen has no fixed positions, and reads well
// maximised on small and large screens alike.
namespace {

// Returns the widget in its own type, so that creating, naming and storing it fit in one
// expression. The object name repeats the member's name.
template <typename T>
T *named(T *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QLabel *label(const QString &name, const QString &text)
{
    return named(new QLabel(text), name);
}

// The width of 90 is a default for short numbers; a caller with longer text raises it afterwards,
// as edtRp does with 180.
QLineEdit *outputBox(const QString &name, const QString &text = {})
{
    auto *box = named(new QLineEdit(text), name);
    box->setMaximumWidth(90);
    return box;
}

QLabel *textPanel(const QString &name, const QString &text = {})
{
    auto *panel = named(new QLabel(text), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(110);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

constexpr int explanationHeight = 110; // five lines of the explanation, then it scrolls
const QSize pictureRoom(190, 480);     // the bank's 174 x 464 pictures, unscaled, with a margin

// The frame comes without a layout; the caller installs one on it, which also makes the frame the
// parent of the controls added.
QWidget *panel(const QString &name)
{
    auto *frame = named(new QFrame, name);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    return frame;
}

// The panels' rows close together, so that the screen fits a laptop's at twice the size.
QGridLayout *compact(QGridLayout *layout)
{
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    return layout;
}

// Two lines of a memo at least; beyond that the question area takes what room is left,
// whatever the memos would like.
constexpr int memoLines = 2;

// Icon and text may each be left out: btnStart has no icon, and the two review arrows have an
// empty text.
QPushButton *button(const QString &name, const QString &text, const QIcon &icon = {})
{
    auto *b = named(new QPushButton(icon, text), name);
    return b;
}

} // namespace

// Keeps references to the edition and the main window, so both must outlive the screen. The main
// window is also its parent widget.
TfrmColreg_Proc::TfrmColreg_Proc(const Edition &edition, TfrmMain &frmMain, QWidget *frmAlege)
    : QWidget(&frmMain), m_edition(edition), m_frmMain(frmMain), m_frmAlege(frmAlege)
{
    screens::makeOwnedScreen(this);
    setObjectName(u"frmColreg_Proc"_s);
    setWindowTitle(edition.testCaption);
    setWindowIcon(resources::programIcon());
    // Child widgets inherit this font when they are placed on the screen. Those with a font of
    // their own, such as Label7 at 24 and the memos at 21, keep theirs.
    setFont(screens::timesNewRoman(17));
    makeControls();
    connectHandlers();
    bindSheet();
    Timer2 = named(new QTimer(this), u"Timer2"_s);
    Timer2->setInterval(test_rules::tickMs);
    connect(Timer2, &QTimer::timeout, this, handler::guard([this] { Timer2Timer(); }));
    // The clock runs from construction, not from "Start", so Timer2Timer must cope with ticks when
    // no test is under way. It is started after the controls exist.
    Timer2->start();
    // Comes after makeControls, since it needs the finished controls. The tab order is changed
    // last, so that btnSemnal ends up behind the others.
    accessibility::makeAccessible(this);
    screens::placeLastInTabOrder(this, btnSemnal); // after the controls the screen always had
}

// The widgets are created without a parent; the layouts give them one as they are put together. A
// new control must therefore be added to a layout, or it would neither show nor be deleted with
// the screen.
void TfrmColreg_Proc::makeControls()
{
    auto *top = new QHBoxLayout;
    top->addWidget(makeClockPanel());
    Label7 = label(u"Label7"_s, m_edition.testTitle);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setWordWrap(true);
    Label7->setFont(screens::timesNewRoman(24, true));
    // The stretch of 1 gives the title the spare width between the clock and score panels; with
    // word wrap, a long title breaks into lines.
    top->addWidget(Label7, 1);
    top->addWidget(makeScorePanel());

    pnlExplicatie = named(new ExplanationPanel, u"pnlExplicatie"_s);
    pnlExplicatie->setMinimumHeight(explanationHeight);
    pnlExplicatie->setRuleTextHeading(m_edition.ruleTextHeading);
    pnlProgres = named(new ProgressPanel(m_frmMain.record), u"pnlProgres"_s);

    // The picture has a column of its own, from the top of the window down: it is as tall
    // as a laptop's screen allows beside everything else, which stands to its left.
    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    left->addLayout(top);
    // The question area is the one row here with a stretch, so spare height goes to it and the
    // rows below keep near their own heights.
    left->addWidget(makeQuestionArea(), 1);
    left->addWidget(pnlExplicatie);
    left->addWidget(pnlProgres);
    left->addWidget(makeBottomRow());
    auto *page = new QHBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    // page is already installed on the screen, so this gives the widgets in left the screen as
    // their parent. It must come before pnlProgres is made visible: a visible widget without a
    // parent would open as a window of its own.
    page->addLayout(left, 1);
    page->addWidget(makePictureColumn());
    // On the screen, still hidden, it reads the record only when the screen is shown.
    pnlProgres->setVisible(m_frmMain.record.kept());
}

// Start spans both columns; below it each row pairs a label with its output. PanTime1 begins with
// the edition's text, while PanTime and edtNrInt begin empty.
QWidget *TfrmColreg_Proc::makeClockPanel()
{
    Panel1 = panel(u"Panel1"_s);
    btnStart = button(u"btnStart"_s, u"Start"_s);
    Label1 = label(u"Label1"_s, u"Ora"_s);
    PanTime = textPanel(u"PanTime"_s);
    Label3 = label(u"Label3"_s, u"Timpul rămas"_s);
    PanTime1 = textPanel(u"PanTime1"_s, m_edition.minutesPanelAtStart);
    Label2 = label(u"Label2"_s, m_edition.questionsLeftLabel);
    edtNrInt = outputBox(u"edtNrInt"_s);
    auto *grid = compact(new QGridLayout(Panel1));
    grid->addWidget(btnStart, 0, 0, 1, 2);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(PanTime, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(PanTime1, 2, 1);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(edtNrInt, 3, 1);
    return Panel1;
}

// Rows 0 to 2 pair labels with boxes. The last two rows read as one sentence: "Procentul s-a
// calculat astfel: [edtRc1] răspunsuri corecte din [edtRcRi] date".
QWidget *TfrmColreg_Proc::makeScorePanel()
{
    Panel2 = panel(u"Panel2"_s);
    Label5 = label(u"Label5"_s, u"Răspunsuri incorecte"_s);
    edtRi = outputBox(u"edtRi"_s);
    Label4 = label(u"Label4"_s, u"Răspunsuri corecte"_s);
    EdtRc = outputBox(u"EdtRc"_s);
    Label6 = label(u"Label6"_s, u"Procent"_s);
    edtRp = outputBox(u"edtRp"_s);
    edtRp->setMaximumWidth(180);
    Label13 = label(u"Label13"_s, u"Procentul s-a calculat astfel:"_s);
    edtRc1 = outputBox(u"edtRc1"_s);
    Label14 = label(u"Label14"_s, u"răspunsuri corecte din"_s);
    edtRcRi = outputBox(u"edtRcRi"_s);
    Label15 = label(u"Label15"_s, u"date"_s);
    auto *grid = compact(new QGridLayout(Panel2));
    grid->addWidget(Label5, 0, 0);
    grid->addWidget(edtRi, 0, 1);
    grid->addWidget(Label4, 1, 0);
    grid->addWidget(EdtRc, 1, 1);
    grid->addWidget(Label6, 2, 0);
    grid->addWidget(edtRp, 2, 1);
    grid->addWidget(Label13, 3, 0, 1, 2);
    // A row layout of its own lets the two boxes and two labels follow one another freely instead
    // of being held to the grid's two columns.
    auto *sentence = new QHBoxLayout;
    const QList<QWidget *> parts = {edtRc1, Label14, edtRcRi, Label15};
    for (QWidget *part : parts)
        sentence->addWidget(part);
    grid->addLayout(sentence, 4, 0, 1, 2);
    return Panel2;
}

// Column 0 holds the question, column 1 the letters and column 2 the answers. DBMemo1 is answer
// a), beside dbMVarRaspB and dbMVarRaspC.
QWidget *TfrmColreg_Proc::makeQuestionArea()
{
    auto *area = new QWidget;
    Label8 = label(u"Label8"_s, u"Întrebare"_s);
    dbMIntreb = named(new DBMemo, u"dbMIntreb"_s);
    Label9 = label(u"Label9"_s, u"Varianta de răspuns:"_s);
    screens::setTextColour(Label9, m_edition.variantColour);
    Label10 = label(u"Label10"_s, u"a)"_s);
    DBMemo1 = named(new DBMemo, u"DBMemo1"_s);
    Label11 = label(u"Label11"_s, u"b)"_s);
    dbMVarRaspB = named(new DBMemo, u"dbMVarRaspB"_s);
    Label12 = label(u"Label12"_s, u"c)"_s);
    dbMVarRaspC = named(new DBMemo, u"dbMVarRaspC"_s);
    for (DBMemo *memo : {dbMIntreb, DBMemo1, dbMVarRaspB, dbMVarRaspC}) {
        memo->setFont(screens::timesNewRoman(21));
        // Ignored makes the layout disregard the memo's preferred height, so a long text cannot
        // stretch the window; the minimum height below is then the sole lower limit.
        memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        // Text lines plus frame and document margin, above and below. With a line spacing of 30, a
        // frame of 1 and a margin of 4 this is 2 * 30 + 2 * (1 + 4) = 70. The font must be set
        // first, because the metrics are read from it.
        memo->setMinimumHeight(memoLines * memo->fontMetrics().lineSpacing() +
                               2 * (memo->frameWidth() + int(memo->document()->documentMargin())));
    }

    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->addWidget(Label8, 0, 0);
    // The question spans rows 1 to 3, as tall as the three answers together.
    grid->addWidget(dbMIntreb, 1, 0, 3, 1);
    grid->addWidget(Label9, 0, 2);
    grid->addWidget(Label10, 1, 1, Qt::AlignTop);
    grid->addWidget(DBMemo1, 1, 2);
    grid->addWidget(Label11, 2, 1, Qt::AlignTop);
    grid->addWidget(dbMVarRaspB, 2, 2);
    grid->addWidget(Label12, 3, 1, Qt::AlignTop);
    grid->addWidget(dbMVarRaspC, 3, 2);
    // Question and answers share the width about 2 to 3: of 500 pixels, some 200 go to the
    // question and 300 to the answers. The letters' column has no stretch and stays narrow.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(2, 3);
    for (int row = 1; row <= 3; ++row)
        grid->setRowStretch(row, 1); // the memos take the room, not their headings
    return area;
}

QWidget *TfrmColreg_Proc::makePictureColumn()
{
    auto *column = new QWidget;
    DBImage1 = named(new DBImage, u"DBImage1"_s);
    // A minimum, not a fixed size: the layout may give the picture more room than 190 x 480, but
    // not less.
    DBImage1->setMinimumSize(pictureRoom);
    auto *lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(DBImage1);
    // "Ascultă semnalul" under the picture; hidden where the question has no sound.
    btnSemnal = named(new SoundButton, u"btnSemnal"_s);
    lines->addWidget(btnSemnal);
    // Takes up height left over at the bottom, which keeps the button close under the picture.
    lines->addStretch();
    return column;
}

QWidget *TfrmColreg_Proc::makeAnswerPanel()
{
    Panel3 = panel(u"Panel3"_s);
    bitbtnUrmat = button(u"bitbtnUrmat"_s, u"Confirm"_s, resources::confirmIcon());
    rdbtnA = named(new QRadioButton(u"a)"_s), u"rdbtnA"_s);
    rdbtnB = named(new QRadioButton(u"b)"_s), u"rdbtnB"_s);
    rdbtnC = named(new QRadioButton(u"c)"_s), u"rdbtnC"_s);
    auto *row = new QHBoxLayout(Panel3);
    // The three buttons get Panel3 as their common parent through the row, and Qt makes radio
    // buttons of one parent exclusive: checking one unchecks the others. None starts checked.
    for (QRadioButton *choice : {rdbtnA, rdbtnB, rdbtnC}) {
        screens::setTextColour(choice, m_edition.variantColour);
        row->addWidget(choice);
    }
    row->addWidget(bitbtnUrmat);
    return Panel3;
}

QWidget *TfrmColreg_Proc::makeBottomRow()
{
    auto *rowWidget = new QWidget;
    auto *row = new QHBoxLayout(rowWidget);
    Inapoi = button(u"Inapoi"_s, u"Înapoi"_s, resources::handIcon());
    Terminat = button(u"Terminat"_s, u"Terminat"_s, resources::doorIcon());
    Button1 = button(u"Button1"_s, u"Nota"_s);
    edtNota = outputBox(u"edtNota"_s, u"  ?!"_s);
    BitBtnVerificareTestare = button(u"BitBtnVerificareTestare"_s, u"Verificare Test"_s);
    BitBtnVerifSus = button(u"BitBtnVerifSus"_s, {}, resources::arrowUp());
    BitBtnVerifJos = button(u"BitBtnVerifJos"_s, {}, resources::arrowDown());
    lblRb = label(u"lblRb"_s, u"Răspuns Bun"_s);
    screens::setTextColour(lblRb, Qt::red);
    Edit1 = outputBox(u"Edit1"_s);
    screens::setTextColour(Edit1, Qt::red);
    lblRR = label(u"lblRR"_s, u"Răspuns dat"_s);
    Edit2 = outputBox(u"Edit2"_s);
    // The list's order is the order on screen from left to right. makeAnswerPanel runs inside it
    // and sets Panel3, bitbtnUrmat and the radio buttons, which connectHandlers relies on later.
    const QList<QWidget *> controls = {makeAnswerPanel(), Inapoi, Terminat, Button1, edtNota,
                                       BitBtnVerificareTestare, BitBtnVerifSus, BitBtnVerifJos,
                                       lblRb, Edit1, lblRR, Edit2};
    for (QWidget *control : controls)
        row->addWidget(control);
    row->addStretch();
    // A widget hidden explicitly stays hidden when its window is shown, until it is shown itself.
    // Grade and review controls therefore need their own show call.
    const QList<QWidget *> hiddenAtStart = {Button1, edtNota, BitBtnVerifSus, BitBtnVerifJos,
                                            lblRb,   Edit1,   lblRR,          Edit2};
    for (QWidget *control : hiddenAtStart)
        control->hide();
    return rowWidget;
}

// Dereferences the button pointers, so it must follow makeControls. The radio buttons get no
// handler here, and btnSemnal receives its source in bindSheet.
void TfrmColreg_Proc::connectHandlers()
{
    handler::onClick(btnStart, this, &TfrmColreg_Proc::btnStartClick);
    handler::onClick(bitbtnUrmat, this, &TfrmColreg_Proc::bitbtnUrmatClick);
    handler::onClick(Button1, this, &TfrmColreg_Proc::Button1Click);
    handler::onClick(BitBtnVerificareTestare, this, &TfrmColreg_Proc::BitBtnVerificareTestareClick);
    handler::onClick(BitBtnVerifSus, this, &TfrmColreg_Proc::BitBtnVerifSusClick);
    handler::onClick(BitBtnVerifJos, this, &TfrmColreg_Proc::BitBtnVerifJosClick);
    handler::onClick(Inapoi, this, &TfrmColreg_Proc::InapoiClick);
    handler::onClick(Terminat, this, &TfrmColreg_Proc::TerminatClick);
}

// The binding runs as a handler does, so an error is reported in the error box and the constructor
// goes on. The binds after the failing one are then skipped.
void TfrmColreg_Proc::bindSheet()
{
    handler::run([this] {
        dbMIntreb->bind(m_frmMain.dsTest, u"Intrebare"_s);
        DBMemo1->bind(m_frmMain.dsTest, u"Sol1"_s);
        dbMVarRaspB->bind(m_frmMain.dsTest, u"Sol2"_s);
        dbMVarRaspC->bind(m_frmMain.dsTest, u"Sol3"_s);
        DBImage1->bind(m_frmMain.dsTest, u"Poza"_s);
        pnlExplicatie->bind(m_frmMain.dsTest);
        // The button is bound to the question's number, not to a sound field: the function passed
        // here turns that number into the sound's bytes.
        btnSemnal->bind(m_frmMain.dsTest, u"Nr_Intreb"_s,
                        [this](const QVariant &number) { return bankSound(number); });
    });
}

// The sheet holds no sounds: a row's sound is that of the bank question with its number,
// read without moving the bank's current row, which the learning browser shares.
QByteArray TfrmColreg_Proc::bankSound(const QVariant &number) const
{
    const Table &bank = m_frmMain.tblIntrebari;
    // An empty array means no sound. That covers a row without a number, a closed bank and a bank
    // whose table lacks the Sunet column; the column is looked for after the bank is known to be
    // open.
    if (number.isNull() || !bank.isOpen() || bank.fieldIndex(u"Sunet"_s) < 0)
        return {};
    // A value that is null or holds no bytes also becomes an empty array, so a question without a
    // sound gives the same result as the cases above.
    return bank.lookup(u"Nr_Intreb"_s, number, u"Sunet"_s).toByteArray();
}

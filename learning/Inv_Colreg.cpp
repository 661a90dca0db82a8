#include "Inv_Colreg.h"

#include "../app/Edition.h"
#include "../app/Main.h"
#include "../app/RecordSummary.h"
#include "../ui/Accessibility.h"
#include "../ui/DBEdit.h"
#include "../ui/DBImage.h"
#include "../ui/DBMemo.h"
#include "../ui/ExplanationPanel.h"
#include "../ui/ExplanationRoom.h"
#include "../ui/FreeRoom.h"
#include "../ui/Handler.h"
#include "../ui/Messages.h"
#include "../ui/ProgramEnd.h"
#include "../ui/Resources.h"
#include "../ui/Screens.h"
#include "../ui/SoundButton.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString boundaryCaption = u"Conducere și manevră"_s;
constexpr int bottomLabelHeight = 22;
constexpr int explanationGap = 2;      // between the panel and what stands around it
constexpr int soundStripHeight = 32;   // below the picture: its "Ascultă semnalul" button
constexpr int soundGap = 6, soundHeight = 25; // the button's place inside that strip
constexpr QSize smallestPiece{60, 12}; // of the free room that may join the panel's shape

// Gives the label a position but no rectangle: its size comes from its text, measured once here. A
// later change of text or font needs another adjustSize(), or the label may be cut off.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, LabelLayout at,
                  bool bold, const QColor &colour = Qt::black)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(screens::timesNewRoman(at.pixelSize, bold));
    screens::setTextColour(label, colour);
    label->move(at.position);
    // Must follow setFont(), because the size is worked out from the current font.
    label->adjustSize();
    return label;
}

// Works for widgets that can be constructed from a parent alone. The parent owns the new box, and
// the rectangle is in the parent's coordinates.
template <typename Box>
Box *makeBox(QWidget *parent, const QString &name, const QRect &at)
{
    auto *box = new Box(parent);
    box->setObjectName(name);
    box->setGeometry(at);
    return box;
}

// An empty text or a null icon leaves that part out, so the same helper makes the arrows and the
// captioned buttons.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text,
                        const QIcon &icon, const QRect &at)
{
    auto *button = makeBox<QPushButton>(parent, name, at);
    button->setText(text);
    button->setIcon(icon);
    button->setFont(screens::timesNewRoman(16));
    return button;
}

} // namespace

TfrmInv_Colreg::TfrmInv_Colreg(const Edition &edition, TfrmMain &frmMain, QWidget *frmAlege)
    : QWidget(&frmMain), m_edition(edition), m_frmMain(frmMain), m_frmAlege(frmAlege)
{
    screens::makeOwnedScreen(this);
    setObjectName(u"frmInv_Colreg"_s);
    setWindowTitle(edition.browserCaption);
    setWindowIcon(resources::programIcon());
    makeControls();
    connectHandlers();
    setTabOrder();
    DBEdit1->setVisible(edition.browserLetterBoxShownAtStart);
    handler::run([this] {
        DBMemo1->bind(m_frmMain.dsIntrebari, u"Intrebare"_s);
        DBMemo4->bind(m_frmMain.dsIntrebari, u"Sol1"_s);
        DBMemo3->bind(m_frmMain.dsIntrebari, u"Sol2"_s);
        DBMemo2->bind(m_frmMain.dsIntrebari, u"Sol3"_s);
        DBEdit1->bind(m_frmMain.dsIntrebari, u"Rb"_s);
        DBImage1->bind(m_frmMain.dsIntrebari, u"Poza"_s);
        pnlExplicatie->bind(m_frmMain.dsIntrebari);
        btnSemnal->bind(m_frmMain.dsIntrebari, u"Sunet"_s);
    });
    pnlExplicatie->setRuleTextHeading(edition.ruleTextHeading);
    accessibility::makeAccessible(this);
}

void TfrmInv_Colreg::makeControls()
{
    const auto &at = m_edition.browser;
    Label1 = makeBox<QLabel>(this, u"Label1"_s, at.heading);
    Label1->setText(m_edition.browserHeading);
    Label1->setFont(screens::timesNewRoman(at.headingSize, true));
    screens::setTextColour(Label1, Qt::red);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    Intrebare = makeLabel(this, u"Intrebare"_s, u"Întrebare:"_s, at.questionLabel, true, Qt::red);
    Label2 = makeLabel(this, u"Label2"_s, u"Varianta de răspuns:"_s, at.variantsLabel, true,
                       Qt::blue);
    labelA = makeLabel(this, at.labelAName, u"a)"_s, at.labelA, true);
    Varianta_2 = makeLabel(this, u"Varianta_2"_s, u"b)"_s, at.labelB, true);
    Varianta_3 = makeLabel(this, u"Varianta_3"_s, u"c)"_s, at.labelC, true);
    if (m_edition.browserHasBottomLabel) {
        bottomLabel = makeLabel(this, u"Varianta_1"_s, u"A"_s, {{0, 0}, 19}, true, QColor(0, 0, 128));
        bottomLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    DBMemo1 = makeBox<DBMemo>(this, u"DBMemo1"_s, at.question);
    DBMemo4 = makeBox<DBMemo>(this, u"DBMemo4"_s, at.variantA);
    DBMemo3 = makeBox<DBMemo>(this, u"DBMemo3"_s, at.variantB);
    DBMemo2 = makeBox<DBMemo>(this, u"DBMemo2"_s, at.variantC);
    for (DBMemo *memo : {DBMemo1, DBMemo2, DBMemo3, DBMemo4})
        memo->setFont(screens::timesNewRoman(at.memoSize));
    DBImage1 = makeBox<DBImage>(this, u"DBImage1"_s, at.picture);

    bitbtnVerific = makeButton(this, u"bitbtnVerific"_s, u"Verificare"_s, {}, at.verify);
    DBEdit1 = makeBox<DBEdit>(this, u"DBEdit1"_s, at.letterBox);
    DBEdit1->setFont(screens::timesNewRoman(16, true));
    BitBtnPrimaFis = makeButton(this, u"BitBtnPrimaFis"_s, {}, resources::arrowUp(), at.first);
    BitBtnInapoi = makeButton(this, u"BitBtnInapoi"_s, {}, resources::arrowLeft(), at.previous);
    BitbtnInainte = makeButton(this, u"BitbtnInainte"_s, {}, resources::arrowRight(), at.next);
    BitBtnUltimaFis = makeButton(this, u"BitBtnUltimaFis"_s, {}, resources::arrowDown(), at.last);
    Inapoi = makeButton(this, u"Inapoi"_s, u"Înapoi"_s, resources::handIcon(), at.back);
    Terminat = makeButton(this, u"Terminat"_s, u"Terminat"_s, resources::doorIcon(), at.end);
    pnlExplicatie = new ExplanationPanel(this);
    pnlExplicatie->setObjectName(u"pnlExplicatie"_s);
    btnSemnal = makeBox<SoundButton>(this, u"btnSemnal"_s,
                                     QRect(at.picture.left(), at.picture.bottom() + 1 + soundGap,
                                           at.picture.width(), soundHeight));
    btnSemnal->setFont(screens::timesNewRoman(16));
}

void TfrmInv_Colreg::connectHandlers()
{
    handler::onClick(bitbtnVerific, this, &TfrmInv_Colreg::bitbtnVerificClick);
    handler::onClick(BitbtnInainte, this, &TfrmInv_Colreg::BitbtnInainteClick);
    handler::onClick(BitBtnInapoi, this, &TfrmInv_Colreg::BitBtnInapoiClick);
    handler::onClick(BitBtnPrimaFis, this, &TfrmInv_Colreg::BitBtnPrimaFisClick);
    handler::onClick(BitBtnUltimaFis, this, &TfrmInv_Colreg::BitBtnUltimaFisClick);
    handler::onClick(Inapoi, this, &TfrmInv_Colreg::InapoiClick);
    handler::onClick(Terminat, this, &TfrmInv_Colreg::TerminatClick);
}

void TfrmInv_Colreg::setTabOrder()
{
    const QList<QWidget *> order = {Inapoi,  Terminat,        DBMemo3,  DBMemo2, BitBtnPrimaFis,
                                    BitbtnInainte, BitBtnInapoi, BitBtnUltimaFis, DBImage1,
                                    DBMemo4, DBMemo1, bitbtnVerific, DBEdit1};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The panel's button and the sound button after the controls of the screen, whose
    // order stays as it is.
    QWidget::setTabOrder(DBEdit1, pnlExplicatie->ruleTextButton());
    QWidget::setTabOrder(pnlExplicatie->ruleTextButton(), btnSemnal);
}

void TfrmInv_Colreg::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (bottomLabel)
        bottomLabel->setGeometry(0, height() - bottomLabelHeight, width(), bottomLabelHeight);
    placeExplanation();
}

// The free room of the window, around every control and label of the screen and the strip
// below the picture (its sound button's), that shows a long explanation in the largest
// letters, the one nearest to Verificare of those: below the arrows on a large screen, the
// column right of the picture or the corner below the question on a laptop's; on the
// smallest, that corner with the notch beside "Înapoi" and "Terminat" and the foot below the
// variants.
void TfrmInv_Colreg::placeExplanation()
{
    QList<QRect> obstacles;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != pnlExplicatie && !child->isWindow())
            obstacles << child->geometry();
    const QRect &picture = m_edition.browser.picture;
    obstacles << QRect(picture.left(), picture.bottom() + 1, picture.width(), soundStripHeight);
    const QRect area =
        rect().adjusted(explanationGap, explanationGap, -explanationGap, -explanationGap);
    const explanation_room::Room room = explanation_room::choose(
        free_room::rectangles(area, obstacles, explanationGap, smallestPiece),
        m_edition.browser.question.left(), m_edition.browser.verify.center());
    pnlExplicatie->setLargestPixelSize(room.pixelSize);
    pnlExplicatie->setShape(room.shape, room.headAt);
}

// Shown again after its window was closed, the screen shows the question without its
// explanation (a window restored by the window system is no coming back).
void TfrmInv_Colreg::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        pnlExplicatie->conceal();
}

// Every arrow hides the right letter and the explanation before it moves.
void TfrmInv_Colreg::hideAnswer()
{
    // The letter box is bound to the current row, so moving the table while it is visible would
    // give away the next question's letter.
    DBEdit1->hide();
    pnlExplicatie->conceal();
}

void TfrmInv_Colreg::bitbtnVerificClick()
{
    DBEdit1->show();
    pnlExplicatie->reveal(u"răspunsul corect "_s + DBEdit1->text());
    if (pnlExplicatie->revealed())
        pnlExplicatie->setHistory(
            record_summary::historyOf(m_frmMain.record, m_frmMain.tblIntrebari));
}

void TfrmInv_Colreg::BitbtnInainteClick()
{
    hideAnswer();
    m_frmMain.tblIntrebari.next();
}

void TfrmInv_Colreg::BitBtnInapoiClick()
{
    hideAnswer();
    m_frmMain.tblIntrebari.prior();
}

// The message appears on every click, even if the first question was already showing, and after
// the move.
void TfrmInv_Colreg::BitBtnPrimaFisClick()
{
    hideAnswer();
    m_frmMain.tblIntrebari.first();
    messages::captioned(this, u"Ești la începutul fișierului!"_s, boundaryCaption);
}

void TfrmInv_Colreg::BitBtnUltimaFisClick()
{
    hideAnswer();
    m_frmMain.tblIntrebari.last();
    messages::captioned(this, u"Ești la sfârșitul fișierului!"_s, boundaryCaption);
}

// The browser stays open behind the menu; it comes back without the explanation.
void TfrmInv_Colreg::InapoiClick()
{
    // A window that stays visible gets no show event when the user returns to it, so showEvent()
    // can't do this.
    pnlExplicatie->conceal();
    screens::show(m_frmAlege);
}

void TfrmInv_Colreg::TerminatClick()
{
    // In the other editions the browser is still open when the end of the program is requested.
    if (m_edition.browserTerminatHidesFirst)
        screens::close(this);
    program_end::request();
}

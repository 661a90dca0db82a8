#include "Main.h"

#include "BankCheck.h"

#include "../data/ConnectionString.h"
#include "../ui/Accessibility.h"
#include "../ui/Handler.h"
#include "../ui/ProgramEnd.h"
#include "../ui/Screens.h"
#include "../ui/Resources.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

TfrmMain::TfrmMain(const Edition &edition, const QString &programFolder)
    : edition(edition), Image1(new QLabel(this)), Memo1(new QPlainTextEdit(this)),
      bitbtnOK(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(edition.welcomeCaption);
    setWindowIcon(resources::programIcon());

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(edition.welcomeImage);
    Image1->setPixmap(resources::welcomePicture());
    Image1->setScaledContents(true);

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(edition.welcomeMemo);
    Memo1->setFont(screens::timesNewRoman(19));
    Memo1->setPlainText(resources::text(edition.welcomeTextResource));

    bitbtnOK->setObjectName(QStringLiteral("bitbtnOK"));
    bitbtnOK->setGeometry(edition.welcomeOk);
    bitbtnOK->setFont(screens::msSansSerif(19, true));
    screens::setTextColour(bitbtnOK, Qt::blue);
    bitbtnOK->setIcon(resources::doorIcon());
    handler::onClick(bitbtnOK, this, &TfrmMain::bitbtnOKClick);

    FormCreate(programFolder);
    accessibility::makeAccessible(this);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate(const QString &programFolder)
{
    handler::run([&] { openDatabase(programFolder); });
}

// The opening, in its fixed order; the first step that fails ends it, and the tables
// not reached yet stay closed for the whole run. A bank whose question numbers the draw
// could never find is refused as soon as its table is open.
void TfrmMain::openDatabase(const QString &programFolder)
{
    conColreg.setConnectionString(
        connection_string::build(programFolder, edition.connectionTail));
    if (edition.opensConnectionExplicitly)
        conColreg.open();
    tblIntrebari.open();
    bank_check::requireWholeQuestionNumbers(tblIntrebari, conColreg);
    tblTest.open();
    tblRezultate.open();
    tblStudenti.open();
}

void TfrmMain::bitbtnOKClick()
{
    screens::show(m_frmAlege);
}

// Closing the welcome screen ends the program.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    event->ignore();
    program_end::request();
}

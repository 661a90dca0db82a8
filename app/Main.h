#pragma once

#include "../data/AnswerRecord.h"
#include "../data/Connection.h"
#include "../data/Table.h"
#include "../ui/DataSource.h"
#include "Edition.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The welcome screen, the program's main window, and its data module: it owns the
// connection, the four tables, their data sources and the learner's record of answers,
// and opens them when it is made.
class TfrmMain : public QWidget
{
public:
    // programFolder ends with a path separator; the database file is looked for there.
    TfrmMain(const Edition &edition, const QString &programFolder);
    ~TfrmMain() override;

    void setMainMenu(QWidget *frmAlege) { m_frmAlege = frmAlege; }

    void bitbtnOKClick();

    const Edition &edition;
    Connection conColreg{QStringLiteral("conColreg")};
    Table tblIntrebari{conColreg, QStringLiteral("Intrebari")};
    Table tblTest{conColreg, QStringLiteral("ManInt")};
    Table tblStudenti{conColreg, QStringLiteral("Studenti")};
    Table tblRezultate{conColreg, QStringLiteral("Rezultate")};
    DataSource dsIntrebari{tblIntrebari};
    DataSource dsTest{tblTest};
    DataSource dsStudenti{tblStudenti};
    DataSource dsRezultate{tblRezultate};
    // Every confirmed answer, kept in Rezultate when the bank has its columns.
    AnswerRecord record{conColreg, tblRezultate};

    QLabel *Image1;
    QPlainTextEdit *Memo1;
    QPushButton *bitbtnOK;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate(const QString &programFolder);
    void openDatabase(const QString &programFolder);

    QWidget *m_frmAlege = nullptr;
};

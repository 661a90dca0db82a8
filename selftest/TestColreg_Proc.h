#pragma once

#include "TestState.h"

#include <QWidget>

class DBImage;
class DBMemo;
class ExplanationPanel;
class ProgressPanel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class SoundButton;
class TfrmMain;
struct Edition;

// The test screen: "Start" draws 30 questions into the test sheet (table ManInt),
// "Confirm" judges each answer at once, the clock counts the displayed minutes down,
// "Nota" grades, "Verificare Test" reviews the sheet, and "Înapoi"/"Terminat" empty it.
class TfrmColreg_Proc : public QWidget
{
public:
    TfrmColreg_Proc(const Edition &edition, TfrmMain &frmMain, QWidget *frmAlege);

    void btnStartClick();
    void bitbtnUrmatClick();
    void Timer2Timer();
    void Button1Click();
    void BitBtnVerificareTestareClick();
    void BitBtnVerifSusClick();
    void BitBtnVerifJosClick();
    void InapoiClick();
    void TerminatClick();

    TestState state;

    QWidget *Panel1, *Panel2, *Panel3;
    QPushButton *btnStart;
    QLabel *Label1, *Label2, *Label3, *PanTime, *PanTime1;
    QLineEdit *edtNrInt;
    QLabel *Label7, *Label8, *Label9, *Label10, *Label11, *Label12;
    DBMemo *dbMIntreb, *DBMemo1, *dbMVarRaspB, *dbMVarRaspC;
    DBImage *DBImage1;
    QPushButton *bitbtnUrmat;
    QRadioButton *rdbtnA, *rdbtnB, *rdbtnC;
    QLabel *Label4, *Label5, *Label6, *Label13, *Label14, *Label15;
    QLineEdit *edtRi, *EdtRc, *edtRp, *edtRc1, *edtRcRi;
    QPushButton *Inapoi, *Terminat, *Button1, *BitBtnVerificareTestare;
    QPushButton *BitBtnVerifSus, *BitBtnVerifJos;
    QLineEdit *edtNota, *Edit1, *Edit2;
    QLabel *lblRb, *lblRR;
    QTimer *Timer2;
    // In the review, the rule, topic and explanation of the row whose letters are shown;
    // hidden while a question is open for an answer.
    ExplanationPanel *pnlExplicatie;
    // "Ascultă semnalul", under the picture: plays the sound of the bank question with the
    // sheet row's number; hidden where it has none.
    SoundButton *btnSemnal;
    // The learner's last tests and the rules he misses most: before "Start" and after
    // "Nota", when the bank keeps the record of answers.
    ProgressPanel *pnlProgres;

private:
    void makeControls();
    QWidget *makeClockPanel();
    QWidget *makeQuestionArea();
    QWidget *makePictureColumn();
    QWidget *makeAnswerPanel();
    QWidget *makeScorePanel();
    QWidget *makeBottomRow();
    void connectHandlers();
    void bindSheet();

    void Gen_Num();
    void CopFis_FisT();
    void copyOneQuestion(int k);
    bool takeChoice(QRadioButton *button);
    void showScore(bool right);
    void showProgress();
    void emptyReviewedRow();
    void showReviewedRow();
    void showClockTime();
    void cleanup(const QString &caption, int32_t &pass);
    QByteArray bankSound(const QVariant &number) const;

    const Edition &m_edition;
    TfrmMain &m_frmMain;
    QWidget *m_frmAlege;
    // From "Verificare Test" to the cleanup: the sheet is being reviewed, not answered.
    // The review arrows stay on screen in a later test, where they must not explain.
    bool m_reviewing = false;
};

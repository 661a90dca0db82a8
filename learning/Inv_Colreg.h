#pragma once

#include <QWidget>

class DBEdit;
class DBImage;
class DBMemo;
class ExplanationPanel;
class QLabel;
class QPushButton;
class SoundButton;
class TfrmMain;
struct Edition;

// The learning browser: every question of the bank, one at a time, with its variants,
// its picture and, on request, the letter of the right variant. Its boxes are bound to
// the bank's data source and follow the bank's shared current row, also while hidden.
class TfrmInv_Colreg : public QWidget
{
public:
    TfrmInv_Colreg(const Edition &edition, TfrmMain &frmMain, QWidget *frmAlege);

    void bitbtnVerificClick();
    void BitbtnInainteClick();
    void BitBtnInapoiClick();
    void BitBtnPrimaFisClick();
    void BitBtnUltimaFisClick();
    void InapoiClick();
    void TerminatClick();

    QLabel *Label1, *Intrebare, *Label2, *labelA, *Varianta_2, *Varianta_3;
    QLabel *bottomLabel = nullptr; // the English "A" along the bottom edge
    DBMemo *DBMemo1, *DBMemo2, *DBMemo3, *DBMemo4;
    DBImage *DBImage1;
    DBEdit *DBEdit1;
    QPushButton *bitbtnVerific, *BitBtnPrimaFis, *BitBtnInapoi, *BitbtnInainte, *BitBtnUltimaFis;
    QPushButton *Inapoi, *Terminat;
    // After "Verificare": the rule, topic and explanation of the question, and the rule's
    // text on request. In the room the screen's controls leave; hidden until then.
    ExplanationPanel *pnlExplicatie;
    // "Ascultă semnalul", directly below the picture: plays the question's sound (Sunet);
    // hidden where it has none.
    SoundButton *btnSemnal;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void makeControls();
    void connectHandlers();
    void setTabOrder();
    void placeExplanation();
    void hideAnswer();

    const Edition &m_edition;
    TfrmMain &m_frmMain;
    QWidget *m_frmAlege;
};

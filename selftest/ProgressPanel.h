#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class AnswerRecord;
class QGridLayout;
class QLabel;

// The learner's progress on the test screen: his last five tests (when each was started,
// its right answers of those given, the grade the "Nota" table gives for them, or
// "întrerupt" for a test left before its 30th answer) and the three rules he answered
// wrong most often in his last 300 answers. It reads the record whenever it is shown.
class ProgressPanel : public QFrame
{
public:
    explicit ProgressPanel(const AnswerRecord &record, QWidget *parent = nullptr);

    // Reads the record again and shows it.
    void refresh();

    // What the panel shows, for the tests: a line of cells per test (date, right answers,
    // grade), or the one line saying there is none; a line per rule.
    QList<QStringList> tests() const;
    QStringList rules() const;

    static constexpr int testsShown = 5;
    static constexpr int rulesShown = 3;
    static constexpr int answersWeighed = 300;

    // All its lines, without scrolling.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showTests();
    void showRules();
    // Replaces the lines below the headings of a grid; a screen reader finds no empty
    // labels, since only the lines shown exist.
    void setLines(QGridLayout *grid, int headingRows, QList<QList<QLabel *>> &lines,
                  const QList<QStringList> &texts);

    const AnswerRecord &m_record;
    QWidget *m_content;
    QGridLayout *m_testGrid, *m_ruleGrid;
    QList<QList<QLabel *>> m_testLines, m_ruleLines;
};

#pragma once

#include "BoundField.h"

#include <QFrame>

class QLabel;

// The "why" of a question, read-only: the rule it tests (R1) and its topic (R2) on the
// first line, its explanation (R3) below, wrapped and scrolled when long. Bound to a data
// source, it shows that source's current row while revealed and follows it; concealed, it
// is hidden and empty. It never takes the keyboard focus. To a screen reader it is a
// notification: revealing it makes the reader say it, with a few words the screen gives
// (the right letter), without the focus moving.
class ExplanationPanel : public QFrame
{
public:
    explicit ExplanationPanel(QWidget *parent = nullptr);

    void bind(DataSource &source);

    // Shows the current row's rule, topic and explanation and has a screen reader say
    // them after `spoken`. A source without a current row leaves the panel concealed.
    void reveal(const QString &spoken);
    void conceal();
    bool revealed() const { return m_revealed; }

    // One line of plain text below the explanation while the panel is revealed (the
    // learner's history of the question); empty text hides it; conceal() clears it.
    void setHistory(const QString &text);

    // What the panel shows now, for the tests: the rule line and the explanation.
    QString ruleLine() const;
    QString explanation() const;

    static const QString accessibleBaseName;

private:
    void showRow();

    BoundField m_rule, m_topic, m_explanation;
    QLabel *m_ruleLine, *m_body, *m_history;
    bool m_revealed = false;
};

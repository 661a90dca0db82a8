#pragma once

#include "BoundField.h"

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QShortcut;
class QStackedWidget;
class RuleTextView;

// The "why" of a question, read-only: the rule it tests (R1) and its topic (R2) on the
// first line, its explanation (R3) below, then a line of the learner's history with the
// question; wrapped, and scrolled when the panel is too small. Bound to a data source, it
// shows that source's current row while revealed and follows it; concealed, it is hidden
// and empty. Its letters are as large as the screen asks (setLargestPixelSize) and shrink,
// down to smallestPixelSize, until everything fits.
//
// "Textul regulii" shows, in the explanation's place, the text of the rules R1 names with
// the named paragraphs marked; pressed again, or Escape, brings the explanation back.
//
// The panel never takes the keyboard focus (its button does). To a screen reader it is a
// notification: revealing it, or opening the rule's text, makes the reader say it without
// the focus moving.
class ExplanationPanel : public QFrame
{
public:
    explicit ExplanationPanel(QWidget *parent = nullptr);

    void bind(DataSource &source);
    // Says which text the rule's text is (the edition's words).
    void setRuleTextHeading(const QString &heading);

    // Shows the current row's rule, topic and explanation and has a screen reader say
    // them after `spoken`. A source without a current row leaves the panel concealed.
    void reveal(const QString &spoken);
    void conceal();
    bool revealed() const { return m_revealed; }

    // One line of plain text below the explanation while the panel is revealed; empty text
    // hides the line; conceal() clears it.
    void setHistory(const QString &text);

    void showRuleText();
    void showExplanation();
    bool ruleTextShown() const;
    QPushButton *ruleTextButton() const { return m_ruleButton; }

    static constexpr int smallestPixelSize = 13;
    static constexpr int defaultPixelSize = 19;
    void setLargestPixelSize(int pixelSize);
    int pixelSize() const { return m_pixelSize; }

    // The height the panel needs, at a width and a letter size, to show these texts whole.
    static int heightFor(int width, int pixelSize, const QString &ruleLine,
                         const QString &explanation, const QString &history);

    // What the panel shows now, for the tests.
    QString ruleLine() const;
    QString explanation() const;
    QString history() const;
    QScrollArea *explanationView() const { return m_explanationView; }
    RuleTextView *ruleTextView() const { return m_ruleView; }

    static const QString accessibleBaseName;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showRow();
    void setRuleLine(const QString &text);
    void placeButton();
    void fitText();
    void applyPixelSize(int pixelSize);
    void announce(const QString &name);

    BoundField m_rule, m_topic, m_explanation;
    QLabel *m_ruleLine, *m_body, *m_history;
    QPushButton *m_ruleButton;
    QHBoxLayout *m_header, *m_footer;
    QStackedWidget *m_pages;
    QScrollArea *m_explanationView;
    RuleTextView *m_ruleView;
    QShortcut *m_escape;
    QString m_spoken;
    bool m_revealed = false;
    int m_largestPixelSize = defaultPixelSize;
    int m_pixelSize = defaultPixelSize;
};

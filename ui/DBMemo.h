#pragma once

#include "BoundField.h"

#include <QPlainTextEdit>

// A multi-line text box with a vertical scroll bar that shows one field of its data
// source's current row; what the user types goes into that row.
class DBMemo : public QPlainTextEdit
{
public:
    explicit DBMemo(QWidget *parent = nullptr);

    void bind(DataSource &source, const QString &field) { m_field.bind(source, field); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showValue();
    void userEdited();

    BoundField m_field;
    bool m_showing = false;
};

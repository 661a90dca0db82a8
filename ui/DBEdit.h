#pragma once

#include "BoundField.h"

#include <QLineEdit>

// A one-line text box that shows one field of its data source's current row; what the
// user types goes into that row.
class DBEdit : public QLineEdit
{
public:
    explicit DBEdit(QWidget *parent = nullptr);

    void bind(DataSource &source, const QString &field) { m_field.bind(source, field); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showValue();

    BoundField m_field;
};

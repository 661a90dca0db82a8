/*
 * Ties a control to one field through two callbacks: one displays the value, the other switches
 * editing on or off. Once bound, it is told of changes by the data source and sends the user's
 * changes back through it. The source pointer is null before bind and after detach; value then
 * gives null and write does nothing.
 */
#include "BoundField.h"

#include "../data/DataError.h"

BoundField::BoundField(std::function<void()> show, std::function<void(bool)> setEditable)
    : m_show(std::move(show)), m_setEditable(std::move(setEditable))
{
}

BoundField::~BoundField()
{
    if (m_source)
        m_source->removeLink(this);
}

void BoundField::bind(DataSource &source, const QString &field)
{
    // Leaves the old source first, so that it stops notifying this object.
    if (m_source)
        m_source->removeLink(this);
    m_source = &source;
    m_field = field;
    m_source->addLink(this);
    rowChanged();
}

QVariant BoundField::value() const
{
    if (!m_source)
        return {};
    const Table &table = m_source->table();
    if (!table.isOpen() || !table.hasCurrentRow() || table.fieldIndex(m_field) < 0)
        return {};
    return table.value(m_field);
}

bool BoundField::editable() const
{
    return m_source && m_source->table().isOpen() && m_source->table().hasCurrentRow();
}

void BoundField::write(const QVariant &value)
{
    if (m_source)
        m_source->writeFromControl(m_field, value);
}

void BoundField::cancelEdit()
{
    if (m_source && m_source->table().isOpen())
        m_source->table().cancel();
}

void BoundField::rowChanged()
{
    m_setEditable(editable());
    m_show();
}

void BoundField::fieldChanged(int field)
{
    if (!m_source || m_source->table().fieldIndex(m_field) != field)
        return;
    try {
        m_show();
    } catch (const DataError &) {
        // A value written but not yet moved onto is shown once the row becomes current.
    }
}

void BoundField::stateChanged()
{
    m_setEditable(editable());
}

void BoundField::detach()
{
    // Cleared so that the destructor does not call a source that is gone.
    m_source = nullptr;
    m_setEditable(false);
}

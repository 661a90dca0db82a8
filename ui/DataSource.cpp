/*
 * Passes the table's events on to the linked controls and their writes back to the table. It
 * observes the table from construction to destruction, and does not own the links.
 */
#include "DataSource.h"

#include <exception>

DataSource::DataSource(Table &table) : m_table(table)
{
    m_table.addObserver(this);
}

DataSource::~DataSource()
{
    m_table.removeObserver(this);
    const auto links = m_links;
    for (DataLink *link : links)
        link->detach();
}

void DataSource::addLink(DataLink *link)
{
    m_links.push_back(link);
}

void DataSource::removeLink(DataLink *link)
{
    std::erase(m_links, link);
}

void DataSource::writeFromControl(const QString &field, const QVariant &value)
{
    // Only a browsing row needs edit(); in another state the value is set directly.
    if (m_table.state() == Table::State::Browse)
        m_table.edit();
    m_table.setValue(field, value);
}

void DataSource::tableChanged(TableEvent event, int field)
{
    // An error in one control must not keep the others from being told. If the second of three
    // throws, the third is still called, then the error is rethrown; later errors are dropped.
    std::exception_ptr firstError;
    const auto links = m_links;
    for (DataLink *link : links) {
        try {
            switch (event) {
            case TableEvent::RowChanged:
                link->rowChanged();
                break;
            case TableEvent::FieldChanged:
                link->fieldChanged(field);
                break;
            case TableEvent::StateChanged:
                link->stateChanged();
                break;
            }
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

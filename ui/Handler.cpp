/*
 * Runs a handler and shows a DataError or standard exception as an error message, so that neither
 * reaches the event loop.
 */
#include "Handler.h"

#include "../data/DataError.h"
#include "Messages.h"

#include <exception>

namespace handler {

void run(const std::function<void()> &body)
{
    try {
        body();
    } catch (const DataError &e) {
        messages::error(e.text());
    } catch (const std::exception &e) {
        messages::error(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace handler

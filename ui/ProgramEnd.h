#pragma once

#include <functional>

// Ending the program is a request, honoured once the running handler has returned to the
// event loop. Tests replace what happens with a recorder.
namespace program_end {

void request();

// Replaces the action taken on request; an empty function restores leaving the event loop.
void setAction(std::function<void()> action);

} // namespace program_end

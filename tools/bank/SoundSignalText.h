#pragma once

#include <QString>

// Whether a question's text names a sound signal that a learner would hear: blasts, or a
// bell or a gong being rung or struck, in English ("two short blasts", "a bell rung
// rapidly", "three strokes on a bell") or in Romanian ("două sunete scurte", "clopotul
// bătut rapid", "trei lovituri de clopot"). A bell or a gong named only as equipment ("she
// carries a whistle but no bell") is no signal.
namespace sound_signal_text {

bool namesSignal(const QString &text);

} // namespace sound_signal_text

#pragma once

// The fundamental frequency of a vessel's whistle, by her length, within the limits of
// Annex III §1(b): 70-200 Hz for 200 m or more, 130-350 Hz from 75 m to under 200 m,
// 250-700 Hz under 75 m.
namespace whistle_pitch {

struct Limits
{
    double low = 0, high = 0; // Hz
};

// The limits the Annex sets for a vessel of `metres`.
Limits limitsFor(double metres);

// The fundamental the synthesiser gives her: well inside her limits, and lower for a
// longer vessel within each class, so that two vessels of one class still differ.
double fundamentalFor(double metres);

} // namespace whistle_pitch

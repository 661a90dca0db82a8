#pragma once

#include <QChar>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// A situation seen from above (`view=plan`): scene words, then one group of words per
// vessel, each opened by own= or other=. Directions are true, in whole degrees;
// distances and places in nautical miles, east and north of the picture's centre.
class PlanDescription
{
public:
    enum class Kind {
        Power,
        Sail,
        Fishing,
        NotUnderCommand,
        RestrictedManoeuvre,
        ConstrainedByDraught,
        Towing,
        Anchored
    };
    enum class Length { Small, Medium, Large };
    enum class Tack { None, Port, Starboard };

    struct Vessel
    {
        bool own = false;
        Kind kind = Kind::Power;
        int heading = 0;
        int bearing = 0;     // relative to the own vessel's heading; others only
        double distance = 0; // miles from the own vessel; others only
        QPointF position;    // miles east and north of the centre, worked out
        Length length = Length::Medium;
        Tack tack = Tack::None;   // sailing vessels: the side the wind is on
        bool sectors = false;     // her light sectors, drawn faintly
        std::optional<int> track; // her track over the ground
        QChar label;              // null when she has none
        bool faint = false;       // an earlier or later position, outline only
    };

    // Reads the words of a plan description. Throws DescriptionError saying what is wrong and,
    // for a vessel's word, which vessel.
    static PlanDescription parse(const QString &text);

    double scale = 40; // pixels per mile
    std::optional<int> wind;
    std::optional<int> tss;
    std::optional<int> channel;
    bool radar = false;
    double rings = 1;
    QList<Vessel> vessels; // in the order written

    // The own vessel: the one own= that is not faint (the faint ones are her earlier or
    // later positions). Others' bearings and distances are taken from her.
    const Vessel &own() const;
};

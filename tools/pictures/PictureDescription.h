#pragma once

#include "DescriptionError.h"
#include "plan/PlanDescription.h"

#include <QList>
#include <QString>

// What a question's picture shows, read from the `picture:` words of a bank source
// ("time=night vessel=power aspect=ahead lights=masthead,sidelights"), or of a view
// from above ("view=plan own=power heading=000 other=..."). The renderer draws from this
// value only, so the words are checked once, here.
class PictureDescription
{
public:
    enum class View { Side, Plan };
    enum class Time { Night, Day };
    enum class Vessel { Power, Sail, Fishing, Tug, Pilot, Dredger, Seaplane, AirCushion, Rowing };
    enum class Length { Small, Medium, Large };
    // Which side of the vessel faces the viewer.
    enum class Aspect { Ahead, Starboard, Port, Astern };
    enum class Light {
        Masthead,
        MastheadAft,
        Masthead2,
        Masthead3,
        Sidelights,
        Stern,
        Towing,
        AllRoundWhite,
        NotUnderCommand,
        RestrictedManoeuvre,
        ConstrainedByDraught,
        Anchor,
        AnchorAft,
        Aground,
        Trawling,
        Fishing,
        Pilot,
        SailTop,
        Tricolour,
        AirCushion,
        SpecialFlashing,
        TowLights, // the lights of what she pushes ahead or tows alongside (Rule 24(f))
        MineClearance,
        ObstructionSide,
        PassSide,
        Torch
    };
    enum class Shape {
        Ball,
        TwoBalls,
        ThreeBalls,
        BallDiamondBall,
        Cylinder,
        ConeDown,
        ConeUp,
        TwoCones,
        Diamond,
        MineBalls,
        ObstructionSide,
        PassSide
    };
    enum class Flag { A };
    // What a towing or pushing vessel has in tow, in a side view.
    enum class Tow { None, Astern, Ahead, Alongside };

    // Reads the words of a description. Throws DescriptionError naming the word that is wrong:
    // an unknown key or value, a key given twice, a missing time, vessel or aspect; a tow
    // on a vessel that cannot tow. With view=plan the words are read by PlanDescription.
    static PictureDescription parse(const QString &text);

    View view = View::Side;
    PlanDescription plan; // with View::Plan; the side-view members are unused then

    Time time = Time::Night;
    Vessel vessel = Vessel::Power;
    Length length = Length::Medium;
    Aspect aspect = Aspect::Ahead;
    QList<Light> lights;
    QList<Shape> shapes;
    QList<Flag> flags;
    Tow tow = Tow::None;

    bool has(Light light) const { return lights.contains(light); }
    bool has(Shape shape) const { return shapes.contains(shape); }
    bool has(Flag flag) const { return flags.contains(flag); }
};

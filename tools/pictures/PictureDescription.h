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
    // The four named aspects, and the bearing of the viewer from the vessel's bow that each
    // stands for, clockwise in degrees.
    enum class Aspect { Ahead = 0, Starboard = 90, Astern = 180, Port = 270 };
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
    // an unknown key or value, a bearing that is not a whole number of degrees from 000 to
    // 359, a key given twice, a missing time, vessel or aspect; a tow on a vessel that
    // cannot tow. With view=plan the words are read by PlanDescription.
    static PictureDescription parse(const QString &text);

    View view = View::Side;
    PlanDescription plan; // with View::Plan; the side-view members are unused then

    Time time = Time::Night;
    Vessel vessel = Vessel::Power;
    Length length = Length::Medium;
    // Where the viewer stands: his bearing from her bow, clockwise, in whole degrees 0 to
    // 359 (0 right ahead, 90 on her starboard beam, 180 right astern, 270 on her port beam).
    int bearing = 0;
    bool bearingInDegrees = false; // aspect= was written as a bearing, not as a name
    QList<Light> lights;
    QList<Shape> shapes;
    QList<Flag> flags;
    Tow tow = Tow::None;

    bool has(Light light) const { return lights.contains(light); }
    bool has(Shape shape) const { return shapes.contains(shape); }
    bool has(Flag flag) const { return flags.contains(flag); }
};

#pragma once

#include "../PictureDescription.h"
#include "VesselGeometry.h"

#include <QLineF>
#include <QList>
#include <QPointF>

#include <optional>

// Where the lights, shapes, masts and yards of a pictured vessel stand in the picture.
// At night only the lights that the viewer can see from the aspect are placed (the arcs
// of Rule 21); by day the shapes and the flag. Masts and yards are placed both times,
// since the marks hang from them.
class PictureLayout
{
public:
    // Between lights in a vertical line, in pixels: two metres on the vessel.
    static constexpr double lightGap = 17;
    static constexpr double metre = lightGap / 2;
    // The after masthead light stands at least 4.5 m above the forward one (Annex I
    // §2(a)(ii)).
    static constexpr double mastheadRise = 4.5 * metre;
    // Between two groups of lights on one mast.
    static constexpr double groupGap = 24;
    // From the top light of an all-round signal column (not under command, restricted in
    // her ability to manoeuvre, constrained by her draught, air-cushion) up to the lowest
    // masthead light above it, centre to centre: clearly more than lightGap, so that the
    // masthead lights stand apart, above and clear of the signal lights (Annex I §2(f)).
    static constexpr double signalClearance = 32;
    // Day shapes: the space between two shapes of one signal, in shape widths, and how
    // many times that space parts two signals in one column.
    static constexpr double shapeGap = 0.8;
    static constexpr double groupGapShapes = 2;

    enum class Colour { White, Red, Green, Yellow };
    struct Light
    {
        QPointF at;
        Colour colour;
        bool flashing = false;
    };

    enum class Glyph { Ball, Diamond, Cylinder, ConeUp, ConeDown };
    struct Shape
    {
        QPointF at; // the centre
        Glyph glyph;
        double size; // the width; cylinders and diamonds are taller than wide
    };

    explicit PictureLayout(const PictureDescription &description);

    const PictureDescription &description() const { return m_description; }
    const VesselGeometry &geometry() const { return m_geometry; }
    const QList<Light> &lights() const { return m_lights; }
    const QList<Shape> &shapes() const { return m_shapes; }
    const QList<QLineF> &spars() const { return m_spars; }
    // Where code flag A's hoist meets its halyard, when she flies it.
    std::optional<QPointF> flagAt() const { return m_flag; }

private:
    static constexpr double mastAbove = 6; // mast length above its highest mark
    // How far beyond the edge of its sector a light is still seen, in degrees.
    static constexpr double sectorCutOff = 1;

    // Which way a light shines (Rule 21).
    enum class Arc { AllRound, Forward, Starboard, Port, Aft };
    struct Mount
    {
        double x, y, z;
        Colour colour;
        Arc arc = Arc::AllRound;
        bool flashing = false;
    };

    void placeLights();
    bool hasMastheadLights() const;
    bool hasTopPair() const;
    void placeTopPair();
    void placeMastheadLights(double lowest);
    void placeSailLights();
    double placeMineClearanceLights(double lowest);
    QList<QList<Colour>> signalGroups() const;
    double placeSignalColumn(double bottom);
    double signalFloor() const;
    double sideColumnLow() const;
    void placeLowLights();
    void placeAnchorLights();
    void placeTowLights();
    void placeSideColumns();
    void placeSideColumn(double y, double low, Colour colour);
    double sideColumnX(double y, double minimum) const;
    bool visible(Arc arc) const;
    bool withinSector(double from, double to) const;
    void addMount(const Mount &mount);
    void addFore(double z, Colour colour, Arc arc = Arc::AllRound, bool flashing = false);
    void placeAftMasthead();
    void addSpar(double x1, double y1, double z1, double x2, double y2, double z2);
    void addShape(double x, double y, double z, Glyph glyph);

    void placeShapes();
    QList<QList<Glyph>> shapeGroups() const;
    double glyphHeight(Glyph glyph) const;
    double glyphGap(const QList<Glyph> &group, int index, bool groupFollows) const;
    double placeShapeColumn();
    bool hasSideShapes() const;
    double sideShapeHeight() const;
    void placeSideShapes();
    void placeFlag();

    void placeMasts();
    void addMast(double x, double top);
    double foreHighest() const;

    PictureDescription m_description;
    VesselGeometry m_geometry;
    QList<Mount> m_mounts;
    double m_foreTop = 0; // highest mark on the fore mast
    double m_aftTop = 0;  // highest mark on the after mast, 0 when unused
    // The lowest light of the all-round signal column, and the top of the lowest shape of
    // the shape column: the side columns of Rule 27(d) hang no higher (Annex I §4(b)).
    std::optional<double> m_signalLowest, m_shapeLowestTop;
    double m_shapeSize = 12;
    QList<Light> m_lights;
    QList<Shape> m_shapes;
    QList<QLineF> m_spars;
    std::optional<QPointF> m_flag;
};

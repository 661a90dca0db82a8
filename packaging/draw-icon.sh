#!/bin/sh
# Draws program-icon-256.png, the large program icon: a ship's wheel in the colours of
# resources/common/program-icon.png (32x32). Needs ImageMagick.
#   packaging/draw-icon.sh [output]
set -eu
out=${1:-$(dirname "$0")/program-icon-256.png}
navy='#0B2F4A'
gold='#F4D03F'

# Eight spokes from the hub past the rim, each ending in a round handle.
spokes=
handles=
for angle in 0 45 90 135 180 225 270 315; do
    spokes="$spokes $(awk -v a=$angle 'BEGIN { r = a * 3.14159265 / 180;
        printf "line %.1f,%.1f %.1f,%.1f", 128 + 24 * cos(r), 128 + 24 * sin(r),
                                         128 + 100 * cos(r), 128 + 100 * sin(r) }')"
    handles="$handles $(awk -v a=$angle 'BEGIN { r = a * 3.14159265 / 180;
        x = 128 + 106 * cos(r); y = 128 + 106 * sin(r);
        printf "circle %.1f,%.1f %.1f,%.1f", x, y, x + 11, y }')"
done

/usr/bin/convert -size 256x256 xc:none \
    -fill "$navy" -stroke none -draw "roundrectangle 4,4 251,251 44,44" \
    -fill none -stroke "$gold" -strokewidth 12 -draw "$spokes" \
    -stroke none -fill "$gold" -draw "$handles" \
    -fill none -stroke "$gold" -strokewidth 20 -draw "circle 128,128 128,54" \
    -stroke none -fill "$gold" -draw "circle 128,128 128,100" \
    -fill "$navy" -draw "circle 128,128 128,116" \
    -strip "PNG32:$out"

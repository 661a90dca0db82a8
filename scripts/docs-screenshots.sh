#!/usr/bin/env bash
# Takes the learning browser's screenshots of docs/: both editions after "Verificare" on
# the question with the bank's longest explanation, with the explanation and with the
# rule's text, in a maximised window on a screen of the room's size, and prints where the
# explanation panel stands at each.
#   scripts/docs-screenshots.sh [OUT [SIZE...]]      SIZE as in scripts/screenshots.sh;
#                                                    by default 1366x728 and 1280x680
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
shift $(($# > 0 ? 1 : 0))
sizes=${*:-1366x728 1280x680}
longest() { sqlite3 "build/bin/$1.mdb" 'SELECT Nr_Intreb FROM Intrebari ORDER BY length(R3) DESC LIMIT 1'; }
for edition in ro en; do
    bank=$([ $edition = ro ] && echo Tarvela || echo Ondrisk)
    number=$(longest $bank)
    SIZES=$sizes scripts/screenshots.sh "browser-$edition-explanation" "$out" $edition build/bin \
        browser question:"$number" verify wait:1 panel
    SIZES=$sizes scripts/screenshots.sh "browser-$edition-rule-text" "$out" $edition build/bin \
        browser question:"$number" verify rule wait:1 panel
done

#!/usr/bin/env bash
# Builds everything, then starts one program on its shipped bank:
#   scripts/run.sh            starts Tarvela (Romanian edition)
#   scripts/run.sh Ondrisk    starts Ondrisk (English edition); PROGRAM=Ondrisk does the same
set -euo pipefail
cd "$(dirname "$0")/.."

program="${1:-${PROGRAM:-Tarvela}}"
case "$program" in
    Tarvela | Ondrisk) ;;
    *)
        echo "Unknown program '$program': choose Tarvela or Ondrisk." >&2
        exit 2
        ;;
esac

scripts/build.sh
exec "build/bin/$program"

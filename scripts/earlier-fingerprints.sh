#!/usr/bin/env bash
# Writes banks/earlier/ro.txt and banks/earlier/en.txt: the fingerprints of the questions
# of every bank ever built from this repository's banks/, so that the merge on upgrade
# can tell a question the learner never changed (it matches a version once shipped) from
# one he corrected.
#
#   scripts/earlier-fingerprints.sh [CACHE]      CACHE defaults to build-earlier/
#
# Run it before a release, after banks/ or the picture renderer changed. For every commit
# reachable from HEAD that has the bank tool, each edition's banks/ is built with the bank
# tool of that same commit (pictures depend on the renderer of their time). A tool is
# built once for each version of tools/ and data/ (what colreg-bank is made of), a bank
# once for each pair of bank sources and tool; both are kept in CACHE, so a second run
# builds only what is new. Commits before the bank tool existed built no bank file.
# The fingerprints are taken by this tree's own colreg-bank (build/bin/colreg-bank), so
# that they are computed exactly as the merge computes them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cache=$(mkdir -p "${1:-build-earlier}" && cd "${1:-build-earlier}" && pwd)
jobs=${JOBS:-4}
mkdir -p "$cache/tools" "$cache/banks" "$cache/logs"

scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build --target colreg-bank -j"$jobs" >/dev/null
fingerprint_tool=$root/build/bin/colreg-bank

key_of() { # tree ids of the given paths at a commit, as one short key
    local commit=$1
    shift
    for path in "$@"; do
        git rev-parse -q --verify "$commit:$path" 2>/dev/null || echo none
    done | sha1sum | cut -c1-12
}

# Builds the bank tool of a commit into $cache/tools/<key>/colreg-bank, once per key.
tool_for() {
    local commit=$1 key=$2 dir=$cache/tools/$2
    if [ -x "$dir/colreg-bank" ] || [ -e "$dir/failed" ]; then
        return 0
    fi
    rm -rf "$dir" && mkdir -p "$dir/src"
    git archive "$commit" | tar -x -C "$dir/src"
    if cmake -S "$dir/src" -B "$dir/build" >"$cache/logs/tool-$key.log" 2>&1 &&
        cmake --build "$dir/build" --target colreg-bank -j"$jobs" >>"$cache/logs/tool-$key.log" 2>&1; then
        cp "$dir/build/bin/colreg-bank" "$dir/colreg-bank"
        echo "built the bank tool of $commit ($key)" >&2
    else
        echo "$commit" >"$dir/failed"
        echo "note: the bank tool of $commit ($key) does not build; its banks are left out" >&2
    fi
    rm -rf "$dir/src" "$dir/build"
}

manifest=$cache/manifest.txt
: >"$manifest"
for commit in $(git rev-list --reverse HEAD); do
    git rev-parse -q --verify "$commit:tools/colreg-bank.cpp" >/dev/null || continue
    tool_key=$(key_of "$commit" tools data)
    tool_for "$commit" "$tool_key"
    [ -x "$cache/tools/$tool_key/colreg-bank" ] || continue
    for edition in ro en; do
        bank=$cache/banks/$edition-$(key_of "$commit" "banks/$edition")-$tool_key.mdb
        if [ ! -e "$bank" ]; then
            sources=$(mktemp -d)
            git archive "$commit" "banks/$edition" | tar -x -C "$sources"
            if QT_QPA_PLATFORM=offscreen "$cache/tools/$tool_key/colreg-bank" build \
                "$sources/banks/$edition" "$bank.part" >"$cache/logs/bank.log" 2>&1; then
                mv "$bank.part" "$bank"
            else
                echo "note: banks/$edition of $commit does not build; left out" >&2
                rm -f "$bank.part"
            fi
            rm -rf "$sources"
        fi
        [ -e "$bank" ] && echo "$commit $edition $(basename "$bank")" >>"$manifest"
    done
done

mkdir -p banks/earlier
for edition in ro en; do
    out=banks/earlier/$edition.txt
    {
        echo "# Fingerprints of the questions of every bank built from banks/$edition in this"
        echo "# repository's history: question number, fingerprint (banks/FORMAT.md)."
        echo "# Written by scripts/earlier-fingerprints.sh; do not edit by hand."
        awk -v e="$edition" '$2 == e { print $3 }' "$manifest" | sort -u | while read -r name; do
            "$fingerprint_tool" fingerprints "$cache/banks/$name"
        done | sort -k1,1n -k2,2 -u
    } >"$out.part"
    mv "$out.part" "$out"
    echo "$out: $(grep -vc '^#' "$out") fingerprints from $(awk -v e="$edition" '$2 == e' "$manifest" | cut -d' ' -f3 | sort -u | wc -l) banks" >&2
done

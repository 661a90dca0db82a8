#!/bin/sh
# Installs the build into a temporary prefix and checks what a user gets:
#   - exactly the expected files, the desktop entries and metainfo valid and consistent;
#   - the programs do not link Qt Multimedia, and the sound module they load finds it;
#   - the launcher, with the installed tree read-only, runs the program from the user's
#     own folder on the user's copy of the bank (shown by the running program's file
#     and open files), and leaves every installed file as it was;
#   - later runs keep the user's edited bank, refresh a changed program copy, and
#     --reset-bank puts the shipped bank back keeping a backup;
#   - after an upgrade of the shipped bank, the user's bank is merged with it: his
#     correction and his record kept, the rest updated, a backup and the report beside
#     it; a damaged bank is left as it is;
#   - the Debian package holds the same files and declares its dependencies.
# Run as root, the launcher runs as an unprivileged user (when setpriv can do that), so
# that the read-only prefix holds; in any case the installed files are compared
# byte for byte before and after.
#
#   tst_install.sh <build folder>
set -eu

build=$(cd "$1" && pwd)
work=$(cd "$(mktemp -d)" && pwd -P)
# Installing (and cpack) rewrites the build's list of installed files, which a user may
# keep for uninstalling: it is put back as it was.
manifest=$build/install_manifest.txt
if [ -e "$manifest" ]; then
    cp -p "$manifest" "$work/manifest.saved"
fi
cleanup() {
    if [ -e "$work/manifest.saved" ]; then
        cp -p "$work/manifest.saved" "$manifest"
    else
        rm -f "$manifest"
    fi
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
ok() {
    echo "ok: $*"
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install"; }

# 1. Exactly these files.
expected_files() {
    for p in Tarvela Ondrisk; do
        id=ro.colregtrainer.$p
        c=$(echo "$p" | tr '[:upper:]' '[:lower:]')
        echo "bin/$c"
        echo "libexec/colreg-trainer/$p"
        echo "share/colreg-trainer/$p.mdb"
        echo "share/applications/$id.desktop"
        echo "share/metainfo/$id.metainfo.xml"
        echo "share/icons/hicolor/32x32/apps/$id.png"
        echo "share/icons/hicolor/256x256/apps/$id.png"
    done
    echo "libexec/colreg-trainer/colreg-sound.so"
    echo "libexec/colreg-trainer/colreg-bank"
    echo "share/doc/colreg-trainer/README.md"
}
expected_files | sort >"$work/expected"
(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$work/installed"
diff "$work/expected" "$work/installed" || fail "the installed files differ from the expected list"
for f in bin/tarvela bin/ondrisk libexec/colreg-trainer/Tarvela libexec/colreg-trainer/Ondrisk \
    libexec/colreg-trainer/colreg-bank; do
    [ -x "$prefix/$f" ] || fail "$f is not executable"
done
ok "installed files"

# Qt Multimedia is loaded with the sound module at the first play, never at start-up.
module=$prefix/libexec/colreg-trainer/colreg-sound.so
for p in Tarvela Ondrisk; do
    if ldd "$prefix/libexec/colreg-trainer/$p" | grep -q "libQt6Multimedia"; then
        fail "$p links Qt Multimedia; it must load it with the sound module only"
    fi
done
ldd "$module" | grep -q "libQt6Multimedia" || fail "the sound module does not link Qt Multimedia"
if ldd "$module" | grep -q "not found"; then
    ldd "$module"
    fail "the sound module does not find its libraries"
fi
ok "Qt Multimedia only in the sound module"

# 2. Desktop entries and metainfo: valid, and naming what is installed.
for p in Tarvela Ondrisk; do
    id=ro.colregtrainer.$p
    desktop=$prefix/share/applications/$id.desktop
    metainfo=$prefix/share/metainfo/$id.metainfo.xml
    desktop-file-validate "$desktop" || fail "desktop-file-validate $id.desktop"
    appstreamcli validate --no-net "$metainfo" >"$work/as.log" 2>&1 ||
        { cat "$work/as.log"; fail "appstreamcli validate $id.metainfo.xml"; }
    exec_name=$(sed -n 's/^Exec=//p' "$desktop")
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -x "$prefix/bin/$exec_name" ] || fail "$id.desktop starts $exec_name, not installed"
    [ "$icon" = "$id" ] || fail "$id.desktop names the icon $icon"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "$id.metainfo.xml does not launch $id.desktop"
    grep -q "<binary>$exec_name</binary>" "$metainfo" || fail "$id.metainfo.xml does not provide $exec_name"
    for size in 32 256; do
        png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
        # PNG header: width and height, big-endian, at bytes 16..23.
        dims=$(od -An -tu1 -j16 -N8 "$png" |
            awk '{ printf "%dx%d", (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8 }')
        [ "$dims" = "${size}x$size" ] || fail "$png is $dims, not ${size}x$size"
    done
done
ok "desktop entries, metainfo and icons"

# 3. The launcher, with the installed tree read-only.
(cd "$prefix" && find . -type f -exec sha256sum {} + | sort -k2) >"$work/before.sum"
chmod -R a-w "$prefix"

as_user=
chmod 755 "$work"
home=$work/home
xdg=$work/xdg
runtime=$work/runtime
mkdir -p "$home" "$xdg" "$runtime"
chmod 700 "$runtime"
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null &&
    setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
    as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
    chown 65534:65534 "$home" "$xdg" "$runtime"
    ok "running the launcher as uid 65534"
elif [ "$(id -u)" -eq 0 ]; then
    echo "note: running as root; the read-only prefix is shown by comparing its files"
fi

# Runs a launcher with a clean environment: launch <command> <none or QT_QPA_PLATFORM=...>
# <XDG_DATA_HOME or ""> [arguments]; stdout and stderr go to $work/out and $work/err.
# With run=exec the shell becomes the launcher, which becomes the program.
run=
launch() {
    command=$1 display=$2 data_home=$3
    shift 3
    # shellcheck disable=SC2086 # ${display#none}: one word or none
    set -- env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$runtime" \
        ${data_home:+XDG_DATA_HOME="$data_home"} \
        ${display#none} "$prefix/bin/$command" "$@"
    # shellcheck disable=SC2086 # $as_user: a command and its options, or nothing
    $run $as_user "$@" >"$work/out" 2>"$work/err"
}
offscreen=QT_QPA_PLATFORM=offscreen
lines() {
    wc -l <"$1" | tr -d ' '
}

folder=$home/.local/share/colreg-trainer/Tarvela
user_bank=$folder/Tarvela.mdb
shipped_bank=$prefix/share/colreg-trainer/Tarvela.mdb

# 3a. First run, on the offscreen platform: the program runs from the user's folder and
# has the user's bank open. It runs until stopped; it is stopped once that is seen.
(
    run='exec'
    launch tarvela "$offscreen" ""
) &
pid=$!
open_files() {
    for fd in "/proc/$1/fd/"*; do
        readlink "$fd"
    done 2>/dev/null
}
opened=false
tries=0
while kill -0 "$pid" 2>/dev/null && [ $tries -lt 1200 ]; do
    if open_files "$pid" | grep -qxF -- "$user_bank"; then
        opened=true
        break
    fi
    tries=$((tries + 1))
    sleep 0.1
done
exe=$(readlink "/proc/$pid/exe" 2>/dev/null || true)
open_installed=$(open_files "$pid" | grep -cF -- "$prefix/" || true)
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
$opened || { cat "$work/out" "$work/err"; fail "the program did not open $user_bank"; }
[ "$exe" = "$folder/Tarvela" ] || fail "the running program is $exe, not $folder/Tarvela"
[ "$open_installed" = 0 ] || fail "the program had installed files open"
[ "$(lines "$work/out")" = 1 ] && grep -q "first run" "$work/out" ||
    { cat "$work/out"; fail "the first run does not say what it did in one line"; }
# The offscreen platform says it cannot raise windows; anything else is a fault.
grep -v "^This plugin does not support " "$work/err" >"$work/err.rest" || true
[ ! -s "$work/err.rest" ] || { cat "$work/err"; fail "the first run wrote to stderr"; }
cmp -s "$folder/Tarvela" "$prefix/libexec/colreg-trainer/Tarvela" || fail "the program copy differs"
cmp -s "$folder/colreg-sound.so" "$module" || fail "the sound module was not copied beside the program"
[ -f "$folder/Tarvela" ] && [ ! -L "$folder/Tarvela" ] || fail "the program copy is not a file"
case $(ls -l "$user_bank") in
    -rw*) ;;
    *) fail "the user's bank is not writable by its owner" ;;
esac
ok "first run: the program runs from $folder on its own bank"

# Without a display the program stops at once (it says how to start it), after the
# launcher has done its part: enough for the launcher's other duties.
run_without_display() {
    status=0
    launch "$@" || status=$?
    [ $status -eq 2 ] && grep -q "needs a graphical display" "$work/err" ||
        { cat "$work/out" "$work/err"; fail "$* did not start the program"; }
}
question() {
    sqlite3 "$1" "SELECT Intrebare FROM Intrebari ORDER BY rowid LIMIT 1"
}

# 3b. A later run keeps the user's edit and says nothing.
if [ -n "$as_user" ]; then
    $as_user sqlite3 "$user_bank" "UPDATE Intrebari SET Intrebare = 'edited by the user' WHERE rowid = (SELECT min(rowid) FROM Intrebari)"
else
    sqlite3 "$user_bank" "UPDATE Intrebari SET Intrebare = 'edited by the user' WHERE rowid = (SELECT min(rowid) FROM Intrebari)"
fi
run_without_display tarvela none ""
[ "$(question "$user_bank")" = "edited by the user" ] || fail "a later run lost the user's edit"
[ ! -s "$work/out" ] || { cat "$work/out"; fail "a later run with nothing to do printed something"; }
ok "a later run keeps the user's bank"

# 3c. After an upgrade (the program and module copies differ) the copies are refreshed, the
# bank kept.
for copy in "$folder/Tarvela" "$folder/colreg-sound.so"; do
    if [ -n "$as_user" ]; then
        $as_user sh -c 'echo stale >>"$1"' sh "$copy"
    else
        echo stale >>"$copy"
    fi
done
run_without_display tarvela none ""
cmp -s "$folder/Tarvela" "$prefix/libexec/colreg-trainer/Tarvela" || fail "the program copy was not refreshed"
cmp -s "$folder/colreg-sound.so" "$module" || fail "the sound module copy was not refreshed"
[ "$(lines "$work/out")" = 1 ] && grep -q "updated" "$work/out" ||
    { cat "$work/out"; fail "the refresh does not say so in one line"; }
[ "$(question "$user_bank")" = "edited by the user" ] || fail "the refresh lost the user's edit"
ok "a changed program copy is refreshed, the bank kept"

# 3d. --reset-bank: the shipped bank back, the edited one kept as a backup.
launch tarvela none "" --reset-bank || { cat "$work/out" "$work/err"; fail "--reset-bank failed"; }
cmp -s "$user_bank" "$shipped_bank" || fail "--reset-bank did not put the shipped bank back"
set -- "$user_bank".backup-*
[ $# -eq 1 ] && [ -f "$1" ] || fail "--reset-bank kept no backup (or more than one)"
[ "$(question "$1")" = "edited by the user" ] || fail "the backup is not the edited bank"
[ "$(lines "$work/out")" = 1 ] && grep -qF "$1" "$work/out" ||
    { cat "$work/out"; fail "--reset-bank does not name the backup in one line"; }
ok "--reset-bank"

# 3e. A deleted bank is copied again; XDG_DATA_HOME is honoured (Ondrisk).
rm -f "$user_bank"
run_without_display tarvela none ""
cmp -s "$user_bank" "$shipped_bank" && grep -q "copied the shipped question bank" "$work/out" ||
    { cat "$work/out"; fail "a deleted bank was not copied again"; }
run_without_display ondrisk none "$xdg"
cmp -s "$xdg/colreg-trainer/Ondrisk/Ondrisk.mdb" "$prefix/share/colreg-trainer/Ondrisk.mdb" &&
    cmp -s "$xdg/colreg-trainer/Ondrisk/Ondrisk" "$prefix/libexec/colreg-trainer/Ondrisk" ||
    fail "Ondrisk's folder is not under XDG_DATA_HOME"
[ ! -e "$home/.local/share/colreg-trainer/Ondrisk" ] || fail "Ondrisk ignored XDG_DATA_HOME"
ok "a deleted bank comes back; XDG_DATA_HOME"

# 3f. After an upgrade: the user's bank, as an earlier build shipped it (no explanations)
# with his correction of the first question and a record of one answer, is merged with
# the new shipped bank on the next start.
as_owner() {
    # shellcheck disable=SC2086 # $as_user: a command and its options, or nothing
    $as_user "$@"
}
as_owner sqlite3 "$user_bank" "UPDATE Intrebari SET R3 = NULL;
    UPDATE Intrebari SET Intrebare = 'corrected by the user' WHERE rowid = (SELECT min(rowid) FROM Intrebari);
    INSERT INTO Rezultate (Test, Ora, Nr_Intreb, R1, Rb, Rd) VALUES ('2026-12-01T10:00:00', '2026-12-01T10:01:00', 7, 'Regula 7', 'A', 'B')"
as_owner sh -c 'echo "an earlier shipped bank" >"$1"' sh "$folder/.Tarvela.mdb.shipped"
run_without_display tarvela none ""
grep -q "Merged the shipped bank" "$work/out" && grep -q "keep your version" "$work/out" ||
    { cat "$work/out" "$work/err"; fail "the upgrade did not merge the user's bank"; }
[ "$(question "$user_bank")" = "corrected by the user" ] || fail "the merge lost the user's correction"
[ "$(sqlite3 "$user_bank" "SELECT count(*) FROM Intrebari WHERE R3 IS NULL")" = 0 ] ||
    fail "the merge did not bring the explanations"
[ "$(sqlite3 "$user_bank" "SELECT Rd FROM Rezultate")" = B ] || fail "the merge lost the record"
set -- "$user_bank".backup-*
[ $# -eq 2 ] || fail "the merge kept no backup beside the bank"
set -- "$user_bank".merge-*.txt
[ -f "$1" ] && grep -q "corrected by the user" "$1" || fail "the merge report is not kept beside the bank"
run_without_display tarvela none ""
[ ! -s "$work/out" ] || { cat "$work/out"; fail "a second start merged again"; }
ok "an upgrade merges the shipped bank into the user's, keeping his correction and record"

# 3g. A damaged bank is not merged, says so, is left as it is, and the program starts.
as_owner sh -c 'head -c 4096 /dev/urandom >"$1"' sh "$user_bank"
as_owner sh -c 'echo "an earlier shipped bank" >"$1"' sh "$folder/.Tarvela.mdb.shipped"
cp "$user_bank" "$work/damaged"
run_without_display tarvela none ""
grep -q "was not merged" "$work/err" || { cat "$work/err"; fail "a damaged bank was not reported"; }
cmp -s "$user_bank" "$work/damaged" || fail "the damaged bank was changed"
as_owner rm -f "$user_bank"
run_without_display tarvela none ""
ok "a damaged bank is left as it is and reported"

# 3h. Nothing installed was changed, nothing added.
chmod -R u+w "$prefix"
(cd "$prefix" && find . -type f -exec sha256sum {} + | sort -k2) >"$work/after.sum"
diff "$work/before.sum" "$work/after.sum" || fail "the installed tree changed"
ok "the installed tree is unchanged"

# 4. The Debian package.
if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null; then
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; fail "cpack -G DEB"; }
    set -- "$work"/deb/*.deb
    [ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single .deb"
    deb=$1
    depends=$(dpkg-deb -f "$deb" Depends)
    for package in libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6multimedia6 fonts-liberation; do
        echo "$depends" | tr ',' '\n' | grep -q "^ *$package\( \|$\)" ||
            fail "the package does not depend on $package (Depends: $depends)"
    done
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort >"$work/packaged"
    diff "$work/expected" "$work/packaged" || fail "the package's files differ from the expected list"
    ok "Debian package $(basename "$deb"): Depends: $depends"
else
    echo "note: cpack or dpkg-deb missing; the Debian package is not checked"
fi

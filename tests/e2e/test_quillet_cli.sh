#!/usr/bin/env bash
# Runs the real quillet program and checks its exit status, what it prints and what it leaves on disk, including
# the cases only an ordinary user shows (root reads and writes past permissions): a read-only script converts, and
# a folder it may not write into leaves the earlier dialog file alone.
set -euo pipefail

: "${QUILLET_BIN:?the quillet tests need QUILLET_BIN (ctest sets it)}"
: "${TOVALINE_SOURCE_DIR:?the quillet tests need TOVALINE_SOURCE_DIR (ctest sets it)}"
fixtures=$TOVALINE_SOURCE_DIR/tests/fixtures/quillet

work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-e2e.XXXXXX")
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
# A copy the ordinary user can reach, wherever the build tree lives.
install -m 755 "$QUILLET_BIN" "$work/quillet"
bin=$work/quillet

fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$(id -u)" = 0 ]; then
  writer_id=65534
  as_writer() { setpriv --reuid=$writer_id --regid=$writer_id --clear-groups -- "$@"; }
else
  writer_id=$(id -u)
  as_writer() { "$@"; }
fi

# run <folder> <command...>: runs in that folder; sets rc, and leaves standard output and error in $out and $err.
run() {
  local dir=$1; shift
  rc=0
  (cd "$dir" && "$@" >"$work/stdout" 2>"$work/stderr") || rc=$?
  out=$(cat "$work/stdout")
  err=$(cat "$work/stderr")
}

expect_one_error_line() {
  [ "$rc" -ne 0 ] || fail "$1: exit status 0"
  [ -z "$out" ] || fail "$1: printed on standard output: $out"
  [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "$1: expected one line on standard error, got: $err"
}

# A clean script: nothing printed, exit 0, the expected bytes.
mkdir "$work/ok"
cp "$fixtures/Dialog2-3.txt" "$work/ok/"
run "$work/ok" "$bin" Dialog2-3.txt
[ "$rc" -eq 0 ] || fail "clean script: exit status $rc ($err)"
[ -z "$out$err" ] || fail "clean script printed: $out$err"
cmp -s "$work/ok/Dialog2-3.xml" "$fixtures/Dialog2-3.xml" || fail "clean script: output differs from the fixture"
[ "$(ls -A "$work/ok" | wc -l)" -eq 2 ] || fail "clean script left extra files: $(ls -A "$work/ok")"

# No argument, and a script that is not there.
run "$work/ok" "$bin"
expect_one_error_line "no argument"
run "$work/ok" "$bin" missing.txt
expect_one_error_line "missing script"
[ ! -e "$work/ok/missing.xml" ] || fail "missing script: created missing.xml"

# A script with problems still converts and says where they are.
mkdir "$work/warn"
printf 'A\nB\nC\n\nHi time: soon\n' >"$work/warn/w.txt"
run "$work/warn" "$bin" w.txt
[ "$rc" -eq 0 ] || fail "script with problems: exit status $rc"
[ -f "$work/warn/w.xml" ] || fail "script with problems: no w.xml"
grep -q '^w.txt:1: ' "$work/stderr" || fail "script with problems: group not reported: $err"
grep -q '^w.txt:5: ' "$work/stderr" || fail "script with problems: time not reported: $err"

# Bytes XML cannot hold are left out of the file and reported by line; the rest of the script converts as usual.
mkdir "$work/bytes"
printf 'Zyla: Hi\001 there\n\nOui \000\377non\n' >"$work/bytes/b.txt"
run "$work/bytes" "$bin" b.txt
[ "$rc" -eq 0 ] || fail "script with bad bytes: exit status $rc ($err)"
grep -q '^b.txt:1: left out the control character U+0001 at column 9' "$work/stderr" \
  || fail "script with bad bytes: line 1 not reported: $err"
grep -q '^b.txt:3: left out a NUL byte at column 5 and 1 more' "$work/stderr" \
  || fail "script with bad bytes: line 3 not reported: $err"
[ "$(tr -d '\000\001\377' <"$work/bytes/b.xml" | wc -c)" -eq "$(wc -c <"$work/bytes/b.xml")" ] \
  || fail "script with bad bytes: they reached b.xml"
grep -q 'VALUE="Oui non"' "$work/bytes/b.xml" || fail "script with bad bytes: the rest of line 3 is missing"

# A read-only script converts and stays as it was.
mkdir "$work/ro"
printf 'Zyla: Hi\n' >"$work/ro/r.txt"
chmod 444 "$work/ro/r.txt"
chown -R "$writer_id" "$work/ro" 2>/dev/null || true
run "$work/ro" as_writer "$bin" r.txt
[ "$rc" -eq 0 ] || fail "read-only script: exit status $rc ($err)"
[ -f "$work/ro/r.xml" ] || fail "read-only script: no r.xml"
[ "$(cat "$work/ro/r.txt")" = "Zyla: Hi" ] || fail "read-only script changed"

# A folder the writer may not write into: the run fails, the earlier file stays, nothing is added.
mkdir "$work/locked"
printf 'Hi\n' >"$work/locked/l.txt"
printf 'earlier' >"$work/locked/l.xml"
chmod 555 "$work/locked"
run "$work/locked" as_writer "$bin" l.txt
expect_one_error_line "unwritable folder"
[ "$(cat "$work/locked/l.xml")" = "earlier" ] || fail "unwritable folder: the earlier l.xml changed"
[ "$(ls -A "$work/locked" | wc -l)" -eq 2 ] || fail "unwritable folder: files added: $(ls -A "$work/locked")"

echo "quillet command line: all cases passed"

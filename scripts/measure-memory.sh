#!/usr/bin/env bash
# Resident memory and start-up time of Tx2019 beside a bare Qt Widgets window, measured the
# same way in the same run on an X server: at the welcome window, and with a joint PIT-36 set
# with PIT/O named on the command line. Memory is read 2 s after the program's first window
# appears; start-up is the time from starting the program to that window. Each figure is the
# median of several runs.
#
#   bash scripts/measure-memory.sh [RUNS]      (default 5 runs)
#
# Uses $DISPLAY when set, otherwise starts its own Xvfb (Debian package xvfb). Needs a build
# in ./build (scripts/build.sh makes one when it is missing). Exits 1 when a ratio is over its
# target: memory at most 2.0 times the bare window at the welcome window and 2.5 times with
# the set open; start-up at most 1.2 times.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
bin=build/bin
for p in Tx2019 bare_window window_probe joint_set; do
  if [ ! -x "$bin/$p" ]; then
    bash scripts/build.sh
    break
  fi
done

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "Xvfb is missing (bash scripts/deps.sh installs it)" >&2; exit 2; }
  # Xvfb picks a free display and writes its number to the pipe; without -noreset it would
  # reset whenever its last client left, refusing the next program for a moment.
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r -t 10 display <&3 || { echo "Xvfb did not start" >&2; exit 2; }
  exec 3<&-
  export DISPLAY=":$display"
fi
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# The program runs from a folder of its own, so it starts with no options and writes nothing
# into the build; its data and modules stay where the build put them, beside its folder as
# installed.
mkdir -p "$work/program/bin" "$work/program/share" "$work/program/lib"
cp "$bin/Tx2019" "$work/program/bin/"
ln -s "$PWD/build/share/taxalon" "$work/program/share/taxalon"
ln -s "$PWD/build/lib/taxalon" "$work/program/lib/taxalon"
"$bin/joint_set" "$work/joint.pit"

# Median of one field ("startup_ms" or "rss_kb") over the runs of one program.
measure() {
  local name="$1"; shift
  : >"$work/$name.txt"
  for _ in $(seq "$runs"); do
    "$bin/window_probe" --settle 2 -- "$@" >>"$work/$name.txt" 2>>"$work/$name.err" \
      || { echo "$name: no window (see below)" >&2; tail -5 "$work/$name.err" >&2; exit 2; }
  done
}
median() {
  local name="$1" field="$2"
  sed -n "s/.*$field=\([0-9.]*\).*/\1/p" "$work/$name.txt" | sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'
}

measure bare "$bin/bare_window"
measure welcome "$work/program/bin/Tx2019"
measure joint "$work/program/bin/Tx2019" "$work/joint.pit"

bare_rss=$(median bare rss_kb)
bare_ms=$(median bare startup_ms)
status=0
printf '%-34s %10s %7s %7s %12s %7s %7s\n' "" "memory MB" "ratio" "target" "start-up ms" "ratio" "target"
row() {
  local label="$1" name="$2" mem_target="$3" ms_target="$4"
  local rss ms
  rss=$(median "$name" rss_kb)
  ms=$(median "$name" startup_ms)
  read -r mem_ratio ms_ratio verdict < <(awk -v r="$rss" -v br="$bare_rss" -v m="$ms" -v bm="$bare_ms" \
    -v mt="$mem_target" -v st="$ms_target" 'BEGIN {
      a = r / br; b = m / bm; ok = (mt == "" || a <= mt) && (st == "" || b <= st)
      printf "%.2f %.2f %s\n", a, b, ok ? "ok" : "over" }')
  printf '%-34s %10.1f %7s %7s %12.1f %7s %7s  %s\n' "$label" "$(awk -v r="$rss" 'BEGIN{print r/1024}')" \
    "$mem_ratio" "${mem_target:--}" "$ms" "$ms_ratio" "${ms_target:--}" "$verdict"
  if [ "$verdict" != ok ]; then status=1; fi
}
row "bare Qt Widgets window" bare "" ""
row "Tx2019, welcome window" welcome 2.0 1.2
row "Tx2019, joint PIT-36 set with PIT/O" joint 2.5 1.2
echo "($runs runs each, medians; memory read 2 s after the first window appeared)"
exit $status

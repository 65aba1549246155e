#!/usr/bin/env bash
# kill -9 at random moments while preferences and a save file keep changing (ROUNDS times, default 20). After
# every kill the store must open, neither counter may be below the last save reported as done, neither may go
# backwards, and once the folder has been opened again no temporary file of a killed save may be left.
set -u
SOAK=$1
ROUNDS=${2:-20}
DIR=$(mktemp -d "${TMPDIR:-/tmp}/rooftop-kill.XXXXXX")
trap 'rm -rf "$DIR"' EXIT
mkdir -p "$DIR/data"
fail() { echo "kill test: $*"; ls -la "$DIR/data"; exit 1; }

last_prefs=0
last_save=0
for round in $(seq 1 "$ROUNDS"); do
  "$SOAK" run "$DIR/data" >"$DIR/out.txt" 2>"$DIR/err.txt" &
  pid=$!
  # 20 to 600 ms: lands in start-up, mid-transaction, mid-rename and between saves across the rounds.
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.02 + (r % 580) / 1000 }')"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  reported=$(grep -o '^saved [0-9]*$' "$DIR/out.txt" | tail -n 1 | cut -d' ' -f2)
  reported=${reported:-0}
  state=$("$SOAK" check "$DIR/data" 2>"$DIR/check.txt") || fail "round $round: the store did not open: $(cat "$DIR/check.txt")"
  prefs=$(echo "$state" | awk '{print $2}')
  save=$(echo "$state" | awk '{print $4}')
  [ "$prefs" -ge "$reported" ] || fail "round $round: prefs counter $prefs is below the reported save $reported"
  [ "$save" -ge "$reported" ] || fail "round $round: save file counter $save is below the reported save $reported"
  [ "$prefs" -ge "$last_prefs" ] || fail "round $round: prefs counter went back from $last_prefs to $prefs"
  [ "$save" -ge "$last_save" ] || fail "round $round: save file counter went back from $last_save to $save"
  grep -q "damaged" "$DIR/check.txt" && fail "round $round: a healthy store was set aside: $(cat "$DIR/check.txt")"
  stray=$(find "$DIR/data" -name '*.tmp-*' -o -name '*.damaged-*')
  [ -z "$stray" ] || fail "round $round: stray files after reopening: $stray"
  last_prefs=$prefs
  last_save=$save
done
[ "$last_prefs" -gt 0 ] || fail "no save completed in $ROUNDS rounds"
echo "kill test passed: $ROUNDS kills, counters reached prefs $last_prefs, save $last_save"

#!/usr/bin/env bash
# killed_run.sh PLAYTEST WALKTHROUGH: a run terminated from outside removes its scratch folder and
# ends by the signal; and a run first sweeps the folders that killed runs left, and only those.
playtest=$1
walkthrough=$2
tmp=$(mktemp -d)
out=$(mktemp)
trap 'rm -rf "$tmp" "$out"' EXIT
fail() { echo "$1"; cat "$out"; ls -l "$tmp"; exit 1; }

sh -c 'exit 0' &
gone=$!
wait "$gone"
mkdir -p "$tmp/quorvels-playtest-run-$gone-1/storage" "$tmp/unrelated-$gone-1"

TMPDIR=$tmp "$playtest" "$walkthrough" --interrupt >"$out" 2>&1 &
run=$!
for _ in $(seq 200); do
  compgen -G "$tmp/quorvels-playtest-run-$run-*" >/dev/null && break
  sleep 0.05
done
compgen -G "$tmp/quorvels-playtest-run-$run-*" >/dev/null || fail "the run made no scratch folder"
[ -e "$tmp/quorvels-playtest-run-$gone-1" ] && fail "the folder of a run that is gone was not swept"
sleep 0.5
kill -TERM "$run"
wait "$run"
status=$?
[ "$status" -eq 143 ] || fail "expected the run to end by SIGTERM (143), got $status"
[ "$(ls "$tmp")" = "unrelated-$gone-1" ] || fail "expected only the unrelated folder to be left"
grep -q "removed 1 scratch folder" "$out" || fail "the sweep was not reported"
echo "the run ended by SIGTERM and left nothing behind"

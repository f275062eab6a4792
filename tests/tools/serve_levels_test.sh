#!/usr/bin/env bash
# serve_levels_test.sh CMAKE SCRIPT: the served levels (3 to 20) are placed under
# quorvels/assets/ as links to their packed files; the shipped ones and stale links are not.
set -u
cmake=$1
script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; exit 1; }
echo one >"$dir/quorvel1.pack"
echo three >"$dir/quorvel3.pack"
echo twenty >"$dir/quorvel20.pack"
echo test >"$dir/quorvel99.pack"
mkdir -p "$dir/quorvels/assets"
ln -s ../../quorvel4.pack "$dir/quorvels/assets/quorvel4.pack"  # level 4 is no longer packed
"$cmake" -DPACKAGES="$dir" -P "$script" || fail "the script failed"
[ "$(cat "$dir/quorvels/assets/quorvel3.pack")" = three ] || fail "level 3 is not served"
[ "$(cat "$dir/quorvels/assets/quorvel20.pack")" = twenty ] || fail "level 20 is not served"
for n in 1 4 99; do
  [ -e "$dir/quorvels/assets/quorvel$n.pack" ] || [ -L "$dir/quorvels/assets/quorvel$n.pack" ] &&
    fail "quorvel$n.pack should not be served"
done
echo three again >"$dir/quorvel3.pack"  # a package packed again is seen through the link
"$cmake" -DPACKAGES="$dir" -P "$script" || fail "the second run failed"
[ "$(cat "$dir/quorvels/assets/quorvel3.pack")" = "three again" ] || fail "the link is stale"
"$cmake" -P "$script" 2>&1 | grep -q "PACKAGES is required" || fail "no word for a missing folder"
echo ok

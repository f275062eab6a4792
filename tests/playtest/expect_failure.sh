#!/usr/bin/env bash
# expect_failure.sh PATTERN COMMAND...: passes when COMMAND exits with status 1 and its output
# holds PATTERN (an extended regular expression) and ends with the summary line.
pattern=$1
shift
output=$("$@" 2>&1)
status=$?
echo "$output"
if [ "$status" -ne 1 ]; then echo "expected exit status 1, got $status"; exit 1; fi
if ! grep -Eq -- "$pattern" <<<"$output"; then echo "expected: $pattern"; exit 1; fi
if ! tail -n 1 <<<"$output" | grep -q '^playtest: .*FAILED'; then echo "the summary is not last"; exit 1; fi

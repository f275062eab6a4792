#!/usr/bin/env bash
# expect_status.sh STATUS PATTERN COMMAND...: passes when COMMAND exits with STATUS and what it
# prints holds PATTERN (an extended regular expression).
status=$1
pattern=$2
shift 2
output=$("$@" 2>&1)
got=$?
echo "$output"
if [ "$got" -ne "$status" ]; then echo "expected exit status $status, got $got"; exit 1; fi
if ! grep -Eq -- "$pattern" <<<"$output"; then echo "expected: $pattern"; exit 1; fi

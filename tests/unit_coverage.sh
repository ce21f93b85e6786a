#!/usr/bin/env bash
# The unit tests run as one ctest entry per suite, each with a gtest filter CMake wrote from the
# test sources. Every case of the program must be picked by exactly one of those filters: a case
# no filter reaches would never run (a suite CMake did not find), and one picked twice runs twice.
#   unit_coverage.sh TESTS SUITES_FILE      (SUITES_FILE: "SUITE FILTER" a line)
set -uo pipefail
tests=$1 suites=$2
# "Suite.Case" a line, from gtest's listing ("Suite." then indented case names, either possibly
# followed by a comment about the type or parameter).
list=$("$tests" --gtest_list_tests) || { echo "FAIL $tests --gtest_list_tests exited $?"; exit 1; }
mapfile -t cases < <(awk '/^[^ ]/ { suite = $1; next } /^  [^ ]/ { print suite $1 }' <<<"$list")
[ "${#cases[@]}" -gt 0 ] || { echo "FAIL no test cases listed"; exit 1; }

names=() filters=()
while read -r name filter; do
    [ -n "$name" ] && names+=("$name") && filters+=("$filter")
done < "$suites"

fails=0
for c in "${cases[@]}"; do
    hits=()
    for i in "${!names[@]}"; do
        IFS=: read -ra patterns <<<"${filters[$i]}"
        for p in "${patterns[@]}"; do
            # gtest's '*' and '?' are the shell's.
            # shellcheck disable=SC2053
            if [[ $c == $p ]]; then hits+=("${names[$i]}"); break; fi
        done
    done
    if [ "${#hits[@]}" = 0 ]; then
        echo "FAIL $c runs in no suite's test (run cmake again, or its TEST line is not one CMake reads)"
        fails=$((fails + 1))
    elif [ "${#hits[@]}" -gt 1 ]; then
        echo "FAIL $c runs in the tests of ${hits[*]}"
        fails=$((fails + 1))
    fi
done
[ $fails = 0 ] && echo "ok   ${#cases[@]} cases, each in one of ${#names[@]} suites"
exit $(( fails > 0 ))

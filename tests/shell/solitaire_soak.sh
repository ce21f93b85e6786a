#!/usr/bin/env bash
# Every solitaire level of the campaign played to its end by the built-in player, with helpers in
# hand (tools/soak/solitaire.sh does the work and prints a line per level).
set -uo pipefail
game=$1 probe=$2 work=$3
"$(dirname "$0")/../../tools/soak/solitaire.sh" "$game" "$work" 2 | tail -8

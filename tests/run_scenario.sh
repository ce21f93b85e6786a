#!/usr/bin/env bash
# Runs one scenario script through the headless game in a fresh user folder.
#   run_scenario.sh GAME SCRIPT WORKDIR
# A script may name extra options on a line "#! options: ..." (for example a frame limit).
set -euo pipefail
game=$1 script=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
opts=$(sed -n 's/^#! options: //p' "$script" | head -n 1)
# shellcheck disable=SC2086
exec "$game" --headless --seed 1 --user-dir "$work/user" --script "$script" $opts

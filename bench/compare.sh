#!/usr/bin/env bash
# Times, side by side on the same generated data, ledgora-cli's statistics against the engine's
# plain scan of the rows (the floor) and ledger(1)'s balance of the same operations.
#
#   bench/compare.sh [BUILD_DIR] [OPERATIONS]     (defaults: build, 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
operations=${2:-1000000}
runs=3
data=/tmp/ledgora-compare-$operations.db
journal=/tmp/ledgora-compare-$operations.ledger

for tool in "$build/src/cli/ledgora-cli" "$build/bench/generate_datafile"; do
  [ -x "$tool" ] || { echo "compare.sh: build $tool first" >&2; exit 2; }
done
command -v sqlite3 >/dev/null && command -v ledger >/dev/null ||
  { echo "compare.sh: needs sqlite3 and ledger (tools/setup installs them)" >&2; exit 2; }
if [ ! -f "$data" ] || [ ! -f "$journal" ]; then
  "$build/bench/generate_datafile" "$data" "$operations" "$journal"
fi

# The best of $runs wall-clock runs, in seconds.
best() {
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$@" > /dev/null
    end=$(date +%s.%N)
    echo "$end $start"
  done | awk '{ t = $1 - $2; if (NR == 1 || t < b) b = t } END { printf "%.3f", b }'
}

cli=$(best "$build/src/cli/ledgora-cli" stats --db "$data" --group month)
scan=$(best sqlite3 "$data" 'SELECT * FROM DAILYINPUT')
bal=$(best ledger -f "$journal" bal)

echo "operations: $operations   cores (nproc): $(nproc)   best of $runs runs"
printf '%-48s %8s s\n' "ledgora-cli stats --group month" "$cli" \
  "sqlite3 FILE 'SELECT * FROM DAILYINPUT'" "$scan" "ledger -f J bal" "$bal"
awk -v cli="$cli" -v scan="$scan" -v bal="$bal" 'BEGIN {
  printf "sqlite3 scan / ledgora-cli stats: %.2f (target >= 1)\n", scan / cli
  printf "ledger bal / ledgora-cli stats:   %.2f (target >= 5)\n", bal / cli
}'

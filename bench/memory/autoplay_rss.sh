#!/usr/bin/env bash
# Resident memory of a long headless autoplay: the figure after level 100, after the last level, and
# the largest seen in between. A memory that keeps growing per level shows as a rise after level 100.
#   bench/memory/autoplay_rss.sh [LEVELS] [PROGRAM]   (default 3000, build/release/linkmoji)
set -euo pipefail
cd "$(dirname "$0")/../.."
levels=${1:-3000}
program=${2:-build/release/linkmoji}
[[ -x $program ]] || { echo "autoplay_rss: build the game first ($program not found)" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }

mkfifo "$data/out"
"$program" --headless --autoplay "$levels" --data-dir "$data/game" >"$data/out" 2>/dev/null &
pid=$!
at100=0 last=0 peak=0
while IFS= read -r line; do
    [[ $line == "autoplay: level "* ]] || continue
    now=$(rss "$pid")
    level=${line#autoplay: level }
    level=${level%% *}
    (( level >= 100 && now > peak )) && peak=$now
    (( level >= 100 && at100 == 0 )) && at100=$now
    last=$now
done <"$data/out"
wait "$pid" || { echo "autoplay_rss: the game failed" >&2; exit 1; }
echo "levels: $levels"
echo "rss after level 100: ${at100} kB"
echo "rss after the last level: ${last} kB"
echo "largest rss after level 100: ${peak} kB"
echo "growth after level 100: $(( last - at100 )) kB (largest $(( peak - at100 )) kB)"

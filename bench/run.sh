#!/usr/bin/env bash
# Runs every benchmark on the offscreen platform and under Xvfb, at scale 1 and at
# QT_SCALE_FACTOR=2, on screens of the same size in logical pixels.
# Usage: bench/run.sh [build folder, build by default]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
config=$(mktemp --suffix=.json)
trap 'rm -f "$config"' EXIT
for scale in 1 2; do
    width=$((1280 * scale)) height=$((800 * scale))
    printf '{"screens": [{"name": "bench", "x": 0, "y": 0, "width": %d, "height": %d,
              "logicalDpi": 96, "logicalBaseDpi": 96}]}\n' "$width" "$height" >"$config"
    for bench in startup_bench pictures_bench handlers_bench; do
        echo "# $bench offscreen scale=$scale"
        QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=offscreen:configfile=$config \
            "$build/bench/$bench"
        echo "# $bench xcb scale=$scale"
        QT_SCALE_FACTOR=$scale \
            "$root/scripts/with-xvfb" --screen "${width}x${height}" "$build/bench/$bench"
    done
done
# The page in Chromium headless beside a plain static page with the same elements, also on a
# processor four times slower, as a slow phone's.
"$root/scripts/build-web" >/dev/null
for slowdown in 1 4; do
    echo "# web_bench chromium headless cpu_slowdown=$slowdown"
    /usr/bin/python3 "$root/bench/web_bench.py" --site "$root/build-web/site" \
        --cpu-slowdown "$slowdown"
done
# A turn of a phone mid-question: the controls laid out afresh, beside a refit at a new factor.
echo "# web_turn_bench chromium headless"
/usr/bin/python3 "$root/bench/web_turn_bench.py" --site "$root/build-web/site"
# A child's first visit, second visit and offline visit through one throttled mobile link.
echo "# first_visit_bench chromium headless"
/usr/bin/python3 "$root/bench/first_visit_bench.py" --site "$root/build-web/site"
# A classroom opening the page at once, through scripts/serve-web beside Debian's nginx.
echo "# classroom_bench loopback"
/usr/bin/python3 "$root/bench/classroom_bench.py" --site "$root/build-web/site"
# What each screen and pointer is given: the layout, its factor, the smallest finger target.
echo "# screens_bench chromium headless"
/usr/bin/python3 "$root/bench/screens_bench.py" --site "$root/build-web/site"

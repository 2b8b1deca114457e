#!/usr/bin/env bash
# Installs what is missing, builds Ondaric with its tests and benchmark, and
# runs the tests under the C and the French locale, then once more in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
. "$racine/scripts/dependances.sh"
installer_manquants "${PAQUETS_CONSTRUCTION[@]}" libgtest-dev libbenchmark-dev locales
# The French locale is where a C-library number parse would read "1.5" as 1.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
    localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
fi

# Headless, on a screen of a common desktop size (the offscreen platform's
# own is 800 x 600, smaller than the main window).
export QT_QPA_PLATFORM="offscreen:configfile=$racine/tests/ecrans/1920x1080.json"
# Qt wants a private runtime folder; a headless CI machine has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
coeurs=$(nproc)

construction="$racine/build-tests"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$construction" -j"$coeurs"
# The benchmark is run once, briefly, so that it keeps working.
"$construction/bench/ondaric_bench" --benchmark_min_time=0.01 --lancements=1 > "$construction/bench.txt"
echo "benchmark ran: $(grep -c '^BM_' "$construction/bench.txt") measures"

sanitiseurs="$racine/build-sanitizers"
cmake -S "$racine" -B "$sanitiseurs" -DCMAKE_BUILD_TYPE=Debug -DONDARIC_SANITIZE=ON -DONDARIC_BENCH=OFF
cmake --build "$sanitiseurs" -j"$coeurs"
echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$sanitiseurs" -j"$coeurs" --output-on-failure

echo "== tests under LC_ALL=fr_FR.UTF-8"
LC_ALL=fr_FR.UTF-8 ctest --test-dir "$construction" -j"$coeurs" --output-on-failure
echo "== tests under LC_ALL=C"
LC_ALL=C ctest --test-dir "$construction" -j"$coeurs" --output-on-failure

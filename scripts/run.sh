#!/usr/bin/env bash
# Installs what is missing, builds Ondaric and starts it.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
. "$racine/scripts/dependances.sh"
installer_manquants "${PAQUETS_CONSTRUCTION[@]}"
construction="$racine/build"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DONDARIC_TESTS=OFF -DONDARIC_BENCH=OFF
cmake --build "$construction" --target ondaric -j"$(nproc)"
exec "$construction/ondaric" "$@"

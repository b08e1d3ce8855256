#!/usr/bin/env bash
# The catalogue: sets up the machine if needed, builds the Windows DLL with
# kxua-catalogue and the native tools, shows every alert of examples/catalogue.json
# in every language of the testbed's translator through the real DLL under Wine and
# on the simulation at 100% and 200%, and writes docs/alerts.md with its pictures
# (docs/pictures/alerts/). Every picture of every showing stays in build/catalogue/.
#
# Like the demo it plays the i686 DLL, the product's own target, where the kernel
# runs 32-bit programs, and the x86_64 DLL where it does not.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)

bash scripts/setup.sh
source scripts/wine-env.sh

preset=$KXUA_PLAY_PRESET wine=$KXUA_PLAY_WINE why=$KXUA_PLAY_WHY
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target kxua-catalogue
cmake --preset native >/dev/null
cmake --build --preset native --target kxua-catalogue kxua-catalogue-page

out=build/catalogue
rm -rf "$out"
mkdir -p "$out"
echo "showing the catalogue with build/$preset/host/KXUAAlerts.dll ($why)"
"$wine" "build/$preset/tools/kxua-demo/kxua-catalogue.exe" examples/catalogue.json \
  --dll "build/$preset/host/KXUAAlerts.dll" --out "$out/dll" --press
for dpi in 96 192; do
  echo "showing the catalogue on the simulation at $dpi pixels per inch"
  build/native/tools/kxua-catalogue/kxua-catalogue examples/catalogue.json --dpi "$dpi" \
    --out "$out/simulation-$dpi" >/dev/null
done
build/native/tools/kxua-catalogue/kxua-catalogue-page --dll "$out/dll" \
  --simulation "$out/simulation-96" --simulation "$out/simulation-192" --docs docs

if git rev-parse --git-dir >/dev/null 2>&1; then
  if git diff --quiet -- docs/alerts.md docs/pictures/alerts && \
     [ -z "$(git ls-files --others --exclude-standard -- docs/pictures/alerts)" ]; then
    echo "docs/alerts.md and its pictures are as committed"
  else
    echo "docs/alerts.md or its pictures changed:"
    git status --short -- docs/alerts.md docs/pictures/alerts
  fi
fi
echo "every picture: $out/dll/ (the DLL), $out/simulation-96/ and $out/simulation-192/"
echo "took $(( $(date +%s) - started )) seconds"

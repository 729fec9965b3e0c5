#!/usr/bin/env bash
# Installs the build given as $1 into a temporary prefix, checks the XDG layout and runs the
# installed game headless; the report must show it read the installed assets.
set -euo pipefail
build=$1
source_assets=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/pylonix share/pylonix/scenes/Sandbox.json \
  share/applications/pylonix.desktop share/icons/hicolor/256x256/apps/pylonix.png; do
  [ -f "$prefix/$file" ] || { echo "missing after install: $file" >&2; exit 1; }
done
compgen -G "$prefix/share/pylonix/sounds/*.wav" >/dev/null || { echo "no sounds installed" >&2; exit 1; }
grep -qx 'Exec=pylonix' "$prefix/share/applications/pylonix.desktop"
grep -qx 'Icon=pylonix' "$prefix/share/applications/pylonix.desktop"
cd "$prefix"
env -u PYLONIX_ASSETS -u PYLONIX_GENERATED_ASSETS bin/pylonix --headless --frames 60 \
  --report report.json
grep -q "\"assets\": \"$prefix/share/pylonix\"" report.json ||
  { echo "the installed game read other assets:" >&2; cat report.json >&2; exit 1; }
grep -q '"frames": 60' report.json
# The override still wins over the installed copy.
PYLONIX_ASSETS="$source_assets" bin/pylonix --headless --frames 1 --report again.json
grep -q "\"assets\": \"$source_assets\"" again.json ||
  { echo "PYLONIX_ASSETS was not followed:" >&2; cat again.json >&2; exit 1; }
echo "installed into $prefix and ran"

#!/usr/bin/env bash
# Opens the API reference's start page in headless Chromium, as a reader
# would, keeps a screenshot of it and checks that the browser rendered the
# page: the title in the DOM and a non-empty PNG.
#   screenshot.sh START_PAGE OUTDIR     (exit 77: skipped)
set -euo pipefail
page=$1
out=$2
skip=77

browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "skipped: no chromium"
  exit $skip
fi
if [ ! -f "$page" ]; then
  echo "skipped: no API reference at $page (build the docs target)"
  exit $skip
fi

rm -rf "$out"
mkdir -p "$out/profile"
flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --user-data-dir="$out/profile" --window-size=1280,900)
# The sandbox needs user namespaces that root does not get.
if [ "$(id -u)" = 0 ]; then
  flags+=(--no-sandbox)
fi

url="file://$(cd "$(dirname "$page")" && pwd)/$(basename "$page")"
"$browser" "${flags[@]}" --screenshot="$out/index.png" "$url" >"$out/chromium.log" 2>&1 || {
  cat "$out/chromium.log"
  exit 1
}
"$browser" "${flags[@]}" --dump-dom "$url" >"$out/index.dom.html" 2>>"$out/chromium.log"
rm -rf "$out/profile"

png_signature=$(head -c 8 "$out/index.png" | od -An -tx1 | tr -d ' \n')
if [ "$png_signature" != 89504e470d0a1a0a ]; then
  echo "no PNG screenshot in $out/index.png"
  exit 1
fi
size=$(stat -c %s "$out/index.png")
if [ "$size" -lt 10000 ]; then
  echo "the screenshot is nearly empty ($size bytes): $out/index.png"
  exit 1
fi
for text in "r717" "Which call for what" "Conventions"; do
  if ! grep -q "$text" "$out/index.dom.html"; then
    echo "the rendered start page lacks \"$text\" ($out/index.dom.html)"
    exit 1
  fi
done
echo "screenshot: $out/index.png ($size bytes)"

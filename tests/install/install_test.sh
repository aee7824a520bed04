#!/usr/bin/env bash
# Installs the game into a temporary prefix and plays it from there as a desktop user would:
# started through PATH from an unrelated folder, after the prefix has been moved.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/staged" >/dev/null
# The content must be found beside the program, not where the build put it: move the whole prefix.
mv "$tmp/staged" "$tmp/prefix"
prefix=$tmp/prefix

png_size() { # width x height from the PNG header
  local b
  b=($(od -An -tu1 -j16 -N8 "$1"))
  echo "$(( (b[0]<<24) + (b[1]<<16) + (b[2]<<8) + b[3] ))x$(( (b[4]<<24) + (b[5]<<16) + (b[6]<<8) + b[7] ))"
}
for f in bin/linkmoji share/linkmoji/services.json share/applications/linkmoji.desktop \
         share/icons/hicolor/scalable/apps/linkmoji.svg share/man/man6/linkmoji.6; do
  [ -s "$prefix/$f" ] || fail "$f was not installed"
done
for s in 48 128 192 256 512; do
  icon=$prefix/share/icons/hicolor/${s}x${s}/apps/linkmoji.png
  [ -s "$icon" ] || fail "no ${s}px icon"
  [ "$(png_size "$icon")" = "${s}x${s}" ] || fail "the ${s}px icon is $(png_size "$icon")"
done
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null | head -n1)
[ -n "$metainfo" ] || fail "no metainfo file"
grep -q '<launchable type="desktop-id">linkmoji.desktop</launchable>' "$metainfo" || fail "metainfo does not launch linkmoji.desktop"
grep -q '^Exec=linkmoji$' "$prefix/share/applications/linkmoji.desktop" || fail "desktop entry does not start linkmoji"
grep -q '^\.B.*\\-\\-content\\-dir' "$prefix/share/man/man6/linkmoji.6" || fail "man page lacks the options of --help"

mkdir -p "$tmp/path" "$tmp/elsewhere" "$tmp/home"
ln -s "$prefix/bin/linkmoji" "$tmp/path/linkmoji"
cd "$tmp/elsewhere"
run() { env HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg" PATH="$tmp/path:$PATH" linkmoji "$@"; }

version=$(run --version)
[[ $version == "linkmoji "[0-9]* ]] || fail "--version printed \"$version\""

run --headless --frames 90 2>"$tmp/log" || { cat "$tmp/log" >&2; fail "the installed game did not run"; }
grep -qF "content from $prefix/share/linkmoji" "$tmp/log" || { cat "$tmp/log" >&2; fail "content not taken from the installed copy"; }
[ -s "$tmp/xdg/linkmoji/prefs.sqlite" ] || fail "no save under XDG_DATA_HOME/linkmoji"
[ -z "$(ls -A "$tmp/elsewhere")" ] || fail "the game wrote into its working folder: $(ls -A "$tmp/elsewhere")"
[ ! -e "$tmp/home/.local" ] || fail "the game ignored XDG_DATA_HOME"

# An explicit content folder still wins over the installed one.
ln -s "$prefix/share/linkmoji" "$tmp/other-content"
run --headless --frames 1 --content-dir "$tmp/other-content" 2>"$tmp/log2" || { cat "$tmp/log2" >&2; fail "--content-dir run failed"; }
grep -qF "content from $tmp/other-content" "$tmp/log2" || fail "--content-dir was not used"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/linkmoji.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$tmp/as.log" 2>&1 || { cat "$tmp/as.log" >&2; fail "appstreamcli validate"; }
else
  echo "appstreamcli not installed: metainfo not validated"
fi
if command -v groff >/dev/null; then
  warnings=$(LC_ALL=C groff -man -ww -z "$prefix/share/man/man6/linkmoji.6" 2>&1)
  [ -z "$warnings" ] || fail "man page: $warnings"
fi
echo "install: passed"

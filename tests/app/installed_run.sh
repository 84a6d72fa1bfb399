#!/usr/bin/env bash
# `make install` into a staging folder: the files a desktop needs pass their validators, and the
# installed game finds its installed content and keeps its save in the player's private folder.
# Arguments: the build folder, then "install" (cmake --install) or "package" (cpack, then the
# .deb's declared dependencies and files, unpacked into a scratch root).
set -u
build="$1"
how="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
root="$dir/root"
id=com.zarvo.ZarvoGears

if [ "$how" = install ]; then
  DESTDIR="$root" cmake --install "$build" --prefix /usr >"$dir/install.txt" 2>&1 || fail "install: $(cat "$dir/install.txt")"
else
  cpack --config "$build/CPackConfig.cmake" -B "$dir/pkg" >"$dir/cpack.txt" 2>&1 || fail "cpack: $(cat "$dir/cpack.txt")"
  deb=$(ls "$dir"/pkg/*.deb 2>/dev/null | head -n 1)
  [ -n "$deb" ] || fail "no .deb made: $(cat "$dir/cpack.txt")"
  [ "$(dpkg-deb -f "$deb" Package)" = zarvo-gears ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
  depends=$(dpkg-deb -f "$deb" Depends)
  for need in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libbox2d fonts-dejavu-core; do
    grep -q "$need" <<<"$depends" || fail "Depends lacks $need: $depends"
  done
  dpkg-deb -c "$deb" | grep " ./usr/bin/zarvo-gears$" >/dev/null || fail "the package holds no /usr/bin/zarvo-gears"
  dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
fi

share="$root/usr/share"
exe="$root/usr/bin/zarvo-gears"
[ -x "$exe" ] || fail "no executable at /usr/bin"
[ -d "$share/zarvo-gears/content/assets" ] || fail "no content at /usr/share/zarvo-gears/content"
desktop="$share/applications/$id.desktop"
metainfo="$share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" >"$dir/desktop.txt" 2>&1 || fail "desktop-file-validate: $(cat "$dir/desktop.txt")"
[ ! -s "$dir/desktop.txt" ] || fail "desktop-file-validate: $(cat "$dir/desktop.txt")"
appstreamcli validate --no-net "$metainfo" >"$dir/metainfo.txt" 2>&1 || fail "appstreamcli validate: $(cat "$dir/metainfo.txt")"
# What the two files name must be there: the icon, the command, the desktop entry, the version.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon.svg"
[ "$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")" = zarvo-gears ] || fail "Exec is not zarvo-gears"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches no $id.desktop"
version=$("$exe" --version | sed 's/^zarvo-gears //')
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

# Started by name through PATH from elsewhere, as a desktop starts it, with no data folder given.
home="$dir/home"
mkdir -p "$home" "$dir/elsewhere"
(cd "$dir/elsewhere" && env -u XDG_DATA_HOME HOME="$home" PATH="$root/usr/bin:$PATH" \
  timeout 120 zarvo-gears --headless --seconds 2 >"$dir/out.txt" 2>"$dir/err.txt") || fail "the installed game: $(cat "$dir/err.txt")"
grep -q "s of game time, level 1, " "$dir/out.txt" || fail "no summary line: $(cat "$dir/out.txt")"
data="$home/.local/share/Zarvo/ZarvoGears"
[ -s "$data/data.json" ] || fail "no save in the private folder $data"
grep -q "Content from $share/zarvo-gears/content," "$data/zarvo-gears.log" ||
  fail "not the installed content: $(grep "Content from" "$data/zarvo-gears.log")"
echo "installed run ($how): 1 passed, 0 failed"

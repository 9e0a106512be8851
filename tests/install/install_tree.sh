#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop finds there: exactly the
# expected files, a launcher entry and metainfo that their validators accept, all named by the
# one application id, icons whose pixel sizes match their theme folders, and a launcher that
# starts the installed program.
set -euo pipefail
build=$1 app_id=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "$*"; exit 1; }

expected="bin/zivra
share/applications/$app_id.desktop
share/doc/zivra/changelog.gz
share/doc/zivra/copyright
share/man/man1/zivra.1.gz
share/metainfo/$app_id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
  expected+=$'\n'"share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
expected+=$'\n'"share/icons/hicolor/scalable/apps/$app_id.svg"
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" == "$(LC_ALL=C sort <<<"$expected")" ] ||
  fail "installed files differ:"$'\n'"$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual"))"

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net --no-color "$metainfo" || fail "appstreamcli rejects $metainfo"

key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Icon)" == "$app_id" ] || fail "launcher icon is '$(key Icon)', not $app_id"
[ "$(key Exec)" == "zivra" ] || fail "launcher starts '$(key Exec)'"
[ -x "$prefix/bin/$(key Exec)" ] || fail "the launcher's program is not installed"
[ "$(key 'Name\[sv\]')" == "Zivra" ] || fail "no Swedish name"
[ "$(key 'GenericName\[sv\]')" == "Miniräknare" ] || fail "no Swedish generic name"
[ "$(key Categories)" == "Utility;Calculator;" ] || fail "categories are '$(key Categories)'"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks release $version"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for png in "$prefix"/share/icons/hicolor/*/apps/*.png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "${width}x${height}" == "$folder" ] || fail "$png is ${width}x${height}"
done
grep -q 'viewBox="0 0 32 32"' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ||
  fail "the scalable icon has no 32 x 32 design"
echo "installed tree: $(wc -l <<<"$actual") files, launcher and metainfo valid"

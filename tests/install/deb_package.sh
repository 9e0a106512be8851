#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it as apt and lintian see it: the libraries
# from dpkg-shlibdeps plus the run-time packages, the files a desktop looks for, a stripped
# program, and no lintian errors. Lintian's other findings are printed for the record.
set -euo pipefail
build=$1 app_id=$2 version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$out/zivra_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no $(basename "$deb")"; ls "$out"; exit 1; }
fail() { echo "$*"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for needed in qt6-translations-l10n qt6-wayland fonts-liberation 'libqt6widgets6 (>=' 'libc6 (>='; do
  [[ ", $depends," == *", $needed"* ]] || fail "Depends lacks $needed: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/zivra "./usr/share/applications/$app_id.desktop" \
            "./usr/share/metainfo/$app_id.metainfo.xml" ./usr/share/man/man1/zivra.1.gz \
            "./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
            "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" ./usr/share/doc/zivra/copyright; do
  grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
[ "$(grep -cE "^\./usr/share/icons/hicolor/[^/]+/apps/$app_id\.(png|svg)$" <<<"$contents")" -eq 9 ] ||
  fail "the package does not hold the 9 icons"
dpkg-deb -x "$deb" "$out/root"
file "$out/root/usr/bin/zivra" | grep -q ', stripped' || fail "usr/bin/zivra is not stripped"

status=0
lintian --fail-on error "$deb" >"$out/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$out/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"

#!/usr/bin/env bash
# Builds the Debian packages from debian/ twice, in two folders, as tools/debian-package.sh
# builds them, and checks them as apt, a packager and lintian see them: the same .deb and the
# same source package both times, byte for byte; the libraries from dpkg-shlibdeps plus the
# run-time packages; the files a desktop looks for; a stripped program hardened with Debian's
# flags (PIE, relro, immediate binding, stack protector, fortified functions), read from the
# binary with readelf; and not one lintian tag, pedantic and informational ones included, on
# the source or the binary package. The flags and lintian's output are printed for the record.
set -euo pipefail
source_dir=$1 app_id=$2 version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "$*"; exit 1; }
arch=$(dpkg --print-architecture)
deb_name=zivra_${version}_$arch.deb

for build in first second; do
  ZIVRA_DEB_PACKAGE_DIR=$out/$build bash "$source_dir/tools/debian-package.sh" >/dev/null ||
    fail "the $build package build failed"
  [ -f "$out/$build/$deb_name" ] ||
    fail "no $deb_name: debian/changelog's version is not the project's $version"
done
for package in "$deb_name" "zivra_$version.dsc" "zivra_$version.tar.xz"; do
  cmp -s "$out/first/$package" "$out/second/$package" ||
    fail "two builds of the same sources made two different $package"
  echo "built twice, the same: $(sha256sum "$out/first/$package" | cut -d' ' -f1)  $package"
done
deb=$out/first/$deb_name

depends=$(dpkg-deb -f "$deb" Depends)
for needed in qt6-translations-l10n qt6-wayland fonts-liberation 'libqt6widgets6 (>=' 'libc6 (>='; do
  [[ ", $depends," == *", $needed"* ]] || fail "Depends lacks $needed: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/zivra "./usr/share/applications/$app_id.desktop" \
            "./usr/share/metainfo/$app_id.metainfo.xml" ./usr/share/man/man1/zivra.1.gz \
            "./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
            "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" ./usr/share/doc/zivra/copyright \
            ./usr/share/doc/zivra/changelog.gz; do
  grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
[ "$(grep -cE "^\./usr/share/icons/hicolor/[^/]+/apps/$app_id\.(png|svg)$" <<<"$contents")" -eq 9 ] ||
  fail "the package does not hold the 9 icons"
dpkg-deb -x "$deb" "$out/root"
program=$out/root/usr/bin/zivra
# file and readelf speak the locale's language (readelf in sv_SE.UTF-8 says "Typ:" and
# "flaggor: PIE"): what is matched below is their English, the C locale's.
LC_ALL=C file "$program" | grep -q ', stripped' || fail "usr/bin/zivra is not stripped"

# Hardening, as the loader and the C library see it in the binary.
elf() { LC_ALL=C readelf "$@" "$program"; }
header=$(elf -hW) dynamic=$(elf -dW) segments=$(elf -lW) symbols=$(elf --dyn-syms -W)
if ! grep -q 'Type: *DYN' <<<"$header" || ! grep -q 'FLAGS_1.*PIE' <<<"$dynamic"; then
  fail "usr/bin/zivra is not a position-independent executable"
fi
grep -q GNU_RELRO <<<"$segments" || fail "usr/bin/zivra has no read-only relocations (relro)"
grep -qE '\(FLAGS\) +.*BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" ||
  fail "usr/bin/zivra binds lazily: no immediate binding (bindnow)"
grep -q ' __stack_chk_fail' <<<"$symbols" || fail "usr/bin/zivra has no stack protector"
fortified=$(grep -oE ' __[a-z_]+_chk\b' <<<"$symbols" | grep -v __stack_chk_fail | sort -u | xargs)
[ -n "$fortified" ] || fail "usr/bin/zivra calls no fortified function (_FORTIFY_SOURCE)"
echo "usr/bin/zivra: $(grep -o 'Type: *DYN[^)]*)' <<<"$header" | tr -s ' ');" \
  "$(grep -oE '\(FLAGS_1\).*' <<<"$dynamic" | tr -s ' '); GNU_RELRO;" \
  "__stack_chk_fail; fortified: $fortified"

# Lintian finds nothing, down to its pedantic and informational tags.
status=0
lintian -I --pedantic --fail-on error,warning,info,pedantic \
  "$out/first/zivra_$version.dsc" "$deb" >"$out/lintian.log" 2>&1 || status=$?
echo "lintian -I --pedantic zivra_$version.dsc $deb_name:"
grep -v '^running with root privileges' "$out/lintian.log" || echo "  (no tags)"
[ "$status" -eq 0 ] || fail "lintian has findings"
echo "$deb_name: $(stat -c %s "$deb") bytes; Depends: $depends"

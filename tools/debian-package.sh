#!/usr/bin/env bash
# Builds the Debian packages as a build daemon does: the source package first, from a copy of
# the files that git tracks or would add (nothing of a build folder comes along, and the tree
# is left as it was); then the binary package with `dpkg-buildpackage -us -uc -b` in that
# source package, unpacked afresh. Prints the path of zivra_VERSION_ARCH.deb; the source
# package zivra_VERSION.dsc with its zivra_VERSION.tar.xz lies beside it.
#
#   ZIVRA_DEB_PACKAGE_DIR   where the packages and build.log go (default: build-deb); it is
#                           emptied first
#
# dpkg-buildpackage dates every file by the newest debian/changelog entry (SOURCE_DATE_EPOCH)
# unless SOURCE_DATE_EPOCH is set, so that one source package gives one .deb, byte for byte,
# with or without git.
set -euo pipefail
# As a build daemon builds, with no compiler cache: ccache's rewriting of paths below its base
# folder would change the paths in the debugging information, and with them the build id that
# the program carries.
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
out=${ZIVRA_DEB_PACKAGE_DIR:-build-deb}
mkdir -p "$out"
out=$(readlink -f "$out")
cd "$(dirname "$0")/.."
version=$(dpkg-parsechangelog -S Version)
tree=$out/zivra-$version
log=$out/build.log
rm -rf "${out:?}"/*
fail() { tail -n 15 "$log" >&2; echo "debian-package: $*" >&2; exit 1; }

git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "debian-package: not a git checkout; in an unpacked source package run" \
      "dpkg-buildpackage -us -uc -b" >&2; exit 2; }
mkdir "$tree"
# The tree's files as they are now, committed or not, without what git ignores.
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf - | tar -C "$tree" -xf -
(cd "$out" && dpkg-source -b "zivra-$version") >"$log" 2>&1 || fail "dpkg-source -b failed"
rm -rf "$tree"
(cd "$out" && dpkg-source -x "zivra_$version.dsc" "zivra-$version") >>"$log" 2>&1 ||
  fail "dpkg-source -x failed"
(cd "$tree" && dpkg-buildpackage -us -uc -b) >>"$log" 2>&1 || fail "dpkg-buildpackage failed"
ls "$out/zivra_${version}_$(dpkg --print-architecture).deb"

#!/usr/bin/env bash
# The Debian package built as a build daemon builds it: a fresh minimal Debian 12 root made
# with debootstrap, build-essential and then only the build dependencies that debian/control
# declares (apt-get build-dep), and `dpkg-buildpackage -us -uc -b` by an ordinary user in the
# source package that tools/debian-package.sh makes. The .deb it builds must be the one built
# here on the development machine, byte for byte, when both have the same package versions;
# the packages the root needed are listed.
#
# It needs root and the Debian archive (debootstrap and apt download from it), so the test
# command does not run it.
#
#   bash tests/scripts/debian-build-check.sh
#   ZIVRA_DEBIAN_BASE=TAR     start from this tar of a `debootstrap --variant=minbase bookworm`
#                             root instead of running debootstrap
#   ZIVRA_DEBIAN_MIRROR=URL   the archive (default: http://deb.debian.org/debian)
#   ZIVRA_KEEP_ROOT=1         keep the root (its folder is printed) instead of removing it
set -euo pipefail
base=${ZIVRA_DEBIAN_BASE:+$(readlink -f "$ZIVRA_DEBIAN_BASE")}
cd "$(dirname "$0")/../.."
. tools/lib/debian-root.sh
[ "$(id -u)" -eq 0 ] || { echo "debian-build-check: run as root (chroot, mount)"; exit 2; }
mirror=${ZIVRA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
user=builder

work=$(mktemp -d /var/tmp/zivra-debian-build.XXXXXX)
root=$work/root
mkdir "$root"
mounts=()
cleanup() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
  if [ "${ZIVRA_KEEP_ROOT:-0}" = 1 ]; then echo "root kept in $root"; else rm -rf "$work"; fi
}
trap cleanup EXIT
fail() { echo "debian-build-check: $*"; exit 1; }
step() { echo; echo "== $*"; }

step "the source package and the .deb, built here"
here_deb=$(ZIVRA_DEB_PACKAGE_DIR=$work/here bash tools/debian-package.sh)
version=$(dpkg-parsechangelog -S Version)

step "a clean Debian 12 in $root"
make_debian_root
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts" && mounts+=("$root/dev/pts")
in_root useradd --create-home "$user"
in_root apt-get update -qq
in_root apt-get upgrade -y -qq >/dev/null
# What every build daemon has, and what the package declares: nothing else.
in_root apt-get install -y -qq --no-install-recommends build-essential >/dev/null
in_root dpkg-query -W -f='${Package}\n' | LC_ALL=C sort >"$work/essential"
build=/home/$user/build
mkdir -p "$root$build"
cp "$work/here/zivra_$version.dsc" "$work/here/zivra_$version.tar.xz" "$root$build/"
in_root sh -c "cd $build && dpkg-source -x zivra_$version.dsc zivra-$version" >/dev/null
in_root chown -R "$user:$user" "$build"

step "apt-get build-dep: the build dependencies of debian/control"
in_root apt-get build-dep -y -qq --no-install-recommends "$build/zivra-$version" >/dev/null
in_root dpkg-query -W -f='${Package}\n' | LC_ALL=C sort >"$work/with-build-deps"
echo "packages added to build-essential: $(LC_ALL=C comm -13 "$work/essential" "$work/with-build-deps" | wc -l)"

step "dpkg-buildpackage -us -uc -b, by $user"
chroot --userspec="$user:$user" "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME="/home/$user" \
  LANG=C.UTF-8 DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" \
  sh -c "cd $build/zivra-$version && dpkg-buildpackage -us -uc -b" >"$work/build.log" 2>&1 ||
  { tail -n 30 "$work/build.log"; fail "dpkg-buildpackage failed in the clean root"; }
root_deb=$root$build/$(basename "$here_deb")
[ -f "$root_deb" ] || fail "the clean root built no $(basename "$here_deb")"
sha256sum "$here_deb" "$root_deb" | sed "s|$work/||"
if cmp -s "$here_deb" "$root_deb"; then
  echo "the clean root built the same .deb as this machine"
else
  # The same sources give other bytes only with other compilers or libraries: say which.
  diff <(grep -A999 '^Installed-Build-Depends' "$work/here/"*.buildinfo) \
       <(grep -A999 '^Installed-Build-Depends' "$root$build/"*.buildinfo) || true
  fail "the clean root built another .deb"
fi

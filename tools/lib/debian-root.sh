# A fresh minimal Debian 12 root for the package checks that run as root. Sourced:
#   . tools/lib/debian-root.sh
# The caller sets root (an empty folder), work (a folder for debootstrap's log), mirror (the
# archive), base (a tar of a `debootstrap --variant=minbase bookworm` root, or empty) and a
# fail function that reports and exits.
#
# make_debian_root
#   Fills $root from $base, or with debootstrap from $mirror, points apt at the release, its
#   updates and its security fixes as Debian 12's own images do, and copies the host's
#   resolv.conf. Mounting /proc and the rest is the caller's, since each check needs others.
#
# in_root COMMAND...
#   Runs a command in the root as root, with a clean environment.

make_debian_root() {
  if [ -n "$base" ]; then
    tar -C "$root" -xzf "$base"
  else
    command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
      { cat "$work/debootstrap.log"; fail "debootstrap failed"; }
    rm -f "$work/debootstrap.log"
  fi
  rm -f "$root/etc/apt/sources.list"
  cat >"$root/etc/apt/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: $mirror
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: ${mirror%/debian}/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  cp /etc/resolv.conf "$root/etc/resolv.conf"
}

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

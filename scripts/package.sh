#!/usr/bin/env bash
# Builds the Debian package from a clean build folder in one command and checks
# it with lintian (no error allowed). The build uses Debian's own compiler and
# linker flags (dpkg-buildflags, with every hardening option), puts the
# programs in /usr/games as Debian asks of games, and lets dpkg-shlibdeps find
# the package's dependencies from the binaries.
#
# Usage: scripts/package.sh
# The package: build-package/bn4400_VERSION_ARCH.deb (BN_PACKAGE_DIR names
# another build folder).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BN_PACKAGE_DIR:-$root/build-package}"
"$root/scripts/deps.sh" dpkg-dev file lintian
rm -rf -- "$build"
# dpkg-buildflags maps the current folder out of the debugging paths.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBN_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_INSTALL_BINDIR=games -DBN_DESKTOP_EXEC=/usr/games/bn4400 \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target bn4400 bnroster bn_icons
(cd "$build" && cpack -G DEB >/dev/null)
version="$("$build/bn4400" --version | cut -d' ' -f2)"
deb="$build/bn4400_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "package.sh: no $deb" >&2; exit 1; }
dpkg-deb --field "$deb"
echo "lintian:"
lintian --fail-on error --display-info "$deb"
echo "$deb"

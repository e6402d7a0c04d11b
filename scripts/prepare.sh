# Shared by ./play and ./test: installs the Debian packages that are missing, and gives
# build_desktop, which configures build/ and builds in it. Sourced, with the extra packages the
# caller needs in $extra_packages; $with_browser set adds what the page's build needs.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The game in a window. make: cmake's default generator; libxcb1-dev: the program asks libxcb
# whether a display can be reached before Qt starts; qt6-multimedia-dev: the sound cues, in a
# module loaded only with --sound. The fonts and libthai, which the program reads only at run
# time, are those the .deb depends on.
packages=(cmake make g++ qt6-base-dev qt6-multimedia-dev libxcb1-dev
    $(grep -v '^#' packaging/runtime-depends))
# The page: emscripten (and the module of Node it needs), the font files the page serves
# (Loma as TrueType), Python's fontTools and Brotli to cut them down to woff2 and Pillow to
# store the banner as PNG, brotli for the site's precompressed copies, and python3
# for ./play --web to serve it and for the page's tests. terser: the program's glue minified,
# its local names too; webp (cwebp) and zopfli (zopflipng): each picture stored as the smaller
# of lossless WebP and an optimised PNG, the same pixels; zopfli also makes the gzip copies
# as small as gzip allows, for the plain http servers of schools.
if [[ -n ${with_browser:-} ]]; then
    packages+=(emscripten node-acorn fonts-tlwg-loma-ttf python3 python3-fonttools python3-brotli
        python3-pil brotli terser webp zopfli)
fi
packages+=(${extra_packages:-})

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done

if ((${#missing[@]})); then
    if ! command -v apt-get >/dev/null; then
        echo "My Pabu needs these packages, and this system has no apt-get to install them:" >&2
        echo "  ${missing[*]}" >&2
        echo "Install them with your system's package manager, then run this again." >&2
        exit 1
    fi
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
fi

# Builds the targets named, with what they need, or everything without a name: ./play builds
# the game alone, where every test and benchmark would more than double the wait. One folder
# for both: ctest in build/ still lists every test after ./play. Warnings are errors only where
# $werror is ON (./test's build): a warning never stops ./play, which builds with them shown.
build_desktop() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMYPABU_WERROR="${werror:-OFF}"
    cmake --build build --parallel "$(nproc)" ${1:+--target "$@"}
}

# Installs the Debian packages the game needs when any is missing. Sourced by play and test.
wg_need_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

WG_BUILD_PACKAGES=(cmake make g++ pkg-config libsdl2-dev libstb-dev
    fonts-quicksand fonts-materialdesignicons-webfont fonts-dejavu-core)
# faketime: the clock test's real clock, set to the moments around a daylight-saving change.
WG_CLOCK_PACKAGES=(faketime)
WG_TEST_PACKAGES=(googletest libgtest-dev nlohmann-json3-dev libbenchmark-dev emscripten xvfb xauth clang python3 "${WG_CLOCK_PACKAGES[@]}")

# The browser build and its test: emscripten, fonttools (font subsetting), brotli (sizes),
# Chromium and node with npm (the test drives the page through puppeteer-core).
WG_WEB_PACKAGES=(emscripten fonttools brotli chromium python3)

wg_jobs() { nproc 2>/dev/null || echo 2; }

# node and npm may come from elsewhere than Debian (nodesource bundles npm): ask only when absent.
# The web build shrinks its JavaScript with the closure compiler and terser, the browser test drives it with puppeteer-core.
wg_need_node() {
    command -v node >/dev/null || wg_need_packages nodejs
    command -v npm >/dev/null || wg_need_packages npm
    if [ ! -d scripts/web/node_modules/puppeteer-core ] || [ ! -d scripts/web/node_modules/terser ] \
        || [ ! -d scripts/web/node_modules/google-closure-compiler ]; then
        (cd scripts/web && npm ci --no-audit --no-fund --loglevel=error)
    fi
}

# Builds the web version into build/web/site.
wg_build_web() {
    # Debian's emscripten finds its JS optimiser's modules (acorn) only through NODE_PATH.
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S . -B build/web -DWORDGAME_LIBS_ONLY=OFF -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
    cmake --build build/web -j"$(wg_jobs)" --target wordgame
}

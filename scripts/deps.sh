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

WG_BUILD_PACKAGES=(cmake make g++ pkg-config libsdl2-dev libstb-dev nlohmann-json3-dev
    fonts-quicksand fonts-materialdesignicons-webfont fonts-dejavu-core)
WG_TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev emscripten xvfb xauth)

wg_jobs() { nproc 2>/dev/null || echo 2; }

# The Debian packages behind ./play and ./check, and how to get them. Sourced by both.

game_packages=(g++ cmake ninja-build ccache pkg-config ca-certificates
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpango1.0-dev libsqlite3-dev libcurl4-openssl-dev
  rapidjson-dev libpugixml-dev libcli11-dev librsvg2-dev libpng-dev sox libsox-fmt-mp3
  fonts-quicksand fonts-noto-core fonts-wqy-microhei)
test_packages=(git mold clang-format libgtest-dev libgmock-dev libcpp-httplib-dev default-jdk-headless xvfb xauth xdotool
  libx11-dev)

# Installs those of the given packages that are missing. Where there is no apt it lists them and goes on.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    [ -d build ] || echo "This is not Debian. The build needs your system's counterparts of: $*" >&2
    return
  fi
  local missing=() sudo=()
  for package; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

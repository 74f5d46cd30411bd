# Shared by ./run and ./test: packages and the build.
PACKAGES=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev libqt6webenginecore6-bin qt6-multimedia-dev qt6-translations-l10n
  libsqlcipher-dev libx11-dev libgl-dev
  # Alt+F4 seen through the input extension's raw key events while a window manager holds it
  libxi-dev
  xvfb xauth xdotool fonts-noto-cjk fonts-arphic-ukai
  # The window-level tests run again under a real window manager; xprop sees when it has taken the screen
  openbox x11-utils
  # The accessibility test: a session bus with the accessibility bus, read through Debian's own Python
  dbus-daemon at-spi2-core python3-pyatspi
  # The lesson player: video and sound decoding (and the encoders the test movies use), zlib and LZMA movies
  libavcodec-dev libavutil-dev libswscale-dev zlib1g-dev liblzma-dev
  # The classroom's lessons are recorded at build time: the narration is spoken by espeak-ng's
  # Mandarin voice (the library, with its voice data) and encoded as MP3 stream sound by libmp3lame
  libespeak-ng-dev espeak-ng-data libmp3lame-dev
  # The updater checks the maker's signature (minisign's format) with libsodium; minisign signs
  # an update (tools/publish-update.sh) and the tests' throwaway keys
  libsodium-dev minisign
  # The package's launcher is tested under a Wayland compositor with XWayland
  weston xwayland)
# ./run --package: the Debian package (CPack finds its programs with file, dpkg-shlibdeps their libraries) and its check.
PACKAGE_TOOLS=(file dpkg-dev lintian)

# ensure_packages [PACKAGE...]: the given packages, or PACKAGES.
ensure_packages() {
  local wanted=("$@") missing=()
  (( ${#wanted[@]} )) || wanted=("${PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  (( ${#missing[@]} == 0 )) && return 0
  if [[ $(id -u) -eq 0 ]]; then
    echo "正在安装缺少的软件包：${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "缺少软件包，请先运行："
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
}

configure_and_build() {
  local dir=$1 type=$2; shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

# Shared steps of scripts/play and scripts/test. Sourced, not run.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"
JOBS=$(nproc)
STEP=0

step() {
  STEP=$((STEP + 1))
  printf '\n== %d. %s\n' "$STEP" "$*"
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages of scripts/packages.txt that are not there yet.
install_packages() {
  step "Checking the Debian packages the game needs"
  local wanted missing=()
  wanted=$(grep -v '^#' scripts/packages.txt | grep -v '^$')
  for pkg in $wanted; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "all $(echo "$wanted" | wc -l) packages are installed"
    return
  fi
  echo "installing ${#missing[@]} packages: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# Installs the outline set from npm, pinned by package-lock.json: art/materials/signs.py draws
# the kit's signs from it. A machine without npm gets Debian's.
install_outlines() {
  step "Checking the icon outlines used by the art kit"
  if [ -d art/node_modules/@iconify-json/game-icons ]; then
    echo "installed"
    return
  fi
  if ! command -v npm >/dev/null; then
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q npm
  fi
  (cd art && npm ci --no-audit --no-fund --loglevel=error)
}

build() {
  step "Configuring the build"
  cmake --preset default >/dev/null
  echo "build folder: build/"
  step "Compiling (ninja shows [done/total])"
  cmake --build --preset default -j "$JOBS"
}

pack() {
  step "Packing the level and shell packages (cached pictures are reused)"
  cmake --build --preset default -j "$JOBS" --target packages
}

# Shared by ./run, ./test and .ci/run: packages, compiler cache and the build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the Debian packages of packages.txt that are missing.
install_packages() {
  local missing=()
  while read -r package; do
    [[ -z $package || $package == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done <"$root/packages.txt"
  ((${#missing[@]})) || return 0
  local sudo=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages; installing them needs root (or sudo). As root, run" >&2
      echo "  apt-get install ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Compiler-cache hits across clones: paths are taken relative to the checkout.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-10G}

# Qt's moc keeps what it found in each folder; when files come or go it may miss a new class, so
# its results are dropped whenever the list of sources changes.
forget_stale_moc() {
  local folder=$1 list
  list=$(cd "$root" && find src tests tools -name '*.h' -o -name '*.cpp' | sort | sha1sum)
  if [[ -d $folder && $(cat "$folder/.sources" 2>/dev/null) != "$list" ]]; then
    find "$folder" -maxdepth 4 -type d -name '*_autogen' -prune -exec rm -rf {} +
  fi
  mkdir -p "$folder" && printf '%s' "$list" >"$folder/.sources"
}

# build PRESET [cmake options...]: configures once, then builds.
build() {
  local preset=$1
  shift
  local folder="$root/build"
  [[ $preset == release ]] || folder="$root/build-$preset"
  forget_stale_moc "$folder"
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset" -- -j"${JOBS:-$(nproc)}"
}

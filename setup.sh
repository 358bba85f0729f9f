# shellcheck shell=bash
# The set-up that ./play and ./check share.

root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

install_missing_packages() {
  local package missing=() as_root=()
  while read -r package; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done < <(grep '^[^#]' "$root/packages.txt")
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# Runs a command, and shows its output only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || {
    echo "$output" >&2
    return 1
  }
}

# build FOLDER TARGET [CMAKE_OPTION...]: brings a target up to date.
build() {
  # CMake writes down absolute paths, so a build that was moved or copied here still belongs to the old place.
  local cache=$root/$1/CMakeCache.txt
  if [[ -f $cache && ! $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache") -ef $root ]]; then
    rm -rf "${root:?}/$1"
  fi
  if [[ ! -f $root/$1/build.ninja ]]; then
    echo "Building in $1/ for the first time; this takes a minute or so." >&2
    quietly cmake -S "$root" -B "$root/$1" -G Ninja "${@:3}"
  fi
  quietly cmake --build "$root/$1" --target "$2"
}

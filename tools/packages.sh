# Sourced by ./play and ./check, from the top of the project.

# Installs whatever packages.txt lists and this machine lacks. Off Debian 12 it only names them.
install_packages() {
  local wanted missing=() package sudo=()
  wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt)

  if [[ $(. /etc/os-release 2>/dev/null && echo "$ID $VERSION_ID") != "debian 12" ]]; then
    echo "This is not Debian 12, so nothing is installed. The build needs a C++20 compiler, CMake," \
      "Ninja, Qt 6 (Quick, Controls, SVG, Multimedia), OpenSSL, simdjson, Boost (Asio and Beast), SQLite," \
      "libsodium, GoogleTest and the font LXGW WenKai; see packages.txt." >&2
    return
  fi

  for package in $wanted; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

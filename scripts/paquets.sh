# Sourced by the other scripts: installs the Debian packages that are missing.
# Quick when everything is there: dpkg is asked, apt only when needed.

paquets_communs=(build-essential cmake pkg-config libwxgtk3.2-dev libcli11-dev nlohmann-json3-dev wx3.2-i18n ccache)

installe_paquets() {
  local manquants=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      manquants+=("$p")
    fi
  done
  if [ ${#manquants[@]} -gt 0 ]; then
    echo "Installing: ${manquants[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${manquants[@]}"
  fi
}

racine=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# ccache keys objects on paths relative to the checkout, so that another
# clone of it (a CI run's) finds what this one compiled.
export CCACHE_BASEDIR=$racine
export CCACHE_NOHASHDIR=1

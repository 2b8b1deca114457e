# Installs the Debian packages named in the arguments that are missing.
# Sourced by the build scripts; needs root when something is missing.
installer_manquants() {
    local manquants=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
    done
    if [ ${#manquants[@]} -gt 0 ]; then
        echo "Installing: ${manquants[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update
        apt-get install -y --no-install-recommends "${manquants[@]}"
    fi
}

# The fonts the windows and their pictures name: Liberation for the
# windows' Arial and Times New Roman, DejaVu for the pictures. Qt's own
# texts in French come with its translations.
PAQUETS_CONSTRUCTION=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
                      qt6-translations-l10n fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra)

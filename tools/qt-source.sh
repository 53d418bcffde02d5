# Sourced by the Qt build scripts: fetches Debian's qt6-base source package of a given
# version into a downloads folder, through a private apt configuration made from the
# machine's own Debian suites (the machine's apt configuration stays as it is).
#   fetch_qt_source "what for" <debian version> <downloads folder>
# Sets qt_source_dsc to the .dsc; a source already there is reused.

# Debian's suites and mirror as this machine has them, for a private deb-src list: the
# machine's own apt configuration stays as it is. apt itself reads its sources (one-line
# or deb822, deb or deb-src); each of the release's suites with main is named once. The
# source is Debian's own, so the lines name Debian's archive key (debian-archive-keyring,
# which apt depends on) whatever key the machine's lines name.
deb_src_lines() {
  local codename key=/usr/share/keyrings/debian-archive-keyring.gpg uri suite
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || { echo "$qt_source_why: no release codename in /etc/os-release" >&2; return 1; }
  [ -f "$key" ] || { echo "$qt_source_why: $key is missing (Debian: debian-archive-keyring)" >&2; return 1; }
  # shellcheck disable=SC2016 # the format's $(...) are apt's fields, not the shell's
  apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)' 'Component: main' |
    sort -u | while read -r uri suite; do
      case $suite in
        "$codename" | "$codename-updates" | "$codename-security")
          echo "deb-src [signed-by=$key] $uri $suite main" ;;
      esac
    done
}

fetch_qt_source() {
  local why=$1 host_version=$2 downloads=$3
  qt_source_why=$why
  local dsc=$downloads/qt6-base_${host_version#*:}.dsc
  qt_source_dsc=$dsc
  if [ ! -f "$dsc" ]; then
    local apt_opts
    qt_source_tmp=$(mktemp -d)
    trap 'rm -rf "$qt_source_tmp"' EXIT
    deb_src_lines >"$qt_source_tmp/sources.list"
    if [ ! -s "$qt_source_tmp/sources.list" ]; then
      echo "$why: found no Debian archive in the apt sources" >&2
      exit 1
    fi
    echo "$why: fetching the source of qt6-base $host_version from:"
    sed 's/^/  /' "$qt_source_tmp/sources.list"
    mkdir -p "$qt_source_tmp/lists/partial" "$qt_source_tmp/cache/archives/partial" "$downloads"
    apt_opts=(-o Dir::Etc::SourceList="$qt_source_tmp/sources.list" -o Dir::Etc::SourceParts=/dev/null
              -o Dir::State::Lists="$qt_source_tmp/lists" -o Dir::Cache="$qt_source_tmp/cache"
              -o APT::Sandbox::User="$(id -un)")
    apt-get "${apt_opts[@]}" -qq update
    (cd "$downloads" && apt-get "${apt_opts[@]}" -qq source --download-only "qt6-base=$host_version")
    rm -rf "$qt_source_tmp"
    trap - EXIT
  fi
}

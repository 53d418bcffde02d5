# Sourced by the Qt build scripts: fetches Debian's qt6-base source package of a given
# version into a downloads folder, through a private apt configuration made from the
# machine's own Debian suites (the machine's apt configuration stays as it is).
#   fetch_qt_source "what for" <debian version> <downloads folder>
# Sets qt_source_dsc to the .dsc; a source already there is reused.

# Debian's suites and mirror as this machine has them, for a private deb-src list:
# the machine's own apt configuration stays as it is.
deb_src_lines() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || { echo "$qt_source_why: no release codename in /etc/os-release" >&2; return 1; }
  {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ ! -f "$f" ] || cat "$f"
    done | awk '$1 == "deb" {
             i = 2
             if ($2 ~ /^\[/) { opts = ""; while ($i !~ /\]$/) { opts = opts " " $i; i++ }
                               opts = opts " " $i; i++
                               if (match(opts, /signed-by=[^] ]+/))
                                 print "K", substr(opts, RSTART + 10, RLENGTH - 10) }
             else print "K", "-"
             uri = $i; suite = $(i + 1); comps = ""
             for (j = i + 2; j <= NF; j++) comps = comps " " $j
             print "L", uri, suite, comps
           }'
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      # deb822: paragraphs of fields; comment lines and inline keys are skipped.
      awk 'function flush() {
             if (types ~ /(^| )deb( |$)/ && enabled != "no") {
               n = split(uris, u, " "); m = split(suites, s, " ")
               for (a = 1; a <= n; a++) for (b = 1; b <= m; b++) {
                 print "K", (key == "" ? "-" : key); print "L", u[a], s[b], " " comps }
             }
             types = uris = suites = comps = key = enabled = "" }
           /^#/ { next }
           /^[ \t]*$/ { flush(); next }
           /^[ \t]/ { next }
           { field = tolower($1); sub(/:$/, "", field); $1 = ""; sub(/^ +/, "")
             if (field == "types") types = $0
             else if (field == "uris") uris = $0
             else if (field == "suites") suites = $0
             else if (field == "components") comps = $0
             else if (field == "enabled") enabled = tolower($0)
             else if (field == "signed-by" && $0 ~ /^\//) key = $0 }
           END { flush() }' "$f"
    done
  } | awk -v c="$codename" '
      $1 == "K" { key = $2; next }
      $1 == "L" && ($3 == c || $3 == c "-updates" || $3 == c "-security") && $0 ~ / main( |$)/ {
        opt = (key == "-" ? "" : "[signed-by=" key "] ")
        line = "deb-src " opt $2 " " $3 " main"
        if (!(line in seen)) { seen[line] = 1; print line }
      }'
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

#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs of it: both
# programs, the menu entry, the icon in the theme's sizes, the AppStream description and the
# manual page, each valid by the desktop's own tools.
#   check_install.sh BUILD_FOLDER APP_ID
set -euo pipefail
build=$1 id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
apps=$prefix/share/applications/$id.desktop
meta=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor
man=$prefix/share/man/man1/ledgora-cli.1
for file in "$prefix/bin/ledgora" "$prefix/bin/ledgora-cli"; do
  [ -x "$file" ] || fail "$file is not an installed program"
done
for file in "$apps" "$meta" "$icons/scalable/apps/$id.svg" "$man"; do
  [ -s "$file" ] || fail "$file is missing"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/$id.png
  [ -s "$png" ] || fail "$png is missing"
  [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "$png is not ${size}x${size}"
done

grep -qx "Icon=$id" "$apps" || fail "the menu entry names another icon"
grep -qx "Exec=ledgora" "$apps" || fail "the menu entry starts another program"
desktop-file-validate "$apps" || fail "desktop-file-validate refused $apps"
appstreamcli validate --no-net "$meta" >/dev/null || {
  appstreamcli validate --no-net "$meta"; fail "appstreamcli refused $meta"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
  fail "the AppStream data launches another menu entry"
warnings=$(groff -man -ww -z "$man" 2>&1)
[ -z "$warnings" ] || fail "groff warns about $man: $warnings"

# The installed tool runs from the prefix.
"$prefix/bin/ledgora-cli" --help | head -n 1 | grep -q '^ledgora-cli: ' ||
  fail "the installed ledgora-cli does not answer --help"
echo "installed and valid: $prefix"

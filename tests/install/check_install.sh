#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a Linux desktop
# reads from it: the launcher, the AppStream metadata, the file types, the icon
# and the manual pages pass their validators and agree with one another; the
# installed programs answer --version; and the installed viewer keeps its
# library in the user's data folder and takes a file from a second start.
#   check_install.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
id=cz.tuvalind.Tuvalind

work=$(mktemp -d)
viewer=
cleanup() {
  if [ -n "$viewer" ]; then kill "$viewer" 2>/dev/null || true; wait "$viewer" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

prefix=$work/prefix
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null

for f in bin/tuvalind bin/tuvalind-cli share/applications/$id.desktop \
         share/icons/hicolor/scalable/apps/$id.svg share/mime/packages/$id.xml \
         share/metainfo/$id.metainfo.xml share/man/man1/tuvalind.1 share/man/man1/tuvalind-cli.1 \
         share/tuvalind/samples/mietusia-wyznia.rot share/tuvalind/samples/README.md; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done

desktop=$prefix/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate --no-net failed"
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "icon is not well-formed"

# The file types compile into a MIME database, and each pattern finds its type.
mime=$work/mime
mkdir -p "$mime/packages"
cp "$prefix/share/mime/packages/$id.xml" "$mime/packages/"
out=$(XDG_DATA_HOME=$work update-mime-database "$mime" 2>&1) || fail "update-mime-database: $out"
[ -z "$out" ] || fail "update-mime-database: $out"
grep -qx 'application/x-tuvalind-model:\*\.3rk' "$mime/globs" || fail "no glob *.3rk"
grep -qx 'text/x-rotated-traverse:\*\.rot' "$mime/globs" || fail "no glob *.rot"

# The launcher, the metadata and the database name the same file types.
launcher_types=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)
[ "$launcher_types" = "$(cut -d: -f1 "$mime/types" | sort)" ] ||
  fail "the launcher's MimeType differs from the installed file types"
[ "$launcher_types" = "$(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' \
    "$prefix/share/metainfo/$id.metainfo.xml" | sort)" ] ||
  fail "the metadata's media types differ from the launcher's"
grep -qx "Icon=$id" "$desktop" || fail "the launcher names another icon"

for page in tuvalind tuvalind-cli; do
  out=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$prefix/share/man/man1/$page.1" 2>&1)
  [ -z "$out" ] || fail "manual page $page: $out"
  grep -q "Tuvalind $version" "$prefix/share/man/man1/$page.1" || fail "$page.1 lacks the version"
done

# Every verb of the command-line tool has its place in the manual page.
cli_page=$(LC_ALL=C groff -man -Tascii -P-cbou "$prefix/share/man/man1/tuvalind-cli.1" 2>/dev/null)
for verb in $("$prefix/bin/tuvalind-cli" --help | sed -n 's/^  tuvalind-cli \([a-z-]*\) .*/\1/p'); do
  grep -Eq "^ *tuvalind-cli +$verb( |$)" <<<"$cli_page" || fail "tuvalind-cli.1 does not describe '$verb'"
done

for program in tuvalind tuvalind-cli; do
  out=$("$prefix/bin/$program" --version)
  [ "$out" = "$program $version" ] || fail "$program --version printed '$out'"
done

# The installed viewer: library and settings in the user's folders, one window
# per user. A second start hands the sample survey to the first window.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
export QT_QPA_PLATFORM=offscreen
mkdir -m 0700 "$XDG_RUNTIME_DIR"
"$prefix/bin/tuvalind" >"$work/first.log" 2>&1 &
viewer=$!
sample=$prefix/share/tuvalind/samples/mietusia-wyznia.rot
model=$XDG_DATA_HOME/tuvalind/Data/mietusia-wyznia.3rk
for _ in $(seq 300); do
  [ -n "$(ls -A "$XDG_RUNTIME_DIR")" ] && break
  sleep 0.1
done
"$prefix/bin/tuvalind" "$sample" 2>"$work/second.log" ||
  fail "the second start failed: $(cat "$work/second.log")"
for _ in $(seq 300); do
  [ -f "$model" ] && break
  sleep 0.1
done
[ -f "$model" ] || fail "the running viewer did not import the handed-over file"
kill -0 "$viewer" 2>/dev/null || fail "the first viewer ended: $(cat "$work/first.log")"
[ ! -e "$prefix/bin/Data" ] || fail "the installed viewer wrote beside the program"
[ -d "$XDG_CONFIG_HOME/tuvalind" ] || fail "no configuration folder for the settings file"
"$prefix/bin/tuvalind-cli" info "$model" | grep -qx 'stations: 716' ||
  fail "the imported model does not read back"

# A first start with a model file from elsewhere copies it into the library.
kill "$viewer"
wait "$viewer" 2>/dev/null || true
mkdir "$work/downloads"
cp "$model" "$work/downloads/jina.3rk"
"$prefix/bin/tuvalind" "$work/downloads/jina.3rk" >"$work/third.log" 2>&1 &
viewer=$!
for _ in $(seq 300); do
  [ -f "$XDG_DATA_HOME/tuvalind/Data/jina.3rk" ] && break
  sleep 0.1
done
cmp -s "$work/downloads/jina.3rk" "$XDG_DATA_HOME/tuvalind/Data/jina.3rk" ||
  fail "a first start did not copy its model file into the library: $(cat "$work/third.log")"
echo "check_install: all installed files valid"

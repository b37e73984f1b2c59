#!/usr/bin/env bash
# The interface translations, resources/translations/scrivel_<language>.ts:
#   tools/translations.sh update  extracts the program's texts into every file: new messages
#                                 come in unfinished, messages no source holds any longer go,
#                                 translations stay; the English file translates every message
#                                 by its own text.
#   tools/translations.sh check   fails when the files differ from what the sources hold: a
#                                 message that is new, vanished, or unfinished, each named.
# LUPDATE names the lupdate program (Qt 6's by default).
set -euo pipefail
cd "$(dirname "$0")/.."

LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
LANGUAGES=(ar da de el en es fi fr hu it ja ko nl no pl pt_BR pt_PT ru sv tr zh_CN zh_TW)
SOURCES=(app calculator hook keyboard lang model modes pad panel platform recognition skin tessel
         windows xml)
TRANSLATIONS=resources/translations

# lupdate over the sources into the given .ts files, with further options first.
extract() {
  local options=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
  shift
  "$LUPDATE" -silent -I . -locations none -source-language en "${options[@]}" "${SOURCES[@]}" \
    -ts "$@"
}

# The messages of a .ts file, one a line: context, source, comment and state (finished,
# unfinished, vanished or obsolete), separated by tabs; line breaks written as \n.
messages() {
  perl -0777 -ne '
    for my $context (/<context>(.*?)<\/context>/gs) {
      my ($name) = $context =~ /<name>(.*?)<\/name>/s;
      for my $message ($context =~ /<message\b.*?<\/message>/gs) {
        my ($source) = $message =~ /<source>(.*?)<\/source>/s;
        my ($comment) = $message =~ /<comment>(.*?)<\/comment>/s;
        my ($type) = $message =~ /<translation(?:\s+type="(\w+)")?/s;
        my $line = join("\t", $name, $source, $comment // "", $type // "finished");
        $line =~ s/\n/\\n/g;
        print "$line\n";
      }
    }' "$1" | LC_ALL=C sort
}

# Fills the unfinished messages of an English file with their source texts.
fill_english() {
  perl -0777 -i -pe '
    s{<message\b.*?</message>}{
      my $message = $&;
      my ($source) = $message =~ m{<source>(.*?)</source>}s;
      $message =~ s{<translation type="unfinished">(.*?)</translation>}{
        my $body = $1;
        $body =~ s{<numerusform></numerusform>}{<numerusform>$source</numerusform>}g;
        $body = $source if $body eq "";
        "<translation>$body</translation>"
      }se;
      $message
    }gse' "$1"
}

update() {
  local files=() language
  for language in "${LANGUAGES[@]}"; do files+=("$TRANSLATIONS/scrivel_$language.ts"); done
  extract -no-obsolete -- "${files[@]}"
  fill_english "$TRANSLATIONS/scrivel_en.ts"
}

check() {
  local failed=0 language committed fresh
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  for language in "${LANGUAGES[@]}"; do
    committed=$TRANSLATIONS/scrivel_$language.ts
    if [ ! -f "$committed" ]; then
      echo "scrivel_$language.ts: missing"
      failed=1
      continue
    fi
    cp "$committed" "$work/scrivel_$language.ts"
  done
  [ $failed -eq 0 ] || exit 1
  extract -- "$work"/*.ts
  for language in "${LANGUAGES[@]}"; do
    committed=$work/committed.txt
    fresh=$work/fresh.txt
    messages "$TRANSLATIONS/scrivel_$language.ts" >"$committed"
    messages "$work/scrivel_$language.ts" >"$fresh"
    report "$language" new "$(LC_ALL=C comm -13 <(cut -f1-3 "$committed") <(cut -f1-3 "$fresh"))"
    report "$language" vanished "$(grep -P '\t(vanished|obsolete)$' "$fresh" | cut -f1-3)"
    report "$language" unfinished "$(grep -P '\tunfinished$' "$committed" | cut -f1-3)"
  done
  if [ $failed -ne 0 ]; then
    echo "The translations do not match the sources: run tools/translations.sh update and"
    echo "translate the new messages in every language."
    exit 1
  fi
  echo "The translations match the sources."
}

# Prints the messages (context, source, comment) of one kind in one language and marks the
# check failed; nothing when there are none.
report() {
  [ -n "$3" ] || return 0
  failed=1
  echo "scrivel_$1.ts: $2 messages:"
  printf '%s\n' "$3" | sed 's/^/    /'
}

case "${1:-check}" in
  update) update ;;
  check)  check ;;
  *)      echo "usage: tools/translations.sh [update|check]" >&2; exit 2 ;;
esac

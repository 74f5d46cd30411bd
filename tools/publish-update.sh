#!/usr/bin/env bash
# Makes the manifest folders that publish an update of Orvanta.
#
#   tools/publish-update.sh --install DIR --out DIR --for VERSION [--for VERSION ...]
#                           --date YYYY-MM-DD --banben TEXT --key SECRET-KEY-FILE
#
# --install  the staged installation of the new version (e.g. build/orvanta)
# --out      the folder to upload to the update base address ([Update] BaseAddress)
# --for      the file version of an installation that may update to this one
#            (four numbers, or "unknown"); one manifest folder is made for each
# --date     the release date of the new version (greater than the installed
#            versions' dates in predate.ini), --banben the version text shown
# --key      the maker's minisign secret key (kept outside the repository); the
#            updater accepts only a file list signed with it ([Update] PublicKey)
#
# Each OUT/VERSION/ receives tmp.txt (the manifest the trainer reads), files.txt
# (every file of the new installation with size, SHA-256 sum and permissions,
# and its links; format in README.md), files.txt.minisig (its signature, whose
# trusted comment names the release date) and files/ (the files themselves, as
# hard links into the first folder where possible). The learner's bank, the
# settings and the two update records are never part of an update. Needs
# minisign (Debian package minisign).
set -euo pipefail
export LC_ALL=C

usage() { sed -n '2,25p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
install= out= date= banben= key=
versions=()
while (( $# )); do
  case $1 in
    --install) install=${2:?}; shift 2 ;;
    --out) out=${2:?}; shift 2 ;;
    --for) versions+=("${2:?}"); shift 2 ;;
    --date) date=${2:?}; shift 2 ;;
    --banben) banben=${2:?}; shift 2 ;;
    --key) key=${2:?}; shift 2 ;;
    *) usage ;;
  esac
done
[[ -n $install && -n $out && -n $date && -n $key && ${#versions[@]} -gt 0 ]] || usage
[[ -r $key ]] || { echo "cannot read the secret key: $key" >&2; exit 1; }
command -v minisign >/dev/null || { echo "minisign is needed to sign the update (apt-get install minisign)" >&2; exit 1; }
[[ $banben != *[[:cntrl:]]* ]] || { echo "--banben: one line of text" >&2; exit 1; }
[[ -d $install && -e $install/orvanta ]] || { echo "not a staged installation: $install" >&2; exit 1; }
[[ $date =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || { echo "--date must be written yyyy-mm-dd (the dates are compared as text)" >&2; exit 1; }
for v in "${versions[@]}"; do
  [[ $v =~ ^([0-9]+\.[0-9]+\.[0-9]+\.[0-9]+|unknown)$ ]] || { echo "--for: not a file version: $v" >&2; exit 1; }
done

kept() {
  case $1 in
    data/qmzt.db|data/qmzt.db-wal|data/qmzt.db-shm|data/qmzt.db-journal|orvanta.ini|tmp.ini|predate.ini) return 0 ;;
  esac
  return 1
}

install=$(cd "$install" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
list=$(mktemp)
trap 'rm -f "$list" "$list.minisig"' EXIT
{
  echo "# Orvanta update file list"
  while IFS= read -r -d '' p; do
    rel=${p#./}
    [[ $rel == *$'\t'* || $rel == *$'\n'* ]] && { echo "a file name with a tab or line break: $rel" >&2; exit 1; }
    kept "$rel" && continue
    if [[ -L $install/$rel ]]; then
      target=$(readlink "$install/$rel")
      [[ $target == /* ]] && { echo "an absolute link cannot be published: $rel -> $target" >&2; exit 1; }
      printf 'L\t%s\t%s\n' "$target" "$rel"
    elif [[ -f $install/$rel ]]; then
      sum=$(sha256sum < "$install/$rel"); sum=${sum%% *}
      printf 'F\t%s\t%s\t%s\t%s\n' "$sum" "$(stat -c %s "$install/$rel")" "$(stat -c %a "$install/$rel")" "$rel"
    fi
  done < <(cd "$install" && find . -mindepth 1 \( -type f -o -type l \) -print0 | sort -z)
} > "$list"
# A link may point only at a file of the list (the updater refuses anything else).
while IFS=$'\t' read -r kind target rel; do
  [[ $kind == L ]] || continue
  resolved=$(realpath -m -s --relative-to="$install" "$install/$(dirname "$rel")/$target")
  grep -q -F -x -e "$resolved" < <(awk -F'\t' '$1 == "F" { print $5 }' "$list") \
    || { echo "a link that does not point at a file of the installation: $rel -> $target" >&2; exit 1; }
done < "$list"
minisign -S -s "$key" -m "$list" -x "$list.minisig" -t "orvanta-update Date=$date" >/dev/null

first=
for v in "${versions[@]}"; do
  dir=$out/$v
  rm -rf "$dir"
  mkdir -p "$dir/files"
  printf '[File1]\r\nDate=%s\r\nbanben=%s\r\n' "$date" "$banben" > "$dir/tmp.txt"
  cp "$list" "$dir/files.txt"
  cp "$list.minisig" "$dir/files.txt.minisig"
  while IFS=$'\t' read -r kind sum size mode rel; do
    [[ $kind == F ]] || continue
    mkdir -p "$dir/files/$(dirname "$rel")"
    if [[ -n $first ]] && ln "$first/files/$rel" "$dir/files/$rel" 2>/dev/null; then continue; fi
    cp "$install/$rel" "$dir/files/$rel"
  done < "$list"
  first=${first:-$dir}
  echo "$dir: $(grep -c $'^F\t' "$list") files, $(grep -c $'^L\t' "$list") links"
done

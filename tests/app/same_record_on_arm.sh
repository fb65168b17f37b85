#!/usr/bin/env bash
# same_record_on_arm.sh JOURNEY NATIVE_PILOT ARM_PILOT...: both play the journey, and must end with the same record.
set -euo pipefail
script=$(printf 'include %s\nprint /\n' "$1")
# The journey's screenshots would otherwise land among the sources.
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
native=$("$2" - --out "$out/native" <<<"$script")
arm=$("${@:3}" - --out "$out/arm" <<<"$script")
[[ $native == *'"userAssetData"'* ]] || { echo "no record was printed: $native"; exit 1; }
diff <(tr , '\n' <<<"$native") <(tr , '\n' <<<"$arm")

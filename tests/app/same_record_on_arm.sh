#!/usr/bin/env bash
# same_record_on_arm.sh JOURNEY NATIVE_PILOT ARM_PILOT...: both play the journey, and must end with the same record.
set -euo pipefail
script=$(printf 'include %s\nprint /\n' "$1")
native=$("$2" - <<<"$script")
arm=$("${@:3}" - <<<"$script")
[[ $native == *'"userAssetData"'* ]] || { echo "no record was printed: $native"; exit 1; }
diff <(tr , '\n' <<<"$native") <(tr , '\n' <<<"$arm")

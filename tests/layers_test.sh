#!/usr/bin/env bash
# The core's folders are layers that depend one way: operations and files
# (side by side) -> formats -> text -> job and failure, files also -> codec
# -> text; no Qt in the core.
set -u
core=$1/src/core
status=0
check() {  # FOLDER ALLOWED-FOLDERS...
  local folder=$1
  shift
  local allowed=" $* "
  while IFS= read -r line; do
    local file=${line%%:*} target
    target=$(sed -E 's/.*#include "core\/([a-z_]+)\/.*/\1/' <<<"$line")
    if [[ $allowed != *" $target "* ]]; then
      echo "$file includes core/$target/, which $folder/ may not depend on"
      status=1
    fi
  done < <(grep -rn '#include "core/[a-z_]*/' "$core/$folder")
}
check text text
check formats formats text
check operations operations formats text
check codec codec text
check files files formats text codec
if grep -rnE '#include <Q|#include "app/' "$core"; then
  echo "the core includes the window's toolkit"
  status=1
fi
if grep -rn '#include "core/[a-z_]*/' "$core"/*.hpp "$core"/*.cpp; then
  echo "job and failure stand below every layer"
  status=1
fi
exit $status

#!/usr/bin/env bash
# Runs the bash completion of glyphwise-cli on command lines, as the shell does
# when Tab is pressed at their end, against the built program, and checks the
# candidates it offers.
# Usage: completion_test.sh GLYPHWISE_CLI COMPLETION_SCRIPT
set -u
cli=$(realpath "$1")
source /usr/share/bash-completion/bash_completion
source "$2"

# compopt works only while the shell itself is completing: note its options.
compopt() { options+=" $*"; }

failures=0
# check EXPECTED [nospace] [at N] -- WORD...: completes the last WORD of
# "glyphwise-cli WORD..." (or WORD N, counted from 1, with the cursor at its
# end). The words are given as bash splits the line: quotes and backslashes
# kept, "=" a word of its own. EXPECTED is the candidates joined by "|".
check() {
    local expected=$1 want_nospace= at=
    shift
    [[ $1 == nospace ]] && want_nospace=1 && shift
    [[ $1 == at ]] && at=$2 && shift 2
    shift # --
    at=${at:-$#}
    local line=glyphwise-cli previous= word i=0 point=0
    for word in "$@"; do
        if [[ $word == = || $previous == = ]]; then line+=$word; else line+=" $word"; fi
        previous=$word
        ((++i == at)) && point=${#line}
    done
    COMP_WORDS=(glyphwise-cli "$@")
    COMP_CWORD=$at
    COMP_LINE=$line
    COMP_POINT=$point
    COMPREPLY=()
    options=
    _glyphwise_cli "$cli" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got
    got=$(IFS='|' && echo "${COMPREPLY[*]}")
    if [[ $got != "$expected" ]]; then
        echo "FAIL: '$line' offers '$got', expected '$expected'"
        failures=$((failures + 1))
    elif [[ -n $want_nospace && $options != *nospace* ]] || [[ -z $want_nospace && $options == *nospace* ]]; then
        echo "FAIL: '$line' sets options '$options'"
        failures=$((failures + 1))
    fi
}

# Flags, none of the hidden ones.
check '--list|--list-options' -- --li
check '--verbose|--version' -- --v
check '-o|-i|--encoding|--exact|--diff|--seed|--memory-limit|--progress|--no-progress|--then|--recipe|--print-recipe|--list|--list-options|-v|--verbose|--version|-h|--help' -- -
check 'auto|utf-8|latin-1' -- --encoding ''
check 'latin-1' -- --encoding l
check 'auto|utf-8|latin-1' -- --encoding = ''
check 'utf-8' -- --encoding = u
check 'Sort Lines' -- --list-options = "'Sort L"
check 'trim_mode=' nospace -- --list-options = "'Trim Lines'" -o ''
# Operation names, quoted as the shell needs them.
check "'Search & Replace'" -- Sea
check 'Search & Replace' -- "'Search & R"
check 'Search & Replace' -- '"Sea'
check "'Search & Replace'" -- 'Search\ \&\ R'
check "'Sort Lines'|'Sort Numbers'|'Sort by Length'" -- So
check 'Uppercase' -- Up
check "'Filter Lines (Pattern)'" -- "--" 'Filter L'
check 'Sort Lines' -- --list-options "'Sort L"
check '' -- "'Sort Lines'" ''
# Attributes of the operation on the line, before or after the word, or of
# every operation while none is named.
check 'trim_mode=' nospace -- "'Trim Lines'" -o ''
check 'reverse_var=|natural_var=' nospace at 2 -- -o '' "'Sort Lines'"
check 'reverse_var=' nospace -- -o rev
check 'start_num_entry=|start_line_entry=|start_entry=' nospace -- -o start
# Values of radio groups and check boxes; none for entries.
check 'both|left|right' -- -o trim_mode = ''
check 'true' -- "'Search & Replace'" -o regex_var = t
check 'starts_with' -- -o filter_type = s
check '' -- -o prefix_entry = ''
check '' -- --seed ''
check '' -- --memory-limit ''
# Each step of a chain has its own operation and options.
check 'trim_mode=' nospace -- "'Sort Lines'" --then "'Trim Lines'" -o ''
check "'Sort Lines'|'Sort Numbers'|'Sort by Length'" -- "'Trim Lines'" --then So

# File names after -i, from the shell's own file completion.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/input one.txt" "$dir/other.txt"
cd "$dir"
check 'input one.txt' -- -i inp

if ((failures > 0)); then
    echo "$failures completion checks failed"
    exit 1
fi
echo "all completion checks passed"

# bash completion for glyphwise-cli
#
# The program itself answers (its --complete mode), from the same flag table
# and catalogue it runs with, so the flags, operation names and options
# offered here always match the installed program.

_glyphwise_cli()
{
    local cur prev words cword split
    # -s: in "--encoding=u" the word being completed is "u", after the "=".
    _init_completion -s -n = || return

    local -a answer
    mapfile -t answer < <("$1" --complete "$cword" "${words[@]}" 2>/dev/null)
    case ${answer[0]-} in
        files)
            _filedir
            ;;
        words)
            COMPREPLY=("${answer[@]:1}")
            # An attribute is completed up to its "=", where its value follows.
            [[ ${COMPREPLY[0]-} == *= ]] && compopt -o nospace
            ;;
    esac
} &&
    complete -F _glyphwise_cli glyphwise-cli

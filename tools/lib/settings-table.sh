# Sourced by the scripts that check a whole settings file or registry key: the calculator's
# settings table, so that they spell only the values they mean to check.
#   settings_table=(COMMAND...)   the command that prints the table: zivra-settings-table, or
#                                 wine and zivra-settings-table.exe
#   settings_with KEY=TEXT...
# prints the table's KEY=TEXT lines (a reader's fallbacks, the design colours for the colours)
# with the given ones put in their place, sorted by key as both stores list them. A key that
# the table does not have is a mistake in the script and fails.
settings_with() {
  local lines
  lines=$("${settings_table[@]}" | tr -d '\r') || return 1
  [ -n "$lines" ] || { echo "settings table: ${settings_table[*]} printed nothing" >&2; return 1; }
  printf '%s\n' "$lines" | awk -v given="$*" '
    BEGIN {
      n = split(given, pairs, " ")
      for (i = 1; i <= n; i++) {
        k = substr(pairs[i], 1, index(pairs[i], "=") - 1)
        want[k] = substr(pairs[i], length(k) + 2)
      }
    }
    {
      k = substr($0, 1, index($0, "=") - 1)
      if (k in want) { print k "=" want[k]; used[k] = 1 } else print
    }
    END {
      for (k in want)
        if (!(k in used)) { print "settings table: no key " k > "/dev/stderr"; exit 1 }
    }' | LC_ALL=C sort
  [ "${PIPESTATUS[1]}" -eq 0 ]
}

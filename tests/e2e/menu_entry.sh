# Reading an installed menu entry as a desktop does. Source this file.

# Prints the Exec value of the GROUP ("Desktop Entry", "Desktop Action klein")
# of the menu entry FILE.
entry_exec() {
  awk -v group="[$2]" '/^\[/ { inside = ($0 == group) } inside && /^Exec=/ { sub(/^Exec=/, ""); print; exit }' "$1"
}

# Splits an Exec value into the array EXEC_ARGV: the value's escaped
# backslashes undone, then arguments split and unquoted by the format's rules,
# which are a shell's for double quotes. Only for the entries we install.
exec_argv() {
  local value=${1//\\\\/\\}
  eval "EXEC_ARGV=($value)"
}

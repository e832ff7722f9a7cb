#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked gnome-keyring, in a
# throwaway HOME (an old keyring with another password would not unlock).
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_NO_GLIB
# Not exec'd: this shell stays to remove the throwaway HOME when the command ends.
dbus-run-session -- bash -c '
  printf "%s" "halcyne-test-keyring" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"' bash "$@"

# start_private_display FOLDER: starts an X server of its own (Xvfb), writes
# its display number into FOLDER/display, exports DISPLAY and sets XVFB_PID.
# The caller stops it. Returns 1 when the server does not start.
start_private_display() {
  # -noreset: a server that resets when its last client leaves refuses the
  # next program started in that moment.
  Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$1/display" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  [ -s "$1/display" ] || return 1
  export DISPLAY=":$(cat "$1/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

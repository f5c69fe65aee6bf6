# Sourced by the test scripts that need an X display of their own.

# Starts Xvfb on a display it picks itself, logging to WORK/xvfb.log, sets
# DISPLAY and waits until the server answers; its process id is left in
# virtual_display_pid. Usage: start_virtual_display WORK
start_virtual_display() {
  local work=$1 display=
  # -displayfd lets the server pick a free display itself, so parallel runs
  # never race for the same number. -noreset: by default the server resets
  # when its last client leaves, and a client connecting meanwhile is refused.
  exec 3<> <(:)
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  virtual_display_pid=$!
  read -r -t 60 display <&3 || true
  [[ "$display" =~ ^[0-9]+$ ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=:$display
  # Wait until the server answers, so a busy machine cannot start the program first.
  for _ in $(seq 1 300); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
  done
}

# Sourced by the scripts that start the real program: its home, settings,
# data, cache and run folders all inside FOLDER, never the user's.
# Usage: use_private_home FOLDER
use_private_home() {
    export HOME=$1 XDG_CONFIG_HOME=$1/config XDG_DATA_HOME=$1/data XDG_CACHE_HOME=$1/cache
    export XDG_RUNTIME_DIR=$1/runtime
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}

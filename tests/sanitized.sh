#!/bin/sh
# Runs a test executable of a sanitizer build. The leak checker runs after the display libraries
# have unloaded the Mesa driver they opened, so the driver's own allocations would be reported
# from "<unknown module>" and no suppression could name them: preloading the driver keeps it
# resident, and leak_suppressions.txt then names it. Missing libraries are skipped.
here=$(cd "$(dirname "$0")" && pwd)
preload=""
for lib in /usr/lib/*/dri/swrast_dri.so /usr/lib/*/libEGL_mesa.so.0; do
  [ -e "$lib" ] && preload="$preload:$lib"
done
export LSAN_OPTIONS="suppressions=$here/leak_suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
[ -n "$preload" ] && export LD_PRELOAD="${preload#:}${LD_PRELOAD:+:$LD_PRELOAD}"
exec "$@"

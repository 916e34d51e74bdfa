#!/usr/bin/env bash
# Screenshots of brix-uidemo on a real X display (Xvfb), at normal and double density:
#   tools/uidemo/screenshots.sh [BUILD_DIR] [OUT_DIR]
# ImageMagick's import reads the screen the way a user sees it (xwd draws dialogs black).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-${BRIX_BUILD_DIR:-$root/build}}
out=${2:-$build/screenshots}
mkdir -p "$out"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
demo="$build/bin/brix-uidemo"
shoot() {  # page, file, scale, screen size
  xvfb-run -a -s "-screen 0 $4x24" bash -c "
    QT_SCALE_FACTOR=$3 '$demo' --page $1 --quit-after 8000 &
    sleep 4
    import -window root '$out/$2'
    wait"
}
shoot buttons buttons.png 1 1024x768
shoot splash-en splash-en.png 1 1024x768
shoot splash-ru splash-ru.png 1 1024x768
shoot buttons buttons-2x.png 2 1700x1200
echo "screenshots in $out"

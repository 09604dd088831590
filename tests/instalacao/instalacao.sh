#!/bin/sh
# The installed tree: cmake --install into a scratch prefix, no run path into the build tree,
# a plain C host built against it with pkg-config and with find_package, and its payroll run
# on a demo database made by the installed host.
#   instalacao.sh CMAKE CC BUILD_DIR SOURCE_DIR
set -eu
cmake=$1 cc=$2 build=$3 fontes=$4
tmp=$(mktemp -d /tmp/trivena_instalacaoXXXXXX)
trap 'rm -rf "$tmp"' EXIT
raiz=$tmp/raiz

"$cmake" --install "$build" --prefix "$raiz" >/dev/null
for f in include/Trivena9.h lib/libTrivena9.so lib/libTrivena9.so.9 lib/pkgconfig/trivena9.pc \
         lib/cmake/Trivena9/Trivena9Config.cmake bin/trivena bin/trivena-setup; do
  [ -e "$raiz/$f" ] || { echo "not installed: $f"; exit 1; }
done
for f in "$raiz"/lib/lib*.so.* "$raiz"/bin/*; do
  if readelf -d "$f" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    echo "run path into the build tree: $f"; exit 1
  fi
done

PKG_CONFIG_PATH=$raiz/lib/pkgconfig
export PKG_CONFIG_PATH
# The prefix the package was configured with is not the scratch one: say which it is.
# shellcheck disable=SC2046
"$cc" -std=c99 -pedantic -Wall -Wextra -Werror "$fontes/tests/instalacao/host_c.c" \
  $(pkg-config --define-variable=prefix="$raiz" --cflags --libs trivena9) -Wl,-rpath,"$raiz/lib" -o "$tmp/host_c"
"$cmake" -S "$fontes/tests/instalacao" -B "$tmp/pacote" -DCMAKE_PREFIX_PATH="$raiz" \
  -DCMAKE_C_COMPILER="$cc" >/dev/null
"$cmake" --build "$tmp/pacote" >/dev/null

"$raiz/bin/trivena" demo "$tmp/demo.db" --funcionarios 40 >/dev/null
"$tmp/host_c" "$tmp/demo.db"
"$tmp/pacote/host_c" "$tmp/demo.db"

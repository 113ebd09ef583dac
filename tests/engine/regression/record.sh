#!/usr/bin/env bash
# Records what the engine of an earlier commit gives for every text that its tests and corpora
# compile, into previous_results.txt. The texts are gathered from that commit's own run: every
# text its native tests and its fuzz targets' seed corpora compile (compile logs them, by a
# line patched in for the run), every string literal of its test, fuzz and benchmark sources,
# and the hostile run's texts for seeds 1 to 400. Each one that compiles there is written with
# its outcome in the contexts of contexts.h.
# Usage: tests/engine/regression/record.sh COMMIT    (run from anywhere; takes a few minutes)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../../.." && pwd)
commit=${1:?the commit whose engine is recorded}
old=$(mktemp -d /tmp/previous-engine.XXXXXX)
log="$old/texts.log"
trap 'git -C "$root" worktree remove --force "$old/tree"; rm -rf "$old"' EXIT

git -C "$root" worktree add --detach "$old/tree" "$commit" >/dev/null
cd "$old/tree"
python3 - <<'PATCH'
path = "src/engine/expression.cpp"
source = open(path).read()
head = "bool Expression::compile(std::string text) {\n"
assert head in source
source = source.replace(head, head + """  if (const char* log = std::getenv("CORVANE_TEXT_LOG")) {
    if (FILE* file = std::fopen(log, "ab")) {
      for (unsigned char c : text) std::fprintf(file, c >= 32 && c < 127 && c != 92 ? "%c" : "\\\\x%02x", c);
      std::fputc('\\n', file);
      std::fclose(file);
    }
  }
""", 1)
open(path, "w").write("#include <cstdio>\n#include <cstdlib>\n" + source)
PATCH

cmake -S . -B build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_BENCH=OFF >/dev/null
cmake --build build/native -j6 >/dev/null
CORVANE_TEXT_LOG=$log ctest --test-dir build/native -j4 >/dev/null
cmake -S fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz -j6 >/dev/null
for corpus in fuzz/corpus/*/; do
  target=build/fuzz/fuzz_$(basename "$corpus")
  [ -x "$target" ] && CORVANE_TEXT_LOG=$log "$target" -runs=0 "$corpus" >/dev/null 2>&1
done

python3 "$here/string_literals.py" $(git ls-files 'tests/*.cpp' 'tests/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'bench/*.cpp' 'bench/*.h') >>"$log"
g++ -std=c++20 -O1 -I src -I tests/win -I "$here" -o "$old/hostile" "$here/hostile_texts_main.cpp" tests/win/e2e/hostile_texts.cpp
"$old/hostile" >>"$log"

g++ -std=c++20 -O2 -I src -I "$here" -o "$old/record" "$here/record_results.cpp" build/native/src/engine/libcorvane_engine.a
LC_ALL=C sort -u "$log" | "$old/record" >"$here/previous_results.txt"
echo "$(wc -l <"$here/previous_results.txt") texts recorded from $(git rev-parse --short HEAD)"

#!/usr/bin/env bash
# scripts/zuv on a machine it may not change: cmake, ctest and the package
# tools are stand-ins that note how they were called (and keep a build
# folder's settings as cmake does), root and sudo are there or not as a
# case needs, and the scripts run from a copy in a throw-away folder. One
# case per run:
#   tests/scripts/zuv_command_test.sh CASE
set -euo pipefail

source_tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# By its real path, as scripts/zuv names its build folder. Root's cases give
# the folder to another user, who may not even pass through root's own temp
# folder (a login's TMPDIR may be root's alone): as root it is made in the
# temp folder every user shares, and root's own runs are given a TMPDIR only
# root may enter, so that those cases meet such a login wherever they run.
roots_temp=""
if [ "$(id -u)" -eq 0 ]; then
  roots_temp=$(realpath "$(mktemp -d -p /tmp)")
  chmod 700 "$roots_temp"
  export TMPDIR=$roots_temp
  work=$(realpath "$(mktemp -d -p /tmp)")
else
  work=$(realpath "$(mktemp -d)")
fi
trap 'rm -rf "$work" ${roots_temp:+"$roots_temp"}' EXIT
calls="$work/calls"
: >"$calls"

fail() {
  echo "FAILED: $*" >&2
  echo "--- calls:" >&2
  cat "$calls" >&2
  exit 1
}

# The checkout: the scripts, the font passes, one formatted source file.
repo="$work/repo"
mkdir -p "$repo/scripts" "$repo/tests/support/fonts"
cp "$source_tree/scripts/zuv" "$source_tree/scripts/format" "$source_tree/scripts/packages" "$repo/scripts/"
cp "$source_tree/.clang-format" "$repo/"
printf 'echo "Package list covers every package the configure step reads."\n' >"$repo/scripts/check-packages"
touch "$repo/tests/support/fonts/serif-default.conf" "$repo/tests/support/fonts/wide-monospace-default.conf"
printf 'int a = 1;\n' >"$repo/formatted.cpp"
git -C "$repo" init -q
git -C "$repo" add .

# The commands of the machine, except sudo, which a case adds when it wants.
mkdir -p "$work/machine" "$work/stubs"
for dir in /sbin /usr/sbin /bin /usr/bin /usr/local/bin; do  # the first on a PATH last
  if compgen -G "$dir/*" >/dev/null; then ln -sf -t "$work/machine" "$dir"/*; fi
done
rm -f "$work/machine/sudo"
export PATH="$work/stubs:$work/machine"
# Nothing of the run around it (its font pass and desktop, a chosen formatter
# or build type) reaches the commands a case runs.
unset FONTCONFIG_FILE LC_ALL LOCPATH CLANG_FORMAT ZUV_BUILD_TYPE
export CALLS="$calls" STUB_UID=0 STUB_MISSING="" STUB_FAIL_UNDER="" STUB_WERROR_FAILS=0 STUB_BUILD_FAILS=0
export STUB_LOCALEDEF_FAILS=0 STUB_LOCALEDEF_UNREAD=0 STUB_LOCALE_UNFOUND=0
export ZUV_BUILD_DIR="$work/build" ZUV_HOME="$work/home"

stub() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/stubs/$1"
  chmod +x "$work/stubs/$1"
}
stub id '[ "$1" = -u ] && { echo "$STUB_UID"; exit 0; }; exec '"$work/machine/id"' "$@"'
stub dpkg-query 'for p in $STUB_MISSING; do [ "$p" = "${@: -1}" ] && exit 1; done; echo "install ok installed"'
stub apt-get 'echo "apt-get $*" >>"$CALLS"'
# cmake keeps what a configure sets in the build folder's cache, with the
# folder and the checkout it was made for, and as cmake, refuses a cache made
# under a path that it cannot tell is the same folder; a build under
# warnings-as-errors fails with the compiler's "[-Werror=...]" when a case
# says a warning comes up, and any build fails with an error of another kind
# when a case says so. It is called as "cmake -S source -B build ..." and
# "cmake --build build ...". A configure notes the current folder too, as
# CMake takes it (the shell's name for it, link and all) for the paths it
# writes into the build folder.
stub cmake '
case "$1" in
  -S) echo "cmake $* (in $PWD)" ;;
  *) echo "cmake $*" ;;
esac >>"$CALLS"
case "$1" in
  -S) build=$4 ;;
  *) build=$2 ;;
esac
cache="$build/CMakeCache.txt"
case "$1" in
  -S)
    mkdir -p "$build"
    made_in=$(sed -n "s/^CMAKE_CACHEFILE_DIR:INTERNAL=//p" "$cache" 2>/dev/null || true)
    if [ -n "$made_in" ] && ! [ "$made_in/CMakeCache.txt" -ef "$cache" ]; then
      echo "CMake Error: The current CMakeCache.txt directory $cache is different than the directory $made_in where CMakeCache.txt was created." >&2
      exit 1
    fi
    touch "$cache"
    for arg in "-DCMAKE_CACHEFILE_DIR:INTERNAL=$build" "-DCMAKE_HOME_DIRECTORY:INTERNAL=$2" "$@"; do
      case "$arg" in -D*=*)
        name=${arg#-D}; name=${name%%=*}; type=BOOL
        case "$name" in *:*) type=${name#*:}; name=${name%%:*} ;; esac
        grep -v "^$name:" "$cache" >"$cache.new" || true
        echo "$name:$type=${arg#*=}" >>"$cache.new"
        mv "$cache.new" "$cache" ;;
      esac
    done ;;
  --build)
    if [ "$STUB_BUILD_FAILS" = 1 ]; then
      echo "moc_chart.cpp:10:10: fatal error: ../../../../../platform/ui/chart.h: No such file or directory" >&2
      exit 1
    fi
    if [ "$STUB_WERROR_FAILS" = 1 ] && grep -q "^ZUV_WARNINGS_AS_ERRORS:BOOL=ON" "$cache"; then
      echo "chart.cpp:3:7: error: unused variable '"'"'a'"'"' [-Werror=unused-variable]" >&2
      exit 1
    fi ;;
  --install)
    mkdir -p "$4"
    printf "#!/bin/sh\necho launcher started >>\"%s\"\n" "$CALLS" >"$4/launcher"
    chmod +x "$4/launcher" ;;
esac'
# localedef makes the locale's folder with its decimal comma, and fails
# after it when a case says so; where a case says so, it leaves the folder
# empty, as a locale the C library cannot read.
stub localedef '
echo "localedef $*" >>"$CALLS"
mkdir -p "${@: -1}"
[ "$STUB_LOCALEDEF_UNREAD" = 1 ] || echo , >"${@: -1}/LC_NUMERIC"
[ "$STUB_LOCALEDEF_FAILS" != 1 ]'
# locale, as the C library: the decimal point of the locale LC_ALL names in
# LOCPATH, or its complaint and the C locale'"'"'s point where it cannot read it
# there, or where a case says it finds none (a LOCPATH it does not follow).
# A shell that sets no locale of its own, as bash would, complaining too.
stub locale '
if [ "$STUB_LOCALE_UNFOUND" != 1 ] && [ -f "${LOCPATH:-}/${LC_ALL:-}/LC_NUMERIC" ]; then
  cat "$LOCPATH/$LC_ALL/LC_NUMERIC"
else
  echo "locale: Cannot set LC_ALL to default locale: No such file or directory" >&2
  echo .
fi'
sed -i '1s|.*|#!/bin/sh|' "$work/stubs/locale"
# ctest runs seven tests; under the font pass a case names, two fail.
stub ctest '
echo "ctest ${FONTCONFIG_FILE:-} ${LC_ALL:-} ${LOCPATH:-}" >>"$CALLS"
if [ -n "$STUB_FAIL_UNDER" ] && [[ "${FONTCONFIG_FILE:-desktop}" == *"$STUB_FAIL_UNDER"* ]]; then
  echo "71% tests passed, 2 tests failed out of 7"
  exit 8
fi
echo "100% tests passed, 0 tests failed out of 7"'

zuv() { bash "$repo/scripts/zuv" "$@" >"$work/out" 2>&1; }
# The same as a user who is not root: root takes on nobody (who may use the
# throw-away folder), with a temp folder of nobody's own, as a login gives
# one: root's TMPDIR may name a folder only root can write. Any other user
# stays who they are.
zuv_as_a_user() {
  if [ "$("$work/machine/id" -u)" -eq 0 ]; then
    chmod 755 "$work"
    chmod 666 "$calls"
    mkdir -p "$work/users-temp"
    chown nobody "$work/users-temp"
    TMPDIR="$work/users-temp" STUB_UID=$("$work/machine/id" -u nobody) \
      setpriv --reuid=nobody --regid="$("$work/machine/id" -g nobody)" \
      --clear-groups bash "$repo/scripts/zuv" "$@" >"$work/out" 2>&1
  else
    STUB_UID=$("$work/machine/id" -u) bash "$repo/scripts/zuv" "$@" >"$work/out" 2>&1
  fi
}
configures() { grep '^cmake -S' "$calls" | sed -n "${1}p"; }
builds() { grep '^cmake --build' "$calls" | sed -n "${1}p"; }
last_line() { tail -n 1 "$work/out"; }

case "${1:-}" in
  start-after-test-compiles-nothing-again)
    # The same compile commands as the test command's build: its options
    # stay as they are, and only what is installed is built.
    zuv test || fail "test failed: $(cat "$work/out")"
    : >"$calls"
    zuv start || fail "start failed: $(cat "$work/out")"
    [[ "$(configures 1)" != *ZUV_* ]] || fail "start configures again: $(configures 1)"
    [[ "$(builds 1)" == *"--target suite" ]] || fail "start builds more than the suite: $(builds 1)"
    [ "$(grep -c '^cmake --build' "$calls")" = 1 ] || fail "start builds twice"
    grep -q '^launcher started' "$calls" || fail "the launcher did not start"
    ;;
  start-in-a-new-folder-builds-only-the-suite)
    zuv start || fail "start failed: $(cat "$work/out")"
    for option in -DZUV_WARNINGS_AS_ERRORS=OFF -DZUV_BUILD_TESTS=OFF -DZUV_BUILD_BENCH=OFF; do
      [[ "$(configures 1)" == *"$option"* ]] || fail "no $option: $(configures 1)"
    done
    [[ "$(builds 1)" == *"--target suite" ]] || fail "start builds more than the suite: $(builds 1)"
    ;;
  start-builds-again-without-warnings-as-errors-when-a-warning-stops-it)
    zuv test || true
    STUB_WERROR_FAILS=1 zuv start || fail "start failed: $(cat "$work/out")"
    grep -q "warnings allowed" "$work/out" || fail "nothing said: $(cat "$work/out")"
    [[ "$(grep '^cmake -S' "$calls" | tail -n 1)" == *-DZUV_WARNINGS_AS_ERRORS=OFF* ]] || fail "not built without"
    grep -q '^launcher started' "$calls" || fail "the launcher did not start"
    ;;
  start-fails-once-when-no-warning-stopped-it)
    # An error that is no warning fails the same way without
    # warnings-as-errors: there is no second build, and no word of warnings.
    zuv test || true
    : >"$calls"
    STUB_BUILD_FAILS=1 zuv start && fail "start went on: $(cat "$work/out")"
    grep -q "fatal error: ../../../../../platform/ui/chart.h" "$work/out" || fail "the error is not shown: $(cat "$work/out")"
    ! grep -qi "warning" "$work/out" || fail "a warning named: $(cat "$work/out")"
    [ "$(grep -c '^cmake --build' "$calls")" = 1 ] || fail "built more than once"
    [[ "$(configures 1)" != *ZUV_WARNINGS_AS_ERRORS=OFF* ]] || fail "configured without: $(configures 1)"
    ! grep -q '^launcher started' "$calls" || fail "the launcher started"
    ;;
  test-checks-with-everything-and-warnings-as-errors)
    zuv start || true
    : >"$calls"
    zuv test || fail "test failed: $(cat "$work/out")"
    for option in -DZUV_WARNINGS_AS_ERRORS=ON -DZUV_BUILD_TESTS=ON -DZUV_BUILD_BENCH=ON; do
      [[ "$(configures 1)" == *"$option"* ]] || fail "no $option: $(configures 1)"
    done
    [[ "$(builds 1)" != *--target* ]] || fail "test builds only a part: $(builds 1)"
    ;;
  test-ends-with-the-totals)
    # Three font passes of seven tests and the format check, passing, then
    # failing in one part each. The closing line holds the totals alone.
    zuv test || fail "test failed: $(cat "$work/out")"
    grep -q '^Checking the code format' "$work/out" || fail "the format check is not announced"
    grep -qx "serif-default on de_DE.UTF-8: 7 passed, 0 skipped, 0 failed" "$work/out" || fail "no count of the serif pass"
    grep -qx "Code format: 1 files, all formatted" "$work/out" || fail "no format count"
    [ "$(last_line)" = "Total: 22 passed, 0 skipped, 0 failed" ] || fail "closing line: $(last_line)"

    STUB_FAIL_UNDER=serif zuv test && fail "a failed pass passes"
    grep -qx "serif-default on de_DE.UTF-8: 5 passed, 0 skipped, 2 failed" "$work/out" || fail "no count of the serif pass"
    [ "$(last_line)" = "Total: 20 passed, 0 skipped, 2 failed" ] || fail "closing line: $(last_line)"

    printf 'int  b ;\n' >"$repo/unformatted.cpp"
    git -C "$repo" add unformatted.cpp
    zuv test && fail "an unformatted file passes"
    grep -qx "Code format: 1 of 2 files not formatted" "$work/out" || fail "no format count"
    [ "$(last_line)" = "Total: 21 passed, 0 skipped, 1 failed" ] || fail "closing line: $(last_line)"
    ;;
  test-counts-skipped-tests-apart)
    # ctest itself on a test folder of four tests: one passes, one skips,
    # one fails, one is disabled. ctest counts the skipped one as passed.
    rm "$work/stubs/ctest"
    mkdir -p "$ZUV_BUILD_DIR"
    cat >"$ZUV_BUILD_DIR/CTestTestfile.cmake" <<'TESTS'
add_test(passes "true")
add_test(skips "sh" "-c" "exit 77")
set_tests_properties(skips PROPERTIES SKIP_RETURN_CODE 77)
add_test(fails "false")
add_test(off "true")
set_tests_properties(off PROPERTIES DISABLED TRUE)
TESTS
    zuv test && fail "a failed test passes"
    for pass in "the desktop's own fonts" "serif-default on de_DE.UTF-8" "wide-monospace-default on fr_FR.UTF-8"; do
      grep -qxF "$pass: 1 passed, 1 skipped, 1 failed" "$work/out" || fail "no count of $pass: $(cat "$work/out")"
    done
    [ "$(last_line)" = "Total: 4 passed, 3 skipped, 3 failed" ] || fail "closing line: $(last_line)"
    ;;
  test-runs-each-face-on-a-comma-desktop)
    # The faces' passes run on a German and on a French desktop, their
    # locales built once into the build folder; the desktop's own pass on
    # the desktop's own language. A locale localedef cannot build fails its
    # pass rather than let it run on the point's C locale.
    zuv test || fail "test failed: $(cat "$work/out")"
    locales="$ZUV_BUILD_DIR/test-locales"
    for pass in "  " "$repo/tests/support/fonts/serif-default.conf de_DE.UTF-8 $locales" \
      "$repo/tests/support/fonts/wide-monospace-default.conf fr_FR.UTF-8 $locales"; do
      grep -qxF "ctest $pass" "$calls" || fail "no pass under: $pass"
    done
    grep -qxF "localedef -i de_DE -f UTF-8 $locales/de_DE.UTF-8.part" "$calls" || fail "de_DE.UTF-8 not built"
    grep -qxF "localedef -i fr_FR -f UTF-8 $locales/fr_FR.UTF-8.part" "$calls" || fail "fr_FR.UTF-8 not built"
    [ -d "$locales/de_DE.UTF-8" ] && [ -d "$locales/fr_FR.UTF-8" ] || fail "the locales are not kept"
    : >"$calls"
    zuv test || fail "test failed: $(cat "$work/out")"
    ! grep -q '^localedef' "$calls" || fail "the locales were built again"

    rm -rf "$locales"
    : >"$calls"
    STUB_LOCALEDEF_FAILS=1 zuv test && fail "a pass without its locale passes"
    grep -qxF "serif-default on de_DE.UTF-8: localedef could not build de_DE.UTF-8 (the package locales brings its sources)" \
      "$work/out" || fail "no word on the locale: $(cat "$work/out")"
    [ "$(grep -c '^ctest' "$calls")" = 1 ] || fail "a pass ran without its locale"
    [ "$(last_line)" = "Total: 8 passed, 0 skipped, 2 failed" ] || fail "closing line: $(last_line)"
    [ -z "$(ls -A "$locales")" ] || fail "a part of a locale is left: $(ls -A "$locales")"
    ;;
  test-builds-anew-a-comma-desktops-locale-the-c-library-does-not-take)
    # Before a comma desktop's pass, the C library must take its locale and
    # write a comma in it: a locale folder left empty is built anew, and a
    # locale it does not take as built, or does not find (a LOCPATH it does
    # not follow), fails the pass with a word instead of running it on the
    # point's C locale.
    zuv test || fail "test failed: $(cat "$work/out")"
    locales="$ZUV_BUILD_DIR/test-locales"
    rm -rf "$locales/de_DE.UTF-8"
    mkdir "$locales/de_DE.UTF-8"
    : >"$calls"
    zuv test || fail "test failed: $(cat "$work/out")"
    grep -qxF "localedef -i de_DE -f UTF-8 $locales/de_DE.UTF-8.part" "$calls" || fail "de_DE.UTF-8 not built anew"
    ! grep -q '^localedef -i fr_FR' "$calls" || fail "fr_FR.UTF-8, which loads, was built again"
    grep -qxF "ctest $repo/tests/support/fonts/serif-default.conf de_DE.UTF-8 $locales" "$calls" ||
      fail "no serif pass: $(cat "$work/out")"

    rm -rf "$locales/de_DE.UTF-8"
    mkdir "$locales/de_DE.UTF-8"
    : >"$calls"
    STUB_LOCALEDEF_UNREAD=1 zuv test && fail "a pass on a locale the C library does not take passes"
    grep -qxF "serif-default on de_DE.UTF-8: the C library writes no decimal comma on de_DE.UTF-8 as built in $locales: locale: Cannot set LC_ALL to default locale: No such file or directory" \
      "$work/out" || fail "no word on the locale: $(cat "$work/out")"
    ! grep -q "^ctest .* de_DE.UTF-8 " "$calls" || fail "the pass ran without its locale"
    [ "$(last_line)" = "Total: 15 passed, 0 skipped, 1 failed" ] || fail "closing line: $(last_line)"

    : >"$calls"
    STUB_LOCALE_UNFOUND=1 zuv test && fail "a pass whose locale the C library does not find passes"
    for pass in "serif-default on de_DE.UTF-8" "wide-monospace-default on fr_FR.UTF-8"; do
      grep -qF "$pass: the C library writes no decimal comma on ${pass##* } as built in $locales: locale: Cannot set" \
        "$work/out" || fail "no word on $pass: $(cat "$work/out")"
    done
    [ "$(grep -c '^ctest' "$calls")" = 1 ] || fail "a pass ran without its locale"
    [ "$(last_line)" = "Total: 8 passed, 0 skipped, 2 failed" ] || fail "closing line: $(last_line)"
    ;;
  the-format-check-passes-in-a-checkout-another-user-owns)
    # Root in a user's clone: git refuses a repository another user owns,
    # unless told otherwise.
    [ "$("$work/machine/id" -u)" -eq 0 ] || { echo "needs root to give the checkout to another user"; exit 77; }
    chown -R nobody "$repo"
    zuv test || fail "test failed: $(cat "$work/out")"
    grep -qx "Code format: 1 files, all formatted" "$work/out" || fail "no format count: $(cat "$work/out")"
    [ "$(last_line)" = "Total: 22 passed, 0 skipped, 0 failed" ] || fail "closing line: $(last_line)"

    # A checkout git cannot read says so.
    mv "$repo/.git" "$work/git"
    zuv test && fail "a checkout without git passes"
    grep -q "^Code format: the check failed (exit status 2): scripts/format: git could not list the files of" \
      "$work/out" || fail "no word on the failed check: $(cat "$work/out")"
    ;;
  a-build-folder-the-user-cannot-write-is-named)
    # Root's folder, left by a test run as root, for a user who is not root.
    [ "$("$work/machine/id" -u)" -eq 0 ] || { echo "needs root to leave a folder of root's"; exit 77; }
    mkdir -p "$ZUV_BUILD_DIR/charts"
    blocked=$ZUV_BUILD_DIR
    chmod 555 "$blocked"
    me=nobody
    # Without sudo (a minimal Debian) the ways on are root's own commands.
    for command in start test setup; do
      zuv_as_a_user "$command" && fail "$command went on: $(cat "$work/out")"
      grep -qF "ZUV cannot build in $ZUV_BUILD_DIR: $blocked belongs to $(stat -c %U "$blocked")" "$work/out" ||
        fail "$command does not name the folder and its owner: $(cat "$work/out")"
      grep -qF "su -c 'chown -R $me: $ZUV_BUILD_DIR'" "$work/out" || fail "no chown as root: $(cat "$work/out")"
      grep -qF "su -c 'rm -rf $ZUV_BUILD_DIR'" "$work/out" || fail "no removal as root: $(cat "$work/out")"
      ! grep -q sudo "$work/out" || fail "sudo offered where there is none: $(cat "$work/out")"
      grep -qF "ZUV_BUILD_DIR=<a folder of yours> bash scripts/zuv $command" "$work/out" ||
        fail "no other folder: $(cat "$work/out")"
      ! grep -q -e '^cmake' -e '^ctest' -e '^apt-get' "$calls" || fail "$command went on to a tool"
    done
    stub sudo 'echo "sudo $*" >>"$CALLS"; "$@"'
    zuv_as_a_user start && fail "start went on: $(cat "$work/out")"
    grep -qF "sudo chown -R $me: $ZUV_BUILD_DIR" "$work/out" || fail "no chown through sudo: $(cat "$work/out")"
    grep -qF "sudo rm -rf $ZUV_BUILD_DIR" "$work/out" || fail "no removal through sudo: $(cat "$work/out")"
    ! grep -q 'su -c' "$work/out" || fail "su offered beside sudo: $(cat "$work/out")"
    rm "$work/stubs/sudo"
    # A build folder yet to be made, in a folder the user cannot write.
    ZUV_BUILD_DIR="$blocked/new/build" zuv_as_a_user start && fail "start went on: $(cat "$work/out")"
    grep -qF "ZUV cannot make its build folder $blocked/new/build: $blocked belongs to" "$work/out" ||
      fail "the folder that cannot be made is not named: $(cat "$work/out")"
    ! grep -q -e '^cmake' "$calls" || fail "start went on to a tool"
    chmod 755 "$blocked"
    ;;
  a-part-of-their-own-build-folder-the-user-cannot-write-names-its-permissions)
    # The user's own build folder, a part of it made read-only (the
    # locales' folder): it is theirs already, so no change of owner can
    # help. Its permissions are named, and how to change them.
    mkdir -p "$ZUV_BUILD_DIR/test-locales/de_DE.UTF-8"
    blocked=$ZUV_BUILD_DIR/test-locales
    if [ "$("$work/machine/id" -u)" -eq 0 ]; then
      chown -R nobody "$ZUV_BUILD_DIR"
      me=nobody
    else
      me=$("$work/machine/id" -un)
    fi
    chmod 555 "$blocked"
    stub sudo 'echo "sudo $*" >>"$CALLS"; "$@"'
    for command in start test setup; do
      zuv_as_a_user "$command" && fail "$command went on: $(cat "$work/out")"
      grep -qxF "ZUV cannot build in $ZUV_BUILD_DIR: $blocked belongs to $me, and its permissions (dr-xr-xr-x) do not let $me write in it." \
        "$work/out" || fail "$command does not name the folder and its permissions: $(cat "$work/out")"
      grep -qF "chmod -R u+w $ZUV_BUILD_DIR" "$work/out" || fail "no chmod: $(cat "$work/out")"
      ! grep -q -e chown -e 'su -c' -e sudo "$work/out" || fail "a change of owner offered: $(cat "$work/out")"
      grep -qF "ZUV_BUILD_DIR=<a folder of yours> bash scripts/zuv $command" "$work/out" ||
        fail "no other folder: $(cat "$work/out")"
      ! grep -q -e '^cmake' -e '^ctest' -e '^apt-get' -e '^sudo' "$calls" || fail "$command went on to a tool"
    done
    chmod 755 "$blocked"
    ;;
  a-build-folder-made-for-another-place-is-named)
    # The folder copied elsewhere (one level deeper, where its paths
    # relative to the checkout lead nowhere) and put behind a link in its
    # old place, and a folder made for another checkout: each is named with
    # the ways on before any step, and a fresh folder behind the link builds.
    zuv setup || fail "setup failed: $(cat "$work/out")"
    copy="$work/elsewhere/copy-build"
    mkdir "$work/elsewhere"
    cp -a "$ZUV_BUILD_DIR" "$copy"
    rm -rf "$ZUV_BUILD_DIR"
    ln -s "$copy" "$ZUV_BUILD_DIR"
    mkdir "$work/other-checkout"
    for command in start test setup; do
      : >"$calls"
      zuv "$command" && fail "$command went on: $(cat "$work/out")"
      grep -qF "ZUV cannot build in $copy: it was made as the build folder $work/build of the checkout $repo" \
        "$work/out" || fail "$command does not name the folder and its place: $(cat "$work/out")"
      grep -qF "rm -rf $copy" "$work/out" || fail "no removal: $(cat "$work/out")"
      grep -qF "ZUV_BUILD_DIR=<a folder of yours> bash scripts/zuv $command" "$work/out" ||
        fail "no other folder: $(cat "$work/out")"
      ! grep -q -e '^cmake' -e '^ctest' -e '^apt-get' "$calls" || fail "$command went on to a tool"
    done
    rm -rf "$copy"
    mkdir "$copy"
    zuv setup || fail "a fresh folder behind the link: $(cat "$work/out")"
    sed -i "s|^CMAKE_HOME_DIRECTORY:INTERNAL=.*|CMAKE_HOME_DIRECTORY:INTERNAL=$work/other-checkout|" \
      "$copy/CMakeCache.txt"
    zuv setup && fail "setup went on in another checkout's folder: $(cat "$work/out")"
    grep -qF "of the checkout $work/other-checkout" "$work/out" || fail "the other checkout is not named: $(cat "$work/out")"
    ;;
  a-build-folder-configured-through-a-link-to-the-checkout-builds)
    # Configured by hand through a link to the checkout: cmake records the
    # path through it, the same folder, and the run builds in it.
    ln -s "$repo" "$work/lnk"
    cmake -S "$work/lnk" -B "$work/lnk/build" -G Ninja
    ZUV_BUILD_DIR="$work/lnk/build" zuv setup || fail "setup refused the folder: $(cat "$work/out")"
    [[ "$(builds 1)" == "cmake --build $repo/build "* ]] || fail "not built: $(builds 1)"
    ;;
  a-run-through-a-link-to-the-checkout-and-one-from-it-share-the-build-folder)
    # Started from a link to the checkout, by the link's path, with the
    # build folder in the checkout: the run configures the checkout's real
    # path from there, so the next run from the real path finds the same
    # folder configured the same way and compiles nothing.
    unset ZUV_BUILD_DIR
    ln -s "$repo" "$work/lnk"
    (cd "$work/lnk" && bash scripts/zuv setup >"$work/out" 2>&1) || fail "setup through the link failed: $(cat "$work/out")"
    [ "$(configures 1)" = "cmake -S $repo -B $repo/build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUV_WARNINGS_AS_ERRORS=OFF -DZUV_BUILD_TESTS=OFF -DZUV_BUILD_BENCH=OFF (in $repo)" ] ||
      fail "not configured by the real path: $(configures 1)"
    ! grep -q "$work/lnk" "$calls" "$repo/build/CMakeCache.txt" || fail "the link's path reached a tool or the build folder"
    cp "$repo/build/CMakeCache.txt" "$work/cache-before"
    : >"$calls"
    (cd "$repo" && bash scripts/zuv setup >"$work/out" 2>&1) || fail "setup from the real path failed: $(cat "$work/out")"
    [ "$(configures 1)" = "cmake -S $repo -B $repo/build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo (in $repo)" ] ||
      fail "configured otherwise from the real path: $(configures 1)"
    cmp -s <(sort "$work/cache-before") <(sort "$repo/build/CMakeCache.txt") || fail "the build folder's settings changed"
    ;;
  as-root-in-a-checkout-another-user-owns-the-build-folder-is-left-to-the-owner)
    [ "$("$work/machine/id" -u)" -eq 0 ] || { echo "needs root to give the checkout to another user"; exit 77; }
    chown -R nobody:nogroup "$repo"
    export ZUV_BUILD_DIR="$repo/build"
    zuv test || fail "test failed: $(cat "$work/out")"
    [ -d "$ZUV_BUILD_DIR/test-logs" ] || fail "the stand-ins made no build folder"
    left=$(find "$repo" ! -user nobody)
    [ -z "$left" ] || fail "root left these in the owner's checkout: $left"
    # The owner's own start goes on in that folder.
    mkdir "$work/owners-home"
    chown nobody "$work/owners-home"
    ZUV_HOME="$work/owners-home" zuv_as_a_user start || fail "the owner's start failed: $(cat "$work/out")"
    grep -q '^launcher started' "$calls" || fail "the launcher did not start"

    # What lies inside the checkout is told by the real path: a relative
    # folder in it goes back too, while one whose path starts with the
    # checkout's but leads out of it (by ".." or by a link) stays root's.
    (cd "$repo" && ZUV_BUILD_DIR=relative-build zuv test) || fail "test failed: $(cat "$work/out")"
    [ "$(stat -c %U "$repo/relative-build")" = nobody ] || fail "a relative build folder was not given back"
    mkdir -p "$work/roots/by-dots" "$work/roots/by-link"
    ln -s "$work/roots/by-link" "$repo/link-out"
    for outside in "$repo/../roots/by-dots/build" "$repo/link-out/build"; do
      ZUV_BUILD_DIR="$outside" zuv test || fail "test failed: $(cat "$work/out")"
      [ -d "$outside/test-logs" ] || fail "the stand-ins made no build folder in $outside"
      left=$(find "$work/roots" -user nobody)
      [ -z "$left" ] || fail "root gave away a folder outside the checkout ($outside): $left"
    done
    ;;
  as-root-a-build-folder-reached-through-a-link-is-built-by-its-real-path)
    # Root's setup through a link in root's own folder, which the owner
    # cannot enter, to the owner's build folder: root configures and builds
    # in the folder's real path, so the owner's next setup goes on in it.
    [ "$("$work/machine/id" -u)" -eq 0 ] || { echo "needs root to give the checkout to another user"; exit 77; }
    chown -R nobody:nogroup "$repo"
    export ZUV_BUILD_DIR="$repo/build"
    mkdir "$work/owners-home"
    chown nobody "$work/owners-home"
    ZUV_HOME="$work/owners-home" zuv_as_a_user setup || fail "the owner's first setup failed: $(cat "$work/out")"
    mkdir -m 700 "$work/roots"
    ln -s "$repo/build" "$work/roots/blink"
    : >"$calls"
    ZUV_BUILD_DIR="$work/roots/blink" zuv setup || fail "root's setup failed: $(cat "$work/out")"
    [[ "$(configures 1)" == "cmake -S $repo -B $repo/build "* ]] || fail "not configured by the real path: $(configures 1)"
    [[ "$(builds 1)" == "cmake --build $repo/build "* ]] || fail "not built by the real path: $(builds 1)"
    left=$(find "$repo" ! -user nobody)
    [ -z "$left" ] || fail "root left these in the owner's checkout: $left"
    ZUV_HOME="$work/owners-home" zuv_as_a_user setup || fail "the owner's next setup failed: $(cat "$work/out")"
    ;;
  as-root-through-a-link-to-the-checkout-the-build-folder-is-left-to-the-owner)
    # Root's link to the owner's checkout, the run started through it.
    [ "$("$work/machine/id" -u)" -eq 0 ] || { echo "needs root to give the checkout to another user"; exit 77; }
    chown -R nobody:nogroup "$repo"
    ln -s "$repo" "$work/checkout"
    ZUV_BUILD_DIR="$work/checkout/build2" bash "$work/checkout/scripts/zuv" start >"$work/out" 2>&1 ||
      fail "start failed: $(cat "$work/out")"
    [ -d "$repo/build2" ] || fail "the stand-ins made no build folder"
    left=$(find "$repo" ! -user nobody)
    [ -z "$left" ] || fail "root left these in the owner's checkout: $left"
    ;;
  without-root-or-sudo-says-what-to-install)
    STUB_UID=1000 STUB_MISSING="cmake ninja-build" zuv test && fail "went on without the packages"
    grep -qF "ZUV needs 2 Debian packages that are not installed: cmake ninja-build" "$work/out" ||
      fail "the packages are not named: $(cat "$work/out")"
    grep -qF "Installing them takes root" "$work/out" || fail "the packages are not named: $(cat "$work/out")"
    grep -qF "su -c 'apt-get update && apt-get install -y --no-install-recommends cmake ninja-build'" "$work/out" ||
      fail "no command for root: $(cat "$work/out")"
    ! grep -q 'command not found' "$work/out" || fail "$(cat "$work/out")"
    ! grep -q -e '^apt-get' -e '^cmake' "$calls" || fail "went on"
    STUB_UID=1000 STUB_MISSING="ninja-build" zuv test && fail "went on without the package"
    grep -qF "ZUV needs 1 Debian package that is not installed: ninja-build" "$work/out" ||
      fail "one package is not named as one: $(cat "$work/out")"
    grep -qF "Installing it takes root" "$work/out" || fail "one package is not named as one: $(cat "$work/out")"
    ;;
  a-user-with-sudo-installs-through-it)
    stub sudo 'echo "sudo $*" >>"$CALLS"; "$@"'
    STUB_UID=1000 STUB_MISSING="cmake" zuv setup || fail "setup failed: $(cat "$work/out")"
    grep -q '^sudo .*apt-get install .*cmake' "$calls" || fail "not installed through sudo"
    ;;
  *)
    echo "unknown case '${1:-}'" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# The packed site, as a teacher unpacks it onto a web server: one folder named after the
# version, holding exactly the built site, which then plays offline after one visit.
#   unpack_site.sh <build-web folder> <version> <offline_test.py and its options...>
set -euo pipefail
build=$1 version=$2
shift 2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

name=mypabu-web-$version
tar -xzf "$build/$name.tar.gz" -C "$root"
[[ $(ls "$root") == "$name" ]] || fail "the archive does not hold one folder $name: $(ls "$root")"
diff -r "$build/site" "$root/$name" || fail "the unpacked folder differs from the site"
"$@" --site "$root/$name" OfflineTest.test_after_one_visit_the_page_plays_with_no_network

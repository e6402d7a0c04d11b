# Finishes the site: the page told the size of each file it is about to fetch, for its progress
# and to say a file cut short;
# the site's service worker written from its template, with the list of the files it keeps at
# once and a version made from the names and contents of every file of the site, so that any
# change to the site is a new worker; then every compressible file's precompressed copies.
#   cmake -DSITE=<site folder> -DTEMPLATE=<service-worker.js> -P offline.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE paths RELATIVE ${SITE} LIST_DIRECTORIES false ${SITE}/*)
list(FILTER paths EXCLUDE REGEX "\\.(br|gz)$")
list(REMOVE_ITEM paths service-worker.js)
list(SORT paths)

# What the page fetches before the game starts: its program, the pictures and the faces.
set(loaded "")
foreach(path IN LISTS paths)
    if(path MATCHES "^(mypabu\\.(js|wasm)|pictures\\.pack|fonts/.*\\.(ttf|otf|woff2?))$")
        file(SIZE ${SITE}/${path} size)
        string(APPEND loaded " ${path} ${size}")
    endif()
endforeach()
string(STRIP "${loaded}" loaded)
file(READ ${SITE}/index.html page)
string(REGEX REPLACE "data-sizes=\"[^\"]*\"" "data-sizes=\"${loaded}\"" written "${page}")
if(NOT written STREQUAL page)
    file(WRITE ${SITE}/index.html "${written}")
endif()

# The worker keeps at once what the page fetches to play; the licences and the large app icon,
# once they are first asked for. The page itself is kept as "./". The page, its program and its
# faces are kept only as the build made them: their SHA-256 digests go into the worker beside
# the pack's own checks.
set(files "\"./\"")
set(digests "")
set(kept_digests "")
foreach(path IN LISTS paths)
    file(SHA256 ${SITE}/${path} digest)
    string(APPEND digests "${path} ${digest}\n")
    if(NOT path MATCHES "^(index\\.html|.*\\.copyright|assets/mypabu-512\\.png)$")
        string(APPEND files ",\n    \"${path}\"")
    endif()
    if(path MATCHES "^(index\\.html|mypabu\\.(js|wasm)|fonts/.*\\.woff2)$")
        string(REGEX REPLACE "^index\\.html$" "./" kept "${path}")
        string(APPEND kept_digests "\n    [\"${kept}\", \"${digest}\"],")
    endif()
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES "\n    ${files}\n")
set(SITE_DIGESTS "${kept_digests}\n")
# The worker checks the pack with the page's own reader before it keeps a copy. A first visit
# fetches it: minified by Debian's terser.
file(READ ${CMAKE_CURRENT_LIST_DIR}/pack.js PACK_READER)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
find_program(TERSER terser REQUIRED)
execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${TERSER}
                        ${SITE}/service-worker.js --compress --mangle
                        --output ${SITE}/service-worker.js
                COMMAND_ERROR_IS_FATAL ANY)

include(${CMAKE_CURRENT_LIST_DIR}/compress.cmake)

# Writes the site's service worker from its template: the list of every file of the site and
# a version made from their names and contents, so that any change to the site is a new worker.
#   cmake -DSITE=<site folder> -DTEMPLATE=<service-worker.js> -P offline.cmake
file(GLOB_RECURSE paths RELATIVE ${SITE} LIST_DIRECTORIES false ${SITE}/*)
list(REMOVE_ITEM paths service-worker.js)
list(SORT paths)
set(files "\"./\"")
set(digests "")
foreach(path IN LISTS paths)
    file(SHA256 ${SITE}/${path} digest)
    string(APPEND digests "${path} ${digest}\n")
    string(APPEND files ",\n    \"${path}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES "\n    ${files}\n")
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)

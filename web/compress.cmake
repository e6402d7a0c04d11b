# Beside each compressible file of the site, its brotli (name.br) and gzip (name.gz) copies,
# for a server that sends a file's precompressed copy to a browser that accepts it (nginx's
# gzip_static, scripts/serve-web). The gzip copies are zopfli's, some 5% smaller than gzip's
# own and read by every gzip reader: a plain http server sends them to every browser. A copy
# is made again when its file is newer; a copy whose file is gone is removed. A copy is dated
# when it is made, never older than its file, since serve-web sends a copy only if it is not
# older. Included by offline.cmake once the site is complete.
find_program(BROTLI brotli REQUIRED)
find_program(ZOPFLI zopfli REQUIRED)
set(compressible html js wasm webmanifest json css svg ico pack ttf otf copyright txt)

file(GLOB_RECURSE copies LIST_DIRECTORIES false ${SITE}/*.br ${SITE}/*.gz)
foreach(copy IN LISTS copies)
    string(REGEX REPLACE "\\.(br|gz)$" "" original ${copy})
    if(NOT EXISTS ${original})
        file(REMOVE ${copy})
    endif()
endforeach()

file(GLOB_RECURSE originals LIST_DIRECTORIES false ${SITE}/*)
foreach(original IN LISTS originals)
    string(REGEX MATCH "[^.]+$" extension ${original})
    if(NOT extension IN_LIST compressible)
        continue()
    endif()
    if(${original} IS_NEWER_THAN ${original}.br)
        execute_process(COMMAND ${BROTLI} --quality=11 --force --no-copy-stat
                                --output=${original}.br ${original}
                        RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "brotli cannot compress ${original}")
        endif()
    endif()
    # brotli gives its copy to its owner alone; a web server reads it as a user of its own.
    file(CHMOD ${original}.br PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    if(${original} IS_NEWER_THAN ${original}.gz)
        execute_process(COMMAND ${ZOPFLI} --gzip -c ${original} OUTPUT_FILE ${original}.gz
                        RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "zopfli cannot compress ${original}")
        endif()
    endif()
endforeach()

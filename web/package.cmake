# Packs the site into <NAME>.tar.gz in OUTPUT_DIR, its files in one folder <NAME>, ready to be
# unpacked into any static web server's folder.
#   cmake -DSITE=<site folder> -DNAME=<name> -DOUTPUT_DIR=<folder> -P package.cmake
set(staging ${OUTPUT_DIR}/package)
file(REMOVE_RECURSE ${staging})
file(COPY ${SITE}/ DESTINATION ${staging}/${NAME})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${OUTPUT_DIR}/${NAME}.tar.gz ${NAME}
                WORKING_DIRECTORY ${staging} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot write ${OUTPUT_DIR}/${NAME}.tar.gz")
endif()
file(REMOVE_RECURSE ${staging})

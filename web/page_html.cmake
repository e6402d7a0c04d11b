# Writes the page into the site with its style sheet inline, so that the first bytes the
# browser gets draw the loading board with no further request, and with the board's places in
# every arrangement, from the program that knows them; then minified (tools/page_minify.py).
#   cmake -DSOURCE=<web folder> -DSITE=<site folder> -DNODE=<node> -DBOARDS=<loading_boards.js>
#         -DPYTHON=<python3> -DTERSER=<terser> -P page_html.cmake
file(READ ${SOURCE}/page.css PAGE_STYLE)
execute_process(COMMAND ${NODE} ${BOARDS} OUTPUT_VARIABLE LOADING_BOARDS
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${SOURCE}/index.html ${SITE}/index.html @ONLY)
execute_process(COMMAND ${PYTHON} ${SOURCE}/../tools/page_minify.py ${SITE}/index.html ${TERSER}
                COMMAND_ERROR_IS_FATAL ANY)

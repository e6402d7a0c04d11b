# Writes the page into the site with its style sheet inline, so that the first bytes the
# browser gets draw the loading board with no further request.
#   cmake -DSOURCE=<web folder> -DSITE=<site folder> -P page_html.cmake
file(READ ${SOURCE}/page.css PAGE_STYLE)
configure_file(${SOURCE}/index.html ${SITE}/index.html @ONLY)

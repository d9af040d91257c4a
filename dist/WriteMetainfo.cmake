# Writes the AppStream metainfo from its template: the screenshot's address, and a homepage
# element only when a homepage is given.
function(morvane_write_metainfo template output homepage screenshot_url)
    set(MORVANE_SCREENSHOT_URL "${screenshot_url}")
    if(homepage)
        set(MORVANE_HOMEPAGE_ELEMENT "\n  <url type=\"homepage\">${homepage}</url>")
    else()
        set(MORVANE_HOMEPAGE_ELEMENT "")
    endif()
    configure_file(${template} ${output} @ONLY)
endfunction()

# The page's own files in the site: its fonts, made at build time, its modules, styles, icons and
# service worker, and last the list of the site's files that the service worker caches.
# Included at the end of this directory's CMakeLists.txt, after every other install() rule: the
# list is taken from the installed site, so it must see all of it.

# A host program: emscripten's toolchain would otherwise look for it in its own sysroot alone.
find_program(ZUMO_PYTHON3 python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)

set(zumo_fonts_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
set(zumo_fonts
    ${zumo_fonts_dir}/zumo-comic-bold.woff2
    ${zumo_fonts_dir}/zumo-sans-regular.woff2
    ${zumo_fonts_dir}/zumo-sans-bold.woff2
    ${zumo_fonts_dir}/zumo-sans-italic.woff2
    ${zumo_fonts_dir}/zumo-comic-LICENSE.txt
    ${zumo_fonts_dir}/zumo-sans-LICENSE.txt)
add_custom_command(
    OUTPUT ${zumo_fonts}
    COMMAND ${ZUMO_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/make-fonts ${zumo_fonts_dir}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make-fonts
    COMMENT "Subsetting the web fonts"
    VERBATIM)
add_custom_target(zumo-web-fonts ALL DEPENDS ${zumo_fonts})
install(FILES ${zumo_fonts} DESTINATION fonts)

set(zumo_page_dir ${CMAKE_CURRENT_LIST_DIR}/page)
file(GLOB zumo_page_files CONFIGURE_DEPENDS
    ${zumo_page_dir}/*.html ${zumo_page_dir}/*.css ${zumo_page_dir}/*.js
    ${zumo_page_dir}/*.webmanifest)
list(REMOVE_ITEM zumo_page_files ${zumo_page_dir}/game.js) # installed with the module it loads
install(FILES ${zumo_page_files} DESTINATION .)
install(DIRECTORY ${zumo_page_dir}/icons DESTINATION .)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../../data/icons/hicolor/scalable/apps/zumo-or-no-zumo.svg
    DESTINATION icons)

install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/site-list.cmake)

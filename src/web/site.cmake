# What the site holds beside the page's own files: the fonts, made at build time, the scalable
# icon, and last the list of the site's files that the service worker caches.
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

# The page's own files (page/*) are installed with the module; its scalable icon comes from the
# desktop's, so both faces show one drawing.
install(FILES
    ${CMAKE_CURRENT_LIST_DIR}/../../data/icons/hicolor/scalable/apps/org.zumoornozumo.ZumoOrNoZumo.svg
    DESTINATION . RENAME icon.svg)

install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/site-list.cmake)

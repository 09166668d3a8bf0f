# Install step: writes site.js, the list of every file of the installed site with a version made of
# their bytes, for the service worker to cache. A hash and no date, so one commit gives one site.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
# A relative prefix (cmake --install --prefix build/web) is taken from where the install runs;
# file(GLOB ... RELATIVE) would otherwise find nothing under it.
file(REAL_PATH "${root}" root BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
list(REMOVE_ITEM files site.js sw.js) # the worker itself is no page file to cache
list(SORT files)
set(inventory "")
set(listed "'./'")
foreach(file IN LISTS files)
    file(SHA256 "${root}/${file}" hash)
    string(APPEND inventory "${file} ${hash}\n")
    string(APPEND listed ",\n    './${file}'")
endforeach()
string(SHA256 version "${inventory}")
string(SUBSTRING "${version}" 0 16 version)
file(WRITE "${root}/site.js"
    "// The site's files and a version made of their bytes (written at install).\n"
    "self.site = {\n  version: '${version}',\n  files: [\n    ${listed}\n  ],\n};\n")
message(STATUS "Site: ${root}/site.js, version ${version}")

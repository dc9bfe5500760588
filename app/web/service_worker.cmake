# Writes the page's service worker (service-worker.js.in) into the page's
# folder, once every other file is there: the files it keeps, and their
# cache named after their contents.
#   cmake -DPAGE=<folder> -DTEMPLATE=<service-worker.js.in> -DFILES=<a;b;...> -P service_worker.cmake
set(contents "")
set(SPEED_PAGE_FILES "'./'")
foreach(file IN LISTS FILES)
  file(SHA256 ${PAGE}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
  string(APPEND SPEED_PAGE_FILES ", '${file}'")
endforeach()
string(SHA256 SPEED_PAGE_VERSION "${contents}")
string(SUBSTRING ${SPEED_PAGE_VERSION} 0 16 SPEED_PAGE_VERSION)
configure_file(${TEMPLATE} ${PAGE}/service-worker.js @ONLY)

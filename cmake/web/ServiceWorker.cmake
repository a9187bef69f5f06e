# Writes SITE/service-worker.js from TEMPLATE: every file of the site (but the worker itself) as a
# URL relative to the site, and a version made from their names and contents.
#   cmake -DSITE=build-web/site -DTEMPLATE=web/service-worker.js.in -P cmake/web/ServiceWorker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(hashes "")
set(urls "'./'")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND urls ",\n  '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VELMORA_SITE_VERSION)
set(VELMORA_SITE_FILES "${urls}")
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)

# Gathers the page into SITE (cmake -P): the page's files, the core, the
# pictures, the fonts with their notices, the program's licence, the web
# app manifest, and the service worker with the list of every file, its
# digest, and a version that changes whenever any of them does.
foreach(list PAGE PICTURES FONTS FONT_NOTICES CORE)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/pictures ${SITE}/fonts)

file(COPY ${PAGE} ${CORE} DESTINATION ${SITE})
file(REMOVE ${SITE}/service-worker.js)
file(COPY ${PICTURES} DESTINATION ${SITE}/pictures)
file(COPY ${FONTS} DESTINATION ${SITE}/fonts)
configure_file(${LICENSE} ${SITE}/LICENSE.txt COPYONLY)
foreach(notice IN LISTS FONT_NOTICES)
  get_filename_component(package ${notice} DIRECTORY)
  get_filename_component(package ${package} NAME)
  configure_file(${notice} ${SITE}/fonts/${package}.copyright COPYONLY)
endforeach()

file(WRITE ${SITE}/manifest.webmanifest "{
  \"name\": \"Kalto\",
  \"short_name\": \"Kalto\",
  \"description\": \"Euro and the twelve currencies it replaced, at their fixed rates\",
  \"version\": \"${VERSION}\",
  \"start_url\": \"./\",
  \"scope\": \"./\",
  \"display\": \"standalone\",
  \"background_color\": \"#542929\",
  \"theme_color\": \"#542929\",
  \"icons\": [
    {\"src\": \"pictures/kalto-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},
    {\"src\": \"pictures/kalto-256.png\", \"sizes\": \"256x256\", \"type\": \"image/png\"},
    {\"src\": \"pictures/kalto-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\", \"purpose\": \"any\"}
  ]
}
")

# Every file of the site, relative to it, with its digest, which the worker
# checks before it keeps a file. It gathers them all at the first visit but
# the backgrounds drawn for dense screens and the large icons, which a
# screen takes as it needs them (the page fetches its own background at
# start) and the worker keeps then.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(digests "")
set(list "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${digest} ${file}\n")
  set(first true)
  if(file MATCHES "fond@[23]x\\.png$|kalto-(256|512)\\.png$")
    set(first false)
  endif()
  string(APPEND list "  [\"${file}\", \"${digest}\", ${first}],\n")
endforeach()
string(SHA256 cache "${digests}")
string(SUBSTRING ${cache} 0 16 cache)
list(FILTER PAGE INCLUDE REGEX "service-worker\\.js$")
file(READ ${PAGE} worker)
string(REPLACE "@SITE_VERSION@" "${VERSION}-${cache}" worker "${worker}")
string(REPLACE "@FILES@" "${list}" worker "${worker}")
file(WRITE ${SITE}/service-worker.js "${worker}")

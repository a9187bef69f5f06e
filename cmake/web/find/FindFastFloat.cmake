# fast_float for the browser build: header-only, from the web-include folder.
if(NOT TARGET FastFloat::fast_float)
  add_library(FastFloat::fast_float INTERFACE IMPORTED GLOBAL)
endif()
set(FastFloat_FOUND TRUE)

# CLI11 for the browser build: header-only, from the web-include folder (cmake/web/Web.cmake).
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
endif()
set(CLI11_FOUND TRUE)

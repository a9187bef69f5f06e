# fmt for the browser build: header-only.
if(NOT TARGET fmt::fmt)
  add_library(fmt::fmt INTERFACE IMPORTED GLOBAL)
  set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
  add_library(fmt::fmt-header-only ALIAS fmt::fmt)
endif()
set(fmt_FOUND TRUE)

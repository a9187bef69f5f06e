# GLM for the browser build: header-only, from the web-include folder (cmake/web/Web.cmake).
if(NOT TARGET glm::glm)
  add_library(glm::glm INTERFACE IMPORTED GLOBAL)
endif()
set(glm_FOUND TRUE)

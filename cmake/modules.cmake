# The program's modules: Qt plugins loaded when first needed (core/moduleloader.h). In the build
# tree they lie in modules/ beside the program, installed in lib/tarvolo/modules under the prefix
# (a folder directly under lib/ would make CPack's maintainer scripts run ldconfig, which
# lintian warns about: Debian runs it from a trigger).
set(TARVOLO_MODULE_DIR ${CMAKE_BINARY_DIR}/modules)
file(RELATIVE_PATH TARVOLO_MODULES_FROM_BIN /p/${CMAKE_INSTALL_BINDIR} /p/${CMAKE_INSTALL_LIBDIR}/tarvolo/modules)
# every module, so that the program and the tests are never built without them
add_custom_target(tarvolo_modules)

# tarvolo_add_module(<target> SOURCES ... LIBS ...): lib<target>.so, exporting only the plugin's
# entry points; the static layers linked into it stay hidden inside.
function(tarvolo_add_module target)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${M_SOURCES})
  target_link_libraries(${target} PRIVATE ${M_LIBS})
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${TARVOLO_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  add_dependencies(tarvolo_modules ${target})
  install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tarvolo/modules)
endfunction()

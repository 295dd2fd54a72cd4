# Finds zint, the barcode library (Debian: libzint-dev), as the imported target Zint::Zint.
# Through pkg-config where the system ships a zint.pc, else by its header and library.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(PC_ZINT QUIET zint)
endif()

find_path(ZINT_INCLUDE_DIR zint.h HINTS ${PC_ZINT_INCLUDE_DIRS})
find_library(ZINT_LIBRARY NAMES zint HINTS ${PC_ZINT_LIBRARY_DIRS})

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Zint REQUIRED_VARS ZINT_LIBRARY ZINT_INCLUDE_DIR)

if(Zint_FOUND AND NOT TARGET Zint::Zint)
  add_library(Zint::Zint UNKNOWN IMPORTED)
  set_target_properties(Zint::Zint PROPERTIES IMPORTED_LOCATION "${ZINT_LIBRARY}"
                                              INTERFACE_INCLUDE_DIRECTORIES "${ZINT_INCLUDE_DIR}")
endif()
mark_as_advanced(ZINT_INCLUDE_DIR ZINT_LIBRARY)

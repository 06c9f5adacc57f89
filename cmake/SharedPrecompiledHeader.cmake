# The standard headers that most of our files include, precompiled once per build and reused
# by the libraries and programs: parsing them was about a third of compiling a typical file.
set(PAIRLINE_SHARED_HEADERS
  <algorithm> <any> <array> <chrono> <cstdint> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <set> <sstream> <string> <string_view> <unordered_map> <utility>
  <variant> <vector>)

# Makes the compiled targets under the given folders reuse one precompiled copy of the
# shared headers. Targets with a header of their own keep it. Those that link a pkg-config
# package are left out: SDL's flags define _REENTRANT, under which GCC refuses the copy.
function(pairline_share_precompiled_header)
  set(host_source ${CMAKE_BINARY_DIR}/pairline_shared_pch.cpp)
  file(WRITE ${host_source} "// Compiles the shared precompiled header.\n")
  add_library(pairline_shared_pch OBJECT ${host_source})
  target_precompile_headers(pairline_shared_pch PRIVATE ${PAIRLINE_SHARED_HEADERS})
  foreach(dir IN LISTS ARGN)
    pairline_targets_under(${dir} targets)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(own ${target} PRECOMPILE_HEADERS)
      get_target_property(links ${target} LINK_LIBRARIES)
      if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" AND NOT own
         AND NOT links MATCHES "PkgConfig::")
        target_precompile_headers(${target} REUSE_FROM pairline_shared_pch)
      endif()
    endforeach()
  endforeach()
endfunction()

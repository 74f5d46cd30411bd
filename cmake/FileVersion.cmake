# The file version stamped into our executables: the one place it is set.
# A release build for publishing sets it on the command line:
#   cmake -DORVANTA_FILE_VERSION=1.0.0.2 ...
set(ORVANTA_FILE_VERSION "1.0.0.1" CACHE STRING "File version of the executables (four numbers a.b.c.d)")
if(NOT ORVANTA_FILE_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "ORVANTA_FILE_VERSION must be four numbers a.b.c.d, not '${ORVANTA_FILE_VERSION}'")
endif()
foreach(i 1 2 3 4)
  set(ORV_FV_${i} ${CMAKE_MATCH_${i}})
  if(ORV_FV_${i} GREATER 65535)
    message(FATAL_ERROR "ORVANTA_FILE_VERSION: each number must be below 65536")
  endif()
endforeach()
set(ORVANTA_FILE_VERSION_SOURCE "${CMAKE_BINARY_DIR}/generated/FileVersionStamp.cpp")
configure_file("${CMAKE_CURRENT_LIST_DIR}/../src/platform/FileVersionStamp.cpp.in" "${ORVANTA_FILE_VERSION_SOURCE}" @ONLY)

# Stamps the file version into an executable target.
function(orvanta_stamp_file_version target)
  target_sources(${target} PRIVATE "${ORVANTA_FILE_VERSION_SOURCE}")
endfunction()

# Run by CPack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS):
#  - Installed-Size: CPack counts each question folder's link to the question
#    program (qmti/Internet<th>/qm -> ../qm) as a whole copy of the program;
#    the size is counted again from the files as they are;
#  - CPack adds maintainer scripts that run ldconfig for any library below
#    /usr/lib, here the trainer's private modules, which ldconfig never reads;
#    they are dropped.
# The package is then put together again by dpkg-deb.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${deb}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb -R "${deb}" "${tree}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -R ${deb} failed")
  endif()
  file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
  execute_process(COMMAND du -sk --apparent-size --exclude=DEBIAN "${tree}" OUTPUT_VARIABLE du RESULT_VARIABLE rc)
  string(REGEX MATCH "^[0-9]+" kb "${du}")
  if(NOT rc EQUAL 0 OR NOT kb)
    message(FATAL_ERROR "cannot measure ${tree}")
  endif()
  file(READ "${tree}/DEBIAN/control" control)
  string(REGEX REPLACE "Installed-Size: [0-9]+" "Installed-Size: ${kb}" control "${control}")
  file(WRITE "${tree}/DEBIAN/control" "${control}")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b "${tree}" "${deb}" OUTPUT_QUIET RESULT_VARIABLE rc)
  file(REMOVE_RECURSE "${tree}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -b ${deb} failed")
  endif()
endforeach()

# The installation for a machine of many learners (`cmake --install`) and the
# Debian package CPack makes of it (`./run --package`, or `cpack -G DEB` in the
# build folder). The installation is one folder, <prefix>/lib/orvanta, holding
# what the staged folder holds, less the updater and the build's tools: a
# shared installation (its orvanta.ini says Portable=0), each learner's bank in
# the learner's data folder, updated by a newer package. Beside it a launcher
# in <prefix>/bin, the menu entry, icons, the manual page and the package's
# documents.

set(ORV_DEST lib/orvanta)
set(ORV_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(ORV_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# --- made at build time: icons of the theme's sizes, gzipped documents ---
add_executable(mkicons ${ORV_PACKAGING}/mkicons.cpp)
target_link_libraries(mkicons PRIVATE Qt6::Gui)
add_custom_command(
  OUTPUT ${ORV_PACKAGING_OUT}/icons.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORV_PACKAGING_OUT}/icons
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:mkicons>
          ${ORVANTA_STAGE}/images/orvanta.png ${ORV_PACKAGING_OUT}/icons
  COMMAND ${CMAKE_COMMAND} -E touch ${ORV_PACKAGING_OUT}/icons.stamp
  DEPENDS mkicons ${ORVANTA_STAGE}/images/orvanta.png
  COMMENT "Scaling the program icon"
  VERBATIM)
set(ORV_GZIPPED)
foreach(doc changelog orvanta.1)
  add_custom_command(
    OUTPUT ${ORV_PACKAGING_OUT}/${doc}.gz
    COMMAND gzip -9nc ${ORV_PACKAGING}/${doc} > ${ORV_PACKAGING_OUT}/${doc}.gz
    DEPENDS ${ORV_PACKAGING}/${doc}
    VERBATIM)
  list(APPEND ORV_GZIPPED ${ORV_PACKAGING_OUT}/${doc}.gz)
endforeach()
add_custom_target(package_files ALL DEPENDS ${ORV_PACKAGING_OUT}/icons.stamp ${ORV_GZIPPED})
if(TARGET stage_art)
  add_dependencies(package_files stage_art)
endif()

# The newest entry of the package's change log names the version it builds.
file(STRINGS ${ORV_PACKAGING}/changelog ORV_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT ORV_CHANGELOG_TOP MATCHES "^orvanta \\(${ORVANTA_FILE_VERSION}\\) ")
  message(WARNING "packaging/changelog: the newest entry is not for version ${ORVANTA_FILE_VERSION}; "
                  "add one before building the package")
endif()

# --- the installation folder ---
install(TARGETS orvanta RUNTIME DESTINATION ${ORV_DEST})
install(TARGETS qm RUNTIME DESTINATION ${ORV_DEST}/qmti)
install(TARGETS orvanta_html orvanta_sound orvanta_swf LIBRARY DESTINATION ${ORV_DEST})
# A shared object names the C library even when it calls nothing of it itself.
target_link_libraries(orvanta_html PRIVATE -Wl,--no-as-needed c)
target_link_libraries(orvanta_sound PRIVATE -Wl,--no-as-needed c)
# Everything else of the staged folder, as it is (the question folders' links
# stay links), but what the lines above install, the updater (a shared
# installation is updated by the package manager), the build's tools, and the
# bank, settings and records of the staged portable installation.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" ORV_STAGE_RE "${ORVANTA_STAGE}")
install(DIRECTORY ${ORVANTA_STAGE}/ DESTINATION ${ORV_DEST}
  USE_SOURCE_PERMISSIONS
  REGEX "^${ORV_STAGE_RE}/(orvanta|app_upd|swfinfo|orvanta\\.ini|predate\\.ini|tmp\\.ini|[^/]*\\.so|data|qmti/qm)$" EXCLUDE
  REGEX "\\.(new|tmp|bak)$" EXCLUDE)
install(FILES ${ORVANTA_SHIPPED_BANK} DESTINATION ${ORV_DEST}/data)
install(FILES ${PROJECT_SOURCE_DIR}/content/orvanta.ini ${PROJECT_SOURCE_DIR}/content/predate.ini DESTINATION ${ORV_DEST})

# --- beside it ---
install(PROGRAMS ${ORV_PACKAGING}/orvanta DESTINATION bin)
install(FILES ${ORV_PACKAGING}/orvanta.desktop DESTINATION share/applications)
install(DIRECTORY ${ORV_PACKAGING_OUT}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${ORV_PACKAGING_OUT}/orvanta.1.gz DESTINATION share/man/man1)
install(FILES ${ORV_PACKAGING}/copyright ${ORV_PACKAGING_OUT}/changelog.gz DESTINATION share/doc/orvanta)

# --- the Debian package ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VERSION ${ORVANTA_FILE_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvanta developers")
set(CPACK_PACKAGE_CONTACT "Orvanta developers <dev@orvanta.cn>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES TRUE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.orvanta.cn/")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exam trainer for the module Internet applications (Chinese)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Orvanta prepares learners for the certification exam module
Internet applications: a study plan with the days left before the exam,
an online classroom with lessons, guided hands-on practice inside simulated
applications (a web browser, an e-mail client and others) and timed mock
exams that are scored at hand-in. All texts are in Simplified Chinese.
.
Every learner of the machine has a question bank of their own in their data
folder.")
# The libraries come from the programs themselves; what they load at run
# time is named here: the browser engine's helper process, the toolkit's
# Chinese translations and the Chinese fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6webenginecore6-bin, qt6-translations-l10n, fonts-noto-cjk")
# The Kai face of the version dialog, and XWayland for a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-arphic-ukai, xwayland")
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebFixup.cmake)
include(CPack)

# The online classroom's video lessons: each content/lessons/<name>.txt is
# recorded into Vide1/<name>.swf by mklesson, which runs the simulations
# offscreen, carries out the lesson's steps on their widgets and speaks the
# narration. A lesson is recorded again when its text, a task it plays or the
# recorder (with the simulations it links) changes.
pkg_check_modules(LESSON_MEDIA REQUIRED IMPORTED_TARGET espeak-ng lame)
file(GLOB MKLESSON_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/mklesson/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tools/mklesson/*.h)
add_executable(mklesson ${MKLESSON_SOURCES})
target_link_libraries(mklesson PRIVATE qm_engine orvanta_swfwriter PkgConfig::LESSON_MEDIA)

file(GLOB LESSON_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/lessons/*.txt)
set(LESSON_OUTPUTS)
foreach(lesson ${LESSON_FILES})
  get_filename_component(name ${lesson} NAME_WE)
  # The tasks the lesson plays, read again when the lesson changes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lesson})
  file(STRINGS ${lesson} parts REGEX "^==[ \t]*(task|show)[ \t]+[0-9]+")
  set(tasks)
  foreach(part ${parts})
    string(REGEX REPLACE "^==[ \t]*(task|show)[ \t]+([0-9]+).*$" "\\2" th "${part}")
    list(APPEND tasks ${CMAKE_CURRENT_SOURCE_DIR}/tasks/${th}.ini)
  endforeach()
  set(out ${ORVANTA_STAGE}/Vide1/${name}.swf)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:mklesson> --limits --tasks ${CMAKE_CURRENT_SOURCE_DIR}/tasks ${lesson} ${out}
    DEPENDS mklesson ${lesson} ${tasks}
    COMMENT "Recording the lesson ${name}"
    VERBATIM)
  list(APPEND LESSON_OUTPUTS ${out})
endforeach()
add_custom_target(stage_lessons ALL DEPENDS ${LESSON_OUTPUTS})

# Pictures and the start sound, drawn and synthesised at build time from the
# two tools below, so the installation folder holds nothing without a source.

add_executable(drawart tools/drawart.cpp)
target_link_libraries(drawart PRIVATE Qt6::Gui)

add_executable(mkwav tools/mkwav.cpp)
target_link_libraries(mkwav PRIVATE Qt6::Core)

set(ORV_ART_IMAGES
  main.jpg xiao.jpg guan.png zixun.png shoubashou.jpg shengji.png tcrj.png tits.png banben.png jsct.jpg
  sbsjx_bg.png sbsjx_side.png sbsjx_strip.png
  sbs_side.jpg sbs_title.jpg sbs_strip.jpg sbs_padtitle.jpg sbs_padclose.png wait.jpg
  xxjh_head.jpg kszn_head.jpg kszn_side.jpg wlkt_head.jpg orvanta.png
  mnks_head.jpg mnks_strip.jpg mnks_logo.jpg mnks1.jpg mnks2.jpg mnks_wait.jpg mnksksxx.jpg mnksczts.jpg)
foreach(stem 学习计划 网络课堂 手把手教学 模拟考场 考试指南 在线升级)
  list(APPEND ORV_ART_IMAGES ${stem}.png ${stem}1.png ${stem}2.png)
endforeach()
set(ORV_ART_OUTPUTS)
foreach(f ${ORV_ART_IMAGES})
  list(APPEND ORV_ART_OUTPUTS ${ORVANTA_STAGE}/images/${f})
endforeach()

set(ORV_ART_STAMP ${CMAKE_CURRENT_BINARY_DIR}/drawart.stamp)
add_custom_command(
  OUTPUT ${ORV_ART_STAMP} ${ORV_ART_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:drawart> ${ORVANTA_STAGE}
  COMMAND ${CMAKE_COMMAND} -E touch ${ORV_ART_STAMP}
  DEPENDS drawart ${CMAKE_CURRENT_SOURCE_DIR}/tools/drawart.cpp
  COMMENT "Drawing the pictures"
  VERBATIM)

set(ORV_SOUND_STAMP ${CMAKE_CURRENT_BINARY_DIR}/mkwav.stamp)
add_custom_command(
  OUTPUT ${ORV_SOUND_STAMP} ${ORVANTA_STAGE}/sound/start.wav
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:mkwav> ${ORVANTA_STAGE}
  COMMAND ${CMAKE_COMMAND} -E touch ${ORV_SOUND_STAMP}
  DEPENDS mkwav ${CMAKE_CURRENT_SOURCE_DIR}/tools/mkwav.cpp
  COMMENT "Synthesising the start sound"
  VERBATIM)

add_custom_target(stage_art ALL DEPENDS ${ORV_ART_STAMP} ${ORV_SOUND_STAMP})

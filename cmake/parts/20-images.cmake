# The program's pictures: tools/imagegen renders the SVG drawings of
# data/icons as listed in data/icons/images.list. The built-in collection
# icons_rc (":/icon/images/<name>") is compiled into the library by rcc; the
# error console's four pictures go into the images folder beside the program.
set(KIVRA_ICON_SOURCE_DIR ${CMAKE_SOURCE_DIR}/data/icons)
set(KIVRA_ICON_MANIFEST ${KIVRA_ICON_SOURCE_DIR}/images.list)
set(KIVRA_ICON_OUT ${CMAKE_BINARY_DIR}/kivra-images)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KIVRA_ICON_MANIFEST})

file(STRINGS ${KIVRA_ICON_MANIFEST} kivra_icon_lines REGEX "^(icon|program)[ \t]")
set(kivra_icon_files "")
set(kivra_program_images "")
set(kivra_qrc_body "")
foreach(line ${kivra_icon_lines})
  string(REGEX MATCH "^(icon|program)[ \t]+([^ \t]+)" _ "${line}")
  set(dest ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2})
  if(dest STREQUAL "icon")
    list(APPEND kivra_icon_files ${KIVRA_ICON_OUT}/images/${name})
    string(APPEND kivra_qrc_body "    <file>images/${name}</file>\n")
  else()
    list(APPEND kivra_program_images ${name})
  endif()
endforeach()

# Every drawing counts: a changed SVG renders the pictures and rcc again.
file(GLOB kivra_icon_drawings CONFIGURE_DEPENDS ${KIVRA_ICON_SOURCE_DIR}/*.svg)
set(kivra_program_outputs "")
foreach(name ${kivra_program_images})
  list(APPEND kivra_program_outputs ${KIVRA_ICON_OUT}/program/${name})
endforeach()

set(kivra_icon_stamp ${KIVRA_ICON_OUT}/rendered.stamp)
add_custom_command(OUTPUT ${kivra_icon_stamp}
  BYPRODUCTS ${kivra_icon_files} ${kivra_program_outputs}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KIVRA_ICON_OUT}/images ${KIVRA_ICON_OUT}/program
  COMMAND kivra_imagegen ${KIVRA_ICON_MANIFEST} ${KIVRA_ICON_SOURCE_DIR} ${KIVRA_ICON_OUT}
  COMMAND ${CMAKE_COMMAND} -E touch ${kivra_icon_stamp}
  DEPENDS kivra_imagegen ${KIVRA_ICON_MANIFEST} ${kivra_icon_drawings}
  COMMENT "Rendering the program's pictures"
  VERBATIM)

# Rendering is a target of its own, built before the library and the
# program folder, so that its rule never runs twice at the same time.
add_custom_target(kivra_render_images DEPENDS ${kivra_icon_stamp})
list(APPEND KIVRA_FOLDER_TARGETS kivra_render_images)

# The collection: one prefix, one folder, the files under their own names.
# The .qrc lies beside the rendered images folder, where rcc looks for them.
set(kivra_qrc ${KIVRA_ICON_OUT}/icons_rc.qrc)
file(GENERATE OUTPUT ${kivra_qrc}
  CONTENT "<RCC>\n  <qresource prefix=\"/icon\">\n${kivra_qrc_body}  </qresource>\n</RCC>\n")
set(kivra_icons_cpp ${CMAKE_BINARY_DIR}/qrc_icons_rc.cpp)
# Format version 2 (the tree with each file's last-modified time) is the
# layout this program registers on every Qt from 5.8 on.
add_custom_command(OUTPUT ${kivra_icons_cpp}
  COMMAND Qt5::rcc --format-version 2 -name icons_rc -o ${kivra_icons_cpp} ${kivra_qrc}
  DEPENDS ${kivra_icon_stamp} ${kivra_qrc}
  COMMENT "Compiling the image collection icons_rc"
  VERBATIM)
set_source_files_properties(${kivra_icons_cpp} PROPERTIES GENERATED TRUE SKIP_AUTOGEN ON)
list(APPEND KIVRA_GENERATED_SOURCES ${kivra_icons_cpp})

# The error console's pictures, in the images folder beside the program.
set(kivra_program_copies "")
foreach(name ${kivra_program_images})
  add_custom_command(OUTPUT ${KIVRA_PROGRAM_DIR}/images/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KIVRA_PROGRAM_DIR}/images
    COMMAND ${CMAKE_COMMAND} -E copy ${KIVRA_ICON_OUT}/program/${name} ${KIVRA_PROGRAM_DIR}/images/${name}
    DEPENDS ${kivra_icon_stamp}
    VERBATIM)
  list(APPEND kivra_program_copies ${KIVRA_PROGRAM_DIR}/images/${name})
endforeach()
add_custom_target(kivra_program_images ALL DEPENDS ${kivra_program_copies})
list(APPEND KIVRA_FOLDER_TARGETS kivra_program_images)
add_dependencies(kivra_program_images kivra_render_images)

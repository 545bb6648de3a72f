# Lays out the program folder beside the executable from the text sources in
# data/: Config, Data, Log, Bin, qssfiles (images come from the image build).
add_custom_target(kivra_programfolder ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/data -DDST=${KIVRA_PROGRAM_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/copytree.cmake
  COMMENT "Laying out the program folder"
  VERBATIM)
list(APPEND KIVRA_FOLDER_TARGETS kivra_programfolder)

# Every data/Config/<name>.sql becomes the database Config/<name>.db.
file(GLOB KIVRA_SQL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/Config/*.sql)
set(KIVRA_DATABASES "")
foreach(sql ${KIVRA_SQL_SOURCES})
  get_filename_component(name ${sql} NAME_WE)
  set(db ${KIVRA_PROGRAM_DIR}/Config/${name}.db)
  add_custom_command(OUTPUT ${db}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KIVRA_PROGRAM_DIR}/Config
    COMMAND ${CMAKE_COMMAND} -E rm -f ${db} ${db}.tmp
    COMMAND sh -c "\"${SQLITE3_EXE}\" -bail \"${db}.tmp\" < \"${sql}\""
    COMMAND ${CMAKE_COMMAND} -E rename ${db}.tmp ${db}
    DEPENDS ${sql}
    COMMENT "Building database ${name}.db"
    VERBATIM)
  list(APPEND KIVRA_DATABASES ${db})
endforeach()
add_custom_target(kivra_databases ALL DEPENDS ${KIVRA_DATABASES})
list(APPEND KIVRA_FOLDER_TARGETS kivra_databases)

# The type checker: the npm package pyright at a pinned version, installed
# into the program folder's Bin with its own stub folder, run on the
# machine's Node.js through the wrapper Bin/pyright-linux.
set(KIVRA_PYRIGHT_VERSION 1.1.414)
find_program(NPM_EXE npm REQUIRED)
find_program(NODE_EXE NAMES node nodejs REQUIRED)
set(pyright_stamp ${KIVRA_PROGRAM_DIR}/Bin/pyright/.installed-${KIVRA_PYRIGHT_VERSION})
set(pyright_npm ${CMAKE_BINARY_DIR}/pyright-npm)
add_custom_command(OUTPUT ${pyright_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${pyright_npm} ${KIVRA_PROGRAM_DIR}/Bin/pyright ${KIVRA_PROGRAM_DIR}/Bin/typeshed-fallback
  COMMAND ${CMAKE_COMMAND} -E make_directory ${pyright_npm}
  COMMAND ${NPM_EXE} install --no-audit --no-fund --loglevel=error --prefix ${pyright_npm} pyright@${KIVRA_PYRIGHT_VERSION}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${pyright_npm}/node_modules/pyright ${KIVRA_PROGRAM_DIR}/Bin/pyright
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${pyright_npm}/node_modules/pyright/dist/typeshed-fallback ${KIVRA_PROGRAM_DIR}/Bin/typeshed-fallback
  COMMAND ${CMAKE_COMMAND} -E touch ${pyright_stamp}
  COMMENT "Installing the type checker pyright ${KIVRA_PYRIGHT_VERSION}"
  VERBATIM)
add_custom_target(kivra_pyright ALL DEPENDS ${pyright_stamp})
list(APPEND KIVRA_FOLDER_TARGETS kivra_pyright)

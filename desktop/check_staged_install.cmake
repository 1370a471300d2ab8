# Installs the build into BUILD/stage as a package build would (DESTDIR,
# prefix /usr/local), checks where everything landed, runs the desktop
# validators on what was installed when they are present, and runs the
# installed CLI with nothing telling it where its data is.
set(stage ${BUILD}/stage)
set(prefix ${stage}/usr/local)
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr/local
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(data ${prefix}/${DATADIR}/lumetta)
foreach(path ${prefix}/${BINDIR}/lumetta ${prefix}/${BINDIR}/lumetta-cli
             ${data}/Prev ${data}/Samples/Meadow.jpg
             ${prefix}/${DATADIR}/applications/${APP_ID}.desktop
             ${prefix}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml
             ${prefix}/${DATADIR}/mime/packages/${APP_ID}.xml
             ${prefix}/${DATADIR}/icons/hicolor/16x16/apps/${APP_ID}.png
             ${prefix}/${DATADIR}/icons/hicolor/256x256/apps/${APP_ID}.png
             ${prefix}/${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "The install lacks ${path}")
  endif()
endforeach()
foreach(stray ${prefix}/${BINDIR}/mkdata ${prefix}/${BINDIR}/Prev ${data}/lumetta ${data}/View.atp)
  if(EXISTS ${stray})
    message(FATAL_ERROR "The install should not hold ${stray}")
  endif()
endforeach()

function(run_check)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message(STATUS "${ARGN}:\n${out}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}")
  endif()
endfunction()

# The desktop entry offers what the editor opens, as the format table has it.
file(READ ${prefix}/${DATADIR}/applications/${APP_ID}.desktop entry)
string(REGEX MATCH "MimeType=[^\n]*" mime_line "${entry}")
if(NOT mime_line MATCHES "^MimeType=application/x-lumetta-project;(image/[a-z.-]+;)+$"
   OR NOT mime_line MATCHES ";image/jpeg;" OR NOT mime_line MATCHES ";image/tiff;"
   OR NOT mime_line MATCHES ";image/webp;")
  message(FATAL_ERROR "The desktop entry offers the wrong types: ${mime_line}")
endif()

find_program(desktop_file_validate desktop-file-validate)
find_program(appstreamcli appstreamcli)
find_program(update_mime_database update-mime-database)
if(desktop_file_validate)
  run_check(${desktop_file_validate} ${prefix}/${DATADIR}/applications/${APP_ID}.desktop)
else()
  message(STATUS "desktop-file-validate is not installed: the desktop entry is not validated")
endif()
if(appstreamcli)
  run_check(${appstreamcli} validate --no-net ${prefix}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
else()
  message(STATUS "appstreamcli is not installed: the metainfo file is not validated")
endif()
if(update_mime_database)
  # It refuses a package that is no valid shared-mime-info file.
  run_check(${update_mime_database} -V ${prefix}/${DATADIR}/mime)
  file(READ ${prefix}/${DATADIR}/mime/globs2 globs)
  if(NOT globs MATCHES "application/x-lumetta-project:\\*\\.kvr")
    message(FATAL_ERROR "The mime database does not know *.kvr:\n${globs}")
  endif()
endif()

# Only the installed layout can tell the CLI where its data is.
file(WRITE ${stage}/open.script
     "open ${data}/Samples/Meadow.jpg\nstate\nclick Help>Help\nclick File>Exit\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LUMETTA_DATA --unset=LUMETTA_SETTINGS
                        XDG_CONFIG_HOME=${stage}/config QT_QPA_PLATFORM=offscreen
                        ${prefix}/${BINDIR}/lumetta-cli ${stage}/open.script
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message(STATUS "installed lumetta-cli:\n${out}")
if(NOT status EQUAL 0 OR out MATCHES "error:" OR NOT out MATCHES "\"main\":\\[2400,1600\\]")
  message(FATAL_ERROR "The installed CLI did not open the installed sample photo")
endif()
# Help > Help opens the installed guide.
if(NOT out MATCHES "dialog: url \"file://${data}/Help/index.html\" -> opened"
   OR NOT EXISTS ${data}/Help/index.html)
  message(FATAL_ERROR "Help > Help did not open the installed guide")
endif()
# The settings went to the user's folder, none into the installed data.
if(NOT EXISTS ${stage}/config/lumetta/Dirs.lst)
  message(FATAL_ERROR "The installed CLI kept no recent list in the user's folder")
endif()
file(READ ${stage}/config/lumetta/Dirs.lst recent)
if(NOT recent MATCHES "Meadow.jpg")
  message(FATAL_ERROR "The recent list in the user's folder does not name the photo:\n${recent}")
endif()
foreach(stray View.atp CForm.atp Dirs.lst)
  if(EXISTS ${data}/${stray} OR EXISTS ${prefix}/${BINDIR}/${stray})
    message(FATAL_ERROR "The installed CLI wrote ${stray} beside the program or its data")
  endif()
endforeach()

# The README's batch recipe: examples/grayscale.lum run over a folder of
# three photos the test draws (PNG, BMP and a JPEG whose name has a blank),
# in parallel through xargs -P as the README shows; then each JPEG it wrote
# beside its photo must open at its photo's size, in grayscale.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/photos)
set(ENV{LUMETTA_SETTINGS} ${WORK}/settings)
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
file(MAKE_DIRECTORY ${WORK}/settings)

function(run_cli script expected_regex)
  file(WRITE ${WORK}/${script}.lum "${ARGN}")
  execute_process(COMMAND ${CLI} ${WORK}/${script}.lum WORKING_DIRECTORY ${WORK}
                  OUTPUT_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR output MATCHES "error:" OR NOT output MATCHES "${expected_regex}")
    message(FATAL_ERROR "${script} (exit ${status}):\n${output}")
  endif()
endfunction()

# The sample photo at three sizes and in three formats.
run_cli(draw "photo 3" "open \"${DATA}/Samples/Meadow.jpg\"
click \"Image>Resize\"
set TRasm.Edit1 120
close TRasm ok
answer save photos/photo1 4
click \"File>Save As...\"
click \"Image>Resize\"
set TRasm.Edit1 90
close TRasm ok
answer save photos/photo2 1
click \"File>Save As...\"
click \"Image>Resize\"
set TRasm.Edit1 60
close TRasm ok
answer save \"photos/photo 3\" 2
click \"File>Save As...\"
click TCompress.Button1
")

execute_process(
  COMMAND sh -c "find photos -type f ! -name '*-grayscale.jpg' -print0 | xargs -0 -P 2 -n 1 \"$0\" \"$1\" --"
          ${CLI} ${EXAMPLE}
  WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR output MATCHES "error:")
  message(FATAL_ERROR "the batch run failed (exit ${status}):\n${output}")
endif()

# Each JPEG opens at its photo's size; Grayscale leaves one value in every
# channel, so the corner's red, green and blue (written as BMP) agree.
run_cli(check
  "\"main\":\\[120,80\\].*\"main\":\\[90,60\\].*\"main\":\\[60,40\\]"
  "open photos/photo1-grayscale.jpg
state
write-main gray1.bmp
open photos/photo2-grayscale.jpg
state
write-main gray2.bmp
open \"photos/photo 3-grayscale.jpg\"
state
write-main gray3.bmp
")

# The first pixel of a 32-bit BMP lies where the header's offset (bytes 10
# to 13, little-endian) says, as blue, green, red, alpha.
foreach(n 1 2 3)
  file(READ ${WORK}/gray${n}.bmp offset OFFSET 10 LIMIT 4 HEX)
  string(REGEX REPLACE "(..)(..)(..)(..)" "0x\\4\\3\\2\\1" offset ${offset})
  math(EXPR offset ${offset})
  file(READ ${WORK}/gray${n}.bmp pixel OFFSET ${offset} LIMIT 3 HEX)
  string(SUBSTRING ${pixel} 0 2 blue)
  if(NOT pixel STREQUAL "${blue}${blue}${blue}")
    message(FATAL_ERROR "gray${n}.bmp's first pixel ${pixel} is not gray")
  endif()
endforeach()

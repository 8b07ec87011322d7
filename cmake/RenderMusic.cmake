# Renders the ABC tune SOURCE to OUTPUT, a stereo WAV file. Run by the `audio` target.
cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCE} tune)
if(NOT tune MATCHES "\n% peak (-[0-9.]+)")
  message(FATAL_ERROR "${SOURCE}: the line '% peak DECIBELS' is missing")
endif()
set(peak ${CMAKE_MATCH_1})

set(midi ${OUTPUT}.mid)
set(take ${OUTPUT}.take)
# Music is held in memory whole, and the sound font has next to nothing above 16 kHz.
set(rate 32000)
execute_process(COMMAND ${ABC2MIDI} ${SOURCE} -quiet -silent -o ${midi} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${FLUIDSYNTH} -niq -g 0.3 -r ${rate} -T wav -F ${take} ${SOUND_FONT} ${midi}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(sox ${SOX} -R -D -V1)
# A phone's speaker has no room for the peaks of a played instrument: a gentle compressor, 2 to 1
# over the loudest 24 dB, keeps every note clear and lets the piece play louder. It works on the
# whole take, before the loop is closed, so the seam stays seamless.
set(even ${OUTPUT}.even)
# Under a fight the music's peaks would meet the fight's: a limiter, looking 2 ms ahead, can hold
# its loudest DB down as well.
if(tune MATCHES "\n% limit ([0-9.]+)")
  set(held -${CMAKE_MATCH_1})
  set(limit norm 0 compand 0.0002,0.1 ${held},${held},0,${held} 0 -90 0.002)
endif()
execute_process(COMMAND ${sox} ${take} -t wav ${even} norm 0 compand 0.002,0.15 6:-24,-24,0,-12 0 -20 0.002 ${limit}
                COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${even} ${take})
if(tune MATCHES "\n% loop ([0-9.]+)")
  # What rings on past the last bar is laid over the first, so that the loop has no seam.
  execute_process(COMMAND ${sox} ${take} -t wav ${take}.tail trim ${CMAKE_MATCH_1} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${sox} -m -v 1 ${take} -v 1 ${take}.tail ${OUTPUT} trim 0 ${CMAKE_MATCH_1} norm ${peak}
                  COMMAND_ERROR_IS_FATAL ANY)
else()
  execute_process(COMMAND ${sox} ${take} ${OUTPUT} norm ${peak} reverse silence 1 0.01 0.05% reverse
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
file(REMOVE ${midi} ${take} ${take}.tail)

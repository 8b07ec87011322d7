# Renders the recipe SOURCE to OUTPUT, a mono WAV file. Run by the `audio` target.
cmake_minimum_required(VERSION 3.25)

# Repeatable noise and no dither: the same recipe always gives the same bytes.
set(sox ${SOX} -R -D -V1)

file(STRINGS ${SOURCE} lines REGEX "^[^#]")
foreach(line IN LISTS lines)
  if(line MATCHES "^layer +(-?[0-9.]+) +(.+)")
    list(JOIN sox " " command)
    list(APPEND layers "|${command} -r 44100 -n -p ${CMAKE_MATCH_2} norm ${CMAKE_MATCH_1}")
  elseif(line MATCHES "^mix +(.+)")
    separate_arguments(effects UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^limit +([0-9.]+)$")
    # Holds the sound's loudest DB down, looking 2 ms ahead so that even a first crack is caught.
    # The highs go too: a limited crack overshoots between its samples, and a mix would feel that.
    set(held -${CMAKE_MATCH_1})
    set(limit norm 0 compand 0.0002,0.1 ${held},${held},0,${held} 0 -90 0.002 lowpass 8000)
  elseif(line MATCHES "^peak +(-[0-9.]+)$")
    set(peak ${CMAKE_MATCH_1})
  else()
    message(FATAL_ERROR "${SOURCE}: expected layer, mix, limit or peak, found: ${line}")
  endif()
endforeach()

list(LENGTH layers count)
if(count LESS 2 OR NOT DEFINED peak)
  message(FATAL_ERROR "${SOURCE}: a recipe needs two layers or more, and a peak")
endif()

# An inaudible tail would only keep the sound's voice and its pooled object busy.
set(cut_tail norm -1 reverse silence 1 0.002 0.2% fade t 0.01 reverse)
execute_process(COMMAND ${sox} -m ${layers} -b 16 ${OUTPUT} norm -3 ${effects} ${limit} highpass 35 ${cut_tail} norm ${peak}
                COMMAND_ERROR_IS_FATAL ANY)

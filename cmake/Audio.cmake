# The `audio` target: renders assets/sounds and assets/music, which are text, to WAV files under
# generated/audio in the build folder. docs/formats/sounds.md describes both kinds of source.

find_program(SOX sox REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)

# Adds a rule for each source of one kind, and appends what the rules make to `audio_files`.
function(render_audio folder extension script)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated/audio/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/${folder}/*.${extension})
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    set(output ${CMAKE_BINARY_DIR}/generated/audio/${folder}/${name}.wav)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DOUTPUT=${output} -DSOX=${SOX} -DABC2MIDI=${ABC2MIDI}
              -DFLUIDSYNTH=${FLUIDSYNTH} -DSOUND_FONT=${SOUND_FONT} -P ${script}
      DEPENDS ${source} ${script}
      COMMENT "Rendering ${folder}/${name}.wav"
      VERBATIM)
    list(APPEND audio_files ${output})
  endforeach()
  set(audio_files ${audio_files} PARENT_SCOPE)
endfunction()

render_audio(sounds sox RenderSound.cmake)
render_audio(music abc RenderMusic.cmake)
add_custom_target(audio ALL DEPENDS ${audio_files})

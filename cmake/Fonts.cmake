# Copies the typeface beside the programs, where it is found like any other resource.
foreach(font Play-Bold Play-Regular)
  find_file(${font}_FILE ${font}.ttf PATH_SUFFIXES share/fonts/truetype/play REQUIRED)
  file(COPY ${${font}_FILE} DESTINATION ${CMAKE_BINARY_DIR}/generated/fonts)
endforeach()

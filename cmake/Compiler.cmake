add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-range-loop-construct -fno-math-errno)
# Vectors start at zero, and quaternions as no rotation.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_PURE)

if(CMAKE_UNITY_BUILD)
  # An included source file is taken for a header, whose private types would be a mistake.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let the cache serve precompiled headers, and every checkout on the machine.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every source file under the given folders. In a unity build, which is several times quicker from
# nothing, each folder is one unit.
function(sources_under result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  foreach(source ${sources})
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder)
    string(MAKE_C_IDENTIFIER ${folder} group)
    set_property(SOURCE ${source} PROPERTY UNITY_GROUP ${group})
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(speed_up_compiling target)
  target_precompile_headers(${target} PRIVATE ${COMMON_HEADERS} ${ARGN})
  set_property(TARGET ${target} PROPERTY UNITY_BUILD_MODE GROUP)
endfunction()

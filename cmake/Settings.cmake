set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  # Paths are hashed relative to the checkout, so that several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_library(common_settings INTERFACE)
target_include_directories(common_settings INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/tests)
# Designated initialisers leave out the fields that keep their defaults. GCC 12 reports overlaps that cannot happen
# in std::string's operator+ (GCC bug 105329).
target_compile_options(common_settings INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers
                                                 $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

add_library(game_settings INTERFACE)
target_link_libraries(game_settings INTERFACE common_settings)
# The cooking steps are named constants of an enumeration that has no enumerators of its own.
target_compile_options(game_settings INTERFACE -Wno-switch)
if(ZESTMOOR_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(game_settings INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_compile_definitions(game_settings INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(game_settings INTERFACE ${sanitizers})
endif()

# An object library of every source below a folder but main.cpp, so that adding a file or a dish edits no list.
function(add_folder_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources} ${PROJECT_SOURCE_DIR}/src/framework/Game.h)
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(${name} PUBLIC game_settings ${ARGN})
endfunction()

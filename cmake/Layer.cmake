# Platform seams: a file under a `browser/` folder is the browser build's version of the file of the
# same name one folder up, which only the desktop build compiles; the desktop build skips `browser/`.
# A desktop file without a browser counterpart names it in its folder's `browser/Replaces.txt`.
function(mv_platform_sources var)
  set(kept)
  foreach(src ${${var}})
    get_filename_component(dir ${src} DIRECTORY)
    get_filename_component(file ${src} NAME)
    get_filename_component(dirName ${dir} NAME)
    if(dirName STREQUAL "browser")
      if(EMSCRIPTEN)
        list(APPEND kept ${src})
      endif()
    elseif(EMSCRIPTEN AND EXISTS ${dir}/browser/${file})
      # replaced by its browser version
    else()
      set(replaced FALSE)
      if(EMSCRIPTEN AND EXISTS ${dir}/browser/Replaces.txt)
        file(STRINGS ${dir}/browser/Replaces.txt names)
        if(file IN_LIST names)
          set(replaced TRUE)
        endif()
      endif()
      if(NOT replaced)
        list(APPEND kept ${src})
      endif()
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# One static library per layer; its sources are every .cpp below the layer's folder, so adding a
# file never needs a CMake edit.
function(mv_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  mv_platform_sources(srcs)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# One GoogleTest executable per layer folder under tests/.
function(mv_test_suite name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_compile_definitions(${name} PRIVATE MV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# Unity builds (MV_UNITY) compile a target's files in batches, so no two batched files of a target
# may define the same file-local name (a new file shifts the batches); one that does is named here
# and compiles on its own. So is one whose coroutine frames hold a file-local type: in a batch GCC
# takes the file for a header and warns (-Wsubobject-linkage).
function(mv_unity_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

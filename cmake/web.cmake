# The browser edition, configured with emcmake by scripts/web.sh: the game alone (no tools, tests or
# generator), linked with the libraries scripts/web_libs.sh builds, and its data tree and font packed
# into one file the page loads.
set(POLARIM_WEB_LIBS "" CACHE PATH "Prefix holding the libraries built for the browser")
set(POLARIM_WEB_DATA "" CACHE PATH "The complete dat/ tree to pack")
set(POLARIM_WEB_FONT "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf" CACHE FILEPATH
    "The Japanese font packed with the data")
foreach(required POLARIM_WEB_LIBS POLARIM_WEB_DATA POLARIM_WEB_FONT)
  if(NOT EXISTS "${${required}}")
    message(FATAL_ERROR "${required} (${${required}}) does not exist; build with scripts/web.sh")
  endif()
endforeach()

# In link order: each library before those it uses.
set(web_libraries "")
foreach(name SDL2_ttf SDL2_mixer SDL2_image SDL2 vorbisfile vorbis ogg freetype png16 z)
  set(file "${POLARIM_WEB_LIBS}/lib/lib${name}.a")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing; rebuild the libraries with scripts/web_libs.sh")
  endif()
  list(APPEND web_libraries "${file}")
endforeach()

file(GLOB MEDIA_SOURCES CONFIGURE_DEPENDS src/media/*.cpp)
add_library(polarim_media STATIC ${MEDIA_SOURCES})
target_include_directories(polarim_media PUBLIC src)
target_include_directories(polarim_media SYSTEM PRIVATE "${POLARIM_WEB_LIBS}/include"
                           "${POLARIM_WEB_LIBS}/include/SDL2")
target_link_libraries(polarim_media PUBLIC ${web_libraries})

include(cmake/game_library.cmake)

add_executable(polarim src/shell/main.cpp)
set_target_properties(polarim PROPERTIES SUFFIX ".js")
target_link_libraries(polarim PRIVATE polarim_game)
set(web_exports _main _polarim_scene _polarim_scene_timer _polarim_stage _polarim_frames _polarim_hold
    _polarim_step)
list(JOIN web_exports "," web_exports)
target_link_options(polarim PRIVATE
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=134217728"
  "SHELL:-s EXPORTED_FUNCTIONS=${web_exports}"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency"
  -lidbfs.js
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/packaging/web/library_polarim.js"
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=polarim_web_support"
  "SHELL:--preload-file ${POLARIM_WEB_DATA}@/dat"
  "SHELL:--preload-file ${POLARIM_WEB_FONT}@/fonts/VL-PGothic-Regular.ttf")
# The page around the game.
add_custom_command(TARGET polarim POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/web/index.html ${CMAKE_BINARY_DIR}/index.html)

# The game itself (every subsystem folder, without the program entry), for the desktop and the browser.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
     src/core/*.cpp src/audio/*.cpp src/stage/*.cpp src/player/*.cpp src/enemies/*.cpp src/effects/*.cpp
     src/bosses/*.cpp src/draw/*.cpp src/frontend/*.cpp src/story/*.cpp src/scenes/*.cpp src/shell/*.cpp)
list(FILTER GAME_SOURCES EXCLUDE REGEX ".*/src/shell/main\\.cpp$")
add_library(polarim_game STATIC ${GAME_SOURCES})
target_include_directories(polarim_game PUBLIC src)
target_link_libraries(polarim_game PUBLIC polarim_media)
target_compile_definitions(polarim_game PRIVATE POLARIM_VERSION="${PROJECT_VERSION}")

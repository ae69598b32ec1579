# The libraries of the browser build, made for WebAssembly from Debian's
# source packages by web/libs.sh, which prints the folder to give here.
set(PN_WEB_PREFIX "" CACHE PATH "Folder of the libraries built for WebAssembly (web/libs.sh prints it)")
if(NOT EXISTS "${PN_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "PN_WEB_PREFIX must name the folder web/libs.sh built the libraries into")
endif()

# the game reports its errors by exceptions; the browser build keeps them
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(pn_sdl INTERFACE)
target_include_directories(pn_sdl SYSTEM INTERFACE ${PN_WEB_PREFIX}/include/SDL2 ${PN_WEB_PREFIX}/include)
# by file: -lSDL2_mixer would make the compiler fetch its own copy from the internet
target_link_libraries(pn_sdl INTERFACE
    ${PN_WEB_PREFIX}/lib/libSDL2_mixer.a ${PN_WEB_PREFIX}/lib/libSDL2_ttf.a
    ${PN_WEB_PREFIX}/lib/libfreetype.a ${PN_WEB_PREFIX}/lib/libSDL2.a)

add_library(JPEG::JPEG STATIC IMPORTED)
set_target_properties(JPEG::JPEG PROPERTIES IMPORTED_LOCATION ${PN_WEB_PREFIX}/lib/libjpeg.a
                      INTERFACE_INCLUDE_DIRECTORIES ${PN_WEB_PREFIX}/include)

# The browser's sounds: every WAV file of the game's files as Ogg Vorbis,
# made at build time from the same sources (the desktop plays the WAV files
# themselves). The game's sound service plays "name.ogg" where it is asked
# for "name.wav" and finds no such file.
#
#   pn_web_sounds        the target that makes them
#   PN_WEB_SOUNDS_DIR    the folder they are made in
#   PN_WEB_SOUND_FILES   the files made, one for each WAV file
#
# The settings were chosen by comparing the spectrograms and lengths of the
# sources with the decoded files: quality 2 keeps the harmonics of the
# voices and the hiss of their sibilants up to the top of the 22 kHz
# sources without the holes that make speech warble at lower settings, and
# the tune's attacks stay sharp; the lengths stay the same to the sample.
# The 37 sounds take 0.45 MB instead of 3.1 MB, gzipped together 0.31 MB
# instead of 2.6 MB. Mono stays mono and the rate stays the sources' own.
# The serial number is fixed so that the same source always makes the same
# bytes (the site's files are named by their checksum).
find_program(PN_OGGENC oggenc REQUIRED)
set(PN_WEB_SOUNDS_DIR ${CMAKE_CURRENT_BINARY_DIR}/sounds)
set(PN_WEB_SOUND_QUALITY 2 CACHE STRING "oggenc's quality for the browser's sounds (-1 to 10)")

file(GLOB pn_wav_sources CONFIGURE_DEPENDS ${PN_FILES_DIR}/*.wav)
set(PN_WEB_SOUND_FILES)
foreach(wav ${pn_wav_sources})
  get_filename_component(stem ${wav} NAME_WLE)
  set(ogg ${PN_WEB_SOUNDS_DIR}/${stem}.ogg)
  add_custom_command(OUTPUT ${ogg}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PN_WEB_SOUNDS_DIR}
      COMMAND ${PN_OGGENC} --quiet --quality=${PN_WEB_SOUND_QUALITY} --serial=1 --output=${ogg} ${wav}
      DEPENDS ${wav}
      COMMENT "Encoding ${stem}.ogg" VERBATIM)
  list(APPEND PN_WEB_SOUND_FILES ${ogg})
endforeach()
add_custom_target(pn_web_sounds DEPENDS ${PN_WEB_SOUND_FILES})

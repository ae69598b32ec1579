# End-to-end tests of the real binary on a virtual screen, with and without
# a window manager. Each test starts an X server of its own, so they run side
# by side.
set(PN_E2E_DIR ${CMAKE_CURRENT_LIST_DIR})
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# What the scripts ask the X server: the game's answer to a ping, pixels, waits.
add_executable(x_probe ${PN_E2E_DIR}/x_probe.cpp)
target_link_libraries(x_probe PRIVATE PkgConfig::X11)
set(PN_X_PROBE_ENV "PN_X_PROBE=$<TARGET_FILE:x_probe>;${PN_LIST_GAMES_ENV}")

function(pn_e2e name script)
  add_test(NAME ${name} COMMAND bash ${PN_E2E_DIR}/${script} ${PN_GAME_DIR} ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT 300 ENVIRONMENT "${PN_X_PROBE_ENV}")
endfunction()

pn_e2e(e2e_smoke smoke.sh)
pn_e2e(e2e_smoke_with_window_manager smoke.sh wm)
pn_e2e(e2e_sound_reaches_device sound_reaches_device.sh)
# A sound file of 70 minutes is refused at once; a stop in the middle of a spoken word leaves it whole.
pn_e2e(e2e_odd_sound_file odd_sound_file.sh)
pn_e2e(e2e_stop_during_sentence stop_during_sentence.sh)
pn_e2e(e2e_missing_picture missing_picture.sh)
pn_e2e(e2e_quit_through_door quit_through_door.sh)
pn_e2e(e2e_quit_through_door_with_window_manager quit_through_door.sh wm)
pn_e2e(e2e_fatal_start fatal_start.sh)
pn_e2e(e2e_screen_size screen_size.sh)
pn_e2e(e2e_screen_size_with_window_manager screen_size.sh wm)
pn_e2e(e2e_window_comes_back window_comes_back.sh)
pn_e2e(e2e_window_comes_back_with_window_manager window_comes_back.sh wm)
pn_e2e(e2e_maze_keys_on_touch_screen maze_keys_on_touch_screen.sh)
pn_e2e(e2e_maze_keys_on_touch_screen_with_window_manager maze_keys_on_touch_screen.sh wm)
# Every game won by the real binary, each win saved, through the end scene.
pn_e2e(e2e_play_whole_game play_whole_game.sh)
# the longest test by far: started first, the others fill the second core beside it
set_tests_properties(e2e_play_whole_game PROPERTIES TIMEOUT 600 COST 1000)

# The installed game started from its menu entry on a large screen: found files, scale, clicks,
# per-user progress, a second start, the smaller size. Then what the install lays out, and the
# Debian package as lintian and apt take it.
add_test(NAME e2e_installed_scaled COMMAND bash ${PN_E2E_DIR}/installed_scaled.sh ${CMAKE_BINARY_DIR})
set_tests_properties(e2e_installed_scaled PROPERTIES LABELS e2e TIMEOUT 300 ENVIRONMENT "${PN_X_PROBE_ENV}")
add_test(NAME install_files COMMAND bash ${PN_E2E_DIR}/installed_files.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install_files PROPERTIES LABELS install TIMEOUT 120)
add_test(NAME e2e_deb_package COMMAND bash ${PN_E2E_DIR}/deb_package.sh ${CMAKE_BINARY_DIR})
set_tests_properties(e2e_deb_package PROPERTIES LABELS e2e TIMEOUT 600 ENVIRONMENT "${PN_X_PROBE_ENV}")
# Without a sound card: one line of our own on standard error, nothing of ALSA's.
pn_e2e(e2e_silent_without_sound_device silent_without_sound_device.sh)
set_tests_properties(e2e_silent_without_sound_device PROPERTIES SKIP_RETURN_CODE 77)
# Sound comes back when a PulseAudio server of the test's own is started late, and again after it was killed.
pn_e2e(e2e_sound_comes_back sound_comes_back.sh)
# A per-user progress folder that can't be made, or a full disk (root only):
# the game plays and tells the failed saves.
pn_e2e(e2e_unwritable_progress unwritable_progress.sh)
pn_e2e(e2e_progress_on_full_disk unwritable_progress.sh full)
set_tests_properties(e2e_progress_on_full_disk PROPERTIES SKIP_RETURN_CODE 77)

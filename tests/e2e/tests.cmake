# End-to-end tests of the real binary on a virtual screen, with and without
# a window manager.
set(PN_E2E_DIR ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME e2e_smoke COMMAND bash ${PN_E2E_DIR}/smoke.sh ${PN_GAME_DIR})
add_test(NAME e2e_smoke_with_window_manager COMMAND bash ${PN_E2E_DIR}/smoke.sh ${PN_GAME_DIR} wm)
add_test(NAME e2e_sound_reaches_device COMMAND bash ${PN_E2E_DIR}/sound_reaches_device.sh ${PN_GAME_DIR})
add_test(NAME e2e_missing_picture COMMAND bash ${PN_E2E_DIR}/missing_picture.sh ${PN_GAME_DIR})
add_test(NAME e2e_quit_through_door COMMAND bash ${PN_E2E_DIR}/quit_through_door.sh ${PN_GAME_DIR})
add_test(NAME e2e_quit_through_door_with_window_manager COMMAND bash ${PN_E2E_DIR}/quit_through_door.sh ${PN_GAME_DIR} wm)
set_tests_properties(e2e_smoke e2e_smoke_with_window_manager e2e_sound_reaches_device e2e_missing_picture
                     e2e_quit_through_door e2e_quit_through_door_with_window_manager
                     PROPERTIES LABELS e2e RUN_SERIAL TRUE TIMEOUT 300)

# One test per game played through by the real binary: tests/e2e/play_<game>.sh GAME_DIR.
file(GLOB game_plays CONFIGURE_DEPENDS ${PN_E2E_DIR}/play_*.sh)
foreach(script ${game_plays})
  get_filename_component(play ${script} NAME_WE)
  add_test(NAME e2e_${play} COMMAND bash ${script} ${PN_GAME_DIR})
  set_tests_properties(e2e_${play} PROPERTIES LABELS e2e RUN_SERIAL TRUE TIMEOUT 300)
endforeach()
set_tests_properties(e2e_play_whole_game PROPERTIES TIMEOUT 900)

# The installed game on a large screen: found files, scale, clicks, per-user progress, a second start.
add_test(NAME e2e_installed_scaled COMMAND bash ${PN_E2E_DIR}/installed_scaled.sh ${CMAKE_BINARY_DIR})
set_tests_properties(e2e_installed_scaled PROPERTIES LABELS e2e RUN_SERIAL TRUE TIMEOUT 300)
add_test(NAME install_files COMMAND bash ${PN_E2E_DIR}/installed_files.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install_files PROPERTIES LABELS install TIMEOUT 120)
add_test(NAME e2e_deb_package COMMAND bash ${PN_E2E_DIR}/deb_package.sh ${CMAKE_BINARY_DIR})
set_tests_properties(e2e_deb_package PROPERTIES LABELS e2e RUN_SERIAL TRUE TIMEOUT 600)
